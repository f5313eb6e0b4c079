-- Professor Ysalt and Mister Norvel watch the hall at work, so it works hard: every kind of
-- care, two treatments a patient, a full morning and a fuller afternoon once Mr Gosswin has
-- walked to the window without his frame.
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
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "animation", delay = 6000, name = "gosswinWalks" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 4000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
    },
}
--$$$
