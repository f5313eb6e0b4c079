-- Day 14 in the diagnostics wing: young Kesby will not take medicine that tastes of old socks,
-- and by the evening somebody in the laboratory has made him strawberry syrup.
animationsDesc = animationsDesc or {}
animationsDesc[61408] = animationsDesc[61408] or {}
animationsDesc[61408].actors = { "merevinn", "peskel", "ilsed" }
animationsDesc[61408].class = "TasksAnimation"
animationsDesc[61408].id = "preShift"
animationsDesc[61408].idx = 61408
animationsDesc[61408].list = animationsDesc[61408].list or {}
animationsDesc[61408].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[61408].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[61408].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[61408].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[61408].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1130, y = 470 } }
animationsDesc[61408].list[6] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[61408].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[61408].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1700, y = 700 } }
animationsDesc[61408].list[9] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[61408].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1420, y = 620 } }
animationsDesc[61408].list[11] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[61408].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY14_DAY_START1", tipSide = "left" }
animationsDesc[61408].list[13] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[61408].list[14] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY14_DAY_START2" }
animationsDesc[61408].list[15] = { actor = "ilsed", class = "WalkToTask", target = { x = 1560, y = 560 } }
animationsDesc[61408].list[16] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[61408].list[17] = { actor = "ilsed", animation = "question_frowning", class = "PlayAnimationTask", flipped = true }
animationsDesc[61408].list[18] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY14_DAY_START3" }
animationsDesc[61408].list[19] = { actor = "peskel", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[61408].list[20] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY14_DAY_START4" }
animationsDesc[61408].list[21] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 470 } }
animationsDesc[61408].list[22] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[61408].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[61408].list[24] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[61408].list[25] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[61408].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[61408].list[27] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[61408].list[28] = { class = "EndStoryTask" }
animationsDesc[61408].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, { 15, 16 }, 17, 18, 19, 20, { { 21, 22 }, { 23, 24, 25 }, 26 }, 27, 28 }
animationsDesc[61408].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[61433] = animationsDesc[61433] or {}
animationsDesc[61433].actors = { "merevinn", "kesby", "peskel", "ilsed" }
animationsDesc[61433].class = "TasksAnimation"
animationsDesc[61433].id = "postShift"
animationsDesc[61433].idx = 61433
animationsDesc[61433].list = animationsDesc[61433].list or {}
animationsDesc[61433].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[61433].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[61433].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[61433].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[61433].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1000, y = 480 } }
animationsDesc[61433].list[6] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[61433].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[61433].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1700, y = 640 } }
animationsDesc[61433].list[9] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[61433].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1250, y = 600 } }
animationsDesc[61433].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[61433].list[12] = { actor = "kesby", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[61433].list[13] = { actor = "kesby", class = "WalkToTask", target = { x = 1450, y = 700 } }
animationsDesc[61433].list[14] = { actor = "kesby", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[61433].list[15] = { actor = "kesby", class = "MessageTask", textId = "EP2_DAY14_DAY_END1" }
animationsDesc[61433].list[16] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[61433].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY14_DAY_END2", tipSide = "left" }
animationsDesc[61433].list[18] = { actor = "peskel", animation = "embarassed", class = "PlayAnimationTask" }
animationsDesc[61433].list[19] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY14_DAY_END3" }
animationsDesc[61433].list[20] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[61433].list[21] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY14_DAY_END4" }
animationsDesc[61433].list[22] = { actor = "peskel", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[61433].list[23] = { actor = "kesby", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[61433].list[24] = { actor = "kesby", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[61433].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[61433].list[26] = { class = "EndStoryTask" }
animationsDesc[61433].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 }, { 12, 13, 14 } }, 15, 16, 17, 18, 19, 20, 21, { 22, { 23, 24 } }, 25, 26 }
animationsDesc[61433].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" } } }
