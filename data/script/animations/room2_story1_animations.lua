-- Between two shifts of the maternity ward: Ilsed comes in from the corridor to meet Merevinn
-- in the middle of the ward, they stand together a while, and Ilsed hurries back out.
animationsDesc = animationsDesc or {}
animationsDesc[52890] = animationsDesc[52890] or {}
animationsDesc[52890].actors = { "merevinn", "ilsed" }
animationsDesc[52890].class = "TasksAnimation"
animationsDesc[52890].id = "preShift"
animationsDesc[52890].idx = 52890
animationsDesc[52890].list = animationsDesc[52890].list or {}
animationsDesc[52890].list[1] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[52890].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[52890].list[3] = { actor = "ilsed", class = "PositionTask", position = { x = -150, y = 1100 } }
animationsDesc[52890].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1450, y = 800 } }
animationsDesc[52890].list[5] = { actor = "ilsed", class = "WalkToTask", target = { x = 1000, y = 950 } }
animationsDesc[52890].list[6] = { actor = "merevinn", class = "WalkToTask", target = { x = 1200, y = 950 } }
animationsDesc[52890].list[7] = { class = "Task", duration = 2500 }
animationsDesc[52890].list[8] = { actor = "ilsed", class = "WalkToTask", target = { x = -150, y = 1100 } }
animationsDesc[52890].list[9] = { class = "EndStoryTask" }
animationsDesc[52890].list[10] = { class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false }
animationsDesc[52890].list[11] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[52890].tree = { { 1, { 3, 4, 2, { 5, 6 }, 7, 8 } }, 9, 10, 11 }
animationsDesc[52890].treeComments = { { "", { "", { "" } } } }
