-- Challenge: the mats only, in pairs. The bicycles are away for mending and the exercise
-- class has come in twos: two patients at every mat, two treatments each, and only the
-- mats' care on the list.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 6000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 2, orderSize = 2, place = "mat" },
    },
}
--$$$
