-- The eighth day in the research ward: Mister Bramo's rolls and Tovin's worry about his
-- dizzy spells, the microscope lamp that goes out in the middle of a blood count, and an
-- evening of his unclear tests. Its balloons close by themselves, so that the shift is
-- never held up.
animationsDesc = animationsDesc or {}
animationsDesc[14603] = animationsDesc[14603] or {}
animationsDesc[14603].actors = { "merevinn", "ilsed", "tovin" }
animationsDesc[14603].class = "TasksAnimation"
animationsDesc[14603].id = "preShift"
animationsDesc[14603].idx = 14603
animationsDesc[14603].list = animationsDesc[14603].list or {}
animationsDesc[14603].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[14603].list[2] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[14603].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[14603].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[14603].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[14603].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[14603].list[7] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[14603].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 2584, y = 726 } }
animationsDesc[14603].list[9] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[14603].list[10] = { actor = "ilsed", class = "MessageTask", duration = 5300, needsClick = false, textId = "EP1_DAY8_DAY_START1", tipSide = "left" }
animationsDesc[14603].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 1640, y = 726 } }
animationsDesc[14603].list[12] = { actor = "tovin", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[14603].list[13] = { actor = "tovin", class = "MessageTask", duration = 5100, needsClick = false, textId = "EP1_DAY8_DAY_START2", tipSide = "left" }
animationsDesc[14603].list[14] = { actor = "merevinn", animation = "intought", class = "PlayAnimationTask" }
animationsDesc[14603].list[15] = { actor = "merevinn", class = "MessageTask", duration = 4600, needsClick = false, textId = "EP1_DAY8_DAY_START3" }
animationsDesc[14603].list[16] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[14603].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[14603].list[18] = { class = "Task", duration = 300 }
animationsDesc[14603].list[19] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[14603].list[20] = { class = "Task", duration = 500 }
animationsDesc[14603].list[21] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[14603].list[22] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[14603].list[23] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[14603].list[24] = { class = "EndStoryTask" }
animationsDesc[14603].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, { 17, { 18, 19 }, { 20, 21, 22 } }, 23, 24 }
animationsDesc[14603].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[47358] = animationsDesc[47358] or {}
animationsDesc[47358].actors = { "merevinn", "tovin" }
animationsDesc[47358].class = "TasksAnimation"
animationsDesc[47358].id = "eventStart"
animationsDesc[47358].idx = 47358
animationsDesc[47358].list = animationsDesc[47358].list or {}
animationsDesc[47358].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[47358].list[2] = { actor = "tovin", class = "PositionTask", position = { x = 1900, y = 1300 } }
animationsDesc[47358].list[3] = { actor = "merevinn", animation = "shocked", class = "PlayAnimationTask" }
animationsDesc[47358].list[4] = { actor = "merevinn", class = "MessageTask", duration = 4600, needsClick = false, textId = "EP1_DAY8_DAY_START4" }
animationsDesc[47358].list[5] = { actor = "tovin", class = "WalkToTask", target = { x = 1600, y = 1000 } }
animationsDesc[47358].list[6] = { actor = "tovin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[47358].list[7] = { actor = "tovin", class = "MessageTask", duration = 5400, needsClick = false, textId = "EP1_DAY8_DAY_START5", tipSide = "left" }
animationsDesc[47358].list[8] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[47358].list[9] = { class = "EndStoryTask" }
animationsDesc[47358].list[10] = { actor = "tovin", class = "WalkToTask", target = { x = 2584, y = 726 } }
animationsDesc[47358].tree = { 1, { 2, 3 }, 4, 5, 6, 7, 8, 9, 10 }
animationsDesc[47358].treeComments = { { "" } }
animationsDesc[83927] = animationsDesc[83927] or {}
animationsDesc[83927].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[83927].class = "TasksAnimation"
animationsDesc[83927].id = "postShift"
animationsDesc[83927].idx = 83927
animationsDesc[83927].list = animationsDesc[83927].list or {}
animationsDesc[83927].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[83927].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[83927].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1007, y = 733 } }
animationsDesc[83927].list[4] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[83927].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1330, y = 735 } }
animationsDesc[83927].list[6] = { actor = "tovin", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[83927].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 1640, y = 726 } }
animationsDesc[83927].list[8] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[83927].list[9] = { actor = "tovin", class = "MessageTask", duration = 5400, needsClick = false, textId = "EP1_DAY8_DAY_END1", tipSide = "left" }
animationsDesc[83927].list[10] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[83927].list[11] = { actor = "merevinn", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP1_DAY8_DAY_END2" }
animationsDesc[83927].list[12] = { actor = "ilsed", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[83927].list[13] = { actor = "ilsed", class = "MessageTask", duration = 5000, needsClick = false, textId = "EP1_DAY8_DAY_END3", tipSide = "left" }
animationsDesc[83927].list[14] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[83927].list[15] = { actor = "tovin", class = "MessageTask", duration = 4200, needsClick = false, textId = "EP1_DAY8_DAY_END4", tipSide = "left" }
animationsDesc[83927].list[16] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[83927].list[17] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[83927].list[18] = { class = "Task", duration = 800 }
animationsDesc[83927].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[83927].list[20] = { class = "EndStoryTask" }
animationsDesc[83927].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, { 16, 17 }, 18, 19, 20 }
animationsDesc[83927].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
