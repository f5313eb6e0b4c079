-- Merevinn leads her first yoga class on the mats, with Ilsed at the back holding her breath;
-- at the end of the day the class lies where it fell and Ostrand tells her to slow down.
animationsDesc = animationsDesc or {}
animationsDesc[17932] = animationsDesc[17932] or {}
animationsDesc[17932].actors = { "merevinn", "ostrand", "ilsed" }
animationsDesc[17932].class = "TasksAnimation"
animationsDesc[17932].id = "preShift"
animationsDesc[17932].idx = 17932
animationsDesc[17932].list = animationsDesc[17932].list or {}
animationsDesc[17932].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[17932].list[2] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[17932].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[17932].list[4] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[17932].list[5] = { actor = "ostrand", class = "PositionTask", position = { x = 1650, y = 430 } }
animationsDesc[17932].list[6] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[17932].list[7] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 420 } }
animationsDesc[17932].list[8] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[17932].list[9] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1230 } }
animationsDesc[17932].list[10] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY43_DAY_START1" }
animationsDesc[17932].list[11] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[17932].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY43_DAY_START2" }
animationsDesc[17932].list[13] = { actor = "ilsed", class = "WalkToTask", target = { x = 1800, y = 470 } }
animationsDesc[17932].list[14] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[17932].list[15] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY43_DAY_START3" }
animationsDesc[17932].list[16] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[17932].list[17] = { actor = "ilsed", animation = "idle1", class = "PlayAnimationTask", flipped = true }
animationsDesc[17932].list[18] = { class = "Task", duration = 600 }
animationsDesc[17932].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY43_DAY_START4" }
animationsDesc[17932].list[20] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask", flipped = true }
animationsDesc[17932].list[21] = { actor = "ostrand", class = "WalkToTask", target = { x = 1700, y = 1250 } }
animationsDesc[17932].list[22] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[17932].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 1950, y = 720 } }
animationsDesc[17932].list[24] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[17932].list[25] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[17932].list[26] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[17932].list[27] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[17932].list[28] = { class = "EndStoryTask" }
animationsDesc[17932].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8 }, 9 }, 10, 11, 12, { 13, 14 }, 15, { 16, 17 }, 18, 19, 20, { { 21, 22 }, { 23, 24 }, 25 }, { 26, 27 }, 28 }
animationsDesc[17932].treeComments = { { "", { "" }, { "" } }, { "" }, { "" }, { "", { "" }, { "" } }, { "" } }
animationsDesc[55207] = animationsDesc[55207] or {}
animationsDesc[55207].actors = { "merevinn", "ostrand", "ilsed" }
animationsDesc[55207].class = "TasksAnimation"
animationsDesc[55207].id = "postShift"
animationsDesc[55207].idx = 55207
animationsDesc[55207].list = animationsDesc[55207].list or {}
animationsDesc[55207].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[55207].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[55207].list[3] = { actor = "ilsed", class = "PositionTask", position = { x = 1470, y = 430 } }
animationsDesc[55207].list[4] = { actor = "ilsed", animation = "desperate", class = "PlayAnimationTask" }
animationsDesc[55207].list[5] = { actor = "ostrand", class = "VisibleTask", visible = true }
animationsDesc[55207].list[6] = { actor = "ostrand", class = "PositionTask", position = { x = 1650, y = 450 } }
animationsDesc[55207].list[7] = { actor = "ostrand", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[55207].list[8] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 440 } }
animationsDesc[55207].list[9] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[55207].list[10] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY43_DAY_END1" }
animationsDesc[55207].list[11] = { actor = "ostrand", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[55207].list[12] = { actor = "ostrand", class = "MessageTask", textId = "EP5_DAY43_DAY_END2" }
animationsDesc[55207].list[13] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[55207].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY43_DAY_END3" }
animationsDesc[55207].list[15] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[55207].list[16] = { class = "EndStoryTask" }
animationsDesc[55207].tree = { 1, { 2, { 3, 4 }, { 5, 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16 }
animationsDesc[55207].treeComments = { { "", { "" }, { "" }, { "" } } }
