#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"
#include "support/Nodes.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The fixture level of the cooker: the oven's buttons b1 to b3 list it as their status object,
// src6 ("#s1-6", no product alone) and src7 ("#s1-7", a product alone) feed it. The overlay and
// lid probes note every status call they get.
struct Cooking : testsupport::FixtureLevel {
    void SetUp() override { load("script/levels/cooker_fixture"); }
    // A fresh game with the probes, the level, and a global for each of its objects.
    void load(const char* script) {
        newGame();
        engine::deriveScriptClass(st(), "Probe", "Sprite");
        run(R"(
            local Probe = getClass("Probe")
            for _, h in ipairs({ "status_onStartPreparing", "status_onBecomeAvailable",
                                 "status_onDecay", "status_onDeactivate" }) do
                Probe[h] = function(self, source) note(self.name, h, source.name) end
            end
        )");
        loadLevel(script);
        for (const char* name : {"overlay", "lid", "oven", "b1", "b2", "b3", "src6", "src7", "jar",
                                 "press", "pb", "tap"})
            if (Table* found = game().find(name)) st().setGlobal(name, Value(found));
    }

    // The hero walks at once; the work takes 300 ms, the throw 420 ms.
    void clickAndWork(const char* name, int64_t ms = 400) {
        game().clickOn(name);
        game().advance(ms);
    }
    void busy(const char* button, const char* product) {
        run(std::string(button) + ".ingredientName = '" + product + "'; " + button +
            ".state = 'prepare'");
    }
    void useEffects() {
        run(R"(player.episode = 1
               productGroups = { { pg_oven = {
                   { images = { "button#s1-7" } },
                   { images = { "button#s1-6.ready", "button#s1-7.ready" },
                     effects = { { prepareDuration = 500, decayDelay = 700, workDuration = 1 } } },
               } } })");
    }
};

}  // namespace

// ---- cooking ----

TEST_F(Cooking, AFedProductIsThrownIntoTheFirstFreeButtonAndCookedThere) {
    clickAndWork("src6");
    // The product is in the air: renamed, queued, in the top layer and still inactive.
    EXPECT_EQ(text("b1.ingredientName"), "#s1-6.ready");
    EXPECT_EQ(text("b1.baseAnimation"), "button#s1-6.ready");
    EXPECT_TRUE(eval("b1.isQueued").truthy());
    EXPECT_EQ(text("b1.state"), "inactive");
    EXPECT_EQ(text("b1.parent.name"), "topLayer");
    EXPECT_EQ(num("b1.x"), 500);  // where the product left the hero's tray
    EXPECT_EQ(num("b1.y"), 680);
    EXPECT_EQ(of("throw"), (Strings{"b1 button#s1-6.ready_prepare to 1400,500"}));
    EXPECT_EQ(text("b1.baseAnimation"), "button#s1-6.ready");  // the look came back after the copy
    // Nothing went onto the tray; the feeding source paid one unit.
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_EQ(num("src6.stock"), 2);
    EXPECT_EQ(of("tray"), (Strings{"start merevinn #s1-6 300 for itself", "commit merevinn [#s1-6]",
                                   "clear merevinn [#s1-6]"}));
    EXPECT_EQ(text("b2.ingredientName"), "nil");

    game().advance(500);  // landed: back in its place, preparing on the engine's timer
    EXPECT_FALSE(eval("b1.isQueued").truthy());
    EXPECT_EQ(text("b1.parent.name"), "gameLayer");
    EXPECT_EQ(num("b1.x"), 1400);
    EXPECT_EQ(num("b1.y"), 500);
    game().advance(1000);
    game().advance(2600);
    EXPECT_EQ(of("state"), (Strings{"b1 prepare", "b1 available", "b1 decay", "b1 inactive"}));
    // Its status hooks reached the overlay, then the lid; the oven's own look stayed.
    EXPECT_EQ(log,
              (Strings{"overlay status_onStartPreparing b1", "lid status_onStartPreparing b1",
                       "overlay status_onBecomeAvailable b1", "lid status_onBecomeAvailable b1",
                       "overlay status_onDecay b1", "lid status_onDecay b1",
                       "overlay status_onDeactivate b1", "lid status_onDeactivate b1"}));
    EXPECT_EQ(text("oven.curStatus"), "inactive");
}

