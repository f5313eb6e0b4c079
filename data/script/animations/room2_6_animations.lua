-- Day 16 in the diagnostics wing: Mister Norvel counts the test tubes and asks for thrift, and
-- in the evening Merevinn comes up from the cellar with twelve hundred old ones.
animationsDesc = animationsDesc or {}
animationsDesc[81520] = animationsDesc[81520] or {}
animationsDesc[81520].actors = { "merevinn", "norvel", "peskel" }
animationsDesc[81520].class = "TasksAnimation"
animationsDesc[81520].id = "preShift"
animationsDesc[81520].idx = 81520
animationsDesc[81520].list = animationsDesc[81520].list or {}
animationsDesc[81520].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[81520].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[81520].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[81520].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[81520].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1050, y = 480 } }
animationsDesc[81520].list[6] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[81520].list[7] = { actor = "norvel", class = "PositionTask", position = { x = 1420, y = 560 } }
animationsDesc[81520].list[8] = { actor = "norvel", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[81520].list[9] = { actor = "merevinn", class = "PositionTask", position = { x = 1700, y = 720 } }
animationsDesc[81520].list[10] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81520].list[11] = { actor = "norvel", class = "MessageTask", textId = "EP2_DAY16_DAY_START1" }
animationsDesc[81520].list[12] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[81520].list[13] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY16_DAY_START2" }
animationsDesc[81520].list[14] = { actor = "norvel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[81520].list[15] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[81520].list[16] = { actor = "norvel", class = "MessageTask", textId = "EP2_DAY16_DAY_START3" }
animationsDesc[81520].list[17] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask", flipped = true }
animationsDesc[81520].list[18] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY16_DAY_START4", tipSide = "left" }
animationsDesc[81520].list[19] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 480 } }
animationsDesc[81520].list[20] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[81520].list[21] = { actor = "norvel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[81520].list[22] = { actor = "norvel", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[81520].list[23] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[81520].list[24] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[81520].list[25] = { class = "EndStoryTask" }
animationsDesc[81520].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, { 9, 10 } }, 11, 12, 13, { 14, 15 }, 16, 17, 18, { { 19, 20 }, { 21, 22 }, 23 }, 24, 25 }
animationsDesc[81520].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[81545] = animationsDesc[81545] or {}
animationsDesc[81545].actors = { "merevinn", "peskel", "norvel", "ilsed" }
animationsDesc[81545].class = "TasksAnimation"
animationsDesc[81545].id = "postShift"
animationsDesc[81545].idx = 81545
animationsDesc[81545].list = animationsDesc[81545].list or {}
animationsDesc[81545].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[81545].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[81545].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[81545].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[81545].list[5] = { actor = "peskel", class = "PositionTask", position = { x = 1000, y = 480 } }
animationsDesc[81545].list[6] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[81545].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[81545].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1750, y = 760 } }
animationsDesc[81545].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81545].list[10] = { actor = "norvel", class = "PositionTask", position = { x = 1550, y = 600 } }
animationsDesc[81545].list[11] = { actor = "norvel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81545].list[12] = { actor = "merevinn", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[81545].list[13] = { actor = "merevinn", class = "WalkToTask", target = { x = 1260, y = 560 } }
animationsDesc[81545].list[14] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[81545].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY16_DAY_END1", tipSide = "left" }
animationsDesc[81545].list[16] = { actor = "peskel", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[81545].list[17] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY16_DAY_END2" }
animationsDesc[81545].list[18] = { actor = "norvel", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[81545].list[19] = { actor = "norvel", class = "MessageTask", textId = "EP2_DAY16_DAY_END3" }
animationsDesc[81545].list[20] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[81545].list[21] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY16_DAY_END4" }
animationsDesc[81545].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[81545].list[23] = { class = "EndStoryTask" }
animationsDesc[81545].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 }, { 12, 13, 14 } }, 15, 16, 17, 18, 19, 20, 21, 22, 23 }
animationsDesc[81545].treeComments = { { "", { "" }, { "" }, { "" }, { "" } } }
