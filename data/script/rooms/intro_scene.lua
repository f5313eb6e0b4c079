-- The front drive of the hospital on a rainy night: Tovin's car by the kerb with its door that
-- opens, the petrol pumps of the corner station behind it, Tovin's bag ("fetch1") on the
-- pavement with the four things that fall out of it when it bursts open ("fetch2" to "fetch5"),
-- Merevinn's jacket on the railing. The rain is a curtain "rain" that the level keeps shifting,
-- two sets of sprites, drops and splashes, and more of them that the level adds at points of
-- the masks "raindrop" (the sky above the drive) and "rainsplash" (the wet pavement).
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3 }
levelDesc.initPos = { x = 1543, y = 1660 }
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
levelDesc.entrances = { { x = -200, y = 1300 } }
levelDesc.exits = { { x = -200, y = 1300 } }
levelDesc.possibleProducts = {}
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1543, y = 1660, walkSpeed = 300 }
levelDesc.masks = {
    raindrop = { x = 0, y = 0, width = 2427, height = 900 },
    rainsplash = { x = 0, y = 1000, width = 2427, height = 500 },
}
levelDesc.objects = {
    { class = "Sprite", name = "pump1", baseAnimation = "intro_pump", x = 300, y = 600 },
    { class = "Sprite", name = "pump2", baseAnimation = "intro_pump", x = 550, y = 600 },
    { class = "Sprite", name = "pump3", baseAnimation = "intro_pump", x = 800, y = 600 },
    { class = "Object", name = "car_door", baseAnimation = "car_door", x = 1250, y = 1000,
      clickable = false },
    { class = "Sprite", name = "jacket", baseAnimation = "intro_jacket", x = 1750, y = 950 },
    { class = "Object", name = "fetch1", baseAnimation = "tovin_bag", x = 1450, y = 1200 },
    { class = "Sprite", name = "bag_open", baseAnimation = "tovin_bag_open", x = 1450, y = 1200,
      visible = false },
    { class = "Object", name = "fetch2", baseAnimation = "intro_stethoscope", x = 1300, y = 1290,
      visible = false },
    { class = "Object", name = "fetch3", baseAnimation = "intro_notebook", x = 1400, y = 1330,
      visible = false },
    { class = "Object", name = "fetch4", baseAnimation = "intro_badge", x = 1520, y = 1320,
      visible = false },
    { class = "Object", name = "fetch5", baseAnimation = "intro_umbrella", x = 1620, y = 1280,
      visible = false },
    { class = "Sprite", name = "rain", baseAnimation = "intro_rain", x = 0, y = 0 },
    { class = "Sprite", name = "raindrop", baseAnimation = "raindrop", x = 400, y = 300 },
    { class = "Sprite", name = "raindrop copy 1", baseAnimation = "raindrop", x = 1000, y = 150 },
    { class = "Sprite", name = "raindrop copy 2", baseAnimation = "raindrop", x = 1600, y = 400 },
    { class = "Sprite", name = "raindrop copy 3", baseAnimation = "raindrop", x = 2100, y = 250 },
    { class = "Sprite", name = "rainsplash", baseAnimation = "rainsplash", x = 500, y = 1300 },
    { class = "Sprite", name = "rainsplash copy 1", baseAnimation = "rainsplash", x = 1100,
      y = 1400 },
    { class = "Sprite", name = "rainsplash copy 2", baseAnimation = "rainsplash", x = 1700,
      y = 1250 },
    { class = "Sprite", name = "rainsplash copy 3", baseAnimation = "rainsplash", x = 2200,
      y = 1380 },
}
