-- What every shift of the research ward shares unless its level says otherwise: the products'
-- complexities and the places where they are ordered, the order sizes and their complexity
-- weights, the group sizes and the kinds of patients who come.
levelDesc = levelDesc or {}
levelDesc.isGamePlayLevel = true
levelDesc.productSettings = {
    ["#s1-1"] = { complexity = "simple" },
    ["#s1-2"] = { complexity = "simple" },
    ["#s1-3"] = { complexity = "simple", kid = 50 },
    ["#s1-7"] = { complexity = "medium" },
    ["#s1-6#s1-4"] = { complexity = "medium" },
    -- The full recipe needs a research table to lay it out; a patient on an observation couch
    -- is there for the culture.
    ["#s1-4#s1-6#s1-2"] = { complexity = "hard", kid = 50, canOrderPlaces = { "table" } },
    ["#s1-5.ready"] = { complexity = "hard", mustOrderPlaces = { "couch" },
                        canOrderPlaces = { "couch" } },
}
levelDesc.tableOrderSize = 2
levelDesc.orderSteps = 2
levelDesc.startMood = 5
levelDesc.groupSizeChances = {
    table = { [1] = 3, [2] = 1 },
    couch = { [1] = 1 },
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
