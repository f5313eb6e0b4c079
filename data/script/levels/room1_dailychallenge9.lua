-- Daily challenge: the mice are back, and they have brought their cousins. Four of them
-- now, quicker to show and quicker to hide, in the corners by the left wall and by the
-- door, up behind the booths and along the front wall, on a day with every place full.
doRoomFiles("room1")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- The equipment that breaks on bad days works today.
local outOfOrder = {
    ["fix_obj1"] = true,
    ["fix_obj2"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

-- Today's mice, four of them, each in its own corner, worth fifty points a catch.
local mice = {
    { class = "Mouse", name = "mouse1", x = 120, y = 1450, width = 80, height = 60,
      minShowDelay = 15000, maxShowDelay = 28000, mouseShowTime = 3500, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse2", x = 2350, y = 120, width = 80, height = 60,
      minShowDelay = 18000, maxShowDelay = 30000, mouseShowTime = 3500, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse3", x = 1000, y = 1470, width = 80, height = 60,
      minShowDelay = 16000, maxShowDelay = 26000, mouseShowTime = 3500, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse4", x = 2350, y = 1480, width = 80, height = 60,
      minShowDelay = 20000, maxShowDelay = 32000, mouseShowTime = 3500, scoreWhenFound = 50 },
}
for _, mouse in ipairs(mice) do
    levelDesc.objects[#levelDesc.objects + 1] = mouse
end

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif3-BHand", "Dif3-BoyFoot", "Dif4-BoyFoot" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif3" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "#s1-5.ready",
    "character", "character1",
}
levelDesc.productSettings["character"] = { complexity = "medium" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
levelDesc.orderSteps = 2
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, children_1 = 1, pregnant_1 = 1 }
treatment_check_c1 = { steps = { { "#s1-5.ready" }, { "character1" } } }
treatment_check_c2 = { steps = { { "#s1-5.ready" }, { "#s1-6#s1-4" } } }
treatment_check_c3 = { steps = { { "#s1-5.ready" }, { "character" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6500, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6500, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 6500, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
    },
}
--$$$
