-- The first day in the diagnostics wing: Peskel shows Merevinn his laboratory and its rules,
-- Ilsed brings her to the new x-ray couches, and in the evening Peskel very nearly praises her.
animationsDesc = animationsDesc or {}
animationsDesc[31170] = animationsDesc[31170] or {}
animationsDesc[31170].actors = { "merevinn", "peskel", "ilsed" }
animationsDesc[31170].class = "TasksAnimation"
animationsDesc[31170].id = "preShift"
animationsDesc[31170].idx = 31170
animationsDesc[31170].list = animationsDesc[31170].list or {}
animationsDesc[31170].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31170].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[31170].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[31170].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[31170].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 880, y = 480 } }
animationsDesc[31170].list[6] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[31170].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31170].list[8] = { actor = "merevinn", class = "WalkToTask", target = { x = 1220, y = 520 } }
animationsDesc[31170].list[9] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[31170].list[10] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY11_DAY_START7" }
animationsDesc[31170].list[11] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[31170].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY11_DAY_START8", tipSide = "left" }
animationsDesc[31170].list[13] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[31170].list[14] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY11_DAY_START9" }
animationsDesc[31170].list[15] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[31170].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY11_DAY_START10", tipSide = "left" }
animationsDesc[31170].list[17] = { actor = "peskel", animation = "confused-annoyed", class = "PlayAnimationTask" }
animationsDesc[31170].list[18] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[31170].list[19] = { actor = "ilsed", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31170].list[20] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[31170].list[21] = { actor = "ilsed", class = "WalkToTask", target = { x = 1560, y = 640 } }
animationsDesc[31170].list[22] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[31170].list[23] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[31170].list[24] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY11_DAY_START11" }
animationsDesc[31170].list[25] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[31170].list[26] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY11_DAY_START12" }
animationsDesc[31170].list[27] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[31170].list[28] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY11_DAY_START13" }
animationsDesc[31170].list[29] = { actor = "peskel", animation = "angry", class = "PlayAnimationTask" }
animationsDesc[31170].list[30] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY11_DAY_START14" }
animationsDesc[31170].list[31] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[31170].list[32] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY11_DAY_START15" }
animationsDesc[31170].list[33] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 480 } }
animationsDesc[31170].list[34] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[31170].list[35] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[31170].list[36] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[31170].list[37] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[31170].list[38] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[31170].list[39] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[31170].list[40] = { class = "EndStoryTask" }
animationsDesc[31170].tree = { 1, { 2, 3, { 4, 5, 6 }, 7 }, 8, 9, 10, 11, 12, 13, 14, 15, 16, { 17, 18, 19, 20 }, 21, { 22, 23 }, 24, 25, 26, 27, 28, 29, 30, 31, 32, { { 33, 34 }, { 35, 36, 37 }, 38 }, 39, 40 }
animationsDesc[31170].treeComments = { { "", { "" } }, { "" }, { "" }, { "", { "" }, { "" } } }
animationsDesc[31189] = animationsDesc[31189] or {}
animationsDesc[31189].actors = { "merevinn", "peskel", "ilsed" }
animationsDesc[31189].class = "TasksAnimation"
animationsDesc[31189].id = "postShift"
animationsDesc[31189].idx = 31189
animationsDesc[31189].list = animationsDesc[31189].list or {}
animationsDesc[31189].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31189].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[31189].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[31189].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[31189].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 900, y = 480 } }
animationsDesc[31189].list[6] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[31189].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 520 } }
animationsDesc[31189].list[8] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[31189].list[9] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY11_DAY_END1" }
animationsDesc[31189].list[10] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[31189].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY11_DAY_END2", tipSide = "left" }
animationsDesc[31189].list[12] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[31189].list[13] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY11_DAY_END3" }
animationsDesc[31189].list[14] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[31189].list[15] = { actor = "ilsed", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[31189].list[16] = { actor = "ilsed", class = "WalkToTask", target = { x = 1500, y = 600 } }
animationsDesc[31189].list[17] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[31189].list[18] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY11_DAY_END4" }
animationsDesc[31189].list[19] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[31189].list[20] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY11_DAY_END5", tipSide = "left" }
animationsDesc[31189].list[21] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[31189].list[22] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY11_DAY_END6" }
animationsDesc[31189].list[23] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[31189].list[24] = { class = "EndStoryTask" }
animationsDesc[31189].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, { 14, 15 }, 16, 17, 18, 19, 20, 21, 22, 23, 24 }
animationsDesc[31189].treeComments = { { "", { "" }, { "" } }, { "" } }
