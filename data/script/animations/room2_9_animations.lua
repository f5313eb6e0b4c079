-- Day 19 in the diagnostics wing: Professor Ysalt praises the wing, Peskel calls Merevinn by
-- her name, and by the evening the whole hospital has heard about it.
animationsDesc = animationsDesc or {}
animationsDesc[90418] = animationsDesc[90418] or {}
animationsDesc[90418].actors = { "merevinn", "ysalt", "peskel", "ilsed" }
animationsDesc[90418].class = "TasksAnimation"
animationsDesc[90418].id = "preShift"
animationsDesc[90418].idx = 90418
animationsDesc[90418].list = animationsDesc[90418].list or {}
animationsDesc[90418].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[90418].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[90418].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[90418].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[90418].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1150, y = 560 } }
animationsDesc[90418].list[6] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90418].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[90418].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1750, y = 760 } }
animationsDesc[90418].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[90418].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1500, y = 640 } }
animationsDesc[90418].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[90418].list[12] = { actor = "ysalt", class = "VisibleTask", visible = true }
animationsDesc[90418].list[13] = { actor = "ysalt", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[90418].list[14] = { actor = "ysalt", class = "WalkToTask", target = { x = 1320, y = 820 } }
animationsDesc[90418].list[15] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[90418].list[16] = { actor = "ysalt", class = "MessageTask", textId = "EP2_DAY19_DAY_START1" }
animationsDesc[90418].list[17] = { actor = "peskel", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[90418].list[18] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY19_DAY_START2" }
animationsDesc[90418].list[19] = { actor = "ysalt", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[90418].list[20] = { actor = "ysalt", class = "MessageTask", textId = "EP2_DAY19_DAY_START3" }
animationsDesc[90418].list[21] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[90418].list[22] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY19_DAY_START4" }
animationsDesc[90418].list[23] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[90418].list[24] = { actor = "ilsed", class = "WalkToTask", target = { x = 1680, y = 700 } }
animationsDesc[90418].list[25] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY19_DAY_START5" }
animationsDesc[90418].list[26] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[90418].list[27] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 560 } }
animationsDesc[90418].list[28] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[90418].list[29] = { actor = "ysalt", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[90418].list[30] = { actor = "ysalt", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[90418].list[31] = { actor = "ysalt", class = "VisibleTask", visible = false }
animationsDesc[90418].list[32] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[90418].list[33] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[90418].list[34] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[90418].list[35] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[90418].list[36] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[90418].list[37] = { class = "EndStoryTask" }
animationsDesc[90418].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 }, { 12, 13, 14, 15 } }, 16, 17, 18, 19, 20, 21, 22, { 23, 24 }, 25, 26, { { 27, 28 }, { 29, 30, 31 }, { 32, 33, 34 }, 35 }, 36, 37 }
animationsDesc[90418].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" }, { "" } } }
animationsDesc[90443] = animationsDesc[90443] or {}
animationsDesc[90443].actors = { "merevinn", "ilsed", "peskel", "tovin" }
animationsDesc[90443].class = "TasksAnimation"
animationsDesc[90443].id = "postShift"
animationsDesc[90443].idx = 90443
animationsDesc[90443].list = animationsDesc[90443].list or {}
animationsDesc[90443].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[90443].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[90443].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[90443].list[4] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[90443].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 1700, y = 720 } }
animationsDesc[90443].list[6] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[90443].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[90443].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1100, y = 500 } }
animationsDesc[90443].list[9] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90443].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1400, y = 640 } }
animationsDesc[90443].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90443].list[12] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY19_DAY_END1" }
animationsDesc[90443].list[13] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[90443].list[14] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[90443].list[15] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY19_DAY_END2" }
animationsDesc[90443].list[16] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[90443].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY19_DAY_END3", tipSide = "left" }
animationsDesc[90443].list[18] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 500 } }
animationsDesc[90443].list[19] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[90443].list[20] = { actor = "tovin", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[90443].list[21] = { actor = "tovin", class = "WalkToTask", target = { x = 1600, y = 820 } }
animationsDesc[90443].list[22] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90443].list[23] = { actor = "tovin", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[90443].list[24] = { actor = "tovin", class = "MessageTask", textId = "EP2_DAY19_DAY_END4" }
animationsDesc[90443].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[90443].list[26] = { class = "EndStoryTask" }
animationsDesc[90443].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, { 13, 14 }, 15, 16, 17, { 18, 19 }, { { 20, 21 }, 22 }, 23, 24, 25, 26 }
animationsDesc[90443].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "" }, { "", { "" } } }
