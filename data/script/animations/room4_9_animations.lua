-- Yselle brings a cake she baked with her own hands, Haskel blames the nitrogen for his
-- tears, and Mister Ulvane decides his wrinkles are distinguished.
animationsDesc = animationsDesc or {}
animationsDesc[41390] = animationsDesc[41390] or {}
animationsDesc[41390].actors = { "merevinn", "haskel", "yselle" }
animationsDesc[41390].class = "TasksAnimation"
animationsDesc[41390].id = "preShift"
animationsDesc[41390].idx = 41390
animationsDesc[41390].list = animationsDesc[41390].list or {}
animationsDesc[41390].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41390].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41390].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[41390].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41390].list[5] = { actor = "haskel", class = "PositionTask", position = { x = 1600, y = 900 } }
animationsDesc[41390].list[6] = { actor = "yselle", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41390].list[7] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41390].list[8] = { actor = "yselle", class = "WalkToTask", target = { x = 1800, y = 990 } }
animationsDesc[41390].list[9] = { actor = "yselle", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41390].list[10] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY39_DAY_START1" }
animationsDesc[41390].list[11] = { actor = "haskel", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[41390].list[12] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY39_DAY_START2" }
animationsDesc[41390].list[13] = { actor = "yselle", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41390].list[14] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY39_DAY_START3" }
animationsDesc[41390].list[15] = { actor = "yselle", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41390].list[16] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41390].list[17] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41390].list[18] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41390].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41390].list[20] = { class = "EndStoryTask" }
animationsDesc[41390].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, 9, 10, 11, 12, 13, 14, { 15, 16, 17 }, 18, 19, 20 }
animationsDesc[41390].treeComments = { { "" }, { "" } }
animationsDesc[41391] = animationsDesc[41391] or {}
animationsDesc[41391].actors = { "merevinn", "haskel", "ulvane" }
animationsDesc[41391].class = "TasksAnimation"
animationsDesc[41391].id = "distinguishedWrinkles"
animationsDesc[41391].idx = 41391
animationsDesc[41391].list = animationsDesc[41391].list or {}
animationsDesc[41391].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41391].list[2] = { actor = "ulvane", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41391].list[3] = { actor = "haskel", class = "WalkToTask", target = { x = 1560, y = 960 } }
animationsDesc[41391].list[4] = { actor = "haskel", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[41391].list[5] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY39_DAY_START4" }
animationsDesc[41391].list[6] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY39_DAY_START5" }
animationsDesc[41391].list[7] = { actor = "ulvane", class = "WalkToTask", target = { x = 1780, y = 990 } }
animationsDesc[41391].list[8] = { actor = "ulvane", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41391].list[9] = { actor = "ulvane", class = "MessageTask", textId = "EP4_DAY39_DAY_START6" }
animationsDesc[41391].list[10] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[41391].list[11] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY39_DAY_START7" }
animationsDesc[41391].list[12] = { actor = "ulvane", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41391].list[13] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41391].list[14] = { class = "EndStoryTask" }
animationsDesc[41391].tree = { 1, { 2, { 3, 4 } }, 5, 6, 7, 8, 9, 10, 11, { 12, 13, 14 } }
animationsDesc[41391].treeComments = { { "", { "" } }, { "" } }
animationsDesc[41392] = animationsDesc[41392] or {}
animationsDesc[41392].actors = { "merevinn", "haskel", "yselle" }
animationsDesc[41392].class = "TasksAnimation"
animationsDesc[41392].id = "postShift"
animationsDesc[41392].idx = 41392
animationsDesc[41392].list = animationsDesc[41392].list or {}
animationsDesc[41392].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41392].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41392].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41392].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1620, y = 940 } }
animationsDesc[41392].list[5] = { actor = "yselle", class = "PositionTask", position = { x = 1820, y = 990 } }
animationsDesc[41392].list[6] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41392].list[7] = { actor = "yselle", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[41392].list[8] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY39_DAY_END1" }
animationsDesc[41392].list[9] = { actor = "haskel", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[41392].list[10] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY39_DAY_END2" }
animationsDesc[41392].list[11] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41392].list[12] = { class = "EndStoryTask" }
animationsDesc[41392].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, 9, 10, 11, 12 }
animationsDesc[41392].treeComments = { { "" } }
