-- Haskel's visit, and his three minutes on the hardest setting. The towel cart comes into use:
-- every cyclist wants a towel, and the orderly keeps the cart filled from the linen shelf. Two
-- patients at a mat now and then, and a short rush while Tovin laughs.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-6" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 2 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "animation", delay = 6000, name = "haskelOnTheBicycle" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
    },
}
--$$$
