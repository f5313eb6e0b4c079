-- Star scores, coins per star and the challenges of the gameplay levels.
-- storyStarScores[episode][shift] = { one star, two stars, three stars }: the score a shift must
-- reach for each star, compared as it is (halves and quarters included). Rows 1 to 15 are the
-- regular shifts, the rows after them the daily-challenge shifts. The level tool rewrites the
-- block between the two marker lines; keep other data out of it.
-- Read by the engine at the end of a shift; checked by script/Progression.

--$$$
storyStarScores = {
    -- Episode 1: the research ward.
    {
        { 50, 112, 150 }, -- 1
        { 200, 300, 400 }, -- 2
        { 200, 300, 400 }, -- 3
        { 290, 435, 580 }, -- 4
        { 275, 412, 550 }, -- 5
        { 230, 345, 460 }, -- 6
        { 310, 465, 620 }, -- 7
        { 317, 476, 635 }, -- 8
        { 295, 442.5, 590 }, -- 9
        { 420, 630, 840 }, -- 10
        { 475, 712, 950 }, -- 11
        { 420, 630, 840 }, -- 12
        { 420, 630, 840 }, -- 13
        { 440, 660, 880 }, -- 14
        { 475, 712, 950 }, -- 15
        { 830, 1065, 1300 }, -- 16
        { 830, 1065, 1300 }, -- 17
        { 830, 1065, 1300 }, -- 18
        { 1130, 1440, 1750 }, -- 19
        { 1130, 1440, 1750 }, -- 20
        { 1130, 1440, 1750 }, -- 21
        { 1400, 1900, 2400 }, -- 22
        { 1400, 1900, 2400 }, -- 23
        { 1400, 1900, 2400 }, -- 24
        { 1400, 1900, 2400 }, -- 25
        { 1400, 1900, 2400 }, -- 26
        { 1400, 1900, 2400 }, -- 27
    },
    -- Episode 2: the diagnostics wing.
    {
        { 275, 412, 550 }, -- 1
        { 205, 307, 410 }, -- 2
        { 265, 397, 530 }, -- 3
        { 385, 577, 770 }, -- 4
        { 430, 645, 860 }, -- 5
        { 400, 600, 800 }, -- 6
        { 465, 697, 930 }, -- 7
        { 335, 502.5, 670 }, -- 8
        { 475, 712, 950 }, -- 9
        { 515, 772, 1030 }, -- 10
        { 465, 697.5, 930 }, -- 11
        { 450, 675, 900 }, -- 12
        { 550, 825, 1100 }, -- 13
        { 475, 712.5, 950 }, -- 14
        { 400, 600, 800 }, -- 15
        { 150, 300, 400 }, -- 16
        { 150, 300, 400 }, -- 17
        { 150, 300, 400 }, -- 18
        { 150, 300, 400 }, -- 19
        { 150, 300, 400 }, -- 20
    },
    -- Episode 3: the children's ward.
    {
        { 375, 562, 750 }, -- 1
        { 255, 382.5, 510 }, -- 2
        { 400, 600, 800 }, -- 3
        { 425, 637, 850 }, -- 4
        { 335, 502.5, 670 }, -- 5
        { 442, 663, 885 }, -- 6
        { 540, 810, 1080 }, -- 7
        { 465, 697.5, 930 }, -- 8
        { 530, 795, 1060 }, -- 9
        { 670, 1005, 1340 }, -- 10
        { 490, 735, 980 }, -- 11
        { 550, 825, 1100 }, -- 12
        { 550, 825, 1100 }, -- 13
        { 500, 750, 1000 }, -- 14
        { 550, 825, 1100 }, -- 15
        { 150, 300, 400 }, -- 16
        { 150, 300, 400 }, -- 17
        { 150, 300, 400 }, -- 18
        { 150, 300, 400 }, -- 19
        { 150, 300, 400 }, -- 20
    },
    -- Episode 4: the skin clinic.
    {
        { 355, 532, 710 }, -- 1
        { 305, 457.5, 610 }, -- 2
        { 420, 630, 840 }, -- 3
        { 450, 675, 900 }, -- 4
        { 430, 645, 860 }, -- 5
        { 495, 742, 990 }, -- 6
        { 670, 1005, 1340 }, -- 7
        { 470, 705, 940 }, -- 8
        { 510, 765, 1020 }, -- 9
        { 610, 915, 1220 }, -- 10
        { 455, 682.5, 910 }, -- 11
        { 520, 780, 1040 }, -- 12
        { 555, 832, 1110 }, -- 13
        { 485, 727.5, 970 }, -- 14
        { 590, 885, 1180 }, -- 15
        { 150, 300, 400 }, -- 16
        { 150, 300, 400 }, -- 17
        { 150, 300, 400 }, -- 18
        { 150, 300, 400 }, -- 19
        { 150, 300, 400 }, -- 20
    },
    -- Episode 5: the maternity ward.
    {
        { 600, 900, 1200 }, -- 1
        { 550, 825, 1100 }, -- 2
        { 585, 877, 1170 }, -- 3
        { 710, 1065, 1410 }, -- 4
        { 670, 1005, 1340 }, -- 5
        { 775, 1162, 1550 }, -- 6
        { 900, 1350, 1800 }, -- 7
        { 800, 1200, 1600 }, -- 8
        { 935, 1402, 1870 }, -- 9
        { 935, 1402, 1870 }, -- 10
        { 910, 1365, 1820 }, -- 11
        { 965, 1447, 1930 }, -- 12
        { 980, 1470, 1960 }, -- 13
        { 930, 1395, 1860 }, -- 14
        { 500, 750, 1000 }, -- 15
        { 150, 300, 400 }, -- 16
        { 150, 300, 400 }, -- 17
        { 150, 300, 400 }, -- 18
        { 150, 300, 400 }, -- 19
        { 150, 300, 400 }, -- 20
    },
    -- Episode 6: the rehabilitation hall.
    {
        { 395, 592, 790 }, -- 1
        { 425, 637, 850 }, -- 2
        { 520, 780, 1040 }, -- 3
        { 560, 840, 1120 }, -- 4
        { 485, 727.5, 970 }, -- 5
        { 400, 600, 800 }, -- 6
        { 625, 937, 1250 }, -- 7
        { 592.5, 888.75, 1185 }, -- 8
        { 680, 1020, 1360 }, -- 9
        { 650, 975, 1300 }, -- 10
        { 575, 862.5, 1150 }, -- 11
        { 730, 1095, 1460 }, -- 12
        { 690, 1035, 1380 }, -- 13
        { 675, 1012, 1350 }, -- 14
        { 615, 922.5, 1230 }, -- 15
        { 150, 300, 400 }, -- 16
        { 150, 300, 400 }, -- 17
        { 150, 300, 400 }, -- 18
        { 150, 300, 400 }, -- 19
    },
}
--$$$

