/*
 * Tests the tasks that make characters walk, work, turn and leave, by queueing them on the
 * script's task system and advancing the clock in small ticks. The fixture derives a stub bed and
 * a stub hero whose hooks write into one shared log, so the order and time of calls on both sides
 * can be compared as a single list. Fields such as startAnswer and workDuration steer the answers
 * of the hooks and are read when a hook runs, so a test may set them any time before that. Tests
 * that need other characters or clean positions build their own game.
 */
#include <gtest/gtest.h>

#include "engine/ClassSystem.h"
#include "platform/Game.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

// A bed whose work hooks, and a hero whose worker hooks, log "<hook>@<time>".
struct WorkTasks : ::testing::Test {
    Game game;
    State& S = game.state();
    Strings log;
    Table* hero = nullptr;
    Table* bed = nullptr;
    Value startAnswer = Value(true);
    double workDuration = 200;
    // A negative value switches this off.
    int endEarlyAfter = -1;  // onWorkUpdate answers true from this many updates on

    void SetUp() override {
        Table* cls = engine::deriveScriptClass(S, "StubBed", "Object");
        // Builds a hook that logs its name and time first and then runs the optional body, so
        // lines added by the body follow the hook's own line. Without a body the hook returns
        // nothing.
        auto logged = [this](const char* hook, std::function<Values(Args)> f = {}) {
            std::string h = hook;
            return S.fn(h, [this, h, f](State& S, Args a) {
                log.push_back(h + "@" + std::to_string(game.now()));
                return f ? f(a) : Values();
            });
        };
        // The object sets the work's length by writing it onto the task it is handed, and its
        // return value decides whether the work starts.
        cls->rawset("onWorkStart", logged("onWorkStart", [this](Args a) {
                        a[1].table()->set("duration", Value(workDuration));
                        return Values(startAnswer);
                    }));
        // The closure keeps its own copy of this counter, which runs on across works and is not
        // reset when a new one begins.
        int updates = 0;
        cls->rawset("onWorkUpdate", S.fn("onWorkUpdate", [this, updates](State&, Args) mutable {
            ++updates;
            return Values(Value(endEarlyAfter >= 0 && updates >= endEarlyAfter));
        }));
        // Logs the pending count as seen from inside the hook, which shows that the finishing work
        // has already been taken off it.
        cls->rawset("onWorkFinish", logged("onWorkFinish", [this](Args a) {
                        log.push_back("success=" + std::string(a[2].truthy() ? "true" : "false") +
                                      " pending=" +
                                      std::to_string(static_cast<int>(
                                          hero->get("pendingWorkTaskWithCount").number())));
                        return Values();
                    }));
        cls->rawset("onWorkCancel", logged("onWorkCancel"));
        cls->rawset("onAddWorkTaskOn", logged("onAddWorkTaskOn"));
        Table* heroCls = engine::deriveScriptClass(S, "StubHero", "PimCharacter");
        heroCls->rawset(
            "onActorWorkStart", logged("onActorWorkStart", [this](Args a) {
                log.push_back(std::string("started=") + (a[2].truthy() ? "true" : "false"));
                return Values();
            }));
        heroCls->rawset("onActorWorkFinish", logged("onActorWorkFinish"));
        heroCls->rawset("onTaskAssigned", logged("onTaskAssigned"));
        hero = game.build(tableOf(S, {{"class", "StubHero"}, {"name", "merevinn"}}));
        bed = game.build(tableOf(S, {{"class", "StubBed"}, {"name", "bed"}, {"x", 700}}));
    }
    Table* ts() { return S.global("taskSystem").table(); }
    // Returns the task that the task system hands back, so tests can inspect or cancel it later.
    Table* addTask(std::initializer_list<std::pair<std::string_view, Item>> fields) {
        Table* d = tableOf(S, fields);
        return ts()->call("addTask", d).first().table();
    }
    Table* work(Table* target = nullptr) {
        return addTask({{"class", "WorkTask"},
                        {"actor", Value(hero)},
                        {"target", Value(target ? target : bed)}});
    }
    double x(Table* t) { return t->get("x").number(); }
};

}  // namespace

