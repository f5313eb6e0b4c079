-- The second day in the skin clinic, with the whole back wall open but the cleanser and the
-- last jar: a patient about every ten seconds, a quiet spell when Yselle comes in, and a
-- longer afternoon.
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
levelDesc.vitamin = { "Dif1", "Dif1" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif1", "Dif2" }
levelDesc.laser_start = 0
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s4-1", "#s4-3", "#s4-5", "#s4-6", "#s4-7", "character7", "character8", "characterch4vitamin" }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "animation", delay = 20000, name = "yselleVisit" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "laser" },
    },
}
--$$$
