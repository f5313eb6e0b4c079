/*
 * Drives level objects through a whole game and checks how they take clicks, pick a worker, fill
 * in defaults, run their work or wrong move, and queue tasks. A test sets `roomObjects`, then
 * `load()` brings up the script classes and the level, whose chunk reads that text. Clicks and
 * `advance` move the game on, and results come back three ways: lines written by the script
 * function `note` into `log`, the engine's records, and script expressions read with `eval`.
 * Script globals such as `b` or `started` live as long as the fixture's `State`, so tests that
 * repeat a scenario reset them first.
 */
#include <gtest/gtest.h>

#include <set>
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

// A treatment room: the protagonist at (300, 800), a bench at (600, 800) whose work takes
// 1200 ms, and the objects of `roomObjects` (a script list text, set before loading).
std::string roomObjects;

// The name is the one `load()` puts in `setup.script`, which is how the level finds this chunk.
// `roomObjects` is read when the module runs, not when it is defined, so a test has to fill it
// before calling `load()`.
engine::CodeModule roomLevel("script/levels/object_room", [](State& S, Args) {
    // The script builds `levelDesc` with the protagonist and the bench, then appends the extra
    // objects in their order. `roomObjects` is spliced in as the argument of `ipairs`; an empty
    // text becomes `{}`, since `ipairs()` without an argument would raise an error.
    std::string src = R"(
        levelDesc = {
            possibleProducts = {},
            hero = { name = "merevinn", x = 300, y = 800, walkSpeed = 1000 },
            objects = {
                { class = "Bench", name = "bench", x = 600, y = 800, workDuration = 1200 },
            },
        }
        for _, o in ipairs()" +
                      (roomObjects.empty() ? "{}" : roomObjects) + R"() do
            table.insert(levelDesc.objects, o)
        end
    )";
    std::string error;
    Function* f = compileChunk(S, src, &error);
    // A typing mistake in a test's `roomObjects` surfaces here as a compile error with its
    // message, instead of as a null function being called.
    if (!f) S.error(error);
    S.call(Value(f), {});
    return Values();
});

// `level` stays null until `load()` has run, so `object()` may be used only after it. `S` is a
// reference into `game`, which is why `game` is declared first.
struct ObjectWorld : ::testing::Test {
    Game game;
    State& S = game.state();
    Table* level = nullptr;
    Strings log;

    void SetUp() override {
        // The text is shared by the tests of this program, so without this a test that sets no
        // objects would load those of the one before it.
        roomObjects.clear();
        // Makes `note` callable from scripts. Its arguments are turned into text and joined with
        // single blanks into one entry of `log`, so `note("a", 2)` would give "a 2".
        S.setGlobal("note", S.fn("note", [this](State& S, Args a) {
            std::string line;
            for (size_t i = 0; i < a.size(); ++i)
                line += (i ? " " : "") + S.toString(a[i]);
            log.push_back(line);
            return Values();
        }));
    }

    // The bench notes its work hooks with the task's duration; it ends its work the way the
    // product sources do, sending the worker back to rest.
    void load() {
        // The order matters: the game layer supplies `Object` and `PimCharacter`, the two classes
        // are derived from them, the script then adds hooks to `Bench`, and only then is the level
        // loaded, as its descriptor already creates a `Bench`.
        platform::LevelSetup setup;
        setup.script = "script/levels/object_room";
        game.loadGameLayer();
        engine::deriveScriptClass(S, "Bench", "Object");
        engine::deriveScriptClass(S, "Helper", "PimCharacter");
        run(R"(
            local Bench = getClass("Bench")
            function Bench:onWorkStart(task)
                local answer = getClass("Object").onWorkStart(self, task)
                self:defaultOnWorkStart(task)
                note(self.name .. ":onWorkStart " .. task.actor.name .. " " .. task.duration)
                return answer
            end
            function Bench:onWorkFinish(task, ok)
                note(self.name .. ":onWorkFinish " .. tostring(ok))
                self:characterOnWorkFinish(task, ok)
                return getClass("Object").onWorkFinish(self, task, ok)
            end
        )");
        level = game.loadLevel(setup);
        // Drops whatever was noted during loading, so a test sees its own lines only. The engine's
        // records are not cleared here; tests that need a clean start call `clearRecords()`.
        log.clear();
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    Value eval(const std::string& expr) { return run("return " + expr); }
    Table* object(const char* name) { return level->call("getObject", name).first().table(); }
    Table* hero() { return S.global("hero").table(); }
    void click(const char* name) { game.clickOn(name); }
    Strings records(const std::set<std::string, std::less<>>& kinds) {
        return game.recordLines(kinds);
    }
    void clearRecords() { game.engine().records.clear(); }
};

}  // namespace

