-- The seventh day in the children's ward, a night shift in a thunderstorm: Pirra cannot sleep,
-- Merevinn tells Mister Rabbit the story of the rainy night at the petrol station, and Tovin,
-- who should have been at home, turns up with cocoa to finish it.
animationsDesc = animationsDesc or {}
animationsDesc[72046] = animationsDesc[72046] or {}
animationsDesc[72046].actors = { "merevinn", "ilsed" }
animationsDesc[72046].class = "TasksAnimation"
animationsDesc[72046].id = "preShift"
animationsDesc[72046].idx = 72046
animationsDesc[72046].list = animationsDesc[72046].list or {}
animationsDesc[72046].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[72046].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[72046].list[3] = { class = "PlayMusicTask", music = "em_sweet_sadness_stripped" }
animationsDesc[72046].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[72046].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[72046].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[72046].list[7] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[72046].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[72046].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[72046].list[10] = { actor = "ilsed", animation = "worried2", class = "PlayAnimationTask", flipped = true }
animationsDesc[72046].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY7_DAY_START1" }
animationsDesc[72046].list[12] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[72046].list[13] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY7_DAY_START2" }
animationsDesc[72046].list[14] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[72046].list[15] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[72046].list[16] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[72046].list[17] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[72046].list[18] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[72046].list[19] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[72046].list[20] = { class = "EndStoryTask" }
animationsDesc[72046].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 } }, 10, 11, 12, 13, { { 14, 15, 16 }, { 17, 18 } }, 19, 20 }
animationsDesc[72046].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[72083] = animationsDesc[72083] or {}
animationsDesc[72083].actors = { "merevinn", "pirra", "tovin" }
animationsDesc[72083].class = "TasksAnimation"
animationsDesc[72083].id = "thunder"
animationsDesc[72083].idx = 72083
animationsDesc[72083].list = animationsDesc[72083].list or {}
animationsDesc[72083].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[72083].list[2] = { actor = "pirra", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[72083].list[3] = { actor = "pirra", class = "WalkToTask", target = { x = 860, y = 980 } }
animationsDesc[72083].list[4] = { actor = "pirra", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[72083].list[5] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY7_DAY_START3" }
animationsDesc[72083].list[6] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY7_DAY_START4" }
animationsDesc[72083].list[7] = { actor = "tovin", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[72083].list[8] = { actor = "tovin", class = "WalkToTask", target = { x = 1480, y = 900 } }
animationsDesc[72083].list[9] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[72083].list[10] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY7_DAY_START5" }
animationsDesc[72083].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY7_DAY_START6" }
animationsDesc[72083].list[12] = { actor = "tovin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[72083].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY7_DAY_START7" }
animationsDesc[72083].list[14] = { actor = "pirra", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[72083].list[15] = { actor = "pirra", class = "VisibleTask", visible = false }
animationsDesc[72083].list[16] = { actor = "tovin", class = "WalkToTask", target = { x = 1700, y = 700 } }
animationsDesc[72083].list[17] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[72083].list[18] = { class = "EndStoryTask" }
animationsDesc[72083].tree = { 1, { 2, 3, 4 }, 5, 6, { 7, 8, 9 }, 10, 11, 12, 13, { { 14, 15 }, { 16, 17 }, 18 } }
animationsDesc[72083].treeComments = { { "" }, { "" }, { "", { "" }, { "" } } }
animationsDesc[72119] = animationsDesc[72119] or {}
animationsDesc[72119].actors = { "merevinn", "pirra", "tovin" }
animationsDesc[72119].class = "TasksAnimation"
animationsDesc[72119].id = "postShift"
animationsDesc[72119].idx = 72119
animationsDesc[72119].list = animationsDesc[72119].list or {}
animationsDesc[72119].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[72119].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[72119].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[72119].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[72119].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[72119].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[72119].list[7] = { actor = "tovin", class = "VisibleTask", visible = true }
animationsDesc[72119].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 1480, y = 900 } }
animationsDesc[72119].list[9] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[72119].list[10] = { actor = "pirra", class = "VisibleTask", visible = true }
animationsDesc[72119].list[11] = { actor = "pirra", class = "PositionTask", position = { x = 860, y = 980 } }
animationsDesc[72119].list[12] = { actor = "pirra", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[72119].list[13] = { actor = "pirra", class = "MessageTask", textId = "EP3_DAY7_DAY_END1" }
animationsDesc[72119].list[14] = { actor = "tovin", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[72119].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY7_DAY_END2" }
animationsDesc[72119].list[16] = { actor = "pirra", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[72119].list[17] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[72119].list[18] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY7_DAY_END3" }
animationsDesc[72119].list[19] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[72119].list[20] = { actor = "tovin", class = "MessageTask", textId = "EP3_DAY7_DAY_END4" }
animationsDesc[72119].list[21] = { class = "Task", duration = 500 }
animationsDesc[72119].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[72119].list[23] = { class = "EndStoryTask" }
animationsDesc[72119].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11, 12 } }, 13, 14, 15, { 16, 17 }, 18, 19, 20, 21, 22, 23 }
animationsDesc[72119].treeComments = { { "", { "" }, { "" }, { "" } }, { "" } }
