-- The tuning tables of a level: mood hearts, product effects and groups, character types, room
-- ids and a few engine settings. Run by script/Tuning after the room files; the code module then
-- completes the character types from the level description and fills the level defaults.
-- Data only: literals, constructors, `path or {}` and references to values set above.

levelDesc = levelDesc or {}

--$$$
-- Mood hearts, in ms unless noted.
MoodStartShakeTimeMS = 3000
MoodStartDecreaseAnimRelative = 1.0 -- fraction of the mood timer still left
MoodHeartsAppearLapse = 100
MoodFillDuration = 300
HeartsEatingHideDelay = 1500
HeartBreakDelayTime = 5000

-- The heart-loss animation: a shake, then a jump that fades and grows the heart. The shake and
-- the jump together last MoodStartShakeTimeMS, so the animation ends with the mood timer.
HeartAnimationParameters = {
    shakeRotation = 0,
    shakeDuration = 2500,
    durationOfOneShake = 200,
    jumpDuration = 500,
    initialScale = 1,
    finalScale = 1.5,
    xShake = 4,
    yShake = 0,
    changeShakeState = 75,
    xJump = 10,
    yJumpTop = -25,
    yJumpBottom = 50,
    loseHeartSound = "customer_becomes_angry:sound",
    bubbleYDisplacement = -10,
}

levelDesc.productEffects = {
    default = {},
}

-- The named values the product groups take their effects from.
levelDesc.productEffectValues = {
    defaultSingleWorkTime = 400,
    defaultCompoundWorkTime = 200,
    defaultRestockWorkTime = 200,
    defaultPrepareTime = 2000,
    defaultDecayTime = 4000,
    defaultFueledPrepareTime = 4000,
    defaultFueledDecayTime = 12000,
    defaultWorth = 1,
    defaultMoodBonus = 0,
    defaultMaxStock = 6,
    defaultStartingStock = 3,
    defaultTipAmount = 0,
    defaultMeltTime = 5000,
    defaultRegrowDelayMin = 6000,
    defaultRegrowDelayMax = 6000,
    fastSingleWorkTime = 200,
    fastRestockWorkTime = 300,
    fastCompoundWorkTime = 100,
    fastPrepareTime = 1600,
    fastFueledPrepareTime = 3000,
    slowDecayTime = 8000,
    verySlowDecayTime = 12000,
    slowFueledDecayTime = 16000,
    bonusTipAmount = 2,
    moodBonus = 1,
    bigMoodBonus = 2,
    slowMeltTime = 10000,
    increaseWorth = 2,
    bigMaxStock = 9,
    fastRegrowDelayMin = 3000,
    fastRegrowDelayMax = 3000,
}

