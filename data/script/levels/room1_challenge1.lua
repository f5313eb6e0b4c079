-- Challenge: the lab wants samples. Every patient at the research tables asks for one from
-- the sample rack, which holds only three: the lab assistant refills it slowly and the
-- supply shelf at once, so keep an eye on the lamp and go to the shelf before it runs dry.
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
levelDesc.sorespot = { "Dif1-WHand", "Dif2-WHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif1", "Dif2" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = { "#s1-7" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
    },
}
--$$$
