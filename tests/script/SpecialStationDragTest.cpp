/*
 * Drives the drag gesture, in which a knob is pulled along a path of segments, and checks the
 * paths, the knob's movement, the filled edges and what follows a solved gesture. treatWith()
 * brings up one of the ward's drags and points the script globals d and knob at it, grab() presses
 * the knob, and dragTo() moves the pointer by one tick. The knob follows changes of the pointer
 * and not its place, so each step depends on the one before. State 1 is the appearance, 11 the
 * wait for a press, 12 the drag itself, and 2 the solved gesture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "script/GestureWard.h"
#include "support/Errors.h"

using Strings = std::vector<std::string>;

namespace {

// Every drag of the ward stands at (1400, 300); its knob starts on the path's first node.
constexpr double kX = 1400, kY = 300;
// A diagonal of length 200 covers 200 * 1.414 / 2, about 141.42, on each axis.
const double kDiag = 200 * std::sqrt(2.0) / 2;

// Loads the drag ward and keeps the objects under test in script globals that the helpers read. A
// derived fixture can change the player in beforeLoad(). SetUp() runs on the finished object, so
// the virtual call reaches the override.
struct DragWard : gesturetests::TreatmentWard {
    virtual void beforeLoad() {}
    void SetUp() override {
        beforeLoad();
        loadWard("script/levels/drag_ward");
        // Besides the objects, this defines shown(), which tells for each path whether its first
        // edge is visible and so which path is on display.
        run("bed = level:getObject('bed1'); drag = level:getObject('bed1-drag') "
            "line = level:getObject('bed1-line'); diag = level:getObject('bed1-diag') "
            "mobile = level:getObject('bed1-mobile') "
            "function shown(d) "
            "  local out = {} "
            "  for p, positions in ipairs(d.dragPositions) do "
            "    out[p] = tostring(positions[1].edge.visible) "
            "  end "
            "  return table.concat(out, ' ') "
            "end");
        // Drops what was logged while loading, so the sounds a test reads come from its own
        // actions.
        game.engine().records.clear();
    }
    // The patient is treated with the drag the medicine names; the drag waits for the press.
    void treatWith(const char* gesture) {
        // The gesture is written into the product's settings before the patient is treated, since
        // the treatment is what brings up the drag. The globals d and knob have to be set as well,
        // because the other helpers work on them.
        run(std::string("levelDesc.productSettings['#s3-2'].gesture = '") + gesture + "'");
        run(std::string("d = level:getObject('bed1-") + gesture + "'); knob = d.buttonSprite");
        treat("bed1", "bed");
        until("d.actualState == 11");
    }
    // The pointer at a point of the drag's own space, one tick of 10 ms.
    void dragTo(double x, double y) {
        game.move(num("d.x") + x, num("d.y") + y);
        game.advance(10, 10);
    }
    // Presses wherever the knob is now, so it also works halfway along a path. The extra tick
    // gives the drag a first pointer position, and later movement is measured from there.
    void grab() {
        game.press(num("d.x + knob.x"), num("d.y + knob.y"));
        game.advance(10, 10);  // takes up the pointer
    }
    std::string knobAt() { return str("knob.x .. ',' .. knob.y"); }
    // Describes the filled part of a segment on the path now chosen, as 'x,y widthxheight', or
    // 'none' when there is no clip. Steps count from 1.
    std::string clip(int step) {
        return str(
            "(function(r) return r and (r.x .. ',' .. r.y .. ' ' .. r.width .. 'x' .. "
            "r.height) or 'none' end)(d.dragPositions[d.randomIndex][" +
            std::to_string(step) + "].completeEdge.clipRect)");
    }
};

// A player who owns the room's mood cribs.
struct UpgradedDragWard : DragWard {
    // The upgrade has to be owned before the level loads, because the mobile's night picture is
    // already settled when the test begins.
    void beforeLoad() override { run("player:addUpgrade('shop_room2_moodcribs')"); }
};

}  // namespace

TEST_F(DragWard, ThePathsComeFromTheLevelsListsWithTheirSizes) {
    EXPECT_EQ(num("#drag.listOfDragSteps"), 3);
    EXPECT_EQ(str("drag.listOfDragSteps[1][2].dir .. ' ' .. drag.listOfDragSteps[1][2].size"),
              "5 3");
    EXPECT_EQ(num("drag.listOfDragSteps[2][1].size"), 1);  // no size given
    EXPECT_EQ(num("drag.listOfDragSteps[3][2].size"), 1);
    // The second segment starts where the first ends and is as long as its filled edge.
    EXPECT_EQ(str("drag.dragPositions[1][2].x .. ',' .. drag.dragPositions[1][2].y"), "200,0");
    // The first segment is 200 long and the second, of size 3, goes down by 400, so length does
    // not grow in proportion to size.
    EXPECT_EQ(str("drag.dragPositions[1][3].x .. ',' .. drag.dragPositions[1][3].y"), "200,400");
    // The diagonal runs up and to the right. Since y grows downwards, its end has a negative y.
    EXPECT_NEAR(num("drag.dragPositions[2][2].x"), kDiag, 1e-9);
    EXPECT_NEAR(num("drag.dragPositions[2][2].y"), -kDiag, 1e-9);
    EXPECT_EQ(str("drag.dragPositions[1][2].completeEdge.image"),
              "drag_edge_size3_complete:special_stations");
    EXPECT_EQ(str("drag.dragPositions[2][1].completeEdge.image"),
              "drag_edge_diag_size1_complete:special_stations");
    // The picture depends on the size, and the direction comes from turning it: 180 degrees for
    // this edge.
    EXPECT_EQ(str("drag.dragPositions[3][1].edge.baseAnimation"), "drag_edge_size2");
    EXPECT_EQ(num("drag.dragPositions[3][1].edge.rotation"), 180);
    // The level's mechanics list replaces the drag's own directions.
    EXPECT_EQ(str("diag.listOfDragSteps[1][1].dir .. ' ' .. diag.listOfDragSteps[1][2].dir"),
              "2 6");
    // An unused drag is parked far above the screen, and originalY keeps the height to which it
    // returns.
    EXPECT_EQ(num("drag.y"), -2000);
    EXPECT_EQ(num("drag.originalY"), kY);
    EXPECT_EQ(str("drag.buttonSprite.name .. ' ' .. tostring(drag.buttonSprite.dragLabel)"),
              str("'DragButton ' .. tostring(drag.actionLabel)"));
}

TEST_F(DragWard, EachResetShowsOneOfThreePathsEquallyOften) {
    treatWith("drag");
    double chosen = num("d.randomIndex");
    EXPECT_EQ(chosen, 1);  // the seed's choice
    EXPECT_EQ(str("shown(d)"), "true false false");
    EXPECT_EQ(num("d.y"), kY);
    // Paths count from 1, so slot 0 stays unused.
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3000; ++i)
        ++counts[static_cast<int>(num("(function() d:reset() return d.randomIndex end)()"))];
    // With 3000 resets and three paths, 1000 of each are expected. The standard deviation is about
    // 26, so a margin of 100 leaves room for chance and still catches an uneven choice.
    for (int p = 1; p <= 3; ++p)
        EXPECT_NEAR(counts[p], 1000, 100) << p;
}

TEST_F(DragWard, AStraightSegmentSnapsNearItsEndAndTheNextArrowShowsAtOnce) {
    treatWith("line");
    EXPECT_EQ(num("knob.rotation"), 0);
    grab();
    EXPECT_EQ(num("d.actualState"), 12);
    EXPECT_EQ(num("knob.scaleX"), 1.2);
    dragTo(100, 30);  // across the segment counts nothing
    EXPECT_EQ(knobAt(), "100,0");
    EXPECT_EQ(clip(1), "0,-10 100x20");
    // Along the segment the pointer reaches 150, which is 50 short of the end at 200, and that is
    // close enough to snap. The 80 downwards is ignored because the segment runs across.
    dragTo(150, 80);
    EXPECT_EQ(knobAt(), "200,0");  // within 50 of the end node
    EXPECT_EQ(num("d.actualDragStep"), 2);
    EXPECT_EQ(num("knob.rotation"), 90);
    EXPECT_EQ(str("d.dragPositions[1][2].node.image"), "drag_node_complete:special_stations");
    EXPECT_EQ(of("sound").back(), "stitch_pull bed1-line");
    // The pointer goes from y 80 to 280, so the knob moves 200 down from the corner at (200, 0).
    // The x of 150 does not pull it off the segment.
    dragTo(150, 280);  // down the long segment
    EXPECT_EQ(knobAt(), "200,200");
    EXPECT_EQ(clip(2), "188,0 24x200");
}

TEST_F(DragWard, AKnobPulledBackFollowsUpToTheThresholdThenJumpsToTheStart) {
    treatWith("line");
    grab();
    // Up to 40 behind the start the knob follows the pointer, while the filled edge stays at width
    // 0 and does not turn negative. At 50 the knob jumps back to the start.
    dragTo(-40, 0);
    EXPECT_EQ(knobAt(), "-40,0");
    EXPECT_EQ(clip(1), "0,-10 0x20");
    dragTo(-50, 0);
    EXPECT_EQ(knobAt(), "0,0");
}

TEST_F(DragWard, ADiagonalMovesByTheLargerPullAndCompletesOnlyAtItsEnd) {
    treatWith("diag");
    EXPECT_EQ(num("knob.rotation"), 315);
    grab();
    dragTo(100, 0);  // straight right moves it up and right alike
    EXPECT_EQ(knobAt(), "100,-100");
    EXPECT_EQ(clip(1), "-10,-100 100x100");
    // This step moves the pointer 30 up and 0 sideways. The larger pull is applied to both axes,
    // so the knob goes from (100, -100) to (130, -130).
    dragTo(100, -30);  // the pull upward is the larger
    EXPECT_EQ(knobAt(), "130,-130");
    EXPECT_EQ(num("d.actualDragStep"), 1);  // no threshold on a diagonal
    dragTo(110, -30);
    EXPECT_EQ(knobAt(), "140,-140");
    EXPECT_EQ(num("d.actualDragStep"), 1);
    // The pull of 90 to the right would carry the knob beyond the end, so it stops at 141.42 on
    // each axis and the next segment begins.
    dragTo(200, -30);
    EXPECT_NEAR(num("knob.x"), kDiag, 1e-9);
    EXPECT_NEAR(num("knob.y"), -kDiag, 1e-9);
    EXPECT_EQ(num("d.actualDragStep"), 2);
    EXPECT_EQ(num("knob.rotation"), 135);
}

TEST_F(DragWard, AReleaseAnywherePutsTheKnobBackAtTheSegmentsStart) {
    treatWith("line");
    grab();
    dragTo(200, 0);
    dragTo(200, 400);  // two segments done
    dragTo(100, 400);  // halfway along the third
    EXPECT_EQ(knobAt(), "100,400");
    // The pointer is far from the knob here, and the release must still end the drag.
    game.release(200, 1200);
    EXPECT_EQ(num("d.actualState"), 11);
    EXPECT_EQ(knobAt(), "200,400");
    EXPECT_EQ(num("knob.scaleX"), 1);
    // The third segment runs to the left, so its empty fill sits at the right end, x 200, with
    // width 0.
    EXPECT_EQ(clip(3), "200,390 0x20");
    EXPECT_EQ(num("d.actualDragStep"), 3);
    // Segments already finished stay filled, and just the one in progress is undone.
    EXPECT_TRUE(eval("d.dragPositions[1][2].completeEdge.visible").truthy());
    EXPECT_FALSE(eval("level.draggingObject").truthy());
    grab();  // the next press goes on from there
    dragTo(0, 400);
    EXPECT_EQ(num("d.actualDragStep"), 4);
}

TEST_F(DragWard, AFarOffCursorMovesNothingAndTheNextFrameOnlyTakesItUp) {
    treatWith("line");
    grab();
    dragTo(60, 0);
    game.reportCursorOnce(-19998, -19998);
    game.advance(10, 10);
    EXPECT_EQ(knobAt(), "60,0");
    // The first good position after the bad one is just taken up as the new starting point. The
    // knob therefore stays at 60, although the pointer is now at 120.
    game.move(kX + 120, kY);
    game.advance(10, 10);
    EXPECT_EQ(knobAt(), "60,0");
    // From 120 to 130 is a movement of 10, so the knob goes from 60 to 70.
    dragTo(130, 0);
    EXPECT_EQ(knobAt(), "70,0");
}

TEST_F(DragWard, AGameLayerAtScaleTwoHalvesTheMovement) {
    treatWith("line");
    grab();
    run("level.gameLayer.scaleX = 2; level.gameLayer.scaleY = 2");
    // A tick at an unchanged place lets the drag take up the pointer under the new scale. The next
    // 100 on screen then count as 100 / 2 = 50.
    game.move(kX, kY);
    game.advance(10, 10);
    game.move(kX + 100, kY);
    game.advance(10, 10);
    EXPECT_EQ(knobAt(), "50,0");
}

TEST_F(DragWard, TheLastSegmentSolvesTheGestureAndTheDragLeavesTheScreen) {
    treatWith("line");
    grab();
    // The first element is spelled out as a pair so that the compiler can work out the type of the
    // whole list. The points are the ends of the four segments in order.
    for (auto [x, y] : {std::pair{200, 0}, {200, 400}, {0, 400}, {0, 200}})
        dragTo(x, y);
    EXPECT_EQ(num("d.actualState"), 2);
    EXPECT_EQ(of("sound").back(), "stitch_pull bed1-line");
    EXPECT_FALSE(eval("knob.clickable").truthy());
    EXPECT_EQ(str("knob.baseAnimation"), "drag_button_complete");
    // One check for two values: a rotation of 0 and a scale of 1 add up to 1.
    EXPECT_EQ(num("knob.rotation + knob.scaleX"), 1);
    game.advance(1500, 10);  // the completion phase
    EXPECT_EQ(num("d.actualState"), 0);
    EXPECT_EQ(num("d.y"), kY);
    // State 0 alone does not move the drag away. It is still at its height when the phase ends,
    // and the following tick parks it.
    game.advance(10, 10);  // gone at the first stopped tick
    EXPECT_EQ(num("d.y"), -2000);
    until("g.state == 'Paying'");
}

TEST_F(DragWard, APressWhileAppearingOnlyEnlargesTheKnob) {
    // Done by hand instead of with treatWith(), which would wait for state 11 and so miss the
    // appearance this test is about.
    run("levelDesc.productSettings['#s3-2'].gesture = 'line'; d = line; knob = d.buttonSprite");
    treat("bed1", "bed");
    game.advance(250, 10);
    ASSERT_EQ(num("d.actualState"), 1);
    game.press(kX, kY);
    EXPECT_EQ(num("d.actualState"), 1);
    EXPECT_EQ(num("knob.scaleX"), 1.2);
    // The pointer is still held when the drag becomes ready, yet state 11 shows that the early
    // press did not turn into a drag.
    until("d.actualState == 11");
    game.release(kX, kY);
    EXPECT_EQ(num("knob.scaleX"), 1.2);  // kept until a release that ends a drag
}

TEST_F(DragWard, AFollowerShownInactiveStaysInPlaceAndCanBeDone) {
    // Links the two drags so that the diagonal follows the line. It is moved to x 800 to keep the
    // two apart on the screen.
    run("line.nextMechanic = 'bed1-diag'; line.nextMechanicObject = diag; "
        "line.nextMechanicMode = 'one_active'; diag.x = 800");
    treatWith("line");
    EXPECT_EQ(str("diag.buttonSprite.image"), "range_button_disabled:special_stations");
    game.advance(1000, 10);
    EXPECT_EQ(num("diag.y"), kY);  // not parked off screen while it waits
    grab();
    for (auto [x, y] : {std::pair{200, 0}, {200, 400}, {0, 400}, {0, 200}})
        dragTo(x, y);
    game.release(kX, kY);
    game.advance(600, 10);  // the line's graphic ends: the diagonal's turn
    EXPECT_EQ(num("diag.actualState"), 11);
    EXPECT_EQ(str("diag.buttonSprite.image"), "drag_button:special_stations");
    EXPECT_EQ(num("diag.y"), kY);
    run("d = diag; knob = diag.buttonSprite");
    grab();
    // The two pulls go beyond the diagonal's ends, up right and then back down left, because the
    // knob stops at each end by itself.
    dragTo(200, -200);
    dragTo(-200, 200);
    EXPECT_EQ(num("diag.actualState"), 2);
}

TEST_F(DragWard, TheNightSkyOpensTwinklesAndClosesAsTheMobileRises) {
    EXPECT_EQ(str("mobile.nightBackgroundObject.name"), "ss_blue_night_regular");
    treatWith("mobile");
    grab();
    dragTo(200, 0);
    ASSERT_EQ(num("d.actualState"), 2);
    EXPECT_TRUE(eval("mobile.nightBackgroundObject.visible").truthy());
    // The completion phase lasts 1500, and after it state 3 begins with the night fully open.
    game.advance(1500, 10);
    EXPECT_EQ(num("d.actualState"), 3);
    EXPECT_EQ(num("mobile.nightBackgroundObject.alpha"), 1);
    EXPECT_NEAR(num("mobile.mobileGlowObject.alpha"), 1, 1e-9);
    // The waits of 790, 780 and 430 add up to 2000, the length of this last phase. The first two
    // are picked to meet the stars at their low point of 0.3 and then back at full brightness.
    game.advance(790, 10);  // the stars at their dimmest
    EXPECT_NEAR(num("mobile.nightStarsObject.alpha"), 0.3, 0.001);
    game.advance(780, 10);  // and bright again
    EXPECT_NEAR(num("mobile.nightStarsObject.alpha"), 1, 0.01);
    game.advance(430, 10);  // the last phase ends: the night fades while the mobile rises
    EXPECT_EQ(num("d.actualState"), 0);
    EXPECT_TRUE(eval("level:getObject('mobile').visible").truthy());
    game.advance(1000, 10);
    // Alphas do not go below 0, so a sum of 0 means that the night and the stars are both gone.
    EXPECT_EQ(num("mobile.nightBackgroundObject.alpha + mobile.nightStarsObject.alpha"), 0);
    EXPECT_EQ(num("level:getObject('mobile').y"), 200);
    EXPECT_EQ(num("mobile.mobileGlowObject.y"), 200);
    // The next patient sees the mobile back down and no glow.
    game.release(0, 0);
    until("g.state == 'Leaving'");
    game.advance(3000, 10);
    treatWith("mobile");
    // The mobile had risen to 200, so finding it at 700 shows that the new treatment put it back.
    // The same holds for the glow, which is at 650 again and invisible.
    EXPECT_EQ(num("level:getObject('mobile').y"), 700);
    EXPECT_EQ(num("mobile.mobileGlowObject.alpha"), 0);
    EXPECT_EQ(num("mobile.mobileGlowObject.y"), 650);
}

TEST_F(DragWard, WithoutALastPhaseTheNightStaysAndAMissingGlowIsSkipped) {
    // A duration of 0 leaves out the phase in which the night would fade, and removing the glow
    // must not raise an error.
    run("mobile.lastDuration = 0; mobile.mobileGlowObject = nil");
    treatWith("mobile");
    grab();
    dragTo(200, 0);
    game.advance(2000, 10);
    EXPECT_EQ(num("d.actualState"), 0);
    // A sum of 2 means that the night and the stars are both still at their full alpha of 1.
    EXPECT_EQ(num("mobile.nightBackgroundObject.alpha + mobile.nightStarsObject.alpha"), 2);
    EXPECT_EQ(num("level:getObject('mobile').y"), 700);
}

TEST_F(UpgradedDragWard, TheMoodCribsBringTheirOwnNight) {
    EXPECT_EQ(str("mobile.nightBackgroundObject.name"), "ss_blue_night_upgrade");
}

TEST_F(DragWard, ADragWithoutAPathIsRefusedWhenTheLevelIsBuilt) {
    struct Case {
        // Script text that is pasted into the table handed to level:add, so each case can describe
        // a different broken drag.
        const char* fields;
        const char* message;
    };
    for (Case c : {Case{"", "has no path"},
                   Case{"directionsArray = {}", "has a path without steps (path 1)"}}) {
        std::string err = testsupport::errorOf([&] {
            run("level:add({ class = 'SpecialStationDrag', name = 'loose', " +
                std::string(c.fields) + " })");
        });
        // The message is searched for inside the error, so text around it does not matter. The
        // error is printed when the check fails.
        EXPECT_NE(err.find("The drag 'loose' " + std::string(c.message)), std::string::npos) << err;
    }
}

TEST_F(DragWard, TheFilledEdgeGrowsBehindTheKnobOnEverySide) {
    treatWith("line");
    grab();
    struct Case {
        double x, y;       // where the pointer goes
        int step;          // the segment whose edge is read
        const char* clip;  // x,y width x height
    };
    // The cases form one continuous drag, and each goes on from the pointer position of the one
    // before, so they cannot be reordered. Going right or down, the fill starts at the segment's
    // beginning and grows. Going left or up, its x or y moves along with the knob. Sizes are whole
    // numbers: with the knob at 130.5, the remaining 200 - 130.5 = 69.5 gives a width of 69.
    const Case cases[] = {
        {100, 0, 1, "0,-10 100x20"},      {200, 0, 1, "0,-10 200x20"},
        {200, 150, 2, "188,0 24x150"},    {200, 400, 2, "188,0 24x399"},
        {130.5, 400, 3, "130,390 69x20"}, {0, 400, 3, "0,390 199x20"},
        {0, 300, 4, "-10,300 20x100"},
    };
    for (const Case& c : cases) {
        dragTo(c.x, c.y);
        EXPECT_EQ(clip(c.step), c.clip) << c.x << "," << c.y;
    }
}
