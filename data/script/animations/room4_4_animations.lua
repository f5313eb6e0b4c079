-- The storm day in the skin clinic: the power went in the night and every station is sulking.
-- Obrec comes in from the icy steps with the news while Haskel panics by the repair bay; the
-- spares in the bay wear the looks of the stations they stand for from the scene's first frame,
-- before anyone sees them. Haskel speaks up once all six are humming; in the evening Obrec has
-- his salt at last, and Merevinn asks him to keep Tovin off the front steps. Its balloons close
-- by themselves, so that the shift is never held up.
animationsDesc = animationsDesc or {}
animationsDesc[41340] = animationsDesc[41340] or {}
animationsDesc[41340].actors = { "merevinn", "haskel", "obrec" }
animationsDesc[41340].class = "TasksAnimation"
animationsDesc[41340].id = "preShift"
animationsDesc[41340].idx = 41340
animationsDesc[41340].list = animationsDesc[41340].list or {}
animationsDesc[41340].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41340].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41340].list[3] = { class = "PlayMusicTask", music = "em_tension" }
animationsDesc[41340].list[4] = { class = "TriggerTask", trigger = "DoFixStations" }
animationsDesc[41340].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 950, y = 1250 } }
animationsDesc[41340].list[6] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[41340].list[7] = { actor = "haskel", class = "PositionTask", position = { x = 1250, y = 1250 } }
animationsDesc[41340].list[8] = { actor = "haskel", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[41340].list[9] = { actor = "obrec", class = "VisibleTask", visible = true }
animationsDesc[41340].list[10] = { actor = "obrec", class = "PositionTask", position = { x = 2600, y = 1300 } }
animationsDesc[41340].list[11] = { actor = "obrec", class = "WalkToTask", target = { x = 1550, y = 1150 } }
animationsDesc[41340].list[12] = { actor = "obrec", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41340].list[13] = { actor = "obrec", class = "MessageTask", duration = 5600, needsClick = false, textId = "EP4_DAY34_DAY_START1", tipSide = "left" }
animationsDesc[41340].list[14] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[41340].list[15] = { actor = "merevinn", class = "MessageTask", duration = 3800, needsClick = false, textId = "EP4_DAY34_DAY_START2" }
animationsDesc[41340].list[16] = { actor = "obrec", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP4_DAY34_DAY_START3", tipSide = "left" }
animationsDesc[41340].list[17] = { actor = "haskel", animation = "determined", class = "PlayAnimationTask", flipped = true }
animationsDesc[41340].list[18] = { actor = "haskel", class = "MessageTask", duration = 5400, needsClick = false, textId = "EP4_DAY34_DAY_START4", tipSide = "left" }
animationsDesc[41340].list[19] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[41340].list[20] = { actor = "obrec", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[41340].list[21] = { actor = "obrec", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[41340].list[22] = { actor = "obrec", class = "VisibleTask", visible = false }
animationsDesc[41340].list[23] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41340].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41340].list[25] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41340].list[26] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41340].list[27] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41340].list[28] = { class = "EndStoryTask" }
animationsDesc[41340].tree = { { 1, 4 }, { 2, 3, { 5, 6 }, { 7, 8 }, { 9, 10 } }, { { 11, 12 } }, 13, { 14, 15 }, 16, { 17, 18 }, 19, { { 20, 21, 22 }, 23, { 24, 25 } }, 26, 27, 28 }
animationsDesc[41340].treeComments = { { "" }, { "", { "" }, { "" }, { "" } }, { "", { "" } }, { "" }, { "" }, { "", { "" }, { "" } } }
animationsDesc[41341] = animationsDesc[41341] or {}
animationsDesc[41341].actors = { "merevinn", "haskel" }
animationsDesc[41341].class = "TasksAnimation"
animationsDesc[41341].id = "eventWon"
animationsDesc[41341].idx = 41341
animationsDesc[41341].list = animationsDesc[41341].list or {}
animationsDesc[41341].list[1] = { actor = "haskel", class = "WalkToTask", target = { x = 1800, y = 1000 } }
animationsDesc[41341].list[2] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[41341].list[3] = { actor = "haskel", class = "MessageTask", duration = 4600, needsClick = false, textId = "EP4_DAY34_DAY_START5", tipSide = "left" }
animationsDesc[41341].list[4] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41341].tree = { { { 1, 2 } }, 3, 4 }
animationsDesc[41341].treeComments = { { "", { "" } } }
animationsDesc[41342] = animationsDesc[41342] or {}
animationsDesc[41342].actors = { "merevinn", "obrec" }
animationsDesc[41342].class = "TasksAnimation"
animationsDesc[41342].id = "postShift"
animationsDesc[41342].idx = 41342
animationsDesc[41342].list = animationsDesc[41342].list or {}
animationsDesc[41342].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41342].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41342].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[41342].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1500, y = 960 } }
animationsDesc[41342].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41342].list[6] = { actor = "obrec", class = "VisibleTask", visible = true }
animationsDesc[41342].list[7] = { actor = "obrec", class = "PositionTask", position = { x = 2600, y = 1300 } }
animationsDesc[41342].list[8] = { actor = "obrec", class = "WalkToTask", target = { x = 1800, y = 1000 } }
animationsDesc[41342].list[9] = { actor = "obrec", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[41342].list[10] = { actor = "obrec", class = "MessageTask", duration = 5400, needsClick = false, textId = "EP4_DAY34_DAY_END1", tipSide = "left" }
animationsDesc[41342].list[11] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[41342].list[12] = { actor = "merevinn", class = "MessageTask", duration = 4600, needsClick = false, textId = "EP4_DAY34_DAY_END2" }
animationsDesc[41342].list[13] = { actor = "obrec", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[41342].list[14] = { actor = "obrec", class = "MessageTask", duration = 5200, needsClick = false, textId = "EP4_DAY34_DAY_END3", tipSide = "left" }
animationsDesc[41342].list[15] = { actor = "obrec", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[41342].list[16] = { actor = "obrec", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[41342].list[17] = { actor = "obrec", class = "VisibleTask", visible = false }
animationsDesc[41342].list[18] = { class = "Task", duration = 500 }
animationsDesc[41342].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41342].list[20] = { class = "EndStoryTask" }
animationsDesc[41342].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 } }, { { 8, 9 } }, 10, 11, 12, { 13, 14 }, { { 15, 16, 17 } }, 18, 19, 20 }
animationsDesc[41342].treeComments = { { "", { "" }, { "" } }, { "", { "" } }, { "" }, { "", { "" } } }
