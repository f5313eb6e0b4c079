-- The fifth hospital room, the maternity ward. Two beds and a rolling couch where mothers are
-- seen, the scales by the wall and the three baby cots at the window where the midwife Ostrand
-- asks for what the newborns need. On the back wall the ward's care: the vitamins "s5-1", the
-- herbal tea "s5-2", the compress "s5-3", the massage oil "s5-4", the warm blanket "s5-5", the
-- iron tablets "s5-6" and the birth plan leaflet "s5-7"; the scanner ("ultrasound"), the yoga
-- mat ("yoga") and the two check-ups ("character9", the heartbeat; "character10", the bump
-- measure) are the doctor's own. For Ostrand's cots: the bottle "#s5-8", the nappy "#s5-9" and
-- the lotion "#s5-10", mixed on the tray into a changing set. The questionnaire desk, the
-- disinfection table and a fussy baby in the waiting corner each need mending on their day; a
-- second set of forms, the table's clean top and the second waiting bench come out after.
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3, shiftDuration = 240000, heartDuration = 8000 }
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
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1300, y = 800, walkSpeed = 1200 }
levelDesc.areaId = 0
levelDesc.entrances = { { x = 2300, y = 1300 } }
levelDesc.exits = { { x = 2300, y = 1300 } }
levelDesc.waitingZone = { x = 2050, y = 1150, spacing = 80 }
levelDesc.possibleProducts = {
    "s5-1", "s5-2", "s5-3", "s5-4", "s5-5", "s5-6", "s5-7", "ultrasound", "yoga", "character9",
    "character10", "#s5-8", "#s5-9", "#s5-10", "#s5-8#s5-9#s5-10", "#s5-8#s5-10",
}
levelDesc.objects = {
    { class = "Table", name = "station_bed-1", place = "bed", tablePlace = "bed", x = 450,
      y = 650, workDuration = 300, workPos = { x = 450, y = 790 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_bed-2", place = "bed", tablePlace = "bed", x = 450,
      y = 1100, workDuration = 300, workPos = { x = 450, y = 1240 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_roll-1", place = "bed", tablePlace = "bed", x = 900,
      y = 880, workDuration = 300, workPos = { x = 900, y = 1010 }, chairs = { { x = 0, y = 0 } } },
    -- Stepping on the scales asks for nothing but a moment.
    { class = "Table", name = "station_scales-1", place = "scales", tablePlace = "scales",
      x = 1300, y = 650, workDuration = 300, workPos = { x = 1300, y = 770 },
      chairs = { { x = 0, y = 0 } } },
    -- Ostrand's cots: she asks at each in turn, the level says when.
    { class = "CrimeSceneMarker", name = "station_baby_bed-4", place = "cot", tablePlace = "cot",
      x = 1650, y = 1350, workDuration = 300, workPos = { x = 1650, y = 1450 },
      chairs = { { x = 0, y = 0 } } },
    { class = "CrimeSceneMarker", name = "station_baby_bed-7", place = "cot", tablePlace = "cot",
      x = 1850, y = 1350, workDuration = 300, workPos = { x = 1850, y = 1450 },
      chairs = { { x = 0, y = 0 } } },
    { class = "CrimeSceneMarker", name = "station_baby_bed-8", place = "cot", tablePlace = "cot",
      x = 2050, y = 1350, workDuration = 300, workPos = { x = 2050, y = 1450 },
      chairs = { { x = 0, y = 0 } } },

    { class = "IngredientButton", name = "source1", ingredientName = "s5-1", x = 200, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 200, y = 380 } },
    { class = "IngredientButton", name = "source2", ingredientName = "s5-2", x = 350, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 350, y = 380 } },
    { class = "IngredientButton", name = "source3", ingredientName = "s5-3", x = 500, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 500, y = 380 } },
    { class = "IngredientButton", name = "source4", ingredientName = "s5-4", x = 650, y = 250,
      workDuration = 1000, initialState = "available", workPos = { x = 650, y = 380 } },
    { class = "IngredientButton", name = "source5", ingredientName = "s5-5", x = 800, y = 250,
      workDuration = 1000, initialState = "available", workPos = { x = 800, y = 380 } },
    { class = "IngredientButton", name = "source6", ingredientName = "s5-6", x = 950, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 950, y = 380 } },
    { class = "IngredientButton", name = "source7", ingredientName = "s5-7", x = 1100, y = 250,
      workDuration = 800, initialState = "available", workPos = { x = 1100, y = 380 } },
    { class = "IngredientButton", name = "scanner", ingredientName = "ultrasound", x = 1300,
      y = 250, workDuration = 1500, initialState = "available", workPos = { x = 1300, y = 380 } },
    { class = "IngredientButton", name = "yogaMat", ingredientName = "yoga", x = 1470, y = 250,
      workDuration = 1500, initialState = "available", workPos = { x = 1470, y = 380 } },
    { class = "IngredientButton", name = "heartbeatMonitor", ingredientName = "character9",
      x = 1640, y = 250, workDuration = 1200, initialState = "available",
      workPos = { x = 1640, y = 380 } },
    { class = "IngredientButton", name = "tapeMeasure", ingredientName = "character10",
      x = 1810, y = 250, workDuration = 1200, initialState = "available",
      workPos = { x = 1810, y = 380 } },
    { class = "IngredientButton", name = "bottles", ingredientName = "#s5-8", x = 1500,
      y = 1100, workDuration = 800, initialState = "available", workPos = { x = 1500, y = 1220 } },
    { class = "IngredientButton", name = "nappies", ingredientName = "#s5-9", x = 1650,
      y = 1100, workDuration = 800, initialState = "available", workPos = { x = 1650, y = 1220 } },
    { class = "IngredientButton", name = "babyLotion", ingredientName = "#s5-10", x = 1800,
      y = 1100, workDuration = 800, initialState = "available", workPos = { x = 1800, y = 1220 } },

    { class = "FixableObject", name = "questionnaire1", baseAnimation = "questionnaire_desk",
      x = 1100, y = 1350, width = 140, height = 110, frameCount = 5,
      workPos = { x = 1100, y = 1460 } },
    { class = "Sprite", name = "questionnaire2", baseAnimation = "questionnaire_forms", x = 1100,
      y = 1300 },
    { class = "FixableObject", name = "disinfection_table_fix",
      baseAnimation = "disinfection_table", x = 1300, y = 1050, width = 160, height = 110,
      frameCount = 5, workPos = { x = 1300, y = 1160 } },
    { class = "Sprite", name = "disinfection_table_fix_done",
      baseAnimation = "disinfection_table_clean", x = 1300, y = 1030 },
    { class = "FixableObject", name = "event_baby", baseAnimation = "event_baby", x = 2150,
      y = 950, width = 110, height = 110, frameCount = 5, workPos = { x = 2100, y = 1050 } },
    { class = "Sprite", name = "table_wait-2", baseAnimation = "table_wait", x = 2050, y = 1000 },

    -- Ostrand herself, by her cots: the days' scenes bring her out.
    { class = "PimCharacter", name = "ostrand", baseAnimation = "ostrand", x = 1750, y = 1250,
      visible = false },

    { class = "CashRegister", name = "register", x = 1950, y = 600, workDuration = 400,
      workPos = { x = 1950, y = 720 } },
    { class = "Counter", name = "counter", x = 2000, y = 800, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },
}
