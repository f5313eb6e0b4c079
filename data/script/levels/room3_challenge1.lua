-- A challenge in the children's ward: beds only. The chairs and washrooms are closed for
-- cleaning, so every child comes to one of the two beds, wanting a cold pack or the soothing
-- drops in either flavour, one after another all day.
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
levelDesc.bandaid = { "Dif1", "Dif2" }
levelDesc.bandaid_start = 0
levelDesc.removal = { "Dif1" }
levelDesc.removal_start = 0
levelDesc.possibleProducts = { "#s3-5", "#s3-6#s3-7", "#s3-6#s3-8" }
levelDesc.customerChances = { children_1 = 2, children_2 = 2, children_3 = 2 }
levelDesc.CustomOrders = {
    { tableName = "station_toilet-1", tableProducts = "" },
    { tableName = "station_toilet_girl-1", tableProducts = "" },
    { tableName = "station_bed-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_bed_girl-1", tableProducts = "#s3-5,#s3-6#s3-7,#s3-6#s3-8" },
    { tableName = "station_chair-1", tableProducts = "" },
    { tableName = "station_chair-2", tableProducts = "" },
}
levelDesc.trigger = {
    class = "TriggerSystem",
    triggers = {
        { trigger = "spawn", delay = 2000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 8000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 9000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 12000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 11000, size = 1, orderSize = 1, place = "bed" },
        { trigger = "spawn", delay = 10000, size = 1, orderSize = 1, place = "bed" },
    },
}
--$$$
