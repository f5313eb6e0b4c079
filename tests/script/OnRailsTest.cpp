/*
 * Plays a ward room where a selector holds a follower back, releases it after a delay and lets it
 * walk a path of numbered waypoints. Each test starts from the ward that SetUp loads, moves the
 * clock with advance, then compares the lines recorded under "rails" and "anim" or reads object
 * fields through script expressions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoomObjectsWard.h"

using Strings = std::vector<std::string>;

namespace {

struct Rails : testsupport::RoomObjectsWard {
    void SetUp() override { loadWard(); }
};

}  // namespace

TEST_F(Rails, TheFollowerTakesItsNumberedWaypointsInOrder) {
    EXPECT_TRUE(of("rails").empty());  // the load's records are cleared
    run("raccoon = level:getObject('raccoon'); sel = level:getObject('raccoon_selector')");
    EXPECT_TRUE(eval("raccoon.desc['waypoint#7'] == 'wp7'").truthy());
    EXPECT_FALSE(eval("raccoon:isOnRailsObjectEnabled()").truthy());  // the selector holds it
    EXPECT_EQ(num("#sel.objects"), 1);                                // "nowhere" names no object
    EXPECT_EQ(text("sel.objects[1]"), "raccoon");
    EXPECT_EQ(text("sel:getRandomObject()"), "raccoon");
    EXPECT_EQ(text("sel.currentObject"), "raccoon");
}

// The selector sends it after a second; it walks wp1, wp3 (resting and sniffing), wp7, and
// leaves the room at the last.
TEST_F(Rails, TheSelectorSendsTheFollowerAlongItsPath) {
    // The clock moves 1000 ms in steps of 100, just enough for the selector's second: the follower
    // is enabled but has reached no waypoint yet.
    game().advance(1000, 100);
    EXPECT_EQ(of("rails"), (Strings{"raccoon enabled"}));
    EXPECT_EQ(num("level:getObject('raccoon').x"), 100);
    game().advance(600, 100);
    game().advance(600, 100);  // 300 px at 600 px/s
    game().advance(1000, 100);
    game().advance(400, 100);  // 200 px
    // The whole list is compared, so a skipped, repeated or reordered waypoint fails the test.
    EXPECT_EQ(of("rails"), (Strings{"raccoon enabled", "raccoon at wp1", "raccoon at wp3",
                                    "raccoon at wp7", "raccoon end", "raccoon disabled"}));
    auto anims = of("anim");
    EXPECT_NE(std::find(anims.begin(), anims.end(), "raccoon sniff"), anims.end());
}

TEST_F(Rails, AShopUpgradeSlowsTheSelector) {
    // Loads the ward again, this time with the upgrade bought. 1.25 times 1000 ms is 1250 ms, so
    // at 1200 nothing is recorded and the next step of 100 passes the mark.
    loadWard("player:addUpgrade('shop_room3_raccoons')");  // 1.25 times each spawn time
    game().advance(1200, 100);
    EXPECT_TRUE(of("rails").empty());
    game().advance(100, 100);
    EXPECT_EQ(of("rails"), (Strings{"raccoon enabled"}));
}

TEST_F(Rails, AWaypointClampsWhatItIsGiven) {
    struct Case {
        const char* name;
        double idleMin, idleMax, flipDelay, randomness;
        const char* flipMode;
        double floor;
    };
    // wp_swapped reads 4000 for both idle bounds, so its minimum does not exceed its maximum.
    for (Case c : {Case{"wp_swapped", 4000, 4000, 1000, 30, "Disabled", 9999},
                   Case{"wp_flip", 2000, 5000, 5000, 30, "Disabled", 9999},
                   Case{"wp_wild", 2000, 5000, 0, 100, "Disabled", 12},
                   Case{"wp_timid", 2000, 5000, 1000, 0, "Disabled", 9999}}) {
        SCOPED_TRACE(c.name);
        std::string w = std::string("level:getObject('") + c.name + "')";
        EXPECT_EQ(num(w + ".idleMinDuration"), c.idleMin);
        EXPECT_EQ(num(w + ".idleMaxDuration"), c.idleMax);
        EXPECT_EQ(num(w + ".autoFlipDelay"), c.flipDelay);
        EXPECT_EQ(num(w + ".autoFlipRandomness"), c.randomness);
        EXPECT_EQ(text(w + ".autoFlipMode"), c.flipMode);
        EXPECT_EQ(num(w + ".floor"), c.floor);
    }
    run("wp = level:getObject('wp1'); wp.x = 5; p = wp:GetPosition()");
    EXPECT_EQ(num("p.x"), 5);
    // The reset brings x back from 5 to 100, so the original position is kept apart from the
    // current one.
    run("wp:ResetOriginalPosition()");
    EXPECT_EQ(num("wp.x"), 100);
    EXPECT_EQ(num("wp.originalPosY"), 1200);
}
