/*
 * Exercises the script class system on a live State: setting up and deriving classes, reading and
 * writing through an instance's chain of classes, constructors, text forms and the errors for
 * misuse. The fixture opens the system and sets up one root class before each test, so a test
 * derives only the classes it needs. Tests plant native lambdas as methods, getters or setters,
 * then compare rawget, which sees a table's own entries, with get and set, which follow the chain.
 * Some lambdas hold references to locals of the test body, so they must not run after that body
 * ends.
 */
#include <gtest/gtest.h>

#include "engine/ClassSystem.h"
#include "support/Errors.h"
#include "vm/Build.h"

using namespace vm;
using engine::deriveScriptClass;
using engine::setupClass;

using testsupport::errorOf;

namespace {

// A script state with the class system and a root class "Base" standing for an engine class.
struct Classes : ::testing::Test {
    State S;
    Table* base;
    void SetUp() override {
        // Order matters: the class system is opened before its registry is used, and the registry
        // must hold a table under "Base" before setupClass runs, since a name it cannot find there
        // is an error.
        engine::openClassSystem(S);
        engine::classRegistry(S)->rawset("Base", Value(S.newTable()));
        base = setupClass(S, S.str("Base"), Value());
        // A set keyed by class name. The native-name test relies on "Base" and "IngredientButton"
        // being in it and on "Grow", "Timber" and "Orphan" being absent.
        Table* natives = tableOf(S, {{"Base", true}, {"IngredientButton", true}});
        engine::wm(S)->rawset("getNativeClassNames", S.fn("names", [natives](State&, Args) {
            return Values(Value(natives));
        }));
    }
    Value fn(Native f) { return S.fn("f", std::move(f)); }
    // Ignores its arguments and gives back d, so the number a read or call returns tells which
    // getter or method answered.
    Value constant(double d) {
        return fn([d](State&, Args) { return Values(Value(d)); });
    }
};

}  // namespace

TEST_F(Classes, BitConstantsDoubleFromOne) {
    Table* W = engine::wm(S);
    EXPECT_EQ(W->rawget("bit1").number(), 1);
    EXPECT_EQ(W->rawget("bit2").number(), 2);
    // bitN is 2 to the power N - 1, so bit32 is 2^31, one more than a signed 32-bit integer can
    // hold.
    EXPECT_EQ(W->rawget("bit32").number(), 2147483648.0);
}

TEST_F(Classes, AssertReturnsItsArgumentsOrRaisesItsMessage) {
    Value a = engine::wm(S)->rawget("assert");
    // On success the whole argument list comes back, message included, so the third result is the
    // 3 passed last.
    Values ok = S.call(a, {Value(1), S.str("m"), Value(3)});
    ASSERT_EQ(ok.size(), 3u);
    EXPECT_EQ(ok[2].number(), 3);
    EXPECT_EQ(errorOf([&] { S.call(a, {Value(false), S.str("broken")}); }), "broken");
    EXPECT_EQ(errorOf([&] { S.call(a, {Value()}); }), "assertion failed!");
}

TEST_F(Classes, ClassTablesCarryTheirFields) {
    Table* A = deriveScriptClass(S, "A", "Base");
    // rawget does not follow the chain, so these entries must lie in A itself and not be inherited
    // from Base.
    EXPECT_EQ(A->rawget("className").str(), "A");
    EXPECT_EQ(A->rawget("class").table(), A);
    EXPECT_EQ(A->rawget("super").table(), base);
    for (const char* k :
         {"superInit", "classInit", "new", "setAccessors", "setGetter", "setSetter"}) {
        EXPECT_TRUE(A->rawget(k).isFunction()) << k;
    }
    EXPECT_TRUE(A->rawget("__getters").isTable());
    EXPECT_TRUE(base->rawget("__tostring").isNil());  // root class: no text form of its own
}

