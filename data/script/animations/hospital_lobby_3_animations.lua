-- The first morning of the skin clinic: Peskel waits in the lobby, Merevinn runs in late, and
-- Tovin brings in his younger brother Haskel, whose clinic she is to help in.
animationsDesc = animationsDesc or {}
animationsDesc[96494] = animationsDesc[96494] or {}
animationsDesc[96494].actors = { "ysalt", "peskel", "ilsed", "merevinn", "haskel", "tovin", "weylin" }
animationsDesc[96494].class = "TasksAnimation"
animationsDesc[96494].id = "preShift"
animationsDesc[96494].idx = 96494
animationsDesc[96494].list = animationsDesc[96494].list or {}
animationsDesc[96494].list[1] = { actor = "peskel", class = "PositionTask", position = { x = -150, y = 781 } }
animationsDesc[96494].list[2] = { actor = "peskel", class = "PositionTask", position = { x = 1120, y = 1218 } }
animationsDesc[96494].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = -150, y = 781 } }
animationsDesc[96494].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = -150, y = 781 } }
animationsDesc[96494].list[5] = { actor = "peskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START1" }
animationsDesc[96494].list[6] = { actor = "merevinn", class = "WalkToTask", target = { x = 1850, y = 1186 }, walkAnimation = "walk_run" }
animationsDesc[96494].list[7] = { class = "Task", duration = 2000 }
animationsDesc[96494].list[8] = { actor = "peskel", class = "WalkToTask", target = { x = 2031, y = 1206 } }
animationsDesc[96494].list[9] = { actor = "merevinn", class = "MessageTask", offset = { x = 47, y = -4 }, textId = "EP4_DAY31_DAY_START2" }
animationsDesc[96494].list[10] = { actor = "haskel", class = "WalkToTask", target = { x = 1087, y = 852 } }
animationsDesc[96494].list[11] = { actor = "tovin", class = "WalkToTask", target = { x = 1235, y = 852 } }
animationsDesc[96494].list[12] = { class = "Task", duration = 350 }
animationsDesc[96494].list[13] = { class = "Task", duration = 400 }
animationsDesc[96494].list[14] = { actor = "merevinn", class = "MessageTask", offset = { x = -46, y = 18 }, textId = "EP4_DAY31_DAY_START3" }
animationsDesc[96494].list[15] = { barsAnimated = false, class = "StartStoryTask", playSound = false }
animationsDesc[96494].list[16] = { barsAnimated = false, class = "EndStoryTask", showBars = false }
animationsDesc[96494].list[17] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[96494].list[18] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[96494].list[19] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[96494].list[20] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[96494].list[21] = { actor = "haskel", class = "PositionTask", position = { x = 2560, y = 852 } }
animationsDesc[96494].list[22] = { actor = "tovin", class = "PositionTask", position = { x = 2660, y = 852 } }
animationsDesc[96494].list[23] = { actor = "ysalt", class = "PositionTask", position = { x = 1440, y = 846 } }
animationsDesc[96494].list[24] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[96494].list[25] = { actor = "ilsed", class = "PositionTask", position = { x = 760, y = 880 } }
animationsDesc[96494].list[26] = { actor = "ilsed", animation = "question_frowning", class = "PlayAnimationTask" }
animationsDesc[96494].list[27] = { actor = "weylin", class = "PositionTask", position = { x = 590, y = 860 } }
animationsDesc[96494].list[28] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[96494].list[29] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[96494].list[30] = { actor = "peskel", animation = "angry", class = "PlayAnimationTask" }
animationsDesc[96494].list[31] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[96494].list[32] = { actor = "peskel", animation = "confused-annoyed", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[33] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[96494].list[34] = { actor = "haskel", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[96494].list[35] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[96494].list[36] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[96494].list[37] = { actor = "tovin", animation = "happy_talk", class = "PlayAnimationTask" }
animationsDesc[96494].list[38] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[39] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[40] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY31_DAY_START4" }
animationsDesc[96494].list[41] = { actor = "weylin", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[96494].list[42] = { actor = "ilsed", animation = "shocked", class = "PlayAnimationTask" }
animationsDesc[96494].list[43] = { actor = "haskel", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[96494].list[44] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START5" }
animationsDesc[96494].list[45] = { actor = "peskel", animation = "deceiving", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[46] = { actor = "peskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START6" }
animationsDesc[96494].list[47] = { actor = "weylin", animation = "curious", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[48] = { actor = "haskel", animation = "sours", class = "PlayAnimationTask" }
animationsDesc[96494].list[49] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START7" }
animationsDesc[96494].list[50] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[96494].list[51] = { actor = "merevinn", class = "MessageTask", textId = "EP4_DAY31_DAY_START8" }
animationsDesc[96494].list[52] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[96494].list[53] = { actor = "tovin", animation = "happy_question", class = "PlayAnimationTask" }
animationsDesc[96494].list[54] = { actor = "tovin", class = "MessageTask", textId = "EP4_DAY31_DAY_START9" }
animationsDesc[96494].list[55] = { actor = "haskel", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[96494].list[56] = { actor = "haskel", class = "MessageTask", textId = "EP4_DAY31_DAY_START10" }
animationsDesc[96494].list[57] = { actor = "haskel", class = "WalkToTask", target = { x = 2560, y = 900 } }
animationsDesc[96494].list[58] = { actor = "merevinn", class = "WalkToTask", target = { x = 2600, y = 930 } }
animationsDesc[96494].list[59] = { actor = "tovin", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[96494].list[60] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask" }
animationsDesc[96494].tree = { 15, { 17, 20, 1, 2, 3, 21, 22, 23, 24, 25, 26, 27, 28, 29 }, { { 5, 30 }, { 4, 6, 31 } }, 7, 8, 32, 9, 33, { { 12, 10, 34 }, { 13, 11, 35 } }, 14, { 36, 37, 38, 39 }, 40, { 41, 42, { 43, 44 } }, 45, 46, { 47, { 48, 49 } }, 50, 51, { 52, { 53, 54 } }, 55, 56, { 57, 58, 59, 60 }, 18, 16, 19 }
animationsDesc[96494].treeComments = { { "" }, { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "" }, { "", { "" } }, { "", { "" } }, { "", { "" } }, { "" } }
