-- The research ward filled up to 4000 objects with crates stacked along the walls, for the room
-- load benchmark.
doRoomFiles("room1")
local objects = levelDesc.objects
local have = #objects
for i = have + 1, 4000 do
    objects[i] = { class = "Object", name = "crate" .. i, baseAnimation = "crate",
                   x = 100 + (i % 40) * 50, y = 100 + (math.floor(i / 40) % 25) * 50, clickable = false }
end
