-- Daily challenge in the maternity ward: the covered tray. Ostrand is at a course and the
-- newborns at the cots by the window ask for their changing sets, bottle, nappy and lotion put
-- together on the tray in turn, between the mothers at the beds: with half a set on a tray of
-- four, keep track of what has gone in before the next thing does.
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
levelDesc.values.shiftDuration = 150000
levelDesc.autoStartShift = true
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif2", "Dif3" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif2", "Dif2" }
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
treatment_check_c1 = { steps = { { "#s5-8#s5-9#s5-10" } } }
treatment_check_c2 = { steps = { { "#s5-8#s5-10" } } }
treatment_check_c3 = { steps = { { "#s5-8#s5-10" }, { "#s5-9" } } }
treatment_check_c4 = { steps = { { "#s5-8#s5-9#s5-10" }, { "#s5-8#s5-10" } } }
treatment_check_c5 = { steps = { { "#s5-10" }, { "#s5-8#s5-9#s5-10" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
    },
}
--$$$