TEST_F(WorkTasks, TheWorkProtocolInOrder) {
    Table* task = work();
    EXPECT_EQ(task->get("workObject").table(), bed);
    game.advance(1000, 10);  // 700 px at 700 px/s
    EXPECT_EQ(x(hero), 700);
    EXPECT_EQ(hero->get("currentAnimation").str(), "walk");
    EXPECT_EQ(hero->get("direction").str(), "right");
    game.advance(300, 10);  // the work's clock starts at the tick after it began
    // Being assigned and being added are reported at once, at time 0. The walk takes 1000 ms and
    // the work 200 more; at the start as well as at the finish the object hears of it before the
    // worker does.
    EXPECT_EQ(log, (Strings{"onTaskAssigned@0", "onAddWorkTaskOn@0", "onWorkStart@1000",
                            "onActorWorkStart@1000", "started=true", "onWorkFinish@1200",
                            "success=true pending=0", "onActorWorkFinish@1200"}));
    EXPECT_EQ(task->get("duration").number(), 200);
    EXPECT_TRUE(task->rawget("__deleted").truthy());
}

TEST_F(WorkTasks, AWorkThatDoesNotStartEndsWithoutItsFinish) {
    startAnswer = Value(false);
    // Puts the bed where the hero stands, so no walk is needed and the work is tried at the first
    // tick.
    bed->set("x", Value(0));
    work();
    game.advance(100, 10);
    // The worker still learns of the refusal through started=false, but neither side gets a finish
    // call.
    EXPECT_EQ(log, (Strings{"onTaskAssigned@0", "onAddWorkTaskOn@0", "onWorkStart@10",
                            "onActorWorkStart@10", "started=false"}));
}

TEST_F(WorkTasks, UpdatesEndTheWorkEarlyAndCountPendingWork) {
    bed->set("x", Value(0));
    // The work starts at 10 and is updated at 20, 30 and 40, so the third update ends it at 40.
    // Ending this way counts as success.
    endEarlyAfter = 3;
    workDuration = -1;  // no time limit of its own
    work();
    work();
    EXPECT_EQ(hero->get("pendingWorkTaskWithCount").number(), 2);
    game.advance(100, 10);
    Strings finishes;
    for (const std::string& l : log)
        if (l.rfind("onWorkFinish", 0) == 0 || l.rfind("success", 0) == 0) finishes.push_back(l);
    // The first work ends at its third update and leaves the second pending.
    EXPECT_EQ(finishes[0], "onWorkFinish@40");
    EXPECT_EQ(finishes[1], "success=true pending=1");
}

TEST_F(WorkTasks, CancellingTellsTheObjectAndTheWorker) {
    Table* task = work();
    game.advance(500, 10);  // still walking
    // The work had not begun, so only the object is told; the worker gets no finish call for a
    // start it never saw.
    ts()->call("cancelTask", task);
    EXPECT_EQ(log.back(), "onWorkCancel@500");
    EXPECT_GT(x(hero), 0);
    EXPECT_LT(x(hero), 700);
    EXPECT_FALSE(hero->get("isAnimating").truthy());  // no walking on the spot

    log.clear();
    // With the bed moved to the hero the second work starts one tick later, at 510, and the abort
    // at 550 falls well inside its 200 ms. Now that it has started, the worker hears of the end
    // too.
    bed->set("x", Value(x(hero)));
    Table* again = work();
    game.advance(50, 10);
    ts()->call("abortWorkTasksFor", hero, bed);
    EXPECT_TRUE(again->rawget("__deleted").truthy());
    EXPECT_EQ(log, (Strings{"onTaskAssigned@500", "onAddWorkTaskOn@500", "onWorkStart@510",
                            "onActorWorkStart@510", "started=true", "onWorkCancel@550",
                            "onActorWorkFinish@550"}));
}

