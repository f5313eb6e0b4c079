-- Daily challenge: orders to remember, for two. Patients come in pairs to the research
-- tables, and each pair asks for two things at every step, in two steps: keep straight who
-- wanted what, and which step they are on.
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
levelDesc.sorespot = { "Dif2-WHand", "Dif3-BHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif3" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "character", "character1",
}
levelDesc.productSettings["character"] = { complexity = "medium" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
levelDesc.orderSteps = 2
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
    },
}
--$$$
