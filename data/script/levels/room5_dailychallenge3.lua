-- Daily challenge in the maternity ward: the mice have moved in. Three of them peep out now
-- and then, by the first bed, behind the cots at the window and at the far end of the back
-- wall: catch each one while it shows, and keep the mothers happy at the same time. A short
-- shift of two and a half minutes.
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

-- Today's mice, each in its own corner of the ward, worth fifty points a catch.
local mice = {
    { class = "Mouse", name = "mouse1", x = 150, y = 900, width = 80, height = 60,
      minShowDelay = 18000, maxShowDelay = 32000, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse2", x = 2250, y = 1450, width = 80, height = 60,
      minShowDelay = 22000, maxShowDelay = 36000, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse3", x = 2350, y = 180, width = 80, height = 60,
      minShowDelay = 20000, maxShowDelay = 34000, scoreWhenFound = 50 },
}
for _, mouse in ipairs(mice) do
    levelDesc.objects[#levelDesc.objects + 1] = mouse
end

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.values.shiftDuration = 150000
levelDesc.autoStartShift = true
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif2", "Dif3" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif2", "Dif3" }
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
treatment_check_c1 = { steps = { { "" } } }
treatment_check_c2 = { steps = { { "#s5-9" } } }
treatment_check_c3 = { steps = { { "#s5-8#s5-10" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "cot",
          worklocation = { "station_baby_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
    },
}
--$$$
