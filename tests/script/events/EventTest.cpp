// The level event on the event ward: its start, its items' steps and floaters, its progress to
// the challenge manager, its win, and the loss of an event that never started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

// The level is loaded but no time is played, so each test begins before the event has started and
// decides itself how, or whether, it starts.
struct EventWard : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        cutscenes = "script/animations/event_ward";
        loadLevel("script/levels/event_ward", {"lamp", "screen", "chart"});
    }
    Strings floaters() { return of("floater"); }
};

TEST_F(EventWard, TheEngineBuildsTheEventAndCallsItInOrder) {
    EXPECT_EQ(text("event == level.event"), "true");
    EXPECT_EQ(text("event.className"), "Event");
    EXPECT_EQ(text("event.showFadeInDuration"), "1000");
    EXPECT_EQ(text("event.trackProgress"), "false");  // the lamp's two steps, before any is shown
    EXPECT_EQ(text("event.items[1].obj == lamp"), "true");
    EXPECT_EQ(text("level.challengeManager.goal"), "2");
    EXPECT_EQ(text("level.isShiftClosed"), "false");
    game().advance(30000);
    // The shift lasts 60000 ms, so 30000 ms are half of it. The tolerance leaves room for a few
    // frames.
    EXPECT_NEAR(num("level.elapsedTimeFraction"), 0.5, 0.01);
    game().press(5, 5);
    EXPECT_EQ(text("MouseDown"), "true");
    game().release(5, 5);
    EXPECT_EQ(text("MouseUp"), "true");
}

// The steps are driven by calling stepDone directly, without clicks. The lamp takes two steps, the
// screen and the chart one each, so every step is a quarter of the progress.
TEST_F(EventWard, StartedStepsAndItemsEndInTheWin) {
    game().fireTrigger("startEvent");
    EXPECT_EQ(text("event.started"), "false");  // the start waits for its cutscene
    game().advance(400);
    EXPECT_EQ(log, (Strings{"eventStart"}));
    EXPECT_EQ(text("event.started"), "true");
    EXPECT_EQ(text("screen.visible"), "true");
    // The screen is visible at once but still fading in. The fade takes the event's
    // showFadeInDuration of 1000 ms, which is why the full alpha is checked only after the next
    // advance.
    EXPECT_LT(num("screen.alpha"), 1);
    EXPECT_EQ(text("event.hintObject"), "lamp");
    EXPECT_EQ(text("lamp.name"), "lamp");  // the item's own name stays the item's
    EXPECT_EQ(text("lamp.needsHintArrow ~= nil"), "true");
    game().advance(1000);
    EXPECT_EQ(num("screen.alpha"), 1);

    // Clears what the start left behind, so that the lists below hold only the steps and the win.
    log.clear();
    game().engine().records.clear();
    run("event:stepDone(event.items[1])");
    EXPECT_EQ(floaters(),
              (Strings{"generic bonus={textId=\"EVENT_SCORE_ONE_DONE_FMT\"} bonusScore=25 "
                       "textId=EVENT_SCORE_ONE_DONE x=100 y=300"}));
    run("event:stepDone(event.items[1])");      // the lamp's second step: done
    run("event:stepDone(event.items[2])");      // the screen, one step
    EXPECT_EQ(text("lamp.clickable"), "true");  // given back as it was
    EXPECT_EQ(text("screen.doHighlight"), "false");
    run("event:stepDone(event.items[3])");  // the last: the win
    game().advance(400);
    EXPECT_EQ(log, (Strings{"eventThanks", "eventThanks", "eventThanks2_1", "eventWon"}));
    EXPECT_EQ(of("challenge"),
              (Strings{"onEventProgress 0.25", "onEventProgress 0.5", "onEventProgress 0.75",
                       "onEventProgress 1", "onEventCompleted"}));
    Strings f = floaters();
    // Four steps and the closing one make five. The assertion has to stop the test here, because
    // the lines below index into the list.
    ASSERT_EQ(f.size(), 5u);
    // The screen has no position of its own: the top centre of the item just done.
    EXPECT_NE(f[2].find("x=400 y=370"), std::string::npos) << f[2];
    EXPECT_NE(f[3].find("x=700 y=280"), std::string::npos) << f[3];
    // The closing floater appears at the chart's x as well, but lower down and 800 ms later, so it
    // does not cover the floater of the last step.
    EXPECT_EQ(f[4],
              "eventDone bonus={textId=\"EVENT_SCORE_ALL_DONE_FMT\"} bonusScore=150 "
              "delayBeforeFloaterStarts=800 textId=EVENT_SCORE_ALL_DONE x=700 y=340");
    EXPECT_EQ(text("event.won"), "true");
    // rawget reads the chart's own field and passes over anything inherited. A plain read could
    // not tell a field that was removed again from one that was set back to some value.
    EXPECT_EQ(text("rawget(chart, 'clickable')"), "nil");  // absent before, absent again
    EXPECT_EQ(text("lamp.needsHintArrow"), "nil");
}

