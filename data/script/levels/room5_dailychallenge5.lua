-- Daily challenge in the maternity ward: the blackout. The lights keep going out, and the
-- ward works by the glow of the emergency lamps; the disinfection table's lamp went out with
-- them, and its clean top shows again only once Merevinn has reset it between patients. The
-- desk and the waiting corner work as they should. A short shift of two and a half minutes.
doRoomFiles("room5")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
dofile("script/events/FixEvent")

-- Only the disinfection table is out of order today; its clean top stays dark until it is
-- mended.
local outOfOrder = {
    ["questionnaire1"] = true,
    ["event_baby"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.name == "disinfection_table_fix_done" then desc.visible = false end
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
treatment_check_c1 = { steps = { { "" } } }
levelDesc.eventDesc = {
    class = "FixEvent", autoStart = true, fixAmount = 20000,
    fixEventObjectsRelationWithObjectsToBeShown = {
        { fixEventObject = "disinfection_table_fix",
          objectsToShow = { "disinfection_table_fix_done" } },
    },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "scales",
          worklocation = { "station_scales" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
