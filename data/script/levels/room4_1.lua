-- The first day in the skin clinic. The whole morning list comes at once, five patients in
-- a quarter of a minute; when it is through Haskel talks about Yselle, and the day settles into a
-- patient every quarter of a minute. Only the first shelf's creams today, beside the laser,
-- the nitrogen flask and the vitamin shots.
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
levelDesc.vitamin = { "Dif1" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif1" }
levelDesc.laser_start = 0
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s4-1", "#s4-5", "character7", "character8", "characterch4vitamin" }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "animation", delay = 45000, name = "morningListDone" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 14500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 14500, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "nitrogen" },
    },
}
--$$$
