-- A challenge in the children's ward: short patience. It is the morning of the school trip,
-- and every child is in a hurry to be off: the hearts run out a quarter sooner than on other
-- days, so nobody can be kept waiting long.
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
levelDesc.values.maxTraySize = 3
levelDesc.autoStartShift = true
levelDesc.skipCounter = false
levelDesc.minigames = { "bandaid", "removal" }
levelDesc.bandaid = { "Dif2", "Dif1", "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
levelDesc.values.heartDuration = 6000
levelDesc.possibleProducts = {
    "#s3-2", "#s3-4", "#s3-5", "#s3-6#s3-7", "#s3-6#s3-8", "character5", "characterch3removal",
}
levelDesc.productSettings["character5"] = { complexity = "medium", canOrderPlaces = { "chair" } }
levelDesc.customerChances = { children_1 = 2, children_2 = 2, children_3 = 1 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_chair-1", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
    { tableName = "station_chair-2", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
