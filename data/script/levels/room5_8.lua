-- A shift in the maternity ward on the day a fussy baby needs settling.
-- Every patient comes with a set treatment check; the broken equipment takes 45 seconds of
-- work to mend.
doRoomFiles("room5")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
dofile("script/events/FixEvent")

-- Only this shift's equipment is out of order: what breaks on other days works today.
local outOfOrder = {
    ["questionnaire1"] = true,
    ["disinfection_table_fix"] = true,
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
        { fixEventObject = "event_baby", objectsToShow = { "table_wait-2" } },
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
levelDesc.minigames = { "ultrasound", "yoga" }
levelDesc.ultrasound = { "Dif3", "Dif4", "Dif2", "Dif3", "Dif4" }
levelDesc.ultrasound_start = 0
levelDesc.yoga = { "Dif3", "Dif4", "Dif5", "Dif3", "Dif4", "Dif5" }
levelDesc.yoga_start = 0
levelDesc.customerChances = { pregnant_1 = 4, pregnant_2 = 4 }
levelDesc.CustomOrders = {
    { tableName = "station_bed-1", tableProducts = "all" },
    { tableName = "station_bed-2", tableProducts = "all" },
    { tableName = "station_roll-1", tableProducts = "all" },
    { tableName = "station_scales-1", tableProducts = "" },
}
treatment_check_c1 = { steps = { { "s5-3" } } }
treatment_check_c2 = { steps = { { "ultrasound" }, { "yoga" } } }
treatment_check_c3 = { steps = { { "character10" }, { "s5-7" } } }
treatment_check_c4 = { steps = { { "s5-5" }, { "s5-1" } } }
treatment_check_c5 = { steps = { { "s5-6" } } }
treatment_check_c6 = { steps = { { "yoga" }, { "s5-4" } } }
treatment_check_c7 = { steps = { { "s5-3" }, { "s5-6" } } }
treatment_check_c8 = { steps = { { "ultrasound" }, { "s5-2" } } }
treatment_check_c9 = { steps = { { "character9" } } }
levelDesc.ostrandProducts = "#s5-9;#s5-10;#s5-8#s5-9#s5-10;#s5-8#s5-10"
levelDesc.ostrandAnimations = "work;work;work;work"
levelDesc.ostrandTimeAnimations = "600;600;600;600"
levelDesc.activeCrimeSceneMarkers = {
    { tableName = "station_baby_bed-8", active = "true", nextTable = "",
      requests = "ostrand;ostrand;ostrand;ostrand;ostrand;ostrand;ostrand",
      delays = "2000;30000;20000;20000;20000;20000;20000" },
}
levelDesc.eventDesc = { class = "FixEvent", autoStart = true, fixAmount = 30000 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed",
          worklocation = { "station_bed" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
