-- The morning of the maternity ward's last day: before the whole cast Merevinn owns up to the
-- fellowship at the city hospital she has not turned down, and Peskel tells her to go.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "merevinn", "tovin", "ysalt", "haskel", "peskel", "ilsed", "weylin" }
animationsDesc[96494].allowAutoSkip = false
animationsDesc[96494].animSkippable = false
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[1] = { class = "SkipButtonTask", hideSkipButton = false }
animationsDesc[96494].list[2] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[4] = { class = "PlayMusicTask", music = "em_intense_stripped" }
animationsDesc[96494].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = -116, y = 824 } }
animationsDesc[96494].list[6] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[96494].list[7] = { actor = "merevinn", class = "WalkToTask", target = { x = 661, y = 822 } }
animationsDesc[96494].list[8] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[96494].list[9] = { actor = "weylin", class = "PositionTask", position = { x = 1078, y = 856 } }
animationsDesc[96494].list[10] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[96494].list[11] = { actor = "peskel", class = "PositionTask", position = { x = 920, y = 795 } }
animationsDesc[96494].list[12] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[96494].list[13] = { actor = "ysalt", class = "PositionTask", position = { x = 1382, y = 854 } }
animationsDesc[96494].list[14] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[96494].list[15] = { actor = "ilsed", class = "PositionTask", position = { x = 1230, y = 808 } }
animationsDesc[96494].list[16] = { actor = "ilsed", animation = "question_frowning", class = "PlayAnimationTask" }
animationsDesc[96494].list[17] = { actor = "tovin", class = "PositionTask", position = { x = 1604, y = 848 } }
animationsDesc[96494].list[18] = { actor = "tovin", animation = "cane_annoyed", class = "PlayAnimationTask" }
animationsDesc[96494].list[19] = { actor = "haskel", class = "PositionTask", position = { x = 1757, y = 838 } }
animationsDesc[96494].list[20] = { actor = "haskel", animation = "determined", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[21] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START1", topPadding = 5 }
animationsDesc[96494].list[22] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask" }
animationsDesc[96494].list[23] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[24] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[25] = { actor = "peskel", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[26] = { actor = "haskel", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[27] = { actor = "ysalt", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[28] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START2", topPadding = 5 }
animationsDesc[96494].list[29] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[96494].list[30] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START3", topPadding = 5 }
animationsDesc[96494].list[31] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START4", topPadding = 5 }
animationsDesc[96494].list[32] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[96494].list[33] = { actor = "tovin", animation = "cane_angry", class = "PlayAnimationTask" }
animationsDesc[96494].list[34] = { actor = "peskel", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[35] = { actor = "weylin", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[36] = { actor = "ilsed", animation = "desperate", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[37] = { actor = "haskel", animation = "disappointed", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[38] = { actor = "ysalt", animation = "super_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[39] = { actor = "peskel", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START5", topPadding = 5 }
animationsDesc[96494].list[40] = { actor = "merevinn", animation = "releaved", class = "PlayAnimationTask" }
animationsDesc[96494].list[41] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START6", topPadding = 5 }
animationsDesc[96494].list[42] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[96494].list[43] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask" }
animationsDesc[96494].list[44] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[45] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[46] = { actor = "peskel", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[47] = { actor = "haskel", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[48] = { actor = "ysalt", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[49] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START7", topPadding = 5 }
animationsDesc[96494].list[50] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[96494].list[51] = { actor = "ysalt", bottomPadding = 15, class = "MessageTask", textId = "EP5_DAY50_DAY_START8", topPadding = 5 }
animationsDesc[96494].list[52] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[96494].list[53] = { barsAnimated = false, class = "EndStoryTask", showBars = false }
animationsDesc[96494].list[54] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].tree = { 1, 2, { 3, 4, { 5, 6, 7, 8 }, { 9, 10 }, { 11, 12 }, { 13, 14 }, { 15, 16 }, { 17, 18, 21 }, { 19, 20 } }, { 22, 23, 24, 25, 26, 27 }, 28, 29, 30, 31, 32, { 33, 34, 35, 36, 37, 38 }, 39, 40, 41, 42, { 43, 44, 45, 46, 47, 48 }, 49, 50, 51, 52, 53, 54 }
animationsDesc[96494].treeComments = { { "", { "" }, { "" }, { "" }, { "" }, { "" }, { "" }, { "" } }, { "" }, { "" }, { "" } }
