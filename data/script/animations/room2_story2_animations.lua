-- The last evening of the season in the diagnostics wing: Merevinn has brought a present for
-- each of the five who work beside her, takes them up one by one and hands each to its own
-- receiver, and they say goodnight together.
animationsDesc = animationsDesc or {}
animationsDesc[11402] = animationsDesc[11402] or {}
animationsDesc[11402].actors = { "merevinn", "peskel", "obrec", "ysalt", "weylin", "ilsed" }
animationsDesc[11402].class = "TasksAnimation"
animationsDesc[11402].id = "preShift"
animationsDesc[11402].idx = 11402
animationsDesc[11402].list = animationsDesc[11402].list or {}
animationsDesc[11402].list[1] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[11402].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[11402].list[3] = { actor = "merevinn", class = "PositionTask", position = { x = 1450, y = 1150 } }
animationsDesc[11402].list[4] = { actor = "peskel", class = "VisibleTask", visible = true }
animationsDesc[11402].list[5] = { actor = "obrec", class = "VisibleTask", visible = true }
animationsDesc[11402].list[6] = { actor = "ysalt", class = "VisibleTask", visible = true }
animationsDesc[11402].list[7] = { actor = "weylin", class = "VisibleTask", visible = true }
animationsDesc[11402].list[8] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[11402].list[9] = { class = "VisibleTask", target = "fetch1", visible = true }
animationsDesc[11402].list[10] = { class = "VisibleTask", target = "fetch2", visible = true }
animationsDesc[11402].list[11] = { class = "VisibleTask", target = "fetch3", visible = true }
animationsDesc[11402].list[12] = { class = "VisibleTask", target = "fetch4", visible = true }
animationsDesc[11402].list[13] = { class = "VisibleTask", target = "fetch5", visible = true }
animationsDesc[11402].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY20_DAY_END1" }
animationsDesc[11402].list[15] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY20_DAY_END2" }
animationsDesc[11402].list[16] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY20_DAY_END3" }
animationsDesc[11402].list[17] = { class = "TriggerTask", trigger = "StartStoryGameplay" }
animationsDesc[11402].tree = { { 1, { 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 } }, 14, 15, 16, 17 }
animationsDesc[11402].treeComments = { { "", { "" } } }
animationsDesc[20517] = animationsDesc[20517] or {}
animationsDesc[20517].actors = { "merevinn" }
animationsDesc[20517].class = "TasksAnimation"
animationsDesc[20517].id = "StartStoryGameplay"
animationsDesc[20517].idx = 20517
animationsDesc[20517].list = animationsDesc[20517].list or {}
animationsDesc[20517].list[1] = { barsAnimated = false, class = "EndStoryTask", sendCompleteEvent = false, showBars = false }
animationsDesc[20517].list[2] = { class = "TriggerTask", params = "fetch1", trigger = "doHintArrow" }
animationsDesc[20517].tree = { 1, 2 }
animationsDesc[20517].treeComments = {}
animationsDesc[30611] = animationsDesc[30611] or {}
animationsDesc[30611].actors = { "merevinn" }
animationsDesc[30611].class = "TasksAnimation"
animationsDesc[30611].id = "TakeFetch1"
animationsDesc[30611].idx = 30611
animationsDesc[30611].list = animationsDesc[30611].list or {}
animationsDesc[30611].list[1] = { actor = "merevinn", class = "WalkToTask", target = { x = 480, y = 1350 } }
animationsDesc[30611].list[2] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[30611].list[3] = { actor = "fetch1", class = "RemoveTask" }
animationsDesc[30611].list[4] = { class = "TriggerTask", params = "peskel", trigger = "doHintArrow" }
animationsDesc[30611].tree = { 1, 2, 3, 4 }
animationsDesc[30611].treeComments = {}
animationsDesc[30618] = animationsDesc[30618] or {}
animationsDesc[30618].actors = { "merevinn" }
animationsDesc[30618].class = "TasksAnimation"
animationsDesc[30618].id = "TakeFetch2"
animationsDesc[30618].idx = 30618
animationsDesc[30618].list = animationsDesc[30618].list or {}
animationsDesc[30618].list[1] = { actor = "merevinn", class = "WalkToTask", target = { x = 680, y = 1380 } }
animationsDesc[30618].list[2] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[30618].list[3] = { actor = "fetch2", class = "RemoveTask" }
animationsDesc[30618].list[4] = { class = "TriggerTask", params = "peskel", trigger = "doHintArrow" }
animationsDesc[30618].tree = { 1, 2, 3, 4 }
animationsDesc[30618].treeComments = {}
animationsDesc[30625] = animationsDesc[30625] or {}
animationsDesc[30625].actors = { "merevinn" }
animationsDesc[30625].class = "TasksAnimation"
animationsDesc[30625].id = "TakeFetch3"
animationsDesc[30625].idx = 30625
animationsDesc[30625].list = animationsDesc[30625].list or {}
animationsDesc[30625].list[1] = { actor = "merevinn", class = "WalkToTask", target = { x = 880, y = 1350 } }
animationsDesc[30625].list[2] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[30625].list[3] = { actor = "fetch3", class = "RemoveTask" }
animationsDesc[30625].list[4] = { class = "TriggerTask", params = "peskel", trigger = "doHintArrow" }
animationsDesc[30625].tree = { 1, 2, 3, 4 }
animationsDesc[30625].treeComments = {}
animationsDesc[30632] = animationsDesc[30632] or {}
animationsDesc[30632].actors = { "merevinn" }
animationsDesc[30632].class = "TasksAnimation"
animationsDesc[30632].id = "TakeFetch4"
animationsDesc[30632].idx = 30632
animationsDesc[30632].list = animationsDesc[30632].list or {}
animationsDesc[30632].list[1] = { actor = "merevinn", class = "WalkToTask", target = { x = 1080, y = 1380 } }
animationsDesc[30632].list[2] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[30632].list[3] = { actor = "fetch4", class = "RemoveTask" }
animationsDesc[30632].list[4] = { class = "TriggerTask", params = "peskel", trigger = "doHintArrow" }
animationsDesc[30632].tree = { 1, 2, 3, 4 }
animationsDesc[30632].treeComments = {}
animationsDesc[30639] = animationsDesc[30639] or {}
animationsDesc[30639].actors = { "merevinn" }
animationsDesc[30639].class = "TasksAnimation"
animationsDesc[30639].id = "TakeFetch5"
animationsDesc[30639].idx = 30639
animationsDesc[30639].list = animationsDesc[30639].list or {}
animationsDesc[30639].list[1] = { actor = "merevinn", class = "WalkToTask", target = { x = 1280, y = 1350 } }
animationsDesc[30639].list[2] = { actor = "merevinn", animation = "pick_up", class = "PlayAnimationTask", cycles = 1, wait = true }
animationsDesc[30639].list[3] = { actor = "fetch5", class = "RemoveTask" }
animationsDesc[30639].list[4] = { class = "TriggerTask", params = "peskel", trigger = "doHintArrow" }
animationsDesc[30639].tree = { 1, 2, 3, 4 }
animationsDesc[30639].treeComments = {}
animationsDesc[40723] = animationsDesc[40723] or {}
animationsDesc[40723].actors = { "merevinn", "peskel" }
animationsDesc[40723].class = "TasksAnimation"
animationsDesc[40723].id = "GiveFetch1"
animationsDesc[40723].idx = 40723
animationsDesc[40723].list = animationsDesc[40723].list or {}
animationsDesc[40723].list[1] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[40723].list[2] = { actor = "merevinn", class = "WalkToTask", target = { x = 390, y = 1050 } }
animationsDesc[40723].list[3] = { actor = "peskel", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY20_DAY_END4" }
animationsDesc[40723].list[4] = { class = "TriggerTask", trigger = "EnablePresents" }
animationsDesc[40723].tree = { 1, 2, 3, 4 }
animationsDesc[40723].treeComments = {}
animationsDesc[40734] = animationsDesc[40734] or {}
animationsDesc[40734].actors = { "merevinn", "obrec" }
animationsDesc[40734].class = "TasksAnimation"
animationsDesc[40734].id = "GiveFetch2"
animationsDesc[40734].idx = 40734
animationsDesc[40734].list = animationsDesc[40734].list or {}
animationsDesc[40734].list[1] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[40734].list[2] = { actor = "merevinn", class = "WalkToTask", target = { x = 790, y = 1050 } }
animationsDesc[40734].list[3] = { actor = "obrec", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY20_DAY_END5" }
animationsDesc[40734].list[4] = { class = "TriggerTask", trigger = "EnablePresents" }
animationsDesc[40734].tree = { 1, 2, 3, 4 }
animationsDesc[40734].treeComments = {}
animationsDesc[40745] = animationsDesc[40745] or {}
animationsDesc[40745].actors = { "merevinn", "ysalt" }
animationsDesc[40745].class = "TasksAnimation"
animationsDesc[40745].id = "GiveFetch3"
animationsDesc[40745].idx = 40745
animationsDesc[40745].list = animationsDesc[40745].list or {}
animationsDesc[40745].list[1] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[40745].list[2] = { actor = "merevinn", class = "WalkToTask", target = { x = 1190, y = 1050 } }
animationsDesc[40745].list[3] = { actor = "ysalt", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY20_DAY_END6" }
animationsDesc[40745].list[4] = { class = "TriggerTask", trigger = "EnablePresents" }
animationsDesc[40745].tree = { 1, 2, 3, 4 }
animationsDesc[40745].treeComments = {}
animationsDesc[40756] = animationsDesc[40756] or {}
animationsDesc[40756].actors = { "merevinn", "weylin" }
animationsDesc[40756].class = "TasksAnimation"
animationsDesc[40756].id = "GiveFetch4"
animationsDesc[40756].idx = 40756
animationsDesc[40756].list = animationsDesc[40756].list or {}
animationsDesc[40756].list[1] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[40756].list[2] = { actor = "merevinn", class = "WalkToTask", target = { x = 1590, y = 1050 } }
animationsDesc[40756].list[3] = { actor = "weylin", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY20_DAY_END7" }
animationsDesc[40756].list[4] = { class = "TriggerTask", trigger = "EnablePresents" }
animationsDesc[40756].tree = { 1, 2, 3, 4 }
animationsDesc[40756].treeComments = {}
animationsDesc[40767] = animationsDesc[40767] or {}
animationsDesc[40767].actors = { "merevinn", "ilsed" }
animationsDesc[40767].class = "TasksAnimation"
animationsDesc[40767].id = "GiveFetch5"
animationsDesc[40767].idx = 40767
animationsDesc[40767].list = animationsDesc[40767].list or {}
animationsDesc[40767].list[1] = { class = "TriggerTask", trigger = "DisablePresents" }
animationsDesc[40767].list[2] = { actor = "merevinn", class = "WalkToTask", target = { x = 1990, y = 1050 } }
animationsDesc[40767].list[3] = { actor = "ilsed", class = "MessageTask", duration = 2000, needsClick = false, textId = "EP2_DAY20_DAY_END8" }
animationsDesc[40767].list[4] = { class = "TriggerTask", trigger = "EnablePresents" }
animationsDesc[40767].tree = { 1, 2, 3, 4 }
animationsDesc[40767].treeComments = {}
animationsDesc[58310] = animationsDesc[58310] or {}
animationsDesc[58310].actors = { "merevinn", "peskel" }
animationsDesc[58310].class = "TasksAnimation"
animationsDesc[58310].id = "EndStoryGameplay"
animationsDesc[58310].idx = 58310
animationsDesc[58310].list = animationsDesc[58310].list or {}
animationsDesc[58310].list[1] = { class = "Task", duration = 6000 }
animationsDesc[58310].list[2] = { class = "StartStoryTask", playSound = false }
animationsDesc[58310].list[3] = { actor = "merevinn", class = "WalkToTask", target = { x = 1100, y = 1150 } }
animationsDesc[58310].list[4] = { actor = "merevinn", class = "MessageTask", textId = "EP2_DAY20_DAY_END9" }
animationsDesc[58310].list[5] = { actor = "peskel", class = "MessageTask", textId = "EP2_DAY20_DAY_END10" }
animationsDesc[58310].list[6] = { class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false }
animationsDesc[58310].list[7] = { class = "TriggerTask", trigger = "nextLevel" }
animationsDesc[58310].tree = { 1, 2, 3, 4, 5, 6, 7 }
animationsDesc[58310].treeComments = {}
