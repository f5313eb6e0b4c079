-- Merevinn's first look at the research ward: Tovin walks her in from the corridor, they take in
-- the room together, and he goes back to the door before her first shift.
animationsDesc = animationsDesc or {}
animationsDesc[41207] = animationsDesc[41207] or {}
animationsDesc[41207].actors = { "merevinn", "tovin" }
animationsDesc[41207].class = "TasksAnimation"
animationsDesc[41207].id = "preShift"
animationsDesc[41207].idx = 41207
animationsDesc[41207].list = animationsDesc[41207].list or {}
animationsDesc[41207].list[1] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41207].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[41207].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1250 } }
animationsDesc[41207].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 2500, y = 1320 } }
animationsDesc[41207].list[5] = { actor = "tovin", class = "WalkToTask", target = { x = 1500, y = 950 } }
animationsDesc[41207].list[6] = { actor = "merevinn", class = "WalkToTask", target = { x = 1250, y = 1000 } }
animationsDesc[41207].list[7] = { class = "Task", duration = 2000 }
animationsDesc[41207].list[8] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1250 } }
animationsDesc[41207].list[9] = { class = "EndStoryTask" }
animationsDesc[41207].list[10] = { class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false }
animationsDesc[41207].list[11] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[41207].tree = { { 1, { 3, 4, 2, { 5, 6 }, 7, 8 } }, 9, 10, 11 }
animationsDesc[41207].treeComments = { { "", { "", { "" } } } }
