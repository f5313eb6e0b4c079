-- What every shift of the diagnostics wing shares unless its level says otherwise: the tests'
-- complexities and where they are asked for, the order sizes and their complexity weights, the
-- group sizes and the kinds of patients who come.
levelDesc = levelDesc or {}
levelDesc.isGamePlayLevel = true
levelDesc.productSettings = {
    ["#s2-1"] = { complexity = "simple" },
    ["#s2-2"] = { complexity = "simple" },
    ["#s2-3"] = { complexity = "simple", kid = 50 },
    ["#s2-7"] = { complexity = "medium" },
    ["#s2-6#s2-6"] = { complexity = "medium" },
    ["#s2-5#s2-4"] = { complexity = "medium" },
    ["#s2-6#s2-4"] = { complexity = "medium" },
    ["#s2-5#s2-5"] = { complexity = "medium" },
    ["#s2-6#s2-5#s2-4"] = { complexity = "hard", kid = 50, canOrderPlaces = { "exam" } },
    ["character"] = { complexity = "medium" },
    -- Plates and the germ match need the couch of the x-ray suite.
    ["character2"] = { complexity = "hard", mustOrderPlaces = { "xray" },
                     canOrderPlaces = { "xray" } },
    ["character3"] = { complexity = "hard", mustOrderPlaces = { "xray" },
                     canOrderPlaces = { "xray" } },
}
levelDesc.tableOrderSize = 2
levelDesc.orderSteps = 2
levelDesc.startMood = 5
levelDesc.groupSizeChances = {
    exam = { [1] = 3, [2] = 1 },
    xray = { [1] = 1 },
    counter = { [1] = 1 },
}
levelDesc.customerChances = { patient_1 = 3, patient_2 = 2, children_1 = 1, pregnant_1 = 1 }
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
