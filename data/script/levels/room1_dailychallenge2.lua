-- Daily challenge: orders to remember. Every patient at the research tables asks for three
-- things, one after another, and says each only once: keep the whole list in mind, fetch
-- ahead for the next step and carry it on the tray of four.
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
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif2" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "character", "character1",
}
levelDesc.productSettings["character"] = { complexity = "medium" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
levelDesc.orderSteps = 3
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
    },
}
--$$$
