-- Day 18 in the diagnostics wing: a sample with the wrong name on it, Peskel's lesson about
-- reading names twice, and Mrs Elbet back in the evening with biscuits for the laboratory.
animationsDesc = animationsDesc or {}
animationsDesc[84710] = animationsDesc[84710] or {}
animationsDesc[84710].actors = { "merevinn", "peskel" }
animationsDesc[84710].class = "TasksAnimation"
animationsDesc[84710].id = "preShift"
animationsDesc[84710].idx = 84710
animationsDesc[84710].list = animationsDesc[84710].list or {}
animationsDesc[84710].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[84710].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[84710].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[84710].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[84710].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1100, y = 480 } }
animationsDesc[84710].list[6] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[84710].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1420, y = 600 } }
animationsDesc[84710].list[8] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[84710].list[9] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY18_DAY_START1" }
animationsDesc[84710].list[10] = { actor = "merevinn", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[84710].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY18_DAY_START2", tipSide = "left" }
animationsDesc[84710].list[12] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[84710].list[13] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY18_DAY_START3" }
animationsDesc[84710].list[14] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask", flipped = true }
animationsDesc[84710].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY18_DAY_START4", tipSide = "left" }
animationsDesc[84710].list[16] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[84710].list[17] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY18_DAY_START5" }
animationsDesc[84710].list[18] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[84710].list[19] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 480 } }
animationsDesc[84710].list[20] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[84710].list[21] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[84710].list[22] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[84710].list[23] = { class = "EndStoryTask" }
animationsDesc[84710].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, { { 19, 20 }, 21 }, 22, 23 }
animationsDesc[84710].treeComments = { { "", { "" }, { "" } }, { "", { "" } } }
animationsDesc[84735] = animationsDesc[84735] or {}
animationsDesc[84735].actors = { "merevinn", "elbet", "peskel" }
animationsDesc[84735].class = "TasksAnimation"
animationsDesc[84735].id = "postShift"
animationsDesc[84735].idx = 84735
animationsDesc[84735].list = animationsDesc[84735].list or {}
animationsDesc[84735].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[84735].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[84735].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[84735].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[84735].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1050, y = 480 } }
animationsDesc[84735].list[6] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[84735].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 620 } }
animationsDesc[84735].list[8] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[84735].list[9] = { actor = "elbet", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[84735].list[10] = { actor = "elbet", class = "WalkToTask", target = { x = 1600, y = 640 } }
animationsDesc[84735].list[11] = { actor = "elbet", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[84735].list[12] = { actor = "elbet", class = "MessageTask", textId = "EP2_DAY18_DAY_END1" }
animationsDesc[84735].list[13] = { actor = "peskel", animation = "confused-annoyed", class = "PlayAnimationTask" }
animationsDesc[84735].list[14] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY18_DAY_END2" }
animationsDesc[84735].list[15] = { actor = "peskel", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[84735].list[16] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[84735].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY18_DAY_END3", tipSide = "left" }
animationsDesc[84735].list[18] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[84735].list[19] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY18_DAY_END4" }
animationsDesc[84735].list[20] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[84735].list[21] = { class = "EndStoryTask" }
animationsDesc[84735].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, { 9, 10, 11 } }, 12, 13, 14, { 15, 16 }, 17, 18, 19, 20, 21 }
animationsDesc[84735].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
