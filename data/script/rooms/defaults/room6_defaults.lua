-- What every shift of the rehabilitation wing shares unless its level says otherwise: the
-- complexities and places of its care, the order sizes and their complexity weights, the group
-- sizes and the patients who come.
levelDesc = levelDesc or {}
levelDesc.isGamePlayLevel = true
levelDesc.productSettings = {
    ["#s6-1"] = { complexity = "simple" },
    ["#s6-2"] = { complexity = "simple", canOrderPlaces = { "mat" } },
    ["#s6-3"] = { complexity = "simple" },
    ["#s6-4"] = { complexity = "medium" },
    ["#s6-5#s6-4"] = { complexity = "hard", canOrderPlaces = { "mat" } },
    ["#s6-6"] = { complexity = "medium", mustOrderPlaces = { "bike" },
                  canOrderPlaces = { "bike" } },
}
levelDesc.tableOrderSize = 2
levelDesc.orderSteps = 2
levelDesc.startMood = 5
levelDesc.groupSizeChances = {
    mat = { [1] = 3, [2] = 1 },
    bike = { [1] = 1 },
    counter = { [1] = 1 },
}
levelDesc.customerChances = { patient_1 = 2, patient_2 = 2, patient_3 = 2, children_2 = 1 }
levelDesc.complexityLimits = {
    [1] = { [1] = { hard = 0 }, [2] = { hard = 0 } },
    [2] = { [1] = { hard = 1 }, [2] = { hard = 1 } },
    [3] = { [1] = { hard = 1 }, [2] = { hard = 2 } },
}
levelDesc.complexityChances = {
    [1] = {
        [1] = { { simple = 3, medium = 1, hard = 0 } },
        [2] = { { simple = 3, medium = 1, hard = 0 }, { simple = 2, medium = 1, hard = 0 } },
    },
    [2] = {
        [1] = { { simple = 2, medium = 2, hard = 1 } },
        [2] = { { simple = 2, medium = 2, hard = 1 }, { simple = 1, medium = 2, hard = 1 } },
    },
    [3] = {
        [1] = { { simple = 1, medium = 2, hard = 2 } },
        [2] = { { simple = 1, medium = 2, hard = 2 }, { simple = 1, medium = 1, hard = 2 } },
    },
}
