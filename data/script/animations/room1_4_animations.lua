-- The fourth day in the research ward: Mrs Tessaly and her opinions on the waiting room and
-- her cough, and the evening she hands out a gold star and Tovin's schooldays come out.
animationsDesc = animationsDesc or {}
animationsDesc[44816] = animationsDesc[44816] or {}
animationsDesc[44816].actors = { "merevinn", "tovin", "tessaly" }
animationsDesc[44816].class = "TasksAnimation"
animationsDesc[44816].id = "preShift"
animationsDesc[44816].idx = 44816
animationsDesc[44816].list = animationsDesc[44816].list or {}
animationsDesc[44816].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[44816].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[44816].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[44816].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[44816].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[44816].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[44816].list[7] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[44816].list[8] = { actor = "tessaly", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[44816].list[9] = { actor = "tessaly", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[44816].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 1330, y = 735 } }
animationsDesc[44816].list[11] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[44816].list[12] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY4_DAY_START1", tipSide = "left" }
animationsDesc[44816].list[13] = { actor = "tessaly", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[44816].list[14] = { actor = "tessaly", animation = "question_frowning", class = "PlayAnimationTask", flipped = true }
animationsDesc[44816].list[15] = { actor = "tessaly", class = "MessageTask", textId = "EP1_DAY4_DAY_START2", tipSide = "left" }
animationsDesc[44816].list[16] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[44816].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY4_DAY_START3" }
animationsDesc[44816].list[18] = { actor = "tessaly", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[44816].list[19] = { actor = "tessaly", class = "MessageTask", textId = "EP1_DAY4_DAY_START4", tipSide = "left" }
animationsDesc[44816].list[20] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[44816].list[21] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[44816].list[22] = { actor = "tessaly", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[44816].list[23] = { class = "Task", duration = 300 }
animationsDesc[44816].list[24] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[44816].list[25] = { class = "Task", duration = 500 }
animationsDesc[44816].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[44816].list[27] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[44816].list[28] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[44816].list[29] = { class = "EndStoryTask" }
animationsDesc[44816].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, { 20, 21 }, { 22, { 23, 24 }, { 25, 26, 27 } }, 28, 29 }
animationsDesc[44816].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[81562] = animationsDesc[81562] or {}
animationsDesc[81562].actors = { "merevinn", "ilsed", "tovin" }
animationsDesc[81562].class = "TasksAnimation"
animationsDesc[81562].id = "postShift"
animationsDesc[81562].idx = 81562
animationsDesc[81562].list = animationsDesc[81562].list or {}
animationsDesc[81562].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[81562].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[81562].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[81562].list[4] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[81562].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[81562].list[6] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81562].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 1640, y = 726 } }
animationsDesc[81562].list[8] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[81562].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY4_DAY_END1" }
animationsDesc[81562].list[10] = { actor = "ilsed", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[81562].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY4_DAY_END2", tipSide = "left" }
animationsDesc[81562].list[12] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[81562].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY4_DAY_END3", tipSide = "left" }
animationsDesc[81562].list[14] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[81562].list[15] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[81562].list[16] = { class = "Task", duration = 800 }
animationsDesc[81562].list[17] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[81562].list[18] = { class = "EndStoryTask" }
animationsDesc[81562].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, { 14, 15 }, 16, 17, 18 }
animationsDesc[81562].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
