/*
 * Drives the tray and the ingredient sources of a small scripted level, mostly through script
 * snippets, and compares script values with the lines the engine records. The code module stands
 * in for a level file and defines levelDesc; SetUp loads it without the game layer and binds the
 * globals tray, a, b and c that the snippets use. Ingredients committed for an actor form a
 * compound, products fill the shared tray, and sources change stock or state as the game clock is
 * advanced. Since records pile up, tests clear them where only later events matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/level/ProductSources.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

// Compiles the description when the module is run, so a mistake in the script text surfaces as a
// script error carrying the compiler's message. The level allows three products and a tray of two,
// figures on which the expected results below rest.
engine::CodeModule trayLevel("script/levels/tray_engine", [](State& S, Args) {
    std::string error;
    Function* f = compileChunk(S, R"(levelDesc = {
                 values = { maxTraySize = 2 },
                 possibleProducts = { "#a#b", "#a#b#c", "#c" },
                 hero = { name = "merevinn", x = 100, y = 500 },
                 objects = {
                   { class = "IngredientButton", name = "a", ingredientName = "#a", stock = 3 },
                   { class = "IngredientButton", name = "b", ingredientName = "#b" },
                   { class = "IngredientButton", name = "c", ingredientName = "#c",
                     prepareDuration = 200, decayDelay = -1 },
                 },
               })",
                               &error);
    if (!f) S.error(error);
    S.call(Value(f), {});
    return Values();
});

// The engine alone: a level with a hero and a bare product source, no game layer.
struct Trays : ::testing::Test {
    Game game;
    State& S = game.state();

    void SetUp() override {
        platform::LevelSetup setup;
        setup.script = "script/levels/tray_engine";
        setup.gameLayer = false;
        game.loadLevel(setup);
        // These are script globals, so later snippets can name them directly; they exist only
        // after the level has been loaded.
        run("tray = level:getTray(hero); a = level:getObject('a'); b = level:getObject('b'); "
            "c = level:getObject('c')");
        // Drops what loading recorded, so that tests can compare whole record lists.
        game.engine().records.clear();
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    Value eval(const std::string& expr) { return run("return " + expr); }
};

TEST_F(Trays, TheRecipeCheckFollowsTheLevelsFinishedProducts) {
    struct Case {
        const char* committed;  // sources already in the compound
        const char* next;
        bool validOrStart;
        bool valid;
    };
    // The products are #a#b, #a#b#c and #c. With nothing committed, #a begins a product without
    // being one, #c is complete by itself, and #b begins none. After a, adding #b completes #a#b
    // while #a#a leads nowhere; after a and b, #c completes the longest recipe.
    for (Case c : {Case{"", "#a", true, false}, Case{"", "#c", true, true},
                   Case{"a", "#b", true, true}, Case{"a", "#a", false, false},
                   Case{"a b", "#c", true, true}, Case{"", "#b", false, false}}) {
        SCOPED_TRACE(std::string(c.committed) + " + " + c.next);
        // Compounds persist between cases, so the previous one must go before the next is built
        // up.
        run("tray:clearCurrentIngredients(hero)");
        std::string names = c.committed;
        // Each letter is pasted into the call as the name of a script global, which is why the
        // sources are bound to one-letter names.
        for (char ch : names)
            if (ch != ' ') run(std::string("tray:commitIngredient(hero, ") + ch + ")");
        std::string q = std::string("(hero, '") + c.next + "')";
        EXPECT_EQ(eval("tray:makesValidProductOrStart" + q).truthy(), c.validOrStart);
        EXPECT_EQ(eval("tray:makesValidProduct" + q).truthy(), c.valid);
    }
}

TEST_F(Trays, CompoundsAreKeptPerActorInTheOrderTheyWereCommitted) {
    // Committing does not consult the recipes: #b#a is no product of this level, yet it is kept,
    // in the order given.
    run("tray:commitIngredient(hero, b); tray:commitIngredient(hero, a)");
    EXPECT_EQ(S.toString(eval("tray:getCurrentIngredients(hero)")), "#b#a");
    EXPECT_EQ(eval("tray:getCurrentIngredientCount(hero)").number(), 2);
    EXPECT_EQ(eval("tray:getIngredientSource(hero, 2)"), eval("a"));
    EXPECT_TRUE(eval("tray:getIngredientSource(hero, 3)").isNil());
    EXPECT_TRUE(eval("tray:getCurrentIngredients(a)").isNil());         // another actor has none
    EXPECT_FALSE(eval("tray:commitIngredient(hero, level)").truthy());  // nothing to add
    run("tray:clearCurrentIngredients(hero)");
    EXPECT_TRUE(eval("tray:getCurrentIngredients(hero)").isNil());
    EXPECT_EQ((game.recordsOf("tray")),
              (Strings{"commit merevinn [#b]", "commit merevinn [#b#a]", "clear merevinn [#b#a]"}));
}

TEST_F(Trays, ProductsFillTheTrayAndLeaveItTowardATarget) {
    EXPECT_FALSE(eval("tray.full").truthy());
    run("p1 = tray:commitProduct(hero, '#c', { x = 0, y = 0 }, c)");
    run("p2 = tray:commitProduct(hero, '#a#b', { x = 0, y = 0 }, b)");
    EXPECT_TRUE(eval("tray.full").truthy());
    // Two products already stand in the row, 40 apart from the hero's x of 100, so the next place
    // is 100 + 2 * 40 = 180.
    EXPECT_EQ(eval("tray:getProductScreenPos(hero, a).x").number(), 180);
    run("getClass('Tray').removeProductsToTarget(tray, { p1 }, a)");
    EXPECT_FALSE(eval("tray.full").truthy());
    // Removing the first product closes the gap, and the second one moves up to index 1.
    EXPECT_EQ(eval("tray.products[1]"), eval("p2"));
    EXPECT_EQ(game.recordsOf("tray").back(), "remove #c to a");
    EXPECT_TRUE(eval("level:isValidProduct('#a#b', true)").truthy());
    EXPECT_FALSE(eval("level:isValidProduct('#a', false)").truthy());
}

// The products shown in a row above the hero: a click on one takes it off the tray and tells
// the level; a product nobody takes back leaves toward nobody.
TEST_F(Trays, AClickOnAShownProductTakesItOffTheTray) {
    run("p1 = tray:commitProduct(hero, '#c', { x = 0, y = 0 }, c) "
        "p2 = tray:commitProduct(hero, '#a#b', { x = 0, y = 0 }, b)");
    game.engine().records.clear();
    game.clickOnTrayProduct("merevinn", 2);  // shown 40 to the right of the first
    EXPECT_EQ(game.recordsOf("tray"), (Strings{"take off #a#b merevinn", "remove #a#b to -"}));
    EXPECT_EQ(eval("#tray.products").number(), 1);
    EXPECT_EQ(eval("tray.products[1]"), eval("p1"));

    // A level that answers it has handled the removal keeps the product from being thrown away.
    run("function level:onRemoveProductFromTray(t, p) heard = t == tray and p.name return true "
        "end");
    game.engine().records.clear();
    game.click(100, 380);  // the first product: 120 above the hero
    EXPECT_EQ(S.toString(eval("heard")), "#c");
    EXPECT_EQ(game.recordsOf("tray"), (Strings{"take off #c merevinn"}));
    EXPECT_EQ(eval("#tray.products").number(), 1);

    // Pressed on the product and released off it, or beside the row: nothing is taken.
    run("heard = nil");
    game.press(100, 380);
    game.release(200, 380);
    // Both clicks lie 41 from the product's centre at 100,380, one to the right and one above,
    // just outside the area that reacts.
    game.click(141, 380);
    game.click(100, 339);
    EXPECT_TRUE(eval("heard").isNil());
    EXPECT_EQ(eval("#tray.products").number(), 1);
}

TEST_F(Trays, StockAndShownStockMoveApart) {
    EXPECT_TRUE(eval("a.usesStock").truthy());
    EXPECT_FALSE(eval("b.usesStock").truthy());
    EXPECT_TRUE(eval("b:checkStockDouble()").truthy());  // a source without stock always gives
    // Without the second argument only the real stock drops, from 3 to 1, and the shown stock
    // stays at 3. One unit passes the single check but not the double one.
    run("a:decStock(2)");
    EXPECT_EQ(eval("a.stock").number(), 1);
    EXPECT_EQ(eval("a:getDisplayStock()").number(), 3);
    EXPECT_TRUE(eval("a:checkStock()").truthy());
    EXPECT_FALSE(eval("a:checkStockDouble()").truthy());
    // Just one unit was left, so the shown stock falls by that one, from 3 to 2, and not by the
    // five asked for.
    run("a:decStock(5, true)");  // never below zero
    EXPECT_EQ(eval("a.stock").number(), 0);
    EXPECT_EQ(eval("a:getDisplayStock()").number(), 2);
    // A nil amount counts as one unit, and the flag carries it over to the shown stock as well.
    run("a:incStock(nil, true)");
    EXPECT_EQ(eval("a:getDisplayStock()").number(), 3);
    // The real stock rises at once, from 1 to 3, while the shown stock waits for the flight to end
    // and only then goes from 3 to 5.
    run("flight = b:throwCopy(400, 300); a:incStock(2); a:animateIncDisplayStock(2, flight.mod)");
    EXPECT_EQ(eval("a.stock").number(), 3);
    EXPECT_EQ(eval("a:getDisplayStock()").number(), 3);
    game.advance(static_cast<int64_t>(platform::kThrowFlightMs) + 50);
    EXPECT_EQ(eval("a:getDisplayStock()").number(), 5);
    EXPECT_EQ(game.recordsOf("throw"), (Strings{"b  to 400,300"}));
}

TEST_F(Trays, StatesRunOnTheirTimers) {
    EXPECT_TRUE(eval("c.state").isNil());
    run("c.state = 'prepare'");
    EXPECT_TRUE(eval("c.timer.active").truthy());
    EXPECT_EQ(eval("c.timer.duration").number(), 200);
    game.advance(100, 50);
    EXPECT_EQ(eval("c.timer.time").number(), 100);
    // Resetting puts the elapsed time back to zero without stopping the timer, so the full 200 ms
    // must pass again before the source is available.
    run("c.timer.reset()");
    EXPECT_EQ(eval("c.timer.time").number(), 0);
    game.advance(300, 50);
    EXPECT_EQ(S.toString(eval("c.state")), "available");
    EXPECT_FALSE(eval("c.timer.active").truthy());  // it never decays
    game.advance(5000, 100);
    EXPECT_EQ(game.recordsOf("state"), (Strings{"c prepare", "c available"}));
    std::string err;
    try {
        run("c.state = 'cooking'");
    } catch (const ScriptError& e) {
        err = e.what();
    }
    EXPECT_EQ(err, "Unknown product source state 'cooking'");
}

// A restock refills from the frame its flag is on, however the flag is given, and stops when
// it goes off; an idle source reads nothing more until then.
TEST_F(Trays, ARestockRunsWhileItsFlagIsOnHoweverItIsGiven) {
    struct Case {
        const char* on;
        const char* off;
    };
    // The flag is given as an instance field, a raw write, a class value and a computed getter.
    // Order matters: the second case ends by removing the raw instance field, which would
    // otherwise hide the class value of the third.
    const Case cases[] = {
        {"a.restockActive = true", "a.restockActive = false"},
        {"rawset(a, 'restockActive', true)", "rawset(a, 'restockActive', nil)"},
        {"getClass('IngredientButton').restockActive = true",
         "getClass('IngredientButton').restockActive = nil"},
        {"getClass('IngredientButton').setGetter('restockActive', function() return flag end) "
         "flag = true",
         "flag = false"},
    };
    run("a.maxStock = 10; a.restockInterval = 100");
    for (const Case& c : cases) {
        run("a.stock = 3");
        // Five intervals pass with the flag off and must not be saved up; once it is on, 200 ms at
        // one unit per 100 ms give 3 + 2 = 5.
        game.advance(500, 50);
        EXPECT_EQ(eval("a.stock").number(), 3) << c.on;
        run(c.on);
        game.advance(200, 50);
        EXPECT_EQ(eval("a.stock").number(), 5) << c.on;
        run(c.off);
        game.advance(500, 50);
        EXPECT_EQ(eval("a.stock").number(), 5) << c.off;
    }
}

}  // namespace
