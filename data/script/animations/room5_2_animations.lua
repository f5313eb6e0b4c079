-- Mrs Varrado's first scan: Merevinn holds the probe, Ostrand holds Mr Varrado, and the little
-- flicker on the screen is the heartbeat. In the evening the pictures are printed forty times
-- and Ilsed brings back news of Tovin and her soup.
animationsDesc = animationsDesc or {}
animationsDesc[30518] = animationsDesc[30518] or {}
animationsDesc[30518].actors = { "merevinn", "ostrand", "mr_varrado", "mrs_varrado" }
animationsDesc[30518].class = "TasksAnimation"
animationsDesc[30518].id = "preShift"
animationsDesc[30518].idx = 30518
animationsDesc[30518].list = animationsDesc[30518].list or {}
animationsDesc[30518].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[30518].list[2] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[30518].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[30518].list[4] = { actor = "mrs_varrado", class = "PositionTask", position = { x = 450, y = 700 } }
animationsDesc[30518].list[5] = { actor = "mrs_varrado", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[30518].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 600, y = 800 } }
animationsDesc[30518].list[7] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[30518].list[8] = { actor = "mr_varrado", class = "PositionTask", position = { x = 820, y = 840 } }
animationsDesc[30518].list[9] = { actor = "mr_varrado", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[30518].list[10] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[30518].list[11] = { actor = "ostrand", class = "PositionTask", position = { x = 920, y = 860 } }
animationsDesc[30518].list[12] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[30518].list[13] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY42_DAY_START1" }
animationsDesc[30518].list[14] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[30518].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY42_DAY_START2" }
animationsDesc[30518].list[16] = { actor = "mrs_varrado", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[30518].list[17] = { actor = "mr_varrado", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[30518].list[18] = { actor = "mrs_varrado", class = "MessageTask", textId = "EP5_DAY42_DAY_START3" }
animationsDesc[30518].list[19] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[30518].list[20] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY42_DAY_START4" }
animationsDesc[30518].list[21] = { class = "Task", duration = 300 }
animationsDesc[30518].list[22] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[30518].list[23] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[30518].list[24] = { class = "Task", duration = 600 }
animationsDesc[30518].list[25] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[30518].list[26] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[30518].list[27] = { actor = "ostrand", class = "WalkToTask", target = { x = 1700, y = 1250 } }
animationsDesc[30518].list[28] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[30518].list[29] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[30518].list[30] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[30518].list[31] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[30518].list[32] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[30518].list[33] = { class = "EndStoryTask" }
animationsDesc[30518].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, { 16, 17 }, 18, 19, 20, { { 21, 22, 23 }, { 24, 25, 26 }, { 27, 28 }, { 29, 30 } }, { 31, 32 }, 33 }
animationsDesc[30518].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" }, { "" }, { "" } }, { "" } }
animationsDesc[72644] = animationsDesc[72644] or {}
animationsDesc[72644].actors = { "merevinn", "ilsed", "mr_varrado" }
animationsDesc[72644].class = "TasksAnimation"
animationsDesc[72644].id = "postShift"
animationsDesc[72644].idx = 72644
animationsDesc[72644].list = animationsDesc[72644].list or {}
animationsDesc[72644].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[72644].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[72644].list[3] = { actor = "mr_varrado", class = "PositionTask", position = { x = 1900, y = 1150 } }
animationsDesc[72644].list[4] = { actor = "mr_varrado", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[72644].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1600, y = 1150 } }
animationsDesc[72644].list[6] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[72644].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 2150, y = 950 } }
animationsDesc[72644].list[8] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[72644].list[9] = { actor = "mr_varrado", class = "MessageTask", textId = "EP5_DAY42_DAY_END1" }
animationsDesc[72644].list[10] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[72644].list[11] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[72644].list[12] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[72644].list[13] = { actor = "ilsed", class = "WalkToTask", target = { x = 1800, y = 1100 } }
animationsDesc[72644].list[14] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[72644].list[15] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY42_DAY_END2" }
animationsDesc[72644].list[16] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[72644].list[17] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[72644].list[18] = { class = "EndStoryTask" }
animationsDesc[72644].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, { { 11, 12 }, { 13, 14 } }, 15, 16, 17, 18 }
animationsDesc[72644].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
