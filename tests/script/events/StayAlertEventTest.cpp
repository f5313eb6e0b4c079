// The stay-alert event on the alert ward: the girl slips out to the window or the door and waves;
// a click while she waves sends the doctor over, who stands exactly where the girl asked for her
// and plays her success, and each success counts. Five successes win; an alert nobody answers
// ends on its duration and she runs back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kTick = 50;

struct AlertWard : testsupport::FixtureLevel {
    void SetUp() override { load(); }
    void load(const std::string& settings = "") {
        newGame();
        run("lunetSettings = { " + settings + " }");
        loadLevel("script/levels/alert_ward", {"lunet", "merevinn"});
    }
    void play(int ms) { game().advance(ms, kTick); }
    std::string state() { return text("lunet.currentState"); }
    // Plays until her state is `s`; false when it does not come within `ms`.
    bool playUntil(const char* s, int ms = 60000) {
        for (int t = 0; t < ms; t += kTick) {
            if (state() == s) return true;
            play(kTick);
        }
        return state() == s;
    }
    size_t count(const char* kind, const std::string& line) {
        Strings r = of(kind);
        return static_cast<size_t>(std::count(r.begin(), r.end(), line));
    }
};

TEST_F(AlertWard, FiveAnsweredAlertsWinWithAFloaterEachAndOneAtTheWin) {
    EXPECT_EQ(num("level.challengeManager.goal"), 5);
    EXPECT_EQ(state(), "init");
    for (int alert = 1; alert <= 5; ++alert) {
        SCOPED_TRACE(alert);
        ASSERT_TRUE(playUntil("doingAlert"));
        EXPECT_EQ(text("lunet.clickable"), "true");
        game().clickOn("lunet");
        EXPECT_EQ(state(), "waitingHero");
        EXPECT_EQ(num("lunet.workPos.x"), num("lunet.x") - 80);
        ASSERT_TRUE(playUntil("playingSuccess"));
        EXPECT_EQ(num("merevinn.x"), num("lunet.workPos.x"));
        EXPECT_EQ(num("merevinn.y"), num("lunet.workPos.y"));
        EXPECT_EQ(text("merevinn.baseAnimation"), "merevinn_hug");
        play(kTick);
        EXPECT_EQ(text("lunet.visible"), "false");
        ASSERT_TRUE(playUntil("leavingScene"));
        play(kTick);
        EXPECT_EQ(text("lunet.visible"), "true");
        EXPECT_EQ(num("event.numSteps"), alert);
        EXPECT_NEAR(num("level.challengeManager.progress"), alert / 5.0, 1e-9);
    }
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("lunet.isEventCompleted"), "true");
    EXPECT_EQ(of("score"),
              (Strings{"floater eventDone +100 = 100", "floater eventDone +100 = 200",
                       "floater eventDone +100 = 300", "floater eventDone +100 = 400",
                       "floater eventDone +100 = 500", "floater eventDone +500 = 1000"}));
    EXPECT_EQ(count("challenge", "onEventCompleted"), 1u);
    play(20000);  // she stays at home
    EXPECT_EQ(num("lunet.x"), 300);
    EXPECT_EQ(text("lunet.clickable"), "false");
    EXPECT_EQ(num("merevinn.x"), 100);  // sent back after each success
}

TEST_F(AlertWard, AMissedAlertEndsOnItsDurationAndFiveMissedAreTheLast) {
    ASSERT_TRUE(playUntil("doingAlert"));
    EXPECT_EQ(count("overhead", "lunet exclamation:gamescene"), 1u);
    play(5000 - kTick);  // her wave ends within its first frame, then the alert's 5000 ms
    EXPECT_EQ(state(), "doingAlert");
    play(2 * kTick);
    EXPECT_EQ(state(), "leavingScene");
    EXPECT_EQ(text("lunet.clickable"), "false");
    EXPECT_EQ(num("lunet.numAlerts"), 1);
    for (int alert = 2; alert <= 5; ++alert)
        ASSERT_TRUE(playUntil("doingAlert") && playUntil("leavingScene")) << alert;
    play(60000);
    EXPECT_EQ(num("lunet.numAlerts"), 5);
    EXPECT_EQ(count("overhead", "lunet exclamation:gamescene"), 5u);
    EXPECT_EQ(num("event.numSteps"), 0);
    EXPECT_EQ(text("event.completed"), "false");  // closed at the shift's end
}

