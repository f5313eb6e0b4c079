/*
 * Plays small levels in which one work source throws its product to several target objects, and
 * checks where the copies go and when they land. A test loads a level, clicks a source, advances
 * the simulated clock and then reads script values and the game's time-stamped records. Times are
 * compared relative to a record from the same run, such as the commit or the start of work, so the
 * time before it does not matter. The fishing tests add a shuffled bag of catches, which is why
 * the games are seeded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"
#include "vm/Build.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// A level of the multi-target fixtures; `note` collects lines for the spies.
struct MultiTargetLevel : testsupport::FixtureLevel {
    // Starts a new game each time, so a test can load again to drop the stocks, tray and records
    // of the game before. The fixed seed makes the random draws repeat from run to run.
    void load(const char* script, std::initializer_list<const char*> names) {
        newGame(platform::EngineOptions{.seed = 5});
        loadLevel(script, names);
    }

    // The time of the first record of that kind and text at or after `from`; -1 without one.
    int64_t timeOf(const char* kind, const std::string& textWanted, int64_t from = 0) {
        // Records are searched from the oldest on, so an earlier matching event hides a later one
        // unless `from` is raised or the records are cleared. With a base time of 0 or more, a
        // missing record gives a negative difference and cannot pass for an expected delay.
        for (const platform::Record& r : game().records())
            if (r.time >= from && r.kind == kind && r.text == textWanted) return r.time;
        return -1;
    }
    // Notes the image that each copy the source throws shows.
    void spyOnThrows(const char* source) {
        // The wrapper is set on this one object and keeps the earlier throwCopy in a local. It
        // notes self.image before passing everything on, so the log has the image at the moment of
        // the throw, even if the source takes its own image back straight afterwards.
        run(std::string("local s = ") + source +
            " local throw = s.throwCopy "
            "function s:throwCopy(...) note('throws', self.image) return throw(self, ...) end");
    }
};

struct MultiTargetSources : MultiTargetLevel {
    void SetUp() override {
        load("script/levels/multitarget_fixture",
             {"herbs", "salts", "mixer", "pump", "shelfA", "shelfB", "shelfC", "shelfD"});
    }
    // Works the source in 1 ms ticks, so the flights land on the exact millisecond.
    void work(const char* name, int64_t ms = 1500) {
        game().clickOn(name);
        game().advance(ms, 1);
    }
};

// Two rounds are played because the flight time grows from copy to copy: 300, 500 and 700 ms, a
// step of 200. If the source kept the last value instead of going back to 300, the second round
// would land late.
TEST_F(MultiTargetSources, ThreeTargetsAreRestockedOneAfterTheOtherFromTheFirstFlightTimeOn) {
    spyOnThrows("mixer");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Both rounds throw with the same texts, so timeOf would find the first round's throws if
        // the old records stayed. The log is compared as a whole and has to start empty too.
        game().engine().records.clear();
        log.clear();
        work("herbs");
        work("mixer");
        int64_t commit = timeOf("throw", "mixer  to 1000,500");
        ASSERT_GE(commit, 0);
        EXPECT_EQ(timeOf("throw", "mixer  to 1100,500"), commit);
        EXPECT_EQ(timeOf("throw", "mixer  to 1200,500"), commit);
        std::string n = std::to_string(round);
        // The stock rises at once, the shown stock when each copy lands.
        EXPECT_EQ(timeOf("stock", "shelfA stock=" + n + " shown=" + std::to_string(round - 1)),
                  commit);
        EXPECT_EQ(timeOf("stock", "shelfA stock=" + n + " shown=" + n) - commit, 300);
        EXPECT_EQ(timeOf("stock", "shelfB stock=" + n + " shown=" + n) - commit, 500);
        EXPECT_EQ(timeOf("stock", "shelfC stock=" + n + " shown=" + n) - commit, 700);
        EXPECT_EQ(log,
                  (Strings{"throws product#s4-7", "throws product#s4-8", "throws product#s4-9"}));
        EXPECT_EQ(text("mixer.image"), "button#s4-1");  // its own image again at once
        EXPECT_EQ(num("mixer.originalThrowDuration"), 300);
    }
    // shelfD is a target for salts and not for herbs, so it must stay empty here.
    EXPECT_EQ(num("shelfD.stock"), 0);
    EXPECT_EQ(num("herbs.stock"), 3);  // each finished product paid its herbs
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_TRUE(eval("level:getTray(hero):getCurrentIngredients(hero)").isNil());
}

TEST_F(MultiTargetSources, TheTargetsFollowWhatIsBeingMade) {
    struct Case {
        const char* first;  // the ingredient already on the tray; "" for none
        double a, d;        // stock of shelfA and shelfD afterwards
        bool onTray;        // the product went onto the tray
    };
    // Herbs on the tray send the product to shelfA and its fellows, salts send it to shelfD. With
    // no ingredient there is no target list to choose, and the product goes onto the tray without
    // a throw.
    for (Case c : {Case{"herbs", 1, 0, false}, Case{"salts", 0, 1, false}, Case{"", 0, 0, true}}) {
        SCOPED_TRACE(c.first);
        // Each case needs a new game, as stock and tray contents from the case before would spoil
        // the counts.
        SetUp();
        if (*c.first) work(c.first);
        work("mixer");
        EXPECT_EQ(num("shelfA.stock"), c.a);
        EXPECT_EQ(num("shelfD.stock"), c.d);
        EXPECT_EQ(num("#level:getTray(hero).products") == 1, c.onTray);
        if (c.onTray) {
            EXPECT_EQ(text("level:getTray(hero).products[1].name"), "#s4-1");
            EXPECT_TRUE(of("throw").empty());
        }
    }
}

TEST_F(MultiTargetSources, TargetListsAreResolvedAtLevelStartAndChosenPerActor) {
    EXPECT_EQ(num("#mixer.notifyObjects.herbs"), 3);
    EXPECT_EQ(num("#mixer.notifyObjects.salts"), 1);  // "nowhere" is skipped
    EXPECT_EQ(eval("mixer.notifyObjects.salts[1]"), eval("shelfD"));
    EXPECT_TRUE(eval("mixer:getNotifyObjects()").isNil());  // nothing on the tray
    EXPECT_TRUE(eval("mixer:getNotifyObject(hero)").isNil());
    // Puts the salts on the tray directly, without any work, so only the choice of targets is
    // under test.
    run("level:getTray(hero):commitIngredient(hero, salts)");
    EXPECT_EQ(eval("mixer:getNotifyObject(hero)"), eval("shelfD"));
    EXPECT_EQ(eval("mixer:getNotifyObjects()"), eval("mixer.notifyObjects.salts"));
    EXPECT_EQ(eval("pump:getNotifyObject()"), eval("shelfD"));    // its own product is a key
    EXPECT_EQ(text("mixer:getIngredientNameForTrayIcon()"), "");  // asked of shelfD
    EXPECT_EQ(text("mixer.dummyImageHolder.image"), "button#s4-1");
    EXPECT_FALSE(eval("mixer.dummyImageHolder.visible").truthy());
    // A full tray never stops the work.
    run("local tray = level:getTray(hero) for i = 1, 3 do tray:commitProduct(hero, '#s4-1', nil, "
        "herbs) end");
    // Makes sure the three products really filled the tray; otherwise the next check would prove
    // nothing.
    ASSERT_TRUE(eval("level:getTray(hero).full").truthy());
    EXPECT_TRUE(eval("mixer:checkTrayAvailable({ actor = hero })").truthy());
}

TEST_F(MultiTargetSources, AGivenMapIsKeptAndTheNumberedKeysAreAddedToACopy) {
    // Replaces the level that SetUp loaded.
    load("script/levels/multitarget_late", {"late", "shelfA", "shelfB", "shelfC"});
    EXPECT_EQ(text("lateTargetsBefore"), "nil");  // before level initialisation
    EXPECT_EQ(num("late.throwDuration"), 300);
    // The targets keep the order of their list, B, A, C, and not the order in which the level
    // names the shelves.
    EXPECT_EQ(text("late:getNotifyObjects()[1].name .. late:getNotifyObjects()[2].name .. "
                   "late:getNotifyObjects()[3].name"),
              "shelfBshelfAshelfC");
    // The list in the given map still has its one entry although the source now works with three,
    // so the additions went into a copy.
    EXPECT_EQ(num("#lateGiven['#s4-4']"), 1);
    EXPECT_TRUE(eval("late.notifyObjects['#nobody']").isNil());
}

TEST_F(MultiTargetSources, AnOwnFlightTimeAndWorthAreUsedForEveryCommit) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        game().engine().records.clear();
        work("pump");
        int64_t commit = timeOf("throw", "pump  to 1300,500");
        ASSERT_GE(commit, 0);
        // One commit of the pump is worth two: the shelf has 2 after the first round and 4 after
        // the second, with the same 250 ms flight both times.
        std::string n = std::to_string(2 * round);
        EXPECT_EQ(timeOf("stock", "shelfD stock=" + n + " shown=" + n) - commit, 250);
    }
    EXPECT_EQ(num("pump.stock"), 1);
}

TEST_F(MultiTargetSources, TheUseChainOfATargetLeadsToTheSourceThatFeedsIt) {
    struct Case {
        const char* target;
        const char* answer;
    };
    // shelfB gives nil although the mixer throws to it as well; shelfA and shelfD lead back to the
    // mixer.
    for (Case c : {Case{"shelfA", "mixer"}, Case{"shelfB", "nil"}, Case{"shelfD", "mixer"}}) {
        SCOPED_TRACE(c.target);
        Value v = eval(std::string(c.target) + ":getFirstObjectInUseChain('#s4-1')");
        EXPECT_EQ(v.isNil() ? "nil" : st().toString(v.table()->get("name")), c.answer);
    }
    // A mixer that is busy and not clickable is no answer either, so the chain comes out empty.
    run("mixer.state = 'prepare'; mixer.clickable = false");
    EXPECT_TRUE(eval("shelfA:getFirstObjectInUseChain('#s4-1')").isNil());
}

TEST_F(MultiTargetSources, MisuseIsReported) {
    Table* cls = engine::getClass(st(), "MultiTargetButton");
    ASSERT_NE(cls, nullptr);
    for (const char* method : {"getNotifyObjects", "getNotifyObject", "onCommit"}) {
        SCOPED_TRACE(method);
        // The number 1 stands in for the object the method is called on. The error has to name the
        // method, so each of the three must make its own check.
        EXPECT_EQ(errorOf([&] { st().call(cls->get(method), {Value(1)}); }),
                  std::string(method) + " must be called on a multi-target source");
    }
}

// ---- fishing ----

struct MultiTargetFishing : MultiTargetLevel {
    void SetUp() override {
        load("script/levels/multitarget_fishing", {"rod", "restock-a", "restock-b"});
        // The ids contain a hyphen and cannot be written as script variables, so the tests reach
        // these objects through ra and rb.
        run("ra = level:getObject('restock-a'); rb = level:getObject('restock-b')");
    }
    std::string bag() { return text("table.concat(rod.productList, ' ')"); }
};

TEST_F(MultiTargetFishing, TheBagIsAShuffleOfTheChoicesMadeWithTheSeededGenerator) {
    EXPECT_EQ(text("table.concat(rod.originalProductChoices, ' ')"),
              "#restock-a #restock-a #restock-b #restock-b");
    EXPECT_EQ(text("table.concat(rod:listPossibleIngredients(), ' ')"),
              "#restock-a #restock-a #restock-b #restock-b");
    // Both lists hold the same four names, so the difference is one of identity: callers get a
    // list of their own and can change it without touching the choices.
    EXPECT_NE(eval("rod:listPossibleIngredients()"), eval("rod.originalProductChoices"));
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        st().seed(seed);
        run("rod:randomizeProducts()");
        // Seeding again puts the generator back to where the rod's shuffle began. The orders can
        // only be relied on to match if the rod starts from the same list and draws nothing else
        // first.
        st().seed(seed);
        Table* expected = listOf(st(), {"#restock-a", "#restock-a", "#restock-b", "#restock-b"});
        engine::randomize(st(), expected);
        Table* got = eval("rod.productList").table();
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->length(), 4u);
        for (int64_t i = 1; i <= 4; ++i)
            EXPECT_EQ(got->rawgeti(i), expected->rawgeti(i));
    }
}

TEST_F(MultiTargetFishing, EachDrawTakesTheBagsLastCatchAndAnEmptyBagIsRefilled) {
    std::string before = bag();
    Strings drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(text("rod:getProductFromList()"));
    std::string reversed;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        reversed += (reversed.empty() ? "" : " ") + *it;
    // Draws come off the end: a bag of a, a, b, b yields b, b, a, a, which read backwards is the
    // bag again.
    EXPECT_EQ(reversed, before);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "#restock-b"), 2);
    EXPECT_EQ(num("#rod.productList"), 0);
    EXPECT_EQ(text("rod:getProductFromList()").substr(0, 9), "#restock-");
    // The empty bag is refilled with four at the next draw, which takes one and leaves three.
    EXPECT_EQ(num("#rod.productList"), 3);
}

TEST_F(MultiTargetFishing, TheWorkerFishesInFishingClothesAndTheCatchLandsAfterTheWork) {
    spyOnThrows("rod");
    // Read before the click, because the start of work takes this last entry out of the bag.
    std::string catchName = text("rod.productList[#rod.productList]");
    std::string target = catchName == "#restock-a" ? "restock-a" : "restock-b";
    std::string image = catchName == "#restock-a" ? "product#s5-1" : "product#s5-2";
    game().clickOn("rod");
    game().advance(300, 1);
    int64_t start = timeOf("appearance", "merevinn +fish=fish");
    ASSERT_GE(start, 0);
    EXPECT_EQ(timeOf("appearance", "merevinn +fishing=" + catchName), start);
    EXPECT_EQ(text("rod.ingredientName"), catchName);
    EXPECT_EQ(text("rod.chosen"), catchName);
    EXPECT_FALSE(eval("rod.visible").truthy());
    EXPECT_EQ(num("#rod.productList"), 3);
    // Work started within the first 300 ms and ends 1200 ms after its start, so another 1500 ms
    // covers it all: commit at 500, landing at 800, end at 500 + 700 = 1200.
    game().advance(1500, 1);
    // The catch is committed when the work time is up, lands 300 ms later, and the work goes on
    // for the last 700 ms of the throw.
    EXPECT_EQ(timeOf("throw", "rod button#fishing to " +
                                  std::string(target == "restock-a" ? "1000" : "1100") + ",500") -
                  start,
              500);
    EXPECT_EQ(timeOf("stock", target + " stock=1 shown=1") - start, 800);
    EXPECT_EQ(timeOf("appearance", "merevinn -fish") - start, 1200);
    EXPECT_EQ(timeOf("appearance", "merevinn -fishing") - start, 1200);
    EXPECT_EQ(log, (Strings{"throws " + image}));
    EXPECT_TRUE(eval("rod.visible").truthy());
    // The name goes back to the first restock object whichever fish was caught.
    EXPECT_EQ(text("rod.ingredientName"), "#restock-a");
    EXPECT_EQ(text("rod.image"), "button#fishing");
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    Strings anims = of("anim");
    ASSERT_FALSE(anims.empty());
    EXPECT_EQ(anims.back(), "merevinn idle");
}

TEST_F(MultiTargetFishing, ARodWhoseTargetsAreFullRefusesWithoutDrawing) {
    run("ra.stock = 2; rb.stock = 1");
    // One target with room left is enough to keep the rod usable; it counts as full once both are.
    EXPECT_FALSE(eval("rod:isStockFull()").truthy());
    run("rb.stock = 2");
    EXPECT_TRUE(eval("rod:isStockFull()").truthy());
    std::string before = bag();
    game().clickOn("rod");
    game().advance(1000);
    EXPECT_EQ(bag(), before);
    Strings sounds = of("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "no_stock:sound rod"), sounds.end());
    Strings anims = of("anim");
    EXPECT_NE(std::find(anims.begin(), anims.end(), "merevinn shakeno"), anims.end());
    EXPECT_TRUE(of("appearance").empty());
    EXPECT_TRUE(of("throw").empty());
}

TEST_F(MultiTargetFishing, TheRodNamesAnEmptyRestockObjectEachFrame) {
    game().advance(16);
    EXPECT_EQ(text("rod.notifyObjectId"), "restock-a");
    struct Case {
        double otherStock;
        const char* next;
    };
    // With restock-a stocked, the rod moves on to restock-b if that is empty and names nothing if
    // it is not.
    for (Case c : {Case{0, "restock-b"}, Case{1, "nil"}}) {
        SCOPED_TRACE(c.next);
        // The cast makes the script text "0" or "1" instead of "0.000000".
        run("rod.notifyObjectId = 'restock-a'; ra.stock = 1; rb.stock = " +
            std::to_string(static_cast<int>(c.otherStock)));
        game().advance(16);
        EXPECT_EQ(text("rod.notifyObjectId"), c.next);
    }
    // An id that belongs to neither restock object is replaced as well, here by the first empty
    // one.
    run("ra.stock = 0; rb.stock = 0; rod.notifyObjectId = 'gone-fishing'");
    game().advance(16);
    EXPECT_EQ(text("rod.notifyObjectId"), "restock-a");
}

TEST_F(MultiTargetFishing, AnUpgradedRodTakesItsFullLookBackAfterTheWork) {
    struct Case {
        const char* full;
        const char* base;
    };
    // Of the two full animations only "rod_upgrade_full" becomes the base look and is played;
    // "rod_full" leaves the rod with its button image, just as having none does.
    for (Case c : {Case{"rod_upgrade_full", "rod_upgrade_full"}, Case{"rod_full", "button#fishing"},
                   Case{"", "button#fishing"}}) {
        SCOPED_TRACE(c.full);
        SetUp();
        if (*c.full) run(std::string("rod.animationFull = '") + c.full + "'");
        game().clickOn("rod");
        game().advance(2000);
        EXPECT_EQ(text("rod.baseAnimation"), c.base);
        Strings anims = of("anim");
        bool played = std::find(anims.begin(), anims.end(), "rod rod_upgrade_full") != anims.end();
        EXPECT_EQ(played, std::string(c.full) == "rod_upgrade_full");
    }
}

TEST_F(MultiTargetFishing, ACancelledUseGivesTheRodAndTheWorkerTheirLookBack) {
    game().clickOn("rod");
    game().advance(200, 1);
    // Proves that the work had begun. The catch is due 500 ms after the start, so the cancel comes
    // before it, and the 1500 ms wait would show a catch that was still thrown.
    ASSERT_FALSE(eval("rod.visible").truthy());
    run("taskSystem:abortWorkTasksFor(hero, rod)");
    game().advance(1500, 1);
    EXPECT_TRUE(eval("rod.visible").truthy());
    EXPECT_EQ(text("rod.ingredientName"), "#restock-a");
    EXPECT_TRUE(of("throw").empty());  // no catch after the cancel
    EXPECT_EQ(of("appearance"),
              (Strings{"merevinn +fish=fish", "merevinn +fishing=" + text("rod.chosen"),
                       "merevinn -fish", "merevinn -fishing"}));
}

TEST_F(MultiTargetFishing, TheTrayShowsTheRodsOwnIcon) {
    EXPECT_EQ(text("rod:getIngredientNameForTrayIcon()"), "#fishing");
    EXPECT_EQ(text("rod.ingredientName"), "#restock-a");
    EXPECT_EQ(num("rod.lastFrameDuration"), 700);
}

TEST_F(MultiTargetFishing, AWorkStartWithoutATaskIsReported) {
    EXPECT_EQ(errorOf([&] { run("rod:onWorkStart()"); }), "onWorkStart needs the work task");
}

struct MultiTargetFishingAlone : MultiTargetLevel {
    void SetUp() override { load("script/levels/multitarget_fishing_single", {"rod"}); }
};

TEST_F(MultiTargetFishingAlone, WithoutASecondRestockObjectEveryCatchIsTheFirst) {
    EXPECT_EQ(text("table.concat(rod.originalProductChoices, ' ')"), "#restock-a #restock-a");
    // The bag holds two entries here, so five draws pass through two refills.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text("rod:getProductFromList()"), "#restock-a");
    game().clickOn("rod");
    game().advance(2000);
    EXPECT_EQ(num("level:getObject('restock-a').stock"), 1);
}

}  // namespace
