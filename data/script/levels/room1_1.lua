-- The first shift of the research ward, where the tutorial teaches the work: the shift waits for
-- the tutorial's closing cutscene to start it.
doRoomFiles("room1")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif1-WHand" }
levelDesc.sorespot_start = 0
--$$$

levelDesc.customerChances = { patient_1 = 4, patient_2 = 4, patient_3 = 4 }
