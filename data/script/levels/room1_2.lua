-- The second day in the research ward: a gentle morning at the four research tables. Only the
-- three remedies on the back wall and the sample rack are asked for, one thing per patient, and
-- the patients come one at a time with room to breathe between them.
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
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif1-WHand", "Dif1-WHand", "Dif2-WHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif1", "Dif1", "Dif2" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = { "#s1-1", "#s1-2", "#s1-3", "#s1-7" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 18000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 20000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 21000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 19000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 20000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 18000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 22000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 19000, size = 1, orderSize = 1, place = "table" },
    },
}
--$$$
