-- The hospital lobby on the evening Tovin comes round, the whole cast together: its cutscene
-- file carries the whole scene and moves on with "nextLevel"; its last fade keeps the screen
-- black.
doRoomFiles("hospital_lobby")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
