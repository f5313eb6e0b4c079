-- A shift in the research ward on the day the microscope lamp fails.
-- Every patient comes with a set treatment check; the broken equipment takes 45 seconds of
-- work to mend.
doRoomFiles("room1")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
dofile("script/events/FixEvent")

-- Only this shift's equipment is out of order: what breaks on other days works today.
local outOfOrder = {
    ["fix_obj1"] = true,
}
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if not outOfOrder[desc.name] then working[#working + 1] = desc end
end
levelDesc.objects = working

-- Mending here always takes 45 seconds of work, whatever the event's description says, and
-- what a mended object brings out stays hidden until then.
local FixEvent = getClass("FixEvent")
FixEvent.init = function(self, desc)
    FixEvent.superInit(self, desc)
    self.fixAmount = 45000
    self.fixObject_onWorkStart = desc.fixObject_onWorkStart
    self.linkedObjectForFrameIncrease = desc.linkedObjectForFrameIncrease
    self.workSoundId = desc.workSoundId
    self.addExclamationMarks = desc.addExclamationMarks or false
    self.resetProgressOnCancel = desc.resetProgressOnCancel or false
    self.allowCancel = desc.allowCancel ~= false
    self.doProgressBars = self.doProgressBars ~= false
    self.totalFixAmount = 0
    self.fixEventObjectsRelationWithObjectsToBeShown = {
        { fixEventObject = "fix_obj2", objectsToShow = {} },
    }
    for _, relation in ipairs(self.fixEventObjectsRelationWithObjectsToBeShown) do
        for _, shown in ipairs(relation.objectsToShow) do
            local obj = level:getObject(shown)
            if obj ~= nil then obj.visible = false end
        end
    end
    self.matchingItemType = "FixableObject"
end

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif2-WHand", "Dif3-BHand", "Dif4-BoyFoot" }
levelDesc.sorespot_start = 0
levelDesc.bloodpressure = { "Dif1", "Dif2", "Dif3", "Dif2", "Dif3" }
levelDesc.bloodpressure_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-4", "#s1-5", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2",
    "#s1-5.ready", "character", "character1",
}
levelDesc.productSettings["#s1-4"] = { complexity = "simple" }
levelDesc.productSettings["#s1-5"] = { complexity = "medium" }
levelDesc.productSettings["character"] = { complexity = "hard" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
treatment_check_c1 = { steps = { { "#s1-7" }, { "#s1-2" } } }
treatment_check_c2 = { steps = { { "character" } } }
treatment_check_c3 = { steps = { { "#s1-3" } } }
treatment_check_c4 = { steps = { { "#s1-6#s1-4" } } }
treatment_check_c5 = { steps = { { "#s1-7" }, { "#s1-2" } } }
treatment_check_c6 = { steps = { { "character" }, { "character1" } } }
treatment_check_c7 = { steps = { { "#s1-1" } } }
treatment_check_c8 = { steps = { { "#s1-5" } } }
treatment_check_c9 = { steps = { { "#s1-7" }, { "#s1-2" } } }
treatment_check_c10 = { steps = { { "#s1-6#s1-4" } } }
treatment_check_c11 = { steps = { { "#s1-4" } } }
treatment_check_c12 = { steps = { { "#s1-1" } } }
treatment_check_c13 = { steps = { { "#s1-3" } } }
treatment_check_c14 = { steps = { { "#s1-7" }, { "#s1-2" } } }
treatment_check_c15 = { steps = { { "#s1-7" }, { "character1" } } }
treatment_check_c16 = { steps = { { "character" }, { "#s1-2" } } }
treatment_check_c17 = { steps = { { "character" } } }
treatment_check_c18 = { steps = { { "#s1-5" } } }
treatment_check_c19 = { steps = { { "#s1-7" }, { "#s1-1" } } }
treatment_check_c20 = { steps = { { "#s1-4" } } }
treatment_check_c21 = { steps = { { "#s1-6#s1-4" } } }
treatment_check_c22 = { steps = { { "#s1-7" }, { "character1" } } }
treatment_check_c23 = { steps = { { "#s1-7" }, { "#s1-4" } } }
treatment_check_c24 = { steps = { { "#s1-5" } } }
levelDesc.eventDesc = { class = "FixEvent", autoStart = true, fixAmount = 30000 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c11 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c12 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c13 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c14 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c15 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c16 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c17 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c18 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c19 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c20 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c21 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c22 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "table",
          customOrder = treatment_check_c23 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "couch",
          customOrder = treatment_check_c24 },
    },
}
--$$$
