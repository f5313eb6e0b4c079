-- The seventh day in the research ward: samples day, the centrifuge that groans all week
-- and stops dead at the start of the shift, and an evening proud of a screwdriver. Its
-- balloons close by themselves, so that the shift is never held up.
animationsDesc = animationsDesc or {}
animationsDesc[21844] = animationsDesc[21844] or {}
animationsDesc[21844].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[21844].class = "TasksAnimation"
animationsDesc[21844].id = "preShift"
animationsDesc[21844].idx = 21844
animationsDesc[21844].list = animationsDesc[21844].list or {}
animationsDesc[21844].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[21844].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[21844].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[21844].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[21844].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21844].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[21844].list[7] = { actor = "tovin", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[21844].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[21844].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[21844].list[10] = { actor = "tovin", class = "MessageTask", duration = 4600, needsClick = false, textId = "EP1_DAY7_DAY_START1", tipSide = "left" }
animationsDesc[21844].list[11] = { actor = "merevinn", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[21844].list[12] = { actor = "merevinn", class = "MessageTask", duration = 4300, needsClick = false, textId = "EP1_DAY7_DAY_START2" }
animationsDesc[21844].list[13] = { actor = "ilsed", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[21844].list[14] = { class = "Task", duration = 300 }
animationsDesc[21844].list[15] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[21844].list[16] = { actor = "ilsed", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[21844].list[17] = { actor = "ilsed", class = "MessageTask", duration = 4700, needsClick = false, textId = "EP1_DAY7_DAY_START3", tipSide = "left" }
animationsDesc[21844].list[18] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[21844].list[19] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[21844].list[20] = { class = "Task", duration = 300 }
animationsDesc[21844].list[21] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[21844].list[22] = { class = "Task", duration = 500 }
animationsDesc[21844].list[23] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[21844].list[24] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[21844].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[21844].list[26] = { class = "EndStoryTask" }
animationsDesc[21844].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, { 13, { 14, 15 } }, 16, 17, 18, { 19, { 20, 21 }, { 22, 23, 24 } }, 25, 26 }
animationsDesc[21844].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" } }, { "", { "" }, { "" } } }
animationsDesc[52170] = animationsDesc[52170] or {}
animationsDesc[52170].actors = { "ilsed", "tovin" }
animationsDesc[52170].class = "TasksAnimation"
animationsDesc[52170].id = "eventStart"
animationsDesc[52170].idx = 52170
animationsDesc[52170].list = animationsDesc[52170].list or {}
animationsDesc[52170].list[1] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[52170].list[2] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[52170].list[3] = { actor = "ilsed", class = "WalkToTask", target = { x = 1480, y = 1330 }, walkAnimation = "run_walk" }
animationsDesc[52170].list[4] = { actor = "ilsed", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[52170].list[5] = { actor = "ilsed", class = "MessageTask", duration = 4400, needsClick = false, textId = "EP1_DAY7_DAY_START4", tipSide = "left" }
animationsDesc[52170].list[6] = { actor = "tovin", class = "WalkToTask", target = { x = 1660, y = 1240 } }
animationsDesc[52170].list[7] = { actor = "tovin", animation = "tovin_point", class = "PlayAnimationTask", flipped = true }
animationsDesc[52170].list[8] = { actor = "tovin", class = "MessageTask", duration = 5500, needsClick = false, textId = "EP1_DAY7_DAY_START5", tipSide = "left" }
animationsDesc[52170].list[9] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[52170].list[10] = { class = "Task", duration = 400 }
animationsDesc[52170].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[52170].tree = { { 1, 2 }, 3, 4, 5, 6, 7, 8, { 9, { 10, 11 } } }
animationsDesc[52170].treeComments = { { "" }, { "", { "" } } }
animationsDesc[86439] = animationsDesc[86439] or {}
animationsDesc[86439].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[86439].class = "TasksAnimation"
animationsDesc[86439].id = "postShift"
animationsDesc[86439].idx = 86439
animationsDesc[86439].list = animationsDesc[86439].list or {}
animationsDesc[86439].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[86439].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[86439].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[86439].list[4] = { actor = "merevinn", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[86439].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[86439].list[6] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[86439].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 1640, y = 726 } }
animationsDesc[86439].list[8] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[86439].list[9] = { actor = "merevinn", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP1_DAY7_DAY_END1" }
animationsDesc[86439].list[10] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[86439].list[11] = { actor = "tovin", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP1_DAY7_DAY_END2", tipSide = "left" }
animationsDesc[86439].list[12] = { actor = "ilsed", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[86439].list[13] = { actor = "ilsed", class = "MessageTask", duration = 4900, needsClick = false, textId = "EP1_DAY7_DAY_END3", tipSide = "left" }
animationsDesc[86439].list[14] = { actor = "merevinn", animation = "deceiving", class = "PlayAnimationTask" }
animationsDesc[86439].list[15] = { actor = "merevinn", class = "MessageTask", duration = 3000, needsClick = false, textId = "EP1_DAY7_DAY_END4" }
animationsDesc[86439].list[16] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[86439].list[17] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[86439].list[18] = { class = "Task", duration = 800 }
animationsDesc[86439].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[86439].list[20] = { class = "EndStoryTask" }
animationsDesc[86439].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, { 16, 17 }, 18, 19, 20 }
animationsDesc[86439].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
