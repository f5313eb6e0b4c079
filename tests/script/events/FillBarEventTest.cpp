// The fill-bar event on the fill ward: ten clicks on the caretaker, the rope or the bar fill the
// bar; the rope's picture follows it, and the caretaker pulls once for all the clicks of the pull
// before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

// The caretaker, the rope and the bar all feed one level, kept on the caretaker as currentBarLevel
// from 0 to 100. A test that changes the points per click loads the ward again with a caretaker
// table.
struct FillWard : testsupport::FixtureLevel {
    void SetUp() override { load(); }
    void load(const std::string& before = "") {
        newGame();
        if (!before.empty()) run(before);
        loadLevel("script/levels/fill_ward", {"hobrin", "well_broken_rope"});
        game().advance(100);
    }
    size_t pulls() {
        Strings a = of("anim");
        // Each pull leaves one record of this animation, so counting exact matches counts the
        // pulls, not the clicks.
        return static_cast<size_t>(std::count(a.begin(), a.end(), "hobrin hobrin_work_up"));
    }
};

TEST_F(FillWard, TenClicksFillTheBarAndWinReportingEachTenth) {
    EXPECT_EQ(num("level.challengeManager.goal"), 100);
    EXPECT_EQ(text("level.challengeManager.counted"), "false");
    for (int click = 1; click <= 9; ++click) {
        // Odd clicks go to the caretaker and even ones to the rope, which shows that both add to
        // the same bar.
        game().clickOn(click % 2 ? "hobrin" : "well_broken_rope");
        EXPECT_NEAR(num("level.challengeManager.progress"), click / 10.0, 1e-9);
        EXPECT_NEAR(num("hobrin.decreasingBar.progress"), click / 10.0, 1e-9);
        // Long enough for a pull to end before the next click, so no click is gathered into a
        // later pull.
        game().advance(2000);
    }
    EXPECT_EQ(text("event.completed"), "false");
    game().clickOn("hobrin");
    EXPECT_EQ(num("hobrin.currentBarLevel"), 100);
    // The last click only raises winEvent. The event itself is won in the next frame, hence the 16
    // ms before the check.
    EXPECT_EQ(text("hobrin.winEvent"), "true");
    EXPECT_EQ(text("hobrin.baseAnimation"), "hobrin_walk");
    game().advance(16);
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("hobrin.clickable"), "false");
    EXPECT_EQ(text("well_broken_rope.clickable"), "false");
    game().advance(700);
    EXPECT_EQ(num("hobrin.decreasingBar.alpha"), 0);
}

// Three clicks give 90, which is short of the win. The fourth would make 120 and is held at 100.
TEST_F(FillWard, ThirtyPointsAClickFillOnTheFourthExactly) {
    load("caretaker = { barClickIncrease = 30 }");
    for (int click = 1; click <= 3; ++click)
        game().clickOn("hobrin");
    EXPECT_EQ(text("hobrin.winEvent"), "false");
    game().clickOn("hobrin");
    EXPECT_EQ(num("hobrin.currentBarLevel"), 100);
    EXPECT_EQ(text("hobrin.winEvent"), "true");
}

TEST_F(FillWard, FiveQuickClicksGiveOneFurtherPull) {
    game().clickOn("hobrin");
    EXPECT_EQ(text("hobrin.finishedPlayAnimation"), "false");
    game().advance(100);
    EXPECT_EQ(pulls(), 1u);
    // All five clicks fall within the first pull. Each still adds its 10 points at once, so the
    // progress ends at 0.6 after six clicks, but together they bring only one more pull.
    for (int click = 0; click < 5; ++click)
        game().clickOn("hobrin");
    game().advance(5000);
    EXPECT_EQ(pulls(), 2u);
    EXPECT_EQ(text("hobrin.finishedPlayAnimation"), "true");
    EXPECT_EQ(text("hobrin.baseAnimation"), "hobrin_idle");
    EXPECT_NEAR(num("level.challengeManager.progress"), 0.6, 1e-9);
}

TEST_F(FillWard, TheRopeFollowsTheBarFrameByFrame) {
    load("caretaker = { barClickIncrease = 25 }");
    // The frames count from 0 to 10, and the bar's share of 10 is rounded down: 25 gives 2.5 and
    // so frame 2, 75 gives 7.5 and so frame 7, and a full bar gives the last frame, 10.
    const double frames[] = {2, 5, 7, 10};  // 25, 50, 75 and 100 of 11 frames
    for (double frame : frames) {
        game().clickOn("hobrin");
        EXPECT_EQ(num("well_broken_rope.frame"), frame);
    }
}

TEST_F(FillWard, TheFirstClickShowsTheBarAndTakesTheMarkOff) {
    EXPECT_EQ(num("hobrin.decreasingBar.alpha"), 0);
    // The hidden bar takes no clicks. Once the first click has brought it out, it can be clicked
    // like the caretaker, and the click on its centre lifts the level from 10 to 20.
    EXPECT_EQ(text("hobrin.decreasingBar.back.clickable"), "false");
    EXPECT_EQ(text("well_broken_rope.overhead ~= nil"), "true");
    game().clickOn("well_broken_rope");
    EXPECT_EQ(text("well_broken_rope.overhead"), "nil");
    game().advance(200);
    EXPECT_EQ(num("hobrin.decreasingBar.alpha"), 1);
    game().click(num("hobrin.decreasingBar.back.screenCenter.x"),
                 num("hobrin.decreasingBar.back.screenCenter.y"));
    EXPECT_EQ(num("hobrin.currentBarLevel"), 20);
}

TEST_F(FillWard, TheShiftsCloseLosesEvenOverABarFilledForItsTick) {
    // No clicks is the plain loss. Ten clicks fill the bar with a single frame left, so the
    // waiting win and the shift's close meet in that frame, and the close goes first.
    for (int clicks : {0, 10}) {
        SCOPED_TRACE(clicks);
        load();
        // The load has already played part of the 60000 ms shift, so what is left is worked out
        // from the elapsed fraction.
        int left = static_cast<int>(60000 * (1 - num("level.elapsedTimeFraction")));
        game().advance(left - 16);
        for (int i = 0; i < clicks; ++i)
            game().clickOn("hobrin");
        EXPECT_EQ(text("event.completed"), "false");
        game().advance(16);  // the clock's last frame
        EXPECT_EQ(text("event.completed"), "true");
        EXPECT_EQ(text("event.won"), "false");
        EXPECT_EQ(text("level.challengeManager.failed"), "true");
    }
}

}  // namespace
