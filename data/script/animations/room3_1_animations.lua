-- The first day in the children's ward: Tovin leaves Merevinn there, Ilsed and the two brothers
-- come by on the morning round, every call bell rings at once, and by the evening Pirra wants
-- to know whether she'll be back.
animationsDesc = animationsDesc or {}
animationsDesc[31207] = animationsDesc[31207] or {}
animationsDesc[31207].actors = { "merevinn", "tovin" }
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
animationsDesc[31207].list[10] = { actor = "tovin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[11] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_START1" }
animationsDesc[31207].list[12] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[31207].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START2" }
animationsDesc[31207].list[14] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[31207].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY1_DAY_START3" }
animationsDesc[31207].list[16] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[31207].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START4" }
animationsDesc[31207].list[18] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[31207].list[19] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[31207].list[20] = { actor = "tovin", class = "VisibleTask", visible = false }
animationsDesc[31207].list[21] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[31207].list[22] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31207].list[23] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[31207].list[24] = { class = "EndStoryTask" }
animationsDesc[31207].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, { { 18, 19, 20 }, { 21, 22 } }, 23, 24 }
animationsDesc[31207].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[31244] = animationsDesc[31244] or {}
animationsDesc[31244].actors = { "merevinn", "ilsed", "event_boy1", "event_boy2" }
animationsDesc[31244].class = "TasksAnimation"
animationsDesc[31244].id = "callBells"
animationsDesc[31244].idx = 31244
animationsDesc[31244].list = animationsDesc[31244].list or {}
animationsDesc[31244].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31244].list[2] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[31244].list[3] = { actor = "ilsed", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31244].list[4] = { actor = "ilsed", class = "WalkToTask", target = { x = 1600, y = 1000 } }
animationsDesc[31244].list[5] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[31244].list[6] = { actor = "event_boy1", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[31244].list[7] = { actor = "event_boy1", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[31244].list[8] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31244].list[9] = { actor = "event_boy2", class = "PositionTask", position = { x = -150, y = 1060 } }
animationsDesc[31244].list[10] = { class = "Task", duration = 300 }
animationsDesc[31244].list[11] = { actor = "event_boy2", class = "WalkToTask", target = { x = 740, y = 1030 } }
animationsDesc[31244].list[12] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31244].list[13] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY1_DAY_START5", tipSide = "left" }
animationsDesc[31244].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START6" }
animationsDesc[31244].list[15] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY1_DAY_START7" }
animationsDesc[31244].list[16] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY1_DAY_START8" }
animationsDesc[31244].list[17] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[31244].list[18] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY1_DAY_START9", tipSide = "left" }
animationsDesc[31244].list[19] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[31244].list[20] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[31244].list[21] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[31244].list[22] = { actor = "event_boy1", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[31244].list[23] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[31244].list[24] = { actor = "event_boy2", class = "WalkToTask", target = { x = -150, y = 1060 } }
animationsDesc[31244].list[25] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[31244].list[26] = { class = "EndStoryTask" }
animationsDesc[31244].tree = { 1, { { 2, 3, 4, 5 }, { 6, 7, 8 }, { 9, 10, 11, 12 } }, 13, 14, 15, 16, 17, 18, { { 19, 20, 21 }, { 22, 23 }, { 24, 25 }, 26 } }
animationsDesc[31244].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } } }
animationsDesc[31261] = animationsDesc[31261] or {}
animationsDesc[31261].actors = { "merevinn", "ilsed", "event_boy1", "event_boy2" }
animationsDesc[31261].class = "TasksAnimation"
animationsDesc[31261].id = "afterTheBells"
animationsDesc[31261].idx = 31261
animationsDesc[31261].list = animationsDesc[31261].list or {}
animationsDesc[31261].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31261].list[2] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[31261].list[3] = { actor = "ilsed", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31261].list[4] = { actor = "ilsed", class = "WalkToTask", target = { x = 1600, y = 1000 } }
animationsDesc[31261].list[5] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[31261].list[6] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[31261].list[7] = { actor = "event_boy1", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[31261].list[8] = { actor = "event_boy1", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[31261].list[9] = { actor = "event_boy1", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[31261].list[10] = { actor = "event_boy2", class = "VisibleTask", visible = true }
animationsDesc[31261].list[11] = { actor = "event_boy2", class = "PositionTask", position = { x = -150, y = 1060 } }
animationsDesc[31261].list[12] = { class = "Task", duration = 300 }
animationsDesc[31261].list[13] = { actor = "event_boy2", class = "WalkToTask", target = { x = 740, y = 1030 } }
animationsDesc[31261].list[14] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31261].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START10" }
animationsDesc[31261].list[16] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY1_DAY_START11", tipSide = "left" }
animationsDesc[31261].list[17] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY1_DAY_START12" }
animationsDesc[31261].list[18] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY1_DAY_START13" }
animationsDesc[31261].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY1_DAY_START14" }
animationsDesc[31261].list[20] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[31261].list[21] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[31261].list[22] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[31261].list[23] = { actor = "event_boy1", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[31261].list[24] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[31261].list[25] = { actor = "event_boy2", class = "WalkToTask", target = { x = -150, y = 1060 } }
animationsDesc[31261].list[26] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[31261].list[27] = { class = "EndStoryTask" }
animationsDesc[31261].tree = { 1, { { 2, 3, 4, 5 }, { 6, 7, 8, 9 }, { 10, 11, 12, 13, 14 } }, 15, 16, 17, 18, 19, { { 20, 21, 22 }, { 23, 24 }, { 25, 26 }, 27 } }
animationsDesc[31261].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } } }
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
