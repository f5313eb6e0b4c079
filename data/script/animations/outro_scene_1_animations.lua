-- The ward corridor at dusk: Tovin has collapsed and Haskel weeps beside him. Merevinn runs in
-- and kneels over him, and the player brings him back in six gestures, a rub, a tap, two
-- holds, a rub and a tap, until he wakes and the story closes.
animationsDesc = animationsDesc or {}
animationsDesc[24371] = animationsDesc[24371] or {}
animationsDesc[24371].actors = { "tovin", "merevinn", "haskel" }
animationsDesc[24371].animSkippable = false
animationsDesc[24371].class = "TasksAnimation"
animationsDesc[24371].id = "preShift"
animationsDesc[24371].idx = 24371
animationsDesc[24371].list = animationsDesc[24371].list or {}
animationsDesc[24371].list[1] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[24371].list[2] = { barsAnimated = false, class = "EndStoryTask", sendCompleteEvent = false, showBars = false }
animationsDesc[24371].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[24371].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 2545, y = 908 } }
animationsDesc[24371].list[5] = { class = "PlayMusicTask", music = "em_real_sadness" }
animationsDesc[24371].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1159, y = 1019 } }
animationsDesc[24371].list[7] = { actor = "tovin", animation = "outro_idle5", class = "PlayAnimationTask" }
animationsDesc[24371].list[8] = { actor = "haskel", class = "PositionTask", position = { x = 724, y = 904 } }
animationsDesc[24371].list[9] = { actor = "haskel", animation = "haskel_ysalt_cry", class = "PlayAnimationTask", cycles = -1, flipped = true }
animationsDesc[24371].list[10] = { actor = "merevinn", class = "WalkToTask", target = { x = 1304, y = 906 }, walkAnimation = "walk_run" }
animationsDesc[24371].list[11] = { actor = "merevinn", animation = "blownaway", class = "PlayAnimationTask", flipped = true }
animationsDesc[24371].list[12] = { class = "Task", duration = 500 }
animationsDesc[24371].list[13] = { actor = "merevinn", class = "PositionTask", position = { x = 1277, y = 907 } }
animationsDesc[24371].list[14] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask", flipped = true }
animationsDesc[24371].list[15] = { class = "Task", duration = 500 }
animationsDesc[24371].list[16] = { actor = "merevinn", class = "WalkToTask", target = { x = 1163, y = 896 } }
animationsDesc[24371].list[17] = { actor = "merevinn", class = "VisibleTask", visible = false }
animationsDesc[24371].list[18] = { actor = "tovin", animation = "merevin_kneel", class = "PlayAnimationTask" }
animationsDesc[24371].list[19] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY50_DAY_END3" }
animationsDesc[24371].list[20] = { actor = "story_gesture_rub1", class = "PositionTask", position = { x = 1154, y = 916 } }
animationsDesc[24371].list[21] = { actor = "story_gesture_rub1", class = "GestureTask", storyActiveAnimation = "movehead", storyActiveLoop = 0, storyActorName = "tovin", storyCompleteAnimation = "movehead", storyCompleteLoop = 1 }
animationsDesc[24371].list[22] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY50_DAY_END4" }
animationsDesc[24371].list[23] = { class = "PlayMusicTask", music = "em_intense_stripped" }
animationsDesc[24371].list[24] = { actor = "tovin", class = "MessageTask", offset = { x = -100, y = 0 }, textId = "EP5_DAY50_DAY_END5" }
animationsDesc[24371].list[25] = { actor = "story_gesture_tap1", class = "PositionTask", position = { x = 1154, y = 916 } }
animationsDesc[24371].list[26] = { actor = "story_gesture_tap1", class = "GestureTask", storyActiveAnimation = "heartpush", storyActiveLoop = 2, storyActorName = "tovin", storyCompleteAnimation = "outro_idle3", storyCompleteLoop = 0, storyIdleAnimation = "heartpush", storyIdleLoop = -1 }
animationsDesc[24371].list[27] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 1154, y = 916 } }
animationsDesc[24371].list[28] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "breath", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "idle_outro", storyCompleteLoop = 1, storyIdleAnimation = "outro_idle3", storyIdleLoop = -1 }
animationsDesc[24371].list[29] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 1154, y = 916 } }
animationsDesc[24371].list[30] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "checkpulse", storyActiveLoop = -1, storyActorName = "tovin", storyCompleteAnimation = "idle_outro", storyCompleteLoop = 1, storyIdleAnimation = "outro_idle3", storyIdleLoop = -1 }
animationsDesc[24371].list[31] = { actor = "story_gesture_rub1", class = "PositionTask", position = { x = 1154, y = 916 } }
animationsDesc[24371].list[32] = { actor = "story_gesture_rub1", class = "GestureTask", storyActorName = "tovin", storyCompleteAnimation = "movehead", storyCompleteLoop = 1 }
animationsDesc[24371].list[33] = { actor = "story_gesture_tap1", class = "PositionTask", position = { x = 1154, y = 916 } }
animationsDesc[24371].list[34] = { actor = "story_gesture_tap1", class = "GestureTask", storyActiveAnimation = "heartpush", storyActiveLoop = -1, storyActorName = "tovin", storyCompleteAnimation = "wakeup", storyCompleteLoop = 1, storyIdleAnimation = "heartpush", storyIdleLoop = -1 }
animationsDesc[24371].list[35] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[24371].list[36] = { actor = "tovin", animation = "relief", class = "PlayAnimationTask", wait = true }
animationsDesc[24371].list[37] = { class = "Task", duration = 500 }
animationsDesc[24371].list[38] = { actor = "haskel", animation = "haskel_ysalt_turn", class = "PlayAnimationTask", cycles = 1, flipped = true }
animationsDesc[24371].list[39] = { actor = "haskel", class = "MessageTask", offset = { x = -51, y = 0 }, textId = "EP5_DAY50_DAY_END6" }
animationsDesc[24371].list[40] = { actor = "tovin", class = "MessageTask", offset = { x = -100, y = 0 }, textId = "EP5_DAY50_DAY_END7" }
animationsDesc[24371].list[41] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[24371].list[42] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[24371].tree = { 1, 2, { 3, 4, 5, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, { 35, 36, { 37, 38 } }, 39, 40, 41, 42 }
animationsDesc[24371].treeComments = { { "", { "" }, { "" } }, { "", { "" } } }
