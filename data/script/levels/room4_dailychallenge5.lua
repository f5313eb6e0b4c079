-- Daily challenge in the skin clinic: the rush. The first hot day of the summer has brought
-- the sunburns in all at once, and the patients arrive twice as fast as on an ordinary day,
-- one every six seconds for the first hundred seconds of a short shift. One treatment each.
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
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.minigames = { "vitamin", "laser" }
levelDesc.vitamin = { "Dif2", "Dif3" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif2" }
levelDesc.laser_start = 0
levelDesc.values.shiftDuration = 150000
levelDesc.orderSteps = 1
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mirror" },
    },
}
--$$$
