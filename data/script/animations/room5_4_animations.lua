-- The day of Mister Norvel's eleven-page questionnaire: the desk jams with the forms inside as
-- the ward opens, and Merevinn gets it open while Ostrand keeps everyone calm; in the evening
-- Ilsed has big news: Tovin is back tomorrow.
animationsDesc = animationsDesc or {}
animationsDesc[15248] = animationsDesc[15248] or {}
animationsDesc[15248].actors = {}
animationsDesc[15248].class = "TasksAnimation"
animationsDesc[15248].id = "eventStart"
animationsDesc[15248].idx = 15248
animationsDesc[15248].list = animationsDesc[15248].list or {}
animationsDesc[15248].list[1] = { class = "TriggerTask", name = "deskJams", trigger = "animation" }
animationsDesc[15248].tree = { 1 }
animationsDesc[15248].treeComments = {}
animationsDesc[29361] = animationsDesc[29361] or {}
animationsDesc[29361].actors = { "ostrand", "ilsed" }
animationsDesc[29361].class = "TasksAnimation"
animationsDesc[29361].id = "preShift"
animationsDesc[29361].idx = 29361
animationsDesc[29361].list = animationsDesc[29361].list or {}
animationsDesc[29361].list[1] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[29361].list[2] = { actor = "ostrand", class = "PositionTask", position = { x = 1650, y = 1250 } }
animationsDesc[29361].list[3] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[29361].list[4] = { actor = "ilsed", class = "PositionTask", position = { x = 1950, y = 1150 } }
animationsDesc[29361].tree = { { { 1, 2, 3 }, 4 } }
animationsDesc[29361].treeComments = { { "", { "" } } }
animationsDesc[37402] = animationsDesc[37402] or {}
animationsDesc[37402].actors = { "merevinn", "ostrand", "ilsed" }
animationsDesc[37402].class = "TasksAnimation"
animationsDesc[37402].id = "deskJams"
animationsDesc[37402].idx = 37402
animationsDesc[37402].list = animationsDesc[37402].list or {}
animationsDesc[37402].list[1] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[37402].list[2] = { actor = "ilsed", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY44_DAY_START1" }
animationsDesc[37402].list[3] = { actor = "ostrand", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY44_DAY_START2" }
animationsDesc[37402].list[4] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[37402].list[5] = { actor = "ilsed", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY44_DAY_START3" }
animationsDesc[37402].list[6] = { actor = "merevinn", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY44_DAY_START4" }
animationsDesc[37402].list[7] = { actor = "ilsed", class = "WalkToTask", target = { x = 1950, y = 720 } }
animationsDesc[37402].tree = { 1, 2, 3, { 4, 5 }, 6, 7 }
animationsDesc[37402].treeComments = { { "" } }
animationsDesc[47716] = animationsDesc[47716] or {}
animationsDesc[47716].actors = { "merevinn", "ostrand" }
animationsDesc[47716].class = "TasksAnimation"
animationsDesc[47716].id = "eventWon"
animationsDesc[47716].idx = 47716
animationsDesc[47716].list = animationsDesc[47716].list or {}
animationsDesc[47716].list[1] = { actor = "merevinn", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY44_DAY_START5" }
animationsDesc[47716].list[2] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[47716].list[3] = { actor = "ostrand", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY44_DAY_START6" }
animationsDesc[47716].tree = { 1, { 2, 3 } }
animationsDesc[47716].treeComments = { { "" } }
animationsDesc[66831] = animationsDesc[66831] or {}
animationsDesc[66831].actors = { "merevinn", "ostrand", "ilsed" }
animationsDesc[66831].class = "TasksAnimation"
animationsDesc[66831].id = "postShift"
animationsDesc[66831].idx = 66831
animationsDesc[66831].list = animationsDesc[66831].list or {}
animationsDesc[66831].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[66831].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[66831].list[3] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[66831].list[4] = { actor = "ostrand", class = "PositionTask", position = { x = 1700, y = 1250 } }
animationsDesc[66831].list[5] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[66831].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 1400, y = 1200 } }
animationsDesc[66831].list[7] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[66831].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1280 } }
animationsDesc[66831].list[9] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY44_DAY_END1" }
animationsDesc[66831].list[10] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[66831].list[11] = { actor = "ilsed", class = "WalkToTask", target = { x = 1950, y = 1150 }, walkAnimation = "run_walk" }
animationsDesc[66831].list[12] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[66831].list[13] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY44_DAY_END2" }
animationsDesc[66831].list[14] = { actor = "merevinn", animation = "releaved", class = "PlayAnimationTask" }
animationsDesc[66831].list[15] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[66831].list[16] = { class = "EndStoryTask" }
animationsDesc[66831].tree = { 1, { 2, { 3, 4, 5 }, { 6, 7 }, 8 }, 9, 10, { 11, 12 }, 13, 14, 15, 16 }
animationsDesc[66831].treeComments = { { "", { "" }, { "" } }, { "" } }
