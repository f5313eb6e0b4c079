-- The balance board's first day, and a gentler list for it: fewer patients, longer visits. The
-- warming gel comes in, rubbed on at the mats before the bandage goes over it, mixed on the
-- tray. Peskel comes down with Tovin's results in the middle of the morning.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.customerChances = { patient_1 = 2, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "animation", delay = 10000, name = "bloodResults" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 2, place = "mat" },
    },
}
--$$$
