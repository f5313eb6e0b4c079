-- The engine's text and button styles by name. A node whose descriptor names a style (`style`,
-- or `setup` for a dialog) takes the style's fields wherever its descriptor leaves them out.
-- Text styles: `font` ("<name>:<section>"), `textSize`, the fill `color0`, the outline `color1`
-- and its width `outline`. Button styles: the looks of the button, how it answers a press and
-- the sound of its click.

setups = setups or {}

-- The lettering of the balloon buttons and of the cinematic's skip control.
setups.outline = {
    font = "main_stroke_font:fonts",
    textSize = 60,
    color0 = 0xffffff,
    color1 = 0x2a4a6b,
    outline = 4,
    align = "center",
}

-- The same lettering, lighter: the song lines sung over a cutscene.
setups.outline_small = {
    font = "main_stroke_font:fonts",
    textSize = 40,
    color0 = 0xffffff,
    color1 = 0x222222,
    outline = 3,
    align = "center",
}

-- The text on the standard buttons and the stations' action labels ("Tap the patient!").
setups.stdbtn_txt = {
    font = "main_stroke_font:fonts",
    textSize = 50,
    color0 = 0xffffff,
    color1 = 0x1d5f73,
    outline = 2,
    align = "center",
}

-- The round button of balloons and of the skip control: it dips a little when pressed and
-- clicks.
setups.btn = {
    image = "button:ui",
    downImage = "button_down:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The same button without its click, for the answers of a question balloon, which play their
-- own sound.
setups.silent_btn = {
    image = "button:ui",
    downImage = "button_down:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
}