TEST_F(Cooking, TheCookedNameIsTheSourceNameWithTheSuffix) {
    struct Case {
        const char* append;  // Lua expression
        const char* cooked;
        const char* suffix;
    };
    for (Case c : {Case{"nil", "#s1-6.ready", ".ready"}, Case{"''", "#s1-6", ""},
                   Case{"'hot'", "#s1-6.hot", ".hot"}}) {
        SCOPED_TRACE(c.append);
        if (std::string(c.append) != "nil") run(std::string("oven.productAppend = ") + c.append);
        EXPECT_EQ(text("oven:getNewProductName('#s1-6')"), c.cooked);
        EXPECT_EQ(text("oven:getNewProductAppend()"), c.suffix);
    }
    EXPECT_EQ(text("oven.hashReplace"), "-");
    EXPECT_EQ(text("oven.doThrowJump"), "true");
}

TEST_F(Cooking, FreeButtonsAreTakenInKeyOrderAndAFlyingOneIsNotFree) {
    EXPECT_EQ(num("#oven.buttons"), 3);  // "nowhere" finds nothing and is skipped
    EXPECT_EQ(text("select(2, oven:getAvailableButton()).name"), "b1");
    run("b1.isQueued = true");  // still inactive, but on its way
    EXPECT_EQ(num("oven:getAvailableButton()"), 2);
    busy("b2", "#s1-7.ready");
    EXPECT_EQ(text("select(2, oven:getAvailableButton()).name"), "b3");
    busy("b3", "#s1-7.ready");
    EXPECT_EQ(num("select('#', oven:getAvailableButton())"), 0);
    EXPECT_FALSE(eval("oven:notify_getObjectThatCanMakeIngredient(src6, '#s1-6')").truthy());
    // A feeding source of a full cooker makes nothing, although its name matches.
    EXPECT_TRUE(eval("src6:getObjectThatCanMakeIngredient('#s1-6', {})").isNil());
}

TEST_F(Cooking, HandlingAllButtonsFillsEveryFreeOneAndTheFirstTakesTheStock) {
    struct Case {
        bool all;
        Strings named;
    };
    for (const Case& c : {Case{false, {"#s1-6.ready", "nil", "nil"}},
                          Case{true, {"#s1-6.ready", "#s1-6.ready", "#s1-6.ready"}}}) {
        SCOPED_TRACE(c.all);
        SetUp();
        run(std::string("oven.handleAllButtons = ") + (c.all ? "true" : "false") +
            "; oven.stockSourceObject = jar");
        clickAndWork("src6", 1000);
        EXPECT_EQ((Strings{text("b1.ingredientName"), text("b2.ingredientName"),
                           text("b3.ingredientName")}),
                  c.named);
        EXPECT_EQ(num("b1.stock"), 4);
        if (c.all) {
            EXPECT_EQ(num("b2.stock"), 0);
            EXPECT_EQ(num("b3.stock"), 0);
            EXPECT_EQ(text("b3.state"), "prepare");
        }
        EXPECT_EQ(num("jar.stock"), 0);
        EXPECT_TRUE(eval("jar.blockWork").truthy());
        EXPECT_EQ(num("src6.stock"), 2);  // one take, however many buttons it filled
    }
    // A deactivation that reaches the cooker frees the stock object again.
    run("oven:status_onDeactivate(b1)");
    EXPECT_FALSE(eval("jar.blockWork").truthy());
}

