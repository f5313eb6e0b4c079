// The first shift of the research ward as shipped: the question, the skip, and the triggers that
// only count while the tutorial runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "support/FixtureLevel.h"
#include "vm/Build.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct TutorialLevel : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::LevelSetup setup;
        setup.script = "script/levels/room1_1";
        setup.tuning = true;
        level = game().loadLevel(setup);
    }
    int count(const char* kind, const std::string& line) {
        Strings all = of(kind);
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
    int shown(const std::string& key) { return count("balloon", "show " + key + " on tovin"); }
    // The opening places the actors and asks the question half a second in.
    void toTheQuestion() {
        game().advance(700, 10);
        ASSERT_EQ(shown("TUTORIAL1"), 1);
    }
    void waitFor(const char* kind, const std::string& line) {
        for (int waited = 0; waited < 20000 && count(kind, line) == 0; waited += 100)
            game().advance(100, 10);
    }
};

}  // namespace

TEST_F(TutorialLevel, SkippingEndsTheTutorialAndStartsTheShiftOnce) {
    toTheQuestion();
    game().clickOn("yes");
    game().advance(200, 10);
    EXPECT_EQ(of("tutorial"), Strings{"accepted true"});
    EXPECT_EQ(text("level.tutorialState"), "StartTutorial");
    EXPECT_FALSE(eval("level.isGamePlayLevel").truthy());
    game().clickOn("minigameSkipButton");
    game().advance(100, 10);
    EXPECT_EQ(text("level.tutorialState"), "Done");
    EXPECT_TRUE(eval("level.isGamePlayLevel").truthy());
    for (int waited = 0; waited < 10000; waited += 100)
        game().advance(100, 10);
    EXPECT_EQ(count("shift", "start"), 1);
    EXPECT_EQ(count("shift", "start ignored"), 0);  // one closing scene, not two
    EXPECT_EQ(count("tutorial", "complete"), 1);
    // The step's own remaining balloons and its patient never came.
    EXPECT_EQ(shown("TUTORIAL3"), 0);
    EXPECT_EQ(shown("TUTORIAL5"), 0);
}

TEST_F(TutorialLevel, TheTutorialsOwnTriggersCountOnlyWhileItRuns) {
    toTheQuestion();
    game().fireTrigger("setTutorialState", tableOf(st(), {{"params", "Early"}}));
    EXPECT_TRUE(eval("level.tutorialState").isNil());
    game().clickOn("yes");
    game().advance(100, 10);
    game().fireTrigger("setTutorialState", tableOf(st(), {{"params", "Counting"}}));
    EXPECT_EQ(text("level.tutorialState"), "Counting");
    // A spawn entry that does not parse spawns nothing and says so.
    game().fireTrigger("fireSpawnTrigger", tableOf(st(), {{"params", "{ class = "}}));
    EXPECT_EQ(of("log").size(), 1u);
    EXPECT_EQ(count("trigger", "spawn"), 0);
}
