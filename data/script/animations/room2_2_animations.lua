-- Day 12 in the diagnostics wing: Peskel's blue rack has been moved into the shade, and in the
-- evening Tovin looks in from the research ward, which misses its doctor.
animationsDesc = animationsDesc or {}
animationsDesc[40612] = animationsDesc[40612] or {}
animationsDesc[40612].actors = { "merevinn", "peskel", "ilsed" }
animationsDesc[40612].class = "TasksAnimation"
animationsDesc[40612].id = "preShift"
animationsDesc[40612].idx = 40612
animationsDesc[40612].list = animationsDesc[40612].list or {}
animationsDesc[40612].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[40612].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[40612].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[40612].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[40612].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1130, y = 470 } }
animationsDesc[40612].list[6] = { actor = "peskel", animation = "angry", class = "PlayAnimationTask" }
animationsDesc[40612].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[40612].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1650, y = 980 } }
animationsDesc[40612].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[40612].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1450, y = 640 } }
animationsDesc[40612].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[40612].list[12] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY12_DAY_START1" }
animationsDesc[40612].list[13] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask", flipped = true }
animationsDesc[40612].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY12_DAY_START2", tipSide = "left" }
animationsDesc[40612].list[15] = { actor = "peskel", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[40612].list[16] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY12_DAY_START3" }
animationsDesc[40612].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 1560, y = 760 } }
animationsDesc[40612].list[18] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[40612].list[19] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[40612].list[20] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY12_DAY_START4" }
animationsDesc[40612].list[21] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 470 } }
animationsDesc[40612].list[22] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[40612].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[40612].list[24] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[40612].list[25] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[40612].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[40612].list[27] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[40612].list[28] = { class = "EndStoryTask" }
animationsDesc[40612].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, { 17, 18 }, 19, 20, { { 21, 22 }, { 23, 24, 25 }, 26 }, 27, 28 }
animationsDesc[40612].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[40637] = animationsDesc[40637] or {}
animationsDesc[40637].actors = { "merevinn", "peskel", "tovin" }
animationsDesc[40637].class = "TasksAnimation"
animationsDesc[40637].id = "postShift"
animationsDesc[40637].idx = 40637
animationsDesc[40637].list = animationsDesc[40637].list or {}
animationsDesc[40637].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[40637].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[40637].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[40637].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[40637].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1130, y = 470 } }
animationsDesc[40637].list[6] = { actor = "peskel", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[40637].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1450, y = 620 } }
animationsDesc[40637].list[8] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[40637].list[9] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY12_DAY_END1" }
animationsDesc[40637].list[10] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[40637].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY12_DAY_END2", tipSide = "left" }
animationsDesc[40637].list[12] = { actor = "tovin", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[40637].list[13] = { actor = "tovin", class = "WalkToTask", target = { x = 1800, y = 760 } }
animationsDesc[40637].list[14] = { class = "Task", duration = 600 }
animationsDesc[40637].list[15] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[40637].list[16] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[40637].list[17] = { actor = "tovin", class = "MessageTask", textId = "EP2_DAY12_DAY_END3" }
animationsDesc[40637].list[18] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[40637].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY12_DAY_END4" }
animationsDesc[40637].list[20] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[40637].list[21] = { actor = "tovin", class = "MessageTask", textId = "EP2_DAY12_DAY_END5" }
animationsDesc[40637].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[40637].list[23] = { class = "EndStoryTask" }
animationsDesc[40637].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 } }, 9, 10, 11, { { 12, 13 }, { 14, 15 } }, 16, 17, 18, 19, 20, 21, 22, 23 }
animationsDesc[40637].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
