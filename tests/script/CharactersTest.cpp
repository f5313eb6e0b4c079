/*
 * Runs ward characters in a small scripted level and checks their behaviour through the order and
 * time of the tasks they start. The level text is put together from two global strings when it
 * loads, so a test fills them first and calls load() afterwards. Loading hooks the task system,
 * each task start of a named actor becomes a log line, and the tests read that log along with
 * script fields and engine records. Restocking, leaving a room, helper registration, walking back
 * to a post and the stationary look are covered. Game time moves when a test advances it, so
 * delays can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// A ward with a restocker at its post (100, 500), a product source of 3 that the engine refills
// one item every 400 ms while a restock runs on it, and the level's extra objects from
// `wardObjects` (a script table text, set before loading). Task starts are logged as "<actor>
// <class>@<time>".
std::string wardObjects;
// Appended after the object list has been built, so it can add to levelDesc or replace fields
// already in it.
std::string wardExtra;  // more fields of the level description, as script text

// The body runs when the level script is loaded, not at registration, and so picks up the strings
// as they are at that moment. It returns nothing: the result is the global levelDesc.
engine::CodeModule wardLevel("script/levels/ward_level", [](State& S, Args) {
    std::string src = R"(
        levelDesc = {
            possibleProducts = {},
            objects = {
                { class = "CleanerEntertainerRestocker", name = "stocky", helperType = "restocker",
                  x = 100, y = 500, waitPosition = { x = 100, y = 500 } },
                { class = "IngredientButton", name = "shelf", usesStock = true, stock = 3, maxStock = 3,
                  restockInterval = 400, workPos = { x = 400, y = 300 }, workDirection = "left" },
            },
        }
        for _, o in ipairs()" +
                      (wardObjects.empty() ? "{}" : wardObjects) + R"() do
            table.insert(levelDesc.objects, o)
        end
    )" + wardExtra;
    // A mistake in a test's own script text surfaces here as a script error carrying the
    // compiler's message, instead of as a level with no description.
    std::string error;
    Function* f = compileChunk(S, src, &error);
    if (!f) S.error(error);
    S.call(Value(f), {});
    return Values();
});

// Kept apart from the test fixture so that table-driven tests can build a new world for each case.
// The state reference is taken from the game, which therefore has to be declared before it.
struct WardWorld {
    Game game;
    State& S = game.state();
    Strings log;
    Table* level = nullptr;

    WardWorld() {
        // Joins its arguments with single spaces into one log line. The function holds a pointer
        // to this world, so the world must stay where it was built.
        S.setGlobal("note", S.fn("note", [this](State& S, Args a) {
            std::string line;
            for (size_t i = 0; i < a.size(); ++i)
                line += (i ? " " : "") + S.toString(a[i]);
            log.push_back(line);
            return Values();
        }));
        S.setGlobal("now", S.fn("now", [this](State&, Args) {
            return Values(Value(static_cast<double>(game.now())));
        }));
    }

    void load() {
        platform::LevelSetup setup;
        setup.script = "script/levels/ward_level";
        // Installed before the level loads, so tasks started during loading are logged too. An
        // earlier handler is still called and its answer passed on, which leaves the task system's
        // behaviour unchanged.
        run(R"(
            local ts = taskSystem
            local started = ts.onTaskStart
            ts.onTaskStart = function(self, task)
                local actor = task.actor
                if type(actor) == "table" and actor.name then
                    note(actor.name .. " " .. task.className .. "@" .. now())
                end
                if started then return started(self, task) end
            end
        )");
        level = game.loadLevel(setup);
        run("stocky, shelf = level:getObject('stocky'), level:getObject('shelf')");
    }

    void run(std::string_view src) { testsupport::runStep(S, src); }
    Value eval(const std::string& expr) { return testsupport::evalStep(S, expr); }
    // Advances in ticks of 16 ms until the expression holds, for at most `limit` ms.
    bool advanceUntil(const std::string& expr, int64_t limit = 5000) {
        // The condition is tested before each tick, so one that already holds costs no game time.
        // The limit is rounded up to whole ticks: 5000 ms allows 313 ticks, or 5008 ms, and the
        // condition is tested once more after the last.
        for (int64_t t = 0; t < limit; t += 16) {
            if (eval(expr).truthy()) return true;
            game.advance(16);
        }
        return eval(expr).truthy();
    }
    // The log lines of one node (task classes started on it), in order, without times.
    Strings tasksOf(const std::string& actor) const {
        Strings out;
        for (const auto& l : log) {
            // The space after the name keeps c1 from matching c10. For "stocky WalkToTask@96" the
            // class starts at 7 and the @ is at 17, so ten characters are taken.
            if (l.rfind(actor + " ", 0) != 0) continue;
            out.push_back(l.substr(actor.size() + 1, l.find('@') - actor.size() - 1));
        }
        return out;
    }
};

// Loading is left to each test, because the level strings must be filled first. They are globals
// and outlive the fixture, so they are emptied here for the next test.
struct Ward : ::testing::Test, WardWorld {
    void TearDown() override {
        wardObjects.clear();
        wardExtra.clear();
    }
};

TEST_F(Ward, RestockerRefillsAWatchedStockAndWalksBack) {
    load();
    // This call puts the shelf on the restocker's watch list; later changes of its stock are
    // noticed on a tick.
    run("stocky:status_onDisplayStockChange(shelf)");
    game.advance(200);
    EXPECT_TRUE(tasksOf("stocky").empty());  // a full shelf needs nothing

    // From 1 to 3 takes two refills of 400 ms, which the two stock records below confirm.
    run("shelf.stock = 1");
    game.advance(16);
    EXPECT_TRUE(eval("stocky.isRestocking and stocky.isActive").truthy());
    EXPECT_FALSE(eval("stocky.isWalkingToStartPosition").truthy());

    game.advance(4000);
    EXPECT_EQ(eval("shelf.stock").number(), 3);
    EXPECT_FALSE(eval("shelf.restockActive").truthy());
    EXPECT_FALSE(eval("stocky.isRestocking").truthy());
    EXPECT_FALSE(eval("stocky.isActive").truthy());
    EXPECT_TRUE(eval("stocky.isWalkingToStartPosition").truthy());
    // One restock (it walks to the shelf's work point first) that lasts two refills, then the
    // walk back to its post, facing down.
    EXPECT_EQ(tasksOf("stocky"), (Strings{"RestockTask", "SetTask", "WalkToTask", "SetTask"}));
    EXPECT_EQ(game.recordsOf("stock"), (Strings{"shelf stock=2 shown=2", "shelf stock=3 shown=3"}));
    EXPECT_EQ(eval("stocky.x .. ',' .. stocky.y").str(), "100,500");
    EXPECT_EQ(eval("stocky.walkBackTask.target.x .. ',' .. stocky.walkBackTask.target.y").str(),
              "100,500");
    EXPECT_EQ(eval("stocky.walkBackTask.directionOnFinish").str(), "down");
    EXPECT_TRUE(eval("stocky.walkBackTask.playDefaultOnFinish").truthy());
}

TEST_F(Ward, CustomersLeave500MsApart) {
    load();
    // The stub room supplies three exits, so leaving does not depend on the ward having a real
    // room.
    run(R"(
        level.getRoom = function(self, i) return { exits = { {}, {}, {} } } end
        customers = {}
        for i = 0, 2 do
            local c = level:add({ class = "Customer", name = "c" .. i, x = 10 * i, y = 900 })
            taskSystem:addTask({ class = "Task", actor = c, duration = 100000 })
            customers[i] = c
        end
    )");
    game.advance(100);
    // Drops the long tasks just started, which would otherwise head each customer's list.
    log.clear();
    int64_t t0 = game.now();
    run("for i = 0, 2 do customers[i]:leaveRoom(i, 1, true) end");
    // Steps of 10 ms divide the expected delays evenly, so the exits can be compared exactly;
    // steps of 16 ms would miss 300.
    game.advance(2000, 10);
    for (int i = 0; i < 3; ++i) {
        std::string c = "c" + std::to_string(i);
        EXPECT_EQ(tasksOf(c), (Strings{"PlayDefaultAnimationWithMoodTask", "Task", "ExitTask"}));
    }
    // The mood animation and the wait start at once; the exits 300, 800 and 1300 ms later.
    auto exitAt = [&](const std::string& c) {
        for (const auto& l : log)
            if (l.rfind(c + " ExitTask@", 0) == 0)
                return static_cast<int64_t>(std::stoll(l.substr(l.find('@') + 1)));
        return int64_t(-1);
    };
    // The delay is 300 ms plus 500 ms for each place in the leaving order: 300 + 2 * 500 = 1300
    // for the third.
    EXPECT_EQ(exitAt("c0") - t0, 300);
    EXPECT_EQ(exitAt("c1") - t0, 800);
    EXPECT_EQ(exitAt("c2") - t0, 1300);
}

TEST_F(Ward, LeavingPicksItsExit) {
    load();
    // Replacing start on the class catches the exit chosen for each customer without anyone
    // walking out. The three calls pass an exit object, an index and nothing at all.
    run(R"(
        level.getRoom = function(self, i) return { exits = { {}, {}, {} } } end
        door = { name = "door" }
        exits = {}
        getClass("ExitTask").start = function(task)
            exits[task.actor.name] = task.exit == door and "door" or tostring(task.exitIdx)
            return false
        end
        for _, n in ipairs({ "a", "b", "c" }) do
            _G[n] = level:add({ class = "Customer", name = n })
        end
        a:leaveRoom(0, door, false)
        b:leaveRoom(0, 2, true)
        c:leaveRoom(0)
    )");
    game.advance(1000, 10);
    EXPECT_EQ(eval("exits.a").str(), "door");
    EXPECT_EQ(eval("exits.b").str(), "2");
    // With no exit given the choice is open, so any index of the three exits passes. Indexes count
    // from 0.
    double picked = std::stod(std::string(eval("exits.c").str()));
    EXPECT_TRUE(picked == 0 || picked == 1 || picked == 2) << picked;
}

TEST_F(Ward, HelperKindsRegisterOnTheLevel) {
    struct Case {
        const char* type;
        bool cleaner, entertainer, restocker;
    };
    const Case cases[] = {
        {"cleaner", true, false, false},   {"entertainer", false, true, false},
        {"restocker", false, false, true}, {"janitor", false, false, false},
        {"nil", true, false, false},  // the default kind
    };
    for (const Case& c : cases) {
        // A new world per case keeps one helper's registration from showing up in the next.
        // Building it before the string is set is fine, since the string is read in load().
        WardWorld w;
        wardObjects = std::string(
                          "{ { class = 'CleanerEntertainerRestocker', name = 'helper', "
                          "x = 0, y = 0, waitPosition = { x = 0, y = 0 }, helperType = ") +
                      (std::string(c.type) == "nil" ? "nil" : "'" + std::string(c.type) + "'") +
                      " } }";
        w.load();
        w.run("helper = level:getObject('helper')");
        EXPECT_EQ(w.eval("level.cleaner == helper").truthy(), c.cleaner) << c.type;
        EXPECT_EQ(w.eval("level.entertainer == helper").truthy(), c.entertainer) << c.type;
        EXPECT_EQ(w.eval("helper.isRestocker").truthy(), c.restocker) << c.type;
        if (c.entertainer) {
            EXPECT_TRUE(w.eval("helper.clickable").truthy());
            EXPECT_FALSE(w.eval("helper:allowWork(hero)").truthy());
        } else {
            EXPECT_TRUE(w.eval("helper:allowWork(hero)").truthy()) << c.type;
        }
        // A helper of no kind never restocks, even with a stock to watch.
        w.run("helper:status_onDisplayStockChange(shelf) shelf.stock = 0");
        w.game.advance(100);
        EXPECT_TRUE(w.tasksOf("helper").empty()) << c.type;
    }
}

// The level holds one entertainer at a time: joy registers first and pip, created after it, takes
// the place.
TEST_F(Ward, TheLastEntertainerToRegisterIsTheLevels) {
    wardObjects = R"({
        { class = "CleanerEntertainerRestocker", name = "joy", helperType = "entertainer",
          waitPosition = { x = 0, y = 0 } },
        { class = "CleanerEntertainerRestocker", name = "pip", helperType = "entertainer",
          waitPosition = { x = 0, y = 0 } },
    })";
    load();
    EXPECT_EQ(eval("level.entertainer.name").str(), "pip");
    // Running the registration again is enough to take the place back.
    run("level:getObject('joy'):updateHelperType()");
    EXPECT_EQ(eval("level.entertainer.name").str(), "joy");
    // Re-running the one that is no longer registered leaves the other in place.
    run("level:getObject('pip').helperType = 'cleaner' level:getObject('pip'):updateHelperType()");
    EXPECT_EQ(eval("level.entertainer.name").str(), "joy");
    EXPECT_EQ(eval("level.cleaner.name").str(), "pip");
}

// The answers are compared as text because nil and false are different results here, and a truth
// test would treat them alike.
TEST_F(Ward, StationaryCharacterWorkRule) {
    load();
    struct Case {
        const char* stationaryActive;
        const char* workActive;
        const char* answer;
    };
    const Case cases[] = {
        {"nil", "nil", "nil"},  // unset: counts as active for the work choice
        {"false", "nil", "false"}, {"true", "false", "false"},
        {"true", "nil", "true"},   {"true", "true", "true"},
    };
    for (const Case& c : cases) {
        run(std::string("stocky.stationaryActive = ") + c.stationaryActive +
            " stocky.workActive = " + c.workActive);
        EXPECT_EQ(S.toString(eval("stocky:isWorkActive()")), c.answer)
            << c.stationaryActive << " " << c.workActive;
    }
    run("stocky.workActive = false");
    // Calls the base class's rule directly, past the override of the helper's own class. It looks
    // at workActive, and 0 counts as true in the script language.
    EXPECT_FALSE(eval("getClass('Character').isWorkActive(stocky)").truthy());
    run("stocky.workActive = 0");
    EXPECT_TRUE(eval("getClass('Character').isWorkActive(stocky)").truthy());
}

TEST_F(Ward, WhichStocksQualifyForARefill) {
    struct Case {
        const char* setup;
        int restocks;
    };
    // Three rules meet here: stock at or below the threshold qualifies unless the shelf is full,
    // forceRestockAll switches that off, and doForceRestockAll refills even a full shelf whatever
    // the other flag says.
    const Case cases[] = {
        {"shelf.stock = 1", 1},  // at stockBelowRefill
        {"shelf.stock = 2", 0},
        {"stocky.stockBelowRefill = 2 shelf.stock = 2", 1},
        {"shelf.maxStock = 1 shelf.stock = 1", 0},  // full is full
        {"shelf.stock = 0", 1},
        {"stocky.forceRestockAll = true shelf.stock = 0", 0},
        {"stocky.forceRestockAll = true stocky.doForceRestockAll = true", 1},  // full, forced
        {"stocky.doForceRestockAll = true", 1},
    };
    for (const Case& c : cases) {
        WardWorld w;
        w.load();
        // The shelf is registered twice on purpose: the expected count stays at one, so a repeated
        // watch must not queue a second restock.
        w.run(
            "stocky:status_onDisplayStockChange(shelf) stocky:status_onDisplayStockChange(shelf)");
        w.run(c.setup);
        w.game.advance(3000);
        int n = 0;
        for (const auto& t : w.tasksOf("stocky"))
            n += t == "RestockTask";
        EXPECT_EQ(n, c.restocks) << c.setup;
        // The forced request is used up once handled, so it cannot trigger again on a later tick.
        EXPECT_FALSE(w.eval("stocky.doForceRestockAll").truthy());
    }
}

TEST_F(Ward, AForcedRequestRefillsEveryWatchedObjectEvenWhileRestocking) {
    // Two refills of 1000 ms keep the rack busy long enough for the forced request to arrive in
    // the middle of its restock.
    wardObjects = R"({
        { class = "IngredientButton", name = "rack", usesStock = true, stock = 0, maxStock = 2,
          restockInterval = 1000, workPos = { x = 0, y = 0 } },
    })";
    load();
    run("rack = level:getObject('rack')");
    run("stocky:status_onDisplayStockChange(rack) stocky:status_onDisplayStockChange(shelf)");
    ASSERT_TRUE(advanceUntil("rack.restockActive"));
    // Still restocking the rack: both are queued again, the full shelf included.
    run("stocky.doForceRestockAll = true");
    game.advance(8000);
    // The first restock ends with its own SetTask. The two forced ones then run back to back and
    // share one SetTask and one walk back.
    EXPECT_EQ(tasksOf("stocky"), (Strings{"RestockTask", "SetTask", "RestockTask", "RestockTask",
                                          "SetTask", "WalkToTask", "SetTask"}));
    EXPECT_EQ(eval("rack.stock").number(), 2);
    EXPECT_FALSE(eval("rack.restockActive or shelf.restockActive").truthy());
}

TEST_F(Ward, NothingIsQueuedWhileTheLevelIsNotPlaying) {
    wardExtra = "levelDesc.autoStartShift = false";
    load();
    // The empty shelf would qualify at once in a level that is playing. The replaced tick adds up
    // its milliseconds to show that the object itself is still being updated.
    run(R"(
        ticks = 0
        stocky.tick = function(self, ms) ticks = ticks + ms end
        stocky:status_onDisplayStockChange(shelf)
        shelf.stock = 0
    )");
    game.advance(160);
    EXPECT_TRUE(tasksOf("stocky").empty());
    EXPECT_EQ(eval("ticks").number(), 160);  // the engine tick still runs
}

TEST_F(Ward, RestockIntervalMustBePositive) {
    load();
    // An interval of 0 is refused by an assertion on the first tick that would start the restock.
    run("stocky:status_onDisplayStockChange(shelf) shelf.restockInterval = 0 shelf.stock = 0");
    EXPECT_EQ(errorOf([&] { game.advance(16); }), "assertion failed!");
}

TEST_F(Ward, AQualifyingStockCancelsTheWalkBack) {
    load();
    run("stocky:status_onDisplayStockChange(shelf) shelf.stock = 1");
    ASSERT_TRUE(advanceUntil("stocky.walkBackTask ~= nil"));
    // The task is kept in a global because the helper drops its own reference when it cancels the
    // walk.
    run("walk = stocky.walkBackTask shelf.stock = 0");
    game.advance(16);
    EXPECT_TRUE(eval("walk.__deleted").truthy());
    EXPECT_EQ(eval("stocky.walkBackTask"), Value());
    EXPECT_TRUE(eval("stocky.isRestocking and stocky.isActive").truthy());
    EXPECT_FALSE(eval("stocky.isWalkingToStartPosition").truthy());
    // The set task queued behind the cancelled walk still runs, before the new restock.
    game.advance(16);
    EXPECT_FALSE(eval("stocky.isActive").truthy());
    game.advance(8000);
    // The cancelled walk stays in the log since it had started. The second round is complete, with
    // a walk of its own.
    EXPECT_EQ(tasksOf("stocky"), (Strings{"RestockTask", "SetTask", "WalkToTask", "SetTask",
                                          "RestockTask", "SetTask", "WalkToTask", "SetTask"}));
    EXPECT_EQ(eval("shelf.stock").number(), 3);
}

TEST_F(Ward, BackToWaitPosition) {
    // The level's hook is logged so the test can see when a walk back begins and which post it
    // heads for.
    wardExtra =
        "levelDesc.onStationaryWalkBack = function(self, c, post) note('walkBack', c.name, post.x, "
        "post.y) end";
    load();
    // At the post: nothing queued, the stationary look on.
    run("stocky:removeAppearance('stationary') stocky:backToWaitPosition()");
    game.advance(16);
    EXPECT_TRUE(tasksOf("stocky").empty());
    EXPECT_EQ(eval("stocky.appearances.stationary").str(), "stationary");

    // Away from its post a walk is needed. The replaced arrival handler logs what it is given in
    // place of its usual work.
    run(R"(
        stocky.x, stocky.y = 300, 300
        function stocky:arriveAtWaitPos(post, at) note("arrived", post.x, post.y, at) end
        stocky:backToWaitPosition()
    )");
    // The hook has run before any tick, so the level hears of the walk at the moment it is
    // requested.
    EXPECT_EQ(log.back(), "walkBack stocky 100 500");
    EXPECT_EQ(eval("stocky.wp.x").number(), 100);
    EXPECT_EQ(eval("stocky.appearances.stationary"), Value());
    // A second call while the walk heads for the same post only turns the look on.
    run("stocky:backToWaitPosition()");
    EXPECT_EQ(eval("stocky.appearances.stationary").str(), "stationary");
    // Placing the character on the post by hand lets the walk finish within the next 200 ms. The
    // single WalkToTask below also shows that the repeated call added no second walk.
    run("stocky.x, stocky.y = 100, 500");  // where the walk brings it
    game.advance(200);
    EXPECT_EQ(tasksOf("stocky"), (Strings{"WalkToTask", "CallTask"}));
    EXPECT_EQ(log.back(), "arrived 100 500 true");
    EXPECT_EQ(eval("stocky.wp"), Value());
}

TEST_F(Ward, ClickingTheEntertainerTogglesItsSelection) {
    wardObjects = R"({
        { class = "CleanerEntertainerRestocker", name = "joy", helperType = "entertainer",
          x = 5, y = 5, waitPosition = { x = 0, y = 0 } },
    })";
    load();
    run("joy = level:getObject('joy')");
    game.clickOn("joy");
    EXPECT_TRUE(eval("joy.selected").truthy());
    // Standing at 5,5 with its post at 0,0, the entertainer gets a real walk task, which the
    // deselecting click must then delete.
    run("joy:backToWaitPosition() walk = joy.walkBackToStationaryPositionTask");
    game.clickOn("joy");
    EXPECT_FALSE(eval("joy.selected").truthy());
    EXPECT_TRUE(eval("walk.__deleted").truthy());
    EXPECT_EQ(eval("joy.walkBackToStationaryPositionTask"), Value());
}

TEST_F(Ward, WorkAndTasksTurnTheStationaryLookOff) {
    wardObjects =
        R"({ { class = "Object", name = "bench", x = 300, y = 500, workDuration = 100 } })";
    load();
    // A task given to it.
    run("stocky:setStationaryAppearance(true)");
    run("taskSystem:addTask({ class = 'PlayAnimationTask', actor = stocky, animation = 'idle', "
        "cycles = 1 })");
    // No time has passed since the task was added, so the look goes off when the task is given and
    // not when it starts.
    EXPECT_EQ(eval("stocky.appearances.stationary"), Value());
    game.advance(500);
    // A work it begins, the look put on again after the task was given.
    run("taskSystem:addTask({ class = 'WorkTask', actor = stocky, target = "
        "level:getObject('bench') "
        "})");
    // Put back before the next tick, the look can now be removed by the start of the work alone.
    // The 500 ms above let the earlier animation finish first.
    run("stocky:setStationaryAppearance(true)");
    EXPECT_TRUE(advanceUntil("stocky.appearances.stationary == nil"));
    EXPECT_EQ(game.recordsOf("work"), (Strings{"stocky bench"}));
}

}  // namespace
