-- A story gameplay in the diagnostics wing: at the staff party Fennick teaches Merevinn a dance,
-- three spots on the floor stepped on in the order he shows, one row after another; the level's
-- cutscenes start and end it.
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
    elseif self.tutorialActive then
        if name == "doHintArrow" then
            self:requestHintArrow(meta)
        elseif name == "SetReceiverActor" or name == "setTutorialState" then
            self.tutorialState = meta and meta.params
        elseif name == "highlightSpot" then
            lookSpots(meta, "highlighted")
        elseif name == "removeHighlightSpot" then
            lookSpots(meta, "normal")
        end
    end
    return self:passTriggerOn(name, meta)
end

levelDesc.startStoryGameplay = function(self)
    self.tutorialState = "StartStoryGameplay"
    self.tutorialActive = true
    self.fetchObjectPrefix = "spot"
    self.finishGameplay = false
    self.inputAlwaysEnabled = true
    self.currentMessageId = ""
    self:disableAllObjects(false)
    self.isGamePlayLevel = false
    self.currentIdx = 1
    self.currentRow = 1
    self.combinations = { { 1, 2, 3 }, { 3, 2, 1 } }
    self.spots = {
        spot1 = { normal = "dance_right_button", highlighted = "dance_right_01" },
        spot2 = { normal = "dance_center_button", highlighted = "dance_center_01" },
        spot3 = { normal = "dance_left_button", highlighted = "dance_left_01" },
    }
    self:showClickToContinueMinigame(1500, "FENNICK_DANCE_TUTORIAL")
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

-- The common lock; given false, the spots stay clickable as spots. Given nothing, the spots
-- are locked with the rest.
levelDesc.disableAllObjects = function(self, disableAlsoSpots)
    self.class.disableAllObjects(self)
    if disableAlsoSpots ~= false then return end
    for _, obj in ipairs(self:getObjects()) do
        if obj.name ~= nil and string.contains(obj.name, "spot") then
            obj.clickable = true
            obj.onClick = onObjectClick
        end
    end
end

-- For the cutscenes: the spots take clicks again, or the gameplay ends when they say so.
levelDesc.checkCompletitionState = function(self)
    if not self.tutorialActive then return end
    self:disableAllObjects(false)
    if self.finishGameplay then
        self:disableAllObjects(true)
        self:endStoryGameplay()
    end
end

-- The names are split at commas as they stand, so a blank after a comma names no spot.
function lookSpots(meta, look)
    local names = string.split(string.trim((meta and meta.params) or ""), ",")
    for _, name in ipairs(names) do
        local spot = level.spots[name]
        if spot ~= nil then
            for _, obj in ipairs(level:getObjects()) do
                if obj.name == name then obj.baseAnimation = spot[look] end
            end
        end
    end
end

function onArrowObjectClick(obj)
    level:removeHintArrow(obj)
end

function doHintArrow(obj)
    level:placeStoryHintArrow(obj, onArrowObjectClick, false)
end

function onObjectClick(obj)
    if not level.tutorialActive then return end
    level:hideClickToContinueMinigame()
    validate(tonumber(string.sub(obj.name, 5)))
end

-- Only the spot the row expects next moves it on; any other click is simply not counted.
function validate(number)
    local row = level.combinations[level.currentRow]
    if number == row[level.currentIdx] then level.currentIdx = level.currentIdx + 1 end
    if level.currentIdx > #row then
        taskSystem:createAnimation("dance" .. level.currentRow .. "_merev")
        level.currentRow = level.currentRow + 1
        level.currentIdx = 1
        taskSystem:createAnimation("danceCombo" .. level.currentRow)
    end
    if level.currentRow > #level.combinations then
        level:disableAllObjects(true)
        level:endStoryGameplay()
    end
end
