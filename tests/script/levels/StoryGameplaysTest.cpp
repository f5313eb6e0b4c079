// The story scenes with a small gameplay inside, played on the shipped data from their opening
// to "nextLevel": the intro's ordered pick-ups in the rain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "platform/services/Texts.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct StoryGameplay : testsupport::FixtureLevel {
    void load(const std::string& name, uint64_t seed = 0) {
        newGame(platform::EngineOptions{.seed = seed});
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::LevelSetup setup;
        setup.script = "script/levels/" + name;
        setup.tuning = true;
        level = game().loadLevel(setup);
        platform::loadTexts(st(), "en.lproj");
    }
    long fired(const std::string& trigger) {
        Strings t = of("trigger");
        return std::count(t.begin(), t.end(), trigger);
    }
    // Plays on, clicking each balloon away, until the trigger has gone by that often.
    void playUntil(const std::string& trigger, long times = 1, int64_t limit = 120000) {
        for (int64_t t = 0; t < limit; t += 250) {
            if (fired(trigger) >= times) return;
            game().advance(250);
            game().click(5, 5);
        }
        FAIL() << "never fired: " << trigger;
    }
    // Plays on without a click for a while, so that a cutscene the last click started runs.
    void settle(int64_t ms = 6000) { game().advance(ms); }
    Strings cutscenes() { return of("cutscene"); }
};

}  // namespace

TEST_F(StoryGameplay, TheIntroOpensThePresentsOneAtATimeAndMovesOn) {
    load("intro_scene_1");
    EXPECT_EQ(cutscenes(), Strings{"preShift"});
    playUntil("AllowPickup");
    EXPECT_EQ(cutscenes(), (Strings{"preShift", "StartStoryGameplay"}));
    EXPECT_TRUE(eval("level.tutorialActive").truthy());
    EXPECT_EQ(text("level.currentFetchObject"), "fetch1");
    EXPECT_TRUE(eval("level:getObject('fetch1').needsHintArrow ~= nil").truthy());

    // Out of order, or Tovin, who is never handed anything here: nothing starts.
    for (const char* name : {"fetch3", "tovin", "fetch2"}) {
        game().clickOn(name);
        settle(500);
    }
    EXPECT_EQ(cutscenes().size(), 2u);

    for (int i = 1; i <= 5; ++i) {
        std::string present = "fetch" + std::to_string(i);
        SCOPED_TRACE(present);
        game().clickOn(present);
        EXPECT_EQ(cutscenes().back(), "TakeFetch" + std::to_string(i));
        // A second click on the present being taken starts nothing more.
        game().advance(100);
        if (level->call("getObject", present).first().isTable()) game().clickOn(present);
        EXPECT_EQ(cutscenes().back(), "TakeFetch" + std::to_string(i));
        if (i < 5) {
            playUntil("AllowPickup", i + 1);
            EXPECT_EQ(text("level.currentFetchObject"), "fetch" + std::to_string(i + 1));
            EXPECT_TRUE(eval("level:getObject('" + present + "') == nil").truthy());
        }
    }
    playUntil("nextLevel");
    EXPECT_EQ(cutscenes(), (Strings{"preShift", "StartStoryGameplay", "TakeFetch1", "TakeFetch2",
                                    "TakeFetch3", "TakeFetch4", "TakeFetch5", "EndStoryGameplay"}));
    EXPECT_EQ(text("level.tutorialState"), "Done");
    EXPECT_TRUE(eval("level.isGamePlayLevel").truthy());
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
    // The countdown closes by itself and the closing conversation runs on to its last line.
    Strings shown = of("shown");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "tovin: " + text("texts.INTRO_SCENE_START18")),
              shown.end());
}

