-- The episodes of the story, in play order: the hospital room each one is played in and its
-- shifts. A shift is a list of steps, each naming a level script of script/levels/ that is
-- loaded in turn. A story step sets `story`, `skipChooser` and `hideBar` all true; every shift
-- has exactly one gameplay step, the first of an episode skipping the chooser screen. Shifts 1 to
-- 15 have day buttons on the map; the daily-challenge shifts follow from 16.
-- Read by the engine's progression; checked by script/Progression.

episodeLevels = {
    -- The research ward.
    {
        room = "room1",
        notifications = { 4, 9 },
        shifts = {
            {
                { "intro_scene_1.lua", story = true, skipChooser = true, hideBar = true },
                { "hospital_lobby_1.lua", story = true, skipChooser = true, hideBar = true },
                { "story_room1_1.lua", story = true, skipChooser = true, hideBar = true },
                { "room1_1.lua", skipChooser = true },
            },
            { { "room1_2.lua", skipChooser = false } },
            { { "room1_challenge1.lua", skipChooser = false } },
            { { "room1_3.lua", skipChooser = false } },
            { { "room1_4.lua", skipChooser = false } },
            { { "room1_challenge2.lua", skipChooser = false } },
            { { "room1_5.lua", skipChooser = false } },
            { { "room1_6.lua", skipChooser = false } },
            { { "room1_challenge3.lua", skipChooser = false } },
            { { "room1_7.lua", skipChooser = false } },
            { { "room1_8.lua", skipChooser = false } },
            { { "room1_challenge4.lua", skipChooser = false } },
            { { "room1_9.lua", skipChooser = false } },
            { { "room1_challenge5.lua", skipChooser = false } },
            { { "room1_10.lua", skipChooser = false } },
            { { "room1_dailychallenge1.lua" } },
            { { "room1_dailychallenge2.lua" } },
            { { "room1_dailychallenge3.lua" } },
            { { "room1_dailychallenge4.lua" } },
            { { "room1_dailychallenge5.lua" } },
            { { "room1_dailychallenge6.lua" } },
            { { "room1_dailychallenge7.lua" } },
            { { "room1_dailychallenge8.lua" } },
            { { "room1_dailychallenge9.lua" } },
            { { "room1_dailychallenge10.lua" } },
            { { "room1_dailychallenge11.lua" } },
            { { "room1_dailychallenge12.lua" } },
        },
    },
    -- The diagnostics wing, the hospital's laboratory.
    {
        room = "room2",
        notifications = { 9 },
        crossPromotion = { 10 },
        shifts = {
            {
                { "hospital_lobby_2.lua", story = true, skipChooser = true, hideBar = true },
                { "room2_1.lua", skipChooser = true },
            },
            { { "room2_challenge1.lua", skipChooser = false } },
            { { "room2_2.lua", skipChooser = false } },
            { { "room2_3.lua", skipChooser = false } },
            { { "room2_challenge2.lua", skipChooser = false } },
            { { "room2_4.lua", skipChooser = false } },
            {
                { "room2_5.lua", skipChooser = false },
                { "room2_story3.lua", story = true, skipChooser = true, hideBar = true },
            },
            { { "room2_challenge3.lua", skipChooser = false } },
            { { "room2_6.lua", skipChooser = false } },
            { { "room2_7.lua", skipChooser = false } },
            { { "room2_challenge4.lua", skipChooser = false } },
            { { "room2_8.lua", skipChooser = false } },
            { { "room2_9.lua", skipChooser = false } },
            { { "room2_challenge5.lua", skipChooser = false } },
            {
                { "room2_10.lua", skipChooser = false },
                { "room2_story2.lua", story = true, skipChooser = true, hideBar = true },
            },
            { { "room2_dailychallenge1.lua" } },
            { { "room2_dailychallenge2.lua" } },
            { { "room2_dailychallenge3.lua" } },
            { { "room2_dailychallenge4.lua" } },
            { { "room2_dailychallenge5.lua" } },
        },
    },
    -- The children's ward, short of doctors; Merevinn goes straight there, no lobby first.
    {
        room = "room3",
        notifications = { 9 },
        shifts = {
            { { "room3_1.lua", skipChooser = true } },
            { { "room3_2.lua", skipChooser = false } },
            { { "room3_challenge1.lua", skipChooser = false } },
            { { "room3_3.lua", skipChooser = false } },
            { { "room3_4.lua", skipChooser = false } },
            { { "room3_challenge2.lua", skipChooser = false } },
            { { "room3_5.lua", skipChooser = false } },
            { { "room3_6.lua", skipChooser = false } },
            { { "room3_challenge3.lua", skipChooser = false } },
            { { "room3_7.lua", skipChooser = false } },
            { { "room3_8.lua", skipChooser = false } },
            { { "room3_challenge4.lua", skipChooser = false } },
            { { "room3_9.lua", skipChooser = false } },
            { { "room3_challenge5.lua", skipChooser = false } },
            { { "room3_10.lua", skipChooser = false } },
            { { "room3_dailychallenge1.lua" } },
            { { "room3_dailychallenge2.lua" } },
            { { "room3_dailychallenge3.lua" } },
            { { "room3_dailychallenge4.lua" } },
            { { "room3_dailychallenge5.lua" } },
        },
    },
    -- The skin clinic, opened in the lobby where Tovin brings his brother in.
    {
        room = "room4",
        notifications = { 9 },
        crossPromotion = { 10 },
        shifts = {
            {
                { "hospital_lobby_3.lua", story = true, skipChooser = true, hideBar = true },
                { "room4_1.lua", skipChooser = true },
            },
            { { "room4_challenge1.lua", skipChooser = false } },
            { { "room4_2.lua", skipChooser = false } },
            { { "room4_3.lua", skipChooser = false } },
            { { "room4_challenge2.lua", skipChooser = false } },
            { { "room4_4.lua", skipChooser = false } },
            { { "room4_5.lua", skipChooser = false } },
            { { "room4_challenge3.lua", skipChooser = false } },
            { { "room4_6.lua", skipChooser = false } },
            { { "room4_7.lua", skipChooser = false } },
            { { "room4_challenge4.lua", skipChooser = false } },
            { { "room4_8.lua", skipChooser = false } },
            { { "room4_9.lua", skipChooser = false } },
            { { "room4_challenge5.lua", skipChooser = false } },
            { { "room4_10.lua", skipChooser = false } },
            { { "room4_dailychallenge1.lua" } },
            { { "room4_dailychallenge2.lua" } },
            { { "room4_dailychallenge3.lua" } },
            { { "room4_dailychallenge4.lua" } },
            { { "room4_dailychallenge5.lua" } },
        },
    },
    -- The maternity ward: Merevinn crosses the lobby alone while Tovin is off after his fall.
    -- Its last day opens in the lobby with her news and closes with his collapse, the outro and
    -- the whole cast back in the lobby.
    {
        room = "room5",
        notifications = { 9 },
        shifts = {
            {
                { "hospital_lobby_4.lua", story = true, skipChooser = true, hideBar = true },
                { "room5_1.lua", skipChooser = true },
            },
            { { "room5_2.lua", skipChooser = false } },
            { { "room5_challenge1.lua", skipChooser = false } },
            { { "room5_3.lua", skipChooser = false } },
            { { "room5_4.lua", skipChooser = false } },
            { { "room5_challenge2.lua", skipChooser = false } },
            { { "room5_5.lua", skipChooser = false } },
            { { "room5_6.lua", skipChooser = false } },
            { { "room5_challenge3.lua", skipChooser = false } },
            { { "room5_7.lua", skipChooser = false } },
            { { "room5_8.lua", skipChooser = false } },
            { { "room5_challenge4.lua", skipChooser = false } },
            { { "room5_9.lua", skipChooser = false } },
            { { "room5_challenge5.lua", skipChooser = false } },
            {
                { "hospital_lobby_5.lua", story = true, skipChooser = true, hideBar = true },
                { "room5_10.lua", skipChooser = false },
                { "outro_scene_1.lua", story = true, skipChooser = true, hideBar = true },
                { "hospital_lobby_7.lua", story = true, skipChooser = true, hideBar = true },
            },
            { { "room5_dailychallenge1.lua" } },
            { { "room5_dailychallenge2.lua" } },
            { { "room5_dailychallenge3.lua" } },
            { { "room5_dailychallenge4.lua" } },
            { { "room5_dailychallenge5.lua" } },
        },
    },
    -- The rehabilitation hall, opened by an emergency called in the lobby.
    {
        room = "room6",
        notifications = { 9 },
        crossPromotion = { 10 },
        shifts = {
            {
                { "hospital_lobby_6.lua", story = true, skipChooser = true, hideBar = true },
                { "room6_1.lua", skipChooser = true },
            },
            { { "room6_challenge1.lua", skipChooser = false } },
            { { "room6_2.lua", skipChooser = false } },
            { { "room6_3.lua", skipChooser = false } },
            { { "room6_challenge2.lua", skipChooser = false } },
            { { "room6_4.lua", skipChooser = false } },
            { { "room6_5.lua", skipChooser = false } },
            { { "room6_challenge3.lua", skipChooser = false } },
            { { "room6_6.lua", skipChooser = false } },
            { { "room6_7.lua", skipChooser = false } },
            { { "room6_challenge4.lua", skipChooser = false } },
            { { "room6_8.lua", skipChooser = false } },
            { { "room6_9.lua", skipChooser = false } },
            { { "room6_challenge5.lua", skipChooser = false } },
            { { "room6_10.lua", skipChooser = false } },
            { { "room6_dailychallenge1.lua" } },
            { { "room6_dailychallenge2.lua" } },
            { { "room6_dailychallenge3.lua" } },
            { { "room6_dailychallenge4.lua" } },
        },
    },
    -- The epilogue: one last shift back in the research ward where it all began.
    {
        room = "room1",
        notifications = {},
        crossPromotion = { 1 },
        shifts = {
            { { "room1_11.lua", skipChooser = true } },
        },
    },
}

numChoicesToUnlock = {}
totalNumChoices = {}
customerUnlockDays = {}
