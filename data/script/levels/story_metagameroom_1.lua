-- The staff room's first story scene. It opens no episode dialog of its own; its cutscene
-- file moves on with "nextLevel".
doRoomFiles("metagameroom")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
levelDesc.dontShowEpisodeDialog = true
