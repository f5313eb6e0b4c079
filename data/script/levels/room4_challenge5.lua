-- Challenge: the doctor's own treatments. The creams are out of stock, so every patient
-- comes to a laser chair or a cold table for the laser, the nitrogen flask or a vitamin
-- shot, and each takes its time.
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
levelDesc.vitamin = { "Dif2", "Dif3" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif3", "Dif3" }
levelDesc.laser_start = 0
levelDesc.possibleProducts = { "character7", "character8", "characterch4vitamin" }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 13500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 13500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 13500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "nitrogen" },
    },
}
--$$$
