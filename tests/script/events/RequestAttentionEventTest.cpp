// The request-attention event on the attention ward: two patients take turns, each with a bar
// that drains while it is his turn (a full bar in 30000 ms of play by default) and that a click
// tops up by ten points, handing the next turn on after the click's delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

// One tick drains about 0.0033 of a bar that lasts 30000 ms, so checks made one tick apart pin
// down the moment it empties.
constexpr int kTick = 100;

// The helpers share the script global `active`, which firstTurn sets; level and warnings read it,
// so neither can be used before firstTurn, and a fresh load needs firstTurn again.
struct AttentionWard : testsupport::FixtureLevel {
    void SetUp() override { load(); }
    // Runs `before` after the new game but ahead of the level load, so that settings such as
    // attentionBar or attentionNames are in place when the level is built. A test may call it
    // again to start over.
    void load(const std::string& before = "") {
        newGame();
        if (!before.empty()) run(before);
        loadLevel("script/levels/attention_ward", {"grandpa", "skipper"});
    }
    // Plays until the first turn has begun; `active` is the patient whose turn it is. The turn
    // begins in the frame's tasks, before the patient's tick, so that frame drains already.
    void firstTurn() {
        // Gives up after 100 ticks, 10000 ms of play, so a turn that never begins fails the test
        // instead of hanging it.
        for (int i = 0;
             i < 100 && !eval("grandpa.enableDecreasing or skipper.enableDecreasing").truthy(); ++i)
            game().advance(kTick, kTick);
        // When neither bar drains this falls through to skipper, which the assertion below then
        // catches.
        run("active = grandpa.enableDecreasing and grandpa or skipper");
        ASSERT_TRUE(eval("active.enableDecreasing").truthy());
    }
    void play(int ms) { game().advance(ms, kTick); }
    double level() { return num("active.currentBarLevel"); }
    // Counts the active patient's warnings over all the records still held, so the number is a
    // running total and not the count since the last check.
    size_t warnings() {
        Strings s = of("sound");
        return static_cast<size_t>(
            std::count(s.begin(), s.end(), "eventsomethingbad:sound " + text("active.name")));
    }
};

TEST_F(AttentionWard, AnUnansweredBarEmptiesIn30SecondsWarnsOnceAndTheEventIsLost) {
    EXPECT_EQ(text("grandpa.visible"), "false");  // until the first tick of play
    firstTurn();
    EXPECT_EQ(text("grandpa.visible"), "true");
    EXPECT_EQ(num("level.challengeManager.goal"), 1);
    // With the 100 ms drained in the turn's first frame this makes 27000 ms, right at the 0.1
    // mark; the 200 ms that follow carry the bar below it and set off the warning.
    play(26900);
    EXPECT_GT(level(), 0.1);
    EXPECT_EQ(warnings(), 0u);
    play(200);
    EXPECT_EQ(warnings(), 1u);
    // Now 29900 ms are drained, which leaves a single tick's worth in the bar.
    play(2700);
    EXPECT_GT(level(), 0);
    EXPECT_EQ(text("event.completed"), "false");
    play(kTick);  // 30000 ms of play
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(text("active.failEvent"), "true");
    EXPECT_EQ(text("active.clickable"), "false");
    EXPECT_EQ(text("active.decreasingBar.back.clickable"), "false");
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
    EXPECT_EQ(text("level.challengeManager.failed"), "true");
    EXPECT_EQ(text("grandpa.eventFinished"), "true");
    EXPECT_EQ(text("skipper.eventFinished"), "true");
    EXPECT_EQ(warnings(), 1u);
}

