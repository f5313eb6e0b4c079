-- A plain shift in the research ward: twenty-nine patients in twenty-three groups over four and a
-- half minutes, at the research tables and on the observation couches, with a rush near the end;
-- no story, no events.
doRoomFiles("room1")
levelDesc.isGamePlayLevel = true
levelDesc.star1Score = 1000
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, place = "table", size = 1 },
        { trigger = "spawn", delay = 5000, place = "couch", size = 1 },
        { trigger = "spawn", delay = 6000, place = "table", size = 2 },
        { trigger = "spawn", delay = 8000, place = "table", size = 1 },
        { trigger = "spawn", delay = 7000, place = "couch", size = 1 },
        { trigger = "spawn", delay = 9000, place = "table", size = 1 },
        { trigger = "spawn", delay = 9000, place = "table", size = 2 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
        { trigger = "spawn", delay = 10000, place = "couch", size = 1 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
        { trigger = "spawn", delay = 11000, place = "table", size = 2 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
        { trigger = "spawn", delay = 11000, place = "couch", size = 1 },
        { trigger = "spawn", delay = 11000, place = "table", size = 2 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
        { trigger = "spawn", delay = 11000, place = "couch", size = 1 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
        { trigger = "spawn", delay = 11000, place = "table", size = 2 },
        { trigger = "spawn", delay = 1000, place = "table", size = 1 },
        { trigger = "spawn", delay = 2000, place = "couch", size = 1 },
        { trigger = "spawn", delay = 10000, place = "table", size = 1 },
        { trigger = "spawn", delay = 10000, place = "table", size = 2 },
        { trigger = "spawn", delay = 9000, place = "couch", size = 1 },
    },
}
