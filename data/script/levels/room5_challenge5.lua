-- A challenge shift of the maternity ward: the nursery. Ostrand has the day off, and half the
-- patients are newborns at the cots by the window, waiting for their nappies, their lotion and
-- their changing sets: twenty-nine over five minutes.
doRoomFiles("room5")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Nothing is broken today: the desk, the table and the waiting corner that need mending on their
-- days work as they should, so their broken looks stay out of the shift.
local outOfOrder = {
    ["questionnaire1"] = true,
    ["disinfection_table_fix"] = true,
    ["event_baby"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.values.shiftDuration = 300000
levelDesc.autoStartShift = true
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif3", "Dif2", "Dif3" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif3", "Dif4", "Dif3" }
levelDesc.yoga_start = 0
levelDesc.possibleProducts = {
    "s5-1", "s5-2", "s5-3", "s5-4", "s5-5", "s5-6", "s5-7", "ultrasound", "yoga", "character9",
    "character10", "#s5-9", "#s5-10", "#s5-8#s5-10", "#s5-8#s5-9#s5-10",
}
levelDesc.customerChances = { pregnant_1 = 4, pregnant_2 = 4 }
levelDesc.CustomOrders = {
    { tableName = "station_bed-1", tableProducts = "all" },
    { tableName = "station_bed-2", tableProducts = "all" },
    { tableName = "station_roll-1", tableProducts = "all" },
    { tableName = "station_scales-1", tableProducts = "" },
}
treatment_check_c1 = { steps = { { "#s5-9" } } }
treatment_check_c2 = { steps = { { "#s5-8#s5-10" } } }
treatment_check_c3 = { steps = { { "s5-6" } } }
treatment_check_c4 = { steps = { { "#s5-10" }, { "#s5-9" } } }
treatment_check_c5 = { steps = { { "#s5-8#s5-9#s5-10" } } }
treatment_check_c6 = { steps = { { "ultrasound" }, { "s5-2" } } }
treatment_check_c7 = { steps = { { "#s5-9" }, { "#s5-10" } } }
treatment_check_c8 = { steps = { { "#s5-8#s5-10" }, { "#s5-9" } } }
treatment_check_c9 = { steps = { { "character10" } } }
treatment_check_c10 = { steps = { { "#s5-8#s5-9#s5-10" } } }
treatment_check_c11 = { steps = { { "#s5-10" } } }
treatment_check_c12 = { steps = { { "yoga" }, { "s5-5" } } }
treatment_check_c13 = { steps = { { "#s5-9" }, { "#s5-8#s5-10" } } }
treatment_check_c14 = { steps = { { "#s5-8#s5-9#s5-10" } } }
treatment_check_c15 = { steps = { { "character9" }, { "s5-1" } } }
treatment_check_c16 = { steps = { { "#s5-10" }, { "#s5-9" } } }
treatment_check_c17 = { steps = { { "#s5-8#s5-10" } } }
treatment_check_c18 = { steps = { { "s5-7" } } }
treatment_check_c19 = { steps = { { "#s5-9" } } }
treatment_check_c20 = { steps = { { "#s5-8#s5-9#s5-10" } } }
treatment_check_c21 = { steps = { { "s5-3" }, { "s5-4" } } }
treatment_check_c22 = { steps = { { "#s5-10" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c11 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c12 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c13 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c14 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c15 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c16 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c17 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c18 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c19 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c20 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c21 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c22 },
    },
}
--$$$
