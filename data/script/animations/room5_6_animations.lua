-- Ilsed brings Merevinn a big envelope from the city hospital and Tovin shoos her back to the
-- mothers; in the evening he limps off home and she reads the letter alone: a fellowship.
animationsDesc = animationsDesc or {}
animationsDesc[13586] = animationsDesc[13586] or {}
animationsDesc[13586].actors = { "merevinn", "ilsed", "tovin" }
animationsDesc[13586].class = "TasksAnimation"
animationsDesc[13586].id = "preShift"
animationsDesc[13586].idx = 13586
animationsDesc[13586].list = animationsDesc[13586].list or {}
animationsDesc[13586].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[13586].list[2] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[13586].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[13586].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 2150, y = 1060 } }
animationsDesc[13586].list[5] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[13586].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 1500, y = 950 } }
animationsDesc[13586].list[7] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[13586].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1250 } }
animationsDesc[13586].list[9] = { actor = "ilsed", class = "WalkToTask", target = { x = 1700, y = 1000 }, walkAnimation = "run_walk" }
animationsDesc[13586].list[10] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[13586].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY46_DAY_START1" }
animationsDesc[13586].list[12] = { actor = "merevinn", animation = "insecure_paper", class = "PlayAnimationTask" }
animationsDesc[13586].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY46_DAY_START2" }
animationsDesc[13586].list[14] = { actor = "ilsed", animation = "question_frowning", class = "PlayAnimationTask", flipped = true }
animationsDesc[13586].list[15] = { actor = "tovin", animation = "cane_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[13586].list[16] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY46_DAY_START3" }
animationsDesc[13586].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 1950, y = 720 } }
animationsDesc[13586].list[18] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[13586].list[19] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[13586].list[20] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[13586].list[21] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[13586].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[13586].list[23] = { class = "EndStoryTask" }
animationsDesc[13586].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, 8 }, { 9, 10 }, 11, 12, 13, { 14, 15 }, 16, { { 17, 18 }, { 19, 20 } }, { 21, 22 }, 23 }
animationsDesc[13586].treeComments = { { "", { "" }, { "" } }, { "" }, { "" }, { "", { "" }, { "" } }, { "" } }
animationsDesc[69420] = animationsDesc[69420] or {}
animationsDesc[69420].actors = { "merevinn", "tovin" }
animationsDesc[69420].class = "TasksAnimation"
animationsDesc[69420].id = "postShift"
animationsDesc[69420].idx = 69420
animationsDesc[69420].list = animationsDesc[69420].list or {}
animationsDesc[69420].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[69420].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[69420].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 1900, y = 1150 } }
animationsDesc[69420].list[4] = { actor = "tovin", animation = "cane_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[69420].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1550, y = 1100 } }
animationsDesc[69420].list[6] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[69420].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY46_DAY_END1" }
animationsDesc[69420].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[69420].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY46_DAY_END2" }
animationsDesc[69420].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[69420].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[69420].list[12] = { class = "PlayMusicTask", music = "em_sweet_sadness_stripped" }
animationsDesc[69420].list[13] = { actor = "merevinn", animation = "insecure_paper", class = "PlayAnimationTask" }
animationsDesc[69420].list[14] = { class = "Task", duration = 800 }
animationsDesc[69420].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY46_DAY_END3" }
animationsDesc[69420].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[69420].list[17] = { class = "EndStoryTask" }
animationsDesc[69420].tree = { 1, { 2, { 3, 4 }, { 5, 6 } }, 7, 8, 9, { 10, 11 }, { 12, 13 }, 14, 15, 16, 17 }
animationsDesc[69420].treeComments = { { "", { "" }, { "" } }, { "" }, { "" } }
