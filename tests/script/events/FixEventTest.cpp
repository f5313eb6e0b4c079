// The fix event on the fix ward: the hero mends the monitor by work that another task
// interrupts and a second click resumes; the monitor's frames follow the work; the mended
// monitor sounds once, shows its glow and wins the event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kTick = 250;  // the work grows by whole ticks, so the quarter marks are met exactly

struct FixWard : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/fix_ward", {"monitor", "monitorGlow", "cart"});
        game().advance(kTick, kTick);  // the start, through an empty animation
    }
    double progress() { return num("event.items[1].progress"); }
    // Ticks on until the monitor's work reaches `ms`.
    void workUntil(double ms) {
        for (int i = 0; i < 1000 && progress() < ms; ++i)
            game().advance(kTick, kTick);
        ASSERT_EQ(progress(), ms);
    }
    size_t count(const Strings& all, const std::string& line) {
        return static_cast<size_t>(std::count(all.begin(), all.end(), line));
    }
};

TEST_F(FixWard, OneObjectOfOneStepCountsItsWorkTime) {
    EXPECT_EQ(text("event.started"), "true");
    EXPECT_EQ(text("event.trackProgress"), "true");
    EXPECT_EQ(num("event.totalFixAmount"), 45000);
    EXPECT_EQ(num("level.challengeManager.goal"), 45000);
    EXPECT_EQ(text("level.challengeManager.counted"), "false");
    EXPECT_EQ(text("monitor.clickable"), "true");
    EXPECT_EQ(text("event.items[1].bar.alpha"), "0");
    EXPECT_EQ(text("monitorGlow.visible"), "false");
}

TEST_F(FixWard, WorkInterruptedAndResumedMendsTheMonitorFrameByFrame) {
    game().clickOn("monitor");
    EXPECT_EQ(text("monitor.clickable"), "false");
    EXPECT_EQ(count(of("sound"), "switch_click monitor"), 1u);
    workUntil(11250);
    EXPECT_EQ(num("monitor.frame"), 1);
    EXPECT_EQ(num("workTime"), 45000);
    EXPECT_EQ(count(of("challenge"), "onEventProgress 0.25"), 1u);

    // Another errand queued for the hero ends the work at its next update, progress kept.
    game().clickOn("cart");
    game().advance(kTick, kTick);
    double kept = progress();
    EXPECT_GT(kept, 11250);
    EXPECT_EQ(text("monitor.clickable"), "true");
    game().advance(1000, kTick);
    EXPECT_EQ(progress(), kept);

    // The second click resumes with the time that is left.
    game().clickOn("monitor");
    game().advance(2 * kTick, kTick);
    EXPECT_EQ(num("workTime"), 45000 - kept);
    struct Mark {
        double work;
        double frame;
    };
    for (Mark m : {Mark{22500, 2}, Mark{33750, 3}}) {
        workUntil(m.work);
        EXPECT_EQ(num("monitor.frame"), m.frame) << m.work;
    }
    workUntil(45000);
    game().advance(1000, kTick);
    EXPECT_EQ(num("monitor.frame"), 4);
    EXPECT_EQ(text("monitorGlow.visible"), "true");
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("event.items[1].done"), "true");
    Strings sounds = of("sound");
    EXPECT_EQ(count(sounds, "monitor_beep monitor"), 1u);
    EXPECT_EQ(count(of("challenge"), "onEventCompleted"), 1u);
    game().advance(5000, kTick);
    EXPECT_EQ(count(of("sound"), "monitor_beep monitor"), 1u);
}

TEST_F(FixWard, TheLookFollowsTheWorkByFrameOrByBaseAnimation) {
    struct Case {
        bool hideOnDone;
        bool looks;
        double work;
        const char* shown;  // the frame, or the base animation
    };
    const Case cases[] = {
        {false, false, 22500, "2"},
        {false, false, 45000, "4"},
        {true, false, 45000, "5"},
        {false, false, 10000, "0.88888888888889"},
        {false, true, 22499, "'broken'"},
        {false, true, 22500, "'flickering'"},
        {false, true, 44999, "'flickering'"},
        {false, true, 45000, "'mended'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        run(std::string("event.hideItemOnDone = ") + (c.hideOnDone ? "true" : "false") +
            "; event.items[1].base_animations = " +
            (c.looks ? "{ 'broken', 'flickering', 'mended' }" : "nil") +
            "; event.items[1].progress = " + std::to_string(c.work) +
            "; monitor:updateFixAppearance()");
        const char* probe = c.looks ? "monitor.baseAnimation" : "monitor.frame";
        EXPECT_EQ(text(probe), text(c.shown));
        EXPECT_NEAR(num("event.items[1].bar.progress"), std::min(1.0, c.work / 45000), 1e-9);
    }
}

}  // namespace

namespace {

// A story shift's own initialiser in place of the event's: its fix time and its hidden glow.
struct FixStoryWard : testsupport::FixtureLevel {};

TEST_F(FixStoryWard, ALevelScriptReplacesTheEventsInitialiser) {
    newGame();
    loadLevel("script/levels/fix_story_ward", {"monitor", "monitorGlow"});
    game().advance(kTick, kTick);
    EXPECT_EQ(num("event.fixAmount"), 45000);
    EXPECT_EQ(num("event.totalFixAmount"), 45000);
    EXPECT_EQ(text("event.showFadeInDuration"), "1000");  // the base initialiser ran
    EXPECT_EQ(text("monitorGlow.visible"), "false");
    game().clickOn("monitor");
    game().advance(46000, kTick);
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("monitorGlow.visible"), "true");
}

}  // namespace
