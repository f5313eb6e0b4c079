-- The morning Tovin will not get out of bed. Merevinn has him read his own chart, and by the
-- afternoon he is doing the green exercises and two of the blue.
animationsDesc = animationsDesc or {}
animationsDesc[46061] = animationsDesc[46061] or {}
animationsDesc[46061].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46061].class = "TasksAnimation"
animationsDesc[46061].id = "preShift"
animationsDesc[46061].idx = 46061
animationsDesc[46061].list = animationsDesc[46061].list or {}
animationsDesc[46061].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46061].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46061].list[3] = { class = "PlayMusicTask", music = "em_sweet_sadness_stripped" }
animationsDesc[46061].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46061].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46061].list[6] = { actor = "weylin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46061].list[7] = { actor = "weylin", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[46061].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 450, y = 1230 } }
animationsDesc[46061].list[9] = { actor = "tovin", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[46061].list[10] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY6_DAY_START1" }
animationsDesc[46061].list[11] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[46061].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY6_DAY_START2" }
animationsDesc[46061].list[13] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46061].list[14] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46061].list[15] = { actor = "merevinn", class = "WalkToTask", target = { x = 700, y = 1230 } }
animationsDesc[46061].list[16] = { actor = "merevinn", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46061].list[17] = { actor = "tovin", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[46061].list[18] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY6_DAY_START3" }
animationsDesc[46061].list[19] = { actor = "merevinn", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[46061].list[20] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY6_DAY_START4" }
animationsDesc[46061].list[21] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask" }
animationsDesc[46061].list[22] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY6_DAY_START5" }
animationsDesc[46061].list[23] = { actor = "tovin", class = "WalkToTask", target = { x = 950, y = 1010 } }
animationsDesc[46061].list[24] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask" }
animationsDesc[46061].list[25] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46061].list[26] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46061].list[27] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[46061].list[28] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46061].list[29] = { class = "EndStoryTask" }
animationsDesc[46061].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, { { 13, 14 }, { 15, 16 } }, 17, 18, 19, 20, 21, 22, { { 23, 24 }, { 25, 26 } }, { 27, 28 }, 29 }
animationsDesc[46061].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "" } }
animationsDesc[46062] = animationsDesc[46062] or {}
animationsDesc[46062].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46062].class = "TasksAnimation"
animationsDesc[46062].id = "heGetsUp"
animationsDesc[46062].idx = 46062
animationsDesc[46062].list = animationsDesc[46062].list or {}
animationsDesc[46062].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46062].list[2] = { actor = "weylin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46062].list[3] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[46062].list[4] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY6_DAY_START6" }
animationsDesc[46062].list[5] = { actor = "tovin", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[46062].list[6] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY6_DAY_START7" }
animationsDesc[46062].list[7] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46062].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask" }
animationsDesc[46062].list[9] = { class = "EndStoryTask" }
animationsDesc[46062].tree = { 1, { 2 }, 3, 4, 5, 6, { 7, 8 }, 9 }
animationsDesc[46062].treeComments = { { "" }, { "" } }
animationsDesc[46063] = animationsDesc[46063] or {}
animationsDesc[46063].actors = { "merevinn", "tovin" }
animationsDesc[46063].class = "TasksAnimation"
animationsDesc[46063].id = "postShift"
animationsDesc[46063].idx = 46063
animationsDesc[46063].list = animationsDesc[46063].list or {}
animationsDesc[46063].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46063].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46063].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[46063].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46063].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46063].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46063].list[7] = { actor = "tovin", animation = "apologize", class = "PlayAnimationTask", flipped = true }
animationsDesc[46063].list[8] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY6_DAY_END1" }
animationsDesc[46063].list[9] = { actor = "merevinn", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[46063].list[10] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY6_DAY_END2" }
animationsDesc[46063].list[11] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[46063].list[12] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY6_DAY_END3" }
animationsDesc[46063].list[13] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46063].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY6_DAY_END4" }
animationsDesc[46063].list[15] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46063].list[16] = { class = "EndStoryTask" }
animationsDesc[46063].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 } }, 8, 9, 10, 11, 12, 13, 14, 15, 16 }
animationsDesc[46063].treeComments = { { "", { "" }, { "" } } }
