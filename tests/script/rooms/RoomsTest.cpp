// Every shipped room, loaded as a level of its own through the harness: its description and
// defaults build a level, every product it can order comes from a source of the room, and every
// place its products name has a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ShippedData.h"

namespace {

std::vector<std::string> shippedRooms() {
    return testsupport::shippedFiles("script/rooms");
}

// Products of the room that no source, mix of sources or cooker gives; places that products
// name and no table has; settings of products the room does not list. Empty when all is sound.
constexpr const char* kProblems = R"(
local problems = {}
local function say(what) problems[#problems + 1] = what end
local places = {}
for _, o in ipairs(level:getObjects()) do
    if o.tablePlace ~= nil then places[o.tablePlace] = true end
end
local listed = {}
for _, p in ipairs(levelDesc.possibleProducts) do
    listed[p] = true
    if not servable(p) then say("no source for " .. p) end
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

// The room alone, on the shipped data (the fixtures' own rooms of the same names stay out).
struct ShippedRoom : testsupport::ShippedGame, ::testing::WithParamInterface<std::string> {
    void loadRoom(const std::string& room) {
        start();
        st().setGlobal("roomUnderTest", st().str(room));
        load("shipped_room");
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
    loadRoom(GetParam());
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

TEST_F(ShippedRoom, TheIntroDriveRainsInsideItsMasks) {
    loadRoom("intro_scene");
    for (int i = 0; i < 20; ++i) {
        run("p = level:getPointInMask('rainsplash')");
        EXPECT_GE(num("p.y"), 1000);
        EXPECT_LE(num("p.y"), 1500);
        EXPECT_GE(num("p.x"), 0);
        EXPECT_LE(num("p.x"), 2427);
    }
    EXPECT_EQ(text("level:getPointInMask('snow')"), "nil");
    for (const char* name : {"fetch1", "fetch5", "car_door", "pump2", "pump3", "jacket", "bag_open",
                             "rain", "raindrop", "raindrop copy 3", "rainsplash copy 1"})
        EXPECT_EQ(text("level:getSpriteExt('" + std::string(name) + "') ~= nil"), "true") << name;
}

TEST_F(ShippedRoom, TheCorridorHoldsTovinAndTheThreeStoryGestures) {
    loadRoom("outro_scene");
    EXPECT_EQ(text("level:getObject('tovin').className"), "PimCharacter");
    EXPECT_EQ(text("level:getObject('story_gesture_rub1').className"), "SpecialStationRub");
    EXPECT_EQ(text("level:getObject('story_gesture_hold1').className"), "SpecialStationHold");
    EXPECT_EQ(text("level:getObject('story_gesture_tap1').className"), "SpecialStationTap");
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRoom, ::testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
