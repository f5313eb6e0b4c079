-- The maternity ward's last day, the day Merevinn has told everyone about the fellowship and
-- the day Tovin collapses at its end. A quieter shift than the last ones, as if the ward knew:
-- sixteen mothers over four minutes, with every care of the ward.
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
levelDesc.autoStartShift = true
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif2", "Dif3", "Dif2" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif2", "Dif3", "Dif2" }
levelDesc.yoga_start = 0
levelDesc.possibleProducts = {
    "s5-1", "s5-2", "s5-3", "s5-4", "s5-5", "s5-6", "s5-7", "ultrasound", "yoga", "character9",
    "character10",
}
levelDesc.customerChances = { pregnant_1 = 4, pregnant_2 = 4 }
levelDesc.CustomOrders = {
    { tableName = "station_bed-1", tableProducts = "all" },
    { tableName = "station_bed-2", tableProducts = "all" },
    { tableName = "station_roll-1", tableProducts = "all" },
    { tableName = "station_scales-1", tableProducts = "" },
}
treatment_check_c1 = { steps = { { "s5-5" } } }
treatment_check_c2 = { steps = { { "character9" }, { "s5-2" } } }
treatment_check_c3 = { steps = { { "" } } }
treatment_check_c4 = { steps = { { "ultrasound" } } }
treatment_check_c5 = { steps = { { "yoga" }, { "s5-6" } } }
treatment_check_c6 = { steps = { { "" } } }
treatment_check_c7 = { steps = { { "character10" } } }
treatment_check_c8 = { steps = { { "s5-7" }, { "s5-3" } } }
treatment_check_c9 = { steps = { { "s5-1" } } }
levelDesc.ostrandProducts = "#s5-9;#s5-10;#s5-8#s5-9#s5-10;#s5-8#s5-10"
levelDesc.ostrandAnimations = "work;work;work;work"
levelDesc.ostrandTimeAnimations = "600;600;600;600"
levelDesc.activeCrimeSceneMarkers = {
    { tableName = "station_baby_bed-4", active = "true", nextTable = "",
      requests = "ostrand;ostrand;ostrand;ostrand",
      delays = "2000;40000;40000;40000" },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
