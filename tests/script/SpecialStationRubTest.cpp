/*
 * Moves a pressed pointer over a gesture that measures travel and checks which steps count. A tick
 * adds the horizontal and vertical change since the last sample, so a new press or a return to the
 * rub needs one sample to start from. State 12 measures, 13 means the pointer is off the rub with
 * the button down, and 11 waits for a press. A release keeps the distance, and reaching
 * rubDistance, 2000 in the fixture, completes the rub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/GestureWard.h"

using Strings = std::vector<std::string>;
using gesturetests::PointerWard;

namespace {

// Rubs back and forth inside the rub's box, 40 + 40 of travel per tick.
void rubStrokes(PointerWard& w, int strokes) {
    // Even strokes end at (620, 420) and odd ones at (580, 380), so the pointer has to start at
    // (580, 380) for the first stroke to add 80 as well.
    for (int i = 0; i < strokes; ++i)
        w.dragTo(i % 2 == 0 ? 620 : 580, i % 2 == 0 ? 420 : 380);
}

}  // namespace

TEST_F(PointerWard, RubTravelIsTheHorizontalPlusTheVerticalStep) {
    treatWith("rub");
    until("rub.actualState == 11");
    game.press(600, 400);
    EXPECT_EQ(num("rub.actualState"), 12);
    dragTo(600, 400);  // the first sample counts nothing
    EXPECT_EQ(num("rub.actualRubDistance"), 0);
    dragTo(630, 440);
    EXPECT_EQ(num("rub.actualRubDistance"), 70);
    EXPECT_DOUBLE_EQ(num("rub.growSprite.scaleX"), 70.0 / 2000);
}

// A step of 9000 still counts, both out and back, which makes 18000. At 9001 neither step does, so
// one stray report leaves the distance untouched.
TEST_F(PointerWard, AFarOffCursorReportIsNoTravel) {
    struct Case {
        double jump;
        double added;  // over the tick of the report and the one after it
    };
    for (Case c : {Case{9000, 18000}, Case{9001, 0}}) {
        // The goal of 100000 keeps the 18000 of the first case from completing the rub.
        run("rub:stopAndHide(); rub.rubDistance = 100000; bed.group = nil; rub:start(bed)");
        until("rub.actualState == 11");
        game.press(600, 400);
        dragTo(600, 400);
        game.reportCursorOnce(600 + c.jump, 400);  // a touch's last frame
        game.advance(10, 10);
        game.advance(10, 10);
        EXPECT_EQ(num("rub.actualRubDistance"), c.added) << c.jump;
        dragTo(630, 440);  // measuring goes on from the real cursor
        EXPECT_EQ(num("rub.actualRubDistance"), c.added + 70) << c.jump;
        game.release(600, 400);
    }
}

TEST_F(PointerWard, RubbedTravelSurvivesAReleaseAnywhere) {
    treatWith("rub");
    until("rub.actualState == 11");
    game.press(580, 380);
    dragTo(580, 380);
    rubStrokes(*this, 15);
    EXPECT_EQ(num("rub.actualRubDistance"), 1200);
    game.release(1500, 100);  // far from the rub
    EXPECT_EQ(num("rub.actualState"), 11);
    EXPECT_FALSE(eval("level.draggingObject").truthy());
    dragTo(620, 420);
    EXPECT_EQ(num("rub.actualRubDistance"), 1200);
    game.press(580, 380);
    dragTo(580, 380);  // a new press starts measuring afresh
    // Fifteen strokes gave 1200 and these nine add 720, so the rub stands at 1920, one stroke of
    // 80 short of its goal.
    rubStrokes(*this, 9);
    EXPECT_EQ(num("rub.actualState"), 12);
    dragTo(580, 380);
    EXPECT_EQ(num("rub.actualRubDistance"), 2000);
    EXPECT_EQ(num("rub.actualState"), 2);
    EXPECT_FALSE(eval("rub.clickable").truthy());
}

TEST_F(PointerWard, TheRubFillNeverPassesFull) {
    treatWith("rub");
    until("rub.actualState == 11");
    run("rub.actualRubDistance = 1990");
    game.press(580, 380);
    dragTo(580, 380);
    dragTo(620, 420);
    // The distance runs on beyond 2000, while the fill's scale stops at 1.
    EXPECT_EQ(num("rub.actualRubDistance"), 2070);
    EXPECT_EQ(num("rub.growSprite.scaleX"), 1);
    EXPECT_EQ(num("rub.growSprite.scaleY"), 1);
}

TEST_F(PointerWard, TravelOffTheRubNeverCountsAndAReleaseThereEndsTheRubbing) {
    treatWith("rub");
    until("rub.actualState == 11");
    game.press(600, 400);
    dragTo(600, 400);
    dragTo(800, 250);  // off the rub
    EXPECT_EQ(num("rub.actualState"), 13);
    dragTo(900, 100);
    EXPECT_EQ(num("rub.actualRubDistance"), 0);
    dragTo(600, 400);  // back over it: measuring starts again
    EXPECT_EQ(num("rub.actualState"), 12);
    dragTo(630, 440);
    EXPECT_EQ(num("rub.actualRubDistance"), 70);
    dragTo(800, 250);
    game.release(800, 250);
    dragTo(600, 400);
    EXPECT_EQ(num("rub.actualState"), 11);
    dragTo(630, 440);
    EXPECT_EQ(num("rub.actualRubDistance"), 70);
}

TEST_F(PointerWard, TwoRubsAndACircleLinkTheLevelsReleaseHandler) {
    // The handlers are wrapped before the treatment starts, so the clicks that bring the medicine
    // are recorded too: two clicks through three gestures make 6.
    run("links = {} "
        "for _, g in ipairs({ rub, rub2, circle }) do "
        "  local own = g.onLevelMouseUp "
        "  g.onLevelMouseUp = function(self) links[#links + 1] = self.name; own(self) end "
        "end");
    treatWith("rub");
    until("rub.actualState == 11");
    EXPECT_EQ(num("#links"), 6);  // the clicks that brought the medicine
    run("links = {}");
    game.press(600, 400);
    EXPECT_TRUE(eval("level.draggingObject").truthy());
    game.release(1500, 100);
    EXPECT_EQ(str("table.concat(links, ' ')"), "bed1-rub bed1-rub2 bed1-circle");
    EXPECT_EQ(num("rub.actualState"), 11);
    EXPECT_EQ(num("rub2.actualState"), 0);  // each link handles only its own gesture
    game.click(1500, 1500);
    EXPECT_EQ(num("#links"), 6);
    // The handler on the level's metatable is still the engine's own, so the linking did not
    // replace it there.
    EXPECT_EQ(eval("getmetatable(level).onMouseUp"), eval("level.native_onMouseUp"));
}
