// The walking-off patient on the attention ward (moved by his anchor's offset as he is made): with
// his bar at 15 % he sets off for the door at 100 px/s; a click that lifts the bar back to the
// threshold brings him back at 250 px/s, and his arrival at the door loses the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kTick = 100;

struct WalkingOff : testsupport::FixtureLevel {
    void load(const std::string& bar = "") {
        newGame();
        run("attentionClass = 'RequestAttentionObjectR3'; attentionNames = { 'grandpa' }; "
            "attentionBar = { leavePosition = { x = 1400, y = 500 }" +
            (bar.empty() ? "" : ", " + bar) + " }");
        loadLevel("script/levels/attention_ward", {"grandpa"});
        for (int i = 0; i < 100 && !eval("grandpa.enableDecreasing").truthy(); ++i)
            play(kTick);
    }
    void play(int ms) { game().advance(ms, kTick); }
    double x() { return num("grandpa.x"); }
    bool leaving() { return !eval("grandpa.leavingTask").isNil(); }
};

TEST_F(WalkingOff, HeSetsOffAtFifteenPercentAndAClickBringsHimBack) {
    load();
    play(25300);  // 0.85 drained, with the turn's first frame
    EXPECT_FALSE(leaving());
    play(2 * kTick);
    EXPECT_TRUE(leaving());
    EXPECT_EQ(of("sound"), Strings{"balloon_pops_up grandpa volume 1"});
    double from = x();
    play(1000);
    EXPECT_NEAR(x() - from, 100, 10);
    EXPECT_EQ(text("grandpa.clickable"), "true");  // his turn goes on while he walks
    run("grandpa.currentBarLevel = 0.03");
    game().clickOn("grandpa");  // 0.13: not enough
    EXPECT_TRUE(leaving());
    game().clickOn("grandpa");  // 0.23
    EXPECT_FALSE(leaving());
    EXPECT_EQ(text("grandpa.clickable"), "false");
    double away = x();
    play(400);
    EXPECT_NEAR(away - x(), 100, 10);
    play(1000);
    EXPECT_EQ(x(), num("grandpa.startLocation.x"));
    EXPECT_EQ(text("grandpa.baseAnimation"), "bastol_disguise_hat_off_confused");
    EXPECT_EQ(text("grandpa.enableDecreasing"), "true");  // the next turn, his again
    EXPECT_EQ(text("event.completed"), "false");
}

TEST_F(WalkingOff, CalledBackExactlyAtTheThresholdHeSetsOffAgainNextTick) {
    load("leavingPercentage = 25, barClickIncrease = 12.5");
    play(22600);
    EXPECT_TRUE(leaving());
    run("grandpa.currentBarLevel = 0.125");
    game().clickOn("grandpa");
    EXPECT_EQ(num("grandpa.currentBarLevel"), 0.25);
    EXPECT_FALSE(leaving());
    play(kTick);
    EXPECT_TRUE(leaving());
}

TEST_F(WalkingOff, ReachingTheDoorLosesTheEvent) {
    load();
    run("grandpa.leavePosition = { x = grandpa.x + 300, y = grandpa.y }");
    play(25500);
    EXPECT_TRUE(leaving());
    play(2800);
    EXPECT_EQ(text("grandpa.failEvent"), "false");
    play(400);  // 300 px at 100 px/s; the bar has not run out yet
    EXPECT_GT(num("grandpa.currentBarLevel"), 0);
    EXPECT_EQ(x(), num("grandpa.startLocation.x") + 300);
    EXPECT_EQ(text("grandpa.failEvent"), "true");
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
}

}  // namespace
