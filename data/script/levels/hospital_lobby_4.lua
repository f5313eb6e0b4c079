-- The hospital lobby on the maternity ward's first morning, crossed alone: its cutscene file
-- carries the whole scene and moves on with "nextLevel".
doRoomFiles("hospital_lobby")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
