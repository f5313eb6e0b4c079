// The mood variant of the tell-story event on the tell ward: the sailor's mood drains over
// 30000 ms of rest; a story fills it and holds it full for 5000 ms; the bands 66, 33, 100 and 0
// play their cutscenes as the bar comes into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct MoodWard : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        cutscenes = "script/animations/tell_ward";
        run("tellEvent = { class = 'AttentionTellStoryEvent', targetObject = 'sailor', "
            "autoStart = true }");
        loadLevel("script/levels/tell_ward", {"sailor"});
        game().advance(100, 100);
    }
    void play(int ms) { game().advance(ms, 100); }
    double mood() { return num("event.decreasingBar.progress"); }
};

TEST_F(MoodWard, TheBandsPlayInOrderAndAStoryFillsTheBar) {
    EXPECT_EQ(text("event.eventState"), "Resting");
    EXPECT_EQ(num("event.decreasingBar.alpha"), 1);
    EXPECT_EQ(text("sailor.clickable"), "true");
    EXPECT_EQ(num("event.decreasingBar.location.y"), -0.95 * 160);
    play(10000);  // 0.66 and a little
    EXPECT_TRUE(log.empty());
    play(300);
    EXPECT_EQ(log, Strings{"eventAttentionStoryMood66"});
    play(10000);
    EXPECT_EQ(log, (Strings{"eventAttentionStoryMood66", "eventAttentionStoryMood33"}));
    game().clickOn("sailor");
    EXPECT_EQ(text("sailor.clickable"), "false");
    play(100);
    EXPECT_EQ(text("event.eventState"), "Telling");
    double held = num("event.barCurrentTime");
    play(500);
    EXPECT_EQ(num("event.barCurrentTime"), held);  // the story holds the time still
    play(600);
    EXPECT_EQ(text("event.eventState"), "Resting");
    EXPECT_EQ(mood(), 1);
    EXPECT_EQ(log, (Strings{"eventAttentionStoryMood66", "eventAttentionStoryMood33",
                            "eventAttentionStory", "eventAttentionStoryMood100"}));
    // The cool-down: full and hidden, then shown again with the sailor clickable.
    play(200);
    EXPECT_EQ(num("event.decreasingBar.alpha"), 0);
    EXPECT_EQ(text("sailor.clickable"), "false");
    play(5000);
    EXPECT_EQ(num("event.decreasingBar.alpha"), 1);
    EXPECT_EQ(text("sailor.clickable"), "true");
    EXPECT_LT(mood(), 1);
    play(30000);
    EXPECT_EQ(text("event.won"), "false");
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("sailor.clickable"), "false");
    EXPECT_EQ(log, (Strings{"eventAttentionStoryMood66", "eventAttentionStoryMood33",
                            "eventAttentionStory", "eventAttentionStoryMood100",
                            "eventAttentionStoryMood66", "eventAttentionStoryMood33",
                            "eventAttentionStoryMood0"}));
}

TEST_F(MoodWard, TheShiftsCloseDuringAStoryWins) {
    for (int spell = 0; spell < 4; ++spell) {  // a story every 25 s keeps the mood up
        play(20000);
        game().clickOn("sailor");
        play(5000);
    }
    int left = static_cast<int>(120000 * (1 - num("level.elapsedTimeFraction")));
    play(left - 500);
    game().clickOn("sailor");
    play(100);
    EXPECT_EQ(text("event.eventState"), "Telling");
    play(400);
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("event.eventDone"), "true");
}

}  // namespace
