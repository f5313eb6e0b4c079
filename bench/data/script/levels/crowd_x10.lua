-- The research ward with ten times the crowd of the base: thirty patients walking in at once,
-- most of them left waiting for a table.
doRoomFiles("room1")
levelDesc.trigger = { class = "TriggerSystem", triggers = {} }
for i = 1, 30 do
    levelDesc.trigger.triggers[i] = { trigger = "spawn", delay = 0, place = "table", size = 1 }
end
