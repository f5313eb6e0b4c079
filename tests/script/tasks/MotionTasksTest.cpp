/*
 * Runs motion rows for positions, the view, interpolated properties and shakes through the game's
 * task system and compares the scene with worked-out values. A test hands a Lua list of rows to
 * round, moves the clock in 10 ms steps with advance, then reads Lua expressions through num and
 * text or recorded lines through of. Rows run one after another, so a CallTask placed last shows
 * when the row before it has ended. Tests share no state, because SetUp loads the story scene
 * again for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// Merevinn stands at (10, 20) after loadStory, and the expected numbers below start from there. A
// test that needs a second scene calls loadStory again, which also empties the record that of
// reads.
struct MotionTasks : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
};

}  // namespace

TEST_F(MotionTasks, APositionWithoutDurationPutsTheActorThereAtOnce) {
    round(
        "{ { class = 'PositionTask', actor = merevinn, position = { x = 300, y = 40 } },"
        "  { class = 'CallTask', func = 'print(merevinn.x, merevinn.y)' } }");
    // One 10 ms tick is enough for both rows: the move without a duration ends in it, so the print
    // already sees the new place.
    game().advance(10, 10);
    EXPECT_EQ(of("log"), Strings{"300\t40"});
}

TEST_F(MotionTasks, ThePositionEaseFollowsItsNamedCurveOrTheStraightLine) {
    struct Case {
        const char* ease;
        double quarter;  // the share of the way covered after 250 of 1000 ms
    } cases[] = {
        {"'easeIn'", 0.0625},
        {"'easeOut'", 0.4375},
        {"'easeInOut'", 0.15625},
        {"'over'", 0.25},
        {"'bounce'", 0.25},
        {"nil", 0.25},
        {"function(f) return f * 2 end", 0.5},
    };
    // The start is x = 10 and the way is 400 px, so at a quarter of the time easeIn gives 10 + 400
    // * 0.0625 = 35 and easeOut 10 + 400 * 0.4375 = 185. The names 'over' and 'bounce' count as a
    // straight line here, as nil does, and give 110.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ease);
        loadStory();
        round(std::string("{ { class = 'PositionTask', actor = merevinn, duration = 1000,"
                          " target = { x = 410, y = 20 }, ease = ") +
              c.ease + " } }");
        game().advance(250, 10);
        EXPECT_DOUBLE_EQ(num("merevinn.x"), 10 + 400 * c.quarter);
        // The clock now stands at 1010 ms, one tick past the duration. The last case's function
        // would give 2 at the end, twice the way, yet the actor must stand exactly on the target.
        game().advance(760, 10);
        EXPECT_EQ(num("merevinn.x"), 410);
    }
}

TEST_F(MotionTasks, APositionTargetIsAPointOfTheLevelWhereverTheActorHangs) {
    // A nurse under a moved parent lands on the level point, not on the parent's.
    run(R"(ward = level.gameLayer:newChild({ class = 'GameNode', name = 'ward', x = 100, y = 50 })
           nurse = ward:newChild({ class = 'Sprite', name = 'nurse' }))");
    round("{ { class = 'PositionTask', actor = nurse, target = { x = 300, y = 250 } } }");
    game().advance(10, 10);
    // The parent's offset is taken off the level point: 300 - 100 = 200 across and 250 - 50 = 200
    // down.
    EXPECT_EQ(num("nurse.x"), 200);
    EXPECT_EQ(num("nurse.y"), 200);
    // The lookup works from the class with a node and from the level object with a name. For the
    // nurse it adds the parent's offset back, 200 + 100 = 300.
    EXPECT_EQ(text("getClass('Level').targetToWorldPos(nurse).x"), "300");
    EXPECT_EQ(text("level:targetToWorldPos('merevinn').y"), "20");
}

TEST_F(MotionTasks, SkippingAMoveInTheMiddlePutsItOnItsTarget) {
    round(
        "{ { class = 'PositionTask', actor = merevinn, duration = 1000, target = { x = 410, y = "
        "220 } },"
        "  { class = 'ViewPositionTask', duration = 1000, target = { x = 120, y = 80 } },"
        "  { class = 'InterpolateTask', actor = merevinn, duration = 1000, endValue = 0.25 } }");
    game().advance(500, 10);
    EXPECT_DOUBLE_EQ(num("merevinn.x"), 210);
    // The first row is at half way, 10 + 400 * 0.5 = 210, and the two after it have not begun. The
    // skip must still apply their end values, and no tick follows it before the checks.
    run("taskSystem:skipAnimation(round)");
    EXPECT_EQ(num("merevinn.x"), 410);
    EXPECT_EQ(num("merevinn.y"), 220);
    EXPECT_EQ(num("level.viewPosition.x"), 120);
    EXPECT_EQ(num("level.viewPosition.y"), 80);
    EXPECT_EQ(num("merevinn.alpha"), 0.25);
}

TEST_F(MotionTasks, TheViewMovesTheRoom) {
    round("{ { class = 'ViewPositionTask', duration = 400, position = { x = 200, y = 100 } } }");
    game().advance(200, 10);
    EXPECT_DOUBLE_EQ(num("level.viewPosition.x"), 100);
    // The layers go against the view: half of (200, 100) puts the view at (100, 50) and the layers
    // at -100 and -50.
    EXPECT_DOUBLE_EQ(num("level.gameLayer.x"), -100);
    EXPECT_DOUBLE_EQ(num("level.topLayer.y"), -50);
    game().advance(300, 10);
    EXPECT_EQ(num("level.viewPosition.x"), 200);
    // The room moved, so Merevinn shows 200 px further left; she still stands at (10, 20).
    EXPECT_EQ(num("merevinn.worldX"), -190);
    EXPECT_EQ(num("merevinn.locationByTarget.x"), 10);
}

TEST_F(MotionTasks, AnInterpolationRunsAPropertyOrASetterAndRestoresItAtStoryEnd) {
    // The first row names no values, so it runs from this alpha to 1 and is at 0.4 + 0.6 * 0.5 =
    // 0.7 at half time. Setting it before the round is what makes the later restore visible.
    run("merevinn.alpha = 0.4");
    round(
        "{ { class = 'InterpolateTask', actor = merevinn, duration = 400, useStartValue = false },"
        "  { class = 'InterpolateTask', actor = merevinn, duration = 200, startValue = 2,"
        "    endValue = 3, interpolate = 'actor.scale = value; note(value)' } }");
    game().advance(200, 10);
    EXPECT_DOUBLE_EQ(num("merevinn.alpha"), 0.7);  // from the alpha it had
    game().advance(200, 10);
    EXPECT_EQ(num("merevinn.alpha"), 1);
    game().advance(200, 10);
    EXPECT_EQ(num("merevinn.scale"), 3);
    EXPECT_EQ(log.front(), "2");  // the setter applied the start value first
    run("level:endStory()");
    EXPECT_EQ(num("merevinn.alpha"), 0.4);
    // A setter row has no property to put back, so the reset calls the setter with the start value
    // 2. The record shows the later row being undone before the earlier one.
    EXPECT_EQ(num("merevinn.scale"), 2);
    EXPECT_EQ(of("story"),
              (Strings{"end", "reset merevinn by setter", "reset merevinn alpha=0.4"}));

    // Without the reset the new value stays.
    loadStory();
    round(
        "{ { class = 'InterpolateTask', actor = merevinn, resetOnEndStory = false,"
        "    startValue = 0.5, endValue = 0.8 } }");
    game().advance(10, 10);
    run("level:endStory()");
    EXPECT_EQ(num("merevinn.alpha"), 0.8);
}

TEST_F(MotionTasks, ASetterAnswerDecidesTheInterpolationsEnd) {
    round(
        "{ { class = 'InterpolateTask', actor = merevinn, duration = 100,"
        "    interpolate = 'actor.alpha = value; return value >= 0.5' },"
        "  { class = 'CallTask', func = 'print(merevinn.alpha)' } }");
    game().advance(60, 10);
    // Only 60 of the 100 ms have passed, so a logged line proves that the setter's true answer
    // ended the row early. It prints 1 rather than 0.5 because the end value is still applied.
    EXPECT_EQ(of("log"), Strings{"1"});  // ended at half time, then the end value applied
}

TEST_F(MotionTasks, AShakeFollowsItsCourseAndPutsTheSpriteBack) {
    // "increaseDecrease" is still at both ends and strongest at half time.
    round(
        "{ { class = 'ScreenShakeTask', actor = merevinn, duration = 1000,"
        "    course = 'increaseDecrease' } }");
    double most = 0;
    for (int t = 10; t <= 990; t += 10) {
        game().advance(10, 10);
        double off = std::abs(num("merevinn.x") - 10);
        double f = t / 1000.0;
        // The bound rises to 20 px at half time and falls again: 10 px at 250 ms, 20 at 500 and 10
        // at 750. The small addend leaves room for rounding.
        EXPECT_LE(off, 20 * (f < 0.5 ? 2 * f : 2 - 2 * f) + 1e-9) << t;
        most = std::max(most, off);
    }
    // A sprite that never moved would pass the bound above, so the largest swing must also be a
    // real one.
    EXPECT_GT(most, 5);
    game().advance(20, 10);
    EXPECT_EQ(num("merevinn.x"), 10);

    // The level shakes when the row names no sprite; without strength nothing moves.
    for (const char* strength : {"20", "0"}) {
        loadStory();
        round(std::string("{ { class = 'ScreenShakeTask', duration = 500, strengthX = ") +
              strength + ", strengthY = " + strength + " } }");
        bool moved = false;
        for (int t = 0; t < 400; t += 10) {
            game().advance(10, 10);
            // A shake can cross zero in a single frame, so one offset seen at any tick counts. The
            // loop stops at 400 of 500 ms, while the shake is still running.
            moved = moved || num("level.x") != 0 || num("level.y") != 0;
        }
        EXPECT_EQ(moved, std::string(strength) != "0") << strength;
    }

    // stopScreenShake ends the shake at its next update, the sprite back in place.
    loadStory();
    round(
        "{ { class = 'ScreenShakeTask', sprite = 'merevinn', duration = 5000 },"
        "  { class = 'CallTask', func = 'print(merevinn.x, merevinn.y)' } }");
    game().advance(100, 10);
    run("merevinn.stopScreenShake = true");
    // The shake has 5000 ms to run, so a line in the log after this one tick can come only from
    // the flag.
    game().advance(10, 10);
    EXPECT_EQ(of("log"), Strings{"10\t20"});
}
