-- Professor Ysalt, Peskel and Ilsed argue in the lobby over who runs the new diagnostics wing,
-- then go their three separate ways.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "ysalt", "peskel", "ilsed" }
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[1] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[96494].list[4] = { actor = "peskel", class = "PositionTask", position = { x = 1451, y = 992 } }
animationsDesc[96494].list[5] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[6] = { actor = "ysalt", class = "PositionTask", position = { x = 1197, y = 853 } }
animationsDesc[96494].list[7] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[96494].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 929, y = 992 } }
animationsDesc[96494].list[9] = { actor = "ilsed", animation = "question_frowning", class = "PlayAnimationTask" }
animationsDesc[96494].list[10] = { actor = "ysalt", class = "MessageTask", needsClick = true, textId = "EP2_DAY11_DAY_START1" }
animationsDesc[96494].list[11] = { actor = "peskel", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[12] = { actor = "peskel", class = "MessageTask", needsClick = true, textId = "EP2_DAY11_DAY_START2", tipSide = "left" }
animationsDesc[96494].list[13] = { actor = "ilsed", class = "PositionTask", position = { x = 905, y = 992 } }
animationsDesc[96494].list[14] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask" }
animationsDesc[96494].list[15] = { actor = "ysalt", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[16] = { actor = "ilsed", class = "MessageTask", needsClick = true, textId = "EP2_DAY11_DAY_START3", tipSide = "right" }
animationsDesc[96494].list[17] = { actor = "ysalt", class = "MessageTask", needsClick = true, textId = "EP2_DAY11_DAY_START4" }
animationsDesc[96494].list[18] = { actor = "peskel", class = "PositionTask", position = { x = 1481, y = 992 } }
animationsDesc[96494].list[19] = { actor = "peskel", animation = "confused-annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[20] = { actor = "ilsed", class = "PositionTask", position = { x = 929, y = 992 } }
animationsDesc[96494].list[21] = { actor = "ilsed", animation = "desperate", class = "PlayAnimationTask" }
animationsDesc[96494].list[22] = { actor = "ysalt", animation = "sad", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[23] = { actor = "peskel", class = "MessageTask", needsClick = true, textId = "EP2_DAY11_DAY_START5", tipSide = "left" }
animationsDesc[96494].list[24] = { actor = "peskel", class = "PositionTask", position = { x = 1451, y = 992 } }
animationsDesc[96494].list[25] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[26] = { actor = "ysalt", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[96494].list[27] = { actor = "ysalt", class = "MessageTask", needsClick = true, textId = "EP2_DAY11_DAY_START6" }
animationsDesc[96494].list[28] = { actor = "peskel", class = "WalkToTask", target = { x = 2558, y = 800 } }
animationsDesc[96494].list[29] = { actor = "ysalt", class = "WalkToTask", target = { x = 1226, y = 2000 } }
animationsDesc[96494].list[30] = { actor = "ilsed", class = "WalkToTask", target = { x = -99, y = 789 } }
animationsDesc[96494].list[31] = { class = "Task", duration = 500 }
animationsDesc[96494].list[32] = { class = "FadeScreenTask", fadeDelay = 1000, fadeIn = 500 }
animationsDesc[96494].list[33] = { barsAnimated = false, class = "EndStoryTask", showBars = false }
animationsDesc[96494].list[34] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, { 28, 29, 30 }, 31, 32, 33, 34 }
animationsDesc[96494].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
