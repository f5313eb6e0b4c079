-- Day 17 in the diagnostics wing: half the town has slipped on the market steps, the old
-- lightbox flickers as the shift begins, and in the evening Peskel learns it only wanted its
-- plug pushed in. Its balloons close by themselves, so that the shift is never held up.
animationsDesc = animationsDesc or {}
animationsDesc[17402] = animationsDesc[17402] or {}
animationsDesc[17402].actors = { "merevinn", "ilsed", "peskel" }
animationsDesc[17402].class = "TasksAnimation"
animationsDesc[17402].id = "preShift"
animationsDesc[17402].idx = 17402
animationsDesc[17402].list = animationsDesc[17402].list or {}
animationsDesc[17402].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[17402].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[17402].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[17402].list[4] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[17402].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 1650, y = 700 } }
animationsDesc[17402].list[6] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[17402].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[17402].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1050, y = 480 } }
animationsDesc[17402].list[9] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[17402].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1350, y = 640 } }
animationsDesc[17402].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[17402].list[12] = { actor = "ilsed", class = "MessageTask", duration = 4600, needsClick = false, textId = "EP2_DAY17_DAY_START1", tipSide = "left" }
animationsDesc[17402].list[13] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[17402].list[14] = { actor = "merevinn", class = "MessageTask", duration = 4800, needsClick = false, textId = "EP2_DAY17_DAY_START2" }
animationsDesc[17402].list[15] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[17402].list[16] = { actor = "peskel", class = "MessageTask", duration = 4200, needsClick = false, textId = "EP2_DAY17_DAY_START3" }
animationsDesc[17402].list[17] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 480 } }
animationsDesc[17402].list[18] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[17402].list[19] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[17402].list[20] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[17402].list[21] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[17402].list[22] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[17402].list[23] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[17402].list[24] = { class = "EndStoryTask" }
animationsDesc[17402].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, { { 17, 18 }, { 19, 20, 21 }, 22 }, 23, 24 }
animationsDesc[17402].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[17427] = animationsDesc[17427] or {}
animationsDesc[17427].actors = { "merevinn", "peskel" }
animationsDesc[17427].class = "TasksAnimation"
animationsDesc[17427].id = "eventStart"
animationsDesc[17427].idx = 17427
animationsDesc[17427].list = animationsDesc[17427].list or {}
animationsDesc[17427].list[1] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[17427].list[2] = { actor = "peskel", class = "PositionTask", position = { x = -150, y = 480 } }
animationsDesc[17427].list[3] = { actor = "merevinn", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP2_DAY17_DAY_START4" }
animationsDesc[17427].list[4] = { actor = "peskel", class = "WalkToTask", target = { x = 1150, y = 480 } }
animationsDesc[17427].list[5] = { actor = "peskel", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[17427].list[6] = { actor = "peskel", class = "MessageTask", duration = 4800, needsClick = false, textId = "EP2_DAY17_DAY_START5" }
animationsDesc[17427].list[7] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 480 } }
animationsDesc[17427].list[8] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[17427].tree = { { 1, 2 }, 3, 4, 5, 6, { 7, 8 } }
animationsDesc[17427].treeComments = { { "" }, { "" } }
animationsDesc[17451] = animationsDesc[17451] or {}
animationsDesc[17451].actors = { "merevinn", "peskel", "ilsed" }
animationsDesc[17451].class = "TasksAnimation"
animationsDesc[17451].id = "postShift"
animationsDesc[17451].idx = 17451
animationsDesc[17451].list = animationsDesc[17451].list or {}
animationsDesc[17451].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[17451].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[17451].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[17451].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[17451].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1500, y = 600 } }
animationsDesc[17451].list[6] = { actor = "peskel", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[17451].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[17451].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2000, y = 760 } }
animationsDesc[17451].list[9] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[17451].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1750, y = 740 } }
animationsDesc[17451].list[11] = { actor = "merevinn", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[17451].list[12] = { actor = "peskel", class = "MessageTask", duration = 4800, needsClick = false, textId = "EP2_DAY17_DAY_END1" }
animationsDesc[17451].list[13] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[17451].list[14] = { actor = "merevinn", class = "MessageTask", duration = 3800, needsClick = false, textId = "EP2_DAY17_DAY_END2", tipSide = "left" }
animationsDesc[17451].list[15] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[17451].list[16] = { actor = "ilsed", class = "MessageTask", duration = 4100, needsClick = false, textId = "EP2_DAY17_DAY_END3", tipSide = "left" }
animationsDesc[17451].list[17] = { actor = "peskel", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[17451].list[18] = { actor = "peskel", class = "MessageTask", duration = 4800, needsClick = false, textId = "EP2_DAY17_DAY_END4" }
animationsDesc[17451].list[19] = { class = "Task", duration = 800 }
animationsDesc[17451].list[20] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[17451].list[21] = { class = "EndStoryTask" }
animationsDesc[17451].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 }
animationsDesc[17451].treeComments = { { "", { "" }, { "" }, { "" } } }
