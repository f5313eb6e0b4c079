-- Daily challenge in the children's ward: the rush. A school trip has come down with the same
-- bug, and the children arrive twice as fast as on an ordinary day, one every six seconds for
-- the first hundred seconds of a short shift of two and a half minutes. One treatment each.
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
levelDesc.bandaid = { "Dif2", "Dif2", "Dif1" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif2" }
levelDesc.removal_start = 0
levelDesc.values.shiftDuration = 150000
levelDesc.orderSteps = 1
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
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 6000, size = 1, orderSize = 1, place = "chair" },
    },
}
--$$$
