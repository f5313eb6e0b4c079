/*
 * Runs script tasks against a simulated game and checks what they change, how long they hold up
 * their actor and which errors they raise. Tests that need time queue tasks described as script
 * tables, advance the game clock in 10 ms steps, then compare a text log and node properties with
 * expected values. A second, logging task queued on the same actor marks the moment the first one
 * let go, so its start time stands for the end of the task under test. State such as nodes,
 * globals and the log lasts as long as one World, so cases that change it build a fresh World
 * each, while the rest share the one the fixture inherits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;

using testsupport::errorOf;

namespace {

// A game with the task modules; "RecTask" logs its hooks as "<name> <hook>@<time>" (or
// "<row> ..." in a cutscene), `note(...)` logs its arguments' texts, `record(text)` logs
// "<text>@<time>"; the nodes nurse (100, 50), board (7, 0) and tray (300, 200) are globals, and
// the stub level resolves actor texts to nodes by name.
struct World {
    // Must stay ahead of `S`: members are initialized in declaration order, and `S` is a reference
    // taken from this game.
    platform::Game game;
    State& S = game.state();
    std::vector<std::string> log;
    Table* nurse;
    Table* board;
    Table* tray;

    // The native functions registered here capture `this` and append to `log`, so a World has to
    // stay at its address for as long as scripts can call them.
    World() {
        engine::runModule(S, "script/Tasks");
        engine::runModule(S, "script/TaskSystem");
        Table* cls = engine::deriveScriptClass(S, "RecTask", "ScriptTask");
        for (const char* hook : {"start", "finish", "skip", "cancel"}) {
            // The hook name is copied into a string that the lambda owns, so each of the four
            // methods keeps its own name after the loop has moved on.
            std::string h = hook;
            engine::defineMethod(cls, hook, [this, h](State& S, Args a) {
                Table* t = a[0].table();
                // A task started from a cutscene row carries an `animationID` and is logged by
                // that number, as in "2 start@10"; a task queued directly has none and is logged
                // by its name, as in "after start@10".
                Value id = t->get("animationID");
                std::string label = id.isNil() ? t->getString("name") : S.toString(id);
                log.push_back(label + " " + h + "@" + std::to_string(game.now()));
                return Values();
            });
        }
        S.setGlobal("note", S.fn("note", [this](State& S, Args a) {
            std::string line;
            // The separator goes before every argument but the first. Nil arguments are printed
            // too, which lets a test see that a parameter was not passed, as in "CallTask single
            // nil".
            for (size_t i = 0; i < a.size(); ++i)
                line += (i ? " " : "") + S.toString(a[i]);
            log.push_back(line);
            return Values();
        }));
        S.setGlobal("record", S.fn("record", [this](State& S, Args a) {
            log.push_back(S.toString(arg(a, 0)) + "@" + std::to_string(game.now()));
            return Values();
        }));
        S.setGlobal("findNode", S.fn("findNode", [this](State&, Args a) {
            // A non-string argument takes the same null path as having no node to return, so
            // scripts can compare the result with nil.
            return Values(Value(arg(a, 0).isString() ? game.find(arg(a, 0).str()) : nullptr));
        }));
        nurse = node("nurse", 100, 50);
        board = node("board", 7, 0);
        tray = node("tray", 300, 200);
        // The script globals have to be set separately from the C++ members of the same names.
        // `resolveActor` hands back anything that is not a string unchanged, so a task may name
        // its actor by text or hold the node itself.
        run(R"(
            nurse, board, tray = findNode("nurse"), findNode("board"), findNode("tray")
            level = {
                tutorialActive = false,
                resolveActor = function(self, value)
                    if type(value) == "string" then return findNode(value) end
                    return value
                end,
            }
        )");
    }

    // With no parent given the node ends up under the node named "root", which the parenting tests
    // rely on for their starting coordinates.
    Table* node(const char* name, double x, double y, Table* parent = nullptr) {
        return game.build(tableOf(S, {{"class", "Sprite"}, {"name", name}, {"x", x}, {"y", y}}),
                          parent);
    }
    void run(std::string_view src) { testsupport::runStep(S, src); }
    Value eval(const std::string& expr) { return testsupport::evalStep(S, expr); }
    Table* ts() { return S.global("taskSystem").table(); }
    // Queues the task described by `desc` (a script table text), then "after" on the same actor.
    void queueWithFollower(const std::string& desc) {
        // The description is evaluated once into a local, so both tasks get the identical actor
        // even when the text would build a new table each time. With no actor in the description,
        // the follower has none either.
        run("local d = " + desc +
            "\ntaskSystem:addTask(d)"
            "\ntaskSystem:addTask({ class = 'RecTask', name = 'after', actor = d.actor })");
    }
};

// Deriving from World lets test bodies use `S`, `game`, `log` and the nodes directly, and gives
// each test its own game.
struct BaseTasks : ::testing::Test, World {};

// Calls the condition check directly on a created task, without the clock. Text is evaluated as an
// expression and a function is called with the actor and the task; in both, a nil result turns
// into true. Other values come back as they are, so 5 stays 5 while the text '0' answers true.
TEST_F(BaseTasks, ConditionAnswers) {
    struct Case {
        const char* condition;  // a script expression; nil: no condition
        const char* answer;     // the answer's text; "none" for no value
    };
    const Case cases[] = {
        {"nil", "true"},
        {"'level.tutorialActive==true'", "false"},
        {"'level.tutorialActive==false'", "true"},
        {"'level.missing'", "true"},  // nothing counts as yes
        {"'false'", "false"},
        {"'0'", "true"},
        {"'actor.name == \"nurse\" and task.duration == 10'", "true"},
        {"'level.tutorialActive =='", "none"},  // does not compile
        {"'noSuchFunction()'", "none"},         // fails while it runs
        {"function() return false end", "false"},
        {"function() end", "true"},
        {"function(actor, task) return actor == nurse and task.condition ~= nil end", "true"},
        {"false", "false"},
        {"5", "5"},
    };
    for (const Case& c : cases) {
        Table* desc = tableOf(S, {{"class", "Task"}, {"actor", Value(nurse)}, {"duration", 10}});
        // Evaluating the case text yields the real script value: a quoted text becomes a string
        // condition, `false` a boolean and `nil` leaves the field unset. It has to be in place
        // before the task is created from the table.
        desc->rawset("condition", eval(c.condition));
        Table* task = game.engine().scheduler.createTask(desc);
        Values r = task->call("evaluateActorSetting", "condition");
        // An empty result list means the condition could not be evaluated. It is kept apart from a
        // returned nil, which would print as "nil" rather than "none".
        EXPECT_EQ(r.empty() ? std::string("none") : S.toString(r.first()), c.answer) << c.condition;
    }
}

// All four tasks share one actor, so they run in turn. "a" does not compile and "c" is false; both
// are dropped without any of the logged hooks, `skip` and `cancel` included.
TEST_F(BaseTasks, OnlyAConditionThatAnswersYesLetsATaskRun) {
    run(R"(
        for _, c in ipairs({ { "a", "1 +" }, { "b", "level.none" },
                             { "c", "level.tutorialActive==true" }, { "d", nil } }) do
            taskSystem:addTask({ class = "RecTask", name = c[1], actor = nurse, condition = c[2],
                                 duration = 10 })
        end
    )");
    game.advance(100, 10);
    // "b" starts in the first tick, which already covers its 10 ms, so it finishes at 10 as well.
    // "d" starts as "b" ends but only runs from the next tick, hence 20.
    EXPECT_EQ(log,
              (std::vector<std::string>{"b start@10", "b finish@10", "d start@10", "d finish@20"}));
}

// The function is called with the object, the task and then the entries of `params`. The object is
// the actor unless `object` names another, and is nil when there is neither. A `params` that is
// not a table is passed as one argument, so 'single' arrives as `a` and `b` stays nil.
TEST_F(BaseTasks, CallTaskFindsItsFunction) {
    struct Case {
        const char* desc;
        std::string call;
    };
    const Case cases[] = {
        // a method of the object, ahead of a global of the same name
        {"{ class = 'CallTask', actor = nurse, func = 'heal', params = { 1, 'two' } }",
         "heal Sprite 'nurse' CallTask 1 two"},
        {"{ class = 'CallTask', actor = nurse, object = board, func = 'heal', params = { 7 } }",
         "board heal Sprite 'board' 7"},
        // a statement text with the named values and the further arguments
        {"{ class = 'CallTask', actor = nurse, call = 'note(\"text\", actor, task.className, ...)',"
         " params = { 3 } }",
         "text Sprite 'nurse' CallTask 3"},
        // a field of the task, ahead of a global of the same name
        {"{ class = 'CallTask', actor = nurse, func = 'onDone', params = { 'x' },"
         " onDone = function(obj, task, a) note('task field', obj, a) end }",
         "task field Sprite 'nurse' x"},
        {"{ class = 'CallTask', func = 'onDone', params = { 9 } }", "global onDone nil CallTask 9"},
        {"{ class = 'CallTask', actor = nurse, func = function(obj) note('direct', obj) end }",
         "direct Sprite 'nurse'"},
        {"{ class = 'CallTask', actor = nurse, func = 'heal', params = 'single' }",
         "heal Sprite 'nurse' CallTask single nil"},
    };
    for (const Case& c : cases) {
        // Every case gets its own World because the functions below are attached to nodes and
        // globals, and the log must hold this case's lines alone.
        World w;
        w.run(R"(
            function nurse:heal(task, a, b) note("heal", self, task, a, b) end
            function board:heal(task, a) note("board heal", self, a) end
            function heal() note("global heal") end
            function onDone(obj, task, a) note("global onDone", obj, task.className, a) end
        )");
        w.queueWithFollower(c.desc);
        w.game.advance(10, 10);
        // The call takes no time, so the follower both starts and finishes within the same first
        // tick.
        EXPECT_EQ(w.log, (std::vector<std::string>{c.call, "after start@10", "after finish@10"}))
            << c.desc;
    }
}

TEST_F(BaseTasks, CallTaskWithoutAnythingCallableFails) {
    struct Case {
        const char* desc;
        const char* message;
    };
    const Case cases[] = {
        {"{ class = 'CallTask', actor = nurse, func = 'nope' }",
         "Not callable function in CallTask: nope"},
        {"{ class = 'CallTask', actor = nurse }", "Not callable function in CallTask: nil"},
        {"{ class = 'CallTask', actor = nurse, func = 'x' }",
         "Not callable function in CallTask: x"},
    };
    for (const Case& c : cases) {
        World w;
        w.run("nurse.x = 5");  // `x` is there, but no function
        w.queueWithFollower(c.desc);
        // Queuing is left outside `errorOf`, so the expected message must come from the tick that
        // runs the task, not from adding it.
        EXPECT_EQ(errorOf([&] { w.game.advance(10, 10); }), c.message) << c.desc;
    }
}

// Row 1 names its actor by text and has a 500 ms duration, yet row 2 starts at 10: with no alpha
// to fade, the duration is merely one more field to copy. The `values` text holds bare
// assignments, which are read as the fields of a table.
TEST_F(BaseTasks, SetTaskInACutsceneCopiesItsFieldsAndEndsAtOnce) {
    run(R"(
        animationsList = { { class = "TasksAnimation", id = "setup", idx = 1, list = {
            [1] = { class = "SetTask", actor = "nurse", duration = 500, clickable = false,
                    values = "score = 3, mood = 'calm'" },
            [2] = { class = "RecTask" },
        }, tree = { 1, 2 } } }
        taskSystem:createAnimation("setup")
    )");
    game.advance(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"2 start@10", "2 finish@10"}));
    EXPECT_TRUE(nurse->get("clickable").isFalse());
    EXPECT_EQ(nurse->get("score").number(), 3);
    EXPECT_EQ(nurse->getString("mood"), "calm");
    // These three are not written in the row; they show that fields the cutscene puts on its task
    // are copied to the target as well.
    EXPECT_TRUE(nurse->get("isScripted").boolean());
    EXPECT_EQ(nurse->get("animationID").number(), 1);
    EXPECT_EQ(nurse->getString("animName"), "setup");
    EXPECT_EQ(nurse->get("duration").number(), 500);
    // Raw access looks at the node's own entries only, so a value inherited from its class cannot
    // be mistaken for a copied one.
    for (const char* key : {"class", "actor", "values", "tgt", "timer"})
        EXPECT_TRUE(nurse->rawget(key).isNil()) << key;
}

// `tgt` takes the place of the actor as the target, and `class` and `actor` are left out even when
// they come from `values`. A text sees the target as `...`: board stands at x 7, so `copyX`
// becomes 8, where nurse would have given 101. A text that does not compile adds nothing, but the
// task's other fields are still copied.
TEST_F(BaseTasks, SetTaskTargetsAndValues) {
    struct Case {
        const char* desc;
        const char* check;  // a script expression that must be true afterwards
    };
    const Case cases[] = {
        {"{ class = 'SetTask', actor = nurse, tgt = 'board', note = 'hi',"
         " values = { visible = false, x = 5, class = 'Nope', actor = 'nobody' } }",
         "board.visible == false and board.x == 5 and board.note == 'hi' and"
         " rawget(board, 'class') == nil and rawget(board, 'actor') == nil and nurse.note == nil"},
        {"{ class = 'SetTask', actor = nurse, tgt = 'board', values = 'copyX = (...).x + 1' }",
         "board.copyX == 8"},
        {"{ class = 'SetTask', actor = nurse, values = 'a = = 1', kept = true }",
         "nurse.kept == true and nurse.a == nil"},
        {"{ class = 'SetTask', actor = nurse, values = '{ b = 2 }' }", "nurse.b == 2"},
        {"{ class = 'SetTask', actor = nurse, values = '5' }",
         "nurse[1] == 5 and nurse.values == nil"},
    };
    for (const Case& c : cases) {
        World w;
        w.queueWithFollower(c.desc);
        w.game.advance(10, 10);
        EXPECT_EQ(w.log, (std::vector<std::string>{"after start@10", "after finish@10"})) << c.desc;
        EXPECT_TRUE(w.eval(c.check).boolean()) << c.desc;
    }
}

// An alpha is the one field here that makes the task last. Halfway from 1 to 0 it is 0.5, and
// halfway from 1 to 0.2 it is 0.6, whether the alpha stands in the task or in `values`.
TEST_F(BaseTasks, SetTaskFadesAnAlphaOverItsDuration) {
    struct Case {
        const char* desc;
        double midway;  // the alpha after 250 of 500 ms
    };
    for (Case c :
         {Case{"{ class = 'SetTask', actor = nurse, alpha = 0, duration = 500, x = 9 }", 0.5},
          Case{"{ class = 'SetTask', actor = nurse, duration = 500, values = { alpha = 0.2 } }",
               0.6}}) {
        SCOPED_TRACE(c.desc);
        World w;
        w.queueWithFollower(c.desc);
        w.game.advance(250, 10);
        // One 10 ms tick moves the alpha by at most 0.02 here, so the tolerance allows for being
        // about a tick off.
        EXPECT_NEAR(w.eval("nurse.alpha").number(), c.midway, 0.03);
        EXPECT_TRUE(w.log.empty());
        w.game.advance(260, 10);
        ASSERT_FALSE(w.log.empty());
        EXPECT_EQ(w.log[0], "after start@500");
        // The end value is compared exactly: the fade has to land on its target, not just come
        // near it.
        EXPECT_TRUE(
            w.eval("nurse.alpha == " + std::string(c.midway == 0.5 ? "0" : "0.2")).boolean());
    }
}

// The task has no actor, and 'ghost' resolves to no node, so nothing is left to write to. The
// message quotes the `values` text and the class name.
TEST_F(BaseTasks, SetTaskWithoutATargetFails) {
    run("taskSystem:addTask({ class = 'SetTask', tgt = 'ghost', values = 'a=1' })");
    EXPECT_EQ(errorOf([&] { game.advance(10, 10); }),
              "Must provide a target to put values table on: 'a=1' SetTask");
}

// The level is handed the trigger name and a table whose `root` is itself and which carries the
// task's class name and `params`. The trigger fires in the first tick, while the follower waits
// out the duration. Without a trigger name an empty one is fired, which leaves two spaces in the
// logged line.
TEST_F(BaseTasks, TriggerTaskFiresAtItsStartAndLastsItsDuration) {
    struct Case {
        const char* desc;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"{ class = 'TriggerTask', actor = nurse, trigger = 'startShift', duration = 500,"
         " params = 'p' }",
         {"fire startShift TriggerTask true p@10", "after start@500", "after finish@510"}},
        {"{ class = 'TriggerTask', actor = nurse, trigger = 'nextLevel' }",
         {"fire nextLevel TriggerTask true nil@10", "after start@10", "after finish@10"}},
        {"{ class = 'TriggerTask', actor = nurse }",
         {"fire  TriggerTask true nil@10", "after start@10", "after finish@10"}},
    };
    for (const Case& c : cases) {
        World w;
        w.run(R"(
            function level:fireTrigger(name, meta)
                record("fire " .. name .. " " .. meta.className .. " " ..
                       tostring(meta.root == meta) .. " " .. tostring(meta.params))
            end
        )");
        w.queueWithFollower(c.desc);
        w.game.advance(600, 10);
        EXPECT_EQ(w.log, c.log) << c.desc;
    }
    // Without a level that fires triggers the task still runs its course.
    World bare;
    // Removes the stub level before anything is queued, so the task finds no `fireTrigger` to
    // call.
    bare.run("level = nil");
    bare.queueWithFollower("{ class = 'TriggerTask', actor = nurse, duration = 20 }");
    bare.game.advance(50, 10);
    EXPECT_EQ(bare.log, (std::vector<std::string>{"after start@20", "after finish@30"}));
}

// The task only sets the motion going: the follower starts at 10 while the node keeps moving. A
// scale, or an axis with its ping flag, swings without end if it has a duration; otherwise the
// property goes to its target once and stays there.
TEST_F(BaseTasks, ComplexTaskStartsMotionLoopsAndEndsAtOnce) {
    struct Case {
        const char* fields;
        const char* property;
        std::vector<double> extremes;  // the values reached in turn
        bool endless;
    };
    // Rotation swings between plus and minus its value, whereas x and y swing between the starting
    // point and the offset: 100 and 150 for a translation of 50. The rotation rows leave out the
    // starting angle, so their first entry is the first turning point.
    const Case cases[] = {
        {"scale = 1.2, duration = 100", "scaleX", {1, 1.2, 1, 1.2, 1, 1.2}, true},
        {"rotation = 30, pingR = true, duration = 100", "rotation", {30, -30, 30, -30}, true},
        {"rotation = 30, duration = 100", "rotation", {30}, false},
        {"translationX = 50, pingX = true, duration = 100", "x", {100, 150, 100, 150, 100}, true},
        {"translationX = 50, duration = 100", "x", {100, 150}, false},
        {"translationY = -20, pingY = true, duration = 100", "y", {50, 30, 50, 30}, true},
        // without a duration a swing would take no time: one leg
        {"scale = 1.5, duration = 0", "scaleX", {1, 1.5}, false},
        {"rotation = 45, pingR = true", "rotation", {45}, false},
    };
    for (const Case& c : cases) {
        World w;
        w.queueWithFollower(std::string("{ class = 'ComplexTask', actor = nurse, ") + c.fields +
                            " }");
        // Read before the clock moves, so it is the value at rest. It widens the permitted range
        // for rows whose extremes do not include the start.
        double from = w.nurse->get(c.property).number();
        double lo = std::min(from, *std::min_element(c.extremes.begin(), c.extremes.end()));
        double hi = std::max(from, *std::max_element(c.extremes.begin(), c.extremes.end()));
        std::vector<double> seen;
        // Records an extreme when the value sits on it, but not twice in a row, so neither several
        // ticks at rest nor the repeated entries in `extremes` add duplicates. Legs of 100 ms are
        // a whole number of 10 ms ticks, which lets samples fall on the turning points. Values
        // between extremes are checked against the range only.
        auto sample = [&] {
            double v = w.nurse->get(c.property).number();
            EXPECT_TRUE(v >= lo - 1e-9 && v <= hi + 1e-9) << c.fields << " " << v;
            for (double e : c.extremes) {
                if (std::abs(v - e) < 1e-9 && (seen.empty() || seen.back() != e)) seen.push_back(e);
            }
        };
        sample();
        for (int i = 0; i < 120; ++i) {
            w.game.advance(10, 10);
            sample();
        }
        EXPECT_EQ(w.log[0], "after start@10") << c.fields;  // the task ended at once
        // An endless motion must reach at least eight extremes in the 1200 ms, and is then cut to
        // the listed length for the comparison. A finite one is compared uncut, so any further leg
        // would fail the test.
        if (c.endless) {
            ASSERT_GE(seen.size(), 8u) << c.fields;
            seen.resize(c.extremes.size());
        }
        EXPECT_EQ(seen, c.extremes) << c.fields;
    }
}

// Moving under tray at (300, 200) keeps the place on screen, and then the offsets are added: 100 -
// 300 + 5 gives x -195. With `reallocate` the coordinates change in the same way, but the node
// stays under the root. A missing or unknown parent changes nothing.
TEST_F(BaseTasks, ParentingTask) {
    struct Case {
        const char* desc;
        const char* parent;
        double x, y;
        const char* after;
    };
    const Case cases[] = {
        {"{ class = 'ParentingTask', actor = nurse }", "root", 100, 50, "after start@10"},
        {"{ class = 'ParentingTask', actor = nurse, newParent = 'tray', offsetX = 5 }", "tray",
         -195, -150, "after start@10"},
        {"{ class = 'ParentingTask', actor = nurse, newParent = tray, reallocate = true,"
         " offsetY = -10 }",
         "root", -200, -160, "after start@10"},
        {"{ class = 'ParentingTask', actor = board, object = 'nurse', newParent = 'tray',"
         " duration = 30 }",
         "tray", -200, -150, "after start@30"},
        {"{ class = 'ParentingTask', actor = nurse, newParent = 'nowhere' }", "root", 100, 50,
         "after start@10"},
    };
    for (const Case& c : cases) {
        World w;
        w.queueWithFollower(c.desc);
        w.game.advance(50, 10);
        // `object` can make the task move something other than its actor, so nurse is examined in
        // every case, even where board is the actor and only its follower is held up for 30 ms.
        Table* parent = w.nurse->get("parent").table();
        EXPECT_EQ(parent->getString("name"), c.parent) << c.desc;
        EXPECT_EQ(w.nurse->get("x").number(), c.x) << c.desc;
        EXPECT_EQ(w.nurse->get("y").number(), c.y) << c.desc;
        ASSERT_FALSE(w.log.empty());
        EXPECT_EQ(w.log[0], c.after) << c.desc;
    }
}

TEST_F(BaseTasks, BecomeChildOfKeepsTheScreenPosition) {
    struct Case {
        const char* name;
        double px, py, scale, rotation;  // the new parent's placement under the root
        bool nested;                     // the new parent hangs under a node at (50, 0), scale 2
        double x, y;                     // the node's position afterwards
    };
    // The node starts at (10, 20), which is (-90, -30) from a parent at (100, 50). Scale 2 halves
    // that to (-45, -15), and undoing a quarter turn gives (-30, 90). In the nested case the
    // parent lies at 50 + 2 * 10 = 70 and 2 * 10 = 20 on screen with scale 2, so x is (10 - 70) /
    // 2 = -30 and y is 0.
    const Case cases[] = {
        {"moved", 100, 50, 1, 0, false, -90, -30},
        {"scaled", 100, 50, 2, 0, false, -45, -15},
        {"turned a quarter clockwise", 100, 50, 1, 90, false, -30, 90},
        {"under a scaled node", 10, 10, 1, 0, true, -30, 0},
    };
    for (const Case& c : cases) {
        World w;
        Table* under = w.node("outer", 50, 0);
        under->set("scale", Value(2));
        Table* parent = w.node("p", c.px, c.py, c.nested ? under : nullptr);
        parent->set("scale", Value(c.scale));
        parent->set("rotation", Value(c.rotation));
        Table* n = w.node("n", 10, 20);
        n->call("becomeChildOf", Value(parent));
        EXPECT_EQ(n->get("parent").table(), parent) << c.name;
        EXPECT_NEAR(n->get("x").number(), c.x, 1e-9) << c.name;
        EXPECT_NEAR(n->get("y").number(), c.y, 1e-9) << c.name;
    }
    // A node that moves from a moved parent keeps its place too.
    Table* a = node("a", 5, 5);
    // Under a parent at (5, 5) this node appears at (15, 25), so below (100, 50) it must get (-85,
    // -25).
    Table* n = node("n", 10, 20, a);
    Table* p = node("p", 100, 50);
    n->call("becomeChildOf", Value(p));
    EXPECT_EQ(n->get("x").number(), -85);
    EXPECT_EQ(n->get("y").number(), -25);
    // Depends on the move above: `n` now hangs below `p`, so the reverse move would close a loop
    // in the tree.
    EXPECT_EQ(errorOf([&] { p->call("becomeChildOf", Value(n)); }),
              "a node cannot become a child of itself or of a node below it");
    EXPECT_EQ(errorOf([&] { p->call("becomeChildOf", Value(p)); }),
              "a node cannot become a child of itself or of a node below it");
    EXPECT_EQ(errorOf([&] { p->call("becomeChildOf", Value(5)); }),
              "becomeChildOf needs an engine node");
}

// An engine node is deleted, though its table can still be read afterwards. For a plain table
// `removeFromParent` is preferred to `remove`, and neither is called when `__native` is set. With
// no actor the task does nothing, and in every case the follower still runs.
TEST_F(BaseTasks, RemoveTask) {
    struct Case {
        const char* setup;  // defines `it`, the actor
        const char* check;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"it = nurse", "findNode('nurse') == nil and nurse.__deleted == true", {}},
        {"it = { remove = function() note('remove') end }", "true", {"remove"}},
        {"it = { remove = function() note('remove') end,"
         " removeFromParent = function() note('removeFromParent') end }",
         "true",
         {"removeFromParent"}},
        {"it = { __native = 'kept', remove = function() note('remove') end }", "true", {}},
        {"it = nil", "findNode('nurse') ~= nil", {}},
    };
    for (const Case& c : cases) {
        World w;
        w.run(c.setup);
        w.queueWithFollower("{ class = 'RemoveTask', actor = it }");
        w.game.advance(10, 10);
        // The removal happens in the task's own tick, so its notes come before the follower's
        // lines.
        std::vector<std::string> expected = c.notes;
        expected.push_back("after start@10");
        expected.push_back("after finish@10");
        EXPECT_EQ(w.log, expected) << c.setup;
        EXPECT_TRUE(w.eval(c.check).boolean()) << c.setup;
    }
}

// A duration of 0 or none still uses up the first tick, so the follower finishes at 20 rather than
// at 10 as it does behind a CallTask. With -1 the follower has not started after 200 ms, so the
// log stays empty.
TEST_F(BaseTasks, PlainTaskWaitsItsDuration) {
    struct Case {
        const char* duration;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        // the follower starts as the wait ends and runs from the next tick
        {"0", {"after start@10", "after finish@20"}},
        {"nil", {"after start@10", "after finish@20"}},
        {"30", {"after start@30", "after finish@40"}},
        {"-1", {}},  // no time limit
    };
    for (const Case& c : cases) {
        World w;
        w.queueWithFollower(std::string("{ class = 'Task', actor = nurse, duration = ") +
                            c.duration + " }");
        w.game.advance(200, 10);
        EXPECT_EQ(w.log, c.log) << c.duration;
    }
}

}  // namespace
