// The ward of room objects (tests/fixtures/data/script/levels/room_objects_ward), seeded, with
// the bell that notes every trigger it hears: "<trigger> <its name> <character name>".
#pragma once

#include <string>

#include "engine/ClassSystem.h"
#include "support/FixtureLevel.h"

namespace testsupport {

struct RoomObjectsWard : FixtureLevel {
    // A fresh ward; `before` runs first (a purchase, say).
    void loadWard(const std::string& before = "") {
        newGame(platform::EngineOptions{.seed = 145});
        engine::deriveScriptClass(st(), "Bell", "Object");
        run(R"(getClass("Bell").handleTrigger = function(self, trigger, meta)
                   note(trigger, meta.name, meta.characterName)
               end)");
        if (!before.empty()) run(before);
        loadLevel("script/levels/room_objects_ward");
    }
};

}  // namespace testsupport
