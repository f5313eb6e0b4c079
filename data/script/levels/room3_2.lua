-- The second day in the children's ward: Pirra's leg itches inside its plaster and her father
-- has a question for every answer. A short, quiet day; the nurse's soothing drops come in, cherry
-- flavour only, for the children in the beds.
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
levelDesc.bandaid = { "Dif1", "Dif1", "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
levelDesc.possibleProducts = {
    "#s3-2", "#s3-4", "#s3-5", "#s3-6#s3-7", "character5", "characterch3removal",
}
levelDesc.productSettings["#s3-6#s3-7"] = { complexity = "medium", canOrderPlaces = { "bed" } }
levelDesc.customerChances = { children_1 = 2, children_2 = 2, children_3 = 3 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5,#s3-6#s3-7" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5,#s3-6#s3-7" },
    { tableName = "station_chair-1", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
    { tableName = "station_chair-2", tableProducts = "#s3-2,#s3-4,character5,characterch3removal" },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 3000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 16000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 14000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 15000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
