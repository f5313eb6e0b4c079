/*
 * Runs tasks through the script's `taskSystem` table and compares the exact order and time of
 * their hooks. Tasks given to `addTask` wait in a queue for their actor, while those placed under
 * a root from `newAnimation` follow its tree of `add`, `also`, `atEnd` and `atEndGroup`. Nothing
 * runs until `advance` moves the clock, here in ticks of 10 ms, so what is added before the first
 * call starts at 10. The `RecTask` class made in `SetUp` writes the log that the tests compare.
 */
#include <gtest/gtest.h>

#include "engine/ClassSystem.h"
#include "platform/Game.h"

using namespace vm;
using platform::Game;

namespace {

// A task class that records its hooks as "<name> <hook>@<time>".
struct Tasks : ::testing::Test {
    Game game;
    State& S = game.state();
    std::vector<std::string> log;
    // Tests refer to this sprite both by its name and as a node, and the two must mean the same
    // actor.
    Table* actor = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "nurse"}}));

    void SetUp() override {
        Table* cls = engine::deriveScriptClass(S, "RecTask", "ScriptTask");
        for (const char* hook : {"start", "finish", "skip", "cancel"}) {
            std::string h = hook;
            // `h` is captured by value, since the function outlives the loop pass that made it.
            cls->rawset(hook, S.fn(h, [this, h](State& S, Args a) {
                Table* t = a[0].table();
                log.push_back(t->getString("name") + " " + h + "@" + std::to_string(game.now()));
                // A `start` that returns false refuses the task. Returning nothing lets it run, so
                // a descriptor without `answer` behaves normally.
                if (h == "start" && t->get("answer").isFalse()) return Values(Value(false));
                return Values();
            }));
        }
    }
    // The fields in `more` are set last, so they can replace the defaults, even the class.
    Table* desc(const char* name, double duration,
                std::initializer_list<std::pair<std::string_view, Item>> more = {}) {
        Table* d = tableOf(S, {{"class", "RecTask"}, {"name", name}, {"duration", duration}});
        for (const auto& [k, v] : more)
            d->rawset(k, v.in(S));
        return d;
    }
    Table* ts() { return S.global("taskSystem").table(); }
    Table* root() {
        return ts()->call("newAnimation", tableOf(S, {{"id", "scene"}})).first().table();
    }
};

}  // namespace

// `a` names its actor and `b` passes the node, yet they share one queue: `b` starts at 100, when
// `a` ends. `solo` has no actor, so it does not wait for `a`, and with no duration it ends in the
// tick it starts.
TEST_F(Tasks, QueuedTasksRunOneAfterAnotherPerActor) {
    ts()->call("addTask", desc("a", 100, {{"actor", "nurse"}}));
    Table* b = ts()->call("addTask", desc("b", 50, {{"actor", Value(actor)}})).first().table();
    ts()->call("addTask", desc("solo", 0));
    EXPECT_TRUE(ts()->call("hasTaskFor", Value(actor)).first().truthy());
    EXPECT_EQ(b->get("actor").table(), actor);  // the name resolved to the node
    game.advance(200, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a start@10", "solo start@10", "solo finish@10",
                                             "a finish@100", "b start@100", "b finish@150"}));
    EXPECT_TRUE(b->rawget("__deleted").boolean());
    EXPECT_FALSE(ts()->call("hasTaskFor", Value(actor)).first().truthy());
}

// `b` and `c` both start at 100, when `a` ends. The group hangs on the end of `b` alone, so `d`
// starts at 150 while `c` still runs. `last` is placed on the root and waits for every branch: `c`
// is the longest, 100 + 80 = 180, after `e` is done at 170.
TEST_F(Tasks, PlacementsInARoot) {
    Table* r = root();
    Table* a = r->call("add", desc("a", 100)).first().table();
    Table* b = a->call("atEnd", desc("b", 50)).first().table();
    b->call("also", desc("c", 80));
    Table* g = b->call("atEndGroup").first().table();
    Table* d = g->call("add", desc("d", 10)).first().table();
    d->call("atEnd", desc("e", 10));
    r->call("atEnd", desc("last", 0));
    game.advance(400, 10);
    // A task started at the beginning of a tick runs in that tick; one started when another ends
    // runs from the next tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a start@10", "a finish@100", "b start@100",
                                             "c start@100", "b finish@150", "d start@150",
                                             "d finish@160", "e start@160", "e finish@170",
                                             "c finish@180", "last start@180", "last finish@190"}));
}

