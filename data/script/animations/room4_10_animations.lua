-- Merevinn's last day in the skin clinic: Haskel gives her a doctor's bag with her name on
-- it, Tovin comes to walk her back, and on the icy front steps he falls and hurts his hip.
animationsDesc = animationsDesc or {}
animationsDesc[41400] = animationsDesc[41400] or {}
animationsDesc[41400].actors = { "merevinn", "haskel" }
animationsDesc[41400].class = "TasksAnimation"
animationsDesc[41400].id = "preShift"
animationsDesc[41400].idx = 41400
animationsDesc[41400].list = animationsDesc[41400].list or {}
animationsDesc[41400].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41400].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41400].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[41400].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1660, y = 940 } }
animationsDesc[41400].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41400].list[6] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41400].list[7] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41400].list[8] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY40_DAY_START1" }
animationsDesc[41400].list[9] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[41400].list[10] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY40_DAY_START2" }
animationsDesc[41400].list[11] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[41400].list[12] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY40_DAY_START3" }
animationsDesc[41400].list[13] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41400].list[14] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41400].list[15] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41400].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41400].list[17] = { class = "EndStoryTask" }
animationsDesc[41400].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, 9, 10, 11, 12, { 13, 14 }, 15, 16, 17 }
animationsDesc[41400].treeComments = { { "" }, { "" } }
animationsDesc[41401] = animationsDesc[41401] or {}
animationsDesc[41401].actors = { "merevinn", "haskel", "tovin" }
animationsDesc[41401].class = "TasksAnimation"
animationsDesc[41401].id = "tovinComesForHer"
animationsDesc[41401].idx = 41401
animationsDesc[41401].list = animationsDesc[41401].list or {}
animationsDesc[41401].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41401].list[2] = { actor = "tovin", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41401].list[3] = { actor = "haskel", class = "WalkToTask", target = { x = 1560, y = 960 } }
animationsDesc[41401].list[4] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41401].list[5] = { actor = "tovin", class = "WalkToTask", target = { x = 1780, y = 990 } }
animationsDesc[41401].list[6] = { actor = "tovin", animation = "happy_question", class = "PlayAnimationTask", flipped = true }
animationsDesc[41401].list[7] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY40_DAY_START4" }
animationsDesc[41401].list[8] = { actor = "haskel", animation = "angry", class = "PlayAnimationTask" }
animationsDesc[41401].list[9] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY40_DAY_START5" }
animationsDesc[41401].list[10] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[41401].list[11] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY40_DAY_START6" }
animationsDesc[41401].list[12] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1200 } }
animationsDesc[41401].list[13] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41401].list[14] = { class = "EndStoryTask" }
animationsDesc[41401].tree = { 1, { 2, { 3, 4 } }, 5, 6, 7, 8, 9, 10, 11, { 12, 13, 14 } }
animationsDesc[41401].treeComments = { { "", { "" } }, { "" } }
animationsDesc[41402] = animationsDesc[41402] or {}
animationsDesc[41402].actors = { "merevinn", "haskel", "tovin", "ilsed", "ysalt" }
animationsDesc[41402].class = "TasksAnimation"
animationsDesc[41402].id = "postShift"
animationsDesc[41402].idx = 41402
animationsDesc[41402].list = animationsDesc[41402].list or {}
animationsDesc[41402].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41402].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41402].list[3] = { class = "PlayMusicTask", music = "em_tension" }
animationsDesc[41402].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 2300, y = 1200 } }
animationsDesc[41402].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1900, y = 1150 } }
animationsDesc[41402].list[6] = { actor = "haskel", class = "PositionTask", position = { x = 1750, y = 1050 } }
animationsDesc[41402].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41402].list[8] = { actor = "ysalt", class = "PositionTask", position = { x = 2760, y = 1320 } }
animationsDesc[41402].list[9] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41402].list[10] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41402].list[11] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[41402].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY40_DAY_END1" }
animationsDesc[41402].list[13] = { actor = "tovin", class = "WalkToTask", target = { x = 2420, y = 1300 } }
animationsDesc[41402].list[14] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY40_DAY_END2" }
animationsDesc[41402].list[15] = { actor = "tovin", animation = "tovin_discomfort2", class = "PlayAnimationTask", cycles = 1, flipped = true, startFrame = 0, wait = true }
animationsDesc[41402].list[16] = { class = "PlayMusicTask", music = "em_real_sadness" }
animationsDesc[41402].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 2540, y = 1260 } }
animationsDesc[41402].list[18] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[41402].list[19] = { actor = "merevinn", class = "WalkToTask", target = { x = 2300, y = 1280 } }
animationsDesc[41402].list[20] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[41402].list[21] = { actor = "haskel", class = "WalkToTask", target = { x = 2200, y = 1220 } }
animationsDesc[41402].list[22] = { actor = "haskel", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[41402].list[23] = { actor = "ilsed", class = "MessageTask", textId = "EP4_DAY40_DAY_END3" }
animationsDesc[41402].list[24] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY40_DAY_END4" }
animationsDesc[41402].list[25] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY40_DAY_END5" }
animationsDesc[41402].list[26] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY40_DAY_END6" }
animationsDesc[41402].list[27] = { actor = "merevinn", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[41402].list[28] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY40_DAY_END7" }
animationsDesc[41402].list[29] = { actor = "ysalt", class = "WalkToTask", target = { x = 2580, y = 1340 } }
animationsDesc[41402].list[30] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[41402].list[31] = { actor = "ysalt", class = "MessageTask", textId = "EP4_DAY40_DAY_END8" }
animationsDesc[41402].list[32] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY40_DAY_END9" }
animationsDesc[41402].list[33] = { actor = "ysalt", class = "MessageTask", textId = "EP4_DAY40_DAY_END10" }
animationsDesc[41402].list[34] = { actor = "haskel", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[41402].list[35] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY40_DAY_END11" }
animationsDesc[41402].list[36] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY40_DAY_END12" }
animationsDesc[41402].list[37] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[41402].list[38] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY40_DAY_END13" }
animationsDesc[41402].list[39] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41402].list[40] = { class = "EndStoryTask" }
animationsDesc[41402].tree = { 1, { 2, 3, 4, 5, 6, 7, 8, 9, 10 }, 11, 12, 13, 14, { 15, 16 }, { { 17, 18 }, { 19, 20 }, { 21, 22 } }, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40 }
animationsDesc[41402].treeComments = { { "" }, { "" }, { "", { "" }, { "" }, { "" } } }
