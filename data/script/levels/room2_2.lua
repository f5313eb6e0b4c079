-- Day 12 in the diagnostics wing, the morning Peskel's blue rack turns up in the shade. The
-- stains come into play: the first two slides, "#s2-6#s2-6" and "#s2-5#s2-4", mixed on the
-- tray from the racks the lab runner keeps full. Still one treatment a patient.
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
levelDesc.xray = { "Dif1", "Dif2", "Dif1", "Dif2" }
levelDesc.xray_start = 0
levelDesc.possibleProducts = {
    "#s2-1", "#s2-2", "#s2-3", "#s2-6#s2-6", "#s2-5#s2-4", "character", "character2",
}
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 4, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 17000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "exam" },
    },
}
--$$$
