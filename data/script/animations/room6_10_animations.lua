-- The last day: bunting, cake and a normal shift first. The guests gather through the
-- afternoon, and once the last patient is home Tovin walks the length of the hall without his
-- cane, the whole hospital at the door.
animationsDesc = animationsDesc or {}
animationsDesc[46101] = animationsDesc[46101] or {}
animationsDesc[46101].actors = { "merevinn", "tovin", "ilsed" }
animationsDesc[46101].class = "TasksAnimation"
animationsDesc[46101].id = "preShift"
animationsDesc[46101].idx = 46101
animationsDesc[46101].list = animationsDesc[46101].list or {}
animationsDesc[46101].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46101].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46101].list[3] = { class = "PlayMusicTask", music = "em_basic_full" }
animationsDesc[46101].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1300, y = 950 } }
animationsDesc[46101].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46101].list[6] = { actor = "ilsed", class = "PositionTask", position = { x = 1550, y = 950 } }
animationsDesc[46101].list[7] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46101].list[8] = { actor = "tovin", class = "PositionTask", position = { x = 1800, y = 1050 } }
animationsDesc[46101].list[9] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46101].list[10] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46101].list[11] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY10_DAY_START1" }
animationsDesc[46101].list[12] = { actor = "tovin", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46101].list[13] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_START2" }
animationsDesc[46101].list[14] = { actor = "merevinn", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[46101].list[15] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_START3" }
animationsDesc[46101].list[16] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46101].list[17] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46101].list[18] = { actor = "tovin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46101].list[19] = { actor = "tovin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46101].list[20] = { actor = "merevinn", class = "WalkToTask", target = { x = 1300, y = 800 } }
animationsDesc[46101].list[21] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46101].list[22] = { class = "PlayMusicTask", music = "diagnosis" }
animationsDesc[46101].list[23] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500 }
animationsDesc[46101].list[24] = { class = "EndStoryTask" }
animationsDesc[46101].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 } }, 10, 11, 12, 13, 14, 15, { { 16, 17 }, { 18, 19 }, { 20, 21 } }, { 22, 23 }, 24 }
animationsDesc[46101].treeComments = { { "", { "" }, { "" }, { "" } }, { "", { "" }, { "" }, { "" } }, { "" } }
animationsDesc[46102] = animationsDesc[46102] or {}
animationsDesc[46102].actors = { "merevinn", "gosswin", "ilsed" }
animationsDesc[46102].class = "TasksAnimation"
animationsDesc[46102].id = "theGuestsArrive"
animationsDesc[46102].idx = 46102
animationsDesc[46102].list = animationsDesc[46102].list or {}
animationsDesc[46102].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46102].list[2] = { actor = "gosswin", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46102].list[3] = { actor = "ilsed", class = "PositionTask", position = { x = 2600, y = 1320 } }
animationsDesc[46102].list[4] = { actor = "gosswin", class = "WalkToTask", target = { x = 1700, y = 1000 } }
animationsDesc[46102].list[5] = { actor = "gosswin", animation = "happy", class = "PlayAnimationTask" }
animationsDesc[46102].list[6] = { actor = "gosswin", class = "MessageTask", textId = "EP5_DAY10_DAY_START4" }
animationsDesc[46102].list[7] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46102].list[8] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_START5" }
animationsDesc[46102].list[9] = { actor = "gosswin", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46102].list[10] = { actor = "gosswin", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46102].list[11] = { actor = "ilsed", class = "WalkToTask", target = { x = 1800, y = 950 } }
animationsDesc[46102].list[12] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46102].list[13] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY10_DAY_START6" }
animationsDesc[46102].list[14] = { actor = "ilsed", class = "WalkToTask", target = { x = 2300, y = 1300 } }
animationsDesc[46102].list[15] = { actor = "ilsed", class = "WalkToTask", target = { x = 2600, y = 1320 } }
animationsDesc[46102].list[16] = { class = "EndStoryTask" }
animationsDesc[46102].tree = { 1, { 2, 3 }, 4, 5, 6, 7, 8, { { 9, 10 }, { 11, 12 } }, 13, { { 14, 15 } }, 16 }
animationsDesc[46102].treeComments = { { "" }, { "", { "" }, { "" } }, { "", { "" } } }
animationsDesc[46103] = animationsDesc[46103] or {}
animationsDesc[46103].actors = { "merevinn", "tovin", "weylin", "ilsed", "peskel", "haskel", "obrec", "norvel", "ysalt" }
animationsDesc[46103].class = "TasksAnimation"
animationsDesc[46103].id = "postShift"
animationsDesc[46103].idx = 46103
animationsDesc[46103].list = animationsDesc[46103].list or {}
animationsDesc[46103].list[1] = { class = "StartStoryTask", playSound = false }
animationsDesc[46103].list[2] = { class = "FadeScreenTask", fadeDelay = 500, fadeOut = 500 }
animationsDesc[46103].list[3] = { class = "PlayMusicTask", music = "em_tenderness" }
animationsDesc[46103].list[4] = { actor = "merevinn", class = "PositionTask", position = { x = 1100, y = 1150 } }
animationsDesc[46103].list[5] = { actor = "merevinn", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46103].list[6] = { actor = "tovin", class = "PositionTask", position = { x = 700, y = 1250 } }
animationsDesc[46103].list[7] = { actor = "tovin", animation = "cane_idle", class = "PlayAnimationTask" }
animationsDesc[46103].list[8] = { actor = "ilsed", class = "PositionTask", position = { x = 1950, y = 950 } }
animationsDesc[46103].list[9] = { actor = "ilsed", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[10] = { actor = "peskel", class = "PositionTask", position = { x = 2050, y = 1000 } }
animationsDesc[46103].list[11] = { actor = "peskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[12] = { actor = "haskel", class = "PositionTask", position = { x = 1850, y = 1050 } }
animationsDesc[46103].list[13] = { actor = "haskel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[14] = { actor = "obrec", class = "PositionTask", position = { x = 2100, y = 1100 } }
animationsDesc[46103].list[15] = { actor = "obrec", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[16] = { actor = "norvel", class = "PositionTask", position = { x = 2150, y = 950 } }
animationsDesc[46103].list[17] = { actor = "norvel", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[18] = { actor = "ysalt", class = "PositionTask", position = { x = 2050, y = 900 } }
animationsDesc[46103].list[19] = { actor = "ysalt", animation = "idle", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[20] = { actor = "weylin", class = "PositionTask", position = { x = 900, y = 1250 } }
animationsDesc[46103].list[21] = { actor = "weylin", animation = "idle", class = "PlayAnimationTask" }
animationsDesc[46103].list[22] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_END1" }
animationsDesc[46103].list[23] = { actor = "tovin", animation = "prof", class = "PlayAnimationTask" }
animationsDesc[46103].list[24] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END2" }
animationsDesc[46103].list[25] = { actor = "peskel", animation = "embarassed", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[26] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY10_DAY_END3" }
animationsDesc[46103].list[27] = { actor = "ilsed", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[28] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY10_DAY_END4" }
animationsDesc[46103].list[29] = { actor = "tovin", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[46103].list[30] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END5" }
animationsDesc[46103].list[31] = { actor = "merevinn", class = "WalkToTask", target = { x = 1600, y = 1150 } }
animationsDesc[46103].list[32] = { actor = "merevinn", class = "WalkToTask", target = { x = 2000, y = 1250 } }
animationsDesc[46103].list[33] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[34] = { actor = "merevinn", animation = "worried", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[35] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_END6" }
animationsDesc[46103].list[36] = { actor = "tovin", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46103].list[37] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END7" }
animationsDesc[46103].list[38] = { actor = "weylin", animation = "anxious", class = "PlayAnimationTask" }
animationsDesc[46103].list[39] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY10_DAY_END8" }
animationsDesc[46103].list[40] = { actor = "tovin", class = "WalkToTask", target = { x = 1100, y = 1250 } }
animationsDesc[46103].list[41] = { actor = "obrec", animation = "approving", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[42] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY10_DAY_END9" }
animationsDesc[46103].list[43] = { actor = "ilsed", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[44] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY10_DAY_END10" }
animationsDesc[46103].list[45] = { actor = "tovin", class = "WalkToTask", target = { x = 1400, y = 1250 } }
animationsDesc[46103].list[46] = { actor = "tovin", animation = "sours", class = "PlayAnimationTask" }
animationsDesc[46103].list[47] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END11" }
animationsDesc[46103].list[48] = { actor = "norvel", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[49] = { actor = "norvel", class = "MessageTask", textId = "EP5_DAY10_DAY_END12" }
animationsDesc[46103].list[50] = { actor = "ysalt", animation = "serious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[51] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY10_DAY_END13" }
animationsDesc[46103].list[52] = { actor = "tovin", class = "WalkToTask", target = { x = 1700, y = 1250 } }
animationsDesc[46103].list[53] = { actor = "weylin", class = "WalkToTask", target = { x = 1550, y = 1250 } }
animationsDesc[46103].list[54] = { actor = "merevinn", animation = "anxious", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[55] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_END14" }
animationsDesc[46103].list[56] = { actor = "tovin", animation = "determined", class = "PlayAnimationTask" }
animationsDesc[46103].list[57] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END15" }
animationsDesc[46103].list[58] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY10_DAY_END16" }
animationsDesc[46103].list[59] = { actor = "tovin", class = "WalkToTask", target = { x = 1900, y = 1250 } }
animationsDesc[46103].list[60] = { actor = "ilsed", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[61] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY10_DAY_END17" }
animationsDesc[46103].list[62] = { actor = "tovin", animation = "proud", class = "PlayAnimationTask" }
animationsDesc[46103].list[63] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END18" }
animationsDesc[46103].list[64] = { actor = "merevinn", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[65] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_END19" }
animationsDesc[46103].list[66] = { actor = "haskel", class = "WalkToTask", target = { x = 1950, y = 1200 } }
animationsDesc[46103].list[67] = { actor = "haskel", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[68] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY10_DAY_END20" }
animationsDesc[46103].list[69] = { actor = "peskel", animation = "smug", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[70] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY10_DAY_END21" }
animationsDesc[46103].list[71] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[72] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY10_DAY_END22" }
animationsDesc[46103].list[73] = { actor = "tovin", animation = "smiling", class = "PlayAnimationTask" }
animationsDesc[46103].list[74] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END23" }
animationsDesc[46103].list[75] = { actor = "norvel", animation = "insecure_paper", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[76] = { actor = "norvel", class = "MessageTask", textId = "EP5_DAY10_DAY_END24" }
animationsDesc[46103].list[77] = { actor = "haskel", animation = "panic", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[78] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY10_DAY_END25" }
animationsDesc[46103].list[79] = { actor = "obrec", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[80] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY10_DAY_END26" }
animationsDesc[46103].list[81] = { actor = "ilsed", animation = "happy_talk", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[82] = { actor = "ilsed", class = "MessageTask", textId = "EP5_DAY10_DAY_END27" }
animationsDesc[46103].list[83] = { actor = "weylin", animation = "happy_question", class = "PlayAnimationTask" }
animationsDesc[46103].list[84] = { actor = "weylin", class = "MessageTask", textId = "EP5_DAY10_DAY_END28" }
animationsDesc[46103].list[85] = { actor = "merevinn", animation = "smiling", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[86] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_END29" }
animationsDesc[46103].list[87] = { actor = "tovin", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[46103].list[88] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END30" }
animationsDesc[46103].list[89] = { actor = "haskel", animation = "touched", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[90] = { actor = "haskel", class = "MessageTask", textId = "EP5_DAY10_DAY_END31" }
animationsDesc[46103].list[91] = { actor = "peskel", animation = "guarded", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[92] = { actor = "peskel", class = "MessageTask", textId = "EP5_DAY10_DAY_END32" }
animationsDesc[46103].list[93] = { actor = "ysalt", animation = "prof", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[94] = { actor = "ysalt", class = "MessageTask", textId = "EP5_DAY10_DAY_END33" }
animationsDesc[46103].list[95] = { actor = "obrec", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[96] = { actor = "obrec", class = "MessageTask", textId = "EP5_DAY10_DAY_END34" }
animationsDesc[46103].list[97] = { actor = "tovin", animation = "touched", class = "PlayAnimationTask" }
animationsDesc[46103].list[98] = { actor = "tovin", class = "MessageTask", textId = "EP5_DAY10_DAY_END35" }
animationsDesc[46103].list[99] = { actor = "merevinn", animation = "happy", class = "PlayAnimationTask", flipped = true }
animationsDesc[46103].list[100] = { actor = "merevinn", class = "MessageTask", textId = "EP5_DAY10_DAY_END36" }
animationsDesc[46103].list[101] = { class = "FadeScreenTask", fadeDelay = 500, fadeIn = 500, removeAtEnd = false }
animationsDesc[46103].list[102] = { class = "EndStoryTask" }
animationsDesc[46103].tree = { 1, { 2, 3, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 10, 11 }, { 12, 13 }, { 14, 15 }, { 16, 17 }, { 18, 19 }, { 20, 21 } }, 22, 23, 24, 25, 26, 27, 28, 29, 30, { { 31, 32, 33 } }, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, { 52, 53 }, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102 }
animationsDesc[46103].treeComments = { { "", { "" }, { "" }, { "" }, { "" }, { "" }, { "" }, { "" }, { "" }, { "" } }, { "", { "" } }, { "" } }
