-- A daily challenge in the rehabilitation hall: orders to remember. Patients come in pairs to
-- the mats, and each of them asks for two things at every step, in two steps: keep straight
-- who wanted what, and which step each is on, through a short shift of three minutes.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.values.shiftDuration = 180000
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4" }
levelDesc.orderSteps = 2
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3, children_2 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 8000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 16000, size = 2, orderSize = 2, place = "mat" },
    },
}
--$$$
