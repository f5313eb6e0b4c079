-- The staff room after a long day: Merevinn comes in, crosses to the window and stops to rest
-- before the next shift.
animationsDesc = animationsDesc or {}
animationsDesc[17344] = animationsDesc[17344] or {}
animationsDesc[17344].actors = { "merevinn" }
animationsDesc[17344].class = "TasksAnimation"
animationsDesc[17344].id = "preShift"
animationsDesc[17344].idx = 17344
animationsDesc[17344].list = animationsDesc[17344].list or {}
animationsDesc[17344].list[1] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[17344].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[17344].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 2600, y = 1100 } }
animationsDesc[17344].list[4] = { actor = "merevinn", class = "WalkToTask", target = { x = 900, y = 1050 } }
animationsDesc[17344].list[5] = { class = "Task", duration = 2000 }
animationsDesc[17344].list[6] = { class = "EndStoryTask" }
animationsDesc[17344].list[7] = { class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false }
animationsDesc[17344].list[8] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[17344].tree = { { 1, { 3, 2, 4, 5 } }, 6, 7, 8 }
animationsDesc[17344].treeComments = { { "", { "" } } }
