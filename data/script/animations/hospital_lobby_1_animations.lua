-- The morning after the rain: Merevinn comes up the lobby in her new robe, Tovin welcomes her with
-- a hug, and the two of them walk off to the research ward together.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "merevinn", "tovin" }
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[1] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[96494].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 1397, y = 903 } }
animationsDesc[96494].list[5] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 1191, y = 1990 } }
animationsDesc[96494].list[7] = { actor = "tovin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[8] = { actor = "merevinn", class = "WalkToTask", target = { x = 1191, y = 857 }, walkAnimation = "robe_walk" }
animationsDesc[96494].list[9] = { actor = "merevinn", animation = "approving_robe", class = "PlayAnimationTask" }
animationsDesc[96494].list[10] = { class = "Task", duration = 750 }
animationsDesc[96494].list[11] = { actor = "tovin", class = "MessageTask", needsClick = true, textId = "INTRO_LEVEL1_START1" }
animationsDesc[96494].list[12] = { actor = "tovin", class = "VisibleTask", visible = false }
animationsDesc[96494].list[13] = { actor = "merevinn", class = "PositionTask", position = { x = 1332, y = 861 } }
animationsDesc[96494].list[14] = { actor = "merevinn", animation = "hug", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[96494].list[15] = { actor = "merevinn", class = "MessageTask", needsClick = true, offset = { x = -49, y = 18 }, textId = "INTRO_LEVEL1_START2" }
animationsDesc[96494].list[16] = { class = "Task", duration = 2000 }
animationsDesc[96494].list[17] = { actor = "merevinn", animation = "hug_release", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[96494].list[18] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[19] = { actor = "tovin", class = "MessageTask", needsClick = true, offset = { x = -12, y = -53 }, textId = "INTRO_LEVEL1_START3" }
animationsDesc[96494].list[20] = { actor = "merevinn", animation = "approving_robe", class = "PlayAnimationTask" }
animationsDesc[96494].list[21] = { actor = "merevinn", class = "PositionTask", position = { x = 1220, y = 830 } }
animationsDesc[96494].list[22] = { actor = "tovin", class = "PositionTask", position = { x = 1397, y = 850 } }
animationsDesc[96494].list[23] = { actor = "tovin", class = "VisibleTask", visible = true }
animationsDesc[96494].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1100, y = 830 }, walkAnimation = "robe_walk" }
animationsDesc[96494].list[25] = { actor = "merevinn", animation = "smiling_robe", class = "PlayAnimationTask" }
animationsDesc[96494].list[26] = { actor = "tovin", animation = "happy_question", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[27] = { actor = "tovin", class = "MessageTask", needsClick = true, textId = "INTRO_LEVEL1_START4" }
animationsDesc[96494].list[28] = { actor = "merevinn", animation = "approving_robe", class = "PlayAnimationTask" }
animationsDesc[96494].list[29] = { actor = "tovin", class = "MessageTask", needsClick = true, textId = "INTRO_LEVEL1_START5" }
animationsDesc[96494].list[30] = { actor = "tovin", class = "MessageTask", needsClick = true, textId = "INTRO_LEVEL1_START6" }
animationsDesc[96494].list[31] = { actor = "tovin", class = "WalkToTask", target = { x = 891, y = 840 } }
animationsDesc[96494].list[32] = { actor = "merevinn", animation = "approving_robe", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[33] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[96494].list[34] = { actor = "tovin", class = "WalkToTask", target = { x = -103, y = 769 } }
animationsDesc[96494].list[35] = { actor = "merevinn", class = "WalkToTask", target = { x = -103, y = 769 }, walkAnimation = "robe_walk" }
animationsDesc[96494].list[36] = { class = "Task", duration = 500 }
animationsDesc[96494].list[37] = { class = "FadeScreenTask", fadeDelay = 1000, fadeIn = 500 }
animationsDesc[96494].list[38] = { barsAnimated = false, class = "EndStoryTask", showBars = false }
animationsDesc[96494].list[39] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].tree = { 1, { 2, 3, { 4, 5 }, 6 }, { 7, { 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, 17, 18, 19, { 20, 21, 22, 23 }, 24, 25, 26, 27, 28, 29, { 30, { 31, 32, 33 } }, { 34, 35 }, 36, 37, 38, 39 }
animationsDesc[96494].treeComments = { { "", { "" } }, { "", { "" }, { "" } }, { "" }, { "", { "" } }, { "" } }
