-- A daily challenge in the rehabilitation hall: rush hour. Patients arrive twice as fast as on
-- an ordinary day, one every five seconds at the mats and the bicycles, through a short shift of
-- three minutes: one treatment each, but never a moment to stand still.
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
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
    },
}
--$$$
