-- The residents' staff room, the one place of the hospital that belongs to the doctors: the
-- worn sofa, the coffee machine, the notice board with the rota and the photos, the window over
-- the car park. What the player buys in the shop is shown here.
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3 }
levelDesc.initPos = { x = 1200, y = 1100 }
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
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1200, y = 1100, walkSpeed = 300 }
levelDesc.objects = {
    { class = "Sprite", name = "staff_sofa", baseAnimation = "staffroom_sofa", x = 700, y = 1000 },
    { class = "Sprite", name = "coffee_machine", baseAnimation = "staffroom_coffee_machine",
      x = 1700, y = 700 },
    { class = "Sprite", name = "notice_board", baseAnimation = "staffroom_notice_board",
      x = 1150, y = 450 },
    { class = "Sprite", name = "staffroom_window", baseAnimation = "staffroom_window", x = 300,
      y = 450 },
}