// `a` is refused by its own `start` and `b` by its condition, so `b` does not even log a start.
// What follows them is reached all the same and within the same tick, which is why `c` can use
// that tick's 10 ms and finish at 10.
TEST_F(Tasks, ConditionsAndFalseStartsEndTasksWithoutFinish) {
    Table* r = root();
    Table* a = r->call("add", desc("a", 10, {{"answer", false}})).first().table();
    Table* b = a->call("atEnd", desc("b", 10)).first().table();
    // Without the script's condition evaluation a task always runs; with it, false stops it.
    engine::getClass(S, "Task")->rawset("evaluateActorSetting", S.fn("eval", [](State& S, Args a) {
        return Values(Value(!a[0].table()->get("blocked").truthy()));
    }));
    // Read by the condition function above; it must be set before the clock first moves, as the
    // condition is checked when the task's turn comes.
    b->rawset("blocked", Value(true));
    b->call("atEnd", desc("c", 10));
    game.advance(100, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a start@10", "c start@10", "c finish@10"}));
}

// The skip stays in force until the root is through. `a` ends at 50, `b` refuses and runs its full
// 100 ms to 150, and then `c` is started, skipped and finished in one go. Skipped tasks still get
// `start` and `finish`, so their effects are not lost.
TEST_F(Tasks, SkippingRunsTheRestInOrderAndLetsUnskippableTasksRunOn) {
    Table* r = root();
    Table* a = r->call("add", desc("a", 1000)).first().table();
    Table* b = a->call("atEnd", desc("b", 100, {{"skippable", false}})).first().table();
    b->call("atEnd", desc("c", 1000));
    std::vector<bool> skippingSeen;
    Value onStart = S.fn("onTaskStart", [&](State& S, Args) {
        // Noted at each start: false for `a`, which begins before the skip, and true for `b` and
        // `c`, even though `b` itself cannot be skipped.
        skippingSeen.push_back(S.global("taskSystem").table()->get("skipping").truthy());
        return Values();
    });
    ts()->rawset("onTaskStart", onStart);
    game.advance(50, 10);
    ts()->call("skipAnimation", Value(r));
    game.advance(200, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a start@10", "a skip@50", "a finish@50", "b start@50",
                                             "b finish@150", "c start@150", "c skip@150",
                                             "c finish@150"}));
    EXPECT_EQ(skippingSeen, (std::vector<bool>{false, true, true}));
}

// A running task gets `cancel` and then `finish`. `q2` never started, so it leaves the queue
// without a hook. `b` has no actor and hangs on the end of `a`, which a cancel counts as, so it
// starts on the next tick.
TEST_F(Tasks, CancellingEndsTasksAndTheCutsceneGoesOn) {
    Table* r = root();
    Table* a = r->call("add", desc("a", 1000, {{"actor", "nurse"}})).first().table();
    a->call("atEnd", desc("b", 10));
    ts()->call("addTask", desc("q1", 500, {{"actor", "nurse"}}));
    ts()->call("addTask", desc("q2", 500, {{"actor", "nurse"}}));
    game.advance(20, 10);
    ts()->call("cancelAllTasksFor", Value(actor));
    game.advance(50, 10);
    EXPECT_EQ(
        log, (std::vector<std::string>{"q1 start@10", "a start@10", "q1 cancel@20", "q1 finish@20",
                                       "a cancel@20", "a finish@20", "b start@30", "b finish@30"}));
}

// `again` belongs to the cancelled actor too, but its turn has not come when the cancel is made,
// so it is kept. A task waiting in the actor's queue, like `q2` in the test before, is dropped
// instead.
TEST_F(Tasks, ACutscenesRowsNotYetReachedOutliveTheCancelOfTheirActor) {
    Table* r = root();
    Table* a = r->call("add", desc("a", 1000, {{"actor", "nurse"}})).first().table();
    a->call("atEnd", desc("again", 10, {{"actor", "nurse"}}));
    game.advance(20, 10);
    ts()->call("cancelAllTasksFor", Value(actor));
    game.advance(50, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a start@10", "a cancel@20", "a finish@20",
                                             "again start@30", "again finish@30"}));
}

