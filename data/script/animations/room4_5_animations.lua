-- The day Professor Ysalt inspects the skin clinic: she counts Haskel's mirrors, asks
-- Merevinn's view and sends them both to work; in the evening the mirrors go.
animationsDesc = animationsDesc or {}
animationsDesc[41350] = animationsDesc[41350] or {}
animationsDesc[41350].actors = { "merevinn", "haskel", "ysalt" }
animationsDesc[41350].class = "TasksAnimation"
animationsDesc[41350].id = "preShift"
animationsDesc[41350].idx = 41350
animationsDesc[41350].list = animationsDesc[41350].list or {}
animationsDesc[41350].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41350].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41350].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[41350].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1450, y = 820 } }
animationsDesc[41350].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1180, y = 860 } }
animationsDesc[41350].list[6] = { actor = "ysalt", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41350].list[7] = { actor = "haskel", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[41350].list[8] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY35_DAY_START1" }
animationsDesc[41350].list[9] = { actor = "ysalt", class = "WalkToTask", target = { x = 1700, y = 960 } }
animationsDesc[41350].list[10] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[41350].list[11] = { actor = "haskel", animation = "embarassed", class = "PlayAnimationTask" }
animationsDesc[41350].list[12] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[41350].list[13] = { actor = "ysalt", class = "MessageTask", textId = "EP4_DAY35_DAY_START2" }
animationsDesc[41350].list[14] = { actor = "haskel", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[41350].list[15] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY35_DAY_START3" }
animationsDesc[41350].list[16] = { actor = "ysalt", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[41350].list[17] = { actor = "ysalt", class = "MessageTask", textId = "EP4_DAY35_DAY_START4" }
animationsDesc[41350].list[18] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[41350].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY35_DAY_START5" }
animationsDesc[41350].list[20] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[41350].list[21] = { actor = "ysalt", class = "MessageTask", textId = "EP4_DAY35_DAY_START6" }
animationsDesc[41350].list[22] = { actor = "ysalt", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41350].list[23] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41350].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41350].list[25] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41350].list[26] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41350].list[27] = { class = "EndStoryTask" }
animationsDesc[41350].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, { { 9, 10 }, 11, 12 }, 13, 14, 15, 16, 17, 18, 19, 20, 21, { 22, 23, 24 }, 25, 26, 27 }
animationsDesc[41350].treeComments = { { "" }, { "", { "" } }, { "" } }
animationsDesc[41352] = animationsDesc[41352] or {}
animationsDesc[41352].actors = { "merevinn", "haskel" }
animationsDesc[41352].class = "TasksAnimation"
animationsDesc[41352].id = "postShift"
animationsDesc[41352].idx = 41352
animationsDesc[41352].list = animationsDesc[41352].list or {}
animationsDesc[41352].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41352].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41352].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41352].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41352].list[5] = { actor = "haskel", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[41352].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41352].list[7] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY35_DAY_END1" }
animationsDesc[41352].list[8] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[41352].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY35_DAY_END2" }
animationsDesc[41352].list[10] = { actor = "haskel", animation = "deceiving", class = "PlayAnimationTask", flipped = true }
animationsDesc[41352].list[11] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY35_DAY_END3" }
animationsDesc[41352].list[12] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41352].list[13] = { class = "EndStoryTask" }
animationsDesc[41352].tree = { 1, { 2, 3, 4, 5, 6 }, 7, 8, 9, 10, 11, 12, 13 }
animationsDesc[41352].treeComments = { { "" } }
