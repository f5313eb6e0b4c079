-- The hall's first day, once Tovin is off the walking machine. A gentle opening: the mats and the
-- bicycles, only ice packs, water bottles and the resistance bands, a patient every quarter of a
-- minute and a short queue before lunch.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 2, patient_3 = 2 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 13000, size = 1, orderSize = 1, place = "mat" },
    },
}
--$$$
