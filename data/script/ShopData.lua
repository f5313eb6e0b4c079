-- The shop: the upgrade effects, each room's upgrade groups with their prices, and each room's
-- furniture catalogue. Read by the engine's shop scene, player profile and value lookup; checked
-- by script/Progression.

-- Upgrade effects by name. `id` is the value the lookup knows; `object` whose value it is (absent:
-- the level's own values; "hero" the protagonist, "cleaner" and "restocker" her helpers); `value`
-- replaces or multiplies it, as the group that lists the effect says. Times are in ms.
upgrades = {
    moodDurationTable = { id = "tableMoodDurationMultiplier", value = 1.25 },
    moodStartTable = { id = "tableStartMoodDropTimeMultiplier", value = 2.5 },
    moodDurationCounter = { id = "counterMoodDurationMultiplier", value = 1.25 },
    entertainDuration = { id = "entertainDuration", value = 0.5 },
    heroWorkDuration = { object = "hero", id = "actorWorkDurationMultiplier", value = 0.75 },
    heroWalkSpeed = { object = "hero", id = "walkSpeed", value = 1.25 },
    cleanerWalkSpeed = { object = "cleaner", id = "walkSpeed", value = 1.2 },
    restockerWalkSpeed = { object = "restocker", id = "walkSpeed", value = 2 },
    tipTable = { id = "tableTipMultiplier", value = 1.1 },
    tipCounter = { id = "counterTipMultiplier", value = 1.1 },
    tipStool = { id = "stoolTipMultiplier", value = 1.1 },
    cleanDuration = { id = "cleanDuration", value = 1000 },
    checkoutCombo2 = { id = "comboCheckout2", value = 25 },
    checkoutCombo3 = { id = "comboCheckout3", value = 50 },
    checkoutCombo4 = { id = "comboCheckout4", value = 75 },
    cleanCombo2 = { id = "cleanBonus2", value = 15 },
    cleanCombo3 = { id = "cleanBonus3", value = 30 },
    cleanCombo4 = { id = "cleanBonus4", value = 45 },
    chainCombo2 = { id = "moneyCustomerChain2", value = 10 },
    chainCombo3 = { id = "moneyCustomerChain3", value = 15 },
    chainCombo4 = { id = "moneyCustomerChain4", value = 20 },
    chainCombo5 = { id = "moneyCustomerChain5", value = 25 },
    chainCombo6 = { id = "moneyCustomerChain6", value = 30 },
    chainCombo7 = { id = "moneyCustomerChain7", value = 35 },
    chainCombo8 = { id = "moneyCustomerChain8", value = 40 },
    chainCombo9 = { id = "moneyCustomerChain9", value = 45 },
    quickBonus = { id = "quickBonus", value = 10 },
    quickDuration = { id = "quickBonusDuration", value = 10000 },
    fullOrder = { id = "moneyFullOrderAtOncePerProduct", value = 6 },
    mouseShowTime = {
        object = {
            "mouse1", "mouse2", "mouse3", "mouse4", "mouse5",
            "mouse6", "mouse7", "mouse8", "mouse9", "mouse10",
        },
        id = "mouseShowTime",
        value = 7500,
    },
    mouseShowRate = {
        object = {
            "mouse1", "mouse2", "mouse3", "mouse4", "mouse5",
            "mouse6", "mouse7", "mouse8", "mouse9", "mouse10",
        },
        id = "delayMultiplier",
        value = 0.75,
    },
    -- As it always was: sets the value false, so by itself it sends nobody.
    customerExtra = { id = "extraCustomer", value = false },
    -- The one that really brings the extra patient, for the later rooms' groups.
    customerExtraOn = { id = "extraCustomer", value = true },
    room1_tamselWalkSpeed = { object = "tamsel", id = "walkSpeed", value = 1.25 },
    room2_moodDurationBath = { id = "bathMoodDurationMultiplier", value = 1.25 },
    room2_moodStartBath = { id = "bathStartMoodDropTimeMultiplier", value = 2.5 },
    room2_washerStock = { object = "timer4_cooker_button", id = "initialMaxStock", value = 6 },
    room3_raccoonMinDelay = { object = "raccoon_selector", id = "minSpawnTime", value = 1.25 },
    room3_raccoonMaxDelay = { object = "raccoon_selector", id = "maxSpawnTime", value = 1.25 },
    room3_hollinWalkSpeed = { object = "hollin", id = "walkSpeed", value = 1.25 },
    room4_prevaWalkSpeed = { object = "preva_helper", id = "walkSpeed", value = 1.25 },
    room6_ovendecay = { object = "timer1_ready", id = "decayDelay", value = 8000 },
}

-- Each room's upgrade groups, in shop order. `values` and `valueMultipliers` list effects of
-- `upgrades` by name: the first replace their values, the others multiply them. A group with
-- neither is only recorded as bought, and read by its id.
shopDesc = {
    room1 = {
        -- Unlocks the entertainer.
        { upgradeGroup = "shop_room1_entertainer", price = 450 },
        { upgradeGroup = "shop_room1_cleanduration", price = 375, values = { "cleanDuration" } },
        {
            upgradeGroup = "shop_room1_walkspeed",
            price = 675,
            valueMultipliers = { "heroWalkSpeed", "room1_tamselWalkSpeed" },
        },
        {
            upgradeGroup = "shop_room1_moodtable",
            price = 500,
            valueMultipliers = { "moodDurationTable", "moodStartTable" },
        },
        { upgradeGroup = "shop_room1_fullorder", price = 300, values = { "fullOrder" } },
        {
            upgradeGroup = "shop_room1_checkoutcombo",
            price = 0,
            values = { "checkoutCombo2", "checkoutCombo3", "checkoutCombo4" },
        },
        {
            upgradeGroup = "shop_room1_cleancombo",
            price = 250,
            values = { "cleanCombo2", "cleanCombo3", "cleanCombo4" },
        },
        { upgradeGroup = "shop_room1_mouseshowtime", price = 450, values = { "mouseShowTime" } },
    },
    room2 = {
        -- Unlocks the night background of the cribs, and the babies sleep longer in it.
        {
            upgradeGroup = "shop_room2_moodcribs",
            price = 500,
            valueMultipliers = { "moodDurationTable", "moodStartTable" },
        },
        {
            upgradeGroup = "shop_room2_moodbath",
            price = 550,
            valueMultipliers = { "room2_moodDurationBath", "room2_moodStartBath" },
        },
        { upgradeGroup = "shop_room2_washerstock", price = 400, values = { "room2_washerStock" } },
        { upgradeGroup = "shop_room2_quickhands", price = 750, valueMultipliers = { "heroWorkDuration" } },
        { upgradeGroup = "shop_room2_walkspeed", price = 675, valueMultipliers = { "heroWalkSpeed" } },
        {
            upgradeGroup = "shop_room2_checkoutcombo",
            price = 200,
            values = { "checkoutCombo2", "checkoutCombo3", "checkoutCombo4" },
        },
        { upgradeGroup = "shop_room2_extracustomer", price = 600, values = { "customerExtraOn" } },
        { upgradeGroup = "shop_room2_mouseshowtime", price = 450, values = { "mouseShowTime" } },
    },
    room3 = {
        {
            upgradeGroup = "shop_room3_raccoons",
            price = 500,
            valueMultipliers = { "room3_raccoonMinDelay", "room3_raccoonMaxDelay" },
        },
        {
            upgradeGroup = "shop_room3_walkspeed",
            price = 700,
            valueMultipliers = { "heroWalkSpeed", "room3_hollinWalkSpeed" },
        },
        { upgradeGroup = "shop_room3_cleanerspeed", price = 350, valueMultipliers = { "cleanerWalkSpeed" } },
        { upgradeGroup = "shop_room3_cleanduration", price = 375, values = { "cleanDuration" } },
        {
            upgradeGroup = "shop_room3_tips",
            price = 600,
            valueMultipliers = { "tipTable", "tipCounter", "tipStool" },
        },
        {
            upgradeGroup = "shop_room3_chaincombo",
            price = 450,
            values = {
                "chainCombo2", "chainCombo3", "chainCombo4", "chainCombo5",
                "chainCombo6", "chainCombo7", "chainCombo8", "chainCombo9",
            },
        },
        { upgradeGroup = "shop_room3_extracustomer", price = 650, values = { "customerExtraOn" } },
    },
    room4 = {
        { upgradeGroup = "shop_room4_entertainer", price = 500 },
        { upgradeGroup = "shop_room4_entertainduration", price = 400, values = { "entertainDuration" } },
        {
            upgradeGroup = "shop_room4_walkspeed",
            price = 700,
            valueMultipliers = { "heroWalkSpeed", "room4_prevaWalkSpeed" },
        },
        { upgradeGroup = "shop_room4_moodcounter", price = 450, valueMultipliers = { "moodDurationCounter" } },
        { upgradeGroup = "shop_room4_quickbonus", price = 500, values = { "quickBonus", "quickDuration" } },
        {
            upgradeGroup = "shop_room4_cleancombo",
            price = 300,
            values = { "cleanCombo2", "cleanCombo3", "cleanCombo4" },
        },
        { upgradeGroup = "shop_room4_extracustomer", price = 700, values = { "customerExtraOn" } },
    },
    room5 = {
        { upgradeGroup = "shop_room5_restocker", price = 550 },
        { upgradeGroup = "shop_room5_restockerspeed", price = 400, valueMultipliers = { "restockerWalkSpeed" } },
        {
            upgradeGroup = "shop_room5_moodtable",
            price = 550,
            valueMultipliers = { "moodDurationTable", "moodStartTable" },
        },
        { upgradeGroup = "shop_room5_quickhands", price = 800, valueMultipliers = { "heroWorkDuration" } },
        { upgradeGroup = "shop_room5_fullorder", price = 350, values = { "fullOrder" } },
        {
            upgradeGroup = "shop_room5_mice",
            price = 450,
            values = { "mouseShowTime" },
            valueMultipliers = { "mouseShowRate" },
        },
        { upgradeGroup = "shop_room5_extracustomer", price = 700, values = { "customerExtraOn" } },
    },
    room6 = {
        { upgradeGroup = "shop_room6_ovendecay", price = 500, values = { "room6_ovendecay" } },
        { upgradeGroup = "shop_room6_walkspeed", price = 750, valueMultipliers = { "heroWalkSpeed" } },
        { upgradeGroup = "shop_room6_cleanerspeed", price = 350, valueMultipliers = { "cleanerWalkSpeed" } },
        {
            upgradeGroup = "shop_room6_tips",
            price = 650,
            valueMultipliers = { "tipTable", "tipCounter", "tipStool" },
        },
        {
            upgradeGroup = "shop_room6_checkoutcombo",
            price = 250,
            values = { "checkoutCombo2", "checkoutCombo3", "checkoutCombo4" },
        },
        { upgradeGroup = "shop_room6_quickbonus", price = 500, values = { "quickBonus", "quickDuration" } },
        { upgradeGroup = "shop_room6_extracustomer", price = 750, values = { "customerExtraOn" } },
    },
}

-- Each room's furniture, in shop order. An `invisible` object is not in the room until its first
-- step buys it; any other is improved where it stands. An entry of `upgrade_depth` 2 offers its
-- `upgrade2` as the second step. `tagx`, `tagy` place the price tag on the object.
ShopUpgrades = {
    room1 = {
        {
            object = "chair_01", title = "WAITING_CHAIR_TITLE_ID", description = "WAITING_CHAIR_ID",
            price = 150, tagx = 200, tagy = 130, mirror = true,
        },
        {
            object = "chair_02", title = "WAITING_CHAIR_TITLE_ID", description = "WAITING_CHAIR_ID",
            price = 150, tagx = 200, tagy = 130, mirror = true,
        },
        {
            object = "chair_03", title = "WAITING_CHAIR_TITLE_ID", description = "WAITING_CHAIR_ID",
            price = 150, tagx = 200, tagy = 130, mirror = true,
        },
        {
            object = "flower_desk", title = "BUY_FLOWER_DESK_TITLE_ID", description = "BUY_FLOWER_DESK_ID",
            price = 100, tagx = 10, tagy = 240, invisible = true, mirror = false,
        },
        {
            object = "butterfly_collection", title = "BUY_BUTTERFLY_COLLECTION_TITLE_ID",
            description = "BUY_BUTTERFLY_COLLECTION_ID",
            price = 200, tagx = 140, tagy = 100, invisible = true, mirror = true,
        },
        {
            object = "painting_wife", title = "BUY_PAINTING_WIFE_TITLE_ID", description = "BUY_PAINTING_WIFE_ID",
            price = 250, tagx = 190, tagy = 130, invisible = true, mirror = true,
        },
        {
            object = "table_research_chair-1", title = "RESEARCH_CHAIR_UPGRADE_TITLE_ID",
            description = "RESEARCH_CHAIR_UPGRADE_ID",
            price = 300, tagx = 17, tagy = 420, upgrade_depth = 1,
        },
        {
            object = "table_research_chair-2", title = "RESEARCH_CHAIR_BUY_TITLE_ID",
            description = "RESEARCH_CHAIR_BUY_ID",
            price = 300, tagx = 17, tagy = 420, invisible = true, upgrade_depth = 2,
            upgrade2 = {
                title = "RESEARCH_CHAIR_UPGRADE_TITLE_ID", description = "RESEARCH_CHAIR_UPGRADE_ID", price = 300,
            },
        },
        {
            object = "table_research_chair-3", title = "RESEARCH_CHAIR_BUY_TITLE_ID",
            description = "RESEARCH_CHAIR_BUY_ID",
            price = 300, tagx = 17, tagy = 420, invisible = true, upgrade_depth = 2,
            upgrade2 = {
                title = "RESEARCH_CHAIR_UPGRADE_TITLE_ID", description = "RESEARCH_CHAIR_UPGRADE_ID", price = 300,
            },
        },
        {
            object = "table_research_table-1", title = "UPGRADE_RESEARCH_TABLE_TITLE_ID",
            description = "UPGRADE_RESEARCH_TABLE_ID",
            price = 300, tagx = 550, tagy = 200, mirror = true,
        },
        {
            object = "table_research_table-2", title = "UPGRADE_RESEARCH_TABLE_TITLE_ID",
            description = "UPGRADE_RESEARCH_TABLE_ID",
            price = 300, tagx = 550, tagy = 200, mirror = true,
        },
    },
    room2 = {
        {
            object = "rocking_chair", title = "BUY_ROCKING_CHAIR_TITLE_ID", description = "BUY_ROCKING_CHAIR_ID",
            price = 200, tagx = 160, tagy = 150, invisible = true, mirror = false,
        },
        {
            object = "star_mobile", title = "BUY_STAR_MOBILE_TITLE_ID", description = "BUY_STAR_MOBILE_ID",
            price = 150, tagx = 90, tagy = 60, invisible = true, mirror = true,
        },
        {
            object = "crib_01", title = "CRIB_UPGRADE_TITLE_ID", description = "CRIB_UPGRADE_ID",
            price = 250, tagx = 180, tagy = 140, mirror = true,
        },
        {
            object = "crib_02", title = "CRIB_UPGRADE_TITLE_ID", description = "CRIB_UPGRADE_ID",
            price = 250, tagx = 180, tagy = 140, mirror = true,
        },
        {
            object = "bath_tub", title = "BATH_TUB_BUY_TITLE_ID", description = "BATH_TUB_BUY_ID",
            price = 300, tagx = 220, tagy = 200, invisible = true, upgrade_depth = 2,
            upgrade2 = { title = "BATH_TUB_UPGRADE_TITLE_ID", description = "BATH_TUB_UPGRADE_ID", price = 350 },
        },
        {
            object = "family_photos", title = "BUY_FAMILY_PHOTOS_TITLE_ID", description = "BUY_FAMILY_PHOTOS_ID",
            price = 200, tagx = 120, tagy = 110, invisible = true, mirror = true,
        },
    },
    room3 = {
        {
            object = "garden_bench_01", title = "GARDEN_BENCH_TITLE_ID", description = "GARDEN_BENCH_ID",
            price = 200, tagx = 210, tagy = 120, mirror = true,
        },
        {
            object = "garden_bench_02", title = "GARDEN_BENCH_TITLE_ID", description = "GARDEN_BENCH_ID",
            price = 200, tagx = 210, tagy = 120, mirror = true,
        },
        {
            object = "bird_feeder", title = "BUY_BIRD_FEEDER_TITLE_ID", description = "BUY_BIRD_FEEDER_ID",
            price = 150, tagx = 60, tagy = 220, invisible = true, mirror = false,
        },
        {
            object = "fountain", title = "FOUNTAIN_BUY_TITLE_ID", description = "FOUNTAIN_BUY_ID",
            price = 350, tagx = 240, tagy = 260, invisible = true, upgrade_depth = 2,
            upgrade2 = { title = "FOUNTAIN_UPGRADE_TITLE_ID", description = "FOUNTAIN_UPGRADE_ID", price = 400 },
        },
        {
            object = "rose_arch", title = "BUY_ROSE_ARCH_TITLE_ID", description = "BUY_ROSE_ARCH_ID",
            price = 300, tagx = 200, tagy = 80, invisible = true, mirror = true,
        },
    },
    room4 = {
        {
            object = "exercise_mat_01", title = "EXERCISE_MAT_TITLE_ID", description = "EXERCISE_MAT_ID",
            price = 200, tagx = 180, tagy = 90, mirror = true,
        },
        {
            object = "exercise_mat_02", title = "EXERCISE_MAT_TITLE_ID", description = "EXERCISE_MAT_ID",
            price = 200, tagx = 180, tagy = 90, mirror = true,
        },
        {
            object = "water_cooler", title = "BUY_WATER_COOLER_TITLE_ID", description = "BUY_WATER_COOLER_ID",
            price = 150, tagx = 40, tagy = 230, invisible = true, mirror = false,
        },
        {
            object = "wall_bars", title = "WALL_BARS_BUY_TITLE_ID", description = "WALL_BARS_BUY_ID",
            price = 300, tagx = 150, tagy = 300, invisible = true, upgrade_depth = 2,
            upgrade2 = { title = "WALL_BARS_UPGRADE_TITLE_ID", description = "WALL_BARS_UPGRADE_ID", price = 350 },
        },
        {
            object = "motivation_poster", title = "BUY_MOTIVATION_POSTER_TITLE_ID",
            description = "BUY_MOTIVATION_POSTER_ID",
            price = 250, tagx = 130, tagy = 100, invisible = true, mirror = true,
        },
    },
    room5 = {
        {
            object = "toy_chest", title = "BUY_TOY_CHEST_TITLE_ID", description = "BUY_TOY_CHEST_ID",
            price = 200, tagx = 150, tagy = 160, invisible = true, mirror = false,
        },
        {
            object = "kids_bed_01", title = "KIDS_BED_UPGRADE_TITLE_ID", description = "KIDS_BED_UPGRADE_ID",
            price = 250, tagx = 200, tagy = 140, mirror = true,
        },
        {
            object = "kids_bed_02", title = "KIDS_BED_UPGRADE_TITLE_ID", description = "KIDS_BED_UPGRADE_ID",
            price = 250, tagx = 200, tagy = 140, mirror = true,
        },
        {
            object = "aquarium", title = "AQUARIUM_BUY_TITLE_ID", description = "AQUARIUM_BUY_ID",
            price = 350, tagx = 190, tagy = 210, invisible = true, upgrade_depth = 2,
            upgrade2 = { title = "AQUARIUM_UPGRADE_TITLE_ID", description = "AQUARIUM_UPGRADE_ID", price = 400 },
        },
        {
            object = "crayon_drawings", title = "BUY_CRAYON_DRAWINGS_TITLE_ID",
            description = "BUY_CRAYON_DRAWINGS_ID",
            price = 150, tagx = 110, tagy = 90, invisible = true, mirror = true,
        },
    },
    room6 = {
        {
            object = "spice_rack", title = "BUY_SPICE_RACK_TITLE_ID", description = "BUY_SPICE_RACK_ID",
            price = 150, tagx = 80, tagy = 120, invisible = true, mirror = false,
        },
        {
            object = "dining_table_01", title = "DINING_TABLE_UPGRADE_TITLE_ID",
            description = "DINING_TABLE_UPGRADE_ID",
            price = 300, tagx = 520, tagy = 190, mirror = true,
        },
        {
            object = "dining_table_02", title = "DINING_TABLE_UPGRADE_TITLE_ID",
            description = "DINING_TABLE_UPGRADE_ID",
            price = 300, tagx = 520, tagy = 190, mirror = true,
        },
        {
            object = "copper_pans", title = "BUY_COPPER_PANS_TITLE_ID", description = "BUY_COPPER_PANS_ID",
            price = 200, tagx = 140, tagy = 70, invisible = true, mirror = true,
        },
        {
            object = "bread_oven", title = "BREAD_OVEN_BUY_TITLE_ID", description = "BREAD_OVEN_BUY_ID",
            price = 400, tagx = 230, tagy = 280, invisible = true, upgrade_depth = 2,
            upgrade2 = { title = "BREAD_OVEN_UPGRADE_TITLE_ID", description = "BREAD_OVEN_UPGRADE_ID", price = 450 },
        },
    },
}
