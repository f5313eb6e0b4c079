-- A story scene in the maternity ward, between its shifts; its cutscene file moves on with
-- "nextLevel".
doRoomFiles("room2")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
