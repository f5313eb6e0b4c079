-- The intro scene on the hospital's front drive in the rain: Tovin calls for help, Merevinn gets
-- out of her car and fetches his bag and, one at a time, the four things that fell out of it;
-- then they carry the fainted driver inside together.
animationsDesc = animationsDesc or {}
animationsDesc[19876] = animationsDesc[19876] or {}
animationsDesc[19876].actors = { "merevinn", "tovin", "peskel" }
animationsDesc[19876].class = "TasksAnimation"
animationsDesc[19876].id = "StartStoryGameplay"
animationsDesc[19876].idx = 19876
animationsDesc[19876].list = animationsDesc[19876].list or {}
animationsDesc[19876].list[2] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[19876].list[3] = { barsAnimated = false, class = "EndStoryTask", sendCompleteEvent = false, showBars = false }
animationsDesc[19876].list[4] = { class = "TriggerTask", params = "fetch1", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[19876].list[5] = { actor = "peskel", balloon = true, class = "OverheadTask", image = "icon#s0-1", section = "intro_scene" }
animationsDesc[19876].list[6] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[19876].list[7] = { class = "TriggerTask", params = "fetch1", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[19876].list[8] = { class = "TriggerTask", params = "fetch1", trigger = "AllowPickup" }
animationsDesc[19876].tree = { 2, 3, 5, 6, 4, 7, 8 }
animationsDesc[19876].treeComments = {}
animationsDesc[25228] = animationsDesc[25228] or {}
animationsDesc[25228].actors = { "merevinn", "peskel" }
animationsDesc[25228].class = "TasksAnimation"
animationsDesc[25228].id = "TakeFetch5"
animationsDesc[25228].idx = 25228
animationsDesc[25228].list = animationsDesc[25228].list or {}
animationsDesc[25228].list[2] = { actor = "peskel", class = "RemoveOverheadTask" }
animationsDesc[25228].list[3] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[25228].list[4] = { actor = "merevinn", class = "WalkToTask", target = { x = 618, y = 1016 }, walkAnimation = "wet_walk" }
animationsDesc[25228].list[5] = { actor = "merevinn", class = "WalkToTask", target = { x = 613, y = 1276 }, walkAnimation = "wet_walk" }
animationsDesc[25228].list[6] = { actor = "merevinn", class = "WalkToTask", target = { x = 782, y = 1358 }, walkAnimation = "wet_walk" }
animationsDesc[25228].list[7] = { actor = "merevinn", class = "WalkToTask", target = { x = 775, y = 1429 }, walkAnimation = "wet_walk" }
animationsDesc[25228].list[8] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[25228].list[9] = { actor = "fetch5", class = "RemoveTask" }
animationsDesc[25228].list[10] = { actor = "merevinn", animation = "wet_idle_down", class = "PlayAnimationTask", cycles = 999, flipped = true }
animationsDesc[25228].list[11] = { class = "TriggerTask", trigger = "EndStoryGameplay" }
animationsDesc[25228].list[12] = { class = "TriggerTask", params = "fetch5", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[25228].tree = { 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }
animationsDesc[25228].treeComments = {}
animationsDesc[34261] = animationsDesc[34261] or {}
animationsDesc[34261].actors = { "merevinn", "peskel" }
animationsDesc[34261].class = "TasksAnimation"
animationsDesc[34261].id = "TakeFetch3"
animationsDesc[34261].idx = 34261
animationsDesc[34261].list = animationsDesc[34261].list or {}
animationsDesc[34261].list[2] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[34261].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 777, y = 855 }, walkAnimation = "wet_walk" }
animationsDesc[34261].list[4] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[34261].list[5] = { actor = "fetch3", class = "RemoveTask" }
animationsDesc[34261].list[6] = { actor = "peskel", class = "RemoveOverheadTask" }
animationsDesc[34261].list[7] = { actor = "merevinn", animation = "wet_idle_down", class = "PlayAnimationTask", cycles = 999, flipped = true }
animationsDesc[34261].list[8] = { class = "Task", duration = 1000 }
animationsDesc[34261].list[9] = { actor = "peskel", balloon = true, class = "OverheadTask", image = "icon#s0-4", section = "intro_scene" }
animationsDesc[34261].list[10] = { class = "TriggerTask", params = "fetch4", trigger = "AllowPickup" }
animationsDesc[34261].list[11] = { class = "TriggerTask", params = "fetch3", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[34261].list[12] = { class = "TriggerTask", params = "fetch3", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[34261].tree = { 11, 2, 12, 3, 4, 5, 6, 7, 8, 9, 10 }
animationsDesc[34261].treeComments = {}
animationsDesc[58697] = animationsDesc[58697] or {}
animationsDesc[58697].actors = { "merevinn", "tovin" }
animationsDesc[58697].animSkippable = false
animationsDesc[58697].class = "TasksAnimation"
animationsDesc[58697].id = "EndStoryGameplay"
animationsDesc[58697].idx = 58697
animationsDesc[58697].list = animationsDesc[58697].list or {}
animationsDesc[58697].list[2] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[58697].list[3] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[58697].list[4] = { actor = "merevinn", class = "WalkToTask", target = { x = 560, y = 1277 }, walkAnimation = "wet_walk" }
animationsDesc[58697].list[5] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START9", topPadding = 3 }
animationsDesc[58697].list[6] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START10", topPadding = 3 }
animationsDesc[58697].list[7] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START11", topPadding = 3 }
animationsDesc[58697].list[8] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START12", topPadding = 3 }
animationsDesc[58697].list[9] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START13", topPadding = 3 }
animationsDesc[58697].list[10] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START14", topPadding = 3 }
animationsDesc[58697].list[11] = { actor = "tovin", class = "MessageTask", duration = 1000, needsClick = false, offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START15", topPadding = 3 }
animationsDesc[58697].list[12] = { actor = "tovin", class = "MessageTask", duration = 1000, needsClick = false, offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START16", topPadding = 3 }
animationsDesc[58697].list[13] = { actor = "tovin", class = "MessageTask", duration = 1000, needsClick = false, offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START17", topPadding = 3 }
animationsDesc[58697].list[14] = { class = "Task", duration = 500 }
animationsDesc[58697].list[15] = { class = "Task", duration = 500 }
animationsDesc[58697].list[16] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[58697].list[17] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START18", topPadding = 3 }
animationsDesc[58697].list[18] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START19", topPadding = 3 }
animationsDesc[58697].list[19] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START20", topPadding = 3 }
animationsDesc[58697].list[20] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START21", topPadding = 3 }
animationsDesc[58697].list[21] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START22", topPadding = 3 }
animationsDesc[58697].list[22] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START23", topPadding = 3 }
animationsDesc[58697].list[23] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START24", topPadding = 3 }
animationsDesc[58697].list[24] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START25", topPadding = 3 }
animationsDesc[58697].list[25] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START26", topPadding = 3 }
animationsDesc[58697].list[26] = { actor = "tovin", class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START27", topPadding = 3 }
animationsDesc[58697].list[27] = { actor = "merevinn", class = "MessageTask", offset = { x = 69, y = 12 }, textId = "INTRO_SCENE_START28", topPadding = 3 }
animationsDesc[58697].tree = { 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 14, 16, 15, 3 }
animationsDesc[58697].treeComments = {}
animationsDesc[62121] = animationsDesc[62121] or {}
animationsDesc[62121].actors = { "merevinn", "tovin", "peskel" }
animationsDesc[62121].animSkippable = false
animationsDesc[62121].class = "TasksAnimation"
animationsDesc[62121].id = "preShift"
animationsDesc[62121].idx = 62121
animationsDesc[62121].list = animationsDesc[62121].list or {}
animationsDesc[62121].list[2] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[62121].list[3] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[62121].list[4] = { class = "PlayMusicTask", music = "intro_1" }
animationsDesc[62121].list[5] = { actor = "merevinn", class = "LoopSoundTask", duration = -1, sound = "intro_rain_loop:sound" }
animationsDesc[62121].list[6] = { class = "VisibleTask", target = "pump2", visible = false }
animationsDesc[62121].list[7] = { class = "VisibleTask", target = "pump3", visible = false }
animationsDesc[62121].list[8] = { class = "VisibleTask", target = "jacket", visible = false }
animationsDesc[62121].list[9] = { actor = "merevinn", class = "VisibleTask", visible = false }
animationsDesc[62121].list[10] = { actor = "peskel", class = "VisibleTask", visible = false }
animationsDesc[62121].list[11] = { actor = "peskel", class = "PositionTask", position = { x = 810, y = 1156 } }
animationsDesc[62121].list[12] = { actor = "merevinn", class = "PositionTask", position = { x = 1543, y = 1660 } }
animationsDesc[62121].list[13] = { actor = "tovin", class = "PositionTask", position = { x = 882, y = 1154 } }
animationsDesc[62121].list[14] = { actor = "tovin", animation = "tovin_left", class = "PlayAnimationTask" }
animationsDesc[62121].list[15] = { class = "Task", duration = 50 }
animationsDesc[62121].list[16] = { class = "VisibleTask", target = "rainsplash", visible = false }
animationsDesc[62121].list[17] = { class = "VisibleTask", target = "raindrop", visible = false }
animationsDesc[62121].list[18] = { class = "VisibleTask", target = "rainsplash copy 2", visible = false }
animationsDesc[62121].list[19] = { class = "VisibleTask", target = "raindrop copy 2", visible = false }
animationsDesc[62121].list[20] = { class = "VisibleTask", target = "rainsplash copy 1", visible = true }
animationsDesc[62121].list[21] = { class = "VisibleTask", target = "raindrop copy 1", visible = true }
animationsDesc[62121].list[22] = { class = "VisibleTask", target = "rainsplash copy 3", visible = true }
animationsDesc[62121].list[23] = { class = "VisibleTask", target = "raindrop copy 3", visible = true }
animationsDesc[62121].list[24] = { class = "Task", duration = 2000 }
animationsDesc[62121].list[25] = { class = "VisibleTask", target = "rainsplash", visible = false }
animationsDesc[62121].list[26] = { class = "VisibleTask", target = "raindrop", visible = false }
animationsDesc[62121].list[27] = { class = "VisibleTask", target = "rainsplash copy 2", visible = false }
animationsDesc[62121].list[28] = { class = "VisibleTask", target = "raindrop copy 2", visible = false }
animationsDesc[62121].list[29] = { class = "VisibleTask", target = "rainsplash copy 1", visible = true }
animationsDesc[62121].list[30] = { class = "VisibleTask", target = "raindrop copy 1", visible = true }
animationsDesc[62121].list[31] = { class = "VisibleTask", target = "rainsplash copy 3", visible = true }
animationsDesc[62121].list[32] = { class = "VisibleTask", target = "raindrop copy 3", visible = true }
animationsDesc[62121].list[33] = { class = "Task", duration = 1500 }
animationsDesc[62121].list[34] = { actor = "tovin", animation = "tovin_look", class = "PlayAnimationTask" }
animationsDesc[62121].list[35] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START1", topPadding = 5 }
animationsDesc[62121].list[36] = { class = "VisibleTask", visible = true }
animationsDesc[62121].list[37] = { actor = "tovin", animation = "tovin_left", class = "PlayAnimationTask" }
animationsDesc[62121].list[38] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START2", topPadding = 5 }
animationsDesc[62121].list[39] = { actor = "tovin", animation = "tovin_shout", class = "PlayAnimationTask" }
animationsDesc[62121].list[40] = { actor = "car_door", animation = "car_door", class = "PlayAnimationTask", cycles = 1 }
animationsDesc[62121].list[41] = { class = "Task", duration = 1500 }
animationsDesc[62121].list[42] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[62121].list[43] = { actor = "merevinn", class = "PositionTask", position = { x = 1475, y = 1500 } }
animationsDesc[62121].list[44] = { actor = "merevinn", animation = "getoutcar", class = "PlayAnimationTask" }
animationsDesc[62121].list[45] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START3", topPadding = 5 }
animationsDesc[62121].list[46] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "INTRO_SCENE_START4", topPadding = 5 }
animationsDesc[62121].list[47] = { actor = "tovin", animation = "tovin_point", class = "PlayAnimationTask" }
animationsDesc[62121].list[48] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START5", topPadding = 5 }
animationsDesc[62121].list[49] = { actor = "tovin", animation = "tovin_hold", class = "PlayAnimationTask" }
animationsDesc[62121].list[50] = { class = "VisibleTask", target = "jacket", visible = true }
animationsDesc[62121].list[51] = { actor = "merevinn", animation = "jacket_away", class = "PlayAnimationTask" }
animationsDesc[62121].list[52] = { class = "Task", duration = 500 }
animationsDesc[62121].list[53] = { actor = "merevinn", animation = "wet_idle_down", class = "PlayAnimationTask", cycles = 999 }
animationsDesc[62121].list[54] = { barsAnimated = false, class = "StartStoryTask", playSound = false, sound = "intro_rain_loop:sound", taskEnabled = false }
animationsDesc[62121].list[55] = { class = "TriggerTask", trigger = "StartStoryGameplay" }
animationsDesc[62121].tree = { 2, { 3, { 4, 5 }, 6, 7, 8, 9, 10, 11, 12, 13, 14, 54 }, 15, { 16, 17, 18, 19, 20, 21, 22, 23, { 24, { 25, 26, 27, 28, 29, 30, 31, 32 } } }, 33, 34, 35, 36, 37, 38, { { 39, 40 }, { 41, 42, 43, 44 } }, 45, 46, 47, 48, 49, 50, 51, 52, 53, 55 }
animationsDesc[62121].treeComments = { { "", { "" } }, { "", { "", { "" } } }, { "", { "" }, { "" } } }
animationsDesc[63824] = animationsDesc[63824] or {}
animationsDesc[63824].actors = { "merevinn", "tovin", "peskel" }
animationsDesc[63824].class = "TasksAnimation"
animationsDesc[63824].id = "TakeFetch1"
animationsDesc[63824].idx = 63824
animationsDesc[63824].list = animationsDesc[63824].list or {}
animationsDesc[63824].list[2] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[63824].list[3] = { class = "Task", duration = 800, taskEnabled = false }
animationsDesc[63824].list[4] = { actor = "merevinn", class = "WalkToTask", target = { x = 1349, y = 1500 }, walkAnimation = "wet_walk" }
animationsDesc[63824].list[5] = { actor = "merevinn", class = "WalkToTask", target = { x = 1349, y = 1197 }, walkAnimation = "wet_walk" }
animationsDesc[63824].list[6] = { actor = "merevinn", class = "WalkToTask", target = { x = 1446, y = 964 }, walkAnimation = "wet_walk" }
animationsDesc[63824].list[7] = { class = "PlayMusicTask", music = "intro_2" }
animationsDesc[63824].list[8] = { actor = "fetch1", class = "RemoveTask" }
animationsDesc[63824].list[9] = { actor = "merevinn", class = "PositionTask", position = { x = 1532, y = 990 } }
animationsDesc[63824].list[10] = { actor = "merevinn", animation = "pull_bag", class = "PlayAnimationTask", cycles = 2, wait = true }
animationsDesc[63824].list[11] = { actor = "tovin", animation = "tovin_look", class = "PlayAnimationTask" }
animationsDesc[63824].list[12] = { actor = "merevinn", class = "PositionTask", position = { x = 1445, y = 1002 } }
animationsDesc[63824].list[13] = { actor = "merevinn", animation = "merev_bag", class = "PlayAnimationTask", cycles = 1, endFrame = 10, wait = true }
animationsDesc[63824].list[14] = { class = "VisibleTask", target = "bag_open", visible = true }
animationsDesc[63824].list[15] = { actor = "merevinn", animation = "merev_bag", class = "PlayAnimationTask", cycles = 1, startFrame = 11, wait = true }
animationsDesc[63824].list[16] = { actor = "peskel", class = "RemoveOverheadTask" }
animationsDesc[63824].list[17] = { class = "VisibleTask", target = "fetch2", visible = true }
animationsDesc[63824].list[18] = { class = "VisibleTask", target = "fetch3", visible = true }
animationsDesc[63824].list[19] = { class = "VisibleTask", target = "fetch4", visible = true }
animationsDesc[63824].list[20] = { class = "VisibleTask", target = "fetch5", visible = true }
animationsDesc[63824].list[21] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", textId = "INTRO_SCENE_START7", topPadding = 5 }
animationsDesc[63824].list[22] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", offset = { x = -55, y = 0 }, textId = "INTRO_SCENE_START8", topPadding = 5 }
animationsDesc[63824].list[23] = { actor = "tovin", animation = "tovin_hold", class = "PlayAnimationTask" }
animationsDesc[63824].list[24] = { class = "Task", duration = 1000 }
animationsDesc[63824].list[25] = { actor = "peskel", balloon = true, class = "OverheadTask", image = "icon#s0-2", section = "intro_scene" }
animationsDesc[63824].list[26] = { class = "TriggerTask", params = "fetch2", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[63824].list[27] = { class = "TriggerTask", params = "fetch2", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[63824].list[28] = { class = "TriggerTask", params = "fetch2", trigger = "AllowPickup" }
animationsDesc[63824].tree = { 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 3, { 17, 18, 19, 20 }, 21, 22, 23, 24, 26, 27, 25, 28 }
animationsDesc[63824].treeComments = { { "" } }
animationsDesc[63887] = animationsDesc[63887] or {}
animationsDesc[63887].actors = { "merevinn", "peskel" }
animationsDesc[63887].class = "TasksAnimation"
animationsDesc[63887].id = "TakeFetch4"
animationsDesc[63887].idx = 63887
animationsDesc[63887].list = animationsDesc[63887].list or {}
animationsDesc[63887].list[2] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[63887].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 485, y = 1010 }, walkAnimation = "wet_walk" }
animationsDesc[63887].list[4] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[63887].list[5] = { actor = "fetch4", class = "RemoveTask" }
animationsDesc[63887].list[6] = { actor = "peskel", class = "RemoveOverheadTask" }
animationsDesc[63887].list[7] = { actor = "merevinn", animation = "wet_idle_down", class = "PlayAnimationTask", cycles = 999, flipped = true }
animationsDesc[63887].list[8] = { class = "Task", duration = 1000 }
animationsDesc[63887].list[9] = { actor = "peskel", balloon = true, class = "OverheadTask", image = "icon#s0-5", section = "intro_scene" }
animationsDesc[63887].list[10] = { class = "TriggerTask", params = "fetch5", trigger = "AllowPickup" }
animationsDesc[63887].list[11] = { class = "TriggerTask", params = "fetch4", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[63887].tree = { 11, 2, 3, 4, 5, 6, 7, 8, 9, 10 }
animationsDesc[63887].treeComments = {}
animationsDesc[89746] = animationsDesc[89746] or {}
animationsDesc[89746].actors = { "merevinn", "peskel" }
animationsDesc[89746].class = "TasksAnimation"
animationsDesc[89746].id = "TakeFetch2"
animationsDesc[89746].idx = 89746
animationsDesc[89746].list = animationsDesc[89746].list or {}
animationsDesc[89746].list[2] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[89746].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 1449, y = 896 }, walkAnimation = "wet_walk" }
animationsDesc[89746].list[4] = { actor = "merevinn", class = "WalkToTask", target = { x = 1149, y = 730 }, walkAnimation = "wet_walk" }
animationsDesc[89746].list[5] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, flipped = true, wait = true }
animationsDesc[89746].list[6] = { actor = "fetch2", class = "RemoveTask" }
animationsDesc[89746].list[7] = { actor = "peskel", class = "RemoveOverheadTask" }
animationsDesc[89746].list[8] = { class = "TriggerTask", params = "fetch2", taskEnabled = false, trigger = "doHintArrow" }
animationsDesc[89746].list[9] = { actor = "merevinn", animation = "wet_idle_down", class = "PlayAnimationTask", cycles = 999, flipped = true }
animationsDesc[89746].list[10] = { class = "Task", duration = 1000 }
animationsDesc[89746].list[11] = { actor = "peskel", balloon = true, class = "OverheadTask", image = "icon#s0-3", section = "intro_scene" }
animationsDesc[89746].list[12] = { class = "TriggerTask", params = "fetch3", trigger = "AllowPickup" }
animationsDesc[89746].list[13] = { actor = "merevinn", class = "WalkToTask", target = { x = 1449, y = 874 }, taskEnabled = false, walkAnimation = "wet_walk" }
animationsDesc[89746].tree = { 8, 2, 13, 3, 4, 5, 6, 7, 9, 10, 11, 12 }
animationsDesc[89746].treeComments = {}
