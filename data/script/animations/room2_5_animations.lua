-- Day 15 in the diagnostics wing: Ilsed has a staff party planned for after the last patient,
-- Peskel fears for his racks, and at closing time Fennick arrives with his lights.
animationsDesc = animationsDesc or {}
animationsDesc[70331] = animationsDesc[70331] or {}
animationsDesc[70331].actors = { "merevinn", "ilsed", "peskel" }
animationsDesc[70331].class = "TasksAnimation"
animationsDesc[70331].id = "preShift"
animationsDesc[70331].idx = 70331
animationsDesc[70331].list = animationsDesc[70331].list or {}
animationsDesc[70331].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[70331].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[70331].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[70331].list[4] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[70331].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 1600, y = 620 } }
animationsDesc[70331].list[6] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[70331].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[70331].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1000, y = 470 } }
animationsDesc[70331].list[9] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[70331].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1320, y = 640 } }
animationsDesc[70331].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[70331].list[12] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY15_DAY_START1" }
animationsDesc[70331].list[13] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[70331].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY15_DAY_START2" }
animationsDesc[70331].list[15] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[70331].list[16] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY15_DAY_START3" }
animationsDesc[70331].list[17] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[70331].list[18] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[70331].list[19] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY15_DAY_START4" }
animationsDesc[70331].list[20] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[70331].list[21] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY15_DAY_START5", tipSide = "left" }
animationsDesc[70331].list[22] = { actor = "peskel", animation = "confused-annoyed", class = "PlayAnimationTask" }
animationsDesc[70331].list[23] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 470 } }
animationsDesc[70331].list[24] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[70331].list[25] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[70331].list[26] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[70331].list[27] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[70331].list[28] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[70331].list[29] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[70331].list[30] = { class = "EndStoryTask" }
animationsDesc[70331].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, { 17, 18 }, 19, 20, 21, 22, { { 23, 24 }, { 25, 26, 27 }, 28 }, 29, 30 }
animationsDesc[70331].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[70356] = animationsDesc[70356] or {}
animationsDesc[70356].actors = { "merevinn", "ilsed", "fennick" }
animationsDesc[70356].class = "TasksAnimation"
animationsDesc[70356].id = "postShift"
animationsDesc[70356].idx = 70356
animationsDesc[70356].list = animationsDesc[70356].list or {}
animationsDesc[70356].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[70356].list[2] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[70356].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 900 } }
animationsDesc[70356].list[4] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[70356].list[5] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[70356].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1100, y = 880 } }
animationsDesc[70356].list[7] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[70356].list[8] = { actor = "fennick", class = "VisibleTask", visible = true }
animationsDesc[70356].list[9] = { actor = "fennick", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[70356].list[10] = { actor = "fennick", class = "WalkToTask", target = { x = 1600, y = 900 } }
animationsDesc[70356].list[11] = { actor = "fennick", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[70356].list[12] = { class = "Task", duration = 800 }
animationsDesc[70356].list[13] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[70356].list[14] = { class = "EndStoryTask" }
animationsDesc[70356].tree = { 1, { 2, { 3, 4 }, { 5, 6, 7 } }, { 8, 9, 10 }, 11, 12, 13, 14 }
animationsDesc[70356].treeComments = { { "", { "" }, { "" } }, { "" } }
