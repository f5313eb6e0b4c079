-- Ilsed's rumour of Weylin's flowers, and Pirra without her crutches, teaching Tovin to hop.
-- In the evening the flowers are explained, and Pirra says goodbye to the hall.
animationsDesc = animationsDesc or {}
animationsDesc[46071] = animationsDesc[46071] or {}
animationsDesc[46071].actors = { "merevinn", "ilsed", "weylin" }
animationsDesc[46071].class = "TasksAnimation"
animationsDesc[46071].id = "preShift"
animationsDesc[46071].idx = 46071
animationsDesc[46071].list = animationsDesc[46071].list or {}
animationsDesc[46071].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46071].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46071].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[46071].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46071].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46071].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1550, y = 950 } }
animationsDesc[46071].list[7] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46071].list[8] = { actor = "weylin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46071].list[9] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY7_DAY_START1" }
animationsDesc[46071].list[10] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46071].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY7_DAY_START2" }
animationsDesc[46071].list[12] = { actor = "weylin", class = "WalkToTask", target = { x = 1800, y = 1050 } }
animationsDesc[46071].list[13] = { actor = "weylin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[46071].list[14] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY7_DAY_START3" }
animationsDesc[46071].list[15] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[46071].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY7_DAY_START4" }
animationsDesc[46071].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46071].list[18] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46071].list[19] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46071].list[20] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46071].list[21] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46071].list[22] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46071].list[23] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46071].list[24] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46071].list[25] = { class = "EndStoryTask" }
animationsDesc[46071].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, 8 }, 9, 10, 11, 12, 13, 14, 15, 16, { { 17, 18 }, { 19, 20 }, { 21, 22 } }, { 23, 24 }, 25 }
animationsDesc[46071].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46072] = animationsDesc[46072] or {}
animationsDesc[46072].actors = { "merevinn", "tovin", "pirra" }
animationsDesc[46072].class = "TasksAnimation"
animationsDesc[46072].id = "noCrutches"
animationsDesc[46072].idx = 46072
animationsDesc[46072].list = animationsDesc[46072].list or {}
animationsDesc[46072].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46072].list[2] = { actor = "pirra", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46072].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46072].list[4] = { actor = "pirra", class = "WalkToTask", target = { x = 1750, y = 1000 } }
animationsDesc[46072].list[5] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46072].list[6] = { actor = "pirra", class = "MessageTask", textId = "EP5_DAY7_DAY_START5" }
animationsDesc[46072].list[7] = { actor = "tovin", class = "WalkToTask", target = { x = 1950, y = 1050 } }
animationsDesc[46072].list[8] = { actor = "tovin", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[46072].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY7_DAY_START6" }
animationsDesc[46072].list[10] = { actor = "pirra", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[46072].list[11] = { actor = "pirra", class = "MessageTask", textId = "EP5_DAY7_DAY_START7" }
animationsDesc[46072].list[12] = { actor = "pirra", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46072].list[13] = { actor = "pirra", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46072].list[14] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46072].list[15] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46072].list[16] = { class = "EndStoryTask" }
animationsDesc[46072].tree = { 1, { 2, 3 }, 4, 5, 6, 7, 8, 9, 10, 11, { { 12, 13 }, { 14, 15 } }, 16 }
animationsDesc[46072].treeComments = { { "" }, { "", { "" }, { "" } } }
animationsDesc[46073] = animationsDesc[46073] or {}
animationsDesc[46073].actors = { "merevinn", "tovin", "weylin", "pirra" }
animationsDesc[46073].class = "TasksAnimation"
animationsDesc[46073].id = "postShift"
animationsDesc[46073].idx = 46073
animationsDesc[46073].list = animationsDesc[46073].list or {}
animationsDesc[46073].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46073].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46073].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46073].list[4] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46073].list[5] = { actor = "weylin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46073].list[6] = { actor = "weylin", animation = "blush", class = "PlayAnimationTask", flipped = true }
animationsDesc[46073].list[7] = { actor = "pirra", class = "PositionTask", position = { x = 1700, y = 1150 } }
animationsDesc[46073].list[8] = { actor = "pirra", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46073].list[9] = { actor = "tovin", class = "PositionTask", position = { x = 1900, y = 1050 } }
animationsDesc[46073].list[10] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46073].list[11] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY7_DAY_END1" }
animationsDesc[46073].list[12] = { actor = "merevinn", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[46073].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY7_DAY_END2" }
animationsDesc[46073].list[14] = { actor = "pirra", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[46073].list[15] = { actor = "pirra", class = "MessageTask", textId = "EP5_DAY7_DAY_END3" }
animationsDesc[46073].list[16] = { actor = "tovin", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46073].list[17] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY7_DAY_END4" }
animationsDesc[46073].list[18] = { actor = "pirra", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46073].list[19] = { actor = "pirra", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46073].list[20] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46073].list[21] = { class = "EndStoryTask" }
animationsDesc[46073].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 9, 10 } }, 11, 12, 13, 14, 15, 16, 17, { { 18, 19 } }, 20, 21 }
animationsDesc[46073].treeComments = { { "", { "" }, { "" }, { "" }, { "" } }, { "", { "" } } }
