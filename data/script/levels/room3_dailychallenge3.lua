-- Daily challenge in the children's ward: the covered tray. Today nearly every child wants the
-- soothing drops, the cherry or the mint, mixed on the tray from the base and the flavour, and
-- the chairs ask for them as well as the beds: with two drops half-made on a tray of four, keep
-- track of which base has had its flavour before the next one goes in.
doRoomFiles("room3")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Bed four is on its legs today; nothing on the ward is broken.
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.name ~= "fix_obj1" then working[#working + 1] = desc end
end
levelDesc.objects = working

--$$$
levelDesc.values.maxTraySize = 4
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "bandaid", "removal" }
levelDesc.bandaid = { "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
levelDesc.values.shiftDuration = 150000
levelDesc.orderSteps = 2
levelDesc.possibleProducts = { "#s3-2", "#s3-5", "#s3-6#s3-7", "#s3-6#s3-8" }
levelDesc.productSettings["#s3-6#s3-7"] = { complexity = "simple",
                                              canOrderPlaces = { "bed", "chair" } }
levelDesc.productSettings["#s3-6#s3-8"] = { complexity = "simple",
                                              canOrderPlaces = { "bed", "chair" } }
levelDesc.customerChances = { children_1 = 2, children_2 = 2, children_3 = 2 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_chair-1", tableProducts = "#s3-2,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_chair-2", tableProducts = "#s3-2,#s3-6#s3-7,#s3-6#s3-8" },
}
treatment_check_c1 = { steps = { { "" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
    },
}
--$$$
