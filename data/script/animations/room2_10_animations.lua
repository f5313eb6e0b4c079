-- Day 20 in the diagnostics wing, the last shift of the season: Ilsed wants to know what is in
-- the big bag under Merevinn's desk, and at closing time Merevinn brings it out.
animationsDesc = animationsDesc or {}
animationsDesc[96211] = animationsDesc[96211] or {}
animationsDesc[96211].actors = { "merevinn", "ilsed", "peskel" }
animationsDesc[96211].class = "TasksAnimation"
animationsDesc[96211].id = "preShift"
animationsDesc[96211].idx = 96211
animationsDesc[96211].list = animationsDesc[96211].list or {}
animationsDesc[96211].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[96211].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96211].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[96211].list[4] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[96211].list[5] = { actor = "ilsed", class = "PositionTask", position = { x = 1650, y = 640 } }
animationsDesc[96211].list[6] = { actor = "ilsed", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[96211].list[7] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[96211].list[8] = { actor = "peskel", class = "PositionTask", position = { x = 1050, y = 480 } }
animationsDesc[96211].list[9] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[96211].list[10] = { actor = "merevinn", class = "PositionTask", position = { x = 1350, y = 620 } }
animationsDesc[96211].list[11] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[96211].list[12] = { actor = "ilsed", class = "MessageTask", textId = "EP2_DAY20_DAY_START1" }
animationsDesc[96211].list[13] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[96211].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY20_DAY_START2" }
animationsDesc[96211].list[15] = { actor = "peskel", animation = "serious", class = "PlayAnimationTask" }
animationsDesc[96211].list[16] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[96211].list[17] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY20_DAY_START3" }
animationsDesc[96211].list[18] = { actor = "merevinn", animation = "deceiving", class = "PlayAnimationTask", flipped = true }
animationsDesc[96211].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY20_DAY_START4", tipSide = "left" }
animationsDesc[96211].list[20] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[96211].list[21] = { actor = "peskel", class = "WalkToTask", target = { x = -150, y = 480 } }
animationsDesc[96211].list[22] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[96211].list[23] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[96211].list[24] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[96211].list[25] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[96211].list[26] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 800 } }
animationsDesc[96211].list[27] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[96211].list[28] = { class = "EndStoryTask" }
animationsDesc[96211].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 }, { 10, 11 } }, 12, 13, 14, { 15, 16 }, 17, 18, 19, 20, { { 21, 22 }, { 23, 24, 25 }, 26 }, 27, 28 }
animationsDesc[96211].treeComments = { { "", { "" }, { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[96236] = animationsDesc[96236] or {}
animationsDesc[96236].actors = { "merevinn" }
animationsDesc[96236].class = "TasksAnimation"
animationsDesc[96236].id = "postShift"
animationsDesc[96236].idx = 96236
animationsDesc[96236].list = animationsDesc[96236].list or {}
animationsDesc[96236].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[96236].list[2] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[96236].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1450, y = 900 } }
animationsDesc[96236].list[4] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[96236].list[5] = { actor = "merevinn", class = "WalkToTask", target = { x = 1450, y = 1150 } }
animationsDesc[96236].list[6] = { actor = "merevinn", animation = "pull_bag", class = "PlayAnimationTask" }
animationsDesc[96236].list[7] = { class = "Task", duration = 800 }
animationsDesc[96236].list[8] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[96236].list[9] = { class = "EndStoryTask" }
animationsDesc[96236].tree = { 1, { 2, { 3, 4 } }, 5, 6, 7, 8, 9 }
animationsDesc[96236].treeComments = { { "", { "" } } }
