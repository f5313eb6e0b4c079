-- A challenge shift in the diagnostics wing: the examination tables are being re-covered.
-- Constraint: only the two x-ray couches take patients, each with a set order of plates,
-- germ matches, contrast drinks and blood tests, one patient after another on each couch.
doRoomFiles("room2")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- The tables are out of the shift; the lightbox works.
local outOfOrder = {
    ["fix_obj1"] = true,
    ["table_exam-1"] = true,
    ["table_exam-2"] = true,
    ["table_exam-3"] = true,
    ["table_exam-4"] = true,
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
levelDesc.minigames = { "germmatch", "xray" }
levelDesc.germmatch = { "Dif2", "Dif3", "Dif2", "Dif3" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif2", "Dif3", "Dif3", "Dif2" }
levelDesc.xray_start = 0
levelDesc.possibleProducts = {
    "#s2-7", "#s2-1", "character2", "character3",
}
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, pregnant_1 = 1 }
treatment_check_c1 = { steps = { { "character2" }, { "character3" } } }
treatment_check_c2 = { steps = { { "#s2-7" }, { "character2" } } }
treatment_check_c3 = { steps = { { "character3" } } }
treatment_check_c4 = { steps = { { "character2" }, { "#s2-1" } } }
treatment_check_c5 = { steps = { { "#s2-7" }, { "character3" } } }
treatment_check_c6 = { steps = { { "character2" } } }
treatment_check_c7 = { steps = { { "character3" }, { "character2" } } }
treatment_check_c8 = { steps = { { "#s2-1" }, { "character3" } } }
treatment_check_c9 = { steps = { { "character2" }, { "#s2-7" } } }
treatment_check_c10 = { steps = { { "character3" }, { "#s2-7" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
    },
}
--$$$
