-- The day the brothers come about a scar. A calm morning, a quiet spell while Haskel looks at
-- the chin, and a rush of four after lunch, one for every kind of station and one more.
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
levelDesc.vitamin = { "Dif2", "Dif1", "Dif2" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif3", "Dif3" }
levelDesc.laser_start = 0
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "animation", delay = 18000, name = "scarOnTheChin" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11500, size = 1, orderSize = 1, place = "nitrogen" },
    },
}
--$$$
