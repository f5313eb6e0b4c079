-- Tovin comes back to work with a cane and Ostrand sits him down; by the evening Merevinn has
-- counted how often he needed to, and Ostrand asks her to keep an eye on him.
animationsDesc = animationsDesc or {}
animationsDesc[26109] = animationsDesc[26109] or {}
animationsDesc[26109].actors = { "merevinn", "ostrand", "tovin" }
animationsDesc[26109].class = "TasksAnimation"
animationsDesc[26109].id = "preShift"
animationsDesc[26109].idx = 26109
animationsDesc[26109].list = animationsDesc[26109].list or {}
animationsDesc[26109].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[26109].list[2] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[26109].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[26109].list[4] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[26109].list[5] = { actor = "ostrand", class = "PositionTask", position = { x = 1550, y = 1150 } }
animationsDesc[26109].list[6] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[26109].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 900 } }
animationsDesc[26109].list[8] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[26109].list[9] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1300 } }
animationsDesc[26109].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 1800, y = 1100 } }
animationsDesc[26109].list[11] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[26109].list[12] = { actor = "merevinn", animation = "blownaway", class = "PlayAnimationTask" }
animationsDesc[26109].list[13] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[26109].list[14] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY45_DAY_START1" }
animationsDesc[26109].list[15] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[26109].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY45_DAY_START2" }
animationsDesc[26109].list[17] = { actor = "tovin", animation = "cane_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[26109].list[18] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY45_DAY_START3" }
animationsDesc[26109].list[19] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[26109].list[20] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY45_DAY_START4" }
animationsDesc[26109].list[21] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[26109].list[22] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY45_DAY_START5" }
animationsDesc[26109].list[23] = { actor = "tovin", class = "WalkToTask", target = { x = 2150, y = 1060 } }
animationsDesc[26109].list[24] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[26109].list[25] = { actor = "ostrand", class = "WalkToTask", target = { x = 1750, y = 1250 } }
animationsDesc[26109].list[26] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[26109].list[27] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[26109].list[28] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[26109].list[29] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[26109].list[30] = { class = "EndStoryTask" }
animationsDesc[26109].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, 9 }, { 10, 11 }, { 12, 13 }, 14, 15, 16, 17, 18, 19, 20, 21, 22, { { 23, 24 }, { 25, 26 }, 27 }, { 28, 29 }, 30 }
animationsDesc[26109].treeComments = { { "", { "" }, { "" } }, { "" }, { "" }, { "", { "" }, { "" } }, { "" } }
animationsDesc[81733] = animationsDesc[81733] or {}
animationsDesc[81733].actors = { "merevinn", "ostrand", "tovin" }
animationsDesc[81733].class = "TasksAnimation"
animationsDesc[81733].id = "postShift"
animationsDesc[81733].idx = 81733
animationsDesc[81733].list = animationsDesc[81733].list or {}
animationsDesc[81733].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[81733].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[81733].list[3] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[81733].list[4] = { actor = "ostrand", class = "PositionTask", position = { x = 1750, y = 1250 } }
animationsDesc[81733].list[5] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81733].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 2150, y = 1060 } }
animationsDesc[81733].list[7] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81733].list[8] = { actor = "merevinn", class = "PositionTask", position = { x = 1850, y = 1100 } }
animationsDesc[81733].list[9] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[81733].list[10] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[81733].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY45_DAY_END1" }
animationsDesc[81733].list[12] = { actor = "tovin", animation = "cane_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[81733].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY45_DAY_END2" }
animationsDesc[81733].list[14] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[81733].list[15] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[81733].list[16] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[81733].list[17] = { actor = "ostrand", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[81733].list[18] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY45_DAY_END3" }
animationsDesc[81733].list[19] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[81733].list[20] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[81733].list[21] = { class = "EndStoryTask" }
animationsDesc[81733].tree = { 1, { 2, { 3, 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, { { 14, 15 }, 16 }, 17, 18, 19, 20, 21 }
animationsDesc[81733].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" } } }
