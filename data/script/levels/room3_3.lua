-- A shift in the children's ward on the day bed four comes down.
-- Every patient comes with a set treatment check; the broken equipment takes 45 seconds of
-- work to mend.
doRoomFiles("room3")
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
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "bandaid", "removal" }
levelDesc.bandaid = { "Dif1", "Dif2", "Dif1", "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
levelDesc.customerChances = { children_1 = 4, children_2 = 4, children_3 = 4 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_chair-1", tableProducts = "#s3-4,#s3-2" },
    { tableName = "station_chair-2", tableProducts = "#s3-4,#s3-2" },
}
treatment_check_c1 = { steps = { { "characterch3removal" } } }
treatment_check_c2 = { steps = { { "#s3-2" } } }
treatment_check_c3 = { steps = { { "" } } }
treatment_check_c4 = { steps = { { "#s3-6#s3-7" } } }
treatment_check_c5 = { steps = { { "character5" } } }
treatment_check_c6 = { steps = { { "" } } }
treatment_check_c7 = { steps = { { "#s3-6#s3-8" } } }
treatment_check_c8 = { steps = { { "character5" } } }
treatment_check_c9 = { steps = { { "#s3-4" } } }
treatment_check_c10 = { steps = { { "#s3-6#s3-7" } } }
treatment_check_c11 = { steps = { { "#s3-5" } } }
treatment_check_c12 = { steps = { { "#s3-4" } } }
treatment_check_c13 = { steps = { { "character5" } } }
treatment_check_c14 = { steps = { { "#s3-4" } } }
treatment_check_c15 = { steps = { { "#s3-6#s3-8" } } }
treatment_check_c16 = { steps = { { "#s3-2" } } }
levelDesc.eventDesc = { class = "FixEvent", autoStart = true, fixAmount = 30000 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "toilet",
          worklocation = { "station_toilet" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "toilet",
          worklocation = { "station_toilet" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c11 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c12 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c13 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c14 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c15 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair",
          worklocation = { "station_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c16 },
    },
}
--$$$
