-- The arrival at the hospital: the opening cutscene hands over to the story gameplay, in which
-- Merevinn fetches Tovin's bag and the four things out of it, one at a time in the order the
-- cutscenes allow, while the rain falls; the last cutscene moves on with "nextLevel".
doRoomFiles("intro_scene")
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
        elseif name == "AllowPickup" then
            allowPickup(meta)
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
    self.fetchActors = { "tovin" }
    self.inputAlwaysEnabled = true
    self.currentMessageId = ""
    self:disableAllObjects()
    self.isGamePlayLevel = false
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

-- The common lock, after which the presents and Tovin take clicks again, as presents and as
-- the one who would receive them.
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

-- The cutscenes take a present out of the room once it is picked up; the rest are looked up
-- by name each time.
function disablePresents()
    for _, name in ipairs(level.fetchObjects or {}) do
        local obj = level:getObject(name)
        if obj ~= nil then
            obj.Clickable = false
            obj.inputactive = false
        end
    end
end

function enablePresents()
    for _, name in ipairs(level.fetchObjects or {}) do
        local obj = level:getObject(name)
        if obj ~= nil then obj.clickable = true end
    end
end

function allowPickup(meta)
    local wanted = string.trim((meta and meta.params) or "")
    for _, name in ipairs(level.fetchObjects or {}) do
        local obj = level:getObject(name)
        if obj ~= nil and name == wanted then
            obj.Clickable = true
            obj.inputactive = true
            level.currentFetchObject = name
            doHintArrow(obj)
            return
        end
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

function doHintArrow(obj)
    level:placeStoryHintArrow(obj, onArrowObjectClick)
end

-- Only the present the last cutscene opened answers, once, and never while one is carried.
function onObjectClick(obj)
    if not level.tutorialActive then return end
    if not obj.clickable or obj.name ~= level.currentFetchObject then return end
    if level.objectPreparedIdx ~= 0 then return end
    if not level.firstTimeObjectClick then
        level:removeHintArrow(obj)
        level.firstTimeObjectClick = true
    end
    obj.clickable = false
    local i = grabId(obj.name)
    taskSystem:createAnimation(level.takeFetchObjectPrefix .. i)
end

-- Nothing is ever carried to Tovin in this scene, so a click on him finds nothing to hand over.
function onActorClick(actor)
    if not level.tutorialActive or level.objectPreparedIdx == 0 then return end
end

-- The shift start of a scene comes once, as the scene begins; a second would start a second
-- rain over the first.
levelDesc.onShiftStartBegin = function(self)
    if self.rainStarted then return end
    self.rainStarted = true
    self.timerActive = false
    self:handleTrigger("start intro")
    local rain = self:getChild("rain")
    if rain ~= nil then
        rain:doEvery(0, function()
            rain.frame = (rain.frame + 1) % math.max(1, rain.frameCount)
            rain.x = math.Random(-16.5, 16.5)
            rain.y = math.Random(0.0, 8.5)
            rain.scaleX = -rain.scaleX
            return math.Random(80, 120)
        end)
    end
    self:doEvery(20, function()
        local drop = self:getPointInMask("raindrop")
        if drop ~= nil then
            local sprite = self:add({ class = "SpriteExt", x = drop.x, y = drop.y, floor = -300,
                                      baseAnimation = "raindrop", anchor = "center" })
            sprite:animate({ { startFrame = 0, frameTime = 100 }, { remove = true } })
        end
        local splash = self:getPointInMask("rainsplash")
        if splash ~= nil then
            local sprite = self:add({ class = "SpriteExt", x = splash.x, y = splash.y, floor = 300,
                                      baseAnimation = "rainsplash", anchor = "bottom" })
            sprite:animate({ { startFrame = 0, frameTime = 70 }, { remove = true } })
        end
    end)
end
