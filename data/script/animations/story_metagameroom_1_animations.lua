-- Merevinn's first visit to the staff room: Tovin brings her in from the corridor and lets her
-- look round the room where the staff rest between shifts.
animationsDesc = animationsDesc or {}
animationsDesc[70215] = animationsDesc[70215] or {}
animationsDesc[70215].actors = { "merevinn", "tovin" }
animationsDesc[70215].class = "TasksAnimation"
animationsDesc[70215].id = "preShift"
animationsDesc[70215].idx = 70215
animationsDesc[70215].list = animationsDesc[70215].list or {}
animationsDesc[70215].list[1] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[70215].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[70215].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1100 } }
animationsDesc[70215].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 2700, y = 1150 } }
animationsDesc[70215].list[5] = { actor = "tovin", class = "WalkToTask", target = { x = 1400, y = 1050 } }
animationsDesc[70215].list[6] = { actor = "merevinn", class = "WalkToTask", target = { x = 1150, y = 1100 } }
animationsDesc[70215].list[7] = { class = "Task", duration = 2500 }
animationsDesc[70215].list[8] = { class = "EndStoryTask" }
animationsDesc[70215].list[9] = { class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false }
animationsDesc[70215].list[10] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[70215].tree = { { 1, { 3, 4, 2, { 5, 6 }, 7 } }, 8, 9, 10 }
animationsDesc[70215].treeComments = { { "", { "", { "" } } } }
