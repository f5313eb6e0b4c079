-- The sixth day in the research ward: Ilsed's rumour of Tovin's younger brother, which Tovin
-- does not deny, and Mister Gosswin kept one more night away from his cows.
animationsDesc = animationsDesc or {}
animationsDesc[19548] = animationsDesc[19548] or {}
animationsDesc[19548].actors = { "merevinn", "ilsed", "tovin" }
animationsDesc[19548].class = "TasksAnimation"
animationsDesc[19548].id = "preShift"
animationsDesc[19548].idx = 19548
animationsDesc[19548].list = animationsDesc[19548].list or {}
animationsDesc[19548].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[19548].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[19548].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[19548].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[19548].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[19548].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[19548].list[7] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[19548].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[19548].list[9] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[19548].list[10] = { actor = "ilsed", class = "WalkToTask", target = { x = 1330, y = 735 } }
animationsDesc[19548].list[11] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[19548].list[12] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY6_DAY_START1", tipSide = "left" }
animationsDesc[19548].list[13] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[19548].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY6_DAY_START2" }
animationsDesc[19548].list[15] = { actor = "tovin", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[19548].list[16] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[19548].list[17] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY6_DAY_START3", tipSide = "left" }
animationsDesc[19548].list[18] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[19548].list[19] = { class = "Task", duration = 700 }
animationsDesc[19548].list[20] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[19548].list[21] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY6_DAY_START4", tipSide = "left" }
animationsDesc[19548].list[22] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[19548].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[19548].list[24] = { class = "Task", duration = 500 }
animationsDesc[19548].list[25] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[19548].list[26] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[19548].list[27] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[19548].list[28] = { class = "EndStoryTask" }
animationsDesc[19548].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, { 18, { 19, 20 } }, 21, 22, { 23, { 24, 25, 26 } }, 27, 28 }
animationsDesc[19548].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" } }, { "", { "" } } }
animationsDesc[76205] = animationsDesc[76205] or {}
animationsDesc[76205].actors = { "merevinn", "tovin", "gosswin" }
animationsDesc[76205].class = "TasksAnimation"
animationsDesc[76205].id = "postShift"
animationsDesc[76205].idx = 76205
animationsDesc[76205].list = animationsDesc[76205].list or {}
animationsDesc[76205].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[76205].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[76205].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[76205].list[4] = { actor = "merevinn", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[76205].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[76205].list[6] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[76205].list[7] = { actor = "gosswin", class = "PositionTask", position = { x = 1640, y = 726 } }
animationsDesc[76205].list[8] = { actor = "gosswin", animation = "desperate", class = "PlayAnimationTask", flipped = true }
animationsDesc[76205].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY6_DAY_END1" }
animationsDesc[76205].list[10] = { actor = "gosswin", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[76205].list[11] = { actor = "gosswin", class = "MessageTask", textId = "EP1_DAY6_DAY_END2", tipSide = "left" }
animationsDesc[76205].list[12] = { actor = "tovin", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[76205].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY6_DAY_END3", tipSide = "left" }
animationsDesc[76205].list[14] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[76205].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY6_DAY_END4" }
animationsDesc[76205].list[16] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[76205].list[17] = { actor = "gosswin", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[76205].list[18] = { class = "Task", duration = 800 }
animationsDesc[76205].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[76205].list[20] = { class = "EndStoryTask" }
animationsDesc[76205].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, { 16, 17 }, 18, 19, 20 }
animationsDesc[76205].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
