/*
 * Runs script lines against a story fixture level loaded anew for each test, moves the game clock
 * by hand, then reads back script values and the recorded "prompt", "shift" and "minigame" lines.
 * Delays are bracketed: one advance stops just short of the delay and a second one passes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StoryLevel.h"

using Strings = std::vector<std::string>;

namespace {

struct MinigamePrompts : testsupport::StoryLevel {
    void SetUp() override { loadStory("script/animations/story_fixture"); }
};

}  // namespace

TEST_F(MinigamePrompts, TheContinuePromptShowsAfterItsDelayUntilHidden) {
    run("level:showClickToContinueMinigame(1500, 'MATCH_PRESENTS_TUTORIAL')");
    game().advance(1490, 10);
    EXPECT_TRUE(of("prompt").empty());
    game().advance(20, 10);
    EXPECT_EQ(text("level.minigameClickToContinue.textId"), "MATCH_PRESENTS_TUTORIAL");
    // The second hide finds no prompt left and must add nothing: the list below holds a single
    // "hidden".
    run("level:hideClickToContinueMinigame(); level:hideClickToContinueMinigame()");
    EXPECT_EQ(of("prompt"), (Strings{"minigame continue MATCH_PRESENTS_TUTORIAL shown",
                                     "minigame continue MATCH_PRESENTS_TUTORIAL hidden"}));
}

TEST_F(MinigamePrompts, TheSkipButtonPlaysItsCutsceneWhenPressed) {
    run("level:setSkipButtonMinigame('preShift')");
    game().clickOn("minigameSkipButton");
    EXPECT_EQ(of("prompt"), (Strings{"minigame skip shown", "minigame skip hidden"}));
    game().advance(200, 10);
    EXPECT_FALSE(of("shift").empty());  // the cutscene it names started the shift
}

TEST_F(MinigamePrompts, AFinishedGameTellsItsTaskAndClosesAfterItsDelay) {
    run("mg = scene:openDialog({ class = 'Minigame', name = 'box', gameDesc = { "
        "minigameClassName = 'Stitch', closeDelayWon = 300 } })");
    // The first result stands: endGame(false) must neither clear `won` nor add a second "minigame"
    // record.
    run("mg:endGame(true); mg:endGame(false)");
    EXPECT_TRUE(eval("mg.finishTask and mg.won").truthy());
    // 290 ms is short of closeDelayWon = 300; the 20 after it make 310.
    game().advance(290, 10);
    EXPECT_FALSE(eval("mg.__deleted").truthy());
    game().advance(20, 10);
    EXPECT_TRUE(eval("mg.__deleted").truthy());
    EXPECT_EQ(of("minigame"), (Strings{"Stitch won"}));
}