TEST_F(Classes, DerivingAgainKeepsTheTableAndItsMethods) {
    Table* A = deriveScriptClass(S, "A", "Base");
    A->rawset("early", constant(1));
    A->rawset("work", constant(1));
    // Made before the second derive, so the calls below show that existing instances still reach
    // the class.
    Table* inst = A->callStatic("new").first().table();
    Value firstText = A->rawget("__tostring");
    EXPECT_EQ(deriveScriptClass(S, "A", "Base"), A);
    A->rawset("work", constant(2));
    // "early" was set only before the second derive, so 1 proves that entry survived. "work" was
    // replaced afterwards, so 2 proves methods are looked up at call time.
    EXPECT_EQ(inst->call("early").first().number(), 1);
    EXPECT_EQ(inst->call("work").first().number(), 2);
    EXPECT_EQ(A->rawget("__tostring"), firstText);
}

TEST_F(Classes, InstanceReadOrder) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* B = deriveScriptClass(S, "B", "A");
    // The chain is C, B, A, Base. The entries go into A, so a read from an instance of C has to
    // pass two classes to reach them.
    Table* C = deriveScriptClass(S, "C", "B");
    A->rawset("K", Value(7));
    A->rawset("onClick", constant(1));
    A->callStatic("setGetter", S.str("g"), constant(5));
    B->callStatic("setGetter", S.str("g"), fn([](State&, Args) { return Values(); }));
    Table* o = C->callStatic("new").first().table();
    EXPECT_EQ(o->get("K").number(), 7);
    EXPECT_EQ(C->get("K").number(), 7);  // class tables inherit entries too
    // A getter that gives nothing wins over a base's getter for the same key.
    EXPECT_TRUE(o->get("g").isNil());
    // An own function overrides the class method for that instance alone.
    o->rawset("onClick", constant(2));
    EXPECT_EQ(o->call("onClick").first().number(), 2);
    // Going through the class table C skips the entry stored on o, so A's method answers with 1.
    EXPECT_EQ(o->get("class").table()->call("onClick").first().number(), 1);
    EXPECT_EQ(o->get("className").str(), "C");
    // super is that of the instance's class: o is a C, and C was derived from B.
    EXPECT_EQ(o->get("super").table(), B);
}

TEST_F(Classes, InstanceWriteRules) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* B = deriveScriptClass(S, "B", "A");
    int setterCalls = 0;
    A->callStatic("setAccessors", S.str("px"), constant(42), fn([&](State&, Args a) {
                      ++setterCalls;
                      // The value goes under another key on purpose. Stored as an own "px", it
                      // would hide the getter from later reads, as "ro" shows below.
                      a[0].table()->rawset("_x", a[1]);
                      return Values();
                  }));
    A->callStatic("setGetter", S.str("ro"), constant(9));
    Table* o = B->callStatic("new").first().table();
    o->set("px", Value(3));
    EXPECT_EQ(setterCalls, 1);
    EXPECT_TRUE(o->rawget("px").isNil());
    EXPECT_EQ(o->get("px").number(), 42);  // still asks the getter
    EXPECT_EQ(o->rawget("_x").number(), 3);
    // A getter without a setter: the first write stores an own field that hides the getter.
    EXPECT_EQ(o->get("ro").number(), 9);
    o->set("ro", Value(1));
    EXPECT_EQ(o->get("ro").number(), 1);
    o->set("ro", Value(2));
    EXPECT_EQ(o->rawget("ro").number(), 2);
    // Accessors registered after set-up are found; a second set-up keeps them.
    deriveScriptClass(S, "A", "Base");
    EXPECT_EQ(o->get("px").number(), 42);
}

TEST_F(Classes, NewSuperInitAndClassInit) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* B = deriveScriptClass(S, "B", "A");
    std::vector<std::string> calls;
    // The instance comes first in the arguments, so index 1 is the first value that was handed to
    // new, here "desc".
    A->rawset("init", fn([&](State&, Args a) {
                  calls.push_back("A:" + std::string(vm::arg(a, 1).str()));
                  return Values();
              }));
    B->rawset("init", fn([&, B](State& S, Args a) {
                  // superInit is taken from B and not from the instance: an instance of a deeper
                  // class would find that class's superInit instead. Passing the arguments on
                  // whole gives A's init the same instance and "desc".
                  S.call(B->rawget("superInit"), a);
                  calls.push_back("B");
                  return Values();
              }));
    Table* o = B->callStatic("new", S.str("desc")).first().table();
    // A is recorded first because B's init calls superInit before it records itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:desc", "B"}));
    EXPECT_EQ(o->rawget("class").table(), B);
    calls.clear();
    S.call(A->rawget("classInit"), {Value(o), S.str("again")});  // runs the instance's own init
    EXPECT_EQ(calls, (std::vector<std::string>{"A:again", "B"}));
    // At a root class both are no-ops.
    EXPECT_TRUE(S.call(base->rawget("superInit"), {Value(o)}).empty());
}

