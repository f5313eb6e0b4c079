/*
 * Plays tap gestures on a treatment ward and checks how taps turn into fill, state changes and
 * animation records. A test usually starts a treatment, waits until the gesture reaches state 11,
 * where taps count, and then taps until the step total is met and the state becomes 2. The script
 * globals `tap`, `tox` and `g` carry the objects between the script snippets and the checks. Time
 * moves only when a test or helper advances the game, so the order of taps and advances decides
 * which animations are recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/GestureWard.h"

using Strings = std::vector<std::string>;
using gesturetests::GestureWard;

namespace {

// Counts the worker's active animation ("treat") among the records.
size_t treats(const Strings& anims) {
    // Matches the whole record, worker name included, so an animation recorded for a patient is
    // never counted.
    return static_cast<size_t>(std::count(anims.begin(), anims.end(), "merevinn treat"));
}

}  // namespace

TEST_F(GestureWard, EachTapGrowsTheFillAndTheLastSolvesTheGesture) {
    treat();
    EXPECT_EQ(num("tap.totalTapSteps"), 3);  // the medicine asks three
    taps("bed1-tap", 1);                     // while appearing: nothing
    EXPECT_EQ(num("tap.actualSteps"), 0);
    until("tap.actualState == 11");
    struct Step {
        double fill;
        double state;
    };
    // The fill is the taps made divided by the three asked for: 1/3, 2/3, then 1. State 11 has to
    // last through the second tap; only the third brings state 2.
    for (Step s : {Step{1.0 / 3, 11}, Step{2.0 / 3, 11}, Step{1, 2}}) {
        taps("bed1-tap", 1);
        EXPECT_DOUBLE_EQ(num("tap.fillSprite.scaleX"), s.fill);
        EXPECT_DOUBLE_EQ(num("tap.fillSprite.scaleY"), s.fill);
        EXPECT_EQ(num("tap.actualState"), s.state);
    }
    EXPECT_FALSE(eval("tap.clickable").truthy());
    EXPECT_FALSE(eval("tap.doHighlight").truthy());
    game.clickOn(str("tap.name"));  // completing: nothing
    EXPECT_EQ(num("tap.actualSteps"), 3);
}

TEST_F(GestureWard, TapsCloserThanTheTapTimePlayTheActiveAnimationsOnce) {
    treat();
    until("tap.actualState == 11");
    taps("bed1-tap", 2);
    EXPECT_EQ(treats(of("anim")), 1u);  // the first tap of its life plays at once
    // The patient's record is the last one, so the worker's "treat" must have been recorded before
    // it.
    EXPECT_EQ(of("anim").back(), str("g.customers[1].name") + " wince ping pong");
    EXPECT_TRUE(eval("tap.playedTap").isFalse());
}

TEST_F(GestureWard, TheIdleAnimationsReturnAfterPlayIdleAfter) {
    run("tap.playIdleAfter = 300");
    treat();
    until("tap.actualState == 11");
    taps("bed1-tap", 1);  // plays the active ones
    game.advance(200, 10);
    // This tap must not restart the wait for the idle animations. They return at 310 ms from the
    // first tap, which is only 110 ms after this one.
    taps("bed1-tap", 1);  // 200 ms after them: nothing plays
    EXPECT_EQ(treats(of("anim")), 1u);
    Strings before = of("anim");
    game.advance(100, 10);
    EXPECT_EQ(of("anim"), before);  // 300 ms: not yet more than that
    game.advance(10, 10);
    EXPECT_EQ(of("anim").back(), str("g.customers[1].name") + " lie");
    EXPECT_TRUE(eval("tap.playedTap").truthy());
}

TEST_F(GestureWard, WithoutPlayIdleAfterThePatientStaysActiveBetweenTaps) {
    treat();
    until("tap.actualState == 11");
    taps("bed1-tap", 1);
    std::string lie = str("g.customers[1].name") + " lie";
    Strings anims = of("anim");
    // Earlier steps may already have recorded "lie", so the count is taken after the tap and
    // compared, not expected to be zero.
    size_t idle = static_cast<size_t>(std::count(anims.begin(), anims.end(), lie));
    game.advance(2000, 10);
    anims = of("anim");
    EXPECT_EQ(static_cast<size_t>(std::count(anims.begin(), anims.end(), lie)), idle);
    EXPECT_TRUE(eval("tap.playedTap").isFalse());
}

TEST_F(GestureWard, OneTapSolvesAGestureOfOneStepWithoutTheActiveAnimations) {
    run("bed:SetMechanicFromProduct('#s3-7')");
    EXPECT_EQ(num("tap.totalTapSteps"), 1);  // the next treatment is the descriptor's again
    // Arms the gesture by hand; the click follows at once, with no wait for state 11.
    run("tap:reset(); tap:showGraphic(false)");
    game.clickOn(str("tap.name"));
    EXPECT_DOUBLE_EQ(num("tap.fillSprite.scaleX"), 1);
    EXPECT_EQ(num("tap.actualState"), 2);
    EXPECT_EQ(treats(of("anim")), 0u);
}

TEST_F(GestureWard, TheHighlightButtonCountsAsTheGesture) {
    loadWard("script/levels/gestures_button_fixture");
    // The globals are bound again because a different level has just been loaded. With a total of
    // one step, a single click on the button has to finish the gesture.
    run("tap = level:getObject('bed1-tap'); button = level:getObject('tapButton') "
        "tap:reset(); tap:showGraphic(false); tap.totalTapSteps = 1");
    EXPECT_EQ(eval("tap.highlightButtonObject"), eval("button"));
    EXPECT_EQ(num("button.alpha"), 1);
    game.clickOn("tapButton");
    EXPECT_EQ(num("tap.actualSteps"), 1);
    EXPECT_EQ(num("tap.actualState"), 2);
    EXPECT_EQ(num("button.alpha"), 0);  // the first touch hides the highlight
}

TEST_F(GestureWard, ThePoisonTapDiffersOnlyInItsImages) {
    EXPECT_EQ(str("tox.fillSprite.image"), "tap_tox_fill:special_stations");
    EXPECT_EQ(str("tox.borderSprite.image"), "tap_tox_border:special_stations");
    EXPECT_EQ(str("tap.fillSprite.image"), "tap_fill:special_stations");
    EXPECT_EQ(str("tap.borderSprite.image"), "tap_border:special_stations");
    EXPECT_EQ(str("tox.className"), "SpecialStationTapTox");
    EXPECT_EQ(str("tox.super.className"), "SpecialStationGesture");
    // One click is enough to complete this gesture, and its alpha is still 1 right after that.
    run("tox:reset(); tox:showGraphic(false)");
    game.clickOn(str("tox.name"));
    EXPECT_EQ(num("tox.actualState"), 2);
    EXPECT_EQ(num("tox.alpha"), 1);
}
