-- Weylin's plan in colours, and Pirra back from the children's ward out of her plaster. The
-- support bandage joins the ice packs, bands and water bottles; a steady day of single orders
-- with a little queue after Pirra's race is agreed.
doRoomFiles("room6")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

--$$$
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.orderSteps = 1
levelDesc.possibleProducts = { "#s6-1", "#s6-2", "#s6-3", "#s6-4" }
levelDesc.customerChances = { patient_1 = 3, patient_2 = 3, patient_3 = 2, children_2 = 1 }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "animation", delay = 8000, name = "pirraIsBack" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 5000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "mat" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "bike" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 2, place = "mat" },
    },
}
--$$$
