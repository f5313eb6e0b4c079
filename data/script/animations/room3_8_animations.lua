-- The eighth day in the children's ward: Pirra's plaster comes off, her father arrives with a
-- list of questions, and she walks again, holding Merevinn's hand.
animationsDesc = animationsDesc or {}
animationsDesc[80533] = animationsDesc[80533] or {}
animationsDesc[80533].actors = { "merevinn", "pirra", patient_1_male = { name = "pirras_father", traits = "patient_1_male" } }
animationsDesc[80533].class = "TasksAnimation"
animationsDesc[80533].id = "preShift"
animationsDesc[80533].idx = 80533
animationsDesc[80533].list = animationsDesc[80533].list or {}
animationsDesc[80533].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[80533].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[80533].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[80533].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[80533].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[80533].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[80533].list[7] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[80533].list[8] = { actor = "pirra", class = "PositionTask", position = { x = 560, y = 960 } }
animationsDesc[80533].list[9] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[80533].list[10] = { actor = "patient_1_male", class = "VisibleTask", visible = true }
animationsDesc[80533].list[11] = { actor = "patient_1_male", class = "PositionTask", position = { x = 860, y = 980 } }
animationsDesc[80533].list[12] = { actor = "patient_1_male", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[80533].list[13] = { actor = "patient_1_male", class = "MessageTask", textId = "EP3_DAY8_DAY_START1" }
animationsDesc[80533].list[14] = { actor = "patient_1_male", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[80533].list[15] = { actor = "patient_1_male", class = "MessageTask", textId = "EP3_DAY8_DAY_START2" }
animationsDesc[80533].list[16] = { actor = "pirra", animation = "sours", class = "PlayAnimationTask" }
animationsDesc[80533].list[17] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY8_DAY_START3" }
animationsDesc[80533].list[18] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[80533].list[19] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[80533].list[20] = { actor = "patient_1_male", class = "WalkToTask", target = { x = -150, y = 1040 } }
animationsDesc[80533].list[21] = { actor = "patient_1_male", class = "VisibleTask", visible = false }
animationsDesc[80533].list[22] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[80533].list[23] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[80533].list[24] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[80533].list[25] = { class = "EndStoryTask" }
animationsDesc[80533].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, 16, 17, { { 18, 19 }, { 20, 21 }, { 22, 23 } }, 24, 25 }
animationsDesc[80533].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } } }
animationsDesc[80569] = animationsDesc[80569] or {}
animationsDesc[80569].actors = { "merevinn", "pirra", patient_1_male = { name = "pirras_father", traits = "patient_1_male" } }
animationsDesc[80569].class = "TasksAnimation"
animationsDesc[80569].id = "firstSteps"
animationsDesc[80569].idx = 80569
animationsDesc[80569].list = animationsDesc[80569].list or {}
animationsDesc[80569].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[80569].list[2] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[80569].list[3] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[80569].list[4] = { actor = "pirra", class = "WalkToTask", target = { x = 560, y = 960 } }
animationsDesc[80569].list[5] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[80569].list[6] = { actor = "patient_1_male", class = "VisibleTask", visible = true }
animationsDesc[80569].list[7] = { actor = "patient_1_male", class = "PositionTask", position = { x = -150, y = 1040 } }
animationsDesc[80569].list[8] = { actor = "patient_1_male", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[80569].list[9] = { actor = "patient_1_male", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[80569].list[10] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY8_DAY_START4" }
animationsDesc[80569].list[11] = { actor = "pirra", class = "WalkToTask", target = { x = 700, y = 1000 } }
animationsDesc[80569].list[12] = { actor = "patient_1_male", class = "MessageTask", textId = "EP3_DAY8_DAY_START5" }
animationsDesc[80569].list[13] = { actor = "pirra", class = "WalkToTask", target = { x = 1000, y = 980 } }
animationsDesc[80569].list[14] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[80569].list[15] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY8_DAY_START6" }
animationsDesc[80569].list[16] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[80569].list[17] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[80569].list[18] = { actor = "patient_1_male", class = "WalkToTask", target = { x = -150, y = 1040 } }
animationsDesc[80569].list[19] = { actor = "patient_1_male", class = "VisibleTask", visible = false }
animationsDesc[80569].list[20] = { class = "EndStoryTask" }
animationsDesc[80569].tree = { 1, { { 2, 3, 4, 5 }, { 6, 7, 8, 9 } }, 10, 11, 12, 13, 14, 15, { { 16, 17 }, { 18, 19 }, 20 } }
animationsDesc[80569].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[80604] = animationsDesc[80604] or {}
animationsDesc[80604].actors = { "merevinn", "ilsed", patient_1_male = { name = "pirras_father", traits = "patient_1_male" } }
animationsDesc[80604].class = "TasksAnimation"
animationsDesc[80604].id = "postShift"
animationsDesc[80604].idx = 80604
animationsDesc[80604].list = animationsDesc[80604].list or {}
animationsDesc[80604].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[80604].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[80604].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[80604].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[80604].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[80604].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[80604].list[7] = { actor = "patient_1_male", class = "VisibleTask", visible = true }
animationsDesc[80604].list[8] = { actor = "patient_1_male", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[80604].list[9] = { actor = "patient_1_male", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[80604].list[10] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[80604].list[11] = { actor = "ilsed", class = "PositionTask", position = { x = 1700, y = 960 } }
animationsDesc[80604].list[12] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[80604].list[13] = { actor = "patient_1_male", class = "MessageTask", textId = "EP3_DAY8_DAY_END1" }
animationsDesc[80604].list[14] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[80604].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY8_DAY_END2" }
animationsDesc[80604].list[16] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[80604].list[17] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY8_DAY_END3", tipSide = "left" }
animationsDesc[80604].list[18] = { class = "Task", duration = 500 }
animationsDesc[80604].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[80604].list[20] = { class = "EndStoryTask" }
animationsDesc[80604].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, 16, 17, 18, 19, 20 }
animationsDesc[80604].treeComments = { { "", { "" }, { "" }, { "" } } }
