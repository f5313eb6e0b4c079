-- The research ward on the day Bramo is brought in with his fits. He lies by the far wall while
-- the ward works around him; now and then he calls out, and when Merevinn goes to him the next
-- fit comes: she holds him down while Tovin gives him an injection.
doRoomFiles("room1")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Nothing is broken today: the equipment that fails on other days stays out of the shift. The
-- research table by the far wall is Bramo's for the day, so no other patient is seated there.
local outOfOrder = {
    ["fix_obj1"] = true,
    ["fix_obj2"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.name == "table_research_table-2" then desc.place = "bramo" end
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif4-LadyFoot", "Dif3-BoyFoot", "Dif4-LadyFoot" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif3" }
levelDesc.bloodpressure_start = 0
levelDesc.eventDesc = {
    class = "TellStoryEvent", autoStart = true, targetCharacter = "bramo", targetGoal = 8,
    restTime = 14000, attentionIcon = "icon_attention", scoreOneDone = 60,
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "table" },
    },
}
--$$$
