-- Daily challenge in the children's ward: the mice have moved in. Three of them peep out now
-- and then, under the girls' bed, at the far end of the medicine trolley and by the washroom
-- doors: catch each one while it shows, and keep the children happy at the same time. A short
-- shift of two and a half minutes, one treatment each.
doRoomFiles("room3")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Bed four is on its legs today; nothing on the ward is broken.
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.name ~= "fix_obj1" then working[#working + 1] = desc end
end
levelDesc.objects = working

-- Today's mice, each in its own corner of the ward, worth fifty points a catch.
local mice = {
    { class = "Mouse", name = "mouse1", x = 150, y = 1450, width = 80, height = 60,
      minShowDelay = 18000, maxShowDelay = 32000, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse2", x = 2350, y = 180, width = 80, height = 60,
      minShowDelay = 22000, maxShowDelay = 36000, scoreWhenFound = 50 },
    { class = "Mouse", name = "mouse3", x = 1750, y = 1450, width = 80, height = 60,
      minShowDelay = 20000, maxShowDelay = 34000, scoreWhenFound = 50 },
}
for _, mouse in ipairs(mice) do
    levelDesc.objects[#levelDesc.objects + 1] = mouse
end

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
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "toilet",
          customOrder = treatment_check_c1 },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "chair" },
    },
}
--$$$
