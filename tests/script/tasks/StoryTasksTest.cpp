/*
 * Runs the rows that frame a story: starting and ending it, halting the round, showing the skip
 * button and playing sounds. Most checks compare the start time of the following row with the
 * expected length, and the recorded lines with the options of the row. The halt tests change a
 * level flag from outside between ticks to see when the condition is asked again. Skipping is
 * tested for halts, which must survive it, and for sounds, where a single sample and a loop behave
 * differently.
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

struct StoryTasks : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
    // The row, then a call that logs "next": when the next row started. The row starts in the
    // first tick and runs in it: one of d ms lets the next start at d, one that ends at once
    // (or at its first update) at 10; -1 is never.
    int64_t lasts(const std::string& row) {
        round("{ " + row + ", { class = 'CallTask', func = 'print(\"next\")' } }");
        // Lengths up to 900 ms are expected, so 2000 ms leaves room. A row that still holds after
        // that gives -1.
        game().advance(2000, 10);
        return timeOf("log", "next");
    }
};

}  // namespace

TEST_F(StoryTasks, StoryTasksLastTheBarsTimeUnlessTheyNeedNotWait) {
    // The bars' time is 900 ms, and it holds even when no bars are shown. A duration replaces it,
    // while wait = false lets the next row start at 10 ms.
    struct Case {
        const char* row;
        int64_t ms;
        const char* record;
    } cases[] = {
        {"{ class = 'StartStoryTask' }", 900, "start bars animated sound"},
        {"{ class = 'StartStoryTask', wait = false }", 10, "start bars animated sound"},
        {"{ class = 'StartStoryTask', barsAnimated = false, duration = 300 }", 300,
         "start bars sound"},
        {"{ class = 'StartStoryTask', showBars = false, playSound = false }", 900, "start"},
        {"{ class = 'EndStoryTask' }", 900, "end"},
        {"{ class = 'EndStoryTask', wait = false, sendCompleteEvent = false }", 10, "end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        loadStory();
        EXPECT_EQ(lasts(c.row), c.ms);
        // The first story line lists the options that were on, so turning off the animation
        // removes one word from it.
        EXPECT_EQ(of("story").at(0), c.record);
    }
    // Without a cutscene the task reports "notFound"; the tutorial's end sends no complete event.
    EXPECT_EQ(of("story").at(1), "task end notFound");
}

TEST_F(StoryTasks, AStoryStartThatNeedNotWaitEndsWhileTheBarsStillMove) {
    round("{ { class = 'StartStoryTask', wait = false } }");
    game().advance(100, 10);
    Table* bar = game().find("storyBarTop");
    ASSERT_NE(bar, nullptr);
    // The row ended at 10 ms, so a larger y 300 ms later shows that the bars move on without it.
    double y = bar->get("y").number();
    game().advance(300, 10);
    EXPECT_GT(bar->get("y").number(), y);
    EXPECT_EQ(of("sound"), Strings{"story_start:sound level"});
}

TEST_F(StoryTasks, AHaltHoldsWhileItsConditionHolds) {
    run("level.holdRound = true");
    // The flag stays true for the whole 2000 ms, so the next row never starts. Once it is cleared,
    // a single tick is enough.
    EXPECT_EQ(lasts("{ class = 'HaltTask', haltCondition = 'level.holdRound' }"), -1);
    run("level.holdRound = false");
    game().advance(10, 10);
    EXPECT_EQ(of("log"), Strings{"next"});

    // False from the start: it ends at its first update.
    loadStory();
    // The condition can use actor and self: this row has no actor, and self is the task.
    EXPECT_EQ(lasts("{ class = 'HaltTask', haltCondition = 'actor == nil and self.skippable' }"),
              10);
}

TEST_F(StoryTasks, AHaltIsNeverSkipped) {
    run("level.holdRound = true");
    round(
        "{ { class = 'HaltTask', haltCondition = 'level.holdRound' }, "
        "{ class = 'CallTask', func = 'print(\"next\")' } }");
    game().advance(100, 10);
    // The skip is followed by 100 ms more, so a halt that was merely delayed would show in the
    // log.
    run("taskSystem:skipAnimation(round)");
    game().advance(100, 10);
    EXPECT_TRUE(of("log").empty());
    // Removing the flag works like setting it to false, since nil is false in Lua.
    run("level.holdRound = nil");
    game().advance(10, 10);
    EXPECT_EQ(of("log"), Strings{"next"});
}

TEST_F(StoryTasks, AHaltWithoutAConditionItCanAskEndsAtOnceWithALine) {
    // The first row has no condition and the second has one that is not valid Lua. The line quotes
    // what was given, and it comes before "next" because the halt ends first.
    struct Case {
        const char* row;
        const char* line;
    } cases[] = {
        {"{ class = 'HaltTask' }", "HaltTask: no valid haltCondition (nil); the task ends"},
        {"{ class = 'HaltTask', haltCondition = 'level.(' }",
         "HaltTask: no valid haltCondition (level.(); the task ends"},
    };
    for (const Case& c : cases) {
        loadStory();
        EXPECT_EQ(lasts(c.row), 10);
        EXPECT_EQ(of("log"), (Strings{c.line, "next"}));
    }
    // A condition that fails while it runs ends the halt the same way.
    loadStory();
    // This condition compiles but indexes a nil value when it runs. The error must not leave the
    // tick; it becomes one log line, and "next" is the second.
    EXPECT_EQ(lasts("{ class = 'HaltTask', haltCondition = 'level.missing.field' }"), 10);
    EXPECT_EQ(of("log").size(), 2u);
}

TEST_F(StoryTasks, TheSkipButtonTaskShowsOrHidesTheButton) {
    // Without a key the row shows the button, and hideSkipButton turns that round. Both rounds run
    // in the same scene, so the record holds both lines in order.
    EXPECT_EQ(lasts("{ class = 'SkipButtonTask' }"), 10);
    EXPECT_TRUE(game().find("storySkipButton")->get("visible").truthy());
    round("{ { class = 'SkipButtonTask', hideSkipButton = true } }");
    game().advance(20, 10);
    EXPECT_FALSE(game().find("storySkipButton")->get("visible").truthy());
    EXPECT_EQ(of("story"), (Strings{"skip button shown", "skip button hidden"}));
}

TEST_F(StoryTasks, SoundsPlayLoopAndStopOnTheActor) {
    round(
        "{ { class = 'PlaySoundTask', actor = merevinn, sound = 'mouse_squeak:sound' },"
        "  { class = 'LoopSoundTask', actor = merevinn, sound = 'intro_rain_loop:sound' },"
        "  { class = 'StopLoopSoundTask', actor = merevinn } }");
    // The stop row names no sound, so the name in the "loop stop" line comes from the loop that
    // was running on the actor.
    game().advance(20, 10);
    EXPECT_EQ(
        game().recordLines({"sound", "loop start", "loop stop"}),
        (Strings{"sound: mouse_squeak:sound merevinn", "loop start: intro_rain_loop:sound merevinn",
                 "loop stop: intro_rain_loop:sound merevinn"}));

    // While the round is skipped the sample stays silent and the loop still starts.
    loadStory();
    // The plain 500 ms task keeps the sound rows from starting before the skip. A loop outlasts
    // its row and belongs to the scene after the skip, while a single squeak would come out of
    // place.
    round(
        "{ { class = 'Task', duration = 500 },"
        "  { class = 'PlaySoundTask', actor = merevinn, sound = 'mouse_squeak:sound' },"
        "  { class = 'LoopSoundTask', actor = merevinn, sound = 'intro_rain_loop:sound' } }");
    game().advance(20, 10);
    run("taskSystem:skipAnimation(round)");
    EXPECT_EQ(game().recordLines({"sound", "loop start"}),
              (Strings{"loop start: intro_rain_loop:sound merevinn"}));

    for (const char* cls : {"PlaySoundTask", "LoopSoundTask"}) {
        loadStory();
        EXPECT_EQ(
            errorOf([&] {
                // The class name is put into the row, so both sound tasks must fail with the same
                // message when they have an actor but no sound.
                run(std::string("taskSystem:addTask({ class = '") + cls + "', actor = merevinn })");
                game().advance(10, 10);
            }),
            "Need to add sound");
    }
}
