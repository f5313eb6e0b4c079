-- A shift in the skin clinic on the day its stations are swapped for the spares.
-- Every patient comes with a set treatment check; the broken equipment takes 45 seconds of
-- work to mend. The six spares need four and a half minutes of it, so the storm day runs six
-- minutes: long enough to mend them all between patients.
doRoomFiles("room4")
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
        { fixEventObject = "fix_laser_chair1", objectsToShow = {} },
        { fixEventObject = "fix_laser_chair2", objectsToShow = {} },
        { fixEventObject = "fix_nitrogen_table1", objectsToShow = {} },
        { fixEventObject = "fix_nitrogen_table2", objectsToShow = {} },
        { fixEventObject = "fix_mirror1", objectsToShow = {} },
        { fixEventObject = "fix_mirror2", objectsToShow = {} },
    }
    for _, relation in ipairs(self.fixEventObjectsRelationWithObjectsToBeShown) do
        for _, shown in ipairs(relation.objectsToShow) do
            local obj = level:getObject(shown)
            if obj ~= nil then obj.visible = false end
        end
    end
    self.matchingItemType = "FixableObject"
end

-- The spare stations take the look of the stations they stand for, upgrades and all.
levelDesc.mutateFixStationToMatchUpgrades = function(self)
    for _, obj in ipairs(self:getObjects()) do
        local name = obj.name
        if type(name) == "string"
            and (string.find(name, "-1", 1, true) or string.find(name, "-2", 1, true)
                 or string.find(name, "-3", 1, true))
            and (string.find(name, "station", 1, true)
                 or string.find(name, "table", 1, true))
            and not string.find(name, "_upgrade", 1, true) then
            local fixName = name
            if string.sub(name, 1, 8) == "station_" then
                fixName = (string.gsub(name, "station_", "fix_"))
            elseif string.sub(name, 1, 6) == "table_" then
                fixName = (string.gsub(name, "table_", "fix_"))
            end
            fixName = (string.gsub(fixName, "_upgrade", ""))
            local fix = self:getObject(fixName)
            if fix ~= nil then fix.baseAnimation = obj.baseAnimation end
        end
    end
end

-- Every trigger goes on to the level class, "DoFixStations" too.
levelDesc.handleTrigger = function(self, trigger, meta)
    if trigger == "DoFixStations" then
        self:mutateFixStationToMatchUpgrades()
        self.isGamePlayLevel = true
    end
    if self.old_handleTrigger ~= nil then
        return self:old_handleTrigger(trigger, meta)
    end
    return getClass("PimLevel").handleTrigger(self, trigger, meta)
end

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.minigames = { "vitamin", "laser" }
levelDesc.vitamin = { "Dif1", "Dif2", "Dif1", "Dif2" }
levelDesc.vitamin_start = 0
levelDesc.laser = { "Dif2", "Dif3", "Dif1" }
levelDesc.laser_start = 0
levelDesc.customerChances = { patient_1 = 4, patient_2 = 4, patient_3 = 4 }
levelDesc.CustomOrders = {
    { tableName = "station_laser_chair-1", tableProducts = "all" },
    { tableName = "station_laser_chair-2", tableProducts = "all" },
    { tableName = "station_liquid_nitrogen_table-1", tableProducts = "all" },
    { tableName = "station_liquid_nitrogen_table-2", tableProducts = "all" },
    { tableName = "station_mirror-1", tableProducts = "all" },
    { tableName = "station_mirror-2", tableProducts = "all" },
}
treatment_check_c1 = { steps = { { "#s4-6" } } }
treatment_check_c2 = { steps = { { "#s4-5" } } }
treatment_check_c3 = { steps = { { "#s4-3" } } }
treatment_check_c4 = { steps = { { "#s4-7" } } }
treatment_check_c5 = { steps = { { "#s4-1" } } }
treatment_check_c6 = { steps = { { "character8" } } }
treatment_check_c7 = { steps = { { "character7" } } }
treatment_check_c8 = { steps = { { "#s4-2#s4-3" } } }
treatment_check_c9 = { steps = { { "#s4-6" } } }
treatment_check_c10 = { steps = { { "#s4-5" } } }
treatment_check_c11 = { steps = { { "" } } }
treatment_check_c12 = { steps = { { "#s4-2#s4-3" } } }
treatment_check_c13 = { steps = { { "#s4-1" } } }
treatment_check_c14 = { steps = { { "#s4-6" } } }
treatment_check_c15 = { steps = { { "character7" } } }
treatment_check_c16 = { steps = { { "#s4-2#s4-3" } } }
treatment_check_c17 = { steps = { { "#s4-5" } } }
levelDesc.values.shiftDuration = 360000
levelDesc.eventDesc = { class = "FixEvent", autoStart = true, fixAmount = 30000 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c2 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c3 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c4 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c5 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c6 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "laser",
          worklocation = { "station_laser_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c7 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c8 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c9 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c10 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c11 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c12 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c13 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c14 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "laser",
          worklocation = { "station_laser_chair" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c15 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "nitrogen",
          worklocation = { "station_liquid_nitrogen_table" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c16 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mirror",
          worklocation = { "station_mirror" }, nrOrdersPerTable = { 1 },
          customOrder = treatment_check_c17 },
    },
}
--$$$
