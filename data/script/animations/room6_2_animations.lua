-- Weylin's twelve exercises in colours, and Tovin's opinion of the rubber ball. During the
-- shift Pirra comes back out of her plaster and challenges him to a race to the window.
animationsDesc = animationsDesc or {}
animationsDesc[46021] = animationsDesc[46021] or {}
animationsDesc[46021].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46021].class = "TasksAnimation"
animationsDesc[46021].id = "preShift"
animationsDesc[46021].idx = 46021
animationsDesc[46021].list = animationsDesc[46021].list or {}
animationsDesc[46021].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46021].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46021].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[46021].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46021].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46021].list[6] = { actor = "weylin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46021].list[7] = { actor = "weylin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46021].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 1800, y = 950 } }
animationsDesc[46021].list[9] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46021].list[10] = { actor = "weylin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[46021].list[11] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY2_DAY_START1" }
animationsDesc[46021].list[12] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[46021].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY2_DAY_START2" }
animationsDesc[46021].list[14] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46021].list[15] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY2_DAY_START3" }
animationsDesc[46021].list[16] = { actor = "merevinn", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[46021].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY2_DAY_START4" }
animationsDesc[46021].list[18] = { actor = "tovin", animation = "super_annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[46021].list[19] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY2_DAY_START5" }
animationsDesc[46021].list[20] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46021].list[21] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46021].list[22] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46021].list[23] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46021].list[24] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46021].list[25] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46021].list[26] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46021].list[27] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46021].list[28] = { class = "EndStoryTask" }
animationsDesc[46021].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, { { 20, 21 }, { 22, 23 }, { 24, 25 } }, { 26, 27 }, 28 }
animationsDesc[46021].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46022] = animationsDesc[46022] or {}
animationsDesc[46022].actors = { "merevinn", "tovin", "pirra" }
animationsDesc[46022].class = "TasksAnimation"
animationsDesc[46022].id = "pirraIsBack"
animationsDesc[46022].idx = 46022
animationsDesc[46022].list = animationsDesc[46022].list or {}
animationsDesc[46022].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46022].list[2] = { actor = "pirra", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46022].list[3] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46022].list[4] = { actor = "pirra", class = "WalkToTask", target = { x = 1750, y = 1000 } }
animationsDesc[46022].list[5] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46022].list[6] = { actor = "pirra", class = "MessageTask", textId = "EP5_DAY2_DAY_START6" }
animationsDesc[46022].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY2_DAY_START7" }
animationsDesc[46022].list[8] = { actor = "tovin", class = "WalkToTask", target = { x = 1950, y = 1050 } }
animationsDesc[46022].list[9] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46022].list[10] = { actor = "pirra", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[46022].list[11] = { actor = "pirra", class = "MessageTask", textId = "EP5_DAY2_DAY_START8" }
animationsDesc[46022].list[12] = { actor = "tovin", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46022].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY2_DAY_START9" }
animationsDesc[46022].list[14] = { actor = "pirra", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46022].list[15] = { actor = "pirra", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46022].list[16] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46022].list[17] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46022].list[18] = { class = "EndStoryTask" }
animationsDesc[46022].tree = { 1, { { 2, 3 } }, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, { { 14, 15 }, { 16, 17 } }, 18 }
animationsDesc[46022].treeComments = { { "", { "" } }, { "", { "" }, { "" } } }
animationsDesc[46023] = animationsDesc[46023] or {}
animationsDesc[46023].actors = { "merevinn", "tovin", "weylin", "pirra" }
animationsDesc[46023].class = "TasksAnimation"
animationsDesc[46023].id = "postShift"
animationsDesc[46023].idx = 46023
animationsDesc[46023].list = animationsDesc[46023].list or {}
animationsDesc[46023].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46023].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46023].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46023].list[4] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46023].list[5] = { actor = "pirra", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46023].list[6] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46023].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 1800, y = 950 } }
animationsDesc[46023].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46023].list[9] = { actor = "weylin", class = "PositionTask", position = { x = 1650, y = 1150 } }
animationsDesc[46023].list[10] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46023].list[11] = { actor = "pirra", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[46023].list[12] = { actor = "pirra", class = "MessageTask", textId = "EP5_DAY2_DAY_END1" }
animationsDesc[46023].list[13] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[46023].list[14] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY2_DAY_END2" }
animationsDesc[46023].list[15] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46023].list[16] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY2_DAY_END3" }
animationsDesc[46023].list[17] = { actor = "merevinn", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[46023].list[18] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY2_DAY_END4" }
animationsDesc[46023].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46023].list[20] = { class = "EndStoryTask" }
animationsDesc[46023].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 9, 10 } }, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }
animationsDesc[46023].treeComments = { { "", { "" }, { "" }, { "" }, { "" } } }
