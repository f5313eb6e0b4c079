// The runner minigame's scene: its screen and record, the restart, the distance scheduler, the
// pool and scenery, Grumbo and Lunet, the floor generated from the chunks, its data checks and
// the way in from the map.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "script/scenes/SceneFixture.h"
#include "support/Errors.h"

using namespace vm;
using testsupport::errorOf;
using testsupport::kScreens;
using Strings = std::vector<std::string>;

namespace {

// Puts the runner scene into the Lua global game. Tests call show first and then mostly call the
// scene's own methods from Lua, setting gameTime, pixelsRan or the level's position by hand, so
// one method can be checked without the clock.
struct SecretGame : testsupport::SceneFixture {
    // The runner on screen, as the map's switch leaves it: shown and laid out.
    void show(const testsupport::Screen& screen = kScreens[0]) {
        start(screen);
        run("game = WM.gotoScene(WM.createScene('secret'))");
        // Drops what the start and the scene change recorded, so that sounds and log lines found
        // later come from the test itself.
        game().engine().records.clear();
    }
    // The names of the scene's children in draw order.
    std::string drawOrder() {
        std::string out;
        // A space follows every name, the last one too, which is why the expected text ends with
        // one.
        for (Table* t : platform::nodeOf(eval("game").table())->children)
            out += platform::recordName(Value(t)) + " ";
        return out;
    }
    // The floor's sprites as "type@x,y", in placement order.
    Strings floors() {
        Strings out;
        // Goes through the Lua list from 1 in its own order. Numbers are printed the way Lua
        // prints them, so a grass tile reads 1@-128,1185.6 on the 1536 high screen.
        Table* list = eval("game.floors").table();
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* s = list->rawgeti(static_cast<int64_t>(i)).table();
            out.push_back(State::numberToString(s->get("type").number()) + "@" +
                          State::numberToString(s->get("x").number()) + "," +
                          State::numberToString(s->get("y").number()));
        }
        return out;
    }
};

}  // namespace

TEST_F(SecretGame, TheShowBuildsTheScreenTheLayersAndAFreshRunOnEachScreen) {
    for (const testsupport::Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        show(screen);
        double uw = screen.width, uh = screen.height;
        // The screen nodes in front of the layers, which stand in the order they were added.
        EXPECT_EQ(drawOrder(),
                  "bgLayer midLayer0 midLayer1 midLayer2 level grumbo shadow splashes lunet "
                  "midLayer3 backButton continueButton distanceTextLabel distanceLabel gameLogo "
                  "startGameLabel dialogLayer ");
        EXPECT_EQ(num("game.uw"), uw);
        // The floor line lies at 85 percent of the screen's height, and the heights of the actors
        // below are counted from it. On a height of 1536 it is 1305.6.
        EXPECT_EQ(num("game.floorPosition"), uh * 0.85);
        EXPECT_EQ(num("game.screenCenter.x"), uw / 2);
        EXPECT_EQ(text("game.backButton.x .. ',' .. game.backButton.y"), "10,10");
        EXPECT_EQ(num("game.continueButton.x"), uw - 10);
        EXPECT_EQ(num("game.continueButton.y"), uh - 10);
        EXPECT_FALSE(eval("game.continueButton.visible").truthy());
        EXPECT_EQ(text("game.continueButton.label.textId"), "BUTTON_CONTINUE");
        EXPECT_EQ(num("game.gameLogo.x"), uw / 2);
        EXPECT_EQ(num("game.distanceTextLabel.x"), uw / 2 + 50);
        EXPECT_EQ(num("game.distanceTextLabel.y"), 45 + 150);
        EXPECT_EQ(num("game.distanceLabel.x"), uw / 2 + 100);
        EXPECT_EQ(num("game.startGameLabel.y"), uh - 60);
        EXPECT_FALSE(eval("game.distanceLabel.visible or game.distanceTextLabel.visible").truthy());
        // The record of a fresh run.
        EXPECT_EQ(text("game.playing or game.died or game.gameStarting"), "false");
        EXPECT_EQ(num("game.levelSpeed"), 0.8);
        EXPECT_EQ(num("game.acceleration"), 0.000004);
        EXPECT_EQ(num("game.grumboJumpHeight"), 300);
        EXPECT_EQ(num("game.lunetJumpHeight"), 400);
        EXPECT_EQ(num("game.grumboJumpDuration"), 875);
        EXPECT_EQ(num("game.lunetJumpDuration"), 1125);
        EXPECT_EQ(num("game.difficultyLevel"), 1);
        // The run animation has 12 frames over 400 pixels, so one frame lasts for about 33.3
        // pixels of ground.
        EXPECT_EQ(num("game.pixelsMovedPerFrame"), 400.0 / 12);
        EXPECT_EQ(text("game.sounds.HitWater .. ' ' .. game.sounds.SpeedBoost"),
                  "sfx_throw_bottle_in_ocean food_to_tray");
        EXPECT_EQ(text("game.levelGenerateState.currentGroup .. ' ' .. "
                       "game.levelGenerateState.currentIndex .. ' ' .. "
                       "game.levelGenerateState.currentColumn .. ' ' .. "
                       "game.levelGenerateState.floorAddPositionPointer .. ' ' .. "
                       "tostring(game.levelGenerateState.currentSecondIndex)"),
                  "fillers 1 1 -128 nil");
        // The actors stand on the floor line, 512 left of the centre.
        EXPECT_EQ(num("game.grumbo.x"), uw / 2 - 512);
        EXPECT_EQ(num("game.grumbo.y"), uh * 0.85);
        EXPECT_EQ(num("game.grumboShadow.x"), uw / 2 - 522);
        EXPECT_EQ(num("game.splashes.y"), uh * 0.85 + 30);
        // Lunet rides 100 above the floor line, which is where Grumbo's own position is.
        EXPECT_EQ(num("game.lunet.y"), uh * 0.85 - 100);
        EXPECT_TRUE(eval("game.onceDone").truthy());
    }
}

TEST_F(SecretGame, TheLogoComesBackBeforeClicksCanStartARun) {
    show();
    // Puts the logo away as a run does and restarts. gameStarting has to stay set until the logo
    // is back, as presses are ignored while it is.
    run("game.gameStarting = true; game.gameLogo.y = -500; game.gameLogo.alpha = 0\n"
        "game:restartGame()");
    // The way back takes half a second: not finished at 480 ms, finished at 520.
    game().advance(480);
    EXPECT_TRUE(eval("game.gameStarting").truthy());
    game().advance(40);
    EXPECT_FALSE(eval("game.gameStarting").truthy());
    // The logo rests at 15 percent of the height, here 230.4.
    EXPECT_EQ(num("game.gameLogo.y"), 1536 * 0.15);
    EXPECT_EQ(num("game.gameLogo.alpha"), 1);
}

