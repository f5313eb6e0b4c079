-- The brothers from the children's ward come in with their mother: she wants the scar on
-- a chin gone, its owner wants to keep it, and Haskel leaves it be.
animationsDesc = animationsDesc or {}
animationsDesc[41370] = animationsDesc[41370] or {}
animationsDesc[41370].actors = { "merevinn", "haskel", "event_boy1", "event_boy2", patient_2_female = { name = "brothers_mother", traits = "patient_2_female" } }
animationsDesc[41370].class = "TasksAnimation"
animationsDesc[41370].id = "preShift"
animationsDesc[41370].idx = 41370
animationsDesc[41370].list = animationsDesc[41370].list or {}
animationsDesc[41370].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41370].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41370].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[41370].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41370].list[5] = { actor = "patient_2_female", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41370].list[6] = { actor = "event_boy1", class = "PositionTask", position = { x = 2760, y = 1320 } }
animationsDesc[41370].list[7] = { actor = "event_boy2", class = "PositionTask", position = { x = 2820, y = 1280 } }
animationsDesc[41370].list[8] = { actor = "haskel", class = "PositionTask", position = { x = 2150, y = 950 } }
animationsDesc[41370].list[9] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41370].list[10] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 1680, y = 950 } }
animationsDesc[41370].list[11] = { actor = "patient_2_female", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[41370].list[12] = { actor = "event_boy1", class = "WalkToTask", target = { x = 1760, y = 1040 } }
animationsDesc[41370].list[13] = { actor = "event_boy1", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41370].list[14] = { actor = "event_boy2", class = "WalkToTask", target = { x = 1840, y = 980 } }
animationsDesc[41370].list[15] = { actor = "event_boy2", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41370].list[16] = { actor = "patient_2_female", class = "MessageTask", textId = "EP4_DAY37_DAY_START1" }
animationsDesc[41370].list[17] = { actor = "event_boy1", class = "MessageTask", textId = "EP4_DAY37_DAY_START2" }
animationsDesc[41370].list[18] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41370].list[19] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41370].list[20] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41370].list[21] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[41370].list[22] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41370].list[23] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41370].list[24] = { class = "EndStoryTask" }
animationsDesc[41370].tree = { 1, { 2, 3, 4, 5, 6, 7, 8, 9 }, { { 10, 11 }, { 12, 13 }, { 14, 15 } }, 16, 17, { 18, 19, 20, 21 }, 22, 23, 24 }
animationsDesc[41370].treeComments = { { "" }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[41371] = animationsDesc[41371] or {}
animationsDesc[41371].actors = { "merevinn", "haskel", "event_boy1", "event_boy2", patient_2_female = { name = "brothers_mother", traits = "patient_2_female" } }
animationsDesc[41371].class = "TasksAnimation"
animationsDesc[41371].id = "scarOnTheChin"
animationsDesc[41371].idx = 41371
animationsDesc[41371].list = animationsDesc[41371].list or {}
animationsDesc[41371].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41371].list[2] = { actor = "patient_2_female", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41371].list[3] = { actor = "event_boy1", class = "PositionTask", position = { x = 2760, y = 1320 } }
animationsDesc[41371].list[4] = { actor = "event_boy2", class = "PositionTask", position = { x = 2820, y = 1280 } }
animationsDesc[41371].list[5] = { actor = "haskel", class = "WalkToTask", target = { x = 1600, y = 980 } }
animationsDesc[41371].list[6] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41371].list[7] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 1780, y = 960 } }
animationsDesc[41371].list[8] = { actor = "patient_2_female", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[41371].list[9] = { actor = "event_boy1", class = "WalkToTask", target = { x = 1740, y = 1060 } }
animationsDesc[41371].list[10] = { actor = "event_boy1", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41371].list[11] = { actor = "event_boy2", class = "WalkToTask", target = { x = 1880, y = 1040 } }
animationsDesc[41371].list[12] = { actor = "event_boy2", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41371].list[13] = { actor = "haskel", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[41371].list[14] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY37_DAY_START3" }
animationsDesc[41371].list[15] = { actor = "event_boy1", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41371].list[16] = { actor = "event_boy1", class = "MessageTask", textId = "EP4_DAY37_DAY_START4" }
animationsDesc[41371].list[17] = { actor = "patient_2_female", class = "MessageTask", textId = "EP4_DAY37_DAY_START5" }
animationsDesc[41371].list[18] = { actor = "haskel", animation = "intought", class = "PlayAnimationTask" }
animationsDesc[41371].list[19] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY37_DAY_START6" }
animationsDesc[41371].list[20] = { actor = "patient_2_female", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41371].list[21] = { actor = "event_boy1", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41371].list[22] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41371].list[23] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41371].list[24] = { class = "EndStoryTask" }
animationsDesc[41371].tree = { 1, { 2, 3, 4, { 5, 6 } }, { { 7, 8 }, { 9, 10 }, { 11, 12 } }, 13, 14, 15, 16, 17, 18, 19, { 20, 21, 22, 23, 24 } }
animationsDesc[41371].treeComments = { { "", { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[41372] = animationsDesc[41372] or {}
animationsDesc[41372].actors = { "merevinn", "haskel", "event_boy2" }
animationsDesc[41372].class = "TasksAnimation"
animationsDesc[41372].id = "postShift"
animationsDesc[41372].idx = 41372
animationsDesc[41372].list = animationsDesc[41372].list or {}
animationsDesc[41372].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41372].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41372].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41372].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41372].list[5] = { actor = "event_boy2", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41372].list[6] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41372].list[7] = { actor = "event_boy2", class = "WalkToTask", target = { x = 1880, y = 1040 } }
animationsDesc[41372].list[8] = { actor = "event_boy2", animation = "angry", class = "PlayAnimationTask", flipped = true }
animationsDesc[41372].list[9] = { actor = "event_boy2", class = "MessageTask", textId = "EP4_DAY37_DAY_END1" }
animationsDesc[41372].list[10] = { actor = "event_boy2", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41372].list[11] = { actor = "haskel", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[41372].list[12] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY37_DAY_END2" }
animationsDesc[41372].list[13] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41372].list[14] = { class = "EndStoryTask" }
animationsDesc[41372].tree = { 1, { 2, 3, 4, 5, 6 }, 7, 8, 9, { 10, 11 }, 12, 13, 14 }
animationsDesc[41372].treeComments = { { "" }, { "" } }
