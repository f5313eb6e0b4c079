/*
 * Exercises the script runtime's base functions and its `math`, `string` and `table` libraries by
 * calling them from C++ as script values. The fixture's helpers fetch a function by name, call it
 * through the `State` and turn the results or the thrown `ScriptError` into text, so most cases
 * compare plain strings. The last test instead compiles script source and runs it under `S.pcall`,
 * to check that costly patterns and huge texts end in an error. Positions follow Lua: they count
 * from 1, and negative ones count back from the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Utilities.h"
#include "support/Errors.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"
#include "vm/Pattern.h"

using namespace vm;

namespace {

struct BaseLib : ::testing::Test {
    State S{1};
    BaseLib() { engine::openRuntime(S); }

    Value g(const char* name) { return S.global(name); }
    // Reads the library table itself and gives nil for a missing name, which the check that
    // `random` is gone relies on.
    Value lib(const char* l, const char* name) { return S.global(l).table()->rawget(name); }
    // The results in their text forms.
    std::vector<std::string> texts(Value f, std::initializer_list<Value> args) {
        // Keeps every result, so a call without results gives an empty list while a single nil
        // gives a list holding `nil`. Several tests depend on that difference.
        std::vector<std::string> out;
        for (const Value& v : S.call(f, args))
            out.push_back(S.toString(v));
        return out;
    }
    // Looks at the first result only; extra ones, such as the count from `gsub`, go unnoticed
    // here.
    std::string text(Value f, std::initializer_list<Value> args) {
        return S.toString(S.call(f, args).first());
    }
    // Returns a marker when nothing is thrown, so a missing error fails the comparison with both
    // texts in the message. Exceptions other than `ScriptError` pass through.
    std::string errorOf(Value f, std::initializer_list<Value> args) {
        try {
            S.call(f, args);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "<no error>";
    }
    Value s(const char* t) { return S.str(t); }
    using Texts = std::vector<std::string>;
};

}  // namespace

TEST_F(BaseLib, TypeAndTostring) {
    EXPECT_EQ(text(g("type"), {Value()}), "nil");
    EXPECT_EQ(text(g("type"), {s("x")}), "string");
    EXPECT_EQ(text(g("type"), {Value(S.newTable())}), "table");
    EXPECT_EQ(text(g("type"), {g("type")}), "function");
    // An explicit nil is a value, but no argument at all is an error, so the function has to count
    // its arguments rather than test for nil.
    EXPECT_EQ(errorOf(g("type"), {}), "bad argument #1 to 'type' (value expected)");
    EXPECT_EQ(text(g("tostring"), {Value(2.5)}), "2.5");
    // Whole numbers print without a decimal part, and the expected texts throughout these tests
    // rely on it.
    EXPECT_EQ(text(g("tostring"), {Value(10)}), "10");
    EXPECT_EQ(text(g("tostring"), {Value(false)}), "false");
}

TEST_F(BaseLib, TonumberReadsDecimalHexAndBases) {
    struct Case {
        std::vector<Value> args;
        std::string expected;
    };
    // The whole text must be a number; spaces are allowed around it but not inside. The words
    // `inf` and `nan` are refused, although C's `strtod` would take them. With a base, `zz` in 36
    // is 35 * 36 + 35 = 1295, and `8` in base 8 is nil because the digit is too large. The number
    // 11 in base 2 is read through its digits, giving 2 + 1 = 3.
    const std::vector<Case> cases = {
        {{s("10")}, "10"},
        {{s("  0x1A  ")}, "26"},
        {{s("1e3")}, "1000"},
        {{s(".5")}, "0.5"},
        {{s("5.")}, "5"},
        {{s("-0x10")}, "-16"},
        {{s("-2.5e-1")}, "-0.25"},
        {{Value(7)}, "7"},
        {{s("abc")}, "nil"},
        {{s("")}, "nil"},
        {{s("1e")}, "nil"},
        {{s("inf")}, "nil"},
        {{s("nan")}, "nil"},
        {{s("0x")}, "nil"},
        {{s("12 3")}, "nil"},
        {{Value(true)}, "nil"},
        {{s("ff"), Value(16)}, "255"},
        {{s("zz"), Value(36)}, "1295"},
        {{s("777"), Value(8)}, "511"},
        {{s("8"), Value(8)}, "nil"},
        {{s(" -101 "), Value(2)}, "-5"},
        {{Value(11), Value(2)}, "3"},
    };
    for (const Case& c : cases) {
        // Pointer and size pass exactly the arguments of the row, so a row with one value calls
        // without a base instead of with a nil base.
        Values r = S.call(g("tonumber"), Args(c.args.data(), c.args.size()));
        EXPECT_EQ(S.toString(r.first()), c.expected) << S.toString(c.args[0]);
    }
    // A bad base is a mistake in the call and raises an error, whereas text that is no number
    // merely gives nil.
    EXPECT_EQ(errorOf(g("tonumber"), {s("1"), Value(1)}),
              "bad argument #2 to 'tonumber' (base out of range)");
    double d = 0;
    // A number too large for a double still counts as parsed, and the result is infinity.
    EXPECT_TRUE(engine::parseNumber("1e999", d));
    EXPECT_TRUE(std::isinf(d));
}

TEST_F(BaseLib, PairsAndNextWalkInTableOrderAndSurviveClearing) {
    Table* t = S.newTable();
    t->append(s("a"));
    t->append(s("b"));
    t->rawset("x", Value(1));
    t->rawset("y", Value(2));
    // The three results are the step function, the table and the starting key. The step is `next`
    // itself, so the loop below walks just as a script's `for` would.
    Values start = S.call(g("pairs"), {Value(t)});
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0], g("next"));
    std::vector<std::string> seen;
    // A nil key asks `next` for the first pair, and a nil result marks the end.
    Value k;
    for (;;) {
        Values r = S.call(g("next"), {Value(t), k});
        k = r.first();
        if (k.isNil()) break;
        seen.push_back(S.toString(k) + "=" + S.toString(r[1]));
        // The key just cleared is handed to `next` again in the following round. It must still be
        // recognised there, or the walk would stop with the `invalid key` error checked below.
        t->rawset(k, Value());  // clearing the visited pair is allowed during the walk
    }
    // List items come first, then the named keys in the order they were added.
    EXPECT_EQ(seen, (Texts{"1=a", "2=b", "x=1", "y=2"}));
    EXPECT_TRUE(t->empty());
    EXPECT_EQ(errorOf(g("next"), {Value(t), s("nope")}), "invalid key to 'next'");
    EXPECT_EQ(errorOf(g("pairs"), {Value()}),
              "bad argument #1 to 'pairs' (table expected, got nil)");
}

TEST_F(BaseLib, IpairsStopsAtTheFirstHole) {
    Table* t = listOf(S, {10, 20});
    // Leaves index 3 empty, so the 40 lies behind a hole that the walk must not cross.
    t->rawseti(4, Value(40));
    Values start = S.call(g("ipairs"), {Value(t)});
    Value step = start[0];
    EXPECT_EQ(start[2].number(), 0);
    // The step takes the previous index and returns the next one with its value, so 0 leads to 1
    // and 10.
    EXPECT_EQ(texts(step, {Value(t), Value(0)}), (Texts{"1", "10"}));
    EXPECT_EQ(texts(step, {Value(t), Value(1)}), (Texts{"2", "20"}));
    // Index 3 holds nil, so the step gives no results at all, which ends a script loop just as a
    // nil would.
    EXPECT_TRUE(S.call(step, {Value(t), Value(2)}).empty());
}

TEST_F(BaseLib, SelectCountsAndCutsFromEitherEnd) {
    Value sel = g("select");
    EXPECT_EQ(texts(sel, {s("#"), s("a"), s("b"), s("c")}), (Texts{"3"}));
    EXPECT_EQ(texts(sel, {Value(2), s("a"), s("b"), s("c")}), (Texts{"b", "c"}));
    // A negative position counts from the end of the values after it: of three, -1 leaves the last
    // one.
    EXPECT_EQ(texts(sel, {Value(-1), s("a"), s("b"), s("c")}), (Texts{"c"}));
    EXPECT_EQ(texts(sel, {Value(5), s("a")}), Texts{});
    // Going too far back is an error, whereas 5 on a single value simply gave nothing. The two
    // ends are deliberately unequal.
    EXPECT_EQ(errorOf(sel, {Value(-4), s("a"), s("b"), s("c")}),
              "bad argument #1 to 'select' (index out of range)");
    EXPECT_EQ(errorOf(sel, {Value(0), s("a")}), "bad argument #1 to 'select' (index out of range)");
}

TEST_F(BaseLib, ErrorPcallAndAssert) {
    Value pcall = g("pcall");
    EXPECT_EQ(texts(pcall, {g("error"), s("boom")}), (Texts{"false", "boom"}));
    Table* obj = S.newTable();
    // An error value need not be text. The table must arrive as the same object, not as a copy or
    // its printed form.
    Values r = S.call(pcall, {g("error"), Value(obj)});
    EXPECT_TRUE(r[0].isFalse());
    EXPECT_EQ(r[1].table(), obj);
    Value two = S.fn("two", [](State&, Args) { return Values{Value(1), Value(2)}; });
    EXPECT_EQ(texts(pcall, {two}), (Texts{"true", "1", "2"}));
    // The return type is written out because the body has no return statement from which it could
    // be deduced.
    Value failing = S.fn("failing", [](State& S, Args) -> Values { S.error("native failure"); });
    EXPECT_EQ(texts(pcall, {failing}), (Texts{"false", "native failure"}));
    // Calling nil fails inside the protected call, so it becomes a `false` result and does not
    // escape from `pcall`.
    EXPECT_EQ(texts(pcall, {Value()}), (Texts{"false", "attempt to call a nil value"}));
    EXPECT_EQ(errorOf(g("error"), {s("plain text")}), "plain text");

    Value as = g("assert");
    // On success `assert` hands back all its arguments, the message included. Only nil and false
    // fail.
    EXPECT_EQ(texts(as, {Value(1), s("m")}), (Texts{"1", "m"}));
    EXPECT_EQ(errorOf(as, {Value(false)}), "assertion failed!");
    EXPECT_EQ(errorOf(as, {Value(), s("went wrong")}), "went wrong");
    EXPECT_EQ(texts(pcall, {as, Value(false)}), (Texts{"false", "assertion failed!"}));

    Value handler = S.fn(
        "handler", [](State& S, Args a) { return Values(S.str("handled " + S.toString(a[0]))); });
    // The handler gets the error text, and what it returns takes the place of the error after
    // `false`.
    EXPECT_EQ(texts(g("xpcall"), {failing, handler}), (Texts{"false", "handled native failure"}));
}

TEST_F(BaseLib, RawAccessIgnoresTheClassLink) {
    Table* cls = tableOf(S, {{"x", 5}});
    Table* t = S.newTable();
    EXPECT_EQ(S.call(g("setmetatable"), {Value(t), Value(cls)}).first().table(), t);
    // A linked table serves as the fallback directly: `x` is found in `cls` although `cls` has no
    // `__index` entry.
    EXPECT_EQ(t->get("x").number(), 5);
    EXPECT_EQ(S.call(g("getmetatable"), {Value(t)}).first().table(), cls);
    EXPECT_TRUE(S.call(g("rawget"), {Value(t), s("x")}).first().isNil());
    // Stores 6 in `t` itself, so from here on its own `x` hides the 5 of the class.
    EXPECT_EQ(S.call(g("rawset"), {Value(t), s("x"), Value(6)}).first().table(), t);
    EXPECT_EQ(t->rawget("x").number(), 6);
    EXPECT_TRUE(S.call(g("rawequal"), {Value(t), Value(t)}).first().boolean());
    EXPECT_FALSE(S.call(g("rawequal"), {Value(t), Value(cls)}).first().boolean());
    EXPECT_TRUE(S.call(g("getmetatable"), {s("x")}).first().isNil());
    // Passing nil removes the link; any other value that is not a table is refused.
    S.call(g("setmetatable"), {Value(t), Value()});
    EXPECT_EQ(t->meta(), nullptr);
    EXPECT_EQ(errorOf(g("setmetatable"), {Value(t), Value(1)}),
              "bad argument #2 to 'setmetatable' (nil or table expected)");
}

TEST_F(BaseLib, UnpackSpreadsARange) {
    Table* list = listOf(S, {1, 2, 3});
    EXPECT_EQ(texts(g("unpack"), {Value(list)}), (Texts{"1", "2", "3"}));
    EXPECT_EQ(texts(g("unpack"), {Value(list), Value(2)}), (Texts{"2", "3"}));
    // An explicit end is not cut down to the length of the list, so 2 to 4 gives three results,
    // with nil for the missing item.
    EXPECT_EQ(texts(g("unpack"), {Value(list), Value(2), Value(4)}), (Texts{"2", "3", "nil"}));
    // Both names must lead to the same function value, not to two functions that behave alike.
    EXPECT_EQ(lib("table", "unpack"), g("unpack"));
}

TEST_F(BaseLib, TypeTests) {
    Table* callable = S.newTable();
    Table* cls = S.newTable();
    cls->rawset("__call", g("type"));
    callable->setMeta(cls);
    // A table counts as callable only through the `__call` of its linked class. This one has the
    // entry in itself and no link, so the last row expects false.
    Table* ownCall = tableOf(S, {{"__call", g("type")}});
    struct Case {
        Value v;
        bool table, string, number, boolean, callable;
    };
    const std::vector<Case> cases = {
        {Value(), false, false, false, false, false},
        {s("x"), false, true, false, false, false},
        {Value(1), false, false, true, false, false},
        {Value(false), false, false, false, true, false},
        {g("type"), false, false, false, false, true},
        {Value(callable), true, false, false, false, true},
        {Value(ownCall), true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Adds the value's text to any failure in this round, as the five checks alone would not
        // tell which row failed.
        SCOPED_TRACE(S.toString(c.v));
        EXPECT_EQ(S.call(g("isTable"), {c.v}).first().boolean(), c.table);
        EXPECT_EQ(S.call(g("isString"), {c.v}).first().boolean(), c.string);
        EXPECT_EQ(S.call(g("isNumber"), {c.v}).first().boolean(), c.number);
        EXPECT_EQ(S.call(g("isBoolean"), {c.v}).first().boolean(), c.boolean);
        EXPECT_EQ(S.call(g("isCallable"), {c.v}).first().boolean(), c.callable);
    }
}

TEST_F(BaseLib, Unpack10PadsShortListsToFourOrTen) {
    auto count = [&](int n) {
        Table* list = S.newTable();
        for (int i = 1; i <= n; ++i)
            list->append(Value(i));
        return S.call(g("unpack10"), {Value(list)}).size();
    };
    // A list of 3 gives 4 results, one of 5 gives 10, and one of 12 comes back uncut, so 10 is a
    // least number of results and not a limit.
    EXPECT_EQ(count(0), 4u);
    EXPECT_EQ(count(3), 4u);
    EXPECT_EQ(count(5), 10u);
    EXPECT_EQ(count(10), 10u);
    EXPECT_EQ(count(12), 12u);
}

TEST_F(BaseLib, StandardMath) {
    auto m = [&](const char* name, std::initializer_list<Value> args) {
        return S.call(lib("math", name), args).first().number();
    };
    EXPECT_EQ(m("floor", {Value(-1.5)}), -2);
    EXPECT_EQ(m("ceil", {Value(1.2)}), 2);
    EXPECT_EQ(m("abs", {Value(-3)}), 3);
    EXPECT_EQ(m("min", {Value(3), Value(1), Value(2)}), 1);
    EXPECT_EQ(m("max", {Value(3), Value(1), Value(2)}), 3);
    // The result takes the sign of the first number: -7 = 3 * -2 - 1, hence -1, where Lua's `%`
    // operator would give 2.
    EXPECT_EQ(m("fmod", {Value(-7), Value(3)}), -1);
    EXPECT_EQ(m("log", {Value(8), Value(2)}), 3);
    EXPECT_EQ(m("sqrt", {s("16")}), 4);  // texts holding numbers are numbers here
    EXPECT_NEAR(m("atan", {Value(1), Value(1)}), std::atan2(1, 1), 1e-12);
    // Splits the number into its whole part and its fraction, in that order.
    EXPECT_EQ(texts(lib("math", "modf"), {Value(3.25)}), (Texts{"3", "0.25"}));
    EXPECT_TRUE(std::isinf(lib("math", "huge").number()));
    EXPECT_NEAR(lib("math", "pi").number(), 3.14159265358979, 1e-12);
    EXPECT_EQ(errorOf(lib("math", "floor"), {s("x")}),
              "bad argument #1 to 'floor' (number expected, got string)");
    // `random` lives on as `__old_random` only.
    EXPECT_TRUE(lib("math", "random").isNil());
    Value old = lib("math", "__old_random");
    // The draws are random, so only their range can be checked. Both ends of 3 to 5 may come up,
    // while the form without arguments stays below 1.
    for (int i = 0; i < 50; ++i) {
        double r = S.call(old, {Value(3), Value(5)}).first().number();
        EXPECT_TRUE(r == 3 || r == 4 || r == 5);
        double f = S.call(old, {}).first().number();
        EXPECT_TRUE(f >= 0 && f < 1);
    }
    // A single argument is the upper end of a range that starts at 1, so 0 asks for 1 to 0, which
    // holds nothing. The message uses the plain name `random`, not the name under which the
    // function is stored.
    EXPECT_EQ(errorOf(old, {Value(0)}), "bad argument #1 to 'random' (interval is empty)");
}

TEST_F(BaseLib, StringBasics) {
    Value sub = lib("string", "sub");
    struct Case {
        int i, j;
        std::string expected;
    };
    // In `hello`, -3 stands for 5 - 3 + 1 = 3, which gives `llo`. Positions outside the text are
    // drawn in to its ends, so 0 to 100 is the whole text, and a start behind the end gives an
    // empty text, not an error.
    for (const Case& c : std::vector<Case>{{2, 3, "el"},
                                           {-3, -1, "llo"},
                                           {0, 100, "hello"},
                                           {4, 2, ""},
                                           {-100, 2, "he"},
                                           {6, 9, ""}}) {
        EXPECT_EQ(text(sub, {s("hello"), Value(c.i), Value(c.j)}), c.expected) << c.i << "," << c.j;
    }
    EXPECT_EQ(text(sub, {s("hello"), Value(3)}), "llo");
    EXPECT_EQ(text(lib("string", "upper"), {s("aBc1")}), "ABC1");
    EXPECT_EQ(text(lib("string", "lower"), {s("AbC1")}), "abc1");
    EXPECT_EQ(text(lib("string", "rep"), {s("ab"), Value(3)}), "ababab");
    // The separator stands only between copies, so three copies have two of them.
    EXPECT_EQ(text(lib("string", "rep"), {s("ab"), Value(3), s(",")}), "ab,ab,ab");
    EXPECT_EQ(text(lib("string", "rep"), {s("ab"), Value(0)}), "");
    // The result would take 2 * 1e12 bytes. The call has to fail with a script error instead of
    // trying to build it.
    EXPECT_EQ(errorOf(lib("string", "rep"), {s("ab"), Value(1e12)}), "resulting string too large");
    EXPECT_EQ(text(lib("string", "reverse"), {s("abc")}), "cba");
    EXPECT_EQ(text(lib("string", "len"), {s("abc")}), "3");
    // A number is taken in its text form, so 123 has a length of three.
    EXPECT_EQ(text(lib("string", "len"), {Value(123)}), "3");
    EXPECT_EQ(texts(lib("string", "byte"), {s("ABC"), Value(1), Value(-1)}),
              (Texts{"65", "66", "67"}));
    EXPECT_EQ(text(lib("string", "char"), {Value(72), Value(105)}), "Hi");
    // One argument makes one byte, so 255 is the largest value that fits.
    EXPECT_EQ(errorOf(lib("string", "char"), {Value(256)}),
              "bad argument #1 to 'char' (value out of range)");
}

TEST_F(BaseLib, StringFormat) {
    Value fmt = lib("string", "format");
    struct Case {
        std::string format;
        Value arg;
        std::string expected;
    };
    // `%d` and `%i` cut towards zero, so -3.9 gives -3 and not -4. `%5.1s` first shortens the text
    // to one character and then pads it to five. `%s` accepts any value through its text form.
    // `%q` writes a form a script can read back: quotes and backslashes are escaped, a line break
    // gets a backslash before it, and a carriage return is spelled out.
    const std::vector<Case> cases = {
        {"%d", Value(3.7), "3"},
        {"%i", Value(-3.9), "-3"},
        {"%5.2f", Value(3.14159), " 3.14"},
        {"%-5s|", s("ab"), "ab   |"},
        {"%x", Value(255), "ff"},
        {"%X", Value(255), "FF"},
        {"%o", Value(8), "10"},
        {"%c", Value(65), "A"},
        {"%e", Value(12345.678), "1.234568e+04"},
        {"%g", Value(0.0001), "0.0001"},
        {"%+d", Value(5), "+5"},
        {"%05d", Value(42), "00042"},
        {"%5.1s", s("abc"), "    a"},
        {"%s", Value(12), "12"},
        {"%s!", Value(true), "true!"},
        {"%.3f", s("2"), "2.000"},
        {"100%% %d", Value(1), "100% 1"},
        {"%q", s("a\"b\\\nc\r"), "\"a\\\"b\\\\\\\nc\\r\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(fmt, {S.str(c.format), c.arg}), c.expected) << c.format;
    EXPECT_EQ(text(fmt, {s("%s-%s"), s("a"), s("b")}), "a-b");
    EXPECT_EQ(errorOf(fmt, {s("%y"), Value(1)}), "invalid option '%y' to 'format'");
    // The format text is itself argument 1, so the first value is reported as argument 2.
    EXPECT_EQ(errorOf(fmt, {s("%d")}), "bad argument #2 to 'format' (no value)");
    // A width of three digits is already too long and is refused before any padding is done.
    EXPECT_EQ(errorOf(fmt, {s("%123d"), Value(1)}), "invalid format (width or precision too long)");
    EXPECT_EQ(errorOf(fmt, {s("%d"), s("x")}),
              "bad argument #2 to 'format' (number expected, got string)");
}

TEST_F(BaseLib, FindAndMatch) {
    Value find = lib("string", "find"), match = lib("string", "match");
    // `find` gives the first and last position of the match, both included, and then any captures.
    EXPECT_EQ(texts(find, {s("hello"), s("l")}), (Texts{"3", "3"}));
    EXPECT_EQ(texts(find, {s("key=val"), s("(%w+)=(%w+)")}), (Texts{"1", "7", "key", "val"}));
    // The fourth argument turns patterns off. As a pattern the dot would match the `a` at 1; as
    // plain text it is found at 2.
    EXPECT_EQ(texts(find, {s("a.b"), s("."), Value(1), Value(true)}), (Texts{"2", "2"}));
    // Starting at -1 means position 3, behind the `b`, so nothing is found; -2 means position 2
    // and finds it.
    EXPECT_EQ(texts(find, {s("abc"), s("b"), Value(-1)}), (Texts{"nil"}));
    EXPECT_EQ(texts(find, {s("abc"), s("b"), Value(-2)}), (Texts{"2", "2"}));
    // An empty match ends one before it starts, hence 4 and 3. Position 4, just behind the text,
    // is the last valid start; 10 lies beyond it and gives nil.
    EXPECT_EQ(texts(find, {s("abc"), s(""), Value(4)}), (Texts{"4", "3"}));
    EXPECT_EQ(texts(find, {s("abc"), s(""), Value(10)}), (Texts{"nil"}));
    EXPECT_EQ(texts(match, {s("key=val"), s("(%w+)=(%w+)")}), (Texts{"key", "val"}));
    // `.-` takes as little as it can, here `he`, and leaves both letters to the capture.
    EXPECT_EQ(texts(match, {s("hello"), s(".-(l+)")}), (Texts{"ll"}));
    EXPECT_EQ(texts(match, {s("hello"), s("l+")}), (Texts{"ll"}));
    // Empty parentheses capture a position as a number, not a piece of text.
    EXPECT_EQ(texts(match, {s("hello"), s("()e")}), (Texts{"2"}));
    EXPECT_EQ(texts(match, {s("hello"), s("x")}), (Texts{"nil"}));
    EXPECT_EQ(errorOf(match, {s("x"), s("%")}), "malformed pattern (ends with '%')");
}

TEST_F(BaseLib, Gmatch) {
    // `gmatch` returns a function that keeps its own place in the text, so each call without
    // arguments gives the next match.
    Value step = S.call(lib("string", "gmatch"), {s("one two  three"), s("%a+")}).first();
    Texts words;
    // The condition makes the call for each round and keeps its result in `w`; the nil after the
    // last match ends the loop.
    for (Value w; !(w = S.call(step, {}).first()).isNil();)
        words.push_back(S.toString(w));
    EXPECT_EQ(words, (Texts{"one", "two", "three"}));
    Value pairs = S.call(lib("string", "gmatch"), {s("a=1, b=2"), s("(%w+)=(%w+)")}).first();
    EXPECT_EQ(texts(pairs, {}), (Texts{"a", "1"}));
    EXPECT_EQ(texts(pairs, {}), (Texts{"b", "2"}));
    EXPECT_EQ(texts(pairs, {}), (Texts{"nil"}));
    // Empty matches advance one position each.
    Value empty = S.call(lib("string", "gmatch"), {s("ab"), s("x*")}).first();
    // `x*` matches nothing at positions 1, 2 and 3, the last being just behind the text. If the
    // step did not move on after an empty match, this loop would not end.
    int n = 0;
    while (!S.call(empty, {}).first().isNil())
        ++n;
    EXPECT_EQ(n, 3);
}

TEST_F(BaseLib, Gsub) {
    Value gsub = lib("string", "gsub");
    struct Case {
        std::string subject, pattern;
        Value repl;
        std::string expected;
        int count;
    };
    Table* vars = tableOf(S, {{"name", "Bob"}});
    // Returning false for `skip` leaves that match as it was. It still counts as a match, so the
    // row expects 3.
    Value upper = S.fn("upper", [](State& S, Args a) {
        std::string t(a[0].str());
        if (t == "skip") return Values(Value(false));
        for (char& c : t)
            c = static_cast<char>(c - 'a' + 'A');
        return Values(S.str(t));
    });
    // The count is of matches, not of changes: `$age` has no entry in `vars` and stays, yet the
    // row expects 2. An empty pattern matches before each of the five letters and at the end,
    // which makes 6. `%0` is the whole match, and so is `%1` when the pattern has no captures. A
    // leading `^` allows one match at the start only.
    const std::vector<Case> cases = {
        {"hello world", "o", s("0"), "hell0 w0rld", 2},
        {"hello", "", s("-"), "-h-e-l-l-o-", 6},
        {"abc", "%w*", s("x"), "x", 1},
        {"hello world", "(%w+)", s("<%1>"), "<hello> <world>", 2},
        {"abc", "%w", s("%0%0"), "aabbcc", 3},
        {"abc", "%w", s("%1."), "a.b.c.", 3},
        {"a b", "()%s()", s("%1-%2"), "a2-3b", 1},
        {"$name is $age", "%$(%w+)", Value(vars), "Bob is $age", 2},
        {"one skip two", "%a+", upper, "ONE skip TWO", 3},
        {"aaa", "^a", s("b"), "baa", 1},
        {"50%", "%%", s("%%%%"), "50%%", 1},
        {"x", "x", Value(5), "5", 1},
    };
    for (const Case& c : cases) {
        Values r = S.call(gsub, {S.str(c.subject), S.str(c.pattern), c.repl});
        EXPECT_EQ(S.toString(r[0]), c.expected) << c.subject << " ~ " << c.pattern;
        EXPECT_EQ(r[1].number(), c.count) << c.subject << " ~ " << c.pattern;
    }
    // The fourth argument limits the replacements, so the third `a` stays.
    EXPECT_EQ(texts(gsub, {s("aaa"), s("a"), s("b"), Value(2)}), (Texts{"bba", "2"}));
    // The pattern has a single capture, so `%2` refers to nothing.
    EXPECT_EQ(errorOf(gsub, {s("abc"), s("(a)"), s("%2")}),
              "invalid capture index %2 in replacement string");
    EXPECT_EQ(errorOf(gsub, {s("abc"), s("a"), s("%z")}),
              "invalid use of '%' in replacement string");
    // A replacement function may return text or false, but a table has no use as text, so the
    // error comes after the call.
    Value table = S.fn("table", [](State& S, Args) { return Values(Value(S.newTable())); });
    EXPECT_EQ(errorOf(gsub, {s("abc"), s("a"), table}), "invalid replacement value (a table)");
    // The type of the replacement argument itself is checked by its position, unlike the result of
    // a function above.
    EXPECT_EQ(errorOf(gsub, {s("abc"), s("a"), Value(true)}),
              "bad argument #3 to 'gsub' (string/function/table expected, got boolean)");
}

TEST_F(BaseLib, TableInsertRemoveConcat) {
    Table* t = listOf(S, {1, 2});
    S.call(lib("table", "insert"), {Value(t), Value(3)});
    // With three arguments the middle one is the position. The items from there on move up, so 1,
    // 2, 3 becomes 0, 1, 2, 3.
    S.call(lib("table", "insert"), {Value(t), Value(1), Value(0)});
    EXPECT_EQ(text(lib("table", "concat"), {Value(t), s(",")}), "0,1,2,3");
    // The list has four items, so position 9 would leave a hole.
    EXPECT_EQ(errorOf(lib("table", "insert"), {Value(t), Value(9), Value(1)}),
              "bad argument #2 to 'insert' (position out of bounds)");
    EXPECT_EQ(errorOf(lib("table", "insert"), {Value(t)}), "wrong number of arguments to 'insert'");
    EXPECT_EQ(text(lib("table", "remove"), {Value(t)}), "3");
    EXPECT_EQ(text(lib("table", "remove"), {Value(t), Value(1)}), "0");
    EXPECT_EQ(text(lib("table", "concat"), {Value(t), s(", ")}), "1, 2");
    // Removing from a place that holds nothing gives no results at all, not a nil, and the same
    // goes for an empty list.
    EXPECT_TRUE(S.call(lib("table", "remove"), {Value(t), Value(7)}).empty());
    Table* empty = S.newTable();
    EXPECT_TRUE(S.call(lib("table", "remove"), {Value(empty)}).empty());
    Table* mixed = listOf(S, {1, "a", 2});
    EXPECT_EQ(text(lib("table", "concat"), {Value(mixed), s("-"), Value(2), Value(3)}), "a-2");
    // `concat` joins only texts and numbers; the message names the index of the first item it
    // cannot use.
    mixed->rawseti(2, Value(S.newTable()));
    EXPECT_EQ(errorOf(lib("table", "concat"), {Value(mixed)}),
              "invalid value (at index 2) in table for 'concat'");
}

TEST_F(BaseLib, TableSort) {
    Value sort = lib("table", "sort"), concat = lib("table", "concat");
    Table* nums = listOf(S, {5, 3, 9, 1, 7, 2});
    S.call(sort, {Value(nums)});
    EXPECT_EQ(text(concat, {Value(nums), s(" ")}), "1 2 3 5 7 9");
    Table* words = listOf(S, {"pear", "apple", "fig"});
    S.call(sort, {Value(words)});
    EXPECT_EQ(text(concat, {Value(words), s(" ")}), "apple fig pear");
    // The order function answers whether its first argument has to come before its second, so `>`
    // sorts downwards.
    Value desc =
        S.fn("desc", [](State&, Args a) { return Values(Value(a[0].number() > a[1].number())); });
    S.call(sort, {Value(nums), desc});
    EXPECT_EQ(text(concat, {Value(nums), s(" ")}), "9 7 5 3 2 1");
    // The built-in order does not mix types, so the error of the comparison ends the sort.
    EXPECT_EQ(errorOf(sort, {Value(listOf(S, {1, "a"}))}), "attempt to compare string with number");

    // An order function that answers true for everything still ends with the same items.
    Table* many = S.newTable();
    for (int i = 0; i < 100; ++i)
        many->append(Value(i % 7));
    // This order contradicts itself, and C++ leaves `std::sort` undefined for such a comparison.
    // No particular order can be expected, so only the length and the sum are checked; the items
    // add up to 14 * 21 + 1 = 295.
    Value always = S.fn("always", [](State&, Args) { return Values(Value(true)); });
    S.call(sort, {Value(many), always});
    double sum = 0;
    for (size_t i = 1; i <= many->length(); ++i)
        sum += many->rawgeti(static_cast<int64_t>(i)).number();
    EXPECT_EQ(many->length(), 100u);
    double expected = 0;
    for (int i = 0; i < 100; ++i)
        expected += i % 7;
    EXPECT_EQ(sum, expected);
    Value failing = S.fn("failing", [](State& S, Args) -> Values { S.error("no order"); });
    // An error raised by the order function must come out of the sort unchanged.
    EXPECT_EQ(errorOf(sort, {Value(nums), failing}), "no order");
}

// Scripts from data reach the library through the evaluator: whatever they ask of it, the
// step budget and the text cap end them with an error.
TEST_F(BaseLib, HostileScriptsEndWithTheBudgetOrTheTextCap) {
    struct Case {
        const char* src;
        const char* error;
    };
    // The text has no `b`, so the star patterns try a vast number of splits before giving up; the
    // matcher itself has to count steps. The size rows pass the cap in different ways: 17 MiB in
    // one call, 9 + 9 = 18 MiB by joining, and 6 * 3 = 18 MiB by replacement. The endless loops
    // drop each text again, so the cap cannot stop them and the budget must.
    const Case cases[] = {
        {"return ('a'):rep(2000):find('a*a*a*b')", "script ran too long"},
        {"return ('a'):rep(2000):match('a-a-a-b')", "script ran too long"},
        {"return ('a'):rep(2000):gsub('a*a*a*b', '')", "script ran too long"},
        {"for m in ('a'):rep(2000):gmatch('a*a*a*b') do end", "script ran too long"},
        {"return string.split(('a'):rep(2000), 'a*a*a*b')", "script ran too long"},
        {"return ('(('):rep(5000):find('%b()')", "script ran too long"},
        {"return ('x'):rep(17 * 1024 * 1024)", "resulting string too large"},
        {"local s = ('x'):rep(9 * 1024 * 1024) return s .. s", "resulting string too large"},
        {"local s = ('x'):rep(9 * 1024 * 1024) return string.format('%s%s', s, s)",
         "resulting string too large"},
        {"local s = ('x'):rep(9 * 1024 * 1024) return table.concat({s, s})",
         "resulting string too large"},
        {"local s = ('x'):rep(6 * 1024 * 1024) return s:gsub('x+', '%0%0%0')",
         "resulting string too large"},
        {"while true do local s = ('x'):rep(1024 * 1024) end", "script ran too long"},
        {"while true do local s = ('x'):rep(1024 * 1024):upper() end", "script ran too long"},
        {"while true do pcall(string.find, ('a'):rep(2000), 'a*a*a*b') end", "script ran too long"},
    };
    for (const Case& c : cases) {
        Function* f = compileChunk(S, c.src);
        ASSERT_NE(f, nullptr) << c.src;
        State::Protected p = S.pcall(Value(f), {});
        EXPECT_FALSE(p.ok) << c.src;
        // The row with `pcall` inside an endless loop ends only if the script cannot catch the
        // budget's error and carry on.
        EXPECT_EQ(p.error, c.error) << c.src;
        // The budget's error comes at the budget, not long after it.
        EXPECT_LE(S.evalBudget.steps, S.evalBudget.maxSteps + (1u << 21)) << c.src;
    }
    // Outside a script call the matcher has a budget of its own.
    EXPECT_EQ(
        testsupport::errorOf([&] { vm::find(std::string(2000, 'a'), "a*a*a*b", 0, false, &S); }),
        "script ran too long");
    // The same pattern on 50 letters finishes with an ordinary miss, so it is the length of the
    // text that exhausts the budget above.
    EXPECT_FALSE(vm::find(std::string(50, 'a'), "a*a*a*b").found);
}
