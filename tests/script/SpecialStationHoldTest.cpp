/*
 * Drives a gesture that fills while it is pressed and drains after a pause once it is let go.
 * Progress sits in actualHoldDuration, which climbs to holdDuration in state 12; back in state 11,
 * actualDecreaseDuration first runs up to decreaseStart, and then the progress falls. Tests wait
 * for state 11 before they press, since a press in state 1 starts no hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/GestureWard.h"

using Strings = std::vector<std::string>;
using gesturetests::PointerWard;

namespace {

size_t count(const Strings& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

// The fill's scale is progress over holdDuration: 3000 of 5000 ms gives 0.6. After the release it
// stands still for 1490 ms; the tick that brings the pause to 1500 takes off the first 10 ms, and
// 2990 more empty it.
TEST_F(PointerWard, AHoldOfThreeSecondsHoldsThenRunsBackDown) {
    treatWith("hold");
    until("hold.actualState == 11");
    game.pressOn("bed1-hold");
    EXPECT_EQ(num("hold.actualState"), 12);
    game.advance(3000, 10);
    EXPECT_EQ(num("hold.actualHoldDuration"), 3000);
    EXPECT_DOUBLE_EQ(num("hold.internalSprite.scaleX"), 0.6);
    EXPECT_DOUBLE_EQ(num("hold.internalSprite.scaleY"), 0.6);
    game.releaseOn("bed1-hold");
    EXPECT_EQ(num("hold.actualState"), 11);
    game.advance(1490, 10);
    EXPECT_EQ(num("hold.actualHoldDuration"), 3000);  // the decrease delay
    EXPECT_EQ(str("hold.internalSprite.image"), "hold_fill:special_stations");
    EXPECT_TRUE(of("loop start").empty());
    game.advance(10, 10);
    EXPECT_EQ(num("hold.actualHoldDuration"), 2990);
    EXPECT_EQ(str("hold.internalSprite.image"), "hold_regress:special_stations");
    EXPECT_EQ(of("loop start"), Strings{"pulse_fading bed1-hold"});
    game.advance(2990, 10);
    EXPECT_EQ(num("hold.actualHoldDuration"), 0);
    EXPECT_EQ(num("hold.internalSprite.scaleX"), 0);
    EXPECT_EQ(of("loop start").size(), 1u);  // once per press cycle
    EXPECT_GE(count(of("loop stop"), "pulse_fading bed1-hold"), 1u);
    // A new press continues from where the progress stands, with the fill image again.
    game.advance(500, 10);
    game.pressOn("bed1-hold");
    EXPECT_EQ(str("hold.internalSprite.image"), "hold_fill:special_stations");
}

// Held time adds up over presses: 2000 ms, a pause of 1000 that stays under the limit of 1500,
// then 2990 gives 4990. One more tick reaches 5000 and moves the state to 2.
TEST_F(PointerWard, AShortReleaseLosesNothingAndTheFullHoldSolves) {
    treatWith("hold");
    until("hold.actualState == 11");
    game.pressOn("bed1-hold");
    game.advance(2000, 10);
    game.releaseOn("bed1-hold");
    game.advance(1000, 10);  // shorter than the decrease delay
    game.pressOn("bed1-hold");
    game.advance(2990, 10);
    EXPECT_EQ(num("hold.actualState"), 12);
    EXPECT_EQ(num("hold.actualHoldDuration"), 4990);
    game.advance(10, 10);
    EXPECT_EQ(num("hold.actualState"), 2);
    EXPECT_EQ(num("hold.internalSprite.scaleX"), 1);
    EXPECT_FALSE(eval("hold.clickable").truthy());
    EXPECT_FALSE(eval("hold.doHighlight").truthy());
    game.advance(3000, 10);
    EXPECT_NE(str("g.state"), "Eating");  // the treatment is over
}

TEST_F(PointerWard, LeavingThePressedHoldCountsAsARelease) {
    treatWith("hold");
    until("hold.actualState == 11");
    game.pressOn("bed1-hold");
    game.advance(1000, 10);
    // Moving off takes the hold back to state 11 and starts the pause counter at 0, though the
    // button stays down.
    game.move(1600, 100);  // off the hold, still pressed
    EXPECT_EQ(num("hold.actualState"), 11);
    EXPECT_EQ(num("hold.actualDecreaseDuration"), 0);
    game.advance(1000, 10);
    EXPECT_EQ(num("hold.actualHoldDuration"), 1000);  // no progress off the hold
    EXPECT_EQ(num("hold.actualDecreaseDuration"), 1000);
}

TEST_F(PointerWard, APressCountsOnlyOnceTheHoldHasAppeared) {
    treatWith("hold");
    EXPECT_EQ(num("hold.actualState"), 1);
    EXPECT_EQ(num("hold.scaleX"), 2);
    game.advance(500, 10);  // it fades in and shrinks together
    EXPECT_EQ(num("hold.alpha"), 1);
    EXPECT_EQ(num("hold.scaleX"), 1);
    EXPECT_EQ(num("hold.scaleY"), 1);
    // Put back to 1 by hand, so that the press meets a hold that still counts as appearing
    // although its fade is over.
    run("hold.actualState = 1");
    game.pressOn(str("hold.name"));
    EXPECT_EQ(num("hold.actualState"), 1);
    EXPECT_TRUE(eval("level.draggingObject").truthy());  // the base's press handling still runs
}

TEST_F(PointerWard, AProductsHoldSettingsApplyToThatPatientOnly) {
    run("levelDesc.productSettings['#s3-2'].gestureProps = { holdDuration = 8000, "
        "decreaseStart = 500 }");
    // This call writes the product's settings onto the hold, so they have to be in the level
    // description first.
    run("bed:SetMechanicFromProduct('#s3-2')");
    EXPECT_EQ(num("hold.holdDuration"), 8000);
    EXPECT_EQ(num("hold.decreaseStart"), 500);
    run("hold:resetProperties()");
    EXPECT_EQ(num("hold.holdDuration"), 5000);
    EXPECT_EQ(num("hold.decreaseStart"), 1500);
}
