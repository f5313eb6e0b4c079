-- The first day in the children's ward: Tovin brings Merevinn to a ward whose doctors are off
-- with flu. A gentle morning at the chairs and beds: syrup and ointment, cold packs, plasters and
-- splinters; the drops and the washrooms wait for another day. Ilsed comes by on her round,
-- and then every call bell on the ward rings at once: five children in a row.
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
levelDesc.bandaid = { "Dif1", "Dif1", "Dif1" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
levelDesc.possibleProducts = { "#s3-2", "#s3-4", "#s3-5", "character5", "characterch3removal" }
levelDesc.productSettings["#s3-5"] = { complexity = "medium", canOrderPlaces = { "bed" } }
levelDesc.customerChances = { children_1 = 3, children_2 = 2, children_3 = 2 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5" },
    { tableName = "station_chair-1", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
    { tableName = "station_chair-2", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "animation", delay = 14000, name = "callBells" },
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 2500, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 2500, size = 1, orderSize = 1, place = "chair" },
        { trigger = "animation", delay = 30000, name = "afterTheBells" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
    },
}
--$$$
