-- Challenge: the research tables are being scrubbed, so only the two observation couches are
-- open. Every patient who lies down there needs a culture: keep both incubator dishes
-- growing and fetch each culture before it spoils.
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
levelDesc.sorespot = { "Dif2-WHand", "Dif2-WHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif1", "Dif2" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = { "#s1-5.ready" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, pregnant_1 = 2 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "couch" },
    },
}
--$$$
