-- The fourth day in the children's ward: biscuit crumbs in the toy cupboard, and something with
-- a striped tail under the beds. Every medicine of the ward is asked for now, and a few children
-- only need the washroom. Around lunch the striped visitor shows himself, and a small rush
-- follows.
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
levelDesc.bandaid = { "Dif1", "Dif2", "Dif1", "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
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
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "animation", delay = 13000, name = "stripedTail" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 4000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
