// The hide-and-seek event in the garden: three hiding places, one child out at a time, three
// catches to win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct SeekGarden : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/hide_seek_garden", {"bush", "bench", "cart"});
        run("function out() for _, n in ipairs({ 'bush', 'bench', 'cart' }) do "
            "  local o = level:getObject(n) if o.showing and o.clickable then return n end end "
            "  return '' end");
    }
    // Ticks of 10 ms until a child is out and can be caught; its name, "" when none comes.
    std::string untilOut(int64_t limit = 20000) {
        for (int64_t t = 0; t < limit; t += 10) {
            if (std::string n = text("out()"); !n.empty()) return n;
            game().advance(10, 10);
        }
        return "";
    }
};

TEST_F(SeekGarden, TheSettingsObjectAndThePoolAreReadAtTheStart) {
    EXPECT_EQ(text("event.objectsAmount .. ' ' .. event.objectsGoal .. ' ' .. event.totalScore .. "
                   "' ' .. event.startDelay .. ' ' .. event.minShowDelay .. ' ' .. "
                   "event.maxShowDelay"),
              "1 3 100 1000 500 800");
    EXPECT_EQ(num("#event.hiddenObjects"), 3);
    EXPECT_TRUE(
        eval("not bush.visible and not bush.showing and bush.shadowResource == ''").truthy());
    // Only the idle animation named: every phase plays it.
    EXPECT_EQ(
        text("bench.appearAnimationRecord.name .. bench.hideAnimationRecord.name .. "
             "bench.onClickAnimationRecord.name .. ' ' .. bench.idleAnimationRecord.cycles .. "
             "bench.hideAnimationRecord.cycles"),
        "peekpeekpeek -11");
    EXPECT_EQ(text("bush.appearAnimationRecord.name"), "popup");
}

TEST_F(SeekGarden, TheFirstChildComesAfterTheStartDelayAndTheThirdCatchWins) {
    game().advance(1000, 10);
    EXPECT_EQ(text("out()"), "");
    game().advance(10, 10);
    std::string first = text("out()");
    ASSERT_NE(first, "");
    EXPECT_EQ(num("event.numObjectsInLevel"), 1);
    for (int catchNo = 1; catchNo <= 3; ++catchNo) {
        std::string who = untilOut();
        ASSERT_NE(who, "") << catchNo;
        EXPECT_EQ(num("event.numObjectsInLevel"), 1);  // one at a time
        game().clickOn(who);
        EXPECT_EQ(num("event.numSteps"), catchNo);
        EXPECT_FALSE(eval(who + ".clickable").truthy());
    }
    EXPECT_TRUE(eval("event.won and event.eventDone").truthy());
    EXPECT_EQ(num("#event.hiddenObjects"), 3);  // caught ones leave only when next picked
    // The win floater with the total, after a step floater for each child with a step score.
    Strings floaters = of("floater");
    ASSERT_FALSE(floaters.empty());
    EXPECT_EQ(floaters.back().rfind("eventDone bonus={textId=\"EVENT_SCORE_ALL_DONE_FMT\"} "
                                    "bonusScore=100",
                                    0),
              0u)
        << floaters.back();
    size_t steps = std::count_if(floaters.begin(), floaters.end(), [](const std::string& f) {
        return f.find("EVENT_SCORE_ONE_DONE_FMT\"} bonusScore=25") != std::string::npos;
    });
    EXPECT_EQ(steps + 1, floaters.size());
    EXPECT_GE(steps, 1u);
    game().advance(10000, 10);
    EXPECT_EQ(text("out()"), "");  // no one comes after the win
}

TEST_F(SeekGarden, ChildrenCaughtOnceLeaveThePoolUntilNoneIsLeft) {
    run("event.objectsGoal = 5");
    Strings caught;
    for (int i = 0; i < 3; ++i) {
        std::string who = untilOut();
        ASSERT_NE(who, "");
        EXPECT_EQ(std::count(caught.begin(), caught.end(), who), 0) << who;  // never twice
        game().clickOn(who);
        caught.push_back(who);
    }
    EXPECT_EQ(untilOut(30000), "");
    EXPECT_EQ(num("#event.hiddenObjects"), 0);
    EXPECT_EQ(num("event.numSteps"), 3);
    EXPECT_FALSE(eval("event.won").truthy());
}

TEST_F(SeekGarden, AnUncaughtChildHidesAgainAndItsPlaceIsFreedAfterItsWait) {
    std::string who = untilOut();
    ASSERT_NE(who, "");
    run("kid = " + who);
    for (int t = 0; t < 5000 && eval("kid.showing").truthy(); t += 10)
        game().advance(10, 10);
    EXPECT_FALSE(eval("kid.visible or kid.showing").truthy());
    double wait = num("event.currentShowDelays[1]");
    EXPECT_GE(wait, 500);
    EXPECT_LE(wait, 800);
    EXPECT_EQ(num("event.numObjectsInLevel"), 1);
    std::string next = untilOut();
    EXPECT_NE(next, "");
    EXPECT_EQ(num("event.numObjectsInLevel"), 1);
    EXPECT_EQ(num("event.currentTimes[1]"), 0);
}

TEST_F(SeekGarden, AClickCountsWithTheChildsFloaterAndSound) {
    run("event.objectsGoal = 9 level.onEventStepDone = function(l, ev, rec) note('step', "
        "ev.numSteps) end");
    std::string who = untilOut();
    ASSERT_NE(who, "");
    game().clickOn(who);
    EXPECT_EQ(log, (Strings{"step 1"}));
    Strings sounds = of("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "event_item_complete -"), sounds.end());
    // The base's step floater (the event's `stepScore` 10 is only set at the win) is not shown;
    // the child's own is, unless its step score is 0.
    size_t floaters = of("floater").size();
    EXPECT_EQ(floaters, who == "bench" ? 0u : 1u);
    EXPECT_EQ(num("event:getProgress()"), 1.0 / 9);
}

TEST_F(SeekGarden, AGoalOfNoneIsNeverReached) {
    run("event.objectsGoal = 0");
    for (int i = 0; i < 2; ++i) {
        std::string who = untilOut();
        ASSERT_NE(who, "");
        game().clickOn(who);
    }
    EXPECT_EQ(num("event.numSteps"), 2);
    EXPECT_FALSE(eval("event.won or event.eventDone").truthy());
    EXPECT_EQ(num("event:getProgress()"), 1);
}

TEST_F(SeekGarden, AtShiftEndTheCycleStopsTheLastChildHidesAndTheEventIsLost) {
    std::string who = untilOut();
    ASSERT_NE(who, "");
    game().advance(600000, 100);
    EXPECT_TRUE(eval("event.hasFinished and event.completed and not event.won").truthy());
    EXPECT_FALSE(eval(who + ".visible").truthy());
}

}  // namespace
