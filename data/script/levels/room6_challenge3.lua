-- Challenge: long orders. Every patient has three treatments to get through, one after the
-- other, with all of the hall's care on the list: fewer patients, and each of them stays a
-- long while.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.orderSteps = 3
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bike" },
    },
}
--$$$
