-- The first shift of the research ward, where the tutorial teaches the work: the shift waits for
-- the tutorial's closing cutscene to start it.
doRoomFiles("room1")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true
--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.skipCounter = false
levelDesc.minigames = { "sorespot", "bloodpressure" }
levelDesc.sorespot = { "Dif1-WHand" }
levelDesc.sorespot_start = 0
levelDesc.possibleProducts = {
    "#s1-1", "#s1-2", "#s1-3", "#s1-5", "#s1-7", "#s1-6#s1-4", "#s1-4#s1-6#s1-2", "#s1-5.ready",
    "character", "character1",
}
levelDesc.productSettings["#s1-5"] = { complexity = "medium" }
levelDesc.productSettings["character"] = { complexity = "hard" }
levelDesc.productSettings["character1"] = { complexity = "hard" }
--$$$

levelDesc.customerChances = { patient_1 = 4, patient_2 = 4, patient_3 = 4 }
levelDesc.CustomOrders = {
    { tableName = "table_research_table-1", tableProducts = "all" },
    { tableName = "table_research_table-2", tableProducts = "all" },
    { tableName = "table_research_chair-1", tableProducts = "all" },
    { tableName = "table_research_chair-2", tableProducts = "all" },
    { tableName = "table_research_chair-3", tableProducts = "all" },
    { tableName = "table_dressroom-1", tableProducts = "all" },
    { tableName = "table_dressroom-2", tableProducts = "all" },
}

-- The treatments the shift's patients ask for, one product a step.
treatment_check_0 = { steps = { { "#s1-5" } } }
treatment_check_1 = { steps = { { "character" } } }
treatment_check_2 = { steps = { { "#s1-5" } } }
treatment_check_3 = { steps = { { "character1" } } }
treatment_check_4 = { steps = { { "character" } } }
treatment_check_5 = { steps = { { "character1" } } }
treatment_check_6 = { steps = { { "#s1-5" } } }
treatment_check_7 = { steps = { { "character1" } } }
treatment_check_8 = { steps = { { "#s1-7" }, { "#s1-5" } } }

-- The shift after the tutorial: eight patients, one at a time, each waiting by the door until a
-- seat of their kind is free.
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_2 },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_table" }, nrOrdersPerTable = { 1 }, startMood = 5,
          customOrder = treatment_check_3 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_4 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_table" }, nrOrdersPerTable = { 1 }, startMood = 5,
          customOrder = treatment_check_5 },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_chair" }, nrOrdersPerTable = { 1 }, startMood = 6,
          customOrder = treatment_check_6 },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_research_table" }, nrOrdersPerTable = { 1 }, startMood = 5,
          customOrder = treatment_check_7 },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "waitzone",
          worklocation = { "table_dressroom", "table_research_chair" },
          nrOrdersPerTable = { 1, 1 }, startMood = 4, customOrder = treatment_check_8 },
    },
}

-- Arrowed clicks on the chair that started the seating step, and work finishes at the chair and
-- at the culture dish seen while the tutorial runs; fresh at every load.
idxFirstMarker1 = 0
idxFirstMarker = 0
idxFirstTool = 0

-- The tutorial's triggers that only mean something while it runs.
local whileActive = {
    doHintArrow = true, fireSpawnTrigger = true, setTutorialState = true,
    showCustomersMood = true, hideCustomersMood = true, restoreCustomerEating = true,
    changeSingle1HintDirection = true, restoreSingle1HintDirection = true,
}

levelDesc.old_handleTrigger = getClass("PimLevel").handleTrigger

levelDesc.handleTrigger = function(self, name, meta)
    if name == "startTutorial" then
        self:startTutorial()
    elseif name == "endTutorial" then
        self:endTutorial()
    elseif name == "tempFunction" then
        self:OnTutorialAccepted()
        self:startTutorial()
    elseif name == "animation" and meta ~= nil and meta.name == "tutorialEnd" and
        self.tutorialEndStarted then
        -- The skip asks for the closing scene the end of the tutorial already started: one
        -- closing scene, one shift.
        return nil
    elseif whileActive[name] and self.tutorialActive then
        if name == "doHintArrow" then
            self:requestHintArrow(meta)
        elseif name == "fireSpawnTrigger" then
            local entry = tryParse(meta.params)
            if type(entry) == "table" then
                entry.fromCustomerList = false
                self:fireTrigger("spawn", entry)
            else
                print("fireSpawnTrigger: no spawn entry in " .. tostring(meta.params))
            end
        elseif name == "setTutorialState" then
            self.tutorialState = meta.params
        elseif name == "showCustomersMood" or name == "hideCustomersMood" then
            if self.currentGroup ~= nil then
                self.currentGroup.moodForceShow = name == "showCustomersMood"
            end
        elseif name == "restoreCustomerEating" then
            self:resumeCustomerEating()
        elseif name == "changeSingle1HintDirection" then
            self:getSpriteExt("single1").hintArrowDirection = "left"
        elseif name == "restoreSingle1HintDirection" then
            self:getSpriteExt("single1").hintArrowDirection = "down"
        end
    end
    return self:passTriggerOn(name, meta)
end

levelDesc.onMessageClick = function(self, button, dialogId)
    if dialogId ~= "TUTORIAL1" then return nil end
    if button == "yes" then
        self:OnTutorialAccepted(true)
        self:startTutorial()
    elseif button == "no" then
        self.tutorialActive = false
        taskSystem:createAnimation("tutorialRefuse")
        self:OnTutorialAccepted(false)
    end
    return nil
