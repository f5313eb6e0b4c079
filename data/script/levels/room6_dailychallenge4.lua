-- A daily challenge in the rehabilitation hall: visiting day. Every patient brings a friend who
-- wants a turn as well, so every group is a pair at one of the mats, and the waiting corner
-- fills faster than the mats empty. A short shift of three minutes.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.values.shiftDuration = 180000
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.orderSteps = 1
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3, children_2 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 2, orderSize = 1, place = "mat" },
    },
}
--$$$
