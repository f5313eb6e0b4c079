-- Day 13 in the diagnostics wing: Mister Dorrin the lorry driver will not lie down on the x-ray
-- couch until Merevinn talks him round, and by the evening he wants a couch in red.
animationsDesc = animationsDesc or {}
animationsDesc[52214] = animationsDesc[52214] or {}
animationsDesc[52214].actors = { "merevinn", "ilsed", "dorrin" }
animationsDesc[52214].class = "TasksAnimation"
animationsDesc[52214].id = "preShift"
animationsDesc[52214].idx = 52214
animationsDesc[52214].list = animationsDesc[52214].list or {}
animationsDesc[52214].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[52214].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[52214].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[52214].list[4] = { actor = "dorrin", class = "PositionTask", position = { x = 1640, y = 1180 } }
animationsDesc[52214].list[5] = { actor = "dorrin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[52214].list[6] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[52214].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 1700, y = 960 } }
animationsDesc[52214].list[8] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[52214].list[9] = { actor = "merevinn", class = "PositionTask", position = { x = 1250, y = 900 } }
animationsDesc[52214].list[10] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[52214].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY13_DAY_START1" }
animationsDesc[52214].list[12] = { actor = "dorrin", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[52214].list[13] = { actor = "merevinn", class = "WalkToTask", target = { x = 1380, y = 1010 } }
animationsDesc[52214].list[14] = { actor = "dorrin", class = "MessageTask", textId = "EP2_DAY13_DAY_START2", tipSide = "left" }
animationsDesc[52214].list[15] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[52214].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY13_DAY_START3" }
animationsDesc[52214].list[17] = { actor = "dorrin", animation = "relieved", class = "PlayAnimationTask", flipped = true }
animationsDesc[52214].list[18] = { actor = "dorrin", class = "MessageTask", textId = "EP2_DAY13_DAY_START4", tipSide = "left" }
animationsDesc[52214].list[19] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[52214].list[20] = { class = "Task", duration = 400 }
animationsDesc[52214].list[21] = { actor = "dorrin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[52214].list[22] = { actor = "dorrin", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[52214].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[52214].list[24] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[52214].list[25] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[52214].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[52214].list[27] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[52214].list[28] = { class = "EndStoryTask" }
animationsDesc[52214].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7, 8 }, { 9, 10 } }, 11, { 12, 13 }, 14, 15, 16, 17, 18, 19, { { 20, 21, 22 }, { 23, 24, 25 }, 26 }, 27, 28 }
animationsDesc[52214].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[52239] = animationsDesc[52239] or {}
animationsDesc[52239].actors = { "merevinn", "ilsed", "peskel" }
animationsDesc[52239].class = "TasksAnimation"
animationsDesc[52239].id = "postShift"
animationsDesc[52239].idx = 52239
animationsDesc[52239].list = animationsDesc[52239].list or {}
animationsDesc[52239].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[52239].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[52239].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[52239].list[4] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[52239].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 1640, y = 760 } }
animationsDesc[52239].list[6] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[52239].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[52239].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1000, y = 500 } }
animationsDesc[52239].list[9] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[52239].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1400, y = 700 } }
animationsDesc[52239].list[11] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[52239].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY13_DAY_END1" }
animationsDesc[52239].list[13] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[52239].list[14] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY13_DAY_END2" }
animationsDesc[52239].list[15] = { actor = "peskel", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[52239].list[16] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[52239].list[17] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY13_DAY_END3" }
animationsDesc[52239].list[18] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[52239].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY13_DAY_END4", tipSide = "left" }
animationsDesc[52239].list[20] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[52239].list[21] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY13_DAY_END5" }
animationsDesc[52239].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[52239].list[23] = { class = "EndStoryTask" }
animationsDesc[52239].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, { 15, 16 }, 17, 18, 19, 20, 21, 22, 23 }
animationsDesc[52239].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
