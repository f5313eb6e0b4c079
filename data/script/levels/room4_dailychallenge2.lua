-- Daily challenge in the skin clinic: the blackout. The overheated cooling unit keeps
-- tripping the fuses, and the clinic works by the emergency lamps from the start of the shift
-- until Merevinn has mended it between patients; the spare stations in the repair bay are not
-- needed today. A short shift of two and a half minutes.
doRoomFiles("room4")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
dofile("script/events/FixEvent")

-- Only the cooling unit is out of order: the spare stations stay out of the shift.
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.name == "fix_obj1" or string.sub(desc.name, 1, 4) ~= "fix_" then
        working[#working + 1] = desc
    end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.minigames = { "vitamin", "laser" }
levelDesc.vitamin = { "Dif2", "Dif3" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif3" }
levelDesc.laser_start = 0
levelDesc.values.shiftDuration = 150000
levelDesc.orderSteps = 1
levelDesc.eventDesc = {
    class = "FixEvent", autoStart = true, fixAmount = 20000,
    fixEventObjectsRelationWithObjectsToBeShown = {
        { fixEventObject = "fix_obj1", objectsToShow = {} },
    },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "nitrogen" },
    },
}
--$$$
