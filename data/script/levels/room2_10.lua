-- Day 20 in the diagnostics wing, the last shift of the season, with Merevinn's big bag under
-- her desk. Old faces come back to say goodbye, often two together, and every treatment of the
-- wing is asked for; the day winds down early so the wing can gather for the presents.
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
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "germmatch", "xray" }
levelDesc.germmatch = { "Dif3", "Dif2", "Dif3" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif3", "Dif3", "Dif2", "Dif3" }
levelDesc.xray_start = 0
levelDesc.possibleProducts = {
    "#s2-1", "#s2-2", "#s2-3", "#s2-7", "#s2-6#s2-6", "#s2-5#s2-4", "#s2-6#s2-4", "#s2-5#s2-5",
    "#s2-6#s2-5#s2-4", "character", "character2", "character3",
}
levelDesc.orderSteps = 2
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 2, pregnant_1 = 2 }
-- Couch patients bring set orders: left to chance, every one would ask for the plates alone.
treatment_check_c1 = { steps = { { "character2" }, { "character3" } } }
treatment_check_c2 = { steps = { { "#s2-7" }, { "character2" } } }
treatment_check_c3 = { steps = { { "character3" }, { "#s2-1" } } }
treatment_check_c4 = { steps = { { "character2" }, { "#s2-7" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 2, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 15000, size = 2, orderSize = 2, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 15000, size = 2, orderSize = 2, place = "exam" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 13000, size = 2, orderSize = 1, place = "exam" },
    },
}
--$$$
