-- The day of the inspection. Three patients have waited since eight and come in together at
-- the start; then a long, busy day on every shelf, with orders of two treatments and room on
-- the tray for four.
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
levelDesc.vitamin = { "Dif1", "Dif2", "Dif2" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif2", "Dif3" }
levelDesc.laser_start = 0
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 11500, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 11500, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror" },
    },
}
--$$$
