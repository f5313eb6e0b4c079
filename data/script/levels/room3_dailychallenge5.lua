-- Daily challenge in the children's ward: visiting day. Every child brings a friend from the
-- playground, who sits on the stool pulled up beside the bed or chair and keeps them company:
-- twice the children in the waiting corner, the hearts of both to mind, and every pair pays
-- together. A short shift of two and a half minutes.
doRoomFiles("room3")
levelDesc = levelDesc or {}
levelDesc.hasEventBar = true

-- Bed four is on its legs today; nothing on the ward is broken. A visitor's stool
-- stands beside every bed and chair.
local working = {}
for _, desc in ipairs(levelDesc.objects) do
    if desc.place == "bed" or desc.place == "chair" then
        desc.chairs = { { x = 0, y = 0 }, { x = 110, y = 20 } }
    end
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
levelDesc.groupSizeChances = {
    bed = { [2] = 1 },
    chair = { [2] = 1 },
    toilet = { [1] = 1 },
    counter = { [2] = 1 },
}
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
        { trigger = "spawn", delay = 2000, size = 2, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "chair" },
        { trigger = "spawn", delay = 11000, size = 2, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 2, orderSize = 1, place = "chair" },
    },
}
--$$$
