-- The last day in the children's ward: Professor Ysalt brings word that the ward's doctors are
-- back tomorrow, Pirra gives Mister Rabbit away, and the children's card sends Merevinn back
-- to the grown-ups with Tovin.
animationsDesc = animationsDesc or {}
animationsDesc[10288] = animationsDesc[10288] or {}
animationsDesc[10288].actors = { "merevinn", "ysalt" }
animationsDesc[10288].class = "TasksAnimation"
animationsDesc[10288].id = "preShift"
animationsDesc[10288].idx = 10288
animationsDesc[10288].list = animationsDesc[10288].list or {}
animationsDesc[10288].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[10288].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[10288].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[10288].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[10288].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[10288].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[10288].list[7] = { actor = "ysalt", class = "VisibleTask", visible = true }
animationsDesc[10288].list[8] = { actor = "ysalt", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[10288].list[9] = { actor = "ysalt", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[10288].list[10] = { actor = "ysalt", class = "MessageTask", textId = "EP3_DAY10_DAY_START1" }
animationsDesc[10288].list[11] = { actor = "merevinn", animation = "shocked", class = "PlayAnimationTask" }
animationsDesc[10288].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_START2" }
animationsDesc[10288].list[13] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[10288].list[14] = { actor = "ysalt", class = "MessageTask", textId = "EP3_DAY10_DAY_START3" }
animationsDesc[10288].list[15] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[10288].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_START4" }
animationsDesc[10288].list[17] = { actor = "ysalt", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[10288].list[18] = { actor = "ysalt", class = "MessageTask", textId = "EP3_DAY10_DAY_START5" }
animationsDesc[10288].list[19] = { actor = "ysalt", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[10288].list[20] = { actor = "ysalt", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[10288].list[21] = { actor = "ysalt", class = "VisibleTask", visible = false }
animationsDesc[10288].list[22] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[10288].list[23] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[10288].list[24] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[10288].list[25] = { class = "EndStoryTask" }
animationsDesc[10288].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, { { 19, 20, 21 }, { 22, 23 } }, 24, 25 }
animationsDesc[10288].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[10324] = animationsDesc[10324] or {}
animationsDesc[10324].actors = { "merevinn", "pirra" }
animationsDesc[10324].class = "TasksAnimation"
animationsDesc[10324].id = "misterRabbit"
animationsDesc[10324].idx = 10324
animationsDesc[10324].list = animationsDesc[10324].list or {}
animationsDesc[10324].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[10324].list[2] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[10324].list[3] = { actor = "pirra", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[10324].list[4] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[10324].list[5] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY10_DAY_START6" }
animationsDesc[10324].list[6] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_START7" }
animationsDesc[10324].list[7] = { actor = "pirra", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[10324].list[8] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY10_DAY_START8" }
animationsDesc[10324].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_START9" }
animationsDesc[10324].list[10] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[10324].list[11] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[10324].list[12] = { class = "EndStoryTask" }
animationsDesc[10324].tree = { 1, { 2, 3, 4 }, 5, 6, 7, 8, 9, { { 10, 11 }, 12 } }
animationsDesc[10324].treeComments = { { "" }, { "", { "" } } }
animationsDesc[10361] = animationsDesc[10361] or {}
animationsDesc[10361].actors = { "merevinn", "ilsed", "tovin", "pirra" }
animationsDesc[10361].class = "TasksAnimation"
animationsDesc[10361].id = "postShift"
animationsDesc[10361].idx = 10361
animationsDesc[10361].list = animationsDesc[10361].list or {}
animationsDesc[10361].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[10361].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[10361].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[10361].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[10361].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[10361].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[10361].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[10361].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[10361].list[9] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[10] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[10361].list[11] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[10361].list[12] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[10361].list[13] = { actor = "ilsed", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[14] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY10_DAY_END1" }
animationsDesc[10361].list[15] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[10361].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_END2" }
animationsDesc[10361].list[17] = { actor = "tovin", class = "VisibleTask", visible = true }
animationsDesc[10361].list[18] = { actor = "tovin", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[10361].list[19] = { actor = "tovin", class = "WalkToTask", target = { x = 1700, y = 960 } }
animationsDesc[10361].list[20] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[21] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY10_DAY_END3", tipSide = "left" }
animationsDesc[10361].list[22] = { actor = "merevinn", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[10361].list[23] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_END4" }
animationsDesc[10361].list[24] = { actor = "tovin", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[25] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY10_DAY_END5", tipSide = "left" }
animationsDesc[10361].list[26] = { actor = "pirra", class = "WalkToTask", target = { x = 860, y = 980 }, walkAnimation = "run_walk" }
animationsDesc[10361].list[27] = { actor = "pirra", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[10361].list[28] = { class = "Task", duration = 600 }
animationsDesc[10361].list[29] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[30] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY10_DAY_END6" }
animationsDesc[10361].list[31] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[32] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_END7" }
animationsDesc[10361].list[33] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[10361].list[34] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[35] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY10_DAY_END8", tipSide = "left" }
animationsDesc[10361].list[36] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[10361].list[37] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[10361].list[38] = { actor = "tovin", class = "VisibleTask", visible = false }
animationsDesc[10361].list[39] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[10361].list[40] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[10361].list[41] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[10361].list[42] = { actor = "merevinn", class = "WalkToTask", target = { x = 2000, y = 1200 } }
animationsDesc[10361].list[43] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[44] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[10361].list[45] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY10_DAY_END9" }
animationsDesc[10361].list[46] = { class = "Task", duration = 500 }
animationsDesc[10361].list[47] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[10361].list[48] = { class = "EndStoryTask" }
animationsDesc[10361].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, 16, { 17, 18, 19, 20 }, 21, 22, 23, 24, 25, { { 26, 27 }, { 28, 29 } }, 30, 31, 32, { 33, 34 }, 35, { { 36, 37, 38 }, { 39, 40, 41 }, { 42, 43 } }, 44, 45, 46, 47, 48 }
animationsDesc[10361].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } }, { "" }, { "", { "" }, { "" }, { "" } } }
