-- The hospital lobby on the skin clinic's first morning, where Tovin brings his brother in:
-- its cutscene file carries the whole scene and moves on with "nextLevel".
doRoomFiles("hospital_lobby")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