TEST_F(AlertWard, AlertsAlternateBetweenTwoSpotsAndStayOnOne) {
    struct Case {
        const char* spots;
        Strings xs;
    };
    for (const Case& c :
         {Case{"", {"900", "1500", "900", "1500"}},
          Case{"actorAlertPositions = { { x = 700, y = 500 } }", {"700", "700", "700", "700"}},
          Case{"actorAlertPositions = {}", {"0", "0", "0", "0"}}}) {
        SCOPED_TRACE(c.spots);
        load(c.spots);
        Strings xs;
        for (int alert = 0; alert < 4; ++alert) {
            ASSERT_TRUE(playUntil("doingAlert"));
            xs.push_back(text("lunet.x"));
            ASSERT_TRUE(playUntil("leavingScene"));
        }
        // Two spots alternate, from whichever was drawn first.
        if (xs.front() == "1500") std::swap(xs[0], xs[1]), std::swap(xs[2], xs[3]);
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(AlertWard, ClicksOutsideTheAlertDoNothing) {
    ASSERT_TRUE(playUntil("walkingToAlert"));
    run("lunet.clickable = true");
    game().clickOn("lunet");
    EXPECT_EQ(state(), "walkingToAlert");
    EXPECT_TRUE(eval("lunet.workPos == nil or lunet.workPos.x ~= lunet.x - 80").truthy());
    ASSERT_TRUE(playUntil("leavingScene"));
    run("lunet.clickable = true");
    game().clickOn("lunet");
    EXPECT_EQ(state(), "leavingScene");
}

TEST_F(AlertWard, TheAlertSoundRepeatsWhileSheCanBeClicked) {
    load("alertSoundName = 'girl_calls:sound'");
    ASSERT_TRUE(playUntil("doingAlert"));
    EXPECT_EQ(count("sound", "girl_calls:sound lunet volume 1"), 1u);
    // 2000 ms counted by the ticks' time, then the frame that plays it.
    for (size_t plays = 2; plays <= 3; ++plays) {
        play(2000);
        EXPECT_EQ(count("sound", "girl_calls:sound lunet volume 1"), plays - 1);
        play(kTick);
        EXPECT_EQ(count("sound", "girl_calls:sound lunet volume 1"), plays);
    }
    ASSERT_TRUE(playUntil("leavingScene"));
    play(3000);  // not clickable: silent
    EXPECT_EQ(count("sound", "girl_calls:sound lunet volume 1"), 3u);
}

TEST_F(AlertWard, WithoutTheExclamationNoIconShows) {
    load("showExclamation = false");
    ASSERT_TRUE(playUntil("doingAlert"));
    ASSERT_TRUE(playUntil("leavingScene"));
    EXPECT_TRUE(of("overhead").empty());
}

TEST_F(AlertWard, AnAlertOutlastingTheShiftLeavesTheEventLostOnce) {
    load("firstAppearanceDelay = 116000");
    ASSERT_TRUE(playUntil("doingAlert", 120000));
    ASSERT_TRUE(playUntil("leavingScene"));  // after the shift's close
    EXPECT_EQ(text("level.hasShiftFinished"), "true");
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
    EXPECT_EQ(count("challenge", "onEventFailed"), 1u);
}

TEST_F(AlertWard, ACharacterNameThatFindsNobodyIsAnError) {
    std::string error = testsupport::errorOf([&] {
        newGame();
        run("lunetSettings = { name = 'someone' }");
        loadLevel("script/levels/alert_ward");
    });
    EXPECT_NE(error.find("ERROR! Cannot link with the StayAlertEvent object in the scene!"),
              std::string::npos)
        << error;
}

}  // namespace
