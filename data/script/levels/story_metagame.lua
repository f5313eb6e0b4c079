-- A story scene in the staff room, played by its cutscene file, which moves on with
-- "nextLevel".
doRoomFiles("metagameroom")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