// ---- the work cycle ----

TEST_F(ObjectWorld, AClickSendsTheProtagonistWhoWorksAndGoesBackToRest) {
    roomObjects = R"({ { class = "Bench", name = "cabinet", x = 900, y = 800, workDuration = 500,
                         workSoundId = "drill", workSoundLooping = true } })";
    load();
    // Upgrades apply through the value lookup: the bench works at half time, the protagonist
    // at one and a half.
    run(R"(
        player:addUpgrade({ upgradeGroup = "shop_room1_bench",
            valueMultipliers = { { id = "workDuration", object = "bench", value = 0.5 } } })
        hero.actorWorkDurationMultiplier = 1.5
    )");
    click("bench");
    // Checked before time advances: the click sound belongs to the click itself and does not wait
    // for the worker to arrive.
    EXPECT_EQ(records({"sound"}), (Strings{"sound: product_clicked:sound bench"}));
    game.advance(3000);
    EXPECT_EQ(log, (Strings{"bench:onWorkStart merevinn 900", "bench:onWorkFinish true"}));
    EXPECT_EQ(hero()->get("x").number(), 600);
    EXPECT_EQ(hero()->getString("direction"), "down");
    EXPECT_EQ(hero()->getString("currentAnimation"), "idle");

    // A looping work sound of the object runs on the worker until the work ends.
    log.clear();
    // Leaves the bench's records out, so that the loop start and stop found below can come only
    // from the cabinet's work.
    clearRecords();
    click("cabinet");
    game.advance(3000);
    EXPECT_EQ(log, (Strings{"cabinet:onWorkStart merevinn 750", "cabinet:onWorkFinish true"}));
    EXPECT_EQ(records({"loop start", "loop stop"}),
              (Strings{"loop start: drill merevinn", "loop stop: drill merevinn"}));
}

TEST_F(ObjectWorld, AWorkerWithMoreWorkQueuedStaysReady) {
    roomObjects =
        R"({ { class = "Bench", name = "cabinet", x = 900, y = 800, workDuration = 500 } })";
    load();
    click("bench");
    click("cabinet");
    // The span has to outlast the walk to the bench plus its 1200 ms of work, yet end before the
    // second walk does. Past that, the animation could no longer tell a worker who stayed ready
    // from one who went to rest in between.
    game.advance(1600);  // the bench's work is over, the walk to the cabinet has begun
    EXPECT_EQ(log, (Strings{"bench:onWorkStart merevinn 1200", "bench:onWorkFinish true"}));
    EXPECT_NE(hero()->getString("currentAnimation"), "idle");
    // Long enough for the rest of the walk and the cabinet's 500 ms. With the queue empty the
    // worker now does return to idle, facing down.
    game.advance(3000);
    EXPECT_EQ(hero()->getString("currentAnimation"), "idle");
    EXPECT_EQ(hero()->getString("direction"), "down");
}

TEST_F(ObjectWorld, AClickThatEndsADragQueuesNothing) {
    load();
    level->set("draggingObject", Value(true));
    click("bench");
    // The click uses up the drag flag. `isFalse` asks for a real false, so a flag merely removed
    // (nil) would not pass.
    EXPECT_TRUE(level->get("draggingObject").isFalse());
    EXPECT_EQ(eval("hero.pendingWorkTaskWithCount").number(), 0);
    EXPECT_TRUE(records({"sound"}).empty());
    // The next click is an ordinary one.
    click("bench");
    EXPECT_EQ(eval("hero.pendingWorkTaskWithCount").number(), 1);
    EXPECT_EQ(records({"sound"}), (Strings{"sound: product_clicked:sound bench"}));
}

