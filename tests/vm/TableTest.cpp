/*
 * Exercises the value layer that scripts run on: tables, native parts, interned strings, random
 * numbers, native functions and value lists. Tables and functions are made through a State, and
 * each test builds its own so that counters and tracked keys start fresh. Many tests are lists of
 * cases run by one loop, which labels failures with the case's name or index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "vm/Build.h"
#include "vm/State.h"

using namespace vm;

TEST(Table, ArrayAndHashPartsAgreeWithBorderRules) {
    State S;
    Table* t = S.newTable();
    t->rawseti(2, Value(20));  // lands in the hash part until 1 arrives
    EXPECT_EQ(t->length(), 0u);
    t->rawseti(1, Value(10));
    // With 1 present, the waiting key 2 joins the sequence, so the length goes from 0 straight to
    // 2.
    EXPECT_EQ(t->length(), 2u);
    EXPECT_EQ(t->rawgeti(2).number(), 20);
    t->append(Value(30));
    // Storing nil removes the last element, and the length falls from 3 back to 2.
    t->rawseti(3, Value());
    EXPECT_EQ(t->length(), 2u);
    // A whole float names the same element as the integer key, while 2.5 is a key of its own and
    // is absent.
    EXPECT_EQ(t->rawget(Value(2.0)).number(), 20);
    EXPECT_TRUE(t->rawget(Value(2.5)).isNil());
}

TEST(Table, IteratesInInsertionOrderAndSkipsRemovedPairs) {
    State S;
    Table* t = S.newTable();
    const char* keys[] = {"zeta", "alpha", "mid", "beta", "omega"};
    // The later rounds only overwrite, which must neither add pairs nor move a key from its first
    // place.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i)
            t->rawset(keys[i], Value(i));
    }
    t->rawset("mid", Value());
    for (int i = 0; i < 200; ++i)
        t->rawset("k" + std::to_string(i), Value(i));  // forces rehashes
    for (int i = 0; i < 200; ++i)
        t->rawset("k" + std::to_string(i), Value());
    // The added keys are all removed again, so only the four surviving early keys may appear, in
    // their first order, despite the growth in between.
    std::vector<std::string> seen;
    t->forEach([&](Value k, Value) { seen.push_back(std::string(k.str())); });
    EXPECT_EQ(seen, (std::vector<std::string>{"zeta", "alpha", "beta", "omega"}));
}

TEST(Table, RejectsNilAndNaNKeys) {
    State S;
    Table* t = S.newTable();
    EXPECT_THROW(t->rawset(Value(), Value(1)), ScriptError);
    // NaN is not equal to itself, so a pair stored under it could never be looked up again.
    EXPECT_THROW(t->rawset(Value(std::nan("")), Value(1)), ScriptError);
}

TEST(Table, KeysOfEveryKindAreDistinct) {
    State S;
    Table* t = S.newTable();
    Table* other = S.newTable();
    t->rawset(Value(true), Value(1));
    t->rawset(Value(other), Value(2));
    t->rawset(S.str("1"), Value(3));
    t->rawset(Value(1), Value(4));
    // Negative and positive zero compare equal but differ in their bits, so a hash taken from the
    // raw bits would lose this pair. The read below uses 0.0 and must find it.
    t->rawset(Value(-0.0), Value(5));
    EXPECT_EQ(t->rawget(Value(true)).number(), 1);
    EXPECT_EQ(t->rawget(Value(other)).number(), 2);
    EXPECT_EQ(t->rawget(S.str("1")).number(), 3);
    EXPECT_EQ(t->rawgeti(1).number(), 4);
    EXPECT_EQ(t->rawget(Value(0.0)).number(), 5);
}

// In each case "watch" and "held" are tracked and "plain" and "other" are not, and t already has
// cls as its class. The act then runs once, and moves says whether keyEpoch must have changed.
TEST(Table, WritesOfATrackedKeyAndClassChangesMoveTheKeyEpoch) {
    struct Part : NativeObject {};
    struct Case {
        const char* what;
        void (*act)(State&, Table* t, Table* cls);
        bool moves;
    };
    // The cases work in contrasting pairs. A first class on an empty new table leaves the epoch
    // alone, but the same step on a table with a native part moves it. Clearing t moves it because
    // t holds "held", while clearing a table with only "plain" does not. Adding "watch" counts
    // although the key was absent before.
    const Case cases[] = {
        {"new own field", [](State& S, Table* t, Table*) { t->rawset("watch", Value(1)); }, true},
        {"field replaced", [](State& S, Table* t, Table*) { t->set("held", Value(2)); }, true},
        {"field cleared", [](State& S, Table* t, Table*) { t->set("held", Value()); }, true},
        {"other key", [](State& S, Table* t, Table*) { t->rawset("other", Value(1)); }, false},
        {"other key replaced", [](State& S, Table* t, Table*) { t->set("plain", Value(3)); },
         false},
        {"table cleared", [](State& S, Table* t, Table*) { t->clear(); }, true},
        {"table of other keys cleared",
         [](State& S, Table*, Table*) {
             Table* u = S.newTable();
             u->rawset("plain", Value(1));
             u->clear();
         },
         false},
        {"first class", [](State& S, Table*, Table* cls) { S.newTable()->setMeta(cls); }, false},
        {"same class", [](State& S, Table* t, Table* cls) { t->setMeta(cls); }, false},
        {"class changed", [](State& S, Table* t, Table*) { t->setMeta(S.newTable()); }, true},
        {"native part given a class",
         [](State& S, Table*, Table* cls) {
             Table* u = S.newTable();
             u->setNative(std::make_unique<Part>());
             u->setMeta(cls);
         },
         true},
        {"class bound anew",
         [](State& S, Table*, Table* cls) { cls->setBinding(std::make_unique<ClassBinding>()); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State S;
        Table* cls = S.newTable();
        Table* t = S.newTable();
        t->setMeta(cls);
        S.track(S.intern("watch"));
        S.track(S.intern("held"));
        t->rawset("held", Value(1));
        t->rawset("plain", Value(1));
        // The setup itself writes a tracked key and sets a class, so the epoch is read only after
        // it.
        const uint64_t before = S.keyEpoch;
        c.act(S, t, cls);
        // Only whether the epoch changed matters, not by how much.
        EXPECT_EQ(S.keyEpoch != before, c.moves);
    }
}

// Part and Other share the base NativeObject, so a base pointer alone cannot tell them apart;
// nativeAs must answer null for a type other than the one stored.
TEST(Table, NativePartIsReadBackOnlyAsTheTypeItWasSetAs) {
    struct Part : NativeObject {
        int n = 7;
    };
    struct Other : NativeObject {};
    State S;
    Table* t = S.newTable();
    EXPECT_EQ(t->nativeAs<Part>(), nullptr);
    t->setNative(std::make_unique<Part>());
    ASSERT_NE(t->nativeAs<Part>(), nullptr);
    EXPECT_EQ(t->nativeAs<Part>()->n, 7);
    EXPECT_EQ(t->nativeAs<Other>(), nullptr);
    // A new native part replaces the old one, so the table answers to one type at a time.
    t->setNative(std::make_unique<Other>());
    EXPECT_EQ(t->nativeAs<Part>(), nullptr);
    EXPECT_NE(t->nativeAs<Other>(), nullptr);
    // A null pointer still carries the static type Other, yet reading it back must give null.
    t->setNative(std::unique_ptr<Other>());
    EXPECT_EQ(t->nativeAs<Other>(), nullptr);
    t->setNative(std::make_unique<Part>());
    t->clearNative();
    EXPECT_EQ(t->nativeAs<Part>(), nullptr);
    EXPECT_EQ(t->native(), nullptr);
}

TEST(State, InternsStringsAndFormatsNumbersLikeTheScript) {
    State S;
    // The second text is built at run time, so the results can be equal only if interning goes by
    // content.
    EXPECT_EQ(S.intern("abc"), S.intern(std::string("ab") + "c"));
    EXPECT_EQ(S.toString(Value(3)), "3");
    EXPECT_EQ(S.toString(Value(0.1)), "0.1");
    EXPECT_EQ(S.toString(Value(-2.5)), "-2.5");
    EXPECT_EQ(S.toString(Value(1e100)), "1e+100");
    EXPECT_EQ(S.toString(Value()), "nil");
    EXPECT_EQ(S.toString(Value(false)), "false");
    // Table texts count creations, so two runs print the same.
    State T;
    EXPECT_EQ(S.toString(Value(S.newTable())), T.toString(Value(T.newTable())));
}

TEST(State, TruthOnlyNilAndFalseAreFalse) {
    State S;
    EXPECT_FALSE(Value().truthy());
    EXPECT_FALSE(Value(false).truthy());
    // Unlike in C++, zero counts as true, and so does the empty string below.
    EXPECT_TRUE(Value(0).truthy());
    EXPECT_TRUE(S.str("").truthy());
}

TEST(State, SeededRandomRepeats) {
    State a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i) {
        // Both bounds are included. Generators a and b stay in step because each draws once per
        // round.
        int64_t x = a.random().integer(1, 6);
        EXPECT_EQ(x, b.random().integer(1, 6));
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 6);
        c.random().next();
    }
    double r = a.random().real();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

TEST(State, ProtectedCallCatchesScriptErrors) {
    State S;
    // The return type is spelled out because the body has no return statement, from which void
    // would be deduced.
    Value f = S.fn("boom", [](State& S, Args) -> Values { S.error("boom"); });
    auto r = S.pcall(f, {});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "boom");
    // A number cannot be called, and call, unlike pcall, lets the error out as an exception.
    EXPECT_THROW(S.call(Value(1), {}), ScriptError);
}

// Reads every argument, so the call with 1 and 2 gives 3 only if both are passed on.
Values sumOf(State&, Args a) {
    double s = 0;
    for (const Value& v : a)
        s += v.number();
    return Values(Value(s));
}

// Natives without state are kept as plain pointers, the others as std::function: both answer.
TEST(Function, CallsEveryKindOfNative) {
    State S;
    double offset = 10;
    // Returns its two arguments swapped, so the case checks the order of several results as well
    // as their number. arg counts from zero.
    std::function<Values(State&, Args)> wrapped = [](State&, Args a) {
        return Values{arg(a, 1), arg(a, 0)};
    };
    struct Case {
        const char* name;
        Value fn;
        Values expected;
    };
    // All cases are called with 1 and 2, so the capturing lambda gives 1 + 10 = 11. The last case
    // makes a string in the state it is handed, which must equal the one made in S.
    const Case cases[] = {
        {"named function", S.fn("sum", sumOf), Values(Value(3))},
        {"plain lambda", S.fn("first", [](State&, Args a) { return Values(arg(a, 0)); }),
         Values(Value(1))},
        {"capturing lambda",
         S.fn("offset",
              [offset](State&, Args a) { return Values(Value(arg(a, 0).number() + offset)); }),
         Values(Value(11))},
        {"std::function", S.fn("swap", wrapped), Values{Value(2), Value(1)}},
        {"the state passed", S.fn("state", [](State& st, Args) { return Values(st.str("here")); }),
         Values(S.str("here"))},
    };
    for (const Case& c : cases) {
        Values r = S.call(c.fn, {Value(1), Value(2)});
        // The loop below indexes expected by the result's position, so the sizes must agree first.
        ASSERT_EQ(r.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], c.expected[i]) << c.name << " result " << i;
    }
}

TEST(Values, KeepsListsOfEverySize) {
    const Value a(1), b(2), c(3), d(4), e(5);
    // The list at index n holds the numbers 1 to n, so the index gives the expected size and item
    // i must equal i + 1.
    const Values lists[] = {Values{},        Values{a},          Values{a, b},
                            Values{a, b, c}, Values{a, b, c, d}, Values{a, b, c, d, e}};
    for (size_t n = 0; n < std::size(lists); ++n) {
        // The same list is rebuilt by copying and moving and by single pushes, and all forms must
        // read alike.
        Values copied = lists[n];
        Values moved = std::move(copied);
        Values pushed;
        for (const Value& v : lists[n])
            pushed.push(v);
        for (const Values* v : std::initializer_list<const Values*>{&lists[n], &moved, &pushed}) {
            ASSERT_EQ(v->size(), n);
            EXPECT_EQ(v->empty(), n == 0);
            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ((*v)[i].number(), static_cast<double>(i + 1))
                    << n << " items, item " << i;
            // Reading one place past the end is allowed and gives nil, also for the empty list.
            EXPECT_TRUE((*v)[n].isNil());
        }
        // A list that has been moved from must report itself empty, not merely be left in some
        // valid state.
        EXPECT_TRUE(copied.empty());
    }
}

TEST(Values, GrowPastInlineRoom) {
    Values v;
    for (int i = 0; i < 10; ++i)
        v.push(Value(i));
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[9].number(), 9);
    // Copying and then moving a grown list must carry all its items along, and index 10, one past
    // the last, must still read as nil.
    Values w = v;
    Values m = std::move(w);
    EXPECT_EQ(m[4].number(), 4);
    EXPECT_TRUE(m[10].isNil());
}
