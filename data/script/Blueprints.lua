-- Node descriptors the engine brings to the blueprint registry: the covers a screen fade can be
-- built from. Each lies over the whole view, the room and 300 design pixels beyond each side of
-- it; colour channels run from 0 to 1, as the alpha does.

blueprints = blueprints or {}

-- Night falls between two scenes of a story.
blueprints.fade_black = {
    class = "Sprite",
    name = "fade_black",
    draw = "color",
    color = { r = 0, g = 0, b = 0 },
    anchor = "topLeft",
    x = -300,
    y = 0,
    width = 3027,
    height = 1536,
}

-- The flash of a camera, or of a patient coming to.
blueprints.fade_white = {
    class = "Sprite",
    name = "fade_white",
    draw = "color",
    color = { r = 1, g = 1, b = 1 },
    anchor = "topLeft",
    x = -300,
    y = 0,
    width = 3027,
    height = 1536,
}
