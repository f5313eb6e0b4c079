/*
 * Checks how descriptor tables become engine objects and how `traverse`, `animate` and `doEvery`
 * behave on them. Building a descriptor gives a script table tied to an engine node, which nodeOf
 * reaches, so a test can look at either side: rawget shows the table's own fields and nodeOf the
 * engine's properties. Timers run only while game.advance moves the clock, so the tests decide
 * exactly when a callback may fire.
 */
#include <gtest/gtest.h>

#include "engine/ClassSystem.h"
#include "engine/ObjectExtensions.h"
#include "platform/Game.h"
#include "support/Errors.h"

using namespace vm;
using platform::Game;
using platform::nodeOf;

using testsupport::errorOf;

namespace {

struct Extensions : ::testing::Test {
    Game game;
    // Refers into `game`, so it has to be declared after it: members are initialised in the order
    // of declaration.
    State& S = game.state();

    Table* sprite(const char* name = "s") {
        return game.build(tableOf(S, {{"class", "Sprite"}, {"name", name}}));
    }
};

// Records the builder calls made on one sprite, then lets the engine build.
struct BuilderSpy {
    std::vector<std::string> calls;
    // The wrappers become the sprite's own fields, which are found before the methods of its
    // class, so other sprites aren't recorded. The original is read from the class, not from the
    // sprite, so attaching a new spy to the same sprite wraps the class method and not the earlier
    // wrapper.
    void attach(State& S, Table* s) {
        Table* cls = s->meta();
        for (const char* m :
             {"addSequentialAnimation", "beginSimultaneousAnimation", "endSimultaneousAnimation"}) {
            std::string name = m;
            Value orig = cls->get(m);
            // `name` and `orig` are captured by value because both end with this turn of the loop.
            s->rawset(m, S.fn(name, [this, name, orig](State& S, Args a) {
                std::string entry = name;
                // Argument 0 is the sprite, so the number handed to the method is argument 1.
                if (name == "addSequentialAnimation") entry = "add " + S.toString(vm::arg(a, 1));
                if (name == "beginSimultaneousAnimation") entry = "begin";
                if (name == "endSimultaneousAnimation") entry = "end";
                calls.push_back(entry);
                // Passes the arguments on whole, sprite included, so the animation is really built
                // and `animate` can return its usual result.
                return S.call(orig, a);
            }));
        }
    }
};

}  // namespace

// The classes in `WM` must be the very tables the class system holds, since a copy would miss
// later changes to a class.
TEST_F(Extensions, EngineClassesAreReachableThroughWM) {
    Table* W = engine::wm(S);
    for (const char* c : {"ScriptObject", "GameNode", "Sprite", "Button", "Label", "Dialog",
                          "ParticleEffect", "Modifier", "ModifierRoot", "ModifierAlpha"}) {
        EXPECT_EQ(W->rawget(c).table(), engine::getClass(S, c)) << c;
    }
    Table* mod = W->rawget("Modifier").table();
    EXPECT_EQ(mod->rawget("kInitialized").number(), 1);
    EXPECT_EQ(mod->rawget("kIsDone").number(), 2);
    EXPECT_EQ(engine::topMostNativeClassName(S, S.str("Button")), "Button");
}

TEST_F(Extensions, CopySetupTableSkipsClassKeysAndSkipSets) {
    Table* cls = engine::deriveScriptClass(S, "Decor", "Sprite");
    // Skip sets come from two places and both count: the class drops `editorOnly` here and the
    // descriptor drops `hidden` below. The `skipKeys` table isn't copied to the object either.
    cls->rawset("skipKeys", Value(tableOf(S, {{"editorOnly", true}})));
    Value onTap = S.fn("onTap", [](State&, Args) { return Values(Value(1)); });
    Table* desc = tableOf(S, {{"class", "Decor"},
                              {"className", "X"},
                              {"super", "Y"},
                              {"name", "d1"},
                              {"x", 12},
                              {"editorOnly", 1},
                              {"hidden", 2},
                              {"kept", 3},
                              {"onTap", onTap}});
    desc->rawset("skipKeys", Value(tableOf(S, {{"hidden", true}})));
    Table* obj = game.build(desc);
    EXPECT_EQ(obj->get("className").str(), "Decor");  // from the class, not the descriptor
    EXPECT_EQ(obj->get("super").table(), engine::getClass(S, "Sprite"));
    EXPECT_TRUE(obj->rawget("skipKeys").isNil());
    EXPECT_TRUE(obj->rawget("editorOnly").isNil());
    EXPECT_TRUE(obj->rawget("hidden").isNil());
    // No setter exists for this key, so it stays on the object as a plain field.
    EXPECT_EQ(obj->rawget("kept").number(), 3);
    // A key with a setter reaches the engine property and leaves no own field.
    EXPECT_TRUE(obj->rawget("x").isNil());
    EXPECT_EQ(nodeOf(obj)->x, 12);
    EXPECT_EQ(nodeOf(obj)->name, "d1");
    EXPECT_EQ(obj->call("onTap").first().number(), 1);
    EXPECT_TRUE(desc->rawget("class").isString());  // the descriptor is left as it was
}

