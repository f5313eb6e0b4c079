-- Challenge: the morning rush. The whole hall turns up at once, three waves of six patients a
-- second apart with a breather between them; only the first day's care, ice packs, bands and
-- water bottles, one at a time.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 3 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 40000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 40000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 1000, size = 1, orderSize = 2, place = "mat" },
    },
}
--$$$
