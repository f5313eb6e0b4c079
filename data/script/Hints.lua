-- Tutorial hint layouts by hint id; the engine's hint system looks them up itself. `flags` is a
-- comma-separated set whose order means nothing. The lookups are in src/script/Hints.cpp.

hintDesc = hintDesc or {}

hintDesc.EntertainerTutorial = {
    flags = "BlockInputToLevel, CloseOnClickAnywhere",
    target = "ENTERTAINER",
    targetOffset = { x = 0, y = 0 },
}

hintDesc.DirtyTables = {
    flags = "BlockInputToLevel, CloseOnClickAnywhere",
    targetOffset = { x = 0, y = -40 },
}

hintDesc.STATION_CATALOG_TIP = {
    flags = "BlockInputToLevel, CloseOnClickAnywhere",
    targetOffset = { x = 0, y = 100 },
}

hintDesc.STATION_BATH_TIP = {
    flags = "BlockInputToLevel, CloseOnClickAnywhere",
    targetOffset = { x = 0, y = 0 },
}

hintDesc.METAGAME_HINT_2_3 = {
    flags = "BlockInputToLevel, CloseOnClickSubject, UnblockInputToSubject",
    target = "slotP_s1",
    subjects = { "slotP_s1" },
    pointerType = "BottomLeft",
    targetOffset = { x = -45, y = 45 },
}

hintDesc.METAGAME_HINT_2_4 = {
    flags = "BlockInputToLevel, CloseOnClickSubject, UnblockInputToSubject",
    target = "color_selector_s1_p1",
    subjects = { "s1_p1_c5", "s1_p1_c8", "s1_p1_c17" },
    pointerType = "BottomLeft",
    targetAnchor = "top",
    targetOffset = { x = 0, y = 0 },
}

hintDesc.METAGAME_HINT_2_5 = {
    flags = "BlockInputToLevel, CloseOnClickSubject, UnblockInputToSubject",
    target = "button_ok",
    subjects = { "button_ok" },
    pointerType = "BottomLeft",
    targetOffset = { x = 0, y = 0 },
}

hintDesc.RACCOON_TIP = {
    flags = "BlockInputToLevel, CloseOnClickAnywhere",
    pointerType = "Auto",
    targetOffset = { x = 0, y = 0 },
}

hintDesc.FIRST_PRODUCT_UNLOCK1 = {
    flags = "BlockInputToLevel, CloseOnClickAnywhere",
    pointerType = "None",
    targetAnchor = "top",
    targetOffset = { x = 0, y = -560 },
    inDialogLayer = true,
}

hintDesc.FIRST_PRODUCT_UNLOCK2 = {
    flags = "BlockInputToLevel, UnblockInputToSubject, CloseOnClickSubject",
    target = "use_Button",
    subjects = { "use_Button", "close" },
    pointerType = "TopRight",
    targetAnchor = "bottom",
    targetOffset = { x = 0, y = 0 },
    inDialogLayer = true,
}

hintDesc.FIRST_PRODUCT_UNLOCK3 = {
    flags = "CloseOnClickAnywhere",
    target = "restock1",
    subjects = { "restock1" },
    targetOffset = { x = 0, y = 0 },
    inDialogLayer = true,
}
