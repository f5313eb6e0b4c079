-- What every shift of the children's ward shares unless its level says otherwise: which
-- medicine is given where, the order sizes and their complexity weights, the group sizes and the
-- children who come.
levelDesc = levelDesc or {}
levelDesc.isGamePlayLevel = true
levelDesc.productSettings = {
    ["#s3-2"] = { complexity = "simple", canOrderPlaces = { "chair" } },
    ["#s3-4"] = { complexity = "simple", canOrderPlaces = { "chair" } },
    ["#s3-5"] = { complexity = "medium", canOrderPlaces = { "bed" } },
    ["#s3-6#s3-7"] = { complexity = "medium", canOrderPlaces = { "bed" } },
    ["#s3-6#s3-8"] = { complexity = "medium", canOrderPlaces = { "bed" } },
    ["character5"] = { complexity = "hard", canOrderPlaces = { "chair" } },
    ["characterch3removal"] = { complexity = "hard", canOrderPlaces = { "chair" } },
}
levelDesc.tableOrderSize = 1
levelDesc.orderSteps = 1
levelDesc.startMood = 5
levelDesc.groupSizeChances = {
    bed = { [1] = 1 },
    chair = { [1] = 1 },
    toilet = { [1] = 1 },
    counter = { [1] = 1 },
}
levelDesc.customerChances = { children_1 = 2, children_2 = 2, children_3 = 1 }
levelDesc.complexityLimits = {
    [1] = { [1] = { hard = 0 } },
    [2] = { [1] = { hard = 1 } },
    [3] = { [1] = { hard = 1 } },
}
levelDesc.complexityChances = {
    [1] = { [1] = { { simple = 3, medium = 1, hard = 0 } } },
    [2] = { [1] = { { simple = 2, medium = 2, hard = 1 } } },
    [3] = { [1] = { { simple = 1, medium = 2, hard = 2 } } },
}
