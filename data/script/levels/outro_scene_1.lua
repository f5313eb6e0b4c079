-- The last scene of the story, played as its cutscene file has it; it moves on with
-- "nextLevel".
doRoomFiles("outro_scene")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
