-- Daily challenge in the skin clinic: orders told once. Every patient asks for three
-- treatments in turn and says each only once, so Merevinn keeps a long list in her head for
-- every station through a short shift of two and a half minutes. The tray holds four.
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
levelDesc.values.shiftDuration = 150000
levelDesc.orderSteps = 3
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "laser" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "mirror" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "nitrogen" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "laser" },
    },
}
--$$$
