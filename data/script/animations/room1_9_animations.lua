-- The ninth day in the research ward: nerves on the eve of Mister Norvel's visit, Ilsed's
-- breakfast and Tovin's faith in her, and an evening that remembers the rainy night.
animationsDesc = animationsDesc or {}
animationsDesc[38862] = animationsDesc[38862] or {}
animationsDesc[38862].actors = { "merevinn", "ilsed", "tovin" }
animationsDesc[38862].class = "TasksAnimation"
animationsDesc[38862].id = "preShift"
animationsDesc[38862].idx = 38862
animationsDesc[38862].list = animationsDesc[38862].list or {}
animationsDesc[38862].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[38862].list[2] = { class = "PlayMusicTask", music = "em_sweet_sadness_stripped" }
animationsDesc[38862].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[38862].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[38862].list[5] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[38862].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[38862].list[7] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[38862].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[38862].list[9] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[38862].list[10] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY9_DAY_START1" }
animationsDesc[38862].list[11] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[38862].list[12] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY9_DAY_START2", tipSide = "left" }
animationsDesc[38862].list[13] = { actor = "tovin", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[38862].list[14] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[38862].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY9_DAY_START3", tipSide = "left" }
animationsDesc[38862].list[16] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[38862].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY9_DAY_START4" }
animationsDesc[38862].list[18] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[38862].list[19] = { actor = "ilsed", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[38862].list[20] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[38862].list[21] = { class = "Task", duration = 300 }
animationsDesc[38862].list[22] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[38862].list[23] = { class = "Task", duration = 500 }
animationsDesc[38862].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[38862].list[25] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[38862].list[26] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[38862].list[27] = { class = "EndStoryTask" }
animationsDesc[38862].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, { 18, 19 }, { 20, { 21, 22 }, { 23, 24, 25 } }, 26, 27 }
animationsDesc[38862].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[90471] = animationsDesc[90471] or {}
animationsDesc[90471].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[90471].class = "TasksAnimation"
animationsDesc[90471].id = "postShift"
animationsDesc[90471].idx = 90471
animationsDesc[90471].list = animationsDesc[90471].list or {}
animationsDesc[90471].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[90471].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[90471].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[90471].list[4] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90471].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[90471].list[6] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[90471].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 1640, y = 726 } }
animationsDesc[90471].list[8] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[90471].list[9] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[90471].list[10] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY9_DAY_END1", tipSide = "left" }
animationsDesc[90471].list[11] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[90471].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY9_DAY_END2" }
animationsDesc[90471].list[13] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[90471].list[14] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY9_DAY_END3", tipSide = "left" }
animationsDesc[90471].list[15] = { actor = "tovin", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[90471].list[16] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY9_DAY_END4", tipSide = "left" }
animationsDesc[90471].list[17] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[90471].list[18] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[90471].list[19] = { class = "Task", duration = 800 }
animationsDesc[90471].list[20] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[90471].list[21] = { class = "EndStoryTask" }
animationsDesc[90471].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, { 17, 18 }, 19, 20, 21 }
animationsDesc[90471].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
