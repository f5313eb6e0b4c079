-- The first day in the children's ward: Tovin leaves Merevinn with Ilsed and the two brothers,
-- every call bell rings at once, and by the evening Pirra wants to know whether she'll be back.
animationsDesc = animationsDesc or {}
animationsDesc[31207] = animationsDesc[31207] or {}
animationsDesc[31207].actors = { "merevinn", "tovin", "ilsed", "event_boy1", "event_boy2" }
animationsDesc[31207].class = "TasksAnimation"
animationsDesc[31207].id = "preShift"
animationsDesc[31207].idx = 31207
animationsDesc[31207].list = animationsDesc[31207].list or {}
animationsDesc[31207].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31207].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[31207].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[31207].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 2200, y = 1260 } }
animationsDesc[31207].list[5] = { actor = "merevinn", class = "WalkToTask", target = { x = 1200, y = 900 } }
animationsDesc[31207].list[6] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[31207].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31207].list[8] = { actor = "tovin", class = "WalkToTask", target = { x = 1480, y = 900 } }
animationsDesc[31207].list[9] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[10] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[31207].list[11] = { actor = "event_boy1", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[31207].list[12] = { actor = "event_boy1", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31207].list[13] = { actor = "event_boy2", class = "VisibleTask", visible = true }
animationsDesc[31207].list[14] = { actor = "event_boy2", class = "PositionTask", position = { x = -150, y = 1060 } }
animationsDesc[31207].list[15] = { actor = "event_boy2", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31207].list[16] = { actor = "tovin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[17] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_START1" }
animationsDesc[31207].list[18] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[31207].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START2" }
animationsDesc[31207].list[20] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[21] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_START3" }
animationsDesc[31207].list[22] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[31207].list[23] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START4" }
animationsDesc[31207].list[24] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[31207].list[25] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[31207].list[26] = { actor = "tovin", class = "VisibleTask", visible = false }
animationsDesc[31207].list[27] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[31207].list[28] = { actor = "ilsed", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31207].list[29] = { actor = "ilsed", class = "WalkToTask", target = { x = 1700, y = 960 } }
animationsDesc[31207].list[30] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[31] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY1_DAY_START5", tipSide = "left" }
animationsDesc[31207].list[32] = { actor = "merevinn", animation = "confused", class = "PlayAnimationTask" }
animationsDesc[31207].list[33] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START6" }
animationsDesc[31207].list[34] = { actor = "event_boy1", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[31207].list[35] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31207].list[36] = { class = "Task", duration = 300 }
animationsDesc[31207].list[37] = { actor = "event_boy2", class = "WalkToTask", target = { x = 740, y = 1030 } }
animationsDesc[31207].list[38] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31207].list[39] = { class = "Task", duration = 600 }
animationsDesc[31207].list[40] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[41] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY1_DAY_START7" }
animationsDesc[31207].list[42] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY1_DAY_START8" }
animationsDesc[31207].list[43] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[44] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY1_DAY_START9", tipSide = "left" }
animationsDesc[31207].list[45] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[31207].list[46] = { actor = "ilsed", animation = "anxious", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[47] = { class = "Task", duration = 1200 }
animationsDesc[31207].list[48] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START10" }
animationsDesc[31207].list[49] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[50] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY1_DAY_START11", tipSide = "left" }
animationsDesc[31207].list[51] = { actor = "merevinn", animation = "question_frowning", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[52] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY1_DAY_START12" }
animationsDesc[31207].list[53] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY1_DAY_START13" }
animationsDesc[31207].list[54] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[55] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START14" }
animationsDesc[31207].list[56] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[31207].list[57] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[31207].list[58] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[31207].list[59] = { actor = "event_boy1", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[31207].list[60] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[31207].list[61] = { actor = "event_boy2", class = "WalkToTask", target = { x = -150, y = 1060 } }
animationsDesc[31207].list[62] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[31207].list[63] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[31207].list[64] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31207].list[65] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[31207].list[66] = { class = "EndStoryTask" }
animationsDesc[31207].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 }, { 13, 14, 15 } }, 16, 17, 18, 19, 20, 21, 22, 23, { { 24, 25, 26 }, { 27, 28, 29, 30 } }, 31, 32, 33, { { 34, 35 }, { 36, 37, 38 }, { 39, 40 } }, 41, 42, 43, 44, { 45, 46, 47 }, 48, 49, 50, 51, 52, 53, 54, 55, { { 56, 57, 58 }, { 59, 60 }, { 61, 62 }, { 63, 64 } }, 65, 66 }
animationsDesc[31207].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" }, { "" }, { "" } } }
animationsDesc[31288] = animationsDesc[31288] or {}
animationsDesc[31288].actors = { "merevinn", "tovin", "pirra" }
animationsDesc[31288].class = "TasksAnimation"
animationsDesc[31288].id = "postShift"
animationsDesc[31288].idx = 31288
animationsDesc[31288].list = animationsDesc[31288].list or {}
animationsDesc[31288].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31288].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[31288].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[31288].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[31288].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[31288].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31288].list[7] = { actor = "tovin", class = "VisibleTask", visible = true }
animationsDesc[31288].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[31288].list[9] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[31288].list[10] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[31288].list[11] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[31288].list[12] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31288].list[13] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[31288].list[14] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_END1" }
animationsDesc[31288].list[15] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31288].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_END2" }
animationsDesc[31288].list[17] = { actor = "tovin", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[31288].list[18] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_END3" }
animationsDesc[31288].list[19] = { actor = "pirra", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[31288].list[20] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31288].list[21] = { class = "Task", duration = 600 }
animationsDesc[31288].list[22] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[31288].list[23] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY1_DAY_END4" }
animationsDesc[31288].list[24] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[31288].list[25] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_END5" }
animationsDesc[31288].list[26] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31288].list[27] = { actor = "tovin", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[31288].list[28] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_END6" }
animationsDesc[31288].list[29] = { class = "Task", duration = 500 }
animationsDesc[31288].list[30] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[31288].list[31] = { class = "EndStoryTask" }
animationsDesc[31288].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, 16, 17, 18, { { 19, 20 }, { 21, 22 } }, 23, 24, 25, { 26, 27 }, 28, 29, 30, 31 }
animationsDesc[31288].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } }, { "" } }
