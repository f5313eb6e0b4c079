-- Daily challenge in the maternity ward: visiting day. Every mother-to-be brings somebody, a
-- partner, a sister or a best friend, who takes the chair pulled up beside the bed or the
-- scales: twice the people in the waiting corner, the hearts of both to mind, and every pair
-- pays together. A short shift of two and a half minutes.
doRoomFiles("room5")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Nothing is broken today: the desk, the table and the waiting corner that need mending on their
-- days work as they should, so their broken looks stay out of the shift. A visitor's chair
-- stands beside every bed and the scales.
local outOfOrder = {
    ["questionnaire1"] = true,
    ["disinfection_table_fix"] = true,
    ["event_baby"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.place == "bed" or desc.place == "scales" then
        desc.chairs = { { x = 0, y = 0 }, { x = 120, y = 20 } }
    end
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.values.shiftDuration = 150000
levelDesc.autoStartShift = true
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif2", "Dif2" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif2", "Dif3" }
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
levelDesc.groupSizeChances = {
    bed = { [2] = 1 },
    scales = { [2] = 1 },
    cot = { [1] = 1 },
    counter = { [2] = 1 },
}
treatment_check_c1 = { steps = { { "" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
    },
}
--$$$
