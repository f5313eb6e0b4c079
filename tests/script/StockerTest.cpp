/*
 * Checks a stocker that turns finished products into stock on buttons, a shelf that refills jars
 * level by level, and a portion source that passes its highlight, press and selection on to linked
 * objects. SetUp starts a new game and loads one level whose listed objects the scripts use by
 * name; tests with a table of cases call it again for each row. Work is started by clicks and
 * followed through the game's records, whose texts and times give the order and length of what
 * happened. The notification hooks and searches are called directly from script.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/level/ProductSources.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The fixture level of stockers, shelves and portion sources; `note` collects lines in `log`.
struct Stock : testsupport::FixtureLevel {
    // Safe to call again within a test: the new game drops the old records and the load puts the
    // stocks back to their starting values.
    void SetUp() override {
        newGame();
        loadLevel(
            "script/levels/stocker_fixture",
            {"stocker", "stock6", "stock4", "stock23", "combo", "feed23", "shelf", "jar1", "jar2",
             "errand", "portion", "portion2", "dishA", "dishB", "dishC", "tipA", "tipB"});
    }

    // The time of the first record of that kind and text; -1 when there is none.
    int64_t timeOf(const std::string& kind, const std::string& textSeen) {
        // The whole text has to match, and the earliest record wins when the same text occurs more
        // than once.
        for (const platform::Record& r : game().records())
            if (r.kind == kind && r.text == textSeen) return r.time;
        return -1;
    }
    // Each rise of a jar's stock as "<ms after the work began> <jar> <stock>".
    Strings jarRises() {
        // The times are counted from the first work animation, which leaves the walk to the shelf
        // out of them.
        int64_t start = timeOf("anim", "merevinn work");
        std::map<std::string, std::string> last;
        Strings out;
        for (const platform::Record& r : game().records()) {
            if (r.kind != "stock" || r.text.rfind("jar", 0) != 0) continue;
            std::string jar = r.text.substr(0, r.text.find(' '));
            // The 6 is the length of "stock=". From "jar1 stock=3 shown=2" this cuts the jar
            // "jar1" and the stock "3".
            size_t at = r.text.find("stock=") + 6;
            std::string stock = r.text.substr(at, r.text.find(' ', at) - at);
            // A stock is recorded again when only its shown number changes, so a repeated value is
            // skipped. The first record of a jar meets an empty entry and is taken.
            if (last[jar] == stock) continue;
            last[jar] = stock;
            out.push_back(std::to_string(r.time - start) + " " + jar + " " + stock);
        }
        return out;
    }
    // The jars start at 2 and 5, so this is the number of units added: both jars at 6 give 4 + 1 =
    // 5. It means nothing in a test that sets the jars' stock itself.
    double levelsDone() { return num("jar1.stock") - 2 + num("jar2.stock") - 5; }
};

// ---- stocker ----

TEST_F(Stock, ACommittedProductGoesToTheFirstStockWhoseProductItContains) {
    // The three numbers are the stocks expected on stock6, stock4 and stock23. "#s1-6#s1-4" holds
    // the items of two buttons, yet just stock6 rises; "#s16#s14" does the same without its
    // dashes; "#s9-1" fits no button.
    struct Case {
        const char* product;
        double s6, s4, s23;
    };
    // The "-" signs do not count; of two contained items only the first in key order gets it.
    for (Case c : {Case{"#s1-6#s1-4", 1, 0, 0}, Case{"#s16#s14", 1, 0, 0}, Case{"#s1-4", 0, 1, 0},
                   Case{"#s2-3", 0, 0, 1}, Case{"#s9-1", 0, 0, 0}}) {
        SCOPED_TRACE(c.product);
        SetUp();
        // The hook answers true for a product that no stock takes as well, so its answer does not
        // tell whether anything was stocked.
        EXPECT_EQ(eval("stocker:notify_onCommit({ actor = hero }, combo, '" +
                       std::string(c.product) + "', 0, 0)"),
                  Value(true));
        EXPECT_EQ(num("stock6.stock"), c.s6);
        EXPECT_EQ(num("stock4.stock"), c.s4);
        EXPECT_EQ(num("stock23.stock"), c.s23);
        // The shown stock lags behind the real one until a frame has run.
        game().advance(16);
        EXPECT_EQ(num("stock6:getDisplayStock() + stock4:getDisplayStock() + "
                      "stock23:getDisplayStock()"),
                  c.s6 + c.s4 + c.s23);
        // One throw for each unit stocked, and none for the product that fits nowhere.
        EXPECT_EQ(of("throw").size(), c.s6 + c.s4 + c.s23);
    }
}

TEST_F(Stock, TheItemsAreTheNumbersWhoseButtonAndProductAreBothFound) {
    EXPECT_EQ(num("#stocker.stockIngredientButtons"), 3);  // "nowhere" finds no button
    EXPECT_EQ(text("stocker.stockIngredientButtons[1].ing"), "#s1-6");
    EXPECT_EQ(eval("stocker.stockIngredientButtons[1].btn"), eval("stock6"));
    EXPECT_EQ(text("stocker.stockIngredientButtons[3].ings[1]"), "#s2-3");
    // A stock whose product holds two items takes either.
    newGame();
    loadLevel("script/levels/stocker_pair_fixture", {"stocker", "stock6"});
    EXPECT_EQ(text("stocker.stockIngredientButtons[1].ings[1]"), "#s1-6");
    EXPECT_EQ(text("stocker.stockIngredientButtons[1].ings[2]"), "#s1-4");
    EXPECT_TRUE(eval("stocker.stockIngredientButtons[1].ings[3]").isNil());
    EXPECT_EQ(text("stocker.stockIngredient5"), "nil");
    EXPECT_EQ(text("stocker.stockIngredient4"), "nowhere");
    EXPECT_EQ(eval("stocker.doThrowJump"), Value(true));
    EXPECT_EQ(num("stocker.throwDuration"), 0);
}

TEST_F(Stock, AWorkAtAFeedingSourceFillsTheStockInsteadOfTheTray) {
    game().clickOn("combo");
    // Long enough for the walk and the 300 ms of work at the source.
    game().advance(1000);
    EXPECT_EQ(num("stock6.stock"), 1);
    EXPECT_EQ(num("stock6:getDisplayStock()"), 1);
    EXPECT_EQ(num("stock4.stock"), 0);
    EXPECT_EQ(num("combo.stock"), 2);  // the take was paid for
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
    // The product does pass through the tray: it is committed like any other and then cleared,
    // which is why the tray ends up empty.
    EXPECT_EQ(of("tray"), (Strings{"start merevinn #s1-6#s1-4 300 for itself",
                                   "commit merevinn [#s1-6#s1-4]", "clear merevinn [#s1-6#s1-4]"}));
    // A copy of the stock button flies between the source's centre and the button.
    EXPECT_EQ(of("throw"), (Strings{"stock6  to 700,800"}));
}

TEST_F(Stock, TheShownStockRisesOnceTheThrowDurationHasRun) {
    struct Case {
        const char* setup;
        int64_t delay;
    };
    for (Case c : {Case{"", 0}, Case{"stocker.throwDuration = 480", 480}}) {
        SCOPED_TRACE(c.setup);
        SetUp();
        run(c.setup);
        game().clickOn("combo");
        game().advance(1500);
        // The two records tell the moments apart: the stock has risen while the shown number is
        // still 0, and later the shown number follows. A missing record gives -1, so both times
        // are checked before they are subtracted.
        int64_t stocked = timeOf("stock", "stock6 stock=1 shown=0");
        int64_t shown = timeOf("stock", "stock6 stock=1 shown=1");
        ASSERT_GE(stocked, 0);
        ASSERT_GE(shown, 0);
        // The animation starts at the next frame.
        EXPECT_GE(shown - stocked, c.delay);
        // One frame of 16 ms is allowed on top, so a duration of 480 ms may show its rise between
        // 480 and 496 ms.
        EXPECT_LE(shown - stocked, c.delay + 16);
    }
}

TEST_F(Stock, TheMakerSearchFindsAStockButtonWhoseProductHasADash) {
    // Read as a pattern, "2-3" means as few 2s as possible and then a 3, which fits "#s23" but not
    // "#s2-3". The stocker's search has to find the maker all the same.
    EXPECT_EQ(eval("stocker:getObjectThatCanMakeIngredient('#s2-3')"), eval("feed23"));
    // From outside, the level's search reaches the stocker and ends with the same maker.
    EXPECT_EQ(eval("level:getObjectInLevelThatCanMakeIngredient('#s2-3', '#s2-3')"),
              eval("feed23"));
    // A maker of a product already on its way does not count, unless it blocks its chain.
    EXPECT_TRUE(eval("stocker:getObjectThatCanMakeIngredient('#s2-3', { '#s2-3' })").isNil());
    EXPECT_EQ(eval("stocker:getObjectThatCanMakeIngredient('#s2-3', { '#s1-4' })"), eval("feed23"));
    EXPECT_TRUE(eval("stocker:getObjectThatCanMakeIngredient('#s7-7')").isNil());
    // The pattern search itself keeps reading "-" as syntax.
    EXPECT_TRUE(eval("string.contains('#s2-3', '#s2-3')").isNil());
}

TEST_F(Stock, AStockerNotInGameplayStopsTheWorkAndATraylessActorIsAnError) {
    run("stocker.usedInGameplay = false");
    game().clickOn("combo");
    game().advance(1000);
    // The work is stopped before it touches anything: no tray record appears and the source keeps
    // its 3 units, so nothing was paid.
    EXPECT_TRUE(of("tray").empty());
    EXPECT_EQ(num("combo.stock"), 3);
    EXPECT_EQ(num("stock6.stock"), 0);

    // The message contains the script's own text for the actor, so the expectation is built from
    // the same object.
    std::string expected = "Actor '" + text("dishA") + "' does not have a tray!";
    EXPECT_EQ(errorOf([&] { run("stocker:notify_onCommit({ actor = dishA }, combo, '#s1-6')"); }),
              expected);
    // The commit hook raised its error with the stocker out of gameplay. The start of work is
    // tried with the stocker back in.
    run("stocker.usedInGameplay = true");
    EXPECT_EQ(errorOf([&] { run("stocker:notify_onWorkStart(combo, { actor = dishA })"); }),
              expected);
    EXPECT_EQ(num("stock6.stock"), 0);
}

TEST_F(Stock, ProductStatesReachTheOverlayAndTheButtonBeforeTheStockersOwnLook) {
    // Each probe has the four status hooks and notes its name, the hook, the source and the
    // stocker's status at the moment of the call. That last value is what reveals the order of
    // events.
    run(R"(
        local function probe(name)
            local p = { name = name }
            for _, h in ipairs({ "status_onStartPreparing", "status_onBecomeAvailable",
                                 "status_onDecay", "status_onDeactivate" }) do
                p[h] = function(self, source) note(name, h, source.name, stocker.curStatus) end
            end
            return p
        end
        stocker.overlayObject = probe("overlay")
        stocker.StockerButton = probe("button")
    )");
    struct Case {
        const char* hook;
        const char* shown;
    };
    for (Case c :
         {Case{"status_onStartPreparing", "prepare"}, Case{"status_onDecay", "decay"},
          Case{"status_onBecomeAvailable", "ready"}, Case{"status_onDeactivate", "inactive"}}) {
        SCOPED_TRACE(c.hook);
        log.clear();
        std::string before = text("stocker.curStatus");
        EXPECT_TRUE(eval("stocker:" + std::string(c.hook) + "(combo)").isNil());
        // Both lines end in the status from before the call, overlay first. A stocker that changed
        // its own status before passing the call on would log the new one here.
        EXPECT_EQ(log, (Strings{"overlay " + std::string(c.hook) + " combo " + before,
                                "button " + std::string(c.hook) + " combo " + before}));
        EXPECT_EQ(text("stocker.curStatus"), c.shown);
    }
    EXPECT_EQ(text("stocker:notify_getIngredientNameForHints(combo)"), "#s1-6#s1-4");
    EXPECT_EQ(eval("stocker:notify_getObjectThatCanMakeIngredient(combo)"), Value(true));
    EXPECT_EQ(text("stocker:getNewProductName('#x')"), "#x");
}

// ---- shelf ----

TEST_F(Stock, AShelfRefillsOneLevelAtATimeOverAWorkThatGrowsWithTheMissingLevels) {
    // Traced for the first row: the jars hold 2 and 5 of 6, so 4 + 1 = 5 levels are missing, at
    // 200 ms each. jar1 is the smaller at 2, 3 and 4, wins the tie at 5, and jar2 gets the last
    // level. With jar1 at 5 there are 1 + 1 = 2 levels, or 400 ms.
    struct Case {
        const char* setup;
        double levels;
        int64_t duration;
        Strings rises;
    };
    // Always the item with the smaller stock; on a tie the earlier one.
    for (const Case& c :
         {Case{
              "", 5, 1000, {"200 jar1 3", "400 jar1 4", "600 jar1 5", "800 jar1 6", "1000 jar2 6"}},
          Case{"jar1.stock = 5", 2, 400, {"200 jar1 6", "400 jar2 6"}}}) {
        SCOPED_TRACE(c.setup);
        SetUp();
        run(c.setup);
        EXPECT_EQ(num("shelf:getLevelsToRestock()"), c.levels);
        game().clickOn("shelf");
        game().advance(2000, 10);
        EXPECT_EQ(num("shelf.levelDuration"), 200);
        EXPECT_EQ(num("shelf.levelsToRestock"), c.levels);
        EXPECT_EQ(timeOf("anim", "merevinn idle") - timeOf("anim", "merevinn work"), c.duration);
        EXPECT_EQ(jarRises(), c.rises);
        EXPECT_EQ(num("jar1:getDisplayStock()"), 6);  // every flight has landed
        EXPECT_EQ(num("jar2:getDisplayStock()"), 6);
        EXPECT_EQ(of("throw").front(), "jar1  to 1000,800");
        EXPECT_EQ(eval("shelf:hasWorkTodo()"), Value(false));
    }
    // A refill shows once its flight has landed.
    EXPECT_EQ(timeOf("stock", "jar1 stock=6 shown=6") - timeOf("stock", "jar1 stock=6 shown=5"),
              platform::kThrowFlightMs);
}

TEST_F(Stock, AShelfBreaksOffForTheActorsNextTaskAsItsSettingsAllow) {
    // With an errand waiting, the shelf finishes the level it is on and lets go; without
    // alwaysCompleteOne it drops even that one, and without allowBreak it does all five.
    // onlyRestockOnce ends after one level even when nothing waits, but allowBreak = false
    // outweighs it.
    struct Case {
        const char* setup;
        bool errand;
        double levels;
    };
    for (Case c : {Case{"", true, 1}, Case{"shelf.alwaysCompleteOne = false", true, 0},
                   Case{"shelf.allowBreak = false", true, 5}, Case{"", false, 5},
                   Case{"shelf.onlyRestockOnce = true", false, 1},
                   Case{"shelf.onlyRestockOnce = true; shelf.allowBreak = false", false, 5}}) {
        SCOPED_TRACE(std::string(c.setup) + (c.errand ? " with an errand" : ""));
        SetUp();
        run(c.setup);
        game().clickOn("shelf");
        // The errand is queued 100 ms after the click, sooner than a level of 200 ms can be done.
        // The row that expects 0 levels depends on this.
        game().advance(100, 10);
        if (c.errand) game().clickOn("errand");
        game().advance(2000, 10);
        EXPECT_EQ(levelsDone(), c.levels);
        // The errand runs once the shelf lets the worker go.
        if (c.errand) {
            // timeOf gives -1 without such a record, so this shows that the work came to an end.
            EXPECT_GE(timeOf("anim", "merevinn idle"), 0);
        }
    }
}

TEST_F(Stock, AShelfWithNothingToDoOrNoStockOfItsOwnDoesNotWork) {
    // The worker shakes her head when the jars need nothing: none is empty under onlyWhenEmpty, or
    // all are full. A shelf with no stock of its own is passed over without that gesture. With 1
    // unit it does one level, and with 9 it still stops at the five that are missing.
    struct Case {
        const char* setup;
        double levels;
        bool shakes;
    };
    for (Case c :
         {Case{"shelf.onlyWhenEmpty = true", 0, true},
          Case{"jar1.stock = 6; jar2.stock = 6", 0, true}, Case{"shelf.stock = 0", 0, false},
          Case{"shelf.stock = 1", 1, false}, Case{"shelf.stock = 9", 5, false}}) {
        SCOPED_TRACE(c.setup);
        SetUp();
        run(c.setup);
        game().clickOn("shelf");
        game().advance(2000, 10);
        Strings anims = of("anim");
        bool shook = std::find(anims.begin(), anims.end(), "merevinn shakeno") != anims.end();
        bool worked = std::find(anims.begin(), anims.end(), "merevinn work") != anims.end();
        EXPECT_EQ(shook, c.shakes);
        EXPECT_EQ(worked, c.levels > 0);
        // levelsDone counts from the starting stocks 2 and 5, so the row that sets both jars to 6
        // would read 5 although no work was done.
        if (!std::string(c.setup).starts_with("jar1")) {
            EXPECT_EQ(levelsDone(), c.levels);
        }
    }
    // The shelf's own stock pays one unit per level.
    EXPECT_EQ(num("shelf.stock"), 4);
}

TEST_F(Stock, RestockingAllTogetherRefillsEveryItemBelowItsMaximumAndEndsWhenAllAreFull) {
    // With a worth of 2 a refill adds two units: jar1 goes from 2 to 4 to 6. jar2 goes from 5 to
    // 7, past its maximum of 6, and is then left alone.
    run("shelf.restockAllSimultaneously = true; jar1.worth = 2; jar2.worth = 2");
    game().clickOn("shelf");
    game().advance(2000, 10);
    EXPECT_EQ(jarRises(), (Strings{"200 jar1 4", "200 jar2 7", "600 jar1 6"}));
    // The pass due at 800 ms finds nothing below its maximum and ends the work there.
    EXPECT_EQ(num("shelf.currentLevel"), 4);
    EXPECT_EQ(timeOf("anim", "merevinn idle") - timeOf("anim", "merevinn work"), 800);
}

TEST_F(Stock, AnItemThatMayOverflowIsRefilledAboveItsMaximumWhileItIsTheSmallest) {
    struct Case {
        const char* setup;
        double jar1, jar2;
    };
    // Just jar2 is short, by 6 - 4 = 2 levels. Both go to jar1 while it is the smaller, 2 to 3 to
    // 4, and the jars end level. When jar1 may not overflow, jar2 takes both and reaches 6.
    for (Case c : {Case{"", 4, 4}, Case{"jar1.allowRestockOverload = false", 2, 6}}) {
        SCOPED_TRACE(c.setup);
        SetUp();
        run("jar1.maxStock = 2; jar2.stock = 4");
        run(c.setup);
        EXPECT_EQ(num("shelf:getLevelsToRestock()"), 2);
        game().clickOn("shelf");
        game().advance(2000, 10);
        EXPECT_EQ(num("jar1.stock"), c.jar1);
        EXPECT_EQ(num("jar2.stock"), c.jar2);
    }
    // An item above its maximum misses nothing and takes nothing from another's need.
    run("jar1.stock = 5; jar2.stock = 4");
    // jar1 is 3 above its maximum of 2, which is still set from the last row. Counted as -3 it
    // would cancel the 2 that jar2 needs.
    EXPECT_EQ(num("shelf:getLevelsToRestock()"), 2);
}

TEST_F(Stock, AShelfAnswersAsASourceThatMakesNoProduct) {
    EXPECT_EQ(text("shelf:getIngredientNameForLogic()"), "");
    EXPECT_EQ(eval("shelf:allowIngredientWork(hero)"), Value(true));
    EXPECT_EQ(eval("shelf:hasWorkTodo()"), Value(true));
    EXPECT_EQ(eval("shelf:isStockEmpty()"), Value(false));
    run("jar2.stock = 0");
    // One empty item is enough, although jar1 still holds 2.
    EXPECT_EQ(eval("shelf:isStockEmpty()"), Value(true));
    EXPECT_EQ(num("#shelf.items"), 2);  // "nowhere" is skipped
    EXPECT_EQ(eval("shelf.clickable"), Value(true));
    EXPECT_EQ(eval("shelf.allowBreak and shelf.alwaysCompleteOne"), Value(true));
    EXPECT_EQ(eval("shelf.onlyWhenEmpty or shelf.restockAllSimultaneously or "
                   "shelf.onlyRestockOnce"),
              Value(false));
    // An item that holds no stock fails the level initialisation.
    newGame();
    // The error comes out of the load itself, so the whole call is wrapped.
    EXPECT_EQ(errorOf([&] { loadLevel("script/levels/shelf_stockless_fixture"); }),
              "assertion failed!");
}

TEST_F(Stock, AWorkOfNoLengthDoesEachLevelOnce) {
    // Five levels without length must neither be skipped nor repeated. 200 ms, the time of one
    // ordinary level, covers them all here.
    run("shelf.workDuration = 0");
    game().clickOn("shelf");
    game().advance(200, 10);
    EXPECT_EQ(levelsDone(), 5);
}

// ---- portion source ----

TEST_F(Stock, APortionSourcesHighlightIsMirroredOnItsLinkedObjects) {
    // dishB notes just the ticks of 0 ms, which sets them apart from frame ticks that carry
    // elapsed time. The log at the end allows one for the whole test, so the highlight mirrored at
    // the start must not cause any.
    run(R"(
        dishA.magnifyTooltipSprite = tipA
        dishB.magnifyTooltipSprite = tipB
        function dishB:onTick(ms) if ms == 0 then note("dishB ticked") end end
        portion.highlighted = true
    )");
    game().advance(32);  // the first frame passes the selection on
    EXPECT_EQ(eval("dishA.highlighted and dishB.highlighted"), Value(true));
    // A highlight that comes from the portion source leaves the tooltips hidden. Hovering dishB
    // further down does bring up its own.
    EXPECT_EQ(num("tipA.alpha + tipB.alpha"), 0);
    // Hovering a linked object while the portion source is not lit lights that one alone.
    run("portion.highlighted = false");
    game().move(1800, 800);  // over dishB
    game().advance(16);
    EXPECT_EQ(eval("dishA.highlighted"), Value(false));
    EXPECT_EQ(eval("dishB.highlighted"), Value(true));
    EXPECT_EQ(num("tipA.alpha"), 0);
    EXPECT_EQ(num("tipB.alpha"), 1);
    EXPECT_EQ(log, (Strings{"dishB ticked"}));
}

TEST_F(Stock, APressIsMirroredAndTheReleaseLandsOnTheLinkedObjectUnderThePointer) {
    // Wraps the engine's isInside: the call and its point are noted, and the engine's real answer
    // is passed on so that the release still finds its target.
    run(R"(
        local engineInside = dishB.isInside
        function dishB:isInside(x, y) note("inside?", x, y) return engineInside(self, x, y) end
        function dishB:onTick(ms) if ms == 0 then note("dishB ticked", self.isDown) end end
    )");
    game().move(1805, 806);  // the pointer rests on dishB
    game().advance(16);
    run("portion.isDown = true");
    game().advance(16);
    EXPECT_EQ(eval("dishA.isDown and dishB.isDown and dishC.isDown"), Value(true));
    EXPECT_EQ(eval("dishA.highlighted == nil"), Value(true));  // the press took this frame
    run("portion.isDown = false");
    game().advance(16);
    // The release lets dishA and dishC go but leaves dishB down with old_isDown false, so dishB
    // looks newly pressed during its 0 ms tick.
    EXPECT_EQ(eval("dishA.isDown or dishC.isDown"), Value(false));
    EXPECT_EQ(eval("dishB.isDown"), Value(true));
    EXPECT_EQ(eval("dishB.old_isDown"), Value(false));
    // The order matters: the pointer is tested first, at the place it was moved to, and dishB
    // already has isDown set when it is ticked.
    EXPECT_EQ(log, (Strings{"inside? 1805 806", "dishB ticked true"}));
}

TEST_F(Stock, ALinkedObjectStaysSelectedWhileAnyPortionSourceLinkingItIsSelected) {
    game().advance(16);
    EXPECT_EQ(eval("dishC.selected"), Value(false));
    EXPECT_EQ(num("dishC.selectedCount"), 0);
    // selectedCount counts the selected sources that link an object. dishC is linked by both and
    // goes 1, 2, 1, 0; dishA is linked by the first one alone and goes 1, 1, 0, 0. An object stays
    // selected while its count is above zero.
    struct Step {
        const char* change;
        double a, c;
    };
    for (Step s : {Step{"portion.highlightTargetAlpha = 1", 1, 1},
                   Step{"portion2.highlightTargetAlpha = 1", 1, 2},
                   Step{"portion.highlightTargetAlpha = 0", 0, 1},
                   Step{"portion2.highlightTargetAlpha = 0", 0, 0}}) {
        SCOPED_TRACE(s.change);
        run(s.change);
        game().advance(16);
        EXPECT_EQ(num("dishA.selectedCount"), s.a);
        EXPECT_EQ(num("dishC.selectedCount"), s.c);
        EXPECT_EQ(eval("dishC.selected"), Value(s.c > 0));
    }
    // A lit or pressed portion source is not selected.
    run("portion.highlightTargetAlpha = 1; portion.highlighted = true");
    game().advance(16);
    EXPECT_EQ(num("dishA.selectedCount"), 0);
}

TEST_F(Stock, APortionSourceLinkingAnUnknownNameFailsItsLevelInitialisation) {
    EXPECT_EQ(num("#portion.ingredients"), 3);
    EXPECT_EQ(num("portion.selectedCount"), 0);
    newGame();
    // Linked names are looked up while the level initialises, so an unknown one fails the load and
    // not a later click.
    EXPECT_EQ(errorOf([&] { loadLevel("script/levels/portion_ghost_fixture"); }),
              "ingredient does not exist: ghost");
}

}  // namespace
