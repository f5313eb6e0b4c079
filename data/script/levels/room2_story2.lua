-- A story gameplay in the diagnostics wing: at the end of the season Merevinn hands a present to
-- each of the five who work beside her, in any order, one at a time; the level's cutscenes start
-- and end it.
doRoomFiles("room2")
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = false
levelDesc.isGamePlayLevel = false

default_old_l_oninitialized = getClass("PimLevel").onInitialized

levelDesc.onInitialized = function(self)
    if default_old_l_oninitialized ~= nil then default_old_l_oninitialized(self) end
end

levelDesc.handleTrigger = function(self, name, meta)
    if name == "StartStoryGameplay" then
        self:startStoryGameplay()
    elseif name == "EndStoryGameplay" then
        self:endStoryGameplay()
    elseif name == "DisablePresents" then
        disablePresents()
    elseif name == "EnablePresents" then
        enablePresents()
    elseif self.tutorialActive then
        if name == "doHintArrow" then
            self:requestHintArrow(meta)
        elseif name == "SetReceiverActor" or name == "setTutorialState" then
            self.tutorialState = meta and meta.params
        end
    end
    return self:passTriggerOn(name, meta)
end

levelDesc.startStoryGameplay = function(self)
    self.tutorialActive = true
    self.tutorialState = "StartStoryGameplay"
    self.currentFetchObject = "fetch1"
    self.totalFetchObjects = 5
    self.objectPreparedIdx = 0
    self.firstTimeObjectClick = false
    self.firstTimeActorClick = false
    self.takeFetchObjectPrefix = "TakeFetch"
    self.giveFetchObjectPrefix = "GiveFetch"
    self.fetchObjects = { "fetch1", "fetch2", "fetch3", "fetch4", "fetch5" }
    self.fetchActors = { "peskel", "obrec", "ysalt", "weylin", "ilsed" }
    self.inputAlwaysEnabled = true
    self.currentMessageId = ""
    self:disableAllObjects()
    self.isGamePlayLevel = false
    self:showClickToContinueMinigame(1500, "MATCH_PRESENTS_TUTORIAL")
    taskSystem:createAnimation("StartStoryGameplay")
end

levelDesc.endStoryGameplay = function(self)
    self.tutorialState = "Done"
    self.tutorialActive = false
    self.inputAlwaysEnabled = false
    self:restoreAllObjects()
    self.isGamePlayLevel = true
    taskSystem:createAnimation("EndStoryGameplay")
end

-- The common lock, after which the presents and the five receivers take clicks again.
levelDesc.disableAllObjects = function(self)
    self.class.disableAllObjects(self)
    for _, name in ipairs(self.fetchObjects or {}) do
        local obj = self:getObject(name)
        if obj ~= nil then
            obj.clickable = true
            obj.onClick = onObjectClick
        end
    end
    for _, name in ipairs(self.fetchActors or {}) do
        local actor = self:getObject(name)
        if actor ~= nil then
            actor.clickable = true
            actor.onClick = onActorClick
        end
    end
end

-- A present taken leaves the room in its cutscene; the carried one keeps its clickability.
function disablePresents()
    for i, name in ipairs(level.fetchObjects or {}) do
        local obj = level:getObject(name)
        if obj ~= nil and i ~= level.objectPreparedIdx then obj.clickable = false end
    end
end

function enablePresents()
    for _, name in ipairs(level.fetchObjects or {}) do
        local obj = level:getObject(name)
        if obj ~= nil then obj.clickable = true end
    end
end

function grabId(name)
    for i, fetch in ipairs(level.fetchObjects or {}) do
        if fetch == name then return i end
    end
    return nil
end

function onArrowObjectClick(obj)
    level:removeHintArrow(obj)
end

-- Arrows only teach the first step: the first present until one is taken, the first receiver
-- until one is clicked.
function doHintArrow(obj)
    local firstPresent = obj.name == level.fetchObjects[1] and not level.firstTimeObjectClick
    local firstActor = obj.name == level.fetchActors[1] and not level.firstTimeActorClick
    if firstPresent or firstActor then level:placeStoryHintArrow(obj, onArrowObjectClick) end
end

function onObjectClick(obj)
    if not level.tutorialActive then return end
    if level.objectPreparedIdx ~= 0 then return end
    if not level.firstTimeObjectClick then
        level:removeHintArrow(obj)
        level.firstTimeObjectClick = true
    end
    obj.clickable = false
    local i = grabId(obj.name)
    level.objectPreparedIdx = i
    taskSystem:createAnimation(level.takeFetchObjectPrefix .. i)
end

-- Only the one the carried present is for takes it; anyone else leaves it carried.
function onActorClick(actor)
    if not level.tutorialActive or level.objectPreparedIdx == 0 then return end
    if not level.firstTimeActorClick then
        level.firstTimeActorClick = true
        level:removeHintArrow(actor)
    end
    local i = level.objectPreparedIdx
    if actor.name == level.fetchActors[i] then
        taskSystem:createAnimation(level.giveFetchObjectPrefix .. i)
        level.objectPreparedIdx = 0
        level.totalFetchObjects = level.totalFetchObjects - 1
    end
    if level.totalFetchObjects == 0 then
        for _, name in ipairs(level.fetchActors) do
            local receiver = level:getObject(name)
            if receiver ~= nil then receiver.clickable = false end
        end
        level:endStoryGameplay()
        level:hideClickToContinueMinigame()
    end
end
