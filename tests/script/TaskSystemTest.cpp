/*
 * Checks how the global taskSystem turns cutscene descriptions and queued rows into running tasks,
 * and in what order these start, end, get skipped or cancelled. A script fills `animationsList`;
 * createAnimation picks a description by id and builds tasks from its rows and nested tree, and
 * advancing the game clock in 10 ms steps runs them. A recording task class and wrapped level
 * callbacks write into one log with the game time, which the tests compare with the expected
 * lines. Clock and log run on within a test, so case tables that depend on them build a fresh
 * scene per case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;

using testsupport::errorOf;

namespace {

// A game with a quiet ward level (or, `withLevel` false, the game layer alone with the two
// sprites), a recording task class "RecTask" (each hook logged as "<row> <hook>@<time>", the row
// being the task's `animationID`, else its `name`), the globals `record(text)` (logs
// "<text>@<time>") and `findNode(name)`, and the level's cutscene starts and ends logged as
// "level started <name>" and "level finished <name>".
struct Scene {
    // Members are destroyed in reverse order, and the hooks hold `this` and append here, so moving
    // the log below the game would leave them a dead vector if one ran while the game is torn
    // down. S refers to the game's state and needs the game built first.
    std::vector<std::string> log;  // before the game, so that it outlives it
    platform::Game game;
    State& S = game.state();
    std::map<double, Table*> created;  // cutscene tasks by row number, as their init ran

    explicit Scene(bool withLevel = true) {
        testsupport::useFixtureData(S);
        if (withLevel) {
            game.loadLevel("script/levels/task_ward");
        } else {
            game.loadGameLayer();
            game.build(tableOf(S, {{"class", "Sprite"}, {"name", "nurse"}}));
            game.build(tableOf(S, {{"class", "Sprite"}, {"name", "patient"}}));
        }
        Table* cls = engine::deriveScriptClass(S, "RecTask", "ScriptTask");
        engine::defineMethod(cls, "init", [this](State&, Args a) {
            Table* t = a[0].table();
            // The cutscene tasks carry a numeric animationID and are entered under it; rows queued
            // by the tests with addTask or addTasks have none and are left out. A second build of
            // the same row replaces the first entry.
            if (t->get("animationID").isNumber()) created[t->get("animationID").number()] = t;
            return Values();
        });
        for (const char* hook : {"start", "finish", "skip", "cancel"}) {
            std::string h = hook;
            engine::defineMethod(cls, hook, [this, h](State& S, Args a) {
                Table* t = a[0].table();
                // The row number wins over the name: a cutscene row 1 named `a` logs `1 start@10`,
                // while a queued row named `chore` logs `chore start@10`.
                Value id = t->get("animationID");
                std::string label = id.isNil() ? t->getString("name") : S.toString(id);
                log.push_back(label + " " + h + "@" + std::to_string(game.now()));
                return Values();
            });
        }
        S.setGlobal("record", S.fn("record", [this](State& S, Args a) {
            log.push_back(S.toString(arg(a, 0)) + "@" + std::to_string(game.now()));
            return Values();
        }));
        S.setGlobal("findNode", S.fn("findNode", [this](State&, Args a) {
            return Values(Value(arg(a, 0).isString() ? game.find(arg(a, 0).str()) : nullptr));
        }));
        nurse = game.find("nurse");
        patient = game.find("patient");
        if (!withLevel) return;
        // The wrappers log first, then pass the same arguments to the original callbacks and
        // return their results, so the level goes on working as before. The originals live on as
        // upvalues of the new functions.
        run(R"(
            local started, finished = level.onAnimationStarted, level.onAnimationFinished
            level.onAnimationStarted = function(self, root)
                record("level started " .. tostring(root.name))
                return started(self, root)
            end
            level.onAnimationFinished = function(self, root)
                record("level finished " .. tostring(root.name))
                return finished(self, root)
            end
        )");
    }

    Table* nurse;
    Table* patient;

    void run(std::string_view src) { testsupport::runStep(S, src); }
    Table* ts() { return S.global("taskSystem").table(); }
    Value create(Value id, Value params = Value(), Value root = Value()) {
        return ts()->call("createAnimation", id, params, root).first();
    }
    std::vector<std::string> starts() const {
        std::vector<std::string> out;
        for (const std::string& l : log) {
            if (l.find(" start@") != std::string::npos) out.push_back(l);
        }
        return out;
    }
    // The message of the script error `f` raises, or "" when it raises none.
};

// The cutscene of the main tests: a switched-off first row, a parallel group, a parallel group
// holding a sequence and a sequence with a missing row and a condition row, an instaPlay row and
// a last row. Rows 4 and 6 cannot be skipped; row 5's actor is a parameter keyword.
constexpr const char* kRounds = R"(
    animationsList = {
        {
            class = "TasksAnimation", id = "rounds", idx = 4, actors = { "nurse" },
            musicMoodStart = "calm", musicMoodEnd = "-",
            list = {
                [1] = { class = "RecTask", actor = "nurse", duration = 100 },
                [2] = { class = "RecTask", duration = 50 },
                [3] = { class = "RecTask", duration = 80, taskEnabled = false },
                [4] = { class = "RecTask", duration = 30, skippable = false },
                [5] = { class = "RecTask", actor = "ward", duration = 60 },
                [6] = { class = "RecTask", duration = 40, skippable = false },
                [7] = { class = "RecTask", duration = 20 },
                [8] = { class = "RecTask", duration = 10, condition = "level.tutorialActive==true" },
                [10] = { class = "RecTask", duration = 30, instaPlay = true },
                [11] = { class = "RecTask", duration = 10 },
                [12] = { class = "RecTask", duration = 20 },
            },
            tree = { 3, 1, { 2, 4 }, { 5, { 6, 7 }, { 9, 8, 12 } }, 10, 11 },
        },
    }
)";

// Having Scene as a base gives each test its own game with the ward level and lets it use log, run
// and create directly. Tests with case tables make further local scenes beside this one.
struct TaskTrees : ::testing::Test, Scene {
    Table* startRounds() {
        run(kRounds);
        return create(S.str("rounds"), Value(tableOf(S, {{"ward", Value(patient)}}))).table();
    }
};

TEST_F(TaskTrees, ACutsceneRunsInTheOrderOfItsTree) {
    Table* root = startRounds();
    ASSERT_NE(root, nullptr);
    // The top level of the tree is a sequence, a table in it a parallel group, and a table in that
    // a sequence again. For the first task the step in which it starts counts in full: 1 starts at
    // 10 and ends its 100 ms at 100. A successor starts in the step that ended its predecessor and
    // gets its whole time after that: 2 runs from 100 to 150. Row 11 waits only for the instaPlay
    // row 10, which ends at 180, and not for the group beside it, which lasts until 210.
    game.advance(400, 10);
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "level started rounds@10", "1 start@10", "1 finish@100",
                  // 3 is switched off, so the group {2, 4} follows 1
                  "2 start@100", "4 start@100", "4 finish@130", "2 finish@150",
                  // 5, the sequence 6-7 and the sequence 8-12 start together (9 is missing,
                  // 8's condition is false); 10 plays along with the group
                  "5 start@150", "10 start@150", "6 start@150", "12 start@150", "12 finish@170",
                  "10 finish@180", "11 start@180", "6 finish@190", "7 start@190", "11 finish@190",
                  "5 finish@210", "7 finish@210", "level finished rounds@210"}));
    EXPECT_EQ(created.count(3), 0u);
    EXPECT_EQ(created.count(9), 0u);
    EXPECT_EQ(created.at(1)->get("actor").table(), nurse);
    EXPECT_EQ(created.at(5)->get("actor").table(), patient);  // the parameter's value
    EXPECT_EQ(root->getString("musicMoodStart"), "calm");
    EXPECT_EQ(root->getString("musicMoodEnd"), "-");
    EXPECT_EQ(root->getString("name"), "rounds");
}

TEST_F(TaskTrees, SkippingMidwayEndsSkippableTasksAndLetsTheOthersRunOn) {
    Table* root = startRounds();
    game.advance(120, 10);
    // The skip reaches the running task 2 during the call itself, before the clock moves. Later
    // skippable rows still start, but are skipped and finished in the same step, so their hooks
    // all run. What remains is the time of the unskippable rows: 4 until 130, then 6 for 40 ms,
    // which ends the cutscene at 170 instead of 210.
    ts()->call("skipAnimation", Value(root));
    game.advance(300, 10);
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "level started rounds@10", "1 start@10", "1 finish@100", "2 start@100",
                  "4 start@100", "2 skip@120", "2 finish@120",
                  // 4 cannot be skipped and ends on its own time
                  "4 finish@130", "5 start@130", "5 skip@130", "5 finish@130", "10 start@130",
                  "10 skip@130", "10 finish@130", "11 start@130", "11 skip@130", "11 finish@130",
                  "6 start@130", "12 start@130", "12 skip@130", "12 finish@130", "6 finish@170",
                  "7 start@170", "7 skip@170", "7 finish@170", "level finished rounds@170"}));
}

TEST_F(TaskTrees, CancellingAnActorsTasksEndsItsCutsceneTaskAndTheCutsceneGoesOn) {
    startRounds();
    ts()->call("addTask", tableOf(S, {{"class", "RecTask"},
                                      {"name", "chore"},
                                      {"actor", Value(nurse)},
                                      {"duration", 1000}}));
    game.advance(50, 10);
    // The chore and the cutscene's row 1 run side by side on the nurse, and one call ends both,
    // each with cancel and then finish. The tree treats the cancelled row as done. Since the call
    // falls between two steps, 2 and 4 start in the next one, at 60; 2 ends at 100, and the 60 ms
    // of row 5 bring the end to 160.
    ts()->call("cancelAllTasksFor", Value(nurse));
    game.advance(400, 10);
    std::vector<std::string> head(log.begin(), log.begin() + 9);
    EXPECT_EQ(head,
              (std::vector<std::string>{"level started rounds@10", "chore start@10", "1 start@10",
                                        "chore cancel@50", "chore finish@50", "1 cancel@50",
                                        "1 finish@50", "2 start@60", "4 start@60"}));
    EXPECT_EQ(log.back(), "level finished rounds@160");
}

TEST_F(TaskTrees, TreeRules) {
    struct Case {
        const char* tree;
        std::vector<std::string> starts;
    };
    // Every row lasts 20 ms (ticks of 10); 11 is switched off, 12 plays along for 50 ms, 99 is
    // missing.
    const Case cases[] = {
        {"{1, {2, 3}, 4}", {"1 start@10", "2 start@20", "3 start@20", "4 start@40"}},
        {"{11, 1, {2, 11, 3}}", {"1 start@10", "2 start@20", "3 start@20"}},
        {"{{11, 2}, 3}", {"2 start@10", "3 start@20"}},
        {"{99, 1, {99, 2}, 99, 3}", {"1 start@10", "2 start@20", "3 start@40"}},
        {"{1, 12, 2}", {"1 start@10", "12 start@10", "2 start@50"}},
        {"{{1, {2, {3, 4}}}}", {"1 start@10", "2 start@10", "3 start@20", "4 start@20"}},
        {"{1, {2, 3, 4}, {5, {6, 7}, {8, 9}}, 10}",
         {"1 start@10", "2 start@20", "3 start@20", "4 start@20", "5 start@40", "6 start@40",
          "8 start@40", "7 start@60", "9 start@60", "10 start@80"}},
        {"{}", {}},
    };
    // Each case needs its own scene, as the times are compared from 10 on. In the fourth tree 99
    // drops out wherever it stands: 1 runs until 20, the group is left with 2 until 40, and 3
    // follows at 40. In the fifth, 12 starts together with 1, and 2 waits for the end of 12 at 50,
    // although 1 has ended at 20.
    for (const Case& c : cases) {
        Scene sc;
        sc.run(std::string(R"(
            local list = {}
            for i = 1, 10 do list[i] = { class = "RecTask", duration = 20 } end
            list[11] = { class = "RecTask", duration = 20, taskEnabled = false }
            list[12] = { class = "RecTask", duration = 50, instaPlay = true }
            animationsList = { { class = "TasksAnimation", id = "t", idx = 1, list = list,
                                 tree = )") +
               c.tree + " } }");
        // Even the empty tree must give a root, so its empty start list means that there was
        // nothing to start and not that the build failed.
        ASSERT_TRUE(sc.create(sc.S.str("t")).isTable()) << c.tree;
        sc.game.advance(300, 10);
        EXPECT_EQ(sc.starts(), c.starts) << c.tree;
    }
}

TEST_F(TaskTrees, RowsTakeParameterValuesButNumbersAndListActorTextsStay) {
    run(R"(
        animationsList = { {
            class = "TasksAnimation", id = "visit", idx = 2, actors = { "nurse" },
            list = { [1] = { class = "RecTask", actor = "ward", target = "word", duration = 1,
                             label = "nurse", other = "unknown", flag = true } },
            tree = { 1 },
        } }
    )");
    // A text field is replaced when the value table has that text as a key: `ward` and `word` are
    // there, `unknown` is not. The listed actors stand in the same table under 1, 2 and so on, so
    // the text `nurse` finds no key, and a number in a row is not looked up at all.
    Table* params = tableOf(S, {{"ward", Value(patient)}, {"word", "W"}});
    Table* root = create(S.str("visit"), Value(params)).table();
    ASSERT_NE(root, nullptr);
    Table* t = created.at(1);
    EXPECT_EQ(t->get("actor").table(), patient);
    EXPECT_EQ(t->getString("target"), "W");
    EXPECT_EQ(t->get("duration").number(), 1);  // values[1] is the nurse, yet 1 stays 1
    EXPECT_EQ(t->getString("label"), "nurse");  // list actors are keyed 1, 2, ...
    EXPECT_EQ(t->getString("other"), "unknown");
    EXPECT_TRUE(t->get("isScripted").boolean());
    EXPECT_EQ(t->get("animationID").number(), 1);
    EXPECT_EQ(t->getString("animName"), "visit");
    EXPECT_TRUE(t->get("debugInformation").isNil());
    // The value table: the parameters and the resolved actors.
    Table* actors = root->call("getActors").first().table();
    ASSERT_NE(actors, nullptr);
    EXPECT_EQ(actors->rawgeti(1).table(), nurse);
    EXPECT_EQ(actors->rawget("ward").table(), patient);
    // The description's rows are left as they were.
    Table* row = S.global("animationsList")
                     .table()
                     ->rawgeti(1)
                     .table()
                     ->rawget("list")
                     .table()
                     ->rawgeti(1)
                     .table();
    // The task gets its own fields and the row stays untouched. If the build wrote into the
    // description, `ward` would be replaced by this patient, and a later build with other
    // parameters would get the wrong actor.
    EXPECT_EQ(row->rawget("actor").str(), "ward");
    EXPECT_TRUE(row->rawget("isScripted").isNil());
}

TEST_F(TaskTrees, DebugInformationWhileDebugIsSet) {
    struct Case {
        const char* setup;
        const char* expected;  // null: none
    };
    const Case cases[] = {
        {"", nullptr},
        {"debug = true", "episode: 1 shift: 1 animation: 'scene' task: 2"},
        {"debug = true player.episode = 3 player.shift = 12",
         "episode: 3 shift: 12 animation: 'scene' task: 2"},
        {"debug = false player.episode = 3 player.shift = 12", nullptr},
    };
    // The text is there as soon as the task is built, with no step of the clock, and names the row
    // by its key in the list, 2 here, although it is the only row. In this fixture episode and
    // shift read 1 until a script sets them. With debug false they make no difference and the
    // field stays nil.
    for (const Case& c : cases) {
        Scene sc;
        sc.run(std::string(c.setup) + R"(
            animationsList = { { class = "TasksAnimation", id = "scene", idx = 1,
                                 list = { [2] = { class = "RecTask" } }, tree = { 2 } } })");
        sc.create(sc.S.str("scene"));
        Value info = sc.created.at(2)->get("debugInformation");
        if (c.expected) {
            EXPECT_EQ(info.str(), c.expected) << c.setup;
        } else {
            EXPECT_TRUE(info.isNil()) << c.setup;
        }
    }
}

TEST_F(TaskTrees, CreateAnimationGivesNothingWithoutADescription) {
    run(R"(animationsList = { { class = "TasksAnimation", id = "real", idx = 1, list = {},
                                tree = {} } })");
    // createAnimation answers nil for these without raising an error, although getAnimationDesc
    // raises one for a number or an absent id. An empty cutscene is a different matter: `real` has
    // neither rows nor tree entries and still gives a root.
    const Value ids[] = {Value(), Value(5), S.str(""), S.str("missing"), Value(true)};
    for (const Value& id : ids)
        EXPECT_TRUE(create(id).isNil()) << S.toString(id);
    EXPECT_TRUE(create(S.str("real")).isTable());
}

TEST_F(TaskTrees, NamesAndRepeatedBuilds) {
    run(R"(animationsList = {
        { class = "TasksAnimation", id = "a", idx = 1, list = { { class = "RecTask" } },
          tree = { 1 } },
        { class = "TasksAnimation", id = "b", idx = 2, name = "", list = {}, tree = {} },
        { class = "TasksAnimation", id = "c", idx = 3, name = "Kept", list = {}, tree = {} },
        { class = "TasksAnimation", id = "a", idx = 4, name = "second", list = {}, tree = {} },
    })");
    Table* list = S.global("animationsList").table();
    Table* first = create(S.str("a")).table();
    Table* again = create(S.str("a")).table();
    create(S.str("b"));
    create(S.str("c"));
    EXPECT_EQ(list->rawgeti(1).table()->getString("name"), "a");
    EXPECT_EQ(list->rawgeti(2).table()->getString("name"), "b");
    EXPECT_EQ(list->rawgeti(3).table()->getString("name"), "Kept");
    EXPECT_EQ(list->rawgeti(4).table()->getString("name"), "second");  // the first "a" is taken
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, again);
    game.advance(30, 10);
    // The two lines show that both builds of `a` run as separate cutscenes, and that both took the
    // first description, as the later one has no rows to start.
    EXPECT_EQ(starts(), (std::vector<std::string>{"1 start@10", "1 start@10"}));
    Value desc = ts()->call("getAnimationDesc", S.str("c")).first();
    EXPECT_EQ(desc.table(), list->rawgeti(3).table());
    EXPECT_TRUE(ts()->call("getAnimationDesc", S.str("zzz")).first().isNil());
}

TEST_F(TaskTrees, BuildingIntoAGivenRoot) {
    run(R"(animationsList = { { class = "TasksAnimation", id = "late", idx = 1,
        musicMoodEnd = "happy", list = { { class = "RecTask", duration = 20 } }, tree = { 1 } } })");
    // The given root takes the description's fields over its own, so the id `outer` is lost and
    // the level hears the name `late`. The cutscene then runs in this root like one that
    // taskSystem made itself.
    Table* given = ts()->call("newAnimation", tableOf(S, {{"id", "outer"}})).first().table();
    Value root = create(S.str("late"), Value(), Value(given));
    EXPECT_EQ(root.table(), given);
    EXPECT_EQ(given->getString("id"), "late");  // setup took the description's fields
    EXPECT_EQ(given->getString("musicMoodEnd"), "happy");
    game.advance(50, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"level started late@10", "1 start@10", "1 finish@20",
                                             "level finished late@20"}));
}

TEST_F(TaskTrees, Assertions) {
    // The level knows no ghost, as a level script may answer for the names it keeps.
    run(R"(local resolve = level.resolveActor
           level.resolveActor = function(self, value, params)
               if value == "ghost" then return nil end
               return resolve(self, value, params)
           end)");
    run(R"(animationsList = {
        { class = "TasksAnimation", id = "ghosts", idx = 1, actors = { "nurse", "ghost" },
          list = {}, tree = {} },
        { class = "TasksAnimation", id = "words", idx = 2, list = { { class = "RecTask" } },
          tree = { 1, "abc" } },
        { class = "TasksAnimation", id = "flags", idx = 3, list = {}, tree = { { true } } },
    })");
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // For `ghost` and `abc` the number in brackets is the position of the bad entry: the second
    // actor and the second entry of the tree. addTasks reports under the name of wrapSingleTable,
    // because its argument goes through that check first.
    const Case cases[] = {
        {[&] { ts()->call("getAnimationDesc", Value(5)); }, "Must provide an animation id"},
        {[&] { ts()->call("getAnimationDesc"); }, "Must provide an animation id"},
        {[&] { create(S.str("ghosts")); }, "ghost is not a value (2)"},
        {[&] { create(S.str("words")); }, "This is not a number: abc (2)"},
        {[&] { create(S.str("flags")); }, "This is not a number: true (1)"},
        {[&] { ts()->call("wrapSingleTable", Value(5)); },
         "wrapSingleTable needs a table, got a number value"},
        {[&] { ts()->call("addTasks", S.str("row")); },
         "wrapSingleTable needs a table, got a string value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.call), c.message);
}

TEST_F(TaskTrees, WrapSingleTable) {
    Table* row = tableOf(S, {{"class", "RecTask"}});
    Table* other = tableOf(S, {{"class", "RecTask"}});
    struct Case {
        const char* name;
        Table* t;
        bool same;  // the table itself, else a new list holding it
    };
    Table* sparse = S.newTable();
    sparse->rawset(Value(2), Value(row));
    Table* fraction = S.newTable();
    fraction->rawset(Value(1.5), Value(row));
    Table* mixed = listOf(S, {Value(row)});
    mixed->rawset("x", Value(5));
    // A table counts as a list when its keys are whole numbers, gaps allowed, and its values are
    // tables; the empty one passes too. The others are taken for one single row and put into a new
    // list: {1, 2} has the keys of a list but numbers as values, and the key `x` spoils an
    // otherwise good list.
    const Case cases[] = {
        {"one row", row, false},
        {"a list of rows", listOf(S, {Value(row), Value(other)}), true},
        {"an empty table", S.newTable(), true},
        {"whole-number keys with gaps", sparse, true},
        {"a fractional key", fraction, false},
        {"a list with a text key", mixed, false},
        {"a list of numbers", listOf(S, {1, 2}), false},
    };
    for (const Case& c : cases) {
        Table* r = ts()->call("wrapSingleTable", Value(c.t)).first().table();
        ASSERT_NE(r, nullptr) << c.name;
        if (c.same) {
            EXPECT_EQ(r, c.t) << c.name;
        } else {
            EXPECT_NE(r, c.t) << c.name;
            EXPECT_EQ(r->length(), 1u) << c.name;
            EXPECT_EQ(r->rawgeti(1).table(), c.t) << c.name;
        }
    }
}

TEST_F(TaskTrees, AddTasksQueuesRowsOnTheirActors) {
    auto row = [&](const char* name, int duration) {
        return tableOf(
            S, {{"class", "RecTask"}, {"name", name}, {"actor", "nurse"}, {"duration", duration}});
    };
    Table* one = ts()->call("addTasks", row("single", 20)).first().table();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->length(), 1u);
    Table* list = S.newTable();
    // Key 3 goes in before key 1, so the result shows that rows are queued by key and not by
    // insertion. The gap closes in the answer: keys 1 and 3 come back as 1 and 2.
    list->rawset(Value(3), Value(row("third", 10)));
    list->rawset(Value(1), Value(row("first", 10)));
    Table* two = ts()->call("addTasks", Value(list)).first().table();
    ASSERT_EQ(two->length(), 2u);
    EXPECT_EQ(two->rawgeti(1).table()->getString("name"), "first");
    EXPECT_EQ(two->rawgeti(2).table()->getString("name"), "third");
    EXPECT_EQ(two->rawgeti(1).table()->get("actor").table(), nurse);
    Table* none = ts()->call("addTasks", Value(S.newTable())).first().table();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(ts()->call("hasTaskFor", Value(nurse)).first().truthy());
    game.advance(100, 10);
    // The rows share one actor and so run one after another, also across the two addTasks calls:
    // `single` until 20, then 10 ms each until 30 and 40.
    EXPECT_EQ(log,
              (std::vector<std::string>{"single start@10", "single finish@20", "first start@20",
                                        "first finish@30", "third start@30", "third finish@40"}));
}

TEST_F(TaskTrees, SequentialAnimationRunsTheLeadingRows) {
    // Row 3 is missing, so the list ends for the method after row 2 and `d` is not built. The
    // tasks are numbered by row, which is why the log shows 1 and 2 and not `a` and `b`. The
    // helper table serves as the parameters and turns `who` into the patient.
    run(R"(
        rows = { { class = "RecTask", name = "a", duration = 20 },
                 { class = "RecTask", name = "b", actor = "who", duration = 20 } }
        rows[4] = { class = "RecTask", name = "d" }
        helpers = { who = findNode("patient") }
        answer = taskSystem:createSequentialAnimation(rows, "walkabout", helpers, false, true)
    )");
    EXPECT_TRUE(S.global("answer").isNil());
    game.advance(100, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"level started walkabout@10", "1 start@10",
                                             "1 finish@20", "2 start@20", "2 finish@40",
                                             "level finished walkabout@40"}));
    EXPECT_EQ(created.at(2)->get("actor").table(), patient);  // the actors are the value table
    EXPECT_EQ(created.count(4), 0u);
}

TEST_F(TaskTrees, TaskStartsLetTheActorsTrayCheckItsCompound) {
    struct Case {
        const char* name;
        const char* row;  // the fields of the cutscene's one row besides its class and time
        int checks;
    };
    const Case cases[] = {
        {"a task with an actor", "actor = 'merevinn'", 1},
        {"no actor", "", 0},
        {"affectsGameplay false", "actor = 'merevinn', affectsGameplay = false", 0},
        {"shouldCheckForCompound false", "actor = 'merevinn', shouldCheckForCompound = false", 0},
        {"both true", "actor = 'merevinn', affectsGameplay = true, shouldCheckForCompound = true",
         1},
        {"no tray for the actor", "actor = 'nurse'", 0},
    };
    // Four things must hold for a check: the task has an actor, that actor has a tray, and neither
    // of the two flags is false. A flag left out counts as true, as the first and the fifth case
    // give the same count.
    for (const Case& c : cases) {
        Scene sc;
        // The row text goes behind a comma, and Lua accepts the trailing comma that an empty text
        // leaves. `checks` is global so that the C++ side can read it, and the wrapped method
        // still calls the original.
        sc.run(std::string(R"(
            checks = 0
            local tray = level:getTray(hero)
            local check = tray.checkCompoundIngredients
            tray.checkCompoundIngredients = function(self, actor)
                checks = checks + 1
                return check(self, actor)
            end
            animationsList = { { class = "TasksAnimation", id = "round", idx = 1,
                                 list = { { class = "RecTask", duration = 20, )") +
               c.row + " } }, tree = { 1 } } }");
        sc.create(sc.S.str("round"));
        sc.game.advance(50, 10);
        // This guards the zero counts: the task has started in each case, so a missing check is
        // due to the row and not to a cutscene that never ran.
        EXPECT_EQ(sc.starts().size(), 1u) << c.name;
        EXPECT_EQ(sc.S.global("checks").number(), c.checks) << c.name;
    }
    // Without a level a task starts all the same and nothing is checked.
    Scene bare(false);
    bare.run(
        "taskSystem:addTask({ class = 'RecTask', name = 'alone', actor = findNode('nurse'), "
        "duration = 20 })");
    bare.game.advance(50, 10);
    EXPECT_EQ(bare.starts(), (std::vector<std::string>{"alone start@10"}));
}

TEST_F(TaskTrees, NotificationsReachTheLevelOnlyWhenThereIsOne) {
    const char* scene = R"(animationsList = { { class = "TasksAnimation", id = "x", idx = 1,
        list = { { class = "RecTask", duration = 20 } }, tree = { 1 } } })";
    run(scene);
    create(S.str("x"));
    game.advance(50, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"level started x@10", "1 start@10", "1 finish@20",
                                             "level finished x@20"}));
    // Without a level the cutscene plays all the same, and nobody hears of it.
    Scene bare(false);
    // The same description starts and ends its row at the same times as above; just the two level
    // lines are gone. Code that tells the level about a cutscene must therefore cope with having
    // none, both at the start and at the end.
    bare.run(scene);
    bare.create(bare.S.str("x"));
    bare.game.advance(50, 10);
    EXPECT_EQ(bare.log, (std::vector<std::string>{"1 start@10", "1 finish@20"}));
}

}  // namespace
