-- The third day in the skin clinic: the lasers' cooling unit is overheating just before Mister
-- Ulvane's appointment, Merevinn mends it between patients and tells Haskel about the bed she
-- mended on the children's ward; in the evening Mister Ulvane wants to know whether she is
-- certain. Its balloons close by themselves, so that the shift is never held up.
animationsDesc = animationsDesc or {}
animationsDesc[41330] = animationsDesc[41330] or {}
animationsDesc[41330].actors = { "merevinn", "haskel", "ulvane" }
animationsDesc[41330].class = "TasksAnimation"
animationsDesc[41330].id = "preShift"
animationsDesc[41330].idx = 41330
animationsDesc[41330].list = animationsDesc[41330].list or {}
animationsDesc[41330].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41330].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41330].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[41330].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1840, y = 860 } }
animationsDesc[41330].list[5] = { actor = "haskel", animation = "sad", class = "PlayAnimationTask", flipped = true }
animationsDesc[41330].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 2450, y = 1300 } }
animationsDesc[41330].list[7] = { actor = "ulvane", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41330].list[8] = { actor = "merevinn", class = "WalkToTask", target = { x = 1560, y = 900 } }
animationsDesc[41330].list[9] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[41330].list[10] = { actor = "haskel", class = "MessageTask", duration = 5200, needsClick = false, textId = "EP4_DAY33_DAY_START1", tipSide = "left" }
animationsDesc[41330].list[11] = { actor = "merevinn", class = "WalkToTask", target = { x = 1620, y = 840 } }
animationsDesc[41330].list[12] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[41330].list[13] = { actor = "merevinn", class = "MessageTask", duration = 4200, needsClick = false, textId = "EP4_DAY33_DAY_START2" }
animationsDesc[41330].list[14] = { actor = "ulvane", class = "WalkToTask", target = { x = 2050, y = 1000 } }
animationsDesc[41330].list[15] = { actor = "ulvane", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[41330].list[16] = { actor = "ulvane", class = "MessageTask", duration = 4800, needsClick = false, textId = "EP4_DAY33_DAY_START3", tipSide = "left" }
animationsDesc[41330].list[17] = { actor = "ulvane", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41330].list[18] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41330].list[19] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41330].list[20] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41330].list[21] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41330].list[22] = { class = "EndStoryTask" }
animationsDesc[41330].tree = { 1, { 2, 3, { 4, 5 }, 6, 7 }, { { 8, 9 } }, 10, { { 11, 12 } }, 13, { { 14, 15 } }, 16, { 17, 18, 19 }, 20, 21, 22 }
animationsDesc[41330].treeComments = { { "", { "" } }, { "", { "" } }, { "", { "" } }, { "", { "" } }, { "" } }
animationsDesc[41331] = animationsDesc[41331] or {}
animationsDesc[41331].actors = { "merevinn", "haskel" }
animationsDesc[41331].class = "TasksAnimation"
animationsDesc[41331].id = "eventWon"
animationsDesc[41331].idx = 41331
animationsDesc[41331].list = animationsDesc[41331].list or {}
animationsDesc[41331].list[1] = { actor = "merevinn", class = "MessageTask", duration = 4500, needsClick = false, textId = "EP4_DAY33_DAY_START4" }
animationsDesc[41331].list[2] = { actor = "haskel", class = "WalkToTask", target = { x = 1900, y = 900 } }
animationsDesc[41331].list[3] = { actor = "haskel", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41331].list[4] = { actor = "haskel", class = "MessageTask", duration = 3800, needsClick = false, textId = "EP4_DAY33_DAY_START5", tipSide = "left" }
animationsDesc[41331].list[5] = { actor = "merevinn", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP4_DAY33_DAY_START6" }
animationsDesc[41331].list[6] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41331].tree = { 1, { 2, 3 }, 4, 5, 6 }
animationsDesc[41331].treeComments = { { "" } }
animationsDesc[41332] = animationsDesc[41332] or {}
animationsDesc[41332].actors = { "merevinn", "haskel", "ulvane" }
animationsDesc[41332].class = "TasksAnimation"
animationsDesc[41332].id = "postShift"
animationsDesc[41332].idx = 41332
animationsDesc[41332].list = animationsDesc[41332].list or {}
animationsDesc[41332].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41332].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41332].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[41332].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41332].list[5] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41332].list[6] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41332].list[7] = { actor = "ulvane", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41332].list[8] = { actor = "ulvane", class = "WalkToTask", target = { x = 1960, y = 1000 } }
animationsDesc[41332].list[9] = { actor = "ulvane", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[41332].list[10] = { actor = "ulvane", class = "MessageTask", duration = 4800, needsClick = false, textId = "EP4_DAY33_DAY_END1", tipSide = "left" }
animationsDesc[41332].list[11] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[41332].list[12] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[41332].list[13] = { actor = "haskel", class = "MessageTask", duration = 4900, needsClick = false, textId = "EP4_DAY33_DAY_END2" }
animationsDesc[41332].list[14] = { actor = "ulvane", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41332].list[15] = { class = "Task", duration = 500 }
animationsDesc[41332].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41332].list[17] = { class = "EndStoryTask" }
animationsDesc[41332].tree = { 1, { 2, 3, 4, { 5, 6 }, 7 }, { { 8, 9 } }, 10, { 11, 12 }, 13, 14, 15, 16, 17 }
animationsDesc[41332].treeComments = { { "", { "" } }, { "", { "" } }, { "" } }
