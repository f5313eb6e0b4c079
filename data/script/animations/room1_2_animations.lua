-- The second day in the research ward: Ilsed's rumour about where Doctor Tovin sleeps, cut
-- short by the man himself, and an evening talk about two charts that nearly got mixed up.
animationsDesc = animationsDesc or {}
animationsDesc[31706] = animationsDesc[31706] or {}
animationsDesc[31706].actors = { "merevinn", "ilsed", "tovin" }
animationsDesc[31706].class = "TasksAnimation"
animationsDesc[31706].id = "preShift"
animationsDesc[31706].idx = 31706
animationsDesc[31706].list = animationsDesc[31706].list or {}
animationsDesc[31706].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[31706].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[31706].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[31706].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[31706].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31706].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[31706].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[31706].list[8] = { actor = "ilsed", class = "WalkToTask", target = { x = 1330, y = 735 } }
animationsDesc[31706].list[9] = { actor = "ilsed", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[31706].list[10] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY2_DAY_START1", tipSide = "left" }
animationsDesc[31706].list[11] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[31706].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY2_DAY_START2" }
animationsDesc[31706].list[13] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[31706].list[14] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY2_DAY_START3", tipSide = "left" }
animationsDesc[31706].list[15] = { actor = "tovin", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[31706].list[16] = { actor = "tovin", animation = "annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[31706].list[17] = { actor = "ilsed", animation = "embarassed", class = "PlayAnimationTask" }
animationsDesc[31706].list[18] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[31706].list[19] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY2_DAY_START4", tipSide = "left" }
animationsDesc[31706].list[20] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[31706].list[21] = { class = "Task", duration = 400 }
animationsDesc[31706].list[22] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[31706].list[23] = { class = "Task", duration = 600 }
animationsDesc[31706].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[31706].list[25] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31706].list[26] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[31706].list[27] = { class = "EndStoryTask" }
animationsDesc[31706].tree = { 1, { 2, 3, { 4, 5 }, 6, 7 }, 8, 9, 10, 11, 12, 13, 14, 15, 16, { 17, 18 }, 19, { 20, { 21, 22 }, { 23, 24, 25 } }, 26, 27 }
animationsDesc[31706].treeComments = { { "", { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[58213] = animationsDesc[58213] or {}
animationsDesc[58213].actors = { "merevinn", "tovin" }
animationsDesc[58213].class = "TasksAnimation"
animationsDesc[58213].id = "postShift"
animationsDesc[58213].idx = 58213
animationsDesc[58213].list = animationsDesc[58213].list or {}
animationsDesc[58213].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[58213].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[58213].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[58213].list[4] = { actor = "merevinn", animation = "insecure_paper", class = "PlayAnimationTask" }
animationsDesc[58213].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[58213].list[6] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[58213].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY2_DAY_END1" }
animationsDesc[58213].list[8] = { actor = "tovin", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[58213].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY2_DAY_END2", tipSide = "left" }
animationsDesc[58213].list[10] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[58213].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY2_DAY_END3" }
animationsDesc[58213].list[12] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[58213].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY2_DAY_END4", tipSide = "left" }
animationsDesc[58213].list[14] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[58213].list[15] = { class = "Task", duration = 800 }
animationsDesc[58213].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[58213].list[17] = { class = "EndStoryTask" }
animationsDesc[58213].tree = { 1, { 2, { 3, 4 }, { 5, 6 } }, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[58213].treeComments = { { "", { "" }, { "" } } }