-- Coins for each star, by room: always these four records in this order, one value per star.
scoreDefinitions = {
    -- Room 1: the research ward.
    {
        { firstTime1Star = 100, firstTime2Star = 100, firstTime3Star = 100 },
        { replay1Star = 50, replay2Star = 50, replay3Star = 50 },
        { challenge1Star = 1, challenge2Star = 1, challenge3Star = 1 },
        { daily1Star = 1, daily2Star = 2, daily3Star = 3 },
    },
    -- Room 2: the diagnostics wing.
    {
        { firstTime1Star = 100, firstTime2Star = 100, firstTime3Star = 100 },
        { replay1Star = 50, replay2Star = 50, replay3Star = 50 },
        { challenge1Star = 1, challenge2Star = 1, challenge3Star = 1 },
        { daily1Star = 1, daily2Star = 2, daily3Star = 3 },
    },
    -- Room 3: the children's ward.
    {
        { firstTime1Star = 100, firstTime2Star = 100, firstTime3Star = 100 },
        { replay1Star = 50, replay2Star = 50, replay3Star = 50 },
        { challenge1Star = 1, challenge2Star = 1, challenge3Star = 1 },
        { daily1Star = 1, daily2Star = 2, daily3Star = 3 },
    },
    -- Room 4: the skin clinic.
    {
        { firstTime1Star = 100, firstTime2Star = 100, firstTime3Star = 100 },
        { replay1Star = 50, replay2Star = 50, replay3Star = 50 },
        { challenge1Star = 1, challenge2Star = 1, challenge3Star = 1 },
        { daily1Star = 1, daily2Star = 2, daily3Star = 3 },
    },
    -- Room 5: the maternity ward.
    {
        { firstTime1Star = 100, firstTime2Star = 100, firstTime3Star = 100 },
        { replay1Star = 50, replay2Star = 50, replay3Star = 50 },
        { challenge1Star = 1, challenge2Star = 1, challenge3Star = 1 },
        { daily1Star = 1, daily2Star = 2, daily3Star = 3 },
    },
    -- Room 6: the rehabilitation hall.
    {
        { firstTime1Star = 100, firstTime2Star = 100, firstTime3Star = 100 },
        { replay1Star = 50, replay2Star = 50, replay3Star = 50 },
        { challenge1Star = 1, challenge2Star = 1, challenge3Star = 1 },
        { daily1Star = 1, daily2Star = 2, daily3Star = 3 },
    },
}

-- The side goal of each gameplay level on the challenge bar, by room and level number (the
-- challenge shifts are not counted). The engine's challenge classes count, for `amount`:
--   GetFirstStarInFirstHalfOfTheDayChallenge  coins of the reward for the first star before midday
--   ServeWithoutLosingPatientsChallenge       patients served before one leaves unhappy
--   CheckoutComboChallenge                    checkout combos of three or more
--   FullOrderChallenge                        orders delivered whole in one trip
--   CustomerChainChallenge                    the length of one chain of patients
--   FullHeartsChallenge                       patients who leave with every heart
--   QuickServiceChallenge                     quick-service bonuses
--   CleanComboChallenge                       clean-up combos of three or more
challenges = {
    -- Room 1: the research ward.
    {
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT1",
            challengeBarIcon = "event-icon1:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 8,
            description = "EVENT2",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 3,
            description = "EVENT3",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 5,
            description = "EVENT4",
            challengeBarIcon = "event-icon4:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 6,
            description = "EVENT5",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 4,
            description = "EVENT6",
            challengeBarIcon = "event-icon5:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 6,
            description = "EVENT7",
            challengeBarIcon = "event-icon7:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 12,
            description = "EVENT8",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 5,
            description = "EVENT9",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 10,
            description = "EVENT10",
            challengeBarIcon = "event-icon6:events_ui",
        },
    },
    -- Room 2: the diagnostics wing.
    {
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 10,
            description = "EVENT11",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 6,
            description = "EVENT12",
            challengeBarIcon = "event-icon4:events_ui",
        },
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT13",
            challengeBarIcon = "event-icon1:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 8,
            description = "EVENT14",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 4,
            description = "EVENT15",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 8,
            description = "EVENT16",
            challengeBarIcon = "event-icon7:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 5,
            description = "EVENT17",
            challengeBarIcon = "event-icon5:events_ui",
        },
        {
            class = "CleanComboChallenge",
            amount = 3,
            description = "EVENT18",
            challengeBarIcon = "event-icon8:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 14,
            description = "EVENT19",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 10,
            description = "EVENT20",
            challengeBarIcon = "event-icon4:events_ui",
        },
    },
    -- Room 3: the children's ward.
    {
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT21",
            challengeBarIcon = "event-icon1:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 8,
            description = "EVENT22",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "CleanComboChallenge",
            amount = 4,
            description = "EVENT23",
            challengeBarIcon = "event-icon8:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 8,
            description = "EVENT24",
            challengeBarIcon = "event-icon7:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 12,
            description = "EVENT25",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 5,
            description = "EVENT26",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 6,
            description = "EVENT27",
            challengeBarIcon = "event-icon5:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 10,
            description = "EVENT28",
            challengeBarIcon = "event-icon4:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 12,
            description = "EVENT29",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 12,
            description = "EVENT30",
            challengeBarIcon = "event-icon7:events_ui",
        },
    },
    -- Room 4: the skin clinic.
    {
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 12,
            description = "EVENT31",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 5,
            description = "EVENT32",
            challengeBarIcon = "event-icon5:events_ui",
        },
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT33",
            challengeBarIcon = "event-icon1:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 8,
            description = "EVENT34",
            challengeBarIcon = "event-icon4:events_ui",
        },
        {
            class = "CleanComboChallenge",
            amount = 5,
            description = "EVENT35",
            challengeBarIcon = "event-icon8:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 10,
            description = "EVENT36",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 6,
            description = "EVENT37",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 10,
            description = "EVENT38",
            challengeBarIcon = "event-icon7:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 16,
            description = "EVENT39",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 8,
            description = "EVENT40",
            challengeBarIcon = "event-icon5:events_ui",
        },
    },
    -- Room 5: the maternity ward.
    {
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT41",
            challengeBarIcon = "event-icon1:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 10,
            description = "EVENT42",
            challengeBarIcon = "event-icon7:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 10,
            description = "EVENT43",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 6,
            description = "EVENT44",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 14,
            description = "EVENT45",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 12,
            description = "EVENT46",
            challengeBarIcon = "event-icon4:events_ui",
        },
        {
            class = "CleanComboChallenge",
            amount = 6,
            description = "EVENT47",
            challengeBarIcon = "event-icon8:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 7,
            description = "EVENT48",
            challengeBarIcon = "event-icon5:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 14,
            description = "EVENT49",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT50",
            challengeBarIcon = "event-icon1:events_ui",
        },
    },
    -- Room 6: the rehabilitation hall.
    {
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 14,
            description = "EVENT51",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 10,
            description = "EVENT52",
            challengeBarIcon = "event-icon4:events_ui",
        },
        {
            class = "GetFirstStarInFirstHalfOfTheDayChallenge",
            amount = 10,
            description = "EVENT53",
            challengeBarIcon = "event-icon1:events_ui",
        },
        {
            class = "CustomerChainChallenge",
            amount = 7,
            description = "EVENT54",
            challengeBarIcon = "event-icon5:events_ui",
        },
        {
            class = "QuickServiceChallenge",
            amount = 12,
            description = "EVENT55",
            challengeBarIcon = "event-icon7:events_ui",
        },
        {
            class = "FullHeartsChallenge",
            amount = 12,
            description = "EVENT56",
            challengeBarIcon = "event-icon6:events_ui",
        },
        {
            class = "CheckoutComboChallenge",
            amount = 7,
            description = "EVENT57",
            challengeBarIcon = "event-icon3:events_ui",
        },
        {
            class = "CleanComboChallenge",
            amount = 7,
            description = "EVENT58",
            challengeBarIcon = "event-icon8:events_ui",
        },
        {
            class = "ServeWithoutLosingPatientsChallenge",
            amount = 18,
            description = "EVENT59",
            challengeBarIcon = "event-icon2:events_ui",
        },
        {
            class = "FullOrderChallenge",
            amount = 15,
            description = "EVENT60",
            challengeBarIcon = "event-icon4:events_ui",
        },
    },
}
