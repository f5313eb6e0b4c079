/*
 * Plays the runner scene step by step and checks its rules of motion: time is cut into steps of 30
 * ms, and each step moves the course, the camera, the scenery and the actors. Tests go to the
 * title, tap to start a run or place a sprite on Grumbo, advance the clock and read the scene's
 * fields through Lua. Where an exact outcome matters they first set fields such as the speed or
 * the level's position by script. A hit stops the course but not the steps, and a restart replaces
 * the nodes of the run before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "script/scenes/RunnerFixture.h"

using namespace vm;

namespace {

using RunnerRun = testsupport::RunnerScene;

// Where a sprite stands in the level so that Grumbo (or Lunet) runs into it at once.
const char* const kAtGrumboX = "scene.grumbo.x - scene.level.x";
// These are Lua expressions. Taking the level's position away turns a place on screen into one
// inside the level, where the placed sprites live.
const char* const kAtGrumboY = "scene.grumbo.y - scene.level.y";

}  // namespace

TEST_F(RunnerRun, TicksRunWholeStepsOfThirtyAndKeepTheRest) {
    struct Case {
        std::vector<int64_t> ticks;
        // A step runs only while more than 30 ms are waiting. 95 gives three steps and leaves 5;
        // exactly 30 gives none, and one more millisecond releases it. Three ticks of 29 give 29,
        // then 58 down to 28, then 57 down to 27: two steps.
        double steps, left;
    } cases[] = {{{95}, 3, 5}, {{30}, 0, 30}, {{30, 1}, 1, 1}, {{29, 29, 29}, 2, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks.size());
        reopen();
        for (int64_t t : c.ticks)
            game().advance(t, t);
        EXPECT_EQ(num("scene.gameTime"), 30 * c.steps);
        EXPECT_EQ(num("scene.cummTime"), c.left);
    }
}

TEST_F(RunnerRun, TheTitleScrollsWithoutCountingDistance) {
    toTitle();
    game().advance(3000, 10);
    // At 0.8 pixels a millisecond, three seconds move the level by about 2400, while pixelsRan
    // waits for a run to start.
    EXPECT_LT(num("scene.level.x"), -2000);
    EXPECT_EQ(num("scene.pixelsRan"), 0);
    EXPECT_EQ(num("scene.levelSpeed"), 0.8);
    EXPECT_EQ(text("scene.levelGenerateState.currentGroup"), "fillers");
}

TEST_F(RunnerRun, APressStartsTheRunAndJumpsThenLunetLeapsOff) {
    toTitle();
    tap();
    EXPECT_TRUE(eval("scene.playing").truthy());
    EXPECT_EQ(text("scene.levelGenerateState.currentGroup"), "tutorials");
    EXPECT_TRUE(eval("scene.grumbo.state.jumping and scene.distanceLabel.visible").truthy());
    EXPECT_FALSE(eval("scene.lunet.state.jumping").truthy());
    game().advance(90, 10);
    EXPECT_GT(num("scene.pixelsRan"), 0);
    tap();
    EXPECT_TRUE(eval("scene.lunet.state.jumping and scene.grumbo.state.lunetless").truthy());
    // With both already in the air a third press has nothing left to start, so the number of
    // sounds must not grow.
    size_t heard = of("sound").size();
    tap();
    EXPECT_EQ(of("sound").size(), heard);
    std::vector<std::string> sounds = of("sound");
    for (const char* id : {"episode_start", "rest_6_grab_wreath", "sfx_little_tamsel_find"})
        EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [id](const std::string& s) {
            return s.starts_with(id);
        })) << id;
    // The logo leaves over half a second.
    game().advance(510, 10);
    EXPECT_EQ(num("scene.gameLogo.alpha"), 0);
    EXPECT_EQ(num("scene.gameLogo.y"), -num("scene.gameLogo.height"));
}

TEST_F(RunnerRun, NoPressStartsARunWhileTheLogoComesBack) {
    // This flag is set while a restart is under way. A press then must start neither a run nor a
    // jump.
    run("scene.gameStarting = true");
    tap();
    EXPECT_FALSE(eval("scene.playing").truthy());
    EXPECT_FALSE(eval("scene.grumbo.state.jumping").truthy());
}

TEST_F(RunnerRun, APickupCountsOnceForWhoeverCatchesIt) {
    struct Case {
        int type;
        const char* y;  // in the level
        double points;
        const char* sound;
    } cases[] = {
        {20, kAtGrumboY, 2, "coin2"},
        {21, kAtGrumboY, 5, "coin3"},
        // Within reach of both: Lunet takes it first, and it counts once.
        {20, "scene.lunet.y - scene.level.y", 2, "coin2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        reopen();
        toTitle();
        place(c.type, kAtGrumboX, c.y);
        game().advance(30, 30);
        EXPECT_EQ(num("scene.gamePoints"), c.points);
        EXPECT_FALSE(eval("placed.active or placed.visible").truthy());
        std::vector<std::string> sounds = of("sound");
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                                [&](const std::string& s) { return s.starts_with(c.sound); }),
                  1);
        // One catch raises four bursts. If Grumbo and Lunet both took the pickup there would be
        // eight, so this also guards the third case.
        run("n = 0\nfor _, p in ipairs(scene.level.children) do\n"
            "  if p.emitter == 'event_done_blast' then n = n + 1 end\nend");
        EXPECT_EQ(num("n"), 4);
        // Ten more steps at the same spot: the pickup is no longer active and must not pay again.
        game().advance(300, 30);
        EXPECT_EQ(num("scene.gamePoints"), c.points);
        EXPECT_EQ(text("scene.distanceLabel.text"), State::numberToString(c.points));
    }
}

TEST_F(RunnerRun, AHayBaleGrumboTouchesEndsTheRun) {
    for (bool lunetUp : {false, true}) {
        SCOPED_TRACE(lunetUp);
        reopen();
        toTitle();
        tap();
        // The first tap has Grumbo in the air, so the second one launches Lunet. The hit must end
        // the run with her riding or away.
        if (lunetUp) tap();
        EXPECT_EQ(eval("scene.lunet.state.jumping").truthy(), lunetUp);
        place(10, std::string(kAtGrumboX) + " - 43", std::string(kAtGrumboY) + " + 70");
        game().advance(30, 30);
        // playing stays set after a hit; it is died that marks the end.
        EXPECT_TRUE(eval("scene.died and scene.gameStarting and scene.playing").truthy());
        EXPECT_TRUE(std::filesystem::exists(file()));
        std::vector<std::string> sounds = of("sound");
        EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
            return s.starts_with("travelpreperations_thud");
        }));
        run("n = 0\nfor _, p in ipairs(scene.level.children) do\n"
            "  if p.className == 'ParticleEffect' and p.scale >= 4 then n = n + 1 end\nend");
        EXPECT_EQ(num("n"), 8);
        // The course stands still while the steps go on.
        double x = num("scene.level.x"), ran = num("scene.pixelsRan"), time = num("scene.gameTime");
        // A score changed by hand reaches the label, which shows that the steps still run although
        // the course stands still.
        run("gy = scene.grumbo.y\nscene.gamePoints = 17");
        game().advance(300, 30);
        EXPECT_EQ(num("scene.level.x"), x);
        EXPECT_EQ(num("scene.pixelsRan"), ran);
        EXPECT_EQ(num("scene.grumbo.y"), num("gy"));
        EXPECT_EQ(num("scene.gameTime"), time + 300);
        EXPECT_EQ(text("scene.distanceLabel.text"), "17");
    }
}

TEST_F(RunnerRun, TheCameraFollowsGrumboUpAndTheLayersFollowTheLevel) {
    toTitle();
    tap();
    game().advance(300, 30);
    double floorY = num("scene.floorPosition");
    double gy = num("scene.grumbo.y"), lx = num("scene.level.x"), ly = num("scene.level.y");
    ASSERT_LT(gy, floorY - 100);
    // The level moves down by a quarter of Grumbo's height above the floor: at 200 pixels up it
    // shifts by 50. The shadow stays on the floor line and so moves by the same amount.
    EXPECT_DOUBLE_EQ(ly, (floorY - gy) * 0.25);
    EXPECT_DOUBLE_EQ(num("scene.grumboShadow.y"), floorY + ly);
    struct Layer {
        const char* name;
        double factor;
    } layers[] = {{"midLayer0", 0.05}, {"midLayer1", 0.2}, {"midLayer2", 0.4}, {"midLayer3", 2}};
    // Factors below 1 make a layer lag behind the level as if far away; midLayer3 moves twice as
    // fast and seems nearer than the course.
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.name);
        EXPECT_DOUBLE_EQ(num(std::string("scene.") + l.name + ".x"), lx * l.factor);
        EXPECT_DOUBLE_EQ(num(std::string("scene.") + l.name + ".y"), ly * l.factor);
    }
}

TEST_F(RunnerRun, TheStripsAreChainedOnAndCoverTheScreen) {
    toTitle();
    for (int second = 0; second < 20; ++second) {
        game().advance(1000, 30);
        for (int list = 1; list <= 3; ++list) {
            // The trace joins second and list: 32 means list 2 in second 3.
            SCOPED_TRACE(second * 10 + list);
            std::string strips = "scene.midgrounds[" + std::to_string(list) + "]";
            // Lists count from 1 but layers from 0, so list 1 scrolls with midLayer0.
            std::string layer = "scene.midLayer" + std::to_string(list - 1) + ".x";
            run("s = " + strips + "\nfirst, last = s[1], s[#s]");
            EXPECT_GE(num("first.x + first.width + " + layer), 0);
            EXPECT_GT(num("last.x + last.width + " + layer), num("scene.uw"));
            // Neighbours must meet exactly; the two checks above cover only the outer ends and
            // would miss a gap in between.
            for (int i = 1; i < static_cast<int>(num("#s")); ++i)
                EXPECT_EQ(
                    num("s[" + std::to_string(i) + "].x + s[" + std::to_string(i) + "].width"),
                    num("s[" + std::to_string(i + 1) + "].x"));
        }
    }
}

TEST_F(RunnerRun, TheSpeedStaysBetweenItsStartAndTopWhileRunning) {
    toTitle();
    tap();
    // This adds 0.3 a step, enough to take the speed from 0.8 to its top of 2 within the 150 ms,
    // where it must be held.
    run("scene.acceleration = 0.01");
    game().advance(150, 30);
    EXPECT_EQ(num("scene.levelSpeed"), 2);
    // A speed below the start value is lifted to 0.8 in the next step, whatever the acceleration
    // would add.
    run("scene.acceleration = 0.000004\nscene.levelSpeed = 0.1");
    game().advance(30, 30);
    EXPECT_EQ(num("scene.levelSpeed"), 0.8);
    run("scene.levelSpeed = 1");
    game().advance(30, 30);
    EXPECT_DOUBLE_EQ(num("scene.levelSpeed"), 1 + 0.000004 * 30);
}

TEST_F(RunnerRun, TheRunFrameStepsWithTheDistanceAndRaisesDust) {
    toTitle();
    run("scene.level.x = 0\nscene.positionSinceLastFrameChange_Run = 0\n"
        "scene.grumbo:setCurrentFrame(0)");
    for (int step = 0; step < 60; ++step)
        game().advance(30, 30);
    double ran = -num("scene.level.x");
    // A frame lasts 400 / 12 pixels, about 33.3. Sixty steps of 24 pixels make 1440, which is 43
    // frame changes and shows as frame 7 of 12.
    int frames = static_cast<int>(std::floor(ran / (400.0 / 12)));
    EXPECT_EQ(num("scene.grumbo.anims.run.currentFrame"), frames % 12);
    // The hidden run variants step along, so a change of state does not break the stride.
    for (const char* other : {"rundirty", "runlunetless", "runlunetlessdirty"})
        EXPECT_EQ(num(std::string("scene.grumbo.anims.") + other + ".currentFrame"), frames % 12);
    run("n = 0\nfor _, p in ipairs(scene.level.children) do\n"
        "  if p.emitter == 'click_fix' then n = n + 1 end\nend");
    // Every fifth frame of a cycle raises two bursts; the first frame sometimes does.
    int cycles = frames / 12 + (frames % 12 >= 5 ? 1 : 0);
    // The fifth frame's bursts are certain and give the lower bound; the upper one allows two more
    // for every time the first frame came round.
    EXPECT_GE(num("n"), 2 * cycles);
    EXPECT_LE(num("n"), 2 * cycles + 2 * (frames / 12 + 1));
}

TEST_F(RunnerRun, TheBackButtonLeadsToTheMapAtAnyMoment) {
    toTitle();
    tap();
    clickNode("scene.backButton");
    EXPECT_EQ(text("scene.sceneName"), "map");
    std::vector<std::string> lines = of("scene");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("transition"); }));
}

TEST_F(RunnerRun, ARestartTakesThePreviousRunsNodesAway) {
    toTitle();
    // The restart puts new nodes into the scene's fields, so the old ones must be held in globals
    // to be looked at afterwards.
    run("oldGrumbo, oldLunet, oldShadow = scene.grumbo, scene.lunet, scene.grumboShadow\n"
        "oldSprite, oldStrip = scene.spritePool[1], scene.midgrounds[4][1]");
    run("scene:restartGame(false)");
    for (const char* old : {"oldGrumbo", "oldLunet", "oldShadow", "oldSprite", "oldStrip"})
        EXPECT_TRUE(eval(std::string(old) + ".__deleted").truthy()) << old;
    EXPECT_FALSE(eval("scene.grumbo.__deleted").truthy());
    // The same size as after the first start: the new pool replaces the old one and is not added
    // to it.
    EXPECT_EQ(num("#scene.spritePool"), 123);
}
