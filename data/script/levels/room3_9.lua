-- The ninth day in the children's ward: the brothers go home, and the raccoon turns up asleep
-- in the laundry basket, which brings the whole ward out to look. Two treatments for each child
-- again, steady through the day, and a busy half hour after the raccoon; the tray holds four.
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
levelDesc.bandaid = { "Dif2", "Dif2", "Dif1", "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif2", "Dif1", "Dif2" }
levelDesc.removal_start = 0
levelDesc.orderSteps = 2
levelDesc.possibleProducts = {
    "#s3-2", "#s3-4", "#s3-5", "#s3-6#s3-7", "#s3-6#s3-8", "character5", "characterch3removal",
}
levelDesc.productSettings["character5"] = { complexity = "medium", canOrderPlaces = { "chair" } }
levelDesc.customerChances = { children_1 = 2, children_2 = 2, children_3 = 2 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_chair-1", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
    { tableName = "station_chair-2", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
}
treatment_check_c1 = { steps = { { "" } } }
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "animation", delay = 14000, name = "laundryBasket" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 7000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
    },
}
--$$$
