/*
 * Shows speech balloons through cutscene rows and checks who gets a click, when a balloon closes
 * and when the next row runs. A chart on the wall serves as a probe: its note in `log` means that
 * a click passed the balloon. The balloon and prompt records give the order and times of opening
 * and closing, and printed lines mark the progress of the round. Skipping, balloons left open and
 * replaced balloons are tested on the same story level.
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

// The story level with a chart on the wall at (600, 600) that notes its clicks.
struct MessageTasks : testsupport::StoryLevel {
    void SetUp() override {
        loadStory();
        run(R"(chart = level:add({ class = 'SpriteExt', name = 'chart', x = 600, y = 600,
                                   clickable = true })
               chart.onClick = function(self) note('chart clicked') end)");
    }
    // Looks for the dialog on Merevinn herself, so it turns false once the balloon has been taken
    // from her.
    bool shown(const char* textId) {
        return eval(std::string("merevinn:findMessageDialog('") + textId + "') ~= nil").truthy();
    }
    // Merges both kinds in the order they happened and puts the kind before each line; of() gives
    // one kind without that prefix.
    Strings balloons() { return game().recordLines({"balloon", "prompt"}); }
};

}  // namespace

TEST_F(MessageTasks, AClickToContinueMessageTakesTheClickATimedOneLetsItPass) {
    round(
        "{ { class = 'MessageTask', actor = merevinn, textId = 'MSG_CHART' },"
        "  { class = 'MessageTask', actor = merevinn, textId = 'MSG_TIMED', needsClick = false,"
        "    duration = 2000 } }");
    game().advance(100, 10);
    // The click lands on the chart, but the open message takes it and closes; the empty log shows
    // that the chart heard nothing.
    game().clickOn("chart");
    EXPECT_TRUE(log.empty());
    game().advance(20, 10);
    EXPECT_TRUE(shown("MSG_TIMED"));
    game().clickOn("chart");
    EXPECT_EQ(log, Strings{"chart clicked"});

    // The timed line closes after its 2000 ms and never shows the prompt.
    int64_t opened = timeOf("balloon", "show MSG_TIMED on merevinn");
    game().advance(2500, 10);
    // Measured from the opening, since the timed line starts whenever the click has closed the
    // first message.
    EXPECT_EQ(timeOf("balloon", "hide MSG_TIMED") - opened, 2000);
    EXPECT_FALSE(shown("MSG_TIMED"));
    EXPECT_EQ(balloons(), (Strings{"balloon: show MSG_CHART on merevinn", "balloon: hide MSG_CHART",
                                   "balloon: gone MSG_CHART", "balloon: show MSG_TIMED on merevinn",
                                   "balloon: hide MSG_TIMED", "balloon: gone MSG_TIMED"}));
}

TEST_F(MessageTasks, AClickMessageHearsTheLevelsHookAndShowsThePromptLate) {
    // The hook gets the dialog itself, and its dialogId is the row's textId.
    run("function level:BM_onMessageDialogClicked(dlg) note('clicked', dlg.dialogId) end");
    round("{ { class = 'MessageTask', actor = merevinn, textId = 'MSG_CHART' } }");
    // Still no prompt at 1500 ms; it is there at 1520.
    game().advance(1500, 10);
    EXPECT_EQ(of("prompt"), Strings{});
    game().advance(20, 10);
    EXPECT_EQ(of("prompt"), Strings{"shown"});
    game().click(5, 5);
    game().advance(20, 10);
    EXPECT_EQ(log, Strings{"clicked MSG_CHART"});
    EXPECT_EQ(of("prompt"), (Strings{"shown", "hidden"}));
}

TEST_F(MessageTasks, ABalloonLeftOpenLetsTheRoundGoOnUntilItIsRemoved) {
    // keepOpen ends the first row while its balloon stays, so "next" prints at once. The plain 300
    // ms task then holds the round before the balloon is removed, and `wait` keeps the last row
    // back until it is gone.
    round(
        "{ { class = 'MessageTask', actor = merevinn, textId = 'MSG_OPEN', keepOpen = true,"
        "    needsClick = false },"
        "  { class = 'CallTask', func = 'print(\"next\")' },"
        "  { class = 'Task', duration = 300 },"
        "  { class = 'RemoveMessageTask', actor = merevinn, textId = 'MSG_OPEN', wait = true },"
        "  { class = 'CallTask', func = 'print(\"after\")' } }");
    game().advance(20, 10);
    EXPECT_EQ(of("log"), Strings{"next"});  // at the balloon's first update
    EXPECT_TRUE(shown("MSG_OPEN"));
    game().advance(320, 10);
    EXPECT_FALSE(shown("MSG_OPEN"));
    // One tick lies between the start of the hiding and the next row.
    EXPECT_EQ(timeOf("log", "after") - timeOf("balloon", "hide MSG_OPEN"), 10);
    EXPECT_LE(timeOf("balloon", "gone MSG_OPEN"), timeOf("log", "after"));
    EXPECT_EQ(errorOf([&] {
                  run("taskSystem:addTask({ class = 'RemoveMessageTask', actor = merevinn })");
                  game().advance(10, 10);
              }),
              "A RemoveMessageTask needs a text ID to remove that message");
}

TEST_F(MessageTasks, SkippingRemovesClickMessagesButNotQuestions) {
    // Four kinds of message in one round, to see how each takes a skip: one that wants a click, a
    // timed one, an ok question and a yes/no question left open.
    round(
        "{ { class = 'MessageTask', actor = merevinn, textId = 'MSG_CHART' },"
        "  { class = 'MessageTask', actor = merevinn, textId = 'MSG_TIMED', needsClick = false,"
        "    duration = 800 },"
        "  { class = 'MessageTask', actor = merevinn, textId = 'MSG_OK', msgType = 'ok',"
        "    needsClick = false },"
        "  { class = 'MessageTask', actor = merevinn, textId = 'MSG_YESNO', msgType = 'yesno',"
        "    needsClick = false, keepOpen = true },"
        "  { class = 'CallTask', func = 'print(\"after\")' } }");
    game().advance(100, 10);
    // Skips while the first message is open; the skip runs on through the rows until the ok
    // question stops it.
    run("taskSystem:skipAnimation(round)");
    // The click message went at once, the timed one never showed, the ok question waits.
    EXPECT_FALSE(shown("MSG_CHART"));
    EXPECT_TRUE(shown("MSG_OK"));
    // timeOf() gives -1 when there is no such record.
    EXPECT_EQ(timeOf("balloon", "show MSG_TIMED on merevinn"), -1);
    game().advance(1000, 10);
    EXPECT_TRUE(shown("MSG_OK"));
    // The answer lets the interrupted skip go on, so the yes/no question and the last row are done
    // within 20 ms.
    game().clickOn("ok");
    game().advance(20, 10);
    // A yes/no balloon left open is skippable: skipping it presses "no".
    EXPECT_EQ(of("log"), Strings{"after"});
    EXPECT_FALSE(shown("MSG_YESNO"));
    EXPECT_EQ(of("scene"), (Strings{"command ok from merevinn", "command no from merevinn"}));
}

TEST_F(MessageTasks, ANewMessageWithTheSameIdReplacesTheOlderBalloon) {
    // The first row is left open and does not wait for a click, so the second one starts while the
    // older balloon is still on her.
    round(
        "{ { class = 'MessageTask', actor = merevinn, textId = 'MSG_OPEN', keepOpen = true },"
        "  { class = 'MessageTask', actor = merevinn, textId = 'MSG_OPEN', needsClick = false,"
        "    duration = 500 } }");
    game().advance(30, 10);
    // Two shows and no hide: the older balloon is replaced without a closing of its own.
    EXPECT_EQ(of("balloon"), (Strings{"show MSG_OPEN on merevinn", "show MSG_OPEN on merevinn"}));
    EXPECT_EQ(num("#merevinn.children"), 2);  // her tray and one balloon
    EXPECT_TRUE(shown("MSG_OPEN"));
    // 630 ms in all, past the 500 ms of the second message; her tray is the one child left.
    game().advance(600, 10);
    EXPECT_FALSE(shown("MSG_OPEN"));
    EXPECT_EQ(num("#merevinn.children"), 1);
}

TEST_F(MessageTasks, AMessageWithoutAnActorShowsNothing) {
    // Without an actor the row ends at once instead of failing or waiting for a click, and the
    // next row runs in the same tick.
    round(
        "{ { class = 'MessageTask', textId = 'MSG_CHART' },"
        "  { class = 'CallTask', func = 'print(\"next\")' } }");
    game().advance(10, 10);
    EXPECT_EQ(of("log"), Strings{"next"});
    EXPECT_TRUE(of("balloon").empty());
}
