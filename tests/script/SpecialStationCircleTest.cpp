/*
 * Drives the circle gesture by moving the pointer through points on its ring and checks the ring's
 * filling, the knob and the gesture's state. Each test starts with ready(), which brings up the
 * circle and presses the knob, and then passes points one tick at a time. Progress depends on the
 * path as well as the position, so the order of the points is part of each test. In these tests
 * state 12 means the knob is held, 11 that it was just released, 0 that the circle waits again,
 * and 2 that the gesture is solved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "script/GestureWard.h"

using gesturetests::PointerWard;

namespace {

// The circle stands at (1300, 400) with a ring of 200: its knob waits on the left point.
struct Point {
    double x, y;
};
constexpr Point kLeft{1100, 400}, kTop{1300, 200}, kRight{1500, 400}, kBottom{1300, 600};
// Points at 45 degrees between the quarters: 200 * 0.707 is about 141, so the upper right is 1300
// + 141 and 400 - 141. They lead the pointer round the ring in short steps, because a long jump
// sets no quarter.
constexpr Point kUpperRight{1441, 259}, kLowerRight{1441, 541}, kLowerLeft{1159, 541};

struct PointerWardCircle : PointerWard {
    // The number of rounds has to be written before the treatment starts. The press waits until
    // the circle is fully shown.
    void ready(int rounds = 1) {
        run("circle.rounds = " + std::to_string(rounds));
        treatWith("circle");
        until("circle.alpha >= 1");
        game.pressOn("knob");
    }
    void to(Point p) { dragTo(p.x, p.y); }
    // One clockwise turn from the left point back to it.
    void turn() {
        // Expects the pointer to be on the left point already, and ends there, so turns can follow
        // one another directly.
        for (Point p : {kTop, kUpperRight, kRight, kLowerRight, kBottom, kLowerLeft, kLeft})
            to(p);
    }
    double fill() { return num("circle.borderSprite.progress"); }
};

}  // namespace

TEST_F(PointerWardCircle, AClockwiseTurnFillsTheRingByQuarters) {
    ready();
    EXPECT_EQ(num("circle.actualState"), 12);
    EXPECT_EQ(num("knob.scaleX"), 1.2);
    EXPECT_EQ(num("knob.scaleY"), 1.1);
    EXPECT_EQ(of("sound").back(), "knob_grip knob");
    struct Step {
        Point at;
        double fill, knobX, knobY, knobRotation;
    };
    // Knob positions are relative to the circle's centre: the top point (1300, 200) minus (1300,
    // 400) is (0, -200). The rotation starts at 90 and grows by 90 per quarter up to 360 at the
    // bottom, so 0 never occurs as a real value and can mark the rows that are not checked.
    const Step steps[] = {
        {kLeft, 0, -200, 0, 90},     {kTop, 0.25, 0, -200, 180},  {kUpperRight, 0.25, 0, 0, 0},
        {kRight, 0.5, 200, 0, 270},  {kLowerRight, 0.5, 0, 0, 0}, {kBottom, 0.75, 0, 200, 360},
        {kLowerLeft, 0.75, 0, 0, 0},
    };
    for (const Step& s : steps) {
        to(s.at);
        if (s.knobRotation == 0) continue;  // between the quarter points
        EXPECT_DOUBLE_EQ(fill(), s.fill) << s.at.x << "," << s.at.y;
        EXPECT_NEAR(num("knob.x"), s.knobX, 1e-9) << s.at.x << "," << s.at.y;
        EXPECT_NEAR(num("knob.y"), s.knobY, 1e-9) << s.at.x << "," << s.at.y;
        EXPECT_NEAR(num("knob.rotation"), s.knobRotation, 1e-9) << s.at.x << "," << s.at.y;
    }
    EXPECT_EQ(num("circle.actualState"), 12);
    // Coming back to the left point is what closes the last quarter, so the fill goes from 0.75 to
    // 1 and the gesture is solved in the same tick.
    to(kLeft);
    EXPECT_EQ(fill(), 1);
    EXPECT_EQ(num("circle.actualState"), 2);
    EXPECT_FALSE(eval("knob.clickable").truthy());
    EXPECT_FALSE(eval("circle.clickable").truthy());
}

TEST_F(PointerWardCircle, CounterClockwiseMovesTheKnobButNeverCompletes) {
    ready();
    to(kLeft);
    for (int round = 0; round < 3; ++round)
        for (Point p : {kLowerLeft, kBottom, kLowerRight, kRight, kUpperRight, kTop, kLeft})
            to(p);
    EXPECT_EQ(num("circle.actualState"), 12);
    // Three backward rounds leave the one required round still open.
    EXPECT_EQ(num("circle.currentObjectives"), 1);
    to(kBottom);
    EXPECT_NEAR(num("knob.y"), 200, 1e-9);
}

TEST_F(PointerWardCircle, AJumpAcrossTheRingSetsNoQuarter) {
    ready();
    to(kLeft);
    to(kTop);
    to(kLowerRight);  // straight from the upper left
    // The three flags read as one text: the top quarter is set, while the right and bottom ones
    // are not, since the jump to the lower right passed over the right point.
    EXPECT_EQ(text("circle.pointPass1 .. circle.pointPass2 .. circle.pointPass3"), "100");
    EXPECT_EQ(fill(), 0.25);
    EXPECT_GT(num("knob.x"), 0);
}

TEST_F(PointerWardCircle, TwoRoundsFillOnlyDuringTheSecond) {
    ready(2);
    to(kLeft);
    turn();
    // The first of two rounds counts down currentObjectives from 2 to 1 but leaves the ring empty,
    // so the filling belongs to the final round.
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(num("circle.currentObjectives"), 1);
    EXPECT_EQ(num("circle.actualState"), 12);
    to(kTop);
    EXPECT_EQ(fill(), 0.25);
    for (Point p : {kUpperRight, kRight, kLowerRight, kBottom, kLowerLeft, kLeft})
        to(p);
    EXPECT_EQ(num("circle.actualState"), 2);
}

TEST_F(PointerWardCircle, AReleaseAnywhereLosesTheTurnsSoFar) {
    ready(2);
    to(kLeft);
    turn();
    to(kTop);
    game.release(1600, 100);
    EXPECT_EQ(num("circle.actualState"), 11);
    EXPECT_EQ(num("knob.scaleX"), 1);
    EXPECT_EQ(num("knob.scaleY"), 1);
    EXPECT_EQ(of("sound").back(), "knob_let_go knob");
    // The release itself just sets state 11. The tick after it puts back the rounds, the ring and
    // the knob.
    game.advance(10, 10);
    EXPECT_EQ(num("circle.actualState"), 0);
    EXPECT_EQ(num("circle.currentObjectives"), 2);
    EXPECT_EQ(fill(), 0);
    EXPECT_NEAR(num("knob.x"), -200, 1e-9);
    EXPECT_NEAR(num("knob.y"), 0, 1e-9);
    EXPECT_TRUE(eval("knob.clickable").truthy());
    game.pressOn("knob");
    to(kLeft);
    turn();
    // One turn after the new press is not enough, which proves that the turn made before the
    // release was dropped.
    EXPECT_EQ(num("circle.actualState"), 12);  // two full turns again
    turn();
    EXPECT_EQ(num("circle.actualState"), 2);
}

TEST_F(PointerWardCircle, FarOffCursorsAreJudgedByTheLastGoodOne) {
    ready();
    to(kLeft);
    to(kTop);
    game.reportCursorOnce(0, 300);  // x of 0: the tick changes nothing
    game.advance(10, 10);
    EXPECT_NEAR(num("knob.y"), -200, 1e-9);
    // The bad report has not replaced the top as the last accepted point, so going on to the right
    // still counts as the second quarter.
    to(kUpperRight);
    to(kRight);
    EXPECT_EQ(fill(), 0.5);
    game.reportCursorOnce(1400, -30);  // above the top edge: the right point again
    game.advance(10, 10);
    EXPECT_EQ(fill(), 0.5);
    EXPECT_NEAR(num("knob.x"), 200, 1e-9);
}

TEST_F(PointerWardCircle, ACircleWaitingAfterAReleaseGoesWithItsPatient) {
    ready();
    to(kLeft);
    to(kTop);
    game.release(1600, 100);
    game.advance(10, 10);
    EXPECT_EQ(num("circle.actualState"), 0);  // waits for the next press, shown
    EXPECT_EQ(num("circle.alpha"), 1);
    run("g:leave()");
    until("bed.group == nil or bed.group ~= g");
    game.advance(500, 10);
    EXPECT_EQ(num("circle.alpha"), 0);
    EXPECT_FALSE(eval("knob.clickable").truthy());
    // Pressing where the hidden knob was must not start the gesture again.
    game.pressOn("knob");
    EXPECT_EQ(num("circle.actualState"), 0);
}
