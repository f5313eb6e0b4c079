/*
 * Checks which calls reach a level's challenge manager and what it keeps of them. The fixture
 * starts a new game, loads a level with two stations and puts the manager in the script global
 * `cm`, which the later script snippets rely on. Calls are read back as "challenge" records in the
 * order they were made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

struct Challenges : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/profile_fixture", {"pills", "brew"});
        run("cm = level.challengeManager");
    }
};

}  // namespace

TEST_F(Challenges, TheLevelsManagerRecordsWhatTheShiftReports) {
    EXPECT_EQ(text("cm.className"), "ChallengeManager");
    // The brew gets ready, spoils and goes off by itself; its source tells the manager each time.
    game().advance(1300, 10);
    EXPECT_EQ(of("challenge"),
              (Strings{"onBecomeAvailable #s1-3", "onDecay #s1-3", "onDeactivate #s1-3"}));
}

TEST_F(Challenges, EventCallsAreKeptAndAnsweredAsSet) {
    // The answer is set before the call, since `onMouseFound` returns what `answers` holds under
    // its name.
    run(R"(cm.answers.onMouseFound = true
           cm:setupEventChallenge(3, true)
           cm:onEventProgress(0.5)
           found = cm:onMouseFound(pills)
           cm:onEventCompleted()
           cm:onEventFailed())");
    EXPECT_EQ(of("challenge"),
              (Strings{"setupEventChallenge 3 true", "onEventProgress 0.5", "onMouseFound pills",
                       "onEventCompleted", "onEventFailed"}));
    EXPECT_TRUE(eval("found").truthy());
    EXPECT_EQ(num("cm.goal"), 3);
    EXPECT_TRUE(eval("cm.counted").truthy());
    EXPECT_EQ(num("cm.progress"), 0.5);
    EXPECT_EQ(num("cm.miceFound"), 1);
    EXPECT_TRUE(eval("cm.completed").truthy());
    // Completing and failing are kept as separate flags: the later failure does not clear the
    // earlier completion.
    EXPECT_TRUE(eval("cm.failed").truthy());
    // Without an answer a call answers nothing.
    EXPECT_TRUE(eval("cm:onEventProgress(1)").isNil());
}
