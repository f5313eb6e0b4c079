-- A story gameplay in the maternity ward: spots to find in order, started and ended by the
-- level's cutscenes.
doRoomFiles("room2")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
