-- Weylin's flowers on the window sill and Pirra's last day, hopping. Children from the ward
-- come down with her, and their orders are short but they do not like to wait.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4", "#s6-5#s6-4", "#s6-6" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 2, patient_3 = 2, children_2 = 2 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "animation", delay = 6000, name = "noCrutches" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 2, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 2, place = "mat" },
    },
}
--$$$