// The desk's lamp is its extra click area: a click there reaches the desk, which cannot be
// clicked now, so the engine takes it.
TEST_F(ObjectWorld, AClickTheEngineTakesQueuesNothing) {
    roomObjects =
        R"({ { class = "Bench", name = "desk", x = 900, y = 800, additionalClick1 = "lamp" },
                       { class = "Object", name = "lamp", x = 900, y = 600 } })";
    load();
    // Wraps the desk's own `onClick` in a function on the instance and keeps its answer in the
    // global `answer`. `own` has to be fetched before the new function is defined, or the wrapper
    // would call itself.
    run("d = level:getObject('desk') "
        "local own = d.onClick "
        "function d:onClick() answer = own(self) return answer end");
    // Set after loading, because level initialisation gives objects their `clickable` value and
    // could overwrite an earlier one.
    object("desk")->set("clickable", Value(false));
    clearRecords();
    click("lamp");
    // A true answer means the click counts as handled, even though no task is queued and no click
    // sound is recorded.
    EXPECT_TRUE(eval("answer").truthy());
    EXPECT_EQ(eval("hero.pendingWorkTaskWithCount").number(), 0);
    EXPECT_TRUE(records({"sound"}).empty());
}

TEST_F(ObjectWorld, TheSelectedEntertainerGetsAnEntertainTask) {
    roomObjects = R"({ { class = "Helper", name = "lirel", x = 100, y = 800 } })";
    load();
    // The helper is both the level's entertainer and the bench's worker, the latter given by name.
    // The level hook is defined to take over the work task, so that the missing "before bench"
    // line in `log` proves the entertain path does not ask it. The task hook notes class, actor
    // and target at the start.
    run(R"(
        level.entertainer = level:getObject("lirel")
        level:getObject("bench").workCharacter = "lirel"
        function level:beforeAddWorkTaskOnClick(object, character)
            note("before " .. object.name)
            return true
        end
        local ts = taskSystem
        function ts:onTaskStart(task)
            note(task.className .. " " .. task.actor.name .. " -> " .. task.target.name)
        end
    )");
    click("bench");
    game.advance(100);
    EXPECT_EQ(log, (Strings{"EntertainTask lirel -> bench"}));
    // Two hints are reported as done, the general one and one with the entertainer's name
    // appended, both ahead of the click sound.
    EXPECT_EQ(records({"hint", "sound"}),
              (Strings{"hint: done entertainer", "hint: done entertainerlirel",
                       "sound: product_clicked:sound bench"}));
}

TEST_F(ObjectWorld, TheLevelMayTakeOverTheWorkTask) {
    load();
    // Returning true tells the bench that the level has dealt with the click: nothing is queued
    // for the worker, but the click sound is still recorded.
    run(R"(
        function level:beforeAddWorkTaskOnClick(object, character)
            note("before " .. object.name .. " " .. character.name)
            return true
        end
    )");
    click("bench");
    EXPECT_EQ(log, (Strings{"before bench merevinn"}));
    EXPECT_EQ(eval("hero.pendingWorkTaskWithCount").number(), 0);
    EXPECT_EQ(records({"sound"}), (Strings{"sound: product_clicked:sound bench"}));
    // An answer that is not true leaves the work task to be queued.
    run("function level:beforeAddWorkTaskOnClick() return nil end");
    // `addWorkTaskFor` answers nil here although it queues a task, so its result cannot be used to
    // tell whether work was added; the pending count can.
    EXPECT_TRUE(object("bench")->call("addWorkTaskFor", hero()).first().isNil());
    EXPECT_EQ(eval("hero.pendingWorkTaskWithCount").number(), 1);
}

// ---- who works ----

struct WorkerCase {
    // `expected` is the worker's name, or "none" when `getWorkCharacter` answers something other
    // than a table.
    const char* setup;  // script run before asking (the bench is `b`, the helper `h`)
    const char* expected;
};

