-- What every shift of the maternity ward shares unless its level says otherwise: where each care
-- is given, the order sizes and their complexity weights, the group sizes and the mothers who
-- come. Ostrand's requests at the cots are the level's.
levelDesc = levelDesc or {}
levelDesc.isGamePlayLevel = true
levelDesc.productSettings = {
    ["s5-1"] = { complexity = "simple" },
    ["s5-2"] = { complexity = "simple" },
    ["s5-3"] = { complexity = "simple" },
    ["s5-4"] = { complexity = "simple" },
    ["s5-5"] = { complexity = "medium" },
    ["s5-6"] = { complexity = "medium" },
    ["s5-7"] = { complexity = "medium" },
    ["ultrasound"] = { complexity = "hard" },
    ["yoga"] = { complexity = "hard" },
    ["character9"] = { complexity = "hard" },
    ["character10"] = { complexity = "hard" },
    ["#s5-8"] = { complexity = "simple", mustOrderPlaces = { "cot" }, canOrderPlaces = { "cot" } },
    ["#s5-9"] = { complexity = "simple", mustOrderPlaces = { "cot" }, canOrderPlaces = { "cot" } },
    ["#s5-10"] = { complexity = "simple", mustOrderPlaces = { "cot" }, canOrderPlaces = { "cot" } },
    ["#s5-8#s5-9#s5-10"] = { complexity = "hard", mustOrderPlaces = { "cot" },
                             canOrderPlaces = { "cot" } },
    ["#s5-8#s5-10"] = { complexity = "medium", mustOrderPlaces = { "cot" },
                        canOrderPlaces = { "cot" } },
}
levelDesc.tableOrderSize = 1
levelDesc.orderSteps = 2
levelDesc.startMood = 5
levelDesc.groupSizeChances = {
    bed = { [1] = 1 },
    scales = { [1] = 1 },
    cot = { [1] = 1 },
    counter = { [1] = 1 },
}
levelDesc.customerChances = { pregnant_1 = 1, pregnant_2 = 1 }
levelDesc.complexityLimits = {
    [1] = { [1] = { hard = 0 } },
    [2] = { [1] = { hard = 1 } },
    [3] = { [1] = { hard = 1 } },
}
levelDesc.complexityChances = {
    [1] = { [1] = { { simple = 3, medium = 1, hard = 0 }, { simple = 2, medium = 1, hard = 0 } } },
    [2] = { [1] = { { simple = 2, medium = 2, hard = 1 }, { simple = 1, medium = 2, hard = 1 } } },
    [3] = { [1] = { { simple = 1, medium = 2, hard = 2 }, { simple = 1, medium = 1, hard = 2 } } },
}