TEST_F(WorkTasks, WalkTimesFollowSpeedDistanceAndTheVerticalFactor) {
    struct Case {
        const char* key;
        double speed;
        double dx, dy, vertical;
        int64_t ms;
    };
    // Time is distance over speed: 700 / 700 gives 1000 ms. The vertical factor scales the speed
    // up and down the screen, so 200 at 500 * 0.5 takes 800 ms, and the diagonal 300 by 400 is 500
    // long, which at 100 takes 5000 ms.
    const Case cases[] = {
        {"walkSpeed", 700, 700, 0, 1, 1000},
        {"walkSpeed", 350, 0, 350, 1, 1000},
        {"walkSpeed", 500, 0, 200, 0.5, 800},
        {"animationWalkSpeed", 100, 300, 400, 1, 5000},  // no play speed: the cutscene one
    };
    for (const Case& c : cases) {
        // A game of its own starts each case at time 0 with the character at the origin.
        Game g;
        State& S = g.state();
        Table* nurse = g.build(tableOf(S, {{"class", "PimCharacter"}, {"name", "nurse"}}));
        nurse->set(c.key, Value(c.speed));
        nurse->set("verticalWalkMultiplier", Value(c.vertical));
        Table* target = tableOf(S, {{"x", c.dx}, {"y", c.dy}});
        S.global("taskSystem")
            .table()
            ->call("addTask", tableOf(S, {{"class", "WalkToTask"},
                                          {"actor", Value(nurse)},
                                          {"target", Value(target)},
                                          {"directionOnFinish", "down"},
                                          {"playDefaultOnFinish", true}}));
        // Stops one tick short to show that the walk is still on, then takes the last tick, so a
        // walk that is too fast fails as surely as one that is too slow.
        g.advance(c.ms - 10, 10);
        EXPECT_EQ(nurse->get("currentAnimation").str(), "walk") << c.speed;
        g.advance(10, 10);
        EXPECT_EQ(nurse->get("x").number(), c.dx) << c.speed;
        EXPECT_EQ(nurse->get("y").number(), c.dy) << c.speed;
        EXPECT_EQ(nurse->get("currentAnimation").str(), "idle") << c.speed;
        EXPECT_EQ(nurse->get("direction").str(), "down");
    }
}

TEST_F(WorkTasks, CutscenesWalkAtTheAnimationSpeedAndSkipToTheEnd) {
    // The two speeds lie far apart: 700 px take 500 ms at 1400 but would take 7000 ms at 100, so
    // arriving in time proves which one was used.
    hero->set("walkSpeed", Value(100));
    hero->set("animationWalkSpeed", Value(1400));
    Table* root = ts()->call("newAnimation", tableOf(S, {{"id", "scene"}})).first().table();
    root->call("add", tableOf(S, {{"class", "WalkToTask"},
                                  {"actor", Value(hero)},
                                  {"target", Value(bed)},
                                  {"playPreviousOnFinish", true}}));
    // Started before the first tick, so this is the animation running when the walk begins and the
    // one it has to bring back.
    hero->call("playAnimation", "wave", -1, 100);
    game.advance(500, 10);
    EXPECT_EQ(x(hero), 700);
    EXPECT_EQ(hero->get("currentAnimation").str(), "wave");  // the animation before the walk

    Table* skipped = ts()->call("newAnimation", tableOf(S, {{"id", "scene"}})).first().table();
    skipped->call("add", tableOf(S, {{"class", "WalkToTask"},
                                     {"actor", Value(hero)},
                                     {"target", Value(tableOf(S, {{"x", 0}, {"y", 0}}))}}));
    // The way back also needs 500 ms, so after 100 ms the hero is still on the road; skipping puts
    // him on the target without a further tick.
    game.advance(100, 10);
    ts()->call("skipAnimation", skipped);
    EXPECT_EQ(x(hero), 0);
}

