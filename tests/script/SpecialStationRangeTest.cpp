/*
 * Exercises a needle that swings over a dial of 135 degrees and an arrow that flies when the dial
 * is pressed. The needle turns 0.1 degrees per ms, rising in state 11 and falling in state 12. A
 * press compares its angle with the zone, giving state 2 for a hit or 13 for a miss, and the arrow
 * is sent to match. Tests of a live needle call aim() first; others call the arrow's methods
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/GestureWard.h"
#include "support/Errors.h"

using Strings = std::vector<std::string>;
using gesturetests::PointerWard;

namespace {

struct PointerWardRange : PointerWard {
    // A patient on the archery cot, the range swinging.
    void aim() {
        treatWith("range", "throw1", "cot");
        until("range.actualState == 11");
        // Dropping the records made while the patient was brought in lets a test read the first or
        // last line as the effect of its own press.
        game.engine().records.clear();
    }
    // The needle put where the case needs it, then a press on the range.
    void pressAt(double angle) {
        // The angle is set right before the press, with no tick between them, so the needle cannot
        // move away from it.
        run("range.meterSprite.rotation = " + std::to_string(angle));
        game.pressOn("throw1-range");
        game.releaseOn("throw1-range");
    }
};

struct RangeLevel : testsupport::FixtureLevel {};

}  // namespace

// The turn comes on the first tick beyond 135, and the overshoot to 136 is kept. On the way down,
// 137 steps of 1 degree would lead to -1, and there the needle is clamped to 0.
TEST_F(PointerWardRange, OneSweepTakes1350MsAndTurnsBackPastTheTop) {
    aim();
    EXPECT_EQ(num("range.meterSprite.rotation"), 0);
    game.advance(1350, 10);
    EXPECT_NEAR(num("range.meterSprite.rotation"), 135, 1e-9);
    EXPECT_EQ(num("range.actualState"), 11);
    game.advance(10, 10);
    EXPECT_NEAR(num("range.meterSprite.rotation"), 136, 1e-9);  // one step past, then back
    EXPECT_EQ(num("range.actualState"), 12);
    EXPECT_NEAR(num("range.meterArrowsSprite.rotation"), 136, 1e-9);
    game.advance(1370, 10);
    EXPECT_EQ(num("range.meterSprite.rotation"), 0);  // put back on the lower end
    EXPECT_EQ(num("range.actualState"), 11);
}

// At 0.1 degrees per ms, 670 ms puts the needle at 67, just under the zone's start of 67.5; 68 is
// inside, and 113 is past its end at 112.5.
TEST_F(PointerWardRange, TheZoneLightsWhileTheNeedleIsInIt) {
    aim();
    game.advance(670, 10);
    EXPECT_FALSE(eval("range.shining").truthy());
    EXPECT_EQ(str("range.greenSprite.image"), "range_green_easy:special_stations");
    game.advance(10, 10);  // 68 degrees
    EXPECT_TRUE(eval("range.shining").truthy());
    EXPECT_EQ(str("range.greenSprite.image"), "range_green_easy_shining:special_stations");
    EXPECT_EQ(num("range.actionLabel.alpha"), 1);
    game.advance(450, 10);  // 113 degrees
    EXPECT_FALSE(eval("range.shining").truthy());
    EXPECT_EQ(num("range.actionLabel.alpha"), 0.5);
}

// Each cap is the highest start at which the zone still fits on the 135 degrees: an easy width of
// 45 gives 1 - 45/135, or 2/3. The fixture's zone starts at half the dial, 67.5, and ends 45
// higher. A start of 0.9 is cut to 2/3, so that zone runs from 90 to 135.
TEST_F(PointerWardRange, CapsAndZonesFromTheLevelsWidths) {
    EXPECT_DOUBLE_EQ(num("range.easyCap"), 2.0 / 3);
    EXPECT_DOUBLE_EQ(num("range.mediumCap"), 7.0 / 9);
    EXPECT_DOUBLE_EQ(num("range.hardCap"), 8.0 / 9);
    EXPECT_EQ(num("range.bottomCorrectAngle"), 67.5);
    EXPECT_EQ(num("range.topCorrectAngle"), 112.5);
    EXPECT_EQ(num("range.greenSprite.rotation"), 67.5);
    run("late = level:add({ class = 'SpecialStationRange', name = 'late-range', "
        "positiveAreaStart = 0.9 })");
    EXPECT_EQ(num("late.bottomCorrectAngle"), 90);
    EXPECT_EQ(num("late.topCorrectAngle"), 135);
    run("hard = level:add({ class = 'SpecialStationRange', name = 'hard-range', "
        "rangeDifficulty = 'hard', positiveAreaStart = 0.95, barRotation = 90, "
        "actionLabelText = 'GESTURE_AIM', actionLabelPosition = { x = 0, y = 100 } })");
    EXPECT_DOUBLE_EQ(num("hard.positiveAreaStart"), 8.0 / 9);
    EXPECT_EQ(str("hard.greenSprite.image"), "range_green_hard:special_stations");
    // The label's offset turns with the bar, from (0, 100) to (100, 0), and its own -90 cancels
    // the bar's 90.
    EXPECT_NEAR(num("hard.actionLabel.x"), 100, 1e-9);
    EXPECT_NEAR(num("hard.actionLabel.y"), 0, 1e-9);
    EXPECT_EQ(num("hard.actionLabel.rotation"), -90);
    EXPECT_EQ(num("hard.rotation"), 90);
}

TEST_F(PointerWardRange, TheZoneIsClosedAndAMissTellsTheStationItsSide) {
    struct Case {
        double angle;
        double state;      // after the press
        const char* anim;  // the patient's
        const char* landing;
    };
    const Case cases[] = {
        {67.4, 13, "flinch", "500,-200"},  // below the zone: isLow false
        {67.5, 2, nullptr, "500,0"},
        {112.5, 2, nullptr, "500,0"},
        {112.6, 13, "duck", "500,200"},  // past the zone: isLow true
    };
    aim();
    std::string patient = str("g.customers[1].name");
    for (const Case& c : cases) {
        // A press leaves the range in state 2 or 13, so it is made ready again for each case.
        run("range:reset(); range:showGraphic(false)");
        game.engine().records.clear();
        pressAt(c.angle);
        EXPECT_EQ(num("range.actualState"), c.state) << c.angle;
        Strings anims = of("anim");
        // c.anim is checked first, because adding a null pointer to a string is undefined.
        bool played =
            c.anim && std::find(anims.begin(), anims.end(), patient + " " + c.anim) != anims.end();
        EXPECT_EQ(played, c.anim != nullptr) << c.angle;
        // 600 ms is past the longer flight of about 539 and well before the landed arrow vanishes,
        // 1000 ms after landing.
        game.advance(600, 10);  // the arrow has landed
        EXPECT_EQ(text("throw.stoppedArrowSprite.x .. ',' .. throw.stoppedArrowSprite.y"),
                  c.landing)
            << c.angle;
        EXPECT_TRUE(eval("throw.stoppedArrowSprite.visible").truthy()) << c.angle;
    }
}

// A miss freezes the needle for 500 ms in state 13. It then goes on in state 11, so a needle
// caught while falling rises from where it stopped.
TEST_F(PointerWardRange, AMissStopsTheNeedleThenItSwingsUpFromThere) {
    aim();
    game.advance(1500, 10);  // on the way down, at 121 degrees
    EXPECT_EQ(num("range.actualState"), 12);
    double at = num("range.meterSprite.rotation");
    game.pressOn("throw1-range");
    EXPECT_EQ(num("range.actualState"), 13);
    EXPECT_EQ(str("range.borderSprite.image"), "range_border_miss:special_stations");
    EXPECT_FALSE(eval("range.meterArrowsSprite.visible").truthy());
    EXPECT_EQ(of("sound").front(), "bowstring_twang throw1-range");
    game.advance(490, 10);
    EXPECT_EQ(num("range.meterSprite.rotation"), at);
    game.advance(10, 10);
    EXPECT_EQ(num("range.actualState"), 11);
    EXPECT_EQ(str("range.borderSprite.image"), "range_border:special_stations");
    EXPECT_TRUE(eval("range.meterArrowsSprite.visible").truthy());
    game.advance(10, 10);
    EXPECT_NEAR(num("range.meterSprite.rotation"), at + 1, 1e-9);
}

TEST_F(PointerWardRange, AProductsSpeedHalvesTheSweepForThatPatient) {
    // Set before aim(), since bringing the patient is what applies a product's settings. At 0.2
    // degrees per ms, 680 ms reaches 136.
    run("levelDesc.productSettings['#s3-2'].gestureProps = { rangeSpeed = 2 }");
    aim();
    game.advance(680, 10);
    EXPECT_NEAR(num("range.meterSprite.rotation"), 136, 1e-9);
    EXPECT_EQ(num("range.actualState"), 12);
    run("range:resetProperties()");
    EXPECT_EQ(num("range.rangeSpeed"), 1);
}

TEST_F(PointerWardRange, TheThrowArrowFliesLandsAndVanishes) {
    aim();
    run("range.meterSprite.rotation = 90");
    game.pressOn("throw1-range");
    EXPECT_TRUE(eval("throw.arrowSprite.visible").truthy());
    EXPECT_EQ(num("throw.arrowSprite.rotation"), 0);
    game.advance(490, 10);
    EXPECT_TRUE(of("sound").empty() || of("sound").back() != "arrow_thud throw1");
    EXPECT_FALSE(eval("throw.stoppedArrowSprite.visible").truthy());
    game.advance(10, 10);
    EXPECT_EQ(of("sound").back(), "arrow_thud throw1");
    EXPECT_FALSE(eval("throw.arrowSprite.visible").truthy());
    EXPECT_TRUE(eval("throw.stoppedArrowSprite.visible").truthy());
    EXPECT_EQ(num("throw.stoppedArrowSprite.x"), 500);
    game.advance(990, 10);
    EXPECT_TRUE(eval("throw.stoppedArrowSprite.visible").truthy());
    game.advance(10, 10);
    EXPECT_FALSE(eval("throw.stoppedArrowSprite.visible").truthy());
}

// A miss travels 500 across and 200 up or down: the angle is atan(200/500), about 21.8 degrees,
// and the distance the root of 290000, about 538.5. At a speed of 1 per ms the arrow is still
// flying at 530 ms and has landed at 540.
TEST_F(PointerWardRange, MissedArrowsFlyAboutHalfASecondTurnedBySlope) {
    struct Case {
        bool isLow;
        double rotation;
    };
    for (Case c : {Case{true, 21.8014}, Case{false, -21.8014}}) {
        run("throw.stoppedArrowSprite.visible = false");
        run(std::string("throw:onWrongClickAction(") + (c.isLow ? "true" : "false") + ")");
        EXPECT_NEAR(num("throw.arrowSprite.rotation"), c.rotation, 1e-4);
        game.advance(530, 10);
        EXPECT_FALSE(eval("throw.stoppedArrowSprite.visible").truthy()) << c.isLow;
        game.advance(10, 10);  // 538.5 ms
        EXPECT_TRUE(eval("throw.stoppedArrowSprite.visible").truthy()) << c.isLow;
        EXPECT_NEAR(num("throw.stoppedArrowSprite.rotation"), c.rotation, 1e-4);
        game.advance(1000, 10);
    }
    EXPECT_TRUE(of("sound").empty());  // only a hit sounds
    run("throw.arrowSpeed = 2; throw:onCorrectClickAction()");
    game.advance(240, 10);
    EXPECT_FALSE(eval("throw.stoppedArrowSprite.visible").truthy());
    game.advance(10, 10);
    EXPECT_TRUE(eval("throw.stoppedArrowSprite.visible").truthy());
}

// With a delay of 0 the flying sprite itself stays at the target, and the separate landed sprite
// is not shown.
TEST_F(PointerWardRange, AnArrowWithoutADelayStaysWhereItLanded) {
    run("throw.arrowDisappearDelay = 0; throw:onCorrectClickAction()");
    game.advance(1000, 10);
    EXPECT_TRUE(eval("throw.arrowSprite.visible").truthy());
    EXPECT_EQ(num("throw.arrowSprite.x"), 500);
    EXPECT_FALSE(eval("throw.stoppedArrowSprite.visible").truthy());
}

// Equal points have no slope, so the angle is fixed at 0. The sign of the horizontal distance does
// not matter: 500 to the left gives the same angle as 500 to the right.
TEST_F(PointerWardRange, ATargetOnTheStartLeavesTheArrowLevel) {
    EXPECT_EQ(num("throw:calculateRotation(10, 20, 10, 20)"), 0);
    EXPECT_EQ(num("throw:calculateRotation(0, 0, 0, -50)"), -90);
    EXPECT_EQ(num("throw:calculateRotation(0, 0, -500, 200)"),
              num("throw:calculateRotation(0, 0, 500, 200)"));
    EXPECT_EQ(num("throw:calculateDistance(0, 0, 30, 40)"), 50);
}

TEST_F(RangeLevel, ALevelWithoutAllThreeWidthsFailsToLoadNamingTheRange) {
    newGame();
    std::string error =
        testsupport::errorOf([&] { loadLevel("script/levels/range_without_hard_fixture"); });
    EXPECT_NE(error.find("archery-range"), std::string::npos) << error;
    EXPECT_NE(error.find("rangeDifficultyAngles"), std::string::npos) << error;
}
