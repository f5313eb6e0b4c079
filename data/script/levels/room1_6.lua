-- The sixth day, the day of Mister Gosswin and his cows: orders now come in two steps, the
-- full three-part recipe is laid out at the tables, the tray holds four, and the research
-- chairs by the window take quick examinations. A patient on a couch has a culture grown
-- and then one more check. A rush comes in the early afternoon.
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
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif2-WHand", "Dif3-BHand", "Dif3-BHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif2", "Dif3", "Dif3" }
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
treatment_check_c2 = { steps = { { "#s1-5.ready" }, { "#s1-3" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 4000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
    },
}
--$$$