// Builds its own Game because the checks on copied keys are looked at with `beta` switched on. A
// key with only a getter is logged and still stored as a field, while `parent` ends the build with
// an error.
TEST(ExtensionsBeta, GetterOnlyWarnsAndForbiddenSetterStops) {
    Game game({.seed = 1, .beta = true});
    State& S = game.state();
    Table* obj = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "w"}, {"width", 5}}));
    EXPECT_EQ(obj->rawget("width").number(), 5);  // the copy goes on
    auto logs = game.recordsOf("log");
    // Stops the test here if the log is empty, since the next check reads its first entry.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(
        logs[0],
        "Assigning the key 'width' to an object that has a getter but not a setter with that "
        "name. This is not allowed because it leads to unpredictable behavior.\nself = Sprite "
        "'w'\nvalue = 5");
    try {
        game.build(tableOf(S, {{"class", "Sprite"}, {"name", "p"}, {"parent", 1}}));
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(),
                     "Forbidden to assign to the key 'parent' (self = Sprite 'p' value = '1'");
    }
}

// The descriptors nest two levels deep, so building `top` must build `kid` and then `deep` inside
// it. The last check counts direct children only, which is why it expects 1.
TEST_F(Extensions, ChildrenAreBuiltFromTheDescriptor) {
    Table* kid = tableOf(S, {{"class", "Sprite"}, {"name", "kid"}});
    Table* deep = tableOf(S, {{"class", "Label"}, {"name", "deep"}, {"text", "hi"}});
    kid->rawset("children", Value(listOf(S, {deep})));
    Table* top = game.build(
        tableOf(S, {{"class", "GameNode"}, {"name", "top"}, {"children", listOf(S, {kid})}}));
    EXPECT_EQ(game.find("deep")->get("text").str(), "hi");
    EXPECT_EQ(nodeOf(game.find("deep"))->parent, game.find("kid"));
    EXPECT_EQ(top->get("children").table()->length(), 1u);
}

