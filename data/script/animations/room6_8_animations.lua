-- Obrec's knees bring him down to the bicycles, and Tovin teaches Mr Gosswin the step. In the
-- evening Weylin tells Merevinn that Tovin practises without his cane.
animationsDesc = animationsDesc or {}
animationsDesc[46081] = animationsDesc[46081] or {}
animationsDesc[46081].actors = { "merevinn", "weylin", "obrec" }
animationsDesc[46081].class = "TasksAnimation"
animationsDesc[46081].id = "preShift"
animationsDesc[46081].idx = 46081
animationsDesc[46081].list = animationsDesc[46081].list or {}
animationsDesc[46081].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46081].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46081].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[46081].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46081].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46081].list[6] = { actor = "weylin", class = "PositionTask", position = { x = 1550, y = 1100 } }
animationsDesc[46081].list[7] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46081].list[8] = { actor = "obrec", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46081].list[9] = { actor = "obrec", class = "WalkToTask", target = { x = 1750, y = 950 } }
animationsDesc[46081].list[10] = { actor = "obrec", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[46081].list[11] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY8_DAY_START1" }
animationsDesc[46081].list[12] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46081].list[13] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY8_DAY_START2" }
animationsDesc[46081].list[14] = { actor = "obrec", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[46081].list[15] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY8_DAY_START3" }
animationsDesc[46081].list[16] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46081].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY8_DAY_START4" }
animationsDesc[46081].list[18] = { actor = "obrec", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46081].list[19] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY8_DAY_START5" }
animationsDesc[46081].list[20] = { actor = "obrec", class = "WalkToTask", target = { x = 1450, y = 1230 } }
animationsDesc[46081].list[21] = { actor = "obrec", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46081].list[22] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46081].list[23] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46081].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46081].list[25] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46081].list[26] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46081].list[27] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46081].list[28] = { class = "EndStoryTask" }
animationsDesc[46081].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, 8 }, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, { { 20, 21 }, { 22, 23 }, { 24, 25 } }, { 26, 27 }, 28 }
animationsDesc[46081].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46082] = animationsDesc[46082] or {}
animationsDesc[46082].actors = { "merevinn", "tovin", "gosswin" }
animationsDesc[46082].class = "TasksAnimation"
animationsDesc[46082].id = "theStep"
animationsDesc[46082].idx = 46082
animationsDesc[46082].list = animationsDesc[46082].list or {}
animationsDesc[46082].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46082].list[2] = { actor = "gosswin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46082].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46082].list[4] = { actor = "gosswin", class = "WalkToTask", target = { x = 1700, y = 1000 } }
animationsDesc[46082].list[5] = { actor = "gosswin", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[46082].list[6] = { actor = "gosswin", class = "MessageTask", textId = "EP5_DAY8_DAY_START6" }
animationsDesc[46082].list[7] = { actor = "tovin", class = "WalkToTask", target = { x = 1900, y = 1000 } }
animationsDesc[46082].list[8] = { actor = "tovin", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[46082].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY8_DAY_START7" }
animationsDesc[46082].list[10] = { actor = "gosswin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46082].list[11] = { actor = "gosswin", class = "MessageTask", textId = "EP5_DAY8_DAY_START8" }
animationsDesc[46082].list[12] = { actor = "gosswin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46082].list[13] = { actor = "gosswin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46082].list[14] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46082].list[15] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46082].list[16] = { class = "EndStoryTask" }
animationsDesc[46082].tree = { 1, { 2, 3 }, 4, 5, 6, 7, 8, 9, 10, 11, { { 12, 13 }, { 14, 15 } }, 16 }
animationsDesc[46082].treeComments = { { "" }, { "", { "" }, { "" } } }
animationsDesc[46083] = animationsDesc[46083] or {}
animationsDesc[46083].actors = { "merevinn", "tovin", "weylin", "obrec" }
animationsDesc[46083].class = "TasksAnimation"
animationsDesc[46083].id = "postShift"
animationsDesc[46083].idx = 46083
animationsDesc[46083].list = animationsDesc[46083].list or {}
animationsDesc[46083].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46083].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46083].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[46083].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46083].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46083].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46083].list[7] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46083].list[8] = { actor = "obrec", class = "PositionTask", position = { x = 1800, y = 950 } }
animationsDesc[46083].list[9] = { actor = "obrec", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46083].list[10] = { actor = "weylin", class = "PositionTask", position = { x = 1700, y = 1150 } }
animationsDesc[46083].list[11] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46083].list[12] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46083].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY8_DAY_END1" }
animationsDesc[46083].list[14] = { actor = "tovin", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46083].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY8_DAY_END2" }
animationsDesc[46083].list[16] = { actor = "obrec", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[46083].list[17] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY8_DAY_END3" }
animationsDesc[46083].list[18] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46083].list[19] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46083].list[20] = { actor = "obrec", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46083].list[21] = { actor = "obrec", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46083].list[22] = { actor = "weylin", class = "WalkToTask", target = { x = 1550, y = 1000 } }
animationsDesc[46083].list[23] = { actor = "weylin", animation = "deceiving", class = "PlayAnimationTask", flipped = true }
animationsDesc[46083].list[24] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY8_DAY_END4" }
animationsDesc[46083].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46083].list[26] = { class = "EndStoryTask" }
animationsDesc[46083].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, 17, { { 18, 19 }, { 20, 21 } }, 22, 23, 24, 25, 26 }
animationsDesc[46083].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
