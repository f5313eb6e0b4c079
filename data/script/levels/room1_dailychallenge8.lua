-- Daily challenge: visiting day. Every patient brings a friend who needs seeing to as well,
-- so every group is a pair at one of the four research tables with two chairs: a crowded
-- waiting room, and hearts running out on both chairs at once.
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
levelDesc.sorespot = { "Dif2-WHand", "Dif3-BHand", "Dif3-BoyFoot" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif3" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "character", "character1",
}
levelDesc.productSettings["character"] = { complexity = "medium" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
    },
}
--$$$
