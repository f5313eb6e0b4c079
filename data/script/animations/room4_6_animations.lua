-- Yselle's fingers come first: Merevinn asks Haskel to soften the scars so the hand can
-- stretch, Yselle's fist closes further, and Haskel owns up to what he has been treating.
animationsDesc = animationsDesc or {}
animationsDesc[41360] = animationsDesc[41360] or {}
animationsDesc[41360].actors = { "merevinn", "haskel" }
animationsDesc[41360].class = "TasksAnimation"
animationsDesc[41360].id = "preShift"
animationsDesc[41360].idx = 41360
animationsDesc[41360].list = animationsDesc[41360].list or {}
animationsDesc[41360].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41360].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41360].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[41360].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1660, y = 940 } }
animationsDesc[41360].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41360].list[6] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41360].list[7] = { actor = "merevinn", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[41360].list[8] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY36_DAY_START1" }
animationsDesc[41360].list[9] = { actor = "haskel", animation = "intought", class = "PlayAnimationTask", flipped = true }
animationsDesc[41360].list[10] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY36_DAY_START2" }
animationsDesc[41360].list[11] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41360].list[12] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41360].list[13] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41360].list[14] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41360].list[15] = { class = "EndStoryTask" }
animationsDesc[41360].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, 9, 10, { 11, 12 }, 13, 14, 15 }
animationsDesc[41360].treeComments = { { "" }, { "" } }
animationsDesc[41361] = animationsDesc[41361] or {}
animationsDesc[41361].actors = { "merevinn", "haskel", "yselle" }
animationsDesc[41361].class = "TasksAnimation"
animationsDesc[41361].id = "yselleExercises"
animationsDesc[41361].idx = 41361
animationsDesc[41361].list = animationsDesc[41361].list or {}
animationsDesc[41361].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41361].list[2] = { actor = "yselle", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41361].list[3] = { actor = "haskel", class = "WalkToTask", target = { x = 1560, y = 960 } }
animationsDesc[41361].list[4] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41361].list[5] = { actor = "yselle", class = "WalkToTask", target = { x = 1760, y = 980 } }
animationsDesc[41361].list[6] = { actor = "yselle", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[41361].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY36_DAY_START3" }
animationsDesc[41361].list[8] = { actor = "yselle", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[41361].list[9] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY36_DAY_START4" }
animationsDesc[41361].list[10] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[41361].list[11] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY36_DAY_START5" }
animationsDesc[41361].list[12] = { actor = "yselle", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[41361].list[13] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY36_DAY_START6" }
animationsDesc[41361].list[14] = { actor = "yselle", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41361].list[15] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41361].list[16] = { class = "EndStoryTask" }
animationsDesc[41361].tree = { 1, { 2, { 3, 4 } }, 5, 6, 7, 8, 9, 10, 11, 12, 13, { 14, 15, 16 } }
animationsDesc[41361].treeComments = { { "", { "" } }, { "" } }
animationsDesc[41362] = animationsDesc[41362] or {}
animationsDesc[41362].actors = { "merevinn", "haskel" }
animationsDesc[41362].class = "TasksAnimation"
animationsDesc[41362].id = "postShift"
animationsDesc[41362].idx = 41362
animationsDesc[41362].list = animationsDesc[41362].list or {}
animationsDesc[41362].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41362].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41362].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41362].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41362].list[5] = { actor = "haskel", animation = "intought", class = "PlayAnimationTask", flipped = true }
animationsDesc[41362].list[6] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY36_DAY_END1" }
animationsDesc[41362].list[7] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[41362].list[8] = { class = "Task", duration = 1000 }
animationsDesc[41362].list[9] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41362].list[10] = { class = "EndStoryTask" }
animationsDesc[41362].tree = { 1, { 2, 3, 4, 5 }, 6, 7, 8, 9, 10 }
animationsDesc[41362].treeComments = { { "" } }
