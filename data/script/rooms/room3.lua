-- The third hospital room, the children's ward. Two beds (one in the girls' corner) for the
-- patients who stay a while, two treatment chairs for quick visits and two washrooms; the
-- medicine trolley holds the syrup "#s3-2", the ointment "#s3-4" and the cold pack "#s3-5"; the
-- nurse mixes the soothing drops on the tray from the base "#s3-6" and the flavours "#s3-7"
-- (cherry) and "#s3-8" (mint). The plaster box ("character5") and the splinter tweezers
-- ("characterch3removal") are the doctor's own work at a chair. Bed four, by the beds, comes
-- down now and then when the boys bounce on it: "fix_obj1" is the bed on the floor, and
-- mended it stands made up again as "fix_obj1_done", as it stands on every other day.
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
    "#s3-2", "#s3-4", "#s3-5", "#s3-6#s3-7", "#s3-6#s3-8", "character5", "characterch3removal",
}
levelDesc.objects = {
    { class = "Table", name = "station_bed-1", place = "bed", tablePlace = "bed", x = 450,
      y = 700, workDuration = 300, workPos = { x = 450, y = 840 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_bed_girl-1", place = "bed", tablePlace = "bed", x = 450,
      y = 1150, workDuration = 300, workPos = { x = 450, y = 1290 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_chair-1", place = "chair", tablePlace = "chair", x = 950,
      y = 700, workDuration = 300, workPos = { x = 950, y = 820 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_chair-2", place = "chair", tablePlace = "chair", x = 950,
      y = 1150, workDuration = 300, workPos = { x = 950, y = 1270 },
      chairs = { { x = 0, y = 0 } } },
    -- The washrooms ask for nothing: a child goes, comes back, and is on the way home.
    { class = "Table", name = "station_toilet-1", place = "toilet", tablePlace = "toilet",
      x = 1500, y = 650, workDuration = 300, workPos = { x = 1500, y = 770 },
      chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "station_toilet_girl-1", place = "toilet", tablePlace = "toilet",
      x = 1500, y = 1100, workDuration = 300, workPos = { x = 1500, y = 1220 },
      chairs = { { x = 0, y = 0 } } },

    { class = "IngredientButton", name = "source2", ingredientName = "#s3-2", x = 300, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 300, y = 380 } },
    { class = "IngredientButton", name = "source4", ingredientName = "#s3-4", x = 480, y = 250,
      workDuration = 900, initialState = "available", workPos = { x = 480, y = 380 } },
    { class = "IngredientButton", name = "source5", ingredientName = "#s3-5", x = 660, y = 250,
      workDuration = 1000, initialState = "available", workPos = { x = 660, y = 380 } },
    -- The drops: the base first, then the flavour the child picked.
    { class = "IngredientButton", name = "source6", ingredientName = "#s3-6", x = 840, y = 250,
      workDuration = 700, initialState = "available", workPos = { x = 840, y = 380 } },
    { class = "IngredientButton", name = "source7", ingredientName = "#s3-7", x = 1020, y = 250,
      workDuration = 600, initialState = "available", workPos = { x = 1020, y = 380 } },
    { class = "IngredientButton", name = "source8", ingredientName = "#s3-8", x = 1200, y = 250,
      workDuration = 600, initialState = "available", workPos = { x = 1200, y = 380 } },
    { class = "IngredientButton", name = "plasterBox", ingredientName = "character5", x = 1450,
      y = 250, workDuration = 1200, initialState = "available", workPos = { x = 1450, y = 380 } },
    { class = "IngredientButton", name = "tweezers", ingredientName = "characterch3removal",
      x = 1630, y = 250, workDuration = 1500, initialState = "available",
      workPos = { x = 1630, y = 380 } },

    { class = "FixableObject", name = "fix_obj1", baseAnimation = "bed_collapsed", x = 700,
      y = 930, width = 120, height = 120, frameCount = 5, workPos = { x = 700, y = 1040 } },
    { class = "Sprite", name = "fix_obj1_done", baseAnimation = "bed_made_up", x = 700,
      y = 900 },

    { class = "CashRegister", name = "register", x = 1900, y = 600, workDuration = 400,
      workPos = { x = 1900, y = 720 } },
    { class = "Counter", name = "counter", x = 1950, y = 800, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },
}
