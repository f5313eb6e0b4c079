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
levelDesc.CustomOrders = {
    { tableName = "table_research_table-1", tableProducts = "all" },
    { tableName = "table_research_table-2", tableProducts = "all" },
    { tableName = "table_research_chair-1", tableProducts = "all" },
    { tableName = "table_research_chair-2", tableProducts = "all" },
    { tableName = "table_research_chair-3", tableProducts = "all" },
    { tableName = "table_dressroom-1", tableProducts = "all" },
    { tableName = "table_dressroom-2", tableProducts = "all" },
}

-- The treatments the tutorial's patients ask for, one product a step.
treatment_check_0 = { steps = { { "#s1-5" } } }
treatment_check_1 = { steps = { { "character" } } }
treatment_check_2 = { steps = { { "#s1-5" } } }
treatment_check_3 = { steps = { { "character1" } } }
treatment_check_4 = { steps = { { "character" } } }
treatment_check_5 = { steps = { { "character1" } } }
treatment_check_6 = { steps = { { "#s1-5" } } }
treatment_check_7 = { steps = { { "character1" } } }
treatment_check_8 = { steps = { { "#s1-7" }, { "#s1-5" } } }

levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_2 },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_table" }, nrOrdersPerTable = { 1 }, startMood = 5,
          customOrder = treatment_check_3 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_4 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_table" }, nrOrdersPerTable = { 1 }, startMood = 5,
          customOrder = treatment_check_5 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_6 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_table" }, nrOrdersPerTable = { 1 }, startMood = 5,
          customOrder = treatment_check_7 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_dressroom", "table_research_chair" }, nrOrdersPerTable = { 1, 1 },
          startMood = 4, customOrder = treatment_check_8 },
    },
}