TEST_F(Classes, TextFormFollowsTheBaseOrTheTypeName) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* o = A->callStatic("new").first().table();
    // Neither A's chain nor Base supplies a text at this point, so the name of the value's type is
    // used.
    EXPECT_EQ(S.toString(Value(o)), "table");
    // Added after both the class and the instance were made, so the base's entry must be looked up
    // when the text is asked for.
    base->rawset("__tostring", fn([](State& S, Args) { return Values(S.str("based")); }));
    EXPECT_EQ(S.toString(Value(o)), "based");
}

TEST_F(Classes, DerivesFromAndChainWalk) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* B = deriveScriptClass(S, "B", "A");
    Table* o = B->callStatic("new").first().table();
    EXPECT_TRUE(engine::derivesFrom(Value(o), "A"));
    EXPECT_TRUE(engine::derivesFrom(Value(o), "Base"));
    EXPECT_FALSE(engine::derivesFrom(Value(o), "Other"));
    EXPECT_FALSE(engine::derivesFrom(Value(B), "A"));  // a class table is not an instance
    EXPECT_FALSE(engine::derivesFrom(Value(3), "A"));
    std::vector<std::string> order;
    // The callback gives nil for each class, and the walk goes on from the nearest class to the
    // root.
    engine::walkClassChain(Value(o), [&](Table* c) {
        order.push_back(std::string(c->rawget("className").str()));
        return Value();
    });
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "Base"}));
    (void)A;
}

TEST_F(Classes, TopMostNativeClassName) {
    // setupClass works only on a name the registry already holds, while deriveScriptClass below is
    // given new names.
    engine::classRegistry(S)->rawset("IngredientButton", Value(S.newTable()));
    setupClass(S, S.str("IngredientButton"), S.str("Base"));
    deriveScriptClass(S, "Grow", "IngredientButton");
    deriveScriptClass(S, "Timber", "Grow");
    // The walk from Timber passes Grow, which is not in the native set, and ends at
    // IngredientButton, although Base further up is in the set too.
    EXPECT_EQ(engine::topMostNativeClassName(S, S.str("Timber")), "IngredientButton");
    EXPECT_EQ(engine::topMostNativeClassName(S, S.str("Base")), "Base");
    // A value that is not a string gives an empty name, whereas an unknown string raises an error.
    EXPECT_EQ(engine::topMostNativeClassName(S, Value(5)), "");
    EXPECT_EQ(errorOf([&] { engine::topMostNativeClassName(S, S.str("Nope")); }),
              "Could not find parent class of Nope (for Nope)");
    engine::classRegistry(S)->rawset("Orphan", Value(S.newTable()));
    setupClass(S, S.str("Orphan"), Value());
    // Orphan has a class table but no base, and it is not in the native set, so the walk runs out.
    // Only the name is looked for in the message.
    EXPECT_NE(errorOf([&] { engine::topMostNativeClassName(S, S.str("Orphan")); }).find("Orphan"),
              std::string::npos);
}

