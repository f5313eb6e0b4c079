-- Tovin's secret walks are a secret no longer, so the surprise moves to tomorrow: through the
-- shift the whole hospital plans it, and in the evening Tovin practises once more.
animationsDesc = animationsDesc or {}
animationsDesc[46091] = animationsDesc[46091] or {}
animationsDesc[46091].actors = { "merevinn", "tovin" }
animationsDesc[46091].class = "TasksAnimation"
animationsDesc[46091].id = "preShift"
animationsDesc[46091].idx = 46091
animationsDesc[46091].list = animationsDesc[46091].list or {}
animationsDesc[46091].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46091].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46091].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[46091].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46091].list[5] = { actor = "merevinn", animation = "curious", class = "PlayAnimationTask" }
animationsDesc[46091].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1550, y = 1000 } }
animationsDesc[46091].list[7] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46091].list[8] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY9_DAY_START1" }
animationsDesc[46091].list[9] = { actor = "tovin", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[46091].list[10] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY9_DAY_START2" }
animationsDesc[46091].list[11] = { actor = "merevinn", animation = "surprised", class = "PlayAnimationTask" }
animationsDesc[46091].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY9_DAY_START3" }
animationsDesc[46091].list[13] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask", flipped = true }
animationsDesc[46091].list[14] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY9_DAY_START4" }
animationsDesc[46091].list[15] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46091].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY9_DAY_START5" }
animationsDesc[46091].list[17] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46091].list[18] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46091].list[19] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46091].list[20] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46091].list[21] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46091].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46091].list[23] = { class = "EndStoryTask" }
animationsDesc[46091].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 } }, 8, 9, 10, 11, 12, 13, 14, 15, 16, { { 17, 18 }, { 19, 20 } }, { 21, 22 }, 23 }
animationsDesc[46091].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } }, { "" } }
animationsDesc[46092] = animationsDesc[46092] or {}
animationsDesc[46092].actors = { "merevinn", "ilsed", "haskel", "weylin", "peskel" }
animationsDesc[46092].class = "TasksAnimation"
animationsDesc[46092].id = "planningTheSurprise"
animationsDesc[46092].idx = 46092
animationsDesc[46092].list = animationsDesc[46092].list or {}
animationsDesc[46092].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46092].list[2] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46092].list[3] = { actor = "haskel", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46092].list[4] = { actor = "peskel", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46092].list[5] = { actor = "weylin", class = "PositionTask", position = { x = 1600, y = 1200 } }
animationsDesc[46092].list[6] = { actor = "ilsed", class = "WalkToTask", target = { x = 1700, y = 950 } }
animationsDesc[46092].list[7] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46092].list[8] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY9_DAY_START6" }
animationsDesc[46092].list[9] = { actor = "haskel", class = "WalkToTask", target = { x = 1850, y = 1050 } }
animationsDesc[46092].list[10] = { actor = "haskel", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46092].list[11] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY9_DAY_START7" }
animationsDesc[46092].list[12] = { actor = "weylin", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[46092].list[13] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY9_DAY_START8" }
animationsDesc[46092].list[14] = { actor = "peskel", class = "WalkToTask", target = { x = 1950, y = 900 } }
animationsDesc[46092].list[15] = { actor = "peskel", animation = "surprised", class = "PlayAnimationTask", flipped = true }
animationsDesc[46092].list[16] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY9_DAY_START9" }
animationsDesc[46092].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46092].list[18] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46092].list[19] = { actor = "haskel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46092].list[20] = { actor = "haskel", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46092].list[21] = { actor = "peskel", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46092].list[22] = { actor = "peskel", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46092].list[23] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46092].list[24] = { class = "EndStoryTask" }
animationsDesc[46092].tree = { 1, { 2, 3, 4, 5 }, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, { { 17, 18 }, { 19, 20 }, { 21, 22 }, 23 }, 24 }
animationsDesc[46092].treeComments = { { "" }, { "", { "" }, { "" }, { "" } } }
animationsDesc[46093] = animationsDesc[46093] or {}
animationsDesc[46093].actors = { "merevinn", "tovin", "weylin" }
animationsDesc[46093].class = "TasksAnimation"
animationsDesc[46093].id = "postShift"
animationsDesc[46093].idx = 46093
animationsDesc[46093].list = animationsDesc[46093].list or {}
animationsDesc[46093].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46093].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46093].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[46093].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46093].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46093].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 1100, y = 1250 } }
animationsDesc[46093].list[7] = { actor = "tovin", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[46093].list[8] = { actor = "weylin", class = "PositionTask", position = { x = 1250, y = 1200 } }
animationsDesc[46093].list[9] = { actor = "weylin", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[46093].list[10] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY9_DAY_END1" }
animationsDesc[46093].list[11] = { actor = "weylin", animation = "worried", class = "PlayAnimationTask" }
animationsDesc[46093].list[12] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY9_DAY_END2" }
animationsDesc[46093].list[13] = { actor = "tovin", class = "WalkToTask", target = { x = 1900, y = 1250 } }
animationsDesc[46093].list[14] = { actor = "tovin", class = "WalkToTask", target = { x = 1100, y = 1250 } }
animationsDesc[46093].list[15] = { actor = "weylin", class = "WalkToTask", target = { x = 1850, y = 1200 } }
animationsDesc[46093].list[16] = { actor = "weylin", class = "WalkToTask", target = { x = 1250, y = 1200 } }
animationsDesc[46093].list[17] = { actor = "tovin", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[46093].list[18] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46093].list[19] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY9_DAY_END3" }
animationsDesc[46093].list[20] = { actor = "tovin", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46093].list[21] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY9_DAY_END4" }
animationsDesc[46093].list[22] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46093].list[23] = { class = "EndStoryTask" }
animationsDesc[46093].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, { { 13, 14 }, { 15, 16 } }, 17, 18, 19, 20, 21, 22, 23 }
animationsDesc[46093].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" } } }
