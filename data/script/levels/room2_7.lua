-- A shift in the diagnostics wing on the day the lightbox flickers.
-- Every patient comes with a set treatment check; the broken equipment takes 45 seconds of
-- work to mend.
doRoomFiles("room2")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
dofile("script/events/FixEvent")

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
        { fixEventObject = "fix_obj1", objectsToShow = { "fix_obj1_done" } },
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
levelDesc.minigames = { "germmatch", "xray" }
levelDesc.germmatch = { "Dif1", "Dif2", "Dif3", "Dif2", "Dif3" }
levelDesc.germmatch_start = 0
levelDesc.xray = { "Dif1", "Dif2", "Dif3", "Dif2", "Dif3" }
levelDesc.xray_start = 0
treatment_check_c1 = { steps = { { "#s2-1" } } }
treatment_check_c2 = { steps = { { "#s2-6#s2-6" } } }
treatment_check_c3 = { steps = { { "character3" } } }
treatment_check_c4 = { steps = { { "character2" } } }
treatment_check_c5 = { steps = { { "#s2-3" }, { "#s2-5#s2-4" } } }
treatment_check_c6 = { steps = { { "#s2-6#s2-4" } } }
treatment_check_c7 = { steps = { { "#s2-1" } } }
treatment_check_c8 = { steps = { { "#s2-3" } } }
treatment_check_c9 = { steps = { { "character" }, { "#s2-2" } } }
treatment_check_c10 = { steps = { { "#s2-6#s2-4" } } }
treatment_check_c11 = { steps = { { "character2" } } }
treatment_check_c12 = { steps = { { "character" } } }
treatment_check_c13 = { steps = { { "#s2-7" } } }
treatment_check_c14 = { steps = { { "character" }, { "#s2-3" } } }
treatment_check_c15 = { steps = { { "#s2-6#s2-5#s2-4" } } }
treatment_check_c16 = { steps = { { "character2" }, { "#s2-4" } } }
treatment_check_c17 = { steps = { { "#s2-7" } } }
treatment_check_c18 = { steps = { { "character" } } }
treatment_check_c19 = { steps = { { "character3" }, { "#s2-6#s2-6" } } }
treatment_check_c20 = { steps = { { "#s2-5#s2-4" } } }
treatment_check_c21 = { steps = { { "#s2-1" } } }
treatment_check_c22 = { steps = { { "#s2-2" } } }
treatment_check_c23 = { steps = { { "#s2-5#s2-5" }, { "#s2-3" } } }
treatment_check_c24 = { steps = { { "character2" } } }
treatment_check_c25 = { steps = { { "#s2-7" } } }
levelDesc.eventDesc = { class = "FixEvent", autoStart = true, fixAmount = 30000 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c11 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c12 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c13 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c14 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c15 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c16 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c17 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c18 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c19 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c20 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c21 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c22 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c23 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "xray",
          worklocation = { "table_xray" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c24 },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "exam",
          worklocation = { "table_exam" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c25 },
    },
}
--$$$
