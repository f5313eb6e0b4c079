-- Floater styles by id, and the sound lists beside them. Colours are {r, g, b} pairs of inner and
-- border colour with channels n/255, written out as decimals (the 0..255 triple in the comment).
-- The request rules are the engine's, in src/platform/level/Floaters.cpp.

deliveryCoinJumpSounds = { "coin1:sound" }
deliveryCountingSounds = { "count1:sound" }
checkoutCoinJumpSounds = { "patient_checked_out:sound" }

floaters = floaters or {}

floaters.generic = {
    font = "main_stroke_font:fonts",
    textSize = 70,
    fontColor = {
        { r = 0.6313725490196078, g = 1.0, b = 0.0 }, -- 161, 255, 0
        { r = 0.14901960784313725, g = 0.3607843137254902, b = 0.023529411764705882 }, -- 38, 92, 6
    },
    bonus = {
        textId = "EVENT_SCORE_ALL_DONE_FMT",
        fontColor = {
            { r = 1.0, g = 0.8823529411764706, b = 0.058823529411764705 }, -- 255, 225, 15
            { r = 0.6666666666666666, g = 0.3137254901960784, b = 0.0 }, -- 170, 80, 0
        },
    },
    coinJump = {
        -- The one coin-jump setup every style shares.
        setup = {
            image = "rotating_coin:ui",
            minHeight = 1200,
            maxHeight = 1600,
            duration = 1000,
            scaleUpDuration = 120,
            scaleDownDuration = 400,
            startScale = 0.0,
            midScale = 3.0,
            endScale = 0.6,
            theFrameTime = 10,
        },
        tailEffect = "deliver_full_order",
    },
}
floaters.generic.sounds = deliveryCoinJumpSounds

floaters.fullOrder = {
    font = "main_stroke_font:fonts",
    textSize = 60,
    lineHeight = 50,
    textId = "DELIVER_FULL_ORDER",
    fontColor = {
        { r = 0.22745098039215686, g = 0.9176470588235294, b = 1.0 }, -- 58, 234, 255
        { r = 0.058823529411764705, g = 0.3137254901960784, b = 0.5058823529411764 }, -- 15, 80, 129
    },
    bonus = {
        textId = "DELIVER_FULL_ORDER_FMT",
        fontColor = {
            { r = 1.0, g = 0.8823529411764706, b = 0.058823529411764705 }, -- 255, 225, 15
            { r = 0.6666666666666666, g = 0.3137254901960784, b = 0.0 }, -- 170, 80, 0
        },
    },
    coinJump = { delay = 0, tailEffect = "deliver_full_order" },
}
floaters.fullOrder.sounds = deliveryCoinJumpSounds
floaters.fullOrder.coinJump.setup = floaters.generic.coinJump.setup

floaters.deliverCombo = {
    font = "main_stroke_font:fonts",
    textSize = 70,
    lineHeight = 50,
    textId = "DELIVER_COMBO",
    fontColor = {
        { r = 0.9294117647058824, g = 0.6549019607843137, b = 0.996078431372549 }, -- 237, 167, 254
        { r = 0.42745098039215684, g = 0.09019607843137255, b = 0.023529411764705882 }, -- 109, 23, 6
    },
    bonus = {
        textId = "DELIVER_COMBO_FMT",
        fontColor = {
            { r = 1.0, g = 0.8823529411764706, b = 0.058823529411764705 }, -- 255, 225, 15
            { r = 0.6666666666666666, g = 0.3137254901960784, b = 0.0 }, -- 170, 80, 0
        },
    },
    extraText = {
        location = { x = 10, y = 0 },
        textSize = 140,
        textId = "DELIVER_COMBO_EXTRA_FMT",
        fontColor = {
            { r = 0.9294117647058824, g = 0.6549019607843137, b = 0.996078431372549 }, -- 237, 167, 254
            { r = 0.42745098039215684, g = 0.09019607843137255, b = 0.023529411764705882 }, -- 109, 23, 6
        },
    },
    coinJump = { delay = 0, tailEffect = "deliver_combo" },
}
floaters.deliverCombo.sounds = deliveryCoinJumpSounds
floaters.deliverCombo.coinJump.setup = floaters.generic.coinJump.setup

floaters.quickBonus = {
    font = "main_stroke_font:fonts",
    textSize = 35,
    textId = "QUICK_TREATMENT_ID",
    fontColor = {
        { r = 0.0, g = 1.0, b = 0.0 }, -- 0, 255, 0
        { r = 0.0, g = 0.5019607843137255, b = 0.0 }, -- 0, 128, 0
    },
    coinJump = { delay = 0, tailEffect = "heart_trail" },
}
floaters.quickBonus.coinJump.setup = floaters.generic.coinJump.setup

floaters.ostrand_request = {
    font = "main_stroke_font:fonts",
    textSize = 50,
    textId = "MINIGAME_BONUS",
    fontColor = {
        { r = 0.9294117647058824, g = 0.6549019607843137, b = 0.996078431372549 }, -- 237, 167, 254
        { r = 0.42745098039215684, g = 0.09019607843137255, b = 0.023529411764705882 }, -- 109, 23, 6
    },
    extraText = {
        textId = "MINIGAME_BONUS_FMT",
        fontColor = {
            { r = 1.0, g = 0.8823529411764706, b = 0.058823529411764705 }, -- 255, 225, 15
            { r = 0.6666666666666666, g = 0.3137254901960784, b = 0.0 }, -- 170, 80, 0
        },
    },
    coinJump = { delay = 0, tailEffect = "heart_trail" },
}
floaters.ostrand_request.sounds = deliveryCoinJumpSounds
floaters.ostrand_request.coinJump.setup = floaters.generic.coinJump.setup

-- The level's reservation success (the request brings its text and bonus keys).
floaters.reservationSuccess = {
    font = "main_stroke_font:fonts",
    textSize = 60,
    lineHeight = 50,
    textId = "RESERVATION_SUCCESS",
    fontColor = {
        { r = 0.22745098039215686, g = 0.9176470588235294, b = 1.0 }, -- 58, 234, 255
        { r = 0.058823529411764705, g = 0.3137254901960784, b = 0.5058823529411764 }, -- 15, 80, 129
    },
    bonus = {
        textId = "RESERVATION_SUCCESS_FMT",
        fontColor = {
            { r = 1.0, g = 0.8823529411764706, b = 0.058823529411764705 }, -- 255, 225, 15
            { r = 0.6666666666666666, g = 0.3137254901960784, b = 0.0 }, -- 170, 80, 0
        },
    },
    coinJump = { delay = 0, tailEffect = "deliver_full_order" },
}
floaters.reservationSuccess.sounds = deliveryCoinJumpSounds
floaters.reservationSuccess.coinJump.setup = floaters.generic.coinJump.setup

-- The same record as generic under three more ids, so they always look alike.
floaters.eventItemDone = floaters.generic
floaters.eventDone = floaters.generic
floaters.mouse = floaters.generic

-- Not a style: the colour pair of floaters that show zero.
floaters.zeroFloaterColor = {
    { r = 1.0, g = 0.5019607843137255, b = 0.5019607843137255 }, -- 255, 128, 128
    { r = 1.0, g = 0.0, b = 0.0 }, -- 255, 0, 0
}
