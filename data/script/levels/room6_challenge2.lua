-- Challenge: the bicycles only. The mats are being cleaned, so every patient rides, and every
-- rider wants a towel with the bandage or the water: keep the two bicycles turning and the
-- towel cart filled.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s6-1", "#s6-3", "#s6-4", "#s6-6" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 2, place = "bike" },
    },
}
--$$$
