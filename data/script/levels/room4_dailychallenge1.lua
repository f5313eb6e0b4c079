-- Daily challenge in the skin clinic: the slippery floor. The floor has just been polished and
-- the tray wobbles at every step, so only three things ride on it safely today, and the
-- patients, watching Merevinn skate between the stations, lose heart quickly: six seconds a
-- heart instead of eight. Deliver each thing as soon as it is on the tray.
doRoomFiles("room4")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Nothing breaks today: the cooling unit and the spare stations in the repair bay stay out of
-- the shift.
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if string.sub(desc.name, 1, 4) ~= "fix_" then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.minigames = { "vitamin", "laser" }
levelDesc.vitamin = { "Dif2", "Dif2" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif3" }
levelDesc.laser_start = 0
levelDesc.values.shiftDuration = 150000
levelDesc.values.heartDuration = 6000
levelDesc.orderSteps = 2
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
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
    },
}
--$$$
