-- The ward corridor by the staff cloakroom at dusk, where the story ends: the coat pegs by the
-- cloakroom door, the bench under the tall window, the town's lights beyond its panes. Tovin
-- lies by the bench; the three story gestures (a rub, a hold and a tap) are placed beside him
-- as the scene asks for each.
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3 }
levelDesc.initPos = { x = 1200, y = 1000 }
-- The cast's kinds of patience and tips, as in every room, for the patients a scene brings on.
levelDesc.tipClasses = {
    [1] = { tipMultiplier = 1 },
    [2] = { tipMultiplier = 1.5 },
}
levelDesc.patienceClasses = {
    [1] = { patience = 1 },
    [2] = { patience = 0.9 },
    [3] = { patience = 0.8 },
}
levelDesc.areaId = 0
levelDesc.entrances = { { x = 2600, y = 1100 } }
levelDesc.exits = { { x = 2600, y = 1100 } }
levelDesc.possibleProducts = {}
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1400, y = 1050, walkSpeed = 300 }
levelDesc.objects = {
    { class = "Sprite", name = "town_lights", baseAnimation = "outro_town_lights", x = 1150,
      y = 520 },
    { class = "Sprite", name = "corridor_window", baseAnimation = "outro_window", x = 1150,
      y = 560 },
    { class = "Sprite", name = "corridor_bench", baseAnimation = "outro_bench", x = 1150, y = 960 },
    { class = "Sprite", name = "cloakroom_pegs", baseAnimation = "outro_coat_pegs", x = 400,
      y = 700 },
    { class = "PimCharacter", name = "tovin", traits = "tovin", baseAnimation = "tovin",
      x = 1159, y = 1019, floor = -20 },
    -- The gestures run twice each; their own sizes stay small, the scene is about Tovin.
    { class = "SpecialStationRub", name = "story_gesture_rub1", x = 1154, y = 916,
      rubDistance = 1500 },
    { class = "SpecialStationHold", name = "story_gesture_hold1", x = 1154, y = 916,
      holdDuration = 3000, decreaseStart = 1000 },
    { class = "SpecialStationTap", name = "story_gesture_tap1", x = 1154, y = 916,
      totalTapSteps = 3 },
}
