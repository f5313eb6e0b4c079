-- The second hospital room, the diagnostics wing: the x-ray suite on the right, the microbiology
-- bench along the back wall. The three everyday tests ("#s2-1" to "#s2-3") and the contrast
-- drink "#s2-7" are always at hand; the stains "#s2-4", "#s2-5" and "#s2-6" stand in racks of
-- three that the lab runner and the stain cupboard "#r2-1" fill again, and are mixed on the tray
-- into the slides the doctors ask for. The examination kit ("character"), the x-ray plates
-- ("character2") and the culture slides for the germ match ("character3") hang by the door of
-- the suite. Four examination tables with two chairs each stand on the left, two x-ray couches
-- on the right; the register, its counter and the waiting zone are by the door.
-- The lightbox "fix_obj1" flickers on bad days; mended, it shows the lit panel "fix_obj1_done".
-- For the story evenings the wing also keeps the five gifts ("fetch1" to "fetch5"), the staff
-- who receive them and the three dance spots of the party, all out of sight until a scene
-- brings them on.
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
    "#s2-1", "#s2-2", "#s2-3", "#s2-7", "#s2-6#s2-6", "#s2-5#s2-4", "#s2-6#s2-4", "#s2-5#s2-5",
    "#s2-6#s2-5#s2-4", "character", "character2", "character3",
}
levelDesc.objects = {
    { class = "Table", name = "table_exam-1", place = "exam", tablePlace = "exam", x = 500,
      y = 700, workDuration = 300, workPos = { x = 500, y = 820 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_exam-2", place = "exam", tablePlace = "exam", x = 950,
      y = 700, workDuration = 300, workPos = { x = 950, y = 820 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_exam-3", place = "exam", tablePlace = "exam", x = 500,
      y = 1100, workDuration = 300, workPos = { x = 500, y = 1220 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_exam-4", place = "exam", tablePlace = "exam", x = 950,
      y = 1100, workDuration = 300, workPos = { x = 950, y = 1220 },
      chairs = { { x = -70, y = 0 }, { x = 70, y = 0 } } },
    { class = "Table", name = "table_xray-1", place = "xray", tablePlace = "xray", x = 1450,
      y = 700, workDuration = 300, workPos = { x = 1450, y = 820 }, chairs = { { x = 0, y = 0 } } },
    { class = "Table", name = "table_xray-2", place = "xray", tablePlace = "xray", x = 1450,
      y = 1100, workDuration = 300, workPos = { x = 1450, y = 1220 },
      chairs = { { x = 0, y = 0 } } },

    { class = "IngredientButton", name = "source1", ingredientName = "#s2-1", x = 250, y = 250,
      workDuration = 900, initialState = "available", productGroup = "pg_single2_1",
      workPos = { x = 250, y = 380 } },
    { class = "IngredientButton", name = "source2", ingredientName = "#s2-2", x = 430, y = 250,
      workDuration = 900, initialState = "available", productGroup = "pg_single2_2",
      workPos = { x = 430, y = 380 } },
    { class = "IngredientButton", name = "source3", ingredientName = "#s2-3", x = 610, y = 250,
      workDuration = 1000, initialState = "available", productGroup = "pg_single2_3",
      workPos = { x = 610, y = 380 } },
    { class = "IngredientButton", name = "source7", ingredientName = "#s2-7", x = 790, y = 250,
      workDuration = 1100, initialState = "available", productGroup = "pg_single2_7",
      workPos = { x = 790, y = 380 } },
    -- The stains give nothing alone: a slide is two or three of them, in the order of a recipe.
    -- Each rack holds three; the runner refills a rack when one is left, the cupboard at once.
    { class = "IngredientButton", name = "source4", ingredientName = "#s2-4", x = 970, y = 250,
      workDuration = 700, initialState = "available", productGroup = "pg_compound2",
      stock = 3, maxStock = 3, restockInterval = 3000, restockPos = { x = 970, y = 160 },
      workPos = { x = 970, y = 380 } },
    { class = "IngredientButton", name = "source5", ingredientName = "#s2-5", x = 1130, y = 250,
      workDuration = 700, initialState = "available", productGroup = "pg_compound2",
      stock = 3, maxStock = 3, restockInterval = 3000, restockPos = { x = 1130, y = 160 },
      workPos = { x = 1130, y = 380 } },
    { class = "IngredientButton", name = "source6", ingredientName = "#s2-6", x = 1290, y = 250,
      workDuration = 700, initialState = "available", productGroup = "pg_compound2",
      stock = 3, maxStock = 3, restockInterval = 3000, restockPos = { x = 1290, y = 160 },
      workPos = { x = 1290, y = 380 } },
    { class = "Shelf", name = "stainCupboard", baseAnimation = "button#r2-1", x = 1470, y = 250,
      workDuration = 600, productGroup = "pg_restocker1", item1 = "source4", item2 = "source5",
      item3 = "source6", workPos = { x = 1470, y = 380 } },
    { class = "CleanerEntertainerRestocker", name = "labRunner", helperType = "restocker",
      x = 1130, y = 560, waitPosition = { x = 1130, y = 560 }, walkSpeed = 300,
      objects = { "source4", "source5", "source6" } },
    -- The doctor's own instruments: what she brings to a table is the examination itself.
    { class = "IngredientButton", name = "examKit", ingredientName = "character", x = 1700,
      y = 250, workDuration = 1200, initialState = "available", workPos = { x = 1700, y = 380 } },
    { class = "IngredientButton", name = "xrayPlates", ingredientName = "character2", x = 1880,
      y = 250, workDuration = 1500, initialState = "available", workPos = { x = 1880, y = 380 } },
    { class = "IngredientButton", name = "cultureSlides", ingredientName = "character3",
      x = 2060, y = 250, workDuration = 1500, initialState = "available",
      workPos = { x = 2060, y = 380 } },

    { class = "FixableObject", name = "fix_obj1", x = 1750, y = 620, width = 160, height = 120,
      frameCount = 5, workPos = { x = 1750, y = 740 } },
    { class = "Sprite", name = "fix_obj1_done", baseAnimation = "lightbox_lit", x = 1750, y = 600 },

    { class = "CashRegister", name = "register", x = 1900, y = 800, workDuration = 400,
      workPos = { x = 1900, y = 920 } },
    { class = "Counter", name = "counter", x = 1950, y = 1000, queueOffset = { x = 0, y = 80 },
      queueSpacing = 90 },

    -- The story evenings: gifts, the staff who receive them, and the party's dance floor.
    { class = "Object", name = "fetch1", baseAnimation = "gift_scarf", x = 420, y = 1350,
      visible = false, clickable = false },
    { class = "Object", name = "fetch2", baseAnimation = "gift_mug", x = 620, y = 1380,
      visible = false, clickable = false },
    { class = "Object", name = "fetch3", baseAnimation = "gift_book", x = 820, y = 1350,
      visible = false, clickable = false },
    { class = "Object", name = "fetch4", baseAnimation = "gift_plant", x = 1020, y = 1380,
      visible = false, clickable = false },
    { class = "Object", name = "fetch5", baseAnimation = "gift_tea", x = 1220, y = 1350,
      visible = false, clickable = false },
    { class = "PimCharacter", name = "peskel", traits = "peskel", baseAnimation = "peskel",
      x = 300, y = 950, visible = false },
    { class = "PimCharacter", name = "obrec", traits = "obrec", baseAnimation = "obrec",
      x = 700, y = 950, visible = false },
    { class = "PimCharacter", name = "ysalt", traits = "ysalt", baseAnimation = "ysalt",
      x = 1100, y = 950, visible = false },
    { class = "PimCharacter", name = "weylin", traits = "weylin", baseAnimation = "weylin",
      x = 1500, y = 950, visible = false },
    { class = "PimCharacter", name = "ilsed", traits = "ilsed", baseAnimation = "ilsed",
      x = 1900, y = 950, visible = false },
    { class = "PimCharacter", name = "fennick", traits = "fennick", baseAnimation = "fennick",
      x = 1200, y = 600, visible = false },
    { class = "Object", name = "spot1", baseAnimation = "dance_right_button", x = 1500, y = 1150,
      visible = false, clickable = false },
    { class = "Object", name = "spot2", baseAnimation = "dance_center_button", x = 1200,
      y = 1150, visible = false, clickable = false },
    { class = "Object", name = "spot3", baseAnimation = "dance_left_button", x = 900, y = 1150,
      visible = false, clickable = false },
}
