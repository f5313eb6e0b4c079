-- The sixth day in the children's ward: the party's magician is snowed in on the hill road,
-- and Peskel turns water blue, green and pink for the children, on the strict condition that
-- nobody in the laboratory hears of it.
animationsDesc = animationsDesc or {}
animationsDesc[64417] = animationsDesc[64417] or {}
animationsDesc[64417].actors = { "merevinn", "ilsed", "pirra" }
animationsDesc[64417].class = "TasksAnimation"
animationsDesc[64417].id = "preShift"
animationsDesc[64417].idx = 64417
animationsDesc[64417].list = animationsDesc[64417].list or {}
animationsDesc[64417].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[64417].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[64417].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[64417].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[64417].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[64417].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[64417].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[64417].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[64417].list[9] = { actor = "ilsed", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[64417].list[10] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[64417].list[11] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[64417].list[12] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[64417].list[13] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY6_DAY_START1" }
animationsDesc[64417].list[14] = { actor = "merevinn", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[64417].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY6_DAY_START2" }
animationsDesc[64417].list[16] = { actor = "pirra", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[64417].list[17] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[64417].list[18] = { class = "Task", duration = 500 }
animationsDesc[64417].list[19] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[64417].list[20] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY6_DAY_START3" }
animationsDesc[64417].list[21] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[64417].list[22] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[64417].list[23] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[64417].list[24] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[64417].list[25] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[64417].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[64417].list[27] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[64417].list[28] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[64417].list[29] = { class = "EndStoryTask" }
animationsDesc[64417].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, { { 16, 17 }, { 18, 19 } }, 20, { { 21, 22, 23 }, { 24, 25 }, { 26, 27 } }, 28, 29 }
animationsDesc[64417].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" } } }
animationsDesc[64452] = animationsDesc[64452] or {}
animationsDesc[64452].actors = { "merevinn", "pirra", "peskel" }
animationsDesc[64452].class = "TasksAnimation"
animationsDesc[64452].id = "theParty"
animationsDesc[64452].idx = 64452
animationsDesc[64452].list = animationsDesc[64452].list or {}
animationsDesc[64452].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[64452].list[2] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[64452].list[3] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[64452].list[4] = { actor = "pirra", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[64452].list[5] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[64452].list[6] = { actor = "peskel", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[64452].list[7] = { actor = "peskel", class = "WalkToTask", target = { x = 1480, y = 900 } }
animationsDesc[64452].list[8] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[64452].list[9] = { actor = "peskel", class = "MessageTask", textId = "EP3_DAY6_DAY_START4" }
animationsDesc[64452].list[10] = { actor = "peskel", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[64452].list[11] = { actor = "peskel", class = "MessageTask", textId = "EP3_DAY6_DAY_START5" }
animationsDesc[64452].list[12] = { class = "Task", duration = 800 }
animationsDesc[64452].list[13] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[64452].list[14] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY6_DAY_START6" }
animationsDesc[64452].list[15] = { actor = "peskel", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[64452].list[16] = { actor = "peskel", class = "MessageTask", textId = "EP3_DAY6_DAY_START7" }
animationsDesc[64452].list[17] = { actor = "peskel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[64452].list[18] = { actor = "peskel", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[64452].list[19] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[64452].list[20] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[64452].list[21] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[64452].list[22] = { class = "EndStoryTask" }
animationsDesc[64452].tree = { 1, { { 2, 3, 4, 5 }, { 6, 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, { { 17, 18, 19 }, { 20, 21 }, 22 } }
animationsDesc[64452].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[64490] = animationsDesc[64490] or {}
animationsDesc[64490].actors = { "merevinn", "peskel", "pirra" }
animationsDesc[64490].class = "TasksAnimation"
animationsDesc[64490].id = "postShift"
animationsDesc[64490].idx = 64490
animationsDesc[64490].list = animationsDesc[64490].list or {}
animationsDesc[64490].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[64490].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[64490].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[64490].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[64490].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[64490].list[6] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[64490].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[64490].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[64490].list[9] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[64490].list[10] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[64490].list[11] = { actor = "pirra", class = "PositionTask", position = { x = 860, y = 980 } }
animationsDesc[64490].list[12] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[64490].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY6_DAY_END1" }
animationsDesc[64490].list[14] = { actor = "peskel", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[64490].list[15] = { actor = "peskel", class = "MessageTask", textId = "EP3_DAY6_DAY_END2" }
animationsDesc[64490].list[16] = { actor = "merevinn", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[64490].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY6_DAY_END3" }
animationsDesc[64490].list[18] = { actor = "peskel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[64490].list[19] = { actor = "peskel", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[64490].list[20] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[64490].list[21] = { class = "Task", duration = 700 }
animationsDesc[64490].list[22] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[64490].list[23] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY6_DAY_END4" }
animationsDesc[64490].list[24] = { class = "Task", duration = 500 }
animationsDesc[64490].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[64490].list[26] = { class = "EndStoryTask" }
animationsDesc[64490].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, 16, 17, { { 18, 19, 20 }, { 21, 22, 23 } }, 24, 25, 26 }
animationsDesc[64490].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
