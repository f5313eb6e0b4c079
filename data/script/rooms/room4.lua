-- The fourth hospital room, the skin clinic. Two laser chairs, two liquid-nitrogen tables and
-- two mirror seats, where patients see the result; the creams and lotions on the back wall
-- ("#s4-1", "#s4-3", "#s4-5", "#s4-6", "#s4-7", "#s4-9"), the cleanser "#s4-2" that goes on
-- before the barrier cream (mixed on the tray into "#s4-2#s4-3"). The laser ("character7"), the
-- nitrogen flask ("character8") and the vitamin shots ("characterch4vitamin") are the doctor's
-- own treatments. The lasers' cooling unit "fix_obj1" overheats now and then; in the repair bay
-- by the window stand the spare stations ("fix_" and the station's name), which take the look
-- of the stations they replace.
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
    "#s4-1", "#s4-3", "#s4-5", "#s4-6", "#s4-7", "#s4-9", "#s4-2#s4-3", "character7",
    "character8", "characterch4vitamin",
}
levelDesc.objects = {
    { class = "Table", name = "station_laser_chair-1", place = "laser", tablePlace = "laser",
      baseAnimation = "station_laser_chair", x = 400, y = 650, workDuration = 300,
      workPos = { x = 400, y = 780 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_laser_chair-2", place = "laser", tablePlace = "laser",
      baseAnimation = "station_laser_chair", x = 400, y = 1050, workDuration = 300,
      workPos = { x = 400, y = 1180 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_liquid_nitrogen_table-1", place = "nitrogen",
      tablePlace = "nitrogen",
      baseAnimation = "station_liquid_nitrogen_table", x = 850, y = 650, workDuration = 300,
      workPos = { x = 850, y = 780 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_liquid_nitrogen_table-2", place = "nitrogen",
      tablePlace = "nitrogen",
      baseAnimation = "station_liquid_nitrogen_table", x = 850, y = 1050, workDuration = 300,
      workPos = { x = 850, y = 1180 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_mirror-1", place = "mirror", tablePlace = "mirror",
      baseAnimation = "station_mirror", x = 1300, y = 650, workDuration = 300,
      workPos = { x = 1300, y = 780 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_mirror-2", place = "mirror", tablePlace = "mirror",
      baseAnimation = "station_mirror", x = 1300, y = 1050, workDuration = 300,
      workPos = { x = 1300, y = 1180 }, chairs = { { x = 0, y = 0 } } },

    { class = "IngredientButton", name = "source1", ingredientName = "#s4-1", x = 250, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 250, y = 380 } },
    { class = "IngredientButton", name = "source2", ingredientName = "#s4-2", x = 410, y = 250,
      workDuration = 700, initialState = "available", workPos = { x = 410, y = 380 } },
    { class = "IngredientButton", name = "source3", ingredientName = "#s4-3", x = 570, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 570, y = 380 } },
    { class = "IngredientButton", name = "source5", ingredientName = "#s4-5", x = 730, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 730, y = 380 } },
    { class = "IngredientButton", name = "source6", ingredientName = "#s4-6", x = 890, y = 250,
      workDuration = 1000, initialState = "available", workPos = { x = 890, y = 380 } },
    { class = "IngredientButton", name = "source7", ingredientName = "#s4-7", x = 1050, y = 250,
      workDuration = 1000, initialState = "available", workPos = { x = 1050, y = 380 } },
    { class = "IngredientButton", name = "source9", ingredientName = "#s4-9", x = 1210, y = 250,
      workDuration = 1100, initialState = "available", workPos = { x = 1210, y = 380 } },
    { class = "IngredientButton", name = "laser", ingredientName = "character7", x = 1450,
      y = 250, workDuration = 1500, initialState = "available", workPos = { x = 1450, y = 380 } },
    { class = "IngredientButton", name = "nitrogenFlask", ingredientName = "character8",
      x = 1630, y = 250, workDuration = 1500, initialState = "available",
      workPos = { x = 1630, y = 380 } },
    { class = "IngredientButton", name = "vitaminShots", ingredientName = "characterch4vitamin",
      x = 1810, y = 250, workDuration = 1200, initialState = "available",
      workPos = { x = 1810, y = 380 } },

    { class = "FixableObject", name = "fix_obj1", baseAnimation = "cooling_unit", x = 1700,
      y = 700, width = 140, height = 160, frameCount = 5, workPos = { x = 1700, y = 830 } },
    { class = "FixableObject", name = "fix_laser_chair-1",
      baseAnimation = "fix_laser_chair", x = 250, y = 1380, width = 140, height = 110,
      frameCount = 5, workPos = { x = 250, y = 1460 } },
    { class = "FixableObject", name = "fix_laser_chair-2",
      baseAnimation = "fix_laser_chair", x = 450, y = 1380, width = 140, height = 110,
      frameCount = 5, workPos = { x = 450, y = 1460 } },
    { class = "FixableObject", name = "fix_liquid_nitrogen_table-1",
      baseAnimation = "fix_liquid_nitrogen_table", x = 650, y = 1380, width = 140, height = 110,
      frameCount = 5, workPos = { x = 650, y = 1460 } },
    { class = "FixableObject", name = "fix_liquid_nitrogen_table-2",
      baseAnimation = "fix_liquid_nitrogen_table", x = 850, y = 1380, width = 140, height = 110,
      frameCount = 5, workPos = { x = 850, y = 1460 } },
    { class = "FixableObject", name = "fix_mirror-1",
      baseAnimation = "fix_mirror", x = 1050, y = 1380, width = 140, height = 110,
      frameCount = 5, workPos = { x = 1050, y = 1460 } },
    { class = "FixableObject", name = "fix_mirror-2",
      baseAnimation = "fix_mirror", x = 1250, y = 1380, width = 140, height = 110,
      frameCount = 5, workPos = { x = 1250, y = 1460 } },

    { class = "CashRegister", name = "register", x = 1950, y = 600, workDuration = 400,
      workPos = { x = 1950, y = 720 } },
    { class = "Counter", name = "counter", x = 2000, y = 800, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },
}
