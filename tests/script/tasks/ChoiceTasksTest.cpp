/*
 * Checks how story tasks run in sequence when one of them stops a turning wheel or waits for the
 * player's choice. Each test queues a round of tasks ending in a CallTask that prints, so the log
 * shows when the task before it let the sequence go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/Errors.h"
#include "support/StoryLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The research ward of visiting hours without its cutscene: the wheel "ferris" turns at 30
// degrees a second with a cart every 60 degrees.
struct ChoiceTasks : testsupport::StoryLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/visiting_hours", {"merevinn", "ferris"});
    }
};

}  // namespace

TEST_F(ChoiceTasks, AWheelStopWithoutWaitingLetsTheWheelBrakeByItself) {
    game().advance(1000, 10);  // at 30 degrees
    round(
        "{ { class = 'StopFerrisTask' }, { class = 'CallTask', func = 'print(ferris.wheelState)' } "
        "}");
    game().advance(20, 10);
    // The print runs while the wheel still brakes, so the stop task did not hold up the round.
    EXPECT_EQ(of("log"), Strings{"braking"});
    // The wheel was at 30 degrees, and the next cart position is 60.
    EXPECT_EQ(num("ferris.rTarget"), 60);
    until("ferris.rSpeed == 0");
    EXPECT_EQ(num("ferris.r"), 60);
    EXPECT_EQ(text("ferris.wheelState"), "stopped");  // never blocked
    EXPECT_EQ(
        errorOf([&] { run("taskSystem:addTask({ class = 'StopFerrisTask', target = 'nope' })"); }),
        "assertion failed!");
}

TEST_F(ChoiceTasks, AWaitingWheelStopEndsAtRestAndBlocksTheWheel) {
    game().advance(1000, 10);
    round(
        "{ { class = 'StopFerrisTask', wait = true }, { class = 'CallTask', func = "
        "'print(ferris.r, ferris.wheelState)' } }");
    game().advance(20, 10);
    // With wait set, the print must not run until the wheel is at rest.
    EXPECT_TRUE(of("log").empty());
    until("ferris.wheelState == 'blocked'", 5000);
    game().advance(10, 10);
    EXPECT_EQ(of("log"), Strings{"0\tblocked"});
    // A blocked wheel stays put.
    game().advance(1000, 10);
    EXPECT_EQ(num("ferris.r"), 0);
    // With the wheel at 0, this cart sits one 60 degree step round at radius 300, so x is about
    // 259.8.
    EXPECT_EQ(num("level:getSpriteExt('ferris_cart2').x"), num("300 * math.sin(math.pi / 3)"));
}

TEST_F(ChoiceTasks, TheChoiceHoldsASkippedCutsceneUntilItIsMade) {
    round(
        "{ { class = 'PositionTask', actor = merevinn, duration = 1000, target = { x = 400,"
        "  y = 20 } },"
        "  { class = 'OptionChooseTask', name = 'pick', selectionId = 'room1_sofa',"
        "    options = { 'red', { value = 'grey', name = 'greySofa' } } },"
        "  { class = 'CallTask', func = 'print(player:getUpgradeSelection(\"room1_sofa\"))' } }");
    game().advance(100, 10);
    // Only 100 of the move's 1000 ms have passed; the skip jumps over the rest but must halt at
    // the choice.
    run("taskSystem:skipAnimation(round)");
    EXPECT_TRUE(eval("scene:getChild('pick') ~= nil").truthy());
    game().advance(3000, 10);
    EXPECT_TRUE(of("log").empty());
    // The click finds the option by its name, greySofa, while the selection stored under
    // room1_sofa is its value, grey.
    game().clickOn("greySofa");
    game().advance(20, 10);
    EXPECT_EQ(of("log"), Strings{"grey"});
    EXPECT_TRUE(eval("scene:getChild('pick') == nil").truthy());
}
