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

-- The minigame's goal over its header, and the patient's name and age beside the portrait.
setups.outline50 = {
    font = "main_stroke_font:fonts",
    textSize = 50,
    color0 = 0xffffff,
    color1 = 0x2a4a6b,
    outline = 4,
    align = "center",
}

setups.outline30 = {
    font = "main_stroke_font:fonts",
    textSize = 30,
    color0 = 0xffffff,
    color1 = 0x2a4a6b,
    outline = 2,
}

-- The minigame tutorial's OK: a small button with its text printed on it.
setups.txt_btn = {
    image = "txt_btn:minigames",
    downImage = "txt_btn_down:minigames",
    font = "main_stroke_font:fonts",
    textSize = 44,
    color0 = 0xffffff,
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The plain lettering of dialogs, letters and counters.
setups.txt = {
    font = "main_font:fonts",
    textSize = 40,
    color0 = 0xffffff,
    align = "center",
}

-- The softer lettering of explanations in the information boxes and the question dialogs.
setups.paleblue_txt = {
    font = "main_font:fonts",
    textSize = 40,
    color0 = 0xd6ecff,
    align = "center",
}

-- The heading of a dialog or of an information box.
setups.dialog_header_text = {
    font = "main_stroke_font:fonts",
    textSize = 70,
    color0 = 0xffffff,
    color1 = 0x1d5f73,
    outline = 3,
    align = "center",
}

-- The name of the room over the map, written slantwise on its banner.
setups.episode_title_map = {
    font = "main_stroke_font:fonts",
    textSize = 100,
    color0 = 0xfff4d6,
    color1 = 0x7a3b12,
    outline = 4,
    align = "center",
}

-- The coin counter of the map and the shop.
setups.hud_currency = {
    font = "main_stroke_font:fonts",
    textSize = 60,
    color0 = 0xffe27a,
    color1 = 0x6b3d00,
    outline = 3,
    image = "hud_coins:ui",
}

-- The lettering of the Facebook button.
setups.stdbtn_fb_txt = {
    font = "main_stroke_font:fonts",
    textSize = 46,
    color0 = 0xffffff,
    color1 = 0x3b5998,
    outline = 2,
    align = "center",
}

-- The large stamp over a room whose shift has closed.
setups.stdbtn_txt_shift_close = {
    font = "main_stroke_font:fonts",
    textSize = 130,
    color0 = 0xffffff,
    color1 = 0xb93e00,
    outline = 5,
    align = "center",
}

-- The wide button with a text on it, the one most dialogs answer with.
setups.stdbtn = {
    image = "stdbtn:ui",
    downImage = "stdbtn_down:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The same button in Facebook's blue, with the logo.
setups.stdbtn_fb_logo = {
    image = "stdbtn_fb:ui",
    downImage = "stdbtn_fb_down:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The arrow back to the map.
setups.btn_back = {
    image = "button_back:ui",
    downImage = "button_back_down:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The cross in a dialog's corner.
setups.btn_close = {
    image = "button_close:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The red cross and the green tick that end a text entry.
setups.btn_cancel = {
    image = "button_cancel:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

setups.btn_accept = {
    image = "button_accept:ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- The cog of the map's settings.
setups.btn_settings = {
    image = "button_settings:map_ui",
    highlightAlpha = 0.3,
    downScale = 0.95,
    onSound = "button_click",
    soundSection = "default",
}

-- Dialog frames: the paper of a dialog, stretched by its fixed borders.
setups.dialog_default = {
    image = "dialog_bg:ui",
    borderLeft = 120,
    borderRight = 120,
    borderTop = 120,
    borderBottom = 120,
}

setups.dialog_default_small = {
    image = "dialog_bg_small:ui",
    borderLeft = 80,
    borderRight = 80,
    borderTop = 80,
    borderBottom = 80,
}

-- The ribbon frame of the daily rewards and the surprise box.
setups.dialog_daily_frame = {
    image = "dialog_daily_frame:ui",
    borderLeft = 140,
    borderRight = 140,
    borderTop = 160,
    borderBottom = 100,
}