TEST_F(Cooking, AThrowAppliesTheGroupsEffectWhichStaysUntilTheNextInitialisation) {
    useEffects();
    clickAndWork("src6", 1000);
    EXPECT_EQ(num("b1.prepareDuration"), 500);
    EXPECT_EQ(num("b1.decayDelay"), 700);
    EXPECT_TRUE(eval("b1.workDuration").isNil());  // not the cooker's field
    game().advance(600);
    EXPECT_EQ(text("b1.state"), "available");  // after 500 ms rather than 1000

    // A product without an effect keeps the durations an earlier one left.
    run("b1.state = 'inactive'; oven:handleButtonCommit(1, b1, '#s1-7', 0, 0)");
    EXPECT_EQ(num("b1.prepareDuration"), 500);
    EXPECT_TRUE(eval("oven:getProductEffect('#s1-7', 'pg_oven')").isNil());
    EXPECT_TRUE(eval("oven:getProductEffect('#s1-6.ready', 'pg_none')").isNil());
    run("player.episode = 2");
    EXPECT_TRUE(eval("oven:getProductEffect('#s1-6.ready', 'pg_oven')").isNil());

    // The next level load initialises the cooker afresh, with its buttons as built.
    SetUp();
    EXPECT_EQ(num("b1.prepareDuration"), 1000);
    EXPECT_EQ(num("b1.decayDelay"), 2000);
    EXPECT_EQ(num("#oven.buttons"), 3);
    EXPECT_EQ(num("#oven.buttonPositions"), 3);
}

TEST_F(Cooking, WithoutAThrowTheButtonPreparesAtOnceWithItsOwnDurations) {
    useEffects();
    run("oven.throwDuration = 0");
    clickAndWork("src6", 400);
    EXPECT_EQ(text("b1.state"), "prepare");
    EXPECT_FALSE(eval("b1.isQueued").truthy());
    EXPECT_EQ(text("b1.parent.name"), "gameLayer");
    EXPECT_EQ(num("b1.prepareDuration"), 1000);
    EXPECT_TRUE(of("throw").empty());
}

TEST_F(Cooking, GivenPositionsAreKeptAndMissingOnesAreMade) {
    load("script/levels/cooker_placed_fixture");
    EXPECT_EQ(num("#oven.buttonPositions"), 3);
    EXPECT_EQ(num("oven.buttonPositions[3].place.x"), 1600);
    clickAndWork("src6", 1000);
    EXPECT_EQ(of("throw"), (Strings{"b1 button#s1-6.ready_prepare to 30,40"}));
    EXPECT_EQ(num("b1.x"), 10);
    EXPECT_EQ(num("b1.y"), 20);
}

TEST_F(Cooking, AFlyingButtonKeepsItsAnchorAndItsPlaceOnScreen) {
    run("b1.anchor = 'topLeft'");
    clickAndWork("src6");
    // Placed by its centre at the tray's point, then given back its anchor where it stands.
    EXPECT_EQ(testsupport::anchorName(game().state(), eval("b1").table()), "topLeft");
    EXPECT_EQ(num("b1.x"), 450);
    EXPECT_EQ(num("b1.y"), 630);
    game().advance(500);
    EXPECT_EQ(testsupport::anchorName(game().state(), eval("b1").table()), "topLeft");
    EXPECT_EQ(num("b1.x"), 1400);
    EXPECT_EQ(num("b1.y"), 500);
}

// ---- the work start and the commit ----