TEST_F(ObjectWorld, WorkCharacterChoice) {
    roomObjects = R"({ { class = "Helper", name = "lirel", x = 100, y = 800 } })";
    load();
    // An inactive or unknown worker is replaced by the protagonist, while a blocked one is not:
    // with `blockWork` nobody works. `isWorkActive` may be a value or a function that gets the
    // character, and only false turns the helper down; a function answering nil leaves the helper
    // chosen.
    const WorkerCase cases[] = {
        {"", "merevinn"},
        {"b.workCharacter = 'lirel'", "lirel"},
        {"b.workCharacter = h", "lirel"},
        {"b.workCharacter = h; h.blockWork = true", "none"},
        {"b.workCharacter = h; h.isWorkActive = false", "merevinn"},
        {"b.workCharacter = h; h.isWorkActive = function() return nil end", "lirel"},
        {"b.workCharacter = h; h.isWorkActive = function(c) return c.name ~= 'lirel' end",
         "merevinn"},
        {"b.workCharacter = 'nobody'", "merevinn"},
    };
    for (const WorkerCase& c : cases) {
        run("b, h = level:getObject('bench'), level:getObject('lirel')");
        // The objects outlive a case, so the three fields are reset first and the case's own setup
        // runs last. Otherwise `blockWork` from one case would still decide the next.
        run(std::string("b.workCharacter = nil; h.blockWork = nil; h.isWorkActive = nil; ") +
            c.setup);
        Value who = eval("b:getWorkCharacter()");
        EXPECT_EQ(who.isTable() ? who.table()->getString("name") : "none", c.expected) << c.setup;
    }
    // A name is resolved once; one that finds nothing is dropped.
    run("b.workCharacter = 'lirel'; b:getWorkCharacter()");
    // After the first lookup the field holds the character itself in place of its name.
    EXPECT_EQ(eval("b.workCharacter == h").truthy(), true);
    run("b.workCharacter = 'nobody'; b:getWorkCharacter()");
    EXPECT_TRUE(eval("b.workCharacter").isNil());
}

TEST_F(ObjectWorld, AllowWorkCanRefuse) {
    load();
    // The hook sits on this one bench and receives the chosen worker. Its refusal comes before the
    // sound and the queue, so the click leaves no trace beyond the note.
    run(R"(
        local bench = level:getObject("bench")
        function bench:allowWork(c) note("allow " .. c.name) return false end
    )");
    click("bench");
    EXPECT_EQ(log, (Strings{"allow merevinn"}));
    EXPECT_EQ(eval("hero.pendingWorkTaskWithCount").number(), 0);
    EXPECT_TRUE(records({"sound"}).empty());
}

// ---- defaults and level initialisation ----

TEST_F(ObjectWorld, DefaultsFillWhatTheDescriptorLeftOut) {
    // `plain` shows the defaults, `given` the values that must survive. Its 0 and false are
    // deliberate: a default may replace nil only, and a test for truth would lose
    // `initialClickable = false`.
    roomObjects = R"({ { class = "Object", name = "plain" },
                       { class = "Object", name = "given", workAnimation = "scrub",
                         wrongDuration = 0, initialClickable = false,
                         specialShadowSuffix = "wide", baseAnimation = "cart",
                         defaultSection = "clinic", shadowResource = "shadow:characters" },
                       { class = "Object", name = "shadowed", shadowResource = "shadow:x" } })";
    load();
    // `expr` is a field path on the object `o`, or a whole expression when it starts with `#`.
    // `plain` is the value as `S.toString` writes it, so an absent field reads "nil" and a number
    // or boolean is compared as text.
    struct Default {
        const char* expr;
        const char* plain;
    };
    const Default defaults[] = {
        {"workAnimation", "work"},
        {"workDirection", "up"},
        {"workCycles", "-1"},
        {"workWhenFinished", "default"},
        {"workFrameTime", "100"},
        {"workSoundId", ""},
        {"workSoundLooping", "false"},
        {"wrongDuration", "800"},
        {"wrongAnimation", "shakeno"},
        {"wrongCycles", "2"},
        {"wrongWhenFinished", "default"},
        {"wrongFrameTime", "-1"},
        {"wrongIsBlocking", "false"},
        {"additionalHighlightObject", ""},
        {"specialShadowSuffix", ""},
        {"overwriteHighlightOnGameplay", "false"},
        {"wrongDirection", "nil"},
        {"wrongSoundId", "nil"},
        {"idleAnimations[2].a", "idle2"},
        {"idleAnimations[3].f", "150"},
        {"idleAnimations[1].c", "1"},
        {"#o.idleAnimations", "3"},
    };
    run("o = level:getObject('plain')");
    for (const Default& d : defaults) {
        // The length operator has to stand before the object, so `#o.idleAnimations` is used
        // unchanged; putting `o.` in front of it would not parse.
        std::string expr = d.expr[0] == '#' ? d.expr : std::string("o.") + d.expr;
        EXPECT_EQ(S.toString(eval(expr)), d.plain) << d.expr;
    }
    run("g = level:getObject('given')");
    EXPECT_EQ(S.toString(eval("g.workAnimation")), "scrub");
    EXPECT_EQ(S.toString(eval("g.wrongDuration")), "0");
    EXPECT_EQ(S.toString(eval("g.clickable")), "false");
    EXPECT_EQ(S.toString(eval("o.clickable")), "true");
    // The name is put together from the base animation, an underscore, the suffix, a colon and the
    // section: `cart` + `_wide` + `:clinic`. It replaces the `shadow:characters` of the
    // descriptor, whereas `shadow:x` on an object without those fields stays.
    EXPECT_EQ(S.toString(eval("g.shadowResource")), "cart_wide:clinic");
    EXPECT_EQ(S.toString(eval("level:getObject('shadowed').shadowResource")), "shadow:x");
}