// startEvent is never fired, and 61000 ms run past the end of the 60000 ms shift. The manager gets
// a single failure and no progress report.
TEST_F(EventWard, AnEventNeverStartedIsLostAtTheClose) {
    game().advance(61000);
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
    EXPECT_EQ(of("challenge"), (Strings{"onEventFailed"}));
    // The loss is already settled; this second is for its two cutscenes, after which the shift
    // counts as closed.
    game().advance(1000);
    EXPECT_EQ(log, (Strings{"eventLost", "eventLostAtEnd"}));
    EXPECT_EQ(text("level.isShiftClosed"), "true");
}

// The arrow has three sources here: the start of the event, the showHint trigger with or without a
// name, and a spell without input.
TEST_F(EventWard, TheHintArrowFollowsTheTriggerAndTheQuietPlayer) {
    game().fireTrigger("startEvent");
    game().advance(400);
    EXPECT_EQ(of("hintArrow"), (Strings{"lamp"}));
    // A bare trigger keeps the configured target; a named one moves the arrow.
    game().fireTrigger("showHint");
    EXPECT_EQ(text("event.hintObject"), "lamp");
    run("event:hideHintArrow()");
    game().fireTrigger("showHint", vm::tableOf(st(), {{"name", "chart"}}));
    game().advance(100);
    EXPECT_EQ(text("event.hintObject == chart"), "true");
    // The hide before the named trigger leaves no "off", since the new target is set before any
    // time passes. The later hide is followed by ten seconds and does leave one.
    EXPECT_EQ(of("hintArrow"), (Strings{"lamp", "chart"}));
    run("event:hideHintArrow(); event.inactivityHintObject = 'screen'");
    // Ten seconds without a click or a press are enough for the arrow to move to
    // inactivityHintObject.
    game().advance(10000);
    EXPECT_EQ(of("hintArrow"), (Strings{"lamp", "chart", "off", "screen"}));
}

TEST_F(EventWard, BarsAreBuiltShownBlinkedAndRemoved) {
    game().fireTrigger("startEvent");
    game().advance(400);
    // The bar is kept in a global of its own, because the item loses its reference further down
    // while the bar itself is still needed. It starts transparent, at the chart's x and with the
    // given progress.
    run("bar = event:createProgressBar(event.items[3], 0.5)");
    EXPECT_EQ(text("event.items[3].bar == bar"), "true");
    EXPECT_EQ(num("bar.x"), 700);
    EXPECT_EQ(num("bar.alpha"), 0);
    EXPECT_EQ(num("bar.progress"), 0.5);
    run("event:showProgressBar(event.items[3])");
    game().advance(600);
    EXPECT_EQ(num("bar.alpha"), 1);
    // Asking again for a blink that is already running keeps the same one. Only the call below,
    // with true as its last argument, replaces it.
    run("event:blinkBar(event.items[3]); first = bar.blink; event:blinkBar(event.items[3])");
    EXPECT_EQ(text("bar.blink == first"), "true");
    run("event:blinkBar(event.items[3], 200, true)");
    EXPECT_EQ(text("bar.blink ~= first"), "true");
    // The item forgets the bar at once and the blink ends with the front at full alpha, but the
    // bar object is deleted only some time later, so it is checked after 700 ms.
    run("event:removeDecals(event.items[3])");
    EXPECT_EQ(text("event.items[3].bar"), "nil");
    EXPECT_EQ(text("bar.front.alpha"), "1");
    game().advance(700);
    EXPECT_EQ(text("bar.__deleted"), "true");
}

// An item can be named by its position, its own name, its object's name, the object, the item
// itself, or a table that carries the name in params or in meta.name. What fits none of these
// gives nil and no error: 7 is past the three items, and true is no kind of key.
TEST_F(EventWard, DetermineItemFindsItemsByPlaceNameObjectAndRecord) {
    struct Case {
        const char* input;
        const char* item;  // the position of the item found, or "nil"
    };
    const Case cases[] = {
        {"2", "2"},
        {"'mendLamp'", "1"},
        {"'screen'", "2"},
        {"chart", "3"},
        {"event.items[1]", "1"},
        {"{ params = 'chart' }", "3"},
        {"{ meta = { name = 'mendLamp' } }", "1"},
        {"7", "nil"},
        {"'nobody'", "nil"},
        {"true", "nil"},
    };
    // Compares by identity, so a copy of an item would not count as found. When nothing matches,
    // the function ends without a value, which reads as "nil".
    run("function position(it) for i, x in ipairs(event.items) do if x == it then return i end "
        "end end");
    for (const Case& c : cases)
        EXPECT_EQ(text(std::string("position(event:determineItem(") + c.input + "))"), c.item)
            << c.input;
}

}  // namespace
