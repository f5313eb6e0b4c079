-- The third day in the research ward: Mister Norvel's rounds with his clipboard and the news
-- that he will watch her tenth shift, and an evening of advice on what he looks for.
animationsDesc = animationsDesc or {}
animationsDesc[12457] = animationsDesc[12457] or {}
animationsDesc[12457].actors = { "merevinn", "ilsed", "norvel", "tovin" }
animationsDesc[12457].class = "TasksAnimation"
animationsDesc[12457].id = "preShift"
animationsDesc[12457].idx = 12457
animationsDesc[12457].list = animationsDesc[12457].list or {}
animationsDesc[12457].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[12457].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[12457].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[12457].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[12457].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[12457].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[12457].list[7] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[8] = { actor = "norvel", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[12457].list[9] = { actor = "norvel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[10] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[12457].list[11] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[12] = { actor = "ilsed", class = "WalkToTask", target = { x = 1330, y = 735 }, walkAnimation = "run_walk" }
animationsDesc[12457].list[13] = { actor = "ilsed", animation = "mock_horror", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[14] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY3_DAY_START1", tipSide = "left" }
animationsDesc[12457].list[15] = { actor = "norvel", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[12457].list[16] = { class = "Task", duration = 300 }
animationsDesc[12457].list[17] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[12457].list[18] = { actor = "norvel", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[19] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY3_DAY_START2", tipSide = "left" }
animationsDesc[12457].list[20] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[12457].list[21] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY3_DAY_START3" }
animationsDesc[12457].list[22] = { actor = "norvel", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[23] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY3_DAY_START4", tipSide = "left" }
animationsDesc[12457].list[24] = { actor = "norvel", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[12457].list[25] = { class = "Task", duration = 400 }
animationsDesc[12457].list[26] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[12457].list[27] = { class = "Task", duration = 900 }
animationsDesc[12457].list[28] = { actor = "tovin", class = "WalkToTask", target = { x = 1330, y = 735 } }
animationsDesc[12457].list[29] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[12457].list[30] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[12457].list[31] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY3_DAY_START5", tipSide = "left" }
animationsDesc[12457].list[32] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[12457].list[33] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[12457].list[34] = { class = "Task", duration = 500 }
animationsDesc[12457].list[35] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[12457].list[36] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[12457].list[37] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[12457].list[38] = { class = "EndStoryTask" }
animationsDesc[12457].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 10, 11 } }, 12, 13, 14, { 15, { 16, 17 } }, 18, 19, 20, 21, 22, 23, { 24, { 25, 26 }, { 27, 28, 29 } }, 30, 31, 32, { 33, { 34, 35, 36 } }, 37, 38 }
animationsDesc[12457].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" } }, { "", { "" }, { "" } }, { "", { "" } } }
animationsDesc[70314] = animationsDesc[70314] or {}
animationsDesc[70314].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[70314].class = "TasksAnimation"
animationsDesc[70314].id = "postShift"
animationsDesc[70314].idx = 70314
animationsDesc[70314].list = animationsDesc[70314].list or {}
animationsDesc[70314].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[70314].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[70314].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[70314].list[4] = { actor = "merevinn", animation = "intought", class = "PlayAnimationTask" }
animationsDesc[70314].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[70314].list[6] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[70314].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 1640, y = 726 } }
animationsDesc[70314].list[8] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[70314].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY3_DAY_END1" }
animationsDesc[70314].list[10] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[70314].list[11] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY3_DAY_END2", tipSide = "left" }
animationsDesc[70314].list[12] = { actor = "ilsed", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[70314].list[13] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY3_DAY_END3", tipSide = "left" }
animationsDesc[70314].list[14] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[70314].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY3_DAY_END4" }
animationsDesc[70314].list[16] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[70314].list[17] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[70314].list[18] = { class = "Task", duration = 800 }
animationsDesc[70314].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[70314].list[20] = { class = "EndStoryTask" }
animationsDesc[70314].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, { 16, 17 }, 18, 19, 20 }
animationsDesc[70314].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