TEST_F(ObjectWorld, ExtraClickAreasAndTheHighlightPartner) {
    // The desk has no `additionalClick2`, and its third area names an object that does not exist.
    // The fourth must still be resolved, so neither a gap nor an unknown name may end the search.
    roomObjects = R"({
        { class = "Object", name = "desk", additionalClick1 = "lamp", additionalClick3 = "ghost",
          additionalClick4 = "chair", additionalHighlightObject = "lamp" },
        { class = "Object", name = "lamp", clickable = false },
        { class = "Object", name = "chair" },
        { class = "Object", name = "hidden", additionalClick1 = "rug", alpha = 0 },
        { class = "Object", name = "rug" } })";
    load();
    run("d = level:getObject('desk')");
    EXPECT_TRUE(eval("d.additionalClick1 == level:getObject('lamp')").truthy());
    EXPECT_TRUE(eval("d.additionalClick4 == level:getObject('chair')").truthy());
    // A name that finds no object stays a string, so code using these fields has to be ready for
    // text as well as objects.
    EXPECT_EQ(S.toString(eval("d.additionalClick3")), "ghost");
    // The lamp's descriptor says false; being an extra click area of a visible object turns it
    // clickable.
    EXPECT_TRUE(eval("level:getObject('lamp').clickable").truthy());
    EXPECT_TRUE(eval("d.additionalHighlight == level:getObject('lamp')").truthy());
    EXPECT_TRUE(eval("level:getObject('lamp').overwriteHighlightOnGameplay").truthy());
    // The chair is a click area but not the highlight partner, so it keeps the default. Comparing
    // with false also rules out nil.
    EXPECT_TRUE(eval("level:getObject('chair').overwriteHighlightOnGameplay == false").truthy());
    // A transparent object makes its extra area unclickable.
    EXPECT_TRUE(eval("level:getObject('rug').clickable == false").truthy());
}

// ---- work start ----

