-- Daily challenge: the mice have moved in. Three of them pop out now and then, in the corner
-- by the left wall, up behind the dressing booths and along the front wall: catch each one
-- while it shows, and keep a full ward of patients happy at the same time.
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

-- Today's mice, each in its own corner of the ward, worth fifty points a catch.
local mice = {
    { class = "Mouse", name = "mouse1", x = 120, y = 1450, width = 80, height = 60,
      minShowDelay = 20000, maxShowDelay = 35000, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse2", x = 2350, y = 120, width = 80, height = 60,
      minShowDelay = 25000, maxShowDelay = 40000, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse3", x = 1000, y = 1470, width = 80, height = 60,
      minShowDelay = 22000, maxShowDelay = 38000, scoreWhenFound = 50 },
}
for _, mouse in ipairs(mice) do
    levelDesc.objects[#levelDesc.objects + 1] = mouse
end

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif2-WHand", "Dif3-BHand", "Dif3-BoyFoot" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif2", "Dif3", "Dif2" }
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
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 } },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 7000, size = 2, orderSize = 1, place = "table" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c3 },
    },
}
--$$$
