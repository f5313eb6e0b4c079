// The tell-story event on the tell ward: the sailor asks 5000 ms after the start and 5000 ms
// after each story; a click counts the story, the nurse tells it ("eventThanks<n>", a second
// long), and the fourth wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct TellWard : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        cutscenes = "script/animations/tell_ward";
        loadLevel("script/levels/tell_ward", {"sailor"});
        game().advance(100);
    }
};

TEST_F(TellWard, TheFourthStoryWins) {
    EXPECT_EQ(text("event.started"), "true");
    EXPECT_EQ(num("level.challengeManager.goal"), 4);
    for (int story = 1; story <= 4; ++story) {
        SCOPED_TRACE(story);
        EXPECT_EQ(text("event.eventState"), "Resting");
        EXPECT_EQ(text("sailor.clickable"), "false");
        game().advance(4500);
        EXPECT_EQ(text("sailor.clickable"), "false");
        game().advance(500);  // the 5000 ms of rest, give or take the end of the story
        EXPECT_EQ(text("sailor.clickable"), "true");
        game().clickOn("sailor");
        EXPECT_EQ(num("event.currentGoal"), story);
        EXPECT_NEAR(num("level.challengeManager.progress"), story / 4.0, 1e-9);
        EXPECT_EQ(text("sailor.clickable"), "false");
        EXPECT_EQ(text("sailor.blinkLikeProduct"), "true");
        game().advance(100);
        EXPECT_EQ(text("event.eventState"), "Telling");
        game().advance(1100);
        EXPECT_EQ(text("event.won"), story < 4 ? "false" : "true");
    }
    EXPECT_EQ(log, (Strings{"eventThanks1", "eventThanks2", "eventThanks3", "eventThanks4"}));
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("event.eventDone"), "true");
    EXPECT_EQ(of("floater").size(), 4u);
    Strings icons = of("overhead");
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons.front().rfind("sailor book", 0), 0u) << icons.front();
}

TEST_F(TellWard, TimeStandsStillWhileAStoryWaitsOrIsTold) {
    game().advance(5000);
    game().clickOn("sailor");
    game().advance(900);
    EXPECT_EQ(text("event.eventState"), "Telling");
    double before = num("event.eventTimer");
    game().advance(50);
    EXPECT_EQ(num("event.eventTimer"), before);
    game().advance(300);
    EXPECT_EQ(text("event.eventState"), "Resting");
    EXPECT_EQ(text("sailor.clickable"), "false");
}

TEST_F(TellWard, TheStorysFloaterStandsHalfTheListenerLeft) {
    EXPECT_EQ(num("event:getFloaterPosition().x"), 750);
    EXPECT_EQ(num("event:getFloaterPosition().y"), 300);
}

}  // namespace
