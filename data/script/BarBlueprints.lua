-- Bar descriptors of the blueprint registry: the level-event bar, the station bar and the
-- shrinking repair/attention bar. Each builds a ProgressBar (src/script/objects/ProgressBar.cpp);
-- sizes are the images' design pixels, the clip margins keep the fill's rounded ends whole.

blueprints = blueprints or {}

blueprints.progressbar_default = {
    class = "ProgressBar",
    name = "progressbar_default",
    back = { class = "Sprite", name = "back", image = "progressbar_back:ui", width = 200, height = 32 },
    front = { class = "Sprite", name = "front", image = "progressbar_front:ui", width = 200, height = 32 },
    label = { class = "Label", name = "label", text = "0%", font = "main_stroke_font:fonts", textSize = 24 },
    startClip = 8,
    endClip = 8,
}

blueprints.progressbar_pinata = {
    class = "ProgressBar",
    name = "progressbar_pinata",
    horizontal = false,
    back = { class = "Sprite", name = "back", image = "progressbar_pinata_back:special_stations", width = 40, height = 160 },
    front = { class = "Sprite", name = "front", image = "progressbar_pinata_front:special_stations", width = 40, height = 160 },
    startClip = 6,
    endClip = 6,
}

blueprints.decreasingbar_requestAttention = {
    class = "ProgressBar",
    name = "decreasingbar_requestAttention",
    back = { class = "Sprite", name = "back", image = "decreasingbar_back:ui", width = 96, height = 16 },
    front = { class = "Sprite", name = "front", image = "decreasingbar_front:ui", width = 96, height = 16 },
    startClip = 4,
    endClip = 4,
    maxPercentage = false,
}