TEST_F(StoryGameplay, TheIntroRainsAtPointsOfItsMasksFromTheSceneOn) {
    load("intro_scene_1", 11);
    Strings hooks = of("hook");
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "onShiftStartBegin"), 1);
    EXPECT_EQ(fired("start intro"), 1);
    EXPECT_TRUE(eval("level.timerActive").isFalse());
    game().advance(200);
    const char* count =
        "(function(kind, floor, top, bottom) local n = 0\n"
        "  for _, c in ipairs(level.gameLayer.children) do\n"
        "    if c.baseAnimation == kind and c.floor == floor and c.name ~= kind then\n"
        "      assert(c.y >= top and c.y <= bottom and c.x >= 0 and c.x <= 2427, kind)\n"
        "      n = n + 1 end end\n"
        "  return n end)";
    double drops = num(std::string(count) + "('raindrop', -300, 0, 900)");
    double splashes = num(std::string(count) + "('rainsplash', 300, 1000, 1500)");
    EXPECT_GE(drops, 3);
    EXPECT_GE(splashes, 2);
    // A drop lives out its frames and goes; the rain sprite shifts within its small range.
    double x = num("level:getChild('rain').x"), y = num("level:getChild('rain').y");
    EXPECT_GE(x, -16.5);
    EXPECT_LT(x, 16.5);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 8.5);

    // The scene's shift start comes once: asked again, it starts no second rain.
    game().advance(2000);
    double before = num(std::string(count) + "('raindrop', -300, 0, 900)");
    game().fireTrigger("startShift");
    game().advance(2000);
    EXPECT_NEAR(num(std::string(count) + "('raindrop', -300, 0, 900)"), before, 2);
}

TEST_F(StoryGameplay, RoomTwoHandsEachPresentToItsOwnReceiverInAnyOrder) {
    load("room2_story2");
    playUntil("StartStoryGameplay");
    settle(2000);
    EXPECT_EQ(cutscenes(), (Strings{"preShift", "StartStoryGameplay"}));
    EXPECT_TRUE(eval("level:getObject('fetch1').needsHintArrow ~= nil").truthy());

    // Nothing carried: a receiver's click is no hand-over and not yet the first one.
    game().clickOn("obrec");
    EXPECT_TRUE(eval("level.firstTimeActorClick").isFalse());

    const char* receivers[] = {"", "peskel", "obrec", "ysalt", "weylin", "ilsed"};
    Strings expected = {"preShift", "StartStoryGameplay"};
    for (int i : {3, 1, 5, 2, 4}) {
        std::string n = std::to_string(i);
        SCOPED_TRACE(n);
        game().clickOn("fetch" + n);
        expected.push_back("TakeFetch" + n);
        EXPECT_EQ(cutscenes(), expected);
        EXPECT_EQ(num("level.objectPreparedIdx"), i);
        settle(3000);
        // A second present while one is carried, and the wrong receiver: the present stays
        // carried.
        int other = i == 4 ? 1 : 4;
        if (level->call("getObject", "fetch" + std::to_string(other)).first().isTable())
            game().clickOn("fetch" + std::to_string(other));
        game().clickOn(receivers[i == 1 ? 2 : 1]);
        EXPECT_EQ(cutscenes(), expected);
        EXPECT_EQ(num("level.objectPreparedIdx"), i);
        EXPECT_TRUE(eval("level.firstTimeActorClick").truthy());

        game().clickOn(receivers[i]);
        expected.push_back("GiveFetch" + n);
        EXPECT_EQ(num("level.objectPreparedIdx"), 0);
        if (i != 4) {
            EXPECT_EQ(cutscenes(), expected);
            settle(5000);
        }
    }
    expected.push_back("EndStoryGameplay");
    EXPECT_EQ(cutscenes(), expected);
    EXPECT_EQ(num("level.totalFetchObjects"), 0);
    EXPECT_EQ(text("level.tutorialState"), "Done");
    playUntil("nextLevel");
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
    // The goodbye waits for the last hand-over to end.
    int64_t thanked = -1, movedOn = -1;
    for (const platform::Record& r : game().records()) {
        if (r.kind == "balloon" && r.text == "hide EP2_DAY20_DAY_END7") thanked = r.time;
        if (r.kind == "trigger" && r.text == "nextLevel") movedOn = r.time;
    }
    EXPECT_GT(thanked, 0);
    EXPECT_GT(movedOn, thanked);
}

