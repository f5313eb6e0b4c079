-- The research ward with three patients walking in at once and nobody to see to them, for the
-- crowd benchmark's base.
doRoomFiles("room1")
levelDesc.trigger = { class = "TriggerSystem", triggers = {} }
for i = 1, 3 do
    levelDesc.trigger.triggers[i] = { trigger = "spawn", delay = 0, place = "table", size = 1 }
end