// The walk goes depth first with each parent before its children. A false answer continues it, and
// if nothing else is answered the call returns no values; any true answer ends it and becomes the
// result.
TEST_F(Extensions, TraverseWalksTheSubtreeUntilAnAnswer) {
    Table* root = game.build(tableOf(S, {{"class", "GameNode"}, {"name", "r"}}));
    for (const char* n : {"a", "b"}) {
        Table* c = game.build(tableOf(S, {{"class", "Sprite"}, {"name", n}}), root);
        game.build(tableOf(S, {{"class", "Sprite"}, {"name", (std::string(n) + "1").c_str()}}), c);
    }
    std::vector<std::string> seen;
    Value visitor = S.fn("v", [&](State&, Args a) {
        // The visited node comes as the second argument.
        seen.push_back(nodeOf(a[1])->name);
        return Values(Value(false));
    });
    EXPECT_TRUE(root->call("traverse", visitor).empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"r", "a", "a1", "b", "b1"}));
    seen.clear();
    Value first = S.fn("v", [&](State& S, Args a) {
        seen.push_back(nodeOf(a[1])->name);
        return Values(S.str("found"));
    });
    EXPECT_EQ(root->call("traverse", first).first().str(), "found");
    // The root answered, so its children weren't visited.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Extensions, AnimateArgumentForms) {
    Table* s = sprite();
    // An empty table is enough to count as a step.
    auto step = [&] { return Value(S.newTable()); };
    struct Case {
        const char* what;
        std::function<Values()> call;
        std::vector<std::string> expected;
    };
    auto list = [&](int n) {
        Table* l = S.newTable();
        for (int i = 0; i < n; ++i)
            l->append(step());
        return Value(l);
    };
    // Steps in a sequence are added with a rising number, those in a group with 0 between begin
    // and end. A single list on its own is a sequence, but after a name or a step it is a group.
    // An empty list can't be told from an empty step and is taken as one. The twelve steps make
    // sure that order isn't limited to single digits.
    std::vector<Case> cases = {
        {"one list of two steps runs as a sequence",
         [&] { return s->call("animate", list(2)); },
         {"add 1", "add 2"}},
        {"one empty list is one empty step",
         [&] { return s->call("animate", list(0)); },
         {"add 1"}},
        {"a name and one group",
         [&] { return s->call("animate", "n", list(2)); },
         {"begin", "add 0", "add 0", "end"}},
        {"a step then a group",
         [&] { return s->call("animate", step(), list(1)); },
         {"add 1", "begin", "add 0", "end"}},
        {"twelve steps in one list",
         [&] { return s->call("animate", list(12)); },
         {"add 1", "add 2", "add 3", "add 4", "add 5", "add 6", "add 7", "add 8", "add 9", "add 10",
          "add 11", "add 12"}},
    };
    for (const Case& c : cases) {
        // A new spy for each case starts with an empty record.
        BuilderSpy spy;
        spy.attach(S, s);
        Values r = c.call();
        EXPECT_TRUE(r.first().isTable()) << c.what;
        EXPECT_EQ(spy.calls, c.expected) << c.what;
    }
    EXPECT_EQ(errorOf([&] { s->call("animate", step(), Value(3)); }),
              "Must specify each animation as a table");
}

TEST_F(Extensions, DoEveryFollowsTheTimerAnswers) {
    Table* s = sprite();
    int runs = 0;
    // The three kinds of answer are a number, which sets the next delay, nothing, which repeats
    // the first delay, and false, which ends the timer.
    std::vector<Value> answers = {Value(0), Value(), Value(false)};
    s->call("doEvery", Value(0), S.fn("tick", [&](State&, Args) {
        // The index stays at the last answer, so an unwanted fourth run would fail the count below
        // instead of reading past the end.
        Value a = answers[std::min<size_t>(runs, answers.size() - 1)];
        ++runs;
        return Values(a);
    }));
    EXPECT_EQ(runs, 0);  // never during the call itself
    game.advance(1, 1);
    EXPECT_EQ(runs, 1);
    game.advance(1, 1);  // answered 0: the next pass
    EXPECT_EQ(runs, 2);
    game.advance(1, 1);  // answered nothing: the first delay (0) again
    EXPECT_EQ(runs, 3);
    game.advance(100, 1);  // answered false: no more runs
    EXPECT_EQ(runs, 3);
    // A negative delay is refused by the call itself, before any time passes.
    EXPECT_EQ(errorOf([&] {
                  s->call("doEvery", Value(-5), S.fn("f", [](State&, Args) { return Values(); }));
              }),
              "doEvery time can't be negative (-5)");
}

TEST_F(Extensions, DoEveryKeepsItsDelayAndStopsOnFailure) {
    Table* s = sprite();
    std::vector<int64_t> at;
    s->call("doEvery", Value(100), S.fn("t", [&](State&, Args) {
        at.push_back(game.now());
        return Values();
    }));
    // Steps of 10 ms land exactly on each due time; the fourth run would be due at 400, after the
    // 350 covered here.
    game.advance(350, 10);
    EXPECT_EQ(at, (std::vector<int64_t>{100, 200, 300}));  // each run schedules the next
    Table* f = sprite("f");
    int runs = 0;
    // The return type is spelled out because the body has no return statement, and it would
    // otherwise be deduced as void.
    f->call("doEvery", Value(10), S.fn("bad", [&](State& S, Args) -> Values {
        ++runs;
        S.error("timer broke");
    }));
    // The callback's error comes out of `advance`, and the failed timer isn't scheduled again, so
    // the further 100 ms add no run.
    EXPECT_EQ(errorOf([&] { game.advance(20, 10); }), "timer broke");
    game.advance(100, 10);
    EXPECT_EQ(runs, 1);
}
