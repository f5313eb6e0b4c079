#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// The ward round (tests/fixtures/data/script/animations/ward_round.lua) on the story level: it
// moves Merevinn from (10, 20) to (410, 220) and grows her from scale 1 to 2.
struct WardRound : testsupport::StoryLevel {
    void SetUp() override { loadStory("script/animations/ward_round"); }

    Table* start() { return game().runCutscene("wardRound"); }
    bool shown(const char* textId) {
        return eval(std::string("merevinn:findMessageDialog('") + textId + "') ~= nil").truthy();
    }
    bool inStory() { return eval("level:isInStoryMode()").truthy(); }
    Strings story() { return game().recordLines({"story", "balloon", "prompt", "scene"}); }
};

}  // namespace

TEST_F(WardRound, PlaysThroughWithClicksAndTicks) {
    start();
    game().advance(100, 10);
    EXPECT_TRUE(inStory());
    ASSERT_NE(game().find("storyBarTop"), nullptr);
    EXPECT_TRUE(game().find("storyBarTop")->get("visible").truthy());

    // The greeting waits for a click; the prompt comes 1500 ms after it opened.
    until("merevinn:findMessageDialog('STORY_WARD_HELLO') ~= nil");
    game().advance(1490, 10);
    EXPECT_TRUE(of("prompt").empty());
    game().advance(20, 10);
    EXPECT_EQ(of("prompt"), Strings{"shown"});
    game().advance(3000);
    EXPECT_TRUE(shown("STORY_WARD_HELLO"));
    game().click(5, 5);
    EXPECT_EQ(of("click"), Strings{});  // the message took it

    // The wave plays its two cycles (1600 ms) before the walk starts.
    until("merevinn.currentAnimation == 'wave'");
    game().advance(1500, 10);
    EXPECT_EQ(num("merevinn.x"), 10);
    // "easeInOut" has covered 0.15625 of the way at a quarter of the time, half at half.
    until("merevinn.x ~= 10");
    game().advance(240, 10);
    EXPECT_DOUBLE_EQ(num("merevinn.x"), 10 + 400 * 0.15625);
    EXPECT_DOUBLE_EQ(num("merevinn.y"), 20 + 200 * 0.15625);
    game().advance(250, 10);
    EXPECT_DOUBLE_EQ(num("merevinn.x"), 210);
    until("merevinn.scale ~= 1");  // the setter text runs from the first update
    EXPECT_EQ(num("merevinn.x"), 410);
    EXPECT_EQ(num("merevinn.y"), 220);
    game().advance(190, 10);
    EXPECT_DOUBLE_EQ(num("merevinn.scale"), 1.5);

    // The timed line closes after its 800 ms; the question waits for its answer.
    until("merevinn:findMessageDialog('STORY_WARD_WINDOW') ~= nil");
    EXPECT_EQ(num("merevinn.scale"), 2);
    game().advance(780, 10);
    EXPECT_TRUE(shown("STORY_WARD_WINDOW"));
    until("merevinn:findMessageDialog('STORY_WARD_READY') ~= nil", 100);
    game().advance(5000);
    EXPECT_TRUE(shown("STORY_WARD_READY"));
    EXPECT_TRUE(inStory());
    game().clickOn("yes");

    // The story ends and gives Merevinn back the scale she had before it.
    until("not level:isInStoryMode()");
    EXPECT_EQ(num("merevinn.scale"), 1);
    EXPECT_EQ(story(), (Strings{
                           "story: start bars animated sound",
                           "story: task start wardRound",
                           "story: skip button shown",
                           "balloon: show STORY_WARD_HELLO on merevinn",
                           "prompt: shown",
                           "balloon: hide STORY_WARD_HELLO",
                           "balloon: gone STORY_WARD_HELLO",
                           "prompt: hidden",
                           "balloon: show STORY_WARD_WINDOW on merevinn",
                           "balloon: hide STORY_WARD_WINDOW",
                           "balloon: gone STORY_WARD_WINDOW",
                           "balloon: show STORY_WARD_READY on merevinn",
                           "scene: command yes from merevinn",
                           "balloon: hide STORY_WARD_READY",
                           "balloon: gone STORY_WARD_READY",
                           "story: end bars animated",
                           "story: skip button hidden",
                           "story: reset merevinn by setter",
                           "story: task end wardRound complete",
                       }));
}

TEST_F(WardRound, SkippedMidwayLandsTheActorAndHoldsForTheQuestion) {
    start();
    until("merevinn:findMessageDialog('STORY_WARD_HELLO') ~= nil");
    game().click(5, 5);
    until("merevinn.x ~= 10");
    game().advance(240, 10);
    game().clickOn("storySkipButton");

    // The walk lands on its target and the growth applies its end at once; the timed line is
    // never shown, and the question holds the rest of the round until it is answered.
    EXPECT_EQ(num("merevinn.x"), 410);
    EXPECT_EQ(num("merevinn.y"), 220);
    EXPECT_EQ(num("merevinn.scale"), 2);
    EXPECT_TRUE(shown("STORY_WARD_READY"));
    game().advance(3000);
    EXPECT_TRUE(shown("STORY_WARD_READY"));
    EXPECT_TRUE(inStory());
    game().clickOn("yes");
    game().advance(50);
    EXPECT_FALSE(inStory());
    EXPECT_EQ(num("merevinn.scale"), 1);
    Strings lines = story();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "story: skip wardRound"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "balloon: show STORY_WARD_WINDOW on merevinn"),
              0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "story: task end wardRound complete"), 1);
}

TEST_F(WardRound, ARoundThatMayNotBeSkippedRunsOn) {
    run("taskSystem:getAnimationDesc('wardRound').animSkippable = false");
    start();
    until("merevinn:findMessageDialog('STORY_WARD_HELLO') ~= nil");
    game().click(5, 5);
    until("merevinn.x ~= 10");
    game().advance(240, 10);
    game().clickOn("storySkipButton");
    EXPECT_EQ(of("story").back(), "not skippable wardRound");
    EXPECT_DOUBLE_EQ(num("merevinn.x"), 10 + 400 * 0.15625);
    game().advance(750, 10);
    EXPECT_EQ(num("merevinn.x"), 410);
    EXPECT_EQ(num("merevinn.scale"), 1);  // the growth runs in its own time
    until("merevinn:findMessageDialog('STORY_WARD_WINDOW') ~= nil");
}
