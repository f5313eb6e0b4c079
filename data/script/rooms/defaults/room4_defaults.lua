-- What every shift of the skin clinic shares unless its level says otherwise: which treatment
-- is given at which station, the order sizes and their complexity weights, the group sizes and
-- the patients who come.
levelDesc = levelDesc or {}
levelDesc.isGamePlayLevel = true
levelDesc.productSettings = {
    ["#s4-1"] = { complexity = "simple" },
    ["#s4-3"] = { complexity = "simple" },
    ["#s4-5"] = { complexity = "simple", canOrderPlaces = { "mirror" } },
    ["#s4-6"] = { complexity = "simple", canOrderPlaces = { "mirror" } },
    ["#s4-7"] = { complexity = "medium" },
    ["#s4-9"] = { complexity = "medium" },
    ["#s4-2#s4-3"] = { complexity = "medium" },
    ["character7"] = { complexity = "hard", mustOrderPlaces = { "laser" },
                       canOrderPlaces = { "laser" } },
    ["character8"] = { complexity = "hard", mustOrderPlaces = { "nitrogen" },
                       canOrderPlaces = { "nitrogen" } },
    ["characterch4vitamin"] = { complexity = "hard", canOrderPlaces = { "laser", "nitrogen" } },
}
levelDesc.tableOrderSize = 1
levelDesc.orderSteps = 2
levelDesc.startMood = 5
levelDesc.groupSizeChances = {
    laser = { [1] = 1 },
    nitrogen = { [1] = 1 },
    mirror = { [1] = 1 },
    counter = { [1] = 1 },
}
levelDesc.customerChances = { patient_1 = 2, patient_2 = 2, patient_3 = 1 }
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
