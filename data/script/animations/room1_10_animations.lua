-- The tenth shift of the research ward: Norvel's morning visit to watch Merevinn at work,
-- Bramo brought in shaking with his wife at his side, the fits Merevinn holds him through
-- while Tovin injects, and the evening when Norvel gives his verdict on her trial month.
animationsDesc = animationsDesc or {}
animationsDesc[2338] = animationsDesc[2338] or {}
animationsDesc[2338].actors = { "merevinn", "tovin" }
animationsDesc[2338].class = "TasksAnimation"
animationsDesc[2338].id = "eventThanks2"
animationsDesc[2338].idx = 2338
animationsDesc[2338].list = animationsDesc[2338].list or {}
animationsDesc[2338].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[2338].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[2338].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[2338].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[2338].list[6] = { class = "EndStoryTask" }
animationsDesc[2338].list[7] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[2338].list[8] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[2338].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[2338].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[2338].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[2338].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[2338].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[2338].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[2338].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[2338].list[16] = { class = "StartStoryTask", playSound = false }
animationsDesc[2338].list[17] = { class = "EndStoryTask" }
animationsDesc[2338].tree = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[2338].treeComments = {}
animationsDesc[5478] = animationsDesc[5478] or {}
animationsDesc[5478].actors = { "merevinn", "tovin" }
animationsDesc[5478].class = "TasksAnimation"
animationsDesc[5478].id = "eventThanks3"
animationsDesc[5478].idx = 5478
animationsDesc[5478].list = animationsDesc[5478].list or {}
animationsDesc[5478].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[5478].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[5478].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[5478].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[5478].list[6] = { class = "EndStoryTask" }
animationsDesc[5478].list[7] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[5478].list[8] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[5478].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[5478].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[5478].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[5478].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[5478].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[5478].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[5478].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[5478].list[16] = { class = "StartStoryTask", playSound = false }
animationsDesc[5478].list[17] = { class = "EndStoryTask" }
animationsDesc[5478].tree = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[5478].treeComments = {}
animationsDesc[34212] = animationsDesc[34212] or {}
animationsDesc[34212].actors = { "tovin", "merevinn", "bramo", "bramos_wife" }
animationsDesc[34212].class = "TasksAnimation"
animationsDesc[34212].id = "eventStart"
animationsDesc[34212].idx = 34212
animationsDesc[34212].list = animationsDesc[34212].list or {}
animationsDesc[34212].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[34212].list[2] = { class = "PlayMusicTask", music = "em_tension" }
animationsDesc[34212].list[3] = { actor = "bramo", class = "PositionTask", position = { x = 2511, y = 745 } }
animationsDesc[34212].list[4] = { actor = "bramo", class = "WalkToTask", target = { x = 1477, y = 724 }, walkAnimation = "walk_together" }
animationsDesc[34212].list[5] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500, taskEnabled = false }
animationsDesc[34212].list[6] = { actor = "bramo", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[34212].list[7] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[34212].list[8] = { actor = "bramo", class = "MessageTask", textId = "EP1_DAY10_DAY_START7", tipSide = "right" }
animationsDesc[34212].list[9] = { actor = "tovin", class = "WalkToTask", target = { x = 1704, y = 736 } }
animationsDesc[34212].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[34212].list[11] = { actor = "merevinn", class = "WalkToTask", target = { x = 1279, y = 742 } }
animationsDesc[34212].list[12] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[34212].list[13] = { class = "Task", duration = 1500 }
animationsDesc[34212].list[14] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[34212].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_START8" }
animationsDesc[34212].list[16] = { actor = "tovin", animation = "annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[34212].list[17] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_START9" }
animationsDesc[34212].list[18] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 250, fadeOut = 250 }
animationsDesc[34212].list[19] = { class = "Task", duration = 250 }
animationsDesc[34212].list[20] = { actor = "merevinn", animation = "velka_poses_1_0003", class = "PlayAnimationTask" }
animationsDesc[34212].list[21] = { actor = "tovin", class = "PositionTask", position = { x = 764, y = 1374 } }
animationsDesc[34212].list[22] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[34212].list[23] = { actor = "merevinn", class = "PositionTask", position = { x = 602, y = 1379 } }
animationsDesc[34212].list[24] = { actor = "bramo", chair = "table_research_table-2_chair1", class = "SitTask" }
animationsDesc[34212].list[25] = { actor = "table_research_table-2", class = "SetTask", values = "clickable=false" }
animationsDesc[34212].list[26] = { class = "Task", duration = 1 }
animationsDesc[34212].list[27] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[34212].list[28] = { actor = "bramos_wife", class = "PositionTask", position = { x = 1066, y = 1362 } }
animationsDesc[34212].list[29] = { actor = "bramo", class = "PositionTask", position = { x = 80, y = 1514 } }
animationsDesc[34212].list[30] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[34212].list[31] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_START10" }
animationsDesc[34212].list[32] = { actor = "bramos_wife", class = "WalkToTask", target = { x = 311, y = 1196 } }
animationsDesc[34212].list[33] = { actor = "bramos_wife", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[34212].list[34] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[34212].list[35] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[34212].list[36] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[34212].list[37] = { actor = "tovin", class = "WalkToTask", ignoreBlocking = true, target = { x = 757, y = 1226 } }
animationsDesc[34212].list[38] = { actor = "tovin", class = "PositionTask", position = { x = 541, y = 1222 } }
animationsDesc[34212].list[39] = { actor = "tovin", animation = "injecting", class = "PlayAnimationTask", cycles = 1, startFrame = 0, wait = true }
animationsDesc[34212].list[40] = { class = "Task", duration = 2000 }
animationsDesc[34212].list[41] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", cycles = 1, flipped = true, startFrame = 0, wait = true }
animationsDesc[34212].list[42] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[34212].list[43] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[34212].list[44] = { actor = "merevinn", class = "WalkToTask", ignoreBlocking = true, target = { x = 547, y = 1384 } }
animationsDesc[34212].list[45] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[34212].list[46] = { class = "EndStoryTask" }
animationsDesc[34212].tree = { 1, { 2, 3, { 4, 6, 7 } }, { 8, { 9, 10 }, { 11, 12 } }, 13, 14, 15, 16, 17, { 18, { 19, 20, 21, 22, 23, { 24, 25, { 26, 27 } }, 28 } }, 5, { { 29, 30 }, 31 }, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46 }
animationsDesc[34212].treeComments = { { "", { "" } }, { "", { "" }, { "" } }, { "", { "", { "", { "" } } } }, { "", { "" } } }
animationsDesc[35458] = animationsDesc[35458] or {}
animationsDesc[35458].actors = { "merevinn", "tovin" }
animationsDesc[35458].class = "TasksAnimation"
animationsDesc[35458].id = "eventThanks7"
animationsDesc[35458].idx = 35458
animationsDesc[35458].list = animationsDesc[35458].list or {}
animationsDesc[35458].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[35458].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[35458].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[35458].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[35458].list[6] = { class = "EndStoryTask" }
animationsDesc[35458].list[7] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[35458].list[8] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[35458].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[35458].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[35458].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[35458].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[35458].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[35458].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[35458].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[35458].list[16] = { class = "StartStoryTask", playSound = false }
animationsDesc[35458].list[17] = { class = "EndStoryTask" }
animationsDesc[35458].tree = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[35458].treeComments = {}
animationsDesc[57786] = animationsDesc[57786] or {}
animationsDesc[57786].actors = { "merevinn", "tovin" }
animationsDesc[57786].class = "TasksAnimation"
animationsDesc[57786].id = "eventThanks6"
animationsDesc[57786].idx = 57786
animationsDesc[57786].list = animationsDesc[57786].list or {}
animationsDesc[57786].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[57786].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[57786].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[57786].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[57786].list[6] = { class = "EndStoryTask" }
animationsDesc[57786].list[7] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[57786].list[8] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[57786].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[57786].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[57786].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[57786].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[57786].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[57786].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[57786].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[57786].list[16] = { class = "StartStoryTask", playSound = false }
animationsDesc[57786].list[17] = { class = "EndStoryTask" }
animationsDesc[57786].tree = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[57786].treeComments = {}
animationsDesc[77807] = animationsDesc[77807] or {}
animationsDesc[77807].actors = { "merevinn", "tovin" }
animationsDesc[77807].class = "TasksAnimation"
animationsDesc[77807].id = "eventThanks5"
animationsDesc[77807].idx = 77807
animationsDesc[77807].list = animationsDesc[77807].list or {}
animationsDesc[77807].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[77807].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[77807].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[77807].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[77807].list[6] = { class = "EndStoryTask" }
animationsDesc[77807].list[7] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[77807].list[8] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[77807].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[77807].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[77807].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[77807].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[77807].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[77807].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[77807].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[77807].list[16] = { class = "StartStoryTask", playSound = false }
animationsDesc[77807].list[17] = { class = "EndStoryTask" }
animationsDesc[77807].tree = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[77807].treeComments = {}
animationsDesc[79307] = animationsDesc[79307] or {}
animationsDesc[79307].actors = { "merevinn", "tovin", "norvel", "ilsed", "bramo", "bramos_wife" }
animationsDesc[79307].class = "TasksAnimation"
animationsDesc[79307].id = "postShift"
animationsDesc[79307].idx = 79307
animationsDesc[79307].list = animationsDesc[79307].list or {}
animationsDesc[79307].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[79307].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[79307].list[3] = { actor = "norvel", class = "PositionTask", position = { x = 2120, y = 993 } }
animationsDesc[79307].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 752, y = 1395 } }
animationsDesc[79307].list[5] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 764, y = 985 } }
animationsDesc[79307].list[7] = { actor = "bramo", class = "PositionTask", position = { x = 440, y = 1347 }, taskEnabled = false }
animationsDesc[79307].list[8] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[79307].list[9] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 721 } }
animationsDesc[79307].list[10] = { actor = "bramos_wife", class = "PositionTask", position = { x = 292, y = 1326 } }
animationsDesc[79307].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 932, y = 1387 } }
animationsDesc[79307].list[12] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[13] = { actor = "bramos_wife", class = "WalkToTask", target = { x = 765, y = 1302 } }
animationsDesc[79307].list[14] = { actor = "bramos_wife", class = "WalkToTask", target = { x = 1145, y = 1302 } }
animationsDesc[79307].list[15] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[79307].list[16] = { actor = "bramos_wife", class = "WalkToTask", target = { x = 1154, y = 1335 } }
animationsDesc[79307].list[17] = { actor = "bramos_wife", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[18] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_END1", tipSide = "left", tipType = "mediumPoint" }
animationsDesc[79307].list[19] = { actor = "bramos_wife", class = "MessageTask", textId = "EP1_DAY10_DAY_END2" }
animationsDesc[79307].list[20] = { actor = "tovin", animation = "tovin_discomfort1", class = "PlayAnimationTask", cycles = 1, flipped = true, startFrame = 0, wait = true }
animationsDesc[79307].list[21] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_END3" }
animationsDesc[79307].list[22] = { class = "Task", duration = 1000 }
animationsDesc[79307].list[23] = { actor = "bramos_wife", animation = "scared", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[24] = { actor = "merevinn", animation = "panic", class = "PlayAnimationTask" }
animationsDesc[79307].list[25] = { actor = "norvel", class = "WalkToTask", target = { x = 1080, y = 1238 } }
animationsDesc[79307].list[26] = { actor = "norvel", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[27] = { actor = "tovin", animation = "tovin_discomfort2", class = "PlayAnimationTask", cycles = 1, flipped = true, startFrame = 0, wait = true }
animationsDesc[79307].list[28] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[79307].list[29] = { actor = "norvel", class = "WalkToTask", target = { x = 1029, y = 1323 } }
animationsDesc[79307].list[30] = { actor = "norvel", animation = "kneel_serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[31] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY10_DAY_END4" }
animationsDesc[79307].list[32] = { actor = "norvel", animation = "kneel_lookback", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[33] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY10_DAY_END5" }
animationsDesc[79307].list[34] = { actor = "merevinn", animation = "insecure_paper", class = "PlayAnimationTask" }
animationsDesc[79307].list[35] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY10_DAY_END6" }
animationsDesc[79307].list[36] = { actor = "norvel", animation = "kneel_yell", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[37] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY10_DAY_END7" }
animationsDesc[79307].list[38] = { actor = "ilsed", class = "WalkToTask", target = { x = 1452, y = 744 }, walkAnimation = "run_walk" }
animationsDesc[79307].list[39] = { actor = "norvel", animation = "kneel_lookback", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[40] = { actor = "ilsed", animation = "mock_horror", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[41] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY10_DAY_END8" }
animationsDesc[79307].list[42] = { actor = "norvel", animation = "kneel_serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[79307].list[43] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[79307].list[44] = { class = "EndStoryTask" }
animationsDesc[79307].tree = { 1, { 2, 3, { 4, 5 }, { 6, 8 }, 7, 9, 10 }, 11, 12, 13, 14, 15, 16, 17, 18, 19, { 20, 21, 22, 23, 24, { 25, 26 } }, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, { 39, 40 }, 41, 42, 43, 44 }
animationsDesc[79307].treeComments = { { "", { "" }, { "" } }, { "", { "" } }, { "" } }
animationsDesc[84027] = animationsDesc[84027] or {}
animationsDesc[84027].actors = { "merevinn", "tovin" }
animationsDesc[84027].class = "TasksAnimation"
animationsDesc[84027].id = "eventThanks4"
animationsDesc[84027].idx = 84027
animationsDesc[84027].list = animationsDesc[84027].list or {}
animationsDesc[84027].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[84027].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[84027].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[84027].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[84027].list[6] = { class = "EndStoryTask" }
animationsDesc[84027].list[7] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[84027].list[8] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[84027].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[84027].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[84027].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[84027].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[84027].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[84027].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[84027].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[84027].list[16] = { class = "StartStoryTask", playSound = false }
animationsDesc[84027].list[17] = { class = "EndStoryTask" }
animationsDesc[84027].tree = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }
animationsDesc[84027].treeComments = {}
animationsDesc[89995] = animationsDesc[89995] or {}
animationsDesc[89995].actors = { "merevinn", "tovin", "ilsed", "norvel", "bramo", "bramos_wife" }
animationsDesc[89995].class = "TasksAnimation"
animationsDesc[89995].id = "preShift"
animationsDesc[89995].idx = 89995
animationsDesc[89995].list = animationsDesc[89995].list or {}
animationsDesc[89995].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[89995].list[2] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[89995].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[89995].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 2162, y = 1028 } }
animationsDesc[89995].list[5] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 2581, y = 732 } }
animationsDesc[89995].list[7] = { actor = "norvel", class = "PositionTask", position = { x = 2584, y = 721 } }
animationsDesc[89995].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 2584, y = 721 } }
animationsDesc[89995].list[9] = { actor = "bramo", class = "PositionTask", position = { x = 2586, y = 737 } }
animationsDesc[89995].list[10] = { actor = "bramos_wife", class = "PositionTask", position = { x = 2586, y = 724 } }
animationsDesc[89995].list[11] = { actor = "merevinn", class = "WalkToTask", target = { x = 1007, y = 733 } }
animationsDesc[89995].list[12] = { actor = "merevinn", animation = "talk", class = "PlayAnimationTask" }
animationsDesc[89995].list[13] = { actor = "tovin", class = "WalkToTask", target = { x = 1326, y = 735 } }
animationsDesc[89995].list[14] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[89995].list[15] = { actor = "ilsed", class = "WalkToTask", target = { x = 1572, y = 726 } }
animationsDesc[89995].list[16] = { actor = "ilsed", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[89995].list[17] = { class = "Task", duration = 500 }
animationsDesc[89995].list[18] = { actor = "norvel", class = "WalkToTask", target = { x = 1750, y = 714 } }
animationsDesc[89995].list[19] = { actor = "norvel", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[20] = { actor = "ilsed", class = "MessageTask", textId = "EP1_DAY10_DAY_START1", tipType = "longPoint" }
animationsDesc[89995].list[21] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[22] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[89995].list[23] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY10_DAY_START2" }
animationsDesc[89995].list[24] = { actor = "ilsed", class = "WalkToTask", target = { x = 2580, y = 726 } }
animationsDesc[89995].list[25] = { actor = "norvel", class = "WalkToTask", target = { x = 1571, y = 754 } }
animationsDesc[89995].list[26] = { actor = "norvel", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[27] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[89995].list[28] = { actor = "tovin", animation = "showing", class = "PlayAnimationTask" }
animationsDesc[89995].list[29] = { class = "PlayMusicTask", music = "em_real_sadness" }
animationsDesc[89995].list[30] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_START3" }
animationsDesc[89995].list[31] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[89995].list[32] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[89995].list[33] = { actor = "norvel", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[34] = { actor = "norvel", class = "MessageTask", textId = "EP1_DAY10_DAY_START4", tipSide = "left" }
animationsDesc[89995].list[35] = { actor = "norvel", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[89995].list[36] = { actor = "merevinn", animation = "blush2", class = "PlayAnimationTask" }
animationsDesc[89995].list[37] = { actor = "tovin", animation = "happy_question", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[38] = { class = "Task", duration = 1200 }
animationsDesc[89995].list[39] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[40] = { actor = "norvel", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[41] = { actor = "merevinn", class = "MessageTask", textId = "EP1_DAY10_DAY_START5" }
animationsDesc[89995].list[42] = { actor = "merevinn", animation = "blush", class = "PlayAnimationTask" }
animationsDesc[89995].list[43] = { actor = "tovin", animation = "happy_question2", class = "PlayAnimationTask", flipped = true }
animationsDesc[89995].list[44] = { actor = "tovin", class = "MessageTask", textId = "EP1_DAY10_DAY_START6" }
animationsDesc[89995].list[45] = { class = "Task", duration = 1000 }
animationsDesc[89995].list[46] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[89995].list[47] = { actor = "tovin", class = "WalkToTask", directionOnFinish = "left", target = { x = 2162, y = 906 } }
animationsDesc[89995].list[48] = { actor = "norvel", class = "WalkToTask", target = { x = 2223, y = 982 } }
animationsDesc[89995].list[49] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[89995].list[50] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[89995].list[51] = { class = "EndStoryTask" }
animationsDesc[89995].tree = { 1, { 2, 3, { 4, 5 }, 6, 7, 8, 9, 10 }, 11, 12, 13, 14, { { 15, 16 }, { 17, 18, 19 } }, 20, { 21, 22 }, 23, 24, { { 25, 26 }, 27, 28, 29 }, 30, { 31, 32, 33 }, 34, { 35, 36, 37 }, 38, { 39, 40 }, 41, { 42, 43 }, 44, { { 45, 46 }, 47, 48 }, 49, 50, 51 }
animationsDesc[89995].treeComments = { { "", { "" } }, { "", { "" }, { "" } }, { "" }, { "", { "" } }, { "" }, { "" }, { "" }, { "" }, { "", { "" } } }
animationsDesc[95570] = animationsDesc[95570] or {}
animationsDesc[95570].actors = { "tovin", "merevinn" }
animationsDesc[95570].class = "TasksAnimation"
animationsDesc[95570].id = "eventThanks1"
animationsDesc[95570].idx = 95570
animationsDesc[95570].list = animationsDesc[95570].list or {}
animationsDesc[95570].list[2] = { actor = "bramo", animation = "lay_shocking_2", class = "PlayAnimationTask", cycles = 100 }
animationsDesc[95570].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 542, y = 1357 } }
animationsDesc[95570].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 471, y = 1326 } }
animationsDesc[95570].list[5] = { actor = "merevinn", animation = "merev_hold_down", class = "PlayAnimationTask" }
animationsDesc[95570].list[6] = { class = "EndStoryTask" }
animationsDesc[95570].list[7] = { actor = "story_gesture_hold1", class = "PositionTask", position = { x = 484, y = 1069 } }
animationsDesc[95570].list[8] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:disableAllObjects()" }
animationsDesc[95570].list[9] = { actor = "story_gesture_hold1", class = "GestureTask", storyActiveAnimation = "injecting", storyActiveLoop = 1, storyActorName = "tovin", storyCompleteAnimation = "guarded", storyCompleteLoop = 0 }
animationsDesc[95570].list[10] = { actor = "tovin", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[95570].list[11] = { actor = "merevinn", class = "PositionTask", position = { x = 472, y = 1382 } }
animationsDesc[95570].list[12] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[95570].list[13] = { actor = "tovin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP1_DAY10_DAY_START11" }
animationsDesc[95570].list[14] = { actor = "story_gesture_hold1", class = "CallTask", func = "actor:restoreAllObjects()" }
animationsDesc[95570].list[15] = { actor = "bramo", animation = "lay_inpain1", class = "PlayAnimationTask" }
animationsDesc[95570].list[16] = { class = "EndStoryTask" }
animationsDesc[95570].list[17] = { class = "StartStoryTask", playSound = false }
animationsDesc[95570].tree = { 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 17, 16 }
animationsDesc[95570].treeComments = {}
