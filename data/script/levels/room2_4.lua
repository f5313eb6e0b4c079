-- Day 14 in the diagnostics wing, when young Kesby will not take his medicine. The children's
-- day: more of them in the waiting zone, and two more slides come in, "#s2-6#s2-4" and
-- "#s2-5#s2-5", the medicines Peskel makes up.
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
levelDesc.germmatch = { "Dif1", "Dif2" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif2", "Dif2", "Dif3", "Dif2", "Dif3" }
levelDesc.xray_start = 0
levelDesc.possibleProducts = {
    "#s2-1", "#s2-2", "#s2-3", "#s2-7", "#s2-6#s2-6", "#s2-5#s2-4", "#s2-6#s2-4", "#s2-5#s2-5",
    "character", "character2",
}
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 2, children_1 = 3, pregnant_1 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "xray" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "exam" },
    },
}
--$$$
