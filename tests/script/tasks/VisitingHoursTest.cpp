#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// Visiting hours (tests/fixtures/data/script/animations/visiting_hours.lua) in the research
// ward: Bramo at (100, 600), the table's first chair at (540, 500), Merevinn at (10, 20), the
// orderly at (900, 300) away from his post (1000, 400), the wheel turning at 30 degrees a second
// with a cart every 60 degrees.
struct VisitingHours : testsupport::StoryLevel {
    void SetUp() override {
        newGame();
        cutscenes = "script/animations/visiting_hours";
        loadLevel("script/levels/visiting_hours", {"merevinn", "bramo", "orderly", "ferris"});
        game().runCutscene("visitingHours");
        game().advance(10, 10);
        run("peskel = level:getCharacter('peskel')");
    }
    bool saw(const char* kind, const std::string& line) {
        for (const std::string& l : of(kind))
            if (l == line) return true;
        return false;
    }
    bool dialogOpen() { return eval("scene:getChild('curtainChoice') ~= nil").truthy(); }
    // Where the last task of the cutscene leaves each actor, played or skipped.
    void expectTheEnd(const char* colour) {
        EXPECT_EQ(num("merevinn.x"), 410);
        EXPECT_EQ(num("merevinn.y"), 220);
        EXPECT_EQ(text("merevinn.direction"), "up");
        EXPECT_EQ(num("orderly.x"), 1000);
        EXPECT_EQ(num("orderly.y"), 400);
        EXPECT_TRUE(eval("peskel.overhead == nil").truthy());
        EXPECT_TRUE(eval("peskel.__deleted").truthy());
        EXPECT_EQ(num("peskel.x"), 100);
        EXPECT_EQ(num("peskel.y"), 900);
        EXPECT_EQ(text("ferris.wheelState"), "blocked");
        EXPECT_EQ(num("ferris.r"), 0);
        EXPECT_EQ(num("ferris.rSpeed"), 0);
        EXPECT_EQ(num("level:getSpriteExt('ferris_cart1').y"), 300);  // cart 1 at the bottom
        EXPECT_EQ(text("player:getUpgradeSelection('room1_curtains')"), colour);
        EXPECT_TRUE(saw("appearance", std::string("merevinn +curtains=") + colour));
        EXPECT_TRUE(eval("bramo.station == nil").truthy());
        EXPECT_TRUE(eval("level:getSpriteExt('table_research_table-2_chair1'):getOccupant() == nil")
                        .truthy());
        EXPECT_EQ(num("bramo.x"), 540);
        EXPECT_FALSE(eval("level:isInStoryMode()").truthy());
    }
};

}  // namespace

TEST_F(VisitingHours, SeatsShowsWalksAsksAndStopsTheWheel) {
    until("bramo.station ~= nil");
    EXPECT_EQ(num("bramo.x"), 540);
    EXPECT_EQ(num("bramo.y"), 500);
    EXPECT_EQ(text("bramo.station.name"), "table_research_table-2");
    EXPECT_TRUE(saw("overhead", "peskel icon#s0-1:intro_scene balloon"));

    // Merevinn walks at 700 px/s and ends exactly on her target, facing the window.
    until("merevinn.x ~= 10");
    game().advance(300, 10);
    EXPECT_GT(num("merevinn.x"), 10);
    EXPECT_LT(num("merevinn.x"), 410);
    until("merevinn.x == 410 and merevinn.y == 220");
    EXPECT_EQ(text("merevinn.direction"), "up");

    // The orderly walks back to his post; then the choice waits for the player, the icon still
    // over Peskel.
    until("orderly.x == 1000 and orderly.y == 400");
    until("scene:getChild('curtainChoice') ~= nil");
    game().advance(3000, 10);
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(eval("peskel.overhead ~= nil and peskel.overhead.visible").truthy());
    EXPECT_EQ(text("ferris.wheelState"), "turning");
    game().clickOn("option2");
    EXPECT_EQ(of("option"), (Strings{"curtainChoice offers 2", "curtainChoice _green"}));
    EXPECT_FALSE(dialogOpen());

    // The icon goes with its animation; the wheel brakes onto the next cart stop and stands.
    until("peskel.overhead == nil");
    EXPECT_TRUE(saw("overhead", "peskel off animated"));
    until("ferris.wheelState == 'blocked'", 8000);
    Strings wheel = of("wheel");
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].rfind("ferris stopping at ", 0), 0u);
    EXPECT_EQ(wheel[1], "ferris stopped at " + wheel[0].substr(19));
    double stop = std::stod(wheel[0].substr(19));
    EXPECT_EQ(static_cast<int>(stop) % 60, 0);

    until("peskel.__deleted");
    until("not level:isInStoryMode()");
    expectTheEnd("_green");
}

TEST_F(VisitingHours, SkippedMidwayLeavesEveryActorWhereItsLastTaskPutsIt) {
    until("merevinn.x ~= 10");
    game().advance(200, 10);
    game().clickOn("storySkipButton");

    // The walks land at once; the choice still waits for the player.
    EXPECT_EQ(num("merevinn.x"), 410);
    EXPECT_EQ(text("merevinn.direction"), "up");
    EXPECT_EQ(num("orderly.x"), 1000);
    EXPECT_EQ(text("bramo.station.name"), "table_research_table-2");
    game().advance(2000, 10);
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(eval("level:isInStoryMode()").truthy());
    game().clickOn("option1");
    game().advance(50, 10);

    // The rest ran skipped: the icon went without its animation, the wheel was put at rest.
    EXPECT_TRUE(saw("overhead", "peskel off"));
    EXPECT_FALSE(saw("overhead", "peskel off animated"));
    expectTheEnd("_blue");
}
