-- The morning Tovin will not get up. A slow start while Merevinn talks him round, then, once
-- he is doing his exercises, the afternoon list comes in a rush: five patients in half a
-- minute, and a steady stream after them.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "animation", delay = 8000, name = "heGetsUp" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 6000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
    },
}
--$$$