end

levelDesc.startTutorial = function(self)
    self.tutorialState = "StartTutorial"
    self.tutorialActive = true
    self.inputAlwaysEnabled = true
    self.currentMessageId = ""
    self.hintObjectsToRestore = {}
    self:setSkipButtonMinigame("tutorialSkip")
    self:disableAllObjects()
    self.isGamePlayLevel = false
    taskSystem:createAnimation("tutorial1")
end

local busyStates = {
    WaitingAtLookout = true, WalkingToTable = true, Thinking = true, Ordering = true,
    Eating = true, Paying = true,
}

levelDesc.endTutorial = function(self)
    self.tutorialState = "Done"
    self.tutorialActive = false
    self.inputAlwaysEnabled = false
    self:hideSkipButtonMinigame()
    self:restoreAllObjects()
    self.isGamePlayLevel = true
    local arrowed = self.hintObjectsToRestore or {}
    for i = #arrowed, 1, -1 do
        local obj = arrowed[i]
        if obj.name ~= nil then
            obj.onClick = obj.old_onClick or obj.class.onClick
            obj.old_onClick = nil
            obj.clickable = true
            self:removeHintArrow(obj)
        end
    end
    local group = self.currentGroup
    if group ~= nil then
        if busyStates[group.state] then
            self:getSpriteExt("Group 1, Customer #1"):removeOverhead(true)
            self:getSpriteExt("waitzone_chair1").isUsed = false
        end
        group.obsolete = true
    end
    self.tutorialEndStarted = true
    taskSystem:createAnimation("tutorialEnd")
    self:OnTutorialComplete()
    self:hideSkipButtonMinigame()
    self:restoreAllObjects()
    self:hideClickToContinueMinigame()
end

levelDesc.onCustomerGroupStateEnter = function(self, group, state)
    self.currentGroup = group
    if state == "Leaving" and self.tutorialActive then taskSystem:createAnimation("tutorial6") end
end

levelDesc.onCustomerGroupStateLeave = function(self, group, state)
    self.currentGroup = group
end

levelDesc.disableAllObjects = function(self)
    self.class.disableAllObjects(self)
end

levelDesc.restoreAllObjects = function(self)
    self.class.restoreAllObjects(self)
end

levelDesc.interruptCustomerEating = function(self)
    if self.currentGroup ~= nil then self.currentGroup.state = "None" end
end

levelDesc.resumeCustomerEating = function(self)
    if self.currentGroup ~= nil then self.currentGroup.state = "Eating" end
end

-- The tutorial's two names of its own: its patient (the one the group's order and hearts stand
-- over), and the register, which opens for the step.
levelDesc.findHintArrowTarget = function(self, name)
    if name == "tutorialCustomer" then
        return self.currentGroup ~= nil and self.currentGroup.main or nil
    end
    local obj = self:getSpriteExt(name)
    if name == "register" and obj ~= nil then
        obj.clickable = true
        obj.enable = true
    end
    return obj
end

function doHintArrow(obj)
    WM.assert(obj ~= nil, "The hint arrow needs an object")
    table.push_back(level.hintObjectsToRestore, obj)
    -- A second arrow on the same object keeps the handler from before the first: the arrow's own
    -- handler is never the one given back, so one click counts once.
    local current = obj.onClick
    if current == onArrowObjectClick or current == nil then current = obj.old_onClick end
    obj.old_onClick = current or function() end
    obj.onClick = onArrowObjectClick
    level:placeHintArrow(obj)
    level:disableAllObjects()
    obj.clickable = true
end

function onArrowObjectClick(obj)
    local finish = obj.onWorkFinish
    if finish ~= arrowObject_onWorkFinish then obj.old_onWorkFinish = finish end
    obj.onWorkFinish = arrowObject_onWorkFinish
    local click = obj.old_onClick
    obj.onClick = click
    obj.old_onClick = nil
    if click ~= nil then click(obj) end
    obj.clickable = false
    level:removeHintArrow(obj)
    if obj.name == "Group 1, Customer #1" then
        taskSystem:createAnimation("tutorial2")
    elseif obj.name == "table_research_chair-1" and idxFirstMarker1 == 0 then
        idxFirstMarker1 = 1
        taskSystem:createAnimation("tutorial3")
    end
    local names = level.tutorialHintArrowObjects
    if names ~= nil and #names > 1 and level.tutorialHintArrowIdx < #names then
        level.tutorialHintArrowIdx = level.tutorialHintArrowIdx + 1
        local next = level:findHintArrowTarget(names[level.tutorialHintArrowIdx])
        WM.assert(next ~= nil, "Item not found: \"" .. names[level.tutorialHintArrowIdx] .. "\"")
        doHintArrow(next)
    end
end

function arrowObject_onWorkFinish(obj, task, ...)
    if level.tutorialActive then
        if obj.name == "table_research_chair-1" then
            idxFirstMarker = idxFirstMarker + 1
            if idxFirstMarker == 2 then taskSystem:createAnimation("tutorial5") end
        elseif obj.name == "s1-5" then
            idxFirstTool = idxFirstTool + 1
            if idxFirstTool == 1 then taskSystem:createAnimation("tutorial4") end
        end
    end
    local finish = obj.old_onWorkFinish
    obj.onWorkFinish = finish
    obj.old_onWorkFinish = nil
    if finish ~= nil then return finish(obj, task, ...) end
end
