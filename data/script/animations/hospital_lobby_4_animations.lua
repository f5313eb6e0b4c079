-- Merevinn crosses the lobby alone, to sad music: Tovin is off work after his fall on the ice.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "merevinn", "tovin" }
animationsDesc[96494].allowAutoSkip = false
animationsDesc[96494].animSkippable = false
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[2] = { class = "SkipButtonTask", hideSkipButton = false }
animationsDesc[96494].list[3] = { class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[4] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[5] = { class = "PlayMusicTask", music = "em_sweet_sadness_stripped" }
animationsDesc[96494].list[6] = { actor = "merevinn", class = "PositionTask", position = { x = 2557, y = 812 } }
animationsDesc[96494].list[7] = { actor = "merevinn", class = "WalkToTask", target = { x = -118, y = 798 } }
animationsDesc[96494].list[8] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[96494].list[9] = { class = "EndStoryTask" }
animationsDesc[96494].list[13] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].tree = { { 2, 3, 4, 5, { 6, 7 } }, 8, 9, 13 }
animationsDesc[96494].treeComments = { { "", { "" } } }