TEST_F(AttentionWard, ATurnAnsweredAfterSixSecondsLeavesNineTenthsAndHandsTheTurnOn) {
    load("attentionBar = { barClickDrainDelay = 2000 }");
    firstTurn();
    // One tick short of 6000 because firstTurn has already drained one: 1 - 6000 / 30000 = 0.8,
    // and the click adds 0.1.
    play(6000 - kTick);
    EXPECT_NEAR(level(), 0.8, 1e-9);
    game().clickOn(text("active.name"));
    EXPECT_NEAR(level(), 0.9, 1e-9);
    EXPECT_EQ(text("active.enableDecreasing"), "false");
    EXPECT_EQ(text("active.clickable"), "false");
    play(700);  // the bar's fade-out
    EXPECT_EQ(num("active.decreasingBar.alpha"), 0);
    EXPECT_NEAR(level(), 0.9, 1e-9);  // nothing drains between turns
    EXPECT_FALSE(eval("grandpa.enableDecreasing or skipper.enableDecreasing").truthy());
    // 2100 ms since the click, just past the 2000 ms delay. Either patient may hold the new turn,
    // so both are asked.
    play(1400);
    EXPECT_TRUE(eval("grandpa.enableDecreasing or skipper.enableDecreasing").truthy());
}

TEST_F(AttentionWard, ClicksOnTheCharacterAndOnTheBarTopUpAlikeUpToFull) {
    struct Case {
        const char* where;
        double before, after;
    };
    // The 0.95 cases show the cap: ten points would give 1.05, but the bar stops at 1. A click on
    // a full bar still ends the turn.
    for (const Case& c :
         {Case{"character", 1, 1}, Case{"bar", 1, 1}, Case{"character", 0.95, 1},
          Case{"bar", 0.95, 1}, Case{"character", 0.5, 0.6}, Case{"bar", 0.5, 0.6}}) {
        SCOPED_TRACE(std::string(c.where) + " at " + std::to_string(c.before));
        // A click closes the turn, so each case needs a level and a first turn of its own.
        load();
        firstTurn();
        play(300);  // the bar shows
        run("active.currentBarLevel = " + std::to_string(c.before));
        game().dropRecords();
        if (std::string(c.where) == "bar") {
            // The bar is clicked by screen position, so its back has to be shown and clickable by
            // now.
            EXPECT_EQ(text("active.decreasingBar.back.clickable"), "true");
            game().click(num("active.decreasingBar.back.screenCenter.x"),
                         num("active.decreasingBar.back.screenCenter.y"));
        } else {
            game().clickOn(text("active.name"));
        }
        EXPECT_NEAR(level(), c.after, 1e-9);
        EXPECT_NEAR(num("active.decreasingBar.progress"), c.after, 1e-9);
        EXPECT_EQ(text("active.enableDecreasing"), "false");
    }
}

TEST_F(AttentionWard, TheDrainFollowsItsMode) {
    struct Case {
        const char* mode;
        double speed;
        int lasts;  // ms of play a full bar lasts
    };
    // Only the exact text "By time" gives the 30000 ms bar. The other spellings, even one with a
    // small b or a trailing space, last 10000 ms divided by the speed: 10000 / 4 = 2500.
    for (const Case& c : {Case{"By time", 1, 30000}, Case{"By speed", 2, 5000},
                          Case{"by time", 1, 10000}, Case{"By time ", 4, 2500}}) {
        SCOPED_TRACE(c.mode);
        load("attentionBar = { barDecreasingMode = '" + std::string(c.mode) +
             "', barDecreasingSpeed = " + std::to_string(c.speed) + " }");
        firstTurn();
        // Two ticks short, and the turn's first frame makes up one of them, so the next tick must
        // be the one that empties the bar.
        play(c.lasts - 2 * kTick);
        EXPECT_GT(level(), 0);
        play(kTick);
        EXPECT_EQ(level(), 0);
    }
}

TEST_F(AttentionWard, TheWarningSoundsOncePerDip) {
    firstTurn();
    play(27500);
    EXPECT_EQ(warnings(), 1u);
    game().clickOn(text("active.name"));  // 0.18: back above the warning level, armed again
    // Restarts the same patient's turn at once, without waiting for the click's delay or for the
    // other patient. From about 0.18, 2000 ms drain to about 0.113, still above the mark, and 1000
    // more to about 0.08, which warns again.
    run("active:ActivateAttention()");
    play(2000);
    EXPECT_EQ(warnings(), 1u);
    play(1000);
    EXPECT_EQ(warnings(), 2u);
}