TEST_F(ObjectWorld, DefaultWorkStartPlaysTheKeywordAndTellsTheStatusObjects) {
    roomObjects = R"({ { class = "Object", name = "dial" } })";
    size_t marked = 0;  // the records when the work started
    // Called by the bench's script between the base `onWorkStart` and `defaultOnWorkStart`.
    // Records from index `marked` on therefore leave out the click, the walk and what the base
    // hook did.
    S.setGlobal("markRecords", S.fn("markRecords", [&](State&, Args) {
        marked = game.records().size();
        return Values();
    }));
    load();
    // The bench starts its work with the keyword and duration of `keyword` and `duration`.
    run(R"(
        b = level:getObject("bench")
        local dial = level:getObject("dial")
        function dial:status_onWorkStart(o, d) note("status " .. o.name .. " " .. d) end
        b.statusObjects = { dial }
        b.stirDuration = 400
        b.stirAnimation = "stir"
        b.stirDirection = "left"
        b.stirFrameTime = -1
        b.stirCycles = 2
        b.stirSound = "spoon"
        b.workOnAnimation = "bubble"
        function b:onWorkStart(task)
            local answer = getClass("Object").onWorkStart(self, task)
            started = task
            markRecords()
            self:defaultOnWorkStart(task, keyword, duration)
            return answer
        end
        function b:onWorkFinish(task, ok)
            finished = task
            self:characterOnWorkFinish(task, ok)
            return getClass("Object").onWorkFinish(self, task, ok)
        end
    )");
    // Works on the bench until its work has started; the records of the start are kept.
    auto work = [&](const char* keyword, const char* duration) -> Strings {
        // Both arguments are pasted in as script text, so a keyword needs its own quotes, as in
        // `'stir'`, and `nil` stands for leaving the argument out.
        run(std::string("started, finished = nil, nil; keyword = ") + keyword +
            "; duration = " + duration);
        log.clear();
        clearRecords();
        click("bench");
        // Advances 10 ms at a time and stops once the work has started, so the caller reads the
        // worker's state near the start. The limit of 300 steps, 3 seconds, turns work that does
        // not begin into a failure instead of an endless loop.
        for (int i = 0; i < 300 && eval("started").isNil(); ++i)
            game.advance(10, 10);
        EXPECT_FALSE(eval("started").isNil());
        Strings since;
        const auto& all = game.records();
        for (size_t i = marked; i < all.size(); ++i)
            if (all[i].kind == "sound" || all[i].kind == "anim")
                since.push_back(all[i].kind + ": " + all[i].text);
        return since;
    };
    // Lets the current work end before the next call of `work`. Without it the next click would
    // queue behind a running task, and the worker would not start from rest.
    auto rest = [&] {
        for (int i = 0; i < 500 && eval("finished").isNil(); ++i)
            game.advance(10, 10);
        game.advance(500);
    };
    Strings atStart = work("'stir'", "nil");
    EXPECT_EQ(log, (Strings{"status bench 400"}));
    EXPECT_EQ(eval("started.duration").number(), 400);
    EXPECT_EQ(hero()->getString("direction"), "left");
    EXPECT_EQ(hero()->getString("currentAnimation"), "stir");
    // Two cycles of eight frames fitted into 400 ms.
    EXPECT_EQ(eval("hero.currentFrameTime").number(), 25);
    EXPECT_EQ(atStart,
              (Strings{"anim: merevinn stir", "sound: spoon bench", "anim: bench bubble"}));
    EXPECT_EQ(S.toString(eval("b.workOnWhenFinished")), "default");
    rest();

    // A duration of 0 still tells the status objects and plays nothing.
    atStart = work("'stir'", "0");
    // An explicit 0 is kept as a duration and does not fall back to the 400 ms of `stirDuration`.
    EXPECT_EQ(log, (Strings{"status bench 0"}));
    EXPECT_TRUE(atStart.empty());
    rest();
    // The default keyword with the endless work animation is not fitted.
    work("nil", "nil");
    EXPECT_EQ(eval("started.duration").number(), 1200);
    EXPECT_EQ(eval("hero.currentFrameTime").number(), 100);
}

TEST_F(ObjectWorld, WorkDurationFactorAndFailures) {
    load();
    run("b = level:getObject('bench')");
    // With no character, or one without a multiplier, the factor is 1. With 0.25 the result is
    // 1200 * 0.25 = 300.
    EXPECT_EQ(eval("b:getWorkDurationWith(nil, 'work')").number(), 1200);
    EXPECT_EQ(eval("b:getWorkDurationWith({}, 'work')").number(), 1200);
    run("hero.actorWorkDurationMultiplier = 0.25");
    EXPECT_EQ(eval("b:getWorkDurationWith(hero, 'work')").number(), 300);
    // The keyword must be a string, since field names are built from it. The next two calls fail
    // likewise for want of an actor.
    EXPECT_EQ(errorOf([&] { eval("b:getWorkDurationWith(hero, 3)"); }), "assertion failed!");
    EXPECT_EQ(errorOf([&] { eval("b:defaultOnWorkStart({}, 'work', 10)"); }), "assertion failed!");
    EXPECT_EQ(errorOf([&] { eval("b:playAnimationWithKeywordOnActor('work', nil)"); }),
              "assertion failed!");
    // This bench has no `stir` fields, unlike the one in the test above. The check asks only that
    // the call fails, without fixing the message.
    EXPECT_NE(errorOf([&] { eval("b:defaultOnWorkStart({ actor = hero }, 'stir')"); }),
              "<no error>");
    EXPECT_EQ(errorOf([&] { eval("b:addWorkTaskFor(nil)"); }), "addWorkTaskFor needs a character");
}

