-- The fifth day in the research ward: Tovin in yesterday's tie after a night on the ward,
-- Ilsed's blanket, and an evening on who really did the resting that day.
animationsDesc = animationsDesc or {}
animationsDesc[27093] = animationsDesc[27093] or {}
animationsDesc[27093].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[27093].class = "TasksAnimation"
animationsDesc[27093].id = "preShift"
animationsDesc[27093].idx = 27093
animationsDesc[27093].list = animationsDesc[27093].list or {}
animationsDesc[27093].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[27093].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[27093].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[27093].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[27093].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[27093].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[27093].list[7] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[27093].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[27093].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[27093].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 1330, y = 735 } }
animationsDesc[27093].list[11] = { actor = "tovin", animation = "tovin_look", class = "PlayAnimationTask", flipped = true }
animationsDesc[27093].list[12] = { actor = "merevinn", animation = "question_frowning", class = "PlayAnimationTask" }
animationsDesc[27093].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY5_DAY_START1" }
animationsDesc[27093].list[14] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[27093].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY5_DAY_START2", tipSide = "left" }
animationsDesc[27093].list[16] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[27093].list[17] = { class = "Task", duration = 600 }
animationsDesc[27093].list[18] = { actor = "ilsed", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[27093].list[19] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[27093].list[20] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY5_DAY_START3", tipSide = "left" }
animationsDesc[27093].list[21] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[27093].list[22] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[27093].list[23] = { class = "Task", duration = 500 }
animationsDesc[27093].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[27093].list[25] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[27093].list[26] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[27093].list[27] = { class = "EndStoryTask" }
animationsDesc[27093].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, { 16, { 17, 18, 19 } }, 20, 21, { 22, { 23, 24, 25 } }, 26, 27 }
animationsDesc[27093].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" } }, { "", { "" } } }
animationsDesc[63348] = animationsDesc[63348] or {}
animationsDesc[63348].actors = { "merevinn", "tovin" }
animationsDesc[63348].class = "TasksAnimation"
animationsDesc[63348].id = "postShift"
animationsDesc[63348].idx = 63348
animationsDesc[63348].list = animationsDesc[63348].list or {}
animationsDesc[63348].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[63348].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[63348].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[63348].list[4] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[63348].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[63348].list[6] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[63348].list[7] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[63348].list[8] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY5_DAY_END1", tipSide = "left" }
animationsDesc[63348].list[9] = { actor = "merevinn", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[63348].list[10] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY5_DAY_END2" }
animationsDesc[63348].list[11] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[63348].list[12] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY5_DAY_END3", tipSide = "left" }
animationsDesc[63348].list[13] = { actor = "merevinn", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[63348].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY5_DAY_END4" }
animationsDesc[63348].list[15] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[63348].list[16] = { class = "Task", duration = 800 }
animationsDesc[63348].list[17] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[63348].list[18] = { class = "EndStoryTask" }
animationsDesc[63348].tree = { 1, { 2, { 3, 4 }, { 5, 6 } }, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 }
animationsDesc[63348].treeComments = { { "", { "" }, { "" } } }
