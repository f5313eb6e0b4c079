/*
 * Runs single cutscene rows through the task system, against an actor that only logs and against a
 * real sprite, and checks when a row ends and what it asks of its actor. A World holds a game, the
 * loaded task modules and a log that script code writes through note; the tests move the clock by
 * hand and compare the log. A marker task queued behind a row logs the time at which the row let
 * the next one start. The last part adds a shelf with stock and tests the row that refills it.
 * Clock, log and script globals all belong to one World, so many cases build their own.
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
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// A game with the task modules and an actor class "PuppetActor" that logs what the tasks ask of
// it. An animation with cycles keeps cycling for 500 ms after it starts; `after` rows log
// "after@<time>" when they start. The stub level finds nodes by name.
struct World {
    platform::Game game;
    // Refers into game and therefore has to stay declared after it, as members are built in the
    // order of their declaration.
    State& S = game.state();
    Strings log;

    World() {
        for (const char* m : {"script/Tasks", "script/TaskSystem", "script/AnimationTasks"})
            engine::runModule(S, m);
        // Joins its arguments with blanks and writes nil out as a word, so an argument left unset
        // still shows in the expected lines. This function and the two below hold this, so a World
        // must stay where it was built.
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
        // Only a string is looked up; for anything else the game is not asked and a null table
        // pointer goes back.
        S.setGlobal("findNode", S.fn("findNode", [this](State&, Args a) {
            return Values(Value(arg(a, 0).isString() ? game.find(arg(a, 0).str()) : nullptr));
        }));
        // Both classes have to exist before the script below, which fetches them with getClass to
        // add their methods.
        engine::deriveScriptClass(S, "PuppetActor", "Sprite");
        engine::deriveScriptClass(S, "AfterTask", "ScriptTask");
        // playAnimation logs all six arguments and then sets the time until which the actor
        // reports itself as cycling: 500 ms from now, or now for a cycle count of 0. A row that
        // waits for its cycles is thus released by the game clock, without real frames.
        // finishCycleAnimation sets that time to 0, which ends the cycling at once. The marker's
        // start logs and returns false, and takes no time of its own.
        run(R"(
            local P = getClass("PuppetActor")
            function P:playAnimation(name, cycles, frameTime, whenFinished, reversed, story)
                note("play", name, cycles, frameTime, whenFinished, reversed, story)
                self.cyclingUntil = cycles ~= 0 and now() + 500 or now()
            end
            function P:isCyclingAnimation() return now() < (self.cyclingUntil or 0) end
            function P:matchFrameTimeTo(d) note("match", d) end
            function P:finishCycleAnimation() note("finishCycle") self.cyclingUntil = 0 end
            function P:loopSample(s, v, p, pi) note("loop", s, v, p, pi) end
            function P:stopLoopSample() note("stopLoop") end
            function P:playDefaultAnimation() note("default") end
            function P:playDefaultAnimationWithMood() note("defaultWithMood") end
            getClass("AfterTask").start = function(task)
                note("after@" .. now())
                return false
            end
            level = {
                getChild = function(self, name) return findNode(name) end,
                getObject = function(self, name) return findNode(name) end,
            }
        )");
        // Comes after the script, so that the nurse is built from a class that already has its
        // methods.
        game.build(tableOf(S, {{"class", "PuppetActor"}, {"name", "nurse"}}));
        run("nurse = findNode('nurse')");
    }

    void run(std::string_view src) { testsupport::runStep(S, src); }
    Value eval(const std::string& expr) { return testsupport::evalStep(S, expr); }
    // Queues the row (a script table text) on the nurse, then an `after` row behind it.
    void queue(const std::string& row) {
        // A row that brings its own actor keeps it. The marker is given the same actor, so that it
        // waits behind the row instead of starting beside it.
        run("local d = " + row +
            "\nd.actor = d.actor or nurse\ntaskSystem:addTask(d)"
            "\ntaskSystem:addTask({ class = 'AfterTask', actor = d.actor })");
    }
    // Leaves out the lines that begin with the prefix: without "play" the end times remain,
    // without "after" the calls to the actor.
    Strings without(const std::string& prefix) const {
        Strings out;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) != 0) out.push_back(l);
        return out;
    }
};

// The test body is itself inside a World and can use run, queue and log directly; a World w inside
// a loop is a separate game.
struct AnimationTasks : ::testing::Test, World {};

TEST_F(AnimationTasks, PlayAnimationEndsByDurationAndWait) {
    // The task starts at 10 ms (first pass of 10 ms ticks); a cycling animation ends at 510.
    struct Case {
        const char* duration;
        const char* wait;
        const char* cycles;
        const char* endsAt;
    };
    // The tick in which the row starts counts towards its duration, so 300 ends at 300 although
    // the row starts at 10. The cycling time runs from the start instead, 10 + 500 = 510. With
    // both, the later one decides: 300 and 510 give 510, 800 and 510 give 800.
    const Case cases[] = {
        {"nil", "nil", "1", "after@10"},     // at its first update, the animation plays on
        {"0", "true", "1", "after@510"},     // once the cycles are done
        {"300", "false", "1", "after@300"},  // after its duration
        {"300", "true", "1", "after@510"},   // the later of the two
        {"800", "true", "1", "after@800"},   //
        {"-1", "false", "1", "after@10"},    // no limit of its own, no wait
        {"-1", "true", "1", "after@510"},    // as soon as the cycles are done
        {"0", "true", "0", "after@10"},      // no cycle count: nothing to wait for
    };
    for (const Case& c : cases) {
        // A new World sets the clock back to 0; in a shared one each case would start 1000 ms
        // later than the one before.
        World w;
        w.queue(std::string("{ class = 'PlayAnimationTask', animation = 'hug', duration = ") +
                c.duration + ", wait = " + c.wait + ", cycles = " + c.cycles + " }");
        w.game.advance(1000, 10);
        Strings ends = w.without("play");
        EXPECT_EQ(ends, Strings{c.endsAt}) << c.duration << " " << c.wait;
    }
}

TEST_F(AnimationTasks, PlayAnimationHandsItsSettingsToTheActor) {
    struct Case {
        const char* row;
        Strings calls;
    };
    // The values in a play line are name, cycles, frame time, whenFinished, reversed and story. A
    // bare row gives 0 cycles, 150 ms and "stay". The frame time is fitted to the duration only
    // when it is negative and there are cycles, as in the second case. An unset playDuringStory
    // goes over as true, false as false, and 'default' as nil. A looped sound is stopped when the
    // row ends.
    const Case cases[] = {
        {"animation = 'idle'", {"play idle 0 150 stay nil true"}},
        {"animation = 'hug', cycles = 3, frameTime = -1, duration = 900",
         {"play hug 3 -1 stay nil true", "match 900"}},
        // Without cycles the negative frame time goes over unchanged and nothing is fitted.
        {"animation = 'hug', cycles = 0, frameTime = -1, duration = 900",
         {"play hug 0 -1 stay nil true"}},
        {"animation = 'hug', cycles = 2, frameTime = 80, duration = 900",
         {"play hug 2 80 stay nil true"}},
        {"animation = 'pop_up', reversed = true, whenFinished = 'default'",
         {"play pop_up 0 150 default true true"}},
        {"animation = 'wave', playDuringStory = false", {"play wave 0 150 stay nil false"}},
        {"animation = 'wave', playDuringStory = 'default'", {"play wave 0 150 stay nil nil"}},
        {"animation = 'use', loopSound = 'press', volume = 0.5",
         {"play use 0 150 stay nil true", "loop press 0.5 nil nil", "stopLoop"}},
    };
    for (const Case& c : cases) {
        World w;
        w.queue(std::string("{ class = 'PlayAnimationTask', ") + c.row + " }");
        w.game.advance(100, 10);
        EXPECT_EQ(w.without("after"), c.calls) << c.row;
    }
}

TEST_F(AnimationTasks, SkippingFinishesTheCycleAndStopsTheLoop) {
    run(R"(
        root = taskSystem:newAnimation({ name = "scene" })
        root:add({ class = "PlayAnimationTask", actor = nurse, animation = "hug", cycles = 5,
                   duration = 2000, wait = true, loopSound = "hum" })
    )");
    // At 100 ms the row is far from its 2000 ms, so the last two log lines can only come from the
    // skip.
    game.advance(100, 10);
    run("taskSystem:skipAnimation(root)");
    EXPECT_EQ(log, (Strings{"play hug 5 150 stay nil true", "loop hum nil nil nil", "finishCycle",
                            "stopLoop"}));
}

// The engine's side of the task on a real sprite with a six-frame strip: the playback, the
// frame range (counted from 1), frozen frames (ms a frame shows) and the finish callback.
TEST_F(AnimationTasks, TheEngineHonoursTheFrameAndPlaybackKeys) {
    // The row holds the keys that differ from case to case; the other settings are the same for
    // all of them.
    struct Case {
        const char* row;
        std::vector<int> frames;  // after each tick of 100 ms, from the tick the task starts
    };
    // The keys count frames from 1, the sprite from 0: startFrame 2 to endFrame 4 shows 1, 2, 3,
    // twice for two cycles, and then stays on 3. The value -1 at both ends means the whole strip.
    // Frozen frame 3 with 300 ms fills three ticks of 100 ms, seen as 2, 2, 2. Played in reverse,
    // frozen frames keep their own number: frame 6 comes first, with three ticks on 5.
    const Case cases[] = {
        {"cycles = 1", {0, 1, 2, 3, 4, 5, 5, 5}},
        {"cycles = 1, playbackType = 'Ping pong'", {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0}},
        {"cycles = 1, playbackType = 'Reversed'", {5, 4, 3, 2, 1, 0, 0}},
        {"cycles = 1, reversed = true", {5, 4, 3, 2, 1, 0, 0}},
        {"cycles = 2, startFrame = 2, endFrame = 4", {1, 2, 3, 1, 2, 3, 3, 3}},
        {"cycles = 1, startFrame = -1, endFrame = -1, playbackType = 'Reversed'",
         {5, 4, 3, 2, 1, 0, 0}},
        {"cycles = 1, frozenFrames = { [3] = 300 }", {0, 1, 2, 2, 2, 3, 4, 5, 5}},
        {"cycles = 1, frozenFrames = { [1] = 200, [6] = 300 }, playbackType = 'Reversed'",
         {5, 5, 5, 4, 3, 2, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        World w;
        w.run("finished = 0");
        Table* strip = w.game.build(tableOf(w.S, {{"class", "Sprite"}, {"name", "strip"}}));
        // Gives the animation "wave" its six frames, numbered 0 to 5 on the sprite.
        strip->set("animationFrames", Value(tableOf(w.S, {{"wave", 6}})));
        w.S.setGlobal("strip", Value(strip));
        w.run(std::string("taskSystem:addTask({ class = 'PlayAnimationTask', actor = strip, "
                          "animation = 'wave', frameTime = 100, wait = true, "
                          "onFinishedCallback = function() finished = finished + 1 end, ") +
              c.row + " })");
        std::vector<int> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // One tick lasts as long as one frame, so each reading is one step of the playback.
            // The first is taken after the tick in which the task starts and still shows the first
            // frame.
            w.game.advance(100, 100);
            seen.push_back(static_cast<int>(strip->get("frame").number()));
        }
        EXPECT_EQ(seen, c.frames) << c.row;
        // Twenty more ticks would bring out a second call of the callback, or a task that is still
        // running.
        w.game.advance(2000, 100);
        EXPECT_EQ(w.eval("finished").number(), 1) << c.row;
        EXPECT_EQ(w.game.engine().scheduler.runningCount(), 0u) << c.row;
    }
}

TEST_F(AnimationTasks, ASkippedRowStillCallsItsFinishCallbackOnce) {
    Table* strip = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "strip"}}));
    S.setGlobal("strip", Value(strip));
    run(R"(
        finished = 0
        root = taskSystem:newAnimation({ name = "scene" })
        root:add({ class = "PlayAnimationTask", actor = strip, animation = "hug", cycles = 3,
                   wait = true, onFinishedCallback = function() finished = finished + 1 end })
    )");
    game.advance(100, 10);
    run("taskSystem:skipAnimation(root)");
    // Longer than the skipped row could have needed, so that a late second call of the callback
    // would be counted.
    game.advance(3000, 10);
    EXPECT_EQ(eval("finished").number(), 1);
    EXPECT_EQ(strip->get("frame").number(), 7);
}

TEST_F(AnimationTasks, EmotionTaskSetsOrClearsTheEmotion) {
    queue("{ class = 'EmotionTask', emotion = 'happy' }");
    game.advance(20, 10);
    EXPECT_EQ(eval("nurse.emotion").str(), "happy");
    // The first advance ended at 20 ms, so this row starts with the next tick; that is the 30 in
    // the log. Leaving the emotion out clears the one set before.
    queue("{ class = 'EmotionTask' }");
    game.advance(20, 10);
    EXPECT_EQ(eval("nurse.emotion").str(), "");
    // The row holds up nothing behind it.
    EXPECT_EQ(log, (Strings{"after@10", "after@30"}));

    // Added without an actor and without queue, which would fill in the nurse. The error comes
    // when the task starts, not when it is added.
    run("taskSystem:addTask({ class = 'EmotionTask', emotion = 'sad' })");
    EXPECT_EQ(errorOf([&] { game.advance(10, 10); }), "EmotionTask: Actor not set!");
}

TEST_F(AnimationTasks, VisibleTaskShowsOrHides) {
    game.build(tableOf(S, {{"class", "Sprite"}, {"name", "sign"}}));
    struct Case {
        const char* row;
        const char* expr;
        bool visible;
    };
    // Only the value true shows a node; a missing value or the text 'yes' hides it. The cases
    // share one World and alternate, so after a node's first case each one has to change what the
    // case before it left.
    const Case cases[] = {
        {"{ class = 'VisibleTask', actor = nurse }", "nurse.visible", false},
        {"{ class = 'VisibleTask', actor = nurse, visible = true }", "nurse.visible", true},
        {"{ class = 'VisibleTask', actor = nurse, visible = 'yes' }", "nurse.visible", false},
        {"{ class = 'VisibleTask', target = 'sign' }", "findNode('sign').visible", false},
        {"{ class = 'VisibleTask', target = 'sign', visible = true }", "findNode('sign').visible",
         true},
    };
    for (const Case& c : cases) {
        run(std::string("taskSystem:addTask(") + c.row + ")");
        game.advance(10, 10);
        EXPECT_EQ(eval(c.expr).truthy(), c.visible) << c.row;
    }
    // A node that does not exist: nothing happens.
    run("taskSystem:addTask({ class = 'VisibleTask', target = 'nowhere', visible = true })");
    // errorOf gives this text when nothing was thrown.
    EXPECT_EQ(errorOf([&] { game.advance(10, 10); }), "<no error>");
}

TEST_F(AnimationTasks, DefaultAnimationTasks) {
    queue("{ class = 'PlayDefaultAnimationTask' }");
    queue("{ class = 'PlayDefaultAnimationWithMoodTask' }");
    game.advance(10, 10);
    // Both rows and both markers fall into the same tick: neither row holds up what stands behind
    // it.
    EXPECT_EQ(log, (Strings{"default", "after@10", "defaultWithMood", "after@10"}));

    // Each class gets its own World, and the row is added without an actor. The message has to
    // name the class that failed.
    for (const char* cls : {"PlayDefaultAnimationTask", "PlayDefaultAnimationWithMoodTask"}) {
        World w;
        w.run(std::string("taskSystem:addTask({ class = '") + cls + "' })");
        EXPECT_EQ(errorOf([&] { w.game.advance(10, 10); }),
                  std::string("Actor not found for \"") + cls + "\"");
    }
}

// ---- RestockTask ----

// The shelf holds 2 of 6, refills every 800 ms and is worked from (400, 300) facing left; the
// nurse stands at that point and restocks with an animation of 8 frames.
struct StockWorld : World {
    // The base constructor has already run, so the nurse and findNode are there for the script to
    // use.
    StockWorld() {
        game.build(tableOf(S, {{"class", "Sprite"}, {"name", "shelf"}}));
        // The numbers are chosen to divide evenly: 800 ms per refill over 8 frames makes 100 ms a
        // frame. A restockFrameTime of -1 leaves the frame time to be worked out.
        run(R"(
            shelf = findNode("shelf")
            shelf.usesStock, shelf.stock, shelf.maxStock, shelf.restockInterval = true, 2, 6, 800
            shelf.workPos, shelf.workDirection = { x = 400, y = 300 }, "left"
            nurse.frameCount = 8
            nurse.x, nurse.y = 400, 300 -- already at the shelf: no walk there first
            nurse.restockAnimation, nurse.restockFrameTime = "work", -1
            nurse.restockWhenFinished = "default"
        )");
    }
};

struct Restock : ::testing::Test, StockWorld {};

TEST_F(Restock, RefillsUntilFull) {
    // The shelf is given by name here and as an object in other tests; both must work. The
    // duration of 0 does not end the row, which goes on until the stock is full.
    queue("{ class = 'RestockTask', obj = 'shelf', duration = 0 }");
    game.advance(30, 10);
    EXPECT_EQ(log, Strings{"play work -1 -1 default nil nil"});
    EXPECT_TRUE(eval("shelf.restockActive").truthy());
    EXPECT_EQ(eval("nurse.direction").str(), "left");
    // One cycle of the animation lasts one restock interval.
    EXPECT_EQ(eval("nurse.currentFrameTime").number(), 100);

    // Fills the shelf by hand. The task notices it in the next tick, 30 + 10 = 40, and releases
    // the row behind it.
    run("shelf.stock = 6");
    game.advance(10, 10);
    EXPECT_FALSE(eval("shelf.restockActive").truthy());
    EXPECT_EQ(log, (Strings{"play work -1 -1 default nil nil", "after@40"}));
}

TEST_F(Restock, StartsOnlyOnAStockThatIsBelowItsMaximum) {
    struct Case {
        const char* setup;
        bool refills;
    };
    // The maximum is 6, so 7 stands for a stock above it. The last two cases take away other
    // conditions: that the shelf keeps a stock at all, and that it still exists.
    const Case cases[] = {
        {"", true},
        {"shelf.stock = 6", false},
        {"shelf.stock = 7", false},
        {"shelf.usesStock = false", false},
        {"shelf.__deleted = true", false},
    };
    for (const Case& c : cases) {
        StockWorld w;
        w.run(c.setup);
        w.queue("{ class = 'RestockTask', obj = shelf }");
        w.game.advance(10, 10);
        EXPECT_EQ(w.eval("shelf.restockActive").truthy(), c.refills) << c.setup;
        // Checks both directions at once: a row that does not refill leaves the marker alone in
        // the log, and one that does must leave something else.
        EXPECT_EQ(w.log == Strings{"after@10"}, !c.refills) << c.setup;
    }
    // An object name that finds nothing: the task ends at once.
    queue("{ class = 'RestockTask', obj = 'missing' }");
    // The cases above ran in their own Worlds, so this clock still stands at 0 and the marker logs
    // 10.
    game.advance(10, 10);
    EXPECT_EQ(log, Strings{"after@10"});
}

TEST_F(Restock, FrameTimeOfTheRestockAnimation) {
    struct Case {
        const char* setup;
        Strings calls;
    };
    // The fitted frame time is the restock interval divided by the frames: 800 / 8 = 100 and 800 /
    // 4 = 200. An unset frame time is treated like -1. With 50 nothing is written to the actor, so
    // no frameTime line appears.
    const Case cases[] = {
        {"", {"play work -1 -1 default nil nil", "frameTime 100"}},
        {"nurse.restockFrameTime = nil", {"play work -1 nil default nil nil", "frameTime 100"}},
        {"nurse.frameCount = 4", {"play work -1 -1 default nil nil", "frameTime 200"}},
        // A frame time of its own is kept as given.
        {"nurse.restockFrameTime = 50", {"play work -1 50 default nil nil"}},
        // Without a restock animation the actor only stands there.
        {"nurse.restockAnimation = nil", {}},
    };
    for (const Case& c : cases) {
        StockWorld w;
        // Turns currentFrameTime into a pair of accessors, so that each write to it is logged. The
        // value is kept under another key with rawset and rawget, which do not call the accessors
        // again.
        w.run(R"(
            getClass("PuppetActor").setAccessors("currentFrameTime",
                function(self) return rawget(self, "ft") end,
                function(self, v) note("frameTime", v) rawset(self, "ft", v) end)
        )");
        w.run(c.setup);
        // Added directly instead of through queue, as a marker's line would get into the compared
        // log.
        w.run("taskSystem:addTask({ class = 'RestockTask', actor = nurse, obj = shelf })");
        w.game.advance(10, 10);
        EXPECT_EQ(w.log, c.calls) << c.setup;
        EXPECT_TRUE(w.eval("shelf.restockActive").truthy());
    }
}

TEST_F(Restock, WorkTargetIsACopyOfTheRestockPosition) {
    // The clock is not moved, so the object and the position must already be settled when the task
    // is added. The first task takes the shelf's workPos; the second is given a restockPos, which
    // goes before it. Writing to p shows whether the caller got a copy.
    run(R"(
        t1 = taskSystem:addTask({ class = "RestockTask", actor = nurse, obj = "shelf" })
        t2 = taskSystem:addTask({ class = "RestockTask", actor = nurse, obj = shelf,
                                  restockPos = { x = 5, y = 6 } })
        p = t1:getWorkTarget()
        p.x = 999
    )");
    EXPECT_EQ(eval("t1.obj == shelf").truthy(), true);
    // Still 400 after p.x was set to 999. With a shared table the change would have moved the
    // task's own position.
    EXPECT_EQ(eval("t1.restockPos.x").number(), 400);
    EXPECT_EQ(eval("t1:getWorkTarget().y").number(), 300);
    EXPECT_EQ(eval("t2:getWorkTarget().x").number(), 5);
    EXPECT_EQ(eval("t2:getWorkTarget() ~= t2.restockPos").truthy(), true);
}

}  // namespace