TEST_F(Cooking, TheWorkStartAnswersFollowTheButtonsAndTheTray) {
    struct Case {
        const char* name;
        const char* prepare;  // Lua run before the click
        const char* source;
        bool shakes;        // the source went on by itself and refused
        Strings trayLines;  // what the tray saw
    };
    const Case cases[] = {
        {"not used in gameplay", "oven.usedInGameplay = false", "src6", false, {}},
        {"no button, raw product no start", "", "src6", false, {}},
        {"no button, raw product valid",
         "",
         "src7",
         false,
         {"start merevinn #s1-7 300", "commit merevinn [#s1-7]", "product merevinn #s1-7",
          "clear merevinn [#s1-7]"}},
        {"tray refuses the cooked product",
         "level:getTray(hero):commitIngredient(hero, src7)",
         "src6",
         true,
         {"commit merevinn [#s1-7]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (std::string(c.name).rfind("no button", 0) == 0) {
            for (const char* b : {"b1", "b2", "b3"})
                busy(b, "#s1-8.ready");
        }
        run(c.prepare);
        clickAndWork(c.source, 1000);
        EXPECT_EQ(of("tray"), c.trayLines);
        Strings anims = of("anim");
        bool shook = std::find(anims.begin(), anims.end(), "merevinn shakeno") != anims.end();
        EXPECT_EQ(shook, c.shakes);
        EXPECT_TRUE(of("throw").empty());
    }
}

TEST_F(Cooking, ACommitWithNoFreeButtonLeftFailsAndKeepsTheIngredients) {
    game().clickOn("src6");
    game().advance(100);  // working
    for (const char* b : {"b1", "b2", "b3"})
        busy(b, "#s1-8.ready");
    game().advance(400);
    EXPECT_EQ(text("level:getTray(hero):getCurrentIngredients(hero)"), "#s1-6");
    EXPECT_EQ(num("src6.stock"), 3);
    EXPECT_TRUE(of("throw").empty());
    EXPECT_EQ(text("oven:notify_onCommit({ actor = hero }, src6, '#s1-6', 0, 0)"), "false");
    // A name that is no product when cooked is not the cooker's to take.
    EXPECT_EQ(num("select('#', oven:notify_onCommit({ actor = hero }, src6, '#s1-9', 0, 0))"), 0);
}

TEST_F(Cooking, DummyProductsKeepTheButtonsName) {
    run("oven.dummyProducts = true; b1.ingredientName = '#s1-8.ready'");
    clickAndWork("src6", 1000);
    EXPECT_EQ(text("b1.ingredientName"), "#s1-8.ready");
    EXPECT_EQ(text("b1.state"), "prepare");
    EXPECT_EQ(text("oven:notify_getIngredientNameForHints(src6)"), "#s1-6");
}

TEST_F(Cooking, AnActorWithoutATrayFailsTheAssertion) {
    std::string expected = "Actor '" + text("overlay") + "' does not have a tray!";
    EXPECT_EQ(errorOf([&] { run("oven:notify_onWorkStart(src6, { actor = overlay })"); }),
              expected);
    EXPECT_EQ(errorOf([&] { run("oven:notify_onWorkStart(src6)"); }),
              "notify_onWorkStart needs the work task");
    EXPECT_EQ(errorOf([&] { run("getClass('Cooker').getAvailableButton(1)"); }),
              "getAvailableButton must be called on a cooker");
    EXPECT_EQ(text("oven:handleButtonCommit(1, nil, '#s1-6.ready', 0, 0)"), "false");
}

// ---- searches ----

TEST_F(Cooking, TheMakerSearchPrefersAnAvailableButtonThenTheLastPreparingOne) {
    struct Case {
        const char* name;
        const char* prepare;
        const char* wanted;
        const char* found;
    };
    const Case cases[] = {
        {"available before preparing", "busy(b1); busy(b2); b2.state = 'available'; busy(b3)",
         "#s1-6.ready", "b2"},
        {"last preparing", "busy(b1); busy(b2)", "#s1-6.ready", "b2"},
        {"the feeding source", "", "#s1-6.ready", "src6"},
        {"no suffix at the end", "busy(b1)", "#s1-6", "nil"},
        {"the suffix is plain text", "busy(b1, '#s1-6xready')", "#s1-6xready", "nil"},
        {"the base is plain text", "busy(b1, '#s6.ready'); b1.state = 'available'", "#s6.ready",
         "b1"},
        {"a pattern-like base finds nothing", "busy(b1, '#s6.ready'); b1.state = 'available'",
         "#s1-6.ready", "src6"},
        {"inactive buttons do not count", "b1.ingredientName = '#s1-7.ready'", "#s1-7.ready",
         "src7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        run(R"(function busy(b, name)
                   b.ingredientName = name or "#s1-6.ready"; b.state = "prepare"
               end)");
        run(c.prepare);
        Value found =
            eval(std::string("oven:getObjectThatCanMakeIngredient('") + c.wanted + "', {})");
        EXPECT_EQ(found.isNil() ? "nil"
                                : text(std::string("oven:getObjectThatCanMakeIngredient('") +
                                       c.wanted + "', {}).name"),
                  c.found);
    }
    run("oven.productAppend = ''");
    EXPECT_TRUE(eval("oven:getObjectThatCanMakeIngredient('#s1-6', {})").isNil());
}

TEST_F(Cooking, TheUseChainOfAButtonRunsUpToItsFeedingSource) {
    EXPECT_EQ(text("oven:getObjectInUseChainOf(b1, '#s1-6.ready').name"), "src6");
    EXPECT_TRUE(eval("oven:getObjectInUseChainOf(src6, '#s1-6.ready')").isNil());
    // The button's own chain finds the feeder through the cooker.
    EXPECT_EQ(text("b2:getFirstObjectInUseChain('#s1-6.ready').name"), "src6");
}

// ---- the cider press and the tap button ----

TEST_F(Cooking, TheCiderPressFinishesItsStrokeBeforeItStops) {
    EXPECT_EQ(num("press.topY"), 300);
    EXPECT_EQ(num("press.bottomY"), 350);
    EXPECT_EQ(num("press.pressState"), num("getClass('CiderPress').STOPPED"));
    game().advance(16);
    EXPECT_EQ(num("press.y"), 300);  // stopped: no motion

    run("pb.state = 'prepare'");  // its button starts preparing: the press moves
    EXPECT_EQ(num("press.pressState"), 1);
    std::vector<double> ys;
    for (int i = 1; i <= 60; ++i) {
        if (i == 13) run("pb.state = 'available'");  // halfway down
        game().advance(i % 2 ? 16 : 1000, 1000);     // the time does not scale it
        ys.push_back(num("press.y"));
    }
    EXPECT_EQ(ys[0], 302);
    EXPECT_EQ(ys[24], 350);  // the bottom after 25 frames
    EXPECT_EQ(ys[25], 350);  // turned round there
    EXPECT_EQ(ys[26], 348);
    EXPECT_EQ(ys[50], 300);
    EXPECT_EQ(num("press.pressState"), 0);
    EXPECT_EQ(ys[51], 300);  // passed the top: stopped there
    EXPECT_EQ(ys[59], 300);
    EXPECT_EQ(num("press.speedY"), 2);  // the next stroke starts downwards
    // The press answers preparing and available itself; decay and deactivation pass on.
    run("pb.state = 'decay'; pb.state = 'inactive'");
    EXPECT_EQ(log, (Strings{"overlay status_onDecay pb", "overlay status_onDeactivate pb"}));

    // The level's tick moves it too.
    run("press:movePress()");
    game().advance(48, 16);
    EXPECT_EQ(num("press.y"), 306);
}

TEST_F(Cooking, ATapButtonFollowsItsCookersDeactivation) {
    run("tap:status_onDeactivate(b1)");
    EXPECT_FALSE(eval("tap.visible").truthy());
    EXPECT_FALSE(eval("tap.clickable").truthy());
    run("tap.activateOnBecomeAvailable = true; tap:status_onDeactivate(b1)");
    EXPECT_TRUE(eval("tap.visible").truthy());
    EXPECT_TRUE(eval("tap.clickable").truthy());

    // As the cooker button of a cooker, told when one of its buttons deactivates.
    run("tap.activateOnBecomeAvailable = nil; tap.visible = true; oven.cookerButton = tap");
    run("b2.state = 'inactive'");
    EXPECT_FALSE(eval("tap.visible").truthy());

    struct Case {
        const char* state;
        bool clickable;
        int stock;
        bool usable;
    };
    for (Case c : {Case{"inactive", true, 1, true}, Case{"available", true, 1, true},
                   Case{"prepare", true, 1, false}, Case{"inactive", false, 1, false},
                   Case{"available", true, 0, false}}) {
        SCOPED_TRACE(std::string(c.state) + (c.clickable ? " clickable " : " ") +
                     std::to_string(c.stock));
        run(std::string("tap.state = '") + c.state + "'; tap.clickable = " +
            (c.clickable ? "true" : "false") + "; tap.stock = " + std::to_string(c.stock));
        EXPECT_EQ(eval("tap:canBeUsedInChain()").truthy(), c.usable);
    }
}
