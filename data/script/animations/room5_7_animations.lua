-- Tovin wants to do the scans sitting down; the disinfection table breaks down and Merevinn
-- mends it, and finds him out of breath from watching. In the evening he goes pale standing
-- up and says it is the hip.
animationsDesc = animationsDesc or {}
animationsDesc[22594] = animationsDesc[22594] or {}
animationsDesc[22594].actors = {}
animationsDesc[22594].class = "TasksAnimation"
animationsDesc[22594].id = "eventStart"
animationsDesc[22594].idx = 22594
animationsDesc[22594].list = animationsDesc[22594].list or {}
animationsDesc[22594].list[1] = { class = "TriggerTask", name = "tableBreaks", trigger = "animation" }
animationsDesc[22594].tree = { 1 }
animationsDesc[22594].treeComments = {}
animationsDesc[31870] = animationsDesc[31870] or {}
animationsDesc[31870].actors = { "ostrand", "tovin" }
animationsDesc[31870].class = "TasksAnimation"
animationsDesc[31870].id = "preShift"
animationsDesc[31870].idx = 31870
animationsDesc[31870].list = animationsDesc[31870].list or {}
animationsDesc[31870].list[1] = { actor = "tovin", class = "PositionTask", position = { x = 2150, y = 1060 } }
animationsDesc[31870].list[2] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[31870].list[3] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[31870].list[4] = { actor = "ostrand", class = "PositionTask", position = { x = 1650, y = 1250 } }
animationsDesc[31870].list[5] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[31870].tree = { { { 1, 2 }, { 3, 4, 5 } } }
animationsDesc[31870].treeComments = { { "", { "" }, { "" } } }
animationsDesc[44128] = animationsDesc[44128] or {}
animationsDesc[44128].actors = { "merevinn", "ostrand", "ilsed", "tovin" }
animationsDesc[44128].class = "TasksAnimation"
animationsDesc[44128].id = "tableBreaks"
animationsDesc[44128].idx = 44128
animationsDesc[44128].list = animationsDesc[44128].list or {}
animationsDesc[44128].list[1] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1280 } }
animationsDesc[44128].list[2] = { actor = "tovin", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY47_DAY_START1" }
animationsDesc[44128].list[3] = { actor = "merevinn", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY47_DAY_START2" }
animationsDesc[44128].list[4] = { actor = "ilsed", class = "WalkToTask", target = { x = 1500, y = 1100 }, walkAnimation = "run_walk" }
animationsDesc[44128].list[5] = { actor = "ilsed", animation = "desperate", class = "PlayAnimationTask" }
animationsDesc[44128].list[6] = { actor = "ilsed", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY47_DAY_START3" }
animationsDesc[44128].list[7] = { actor = "merevinn", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY47_DAY_START4" }
animationsDesc[44128].list[8] = { actor = "ilsed", class = "WalkToTask", target = { x = 1950, y = 720 } }
animationsDesc[44128].tree = { 1, 2, 3, { 4, 5 }, 6, 7, 8 }
animationsDesc[44128].treeComments = { { "" } }
animationsDesc[58103] = animationsDesc[58103] or {}
animationsDesc[58103].actors = { "merevinn", "tovin" }
animationsDesc[58103].class = "TasksAnimation"
animationsDesc[58103].id = "eventWon"
animationsDesc[58103].idx = 58103
animationsDesc[58103].list = animationsDesc[58103].list or {}
animationsDesc[58103].list[1] = { actor = "merevinn", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY47_DAY_START5" }
animationsDesc[58103].list[2] = { actor = "tovin", animation = "cane_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[58103].list[3] = { actor = "tovin", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY47_DAY_START6" }
animationsDesc[58103].tree = { 1, { 2, 3 } }
animationsDesc[58103].treeComments = { { "" } }
animationsDesc[73360] = animationsDesc[73360] or {}
animationsDesc[73360].actors = { "merevinn", "tovin" }
animationsDesc[73360].class = "TasksAnimation"
animationsDesc[73360].id = "postShift"
animationsDesc[73360].idx = 73360
animationsDesc[73360].list = animationsDesc[73360].list or {}
animationsDesc[73360].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[73360].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[73360].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 1900, y = 1150 } }
animationsDesc[73360].list[4] = { actor = "tovin", animation = "tovin_discomfort1", class = "PlayAnimationTask", flipped = true }
animationsDesc[73360].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1550, y = 1100 } }
animationsDesc[73360].list[6] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[73360].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY47_DAY_END1" }
animationsDesc[73360].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[73360].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY47_DAY_END2" }
animationsDesc[73360].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[73360].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[73360].list[12] = { actor = "merevinn", animation = "worried2", class = "PlayAnimationTask" }
animationsDesc[73360].list[13] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[73360].list[14] = { class = "EndStoryTask" }
animationsDesc[73360].tree = { 1, { 2, { 3, 4 }, { 5, 6 } }, 7, 8, 9, { { 10, 11 }, 12 }, 13, 14 }
animationsDesc[73360].treeComments = { { "", { "" }, { "" } }, { "", { "" } } }