TEST_F(SecretGame, AResizeKeepsTheButtonsAndLabelsInTheirPlaces) {
    show();
    // Changes both labels first, so that the check below can tell that a resize also puts scale
    // and alpha back to 1.
    run("game.distanceLabel.scale = 3; game.distanceTextLabel.alpha = 0");
    game().resizeScreen(2732, 1536);
    EXPECT_EQ(text("game.backButton.x .. ',' .. game.backButton.y"), "10,10");
    EXPECT_EQ(text("game.continueButton.x .. ',' .. game.continueButton.y"), "2722,1526");
    // The centre of 2732 is 1366, and the labels stand 50 and 100 to the right of it.
    EXPECT_EQ(text("game.distanceTextLabel.x .. ',' .. game.distanceLabel.x"), "1416,1466");
    EXPECT_EQ(text("game.distanceLabel.scale .. ',' .. game.distanceTextLabel.alpha"), "1,1");
    EXPECT_EQ(text("game.startGameLabel.x .. ',' .. game.startGameLabel.y"), "1416,1476");
}

TEST_F(SecretGame, TheSchedulerKeepsOneActionPerWholeDistanceAndRunsThemInPassingOrder) {
    show();
    // Distances are rounded down to whole pixels and serve as keys. 1234.2 and 1234.9 both become
    // 1234, so the second action replaces the first; -200.5 becomes -201.
    run("ran = {}\n"
        "local function act(name) return function() ran[#ran + 1] = name end end\n"
        "game.pixelSchedule = {}\n"
        "game:scheduleAt(1234.2, act('first')); game:scheduleAt(1234.9, act('second'))\n"
        "game:scheduleAt(-40, act('behind')); game:scheduleAt(300, act('near'))\n"
        "game:scheduleAt(-200.5, act('further behind'))");
    // What is already behind runs at the next update, in order of distance and not of scheduling:
    // -201 comes before -40 although it was added last.
    run("game.pixelsRan = 0; game:updateSchedule()");
    EXPECT_EQ(text("table.concat(ran, ',')"), "further behind,behind");
    // An action is due only once the distance is greater than its key. At exactly 1234 the one at
    // 300 runs and the one at 1234 still waits.
    run("game.pixelsRan = 1234; game:updateSchedule()");
    EXPECT_EQ(text("table.concat(ran, ',')"), "further behind,behind,near");
    // At 1234.5 the waiting action runs. The second update finds it gone, so it runs once, and
    // "first" never runs because it was replaced.
    run("game.pixelsRan = 1234.5; game:updateSchedule(); game:updateSchedule()");
    EXPECT_EQ(text("table.concat(ran, ',')"), "further behind,behind,near,second");
    EXPECT_FALSE(eval("next(game.pixelSchedule)").truthy());
}

TEST_F(SecretGame, ThePoolHoldsEveryCourseSpriteFreeAboveTheScreen) {
    show();
    // The asserts sit inside the script, so one sprite that is in use, active or out of place
    // fails the whole call.
    run("counts = {}; images = {}\n"
        "for i, s in ipairs(game.spritePool) do\n"
        "  counts[s.type] = (counts[s.type] or 0) + 1\n"
        "  images[#images + 1] = s.image\n"
        "  assert(not s.isUsed and not s.active and s.x == 0 and s.y == -300)\n"
        "  assert(s.parent == game.level)\n"
        "end");
    // The sum of the counts below: 8 of type 50, three times 18, then 5, 50 and 6. A change to one
    // kind must change this total and also the indices that other tests use.
    EXPECT_EQ(num("#game.spritePool"), 123);
    EXPECT_EQ(text("counts[50] .. ' ' .. counts[1] .. ' ' .. counts[2] .. ' ' .. counts[3] .. ' ' "
                   ".. counts[10] .. ' ' .. counts[20] .. ' ' .. counts[21]"),
              "8 18 18 18 5 50 6");
    EXPECT_EQ(text("images[1] .. ' ' .. images[2] .. ' ' .. images[9]"),
              "bush_00:minigame bush_01:minigame floor_grass:minigame");
    // Every course image has its size, so placing and collisions work on it.
    EXPECT_TRUE(
        eval("game.spritePool[9].width == 204 and game.spritePool[63].height == 220").truthy());
}

TEST_F(SecretGame, ThePoolHandsOutItsFirstFreeSpriteOfAKindAndNothingWhenAllArePlaced) {
    show();
    // Takes the 18 grass tiles there are and then asks for one more. The answer is nil, so whoever
    // places a sprite must be ready to get none.
    run("taken = {}\n"
        "for i = 1, 18 do taken[i] = game:getAvailableSpriteFromPool(1) end\n"
        "extra = game:getAvailableSpriteFromPool(1)");
    // The search starts at the front of the pool. Entries 1 to 8 are bushes, which makes entry 9
    // the first grass tile.
    EXPECT_TRUE(
        eval("extra == nil and taken[18] ~= nil and taken[1] == game.spritePool[9]").truthy());
    // A caught pickup, handed back, comes out first again, shown and catchable.
    run("fruit = game:getAvailableSpriteFromPool(20); second = "
        "game:getAvailableSpriteFromPool(20)\n"
        "fruit.visible = false; fruit.active = false; fruit.isUsed = false\n"
        "again = game:getAvailableSpriteFromPool(20)");
    EXPECT_TRUE(eval("again == fruit and again.visible and again.active and again.isUsed and "
                     "second ~= fruit")
                    .truthy());
}

