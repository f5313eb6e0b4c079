-- The second day in the skin clinic: Ilsed drops by with the gossip, Yselle comes for her
-- scars and asks only about her fingers, and in the evening Merevinn tells Haskel so.
animationsDesc = animationsDesc or {}
animationsDesc[41320] = animationsDesc[41320] or {}
animationsDesc[41320].actors = { "merevinn", "ilsed", "haskel" }
animationsDesc[41320].class = "TasksAnimation"
animationsDesc[41320].id = "preShift"
animationsDesc[41320].idx = 41320
animationsDesc[41320].list = animationsDesc[41320].list or {}
animationsDesc[41320].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41320].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41320].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[41320].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 800 } }
animationsDesc[41320].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41320].list[6] = { actor = "haskel", class = "PositionTask", position = { x = 2150, y = 950 } }
animationsDesc[41320].list[7] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41320].list[8] = { actor = "ilsed", class = "WalkToTask", target = { x = 1520, y = 880 } }
animationsDesc[41320].list[9] = { actor = "ilsed", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[41320].list[10] = { actor = "ilsed", class = "MessageTask", textId = "EP4_DAY32_DAY_START1" }
animationsDesc[41320].list[11] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[41320].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY32_DAY_START2" }
animationsDesc[41320].list[13] = { actor = "ilsed", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41320].list[14] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[41320].list[15] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[41320].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[41320].list[17] = { class = "EndStoryTask" }
animationsDesc[41320].tree = { 1, { 2, 3, 4, 5, 6, 7 }, 8, 9, 10, 11, 12, { 13, 14 }, 15, 16, 17 }
animationsDesc[41320].treeComments = { { "" }, { "" } }
animationsDesc[41321] = animationsDesc[41321] or {}
animationsDesc[41321].actors = { "merevinn", "haskel", "yselle" }
animationsDesc[41321].class = "TasksAnimation"
animationsDesc[41321].id = "yselleVisit"
animationsDesc[41321].idx = 41321
animationsDesc[41321].list = animationsDesc[41321].list or {}
animationsDesc[41321].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41321].list[2] = { actor = "yselle", class = "PositionTask", position = { x = 2700, y = 1300 } }
animationsDesc[41321].list[3] = { actor = "haskel", class = "WalkToTask", target = { x = 1560, y = 960 } }
animationsDesc[41321].list[4] = { actor = "haskel", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[41321].list[5] = { actor = "yselle", class = "WalkToTask", target = { x = 1760, y = 980 } }
animationsDesc[41321].list[6] = { actor = "yselle", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[41321].list[7] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY32_DAY_START3" }
animationsDesc[41321].list[8] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY32_DAY_START4" }
animationsDesc[41321].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY32_DAY_START5" }
animationsDesc[41321].list[10] = { actor = "yselle", animation = "sad", class = "PlayAnimationTask", flipped = true }
animationsDesc[41321].list[11] = { actor = "yselle", class = "MessageTask", textId = "EP4_DAY32_DAY_START6" }
animationsDesc[41321].list[12] = { actor = "yselle", class = "WalkToTask", target = { x = 2700, y = 1300 } }
animationsDesc[41321].list[13] = { actor = "haskel", class = "WalkToTask", directionOnFinish = "left", target = { x = 2150, y = 950 } }
animationsDesc[41321].list[14] = { class = "EndStoryTask" }
animationsDesc[41321].tree = { 1, { 2, { 3, 4 } }, 5, 6, 7, 8, 9, 10, 11, { 12, 13, 14 } }
animationsDesc[41321].treeComments = { { "", { "" } }, { "" } }
animationsDesc[41322] = animationsDesc[41322] or {}
animationsDesc[41322].actors = { "merevinn", "haskel" }
animationsDesc[41322].class = "TasksAnimation"
animationsDesc[41322].id = "postShift"
animationsDesc[41322].idx = 41322
animationsDesc[41322].list = animationsDesc[41322].list or {}
animationsDesc[41322].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[41322].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[41322].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1460, y = 960 } }
animationsDesc[41322].list[4] = { actor = "haskel", class = "PositionTask", position = { x = 1700, y = 950 } }
animationsDesc[41322].list[5] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[41322].list[6] = { actor = "merevinn", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[41322].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY32_DAY_END1" }
animationsDesc[41322].list[8] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask", flipped = true }
animationsDesc[41322].list[9] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY32_DAY_END2" }
animationsDesc[41322].list[10] = { actor = "merevinn", animation = "intought", class = "PlayAnimationTask" }
animationsDesc[41322].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY32_DAY_END3" }
animationsDesc[41322].list[12] = { actor = "haskel", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[41322].list[13] = { class = "Task", duration = 1000 }
animationsDesc[41322].list[14] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[41322].list[15] = { class = "EndStoryTask" }
animationsDesc[41322].tree = { 1, { 2, 3, 4, 5, 6 }, 7, 8, 9, 10, 11, 12, 13, 14, 15 }
animationsDesc[41322].treeComments = { { "" } }
