-- The ward's last day, after Merevinn has told everyone in the lobby: Ostrand is glad she did
-- and Tovin puts the city off till later. In the evening he goes to fetch his coat, and Ilsed
-- runs in: he has gone down in the corridor.
animationsDesc = animationsDesc or {}
animationsDesc[35972] = animationsDesc[35972] or {}
animationsDesc[35972].actors = { "merevinn", "ostrand", "tovin" }
animationsDesc[35972].class = "TasksAnimation"
animationsDesc[35972].id = "preShift"
animationsDesc[35972].idx = 35972
animationsDesc[35972].list = animationsDesc[35972].list or {}
animationsDesc[35972].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[35972].list[2] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[35972].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[35972].list[4] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[35972].list[5] = { actor = "ostrand", class = "PositionTask", position = { x = 1650, y = 1100 } }
animationsDesc[35972].list[6] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[35972].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 2150, y = 1060 } }
animationsDesc[35972].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[35972].list[9] = { actor = "merevinn", class = "PositionTask", position = { x = 2600, y = 1280 } }
animationsDesc[35972].list[10] = { actor = "merevinn", class = "WalkToTask", target = { x = 1900, y = 1120 } }
animationsDesc[35972].list[11] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[35972].list[12] = { actor = "ostrand", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[35972].list[13] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY50_DAY_START9" }
animationsDesc[35972].list[14] = { actor = "merevinn", animation = "releaved", class = "PlayAnimationTask", flipped = true }
animationsDesc[35972].list[15] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[35972].list[16] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY50_DAY_START10" }
animationsDesc[35972].list[17] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[35972].list[18] = { actor = "ostrand", class = "WalkToTask", target = { x = 1750, y = 1250 } }
animationsDesc[35972].list[19] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[35972].list[20] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[35972].list[21] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[35972].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[35972].list[23] = { class = "EndStoryTask" }
animationsDesc[35972].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, 9 }, { 10, 11 }, 12, 13, { 14, 15 }, 16, 17, { { 18, 19 }, 20 }, { 21, 22 }, 23 }
animationsDesc[35972].treeComments = { { "", { "" }, { "" } }, { "" }, { "" }, { "", { "" } }, { "" } }
animationsDesc[90488] = animationsDesc[90488] or {}
animationsDesc[90488].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[90488].class = "TasksAnimation"
animationsDesc[90488].id = "postShift"
animationsDesc[90488].idx = 90488
animationsDesc[90488].list = animationsDesc[90488].list or {}
animationsDesc[90488].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[90488].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[90488].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 1850, y = 1100 } }
animationsDesc[90488].list[4] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[90488].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1500, y = 1050 } }
animationsDesc[90488].list[6] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[90488].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1280 } }
animationsDesc[90488].list[8] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY50_DAY_END1" }
animationsDesc[90488].list[9] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[90488].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[90488].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90488].list[12] = { class = "Task", duration = 1500 }
animationsDesc[90488].list[13] = { class = "PlayMusicTask", music = "em_intense_stripped" }
animationsDesc[90488].list[14] = { actor = "ilsed", class = "WalkToTask", target = { x = 1900, y = 1150 }, walkAnimation = "run_walk" }
animationsDesc[90488].list[15] = { actor = "ilsed", animation = "desperate", class = "PlayAnimationTask", flipped = true }
animationsDesc[90488].list[16] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY50_DAY_END2" }
animationsDesc[90488].list[17] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[90488].list[18] = { actor = "merevinn", class = "WalkToTask", target = { x = 2600, y = 1300 }, walkAnimation = "walk_run" }
animationsDesc[90488].list[19] = { class = "Task", duration = 300 }
animationsDesc[90488].list[20] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 }, walkAnimation = "run_walk" }
animationsDesc[90488].list[21] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[90488].list[22] = { class = "EndStoryTask" }
animationsDesc[90488].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, 7 }, 8, { { 9, 10 }, 11 }, 12, { 13, { 14, 15 } }, 16, 17, { 18, { 19, 20 } }, 21, 22 }
animationsDesc[90488].treeComments = { { "", { "" }, { "" } }, { "", { "" } }, { "", { "" } }, { "", { "" } } }
