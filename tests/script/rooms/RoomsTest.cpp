// Every shipped room, loaded as a level of its own through the harness: its description and
// defaults build a level, every product it can order comes from a source of the room, and every
// place its products name has a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

std::vector<std::string> shippedRooms() {
    std::vector<std::string> rooms;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VELLAMORE_DATA_DIR) + "/script/rooms"))
        if (e.path().extension() == ".lua") rooms.push_back(e.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// Products of the room that no source, mix of sources or cooker gives; places that products
// name and no table has; settings of products the room does not list. Empty when all is sound.
constexpr const char* kProblems = R"(
local problems = {}
local function say(what) problems[#problems + 1] = what end
local gives, cooks, places = {}, {}, {}
for _, o in ipairs(level:getObjects()) do
    if o.ingredientName ~= nil then
        gives[o.ingredientName] = true
        local to = o.notifyObjectId and level:getObject(o.notifyObjectId)
        if to ~= nil and to.productAppend ~= nil then cooks[o.ingredientName .. "." .. to.productAppend] = true end
    end
    if o.tablePlace ~= nil then places[o.tablePlace] = true end
end
local listed = {}
for _, p in ipairs(levelDesc.possibleProducts) do
    listed[p] = true
    local parts, whole = 0, true
    for part in string.gmatch(p, "#[^#]+") do
        parts = parts + 1
        if not gives[part] then whole = false end
    end
    if not (gives[p] or cooks[p] or (parts > 1 and whole)) then say("no source for " .. p) end
    if levelDesc.productSettings[p] == nil then say("no settings for " .. p) end
end
for p, s in pairs(levelDesc.productSettings) do
    if not listed[p] then say("settings for an unlisted " .. p) end
    for _, key in ipairs({ "canOrderPlaces", "mustOrderPlaces" }) do
        for _, place in ipairs(s[key] or {}) do
            if not places[place] then say(p .. " asks for a missing place " .. place) end
        end
    end
end
return table.concat(problems, "; ")
)";

struct ShippedRoom : testsupport::FixtureLevel, ::testing::WithParamInterface<std::string> {
    void load(const std::string& room) {
        newGame();
        // Only the shipped data, under a root that holds just the loading script: the fixtures'
        // own rooms of the same names stay out.
        engine::setDataRoots(st(), {std::string(VELLAMORE_FIXTURES) + "/shipped"});
        st().setGlobal("roomUnderTest", st().str(room));
        platform::LevelSetup setup;
        setup.script = "script/levels/shipped_room";
        setup.tuning = true;
        level = game().loadLevel(setup);
    }
};

TEST(Rooms, TheHospitalShipsItsSixRoomsAndFourSceneRooms) {
    std::vector<std::string> want = {"hospital_lobby", "intro_scene", "metagameroom", "outro_scene",
                                     "room1",          "room2",       "room3",        "room4",
                                     "room5",          "room6"};
    EXPECT_EQ(shippedRooms(), want);
    for (const std::string& room : want)
        EXPECT_TRUE(std::filesystem::exists(std::string(VELLAMORE_DATA_DIR) +
                                            "/script/rooms/defaults/" + room + "_defaults.lua"))
            << room;
}

TEST_P(ShippedRoom, LoadsAndServesWhatItsPatientsCanOrder) {
    load(GetParam());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(text("hero.name"), "merevinn");
    EXPECT_EQ(text("(function() " + std::string(kProblems) + " end)()"), "");
    // A room a shift plays in has its register and counter; a scene room treats nobody.
    if (GetParam().rfind("room", 0) == 0) {
        EXPECT_EQ(text("level:getObject('register') ~= nil and level:getObject('counter') ~= nil"),
                  "true");
        EXPECT_GT(num("#levelDesc.possibleProducts"), 0);
    } else {
        EXPECT_EQ(num("#levelDesc.possibleProducts"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRoom, ::testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
