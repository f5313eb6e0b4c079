/*
 * Checks two stations that react to calls and completions in a ward without a treatment: a bench
 * that ignores being armed, and a photo call that moves when a pose is completed. Script globals
 * set up once per test name the objects, and the tests compare their fields before and after
 * clicks and advances of the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/GestureWard.h"

namespace {

struct WaitWard : gesturetests::TreatmentWard {
    void SetUp() override {
        loadWard("script/levels/carer_ward");
        // `look` joins the fields that arming could change into one string, so a single comparison
        // covers them together, the number of status objects included.
        run("bench = level:getObject('bench1'); photo = level:getObject('photocall') "
            "pose1 = level:getObject('pose1'); pose2 = level:getObject('pose2') "
            "function look(o) "
            "  return table.concat({ o.x, o.y, o.alpha, o.scaleX, tostring(o.visible), "
            "    tostring(o.clickable), tostring(o.actualState), #o.statusObjects }, ' ') "
            "end");
        game.engine().records.clear();
    }
    // Arms a loose gesture the way a driver without a station does.
    void arm(const char* gesture) {
        // Waits for state 11 before returning, because the clicks that follow are meant to
        // complete the gesture.
        run(std::string(gesture) + ":reset(); " + gesture + ":showGraphic(true)");
        until(std::string(gesture) + ".actualState == 11");
    }
};

}  // namespace

TEST_F(WaitWard, AWaitStationAnswersTheArmingCallsWithoutChange) {
    std::string before = str("look(bench)");
    EXPECT_EQ(before, "1600 600 1 1 true true nil 0");
    run("bench:reset(); bench:showGraphic(true)");
    game.advance(600, 10);
    EXPECT_EQ(str("look(bench)"), before);
}

TEST_F(WaitWard, EachCompletionSnapsThePhotoCallBackAndSlidesItDown) {
    EXPECT_EQ(num("photo.startPositionY"), 500);
    EXPECT_EQ(num("photo.transitionTime + photo.transitionAmount"), 1285);
    arm("pose1");
    arm("pose2");
    game.clickOn("pose1");
    // The slide runs from 500 to 785. After 500 ms it is still between the two, and after 1200 ms
    // it has arrived.
    game.advance(500, 10);
    EXPECT_GT(num("photo.y"), 500);
    EXPECT_LT(num("photo.y"), 785);
    game.advance(700, 10);
    EXPECT_EQ(num("photo.y"), 785);
    game.clickOn("pose2");  // back to rest at once, then down again
    EXPECT_EQ(num("photo.y"), 500);
    game.advance(1200, 10);
    EXPECT_EQ(num("photo.y"), 785);
    EXPECT_EQ(num("photo.x"), 1800);
    // Called directly, the completion ends at the rest position: 1100 ms later y is 500, not 785.
    run("photo:stationComplete()");
    game.advance(1100, 10);
    EXPECT_EQ(num("photo.y"), 500);
}
