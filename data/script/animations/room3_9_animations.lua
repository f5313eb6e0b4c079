-- The ninth day in the children's ward: the brothers go home with a picture and a confession,
-- and Obrec finds the raccoon asleep on the clean towels and walks him to the park pond.
animationsDesc = animationsDesc or {}
animationsDesc[91372] = animationsDesc[91372] or {}
animationsDesc[91372].actors = { "merevinn", "event_boy1", "event_boy2", patient_2_female = { name = "brothers_mother", traits = "patient_2_female" } }
animationsDesc[91372].class = "TasksAnimation"
animationsDesc[91372].id = "preShift"
animationsDesc[91372].idx = 91372
animationsDesc[91372].list = animationsDesc[91372].list or {}
animationsDesc[91372].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[91372].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[91372].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[91372].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[91372].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[91372].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[91372].list[7] = { actor = "patient_2_female", class = "VisibleTask", visible = true }
animationsDesc[91372].list[8] = { actor = "patient_2_female", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[91372].list[9] = { actor = "patient_2_female", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[91372].list[10] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[91372].list[11] = { actor = "event_boy1", class = "PositionTask", position = { x = 1460, y = 1060 } }
animationsDesc[91372].list[12] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[91372].list[13] = { actor = "event_boy2", class = "VisibleTask", visible = true }
animationsDesc[91372].list[14] = { actor = "event_boy2", class = "PositionTask", position = { x = 1600, y = 1080 } }
animationsDesc[91372].list[15] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[91372].list[16] = { actor = "patient_2_female", class = "MessageTask", textId = "EP3_DAY9_DAY_START1" }
animationsDesc[91372].list[17] = { actor = "event_boy1", class = "WalkToTask", target = { x = 1380, y = 1000 } }
animationsDesc[91372].list[18] = { actor = "event_boy2", class = "WalkToTask", target = { x = 1500, y = 1040 } }
animationsDesc[91372].list[19] = { actor = "event_boy1", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[91372].list[20] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY9_DAY_START2" }
animationsDesc[91372].list[21] = { actor = "event_boy2", animation = "apologize", class = "PlayAnimationTask", flipped = true }
animationsDesc[91372].list[22] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY9_DAY_START3" }
animationsDesc[91372].list[23] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[91372].list[24] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY9_DAY_START4" }
animationsDesc[91372].list[25] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91372].list[26] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91372].list[27] = { actor = "patient_2_female", class = "VisibleTask", visible = false }
animationsDesc[91372].list[28] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91372].list[29] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91372].list[30] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[91372].list[31] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91372].list[32] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91372].list[33] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[91372].list[34] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[91372].list[35] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[91372].list[36] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[91372].list[37] = { class = "EndStoryTask" }
animationsDesc[91372].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 }, { 13, 14, 15 } }, 16, { 17, 18 }, 19, 20, 21, 22, 23, 24, { { 25, 26, 27 }, { 28, 29, 30 }, { 31, 32, 33 }, { 34, 35 } }, 36, 37 }
animationsDesc[91372].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" }, { "" }, { "" } } }
animationsDesc[91408] = animationsDesc[91408] or {}
animationsDesc[91408].actors = { "merevinn", "obrec" }
animationsDesc[91408].class = "TasksAnimation"
animationsDesc[91408].id = "laundryBasket"
animationsDesc[91408].idx = 91408
animationsDesc[91408].list = animationsDesc[91408].list or {}
animationsDesc[91408].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[91408].list[2] = { actor = "obrec", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[91408].list[3] = { actor = "obrec", class = "WalkToTask", target = { x = 1650, y = 700 } }
animationsDesc[91408].list[4] = { actor = "obrec", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[91408].list[5] = { actor = "obrec", class = "MessageTask", textId = "EP3_DAY9_DAY_START5", tipSide = "left" }
animationsDesc[91408].list[6] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY9_DAY_START6" }
animationsDesc[91408].list[7] = { actor = "obrec", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[91408].list[8] = { actor = "obrec", class = "MessageTask", textId = "EP3_DAY9_DAY_START7", tipSide = "left" }
animationsDesc[91408].list[9] = { actor = "obrec", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91408].list[10] = { actor = "obrec", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91408].list[11] = { actor = "obrec", class = "VisibleTask", visible = false }
animationsDesc[91408].list[12] = { class = "EndStoryTask" }
animationsDesc[91408].tree = { 1, { 2, 3, 4 }, 5, 6, 7, 8, { { 9, 10, 11 }, 12 } }
animationsDesc[91408].treeComments = { { "" }, { "", { "" } } }
animationsDesc[91445] = animationsDesc[91445] or {}
animationsDesc[91445].actors = { "merevinn", "event_boy1", "event_boy2", patient_2_female = { name = "brothers_mother", traits = "patient_2_female" } }
animationsDesc[91445].class = "TasksAnimation"
animationsDesc[91445].id = "postShift"
animationsDesc[91445].idx = 91445
animationsDesc[91445].list = animationsDesc[91445].list or {}
animationsDesc[91445].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[91445].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[91445].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[91445].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[91445].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[91445].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[91445].list[7] = { actor = "patient_2_female", class = "VisibleTask", visible = true }
animationsDesc[91445].list[8] = { actor = "patient_2_female", class = "PositionTask", position = { x = 1700, y = 960 } }
animationsDesc[91445].list[9] = { actor = "patient_2_female", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[91445].list[10] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[91445].list[11] = { actor = "event_boy1", class = "PositionTask", position = { x = 1380, y = 1000 } }
animationsDesc[91445].list[12] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[91445].list[13] = { actor = "event_boy2", class = "VisibleTask", visible = true }
animationsDesc[91445].list[14] = { actor = "event_boy2", class = "PositionTask", position = { x = 1500, y = 1040 } }
animationsDesc[91445].list[15] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[91445].list[16] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY9_DAY_END1" }
animationsDesc[91445].list[17] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY9_DAY_END2" }
animationsDesc[91445].list[18] = { actor = "patient_2_female", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[91445].list[19] = { actor = "patient_2_female", class = "MessageTask", textId = "EP3_DAY9_DAY_END3", tipSide = "left" }
animationsDesc[91445].list[20] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[91445].list[21] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY9_DAY_END4" }
animationsDesc[91445].list[22] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91445].list[23] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91445].list[24] = { actor = "patient_2_female", class = "VisibleTask", visible = false }
animationsDesc[91445].list[25] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91445].list[26] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91445].list[27] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[91445].list[28] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[91445].list[29] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[91445].list[30] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[91445].list[31] = { class = "Task", duration = 500 }
animationsDesc[91445].list[32] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[91445].list[33] = { class = "EndStoryTask" }
animationsDesc[91445].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 }, { 13, 14, 15 } }, 16, 17, 18, 19, 20, 21, { { 22, 23, 24 }, { 25, 26, 27 }, { 28, 29, 30 } }, 31, 32, 33 }
animationsDesc[91445].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } } }
