-- Global constants the engine and a few objects and tasks read by name. Run by the code module
-- script/Constants, which then picks the platform's achievement ids and adds getAchievementId.
-- Every address and store id here is a placeholder (example.invalid): nothing is ever sent.

-- The download server's package query.
manifestURL = "http://download.example.invalid/packages/query"

-- Language name to the web portal's number for it (the redirector's `g` key).
languageId = {
    Dutch = "4",
    English = "2",
    French = "16",
    German = "8",
    Italian = "12",
    Portuguese = "6",
    Spanish = "14",
    Swedish = "10",
    Russian = "18",
}

-- Mood modifiers of the first room's decorations, as fractions.
moodModifiers = {
    -- chairs
    chairmodifier = 0.325,
    -- lower the score a shift needs
    butterflycollectionmodifier = 0.10,
    floorlightsmodifier = 0.10,
    -- customers at the checkout only
    plantmodifier = 0.25,
    artPiece = 0.25,
    candymodifier = 0.25,
    fishbowlmodifier = 0.25,
    -- every customer at all times
    picturemodifier = 0.25,
    ipodStationUpgrade = 0.25,
    bigplantmodifier = 0.15,
    disinfectingstationmodifier = 0.25,
}

defaultMusicVolume = 1.0
defaultSoundVolume = 1.0
dialogFadeTime = 200
storyFadeDuration = 800
storyBarsDuration = 900
guiHudMoveHeight = 0

musicFadeOut_quick = 600
musicFadeDelay_quick = 300
musicFadeIn_quick = 600
musicFadeOut_slow = 1600
musicFadeDelay_slow = 1200
musicFadeIn_slow = 1600

sparkles_per_pixel = 0.025 -- 1/40
pixelsPerMeter = 128 -- 2048/16

defaultMessageBalloonWidth = 550

hintArrowAnimation = "hint_arrow:gamescene"
hintArrowAnimationGlow = "hint_arrow_glow:gamescene"

pathSettings = {
    -- slanting of path segments
    doSlanting = true,
    maxAxisDelta = 10,
    maxPointDelta = 12,
    maxSlope = 0.08333333333333333, -- 1/12
    -- rounding of path corners
    doRounding = true,
    roundingRadius = 25,
    anglePerArcPoint = 0.39269908169872414, -- 2 pi / 16 radians
}

doMagnifyTooltipSprite = true
defaultMagnifyTooltipItemScale = 1.5

globalThrowDuration = 420
globalMouseScore = 100

WM = WM or {}
WM.ABTest = WM.ABTest or {}
WM.ABTest.test1 = "test1_userproperty"

-- What script/Constants applies by the engine's settings, then removes: the remote-configuration
-- keys (only when the engine set none) and the achievement ids of each kind of store.
constantsPending = {
    remoteConfig = { "test1", "AdsEnabled", "AdsKeywords", "AdsAbTest_AdLocation" },
    achievementIds = {
        kindle = {
            ACHIEVEMENT_1 = "example.invalid.kindle.achievement1",
            ACHIEVEMENT_2 = "example.invalid.kindle.achievement2",
            ACHIEVEMENT_3 = "example.invalid.kindle.achievement3",
            ACHIEVEMENT_4 = "example.invalid.kindle.achievement4",
            ACHIEVEMENT_5 = "example.invalid.kindle.achievement5",
            ACHIEVEMENT_6 = "example.invalid.kindle.achievement6",
            ACHIEVEMENT_7 = "example.invalid.kindle.achievement7",
            ACHIEVEMENT_8 = "example.invalid.kindle.achievement8",
            ACHIEVEMENT_9 = "example.invalid.kindle.achievement9",
            ACHIEVEMENT_10 = "example.invalid.kindle.achievement10",
            ACHIEVEMENT_11 = "example.invalid.kindle.achievement11",
            ACHIEVEMENT_12 = "example.invalid.kindle.achievement12",
            ACHIEVEMENT_13 = "example.invalid.kindle.achievement13",
            ACHIEVEMENT_14 = "example.invalid.kindle.achievement14",
            ACHIEVEMENT_15 = "example.invalid.kindle.achievement15",
            ACHIEVEMENT_16 = "example.invalid.kindle.achievement16",
            ACHIEVEMENT_17 = "example.invalid.kindle.achievement17",
            ACHIEVEMENT_18 = "example.invalid.kindle.achievement18",
        },
        androidStore = {
            ACHIEVEMENT_1 = "EXAMPLEINVALID0001",
            ACHIEVEMENT_2 = "EXAMPLEINVALID0002",
            ACHIEVEMENT_3 = "EXAMPLEINVALID0003",
            ACHIEVEMENT_4 = "EXAMPLEINVALID0004",
            ACHIEVEMENT_5 = "EXAMPLEINVALID0005",
            ACHIEVEMENT_6 = "EXAMPLEINVALID0006",
            ACHIEVEMENT_7 = "EXAMPLEINVALID0007",
            ACHIEVEMENT_8 = "EXAMPLEINVALID0008",
            ACHIEVEMENT_9 = "EXAMPLEINVALID0009",
            ACHIEVEMENT_10 = "EXAMPLEINVALID0010",
            ACHIEVEMENT_11 = "EXAMPLEINVALID0011",
            ACHIEVEMENT_12 = "EXAMPLEINVALID0012",
            ACHIEVEMENT_13 = "EXAMPLEINVALID0013",
            ACHIEVEMENT_14 = "EXAMPLEINVALID0014",
            ACHIEVEMENT_15 = "EXAMPLEINVALID0015",
            ACHIEVEMENT_16 = "EXAMPLEINVALID0016",
            ACHIEVEMENT_17 = "EXAMPLEINVALID0017",
            ACHIEVEMENT_18 = "EXAMPLEINVALID0018",
        },
        reverseDomain = {
            ACHIEVEMENT_1 = "com.example.invalid.vlm.ACHIEVEMENT_1",
            ACHIEVEMENT_2 = "com.example.invalid.vlm.ACHIEVEMENT_2",
            ACHIEVEMENT_3 = "com.example.invalid.vlm.ACHIEVEMENT_3",
            ACHIEVEMENT_4 = "com.example.invalid.vlm.ACHIEVEMENT_4",
            ACHIEVEMENT_5 = "com.example.invalid.vlm.ACHIEVEMENT_5",
            ACHIEVEMENT_6 = "com.example.invalid.vlm.ACHIEVEMENT_6",
            ACHIEVEMENT_7 = "com.example.invalid.vlm.ACHIEVEMENT_7",
            ACHIEVEMENT_8 = "com.example.invalid.vlm.ACHIEVEMENT_8",
            ACHIEVEMENT_9 = "com.example.invalid.vlm.ACHIEVEMENT_9",
            ACHIEVEMENT_10 = "com.example.invalid.vlm.ACHIEVEMENT_10",
            ACHIEVEMENT_11 = "com.example.invalid.vlm.ACHIEVEMENT_11",
            ACHIEVEMENT_12 = "com.example.invalid.vlm.ACHIEVEMENT_12",
            ACHIEVEMENT_13 = "com.example.invalid.vlm.ACHIEVEMENT_13",
            ACHIEVEMENT_14 = "com.example.invalid.vlm.ACHIEVEMENT_14",
            ACHIEVEMENT_15 = "com.example.invalid.vlm.ACHIEVEMENT_15",
            ACHIEVEMENT_16 = "com.example.invalid.vlm.ACHIEVEMENT_16",
            ACHIEVEMENT_17 = "com.example.invalid.vlm.ACHIEVEMENT_17",
            ACHIEVEMENT_18 = "com.example.invalid.vlm.ACHIEVEMENT_18",
        },
    },
}
