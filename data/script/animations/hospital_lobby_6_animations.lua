-- The first day of the rehabilitation hall: Ilsed calls Merevinn in the lobby to an emergency
-- in the new hall, and she runs off there with Weylin.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "merevinn", "tovin", "ysalt", "haskel", "peskel", "ilsed", "weylin" }
animationsDesc[96494].allowAutoSkip = false
animationsDesc[96494].animSkippable = false
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[2] = { class = "SkipButtonTask", hideSkipButton = false }
animationsDesc[96494].list[3] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[4] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[5] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[96494].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 1233, y = 1959 } }
animationsDesc[96494].list[7] = { actor = "merevinn", class = "WalkToTask", target = { x = 1183, y = 892 }, walkAnimation = "walk_boardless_run" }
animationsDesc[96494].list[8] = { actor = "merevinn", animation = "relieved", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[9] = { actor = "weylin", class = "PositionTask", position = { x = 536, y = 857 } }
animationsDesc[96494].list[10] = { actor = "weylin", animation = "intought", class = "PlayAnimationTask" }
animationsDesc[96494].list[11] = { actor = "peskel", class = "PositionTask", position = { x = 718, y = 833 } }
animationsDesc[96494].list[12] = { actor = "peskel", animation = "confused--concern", class = "PlayAnimationTask" }
animationsDesc[96494].list[13] = { actor = "ilsed", class = "PositionTask", position = { x = 934, y = 863 } }
animationsDesc[96494].list[14] = { actor = "ilsed", animation = "idle1", class = "PlayAnimationTask", startFrame = 0 }
animationsDesc[96494].list[15] = { actor = "merevinn", bottomPadding = 18, class = "MessageTask", textId = "EP5_DAY1_DAY_START1", topPadding = 5 }
animationsDesc[96494].list[16] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[17] = { actor = "ilsed", animation = "idle1", class = "PlayAnimationTask", startFrame = 0 }
animationsDesc[96494].list[18] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", textId = "EP5_DAY1_DAY_START2", topPadding = 5 }
animationsDesc[96494].list[19] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", textId = "EP5_DAY1_DAY_START3", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[20] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[21] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask", startFrame = 0 }
animationsDesc[96494].list[22] = { actor = "peskel", animation = "panic", class = "PlayAnimationTask", startFrame = 0 }
animationsDesc[96494].list[23] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[96494].list[24] = { actor = "peskel", bottomPadding = 18, class = "MessageTask", textId = "EP5_DAY1_DAY_START4", topPadding = 5 }
animationsDesc[96494].list[25] = { actor = "peskel", animation = "confused", class = "PlayAnimationTask", startFrame = 0 }
animationsDesc[96494].list[26] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", textId = "EP5_DAY1_DAY_START5", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[27] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[28] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", textId = "EP5_DAY1_DAY_START6", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[29] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", maxLineCount = 5, textId = "EP5_DAY1_DAY_START7", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[30] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[31] = { actor = "ilsed", animation = "desperate", class = "PlayAnimationTask", startFrame = 0 }
animationsDesc[96494].list[32] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", maxLineCount = 5, textId = "EP5_DAY1_DAY_START8", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[33] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[34] = { actor = "weylin", bottomPadding = 18, class = "MessageTask", maxLineCount = 5, textId = "EP5_DAY1_DAY_START9", topPadding = 5 }
animationsDesc[96494].list[35] = { actor = "ilsed", bottomPadding = 18, class = "MessageTask", maxLineCount = 5, textId = "EP5_DAY1_DAY_START10", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[36] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[37] = { actor = "merevinn", bottomPadding = 18, class = "MessageTask", maxLineCount = 5, textId = "EP5_DAY1_DAY_START11", topPadding = 5 }
animationsDesc[96494].list[38] = { actor = "merevinn", class = "WalkToTask", target = { x = 1180, y = 791 }, walkAnimation = "walk_run" }
animationsDesc[96494].list[39] = { actor = "merevinn", class = "WalkToTask", target = { x = -147, y = 697 }, walkAnimation = "walk_run" }
animationsDesc[96494].list[40] = { class = "Task", duration = 1000 }
animationsDesc[96494].list[41] = { actor = "weylin", class = "WalkToTask", target = { x = -147, y = 697 } }
animationsDesc[96494].list[42] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[96494].list[43] = { barsAnimated = false, class = "EndStoryTask", showBars = false }
animationsDesc[96494].list[44] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].tree = { 2, 3, { 4, 5, { 6, 7, 8 }, { 9, 10 }, { 11, 12 }, { 13, 14 } }, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, { { 38, 39 }, { 40, 41 } }, 42, 43, 44 }
animationsDesc[96494].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
