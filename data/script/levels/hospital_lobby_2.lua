-- The hospital lobby before the diagnostics wing opens its doors: its cutscene file carries the
-- whole scene and moves on with "nextLevel".
doRoomFiles("hospital_lobby")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false
