-- The first day in the skin clinic: Haskel shows Merevinn round his stations, Mister Ulvane
-- brings his Monday line, the morning list comes at once, and in the evening Tovin asks how
-- his brother has treated her.
animationsDesc = animationsDesc or {}
animationsDesc[41310] = animationsDesc[41310] or {}
animationsDesc[41310].actors = { "merevinn", "haskel", "ulvane" }
animationsDesc[41310].class = "TasksAnimation"
animationsDesc[41310].id = "preShift"
animationsDesc[41310].idx = 41310
animationsDesc[41310].list = animationsDesc[41310].list or {}
animationsDesc[41310].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41310].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41310].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[41310].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 2450, y = 1280 } }
animationsDesc[41310].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 2540, y = 1320 } }
animationsDesc[41310].list[6] = { actor = "ulvane", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41310].list[7] = { actor = "haskel", class = "WalkToTask", target = { x = 1660, y = 940 } }
animationsDesc[41310].list[8] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[9] = { actor = "merevinn", class = "WalkToTask", target = { x = 1480, y = 960 } }
animationsDesc[41310].list[10] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[41310].list[11] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START11" }
animationsDesc[41310].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_START12" }
animationsDesc[41310].list[13] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[14] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START13" }
animationsDesc[41310].list[15] = { actor = "haskel", class = "WalkToTask", target = { x = 560, y = 860 } }
animationsDesc[41310].list[16] = { actor = "haskel", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[41310].list[17] = { actor = "merevinn", class = "WalkToTask", target = { x = 720, y = 870 } }
animationsDesc[41310].list[18] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[19] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START14" }
animationsDesc[41310].list[20] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[21] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_START15" }
animationsDesc[41310].list[22] = { actor = "haskel", class = "WalkToTask", target = { x = 1000, y = 860 } }
animationsDesc[41310].list[23] = { actor = "haskel", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[24] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41310].list[25] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START16" }
animationsDesc[41310].list[26] = { actor = "haskel", class = "WalkToTask", target = { x = 1480, y = 880 } }
animationsDesc[41310].list[27] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[28] = { actor = "merevinn", class = "WalkToTask", target = { x = 1280, y = 900 } }
animationsDesc[41310].list[29] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41310].list[30] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START17" }
animationsDesc[41310].list[31] = { actor = "merevinn", animation = "confused", class = "PlayAnimationTask" }
animationsDesc[41310].list[32] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_START18" }
animationsDesc[41310].list[33] = { actor = "haskel", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[34] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START19" }
animationsDesc[41310].list[35] = { actor = "ulvane", class = "WalkToTask", target = { x = 1700, y = 940 } }
animationsDesc[41310].list[36] = { actor = "ulvane", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[41310].list[37] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41310].list[38] = { actor = "ulvane", class = "MessageTask", textId = "EP4_DAY31_DAY_START20" }
animationsDesc[41310].list[39] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[41310].list[40] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START21" }
animationsDesc[41310].list[41] = { actor = "merevinn", class = "WalkToTask", target = { x = 1560, y = 980 } }
animationsDesc[41310].list[42] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[41310].list[43] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_START22" }
animationsDesc[41310].list[44] = { actor = "ulvane", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41310].list[45] = { actor = "haskel", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[41310].list[46] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START23" }
animationsDesc[41310].list[47] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41310].list[48] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41310].list[49] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41310].list[50] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41310].list[51] = { class = "EndStoryTask" }
animationsDesc[41310].tree = { 1, { 2, 3, 4, 5, 6 }, { { 7, 8 }, { 9, 10 } }, 11, 12, 13, 14, { { 15, 16 }, { 17, 18 } }, 19, 20, 21, { { 22, 23 }, 24 }, 25, { { 26, 27 }, { 28, 29 } }, 30, 31, 32, 33, 34, { { 35, 36 }, 37 }, 38, 39, 40, { { 41, 42 } }, 43, { 44, { 45, 46 } }, { 47, 48 }, 49, 50, 51 }
animationsDesc[41310].treeComments = { { "" }, { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" } }, { "", { "" }, { "" } }, { "", { "" } }, { "", { "" } }, { "", { "" } }, { "" } }
animationsDesc[41311] = animationsDesc[41311] or {}
animationsDesc[41311].actors = { "merevinn", "haskel" }
animationsDesc[41311].class = "TasksAnimation"
animationsDesc[41311].id = "morningListDone"
animationsDesc[41311].idx = 41311
animationsDesc[41311].list = animationsDesc[41311].list or {}
animationsDesc[41311].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41311].list[2] = { actor = "haskel", class = "WalkToTask", target = { x = 1650, y = 960 } }
animationsDesc[41311].list[3] = { actor = "haskel", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41311].list[4] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START24" }
animationsDesc[41311].list[5] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_START25" }
animationsDesc[41311].list[6] = { actor = "haskel", animation = "sad", class = "PlayAnimationTask", flipped = true }
animationsDesc[41311].list[7] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START26" }
animationsDesc[41311].list[8] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41311].list[9] = { class = "EndStoryTask" }
animationsDesc[41311].tree = { 1, { { 2, 3 } }, 4, 5, 6, 7, { 8, 9 } }
animationsDesc[41311].treeComments = { { "", { "" } }, { "" } }
animationsDesc[41312] = animationsDesc[41312] or {}
animationsDesc[41312].actors = { "merevinn", "haskel", "tovin" }
animationsDesc[41312].class = "TasksAnimation"
animationsDesc[41312].id = "postShift"
animationsDesc[41312].idx = 41312
animationsDesc[41312].list = animationsDesc[41312].list or {}
animationsDesc[41312].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41312].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41312].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41312].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41312].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 2500, y = 1300 } }
animationsDesc[41312].list[6] = { actor = "haskel", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41312].list[7] = { actor = "tovin", class = "WalkToTask", target = { x = 1620, y = 1080 } }
animationsDesc[41312].list[8] = { actor = "tovin", animation = "happy_question", class = "PlayAnimationTask", flipped = true }
animationsDesc[41312].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY31_DAY_END1" }
animationsDesc[41312].list[10] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[41312].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_END2" }
animationsDesc[41312].list[12] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41312].list[13] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_END3" }
animationsDesc[41312].list[14] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[41312].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY31_DAY_END4" }
animationsDesc[41312].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41312].list[17] = { class = "EndStoryTask" }
animationsDesc[41312].tree = { 1, { 2, 3, 4, 5, 6 }, { { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[41312].treeComments = { { "" }, { "", { "" } } }
