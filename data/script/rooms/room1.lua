-- The first hospital room, the research ward. Along the back wall: the three remedies that are
-- always at hand ("#s1-1" to "#s1-3"), the reagent and the serum that are mixed into compounds on
-- the tray ("#s1-4", "#s1-6"), the sample rack "#s1-7" that runs out (the lab assistant and the
-- supply shelf "#r1" fill it again), and the culture "#s1-5", which is set to grow in one of the
-- incubator's two dishes and fetched when ready, before it spoils. Four research tables with two
-- chairs each stand on the left, two observation couches and three research chairs on the right,
-- two dressing booths at the back; the checkout register with its counter and the waiting zone
-- with its chairs are by the door (entrance and exit). By the left wall: the examination kits,
-- the swab tray and, at the front, the equipment that breaks on bad days.
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3, shiftDuration = 270000, heartDuration = 8000 }
levelDesc.initPos = { x = 2250, y = 1250 }
levelDesc.tipClasses = {
    [1] = { tipMultiplier = 1 },
    [2] = { tipMultiplier = 1.5 },
}
levelDesc.patienceClasses = {
    [1] = { patience = 1 },
    [2] = { patience = 0.9 },
    [3] = { patience = 0.8 },
}
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1450, y = 800, walkSpeed = 1200 }
levelDesc.areaId = 0
levelDesc.entrances = { { x = 2300, y = 1300 } }
levelDesc.exits = { { x = 2300, y = 1300 } }
levelDesc.waitingZone = { x = 2050, y = 1150, spacing = 80 }
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "#s1-5.ready",
}
levelDesc.objects = {
    { class = "Table", name = "table_research_table-1", place = "table", tablePlace = "table",
      x = 650, y = 700, workDuration = 300, workPos = { x = 650, y = 820 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_research_table-3", place = "table", tablePlace = "table",
      x = 1100, y = 700, workDuration = 300, workPos = { x = 1100, y = 820 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_research_table-4", place = "table", tablePlace = "table",
      x = 650, y = 1100, workDuration = 300, workPos = { x = 650, y = 1220 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_research_table-5", place = "table", tablePlace = "table",
      x = 1100, y = 1100, workDuration = 300, workPos = { x = 1100, y = 1220 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    -- The research table by the far wall, where a patient who must lie still is kept in view.
    { class = "Table", name = "table_research_table-2", place = "table", tablePlace = "table",
      x = 440, y = 1340, workDuration = 300, workPos = { x = 440, y = 1460 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "couch1", place = "couch", tablePlace = "couch", x = 1550, y = 700,
      workDuration = 300, workPos = { x = 1550, y = 820 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "couch2", place = "couch", tablePlace = "couch", x = 1550, y = 1100,
      workDuration = 300, workPos = { x = 1550, y = 1220 }, chairs = { { x = 0, y = 0 } } },
    -- The three research chairs by the window seat one patient each for a quick examination;
    -- patients sent to them come through the waiting zone.
    { class = "Table", name = "table_research_chair-1", place = "chair", tablePlace = "chair",
      x = 1780, y = 1000, workDuration = 300, workPos = { x = 1700, y = 1000 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "table_research_chair-2", place = "chair", tablePlace = "chair",
      x = 1780, y = 1200, workDuration = 300, workPos = { x = 1700, y = 1200 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "table_research_chair-3", place = "chair", tablePlace = "chair",
      x = 1780, y = 1400, workDuration = 300, workPos = { x = 1700, y = 1400 },
      chairs = { { x = 0, y = 0 } } },
    -- Two curtained dressing booths, where a patient changes before an examination.
    { class = "Table", name = "table_dressroom-1", place = "dressroom", tablePlace = "dressroom",
      x = 2250, y = 350, workDuration = 300, workPos = { x = 2150, y = 350 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "table_dressroom-2", place = "dressroom", tablePlace = "dressroom",
      x = 2250, y = 600, workDuration = 300, workPos = { x = 2150, y = 600 },
      chairs = { { x = 0, y = 0 } } },
    -- The waiting zone's chairs by the door, where the patients sent to the research chairs and
    -- the dressing booths sit until one is free.
    { class = "SpriteExt", name = "waitzone_chair1", x = 2050, y = 1150, isUsed = false },
    { class = "SpriteExt", name = "waitzone_chair2", x = 1970, y = 1150, isUsed = false },
    { class = "SpriteExt", name = "waitzone_chair3", x = 1890, y = 1150, isUsed = false },

    { class = "IngredientButton", name = "single1", ingredientName = "#s1-1", x = 300, y = 250,
      workDuration = 900, initialState = "available", productGroup = "pg_single1",
      workPos = { x = 300, y = 380 } },
    { class = "IngredientButton", name = "single2", ingredientName = "#s1-2", x = 500, y = 250,
      workDuration = 900, initialState = "available", productGroup = "pg_single2",
      workPos = { x = 500, y = 380 } },
    { class = "IngredientButton", name = "single3", ingredientName = "#s1-3", x = 700, y = 250,
      workDuration = 1100, initialState = "available", productGroup = "pg_single3",
      workPos = { x = 700, y = 380 } },
    -- The reagent and the serum give nothing alone: only mixed, in the order of a recipe.
    { class = "IngredientButton", name = "source4", ingredientName = "#s1-4", x = 900, y = 250,
      workDuration = 700, initialState = "available", productGroup = "pg_compound1",
      workPos = { x = 900, y = 380 } },
    { class = "IngredientButton", name = "source6", ingredientName = "#s1-6", x = 1100, y = 250,
      workDuration = 700, initialState = "available", productGroup = "pg_compound1",
      workPos = { x = 1100, y = 380 } },
    -- The sample rack holds three; the assistant refills it when one is left, the shelf at once.
    { class = "IngredientButton", name = "source7", ingredientName = "#s1-7", x = 1300, y = 250,
      workDuration = 800, initialState = "available", productGroup = "pg_restocker1",
      stock = 3, maxStock = 3, restockInterval = 3000, restockPos = { x = 1300, y = 160 },
      workPos = { x = 1300, y = 380 }, statusObject1 = "rackLamp" },
    { class = "StatusObject", name = "rackLamp", x = 1300, y = 150, startState = "stocked",
      reactToStockState = true, stockEmptyAnimation = "empty", stockEmptyDoAnimation = true,
      maxStockAnimation = "full", maxStockDoAnimation = true },
    { class = "Shelf", name = "supplyShelf", baseAnimation = "button#r1", x = 1480, y = 250,
      workDuration = 600, productGroup = "pg_restocker1", item1 = "source7",
      workPos = { x = 1480, y = 380 } },
    { class = "CleanerEntertainerRestocker", name = "assistant", helperType = "restocker",
      x = 1300, y = 560, waitPosition = { x = 1300, y = 560 }, walkSpeed = 300,
      objects = { "source7" } },
    -- The culture is set in a free dish of the incubator; it grows, waits, then spoils.
    { class = "IngredientButton", name = "source5", ingredientName = "#s1-5", x = 1700, y = 250,
      workDuration = 800, initialState = "available", productGroup = "pg_single5",
      notifyObjectId = "incubator", workPos = { x = 1700, y = 380 } },
    { class = "Cooker", name = "incubator", x = 1900, y = 220, button1 = "dish1",
      button2 = "dish2" },
    { class = "IngredientButton", name = "dish1", x = 1850, y = 330, workDuration = 500,
      prepareDuration = 6000, decayDelay = 14000, decayDuration = 2500,
      deactivateOnWorkFinish = true, statusObject1 = "incubator", statusObject2 = "dial1",
      workPos = { x = 1850, y = 420 } },
    { class = "IngredientButton", name = "dish2", x = 1970, y = 330, workDuration = 500,
      prepareDuration = 6000, decayDelay = 14000, decayDuration = 2500,
      deactivateOnWorkFinish = true, statusObject1 = "incubator", statusObject2 = "dial2",
      workPos = { x = 1970, y = 420 } },
    { class = "CookerTimer", name = "dial1", x = 1850, y = 280 },
    { class = "CookerTimer", name = "dial2", x = 1970, y = 280 },

    -- The sore-spot kit ("character") and the blood pressure cuff ("character1") are the
    -- doctor's own examinations; the swab tray gives a fresh culture ("#s1-5") to a patient who
    -- only needs it taken.
    { class = "IngredientButton", name = "soreSpotKit", ingredientName = "character", x = 150,
      y = 500, workDuration = 1200, initialState = "available", workPos = { x = 150, y = 620 } },
    { class = "IngredientButton", name = "pressureCuff", ingredientName = "character1", x = 150,
      y = 850, workDuration = 1200, initialState = "available", workPos = { x = 150, y = 970 } },
    { class = "IngredientButton", name = "s1-5", ingredientName = "#s1-5", x = 150, y = 1200,
      workDuration = 800, initialState = "available", workPos = { x = 150, y = 1320 } },
    -- Equipment that breaks on a bad day: the centrifuge and the microscope lamp.
    { class = "FixableObject", name = "fix_obj1", baseAnimation = "centrifuge", x = 1300,
      y = 1380, width = 140, height = 120, frameCount = 5, workPos = { x = 1300, y = 1480 } },
    { class = "FixableObject", name = "fix_obj2", baseAnimation = "microscope_lamp", x = 900,
      y = 1380, width = 120, height = 120, frameCount = 5, workPos = { x = 900, y = 1480 } },

    -- The story's own gestures (a hold, a rub and a tap), for the scenes that arm them.
    { class = "SpecialStationHold", name = "story_gesture_hold1", x = 1100, y = 900,
      holdDuration = 3000, decreaseStart = 1000 },
    { class = "SpecialStationRub", name = "story_gesture_rub1", x = 1100, y = 900,
      rubDistance = 1500 },
    { class = "SpecialStationTap", name = "story_gesture_tap1", x = 1100, y = 900,
      totalTapSteps = 3 },

    { class = "CashRegister", name = "register", x = 1850, y = 500, workDuration = 400,
      workPos = { x = 1850, y = 620 } },
    { class = "Counter", name = "counter", x = 1900, y = 750, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },
}
