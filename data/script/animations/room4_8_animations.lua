-- Haskel worries about his brother's night shifts, Tovin passes through grey and won't sit
-- down, and in the evening Haskel tells Merevinn why he became a skin doctor.
animationsDesc = animationsDesc or {}
animationsDesc[41380] = animationsDesc[41380] or {}
animationsDesc[41380].actors = { "merevinn", "haskel" }
animationsDesc[41380].class = "TasksAnimation"
animationsDesc[41380].id = "preShift"
animationsDesc[41380].idx = 41380
animationsDesc[41380].list = animationsDesc[41380].list or {}
animationsDesc[41380].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41380].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41380].list[3] = { class = "PlayMusicTask", music = "em_sweet_sadness_stripped" }
animationsDesc[41380].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1660, y = 940 } }
animationsDesc[41380].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41380].list[6] = { actor = "haskel", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[41380].list[7] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41380].list[8] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY38_DAY_START1" }
animationsDesc[41380].list[9] = { actor = "haskel", animation = "sad", class = "PlayAnimationTask", flipped = true }
animationsDesc[41380].list[10] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY38_DAY_START2" }
animationsDesc[41380].list[11] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41380].list[12] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41380].list[13] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41380].list[14] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41380].list[15] = { class = "EndStoryTask" }
animationsDesc[41380].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, 9, 10, { 11, 12 }, 13, 14, 15 }
animationsDesc[41380].treeComments = { { "" }, { "" } }
animationsDesc[41381] = animationsDesc[41381] or {}
animationsDesc[41381].actors = { "merevinn", "haskel", "tovin" }
animationsDesc[41381].class = "TasksAnimation"
animationsDesc[41381].id = "tovinPassesThrough"
animationsDesc[41381].idx = 41381
animationsDesc[41381].list = animationsDesc[41381].list or {}
animationsDesc[41381].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41381].list[2] = { actor = "tovin", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41381].list[3] = { actor = "haskel", class = "WalkToTask", target = { x = 1560, y = 960 } }
animationsDesc[41381].list[4] = { actor = "haskel", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[41381].list[5] = { actor = "tovin", class = "WalkToTask", target = { x = 1780, y = 990 } }
animationsDesc[41381].list[6] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[41381].list[7] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY38_DAY_START3" }
animationsDesc[41381].list[8] = { actor = "haskel", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[41381].list[9] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY38_DAY_START4" }
animationsDesc[41381].list[10] = { actor = "tovin", animation = "tovin_discomfort1", class = "PlayAnimationTask", flipped = true }
animationsDesc[41381].list[11] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY38_DAY_START5" }
animationsDesc[41381].list[12] = { actor = "tovin", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41381].list[13] = { actor = "haskel", animation = "sad", class = "PlayAnimationTask" }
animationsDesc[41381].list[14] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41381].list[15] = { class = "EndStoryTask" }
animationsDesc[41381].tree = { 1, { 2, { 3, 4 } }, 5, 6, 7, 8, 9, 10, 11, { 12, { 13, 14 }, 15 } }
animationsDesc[41381].treeComments = { { "", { "" } }, { "", { "" } } }
animationsDesc[41382] = animationsDesc[41382] or {}
animationsDesc[41382].actors = { "merevinn", "haskel" }
animationsDesc[41382].class = "TasksAnimation"
animationsDesc[41382].id = "postShift"
animationsDesc[41382].idx = 41382
animationsDesc[41382].list = animationsDesc[41382].list or {}
animationsDesc[41382].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41382].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41382].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[41382].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41382].list[5] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41382].list[6] = { actor = "haskel", animation = "sad", class = "PlayAnimationTask", flipped = true }
animationsDesc[41382].list[7] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY38_DAY_END1" }
animationsDesc[41382].list[8] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[41382].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY38_DAY_END2" }
animationsDesc[41382].list[10] = { actor = "haskel", animation = "blush", class = "PlayAnimationTask", flipped = true }
animationsDesc[41382].list[11] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY38_DAY_END3" }
animationsDesc[41382].list[12] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41382].list[13] = { class = "EndStoryTask" }
animationsDesc[41382].tree = { 1, { 2, 3, 4, 5, 6 }, 7, 8, 9, 10, 11, 12, 13 }
animationsDesc[41382].treeComments = { { "" } }
