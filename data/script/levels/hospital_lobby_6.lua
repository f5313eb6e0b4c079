-- The hospital lobby on the rehabilitation hall's first morning, where Ilsed calls in an
-- emergency: its cutscene file carries the whole scene and moves on with "nextLevel".
doRoomFiles("hospital_lobby")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
