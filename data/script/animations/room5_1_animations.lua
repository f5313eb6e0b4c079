-- Merevinn's first morning on the maternity ward: Ostrand the midwife and Ilsed show her round
-- while Tovin is off after his fall, and her first job is the Varrados, weighed and seen to a
-- couch; once the ward opens they settle in and go home, and in the evening Ilsed sets off with
-- soup for Tovin.
animationsDesc = animationsDesc or {}
animationsDesc[21847] = animationsDesc[21847] or {}
animationsDesc[21847].actors = { "merevinn", "ostrand", "ilsed", "mr_varrado", "mrs_varrado" }
animationsDesc[21847].class = "TasksAnimation"
animationsDesc[21847].id = "preShift"
animationsDesc[21847].idx = 21847
animationsDesc[21847].list = animationsDesc[21847].list or {}
animationsDesc[21847].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[21847].list[2] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[21847].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[21847].list[4] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[21847].list[5] = { actor = "ostrand", class = "PositionTask", position = { x = 1700, y = 1250 } }
animationsDesc[21847].list[6] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21847].list[7] = { actor = "mr_varrado", class = "PositionTask", position = { x = 2130, y = 1150 } }
animationsDesc[21847].list[8] = { actor = "mr_varrado", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[9] = { actor = "mrs_varrado", class = "PositionTask", position = { x = 2050, y = 1150 } }
animationsDesc[21847].list[10] = { actor = "mrs_varrado", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[11] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1230 } }
animationsDesc[21847].list[12] = { actor = "merevinn", class = "PositionTask", position = { x = 2550, y = 1290 } }
animationsDesc[21847].list[13] = { actor = "ilsed", class = "WalkToTask", target = { x = 2150, y = 1190 } }
animationsDesc[21847].list[14] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[15] = { actor = "merevinn", class = "WalkToTask", target = { x = 1950, y = 1250 } }
animationsDesc[21847].list[16] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[21847].list[17] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START1" }
animationsDesc[21847].list[18] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[21847].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START2" }
animationsDesc[21847].list[20] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY41_DAY_START3" }
animationsDesc[21847].list[21] = { actor = "ostrand", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[22] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START4" }
animationsDesc[21847].list[23] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[21847].list[24] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START5" }
animationsDesc[21847].list[25] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21847].list[26] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START6" }
animationsDesc[21847].list[27] = { actor = "ilsed", animation = "question_frowning", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[28] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY41_DAY_START7" }
animationsDesc[21847].list[29] = { actor = "merevinn", animation = "insecure_paper", class = "PlayAnimationTask" }
animationsDesc[21847].list[30] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START8" }
animationsDesc[21847].list[31] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START9" }
animationsDesc[21847].list[32] = { actor = "ilsed", animation = "idle1", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[33] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[21847].list[34] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START10" }
animationsDesc[21847].list[35] = { actor = "ostrand", class = "WalkToTask", target = { x = 1250, y = 420 } }
animationsDesc[21847].list[36] = { actor = "ostrand", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[21847].list[37] = { actor = "merevinn", class = "WalkToTask", target = { x = 1480, y = 440 } }
animationsDesc[21847].list[38] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[39] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START11" }
animationsDesc[21847].list[40] = { actor = "merevinn", animation = "talk", class = "PlayAnimationTask" }
animationsDesc[21847].list[41] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START12" }
animationsDesc[21847].list[42] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START13" }
animationsDesc[21847].list[43] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[44] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START14" }
animationsDesc[21847].list[45] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[21847].list[46] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START15" }
animationsDesc[21847].list[47] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[48] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START16" }
animationsDesc[21847].list[49] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[50] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START17" }
animationsDesc[21847].list[51] = { actor = "ilsed", class = "WalkToTask", target = { x = 1950, y = 720 } }
animationsDesc[21847].list[52] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21847].list[53] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY41_DAY_START18" }
animationsDesc[21847].list[54] = { actor = "ostrand", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[21847].list[55] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START19" }
animationsDesc[21847].list[56] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START20" }
animationsDesc[21847].list[57] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[58] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_START21" }
animationsDesc[21847].list[59] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[21847].list[60] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_START22" }
animationsDesc[21847].list[61] = { actor = "merevinn", class = "WalkToTask", target = { x = 1850, y = 1150 } }
animationsDesc[21847].list[62] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 1300, y = 770 } }
animationsDesc[21847].list[63] = { actor = "mrs_varrado", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21847].list[64] = { class = "Task", duration = 300 }
animationsDesc[21847].list[65] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 1420, y = 790 } }
animationsDesc[21847].list[66] = { actor = "mr_varrado", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[67] = { actor = "merevinn", class = "WalkToTask", target = { x = 1180, y = 780 } }
animationsDesc[21847].list[68] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21847].list[69] = { class = "Task", duration = 800 }
animationsDesc[21847].list[70] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 900, y = 1010 } }
animationsDesc[21847].list[71] = { actor = "mrs_varrado", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21847].list[72] = { class = "Task", duration = 300 }
animationsDesc[21847].list[73] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 1030, y = 1040 } }
animationsDesc[21847].list[74] = { actor = "mr_varrado", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[21847].list[75] = { actor = "merevinn", class = "WalkToTask", target = { x = 780, y = 1000 } }
animationsDesc[21847].list[76] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[21847].list[77] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[21847].list[78] = { actor = "ostrand", class = "WalkToTask", target = { x = 1700, y = 1250 } }
animationsDesc[21847].list[79] = { class = "EndStoryTask" }
animationsDesc[21847].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, { 9, 10 }, 11, 12 }, { { 13, 14 }, 15 }, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, { 32, 33 }, 34, { { 35, 36 }, { 37, 38 } }, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, { { 51, 52 }, 53 }, 54, 55, 56, 57, 58, 59, 60, 61, { { 62, 63 }, { 64, 65, 66 }, { 67, 68 } }, 69, { { 70, 71 }, { 72, 73, 74 }, { 75, 76 } }, { 77, 78 }, 79 }
animationsDesc[21847].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" } }, { "" }, { "", { "" }, { "" } }, { "", { "" } }, { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[48310] = animationsDesc[48310] or {}
animationsDesc[48310].actors = { "merevinn", "mr_varrado", "mrs_varrado" }
animationsDesc[48310].class = "TasksAnimation"
animationsDesc[48310].id = "varradosSettle"
animationsDesc[48310].idx = 48310
animationsDesc[48310].list = animationsDesc[48310].list or {}
animationsDesc[48310].list[1] = { actor = "mr_varrado", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY41_DAY_START23" }
animationsDesc[48310].list[2] = { actor = "merevinn", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY41_DAY_START24" }
animationsDesc[48310].list[3] = { actor = "mrs_varrado", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY41_DAY_START25" }
animationsDesc[48310].list[4] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[48310].list[5] = { class = "Task", duration = 300 }
animationsDesc[48310].list[6] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[48310].list[7] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[48310].list[8] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[48310].tree = { 1, 2, 3, { 4, { 5, 6 } }, { 7, 8 } }
animationsDesc[48310].treeComments = { { "", { "" } }, { "" } }
animationsDesc[63025] = animationsDesc[63025] or {}
animationsDesc[63025].actors = { "merevinn", "ostrand", "ilsed" }
animationsDesc[63025].class = "TasksAnimation"
animationsDesc[63025].id = "postShift"
animationsDesc[63025].idx = 63025
animationsDesc[63025].list = animationsDesc[63025].list or {}
animationsDesc[63025].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[63025].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[63025].list[3] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[63025].list[4] = { actor = "ostrand", class = "PositionTask", position = { x = 1700, y = 1250 } }
animationsDesc[63025].list[5] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[63025].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1950, y = 1150 } }
animationsDesc[63025].list[7] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[63025].list[8] = { actor = "merevinn", class = "PositionTask", position = { x = 1450, y = 1200 } }
animationsDesc[63025].list[9] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[63025].list[10] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY41_DAY_END1" }
animationsDesc[63025].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY41_DAY_END2" }
animationsDesc[63025].list[12] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[63025].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY41_DAY_END3" }
animationsDesc[63025].list[14] = { actor = "ilsed", animation = "mock_horror", class = "PlayAnimationTask", flipped = true }
animationsDesc[63025].list[15] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[63025].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[63025].list[17] = { class = "EndStoryTask" }
animationsDesc[63025].tree = { 1, { 2, { 3, 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, { 14, 15 }, 16, 17 }
animationsDesc[63025].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
