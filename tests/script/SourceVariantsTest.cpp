/*
 * Takes one fixture level of clickable sources through simulated time and clicks, and compares
 * what the scripts did with exact expectations. The tests read script values through `num`, `text`
 * and `eval`, engine records by kind through `of` and `saw`, and the lines that script hooks write
 * to `log` with `note`. GoogleTest runs `SetUp` before each test, so a test's `advance` calls add
 * up from a freshly loaded level. Records and notes pile up within a test, which is why some tests
 * clear them before the step they look at. The attend source comes first, then the tool source,
 * then the instant source.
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

// The fixture level of the source variants. `note` lines go to `log`; the receivers note the
// triggers handed to them.
struct Variants : testsupport::FixtureLevel {
    // The order matters: a new game first, then `Probe` with its noting handler, then the level,
    // so that the class is complete before any sprite is made from it. Two table-driven tests call
    // this again for each case, to undo what the case before changed.
    void SetUp() override {
        newGame();
        engine::deriveScriptClass(st(), "Probe", "Sprite");
        run(R"(getClass("Probe").handleTrigger = function(self, kind, meta)
                   note(self.name, kind, meta.name)
               end)");
        loadLevel("script/levels/variants_fixture",
                  {"kettle", "stove", "pot", "pan", "tongs", "grill", "tap", "bell", "shelf",
                   "receiver", "receiver2"});
    }

    // Compares the whole record, so a line with an extra field is no match. It says nothing about
    // order or repetition; a test that cares about those compares the list from `of` itself.
    bool saw(const char* kind, const std::string& line) {
        Strings r = of(kind);
        return std::find(r.begin(), r.end(), line) != r.end();
    }
    // What the level's challenge manager heard of the sources' decays, deactivations and burns.
    Strings heard() {
        Strings out;
        // Walking the records on the outside keeps them in the order they happened, whichever call
        // they name. A record counts when it is the bare call, as "onHandsBurned", or the call
        // followed by a space, as "onDecay #s5-9"; the space keeps out longer names that merely
        // begin the same way.
        for (const std::string& r : of("challenge"))
            for (const char* call : {"onDecay", "onDeactivate", "onHandsBurned"})
                if (r == call || r.rfind(std::string(call) + " ", 0) == 0) out.push_back(r);
        return out;
    }
    Strings trayProducts() {
        Strings out;
        // Script lists count from 1, hence the loop's start. A null table ends the loop at once
        // and gives an empty list, but every entry has to be a table, since its name is read
        // without a check.
        Table* products = eval("level:getTray(hero).products").table();
        for (size_t i = 1; products && i <= products->length(); ++i)
            out.push_back(
                st().toString(products->rawgeti(static_cast<int64_t>(i)).table()->get("name")));
        return out;
    }
};

// ---- the attend source ----

TEST_F(Variants, TheAttendSourceStartsAvailableWhateverItsInitialState) {
    EXPECT_EQ(text("kettle.state"), "available");
    EXPECT_EQ(num("kettle.timer.duration"), 8000);
    EXPECT_EQ(num("kettle.hintArrowImportance"), 450);
    EXPECT_EQ(num("#stove.ingredientsToAttend"), 2);  // "nowhere" finds nothing
    EXPECT_EQ(text("stove.ingredientsToAttend[2].name"), "pan");
}

// The steps straddle the limits of the 8000 ms countdown: after 4900 ms there are 3100 left and no
// alert, after 5200 ms 2800 are left and it is up, after 7900 ms it is still the only one, and at
// 8100 ms the product has decayed.
TEST_F(Variants, TheAlertShowsOnceBeforeTheProductDecaysThenTheSourceAsksForTheHero) {
    game().advance(4900, 100);
    EXPECT_TRUE(of("overhead").empty());
    game().advance(300, 100);  // less than 3000 ms are left now
    EXPECT_EQ(of("overhead"), (Strings{"kettle icon_alert"}));
    EXPECT_TRUE(saw("sound", "alert:sound kettle"));
    EXPECT_TRUE(saw("anim", "kettle wobble"));
    EXPECT_TRUE(eval("kettle.attendAlertActive").truthy());
    EXPECT_TRUE(eval("kettle.overhead").isTable());
    game().advance(2700, 100);
    EXPECT_EQ(of("overhead").size(), 1u);  // once per countdown
    game().advance(200, 100);              // 8000 ms: the product decays
    EXPECT_EQ(text("kettle.state"), "decay");
    // The alert is taken down before the attend icon goes up, so "kettle off" stands between the
    // two.
    EXPECT_EQ(of("overhead"), (Strings{"kettle icon_alert", "kettle off", "kettle icon_attend"}));
    EXPECT_TRUE(saw("sound", "attend:sound kettle"));
    EXPECT_TRUE(eval("kettle.clickable").truthy());
    // The hint arrow is not wanted yet while the product decays, only once the source has become
    // inactive.
    EXPECT_FALSE(eval("kettle:needsHintArrow()").truthy());
    game().advance(1000, 100);
    EXPECT_EQ(text("kettle.state"), "inactive");
    EXPECT_TRUE(eval("kettle:needsHintArrow()").truthy());
    EXPECT_EQ(text("kettle:getIngredientNameForTrayIcon()"), "");
}

TEST_F(Variants, TheAttendSourcesDeactivationReportsNothing) {
    run("kettle.statusObjects = { receiver }");
    // The hook would write to `log`, so the empty log below shows that it was not called.
    run(R"(function receiver:status_onDeactivate() note("status told") end)");
    // Both flags are cleared before the state changes; they can be true at the end only because
    // going inactive set them again.
    run("kettle.visible = false; kettle.clickable = false; kettle.state = 'inactive'");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(eval("kettle.visible").truthy());
    EXPECT_TRUE(eval("kettle.clickable").truthy());
}

TEST_F(Variants, ADecayedAttendSourceIsPreparedAgainByTheHeroAndGivesNothing) {
    game().advance(9100, 100);
    ASSERT_EQ(text("kettle.state"), "inactive");
    // The change from alert to attend icon has already left a "kettle off" among the records.
    // Without clearing them, the check for it below would pass even if the click hid nothing.
    game().engine().records.clear();
    game().clickOn("kettle");
    game().advance(100, 50);
    EXPECT_EQ(text("kettle.state"), "prepare");
    EXPECT_TRUE(eval("kettle.isPreparing").truthy());
    EXPECT_TRUE(saw("anim", "merevinn work"));
    EXPECT_TRUE(saw("overhead", "kettle off"));
    EXPECT_FALSE(eval("kettle.attendAlertActive").truthy());
    game().advance(800, 50);
    EXPECT_EQ(text("kettle.state"), "available");      // its own preparation is shorter
    EXPECT_TRUE(eval("kettle.isPreparing").truthy());  // than the hero's work of 1000 ms
    game().advance(200, 50);
    EXPECT_FALSE(eval("kettle.isPreparing").truthy());
    EXPECT_EQ(text("kettle.state"), "available");
    EXPECT_TRUE(saw("hint", "done AttendIngredient kettle"));
    EXPECT_TRUE(trayProducts().empty());
    EXPECT_TRUE(of("tray").empty());
}

TEST_F(Variants, TheReparationTimeFollowsUpgradesAndTheActorsMultiplier) {
    // The decayed state makes the click a re-preparation, the work that the upgrade's 1500 ms
    // applies to. The wrapper reads the duration after the kettle's own `onWorkStart` has run, so
    // a change made there is included, and returns its answer so that the work goes on as usual.
    // `durations` is global because a later script call reads it.
    run(R"(player:addUpgrade({ upgradeGroup = "shop_room1_kettle",
             values = { { id = "actorPrepareDuration", object = "kettle", value = 1500 } } })
           kettle.state = "decay"
           durations = {}
           local start = kettle.onWorkStart
           kettle.onWorkStart = function(self, task)
               local answer = start(self, task)
               durations[#durations + 1] = task.duration
               return answer
           end)");
    game().clickOn("kettle");
    game().advance(50, 50);
    EXPECT_EQ(text("table.concat(durations, ',')"), "1500");
    EXPECT_EQ(text("kettle.state"), "prepare");
}

TEST_F(Variants, AnAvailableAttendSourceGivesItsProductAndRestartsItsCountdown) {
    // This leaves 2500 ms, below the 3000 at which the alert comes up, so there is an alert for
    // the take to hide.
    game().advance(5500, 100);
    ASSERT_TRUE(eval("kettle.attendAlertActive").truthy());
    game().clickOn("kettle");
    game().advance(50, 50);
    EXPECT_FALSE(eval("kettle.attendAlertActive").truthy());  // the take hides the alert
    EXPECT_TRUE(saw("overhead", "kettle off"));
    game().advance(500, 50);
    EXPECT_EQ(trayProducts(), (Strings{"#s5-1"}));
    EXPECT_EQ(text("kettle.state"), "available");
    // Without a restart only about 1950 ms would be left here: 8000 less the 5500 before the click
    // and the 550 since.
    EXPECT_GT(num("kettle.timer.clampedTimeLeft"), 7500);
    // No alert while it is worked on, and none again until its new countdown nears its end.
    game().advance(4000, 100);
    // The two are the first alert and its "off". More than 7500 ms were left before this step of
    // 4000, so over 3500 remain and the next alert is not due.
    EXPECT_EQ(of("overhead").size(), 2u);
}

TEST_F(Variants, ACancelledWorkHidesTheAlertAndRestartsTheCountdown) {
    game().advance(5000, 100);
    game().clickOn("kettle");
    game().advance(50, 50);
    // The flag is set by hand, so the check after it tests the cancelling itself and does not
    // depend on what the click did to the alert.
    run("kettle.attendAlertActive = true; taskSystem:cancelAllTasksFor(hero)");
    EXPECT_FALSE(eval("kettle.attendAlertActive").truthy());
    EXPECT_EQ(num("kettle.timer.time"), 0);
    // A cancelled re-preparation does not turn the next take into one.
    run("kettle.state = 'decay'");
    game().clickOn("kettle");
    game().advance(100, 50);
    ASSERT_TRUE(eval("kettle.isPreparing").truthy());
    run("taskSystem:cancelAllTasksFor(hero)");
    EXPECT_FALSE(eval("kettle.isPreparing").truthy());
}

TEST_F(Variants, LinkedSourcesArePreparedWithTheAttendSourceAndDecayWithIt) {
    EXPECT_EQ(text("stove:getIngredientNameForTrayIcon()"), "");
    game().clickOn("stove");
    game().advance(50, 50);
    // Re-prepared for its own preparation time although it was available.
    EXPECT_EQ(text("stove.state"), "prepare");
    EXPECT_EQ(text("pot.state"), "available");  // already going: left alone
    EXPECT_EQ(text("pan.state"), "prepare");
    EXPECT_TRUE(saw("anim", "merevinn work"));
    // 550 ms after the click the work is still going on, and 100 ms later it is over.
    game().advance(500, 50);
    EXPECT_TRUE(eval("stove.isPreparing").truthy());
    game().advance(100, 50);
    EXPECT_FALSE(eval("stove.isPreparing").truthy());
    EXPECT_EQ(text("stove.state"), "available");
    EXPECT_TRUE(saw("hint", "done stove lit"));
    EXPECT_TRUE(trayProducts().empty());
    EXPECT_EQ(text("stove:getIngredientNameForTrayIcon()"), "");

    // Hidden on purpose, so that finding the pot visible later proves that becoming inactive
    // showed it.
    run("pot.visible = false");
    game().engine().records.clear();
    log.clear();
    game().advance(5000, 100);  // the stove decays, and its linked sources with it
    EXPECT_TRUE(saw("state", "pot decay"));
    EXPECT_TRUE(saw("state", "pan decay"));
    game().advance(400, 100);
    EXPECT_EQ(text("pot.state"), "inactive");
    EXPECT_TRUE(eval("pot.visible").truthy());  // shown while inactive, nothing reported
    EXPECT_TRUE(log.empty());
    // Three decays and no "onDeactivate", although the pot is inactive by now: a linked source's
    // decay is reported, its deactivation is not.
    EXPECT_EQ(heard(), (Strings{"onDecay #s5-9", "onDecay #s5-2", "onDecay #s5-3"}));
}

TEST_F(Variants, WithoutShowInactiveButtonLinkedSourcesDeactivateAsPlainSources) {
    // The counterpart to the silent deactivation above. The flag is cleared before the decay is
    // set, so it already holds when the linked sources follow the stove.
    run("stove.showInactiveButton = false; stove.state = 'decay'");
    game().advance(400, 100);
    EXPECT_TRUE(saw("challenge", "onDeactivate #s5-2"));
}

// ---- the tool source ----

TEST_F(Variants, WithTheToolInHandTheFinalProductIsNamedWithoutTheTool) {
    game().clickOn("tongs");
    game().advance(500);
    EXPECT_EQ(text("level:getTray(hero):getCurrentIngredients(hero)"), "#s4-2");
    game().clickOn("grill");
    game().advance(600);
    // "#s4-2" holds a dash: read as a pattern it would not match, and the name would keep it.
    EXPECT_EQ(trayProducts(), (Strings{"#s4-5"}));
    // The finished product has used up one of the tongs; putting them down unused, as in the tap's
    // test, leaves the stock at 5.
    EXPECT_EQ(num("tongs.stock"), 4);
    EXPECT_FALSE(saw("anim", "merevinn burn"));
    EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
}

TEST_F(Variants, AFinalProductWorkedWithoutTheToolBurnsTheHands) {
    // Replacing the class's `showHint` turns each hint into a line in `log`. The hint is about the
    // missing tool, the tongs, not about the grill that was clicked.
    run(R"(getClass("IngredientButtonWithTool").showHint = function(hint)
               note("hint", hint.subject.name, hint.id)
           end)");
    game().clickOn("grill");
    game().advance(300, 50);
    EXPECT_FALSE(saw("anim", "merevinn burn"));
    EXPECT_TRUE(eval("grill.burnPending").truthy());
    game().advance(150, 50);  // the built work time has passed
    EXPECT_TRUE(saw("anim", "merevinn burn"));
    EXPECT_TRUE(saw("loop start", "sizzle:sound grill"));
    EXPECT_TRUE(eval("grill.burnedHands").truthy());
    EXPECT_EQ(log, (Strings{"hint tongs burnAnimation"}));
    game().advance(1800, 50);
    EXPECT_TRUE(trayProducts().empty());  // the work lasts 2000 ms longer
    // The burn adds 2000 ms to the built 400, so the work ends at 2400 ms: the tray is still empty
    // at 2250 and filled at 2550.
    game().advance(300, 50);
    EXPECT_EQ(trayProducts(), (Strings{"#s4-5"}));
    EXPECT_TRUE(saw("loop stop", "sizzle:sound grill"));
    EXPECT_EQ(heard(), (Strings{"onHandsBurned"}));
    EXPECT_FALSE(eval("grill.burnedHands").truthy());
    EXPECT_EQ(num("grill.workDuration"), 2400);
    // The next work starts from the settings as built.
    run("level:getTray(hero):commitIngredient(hero, tongs)");
    // The burnt work left `workDuration` at 2400. With the tongs now in the tray, the new work
    // must show 400 again, or each burn would lengthen the works after it.
    game().clickOn("grill");
    game().advance(50, 50);
    EXPECT_EQ(num("grill.workDuration"), 400);
}

TEST_F(Variants, ANonFinalToolSourcePutsTheToolDown) {
    game().clickOn("tongs");
    game().advance(500);
    game().clickOn("tap");
    game().advance(500);
    EXPECT_TRUE(saw("tray", "clear merevinn [#s4-2]"));
    EXPECT_EQ(trayProducts(), (Strings{"#s4-7"}));
    EXPECT_EQ(num("tongs.stock"), 5);  // the tool was never part of a product
}

TEST_F(Variants, AWorkThatDoesNotStartBurnsNothing) {
    run("grill.state = 'prepare'");
    game().clickOn("grill");
    // Longer than the 2400 ms of a whole burnt work, so a burn would have shown by now.
    game().advance(3000, 100);
    EXPECT_FALSE(saw("anim", "merevinn burn"));
    EXPECT_FALSE(eval("grill.burnedHands").truthy());
}

TEST_F(Variants, TheMethodsNeedTheirSource) {
    struct Case {
        const char* call;
        const char* message;
    };
    // Calling with a dot passes nil as the source itself, which each method has to refuse by its
    // own name. The last case has a source but lacks the task.
    for (Case c : {Case{"getClass('AttendIngredient').onTick(nil, 16)",
                        "onTick must be called on an attend source"},
                   Case{"getClass('IngredientButtonWithTool').onTick(nil, 16)",
                        "onTick must be called on a tool source"},
                   Case{"getClass('InstantIngredientButton').onClick(nil)",
                        "onClick must be called on an instant source"},
                   Case{"grill:onWorkStart(nil)", "onWorkStart needs the work task"}}) {
        EXPECT_EQ(errorOf([&] { run(c.call); }), c.message) << c.call;
    }
}

TEST_F(Variants, ToolSourceErrors) {
    // The receiver stands in as an actor without a tray. The message holds its printed form, so
    // the expected text is built from the same value at run time.
    EXPECT_EQ(errorOf([&] { run("grill:onWorkStart({ actor = receiver })"); }),
              "Actor '" + text("receiver") + "' does not have a tray!");
    // The missing tool is reported while the level loads, so this part needs a new game and a
    // level of its own.
    newGame();
    EXPECT_EQ(errorOf([&] { loadLevel("script/levels/toolless_grill_fixture"); }),
              "The tool source 'grill' finds no tool 'nowhere' in the room");
}

// ---- the instant source ----

TEST_F(Variants, AnInstantSourceRestocksItsNotifyObjectAtTheClick) {
    game().clickOn("bell");
    // The copy flies to the shelf, whose stock rises at once by the source's worth; the source
    // goes inactive, shows its floater, plays its sound and pays one unit of its own stock.
    EXPECT_EQ(
        game().recordLines({"throw", "stock", "state", "floater", "sound"}),
        (Strings{"throw: bell  to 1550,800", "stock: shelf stock=3 shown=0", "state: bell inactive",
                 "floater: generic align=center textId=RESTOCKED x=1150 y=700",
                 "sound: ding:sound bell", "stock: bell stock=1 shown=1"}));
    // The hero has no part in this: nothing reaches the tray and no task is made.
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_FALSE(eval("taskSystem:hasTaskFor(hero)").truthy());
    // At the click the shelf already had a stock of 3 but showed 0; the shown number catches up
    // when the copy lands.
    game().advance(500);
    EXPECT_EQ(num("shelf:getDisplayStock()"), 3);  // the copy has landed
}

TEST_F(Variants, TheParticleEffectIsAddedToTheLevelAtTheOffset) {
    game().clickOn(text("bell.name"));
    Table* effect = nullptr;
    Table* layer = level;
    // Walks the nodes below the level and keeps the last particle effect it meets. The assertion
    // after it must stop the test when there is none, as the pointer is used from there on.
    for (Table* t = platform::getNext(layer, layer); t; t = platform::getNext(t, layer))
        if (engine::derivesFrom(Value(t), "ParticleEffect")) effect = t;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(st().toString(effect->get("library")), "sparks");
    EXPECT_EQ(st().toString(effect->get("emitter")), "burst");
    EXPECT_EQ(effect->get("x").numberOr(0), 1155);
    EXPECT_EQ(effect->get("y").numberOr(0), 790);
    EXPECT_TRUE(effect->get("removeWhenFinished").truthy());
}

TEST_F(Variants, TheInstantSourceFiresItsTriggers) {
    struct Case {
        const char* setup;
        Strings heard;
    };
    // Each line gives who heard it, the trigger's name, then `trigger`, `loud` and `name` from its
    // meta. The level's own trigger comes first, then each object in turn, the level's line ahead
    // of the receiver's. `triggerParams` replaces the meta's `trigger`, so "bellRung" arrives with
    // "rang"; in the case where the params cannot be read as a table, "bellRung" stays and `loud`
    // is nil.
    const Strings all{"level bellRung rang true -", "level object rang true receiver",
                      "receiver object receiver", "level object rang true receiver2",
                      "receiver2 object receiver2"};
    for (const Case& c : {
             Case{"", all},
             Case{"bell.fireToLevel = false",
                  {"level object rang true receiver", "receiver object receiver",
                   "level object rang true receiver2", "receiver2 object receiver2"}},
             // Not a table literal: the meta stays as it is.
             Case{"bell.triggerParams = 'loud = '; bell.objectToTrigger3 = nil",
                  {"level bellRung bellRung nil -", "level object bellRung nil receiver",
                   "receiver object receiver"}},
             // Objects to trigger, but no trigger: nothing fires.
             Case{"bell.trigger = nil", {}},
         }) {
        SCOPED_TRACE(c.setup);
        // The log is compared as a whole, so each case relies on starting with an empty one and
        // with a bell that has not been clicked.
        SetUp();
        run(c.setup);
        // Wrapped after the case's setup and before the click. The call is handed on to the
        // level's own handler with all its arguments, so listening changes nothing in what
        // follows.
        run(R"(local base = level.handleTrigger
               level.handleTrigger = function(self, name, meta, ...)
                   note("level", name, meta.trigger, tostring(meta.loud), meta.name or "-")
                   return base(self, name, meta, ...)
               end)");
        game().clickOn(text("bell.name"));
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(Variants, TheInstantClickDependsOnItsStockNotItsState) {
    struct Case {
        const char* setup;
        double shelfStock;
        const char* state;
    };
    // A bell in "prepare" still restocks the shelf to 3, while one without stock does nothing.
    // Without a notify object the bell keeps its state and the shelf stays at 0, yet the sound is
    // played.
    for (Case c : {Case{"bell.state = 'prepare'", 3, "inactive"},
                   Case{"bell.stock = 0; bell.state = 'available'", 0, "available"},
                   Case{"bell.notifyObject = nil; bell.state = 'available'", 0, "available"}}) {
        SCOPED_TRACE(c.setup);
        SetUp();
        run(c.setup);
        game().engine().records.clear();
        game().clickOn("bell");
        EXPECT_EQ(num("shelf.stock"), c.shelfStock);
        EXPECT_EQ(text("bell.state"), c.state);
        // The expected sound is worked out from the setup's text: only a case containing "stock =
        // 0" is silent. A new case has to keep to that wording.
        EXPECT_EQ(saw("sound", "ding:sound bell"),
                  std::string(c.setup).find("stock = 0") == std::string::npos);
    }
}

TEST_F(Variants, AClickOnTheInstantSourceThroughTheInputActsAtOnce) {
    game().clickOn("bell");
    EXPECT_EQ(num("shelf.stock"), 3);
    // No time is advanced in this test, so the shelf's new stock cannot come from a finished work;
    // none was ever queued, and the usual click sound of a product stays out as well.
    EXPECT_EQ(num("bell.workTaskCount"), 0);
    EXPECT_FALSE(saw("sound", "product_clicked:sound bell"));
}

}  // namespace
