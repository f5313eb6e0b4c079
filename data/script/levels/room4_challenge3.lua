-- Challenge: long orders. Every patient asks for three treatments, one after another, from
-- everything the clinic has: plan each trip so that the tray of four carries the next step.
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
levelDesc.vitamin = { "Dif2", "Dif2" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif3" }
levelDesc.laser_start = 0
levelDesc.orderSteps = 3
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 16500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 16500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 17000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 16500, size = 1, orderSize = 1, place = "mirror" },
    },
}
--$$$