TEST_F(AttentionWard, TheShiftsCloseWinsEvenOnTheTickABarEmpties) {
    firstTurn();
    // Kept topped up until three seconds before the close, then left to empty as it closes.
    int left = static_cast<int>(120000 * (1 - num("level.elapsedTimeFraction")));
    for (; left > 3000; left -= 1000) {
        // Refilled before every 1000 ms, the bar cannot fall below about 0.97, so the event is not
        // lost early.
        run("active.currentBarLevel = 1");
        play(1000);
    }
    // A tenth of a bar lasts 3000 ms, the same as the time left, so the bar and the shift run out
    // on one tick.
    run("active.currentBarLevel = 0.1");
    play(left - kTick);
    EXPECT_GT(level(), 0);
    EXPECT_EQ(text("event.completed"), "false");
    play(kTick);
    EXPECT_EQ(level(), 0);
    // The patient has failed on this tick too, yet the close of the shift decides the event.
    EXPECT_EQ(text("active.failEvent"), "true");
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("level.challengeManager.completed"), "true");
}

TEST_F(AttentionWard, ATurnQueuedBeforeTheEndDoesNotStart) {
    firstTurn();
    // The long delay keeps the hand-over pending while the event is won; the 6000 ms played
    // afterwards run past the time it was due.
    run("active.barClickDrainDelay = 5000");
    game().clickOn(text("active.name"));
    run("event:eventWon()");
    play(6000);
    EXPECT_EQ(text("grandpa.enableDecreasing"), "false");
    EXPECT_EQ(text("skipper.enableDecreasing"), "false");
    EXPECT_EQ(text("event.won"), "true");
    run("event:eventLost()");  // closed already
    EXPECT_EQ(text("event.won"), "true");
}

TEST_F(AttentionWard, ThePointerOverTheCharacterLightsTheBarAndTheOtherWayRound) {
    firstTurn();
    play(300);
    game().move(num("active.screenCenter.x"), num("active.screenCenter.y"));
    EXPECT_EQ(text("active.decreasingBar.back.highlighted"), "true");
    game().move(num("active.decreasingBar.back.screenCenter.x"),
                num("active.decreasingBar.back.screenCenter.y"));
    EXPECT_EQ(text("active.decreasingBar.back.highlighted"), "true");
    EXPECT_EQ(text("active.highlighted"), "true");
    // A point away from both the patient and the bar, so both lights must go out.
    game().move(2000, 1500);
    EXPECT_EQ(text("active.highlighted"), "false");
    EXPECT_EQ(text("active.decreasingBar.back.highlighted"), "false");
}

TEST_F(AttentionWard, WithOnePatientEveryTurnIsHis) {
    load("attentionNames = { 'skipper' }");
    firstTurn();
    EXPECT_EQ(text("active.name"), "skipper");
    // Each turn lasts under 1000 ms before its click, so the bar cannot empty during the five
    // rounds.
    for (int turn = 0; turn < 5; ++turn) {
        game().clickOn(text("active.name"));
        EXPECT_EQ(text("skipper.enableDecreasing"), "false");
        play(1000);  // the bar's show and fade-out, queued before the hand-over
        EXPECT_EQ(text("skipper.enableDecreasing"), "true");
    }
    EXPECT_EQ(text("grandpa.enableDecreasing"), "false");
}

TEST_F(AttentionWard, ANameThatFindsNobodyOrNoNamesAtAllIsAnError) {
    struct Case {
        const char* names;
        const char* error;
    };
    for (const Case& c :
         {Case{"{ 'grandpa', 'nurse' }", "RequestAttentionEvent: no object named 'nurse'"},
          Case{"{}", "ERROR! Cannot link with the RequestAttentionEvent object in the scene!"}}) {
        SCOPED_TRACE(c.names);
        // Only the load is run here, with no ticks, so the error has to come while the level is
        // being set up.
        std::string error =
            testsupport::errorOf([&] { load(std::string("attentionNames = ") + c.names); });
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
