-- A daily challenge in the diagnostics wing: the power cut.
-- The lights have gone out and the lightbox is dark: the patients are treated by the glow of
-- the emergency lamps until Merevinn has mended it, between patients, in a short shift.
doRoomFiles("room2")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
dofile("script/events/FixEvent")

-- The lit panel stays dark until the lightbox is mended.
for _, desc in ipairs(levelDesc.objects) do
    if desc.name == "fix_obj1_done" then desc.visible = false end
end

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "germmatch", "xray" }
levelDesc.germmatch = { "Dif2", "Dif3" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif2", "Dif3" }
levelDesc.xray_start = 0
levelDesc.values.shiftDuration = 150000
levelDesc.possibleProducts = {
    "#s2-1", "#s2-2", "#s2-3", "#s2-7", "#s2-6#s2-6", "#s2-5#s2-4", "#s2-6#s2-4", "#s2-5#s2-5",
    "#s2-6#s2-5#s2-4", "character", "character2", "character3",
}
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
levelDesc.eventDesc = {
    class = "FixEvent", autoStart = true, fixAmount = 20000,
    fixEventObjectsRelationWithObjectsToBeShown = {
        { fixEventObject = "fix_obj1", objectsToShow = { "fix_obj1_done" } },
    },
}
-- Couch patients bring set orders: left to chance, every one would ask for the plates alone.
treatment_check_c1 = { steps = { { "character2" } } }
treatment_check_c2 = { steps = { { "character3" } } }
treatment_check_c3 = { steps = { { "character2" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "exam" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "exam" },
    },
}
--$$$
