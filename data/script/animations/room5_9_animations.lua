-- The Varrados take their daughter home and tell Merevinn the middle name they have given her;
-- in the evening Tovin rubs his chest and blames the stew, and Merevinn makes up her mind to
-- tell everyone about the fellowship.
animationsDesc = animationsDesc or {}
animationsDesc[40371] = animationsDesc[40371] or {}
animationsDesc[40371].actors = { "merevinn", "ostrand", "mr_varrado", "mrs_varrado" }
animationsDesc[40371].class = "TasksAnimation"
animationsDesc[40371].id = "preShift"
animationsDesc[40371].idx = 40371
animationsDesc[40371].list = animationsDesc[40371].list or {}
animationsDesc[40371].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[40371].list[2] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[40371].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[40371].list[4] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[40371].list[5] = { actor = "ostrand", class = "PositionTask", position = { x = 1750, y = 1250 } }
animationsDesc[40371].list[6] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[40371].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1500, y = 1000 } }
animationsDesc[40371].list[8] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[40371].list[9] = { actor = "mr_varrado", class = "PositionTask", position = { x = 2600, y = 1280 } }
animationsDesc[40371].list[10] = { actor = "mrs_varrado", class = "PositionTask", position = { x = 2650, y = 1320 } }
animationsDesc[40371].list[11] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 1800, y = 1000 } }
animationsDesc[40371].list[12] = { actor = "mr_varrado", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[40371].list[13] = { class = "Task", duration = 400 }
animationsDesc[40371].list[14] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 1950, y = 1060 } }
animationsDesc[40371].list[15] = { actor = "mrs_varrado", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[40371].list[16] = { actor = "mr_varrado", class = "MessageTask", textId = "EP5_DAY49_DAY_START1" }
animationsDesc[40371].list[17] = { actor = "mrs_varrado", class = "MessageTask", textId = "EP5_DAY49_DAY_START2" }
animationsDesc[40371].list[18] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[40371].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY49_DAY_START3" }
animationsDesc[40371].list[20] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[40371].list[21] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[40371].list[22] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[40371].list[23] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[40371].list[24] = { class = "Task", duration = 400 }
animationsDesc[40371].list[25] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[40371].list[26] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[40371].list[27] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[40371].list[28] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[40371].list[29] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[40371].list[30] = { class = "EndStoryTask" }
animationsDesc[40371].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, 9, 10 }, { { 11, 12 }, { 13, 14, 15 } }, 16, 17, 18, 19, { 20, 21 }, { { 22, 23 }, { 24, 25, 26 }, 27 }, { 28, 29 }, 30 }
animationsDesc[40371].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "" }, { "", { "" }, { "" } }, { "" } }
animationsDesc[87215] = animationsDesc[87215] or {}
animationsDesc[87215].actors = { "merevinn", "tovin" }
animationsDesc[87215].class = "TasksAnimation"
animationsDesc[87215].id = "postShift"
animationsDesc[87215].idx = 87215
animationsDesc[87215].list = animationsDesc[87215].list or {}
animationsDesc[87215].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[87215].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[87215].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 1900, y = 1150 } }
animationsDesc[87215].list[4] = { actor = "tovin", animation = "tovin_discomfort1", class = "PlayAnimationTask", flipped = true }
animationsDesc[87215].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1550, y = 1100 } }
animationsDesc[87215].list[6] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[87215].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY49_DAY_END1" }
animationsDesc[87215].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[87215].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY49_DAY_END2" }
animationsDesc[87215].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[87215].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[87215].list[12] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[87215].list[13] = { class = "Task", duration = 800 }
animationsDesc[87215].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY49_DAY_END3" }
animationsDesc[87215].list[15] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[87215].list[16] = { class = "EndStoryTask" }
animationsDesc[87215].tree = { 1, { 2, { 3, 4 }, { 5, 6 } }, 7, 8, 9, { 10, 11 }, 12, 13, 14, 15, 16 }
animationsDesc[87215].treeComments = { { "", { "" }, { "" } }, { "" } }
