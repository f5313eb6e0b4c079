-- The third day, the morning Mister Norvel does his rounds: still only the research tables,
-- but the reagent and the serum come into use, mixed on the tray into the first compound, and
-- now and then two patients share a table.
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
levelDesc.sorespot = { "Dif1-WHand", "Dif2-WHand", "Dif2-WHand" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif1", "Dif2", "Dif1" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = { "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 2, children_1 = 1, pregnant_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 13000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 15000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "table" },
    },
}
--$$$
