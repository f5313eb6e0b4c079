#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoomObjectsWard.h"

using Strings = std::vector<std::string>;

namespace {

struct Doorway : testsupport::RoomObjectsWard {
    void SetUp() override { loadWard(); }
    // Sends the nurses walking, both in the same tick.
    void walk(double ax, double ay, double bx, double by) {
        run("nurse_a = level:getObject('nurse_a'); nurse_b = level:getObject('nurse_b')");
        run("nurse_a:addTask({ class = 'WalkToTask', target = { x = " + std::to_string(ax) +
            ", y = " + std::to_string(ay) + " } })");
        run("nurse_b:addTask({ class = 'WalkToTask', target = { x = " + std::to_string(bx) +
            ", y = " + std::to_string(by) + " } })");
        game().advance(32, 16);
    }
    // The triggers the level's chain heard from the doorway.
    Strings levelHeard() {
        Strings out;
        for (const std::string& t : of("trigger"))
            if (t.rfind("doorway_", 0) == 0) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(Doorway, TwoWalkingInTogetherEnterThenFillIt) {
    walk(1000, 500, 1050, 520);
    EXPECT_EQ(log, (Strings{"doorway_onEnter bell nurse_a", "doorway_onEnter bell nurse_b",
                            "doorway_onFirstEnter bell nil"}));
    EXPECT_EQ(levelHeard(),
              (Strings{"doorway_onEnter", "doorway_onEnter", "doorway_onFirstEnter"}));
    EXPECT_EQ(num("level:getObject('doorway'):getNumCharactersInside()"), 2);
    // Standing still inside fires nothing more.
    log.clear();
    game().advance(500, 16);
    EXPECT_TRUE(log.empty());
    // One leaves, then the last: a leave, then a leave and the emptying.
    walk(1000, 500, 1500, 520);
    EXPECT_EQ(log, (Strings{"doorway_onLeave bell nurse_b"}));
    log.clear();
    walk(1500, 600, 1500, 520);
    EXPECT_EQ(log, (Strings{"doorway_onLeave bell nurse_a", "doorway_onLastLeave bell nil"}));
}

// Left and top edges are inside, right and bottom edges outside.
TEST_F(Doorway, TheRectangleHoldsItsLeftAndTopEdgesOnly) {
    struct Case {
        double x, y;
        bool inside;
    };
    for (Case c : {Case{900, 450, true}, Case{1099.5, 549.5, true}, Case{1100, 500, false},
                   Case{1000, 550, false}, Case{899.9, 500, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        SetUp();
        walk(c.x, c.y, 800, 300);
        EXPECT_EQ(num("level:getObject('doorway'):getNumCharactersInside()"), c.inside ? 1 : 0);
    }
}

TEST_F(Doorway, ASwitchedOffRectangleKeepsItsLastScan) {
    walk(1000, 500, 800, 300);
    run("level:getObject('doorway').active = false");
    log.clear();
    walk(1500, 500, 1000, 500);
    EXPECT_TRUE(log.empty());
    run("level:getObject('doorway').active = true");
    game().advance(16, 16);
    EXPECT_EQ(log, (Strings{"doorway_onEnter bell nurse_b", "doorway_onLeave bell nurse_a"}));
}

// A character that passes straight through between two scans, and a rectangle that sends to
// nobody: nothing is heard.
TEST_F(Doorway, WhatNobodyHearsFiresNothing) {
    run("level:getObject('nurse_a').walkSpeed = 1000000");
    walk(1500, 500, 800, 300);
    run("nurse_a:addTask({ class = 'WalkToTask', target = { x = 500, y = 500 } })");
    game().advance(16, 16);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(levelHeard().empty());
    run("hero:addTask({ class = 'WalkToTask', target = { x = 310, y = 1290 } })");
    game().advance(32, 16);
    EXPECT_EQ(num("level:getObject('closet'):getNumCharactersInside()"), 1);
    EXPECT_TRUE(log.empty());
}