TEST_F(SecretGame, TheSceneryStripsWaitLeftOfTheScreenAndTheTreesDifferInSize) {
    show();
    EXPECT_EQ(text("#game.midgrounds[1] .. #game.midgrounds[2] .. #game.midgrounds[3] .. "
                   "#game.midgrounds[4]"),
              "3363");
    EXPECT_EQ(text("#game.background .. ' ' .. game.background[2].x .. ' ' .. "
                   "game.background[1].parent.name"),
              "2 2047 bgLayer");
    // Strips wait at -3000 in the layer one below their list's number, since layers count from 0.
    // In the third list the first child of each strip is passed over, because only the children
    // after it get a size of their own.
    run("scales = {}\n"
        "for n, list in ipairs(game.midgrounds) do\n"
        "  for _, strip in ipairs(list) do\n"
        "    assert(strip.x == -3000 and strip.isUsed == false)\n"
        "    assert(strip.parent == game['midLayer' .. (n - 1)])\n"
        "    if n == 3 then\n"
        "      for i, c in ipairs(strip.children) do\n"
        "        if i > 1 then scales[#scales + 1] = c.scale end\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end");
    EXPECT_EQ(num("game.midgrounds[1][1].width"), 2048);
    EXPECT_EQ(num("game.midgrounds[4][1].width"), 2048);
    EXPECT_EQ(num("game.midgrounds[4][1].y"), 1536 + 50);
    EXPECT_EQ(num("#game.midgrounds[4][1].children"), 4);
    EXPECT_EQ(num("#scales"), 8);
    // The sizes are drawn at random from 0.85 up to but not including 1.15. A set drops equal
    // values, so more than one left over shows that the draw is not made once for all of them.
    std::set<double> seen;
    for (int i = 1; i <= 8; ++i) {
        double s = num("scales[" + std::to_string(i) + "]");
        EXPECT_GE(s, 0.85);
        EXPECT_LT(s, 1.15);
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(SecretGame, GrumboShowsTheAnimationOfItsStateAndHoldsAJumpOnItsRisingOrFallingFrame) {
    show();
    // A state and the one animation it must show. Jumping wins over sliding, and the name takes
    // lunetless before dirty. A jump shows frame 2 while its ratio is below a half and frame 3
    // from a half on.
    struct Case {
        const char* state;
        const char* shown;
        double frame;
    } cases[] = {
        {"{}", "_run", 0},
        {"{ dirty = true }", "_run-dirty", 0},
        {"{ lunetless = true, dirty = true }", "_run-lunetless-dirty", 0},
        {"{ sliding = true }", "_slide", 0},
        {"{ sliding = true, lunetless = true }", "_slide-lunetless", 0},
        {"{ jumping = true, sliding = true, jumpRatio = 0.3 }", "_jump", 2},
        {"{ jumping = true, lunetless = true, jumpRatio = 0.5 }", "_jump-lunetless", 3},
        {"{ jumping = true, dirty = true, jumpRatio = 0.9 }", "_jump-dirty", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Sets all four flags each time, with false for those a case leaves out, so that nothing
        // stays behind from the case before.
        run(std::string("local s = ") + c.state +
            "\nlocal st = game.grumbo.state\n"
            "for _, k in ipairs({'jumping', 'sliding', 'lunetless', 'dirty'}) do st[k] = s[k] or "
            "false end\n"
            "st.jumpRatio = s.jumpRatio or 0\n"
            "game.grumbo:setAnimationBasedOnState()\n"
            "shown = {}\n"
            "for _, n in ipairs(game.grumbo.children) do if n.visible then shown[#shown + 1] = "
            "n end end");
        // Must hold before shown[1] is read, and it also makes sure that the previous animation
        // was hidden.
        ASSERT_EQ(num("#shown"), 1);
        EXPECT_EQ(text("shown[1].name"), c.shown);
        EXPECT_EQ(num("shown[1].currentFrame"), c.frame);
    }
    // The run animations move to frame 7 together, even the hidden ones, while the jump keeps the
    // frame 2 that an earlier case gave it.
    run("game.grumbo:setCurrentFrame(7)");
    EXPECT_EQ(text("game.grumbo.anims.run.currentFrame .. game.grumbo.anims.runlunetlessdirty"
                   ".currentFrame .. game.grumbo.anims.jump.currentFrame"),
              "772");
}

TEST_F(SecretGame, AJumpRisesAndFallsAlongItsCurveAndLandsWithItsSound) {
    show();
    double floorY = 1536 * 0.85;
    // The second call finds him jumping already and is ignored, so only one sound is heard. The
    // jump takes gameTime as its start, which is why 1000 is set first.
    run("game.gameTime = 1000; game.grumbo.control.jump(); game.grumbo.control.jump()");
    EXPECT_EQ(of("sound"), Strings{"rest_6_grab_wreath _run"});
    // The rise slows faster than the fall gathers speed: halfway up in time he has 1 - 0.5^4 =
    // 0.9375 of the 300, halfway down 1 - 0.5^2 = 0.75. The shadow loses 0.7 times that share in
    // both size and opacity.
    struct Step {
        double t;  // linear progress of the 875 ms jump
        double height;
        double shadow;
    } steps[] = {{0.25, 281.25, 1 - 0.7 * 0.9375}, {0.5, 300, 0.3}, {0.75, 225, 1 - 0.7 * 0.75}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        // Moves only the game's own time and updates by hand, so each sample falls on an exact
        // share of the 875 ms.
        run("game.gameTime = 1000 + 875 * " + State::numberToString(s.t) +
            "; game.grumbo.control.update()");
        EXPECT_NEAR(num("game.grumbo.y"), floorY - s.height, 1e-9);
        EXPECT_NEAR(num("game.grumboShadow.scale"), s.shadow, 1e-9);
        EXPECT_NEAR(num("game.grumboShadow.alpha"), s.shadow, 1e-9);
        EXPECT_FALSE(eval("game.grumbo.control.isTouchingGround()").truthy());
    }
    // 1000 + 875 is the first moment at which the jump is over. He is put exactly on the floor
    // line and the shadow is whole again.
    run("game.gameTime = 1875; game.grumbo.control.update()");
    EXPECT_EQ(num("game.grumbo.y"), floorY);
    EXPECT_FALSE(eval("game.grumbo.state.jumping").truthy());
    EXPECT_TRUE(eval("game.grumbo.control.isTouchingGround()").truthy());
    EXPECT_EQ(num("game.grumboShadow.scale"), 1);
    EXPECT_EQ(of("sound").back(), "remove_hat _run");
    // The curve itself, at its ends and halfway.
    EXPECT_EQ(text("game:jumpEase(0) .. ' ' .. game:jumpEase(0.5) .. ' ' .. game:jumpEase(1)"),
              "0 0.5 1");
}

TEST_F(SecretGame, AJumpBegunDirtyStaysLowEvenWhenGrumboIsWashedInTheAir) {
    show();
    // The height is chosen when the jump begins: 180 for a dirty Grumbo, 300 for a clean one.
    // Washing him in the air leaves the jump under way alone, and at 437.5 ms, half of 875, he is
    // at its top.
    run("game.grumbo.control.dirty(); game.grumbo.control.jump(); game.grumbo.control.wash()\n"
        "game.gameTime = 437.5; game.grumbo.control.update()");
    EXPECT_EQ(num("game.grumboJumpHeight"), 180);
    EXPECT_EQ(num("game.grumbo.y"), 1536 * 0.85 - 180);
    // At 900 the first jump has ended, so the next one may begin and takes the height of his clean
    // state.
    run("game.gameTime = 900; game.grumbo.control.update(); game.grumbo.control.jump()");
    EXPECT_EQ(num("game.grumboJumpHeight"), 300);
}

TEST_F(SecretGame, LunetLeapsFromGrumbosMiddleAndIsBackOnceSheFallsBelowIt) {
    show();
    // Grumbo's run animation is 300 high; he stands at 1000 for the leap.
    run("game.grumbo.y = 1000; game.gameTime = 0; game.lunet.control.jump()");
    // Half of the 300 taken from 1000 gives 850, the height at which her leap starts. Her 400 then
    // lead up to 450.
    EXPECT_EQ(num("game.lunet.state.jumpStartOffset"), 850);
    EXPECT_TRUE(eval("game.grumbo.state.lunetless").truthy());
    EXPECT_EQ(of("sound"), Strings{"sfx_little_tamsel_find _run"});
    // Just before the middle of the 1125 ms she is almost at the top but still rising, so the jump
    // animation shows frame 2. The height is therefore compared with a small tolerance.
    run("game.gameTime = 0.49 * 1125; game.lunet.control.update()\n"
        "game.lunet:setAnimationBasedOnState()");
    EXPECT_NEAR(num("game.lunet.y"), 450, 0.001);
    EXPECT_TRUE(eval("game.lunet.anims.jump.visible").truthy());
    EXPECT_EQ(num("game.lunet.anims.jump.currentFrame"), 2);
    // Falling: on her way from 450 to the floor line she passes Grumbo's middle at 850.
    double t = 0;
    // The bound of 1.1 ends the loop if she never comes back. Her leap is over before its full
    // time, because she meets Grumbo's middle while still above the floor line.
    for (; t < 1.1 && eval("game.lunet.state.jumping").truthy(); t += 0.01)
        run("game.gameTime = " + State::numberToString(t * 1125) + "; game.lunet.control.update()");
    EXPECT_LT(t, 1.0);
    // Back on him she sits 100 above his position of 1000, not at the 850 where she was caught.
    EXPECT_EQ(num("game.lunet.y"), 900);
    EXPECT_FALSE(eval("game.grumbo.state.lunetless").truthy());
    EXPECT_EQ(of("sound").back(), "remove_hat _run");
    run("game.lunet:setAnimationBasedOnState()");
    EXPECT_FALSE(eval("game.lunet.anims.jump.visible").truthy());
    // While she rides, she follows Grumbo.
    run("game.grumbo.y = 1200; game.lunet.control.update()");
    EXPECT_EQ(num("game.lunet.y"), 1100);
}

TEST_F(SecretGame, TheSplashesHideAtTheWaterSplashesSixthFrameDuringAJumpAndComeBackSliding) {
    show();
    run("game.grumbo.control.slide(); game.grumbo.control.update()");
    EXPECT_TRUE(eval("game.splashes.visible").truthy());
    // Sets the splash to its sixth frame by hand, since hiding waits for that frame and does not
    // come with the jump itself.
    run("game.grumbo.control.jump(); game.grumboWaterSplash.currentFrame = 6\n"
        "game.gameTime = 100; game.grumbo.control.update()");
    EXPECT_FALSE(eval("game.splashes.visible").truthy());
    // The first update lands him, and the second one finds him sliding on the ground and shows the
    // splashes again.
    run("game.gameTime = 2000; game.grumbo.control.update(); game.grumbo.control.update()");
    EXPECT_TRUE(eval("game.splashes.visible").truthy());
    // The splash runs through its frames by itself, 50 ms each.
    run("game.grumboWaterSplash.currentFrame = 0");
    // In 160 ms three whole frames of 50 ms pass.
    game().advance(160, 10);
    EXPECT_EQ(num("game.grumboWaterSplash.currentFrame"), 3);
    // The end of a slide hides the water and the mud splash together, whichever of them was in
    // use.
    run("game.grumbo.control.unslide()");
    EXPECT_FALSE(eval("game.grumboWaterSplash.visible or game.grumboMudSplash.visible").truthy());
    EXPECT_FALSE(eval("game.grumbo.state.sliding").truthy());
}

TEST_F(SecretGame, MudDirtiesAndSlowsAndWaterWashesOrSpeedsUp) {
    show();
    run("game.checkMudSlide(game)");
    EXPECT_TRUE(eval("game.grumbo.state.dirty and game.grumbo.state.sliding").truthy());
    EXPECT_TRUE(eval("game.grumboMudSplash.visible").truthy());
    // Mud takes 0.02 from the starting speed of 0.8. This direct call shows the bare loss, as no
    // step follows that would lift the speed to its minimum again.
    EXPECT_NEAR(num("game.levelSpeed"), 0.78, 1e-12);
    // A second mud column finds him sliding: nothing more.
    run("game:checkMudSlide()");
    EXPECT_NEAR(num("game.levelSpeed"), 0.78, 1e-12);
    EXPECT_EQ(of("sound"), Strings{"rest3_add_fruit_jam_to_jar _run"});
    // Water while dirty washes and gives nothing.
    run("game.grumbo.control.unslide(); game:checkWaterSlide()");
    // He had to leave the slide before the water, since a column that finds him sliding does
    // nothing. The water then cleans him, but the speed he lost stays lost.
    EXPECT_FALSE(eval("game.grumbo.state.dirty").truthy());
    EXPECT_NEAR(num("game.levelSpeed"), 0.78, 1e-12);
    // Water while clean speeds him up by what the acceleration gives in five seconds.
    run("game.grumbo.control.unslide(); game.levelSpeed = 0.8; game:checkWaterSlide()");
    // 0.000004 a millisecond for 5000 ms makes 0.02.
    EXPECT_NEAR(num("game.levelSpeed"), 0.82, 1e-12);
    // Both water slides splash, but only the clean one adds the boost's sound. The second mud
    // column is missing from the list because it had no effect.
    EXPECT_EQ(of("sound"), (Strings{"rest3_add_fruit_jam_to_jar _run",
                                    "sfx_throw_bottle_in_ocean "
                                    "_run",
                                    "sfx_throw_bottle_in_ocean _run", "food_to_tray _run"}));
    // In the air he passes over.
    run("game.grumbo.control.unslide(); game.grumbo.y = game.floorPosition - 150\n"
        "game:checkWaterSlide()");
    // At 150 above the floor line he is not touching the ground, so the water below has no effect.
    EXPECT_FALSE(eval("game.grumbo.state.sliding").truthy());
}

TEST_F(SecretGame, UnderTheTitleTheFloorFillsTheScreenWithFillerGrass) {
    show();
    // A column is 200 wide, and columns are added while the next one would start before 2048 + 200
    // = 2248. The twelfth starts at 2072, and the pointer then stands at 2272, which is enough.
    run("game:generateFloor()");
    // Twelve columns from -128, until the next one would start 200 past the right edge.
    EXPECT_EQ(num("game.levelGenerateState.floorAddPositionPointer"), -128 + 12 * 200);
    Strings placed = floors();
    int grass = 0;
    for (const std::string& f : placed) {
        // The type stands before the @ sign. The y after the comma must be 120 above the floor
        // line, so the tile's top edge is not at the line itself.
        if (f.rfind("1@", 0) == 0) {
            EXPECT_EQ(f.substr(f.find(',') + 1), State::numberToString(1536 * 0.85 - 120));
            ++grass;
        } else {
            // Next to grass, a filler may place only bushes, which are type 50.
            EXPECT_EQ(f.rfind("50@", 0), 0u) << f;
        }
    }
    EXPECT_EQ(grass, 12);
    EXPECT_EQ(text("game.levelGenerateState.currentGroup"), "fillers");
    // Only the first grass column ends a slide, at the distance it reaches Grumbo.
    run("keys = {}; for k in pairs(game.pixelSchedule) do keys[#keys + 1] = k end");
    // A column reaches Grumbo after its x less his own: -128 - 512 = -640. Grass that follows
    // grass schedules nothing, so there is one key for twelve columns.
    EXPECT_EQ(text("#keys .. ' ' .. keys[1]"), "1 -640");
    // Scrolled on, the columns that left the screen go back to the pool, whose first free grass
    // tile then goes to the newest column; the floor reaches on.
    run("game.level.x = -1000; game:generateFloor()");
    // Scrolled by 1000 the floor has to reach 3248. Five more columns bring the pointer to 3272.
    EXPECT_EQ(num("game.levelGenerateState.floorAddPositionPointer"), -128 + 17 * 200);
    grass = 0;
    for (const std::string& f : floors())
        grass += f.rfind("1@", 0) == 0 ? 1 : 0;
    // The columns from -128 to 672 end at 872 or before and have left the screen at 1000. The
    // sixth ends at 1072 and stays.
    EXPECT_EQ(grass, 17 - 5);
    EXPECT_TRUE(eval("game.spritePool[9].isUsed").truthy());
    // Entry 9 held the first column. Once freed it is the first grass tile the pool finds, so it
    // now stands in the thirteenth column at 2272.
    EXPECT_EQ(num("game.spritePool[9].x"), -128 + 12 * 200);
}

TEST_F(SecretGame, TheStartOfARunGoesOnWithTheFirstTutorialFromTheFillersColumn) {
    show();
    // Clears the list so that only new columns are looked at. Scrolled by 2000 the floor must
    // reach 4248, which takes ten columns from 2272. The filler's column counted as the first, so
    // nine finish the tutorial and the tenth already belongs to the second one.
    run("game:generateFloor(); game.playing = true\n"
        "game.levelGenerateState.currentGroup = 'tutorials'\n"
        "game.floors = {}; game.level.x = -2000; game:generateFloor()");
    // Ten columns more: the first tutorial's columns 2 to 10.
    EXPECT_EQ(text("game.levelGenerateState.currentGroup .. game.levelGenerateState.currentIndex"),
              "tutorials2");
    double bale = -128 + 12 * 200 + 4 * 200;  // its column 6
    Strings placed = floors();
    EXPECT_NE(std::find(placed.begin(), placed.end(),
                        "10@" + State::numberToString(bale) + "," +
                            State::numberToString(1536 * 0.85 + 70)),
              placed.end());
    // Its pass point falls due once its column has gone by under Grumbo.
    run("game.pixelsRan = " + State::numberToString(bale - 512 + 201) + "; game:updateSchedule()");
    // The bale stands at 3072 and has passed when its column's 200 pixels are behind Grumbo, at
    // 3072 - 512 + 200 = 2760. The distance is set one pixel further, because an action at exactly
    // its own distance still waits.
    EXPECT_EQ(num("game.gamePoints"), 1);
    EXPECT_EQ(of("sound").back(), "coin1 _run");
}

TEST_F(SecretGame, AStackOfBalesAwardsOnePointAndAFullPoolLeavesBalesOutButNotTheirPoints) {
    show();
    // Puts in a chunk of six columns, each with six bales on top of each other. That asks for 36
    // bales while the pool has 5, so most are left out, yet the point is tied to the column and
    // not to a placed sprite.
    run("game.pixelSchedule = {}\n"
        "classes.SecretGame.levelChunks.tutorials[1] = string.rep('      \\n', 4) .. "
        "string.rep('HHHHHH\\n', 6) .. '======\\n'\n"
        "game.playing = true; game.levelGenerateState.currentGroup = 'tutorials'\n"
        "game.levelGenerateState.currentColumn = 1\n"
        "for c = 1, 6 do game:generateFloorColumn(c) end\n"
        "bales = 0; for _, s in ipairs(game.floors) do if s.type == 10 then bales = bales + 1 "
        "end end\n"
        "awards = 0; for k in pairs(game.pixelSchedule) do awards = awards + 1 end");
    EXPECT_EQ(num("bales"), 5);
    // Six awards, one a column; the grass's end of slide shares the first column's distance
    // with nothing.
    EXPECT_EQ(num("awards"), 7);
    // A distance beyond every key, so that all that was scheduled runs in one update.
    run("game.pixelsRan = 100000; game:updateSchedule()");
    EXPECT_EQ(num("game.gamePoints"), 6);
}

TEST_F(SecretGame, ABaleBeforeMudGivesNoPointSinceTheMudTakesItsDistance) {
    show();
    // The bale's point falls due 200 pixels after its own column arrives, and this is the moment
    // the mud column arrives: both have the key -128 - 512 + 200 = -440. The scheduler keeps one
    // action for a distance, and the mud is scheduled later, so it stays.
    run("game.pixelSchedule = {}\n"
        "classes.SecretGame.levelChunks.tutorials[1] = string.rep('  \\n', 9) .. 'H \\n' .. "
        "'=_\\n'\n"
        "game.playing = true; game.levelGenerateState.currentGroup = 'tutorials'\n"
        "game:generateFloorColumn(1); game:generateFloorColumn(2)\n"
        "game.pixelsRan = 100000; game:updateSchedule()");
    EXPECT_EQ(num("game.gamePoints"), 0);
    EXPECT_TRUE(eval("game.grumbo.state.dirty").truthy());
}

TEST_F(SecretGame, AnUnknownCellEndsItsColumnOnTheDebugOutput) {
    show();
    // The column is read from the top down. The pickup in the fourth row is placed, the X in the
    // fifth stops the reading, and the grass at the bottom is never reached.
    run("classes.SecretGame.levelChunks.tutorials[1] = string.rep(' \\n', 3) .. 'C\\nX\\n' .. "
        "string.rep(' \\n', 5) .. '=\\n'\n"
        "game.floors = {}; game.levelGenerateState.currentGroup = 'tutorials'\n"
        "game:generateFloorColumn(1)");
    EXPECT_EQ(floors(), Strings{"20@-128," + State::numberToString(1536 * 0.85 - 600)});
    EXPECT_EQ(of("log"), Strings{"Unrecognized token: \"X\""});
    // The pointer still moves on by one column, from -128 to 72, so the next column leaves the
    // usual distance.
    EXPECT_EQ(num("game.levelGenerateState.floorAddPositionPointer"), 72);
}

TEST_F(SecretGame, ChunksFollowInTheirOrderAndTheLevelRisesAtTheEleventhChange) {
    show();
    // Walks through 200 columns without placing sprites and notes each change of group and index.
    // The global order keeps the result for the checks that follow.
    run("local g = game.levelGenerateState\n"
        "game.playing = true\n"
        "order = {}\n"
        "g.currentGroup = 'tutorials'; g.currentIndex = 1; g.currentColumn = 1\n"
        "for i = 1, 200 do\n"
        "  game:getFloorColumn(g.currentColumn); g.currentColumn = g.currentColumn + 1\n"
        "  local here = g.currentGroup .. g.currentIndex\n"
        "  if order[#order] ~= here then order[#order + 1] = here end\n"
        "end");
    // The tutorials come in a fixed order. The seventh entry is drawn at random, so its number is
    // taken from the result and only its group is checked.
    EXPECT_EQ(text("table.concat(order, ' ', 1, 7)"),
              "tutorials1 tutorials2 tutorials3 tutorials4 tutorials5 tutorials6 chunks" +
                  text("string.match(order[7], '%d+')"));
    // Level 1 draws its main chunks from the first twelve.
    run("for i = 7, #order do local n = tonumber(string.match(order[i], '%d+'))\n"
        "  if string.match(order[i], '^chunks') then assert(n >= 1 and n <= 12, order[i]) end\n"
        "end");
    // The eleventh counted change after a rise raises the level and its acceleration.
    run("local g = game.levelGenerateState\n"
        "game.difficultyLevel = 1; game.chunkChangeCountLevel = 10\n"
        "g.currentGroup = 'chunks'; g.currentIndex = 1; g.currentSecondIndex = nil\n"
        "game:getFloorColumn(9)");
    // The count was set to 10 and column 9 lies past the end of the chunk, which forces one more
    // change. That is the eleventh, so the level rises and the count starts again at zero.
    EXPECT_EQ(num("game.difficultyLevel"), 2);
    EXPECT_EQ(num("game.chunkChangeCountLevel"), 0);
    // Each level above the first adds a twentieth of 0.000007. Level 2 therefore has 0.00000435.
    EXPECT_NEAR(num("game.acceleration"), 0.000004 + 0.000007 / 20, 1e-15);
    Strings log = of("log");
    // The choice of the chunk is logged before the rise. Only the first 29 characters are
    // compared, up to the group's name, because the rest depends on the draw.
    EXPECT_EQ(log[log.size() - 2].substr(0, 29), "picked new levelChunk: chunks");
    EXPECT_EQ(log.back(), "difficultyLevel: 2");
    run("local g = game.levelGenerateState\n"
        "game.difficultyLevel = 20; game.chunkChangeCountLevel = 10\n"
        "g.currentGroup = 'chunks'; g.currentIndex = 1; g.currentSecondIndex = nil\n"
        "game:getFloorColumn(9)");
    // 20 is the highest level. The rise is still carried out and logged, and the acceleration is
    // 0.000004 + 19 × 0.000007 / 20 = 0.00001065.
    EXPECT_EQ(num("game.difficultyLevel"), 20);
    EXPECT_NEAR(num("game.acceleration"), 0.00001065, 1e-15);
    EXPECT_EQ(of("log").back(), "difficultyLevel: 20");
}

TEST_F(SecretGame, UnderTheTitleNoChangeIsCountedAndAFillerFollowsAFiller) {
    show();
    // Thirty columns are many times the width of the filler, so changes do happen, but outside a
    // run they must not bring the next level closer.
    run("local g = game.levelGenerateState\n"
        "for i = 1, 30 do game:getFloorColumn(g.currentColumn); g.currentColumn = g.currentColumn "
        "+ 1 end");
    EXPECT_EQ(text("game.levelGenerateState.currentGroup .. game.levelGenerateState.currentIndex"),
              "fillers1");
    EXPECT_EQ(num("game.chunkChangeCountLevel"), 0);
}

TEST_F(SecretGame, TheMainChunkWindowFollowsTheDifficultyLevel) {
    show();
    struct Case {
        double level, lo, hi;
    } cases[] = {{1, 1, 12}, {10, 10, 30}, {20, 30, 40}};
    EXPECT_EQ(num("#classes.SecretGame.levelChunks.chunks"), 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // 400 draws are enough that both ends of a window with at most 21 entries turn up almost
        // surely. The 5 stands for the entry just played; it is not the end of any of these
        // windows, so leaving it out does not disturb the result.
        run("game.difficultyLevel = " + State::numberToString(c.level) +
            "\ngame.levelGenerateState.currentGroup = 'chunks'\n"
            "lo, hi = 1000, 0\n"
            "for i = 1, 400 do local n = game:pickNewFirstIndex(5)\n"
            "  lo = math.min(lo, n); hi = math.max(hi, n) end");
        EXPECT_EQ(num("lo"), c.lo);
        EXPECT_EQ(num("hi"), c.hi);
    }
    // Other groups never give the entry just played; an interlude may take any of its own.
    run("game.levelGenerateState.currentGroup = 'rich'\n"
        "seen = {}; for i = 1, 200 do local n = game:pickNewFirstIndex(1); assert(n ~= 1)\n"
        "  seen[n] = true end\n"
        "any = {}; for i = 1, 200 do any[game:pickNewFirstIndex()] = true end");
    // With the last index passed in, it is never drawn again. Called without one, the same method
    // has nothing to avoid and may answer 1.
    EXPECT_FALSE(eval("seen[1]").truthy());
    EXPECT_TRUE(eval("any[1]").truthy());
}

TEST_F(SecretGame, AVariantListGivesAnotherVariantThanTheLastOne) {
    show();
    // Looks for the first entry that is a list of variants. Entry 1 is a plain chunk and has no
    // second index, so the answer for it must be nil.
    run("local g = game.levelGenerateState\n"
        "g.currentGroup = 'chunks'\n"
        "for i, e in ipairs(classes.SecretGame.levelChunks.chunks) do\n"
        "  if type(e) == 'table' then g.currentIndex = i; break end end\n"
        "picks = {}; for i = 1, 50 do picks[#picks + 1] = game:pickNewSecondIndex(1) end\n"
        "g.currentIndex = 1; single = game:pickNewSecondIndex(1)");
    run("for _, p in ipairs(picks) do assert(p ~= 1) end");
    EXPECT_TRUE(eval("single == nil").truthy());
}

// ---- the data ----

namespace {

// Loads the scene's module with an altered copy of its data. The copy lives in a temporary folder
// with the same inner path as the real data, as modules are looked up by that path under each
// root.
struct RunnerData : testsupport::SceneFixture {
    std::filesystem::path root;
    void SetUp() override {
        start();
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() /
               ("vellamore-runner-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "script" / "scenes");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The shipped data module with one text replaced, loaded ahead of the shipped one.
    std::string loadWith(const std::string& from, const std::string& to) {
        std::ifstream in(std::string(VELLAMORE_DATA_DIR) + "/script/scenes/SecretGameData.lua");
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the first match is replaced. A text that occurs several times therefore changes the
        // earliest chunk that has it, and the expected errors name that one.
        size_t at = data.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // A text that is not found has already failed the test above; the data is then written
        // unchanged, since replacing at npos would throw.
        if (at != std::string::npos) data.replace(at, from.size(), to);
        std::ofstream(root / "script" / "scenes" / "SecretGameData.lua") << data;
        engine::setDataRoots(st(), {root.string()});
        // Gives the message of the error thrown while loading, or "<no error>" if there was none.
        return errorOf([&] { engine::runModule(st(), "script/scenes/SecretGame"); });
    }
};

}  // namespace

TEST_F(RunnerData, TheShippedDataMeetsTheRulesOfTheFormat) {
    // Replacing a word with itself leaves the data as it is but sends it through the same path as
    // the altered copies.
    EXPECT_EQ(loadWith("Tweakables", "Tweakables"), "<no error>");
    // The data's tables must hang on the class and not stay behind as globals.
    EXPECT_TRUE(eval("Tweakables == nil and levelChunks == nil").truthy());
    EXPECT_EQ(num("#classes.SecretGame.levelChunks.tutorials"), 6);
    // The highest acceleration for 5000 ms gives a boost of 0.05325.
    EXPECT_EQ(num("classes.SecretGame.Tweakables.CalculateSpeedBoostWater({ acceleration = "
                  "0.00001065 })"),
              0.00001065 * 5000);
    EXPECT_EQ(text("scenes.secret.class"), "SecretGame");
}

TEST_F(RunnerData, MalformedDataFailsAtLoadNamingTheModuleAndThePlace) {
    const std::string m = "script/scenes/SecretGameData: ";
    struct Case {
        // The text looked for and the one put in its place. Each change breaks one rule and leaves
        // valid Lua, so that the format check and not the parser reports it; the added "unused"
        // table, for example, takes over the entries of the emptied group.
        const char* from;
        const char* to;
        std::string error;
    } cases[] = {
        {"     H    \n==========\n]]", "     H     \n==========\n]]",
         "levelChunks.tutorials[1] row 10 is 11 columns wide, not 10 like row 1"},
        {"     H    \n==========\n]]", "     K    \n==========\n]]",
         "levelChunks.tutorials[1] row 10 column 6: unknown cell \"K\""},
        {"     H    \n==========\n]]", "==========\n]]",
         "levelChunks.tutorials[1] has 10 rows, not 11"},
        {"     H    \n==========\n]]", "     H    \n==========]]",
         "levelChunks.tutorials[1] row 11 does not end with a line feed"},
        {"\n=\n]]", "\nH\n]]", "levelChunks.fillers[1] row 11: a filler holds grass ground"},
        {"rich = {", "rich = {}, unused = {", "levelChunks.rich holds no entry"},
        {"SpeedMax = 2,", "SpeedMax = 'fast',", "Tweakables.SpeedMax is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error = loadWith(c.from, c.to);
        // Looks for module and place as one text inside the message, so that the error may carry
        // more around it.
        EXPECT_NE(error.find(m + c.error), std::string::npos) << error;
    }
}

// ---- the way in from the map ----

namespace {

// Builds a map with a holder and a pin and asks the class for its icon. The global icon is nil
// when the story has not come far enough.
struct MapIcon : testsupport::SceneFixture {
    void onMap(double episode, double shift) {
        start();
        // The progress must be set before the icon is made, because it decides whether there is
        // one.
        run("player.unlockedEpisode = " + State::numberToString(episode) +
            "; player.unlockedShift = " + State::numberToString(shift) +
            "\nmap = WM.gotoScene('map')\n"
            "holder = map:newChild({ class = 'GameNode', name = 'holder' })\n"
            "pin = holder:newChild({ class = 'Sprite', name = 'pin', x = 640, y = 300, anchor = "
            "'bottom' })\n"
            "icon = classes.SecretGame.createClickableMapIcon(map, holder, pin)");
        game().engine().records.clear();
    }
};

}  // namespace

TEST_F(MapIcon, ThePinTurnsIntoTheIconOnceTheStoryIsFarEnough) {
    // The border is shift 12 of episode 6. The episode counts first: 7 with shift 1 is far enough,
    // while 5 with shift 15 is not.
    struct Case {
        double episode, shift;
        bool icon;
    } cases[] = {{6, 11, false}, {6, 12, true}, {7, 1, true}, {5, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.episode) + " " + std::to_string(c.shift));
        onMap(c.episode, c.shift);
        EXPECT_EQ(eval("icon ~= nil").truthy(), c.icon);
        EXPECT_EQ(eval("pin.visible").truthy(), !c.icon);
        if (c.icon) {
            // The icon takes over the pin's position and parent, so it appears where the hidden
            // pin was.
            EXPECT_EQ(text("icon.image .. ' ' .. icon.x .. ' ' .. icon.y .. ' ' .. "
                           "icon.parent.name"),
                      "pin5:room5_map 640 300 holder");
        }
    }
}

TEST_F(MapIcon, AClickSwitchesToTheRunnerOnceAndTellsTheMap) {
    onMap(6, 12);
    game().clickOn("secretGameIcon");
    EXPECT_EQ(text("scene.sceneName"), "secret");
    EXPECT_TRUE(eval("map.secretGameTimerPaused").truthy());
    // The transition has to be set before the scene change that uses it.
    EXPECT_EQ(of("scene"), (Strings{"transition defaultTransition 300", "goto secret"}));
    EXPECT_EQ(of("map"), Strings{"minigame started"});
    // While the switch is under way, a click only wobbles the icon.
    onMap(6, 12);
    // Sets by hand the flag that a first click leaves on the map, so this click finds a switch
    // already under way.
    run("map.secretGameTimerPaused = true");
    game().clickOn("secretGameIcon");
    EXPECT_EQ(text("scene.sceneName"), "map");
    EXPECT_TRUE(of("scene").empty());
    game().advance(500);
    EXPECT_NE(num("icon.rotation"), 0);
    // onMap cleared the records, so this line comes from the second click: the map is told,
    // although no scene change follows.
    EXPECT_EQ(of("map"), Strings{"minigame started"});
}

TEST_F(MapIcon, TheIconWobblesByItselfFifteenSecondsAfterItCame) {
    onMap(7, 3);
    // At 15000 ms the wobble is only just due and the icon is still straight; 300 ms later it has
    // to be tilted.
    game().advance(15000);
    EXPECT_EQ(num("icon.rotation"), 0);
    game().advance(300);
    EXPECT_NE(num("icon.rotation"), 0);
    // Four swings of a second each, then still until the next, a minute on at the least.
    game().advance(4000);
    EXPECT_EQ(num("icon.rotation"), 0);
    // This comes to 74300 ms after the icon came, still less than a minute after the first wobble
    // began.
    game().advance(55000);
    EXPECT_EQ(num("icon.rotation"), 0);
}

TEST_F(MapIcon, CreateAndStartAnswersTheWaitOfARepeatingTimer) {
    onMap(7, 3);
    double wait = num("classes.SecretGame.createAndStart(holder, false)");
    // The wait is drawn at random from 10 to 60 seconds, so only its range and that it is a whole
    // number can be checked. The same call also switches the scene.
    EXPECT_GE(wait, 10000);
    EXPECT_LE(wait, 60000);
    EXPECT_EQ(std::floor(wait), wait);
    EXPECT_EQ(text("scene.sceneName"), "secret");
}

// ---- played through the harness ----

TEST_F(SecretGame, UnderTheTitleFillersScrollAndThePressGoesOnWithTheFirstTutorial) {
    show();
    // Ticks of 16 ms do not divide evenly into the scene's steps of 30, so the remainder is
    // carried along as in real play.
    game().advance(3000, 16);
    EXPECT_LT(num("game.level.x"), -2000);
    EXPECT_EQ(num("game.pixelsRan"), 0);
    EXPECT_EQ(text("game.levelGenerateState.currentGroup"), "fillers");
    for (const std::string& f : floors())
        EXPECT_TRUE(f.rfind("1@", 0) == 0 || f.rfind("50@", 0) == 0) << f;
    // The place of the next column at the moment of the press. The tutorial goes on there with its
    // second column, so the positions below are counted from it.
    double from = num("game.levelGenerateState.floorAddPositionPointer");
    game().press(1000, 700);
    game().release(1000, 700);
    EXPECT_TRUE(eval("game.playing").truthy());
    EXPECT_EQ(text("game.levelGenerateState.currentGroup"), "tutorials");
    // Columns 2 to 10 of the first tutorial follow: grass, and its bale in column 6.
    game().advance(2400, 16);
    EXPECT_GT(num("game.pixelsRan"), 0);
    bool bale = false;
    for (const std::string& f : floors()) {
        // The number after the @ sign is read up to the comma.
        double x = std::stod(f.substr(f.find('@') + 1));
        // Keeps the nine columns of the first tutorial. The fillers before them and the chunk
        // after them may hold other sprites.
        if (x < from || x >= from + 9 * 200) continue;
        std::string type = f.substr(0, f.find('@'));
        if (type == "10") {
            // Column 6 is the fourth after column 2, so the bale stands 800 pixels from where the
            // tutorial goes on.
            EXPECT_EQ(f, "10@" + State::numberToString(from + 4 * 200) + "," +
                             State::numberToString(1536 * 0.85 + 70));
            bale = true;
        } else {
            EXPECT_TRUE(type == "1" || type == "50") << f;
        }
    }
    EXPECT_TRUE(bale);
}

TEST_F(SecretGame, MudTakesSpeedThatTheRunGivesBackUpToItsStart) {
    show();
    // One tutorial of twelve columns with ten empty rows above a floor of mud. It is put in before
    // the press, so the run leads straight into it.
    run("classes.SecretGame.levelChunks.tutorials = { string.rep(string.rep(' ', 12) .. '\\n', "
        "10) .. string.rep('_', 12) .. '\\n' }");
    game().advance(600, 16);
    game().press(1000, 700);
    game().release(1000, 700);
    // At most 12 seconds of play. The press also makes Grumbo jump, and mud counts only on the
    // ground, so the moment is not known beforehand and is waited for.
    for (int i = 0; i < 400 && !eval("game.grumbo.state.dirty").truthy(); ++i)
        game().advance(30, 30);
    ASSERT_TRUE(eval("game.grumbo.state.dirty").truthy());
    // The mud takes 0.02, which puts the speed below 0.8, and the running course lifts it to that
    // minimum again before the tick is over. The loss is therefore not visible here, and the sound
    // below shows that the mud did act.
    EXPECT_EQ(num("game.levelSpeed"), 0.8);
    Strings sounds = of("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "rest3_add_fruit_jam_to_jar _run"),
              sounds.end());
}
