-- The evening of the maternity ward's last day: Tovin walks back into the lobby on his cane
-- before the whole cast, Merevinn stays, and Norvel offers her a permanent post.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "merevinn", "tovin", "ysalt", "haskel", "peskel", "ilsed", "weylin", "obrec", "norvel" }
animationsDesc[96494].allowAutoSkip = false
animationsDesc[96494].animSkippable = false
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[1] = { actor = "weylin", class = "PositionTask", position = { x = 655, y = 674 } }
animationsDesc[96494].list[2] = { actor = "peskel", class = "PositionTask", position = { x = 521, y = 684 } }
animationsDesc[96494].list[3] = { actor = "obrec", class = "PositionTask", position = { x = 1772, y = 729 } }
animationsDesc[96494].list[4] = { actor = "ysalt", class = "PositionTask", position = { x = 1783, y = 1184 } }
animationsDesc[96494].list[5] = { actor = "haskel", class = "PositionTask", position = { x = 1542, y = 878 } }
animationsDesc[96494].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 2525, y = 835 } }
animationsDesc[96494].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 2615, y = 856 } }
animationsDesc[96494].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 2607, y = 842 } }
animationsDesc[96494].list[9] = { actor = "haskel", class = "WalkToTask", playDefaultOnFinish = false, playPreviousOnFinish = true, target = { x = 878, y = 879 } }
animationsDesc[96494].list[10] = { actor = "haskel", class = "WalkToTask", playDefaultOnFinish = false, playPreviousOnFinish = true, target = { x = 1553, y = 879 } }
animationsDesc[96494].list[11] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[12] = { barsAnimated = false, class = "EndStoryTask", showBars = false }
animationsDesc[96494].list[13] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[14] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", taskEnabled = false, textId = "EP5_DAY50_DAY_END9", tipSide = "left", tipType = "mediumPoint", topPadding = 5 }
animationsDesc[96494].list[15] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[96494].list[17] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[96494].list[18] = { actor = "norvel", class = "PositionTask", position = { x = -160, y = 1100 } }
animationsDesc[96494].list[19] = { actor = "haskel", animation = "haskel_ysalt_cry", class = "PlayAnimationTask", cycles = -1 }
animationsDesc[96494].list[20] = { actor = "peskel", animation = "confused--concern", class = "PlayAnimationTask" }
animationsDesc[96494].list[21] = { actor = "weylin", animation = "intought", class = "PlayAnimationTask" }
animationsDesc[96494].list[22] = { actor = "ysalt", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[96494].list[23] = { actor = "obrec", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[96494].list[24] = { class = "Task", duration = 1500 }
animationsDesc[96494].list[25] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[96494].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 870 } }
animationsDesc[96494].list[27] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[28] = { class = "Task", duration = 400 }
animationsDesc[96494].list[29] = { actor = "ilsed", class = "WalkToTask", target = { x = 1420, y = 900 } }
animationsDesc[96494].list[30] = { actor = "tovin", class = "WalkToTask", target = { x = 1660, y = 860 }, walkAnimation = "cane_walk" }
animationsDesc[96494].list[31] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY50_DAY_END8" }
animationsDesc[96494].list[32] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[33] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY50_DAY_END10" }
animationsDesc[96494].list[34] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY50_DAY_END11" }
animationsDesc[96494].list[35] = { actor = "haskel", animation = "haskel_ysalt_turn", class = "PlayAnimationTask", cycles = 1 }
animationsDesc[96494].list[36] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY50_DAY_END12" }
animationsDesc[96494].list[37] = { class = "Task", duration = 300 }
animationsDesc[96494].list[38] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[96494].list[39] = { class = "Task", duration = 600 }
animationsDesc[96494].list[40] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[96494].list[41] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY50_DAY_END13" }
animationsDesc[96494].list[42] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY50_DAY_END14" }
animationsDesc[96494].list[43] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY50_DAY_END15" }
animationsDesc[96494].list[44] = { actor = "norvel", class = "WalkToTask", target = { x = 1020, y = 1010 } }
animationsDesc[96494].list[45] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[46] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[47] = { actor = "norvel", class = "MessageTask", textId = "EP5_DAY50_DAY_END16" }
animationsDesc[96494].list[48] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[49] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY50_DAY_END17" }
animationsDesc[96494].list[50] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY50_DAY_END18" }
animationsDesc[96494].list[51] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY50_DAY_END19" }
animationsDesc[96494].list[52] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY50_DAY_END20" }
animationsDesc[96494].list[53] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[96494].list[54] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY50_DAY_END21" }
animationsDesc[96494].list[55] = { class = "Task", duration = 500 }
animationsDesc[96494].list[56] = { actor = "haskel", animation = "haskel_ysalt_cry", class = "PlayAnimationTask", cycles = -1 }
animationsDesc[96494].list[57] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY50_DAY_END22" }
animationsDesc[96494].list[58] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY50_DAY_END23" }
animationsDesc[96494].list[59] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY50_DAY_END24" }
animationsDesc[96494].list[60] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY50_DAY_END25" }
animationsDesc[96494].list[61] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY50_DAY_END26" }
animationsDesc[96494].list[62] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[63] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[96494].list[64] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY50_DAY_END27" }
animationsDesc[96494].list[65] = { class = "Task", duration = 500 }
animationsDesc[96494].tree = { 11, { 13, 17, 1, 2, 3, 4, 5, 6, 7, 8, 18, 19, 20, 21, 22, 23 }, { { 9, 10 }, { 24, 25 } }, { { 26, 27 }, { 28, 29 }, 30 }, 31, 14, 32, 33, 34, { { 35, 36 }, { 37, 38 }, { 39, 40 } }, 41, 42, 43, { 44, 45, 46 }, 47, 48, 49, 50, 51, 52, { { 53, 54 }, { 55, 56 } }, 57, 58, 59, 60, 61, { 62, { 63, 64 } }, 65, 16, 12, 15 }
animationsDesc[96494].treeComments = { { "" }, { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } }, { "", { "" } } }
