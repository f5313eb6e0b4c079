/*
 * Drives story mode from script and checks its effect on the bars, on clicks, on changed fields
 * and on running animations. A test calls `startStory` or `endStory` on `level`, moves the clock
 * with `advance` and reads the outcome back from node fields, from `log`, which script fills
 * through `note`, or from the engine's records through `of`. Clicks go in by node name, so the
 * chart added in `SetUp` stands for an ordinary clickable thing outside the story.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// The engine's story mode on the story level, with a chart on the wall that notes its clicks.
struct StoryMode : testsupport::StoryLevel {
    void SetUp() override {
        loadStory();
        run(R"(chart = level:add({ class = 'SpriteExt', name = 'chart', x = 600, y = 600,
                                   clickable = true })
               chart.onClick = function(self) note('chart clicked') end)");
    }
    // Grows as the top bar slides in, so a larger value means further into view.
    double barY() { return game().find("storyBarTop")->get("y").number(); }
};

}  // namespace

// The bar must still be moving at 450 ms, because the sample at 910 ms has to lie further in. That
// last sample counts as the resting place, which the start without animation must then reach with
// no time passing.
TEST_F(StoryMode, BarsComeInOverTheirTimeOrAtOnce) {
    run("level:startStory(true, true, false)");
    double hidden = barY();
    game().advance(450, 10);
    EXPECT_GT(barY(), hidden);
    double half = barY();
    game().advance(460, 10);
    EXPECT_GT(barY(), half);
    double up = barY();
    run("level:endStory(false, true)");
    EXPECT_EQ(barY(), hidden);  // out at once
    EXPECT_FALSE(game().find("storyBarTop")->get("visible").truthy());
    run("level:startStory(false)");
    EXPECT_EQ(barY(), up);
    EXPECT_EQ(of("story"), (Strings{"start bars animated", "end bars", "start bars sound"}));
}

TEST_F(StoryMode, DuringAStoryClicksReachOnlyTasksDialogsAndTheSkipButton) {
    run("level:startStory()");
    game().clickOn("chart");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(of("input").back(), "blocked chart");
    run("level.inputAlwaysEnabled = true");
    game().clickOn("chart");
    EXPECT_EQ(log, Strings{"chart clicked"});
    // The flag is cleared before the story ends, so the second note proves that ending the story
    // reopens input, not that the flag was still on.
    run("level.inputAlwaysEnabled = false; level:endStory()");
    game().clickOn("chart");
    EXPECT_EQ(log, (Strings{"chart clicked", "chart clicked"}));
}

TEST_F(StoryMode, TheSkipButtonSkipsTheRunningRootsAndIsHiddenAtTheEnd) {
    round(
        "{ { class = 'Task', duration = 5000 }, { class = 'CallTask', func = 'print(\"after\")' } "
        "}");
    // A second root that refuses skipping runs beside the round, so one press of the button has to
    // treat the two differently.
    run("locked = WM.anim.animation(scene, 'locked')\nlocked.animSkippable = false\n"
        "locked:add({ class = 'Task', duration = 5000 })");
    run("level:startStory(); level:showSkipFromTask()");
    game().advance(20, 10);
    // A click message would take any click, but not the one on the skip button.
    run("taskSystem:addTask({ class = 'MessageTask', actor = merevinn, textId = 'MSG_WAIT' })");
    game().advance(20, 10);
    // The round's 5 s task is cut short and its follower still runs, which is how "after" gets
    // printed. The message dialog found afterwards shows that the button took this click and the
    // waiting message did not.
    game().clickOn("storySkipButton");
    EXPECT_EQ(of("log"), Strings{"after"});
    EXPECT_EQ(of("story"), (Strings{"start bars animated sound", "skip button shown", "skip round",
                                    "not skippable locked"}));
    EXPECT_TRUE(eval("merevinn:findMessageDialog('MSG_WAIT') ~= nil").truthy());
    run("level:endStory()");
    EXPECT_FALSE(game().find("storySkipButton")->get("visible").truthy());
}

// `alpha` is saved twice, as 0.9 and then as 0.5. Undoing the latest first sets 0.5 and then 0.9,
// so the oldest value wins; the other order would leave 0.5. The entry for a node that does not
// exist must not stop the others from being restored.
TEST_F(StoryMode, ResetElementsPutBackWhatTheStoryChangedLatestFirst) {
    run(R"(level:addResetElement('merevinn', 'alpha', 0.9)
           merevinn.alpha = 0.5
           level:addResetElement('merevinn', 'alpha', 0.5)
           level:addResetElementString('merevinn', 'shadowResource', 'shadow_small')
           merevinn.alpha = 0.1
           merevinn.shadowResource = 'shadow_big'
           level:addResetElement('nobody', 'alpha', 1))");
    run("level:endStory()");
    EXPECT_EQ(num("merevinn.alpha"), 0.9);
    EXPECT_EQ(text("merevinn.shadowResource"), "shadow_small");
    run("merevinn.alpha = 0.3; level:endStory()");
    EXPECT_EQ(num("merevinn.alpha"), 0.3);  // restored once, then forgotten
}

TEST_F(StoryMode, TheClickPromptWaitsItsDelayAndAHideCancelsIt) {
    run("level:showClickToContinue(1500)");
    game().advance(1000, 10);
    run("level:hideClickToContinue()");
    // 1000 ms before the hide and 1000 after add up to more than the 1500 ms delay, so a prompt
    // that survived the hide would have shown by now.
    game().advance(1000, 10);
    EXPECT_TRUE(of("prompt").empty());
    run("level:showClickToContinue(0)");
    EXPECT_EQ(of("prompt"), Strings{"shown"});
}

// The setter works back through the parent's place and scale: (300 - 100) / 2 = 100 and (180 -
// 100) / 2 = 40. The view's offset plays no part in the level point, but `worldX` has it taken
// off: 300 - 50 = 250.
TEST_F(StoryMode, LocationByTargetPutsANodeOnALevelPointThroughItsParents) {
    run(R"(cart = level.gameLayer:newChild({ class = 'GameNode', name = 'cart', x = 100, y = 100,
                                             scale = 2 })
           vial = cart:newChild({ class = 'Sprite', name = 'vial' })
           level:setViewPosition({ x = 50, y = 0 })
           vial.locationByTarget = { x = 300, y = 180 })");
    EXPECT_EQ(num("vial.x"), 100);
    EXPECT_EQ(num("vial.y"), 40);
    EXPECT_EQ(num("vial.locationByTarget.x"), 300);
    EXPECT_EQ(num("vial.worldX"), 250);  // seen through the view
    // A string is taken as the name of a node, whose level point is used.
    run("vial.locationByTarget = 'merevinn'");
    EXPECT_EQ(num("vial.locationByTarget.x"), 10);
    EXPECT_EQ(num("vial.locationByTarget.y"), 20);
}

// The last argument of `playAnimation` sets the two apart. At 100 ms a frame both stand at 2 when
// the story starts; 300 ms later `cheer` is at 5 and `rower` still at 2. Afterwards `rower` goes
// on to 3, without catching up on the time it was held.
TEST_F(StoryMode, AnAnimationNotPlayedDuringStoriesHoldsWhileOneRuns) {
    run(R"(rower = level:add({ class = 'SpriteExt', name = 'rower' })
           rower:playAnimation('row', -1, 100, 'default', nil, false)
           cheer = level:add({ class = 'SpriteExt', name = 'cheer' })
           cheer:playAnimation('cheer', -1, 100))");
    game().advance(200, 100);
    run("level:startStory(false, false, false)");
    game().advance(300, 100);
    EXPECT_EQ(num("rower.frame"), 2);
    EXPECT_EQ(num("cheer.frame"), 5);
    run("level:endStory(false, false)");
    game().advance(100, 100);
    EXPECT_EQ(num("rower.frame"), 3);
}
