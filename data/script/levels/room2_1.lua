-- Day 11, the diagnostics wing's first shift: Peskel shows Merevinn his laboratory and Ilsed her
-- new x-ray couches. A gentle day of single treatments: the three everyday tests and the
-- examination at the tables, the x-ray plates on the couches; the stains stay on their racks
-- for now.
doRoomFiles("room2")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- The lightbox works today, so it shows its lit panel and asks for no mending.
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.name ~= "fix_obj1" then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "germmatch", "xray" }
levelDesc.germmatch = { "Dif1" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif1", "Dif1", "Dif2" }
levelDesc.xray_start = 0
levelDesc.possibleProducts = { "#s2-1", "#s2-2", "#s2-3", "character", "character2" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 4, patient_2 = 3, children_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 17000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "exam" },
    },
}
--$$$