-- Character settings by traits name. `default` has no position here: script/Tuning gives it the
-- level's initPos, sets every entry's defaultSection and copies the tip and patience classes.
characterTypes = {
    default = {
        class = "PimCharacter",
        baseAnimation = "error-default",
        defaultAnimation = "",
        walkSpeed = 700,
        animationWalkSpeed = 700,
        verticalWalkMultiplier = 0.666,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 24,
        minAge = 30,
        maxAge = 30,
        valueMultipliers = {},
        valueAdders = {},
        playIdleAnimations = true,
        idleAnimations = {
            { a = "idle1", f = 150, c = 1 },
            { a = "idle2", f = 150, c = 1 },
            { a = "idle3", f = 150, c = 1 },
        },
        isCustomer = false,
        allowAutoHorizontalFlip = true,
        floor = -60,
        moodPos = { x = 70, y = -280 },
        moodPosSit = { x = -100, y = -220 },
        tipPos = { x = 70, y = -240 },
        tipPosSit = { x = -100, y = -180 },
        moodHeartPos = { x = 0, y = -380 },
        anchor = "bottom",
        tableClipHeight = 125,
        lookoutDuration = 11000,
        waitAtDirtyTableTime = 10000,
        shadowResource = "shadow:characters",
        shadowBlendMode = "multiply",
        thinkTime = 0,
        eatTime = 200,
    },

    -- The cast: the keys are also the actor ids of the cutscene data, and a cast member a
    -- cutscene brings on is named by its id, so that later rows find it.
    merevinn = { name = "merevinn", baseAnimation = "merevinn", tableClipHeight = 150, floor = 0 },
    tessaly = { name = "tessaly", baseAnimation = "tessaly", tableClipHeight = 150 },
    weylin = { name = "weylin", baseAnimation = "weylin", tableClipHeight = 150 },
    peskel = { name = "peskel", baseAnimation = "peskel", tableClipHeight = 150 },
    haskel = { name = "haskel", baseAnimation = "haskel", tableClipHeight = 150 },
    ulvane = { name = "ulvane", baseAnimation = "ulvane", tableClipHeight = 150 },
    bramo = { name = "bramo", baseAnimation = "bramo", tableClipHeight = 150 },
    bramos_wife = { name = "bramos_wife", baseAnimation = "bramos_wife", tableClipHeight = 150 },
    norvel = { name = "norvel", baseAnimation = "norvel", tableClipHeight = 150 },
    gosswin = { name = "gosswin", baseAnimation = "gosswin", tableClipHeight = 150 },
    tovin = { name = "tovin", baseAnimation = "tovin", tableClipHeight = 150, floor = -20 },
    tovin_event = { name = "tovin_event", baseAnimation = "tovin_event", tableClipHeight = 150, floor = -20 },
    pirra = { name = "pirra", baseAnimation = "pirra", tableClipHeight = 150, floor = -45 },
    mr_varrado = { name = "mr_varrado", baseAnimation = "mr_varrado", tableClipHeight = 150 },
    mrs_varrado = { name = "mrs_varrado", baseAnimation = "mrs_varrado", tableClipHeight = 150 },
    elbet = { name = "elbet", baseAnimation = "elbet", tableClipHeight = 150 },
    fennick = { name = "fennick", baseAnimation = "fennick", tableClipHeight = 150 },
    ysalt = { name = "ysalt", baseAnimation = "ysalt", tableClipHeight = 150 },
    ilsed = { name = "ilsed", baseAnimation = "ilsed", tableClipHeight = 150 },
    obrec = { name = "obrec", baseAnimation = "obrec", tableClipHeight = 150 },
    dorrin = { name = "dorrin", baseAnimation = "dorrin", tableClipHeight = 150 },
    event_boy1 = { name = "event_boy1", baseAnimation = "event_boy1", tableClipHeight = 150, floor = -45 },
    event_boy2 = { name = "event_boy2", baseAnimation = "event_boy2", tableClipHeight = 150, floor = -45 },
    kesby = { name = "kesby", baseAnimation = "kesby", tableClipHeight = 150 },
    yselle = { name = "yselle", baseAnimation = "yselle", tableClipHeight = 150 },

    -- Patient kinds: the traits the levels' customer weights name.
    children_1 = {
        normal = true,
        baseAnimation = "customer-children_1",
        floor = -20,
        tableClipHeight = 131,
        tipClass = 1,
        patienceClass = 3,
        complexityClass = 2,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    children_2 = {
        normal = true,
        baseAnimation = "customer-children_2",
        floor = -20,
        tableClipHeight = 131,
        tipClass = 1,
        patienceClass = 3,
        complexityClass = 2,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    children_3 = {
        kid = true,
        baseAnimation = "customer-children_3",
        floor = -20,
        tableClipHeight = 87,
        tipClass = 1,
        patienceClass = 1,
        complexityClass = 1,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    pregnant_1 = {
        normal = true,
        baseAnimation = "customer-pregnant_1",
        floor = -48,
        tableClipHeight = 135,
        tipClass = 2,
        patienceClass = 2,
        complexityClass = 2,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    pregnant_2 = {
        normal = true,
        baseAnimation = "customer-pregnant_2",
        floor = -48,
        tableClipHeight = 135,
        tipClass = 2,
        patienceClass = 2,
        complexityClass = 2,
        shadowResource = "shadow_large:characters",
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    patient_1 = {
        normal = true,
        baseAnimation = "customer-patient_1",
        floor = -15,
        tableClipHeight = 135,
        tipClass = 1,
        patienceClass = 3,
        complexityClass = 2,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    patient_2 = {
        normal = true,
        baseAnimation = "customer-patient_2",
        floor = -15,
        tableClipHeight = 135,
        tipClass = 1,
        patienceClass = 3,
        complexityClass = 2,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },
    patient_3 = {
        normal = true,
        baseAnimation = "customer-patient_3",
        floor = -15,
        tableClipHeight = 135,
        tipClass = 1,
        patienceClass = 3,
        complexityClass = 2,
        walkSpeed = 700,
        animationWalkSpeed = 700,
        walkFrameDistanceHor = 40,
        walkFrameDistanceVer = 36,
        thinkTime = 0,
        eatTime = 200,
    },

    -- Gendered variants: a kind's look with a fixed gender, nothing else of the kind.
    children_1_male = {
        baseAnimation = "customer-children_1",
        gender = "male",
        moodHeartPos = { x = 0, y = -380 },
    },
    children_1_female = { baseAnimation = "customer-children_1", gender = "female" },
    children_2_male = { baseAnimation = "customer-children_2", gender = "male" },
    children_2_female = {
        baseAnimation = "customer-children_2",
        gender = "female",
        shadowResource = "shadow_large:characters",
    },
    children_3_male = { baseAnimation = "customer-children_3", gender = "male" },
    children_3_female = { baseAnimation = "customer-children_3", gender = "female" },
    pregnant_1_male = { baseAnimation = "customer-pregnant_1", gender = "male" },
    pregnant_1_female = { baseAnimation = "customer-pregnant_1", gender = "female" },
    pregnant_2_male = {
        baseAnimation = "customer-pregnant_2",
        gender = "male",
        shadowResource = "shadow_large:characters",
    },
    pregnant_2_female = {
        baseAnimation = "customer-pregnant_2",
        gender = "female",
        shadowResource = "shadow_large:characters",
    },
    patient_1_male = { baseAnimation = "customer-patient_1", gender = "male" },
    patient_1_female = { baseAnimation = "customer-patient_1", gender = "female" },
    patient_2_male = {
        baseAnimation = "customer-patient_2",
        gender = "male",
        shadowResource = "shadow_large:characters",
    },
    patient_2_female = { baseAnimation = "customer-patient_2", gender = "female" },
    patient_3_male = {
        baseAnimation = "customer-patient_3",
        gender = "male",
        shadowResource = "shadow_large:characters",
    },
    patient_3_female = { baseAnimation = "customer-patient_3", gender = "female" },
}
--$$$

-- Product groups by episode: for each group, variant sets of button images and the effect of
-- each image (a missing item: no effect). The effect values are filled in from
-- productEffectValues below.
productGroups = {
    -- Episode 1: the products of room 1.
    {
        pg_single1 = { { images = { "button#s1-1" }, effects = { {} } } },
        pg_single2 = { { images = { "button#s1-2" }, effects = { {} } } },
        pg_single3 = { { images = { "button#s1-3" }, effects = { {} } } },
        pg_single5 = { { images = { "button#s1-5" }, effects = { {} } } },
        pg_single7 = { { images = { "button#s1-7" }, effects = { {} } } },
        pg_restocker1 = {
            {
                images = { "button#r1", "button#s1-7", "button#s1-7_empty" },
                effects = { {}, {} },
            },
        },
        pg_compound1 = {
            { images = { "button#s1-6", "button#s1-4" }, effects = { {}, {} } },
        },
    },
    -- Episode 2: the products of room 2.
    {
        pg_single2_1 = { { images = { "button#s2-1" }, effects = { {} } } },
        pg_single2_2 = { { images = { "button#s2-2" }, effects = { {} } } },
        pg_single2_3 = { { images = { "button#s2-3" }, effects = { {} } } },
        pg_single2_7 = { { images = { "button#s2-7" }, effects = { {} } } },
        pg_compound2 = {
            {
                images = {
                    "button#r2-1",
                    "button#s2-6",
                    "button#s2-5",
                    "button#s2-4",
                    "button#s2-4_empty",
                    "button#s2-5_empty",
                    "button#s2-6_empty",
                },
                effects = { {}, {}, {} },
            },
        },
        pg_restocker1 = {
            {
                images = {
                    "button#r2-1",
                    "button#s2-6",
                    "button#s2-5",
                    "button#s2-4",
                    "button#s2-4_empty",
                    "button#s2-5_empty",
                    "button#s2-6_empty",
                },
                effects = { {}, {}, {}, {} },
            },
        },
    },
}

productGroups[1].pg_single1[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_single2[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_single3[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_single5[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_single7[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_restocker1[1].effects[1].workDuration = levelDesc.productEffectValues.defaultRestockWorkTime
productGroups[1].pg_restocker1[1].effects[2].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[1].pg_restocker1[1].effects[2].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_compound1[1].effects[1].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[1].pg_compound1[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[1].pg_compound1[1].effects[2].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[1].pg_compound1[1].effects[2].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus

productGroups[2].pg_single2_1[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_single2_2[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_single2_3[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_single2_7[1].effects[1].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
-- pg_compound2 is no restock group: its first image takes the compound work time.
productGroups[2].pg_compound2[1].effects[1].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[2].pg_compound2[1].effects[2].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[2].pg_compound2[1].effects[2].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_compound2[1].effects[3].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[2].pg_compound2[1].effects[3].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_restocker1[1].effects[1].workDuration = levelDesc.productEffectValues.defaultRestockWorkTime
productGroups[2].pg_restocker1[1].effects[2].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[2].pg_restocker1[1].effects[2].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_restocker1[1].effects[3].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[2].pg_restocker1[1].effects[3].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus
productGroups[2].pg_restocker1[1].effects[4].workDuration = levelDesc.productEffectValues.defaultCompoundWorkTime
productGroups[2].pg_restocker1[1].effects[4].increaseHappiness = levelDesc.productEffectValues.defaultMoodBonus

-- Item n is the id of room n, as the room-file loader takes it.
roomNames = { "room1", "room2", "room3", "room4", "room5", "room6" }

PAUSE_ON_LOST_FOCUS = false
neighborsAvailabilityStartHour = 8
neighborsAvailabilityStartMinute = 0
trophyNumCoins = 50000
totalTrophyCount = 18
maxQuickprepsOnMenu = 14
maxBonusTipOnMenu = 15

-- Level defaults: script/Tuning copies each one onto levelDesc only where the room files left
-- the key out, then removes this holder.
tuningLevelDefaults = {
    defaultPoductSettings = {
        orderable = true,
        edible = true,
        chance = 100,
        regular = 100,
        kid = 100,
        elder = 100,
        yuppie = 100,
        normal = 100,
        biggie = 100,
        male = 100,
        female = 100,
    },
    defaultConsumeAnimation = "sit_eat",
    maxHearts = 10,
    levelsWonForHigherDifficulty = 1,
    levelsLostForLowerDifficulty = 2,
    overrideUninitializedCharacterPositions = false,
    tableOrderSize = 10,
    counterOrderSize = 2,
    orderSteps = 1,
}
