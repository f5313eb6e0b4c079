-- The staff party in the diagnostics wing: Fennick shows Merevinn a dance on three lit spots
-- of the floor, she steps it after him, then the same the other way round, and they laugh
-- about it afterwards.
animationsDesc = animationsDesc or {}
animationsDesc[14866] = animationsDesc[14866] or {}
animationsDesc[14866].actors = { "merevinn", "fennick" }
animationsDesc[14866].class = "TasksAnimation"
animationsDesc[14866].id = "preShift"
animationsDesc[14866].idx = 14866
animationsDesc[14866].list = animationsDesc[14866].list or {}
animationsDesc[14866].list[1] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[14866].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[14866].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 1000 } }
animationsDesc[14866].list[4] = { actor = "fennick", class = "VisibleTask", visible = true }
animationsDesc[14866].list[5] = { class = "VisibleTask", target = "spot1", visible = true }
animationsDesc[14866].list[6] = { class = "VisibleTask", target = "spot2", visible = true }
animationsDesc[14866].list[7] = { class = "VisibleTask", target = "spot3", visible = true }
animationsDesc[14866].list[8] = { actor = "fennick", class = "MessageTask", textId = "EP2_DAY15_DAY_END1" }
animationsDesc[14866].list[9] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY15_DAY_END2" }
animationsDesc[14866].list[10] = { actor = "fennick", class = "MessageTask", textId = "EP2_DAY15_DAY_END3" }
animationsDesc[14866].list[11] = { class = "TriggerTask", trigger = "StartStoryGameplay" }
animationsDesc[14866].tree = { { 1, { 2, 3, 4, 5, 6, 7 } }, 8, 9, 10, 11 }
animationsDesc[14866].treeComments = { { "", { "" } } }
animationsDesc[27345] = animationsDesc[27345] or {}
animationsDesc[27345].actors = { "merevinn", "fennick" }
animationsDesc[27345].class = "TasksAnimation"
animationsDesc[27345].id = "StartStoryGameplay"
animationsDesc[27345].idx = 27345
animationsDesc[27345].list = animationsDesc[27345].list or {}
animationsDesc[27345].list[1] = { barsAnimated = false, class = "EndStoryTask", sendCompleteEvent = false, showBars = false }
animationsDesc[27345].list[2] = { actor = "fennick", animation = "fennick_dance", class = "PlayAnimationTask", cycles = 3 }
animationsDesc[27345].list[3] = { class = "TriggerTask", params = "spot1", trigger = "highlightSpot" }
animationsDesc[27345].list[4] = { class = "Task", duration = 600 }
animationsDesc[27345].list[5] = { class = "TriggerTask", params = "spot1", trigger = "removeHighlightSpot" }
animationsDesc[27345].list[6] = { class = "Task", duration = 200 }
animationsDesc[27345].list[7] = { class = "TriggerTask", params = "spot2", trigger = "highlightSpot" }
animationsDesc[27345].list[8] = { class = "Task", duration = 600 }
animationsDesc[27345].list[9] = { class = "TriggerTask", params = "spot2", trigger = "removeHighlightSpot" }
animationsDesc[27345].list[10] = { class = "Task", duration = 200 }
animationsDesc[27345].list[11] = { class = "TriggerTask", params = "spot3", trigger = "highlightSpot" }
animationsDesc[27345].list[12] = { class = "Task", duration = 600 }
animationsDesc[27345].list[13] = { class = "TriggerTask", params = "spot3", trigger = "removeHighlightSpot" }
animationsDesc[27345].list[14] = { class = "Task", duration = 200 }
animationsDesc[27345].list[15] = { class = "TriggerTask", params = "spot1", trigger = "doHintArrow" }
animationsDesc[27345].list[16] = { class = "CallTask", func = "level:checkCompletitionState()" }
animationsDesc[27345].tree = { 1, { 2, { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 } }, 15, 16 }
animationsDesc[27345].treeComments = { { "", { "" } } }
animationsDesc[36133] = animationsDesc[36133] or {}
animationsDesc[36133].actors = { "merevinn", "fennick" }
animationsDesc[36133].class = "TasksAnimation"
animationsDesc[36133].id = "dance1_merev"
animationsDesc[36133].idx = 36133
animationsDesc[36133].list = animationsDesc[36133].list or {}
animationsDesc[36133].list[1] = { actor = "merevinn", animation = "merev_dance1", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[36133].list[2] = { actor = "fennick", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY15_DAY_END4" }
animationsDesc[36133].tree = { 1, 2 }
animationsDesc[36133].treeComments = {}
animationsDesc[36146] = animationsDesc[36146] or {}
animationsDesc[36146].actors = { "merevinn", "fennick" }
animationsDesc[36146].class = "TasksAnimation"
animationsDesc[36146].id = "dance2_merev"
animationsDesc[36146].idx = 36146
animationsDesc[36146].list = animationsDesc[36146].list or {}
animationsDesc[36146].list[1] = { actor = "merevinn", animation = "merev_dance2", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[36146].list[2] = { actor = "fennick", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY15_DAY_END5" }
animationsDesc[36146].tree = { 1, 2 }
animationsDesc[36146].treeComments = {}
animationsDesc[45571] = animationsDesc[45571] or {}
animationsDesc[45571].actors = { "merevinn", "fennick" }
animationsDesc[45571].class = "TasksAnimation"
animationsDesc[45571].id = "danceCombo2"
animationsDesc[45571].idx = 45571
animationsDesc[45571].list = animationsDesc[45571].list or {}
animationsDesc[45571].list[1] = { class = "Task", duration = 3000 }
animationsDesc[45571].list[2] = { class = "TriggerTask", params = "spot3", trigger = "highlightSpot" }
animationsDesc[45571].list[3] = { class = "Task", duration = 600 }
animationsDesc[45571].list[4] = { class = "TriggerTask", params = "spot3", trigger = "removeHighlightSpot" }
animationsDesc[45571].list[5] = { class = "Task", duration = 200 }
animationsDesc[45571].list[6] = { class = "TriggerTask", params = "spot2", trigger = "highlightSpot" }
animationsDesc[45571].list[7] = { class = "Task", duration = 600 }
animationsDesc[45571].list[8] = { class = "TriggerTask", params = "spot2", trigger = "removeHighlightSpot" }
animationsDesc[45571].list[9] = { class = "Task", duration = 200 }
animationsDesc[45571].list[10] = { class = "TriggerTask", params = "spot1", trigger = "highlightSpot" }
animationsDesc[45571].list[11] = { class = "Task", duration = 600 }
animationsDesc[45571].list[12] = { class = "TriggerTask", params = "spot1", trigger = "removeHighlightSpot" }
animationsDesc[45571].list[13] = { class = "Task", duration = 200 }
animationsDesc[45571].list[14] = { class = "CallTask", func = "level:checkCompletitionState()" }
animationsDesc[45571].tree = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 }
animationsDesc[45571].treeComments = {}
animationsDesc[61904] = animationsDesc[61904] or {}
animationsDesc[61904].actors = { "merevinn", "fennick" }
animationsDesc[61904].class = "TasksAnimation"
animationsDesc[61904].id = "EndStoryGameplay"
animationsDesc[61904].idx = 61904
animationsDesc[61904].list = animationsDesc[61904].list or {}
animationsDesc[61904].list[1] = { class = "Task", duration = 4000 }
animationsDesc[61904].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[61904].list[3] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY15_DAY_END6" }
animationsDesc[61904].list[4] = { actor = "fennick", class = "MessageTask", textId = "EP2_DAY15_DAY_END7" }
animationsDesc[61904].list[5] = { class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false }
animationsDesc[61904].list[6] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[61904].tree = { 1, 2, 3, 4, 5, 6 }
animationsDesc[61904].treeComments = {}
