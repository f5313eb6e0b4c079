-- Local notifications and social rewards. The weekly pattern brings the player back: slot `day`
-- of a pass (day 1 is the day after scheduling) at `hour`:`minute`, its text drawn from the pool
-- of its `kind`; `patternCount` passes of `patternDays` days follow one another. A "story" text is
-- a key prefix that takes the player's episode number. Closing the game during a download
-- schedules two reminders, the given numbers of seconds later.
-- Read by the engine's notification and social services; checked by script/Progression.

pattern = {
    { day = 1, kind = "story", hour = 19, minute = 0 },
    { day = 3, kind = "metagame", hour = 19, minute = 0 },
    { day = 5, kind = "achievements", hour = 19, minute = 0 },
}
patternDays = 7
patternCount = 2

textAvailable = {
    { kind = "story", texts = { "LOCAL_NOTIFICATION_STORY_" } },
    {
        kind = "metagame",
        texts = { "LOCAL_NOTIFICATION_METAGAME_1", "LOCAL_NOTIFICATION_METAGAME_2", "LOCAL_NOTIFICATION_METAGAME_3" },
    },
    {
        kind = "achievements",
        texts = {
            "LOCAL_NOTIFICATION_ACHIEVEMENTS_1",
            "LOCAL_NOTIFICATION_ACHIEVEMENTS_2",
            "LOCAL_NOTIFICATION_ACHIEVEMENTS_3",
        },
    },
    { kind = "reminderDownloading", texts = { "LOCAL_NOTIFICATION_STORY_1" } },
}

-- Two hours and ten hours.
reminderDownloadingSeconds_1 = 7200
reminderDownloadingSeconds_2 = 36000

-- Rewards of the social actions, paid by the engine's social service.
socialRewards = {
    facebookLogin = { firstTimeLogin = 5 },
    gameRequest = { acceptedInvitation = 1 },
}
