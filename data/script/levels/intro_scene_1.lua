-- The arrival at the hospital: the opening cutscene hands over to the story gameplay, whose
-- last cutscene moves on with "nextLevel".
doRoomFiles("intro_scene")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
