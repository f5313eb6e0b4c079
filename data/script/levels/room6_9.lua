-- The day before the surprise. The whole hospital drops in to plan it, which keeps nobody
-- from being ill: a full list, two rushes, the second just after the plotting.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "animation", delay = 8000, name = "planningTheSurprise" },
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
    },
}
--$$$
