-- The hospital lobby, where the staff meet between shifts: the revolving door on the right, the
-- reception desk with its bell in the middle, two rows of waiting benches on the left, the
-- lifts at the back and the big fig tree by the window. No patients are treated here; the cast
-- comes and goes as each scene needs.
levelDesc = levelDesc or {}
levelDesc.values = { maxTraySize = 3 }
levelDesc.initPos = { x = 2500, y = 1250 }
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
levelDesc.entrances = { { x = 2500, y = 1250 } }
levelDesc.exits = { { x = 2500, y = 1250 } }
levelDesc.possibleProducts = {}
levelDesc.hero = { class = "PimCharacter", name = "merevinn", x = 1200, y = 1100, walkSpeed = 300 }
levelDesc.objects = {
    { class = "Sprite", name = "lobby_door", baseAnimation = "lobby_revolving_door", x = 2250,
      y = 900 },
    { class = "Sprite", name = "reception_desk", baseAnimation = "lobby_reception_desk",
      x = 1250, y = 820 },
    { class = "Sprite", name = "reception_bell", baseAnimation = "lobby_bell", x = 1330, y = 700 },
    { class = "Sprite", name = "lobby_bench1", baseAnimation = "lobby_bench", x = 350, y = 950 },
    { class = "Sprite", name = "lobby_bench2", baseAnimation = "lobby_bench", x = 350, y = 1250 },
    { class = "Sprite", name = "lobby_lifts", baseAnimation = "lobby_lifts", x = 800, y = 450 },
    { class = "Sprite", name = "lobby_fig_tree", baseAnimation = "lobby_fig_tree", x = 1900,
      y = 600 },
}
