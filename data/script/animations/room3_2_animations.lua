-- The second day in the children's ward: Pirra and Mister Rabbit are waiting, her leg itches
-- inside its plaster, and her father has questions; by the evening he has asked a great many.
animationsDesc = animationsDesc or {}
animationsDesc[42515] = animationsDesc[42515] or {}
animationsDesc[42515].actors = { "merevinn", "pirra", patient_1_male = { name = "pirras_father", traits = "patient_1_male" } }
animationsDesc[42515].class = "TasksAnimation"
animationsDesc[42515].id = "preShift"
animationsDesc[42515].idx = 42515
animationsDesc[42515].list = animationsDesc[42515].list or {}
animationsDesc[42515].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[42515].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[42515].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[42515].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[42515].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[42515].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[42515].list[7] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[42515].list[8] = { actor = "pirra", class = "PositionTask", position = { x = 860, y = 980 } }
animationsDesc[42515].list[9] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[42515].list[10] = { actor = "patient_1_male", class = "VisibleTask", visible = true }
animationsDesc[42515].list[11] = { actor = "patient_1_male", class = "PositionTask", position = { x = -150, y = 1040 } }
animationsDesc[42515].list[12] = { actor = "patient_1_male", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[42515].list[13] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[42515].list[14] = { actor = "pirra", class = "MessageTask", duration = 800, needsClick = false, textId = "EP3_DAY2_DAY_START1" }
animationsDesc[42515].list[15] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[42515].list[16] = { actor = "merevinn", class = "MessageTask", duration = 800, needsClick = false, textId = "EP3_DAY2_DAY_START2" }
animationsDesc[42515].list[17] = { actor = "pirra", class = "MessageTask", duration = 800, needsClick = false, textId = "EP3_DAY2_DAY_START3" }
animationsDesc[42515].list[18] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY2_DAY_START4" }
animationsDesc[42515].list[19] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[42515].list[20] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY2_DAY_START5" }
animationsDesc[42515].list[21] = { actor = "pirra", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[42515].list[22] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY2_DAY_START6" }
animationsDesc[42515].list[23] = { actor = "patient_1_male", class = "WalkToTask", target = { x = 740, y = 1030 } }
animationsDesc[42515].list[24] = { actor = "patient_1_male", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[42515].list[25] = { class = "Task", duration = 500 }
animationsDesc[42515].list[26] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[42515].list[27] = { actor = "patient_1_male", class = "MessageTask", textId = "EP3_DAY2_DAY_START7" }
animationsDesc[42515].list[28] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[42515].list[29] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY2_DAY_START8" }
animationsDesc[42515].list[30] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[42515].list[31] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[42515].list[32] = { actor = "patient_1_male", class = "WalkToTask", target = { x = -150, y = 1040 } }
animationsDesc[42515].list[33] = { actor = "patient_1_male", class = "VisibleTask", visible = false }
animationsDesc[42515].list[34] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[42515].list[35] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[42515].list[36] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[42515].list[37] = { class = "EndStoryTask" }
animationsDesc[42515].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, { { 23, 24 }, { 25, 26 } }, 27, 28, 29, { { 30, 31 }, { 32, 33 }, { 34, 35 } }, 36, 37 }
animationsDesc[42515].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" } } }
animationsDesc[42590] = animationsDesc[42590] or {}
animationsDesc[42590].actors = { "merevinn", "ilsed" }
animationsDesc[42590].class = "TasksAnimation"
animationsDesc[42590].id = "postShift"
animationsDesc[42590].idx = 42590
animationsDesc[42590].list = animationsDesc[42590].list or {}
animationsDesc[42590].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[42590].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[42590].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[42590].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[42590].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[42590].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[42590].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[42590].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[42590].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[42590].list[10] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[42590].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY2_DAY_END1" }
animationsDesc[42590].list[12] = { actor = "merevinn", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[42590].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY2_DAY_END2" }
animationsDesc[42590].list[14] = { actor = "ilsed", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[42590].list[15] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY2_DAY_END3" }
animationsDesc[42590].list[16] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[42590].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY2_DAY_END4" }
animationsDesc[42590].list[18] = { class = "Task", duration = 500 }
animationsDesc[42590].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[42590].list[20] = { class = "EndStoryTask" }
animationsDesc[42590].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }
animationsDesc[42590].treeComments = { { "", { "" }, { "" } } }
