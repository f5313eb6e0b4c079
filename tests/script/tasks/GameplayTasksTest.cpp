/*
 * Opens minigames and gesture taps from cutscene rows and checks that the row behind them runs at
 * the right moment. For the minigames, a Lua table of variations stands in for a game class; the
 * dialog that the row opens is fetched into the global `dialog`, inspected through its gameDesc
 * and closed with endGame(). For the gestures, a cutscene arms a tap that is then clicked or
 * skipped. In both fixtures the row behind the task leaves a line in `log`, which shows that the
 * story has gone on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/StoryLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The story level with a game class of three variations and the container's defaults.
struct MinigameStory : testsupport::StoryLevel {
    void SetUp() override {
        loadStory();
        // The variations differ in `stitches` (3, 5, 8), so a test can tell from the opened game
        // which one was taken. The two close delays differ as well, which lets the tests tell a
        // won game's closing from a lost one's.
        run("local mg = classes.Minigame "
            "mg.gameDefaults = { name = 'game', pivot = 'center', autoCenter = true, "
            "  closeDelayWon = 400, closeDelayLost = 1000 } "
            "mg.containerDefaults = { name = 'minigameContainer', doDarkenBackground = true, "
            "  width = 1626, height = 1236, gui = { class = 'GameNode' } } "
            "Stitch = { hearts = { 30000, 20000, 10000 }, variations = { "
            "  { chance = 1, difficulty = 'Dif1', stitches = 3 }, "
            "  { chance = 1, difficulty = 'Dif2', stitches = 5 }, "
            "  { chance = 1, difficulty = 'Dif3', stitches = 8, hearts = { 40000 } } } }");
    }
    // Opens the game as a one-row cutscene followed by a note; answers the dialog.
    void open(const std::string& fields) {
        // `fields` is pasted straight behind the class name, so it must be empty or begin with a
        // comma.
        round("{ { class = 'MinigameTask', minigameClassName = 'Stitch'" + fields +
              " }, { class = 'CallTask', func = function() note('after the game') end } }");
        game().advance(10, 10);
        // Fetched again on each open, since an earlier `dialog` still points to the game that was
        // closed.
        run("dialog = scene:getDialogLayer():getChild('minigameContainer')");
    }
};

}  // namespace

TEST_F(MinigameStory, AVariationNumberIsHeldWithinTheList) {
    struct Case {
        const char* variation;
        double picked;
    };
    // A number outside 1 to 3 goes to the nearer end of the list: 7 picks the third variation and
    // 0 the first.
    for (Case c : {Case{"7", 3}, Case{"0", 1}, Case{"2", 2}}) {
        SCOPED_TRACE(c.variation);
        open(std::string(", variation = ") + c.variation);
        EXPECT_EQ(num("dialog.gameDesc.variation"), c.picked);
        EXPECT_EQ(num("dialog.gameDesc.stitches"), c.picked == 3 ? 8 : c.picked == 1 ? 3 : 5);
        EXPECT_EQ(text("dialog.gameDesc.class .. ' ' .. dialog.gameDesc.minigameClassName .. ' ' "
                       ".. dialog.gameDesc.name .. ' ' .. dialog.gameDesc.closeDelayWon"),
                  "Stitch Stitch game 400");
        // Opening a game also leaves every variation in the list with its own position, here 1, 2
        // and 3 joined to "123".
        EXPECT_EQ(text("Stitch.variations[1].variation .. Stitch.variations[2].variation .. "
                       "Stitch.variations[3].variation"),
                  "123");
        EXPECT_EQ(text("dialog.className .. ' ' .. dialog.width .. ' ' .. tostring(dialog.timed)"),
                  "Minigame 1626 nil");
        // The description is a table of its own, so the values of one opened game do not end up in
        // the shared defaults.
        EXPECT_FALSE(eval("dialog.gameDesc == classes.Minigame.gameDefaults").truthy());
        run("dialog:endGame(true)");
        game().advance(10, 10);
        // The row behind the game runs within 10 ms of its end, while the dialog still has most of
        // its 400 ms closing delay to go.
        EXPECT_EQ(log, (Strings{"after the game"}));
        log.clear();
        // 10 + 400 ms since the end is past closeDelayWon, so the dialog is gone before the next
        // case opens another.
        game().advance(400, 10);
        EXPECT_TRUE(eval("dialog.__deleted").truthy());
    }
    EXPECT_EQ(of("minigame"), (Strings{"Stitch won", "Stitch won", "Stitch won"}));
}

TEST_F(MinigameStory, MinusOneIsTheBuiltInSetUpThatCannotBeWon) {
    // Unlike 0, -1 is not moved to the first variation: gameDesc.variation stays nil and the
    // values come from the built-in set-up, not from `Stitch`.
    open(", variation = -1, timed = true");
    EXPECT_TRUE(eval("dialog.gameDesc.unwinnable and dialog.gameDesc.extra").truthy());
    EXPECT_EQ(text("dialog.gameDesc.minDecoys .. ' ' .. dialog.gameDesc.maxDecoys .. ' ' .. "
                   "dialog.gameDesc.penaltyTime"),
              "10 10 150");
    EXPECT_EQ(text("table.concat(dialog.gameDesc.props.box, ',')"),
              "bottle1,bottle3,bottle5,bottle6,box1,box3,box5,box7,tube1,tube2");
    EXPECT_EQ(text("table.concat(dialog.gameDesc.hearts, ',')"), "4800,3800,2800,2000");
    EXPECT_TRUE(eval("dialog.gameDesc.variation == nil and dialog.timed").truthy());
    EXPECT_FALSE(eval("dialog.skippable").truthy());
    run("dialog:endGame(false)");
    // closeDelayLost is 1000: at 990 ms the dialog is still there, at 1010 ms it is gone.
    game().advance(990, 10);
    EXPECT_FALSE(eval("dialog.__deleted").truthy());  // a lost game stays a second
    game().advance(20, 10);
    EXPECT_TRUE(eval("dialog.__deleted").truthy());
}

TEST_F(MinigameStory, WithoutANumberTheChancesWeigh) {
    struct Case {
        const char* variations;
        Strings picks;  // which positions ever come up in 30 opens
    };
    // A chance of 0 or one that is not a number keeps a variation out, so position 3 is the sole
    // pick. Entries without a chance still take part, and both must turn up within the 30 opens.
    for (const Case& c : {Case{"{ chance = 0 }, { chance = 'often' }, { chance = 5 }", {"3"}},
                          Case{"{ }, { difficulty = 'Dif2' }", {"1", "2"}}}) {
        SCOPED_TRACE(c.variations);
        run(std::string("Stitch.variations = { ") + c.variations + " } seen = {}");
        for (int i = 0; i < 30; ++i) {
            open("");
            run("seen[dialog.gameDesc.variation] = true; dialog:endGame(true)");
            // Longer than the 400 ms closing delay, so the next open() does not find the old
            // dialog under the same name.
            game().advance(500, 10);
        }
        Strings picks;
        for (int p = 1; p <= 3; ++p)
            if (eval("seen[" + std::to_string(p) + "]").truthy())
                picks.push_back(std::to_string(p));
        EXPECT_EQ(picks, c.picks);
    }
}

TEST_F(MinigameStory, AClassWithoutVariationsOpensWithTheDefaults) {
    // An empty list and no list at all behave alike: the number 2 has nothing to choose from, is
    // dropped without an error, and the defaults remain.
    for (const char* variations : {"{}", "nil"}) {
        SCOPED_TRACE(variations);
        run(std::string("Stitch.variations = ") + variations);
        open(", variation = 2");
        EXPECT_EQ(text("dialog.gameDesc.pivot .. ' ' .. dialog.gameDesc.class"), "center Stitch");
        EXPECT_TRUE(eval("dialog.gameDesc.variation == nil").truthy());
        run("dialog:endGame(true)");
        game().advance(500, 10);
        EXPECT_EQ(log, (Strings{"after the game"}));
        log.clear();
    }
}

TEST_F(MinigameStory, AMissingClassFailsItsStart) {
    // Adding the row succeeds, as round() stands outside the error check; the class name is looked
    // up when the task starts in the first tick.
    round("{ { class = 'MinigameTask', minigameClassName = 'Nope' } }");
    EXPECT_EQ(testsupport::errorOf([&] { game().advance(10, 10); }),
              "MinigameTask: no minigame class 'Nope'");
}

namespace {

// The steady-hand scene: a tap armed by a cutscene's gesture task.
struct GestureStory : testsupport::StoryLevel {
    void SetUp() override {
        newGame();
        cutscenes = "script/animations/gesture_story";
        loadLevel("script/levels/gesture_story", {"merevinn"});
        run("tap = level:getObject('outro-tap')");
    }
};

}  // namespace

TEST_F(GestureStory, TheCutsceneArmsATapInStoryModeAndGoesOnWhenItIsDone) {
    // Set beforehand so that the later nil check proves something: the task overwrites the tap's
    // sound even when its row names none.
    run("tap.completeSound = 'tap_done'");
    game().runCutscene("steadyHand");
    // Built, not yet run: the tap already answers clicks in the story.
    EXPECT_TRUE(eval("tap.isInStory and tap.clickable and level.inputAlwaysEnabled").truthy());
    EXPECT_EQ(num("tap.completeDuration"), 500);
    until("tap.actualState == 1");  // appearing, once the story has opened
    EXPECT_EQ(
        text("tap.storyActorName .. ' ' .. tap.storyIdleAnimation .. ' ' .. tap.storyIdleLoop"),
        "merevinn watch -1");
    EXPECT_TRUE(eval("tap.completeSound == nil").truthy());  // the row gives none
    EXPECT_EQ(of("anim").back(), "merevinn watch");
    // The click waits for this state; in state 1 the tap is still appearing.
    until("tap.actualState == 11");
    game().clickOn("outro-tap");
    EXPECT_EQ(num("tap.actualState"), 2);
    EXPECT_EQ(of("anim").back(), "merevinn cheer");
    // The click alone does not let the cutscene go on; the completion has to run first.
    EXPECT_TRUE(log.empty());
    // 520 ms covers the completeDuration of 500 that the task gave the tap.
    game().advance(520, 10);  // the short story completion
    EXPECT_EQ(num("tap.actualState"), 0);
    game().advance(10, 10);
    Strings story = of("story");  // the gesture's end ended its task
    EXPECT_NE(std::find(story.begin(), story.end(), "end bars"), story.end())
        << testing::PrintToString(story);
    game().advance(1000, 10);
    EXPECT_EQ(log, (Strings{"the story goes on"}));
}

TEST_F(GestureStory, ASkippedCutsceneRemovesTheGestureAndRunsOn) {
    // The returned root table is what the scheduler needs below to skip this one cutscene.
    vm::Table* root = game().runCutscene("steadyHand");
    until("tap.actualState == 1");
    // Skipped while the tap is still appearing and unclicked: the tap is deleted, and the row
    // behind it runs all the same.
    game().engine().scheduler.skip(root);
    game().advance(10, 10);
    EXPECT_TRUE(eval("tap.__deleted").truthy());
    EXPECT_EQ(log, (Strings{"the story goes on"}));
}
