/*
 * Drives a fixture level with simulated moves, presses and releases, and checks which object the
 * pointer is over and which handlers hear it. Handlers append to a shared log, so a test compares
 * both who was called and in what order, while the cursor and hit tests are read directly. Setup
 * loads the level afresh for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

struct Pointer : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/pointer_fixture", {"rub", "circle", "tracker", "cupboard"});
    }
};

}  // namespace

TEST_F(Pointer, WrappedReleaseHandlersEndInTheLevelsOwn) {
    // The handler kept as native_onMouseUp must be the one in the level's metatable, so the
    // wrappers end there.
    EXPECT_EQ(eval("getmetatable(level).onMouseUp"), eval("level.native_onMouseUp"));
    game().click(1500, 1500);  // on nothing: every link still hears it
    EXPECT_EQ(log, (Strings{"rub release 1500 1500", "circle release 1500 1500"}));
}

TEST_F(Pointer, TheCursorIsWhereThePointerWasLastAndMayBeReportedFarOffOnce) {
    game().move(300, 400);
    game().advance(16);
    EXPECT_EQ(num("tracker.cursor.x"), 300);
    EXPECT_EQ(num("tracker.cursor.y"), 400);
    game().press(320, 410);
    game().release(330, 420);
    // The false position lasts for one poll: the next frame counts it in farOff and keeps 300,400,
    // and the frame after reads the release point 330,420.
    game().reportCursorOnce(10000, -10000);  // a touch's last frame
    game().advance(16);
    EXPECT_EQ(num("tracker.farOff"), 1);
    EXPECT_EQ(num("tracker.cursor.x"), 300);  // the far-off poll left the cursor as it was
    game().advance(16);
    EXPECT_EQ(num("tracker.farOff"), 1);
    EXPECT_EQ(num("tracker.cursor.x"), 330);
    EXPECT_EQ(num("tracker.cursor.y"), 420);
}

TEST_F(Pointer, APressedObjectIsHoveredSoLeavingItGivesMouseOut) {
    game().pressOn("rub");
    EXPECT_EQ(eval("level.mouseOverObject"), eval("rub"));
    EXPECT_TRUE(log.empty());  // a press is no mouse-over
    // One move gives two calls, the out of the old object before the over of the new.
    game().move(500, 200);
    EXPECT_EQ(eval("level.mouseOverObject"), eval("circle"));
    game().move(1500, 1500);
    EXPECT_TRUE(eval("level.mouseOverObject").isNil());
    game().release(1500, 1500);
    EXPECT_EQ(log, (Strings{"rub out", "circle over", "circle out", "rub release 1500 1500",
                            "circle release 1500 1500"}));
}

TEST_F(Pointer, PriorityAndLargeClickAreasInTheHitTest) {
    struct Case {
        double x, y;
        const char* hit;
    };
    const Case cases[] = {
        {800, 500, "mousehole"},  // under the later cupboard, but of higher priority
        {880, 500, "mousehole"},  // outside its box, inside its large click area
        {900, 500, "cupboard"},   // past the large area
        {800, 620, "cupboard"},
    };
    for (const Case& c : cases) {
        vm::Table* hit = game().hitAt(c.x, c.y);
        ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(hit->getString("name"), c.hit) << c.x << "," << c.y;
    }
    // The mousehole won at 800,500 above; raising the cupboard's priority hands it the same point.
    run("cupboard.isInsidePriority = 100000");
    EXPECT_EQ(game().hitAt(800, 500)->getString("name"), "cupboard");
}
