-- Merevinn's first day on the maternity ward, while Tovin is off after his fall. A gentle day:
-- twenty mothers over four minutes, asking only for the vitamins, the herbal tea, the massage
-- oil and the scanner, and now and then a mother who only steps on the scales to be weighed.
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
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif1" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif1" }
levelDesc.yoga_start = 0
levelDesc.possibleProducts = { "s5-1", "s5-2", "s5-4", "ultrasound" }
levelDesc.customerChances = { pregnant_1 = 4, pregnant_2 = 4 }
levelDesc.CustomOrders = {
    { tableName = "station_bed-1", tableProducts = "all" },
    { tableName = "station_bed-2", tableProducts = "all" },
    { tableName = "station_roll-1", tableProducts = "all" },
    { tableName = "station_scales-1", tableProducts = "" },
}
treatment_check_c1 = { steps = { { "s5-2" } } }
treatment_check_c2 = { steps = { { "" } } }
treatment_check_c3 = { steps = { { "s5-1" } } }
treatment_check_c4 = { steps = { { "ultrasound" } } }
treatment_check_c5 = { steps = { { "" } } }
treatment_check_c6 = { steps = { { "s5-4" }, { "s5-2" } } }
treatment_check_c7 = { steps = { { "" } } }
treatment_check_c8 = { steps = { { "ultrasound" }, { "s5-1" } } }
treatment_check_c9 = { steps = { { "" } } }
treatment_check_c10 = { steps = { { "s5-4" } } }
treatment_check_c11 = { steps = { { "s5-2" }, { "ultrasound" } } }
treatment_check_c12 = { steps = { { "s5-1" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "animation", name = "varradosSettle", delay = 4000 },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c11 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c12 },
    },
}
--$$$
