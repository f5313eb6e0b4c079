-- Daily challenge: the covered tray. Today the compounds are the work: reagent, serum and
-- remedy mixed on the tray in the order of the recipe, one half-made mix at a time, so keep
-- track of what is already on it before the next ingredient goes in.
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
levelDesc.sorespot = { "Dif3-BHand", "Dif3-BoyFoot" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif3" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "#s1-5.ready",
}
levelDesc.productSettings["#s1-6#s1-4"] = { complexity = "simple" }
levelDesc.orderSteps = 2
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
treatment_check_c1 = { steps = { { "#s1-5.ready" }, { "#s1-6#s1-4" } } }
treatment_check_c2 = { steps = { { "#s1-5.ready" }, { "#s1-4#s1-6#s1-2" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "table" },
    },
}
--$$$
