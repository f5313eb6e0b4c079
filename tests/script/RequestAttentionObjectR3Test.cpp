// The walking-off patient on the attention ward (moved by his anchor's offset as he is made): with
// his bar at 15 % he sets off for the door at 100 px/s; a click that lifts the bar back to the
// threshold brings him back at 250 px/s, and his arrival at the door loses the event. A won event
// brings those on their way back for good; a lost one sends them all off without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kTick = 100;

struct WalkingOff : testsupport::FixtureLevel {
    void load(const std::string& bar = "", const std::string& names = "{ 'grandpa' }") {
        newGame();
        run("attentionClass = 'RequestAttentionObjectR3'; attentionNames = " + names +
            "; "
            "attentionBar = { leavePosition = { x = 1400, y = 500 }" +
            (bar.empty() ? "" : ", " + bar) + " }");
        loadLevel("script/levels/attention_ward", {"grandpa", "skipper"});
        for (int i = 0;
             i < 100 && !eval("grandpa.enableDecreasing or skipper.enableDecreasing").truthy(); ++i)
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

TEST_F(WalkingOff, AWonEventBringsHimBackFromTheDoorForGood) {
    load();
    play(25500);
    EXPECT_TRUE(leaving());
    play(1000);
    run("event:eventWon()");
    EXPECT_FALSE(leaving());
    EXPECT_EQ(text("grandpa.stopped"), "true");
    EXPECT_EQ(text("grandpa.clickable"), "false");
    double away = x();
    play(400);
    EXPECT_NEAR(away - x(), 100, 10);  // at 250 px/s
    play(1000);
    EXPECT_EQ(x(), num("grandpa.startLocation.x"));
    EXPECT_EQ(text("grandpa.baseAnimation"), "bastol_disguise_hat_off_confused");
    EXPECT_EQ(num("grandpa.decreasingBar.alpha"), 0);
    run("grandpa.currentBarLevel = 0.05");
    play(2000);
    EXPECT_FALSE(leaving());
    EXPECT_EQ(x(), num("grandpa.startLocation.x"));
}

TEST_F(WalkingOff, WonAtHisPlaceHeStaysAndPlaysHisIdleOnlyIfHeHadComeBackBefore) {
    struct Case {
        bool cameBack;
        size_t idles;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.cameBack ? "came back before" : "never left");
        load();
        if (c.cameBack) {
            play(25500);
            run("grandpa.currentBarLevel = 0.9");
            game().clickOn("grandpa");
            play(3000);
            ASSERT_EQ(x(), num("grandpa.startLocation.x"));
        }
        game().dropRecords();
        run("event:eventWon()");
        play(1000);
        EXPECT_EQ(x(), num("grandpa.startLocation.x"));
        Strings anims = of("anim");
        EXPECT_EQ(static_cast<size_t>(std::count(anims.begin(), anims.end(),
                                                 "grandpa bastol_disguise_hat_off_confused")),
                  c.idles);
        EXPECT_EQ(text("grandpa.stopped"), "true");
    }
}

TEST_F(WalkingOff, ALostEventSendsEveryoneOffWithoutTheirAlert) {
    load("", "{ 'grandpa', 'skipper' }");
    run("skipper.leavePosition = { x = 1600, y = 500 }");
    game().dropRecords();
    run("event:eventLost()");
    EXPECT_TRUE(leaving());
    EXPECT_FALSE(eval("skipper.leavingTask").isNil());
    play(30000);
    EXPECT_EQ(x(), 1400);
    EXPECT_EQ(num("skipper.x"), 1600);
    EXPECT_TRUE(of("sound").empty());
}

}  // namespace
