#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The mouse ward: "mouse1" shows every 20000 ms with a pop of four frames (400 ms).
struct Mice : testsupport::FixtureLevel {
    void load(const char* script = "script/levels/mouse_ward", const char* upgrade = nullptr) {
        newGame(platform::EngineOptions{.seed = 141});
        if (upgrade) run(std::string("player:addUpgrade('") + upgrade + "')");
        loadLevel(script, {"mouse1", "mouse2"});
    }
    bool has(const char* kind, const std::string& line) {
        auto all = of(kind);
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // Up to the first show of mouse1, then into its stay.
    void showFirst() {
        game().advance(20000, 100);
        game().advance(500, 100);
        ASSERT_TRUE(eval("mouse1.visible and mouse1.showing").truthy());
    }
};

}  // namespace

TEST_F(Mice, AMouseHidesUntilItsDelayRunsOut) {
    load();
    EXPECT_FALSE(eval("mouse1.visible or mouse1.showing").truthy());
    EXPECT_TRUE(eval("mouse1.clickable and mouse1.useLargeClickArea").truthy());
    EXPECT_EQ(num("mouse1.isInsidePriority"), 99999);
    EXPECT_EQ(text("mouse1.defaultSection"), "gamescene");
    EXPECT_EQ(num("mouse1.showTimes"), 0);
    EXPECT_EQ(num("mouse1.showDelay"), 20000);
    double shy = num("mouse2.showDelay");
    EXPECT_GE(shy, 25000);
    EXPECT_LE(shy, 60000);
    EXPECT_EQ(num("mouse2.x"), 1450);  // its target position
    EXPECT_EQ(num("mouse2.scoreWhenFound"), 0);
    EXPECT_EQ(num("mouse1.scoreWhenFound"), 100);
}

// Pop up (400 ms), stay 5000 ms, pop down (400 ms); the next show starts 20000 ms after the
// start of the last.
TEST_F(Mice, AShowPopsUpStaysAndHidesAgain) {
    load();
    game().advance(19900, 100);
    EXPECT_FALSE(eval("mouse1.showing").truthy());
    game().advance(100, 100);
    EXPECT_TRUE(eval("mouse1.showing").truthy());
    EXPECT_EQ(num("mouse1.showTimes"), 1);
    EXPECT_EQ(num("mouse1.showDelay"), 20000);  // drawn at the start of the show
    game().advance(100, 100);
    EXPECT_TRUE(has("sound", "mouse_squeak:sound mouse1"));
    EXPECT_TRUE(eval("mouse1.visible").truthy());
    game().advance(5500, 100);
    EXPECT_TRUE(eval("mouse1.visible").truthy());
    game().advance(500, 100);
    EXPECT_FALSE(eval("mouse1.visible or mouse1.showing").truthy());
    game().advance(13800, 100);
    EXPECT_EQ(num("mouse1.showTimes"), 1);
    game().advance(100, 100);
    EXPECT_EQ(num("mouse1.showTimes"), 2);
}

TEST_F(Mice, AFoundMousePaysItsBonusAndFlashesTheIcon) {
    load();
    showFirst();
    double score = num("level.score");
    game().clickOn("mouse1");
    EXPECT_FALSE(eval("mouse1.clickable").truthy());
    EXPECT_TRUE(has("hint", "done mouse"));
    EXPECT_TRUE(has("sound", "mouse:sound mouse1"));
    auto floaters = of("floater");
    ASSERT_EQ(floaters.size(), 1u);
    EXPECT_EQ(floaters[0].rfind("mouse bonus=", 0), 0u) << floaters[0];
    EXPECT_NE(floaters[0].find("bonusScore=100 textId=MOUSE_FOUND x=400 y=470"), std::string::npos)
        << floaters[0];
    EXPECT_EQ(num("level.score"), score + 100);
    EXPECT_TRUE(has("challenge", "onMouseFound mouse1"));
    EXPECT_TRUE(has("player", "mouse found 1"));  // the default manager takes no find
    EXPECT_TRUE(eval("level.foundMouse").truthy());
    EXPECT_EQ(num("level:getChild('gui_mouse').scale"), 0);  // pops back in
    EXPECT_TRUE(has("effect", "flashing start"));
    game().advance(200, 100);
    EXPECT_EQ(num("level:getChild('gui_mouse').scale"), 1);
    // The hit (three frames at 200 ms), then the pop down, and it hides.
    game().advance(1200, 100);
    EXPECT_FALSE(eval("mouse1.visible or mouse1.showing").truthy());
    // A click while it hides counts nothing.
    game().clickOn("mouse1");
    EXPECT_EQ(of("floater").size(), 1u);
}

TEST_F(Mice, AChallengeThatTakesTheFindKeepsItFromTheProfile) {
    load();
    run("level.challengeManager.answers.onMouseFound = true");
    showFirst();
    game().clickOn("mouse1");
    EXPECT_TRUE(has("challenge", "onMouseFound mouse1"));
    EXPECT_TRUE(of("player").empty());
}

TEST_F(Mice, AMouseWithoutABonusShowsOnlyTheText) {
    load();
    run("level:getChild('gui_mouse'):remove()");  // a room whose interface has no mouse icon
    run("mouse2.showDelay = 100");
    game().advance(600, 100);
    game().clickOn("mouse2");
    EXPECT_EQ(of("floater"), (Strings{"mouse textId=MOUSE_FOUND x=1450 y=930"}));
    EXPECT_TRUE(of("effect").empty());
    EXPECT_TRUE(eval("level.foundMouse").truthy());
}

// The shop's mice group: a stay of 7500 ms, and 0.75 of each delay.
TEST_F(Mice, TheShopsMiceUpgradeStaysLongerAndShowsMoreOften) {
    load("script/levels/mouse_ward", "shop_room5_mice");
    EXPECT_EQ(num("mouse1:calcValue('mouseShowTime')"), 7500);
    EXPECT_EQ(num("mouse1.showDelay"), 15000);
    double shy = num("mouse2.showDelay");
    EXPECT_GE(shy, 18750);
    EXPECT_LE(shy, 45000);
    game().advance(15000, 100);
    EXPECT_TRUE(eval("mouse1.showing").truthy());
    game().advance(7900, 100);  // 400 + 7500 up
    EXPECT_TRUE(eval("mouse1.visible").truthy());
    game().advance(500, 100);
    EXPECT_FALSE(eval("mouse1.visible").truthy());
}

// Under meta-difficulty the level's factors replace the shop's.
TEST_F(Mice, MetaDifficultyScalesTheStayAndTheDelay) {
    load("script/levels/mouse_meta_ward", "shop_room5_mice");
    EXPECT_EQ(num("mouse1.mouseShowTime"), 10000);
    EXPECT_EQ(num("mouse1.showDelay"), 10000);
}

TEST_F(Mice, AShowWhileShowingIsAnError) {
    load();
    showFirst();
    EXPECT_EQ(testsupport::errorOf([&] { run("mouse1:doShow()"); }),
              "The mouse was already showing, the show delay is lower than the hide delay.");
}
