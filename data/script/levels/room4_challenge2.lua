-- Challenge: the coach parties. The patients come in four waves forty seconds apart, four
-- at a time and five in the last, and every wave fills the clinic at once.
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
levelDesc.vitamin = { "Dif1", "Dif2" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif1" }
levelDesc.laser_start = 0
levelDesc.orderSteps = 1
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 40000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 40000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 40000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 1500, size = 1, orderSize = 1, place = "laser" },
    },
}
--$$$
