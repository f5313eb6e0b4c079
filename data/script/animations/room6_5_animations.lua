-- Professor Ysalt and Mister Norvel inspect the hall and its budget, rubber ball included.
-- Mr Gosswin walks to the window without his frame, and the hall stays.
animationsDesc = animationsDesc or {}
animationsDesc[46051] = animationsDesc[46051] or {}
animationsDesc[46051].actors = { "merevinn", "ilsed", "ysalt", "norvel" }
animationsDesc[46051].class = "TasksAnimation"
animationsDesc[46051].id = "preShift"
animationsDesc[46051].idx = 46051
animationsDesc[46051].list = animationsDesc[46051].list or {}
animationsDesc[46051].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46051].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46051].list[3] = { class = "PlayMusicTask", music = "em_tension" }
animationsDesc[46051].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46051].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46051].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46051].list[7] = { actor = "ilsed", animation = "anxious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[8] = { actor = "ysalt", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46051].list[9] = { actor = "norvel", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46051].list[10] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY5_DAY_START1" }
animationsDesc[46051].list[11] = { actor = "ysalt", class = "WalkToTask", target = { x = 1750, y = 950 } }
animationsDesc[46051].list[12] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[13] = { actor = "norvel", class = "WalkToTask", target = { x = 1900, y = 1050 } }
animationsDesc[46051].list[14] = { actor = "norvel", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[15] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY5_DAY_START2" }
animationsDesc[46051].list[16] = { actor = "norvel", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[17] = { actor = "norvel", class = "MessageTask", textId = "EP5_DAY5_DAY_START3" }
animationsDesc[46051].list[18] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46051].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY5_DAY_START4" }
animationsDesc[46051].list[20] = { actor = "norvel", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[21] = { actor = "norvel", class = "MessageTask", textId = "EP5_DAY5_DAY_START5" }
animationsDesc[46051].list[22] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46051].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46051].list[24] = { actor = "ysalt", class = "WalkToTask", target = { x = 1900, y = 900 } }
animationsDesc[46051].list[25] = { actor = "ysalt", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[26] = { actor = "norvel", class = "WalkToTask", target = { x = 2000, y = 950 } }
animationsDesc[46051].list[27] = { actor = "norvel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46051].list[28] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46051].list[29] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46051].list[30] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46051].list[31] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46051].list[32] = { class = "EndStoryTask" }
animationsDesc[46051].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, 8, 9 }, 10, { { 11, 12 }, { 13, 14 } }, 15, 16, 17, 18, 19, 20, 21, { { 22, 23 }, { 24, 25 }, { 26, 27 }, { 28, 29 } }, { 30, 31 }, 32 }
animationsDesc[46051].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46052] = animationsDesc[46052] or {}
animationsDesc[46052].actors = { "merevinn", "ysalt", "gosswin" }
animationsDesc[46052].class = "TasksAnimation"
animationsDesc[46052].id = "gosswinWalks"
animationsDesc[46052].idx = 46052
animationsDesc[46052].list = animationsDesc[46052].list or {}
animationsDesc[46052].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46052].list[2] = { actor = "gosswin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46052].list[3] = { actor = "gosswin", class = "WalkToTask", target = { x = 1700, y = 1000 } }
animationsDesc[46052].list[4] = { actor = "gosswin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46052].list[5] = { actor = "gosswin", class = "MessageTask", textId = "EP5_DAY5_DAY_START6" }
animationsDesc[46052].list[6] = { actor = "ysalt", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[46052].list[7] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY5_DAY_START7" }
animationsDesc[46052].list[8] = { actor = "gosswin", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[46052].list[9] = { actor = "gosswin", class = "MessageTask", textId = "EP5_DAY5_DAY_START8" }
animationsDesc[46052].list[10] = { actor = "gosswin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46052].list[11] = { actor = "gosswin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46052].list[12] = { class = "EndStoryTask" }
animationsDesc[46052].tree = { 1, { 2 }, 3, 4, 5, 6, 7, 8, 9, { { 10, 11 } }, 12 }
animationsDesc[46052].treeComments = { { "" }, { "", { "" } } }
animationsDesc[46053] = animationsDesc[46053] or {}
animationsDesc[46053].actors = { "merevinn", "ilsed", "ysalt", "norvel" }
animationsDesc[46053].class = "TasksAnimation"
animationsDesc[46053].id = "postShift"
animationsDesc[46053].idx = 46053
animationsDesc[46053].list = animationsDesc[46053].list or {}
animationsDesc[46053].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46053].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46053].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46053].list[4] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46053].list[5] = { actor = "ysalt", class = "PositionTask", position = { x = 1550, y = 950 } }
animationsDesc[46053].list[6] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[46053].list[7] = { actor = "norvel", class = "PositionTask", position = { x = 1750, y = 1000 } }
animationsDesc[46053].list[8] = { actor = "norvel", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[46053].list[9] = { actor = "ilsed", class = "PositionTask", position = { x = 1500, y = 1150 } }
animationsDesc[46053].list[10] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46053].list[11] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY5_DAY_END1" }
animationsDesc[46053].list[12] = { actor = "norvel", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46053].list[13] = { actor = "norvel", class = "MessageTask", textId = "EP5_DAY5_DAY_END2" }
animationsDesc[46053].list[14] = { actor = "ysalt", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46053].list[15] = { actor = "ysalt", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46053].list[16] = { actor = "norvel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46053].list[17] = { actor = "norvel", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46053].list[18] = { actor = "ilsed", class = "WalkToTask", target = { x = 1550, y = 1000 } }
animationsDesc[46053].list[19] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46053].list[20] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY5_DAY_END3" }
animationsDesc[46053].list[21] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46053].list[22] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY5_DAY_END4" }
animationsDesc[46053].list[23] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46053].list[24] = { class = "EndStoryTask" }
animationsDesc[46053].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 9, 10 } }, 11, 12, 13, { { 14, 15 }, { 16, 17 } }, 18, 19, 20, 21, 22, 23, 24 }
animationsDesc[46053].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
