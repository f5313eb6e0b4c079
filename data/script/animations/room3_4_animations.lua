-- The fourth day in the children's ward: crumbs in the toy cupboard, a striped tail under the
-- beds, the boys proved right at last, and Obrec mending the latch of the laundry window.
animationsDesc = animationsDesc or {}
animationsDesc[53104] = animationsDesc[53104] or {}
animationsDesc[53104].actors = { "merevinn", "ilsed" }
animationsDesc[53104].class = "TasksAnimation"
animationsDesc[53104].id = "preShift"
animationsDesc[53104].idx = 53104
animationsDesc[53104].list = animationsDesc[53104].list or {}
animationsDesc[53104].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[53104].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[53104].list[3] = { class = "PlayMusicTask", music = "em_basic_stripped" }
animationsDesc[53104].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1700, y = 700 } }
animationsDesc[53104].list[5] = { actor = "merevinn", animation = "question_frowning", class = "PlayAnimationTask" }
animationsDesc[53104].list[6] = { actor = "ilsed", class = "VisibleTask", visible = true }
animationsDesc[53104].list[7] = { actor = "ilsed", class = "PositionTask", position = { x = 1500, y = 960 } }
animationsDesc[53104].list[8] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[53104].list[9] = { actor = "merevinn", animation = "confused", class = "PlayAnimationTask", flipped = true }
animationsDesc[53104].list[10] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY4_DAY_START1" }
animationsDesc[53104].list[11] = { actor = "ilsed", class = "WalkToTask", target = { x = 1480, y = 900 } }
animationsDesc[53104].list[12] = { actor = "ilsed", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[53104].list[13] = { actor = "ilsed", class = "MessageTask", textId = "EP3_DAY4_DAY_START2", tipSide = "left" }
animationsDesc[53104].list[14] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[53104].list[15] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1300 } }
animationsDesc[53104].list[16] = { actor = "ilsed", class = "VisibleTask", visible = false }
animationsDesc[53104].list[17] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[53104].list[18] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[53104].list[19] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[53104].list[20] = { class = "EndStoryTask" }
animationsDesc[53104].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7, 8 } }, 9, 10, { 11, 12 }, 13, { { 14, 15, 16 }, { 17, 18 } }, 19, 20 }
animationsDesc[53104].treeComments = { { "", { "" }, { "" } }, { "" }, { "", { "" }, { "" } } }
animationsDesc[53139] = animationsDesc[53139] or {}
animationsDesc[53139].actors = { "merevinn", "event_boy1", "event_boy2" }
animationsDesc[53139].class = "TasksAnimation"
animationsDesc[53139].id = "stripedTail"
animationsDesc[53139].idx = 53139
animationsDesc[53139].list = animationsDesc[53139].list or {}
animationsDesc[53139].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[53139].list[2] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY4_DAY_START3" }
animationsDesc[53139].list[3] = { actor = "event_boy2", class = "PositionTask", position = { x = -150, y = 1000 } }
animationsDesc[53139].list[4] = { actor = "event_boy2", class = "WalkToTask", target = { x = 860, y = 980 }, walkAnimation = "run_walk" }
animationsDesc[53139].list[5] = { actor = "event_boy2", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[53139].list[6] = { actor = "event_boy1", class = "PositionTask", position = { x = -150, y = 1060 } }
animationsDesc[53139].list[7] = { class = "Task", duration = 300 }
animationsDesc[53139].list[8] = { actor = "event_boy1", class = "WalkToTask", target = { x = 740, y = 1030 }, walkAnimation = "run_walk" }
animationsDesc[53139].list[9] = { actor = "event_boy1", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[53139].list[10] = { actor = "event_boy2", class = "MessageTask", textId = "EP3_DAY4_DAY_START4" }
animationsDesc[53139].list[11] = { actor = "event_boy1", class = "MessageTask", textId = "EP3_DAY4_DAY_START5" }
animationsDesc[53139].list[12] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY4_DAY_START6" }
animationsDesc[53139].list[13] = { actor = "event_boy1", class = "WalkToTask", target = { x = -150, y = 1000 } }
animationsDesc[53139].list[14] = { actor = "event_boy1", class = "VisibleTask", visible = false }
animationsDesc[53139].list[15] = { actor = "event_boy2", class = "WalkToTask", target = { x = -150, y = 1060 } }
animationsDesc[53139].list[16] = { actor = "event_boy2", class = "VisibleTask", visible = false }
animationsDesc[53139].list[17] = { class = "EndStoryTask" }
animationsDesc[53139].tree = { 1, 2, { { 3, 4, 5 }, { 6, 7, 8, 9 } }, 10, 11, 12, { { 13, 14 }, { 15, 16 }, 17 } }
animationsDesc[53139].treeComments = { { "", { "" }, { "" } }, { "", { "" }, { "" } } }
animationsDesc[53177] = animationsDesc[53177] or {}
animationsDesc[53177].actors = { "merevinn", "obrec" }
animationsDesc[53177].class = "TasksAnimation"
animationsDesc[53177].id = "postShift"
animationsDesc[53177].idx = 53177
animationsDesc[53177].list = animationsDesc[53177].list or {}
animationsDesc[53177].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[53177].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[53177].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[53177].list[4] = { actor = "merevinn", class = "VisibleTask", visible = true }
animationsDesc[53177].list[5] = { actor = "merevinn", class = "PositionTask", position = { x = 1200, y = 900 } }
animationsDesc[53177].list[6] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[53177].list[7] = { actor = "obrec", class = "VisibleTask", visible = true }
animationsDesc[53177].list[8] = { actor = "obrec", class = "PositionTask", position = { x = 2300, y = 1300 } }
animationsDesc[53177].list[9] = { actor = "obrec", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[53177].list[10] = { actor = "obrec", class = "WalkToTask", target = { x = 1480, y = 900 } }
animationsDesc[53177].list[11] = { actor = "obrec", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[53177].list[12] = { actor = "obrec", class = "MessageTask", textId = "EP3_DAY4_DAY_END1" }
animationsDesc[53177].list[13] = { actor = "merevinn", animation = "apologize", class = "PlayAnimationTask" }
animationsDesc[53177].list[14] = { actor = "merevinn", class = "MessageTask", textId = "EP3_DAY4_DAY_END2" }
animationsDesc[53177].list[15] = { actor = "obrec", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[53177].list[16] = { actor = "obrec", class = "MessageTask", textId = "EP3_DAY4_DAY_END3" }
animationsDesc[53177].list[17] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[53177].list[18] = { class = "Task", duration = 500 }
animationsDesc[53177].list[19] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[53177].list[20] = { class = "EndStoryTask" }
animationsDesc[53177].tree = { 1, { 2, 3, { 4, 5, 6 }, { 7, 8, 9 } }, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }
animationsDesc[53177].treeComments = { { "", { "" }, { "" } } }
