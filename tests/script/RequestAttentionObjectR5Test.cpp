// The patient on the attention ward who acts out his mood: animations as his bar falls past set
// levels (the first entry at or above the level is the one looked at), and a reaction to a click
// after which the next turn is handed on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kTick = 100;

struct MoodShowing : testsupport::FixtureLevel {
    // `bar` adds settings to grandpa's, the one patient taking part.
    void load(const std::string& bar = "") {
        newGame();
        run("attentionClass = 'RequestAttentionObjectR5'; attentionNames = { 'grandpa' }; "
            "attentionBar = { eventAnimation1Enabled = true, eventAnimation1Name = 'fret', "
            "eventAnimation2Enabled = true, eventAnimation2Name = 'sulk', "
            "eventAnimation3Enabled = true, eventAnimation3Name = 'wail', "
            "onClickAnimationName = 'shrug'" +
            (bar.empty() ? "" : ", " + bar) + " }");
        loadLevel("script/levels/attention_ward", {"grandpa"});
        for (int i = 0; i < 100 && !turn(); ++i)
            play(kTick);
    }
    void play(int ms) { game().advance(ms, kTick); }
    bool turn() { return eval("grandpa.enableDecreasing").truthy(); }
    double level() { return num("grandpa.currentBarLevel"); }
    // The mood animations played so far, in order.
    Strings moods() {
        Strings out;
        for (const std::string& a : of("anim"))
            for (const char* m : {"fret", "sulk", "wail", "shrug"})
                if (a == std::string("grandpa ") + m) out.push_back(m);
        return out;
    }
};

TEST_F(MoodShowing, TheDefaultThresholdsAreSeventyFiveFiftyAndTwentyFive) {
    load();
    EXPECT_EQ(num("grandpa.eventAnimations[1].percentage"), 75);
    EXPECT_EQ(num("grandpa.eventAnimations[2].percentage"), 50);
    EXPECT_EQ(num("grandpa.eventAnimations[3].percentage"), 25);
    EXPECT_EQ(text("grandpa.onClickAnimation.enabled"), "true");
    EXPECT_EQ(num("grandpa.onClickAnimation.cycles"), 1);
    EXPECT_EQ(num("grandpa.eventAnimations[2].cycles"), -1);
    EXPECT_EQ(num("grandpa.eventAnimations[2].range.y"), -1);
    EXPECT_EQ(text("grandpa.eventAnimations[2].playback"), "Default");
}

TEST_F(MoodShowing, AfterTheFirstEntryHasPlayedTheOthersWaitForAClickAboveIt) {
    load();
    play(7300);  // 0.75 after 7500 ms of the turn
    EXPECT_TRUE(moods().empty());
    play(3 * kTick);
    EXPECT_EQ(moods(), Strings{"fret"});
    EXPECT_EQ(text("grandpa.baseAnimation"), "fret");
    play(15000);  // down past 0.5 and 0.25: the first entry is the one looked at
    EXPECT_LT(level(), 0.25);
    EXPECT_EQ(moods(), Strings{"fret"});
    run("grandpa.currentBarLevel = 0.7");
    game().clickOn("grandpa");  // 0.8: above the first threshold again
    EXPECT_EQ(text("grandpa.eventAnimations[1].canBePlayed"), "true");
    play(kTick);
    EXPECT_EQ(moods(), (Strings{"fret", "shrug"}));
    play(3000);  // the reaction, the next turn (his), and down to 0.75 again
    EXPECT_EQ(moods(), (Strings{"fret", "shrug", "fret"}));
}

TEST_F(MoodShowing, ThresholdsInRisingOrderPlayEachOnceAsTheBarFalls) {
    load("eventAnimation1Percent = 25, eventAnimation2Percent = 50, eventAnimation3Percent = 75");
    play(29000);
    EXPECT_EQ(moods(), (Strings{"wail", "sulk", "fret"}));
    EXPECT_EQ(text("grandpa.failEvent"), "false");
}

TEST_F(MoodShowing, TheReactionHoldsTheNextTurnUntilItHasPlayed) {
    struct Case {
        const char* settings;
        int handOver;       // ms from the click to the next turn
        const char* after;  // his base animation then
    };
    // The reaction of eight frames at 100 ms, then the click's delay.
    for (const Case& c :
         {Case{"barClickDrainDelay = 500", 1300, "grandpa_knit"},
          Case{"barClickDrainDelay = 500, onClickAnimationEnabled = false", 500, "nil"}}) {
        SCOPED_TRACE(c.settings);
        load(c.settings);
        play(1000);
        game().clickOn("grandpa");
        EXPECT_FALSE(turn());
        play(c.handOver - kTick);
        EXPECT_FALSE(turn());
        play(2 * kTick);
        EXPECT_TRUE(turn());
        EXPECT_EQ(text("grandpa.baseAnimation"), c.after);
    }
}

TEST_F(MoodShowing, WithoutABarHeStillFailsWhenHisLevelRunsOut) {
    load("showDecreaseBar = false");
    double x = num("grandpa.x");
    play(30000);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(text("grandpa.failEvent"), "true");
    EXPECT_EQ(text("grandpa.stopped"), "true");
    play(kTick);
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
    play(2000);
    EXPECT_EQ(num("grandpa.x"), x);  // a lost event leaves him in place
}

}  // namespace
