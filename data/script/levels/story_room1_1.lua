-- Merevinn's first look at the research ward before her first shift, played by the level's
-- cutscene file, which moves on with "nextLevel".
doRoomFiles("room1")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
