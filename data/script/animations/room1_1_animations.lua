-- The first shift of the research ward: Tovin offers to show Merevinn the work, walks her
-- through her first patient step by step (or lets her start at once), and the shift closes
-- on the film of her first day.
animationsDesc = animationsDesc or {}
animationsDesc[124] = animationsDesc[124] or {}
animationsDesc[124].actors = { "merevinn", "tovin" }
animationsDesc[124].class = "TasksAnimation"
animationsDesc[124].id = "tutorial1"
animationsDesc[124].idx = 124
animationsDesc[124].list = animationsDesc[124].list or {}
animationsDesc[124].list[2] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[124].list[3] = { actor = "merevinn", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL2", tipSide = "center", topPadding = 10 }
animationsDesc[124].list[4] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[124].list[5] = { actor = "tovin", animation = "tutorial_end", class = "PlayAnimationTask" }
animationsDesc[124].list[6] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL3", tipSide = "center", topPadding = 10 }
animationsDesc[124].list[7] = { class = "StartStoryTask", condition = "level.tutorialActive==true", playSound = false, taskEnabled = false }
animationsDesc[124].list[8] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[124].list[9] = { class = "TriggerTask", condition = "level.tutorialActive==true", params = "{ class = \"CustomerGroup\", trigger = \"spawn\", delay = 0, size = 1, orderSize = 1, place = \"waitzone\", worklocation = { \"table_research_chair\" }, moodDropEnabled = false, customers = { { traits = \"patient_1\", gender = \"female\", thinkTime = 0 } }, nrOrdersPerTable = { 1 }, customOrder = { steps = { { \"#s1-5\" } } } }", trigger = "fireSpawnTrigger" }
animationsDesc[124].list[10] = { class = "EndStoryTask", condition = "level.tutorialActive==true", sendCompleteEvent = false, showBars = false }
animationsDesc[124].list[11] = { class = "SkipButtonTask", condition = "level.tutorialActive==true", hideSkipButton = true }
animationsDesc[124].list[12] = { class = "Task", duration = 1600 }
animationsDesc[124].list[13] = { actor = "tovin", animation = "tutorial_face", class = "PlayAnimationTask" }
animationsDesc[124].list[14] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL4", tipSide = "right", topPadding = 10 }
animationsDesc[124].list[15] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[124].list[16] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[124].list[17] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, keepOpen = true, needsClick = false, sidePadding = 40, textId = "TUTORIAL5", tipSide = "right", topPadding = 10 }
animationsDesc[124].list[18] = { actor = "merevinn", class = "TriggerTask", condition = "level.tutorialActive==true", params = "tutorialCustomer", trigger = "doHintArrow" }
animationsDesc[124].tree = { { 2, 3 }, { 4, 5, 6 }, 8, 9, 7, 10, 11, 12, { 13, 14 }, { 15, 16, 17 }, 18 }
animationsDesc[124].treeComments = { { "" }, { "" }, { "" }, { "" } }
animationsDesc[6749] = animationsDesc[6749] or {}
animationsDesc[6749].actors = { "merevinn", "tovin" }
animationsDesc[6749].class = "TasksAnimation"
animationsDesc[6749].id = "tutorialEnd"
animationsDesc[6749].idx = 6749
animationsDesc[6749].list = animationsDesc[6749].list or {}
animationsDesc[6749].list[2] = { class = "EndStoryTask" }
animationsDesc[6749].list[3] = { actor = "tovin", class = "WalkToTask", target = { x = 2162, y = 992 } }
animationsDesc[6749].list[4] = { class = "Task", duration = 500 }
animationsDesc[6749].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[6749].list[6] = { class = "CallTask", func = "level:hideSkipButtonMinigame()", taskEnabled = false }
animationsDesc[6749].list[7] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[6749].list[8] = { class = "TriggerTask", trigger = "startShift" }
animationsDesc[6749].tree = { 2, { 3, { 4, 5 } }, 7, 6, 8 }
animationsDesc[6749].treeComments = { { "", { "" } } }
animationsDesc[17838] = animationsDesc[17838] or {}
animationsDesc[17838].actors = { "merevinn", "tovin" }
animationsDesc[17838].class = "TasksAnimation"
animationsDesc[17838].id = "tutorial4"
animationsDesc[17838].idx = 17838
animationsDesc[17838].list = animationsDesc[17838].list or {}
animationsDesc[17838].list[2] = { actor = "tovin", class = "RemoveMessageTask", condition = "level.tutorialActive==true", textId = "TUTORIAL9" }
animationsDesc[17838].list[3] = { actor = "tovin", animation = "tutorial_face", class = "PlayAnimationTask" }
animationsDesc[17838].list[4] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, keepOpen = true, needsClick = false, sidePadding = 40, textId = "TUTORIAL10", tipSide = "right", topPadding = 10 }
animationsDesc[17838].list[5] = { actor = "tovin", class = "TriggerTask", condition = "level.tutorialActive==true", params = "table_research_chair-1", trigger = "doHintArrow" }
animationsDesc[17838].tree = { 2, { 3, 4 }, 5 }
animationsDesc[17838].treeComments = { { "" } }
animationsDesc[24371] = animationsDesc[24371] or {}
animationsDesc[24371].actors = { "tovin", "merevinn" }
animationsDesc[24371].class = "TasksAnimation"
animationsDesc[24371].id = "preShift"
animationsDesc[24371].idx = 24371
animationsDesc[24371].list = animationsDesc[24371].list or {}
animationsDesc[24371].list[2] = { actor = "merevinn", class = "PositionTask", position = { x = 870, y = 800 } }
animationsDesc[24371].list[3] = { class = "TriggerTask", name = "preTutorial", trigger = "animation" }
animationsDesc[24371].list[4] = { actor = "tovin", class = "PositionTask", position = { x = 1200, y = 800 } }
animationsDesc[24371].list[5] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[24371].list[6] = { class = "Task", duration = 500 }
animationsDesc[24371].list[7] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[24371].tree = { { 5, { 6, { 2, 4, 7, 3 } } } }
animationsDesc[24371].treeComments = { { "", { "", { "" } } } }
animationsDesc[43161] = animationsDesc[43161] or {}
animationsDesc[43161].actors = { "merevinn" }
animationsDesc[43161].class = "TasksAnimation"
animationsDesc[43161].id = "tutorialSkip"
animationsDesc[43161].idx = 43161
animationsDesc[43161].list = animationsDesc[43161].list or {}
animationsDesc[43161].list[2] = { class = "SkipButtonTask" }
animationsDesc[43161].list[4] = { class = "TriggerTask", trigger = "endTutorial" }
animationsDesc[43161].list[5] = { class = "TriggerTask", name = "tutorialEnd", trigger = "animation" }
animationsDesc[43161].tree = { 2, 4, 5 }
animationsDesc[43161].treeComments = {}
animationsDesc[43191] = animationsDesc[43191] or {}
animationsDesc[43191].actors = { "merevinn", "tovin" }
animationsDesc[43191].class = "TasksAnimation"
animationsDesc[43191].id = "tutorial2"
animationsDesc[43191].idx = 43191
animationsDesc[43191].list = animationsDesc[43191].list or {}
animationsDesc[43191].list[2] = { actor = "tovin", class = "RemoveMessageTask", condition = "level.tutorialActive==true", textId = "TUTORIAL5" }
animationsDesc[43191].list[4] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, keepOpen = true, needsClick = false, sidePadding = 40, textId = "TUTORIAL6", tipSide = "right", topPadding = 10 }
animationsDesc[43191].list[5] = { actor = "tovin", class = "TriggerTask", condition = "level.tutorialActive==true", params = "table_research_chair-1", trigger = "doHintArrow" }
animationsDesc[43191].tree = { 2, 4, 5 }
animationsDesc[43191].treeComments = {}
animationsDesc[54682] = animationsDesc[54682] or {}
animationsDesc[54682].actors = { "merevinn", "tovin" }
animationsDesc[54682].class = "TasksAnimation"
animationsDesc[54682].id = "tutorial6"
animationsDesc[54682].idx = 54682
animationsDesc[54682].list = animationsDesc[54682].list or {}
animationsDesc[54682].list[2] = { actor = "merevinn", class = "WalkToTask", target = { x = 1592, y = 826 } }
animationsDesc[54682].list[3] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[54682].list[4] = { actor = "tovin", class = "RemoveMessageTask", condition = "level.tutorialActive==true", textId = "TUTORIAL11" }
animationsDesc[54682].list[5] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[54682].list[6] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL12", tipSide = "right", topPadding = 10 }
animationsDesc[54682].list[7] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL13", tipSide = "right", topPadding = 10 }
animationsDesc[54682].list[10] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[54682].list[11] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL14", tipSide = "right", topPadding = 10 }
animationsDesc[54682].list[12] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL15", tipSide = "right", topPadding = 10 }
animationsDesc[54682].list[13] = { actor = "tovin", class = "PositionTask", position = { x = 1190, y = 800 } }
animationsDesc[54682].list[14] = { actor = "tovin", animation = "tutorial_face", class = "PlayAnimationTask" }
animationsDesc[54682].list[15] = { actor = "tovin", animation = "happy_question", class = "PlayAnimationTask" }
animationsDesc[54682].list[16] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[54682].list[17] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL16", tipSide = "right", topPadding = 10 }
animationsDesc[54682].list[19] = { class = "TriggerTask", trigger = "endTutorial" }
animationsDesc[54682].tree = { 2, 3, 4, { 5, 6 }, 7, { 10, 11 }, { 12, 13, 14 }, { 15, 16, 17 }, 19 }
animationsDesc[54682].treeComments = { { "" }, { "" }, { "" }, { "" } }
animationsDesc[60306] = animationsDesc[60306] or {}
animationsDesc[60306].actors = { "merevinn" }
animationsDesc[60306].class = "TasksAnimation"
animationsDesc[60306].id = "postShift"
animationsDesc[60306].idx = 60306
animationsDesc[60306].list = animationsDesc[60306].list or {}
animationsDesc[60306].list[1] = { class = "StartStoryTask", playSound = false, taskEnabled = false }
animationsDesc[60306].list[2] = { class = "EndStoryTask", taskEnabled = false }
animationsDesc[60306].list[3] = { class = "FadeScreenTask", fadeDelay = 500, removeAtEnd = false }
animationsDesc[60306].list[4] = { class = "PlayMusicTask", loopMusic = false, music = "intro_afterlvl1_sound" }
animationsDesc[60306].list[5] = { class = "PlayMovieTask", movie = "videos/intro_afterlvl1.ogv" }
animationsDesc[60306].list[6] = { class = "FadeScreenTask", fadeDelay = 500, removeAtEnd = false }
animationsDesc[60306].tree = { 1, 3, 4, 5, 6, 2 }
animationsDesc[60306].treeComments = {}
animationsDesc[62342] = animationsDesc[62342] or {}
animationsDesc[62342].actors = { "merevinn", "tovin" }
animationsDesc[62342].class = "TasksAnimation"
animationsDesc[62342].id = "preTutorial"
animationsDesc[62342].idx = 62342
animationsDesc[62342].list = animationsDesc[62342].list or {}
animationsDesc[62342].list[2] = { actor = "tovin", bottomPadding = 1, class = "MessageTask", contentOffsetY = 5, msgType = "yesno", needsClick = false, sidePadding = 15, textId = "TUTORIAL1", tipSide = "center", topPadding = 15 }
animationsDesc[62342].tree = { 2 }
animationsDesc[62342].treeComments = {}
animationsDesc[68182] = animationsDesc[68182] or {}
animationsDesc[68182].actors = { "merevinn" }
animationsDesc[68182].class = "TasksAnimation"
animationsDesc[68182].id = "tutorialRefuse"
animationsDesc[68182].idx = 68182
animationsDesc[68182].list = animationsDesc[68182].list or {}
animationsDesc[68182].list[2] = { class = "TriggerTask", name = "tutorialEnd", trigger = "animation" }
animationsDesc[68182].tree = { 2 }
animationsDesc[68182].treeComments = {}
animationsDesc[85760] = animationsDesc[85760] or {}
animationsDesc[85760].actors = { "merevinn", "tovin" }
animationsDesc[85760].class = "TasksAnimation"
animationsDesc[85760].id = "tutorial5"
animationsDesc[85760].idx = 85760
animationsDesc[85760].list = animationsDesc[85760].list or {}
animationsDesc[85760].list[2] = { actor = "tovin", class = "RemoveMessageTask", condition = "level.tutorialActive==true", textId = "TUTORIAL10" }
animationsDesc[85760].list[3] = { actor = "tovin", animation = "tutorial_end", class = "PlayAnimationTask" }
animationsDesc[85760].list[4] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, keepOpen = true, needsClick = false, sidePadding = 40, textId = "TUTORIAL11", tipSide = "right", topPadding = 10 }
animationsDesc[85760].list[5] = { class = "Task", duration = 3000 }
animationsDesc[85760].list[6] = { class = "Task", duration = 1500, taskEnabled = false }
animationsDesc[85760].list[7] = { actor = "tovin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[85760].list[8] = { actor = "tovin", class = "TriggerTask", params = "register", trigger = "doHintArrow" }
animationsDesc[85760].tree = { 2, 6, { 3, 4 }, 5, 7, 8 }
animationsDesc[85760].treeComments = { { "" } }
animationsDesc[90041] = animationsDesc[90041] or {}
animationsDesc[90041].actors = { "merevinn", "tovin" }
animationsDesc[90041].class = "TasksAnimation"
animationsDesc[90041].id = "tutorial3"
animationsDesc[90041].idx = 90041
animationsDesc[90041].list = animationsDesc[90041].list or {}
animationsDesc[90041].list[2] = { actor = "tovin", class = "RemoveMessageTask", condition = "level.tutorialActive==true", textId = "TUTORIAL6" }
animationsDesc[90041].list[3] = { actor = "merevinn", animation = "approving", class = "PlayAnimationTask" }
animationsDesc[90041].list[4] = { actor = "tovin", animation = "tutorial_end", class = "PlayAnimationTask" }
animationsDesc[90041].list[5] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL7", tipSide = "right", topPadding = 10 }
animationsDesc[90041].list[6] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, sidePadding = 40, textId = "TUTORIAL8", tipSide = "right", topPadding = 10 }
animationsDesc[90041].list[7] = { actor = "tovin", animation = "tutorial_face", class = "PlayAnimationTask" }
animationsDesc[90041].list[8] = { actor = "tovin", bottomPadding = 15, class = "MessageTask", condition = "level.tutorialActive==true", contentOffsetY = 20, keepOpen = true, needsClick = false, sidePadding = 40, textId = "TUTORIAL9", tipSide = "right", topPadding = 10 }
animationsDesc[90041].list[9] = { actor = "tovin", animation = "tutorial_face2", class = "PlayAnimationTask", flipped = true }
animationsDesc[90041].list[10] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[90041].list[11] = { actor = "tovin", class = "TriggerTask", condition = "level.tutorialActive==true", params = "s1-5", trigger = "doHintArrow" }
animationsDesc[90041].tree = { 2, { 3, 4, 5 }, { 6, 7 }, { 8, 9, 10 }, 11 }
animationsDesc[90041].treeComments = { { "" }, { "" }, { "" } }
