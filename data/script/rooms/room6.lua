-- The sixth hospital room, the rehabilitation wing, where patients learn to walk, stretch and
-- lift again. Three exercise mats and two training bikes; on the shelves the ice pack "#s6-1",
-- the resistance band "#s6-2", the water bottle "#s6-3" and the support bandage "#s6-4"; the
-- warming gel "#s6-5" goes on before the bandage (mixed on the tray into "#s6-5#s6-4"). The
-- towel cart "#s6-6" runs out and the orderly and the linen shelf "#r6" fill it again.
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
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1300, y = 800, walkSpeed = 1200 }
levelDesc.areaId = 0
levelDesc.entrances = { { x = 2300, y = 1300 } }
levelDesc.exits = { { x = 2300, y = 1300 } }
levelDesc.waitingZone = { x = 2050, y = 1150, spacing = 80 }
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.objects = {
    { class = "Table", name = "station_mat-1", place = "mat", tablePlace = "mat", x = 450,
      y = 650, workDuration = 300, workPos = { x = 450, y = 780 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "station_mat-2", place = "mat", tablePlace = "mat", x = 450,
      y = 1100, workDuration = 300, workPos = { x = 450, y = 1230 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "station_mat-3", place = "mat", tablePlace = "mat", x = 950,
      y = 880, workDuration = 300, workPos = { x = 950, y = 1010 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "station_bike-1", place = "bike", tablePlace = "bike", x = 1450,
      y = 650, workDuration = 300, workPos = { x = 1450, y = 780 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_bike-2", place = "bike", tablePlace = "bike", x = 1450,
      y = 1100, workDuration = 300, workPos = { x = 1450, y = 1230 },
      chairs = { { x = 0, y = 0 } } },

    { class = "IngredientButton", name = "source1", ingredientName = "#s6-1", x = 300, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 300, y = 380 } },
    { class = "IngredientButton", name = "source2", ingredientName = "#s6-2", x = 480, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 480, y = 380 } },
    { class = "IngredientButton", name = "source3", ingredientName = "#s6-3", x = 660, y = 250,
      workDuration = 800, initialState = "available", workPos = { x = 660, y = 380 } },
    { class = "IngredientButton", name = "source4", ingredientName = "#s6-4", x = 840, y = 250,
      workDuration = 1000, initialState = "available", workPos = { x = 840, y = 380 } },
    { class = "IngredientButton", name = "source5", ingredientName = "#s6-5", x = 1020, y = 250,
      workDuration = 700, initialState = "available", workPos = { x = 1020, y = 380 } },
    { class = "IngredientButton", name = "source6", ingredientName = "#s6-6", x = 1200, y = 250,
      workDuration = 800, initialState = "available", stock = 3, maxStock = 3,
      restockInterval = 3000, restockPos = { x = 1200, y = 160 }, workPos = { x = 1200, y = 380 } },
    { class = "Shelf", name = "linenShelf", baseAnimation = "button#r6", x = 1380, y = 250,
      workDuration = 600, item1 = "source6", workPos = { x = 1380, y = 380 } },
    { class = "CleanerEntertainerRestocker", name = "orderly", helperType = "restocker",
      x = 1200, y = 560, waitPosition = { x = 1200, y = 560 }, walkSpeed = 300,
      objects = { "source6" } },

    { class = "CashRegister", name = "register", x = 1950, y = 600, workDuration = 400,
      workPos = { x = 1950, y = 720 } },
    { class = "Counter", name = "counter", x = 2000, y = 800, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },
}
