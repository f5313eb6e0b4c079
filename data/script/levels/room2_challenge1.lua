-- A challenge shift in the diagnostics wing: the x-ray suite is shut for its yearly check.
-- Constraint: only the examination tables take patients, often two together, in a short
-- three-minute shift, with nothing but the everyday tests and the examination to ask for.
doRoomFiles("room2")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- The couches and their plates are out of the shift; the lightbox works.
local outOfOrder = {
    ["fix_obj1"] = true,
    ["table_xray-1"] = true,
    ["table_xray-2"] = true,
    ["xrayPlates"] = true,
    ["cultureSlides"] = true,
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
levelDesc.minigames = { "germmatch", "xray" }
levelDesc.germmatch = { "Dif1" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif1" }
levelDesc.xray_start = 0
levelDesc.possibleProducts = {
    "#s2-1", "#s2-2", "#s2-3", "character",
}
levelDesc.values.shiftDuration = 180000
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 2 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "exam" },
    },
}
--$$$