TEST_F(Tasks, RootsAnnounceTheirStartAndEnd) {
    std::vector<std::string> seen;
    for (const char* hook : {"onAnimationStarted", "onAnimationFinished"}) {
        std::string h = hook;
        // The hook is called as a method of `taskSystem`, so the root is the second argument.
        ts()->rawset(hook, S.fn(h, [&, h](State& S, Args a) {
            seen.push_back(h + " " + a[1].table()->getString("id") + "@" +
                           std::to_string(game.now()));
            return Values();
        }));
    }
    Table* r = root();
    r->call("add", desc("a", 30));
    Table* empty = S.call(S.global("WM").table()->rawget("anim").table()->rawget("animation"), {})
                       .first()
                       .table();
    // With nothing added to the root, its end is reached at once. `tail` therefore starts in the
    // first tick and, having no duration, ends there, and the root finishes at 10 while the other
    // one runs on to 30.
    empty->call("atEnd", tableOf(S, {{"class", "RecTask"}, {"name", "tail"}}));
    game.advance(60, 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"onAnimationStarted scene@10",
                                              "onAnimationStarted @10", "onAnimationFinished @10",
                                              "onAnimationFinished scene@30"}));
    EXPECT_EQ(log, (std::vector<std::string>{"a start@10", "tail start@10", "tail finish@10",
                                             "a finish@30"}));
}

// Whether an actor has any task agrees with the list of its tasks: queued, running, waiting in a
// root not yet started, and none once all have ended.
TEST_F(Tasks, AnActorHasTasksWhileItsListHasAny) {
    platform::Scheduler& sched = game.engine().scheduler;
    // Asks the scheduler both ways each time, so a shortcut in one that misses a place where tasks
    // can wait shows up as a disagreement.
    auto agrees = [&](bool expected) {
        EXPECT_EQ(sched.hasTasksOf(Value(actor)), expected);
        EXPECT_EQ(!sched.tasksOf(Value(actor)).empty(), expected);
    };
    agrees(false);
    ts()->call("addTask", desc("a", 30, {{"actor", "nurse"}}));
    agrees(true);  // queued
    game.advance(10, 10);
    agrees(true);  // running
    game.advance(40, 10);
    agrees(false);
    root()->call("add", desc("b", 10, {{"actor", "nurse"}}));
    agrees(true);  // in a root that starts at the next pass
    game.advance(40, 10);
    agrees(false);
    ts()->call("addTask", desc("c", 0));  // another actor's
    agrees(false);
}

// A running task's `update` replaced on the task or on its class is the one its next frames
// call, though the engine's own update ran it until then.
TEST_F(Tasks, AReplacedUpdateIsObeyedFromTheNextFrame) {
    for (bool onTheTask : {true, false}) {
        SCOPED_TRACE(onTheTask);
        // Each pass derives a class of its own, so an `update` replaced on the class cannot reach
        // `RecTask` or the other pass.
        Table* cls =
            engine::deriveScriptClass(S, onTheTask ? "OwnUpdate" : "ClassUpdate", "RecTask");
        Table* t = ts()->call("addTask", desc("t", 1000, {{"class", cls->get("className")}}))
                       .first()
                       .table();
        // Lets the engine's own update run the task for ten ticks first, so the replacement is
        // made on a task already under way.
        game.advance(100, 10);
        int calls = 0;
        Value over = S.fn("update", [&calls](State&, Args) {
            ++calls;
            // A true result ends the task, here on the third call.
            return Values(Value(calls == 3));
        });
        (onTheTask ? t : cls)->set("update", over);
        int64_t from = game.now();
        game.advance(100, 10);
        // Ten ticks pass but the count stops at 3, as an ended task is not updated again. The end
        // comes at 100 + 30 = 130 in the first pass, long before the 1000 ms duration would bring
        // it.
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(log.back(), "t finish@" + std::to_string(from + 30));
        log.clear();
    }
}
