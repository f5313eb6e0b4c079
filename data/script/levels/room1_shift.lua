-- A plain shift in the research ward: twenty patients in sixteen groups over four minutes, no
-- story, no events.
doRoomFiles("room1")
levelDesc.values.maxTraySize = 3
levelDesc.isGamePlayLevel = true
levelDesc.star1Score = 900
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, place = "table", size = 1 },
        { trigger = "spawn", delay = 6000, place = "table", size = 1 },
        { trigger = "spawn", delay = 9000, place = "table", size = 2 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 2 },
        { trigger = "spawn", delay = 13000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 2 },
        { trigger = "spawn", delay = 13000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 13000, place = "table", size = 2 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 12000, place = "table", size = 1 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
    },
}
