-- Tovin off the walking machine at last and Mr Gosswin out of the wall bars, Weylin opens the
-- hall. In the evening the count of Tovin's exercises is disputed, and Weylin asks how Merevinn
-- knew what to do the night Tovin collapsed.
animationsDesc = animationsDesc or {}
animationsDesc[46011] = animationsDesc[46011] or {}
animationsDesc[46011].actors = { "merevinn", "tovin", "weylin", "gosswin" }
animationsDesc[46011].class = "TasksAnimation"
animationsDesc[46011].id = "preShift"
animationsDesc[46011].idx = 46011
animationsDesc[46011].list = animationsDesc[46011].list or {}
animationsDesc[46011].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46011].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46011].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[46011].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 1650, y = 950 } }
animationsDesc[46011].list[5] = { actor = "tovin", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[46011].list[6] = { actor = "gosswin", class = "PositionTask", position = { x = 1850, y = 1000 } }
animationsDesc[46011].list[7] = { actor = "gosswin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[46011].list[8] = { actor = "weylin", class = "PositionTask", position = { x = 1500, y = 1050 } }
animationsDesc[46011].list[9] = { actor = "weylin", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[46011].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46011].list[11] = { actor = "merevinn", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[46011].list[12] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[46011].list[13] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY1_DAY_START12" }
animationsDesc[46011].list[14] = { actor = "tovin", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46011].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY1_DAY_START13" }
animationsDesc[46011].list[16] = { actor = "merevinn", animation = "super_annoyed", class = "PlayAnimationTask" }
animationsDesc[46011].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY1_DAY_START14" }
animationsDesc[46011].list[18] = { actor = "weylin", class = "WalkToTask", target = { x = 1750, y = 1000 } }
animationsDesc[46011].list[19] = { actor = "weylin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46011].list[20] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[46011].list[21] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY1_DAY_START15" }
animationsDesc[46011].list[22] = { actor = "gosswin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46011].list[23] = { actor = "gosswin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46011].list[24] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46011].list[25] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46011].list[26] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46011].list[27] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46011].list[28] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46011].list[29] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46011].list[30] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46011].list[31] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46011].list[32] = { class = "EndStoryTask" }
animationsDesc[46011].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 10, 11 } }, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, { { 22, 23 }, { 24, 25 }, { 26, 27 }, { 28, 29 } }, { 30, 31 }, 32 }
animationsDesc[46011].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46013] = animationsDesc[46013] or {}
animationsDesc[46013].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46013].class = "TasksAnimation"
animationsDesc[46013].id = "postShift"
animationsDesc[46013].idx = 46013
animationsDesc[46013].list = animationsDesc[46013].list or {}
animationsDesc[46013].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46013].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46013].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1350, y = 950 } }
animationsDesc[46013].list[4] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46013].list[5] = { actor = "weylin", class = "PositionTask", position = { x = 1600, y = 1000 } }
animationsDesc[46013].list[6] = { actor = "weylin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46013].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 1800, y = 950 } }
animationsDesc[46013].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46013].list[9] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46013].list[10] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY1_DAY_END1" }
animationsDesc[46013].list[11] = { actor = "tovin", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46013].list[12] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY1_DAY_END2" }
animationsDesc[46013].list[13] = { actor = "weylin", animation = "guarded", class = "PlayAnimationTask" }
animationsDesc[46013].list[14] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY1_DAY_END3" }
animationsDesc[46013].list[15] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[46013].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY1_DAY_END4" }
animationsDesc[46013].list[17] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[46013].list[18] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY1_DAY_END5" }
animationsDesc[46013].list[19] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46013].list[20] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY1_DAY_END6" }
animationsDesc[46013].list[21] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46013].list[22] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46013].list[23] = { actor = "weylin", class = "WalkToTask", target = { x = 1550, y = 950 } }
animationsDesc[46013].list[24] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46013].list[25] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY1_DAY_END7" }
animationsDesc[46013].list[26] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[46013].list[27] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY1_DAY_END8" }
animationsDesc[46013].list[28] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46013].list[29] = { class = "EndStoryTask" }
animationsDesc[46013].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, { { 21, 22 }, { 23, 24 } }, 25, 26, 27, 28, 29 }
animationsDesc[46013].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
