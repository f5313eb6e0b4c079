-- The first hospital room, the research ward: four research tables with two chairs each, the
-- seven treatment sources "#s1-1" to "#s1-7" along the back wall, the checkout register with its
-- counter, a waiting zone by the door, and the door itself (entrance and exit).
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3, shiftDuration = 240000, heartDuration = 7000 }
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
levelDesc.possibleProducts = { "#s1-1", "#s1-2", "#s1-3", "#s1-4", "#s1-5", "#s1-6", "#s1-7" }
levelDesc.objects = {
    { class = "Table", name = "table1", place = "table", x = 650, y = 700, workDuration = 300,
      workPos = { x = 650, y = 820 }, chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table2", place = "table", x = 1100, y = 700, workDuration = 300,
      workPos = { x = 1100, y = 820 }, chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table3", place = "table", x = 650, y = 1100, workDuration = 300,
      workPos = { x = 650, y = 1220 }, chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table4", place = "table", x = 1100, y = 1100, workDuration = 300,
      workPos = { x = 1100, y = 1220 }, chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "IngredientButton", name = "source1", ingredientName = "#s1-1", x = 300, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 300, y = 380 } },
    { class = "IngredientButton", name = "source2", ingredientName = "#s1-2", x = 520, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 520, y = 380 } },
    { class = "IngredientButton", name = "source3", ingredientName = "#s1-3", x = 740, y = 250,
      workDuration = 1100, initialState = "available", workPos = { x = 740, y = 380 } },
    { class = "IngredientButton", name = "source4", ingredientName = "#s1-4", x = 960, y = 250,
      workDuration = 1300, initialState = "available", workPos = { x = 960, y = 380 } },
    { class = "IngredientButton", name = "source5", ingredientName = "#s1-5", x = 1180, y = 250,
      workDuration = 1300, initialState = "available", workPos = { x = 1180, y = 380 } },
    { class = "IngredientButton", name = "source6", ingredientName = "#s1-6", x = 1400, y = 250,
      workDuration = 1600, initialState = "available", workPos = { x = 1400, y = 380 } },
    { class = "IngredientButton", name = "source7", ingredientName = "#s1-7", x = 1620, y = 250,
      workDuration = 1600, initialState = "available", workPos = { x = 1620, y = 380 } },
    { class = "CashRegister", name = "register", x = 1850, y = 500, workDuration = 400,
      workPos = { x = 1850, y = 620 } },
    { class = "Counter", name = "counter", x = 1900, y = 750, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },
}
