-- Mrs Varrado's baby is on its way: Mr Varrado runs in, Ostrand takes the mother to the couch
-- with Merevinn beside her, and when the little one is settled it is a girl. In the evening
-- Tovin owns up to fainting at his own first delivery.
animationsDesc = animationsDesc or {}
animationsDesc[19077] = animationsDesc[19077] or {}
animationsDesc[19077].actors = {}
animationsDesc[19077].class = "TasksAnimation"
animationsDesc[19077].id = "eventStart"
animationsDesc[19077].idx = 19077
animationsDesc[19077].list = animationsDesc[19077].list or {}
animationsDesc[19077].list[1] = { class = "TriggerTask", name = "babyOnItsWay", trigger = "animation" }
animationsDesc[19077].tree = { 1 }
animationsDesc[19077].treeComments = {}
animationsDesc[24815] = animationsDesc[24815] or {}
animationsDesc[24815].actors = { "ostrand", "tovin" }
animationsDesc[24815].class = "TasksAnimation"
animationsDesc[24815].id = "preShift"
animationsDesc[24815].idx = 24815
animationsDesc[24815].list = animationsDesc[24815].list or {}
animationsDesc[24815].list[1] = { actor = "tovin", class = "PositionTask", position = { x = 2150, y = 1060 } }
animationsDesc[24815].list[2] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[24815].list[3] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[24815].list[4] = { actor = "ostrand", class = "PositionTask", position = { x = 1650, y = 1250 } }
animationsDesc[24815].list[5] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[24815].tree = { { { 1, 2 }, { 3, 4, 5 } } }
animationsDesc[24815].treeComments = { { "", { "" }, { "" } } }
animationsDesc[41553] = animationsDesc[41553] or {}
animationsDesc[41553].actors = { "ostrand", "mr_varrado", "mrs_varrado" }
animationsDesc[41553].class = "TasksAnimation"
animationsDesc[41553].id = "babyOnItsWay"
animationsDesc[41553].idx = 41553
animationsDesc[41553].list = animationsDesc[41553].list or {}
animationsDesc[41553].list[1] = { actor = "mr_varrado", class = "PositionTask", position = { x = 2600, y = 1280 } }
animationsDesc[41553].list[2] = { actor = "mrs_varrado", class = "PositionTask", position = { x = 2650, y = 1320 } }
animationsDesc[41553].list[3] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 1900, y = 1150 }, walkAnimation = "run_walk" }
animationsDesc[41553].list[4] = { actor = "mr_varrado", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[41553].list[5] = { class = "Task", duration = 500 }
animationsDesc[41553].list[6] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 2050, y = 1200 } }
animationsDesc[41553].list[7] = { actor = "mrs_varrado", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41553].list[8] = { actor = "mr_varrado", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START1" }
animationsDesc[41553].list[9] = { actor = "ostrand", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START2" }
animationsDesc[41553].list[10] = { actor = "ostrand", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START3" }
animationsDesc[41553].list[11] = { actor = "mrs_varrado", class = "WalkToTask", target = { x = 900, y = 1010 } }
animationsDesc[41553].list[12] = { class = "Task", duration = 300 }
animationsDesc[41553].list[13] = { actor = "mr_varrado", class = "WalkToTask", target = { x = 1030, y = 1040 } }
animationsDesc[41553].list[14] = { actor = "ostrand", class = "WalkToTask", target = { x = 780, y = 1000 } }
animationsDesc[41553].list[15] = { actor = "ostrand", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START4" }
animationsDesc[41553].list[16] = { actor = "mrs_varrado", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START5" }
animationsDesc[41553].tree = { { 1, 2 }, { { 3, 4 }, { 5, 6, 7 } }, 8, 9, 10, { 11, { 12, 13 }, 14 }, 15, 16 }
animationsDesc[41553].treeComments = { { "" }, { "", { "" }, { "" } }, { "", { "" } } }
animationsDesc[52950] = animationsDesc[52950] or {}
animationsDesc[52950].actors = { "ostrand", "mr_varrado" }
animationsDesc[52950].class = "TasksAnimation"
animationsDesc[52950].id = "eventWon"
animationsDesc[52950].idx = 52950
animationsDesc[52950].list = animationsDesc[52950].list or {}
animationsDesc[52950].list[1] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[52950].list[2] = { actor = "ostrand", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START6" }
animationsDesc[52950].list[3] = { actor = "mr_varrado", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[52950].list[4] = { actor = "mr_varrado", class = "MessageTask", duration = 3500, needsClick = false, textId = "EP5_DAY48_DAY_START7" }
animationsDesc[52950].tree = { { 1, 2 }, { 3, 4 } }
animationsDesc[52950].treeComments = { { "" }, { "" } }
animationsDesc[80642] = animationsDesc[80642] or {}
animationsDesc[80642].actors = { "merevinn", "ostrand", "tovin", "mr_varrado", "mrs_varrado" }
animationsDesc[80642].class = "TasksAnimation"
animationsDesc[80642].id = "postShift"
animationsDesc[80642].idx = 80642
animationsDesc[80642].list = animationsDesc[80642].list or {}
animationsDesc[80642].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[80642].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[80642].list[3] = { actor = "mrs_varrado", class = "PositionTask", position = { x = 900, y = 1010 } }
animationsDesc[80642].list[4] = { actor = "mrs_varrado", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[80642].list[5] = { actor = "mr_varrado", class = "PositionTask", position = { x = 1030, y = 1040 } }
animationsDesc[80642].list[6] = { actor = "mr_varrado", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[80642].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1250, y = 1050 } }
animationsDesc[80642].list[8] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[80642].list[9] = { actor = "tovin", class = "PositionTask", position = { x = 1500, y = 1100 } }
animationsDesc[80642].list[10] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[80642].list[11] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[80642].list[12] = { actor = "ostrand", class = "PositionTask", position = { x = 700, y = 1050 } }
animationsDesc[80642].list[13] = { actor = "ostrand", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[80642].list[14] = { actor = "mrs_varrado", class = "MessageTask", textId = "EP5_DAY48_DAY_END1" }
animationsDesc[80642].list[15] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[80642].list[16] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[80642].list[17] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY48_DAY_END2" }
animationsDesc[80642].list[18] = { actor = "merevinn", animation = "blownaway", class = "PlayAnimationTask" }
animationsDesc[80642].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY48_DAY_END3" }
animationsDesc[80642].list[20] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[80642].list[21] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY48_DAY_END4" }
animationsDesc[80642].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[80642].list[23] = { class = "EndStoryTask" }
animationsDesc[80642].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 9, 10 }, { 11, 12, 13 } }, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 }
animationsDesc[80642].treeComments = { { "", { "" }, { "" }, { "" }, { "" }, { "" } } }
