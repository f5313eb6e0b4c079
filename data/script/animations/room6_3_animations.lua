-- Haskel visits his brother with grapes, a towel and a mirror, and is talked onto a bicycle.
-- Halfway through the shift his legs give out and Tovin laughs for the first time since the ice.
animationsDesc = animationsDesc or {}
animationsDesc[46031] = animationsDesc[46031] or {}
animationsDesc[46031].actors = { "merevinn", "tovin", "weylin", "haskel" }
animationsDesc[46031].class = "TasksAnimation"
animationsDesc[46031].id = "preShift"
animationsDesc[46031].idx = 46031
animationsDesc[46031].list = animationsDesc[46031].list or {}
animationsDesc[46031].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46031].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46031].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[46031].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46031].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46031].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46031].list[7] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46031].list[8] = { actor = "weylin", class = "PositionTask", position = { x = 1700, y = 1150 } }
animationsDesc[46031].list[9] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46031].list[10] = { actor = "haskel", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46031].list[11] = { actor = "haskel", class = "WalkToTask", target = { x = 1800, y = 950 } }
animationsDesc[46031].list[12] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46031].list[13] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY3_DAY_START1" }
animationsDesc[46031].list[14] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask" }
animationsDesc[46031].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY3_DAY_START2" }
animationsDesc[46031].list[16] = { actor = "weylin", animation = "happy_question", class = "PlayAnimationTask", flipped = true }
animationsDesc[46031].list[17] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY3_DAY_START3" }
animationsDesc[46031].list[18] = { actor = "haskel", animation = "intought", class = "PlayAnimationTask", flipped = true }
animationsDesc[46031].list[19] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY3_DAY_START4" }
animationsDesc[46031].list[20] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46031].list[21] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46031].list[22] = { actor = "haskel", class = "WalkToTask", target = { x = 1450, y = 1230 } }
animationsDesc[46031].list[23] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46031].list[24] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46031].list[25] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46031].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46031].list[27] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46031].list[28] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46031].list[29] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46031].list[30] = { class = "EndStoryTask" }
animationsDesc[46031].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 }, 10 }, 11, 12, 13, 14, 15, 16, 17, 18, 19, { { 20, 21 }, { 22, 23 }, { 24, 25 }, { 26, 27 } }, { 28, 29 }, 30 }
animationsDesc[46031].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46032] = animationsDesc[46032] or {}
animationsDesc[46032].actors = { "merevinn", "tovin", "weylin", "haskel" }
animationsDesc[46032].class = "TasksAnimation"
animationsDesc[46032].id = "haskelOnTheBicycle"
animationsDesc[46032].idx = 46032
animationsDesc[46032].list = animationsDesc[46032].list or {}
animationsDesc[46032].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46032].list[2] = { actor = "tovin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46032].list[3] = { actor = "haskel", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[46032].list[4] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY3_DAY_START5" }
animationsDesc[46032].list[5] = { actor = "merevinn", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[46032].list[6] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY3_DAY_START6" }
animationsDesc[46032].list[7] = { actor = "tovin", class = "WalkToTask", target = { x = 1750, y = 1150 } }
animationsDesc[46032].list[8] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46032].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY3_DAY_START7" }
animationsDesc[46032].list[10] = { actor = "weylin", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[46032].list[11] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY3_DAY_START8" }
animationsDesc[46032].list[12] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46032].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY3_DAY_START9" }
animationsDesc[46032].list[14] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46032].list[15] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46032].list[16] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46032].list[17] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46032].list[18] = { class = "EndStoryTask" }
animationsDesc[46032].tree = { 1, { 2, 3 }, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, { { 14, 15 }, 16, 17 }, 18 }
animationsDesc[46032].treeComments = { { "" }, { "", { "" } } }
animationsDesc[46033] = animationsDesc[46033] or {}
animationsDesc[46033].actors = { "merevinn", "tovin", "haskel" }
animationsDesc[46033].class = "TasksAnimation"
animationsDesc[46033].id = "postShift"
animationsDesc[46033].idx = 46033
animationsDesc[46033].list = animationsDesc[46033].list or {}
animationsDesc[46033].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46033].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46033].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46033].list[4] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46033].list[5] = { actor = "haskel", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46033].list[6] = { actor = "haskel", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[46033].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 1800, y = 950 } }
animationsDesc[46033].list[8] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46033].list[9] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY3_DAY_END1" }
animationsDesc[46033].list[10] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46033].list[11] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY3_DAY_END2" }
animationsDesc[46033].list[12] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[46033].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY3_DAY_END3" }
animationsDesc[46033].list[14] = { actor = "tovin", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46033].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY3_DAY_END4" }
animationsDesc[46033].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46033].list[17] = { class = "EndStoryTask" }
animationsDesc[46033].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[46033].treeComments = { { "", { "" }, { "" }, { "" } } }