TEST_F(Classes, MisuseErrors) {
    Table* registry = engine::classRegistry(S);
    registry->rawset("Weird", Value(3));
    struct Case {
        Value name, base;
        const char* message;
    };
    // Each row has one bad argument and one good one, so the message shows which check fired.
    // "Weird" is the name registered above with a number where a table belongs.
    std::vector<Case> cases = {
        {Value(5), S.str("Base"), "You need to provide a class name"},
        {S.str("Base"), Value(5), "You need to provide a super class via a string"},
        {S.str("Missing"), S.str("Base"), "This class does not exist yet: Missing"},
        {S.str("Weird"), S.str("Base"), "A non-table was stored... WTF?: Weird"},
        {S.str("Base"), S.str("Gone"), "Could not find the 'super' table: Gone (base: Base)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { setupClass(S, c.name, c.base); }), c.message);
    }
    // A class cannot be its own base; the message shows both names.
    EXPECT_EQ(errorOf([&] { deriveScriptClass(S, "Same", "Same"); }), "Same == Same");
    // A nil base ends in Lua's own concatenation error and not in setupClass's wording about the
    // super class.
    EXPECT_EQ(errorOf([&] { deriveScriptClass(S, S.str("NoBase"), Value()); }),
              "attempt to concatenate a nil value");
    // The script-facing globals raise the same.
    EXPECT_EQ(errorOf([&] {
                  S.call(S.global("deriveScriptClass"), {S.str("X"), S.str("Gone")});
              }),
              "Could not find the 'super' table: Gone (base: X)");
}

TEST_F(Classes, ChainReadsStayLiveAfterTheyWereRead) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* B = deriveScriptClass(S, "B", "A");
    Table* o = B->callStatic("new").first().table();
    // Each step changes another spot in the chain between two reads of the same key. An answer
    // remembered from an earlier read, or a remembered miss, would fail the next check.
    A->rawset("K", Value(1));
    EXPECT_EQ(o->get("K").number(), 1);
    A->rawset("K", Value(2));  // a changed entry
    EXPECT_EQ(o->get("K").number(), 2);
    B->rawset("K", Value(3));  // a nearer class now has it
    EXPECT_EQ(o->get("K").number(), 3);
    EXPECT_TRUE(o->get("late").isNil());  // a miss, then a getter registered afterwards
    A->callStatic("setGetter", S.str("late"), constant(7));
    EXPECT_EQ(o->get("late").number(), 7);
    A->rawset("late", Value(8));  // an entry wins over the getter
    EXPECT_EQ(o->get("late").number(), 8);
    // Storing nil removes the entry, so the getter's 7 shows through again.
    A->rawset("late", Value());
    EXPECT_EQ(o->get("late").number(), 7);
    // The getter is taken out of the table directly, without going through setGetter, and the next
    // read must notice that too.
    A->get("__getters").table()->rawset("late", Value());
    EXPECT_TRUE(o->get("late").isNil());
}

TEST_F(Classes, ChainWritesFollowTheSettersAsTheyAreNow) {
    Table* A = deriveScriptClass(S, "A", "Base");
    Table* B = deriveScriptClass(S, "B", "A");
    std::vector<std::string> calls;
    // The setter made here records a text such as "A=2" and stores nothing on the instance. "px"
    // therefore stays absent from o, and the next write goes to the setters again.
    auto setter = [&](const char* who) {
        return fn([&calls, who](State&, Args a) {
            calls.push_back(std::string(who) + "=" + State::numberToString(a[1].number()));
            return Values();
        });
    };
    Table* first = B->callStatic("new").first().table();
    first->set("px", Value(1));  // no setter yet: an own field
    EXPECT_EQ(first->rawget("px").number(), 1);
    A->callStatic("setSetter", S.str("px"), setter("A"));
    // A new instance is needed because first already has its own "px", which would bypass the
    // setters.
    Table* o = B->callStatic("new").first().table();
    o->set("px", Value(2));
    o->set("px", Value(3));
    B->callStatic("setSetter", S.str("px"), setter("B"));  // a nearer class's setter wins
    o->set("px", Value(4));
    A->callStatic("setSetter", S.str("px"), setter("A2"));  // a farther one changed: B still wins
    o->set("px", Value(5));
    B->get("__setters").table()->rawset("px", Value());  // B's removed: A's as it is now
    o->set("px", Value(6));
    A->get("__setters").table()->rawset("px", Value());  // none left: an own field
    o->set("px", Value(7));
    // Writes 2 and 3 reach A's setter, 4 and 5 reach B's, and 6 reaches the one that replaced A's.
    // Write 7 finds no setter, so it leaves no record and becomes an own field.
    EXPECT_EQ(calls, (std::vector<std::string>{"A=2", "A=3", "B=4", "B=5", "A2=6"}));
    EXPECT_EQ(o->rawget("px").number(), 7);
    first->set("px", Value(8));  // an own field is written in place, setters or not
    EXPECT_EQ(first->rawget("px").number(), 8);
}