// ---- wrong move ----

struct WrongCase {
    // `setup` is script run after the reset in `work`. `answer` is the result of
    // `doWrongAnimation` as text, an empty `anim` means the animation must not change, and an
    // empty `sounds` means none may be recorded.
    const char* setup;
    const char* name;  // the animation name given, "" none
    const char* answer;
    const char* anim;
    const char* sounds;
};

// The bench's work starts with the wrong move (named `wrongName`) instead of its own.
TEST_F(ObjectWorld, WrongMove) {
    load();
    // `before` is taken after the base hook and ahead of the wrong move, so it holds the animation
    // that a move of no duration has to leave alone.
    run(R"(
        b = level:getObject("bench")
        function b:onWorkStart(task)
            local own = getClass("Object").onWorkStart(self, task)
            started, before = task, hero.currentAnimation
            answer = self:doWrongAnimation(task, wrongName)
            return own
        end
    )");
    auto work = [&](const std::string& setup, const char* name) {
        // Restores the bench's wrong move settings and clears the last results, then sets
        // `wrongName`. The case's setup comes last, on a line of its own, so it can override the
        // restored values.
        run(std::string(R"(
            b.wrongDuration, b.wrongAnimation, b.wrongSoundId = 800, "shakeno", nil
            b.wrongIsBlocking, b.isDoingWrongAnimation = false, nil
            started, answer = nil, nil
            wrongName = )") +
            (name[0] ? std::string("'") + name + "'" : "nil") + "\n" + setup);
        click("bench");
        // Placed after the click to drop the click sound; cleared earlier, `product_clicked:sound
        // bench` would turn up among the sounds of the wrong move.
        clearRecords();
        for (int i = 0; i < 300 && eval("started").isNil(); ++i)
            game.advance(10, 10);
        // A failed `ASSERT` returns from this lambda only; the test itself goes on with the next
        // check.
        ASSERT_FALSE(eval("started").isNil()) << setup;
    };
    // Waits on the worker's count of pending tasks, as this test's script sets no `finished` mark.
    // A count that is not a number is taken as 0 and ends the wait.
    auto rest = [&] {
        for (int i = 0; i < 500 && eval("hero.pendingWorkTaskWithCount").numberOr(0) > 0; ++i)
            game.advance(10, 10);
        game.advance(2000);
    };
    // The answer is true only for a blocking move that really plays. In the last case the duration
    // of 0 wins over `wrongIsBlocking`: the answer is nil and the animation stays.
    const WrongCase cases[] = {
        {"", "", "nil", "shakeno", ""},
        {"", "trayfull", "nil", "trayfull", ""},
        {"b.wrongAnimation = 'shrug'; b.wrongSoundId = 'buzz'", "", "nil", "shrug", "buzz bench"},
        {"b.wrongIsBlocking = true", "", "true", "shakeno", ""},
        {"b.wrongDuration = 0; b.wrongIsBlocking = true", "", "nil", "", ""},  // as it was
    };
    for (const WrongCase& c : cases) {
        work(c.setup, c.name);
        EXPECT_EQ(S.toString(eval("answer")), c.answer) << c.setup;
        EXPECT_EQ(hero()->getString("currentAnimation"),
                  c.anim[0] ? std::string(c.anim) : S.toString(eval("before")))
            << c.setup;
        Strings sounds;
        for (const std::string& r : records({"sound"}))
            sounds.push_back(r.substr(7));
        EXPECT_EQ(sounds, c.sounds[0] ? Strings{c.sounds} : Strings{}) << c.setup;
        rest();
    }
    // The default wrong move is fitted: two cycles of eight frames into 800 ms.
    work("", "");
    // The wrong move puts its own 800 ms in place of the bench's 1200 as the task's duration. The
    // frame time follows from it: 800 / (2 * 8) = 50.
    EXPECT_EQ(eval("started.duration").number(), 800);
    EXPECT_EQ(eval("hero.currentFrameTime").number(), 50);
    rest();
    // A blocking one marks the object.
    work("b.wrongIsBlocking = true", "");
    EXPECT_TRUE(eval("b.isDoingWrongAnimation").truthy());
    rest();
    // On a character outside any task, with a direction.
    run("b.wrongDirection = 'left'");
    EXPECT_TRUE(eval("b:doWrongAnimationOnCharacter(hero, 'nope')").truthy());
    EXPECT_EQ(hero()->getString("currentAnimation"), "nope");
    EXPECT_EQ(hero()->getString("direction"), "left");
}