TEST_F(StoryGameplay, TheDanceTakesTheSpotsInEachRowsOrderAndIgnoresTheRest) {
    load("room2_story3");
    playUntil("StartStoryGameplay");
    EXPECT_EQ(cutscenes(), (Strings{"preShift", "StartStoryGameplay"}));
    // The first row is shown on the floor: each spot lit in turn, then back to its button.
    settle(4000);
    EXPECT_EQ(fired("highlightSpot"), 3);
    EXPECT_EQ(fired("removeHighlightSpot"), 3);
    EXPECT_EQ(of("prompt"), Strings{"minigame continue FENNICK_DANCE_TUTORIAL shown"});
    EXPECT_EQ(text("level:getObject('spot1').baseAnimation"), "dance_right_button");
    EXPECT_EQ(text("level:getObject('spot3').baseAnimation"), "dance_left_button");

    auto step = [&](int spot) {
        game().clickOn("spot" + std::to_string(spot));
        game().advance(100);
    };
    step(2);  // not the first of the row
    EXPECT_EQ(num("level.currentIdx"), 1);
    EXPECT_EQ(of("prompt").back(), "minigame continue FENNICK_DANCE_TUTORIAL hidden");
    for (int spot : {1, 1, 2})
        step(spot);
    EXPECT_EQ(num("level.currentIdx"), 3);
    step(3);
    EXPECT_EQ(cutscenes(),
              (Strings{"preShift", "StartStoryGameplay", "dance1_merev", "danceCombo2"}));
    EXPECT_EQ(num("level.currentRow"), 2);
    settle(8000);
    for (int spot : {3, 2, 1})
        step(spot);
    EXPECT_EQ(cutscenes(), (Strings{"preShift", "StartStoryGameplay", "dance1_merev", "danceCombo2",
                                    "dance2_merev", "EndStoryGameplay"}));
    EXPECT_EQ(text("level.tutorialState"), "Done");
    EXPECT_TRUE(eval("level:getObject('spot2').onClick == onObjectClick").truthy());
    step(3);  // after the end the spots' clicks count for nothing
    EXPECT_EQ(num("level.currentRow"), 3);
    playUntil("nextLevel");
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
}

TEST_F(StoryGameplay, TheDanceLightsOnlyTheSpotsItsListNamesAndLocksThemWhenAskedPlainly) {
    load("room2_story3");
    playUntil("StartStoryGameplay");
    settle(5000);
    game().fireTrigger("highlightSpot", vm::tableOf(st(), {{"params", " spot2,spot3, spot1 "}}));
    EXPECT_EQ(text("level:getObject('spot2').baseAnimation"), "dance_center_01");
    EXPECT_EQ(text("level:getObject('spot3').baseAnimation"), "dance_left_01");
    EXPECT_EQ(text("level:getObject('spot1').baseAnimation"), "dance_right_button");
    game().fireTrigger("removeHighlightSpot", vm::tableOf(st(), {{"params", "spot3"}}));
    EXPECT_EQ(text("level:getObject('spot3').baseAnimation"), "dance_left_button");

    EXPECT_TRUE(eval("level:getObject('spot1').clickable").truthy());
    run("level:disableAllObjects()");
    EXPECT_TRUE(eval("level:getObject('spot1').clickable").isFalse());
    run("level:checkCompletitionState()");
    EXPECT_TRUE(eval("level:getObject('spot1').clickable").truthy());
    run("level.finishGameplay = true level:checkCompletitionState()");
    EXPECT_TRUE(eval("level:getObject('spot1').clickable").isFalse());
    EXPECT_EQ(cutscenes().back(), "EndStoryGameplay");
}
