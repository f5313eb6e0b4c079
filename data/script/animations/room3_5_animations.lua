-- The fifth day in the children's ward: the measles scare. Ilsed finds the younger brother
-- covered in spots, Peskel fetches the swab himself, and by the evening the spots are felt-tip.
animationsDesc = animationsDesc or {}
animationsDesc[61830] = animationsDesc[61830] or {}
animationsDesc[61830].actors = { "merevinn", "ilsed", "peskel" }
animationsDesc[61830].class = "TasksAnimation"
animationsDesc[61830].id = "preShift"
animationsDesc[61830].idx = 61830
animationsDesc[61830].list = animationsDesc[61830].list or {}
animationsDesc[61830].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[61830].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[61830].list[3] = { class = "PlayMusicTask", music = "em_tension" }
animationsDesc[61830].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[61830].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 800 } }
animationsDesc[61830].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[61830].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[61830].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[61830].list[9] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[61830].list[10] = { actor = "ilsed", class = "WalkToTask", target = { x = 1480, y = 900 }, walkAnimation = "run_walk" }
animationsDesc[61830].list[11] = { class = "Task", duration = 400 }
animationsDesc[61830].list[12] = { actor = "merevinn", class = "WalkToTask", target = { x = 1200, y = 900 } }
animationsDesc[61830].list[13] = { actor = "ilsed", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[61830].list[14] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[61830].list[15] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY5_DAY_START1" }
animationsDesc[61830].list[16] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[61830].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY5_DAY_START2" }
animationsDesc[61830].list[18] = { actor = "ilsed", animation = "anxious", class = "PlayAnimationTask", flipped = true }
animationsDesc[61830].list[19] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY5_DAY_START3" }
animationsDesc[61830].list[20] = { actor = "merevinn", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[61830].list[21] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY5_DAY_START4" }
animationsDesc[61830].list[22] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[61830].list[23] = { actor = "peskel", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[61830].list[24] = { actor = "peskel", class = "WalkToTask", target = { x = 1700, y = 960 } }
animationsDesc[61830].list[25] = { actor = "peskel", animation = "super_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[61830].list[26] = { actor = "peskel", class = "MessageTask", textId = "EP3_DAY5_DAY_START5", tipSide = "left" }
animationsDesc[61830].list[27] = { actor = "peskel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[61830].list[28] = { actor = "peskel", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[61830].list[29] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[61830].list[30] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[61830].list[31] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[61830].list[32] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[61830].list[33] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[61830].list[34] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[61830].list[35] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[61830].list[36] = { class = "EndStoryTask" }
animationsDesc[61830].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 } }, { 10, { 11, 12 } }, { 13, 14 }, 15, 16, 17, 18, 19, 20, 21, { 22, 23, 24, 25 }, 26, { { 27, 28, 29 }, { 30, 31, 32 }, { 33, 34 } }, 35, 36 }
animationsDesc[61830].treeComments = { { "", { "" }, { "" } }, { "", { "" } }, { "" }, { "" }, { "", { "" }, { "" }, { "" } } }
animationsDesc[61902] = animationsDesc[61902] or {}
animationsDesc[61902].actors = { "merevinn", "peskel", "event_boy1", "ilsed" }
animationsDesc[61902].class = "TasksAnimation"
animationsDesc[61902].id = "postShift"
animationsDesc[61902].idx = 61902
animationsDesc[61902].list = animationsDesc[61902].list or {}
animationsDesc[61902].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[61902].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[61902].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[61902].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[61902].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[61902].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[61902].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[61902].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[61902].list[9] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[61902].list[10] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[61902].list[11] = { actor = "ilsed", class = "PositionTask", position = { x = 1700, y = 960 } }
animationsDesc[61902].list[12] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[61902].list[13] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[61902].list[14] = { actor = "event_boy1", class = "PositionTask", position = { x = 860, y = 980 } }
animationsDesc[61902].list[15] = { actor = "event_boy1", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[61902].list[16] = { actor = "peskel", class = "MessageTask", textId = "EP3_DAY5_DAY_END1" }
animationsDesc[61902].list[17] = { actor = "merevinn", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[61902].list[18] = { actor = "event_boy1", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[61902].list[19] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY5_DAY_END2" }
animationsDesc[61902].list[20] = { actor = "ilsed", animation = "mock_horror", class = "PlayAnimationTask", flipped = true }
animationsDesc[61902].list[21] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY5_DAY_END3", tipSide = "left" }
animationsDesc[61902].list[22] = { actor = "merevinn", animation = "relieved", class = "PlayAnimationTask", flipped = true }
animationsDesc[61902].list[23] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY5_DAY_END4" }
animationsDesc[61902].list[24] = { class = "Task", duration = 500 }
animationsDesc[61902].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[61902].list[26] = { class = "EndStoryTask" }
animationsDesc[61902].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 }, { 13, 14, 15 } }, 16, { 17, 18 }, 19, 20, 21, 22, 23, 24, 25, 26 }
animationsDesc[61902].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "" } }
