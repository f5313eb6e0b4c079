/*
 * Loads fixture levels into a real game instance and checks the level class from its first hooks
 * to the closing of the shift: the trigger chain, spawning, deliveries, cutscene moods, actors,
 * hint arrows and the end-of-shift branches. The fixture owns the game and its script state; a
 * test calls load() first and then works on the level it leaves behind. Tests replace single
 * handlers with native functions set straight on the script tables. They then read the outcome
 * from the game's records, from the changed tables or from values caught in the handlers'
 * closures. Steps that take time are reached by advancing the game clock between actions and
 * checks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/Game.h"
#include "support/Errors.h"

using namespace vm;
using platform::Game;
using platform::ShiftPhase;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// Writes to the same record list as the engine, so a test's own notes keep their place among the
// engine's entries and sequence() can compare both in one order.
void note(State& S, const std::string& kind, const std::string& text) {
    platform::engineOf(S).record(kind, text);
}

// The clinic's level script: the room files, then its own trigger name and set-up, each
// passing on to the level's class as the story levels do.
engine::CodeModule clinicLevel("script/levels/clinic_level", [](State& S, Args) {
    // The room files run first, so what is set on levelDesc below has the last word. The check for
    // a maxTraySize of 3 in the hook order test relies on this.
    S.call(S.global("doRoomFiles"), {S.str("clinic")});
    Table* desc = S.global("levelDesc").table();
    desc->get("values").table()->set("maxTraySize", Value(3));
    desc->rawset("onPreInitializeLevel", S.fn("clinic.onPreInitializeLevel", [](State& S, Args) {
        note(S, "order", "level:onPreInitializeLevel");
        return Values();
    }));
    desc->rawset("onInitialized", S.fn("clinic.onInitialized", [](State& S, Args a) {
        // The script's hook stands in for the class's, so it has to call native_onInitialized
        // itself, with the level as the object. The engine's "onInitialized" record then comes
        // before the note made here.
        engine::getClass(S, "PimLevel")->get("native_onInitialized").function()->call({a[0]});
        // Tells in the note whether the hero already has a walk lock at this point. The hook order
        // test expects the note without " locked" and finds the lock after the load, so locking
        // comes later than this hook.
        bool locked = S.global("hero").table()->get("doWalkToLock").truthy();
        note(S, "order", std::string("script:onInitialized") + (locked ? " locked" : ""));
        return Values();
    }));
    desc->rawset("handleTrigger", S.fn("clinic.handleTrigger", [](State& S, Args a) {
        // arg() covers a call with too few arguments, and the type check comes before a[1] is read
        // as text.
        if (vm::arg(a, 1).isString() && a[1].str() == "tutorialStep")
            note(S, "script", "tutorialStep");
        // A handler that levelDesc keeps under old_handleTrigger goes first; without one the call
        // falls to the class. The result is handed back unchanged, so an answer given further down
        // still reaches the code that fired the trigger.
        Value old = S.global("levelDesc").table()->get("old_handleTrigger");
        if (!old.isFunction()) old = engine::getClass(S, "PimLevel")->get("handleTrigger");
        return old.function()->call(a);
    }));
    return Values();
});

// S refers to the state inside game, so game has to stay declared before it: members are
// initialised in the order of declaration. level is null until load() has run.
struct LevelScript : ::testing::Test {
    Game game;
    State& S = game.state();
    Table* level = nullptr;

    void SetUp() override {
        engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
        // The kinds are incomplete on purpose for the merge tests. patient_1 gives a moodPos with
        // y alone, so its x of 70 has to come from default, while its walk speed of 500 has to win
        // over 700.
        S.setGlobal(
            "characterTypes",
            Value(tableOf(
                S, {{"default", tableOf(S, {{"class", "PimCharacter"},
                                            {"walkSpeed", 700},
                                            {"baseAnimation", "base"},
                                            {"moodPos", tableOf(S, {{"x", 70}, {"y", -280}})}})},
                    {"patient_1", tableOf(S, {{"walkSpeed", 500},
                                              {"baseAnimation", "patient"},
                                              {"moodPos", tableOf(S, {{"y", -300}})}})},
                    {"tovin", tableOf(S, {{"name", "tovin"}, {"walkSpeed", 600}})}})));
        // Level objects that note every level-wide hook they get.
        Table* cls = engine::deriveScriptClass(S, "HookNode", "Sprite");
        for (const char* hook : {"onPreInitializeLevel", "onLevelInitialized",
                                 "onProductsInitialized", "onShiftStartEnd", "onWinFinishDay"}) {
            // The handler runs long after this pass of the loop, so it captures its own copy of
            // the hook's name.
            std::string h = hook;
            cls->rawset(hook, S.fn(h, [h](State& S, Args a) {
                note(S, "order", a[0].table()->getString("name") + ":" + h);
                return Values();
            }));
        }
    }

    // Without arguments this loads the clinic level with its cutscenes; an empty second argument
    // loads a level without cutscenes. A second call points level at the new one, and tables kept
    // from the earlier level must not be used after that.
    Table* load(std::string script = "script/levels/clinic_level",
                std::string cutscenes = "script/animations/clinic_level") {
        level = game.loadLevel(std::move(script), std::move(cutscenes));
        return level;
    }
    // The texts of the records of these kinds, in the order they were made, as "kind: text".
    Strings sequence(std::set<std::string> kinds) {
        Strings out;
        // Kinds that were not asked for are left out without a trace, so an expected list proves
        // the order among the named kinds and says nothing about others.
        for (const platform::Record& r : game.records())
            if (kinds.count(r.kind)) out.push_back(r.kind + ": " + r.text);
        return out;
    }
    // Loading leaves records of its own. Tests call this before the action they check, so that
    // their expected lists start from nothing.
    void clearRecords() { game.engine().records.clear(); }
    // Spawning itself is tested on its own; here the handler's call is only recorded.
    void recordSpawns() {
        // The stub goes on the loaded level, so load() must come first. Its text holds the whole
        // meta on one line, which lets a test search for a part such as "size=2" to see what was
        // merged.
        level->rawset("spawnCustomerGroup", S.fn("spawn", [](State& S, Args a) {
            note(S, "stub", "spawnCustomerGroup " + engine::oneLineText(S, vm::arg(a, 1)));
            return Values();
        }));
    }
    // Adds a node to the running level by class and name. The script call answers a list of
    // values, and the first of them is the new node.
    Table* sprite(const char* cls, const char* name) {
        return level->call("add", tableOf(S, {{"class", cls}, {"name", name}})).first().table();
    }
    // Enters at the game, not at the level, so the trigger passes the event and the task system
    // before it reaches the level's handler.
    Value fire(const char* name, Table* meta = nullptr) { return game.fireTrigger(name, meta); }
    // Counts nodes of exactly this class: subclasses and nodes marked obsolete are left out. Tests
    // compare two counts to prove that no character was made.
    size_t countOf(const char* className) {
        return level->call("getSpritesByExactType", className).first().table()->length();
    }
};

}  // namespace

// ---- hooks and forwarding ----

TEST_F(LevelScript, HooksRunInOrderAndReachTheNodes) {
    load();
    // oldBed is obsolete, and the hooks of the initialising phase pass it by. It turns up at
    // onShiftStartEnd, which is sent to obsolete nodes as well.
    EXPECT_EQ(sequence({"order", "stub", "level", "shift"}),
              (Strings{"order: bed1:onPreInitializeLevel", "order: bed1:onLevelInitialized",
                       "level: onInitialized", "order: script:onInitialized",
                       "order: bed1:onProductsInitialized", "shift: start",
                       "order: bed1:onShiftStartEnd", "order: oldBed:onShiftStartEnd"}));
    EXPECT_EQ(level->get("customerTriggerTraitsListIdx").number(), 1);
    Table* hero = S.global("hero").table();
    EXPECT_TRUE(hero->get("doWalkToLock").truthy());
    Table* lock = hero->get("positionLock").table();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->get("x").number(), 300);
    EXPECT_EQ(lock->get("y").number(), 800);
    EXPECT_EQ(level->get("values").table()->get("maxTraySize").number(), 3);

    // A won day reaches obsolete nodes too. The engine removes oldBed at the end of the first
    // tick, so a namesake is marked in the tick that closes the level.
    game.advance(16);
    EXPECT_EQ(game.find("oldBed"), nullptr);
    Table* late = sprite("HookNode", "oldBed");
    Value close = level->get("onShiftFinishEnd");
    // The wrapper marks the node first and then runs the hook it replaced. The win hooks follow
    // within the same closing step, before the engine has had a tick in which to remove the node.
    level->rawset("onShiftFinishEnd", S.fn("onShiftFinishEnd", [late, close](State& S, Args a) {
        late->set("obsolete", Value(true));
        return S.call(close, a);
    }));
    clearRecords();
    // A score of 100 is enough for the day to count as won here; "shift: won" and the
    // onWinFinishDay notes depend on it.
    level->set("score", Value(100));
    level->call("finishShift");
    // Long enough for the post-shift scene to play out, since the shift closes when that scene
    // ends.
    game.advance(2000);
    EXPECT_EQ(
        sequence({"order", "shift"}),
        (Strings{"shift: finish", "shift: finishEnd", "shift: won", "order: bed1:onWinFinishDay",
                 "order: oldBed:onWinFinishDay", "shift: end"}));
}

TEST_F(LevelScript, HelpersGetWalkLocksToo) {
    // Helpers are registered on the level while it pre-initialises; one stands in here.
    Table* cls = engine::deriveScriptClass(S, "HelperNode", "PimCharacter");
    // The node puts itself on the level during its own pre-initialise hook. The walk locks are
    // handed out later in the load, so by then the level knows its cleaner.
    cls->rawset("onPreInitializeLevel", S.fn("register", [](State& S, Args a) {
        S.global("level").table()->set("cleaner", a[0]);
        return Values();
    }));
    engine::registerCodeModule("script/levels/with_cleaner", [](State& S, Args) {
        // loadModule answers the clinic script as a function, and calling it runs the script. That
        // has to happen before the next line, which needs the objects list in levelDesc.
        S.call(engine::loadModule(S, S.str("script/levels/clinic_level"), Value()), {});
        Table* objects = S.global("levelDesc").table()->get("objects").table();
        objects->append(Value(tableOf(S, {{"class", "HelperNode"}, {"name", "nadia"}, {"x", 9}})));
        return Values();
    });
    load("script/levels/with_cleaner");
    Table* cleaner = level->get("cleaner").table();
    ASSERT_NE(cleaner, nullptr);
    EXPECT_TRUE(cleaner->get("doWalkToLock").truthy());
    // The lock takes the place where the helper was put: x = 9 in the object's description gives x
    // = 9 in positionLock.
    EXPECT_EQ(cleaner->get("positionLock").table()->get("x").number(), 9);
    // A level without an entertainer loads all the same, and locking does not invent one.
    EXPECT_TRUE(level->get("entertainer").isNil());
}

TEST_F(LevelScript, InitializeLevelCompletesTheProductSettings) {
    load();
    Table* settings = level->get("productSettings").table();
    auto entry = [&](const char* name) { return settings->get(name).table(); };
    struct Case {
        const char* product;
        const char* key;
        Value expected;
    };
    // Two kinds of value are mixed here. The 50 for "kid" on #c-1 and the false for "orderable" on
    // #old belong to the products and survive; the 100s and trues are filled in. The false matters
    // most: a merge that tested for truth instead of nil would turn it into true.
    for (const Case& c :
         {Case{"#c-1", "kid", Value(50)}, Case{"#c-1", "orderable", Value(true)},
          Case{"#c-1", "edible", Value(true)}, Case{"#c-1", "chance", Value(100)},
          Case{"#c-1", "female", Value(100)}, Case{"#c-2", "kid", Value(100)},
          Case{"#c-2", "orderable", Value(true)}, Case{"#old", "orderable", Value(false)},
          Case{"#old", "male", Value(100)}}) {
        SCOPED_TRACE(std::string(c.product) + "." + c.key);
        ASSERT_NE(entry(c.product), nullptr);
        EXPECT_EQ(entry(c.product)->get(c.key), c.expected);
    }
    // The nested table keeps its keys and gains none; a listed product gets exactly the defaults.
    Table* props = entry("#c-1")->get("gestureProps").table();
    // Tables are counted with forEach, because their keys are names and a list length would not
    // see them.
    size_t keys = 0;
    props->forEach([&](Value, Value) { ++keys; });
    EXPECT_EQ(keys, 1u);
    size_t defaults = 0;
    entry("#c-2")->forEach([&](Value, Value) { ++defaults; });
    EXPECT_EQ(defaults, 11u);
    EXPECT_NE(entry("#c-2"), level->get("defaultPoductSettings").table());  // a copy each
    // The room gives no delay and no place chances, so these are the values that initializeLevel
    // fills in: 4000, and 50 each for table and counter.
    EXPECT_EQ(level->get("closeDelay").number(), 4000);
    Table* places = level->get("placeChances").table();
    EXPECT_EQ(places->get("table").number(), 50);
    EXPECT_EQ(places->get("counter").number(), 50);
    // The level and levelDesc share one table, not two equal ones, so a change made through one is
    // seen through the other.
    EXPECT_EQ(S.global("levelDesc").table()->get("productSettings").table(), settings);

    // Settings of its own stay; a level without products is refused.
    level->set("closeDelay", Value(2500));
    Table* own = tableOf(S, {{"stool", 10}});
    level->set("placeChances", Value(own));
    // Runs the set-up a second time by hand. The delay stays at 2500 instead of going back to
    // 4000, and the chances are still the very table that was set, not a completed copy.
    level->call("initializeLevel");
    EXPECT_EQ(level->get("closeDelay").number(), 2500);
    EXPECT_EQ(level->get("placeChances").table(), own);
    // The list is taken from both the level and levelDesc, so that neither can supply it. The
    // error has to name the missing setting.
    level->rawset("possibleProducts", Value());
    S.global("levelDesc").table()->rawset("possibleProducts", Value());
    EXPECT_NE(errorOf([&] { level->call("initializeLevel"); }).find("possibleProducts"),
              std::string::npos);
}

// ---- the trigger chain ----

TEST_F(LevelScript, TriggersTravelEventThenTaskSystemThenLevel) {
    load();
    Strings asked;
    // The handlers hold pointers to these two values. A case changes what the event and the task
    // system answer by assigning here, without installing new handlers.
    Value eventAnswer, systemAnswer;
    std::vector<Table*> metas;
    auto handler = [&](const char* who, Value* answer) {
        // who and answer are captured by value because they are parameters that end with this
        // call; the lists are captured by reference and outlive the handlers' use. A null answer
        // stands for a handler that returns nothing, as the level's does here.
        return S.fn(who, [&, who, answer](State&, Args a) {
            asked.push_back(who);
            // The arguments are the object, the trigger's name and the meta, so the meta has index
            // 2.
            metas.push_back(vm::arg(a, 2).table());
            return answer ? Values(*answer) : Values();
        });
    };
    level->set("event", Value(tableOf(S, {{"handleTrigger", handler("event", &eventAnswer)}})));
    S.global("taskSystem").table()->rawset("handleTrigger", handler("tasks", &systemAnswer));
    level->rawset("handleTrigger", handler("level", nullptr));

    struct Case {
        const char* name;
        Value event, tasks;
        Strings asked;
        Value answer;
    };
    // The first truthy answer ends the chain and becomes the result. A false does not: with false
    // from both the event and the task system the level is still asked, and the caller gets nil,
    // not false. "taken" shows that the answer itself is passed back, not a mere true.
    for (const Case& c :
         {Case{"nobody takes it", Value(), Value(), {"event", "tasks", "level"}, Value()},
          Case{"false is no answer",
               Value(false),
               Value(false),
               {"event", "tasks", "level"},
               Value()},
          Case{"the event takes it", Value(true), Value(), {"event"}, Value(true)},
          Case{"the task system takes it",
               Value(),
               S.str("taken"),
               {"event", "tasks"},
               S.str("taken")}}) {
        SCOPED_TRACE(c.name);
        asked.clear();
        metas.clear();
        eventAnswer = c.event;
        systemAnswer = c.tasks;
        Value answer = fire("anything");
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(answer, c.answer);
        // With only a name, every handler gets the same empty meta.
        ASSERT_FALSE(metas.empty());
        for (Table* m : metas) {
            // Compares addresses: the handlers receive one shared table, so a key that one of them
            // adds would be seen by the next.
            EXPECT_EQ(m, metas.front());
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->empty());
        }
    }
}

TEST_F(LevelScript, ALevelScriptHandlerFallsThroughToTheClassHandler) {
    load();
    clearRecords();
    // The script notes this name and then passes it on like the others, which is why it shows up
    // twice below: once from the script and once from the engine's record.
    fire("tutorialStep");
    fire("startShift");  // the shift already runs
    fire("finishShift");
    // startShift and finishShift show up as shift records and not as trigger records: the class
    // acts on them itself, while a name it does not know goes on to the engine. Starting a running
    // shift changes nothing but leaves "start ignored".
    EXPECT_EQ(sequence({"script", "trigger", "shift"}),
              (Strings{"script: tutorialStep", "trigger: tutorialStep", "shift: start ignored",
                       "shift: finish"}));
}

TEST_F(LevelScript, ACutsceneTriggerStartsAStoryShift) {
    load("script/levels/story_fixture", "script/animations/story_fixture");
    // The engine plays the level's "preShift" once the level is built; the shift waits for it.
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Waiting);
    Table* ts = S.global("taskSystem").table();
    ASSERT_TRUE(ts->call("getAnimationDesc", "preShift").first().isTable());
    // The scene needs time to reach the trigger that starts the shift, so the phase is checked
    // once before and once after this step.
    game.advance(400);
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Running);
    // The cutscene's start mood, then "-" for no mood at its end.
    EXPECT_EQ(game.recordsOf("mood"), (Strings{"tense quick", " quick"}));
    EXPECT_EQ(level->get("musicMood").str(), "");
    // A scene name the level does not have gives a null root instead of an error.
    EXPECT_TRUE(game.runCutscene("noSuchScene") == nullptr);
}

TEST_F(LevelScript, SpawnMergesItsParamsAndWaitsForTheReservation) {
    load();
    recordSpawns();
    struct Case {
        const char* name;
        Value params;
        int clock;             // 0 none, 1 unanswered, 2 answered
        const char* expected;  // the stub's record, or "" for no spawn
    };
    // The meta starts with place "counter" and size 1. Params are text that is read as a table and
    // laid over it, so "{ size = 2, place = 'table' }" gives size 2. Text that fails to parse, or
    // parses to a number such as 42, is dropped and the spawn goes ahead with size 1.
    for (const Case& c :
         {Case{"params win over the meta", S.str("{ size = 2, place = 'table' }"), 0, "size=2"},
          Case{"text that does not parse", S.str("{ size = "), 0, "size=1"},
          Case{"text that is no table", S.str("42"), 0, "size=1"},
          Case{"an unanswered reservation", Value(), 1, ""},
          Case{"an answered reservation", Value(), 2, "size=1"}}) {
        SCOPED_TRACE(c.name);
        clearRecords();
        Table* meta = tableOf(S, {{"place", "counter"}, {"size", 1}});
        // Set apart from tableOf because params may be nil in a case; setting nil simply leaves
        // the key out.
        meta->rawset("params", c.params);
        // With a clock sprite the spawn depends on reservationSuccess: false holds the group back,
        // true lets it through. Without one there is nothing to wait for.
        if (c.clock)
            meta->rawset("clockSprite", Value(tableOf(S, {{"reservationSuccess", c.clock == 2}})));
        fire("spawn", meta);
        Strings spawned = game.recordsOf("stub");
        if (*c.expected == 0) {
            EXPECT_TRUE(spawned.empty());
        } else {
            ASSERT_EQ(spawned.size(), 1u);
            EXPECT_NE(spawned[0].find(c.expected), std::string::npos) << spawned[0];
        }
    }
    // A group that spawning answers is initialised.
    bool initialised = false;
    Table* group = tableOf(S, {{"onInitialized", S.fn("g", [&](State&, Args) {
                                    initialised = true;
                                    return Values();
                                })}});
    // Takes the place of the recording stub and answers a group, as real spawning can. The level
    // must then call that group's onInitialized.
    level->rawset("spawnCustomerGroup",
                  S.fn("spawn", [group](State&, Args) { return Values(Value(group)); }));
    fire("spawn", tableOf(S, {{"place", "counter"}}));
    EXPECT_TRUE(initialised);
}

TEST_F(LevelScript, TheSpawnTableFiresThroughTheChain) {
    load();
    recordSpawns();
    clearRecords();
    // Steps of 100 reach the table's times exactly, so the records below can be compared to the
    // millisecond.
    game.advance(3600, 100);
    Strings seen;
    for (const platform::Record& r : game.records()) {
        // The first 26 characters hold "spawnCustomerGroup" and the start of the meta. The rest of
        // the text would tie this check to each key of the entry.
        if (r.kind == "stub" || r.kind == "trigger")
            seen.push_back(std::to_string(r.time) + " " + r.text.substr(0, 26));
    }
    // Entries are timed from the moment advance() began, found by taking the 3600 back off the
    // clock. The entry at 3000 is vetoed and so never reaches the stub; those at 1000 and 3500 do.
    int64_t t0 = game.now() - 3600;
    EXPECT_EQ(seen, (Strings{std::to_string(t0 + 1000) + " spawnCustomerGroup {trigge",
                             std::to_string(t0 + 3000) + " vetoed spawn",
                             std::to_string(t0 + 3500) + " spawnCustomerGroup {trigge"}));
    Strings spawned = game.recordsOf("stub");
    EXPECT_NE(spawned.back().find("size=2"), std::string::npos);  // its params were merged
}

TEST_F(LevelScript, ShouldCreateTriggerVetoes) {
    load();
    struct Case {
        const char* name;
        bool animationMode, bonus, upgrade;
        Value answer;
    };
    // Nil means that the method has no objection, and false is a veto. Animation mode stops even a
    // plain entry. A bonus character is stopped until the spawnBonusCharacters upgrade is there.
    for (const Case& c : {Case{"a plain entry", false, false, false, Value()},
                          Case{"animation mode", true, false, false, Value(false)},
                          Case{"a bonus character", false, true, false, Value(false)},
                          Case{"with the upgrade", false, true, true, Value()}}) {
        SCOPED_TRACE(c.name);
        // The global is set to nil again for the other cases, since it would otherwise carry over
        // from the animation mode case.
        S.setGlobal("g_animationMode", c.animationMode ? Value(true) : Value());
        level->set("valueAdders", Value(tableOf(S, {{"spawnBonusCharacters", c.upgrade}})));
        Table* meta = tableOf(S, {{"isBonusCharacter", c.bonus}});
        EXPECT_EQ(level->call("shouldCreateTrigger", "spawn", Value(meta)).first(), c.answer);
    }
}

TEST_F(LevelScript, CallObjectAndTrayTriggers) {
    load();
    Table* got = nullptr;
    Table* meta = tableOf(S, {{"func", S.fn("f", [&](State&, Args a) {
                                   got = a[1].table();
                                   return Values();
                               })}});
    // "call" runs the function in the meta and hands it the level as its second argument. Without
    // a function the error names the missing key "func".
    fire("call", meta);
    EXPECT_EQ(got, level);
    EXPECT_NE(errorOf([&] { fire("call"); }).find("func"), std::string::npos);

    // "object": without a name the engine's handler; with one the sprite's own handler.
    Strings told;
    Table* cleaner = sprite("PimCharacter", "nadia");
    cleaner->rawset("handleTrigger", S.fn("h", [&](State& S, Args a) {
        told.push_back(S.toString(a[1]));
        return Values();
    }));
    // Gives the level a cleaner, so that the name "cleaner" below leads to the sprite called nadia
    // through the level's field and not through a sprite name.
    level->set("cleaner", Value(cleaner));
    clearRecords();
    // Five requests leave one engine record and two calls to nadia. The nameless one goes to the
    // engine. "cleaner" passes its type on as the trigger name, while "nadia" has no type and gets
    // "object". The unknown name and the sprite without a handler are ignored.
    fire("object");
    fire("object", tableOf(S, {{"name", "cleaner"}, {"type", "trigger_onEnter"}}));
    fire("object", tableOf(S, {{"name", "nadia"}}));
    fire("object", tableOf(S, {{"name", "nobody"}}));
    fire("object", tableOf(S, {{"name", "plant"}}));  // a sprite without a handler
    EXPECT_EQ(game.recordsOf("trigger"), (Strings{"object"}));
    EXPECT_EQ(told, (Strings{"trigger_onEnter", "object"}));

    Table* tray = level->call("getTray", S.global("hero")).first().table();
    ASSERT_NE(tray, nullptr);
    // Fades over 200, so after 300 the alpha has come down to 0. showTray gives no duration, and a
    // step of 20 is enough to bring it back to 1.
    fire("hideTray", tableOf(S, {{"duration", 200}}));
    game.advance(300);
    EXPECT_EQ(tray->get("alpha").number(), 0);
    fire("showTray");
    game.advance(20);
    EXPECT_EQ(tray->get("alpha").number(), 1);
    // Once getTray finds nothing, the trigger fails with an error that names the actor instead of
    // passing over the missing tray.
    level->rawset("getTray", S.fn("noTray", [](State&, Args) { return Values(); }));
    EXPECT_EQ(errorOf([&] { fire("showTray"); }),
              "Actor 'PimCharacter 'merevinn'' does not have a tray!");
}

// ---- deliveries and trays ----

TEST_F(LevelScript, DeliveriesScoreAndReachTheEvent) {
    load();
    Strings eventSaw;
    Value eventAnswer;
    S.setGlobal("event",
                Value(tableOf(S, {{"onDeliver", S.fn("d", [&](State& S, Args a) {
                                       eventSaw.push_back(std::to_string(a[2].table()->length()));
                                       return Values(eventAnswer);
                                   })}})));
    clearRecords();
    // One product scores 10. The event answers nil, and so does onDeliver.
    EXPECT_TRUE(level->call("onDeliver", Value(), listOf(S, {"#c-1"}), Value()).first().isNil());
    eventAnswer = Value(false);
    // An empty delivery still reaches the event, as the "0" below shows, and the event's false
    // comes back as the result.
    EXPECT_EQ(level->call("onDeliver", Value(), Value(S.newTable()), Value()).first(),
              Value(false));
    EXPECT_EQ(eventSaw, (Strings{"1", "0"}));
    EXPECT_EQ(game.recordsOf("score"), (Strings{"+10 = 10"}));  // nothing delivered, no score
}

TEST_F(LevelScript, TrayRemovalAsksTheSourceThenTheEvent) {
    load();
    struct Case {
        const char* name;
        Value sourceHandled;
        bool sourceHalts;
        bool eventHandles;
        Strings asked;
        Value answer;
    };
    Strings asked;
    // A source answers two values: whether it handled the removal and whether to stop there.
    // Stopping keeps the event from being asked, so the source's true is the result. Otherwise the
    // event's answer replaces the source's, and with no event the source's own answer stands, even
    // when it is false.
    for (const Case& c :
         {Case{"the source halts", Value(true), true, true, {"source"}, Value(true)},
          Case{"the event decides after the source",
               Value(true),
               false,
               true,
               {"source", "event"},
               S.str("event")},
          Case{"only the source", Value(false), false, false, {"source"}, Value(false)}}) {
        SCOPED_TRACE(c.name);
        asked.clear();
        Table* source = tableOf(S, {{"onRemoveProductFromTray", S.fn("s", [&](State&, Args) {
                                         asked.push_back("source");
                                         return Values{c.sourceHandled, Value(c.sourceHalts)};
                                     })}});
        Value event;
        if (c.eventHandles) {
            event = Value(tableOf(S, {{"onRemoveProductFromTray", S.fn("e", [&](State& S, Args) {
                                           asked.push_back("event");
                                           return Values{S.str("event"), Value(false)};
                                       })}}));
        }
        // Set in each pass, also to nil, so that the event of the case before does not answer
        // again.
        level->set("event", event);
        Table* product = tableOf(S, {{"source", source}});
        EXPECT_EQ(level->call("onRemoveProductFromTray", Value(), Value(product)).first(),
                  c.answer);
        EXPECT_EQ(asked, c.asked);
    }
    level->set("event", Value());
    // With neither a source nor an event the call returns no values at all, which is different
    // from returning nil.
    EXPECT_TRUE(level->call("onRemoveProductFromTray", Value(), Value(S.newTable())).empty());
}

// ---- cutscene moods and emotions ----

TEST_F(LevelScript, CutscenesSetMoodsAndClearEmotions) {
    load();
    Table* hero = S.global("hero").table();
    Table* nurse = sprite("PimCharacter", "nurse");
    Table* selected = tableOf(S, {{"selected", true}});
    // The selected object loses its selection while a scene plays and gets it back when the scene
    // is finished; both are checked between the calls below.
    level->set("selectedObject", Value(selected));
    struct Case {
        const char* name;
        Value id, start, end, reset;
        Strings moods;
        bool heroCleared, nurseCleared;
    };
    // A missing start mood makes no record, so four of the cases have one entry instead of two. In
    // the first case the end mood is missing, and the level's own "calm" returns after "tense".
    // For the emotions, no setting clears the hero but not the nurse, "none" clears nobody, "all"
    // clears both and a name clears that sprite. The id "postShift" wins even over "all".
    for (const Case& c : {Case{"no end mood restores the level's",
                               S.str("scene"),
                               S.str("tense"),
                               Value(),
                               Value(),
                               {"tense quick", "calm quick"},
                               true,
                               false},
                          Case{"'-' ends with no mood",
                               S.str("scene"),
                               Value(),
                               S.str("-"),
                               S.str("none"),
                               {" quick"},
                               false,
                               false},
                          Case{"every actor of the scene",
                               S.str("scene"),
                               Value(),
                               S.str("happy"),
                               S.str("all"),
                               {"happy quick"},
                               true,
                               true},
                          Case{"one sprite by name",
                               S.str("scene"),
                               Value(),
                               S.str("happy"),
                               S.str("nurse"),
                               {"happy quick"},
                               false,
                               true},
                          Case{"the post-shift scene clears none",
                               S.str("postShift"),
                               Value(),
                               S.str("happy"),
                               S.str("all"),
                               {"happy quick"},
                               false,
                               false}}) {
        SCOPED_TRACE(c.name);
        clearRecords();
        // Mood and emotions are put back before each scene, because the case before has changed
        // them.
        level->set("musicMood", S.str("calm"));
        hero->set("emotion", S.str("sad"));
        nurse->set("emotion", S.str("angry"));
        Table* actors = tableOf(S, {{"a", hero}, {"b", nurse}});
        Table* root =
            tableOf(S, {{"id", c.id}, {"getActors", S.fn("getActors", [actors](State&, Args) {
                                           return Values(Value(actors));
                                       })}});
        // These three may be nil in a case, so they are set apart from the table's literal.
        root->rawset("musicMoodStart", c.start);
        root->rawset("musicMoodEnd", c.end);
        root->rawset("resetEmotionsOnFinish", c.reset);
        level->call("onAnimationStarted", Value(root));
        EXPECT_FALSE(selected->get("selected").truthy());
        level->call("onAnimationFinished", Value(root));
        EXPECT_TRUE(selected->get("selected").truthy());
        EXPECT_EQ(game.recordsOf("mood"), c.moods);
        EXPECT_EQ(hero->get("emotion").str(), c.heroCleared ? "" : "sad");
        EXPECT_EQ(nurse->get("emotion").str(), c.nurseCleared ? "" : "angry");
        // A scene that says nothing about emotions has "default" written into its root, so after
        // the two calls the setting is there to read.
        if (c.reset.isNil()) {
            EXPECT_EQ(root->get("resetEmotionsOnFinish").str(), "default");
        }
    }
}

// ---- actors and characters ----

TEST_F(LevelScript, ResolveActorFindsOrMakesTheActor) {
    load();
    Table* hero = S.global("hero").table();
    Table* tovin = sprite("PimCharacter", "tovin");
    Table* described = tableOf(S, {{"traits", "patient_1"}});
    Table* params = tableOf(S, {{"who", described}, {"alias", "hero"}});
    // A global gives the expression cases something to evaluate: the text "someObject" is neither
    // a keyword, a sprite nor a parameter.
    S.setGlobal("someObject", Value(tovin));
    auto resolve = [&](Value v, Value p = Value(), Value parse = Value()) {
        return level->call("resolveActor", v, p, parse).first();
    };
    struct Case {
        const char* name;
        Value v, params, parse;
        Value expected;  // nil: a new character
    };
    // Text can be a keyword, a sprite's name, a parameter or an expression. The parameter "alias"
    // leads to "hero" and from there to the hero, so a parameter's text is resolved again. A
    // parameter that is a table comes back as it is. Text that yields nothing is returned
    // unchanged, which is also what a false third argument does to "someObject".
    for (const Case& c :
         {Case{"a keyword", S.str("hero"), Value(), Value(), Value(hero)},
          Case{"a sprite name", S.str("tovin"), Value(), Value(), Value(tovin)},
          Case{"a parameter's description", S.str("who"), Value(params), Value(), Value(described)},
          Case{"a parameter's text", S.str("alias"), Value(params), Value(), Value(hero)},
          Case{"an expression", S.str("someObject"), Value(), Value(), Value(tovin)},
          Case{"no parsing", S.str("someObject"), Value(), Value(false), S.str("someObject")},
          Case{"an expression of nothing", S.str("nothingHere"), Value(), Value(),
               S.str("nothingHere")},
          Case{"text that does not compile", S.str("a b c"), Value(), Value(), S.str("a b c")},
          Case{"an expression of a number", S.str("1 + 1"), Value(), Value(), Value(2)},
          Case{"a description naming a sprite",
               Value(tableOf(S, {{"name", "tovin"}, {"traits", "patient_1"}})), Value(), Value(),
               Value(tovin)},
          Case{"a node", Value(tovin), Value(), Value(), Value(tovin)},
          Case{"anything else", Value(7), Value(), Value(), Value(7)},
          Case{"the cleaner without one", S.str("cleaner"), Value(), Value(), S.str("cleaner")}}) {
        SCOPED_TRACE(c.name);
        // Counts on both sides of the call: a wrong branch could return a plausible character and
        // still have made an extra one.
        size_t before = countOf("PimCharacter");
        EXPECT_EQ(resolve(c.v, c.params, c.parse), c.expected);
        EXPECT_EQ(countOf("PimCharacter"), before);  // nothing was made
    }

    // A character kind makes a new character each time.
    Table* a = resolve(S.str("patient_1")).table();
    Table* b = resolve(S.str("patient_1")).table();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->get("createdInAnimation").truthy());
    EXPECT_EQ(a->get("walkSpeed").number(), 500);
    // A description whose name finds no sprite becomes a character of that name.
    tovin->call("removeFromParent");
    // The same form of description found the existing sprite in the table above. With that sprite
    // gone, the name is given to the new character, and the kind brings the speed of 600.
    Table* c = resolve(Value(tableOf(S, {{"name", "tovin"}, {"traits", "tovin"}}))).table();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->get("name").str(), "tovin");
    EXPECT_EQ(c->get("walkSpeed").number(), 600);
    // While cutscenes are tested, a character off stage is put where the level says.
    S.setGlobal("isTestingAnimation", Value(true));
    level->set("validPosition", Value(tableOf(S, {{"x", 11}, {"y", 12}})));
    // An x of -10000 counts as off stage, so the character ends at the level's validPosition, x =
    // 11.
    Table* d = resolve(Value(tableOf(S, {{"traits", "patient_1"}, {"x", -10000}}))).table();
    EXPECT_EQ(d->get("x").number(), 11);
}

// The description goes over the kind and the kind over default. For the walk speed that is 300
// over 500 over 700. baseAnimation is not in the description, so the kind's "patient" wins over
// "base".
TEST_F(LevelScript, CreateCharacterLayersDescriptionKindAndDefault) {
    load();
    int created = 0;
    // A class of its own lets the test count onCreated. It also shows that the "class" in the
    // description replaces PimCharacter from the default kind.
    Table* cls = engine::deriveScriptClass(S, "CountedCharacter", "PimCharacter");
    cls->rawset("onCreated", S.fn("onCreated", [&](State&, Args) {
        ++created;
        return Values();
    }));
    Table* c = level
                   ->call("createCharacter", tableOf(S, {{"traits", "patient_1"},
                                                         {"walkSpeed", 300},
                                                         {"class", "CountedCharacter"},
                                                         {"name", "p"}}))
                   .first()
                   .table();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->get("walkSpeed").number(), 300);
    EXPECT_EQ(c->get("baseAnimation").str(), "patient");
    Table* mood = c->get("moodPos").table();
    EXPECT_EQ(mood->get("x").number(), 70);  // merged key by key
    EXPECT_EQ(mood->get("y").number(), -300);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(c->get("parent").table(), level->get("gameLayer").table());
    // The kind's record is not changed by the character made from it.
    Table* kind = S.global("characterTypes").table()->get("patient_1").table();
    // The character was named "p". Had the layers been merged into the kind's own table, the name
    // would be found there and passed on to the next patient.
    EXPECT_TRUE(kind->get("name").isNil());

    // An empty table of kinds has no default to build on, and the error names the missing entry
    // before a character is made.
    S.setGlobal("characterTypes", Value(S.newTable()));
    EXPECT_EQ(errorOf([&] { level->call("createCharacter", S.newTable()); }),
              "characterTypes.default must be a table");
}

TEST_F(LevelScript, SpritesByExactTypeLeaveOutSubclassesAndObsoleteOnes) {
    load();
    engine::deriveScriptClass(S, "WardProbe", "Sprite");
    engine::deriveScriptClass(S, "FancyWardProbe", "WardProbe");
    Table* a = sprite("WardProbe", "d1");
    // Of the three probes one remains: d2 is of a subclass and d3 is marked obsolete, which leaves
    // d1.
    sprite("FancyWardProbe", "d2");
    sprite("WardProbe", "d3")->set("obsolete", Value(true));
    Table* list = level->call("getSpritesByExactType", "WardProbe").first().table();
    ASSERT_EQ(list->length(), 1u);
    EXPECT_EQ(list->rawgeti(1).table(), a);
    EXPECT_EQ(countOf("HookNode"), 1u);  // oldBed is obsolete
}

TEST_F(LevelScript, HintArrowsLastUntilWorkStarts) {
    load();
    Table* bed = game.find("bed1");
    bed->set("clickable", Value(true));
    level->call("placeHintArrow", "bed1", 3);
    // needsHintArrow holds a function while the node is marked and nil otherwise. The function is
    // asked anew each time, so it can say no for a hidden node without the mark being lost.
    auto needs = [&] {
        Value f = bed->get("needsHintArrow");
        return f.isFunction() && f.function()->call({Value(bed)}).first().truthy();
    };
    EXPECT_TRUE(needs());
    EXPECT_EQ(bed->get("hintArrowImportance").number(), 3);
    bed->set("visible", Value(false));
    EXPECT_FALSE(needs());  // hidden: no arrow, but still marked
    bed->set("visible", Value(true));

    // Marking also puts an onAddWorkTaskOn hook on the node, which watches for the work that makes
    // the arrow needless. The test calls that hook by hand instead of queuing real tasks.
    Value onAdd = bed->get("onAddWorkTaskOn");
    ASSERT_TRUE(onAdd.isFunction());
    // Walking to the bed is not yet work, so the mark stays. The WorkTask after it removes both
    // the mark and the hook.
    onAdd.function()->call({Value(bed), Value(tableOf(S, {{"className", "WalkToTask"}}))});
    EXPECT_TRUE(needs());
    onAdd.function()->call({Value(bed), Value(tableOf(S, {{"className", "WorkTask"}}))});
    EXPECT_TRUE(bed->get("needsHintArrow").isNil());
    EXPECT_TRUE(bed->get("onAddWorkTaskOn").isNil());  // the class's again: it has none

    // The tutorial marks through the class itself; removal puts the class's hook back.
    Table* levelClass = engine::getClass(S, "Level");
    // Called on the class table, without a level as the object, so marking must not depend on the
    // state of one level. No importance is given, and 3 is filled in.
    levelClass->call("placeHintArrow", Value(bed));
    EXPECT_TRUE(needs());
    EXPECT_EQ(bed->get("hintArrowImportance").number(), 3);
    level->call("removeHintArrow", "bed1");
    EXPECT_TRUE(bed->get("needsHintArrow").isNil());
    Table* plant = game.find("plant");
    // Removal must not touch a node that carries no mark, or it would put back a hook that had not
    // been saved.
    level->call("removeHintArrow", Value(plant));  // never marked: nothing changes
    EXPECT_TRUE(plant->get("onAddWorkTaskOn").isNil());
    level->call("placeHintArrow", "nobody");  // a name that finds nothing is ignored
}

TEST_F(LevelScript, FloatersAndMetaDifficulty) {
    load();
    level->call("createGenericFloater", "TIP_FMT", 100, 200);
    EXPECT_EQ(game.recordsOf("floater"),
              (Strings{"generic align=center textId=TIP_FMT x=100 y=200"}));

    // Both rows run from 0 to 100 between the keys 0 and 1, so the choice of row cannot change the
    // result. A metaDifficultyFrac of 0.25 gives 25. The keys start at 0, which is why they are
    // set one by one and not appended as a list.
    Table* table = tableOf(S, {});
    table->rawset(Value(0), Value(tableOf(S, {})));
    table->rawset(Value(1), Value(tableOf(S, {})));
    for (Table* inner : {table->rawget(Value(0)).table(), table->rawget(Value(1)).table()}) {
        inner->rawset(Value(0), Value(0));
        inner->rawset(Value(1), Value(100));
    }
    S.global("player").table()->set("metaDifficultyFrac", Value(0.25));
    EXPECT_DOUBLE_EQ(level->call("getMetaDifficultyValue", Value(table)).first().number(), 25);
    // A plain number is no table to look up, and it is returned as it is.
    EXPECT_EQ(level->call("getMetaDifficultyValue", 7).first().number(), 7);
}

// ---- queries ----

TEST_F(LevelScript, QueriesOverGroupsSourcesAndPlaces) {
    load();
    auto order = [&](double n) {
        return tableOf(S, {{"countProduct", S.fn("countProduct", [n](State& S, Args a) {
                                return Values(Value(a[1].str() == "#c-1" ? n : 0.0));
                            })}});
    };
    Table* groups = level->get("customerGroups").table();
    groups->append(Value(tableOf(S, {{"order", order(2)}})));
    // A group that has not ordered must be skipped without an error. The other two give 2 + 1 = 3.
    groups->append(Value(tableOf(S, {})));
    groups->append(Value(tableOf(S, {{"order", order(1)}})));
    EXPECT_EQ(level->call("getNumTimedProductOrdered", "#c-1").first().number(), 3);

    // The first source whose maker answers a use chain.
    Table* chained = S.newTable();
    Table* maker =
        tableOf(S, {{"getFirstObjectInUseChain",
                     S.fn("chain", [chained](State&, Args) { return Values(Value(chained)); })}});
    // Added before the real source and answering nothing, so the search has to go on past a source
    // that cannot help.
    Table* idle = sprite("Sprite", "idleSource");
    idle->rawset("getObjectThatCanMakeIngredient",
                 S.fn("none", [](State&, Args) { return Values(); }));
    Table* source = sprite("Sprite", "source");
    source->rawset("getObjectThatCanMakeIngredient",
                   S.fn("maker", [maker](State&, Args) { return Values(Value(maker)); }));
    EXPECT_EQ(
        level->call("getObjectInLevelThatCanMakeIngredient", "#i", "#c-1", Value(S.newTable()))
            .first()
            .table(),
        chained);

    // "counter" exists, and so does a missing name. The guitar queue needs more than its sprite:
    // it counts once its hasDestinyTable answers true, so the same question gets false, false and
    // then true as the pieces are added.
    EXPECT_EQ(level->call("placeExists", "counter").first(), Value(true));
    EXPECT_EQ(level->call("placeExists").first(), Value(true));
    EXPECT_EQ(level->call("placeExists", "guitarqueue").first(), Value(false));
    Table* queue = sprite("Sprite", "guitarqueue");
    EXPECT_EQ(level->call("placeExists", "guitarqueue").first(), Value(false));
    queue->rawset("hasDestinyTable", S.fn("h", [](State&, Args) { return Values(Value(true)); }));
    EXPECT_EQ(level->call("placeExists", "guitarqueue").first(), Value(true));

    EXPECT_EQ(level->call("onWorkStart", Value()).first(), Value(false));
}

TEST_F(LevelScript, DebugWalkQueuesAWalkForTheHero) {
    load();
    bool asked = false;
    // The debug walk passes through the same hook as a clicked task, with nil where the clicked
    // object would be and the task as a table after it.
    level->rawset("beforeAddWorkTaskOnClick", S.fn("before", [&](State&, Args a) {
        asked = vm::arg(a, 1).isNil() && vm::arg(a, 2).isTable();
        return Values();
    }));
    level->call("debugHeroWalkTo", 10, 20);
    EXPECT_TRUE(asked);
    Table* hero = S.global("hero").table();
    EXPECT_TRUE(S.global("taskSystem").table()->call("hasTaskFor", Value(hero)).first().truthy());
}

// ---- end of shift ----

TEST_F(LevelScript, ThePostShiftChainEndsRightInEachBranch) {
    struct Case {
        const char* name;
        const char* cutscenes;
        bool skipStory, gameplay;
        double score;
        int event;  // 0 none, 1 answers its end cutscene, 2 answers no root
        int64_t notBefore;
        const char* how;
    };
    // A post-shift scene that plays closes the shift by "finishEnd"; the branches without one use
    // "pendingFinish". A gameplay level needs 100 points for the scene, so 50 gives none, while a
    // story level gets it with 0. An event's scene takes its time first, even below one star. An
    // event that answers an empty table has no scene to wait for, and the chain goes on as if it
    // had not answered.
    for (const Case& c :
         {Case{"the player skips all story", "script/animations/clinic_level", true, true, 500, 0,
               0, "pendingFinish"},
          Case{"below one star, after the event's scene", "script/animations/clinic_level", false,
               true, 50, 1, 300, "pendingFinish"},
          Case{"at one star the post-shift scene", "script/animations/clinic_level", false, true,
               100, 0, 500, "finishEnd"},
          Case{"a story level whatever its score", "script/animations/clinic_level", false, false,
               0, 0, 500, "finishEnd"},
          Case{"an event answering no root", "script/animations/clinic_level", false, true, 100, 2,
               500, "finishEnd"},
          Case{"no post-shift scene", "", false, true, 100, 0, 0, "pendingFinish"}}) {
        SCOPED_TRACE(c.name);
        // Each case closes its level and needs other player settings at load time, so it gets a
        // game of its own instead of the fixture's.
        Game fresh;
        State& FS = fresh.state();
        engine::setDataRoots(FS, {std::string(VELLAMORE_FIXTURES) + "/data"});
        // The clinic's objects use this class, so it has to exist before the load. It has no hooks
        // here, because the order of hooks is not looked at.
        engine::deriveScriptClass(FS, "HookNode", "Sprite");
        FS.setGlobal(
            "player",
            Value(tableOf(FS, {{"skipAllStory", c.skipStory}, {"metaDifficultyFrac", 0.5}})));
        Table* lv = fresh.loadLevel("script/levels/clinic_level", c.cutscenes);
        lv->set("isGamePlayLevel", Value(c.gameplay));
        lv->set("score", Value(c.score));
        if (c.event) {
            // A copy for the function below to keep, independent of the case it came from.
            int kind = c.event;
            FS.setGlobal("event", Value(tableOf(
                                      FS, {{"onShiftFinish", FS.fn("f", [kind](State& S, Args) {
                                                if (kind == 2) return Values(Value(S.newTable()));
                                                Table* ts = S.global("taskSystem").table();
                                                return ts->call("createAnimation", "eventWonAtEnd");
                                            })}})));
        }
        fresh.engine().records.clear();
        lv->call("finishShift");
        // Looks at the phase 50 before the earliest allowed end: 450 for the post-shift scene and
        // 250 for the event's. Closing too early would mean that the scene was not waited for.
        // Cases with 0 may close at once and skip this.
        if (c.notBefore > 0) {
            fresh.advance(c.notBefore - 50);
            EXPECT_NE(platform::shiftPhase(lv), ShiftPhase::Closed);
        }
        fresh.advance(1000);
        EXPECT_EQ(platform::shiftPhase(lv), ShiftPhase::Closed);
        Strings shift = fresh.recordsOf("shift");
        ASSERT_GE(shift.size(), 2u);
        // The first shift record is the finish itself; the second tells which way the chain
        // closed.
        EXPECT_EQ(shift[1], c.how);
        // levelDeleted is set on the branch with the post-shift scene and stays unset when the
        // shift closes by "pendingFinish".
        EXPECT_EQ(lv->get("levelDeleted").truthy(), std::string(c.how) == "finishEnd");
    }
}

TEST_F(LevelScript, TheShiftEndStopsLoopsAndTheCleanersWorkLook) {
    load();
    int stopped = 0;
    Table* radio = sprite("Sprite", "radio");
    radio->rawset("stopLoopSample", S.fn("stop", [&](State&, Args) {
        ++stopped;
        return Values();
    }));
    Table* cleaner = sprite("PimCharacter", "nadia");
    // Three looks are put on, and two of them belong to the cleaner's work. "hat" is there to show
    // that the others are removed by name and the looks are not simply emptied.
    cleaner->call("setAppearance", "helper");
    cleaner->call("setAppearance", "cleaner");
    cleaner->call("setAppearance", "hat");
    level->set("cleaner", Value(cleaner));
    level->set("score", Value(100));

    // The setting governs the stop at the end of the shift and not a direct call, so the count
    // goes to 1 here and must still be 1 after closing.
    level->set("stopAllSoundLoopsOnLevelEnd", Value(false));
    level->call("stopAllSoundLoops");
    EXPECT_EQ(stopped, 1);  // on request it stops them
    level->call("finishShift");
    game.advance(100);  // the post-shift scene has begun
    // Set once the scene is running, so whatever happens as it begins cannot hide a reset at its
    // end.
    S.global("hero").table()->set("emotion", S.str("sad"));
    game.advance(1000);
    EXPECT_EQ(stopped, 1);  // the level asked to keep them
    EXPECT_EQ(platform::shiftPhase(level), ShiftPhase::Closed);
    Table* looks = cleaner->get("appearances").table();
    EXPECT_TRUE(looks->get("helper").isNil());
    EXPECT_TRUE(looks->get("cleaner").isNil());
    EXPECT_TRUE(looks->get("hat").truthy());
    EXPECT_EQ(S.global("hero").table()->get("emotion").str(), "sad");  // postShift clears none
}

TEST_F(LevelScript, RemovingSpecialEmotionsMakesNoCharacters) {
    load();
    size_t before = countOf("PimCharacter");
    Table* cleaner = sprite("PimCharacter", "nadia");
    cleaner->call("setAppearance", "helper");
    level->set("cleaner", Value(cleaner));
    level->call("removeSpecialEmotions", "intro");  // actors: merevinn, patient_1
    // The one extra character is nadia, added by the test. patient_1 from the scene's actor list
    // was not made just to have its emotions removed.
    EXPECT_EQ(countOf("PimCharacter"), before + 1);
    // "intro" does not list the cleaner, so the helper look stays until "postShift", which does.
    EXPECT_TRUE(cleaner->get("appearances").table()->get("helper").truthy());
    // A scene that does not exist is passed over without an error.
    level->call("removeSpecialEmotions", "noSuchScene");
    level->call("removeSpecialEmotions", "postShift");  // actors: merevinn, cleaner
    EXPECT_TRUE(cleaner->get("appearances").table()->get("helper").isNil());
}

TEST_F(LevelScript, DirtyStateImages) {
    load();
    Table* soup = tableOf(S, {{"currentAnimation", "sit_eat"}});
    Table* other = tableOf(S, {{"currentAnimation", "sit_talk"}});
    Table* dirty = tableOf(S, {{"dirty", "plate_cup"}});
    Table* clean = tableOf(S, {});
    struct Case {
        const char* name;
        Table* customer;
        Table* entry;
        bool withImages;
        const char* expected;
    };
    // The image for the customer's animation comes first, then the product's "dirty" image, then
    // plain "plate". So sit_eat gives plate_soup although the entry offers plate_cup, and
    // sit_talk, which has no image of its own, gives plate_cup. A null entry is allowed.
    for (const Case& c : {Case{"the animation's own image", soup, dirty, true, "plate_soup"},
                          Case{"the product's dirty image", other, dirty, true, "plate_cup"},
                          Case{"a product without one", other, clean, true, "plate"},
                          Case{"no settings entry", other, nullptr, true, "plate"},
                          Case{"a level without images", soup, dirty, false, "plate"}}) {
        SCOPED_TRACE(c.name);
        // Nothing puts the images back afterwards, so the case without them has to stay last.
        if (!c.withImages) level->set("dirtyStateImages", Value());
        EXPECT_EQ(
            level->call("getDirtyStateImage", Value(c.customer), Value(c.entry)).first().str(),
            c.expected);
    }
}

TEST_F(LevelScript, TheTuningTablesCanJoinTheLoad) {
    // Adds the shipped data beside the fixtures. This has to be done before the load, which reads
    // the tuning tables.
    engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data", VELLAMORE_DATA_DIR});
    platform::LevelSetup setup;
    setup.script = "script/levels/clinic_level";
    setup.tuning = true;
    level = game.loadLevel(setup);
    // The shipped character types replace the test's, completed from the room's start position.
    Table* weylin = level->call("resolveActor", "weylin").first().table();
    ASSERT_NE(weylin, nullptr);
    EXPECT_EQ(weylin->get("baseAnimation").str(), "weylin");
    EXPECT_EQ(weylin->get("x").number(), 1200);
    EXPECT_EQ(weylin->get("className").str(), "PimCharacter");
    // The room's own settings stay where the tuning defaults would go.
    EXPECT_EQ(level->get("defaultPoductSettings").table()->get("kid").number(), 100);
}

TEST_F(LevelScript, ALevelReplacedDuringItsPostShiftSceneIsLeftAlone) {
    Table* first = load();
    first->set("score", Value(100));
    first->call("finishShift");
    game.advance(100);  // "postShift" plays; its close step comes at its end
    // The level is marked deleted as soon as the scene begins, while its shift is still finishing
    // and not closed. The replacement below falls into this gap.
    EXPECT_TRUE(first->get("levelDeleted").truthy());
    EXPECT_EQ(platform::shiftPhase(first), ShiftPhase::Finishing);
    // Marks where the old level's records end, so the search at the bottom covers what is recorded
    // from the load on.
    size_t before = game.records().size();
    // The old level leaves with its state (its tables are gone), and its chain with it. Without
    // its cutscenes: the story level's opening would start its shift by itself.
    Table* second = load("script/levels/story_fixture", "");
    EXPECT_EQ(game.find("merevinn"), S.global("hero").table());
    // More time than the old scene had left, so a chain that had survived would have closed a
    // shift by now.
    game.advance(1000);
    EXPECT_EQ(platform::shiftPhase(second), ShiftPhase::Waiting);  // not closed by the old chain
    // Looks for the record itself as well, since a closing step of the old level need not show in
    // the new level's phase.
    for (size_t i = before; i < game.records().size(); ++i) {
        const platform::Record& r = game.records()[i];
        EXPECT_FALSE(r.kind == "shift" && r.text == "end") << "a level closed after the load";
    }
}
