/*
 * Plays product sources in a scripted fixture level: a click starts a work, the work commits an
 * ingredient to the protagonist's tray or to a notify object, and stock, state and displayed stock
 * follow. Cases change the level through run, let time pass with clickAndWork or advance, and then
 * read properties and the engine's records, taken by kind with of. Probe objects note the status
 * calls in order and can answer them, which shows who is told and what an answer stops. Two
 * smaller fixtures at the end cover the product name rule and the work duration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The fixture level of product sources; the two status probes note every status call they get
// (fractions apart) and answer what `answers["<probe>:<hook>"]` holds.
struct Sources : testsupport::FixtureLevel {
    // Kept apart from log because a timed source reports its fraction on each tick, which would
    // swamp the exact lists compared against log.
    Strings fractions;
    size_t challengesAtLastNote = 0;  // what the level's challenge manager had heard by then

    // The count is taken while the note is being made, so a case can tell whether the challenge
    // manager was told before or after the probe.
    void noted(std::string line) override {
        challengesAtLastNote = of("challenge").size();
        (line.find("Fraction") != std::string::npos ? fractions : log).push_back(line);
    }

    // A fresh level; the tables of cases start each case on one.
    void SetUp() override {
        // Order matters: the probe class and its hooks must stand before the level is loaded,
        // because dial and dial2 are made from it. A hook without an answers entry returns nil,
        // which lets the source carry on; extra is tested against nil, so a false still gets
        // noted.
        newGame();
        engine::deriveScriptClass(st(), "Probe", "Sprite");
        run(R"(
            answers = {}
            local Probe = getClass("Probe")
            local hooks = { "status_onStartPreparing", "status_onBecomeAvailable",
                            "status_onDecay", "status_onDeactivate", "status_onDisplayStockChange",
                            "status_onWorkStart", "status_onWorkFinish",
                            "status_onUpdateStatusFraction" }
            for _, h in ipairs(hooks) do
                Probe[h] = function(self, source, extra)
                    if extra ~= nil then
                        note(self.name, h, source.name, extra)
                    else
                        note(self.name, h, source.name)
                    end
                    return answers[self.name .. ":" .. h]
                end
            end
        )");
        loadLevel("script/levels/sources_fixture",
                  {"dial", "dial2", "src6", "src4", "src7", "single", "giver", "shelf", "timed",
                   "feeder", "sink"});
        fractions.clear();
    }

    // 1000 ms outlasts the 300 ms of an ordinary work, so both commit and finish are past when
    // this returns.
    void clickAndWork(const char* name) {
        game().clickOn(name);
        game().advance(1000);
    }
};

// ---- the compound on the protagonist's tray ----

TEST_F(Sources, TwoSourcesBuildACompoundAndStockDropsOnlyWhenItCompletes) {
    // The first take leaves an unfinished compound and costs nothing. The second completes
    // "#s1-6#s1-4", and at that moment src6 goes from 3 to 2 and src4 from 2 to 1; the product's
    // source is the one that finished it.
    clickAndWork("src6");
    EXPECT_EQ(num("src6.stock"), 3);  // "#s1-6" alone is no product: nothing paid yet
    EXPECT_EQ(text("level:getTray(hero):getCurrentIngredients(hero)"), "#s1-6");
    clickAndWork("src4");
    EXPECT_EQ(num("src6.stock"), 2);
    EXPECT_EQ(num("src4.stock"), 1);
    EXPECT_EQ(num("#level:getTray(hero).products"), 1);
    EXPECT_EQ(text("level:getTray(hero).products[1].name"), "#s1-6#s1-4");
    EXPECT_EQ(text("level:getTray(hero).products[1].source.name"), "src4");
    EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
    // In brackets is the compound at the time of the call: a commit shows it with the new
    // ingredient added, and the clear follows the product made from it.
    EXPECT_EQ(of("tray"), (Strings{"start merevinn #s1-6 300", "commit merevinn [#s1-6]",
                                   "start merevinn #s1-4 300", "commit merevinn [#s1-6#s1-4]",
                                   "product merevinn #s1-6#s1-4", "clear merevinn [#s1-6#s1-4]"}));
    // The probes of src6 heard its work; the unfinished compound gave the finish no success
    // value. They heard the stock drop at the second commit.
    EXPECT_EQ(log, (Strings{"dial status_onWorkStart src6 300", "dial2 status_onWorkStart src6 300",
                            "dial status_onWorkFinish src6", "dial2 status_onWorkFinish src6",
                            "dial status_onDisplayStockChange src6",
                            "dial2 status_onDisplayStockChange src6"}));
}

TEST_F(Sources, AFullTrayRefusesOnlyTheTakeThatWouldFinishAProduct) {
    struct Case {
        const char* source;
        bool works;
    };
    // Two products fill the tray. "#s1-7" is a product by itself and would need a place, so its
    // take is refused with a blink and a hint; "#s1-6" merely starts a compound and needs none
    // yet.
    for (Case c : {Case{"src7", false}, Case{"src6", true}}) {
        SCOPED_TRACE(c.source);
        SetUp();
        run(R"(local tray = level:getTray(hero)
               tray:commitProduct(hero, "#s1-7", { x = 0, y = 0 }, src7)
               tray:commitProduct(hero, "#s1-7", { x = 0, y = 0 }, src7))");
        ASSERT_TRUE(eval("level:getTray(hero).full").truthy());
        // Drops what commitProduct recorded, since the refusal is judged by the tray records that
        // follow.
        game().engine().records.clear();
        clickAndWork(c.source);
        bool refused = !of("tray").empty() && of("tray").back() == "blink tray";
        EXPECT_EQ(!refused, c.works);
        EXPECT_EQ(of("hint") == Strings{"trayFull"}, !c.works);
        EXPECT_EQ(num("#level:getTray(hero).products"), 2);
        if (c.works) {
            EXPECT_EQ(text("level:getTray(hero):getCurrentIngredients(hero)"), "#s1-6");
        }
    }
}

TEST_F(Sources, ARestockTargetIsFilledThroughTheNotifyObject) {
    clickAndWork("giver");
    EXPECT_EQ(num("shelf.stock"), 2);  // the giver is worth two units
    EXPECT_EQ(of("throw"), (Strings{"giver button#restock-a to 1000,800"}));
    // Nothing went onto the protagonist's tray and no compound stayed behind.
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
    EXPECT_EQ(num("shelf:getDisplayStock()"), 2);
    // Full and not allowed to overflow: the giver shakes its head and no work starts.
    game().engine().records.clear();
    clickAndWork("giver");
    EXPECT_EQ(num("shelf.stock"), 2);
    EXPECT_TRUE(of("throw").empty());
    EXPECT_EQ(of("anim"), (Strings{"merevinn idle", "merevinn shakeno", "merevinn idle"}));
}

TEST_F(Sources, AThrownUnitShowsOnlyWhenTheFlightLands) {
    game().clickOn("giver");
    game().advance(320);  // the work of 300 ms has just ended, the copy is in the air
    // Stock is raised at the commit and displayed stock at the landing, so the two differ for the
    // length of the throw.
    EXPECT_EQ(num("shelf.stock"), 2);
    EXPECT_EQ(num("shelf:getDisplayStock()"), 0);
    game().advance(600);
    EXPECT_EQ(num("shelf:getDisplayStock()"), 2);
}

TEST_F(Sources, ARestockTargetAllowedToOverflowIsFilledBeyondItsMaximum) {
    // The shelf starts at its maximum of 2, and the giver's two units go on top.
    run("shelf.allowRestockOverload = true; shelf.stock = 2");
    clickAndWork("giver");
    EXPECT_EQ(num("shelf.stock"), 4);
}

// ---- single-fire sources ----

TEST_F(Sources, ASingleFireSourceRefusesASecondClickAndFollowsItsStock) {
    // The first click already queues a work, so the second must add none. Once the stock is down
    // to 0 the source turns inactive by itself.
    game().clickOn("single");
    game().clickOn("single");
    EXPECT_EQ(num("single.workTaskCount"), 1);
    game().advance(2000);
    EXPECT_EQ(num("single.stock"), 0);
    EXPECT_EQ(text("single.state"), "inactive");
    EXPECT_EQ(num("#level:getTray(hero).products"), 1);
    EXPECT_EQ(of("state"), (Strings{"single inactive", "single inactive"}));
}

TEST_F(Sources, ANotifyObjectDecidesWhetherASingleFireSourceWorksAgain) {
    struct Case {
        const char* answer;
        double queued;
    };
    // The notify object's answer replaces the source's own rule in both directions: true queues
    // the second click too, false turns away even the first.
    for (Case c : {Case{"true", 2}, Case{"false", 0}}) {
        SCOPED_TRACE(c.answer);
        SetUp();
        run(std::string("single.notifyObject = dial; function dial:notify_allowWork() return ") +
            c.answer + " end");
        game().clickOn("single");
        game().clickOn("single");
        EXPECT_EQ(num("single.workTaskCount"), c.queued);
    }
}

// ---- states, timers and status objects ----

TEST_F(Sources, TheEngineTimesTheStatesAndReportsTheElapsedFraction) {
    // The three states last 1000, 500 and 400 ms, 1900 in all, so the 2500 ms advanced below run
    // through to inactive.
    run(R"(timed:setIngredientState("prepare", false))");
    game().advance(500, 100);
    EXPECT_NEAR(num("timed.timer.clampedFraction"), 0.5, 1e-9);
    EXPECT_NEAR(num("timed.timer.clampedTimeLeft"), 500, 1e-9);
    game().advance(2000, 100);
    EXPECT_EQ(of("state"),
              (Strings{"timed prepare", "timed available", "timed decay", "timed inactive"}));
    EXPECT_EQ(log,
              (Strings{"dial status_onStartPreparing timed", "dial status_onBecomeAvailable timed",
                       "dial status_onDecay timed", "dial status_onDeactivate timed"}));
    // The fractions start over with each state: entries 0 to 9 are preparing, 10 to 14 available
    // and 15 to 18 decaying.
    ASSERT_EQ(fractions.size(), 19u);  // ten ticks preparing, five available, four decaying
    EXPECT_EQ(fractions[0], "dial status_onUpdateStatusFraction timed 0.1");
    EXPECT_EQ(fractions[9], "dial status_onUpdateStatusFraction timed 1");
    EXPECT_EQ(fractions[18], "dial status_onUpdateStatusFraction timed 1");
    EXPECT_FALSE(eval("timed.timer.active").truthy());  // inactive has no timer
}

TEST_F(Sources, OnlyATimedPreparationBlinks) {
    // The replacement sits on this one source and notes instead of blinking. Setting available by
    // hand must leave it uncalled; running out the preparation calls it once.
    run(R"(function timed:doAvailableBlink() note("blink") end
           timed.state = "available")");
    EXPECT_EQ(std::count(log.begin(), log.end(), "blink"), 0);  // made available directly
    run(R"(timed.state = "prepare")");
    game().advance(1100, 100);
    EXPECT_EQ(std::count(log.begin(), log.end(), "blink"), 1);
}

TEST_F(Sources, AStatusAnswerToBecomingAvailableLeavesTheSourceAsItWas) {
    // What a source does on becoming available is set up to leave a trace: it is invisible, notes
    // a blink, would tell the shelf and would process itself. The probe's false stops all of
    // these, while the state itself still changes.
    run(R"(function shelf:notify_onBecomeAvailable() note("told") end
           function giver:doAvailableBlink() note("blink") end
           giver.autoProcessOnBecomeAvailable = true
           giver.prepareDuration = 100
           giver.state = "prepare"
           giver.visible = false)");
    run("giver.statusObjects = { dial }; answers['dial:status_onBecomeAvailable'] = false");
    game().advance(200, 50);
    EXPECT_EQ(text("giver.state"), "available");
    EXPECT_FALSE(eval("giver.visible").truthy());
    EXPECT_EQ(num("shelf.stock"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "blink"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "told"), 0);
}

TEST_F(Sources, AReadyProductIsAutoProcessedIntoTheNotifyObjectsStock) {
    // Auto-processing delivers one unit, whereas a worked giver brings two. The unit counts in
    // stock at once and shows after the 300 ms throw, and the giver goes inactive without a click.
    run(R"(function shelf:notify_onBecomeAvailable() note("told") end
           giver.autoProcessOnBecomeAvailable = true
           giver.throwDuration = 300
           giver.prepareDuration = 100
           giver.state = "prepare")");
    game().advance(150, 50);
    EXPECT_EQ(num("shelf.stock"), 1);
    EXPECT_EQ(num("shelf:getDisplayStock()"), 0);
    EXPECT_EQ(text("giver.state"), "inactive");
    EXPECT_EQ(std::count(log.begin(), log.end(), "told"), 1);
    game().advance(400, 50);
    EXPECT_EQ(num("shelf:getDisplayStock()"), 1);
}

TEST_F(Sources, ANotifyObjectsWorkStartAnswerSkipsTheAvailabilityCheck) {
    struct Case {
        const char* answer;
        bool works;
    };
    // src7 is still preparing, so its own check would refuse. True gets the work through
    // regardless; nil leaves the matter to that check, which turns the click down without a head
    // shake.
    for (Case c : {Case{"false", false}, Case{"true", true}, Case{"nil", false}}) {
        SCOPED_TRACE(c.answer);
        SetUp();
        run(std::string("src7.notifyObject = dial; src7.state = 'prepare'; "
                        "function dial:notify_onWorkStart() return ") +
            c.answer + " end");
        game().engine().records.clear();
        clickAndWork("src7");
        Strings anims = of("anim");
        EXPECT_EQ(std::find(anims.begin(), anims.end(), "merevinn shakeno"), anims.end());
        EXPECT_EQ(num("#level:getTray(hero).products") == 1, c.works);
    }
}

TEST_F(Sources, AClickDuringAGestureDragStartsNoWork) {
    // The click is used up by clearing the flag: no work follows, and no sound is played.
    run("level.draggingObject = true");
    game().clickOn("src7");
    EXPECT_FALSE(eval("level.draggingObject").truthy());
    game().advance(1000);
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_TRUE(of("sound").empty());
}

TEST_F(Sources, ANotifyObjectMayTakeTheClick) {
    run("src7.notifyObject = dial; function dial:notify_onClick(source) note('click', source.name) "
        "return false end");
    clickAndWork("src7");
    EXPECT_EQ(log, (Strings{"click src7"}));
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
}

TEST_F(Sources, ARestockedSingleFireSourceBecomesAvailableAgain) {
    clickAndWork("single");
    EXPECT_EQ(text("single.state"), "inactive");
    // Stock put back into an empty single-fire source has to undo the inactive state that running
    // out caused, or it would stay out of use.
    run("single:incStock(1, true)");
    EXPECT_EQ(text("single.state"), "available");
}

TEST_F(Sources, StatusAnswersStopTheStateCallsButNotTheStockCallOnFalse) {
    struct Case {
        const char* hook;
        const char* answer;
        const char* trigger;
        bool secondTold;
    };
    // dial is asked before dial2. For state calls an answer other than nil, false and 0 included,
    // keeps dial2 from being told. For the stock call false lets it go on and true stops it.
    for (Case c : {Case{"status_onStartPreparing", "false", "src6.state = 'prepare'", false},
                   Case{"status_onDecay", "false", "src6.state = 'decay'", false},
                   Case{"status_onDeactivate", "0", "src6.state = 'inactive'", false},
                   Case{"status_onBecomeAvailable", "nil", "src6.state = 'available'", true},
                   Case{"status_onDisplayStockChange", "false", "src6:incDisplayStock(1)", true},
                   Case{"status_onDisplayStockChange", "true", "src6:incDisplayStock(1)", false}}) {
        SCOPED_TRACE(std::string(c.hook) + " " + c.answer);
        SetUp();
        run(std::string("answers['dial:") + c.hook + "'] = " + c.answer + "; " + c.trigger);
        bool told = std::find(log.begin(), log.end(), std::string("dial2 ") + c.hook + " src6") !=
                    log.end();
        EXPECT_EQ(told, c.secondTold);
    }
}

TEST_F(Sources, AStatusAnswerToPreparingSkipsTheSourcesOwnLook) {
    // The challenge manager is told before the probes, and the source plays its own prepare
    // animation provided that no probe answered. With the answer back at nil, the same state
    // change plays it.
    run("answers['dial:status_onStartPreparing'] = false; src6.state = 'prepare'");
    EXPECT_TRUE(of("anim").empty());
    EXPECT_EQ(log, (Strings{"dial status_onStartPreparing src6"}));
    EXPECT_EQ(of("challenge"), (Strings{"onStartPreparing #s1-6"}));
    EXPECT_EQ(challengesAtLastNote, 1u);  // the manager heard of it before the dial
    run("answers['dial:status_onStartPreparing'] = nil; src6.state = 'prepare'");
    EXPECT_EQ(of("anim"), (Strings{"src6 prepare"}));
}

// ---- work start checks ----

TEST_F(Sources, TheWorkStartChecks) {
    struct Case {
        const char* setup;
        const char* source;
        const char* sound;  // "" for none
        bool wrong;         // the protagonist shakes its head
        bool commits;
    };
    // Units already held in the compound count against the stock, so one src6 unit cannot serve
    // twice in "#s1-6#s1-6". A source that is still preparing is passed over in silence, while
    // missing stock, blocked work and an impossible compound bring the head shake.
    for (Case c : {
             Case{"", "src7", "", false, true},
             Case{"src4.stock = 0", "src4", "no_stock:sound", true, false},
             Case{"src7.state = 'prepare'", "src7", "", false, false},
             Case{"src7.blockWork = true", "src7", "", true, false},
             Case{"src4.stock = 1; level:getTray(hero):commitIngredient(hero, src4)", "src4", "",
                  true, false},  // "#s1-4#s1-4" is neither a product nor a start
             Case{"src6.stock = 1; level:getTray(hero):commitIngredient(hero, src6)", "src6",
                  "no_stock:sound", true, false},  // a second "#s1-6" needs two units
         }) {
        SCOPED_TRACE(c.setup);
        SetUp();
        run(c.setup);
        // commitIngredient in a setup records a commit of its own, which would otherwise be taken
        // for one made by the click.
        game().engine().records.clear();
        clickAndWork(c.source);
        Strings sounds = of("sound");
        bool noStock = std::find(sounds.begin(), sounds.end(),
                                 "no_stock:sound " + std::string(c.source)) != sounds.end();
        EXPECT_EQ(noStock, std::string(c.sound) == "no_stock:sound");
        Strings anims = of("anim");
        EXPECT_EQ(std::find(anims.begin(), anims.end(), "merevinn shakeno") != anims.end(),
                  c.wrong);
        Strings tray = of("tray");
        bool committed = false;
        for (const std::string& t : tray)
            committed |= t.rfind("commit", 0) == 0;
        EXPECT_EQ(committed, c.commits);
    }
}

TEST_F(Sources, AStartOfCompoundSourceDiscardsTheCompoundEvenWhenItDoesNotWork) {
    // The discard does not depend on src4 being ready: it is still preparing and gives nothing,
    // its stock stays at 2, and yet "#s1-6" is gone.
    run(R"(level:getTray(hero):commitIngredient(hero, src6)
           src4.mustBeStartOfCompound = true
           src4.state = "prepare")");
    clickAndWork("src4");
    EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
    EXPECT_EQ(num("src4.stock"), 2);
}

TEST_F(Sources, AStockThatRanOutBeforeTheCommitIsNotLoweredFurther) {
    // At 100 ms the 300 ms work is not over, so the stock vanishes between the click and the
    // commit. The product is still made; src4 stays at 0 rather than going to -1, and src6 pays
    // its unit as usual.
    run("level:getTray(hero):commitIngredient(hero, src6); src4.stock = 1");
    game().clickOn("src4");
    game().advance(100);
    run("src4.stock = 0");
    game().advance(900);
    EXPECT_EQ(num("src4.stock"), 0);
    EXPECT_EQ(num("src6.stock"), 2);
    EXPECT_EQ(text("level:getTray(hero).products[1].name"), "#s1-6#s1-4");
}

TEST_F(Sources, TheLastIngredientsNotifyObjectTakesTheCompound) {
    // True from notify_onCommit means taken: the compound skips the tray and src4's own stock
    // stays at 2. What src6 owes for the earlier take is settled all the same.
    run(R"(function dial:notify_onCommit(task, source, name) note("took", name) return true end
           src4.notifyObject = dial
           level:getTray(hero):commitIngredient(hero, src6))");
    clickAndWork("src4");
    EXPECT_NE(std::find(log.begin(), log.end(), "took #s1-6#s1-4"), log.end());
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_EQ(num("src6.stock"), 2);  // the earlier ingredient still paid for its take
    EXPECT_EQ(num("src4.stock"), 2);
}

TEST_F(Sources, ANotifyObjectAnsweringFalseFromTheCommitKeepsTheCompound) {
    // False leaves the ingredient in the compound, no product comes of it, and the status objects
    // get false as the finish's success value.
    run(R"(function dial:notify_onCommit() return false end
           src6.notifyObject = dial)");
    clickAndWork("src6");
    EXPECT_EQ(text("level:getTray(hero):getCurrentIngredients(hero)"), "#s1-6");
    EXPECT_NE(std::find(log.begin(), log.end(), "dial status_onWorkFinish src6 false"), log.end());
}

TEST_F(Sources, DummyProductsAreNamedAfterTheSourceAlone) {
    // With dummyProducts the compound on the tray is left out of the name, so "#s1-6" followed by
    // src7 gives plain "#s1-7"; switched off, the same two takes give "#s1-6#s1-7".
    run(R"(level:getTray(hero):commitIngredient(hero, src6)
           src7.dummyProducts = true)");
    clickAndWork("src7");
    EXPECT_EQ(text("level:getTray(hero).products[1].name"), "#s1-7");
    run("src7.dummyProducts = false; level:getTray(hero):commitIngredient(hero, src6)");
    clickAndWork("src7");
    EXPECT_EQ(text("level:getTray(hero).products[2].name"), "#s1-6#s1-7");
}

TEST_F(Sources, AnActorWithoutATrayIsReported) {
    EXPECT_EQ(errorOf([&] { run("src6:allowIngredientWork(dial)"); }),
              "Actor '" + st().toString(eval("dial")) + "' does not have a tray!");
}

TEST_F(Sources, AProductRemovedFromTheTrayComesBackToItsSource) {
    // The sources' answers to the level's removal chain are kept.
    run(R"(src6.removeTrayHandler = "self"
           src6.worth = 2
           for _, src in ipairs({ src6, src4 }) do
               local own = src.onRemoveProductFromTray
               src.onRemoveProductFromTray = function(self, tray, product)
                   handled, goOn = own(self, tray, product)
                   return handled, goOn
               end
           end)");
    // Four takes build two products and use up src6's three units, one of them in the product
    // finished by src4.
    for (const char* name : {"src6", "src6", "src6", "src4"})
        clickAndWork(name);  // "#s1-6#s1-6" from src6, then "#s1-6#s1-4" from src4
    EXPECT_EQ(text("level:getTray(hero).products[1].source.name"), "src6");
    EXPECT_EQ(num("src6.stock"), 0);
    // Made inactive so that the return is seen to bring the source back into preparation. The
    // stock then rises from 0 by 2, the worth set above.
    run("src6.state = 'inactive'");
    game().clickOnTrayProduct("merevinn", 1);
    // The wrapper sets handled and goOn without local, which makes them globals that eval can
    // read.
    EXPECT_TRUE(eval("handled").truthy());
    EXPECT_TRUE(eval("goOn").isFalse());
    EXPECT_EQ(num("src6.stock"), 2);
    EXPECT_EQ(num("src6:getDisplayStock()"), 2);
    EXPECT_EQ(text("src6.state"), "prepare");
    // The remaining product moves up to place 1, which is why the second click uses the same
    // index.
    EXPECT_EQ(num("#level:getTray(hero).products"), 1);
    // src4 names no one to take its product back: the product is thrown away.
    game().clickOnTrayProduct("merevinn", 1);
    EXPECT_TRUE(eval("handled").isFalse());
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    Strings tray = of("tray");
    EXPECT_NE(std::find(tray.begin(), tray.end(), "remove #s1-6#s1-6 to src6"), tray.end());
    EXPECT_NE(std::find(tray.begin(), tray.end(), "remove #s1-6#s1-4 to -"), tray.end());
}

// ---- names, use chains and the maker query ----

TEST_F(Sources, NamesFromImages) {
    struct Case {
        const char* image;
        const char* name;
    };
    // The name runs from the first "#" up to an underscore, so a state suffix like "_decay" goes
    // and a compound like "#s2-6#s2-5" stays whole. Without a "#" the text is returned as it is.
    for (Case c : {Case{"button#s1-7", "#s1-7"}, Case{"button#s1-7_decay", "#s1-7"},
                   Case{"icon#s3-4_prepare", "#s3-4"}, Case{"product#s2-6#s2-5", "#s2-6#s2-5"},
                   Case{"#s3-4", "#s3-4"}, Case{"plain", "plain"}}) {
        EXPECT_EQ(text(std::string("src6:getIngredientNameFromResource('") + c.image + "')"),
                  c.name)
            << c.image;
    }
    EXPECT_EQ(text("src4.ingredientName"), "#s1-4");
    // Setting the ingredient keeps the "button" part of the animation name and swaps what follows.
    run("src6:setIngredientAndResource('#s9-1')");
    EXPECT_EQ(text("src6.baseAnimation"), "button#s9-1");
}

TEST_F(Sources, NameQueriesAskTheNotifyObject) {
    EXPECT_EQ(text("giver:getIngredientNameForTrayIcon()"), "");
    EXPECT_EQ(text("giver:getIngredientNameForLogic()"), "#restock-a");
    EXPECT_EQ(text("giver:getIngredientNameForHints()"), "#restock-a");
    EXPECT_EQ(text("src6:getIngredientNameForTrayIcon()"), "#s1-6");
    EXPECT_EQ(text("src6:listPossibleIngredients()[1]"), "#s1-6");
}

TEST_F(Sources, UseChainsAnswerWhichObjectCanMakeAProduct) {
    struct Case {
        const char* setup;
        const char* query;
        const char* answer;
    };
    // A false from the notify object ends the search, while nil falls back to the source itself.
    // In a use chain a sink that has stock but is still preparing blocks its feeder, and a
    // decaying feeder is not offered, so both give nil.
    for (Case c : {
             Case{"", "src6:getObjectThatCanMakeIngredient('#s1-6', {})", "src6"},
             Case{"", "src6:getObjectThatCanMakeIngredient('#s1-4', {})", "nil"},
             Case{"function sink:notify_getObjectThatCanMakeIngredient() return false end",
                  "feeder:getObjectThatCanMakeIngredient('#s2-1', {})", "nil"},
             Case{"function sink:notify_getObjectThatCanMakeIngredient() return nil end",
                  "feeder:getObjectThatCanMakeIngredient('#s2-1', {})", "feeder"},
             Case{"", "src6:getFirstObjectInUseChain('#s1-6')", "src6"},
             // The sink has no stock: it is neither usable nor blocking, its feeder is found.
             Case{"", "sink:getFirstObjectInUseChain('#s2-1')", "feeder"},
             Case{"sink.clickable = false; sink.stock = 1; sink.state = 'prepare'",
                  "sink:getFirstObjectInUseChain('#s2-1')", "nil"},
             Case{"feeder.state = 'decay'", "sink:getFirstObjectInUseChain('#s2-1')", "nil"},
         }) {
        SCOPED_TRACE(c.query);
        run(c.setup);
        Value v = eval(c.query);
        EXPECT_EQ(v.isNil() ? "nil" : st().toString(v.table()->get("name")), c.answer) << c.setup;
        // The reset comes last because v is a value of the present game and is read above; the
        // first row runs on the level from the regular SetUp.
        SetUp();
    }
}

}  // namespace

// ---- a product or the start of one ----

// A fresh room per case.
struct ProductRule : testsupport::FixtureLevel {};

TEST_F(ProductRule, ANameIsAStartOnlyWhereTheNextIngredientOrTheEndFollows) {
    struct Case {
        const char* source;
        const char* product;  // what lands on the tray; "" for a refused work
    };
    // "#s5-1" is the beginning of "#s5-10" as text, but what follows it there is the digit 0 and
    // neither another ingredient nor the end, so it does not count as a start and the work is
    // refused.
    for (Case c : {Case{"s5-1", ""}, Case{"s1-6", ""}, Case{"s5-10", "#s5-10"}}) {
        SCOPED_TRACE(c.source);
        newGame();
        loadLevel("script/levels/rule_fixture");
        game().clickOn(c.source);
        game().advance(1000);
        EXPECT_EQ(text("level:getTray(hero).products[1] and level:getTray(hero).products[1].name "
                       "or ''"),
                  c.product);
        EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
        // The level answers by the same rule.
        std::string name = std::string("'#") + c.source + "'";
        EXPECT_EQ(eval("level:isValidProductOrStart(" + name + ", false)").truthy(),
                  *c.product != '\0');
    }
}

// ---- the work's time through the object ----

struct WorkTime : testsupport::FixtureLevel {};

TEST_F(WorkTime, ALevelScriptsDurationOnOneSourceIsTheTimeItsWorkTakes) {
    struct Case {
        const char* source;
        int64_t notYet, done;  // ms after the click: still working, finished
    };
    // The two times bracket the moment the product appears, 150 ms wide for quick and 200 ms for
    // slow. The second advance covers the difference, as the clock runs on from the first.
    for (Case c : {Case{"quick", 250, 400}, Case{"slow", 1400, 1600}}) {
        SCOPED_TRACE(c.source);
        newGame();
        loadLevel("script/levels/duration_fixture");
        game().clickOn(c.source);
        game().advance(c.notYet);
        EXPECT_EQ(num("#level:getTray(hero).products"), 0);
        game().advance(c.done - c.notYet);
        EXPECT_EQ(num("#level:getTray(hero).products"), 1);
    }
}
