// The fix-with-gestures event on the gesture fix ward: the lamp's four press gestures come 2000
// ms after set-up and then 10000 ms after each one done, the progress goes by quarters, the
// fourth wins; the chain then moves on to the chair, whose gesture ends through its last
// animations and shows the mended chair in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct GestureFixWard : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/gesture_fix_ward", {"lamp", "chair", "chairMended"});
    }
    double shown(const std::string& gesture) {
        return num("level:getObject('" + gesture + "').timesShown or 0");
    }
    // Completes the gesture and runs out its completion (1500 ms) and last animations, each
    // ending at the first tick past its time.
    void complete(const std::string& gesture, int lastMs = 0) {
        game().clickOn(gesture);
        game().advance(1550 + lastMs);
    }
    Strings progress() {
        Strings out;
        for (const std::string& line : of("challenge"))
            if (line.rfind("onEventProgress", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(GestureFixWard, GesturesComeAfterTheirDelaysAndCountTowardTheGoal) {
    EXPECT_EQ(text("event.fixableObject == lamp"), "true");
    EXPECT_EQ(num("level.challengeManager.goal"), 4);
    EXPECT_EQ(text("level.challengeManager.counted"), "true");
    EXPECT_EQ(text("lamp.visible"), "false");
    EXPECT_EQ(text("lamp.clickable"), "false");

    game().advance(1950);
    EXPECT_EQ(shown("lamp1"), 0);
    game().advance(100);
    EXPECT_EQ(shown("lamp1"), 1);

    struct Step {
        const char* gesture;
        int lastMs;
        const char* next;
    };
    const Step steps[] = {{"lamp1", 0, "lamp2"}, {"lamp2", 600, "lamp3"}, {"lamp3", 0, "lamp4"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gesture);
        complete(s.gesture, s.lastMs);
        game().advance(9900);
        EXPECT_EQ(shown(s.next), 0);
        game().advance(150);
        EXPECT_EQ(shown(s.next), 1);
    }
    EXPECT_EQ(text("event.won"), "false");
    complete("lamp4");
    EXPECT_EQ(progress(), (Strings{"onEventProgress 0.25", "onEventProgress 0.5",
                                   "onEventProgress 0.75", "onEventProgress 1"}));
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(of("challenge").back(), "onEventCompleted");
    EXPECT_EQ(text("lamp.visible"), "true");  // the mended lamp
    EXPECT_EQ(of("floater").size(), 1u);

    // Gestures done after the win still count, and the chain moves on to the chair.
    EXPECT_EQ(text("event.fixableObject == chair"), "true");
    game().advance(1950);
    EXPECT_EQ(shown("chair1"), 0);
    game().advance(100);
    EXPECT_EQ(shown("chair1"), 1);
    complete("chair1", 800);
    EXPECT_EQ(num("event.numSteps"), 5);
    EXPECT_EQ(progress().back(), "onEventProgress 1");
    EXPECT_EQ(of("floater").size(), 1u);
    EXPECT_EQ(text("chairMended.visible"), "true");
    EXPECT_EQ(text("chair.visible"), "false");
}

TEST_F(GestureFixWard, AShiftThatClosesInAPauseLeavesTheNextGestureUnshown) {
    game().advance(2100);
    complete("lamp1");
    game().advance(2000);
    level->call("finishShift");
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
    EXPECT_EQ(text("lamp.eventLost"), "true");
    EXPECT_EQ(num("level:getObject('lamp2').actualState"), 0);
    game().advance(12000);
    EXPECT_EQ(shown("lamp2"), 0);
    EXPECT_EQ(progress(), (Strings{"onEventProgress 0.25"}));
    EXPECT_EQ(text("lamp.visible"), "false");
}

TEST_F(GestureFixWard, AFixableObjectNeedsAMechanic) {
    std::string err = testsupport::errorOf(
        [&] { run("level:add({ class = 'FixableWithGesturesObject', name = 'stool' })"); });
    EXPECT_NE(err.find("FixableWithGesturesObject must have at least one mechanic name"),
              std::string::npos)
        << err;
}

}  // namespace
