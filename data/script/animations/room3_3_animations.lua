-- The third day in the children's ward: bed four has come down in the night, the brothers own
-- up to a trampoline, Merevinn mends it and Obrec tells her to keep the spare screw; in the
-- evening their mother apologises for the furniture. Its balloons close by themselves, so that
-- the shift is never held up.
animationsDesc = animationsDesc or {}
animationsDesc[47312] = animationsDesc[47312] or {}
animationsDesc[47312].actors = { "merevinn", "ilsed", "event_boy1", "event_boy2" }
animationsDesc[47312].class = "TasksAnimation"
animationsDesc[47312].id = "preShift"
animationsDesc[47312].idx = 47312
animationsDesc[47312].list = animationsDesc[47312].list or {}
animationsDesc[47312].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[47312].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[47312].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[47312].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[47312].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[47312].list[6] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[47312].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 880, y = 1000 } }
animationsDesc[47312].list[8] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[47312].list[9] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[47312].list[10] = { actor = "event_boy1", class = "PositionTask", position = { x = 560, y = 1010 } }
animationsDesc[47312].list[11] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[47312].list[12] = { actor = "event_boy2", class = "VisibleTask", visible = true }
animationsDesc[47312].list[13] = { actor = "event_boy2", class = "PositionTask", position = { x = 640, y = 1080 } }
animationsDesc[47312].list[14] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[47312].list[15] = { actor = "ilsed", class = "MessageTask", duration = 4900, needsClick = false, textId = "EP3_DAY3_DAY_START1" }
animationsDesc[47312].list[16] = { actor = "merevinn", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[47312].list[17] = { actor = "merevinn", class = "MessageTask", duration = 3000, needsClick = false, textId = "EP3_DAY3_DAY_START2", tipSide = "left" }
animationsDesc[47312].list[18] = { actor = "event_boy1", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[47312].list[19] = { actor = "event_boy1", class = "MessageTask", duration = 3900, needsClick = false, textId = "EP3_DAY3_DAY_START3" }
animationsDesc[47312].list[20] = { actor = "event_boy2", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[47312].list[21] = { actor = "event_boy2", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP3_DAY3_DAY_START4" }
animationsDesc[47312].list[22] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask", flipped = true }
animationsDesc[47312].list[23] = { actor = "merevinn", class = "MessageTask", duration = 4700, needsClick = false, textId = "EP3_DAY3_DAY_START5", tipSide = "left" }
animationsDesc[47312].list[24] = { actor = "event_boy1", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[47312].list[25] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[47312].list[26] = { actor = "event_boy2", class = "WalkToTask", target = { x = -150, y = 1060 } }
animationsDesc[47312].list[27] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[47312].list[28] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[47312].list[29] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[47312].list[30] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[47312].list[31] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[47312].list[32] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[47312].list[33] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[47312].list[34] = { class = "EndStoryTask" }
animationsDesc[47312].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7, 8 }, { 9, 10, 11 }, { 12, 13, 14 } }, 15, 16, 17, { 18, 19 }, { 20, 21 }, 22, 23, { { 24, 25 }, { 26, 27 }, { 28, 29, 30 }, { 31, 32 } }, 33, 34 }
animationsDesc[47312].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "" }, { "" }, { "", { "" }, { "" }, { "" }, { "" } } }
animationsDesc[47346] = animationsDesc[47346] or {}
animationsDesc[47346].actors = { "merevinn", "obrec" }
animationsDesc[47346].class = "TasksAnimation"
animationsDesc[47346].id = "eventWon"
animationsDesc[47346].idx = 47346
animationsDesc[47346].list = animationsDesc[47346].list or {}
animationsDesc[47346].list[1] = { actor = "obrec", class = "VisibleTask", visible = true }
animationsDesc[47346].list[2] = { actor = "obrec", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[47346].list[3] = { actor = "merevinn", class = "MessageTask", duration = 4000, needsClick = false, textId = "EP3_DAY3_DAY_START6" }
animationsDesc[47346].list[4] = { actor = "obrec", class = "WalkToTask", target = { x = 960, y = 1050 } }
animationsDesc[47346].list[5] = { actor = "obrec", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[47346].list[6] = { actor = "obrec", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP3_DAY3_DAY_START7", tipSide = "left" }
animationsDesc[47346].list[7] = { actor = "obrec", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[47346].list[8] = { actor = "obrec", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[47346].list[9] = { actor = "obrec", class = "VisibleTask", visible = false }
animationsDesc[47346].tree = { { 1, 2 }, 3, { 4, 5 }, 6, { 7, 8, 9 } }
animationsDesc[47346].treeComments = { { "" }, { "" }, { "" } }
animationsDesc[47381] = animationsDesc[47381] or {}
animationsDesc[47381].actors = { "merevinn", "event_boy1", "event_boy2", patient_2_female = { name = "brothers_mother", traits = "patient_2_female" } }
animationsDesc[47381].class = "TasksAnimation"
animationsDesc[47381].id = "postShift"
animationsDesc[47381].idx = 47381
animationsDesc[47381].list = animationsDesc[47381].list or {}
animationsDesc[47381].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[47381].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[47381].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[47381].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[47381].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[47381].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[47381].list[7] = { actor = "patient_2_female", class = "VisibleTask", visible = true }
animationsDesc[47381].list[8] = { actor = "patient_2_female", class = "PositionTask", position = { x = 1700, y = 960 } }
animationsDesc[47381].list[9] = { actor = "patient_2_female", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[47381].list[10] = { actor = "event_boy1", class = "VisibleTask", visible = true }
animationsDesc[47381].list[11] = { actor = "event_boy1", class = "PositionTask", position = { x = 1380, y = 1000 } }
animationsDesc[47381].list[12] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[47381].list[13] = { actor = "event_boy2", class = "VisibleTask", visible = true }
animationsDesc[47381].list[14] = { actor = "event_boy2", class = "PositionTask", position = { x = 1500, y = 1040 } }
animationsDesc[47381].list[15] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[47381].list[16] = { actor = "patient_2_female", class = "MessageTask", duration = 5200, needsClick = false, textId = "EP3_DAY3_DAY_END1", tipSide = "left" }
animationsDesc[47381].list[17] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[47381].list[18] = { actor = "merevinn", class = "MessageTask", duration = 4700, needsClick = false, textId = "EP3_DAY3_DAY_END2" }
animationsDesc[47381].list[19] = { actor = "patient_2_female", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[47381].list[20] = { actor = "patient_2_female", class = "MessageTask", duration = 4700, needsClick = false, textId = "EP3_DAY3_DAY_END3", tipSide = "left" }
animationsDesc[47381].list[21] = { actor = "merevinn", class = "MessageTask", duration = 4300, needsClick = false, textId = "EP3_DAY3_DAY_END4" }
animationsDesc[47381].list[22] = { actor = "event_boy1", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[47381].list[23] = { actor = "event_boy1", class = "MessageTask", duration = 4200, needsClick = false, textId = "EP3_DAY3_DAY_END5" }
animationsDesc[47381].list[24] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[47381].list[25] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[47381].list[26] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[47381].list[27] = { actor = "patient_2_female", class = "VisibleTask", visible = false }
animationsDesc[47381].list[28] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[47381].list[29] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[47381].list[30] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[47381].list[31] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[47381].list[32] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[47381].list[33] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[47381].list[34] = { class = "Task", duration = 500 }
animationsDesc[47381].list[35] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[47381].list[36] = { class = "EndStoryTask" }
animationsDesc[47381].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 }, { 13, 14, 15 } }, 16, 17, 18, 19, 20, 21, { 22, 23 }, 24, { { 25, 26, 27 }, { 28, 29, 30 }, { 31, 32, 33 } }, 34, 35, 36 }
animationsDesc[47381].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" }, { "" } } }
