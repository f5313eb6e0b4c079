// The game's own data in the harness: the shipped files of a folder, a game that reads the
// shipped data alone (with tests/fixtures/shipped before it, for the few levels the tests add),
// and the script helper that says whether the level's room gives a product.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "play/Play.h"
#include "support/FixtureLevel.h"

namespace testsupport {

// The names of the shipped files of a data folder ("script/rooms") that end in `suffix`, without
// it, in name order.
inline std::vector<std::string> shippedFiles(const std::string& folder,
                                             const std::string& suffix = ".lua") {
    std::vector<std::string> names;
    std::filesystem::path dir = std::filesystem::path(VELLAMORE_DATA_DIR) / folder;
    if (!std::filesystem::exists(dir)) return names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::string file = e.path().filename().string();
        if (e.is_regular_file() && file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// `servable(name)`: true when a source of the level gives the product, its parts come from
// sources (a mix made on the tray), or a source feeds a cooker that makes it.
constexpr const char* kServable = R"(
function servable(p)
    local gives, cooks = {}, {}
    for _, o in ipairs(level:getObjects()) do
        if o.ingredientName ~= nil then
            gives[o.ingredientName] = true
            local to = o.notifyObjectId and level:getObject(o.notifyObjectId)
            if to ~= nil and to.productAppend ~= nil then
                cooks[o.ingredientName .. "." .. to.productAppend] = true
            end
        end
    end
    local parts, whole = 0, true
    for part in string.gmatch(p, "#[^#]+") do
        parts = parts + 1
        if not gives[part] then whole = false end
    end
    return gives[p] == true or cooks[p] == true or (parts > 1 and whole)
end
)";

struct ShippedGame : FixtureLevel {
    void start() {
        newGame();
        engine::setDataRoots(st(), {std::string(VELLAMORE_FIXTURES) + "/shipped"});
    }
    // A level of script/levels as the map plays it, with `servable` defined.
    vm::Table* load(const std::string& name) {
        level = game().loadLevel(play::levelSetup(name));
        run(kServable);
        return level;
    }
    // Plays on until the level has closed, at most `ms` more.
    void playOut(int64_t ms = 400000) {
        for (int64_t t = 0; t < ms && platform::shiftPhase(level) != platform::ShiftPhase::Closed;
             t += 1000)
            game().advance(1000, 16);
    }
};

}  // namespace testsupport
