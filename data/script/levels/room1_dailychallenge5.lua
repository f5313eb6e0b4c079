-- Daily challenge: slippery floors. The floor has just been mopped and nothing on the tray
-- keeps for long: the cultures spoil soon after they are grown and every patient comes in
-- with four hearts, so deliver each thing as soon as it is ready.
doRoomFiles("room1")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- The equipment that breaks on bad days works today.
local outOfOrder = {
    ["fix_obj1"] = true,
    ["fix_obj2"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    -- A grown culture keeps only half as long as usual today.
    if desc.name == "dish1" or desc.name == "dish2" then desc.decayDelay = 7000 end
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif2-WHand", "Dif3-BHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif2" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "#s1-5.ready",
    "character", "character1",
}
levelDesc.productSettings["character"] = { complexity = "medium" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
levelDesc.orderSteps = 2
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
treatment_check_c1 = { steps = { { "#s1-5.ready" }, { "character1" } } }
treatment_check_c2 = { steps = { { "#s1-5.ready" }, { "#s1-6#s1-4" } } }
treatment_check_c3 = { steps = { { "#s1-5.ready" }, { "character" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table",
          startMood = 4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3, startMood = 4 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table",
          startMood = 4 },
    },
}
--$$$