TEST_F(WorkTasks, ATaskWithAWorkTargetStartsOnceItsActorIsThere) {
    // The task gives a place through getWorkTarget, and the hero walks there before start is
    // called: 350 px at 700 px/s make 500 ms.
    Table* cls = engine::deriveScriptClass(S, "StubRestock", "ScriptTask");
    cls->rawset("getWorkTarget", S.fn("getWorkTarget", [](State& S, Args) {
        return Values(Value(tableOf(S, {{"x", 350}, {"y", 0}})));
    }));
    cls->rawset("start", S.fn("start", [this](State&, Args) {
        log.push_back("start@" + std::to_string(game.now()) + " x=" + std::to_string(int(x(hero))));
        return Values(Value(false));
    }));
    log.clear();
    addTask({{"class", "StubRestock"}, {"actor", Value(hero)}});
    game.advance(600, 10);
    EXPECT_EQ(log, (Strings{"onTaskAssigned@0", "start@500 x=350"}));
}

TEST_F(WorkTasks, TheExitTaskWalksOutAndRemovesTheCharacter) {
    Table* level = tableOf(S, {});
    S.setGlobal("level", Value(level));
    // A bare table with this one method stands in for the level, offering one exit at the hero's
    // own spot and one 700 px to the left.
    level->rawset("getRoom", S.fn("getRoom", [](State& S, Args) {
        Table* exits = listOf(S, {Value(tableOf(S, {{"x", 0}, {"y", 0}})),
                                  Value(tableOf(S, {{"x", -700}, {"y", 0}}))});
        return Values(Value(tableOf(S, {{"exits", Value(exits)}})));
    }));
    // The exit index counts from zero, so 1 means the second exit and a walk of 1000 ms; the first
    // would have removed the hero almost at once.
    addTask({{"class", "ExitTask"}, {"actor", Value(hero)}, {"exitIdx", 1}});
    Table* after = addTask({{"class", "Task"}, {"actor", Value(hero)}, {"duration", 100}});
    game.advance(990, 10);
    EXPECT_FALSE(hero->rawget("__deleted").truthy());
    game.advance(10, 10);
    EXPECT_TRUE(hero->rawget("__deleted").truthy());
    EXPECT_TRUE(after->rawget("__deleted").truthy());  // its later tasks went with it
    EXPECT_EQ(game.recordsOf("exit"), Strings{"merevinn"});
    // Without an exit the character leaves where it stands.
    Table* nurse = game.build(tableOf(S, {{"class", "PimCharacter"}, {"name", "nurse"}}));
    addTask({{"class", "ExitTask"}, {"actor", Value(nurse)}});
    game.advance(10, 10);
    EXPECT_TRUE(nurse->rawget("__deleted").truthy());
}

TEST_F(WorkTasks, ADirectionTaskTurnsItsActorAndEndsAtOnce) {
    hero->set("direction", S.str("down"));
    addTask({{"class", "DirectionTask"}, {"actor", Value(hero)}, {"direction", "left"}});
    addTask({{"class", "DirectionTask"}, {"actor", Value(hero)}, {"direction", "up"}});
    // Both queued turns are done within these two advances. Had the first task held on to the
    // actor, the direction would still be left.
    game.advance(0);
    game.advance(16);
    EXPECT_EQ(hero->getString("direction"), "up");
}

TEST_F(WorkTasks, AWalkPlaysItsOwnWalkAnimationElseTheActors) {
    struct Case {
        const char* own;
        const char* shown;
    };
    for (const Case& c : {Case{"stroll", "stroll"}, Case{"", "shuffle"}}) {
        Game g;
        State& S = g.state();
        Table* nurse = g.build(tableOf(S, {{"class", "PimCharacter"},
                                           {"name", "nurse"},
                                           {"walkSpeed", 100},
                                           {"walkAnimation", "shuffle"}}));
        Table* walk = tableOf(S, {{"class", "WalkToTask"},
                                  {"actor", Value(nurse)},
                                  {"target", Value(tableOf(S, {{"x", 100}, {"y", 0}}))}});
        // An empty string in the table means that the field is left unset, so the walk falls back
        // on the actor's own animation.
        if (*c.own) walk->set("walkAnimation", S.str(c.own));
        S.global("taskSystem").table()->call("addTask", walk);
        // The walk takes 1000 ms, so this looks at it halfway.
        g.advance(500, 10);
        EXPECT_EQ(nurse->get("currentAnimation").str(), c.shown);
    }
}