// ---- task shortcuts ----

TEST_F(ObjectWorld, TaskShortcuts) {
    load();
    run(R"(
        b = level:getObject("bench")
        wait = { class = "Task", duration = 100 }
        list = { { class = "Task", duration = 50 }, { class = "Task", actor = hero } }
    )");
    // `addTasks` answers the list of queued tasks. A task without an actor gets the object it was
    // called on, while one that names an actor keeps it.
    EXPECT_EQ(eval("#b:addTasks(list)").number(), 2);
    EXPECT_TRUE(eval("list[1].actor == b and list[2].actor == hero").truthy());
    // A list given to addTask queues all and answers the first.
    run("list2 = { { class = 'Task' }, { class = 'Task' } }; first = b:addTask(list2)");
    EXPECT_TRUE(eval("first.actor == b").truthy());
    // A single task is accepted as well and comes back as a list of one. Its named fields, such as
    // `class`, set it apart from a list.
    EXPECT_EQ(eval("#b:addTasks(wait)").number(), 1);
    EXPECT_TRUE(eval("wait.actor == b").truthy());
    // A table keyed only by numbers holding tables is already a list.
    EXPECT_EQ(eval("#b:addTasks({ [1] = { class = 'Task' }, [2] = { class = 'Task' } })").number(),
              2);
    run("front = { class = 'Task', duration = 5 }");
    // It answers the task it queued at the front, as addTask does.
    run("queued = b:addTaskAtFront(front)");
    EXPECT_TRUE(eval("queued ~= nil and queued.actor == b and queued.duration == 5").truthy());
    EXPECT_TRUE(eval("front.actor == b").truthy());
    // Without the task system.
    run("saved = taskSystem; taskSystem = nil");
    EXPECT_EQ(eval("#b:addTasks(wait)").number(), 0);
    EXPECT_TRUE(eval("b:addTask(wait)").isNil());
    EXPECT_EQ(errorOf([&] { eval("b:addTaskAtFront(wait)"); }),
              "addTaskAtFront needs the task system");
    // Puts the global back, so the fixture does not end with the game lacking its task system.
    run("taskSystem = saved");
}

// The engine tells a source whose shown stock changed; the source's look is redrawn.
TEST_F(ObjectWorld, StockChangeRedrawsAndSpriteHooksExist) {
    roomObjects = R"({ { class = "IngredientButton", name = "vials", ingredientName = "#v",
                         x = 900, y = 800, stock = 3, maxStock = 5 } })";
    load();
    // Discards the records of loading, so the one `look` line left is the redraw caused by the
    // stock falling from 3 to 2.
    clearRecords();
    run("level:getObject('vials'):decStock(1, true)");
    EXPECT_EQ(records({"look"}), (Strings{"look: vials stock=2"}));
    run("b = level:getObject('bench')");
    // Called through the class with the bench as `self`. Calling a hook that did not exist would
    // raise an error, so a nil result shows that it is there and answers nothing.
    EXPECT_TRUE(eval("getClass('SpriteExt').onLevelInitialized(b) == nil").truthy());
    EXPECT_TRUE(eval("getClass('SpriteExt').onProductsInitialized(b) == nil").truthy());
}
