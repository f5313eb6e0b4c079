-- The balance board arrives and Weylin shows everyone how not to use it. Peskel comes down from
-- the laboratory himself with Tovin's blood results, and in the evening Tovin tries the board.
animationsDesc = animationsDesc or {}
animationsDesc[46041] = animationsDesc[46041] or {}
animationsDesc[46041].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46041].class = "TasksAnimation"
animationsDesc[46041].id = "preShift"
animationsDesc[46041].idx = 46041
animationsDesc[46041].list = animationsDesc[46041].list or {}
animationsDesc[46041].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46041].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46041].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[46041].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46041].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46041].list[6] = { actor = "weylin", class = "PositionTask", position = { x = 1600, y = 1000 } }
animationsDesc[46041].list[7] = { actor = "weylin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46041].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 1850, y = 950 } }
animationsDesc[46041].list[9] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46041].list[10] = { actor = "weylin", animation = "showing", class = "PlayAnimationTask", flipped = true }
animationsDesc[46041].list[11] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY4_DAY_START1" }
animationsDesc[46041].list[12] = { actor = "weylin", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[46041].list[13] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY4_DAY_START2" }
animationsDesc[46041].list[14] = { actor = "tovin", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46041].list[15] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY4_DAY_START3" }
animationsDesc[46041].list[16] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[46041].list[17] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY4_DAY_START4" }
animationsDesc[46041].list[18] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46041].list[19] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46041].list[20] = { actor = "weylin", class = "WalkToTask", target = { x = 1600, y = 1200 } }
animationsDesc[46041].list[21] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46041].list[22] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46041].list[23] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46041].list[24] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46041].list[25] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46041].list[26] = { class = "EndStoryTask" }
animationsDesc[46041].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, { { 18, 19 }, { 20, 21 }, { 22, 23 } }, { 24, 25 }, 26 }
animationsDesc[46041].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46042] = animationsDesc[46042] or {}
animationsDesc[46042].actors = { "merevinn", "peskel" }
animationsDesc[46042].class = "TasksAnimation"
animationsDesc[46042].id = "bloodResults"
animationsDesc[46042].idx = 46042
animationsDesc[46042].list = animationsDesc[46042].list or {}
animationsDesc[46042].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46042].list[2] = { actor = "peskel", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46042].list[3] = { actor = "peskel", class = "WalkToTask", target = { x = 1750, y = 1000 } }
animationsDesc[46042].list[4] = { actor = "peskel", animation = "insecure_paper", class = "PlayAnimationTask", flipped = true }
animationsDesc[46042].list[5] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY4_DAY_START5" }
animationsDesc[46042].list[6] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[46042].list[7] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY4_DAY_START6" }
animationsDesc[46042].list[8] = { actor = "peskel", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[46042].list[9] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY4_DAY_START7" }
animationsDesc[46042].list[10] = { actor = "peskel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46042].list[11] = { actor = "peskel", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46042].list[12] = { class = "EndStoryTask" }
animationsDesc[46042].tree = { 1, { 2 }, 3, 4, 5, 6, 7, 8, 9, { { 10, 11 } }, 12 }
animationsDesc[46042].treeComments = { { "" }, { "", { "" } } }
animationsDesc[46043] = animationsDesc[46043] or {}
animationsDesc[46043].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46043].class = "TasksAnimation"
animationsDesc[46043].id = "postShift"
animationsDesc[46043].idx = 46043
animationsDesc[46043].list = animationsDesc[46043].list or {}
animationsDesc[46043].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46043].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46043].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46043].list[4] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46043].list[5] = { actor = "tovin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46043].list[6] = { actor = "tovin", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46043].list[7] = { actor = "weylin", class = "PositionTask", position = { x = 1800, y = 1050 } }
animationsDesc[46043].list[8] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46043].list[9] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY4_DAY_END1" }
animationsDesc[46043].list[10] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46043].list[11] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY4_DAY_END2" }
animationsDesc[46043].list[12] = { actor = "tovin", animation = "determined", class = "PlayAnimationTask", flipped = true }
animationsDesc[46043].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY4_DAY_END3" }
animationsDesc[46043].list[14] = { class = "Task", duration = 600 }
animationsDesc[46043].list[15] = { actor = "weylin", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46043].list[16] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY4_DAY_END4" }
animationsDesc[46043].list[17] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46043].list[18] = { class = "EndStoryTask" }
animationsDesc[46043].tree = { 1, { 2, { 3, 4 }, { 5, 6 }, { 7, 8 } }, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 }
animationsDesc[46043].treeComments = { { "", { "" }, { "" }, { "" } } }
