/*
 * Checks the script evaluator by running short script texts and comparing a printed form of their
 * results, or of their error, with an expected string. A text goes through run, which compiles it,
 * calls it under pcall and prints the results with show; expectAll sends a table of cases down
 * that path in one State. Each test builds its own State, and globals set by one text stay there
 * for the next, so the order of runs within a test can matter. Natives a script needs are
 * registered before it runs. Tests that look at thrown values, function identity or budgets call
 * the compiled Function directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vm/Evaluator.h"

using namespace vm;

namespace {

// A stable text of a value: its entries in iteration order, list positions without keys.
std::string show(State& S, Value v) {
    // Strings are quoted so that the number 1 and the string "1" print differently. Nothing inside
    // the string is escaped, so an expected text holds quotes and line breaks as they are.
    if (v.isString()) return "\"" + std::string(v.str()) + "\"";
    Table* t = v.table();
    // A function prints as a fixed word, since cases compare exact text and only need to see that
    // a function came back.
    if (!t) return v.isFunction() ? "function" : S.toString(v);
    std::string out = "{";
    // The length decides which keys are left out. In {1, 2, x = "a", [10] = true} it is 2, so keys
    // 1 and 2 print as bare values while 10 lies beyond it and prints as [10]=true.
    const double n = static_cast<double>(t->length());
    t->forEach([&](Value k, Value val) {
        // The opening brace already makes the size 1, so a comma is written only from the second
        // entry on.
        if (out.size() > 1) out += ", ";
        if (k.isString())
            out += std::string(k.str()) + "=";
        else if (!(k.isNumber() && k.number() >= 1 && k.number() <= n))
            out += "[" + S.toString(k) + "]=";
        // Nested tables recurse with no check for cycles, so a value shown here must not contain
        // itself.
        out += show(S, val);
    });
    return out + "}";
}

// The results of running `src` joined by ", ", or "error: ..." / "compile: ...".
std::string run(State& S, std::string_view src, std::initializer_list<Value> args = {}) {
    std::string error;
    // A text that does not compile gives a null function and leaves its message in error. The two
    // prefixes, "compile: " and "error: ", let a case say at which stage the text has to fail.
    Function* f = compileChunk(S, src, &error);
    if (!f) return "compile: " + error;
    // The arguments are passed as a view of the initializer list's array, which lives until the
    // caller's full expression ends and so outlasts this call. The protected call turns a raised
    // script error into a result instead of letting it leave the test.
    State::Protected p = S.pcall(Value(f), Args(args.begin(), args.size()));
    if (!p.ok) return "error: " + p.error;
    // No results at all leave this empty, while a single nil prints as "nil". Cases rely on that
    // to tell a bare "return" from "return nil".
    std::string out;
    for (const Value& v : p.results)
        out += (out.empty() ? "" : ", ") + show(S, v);
    return out;
}

// The expected text is in the form run gives: results joined by ", " as show prints them, or a
// message with its stage prefix.
struct Case {
    const char* src;
    const char* expected;
};

// The cases run in order in the same State, so a global assigned by one is seen by those after it.
// The source text is added to a failure because the line reported is the same for every case.
void expectAll(State& S, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(run(S, c.src), c.expected) << c.src;
}

// next, pairs and ipairs with the standard contract, for the loops below.
void openIterators(State& S) {
    // Iteration keeps no state between calls, so each call walks the table from the start to find
    // the previous key again. That makes a full loop quadratic in the number of entries, which is
    // fine for the small tables used here.
    S.setGlobal("next", S.fn("next", [](State& S, Args a) -> Values {
        Table* t = arg(a, 0).table();
        if (!t) S.error("bad argument #1 to 'next' (table expected)");
        size_t cursor = 0;
        Value k, v;
        Value after = arg(a, 1);
        if (!after.isNil()) {
            // The work is done in the condition: each step moves the cursor and fills k and v, and
            // the loop stops with the cursor just past the previous key. For {10, 20} after key 1,
            // it reads key 1 and stops, and the call below then gives 2, 20.
            while (t->next(cursor, k, v) && k != after) {
            }
        }
        if (t->next(cursor, k, v)) return {k, v};
        return Values(Value());
    }));
    // The loop gets three values: the step function, the table as state, and nil as the first
    // control value, which makes next begin at the first entry. The global next is looked up at
    // the call, so it has to be defined by then.
    S.setGlobal("pairs", S.fn("pairs", [](State& S, Args a) {
        return Values{S.global("next"), arg(a, 0), Value()};
    }));
    // The step adds 1 to the control value and ends at the first nil. For ipairs({5, 6, 7}) the
    // control starts at 0, gives 1, 5 then 2, 6 then 3, 7, and stops when position 4 is nil. The
    // arguments are used unchecked, so the state must be a table and the control a number.
    Value inext = S.fn("inext", [](State&, Args a) -> Values {
        double i = arg(a, 1).number() + 1;
        Value v = arg(a, 0).table()->rawgeti(static_cast<int64_t>(i));
        if (v.isNil()) return Values(Value());
        return {Value(i), v};
    });
    S.setGlobal("ipairs", S.fn("ipairs", [inext](State&, Args a) {
        return Values{inext, arg(a, 0), Value(0)};
    }));
}

}  // namespace

TEST(Evaluator, ComputesExpressions) {
    State S;
    // The cases that write s:upper() or ("x"):upper() need this table as the global string; it is
    // the one library function this test provides.
    Table* string = S.newTable();
    string->rawset("upper", S.fn("upper", [](State& S, Args a) {
        std::string s(arg(a, 0).str());
        // toupper is defined only for values of unsigned char and EOF, so a plain char, which may
        // be negative, is converted first.
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return Values(S.str(s));
    }));
    S.setGlobal("string", Value(string));
    // Several rows fix precedence and order. Power groups to the right and binds tighter than
    // minus, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512 and -2 ^ 2 is -4. Modulo takes the sign of the divisor:
    // -7 % 3 is -7 + 9 = 2. "not 1 == 2" compares false with 2. In {7, [1] = 5} the positional
    // value wins whichever is written first. Numbers print with 14 significant digits, which
    // shortens 2 ^ 53.
    expectAll(
        S,
        {
            {"return 1 + 2 * 3, (1 + 2) * 3, 7 / 2, 10 - 2 - 3", "7, 9, 3.5, 5"},
            {"return 2 ^ 3 ^ 2, -2 ^ 2, (-2) ^ 2, 2 ^ -1", "512, -4, 4, 0.5"},
            {"return 7 % 3, -7 % 3, 7 % -3, 5.5 % 2, -5.5 % 2", "1, 2, -2, 1.5, 0.5"},
            {"return 1 / 0, -1 / 0, 0x10, 1e2, .5", "inf, -inf, 16, 100, 0.5"},
            {"return \"10\" + 5, \"0x10\" * 1, - \"2\", \" 3 \" * 2", "15, 16, -2, 6"},
            {"return \"a\" .. 1 .. \"b\"", "\"a1b\""},
            {"return 1.5 .. \"|\" .. 1e100 .. \"|\" .. 2 ^ 53 .. \"|\" .. 10 / 2",
             "\"1.5|1e+100|9.007199254741e+15|5\""},
            {"return 1 + 2 .. \"\", 2 .. 3 + 1", "\"3\", \"24\""},
            {"return 1 == 1, 1 == \"1\", \"a\" ~= \"b\", nil == false, 1 == 1.0",
             "true, false, true, false, true"},
            {"local t = {} return t == t, t == {}, t ~= {}", "true, false, true"},
            {"return 1 < 2, 2 <= 2, 3 > 4, 4 >= 4, -1 < -0.5", "true, true, false, true, true"},
            {"return \"a\" < \"b\", \"Z\" < \"a\", \"abc\" < \"abd\", \"\" < \"a\", \"b\" > "
             "\"abc\"",
             "true, true, true, true, true"},
            {"return \"a\\0b\" < \"a\\0c\", \"\\255\" > \"a\"", "true, true"},
            {"return not x and 1 or 2", "1"},
            {"return nil and 1, false or \"x\", 1 and 2, nil or false, false and nil",
             "nil, \"x\", 2, false, false"},
            {"return false and undefinedFunction(), true or undefinedFunction()", "false, true"},
            {"return not nil, not 0, not \"\", not not 1", "true, false, false, true"},
            {"return not 1 == 2, not (1 == 2), 1 < 2 == true", "false, true, true"},
            {"return #\"hello\", #\"\", #{1, 2, 3}, #{}, -#\"abc\" + 1", "5, 0, 3, 0, -2"},
            {"return ((((1 + 2)))), (\"x\")", "3, \"x\""},
            {"return {1, 2, x = \"a\", [\"end\"] = 3, [10] = true}",
             "{1, 2, x=\"a\", end=3, [10]=true}"},
            {"return {x = 1; y = 2,}, {}, {{}}", "{x=1, y=2}, {}, {{}}"},
            {"return {[1 + 1] = \"two\", [\"a\" .. \"b\"] = 1, [true] = false}",
             "{[2]=\"two\", ab=1, [true]=false}"},
            {"return {7, [1] = 5}, {[1] = 5, 7}", "{7}, {7}"},
            {"return \"\\65\\066\" .. '\\'' .. [[long]] .. \"\\\n\"", "\"AB'long\n\""},
            {"local t = {f = function(a) return a * 2 end} return t.f(21), t[\"f\"](1), t.f\"3\"",
             "42, 2, 6"},
            {"local s = \"abc\" return s:upper(), (\"x\"):upper(), #s:upper()",
             "\"ABC\", \"X\", 3"},
            {"local f = function(t) return t.n end return f{n = 4}", "4"},
            {"return -x", "error: attempt to perform arithmetic on global 'x' (a nil value)"},
        });
}

TEST(Evaluator, RunsStatements) {
    State S;
    // Some rows turn on when a value is read. In "i, t[i] = i + 1, 20" the index is taken while i
    // is still 1, so t[1] becomes 20. Assigning to a for variable changes only that round's copy,
    // so last ends at 3. The until condition sees the body's local j, which reaches 3 when i is 4.
    // A call gives all its results only in last place: {f(), 10} holds 1 and 10.
    expectAll(
        S,
        {
            {"local a, b, c = 1 return a, b, c", "1, nil, nil"},
            {"local a, b = 1, 2, 3 return a, b", "1, 2"},
            {"local a, b = 1, 2 a, b = b, a return a, b", "2, 1"},
            {"local t = {1, 2} local i = 1 i, t[i] = i + 1, 20 return i, t[1], t[2]", "2, 20, 2"},
            {"local x = 1 do local x = 2 end return x", "1"},
            {"local x = 10 local x = x + 1 return x", "11"},
            {"if false then return 1 elseif nil then return 2 else return 3 end", "3"},
            {"if 0 then return \"zero is true\" end", "\"zero is true\""},
            {"if nil then return 1 elseif 1 then return 2 end", "2"},
            {"local n = 0 while n < 10 do n = n + 1 if n == 4 then break end end return n", "4"},
            {"local s = 0 for i = 1, 10 do s = s + i end return s", "55"},
            {"local s = \"\" for i = 10, 1, -3 do s = s .. i .. \",\" end return s",
             "\"10,7,4,1,\""},
            {"local s = 0 for i = 0, 1, 0.25 do s = s + i end return s", "2.5"},
            {"for i = 1, 0 do return \"never\" end return \"skipped\"", "\"skipped\""},
            {"local n = 0 for i = \"1\", \"3\" do n = n + i end return n", "6"},
            {"local last for i = 1, 3 do last = i i = 10 end return last", "3"},
            {"local i = 0 repeat local j = i i = i + 1 until j >= 3 return i", "4"},
            {"local i = 0 repeat i = i + 1 if i == 2 then break end until false return i", "2"},
            {"for i = 1, 3 do for j = 1, 3 do if j == 2 then break end end if i == 2 then return i "
             "end end",
             "2"},
            {"local function fact(n) if n <= 1 then return 1 end return n * fact(n - 1) end return "
             "fact(10)",
             "3628800"},
            {"a = {b = {}} function a.b.f(x) return x + 1 end function a.b:m(x) return self == "
             "a.b, x end "
             "return a.b.f(1), a.b:m(5)",
             "2, true, 5"},
            {"function g() return \"global function\" end return g()", "\"global function\""},
            {"local function f() return 1, 2, 3 end return f()", "1, 2, 3"},
            {"local function f() return 1, 2, 3 end return (f())", "1"},
            {"local function f() return 1, 2, 3 end return f(), 10", "1, 10"},
            {"local function f() return 1, 2, 3 end return {f()}, {f(), 10}, {(f())}, {f(), x = 1}",
             "{1, 2, 3}, {1, 10}, {1}, {1, x=1}"},
            {"local function f() return 1, 2 end local a, b, c = 0, f() return a, b, c", "0, 1, 2"},
            {"local function f() end return f()", ""},
            {"return", ""},
            {"local t = {} t.x = 1 t[\"y\"] = 2 t[1] = \"a\" return t", "{\"a\", x=1, y=2}"},
            {"x, y = 1 return x, y", "1, nil"},
            {";;; local a = 1; return a;", "1"},
            {"-- comment only", ""},
        });
    // The row "x, y = 1" left this global behind, so the host reads what a script assigned.
    // Another row that assigns x after it would change the value expected here.
    EXPECT_EQ(S.global("x").number(), 1);
}

TEST(Evaluator, PassesArgumentsAsVarargs) {
    State S;
    // The extra arguments keep their exact count: none gives no results, a nil in the middle is
    // kept, and parentheses cut the list to its first value. With f() called on nothing, "return
    // a, ..." still gives one nil for the named parameter a.
    EXPECT_EQ(run(S, "return ...", {Value(1), Value(2), Value(3)}), "1, 2, 3");
    EXPECT_EQ(run(S, "local a, b = ... return b", {Value(1), Value(2)}), "2");
    EXPECT_EQ(run(S, "return {...}", {S.str("a"), S.str("b")}), "{\"a\", \"b\"}");
    EXPECT_EQ(run(S, "return (...)", {Value(1), Value(2)}), "1");
    EXPECT_EQ(run(S, "return ..."), "");
    EXPECT_EQ(run(S, "local f = function(...) return ... end return f(1, nil, 3)"), "1, nil, 3");
    EXPECT_EQ(run(S, "local f = function(a, ...) return a, ... end return f()"), "nil");
    EXPECT_EQ(run(S, "local f = function(a, ...) return ... end return f(1, 2, 3)"), "2, 3");
    EXPECT_EQ(run(S, "local f = function(a, b) return b end return f(1, 2, 3)"), "2");
}

TEST(Evaluator, ClosuresShareCapturedLocals) {
    State S;
    openIterators(S);
    // A captured local is shared, not copied: inc changes the n that the chunk itself then
    // returns. Each loop round and each call of counter makes a new variable, so t[1](), t[2](),
    // t[3]() give 1, 2, 3, and b() gives 1 although a was called three times. In mk the parameter
    // is captured too: 3 doubles to 6, then to 12.
    expectAll(
        S,
        {
            {"local n = 0 local function inc() n = n + 1 return n end inc() inc() return inc(), n",
             "3, 3"},
            {"local function counter() local c = 0 return function() c = c + 1 return c end end "
             "local a, b = counter(), counter() a() a() return a(), b()",
             "3, 1"},
            {"local t = {} for i = 1, 3 do t[i] = function() return i end end return t[1](), "
             "t[2](), t[3]()",
             "1, 2, 3"},
            {"local t = {} local i = 1 while i <= 3 do local j = i t[i] = function() return j end "
             "i = i + 1 end "
             "return t[1](), t[3]()",
             "1, 3"},
            {"local t = {} for _, v in next, {10, 20} do t[#t + 1] = function() return v end end "
             "return t[1](), t[2]()",
             "10, 20"},
            {"local x = 1 local function outer() return function() x = x + 1 return x end end "
             "local f = outer() f() return f(), x",
             "3, 3"},
            {"local get, set do local v = 0 get = function() return v end set = function(x) v = x "
             "end end "
             "set(7) return get()",
             "7"},
            {"local function mk(p) return function() p = p * 2 return p end end local f = mk(3) "
             "f() return f()",
             "12"},
            {"local a = 1 local function f() local a = 2 return function() return a end end return "
             "f()(), a",
             "2, 1"},
        });
}

TEST(Evaluator, IteratesWithTheGenericFor) {
    State S;
    openIterators(S);
    // The pairs row expects list entries first and then string keys in the order they were
    // written, although 3 comes last in the constructor. In the range row the loop passes limit 4
    // and control 0 to the returned function, which yields 1 to 4, a sum of 10.
    expectAll(S,
              {
                  {"local s = 0 for i, v in ipairs({5, 6, 7}) do s = s + i * v end return s", "38"},
                  {"local keys = \"\" for k, v in pairs({a = 1, b = 2, 3}) do keys = keys .. k .. "
                   "\"=\" .. v .. \";\" end "
                   "return keys",
                   "\"1=3;a=1;b=2;\""},
                  {"local n = 0 for k in pairs({}) do n = n + 1 end return n", "0"},
                  // A script iterator: function, state, control.
                  {"local function range(n) return function(limit, i) if i < limit then return i + "
                   "1 end end, n, 0 end "
                   "local s = 0 for i in range(4) do s = s + i end return s",
                   "10"},
                  {"for k, v in pairs({1, 2, 3}) do if v == 2 then return k end end", "2"},
                  {"for k in nil do end", "error: attempt to call a nil value"},
              });
}

TEST(Evaluator, ReadsAndWritesThroughTheClassRules) {
    State S;
    Table* cls = S.newTable();
    Table* getters = S.newTable();
    Table* setters = S.newTable();
    Value stored;
    getters->rawset("x", S.fn("getX", [](State&, Args) { return Values(Value(42)); }));
    // A setter is called with the instance first and the new value second, so the value is
    // argument 1. It stores nothing on the instance, which the raw read further down checks.
    setters->rawset("y", S.fn("setY", [&](State&, Args a) {
        stored = arg(a, 1);
        return Values();
    }));
    cls->rawset("describe", S.fn("describe", [](State& S, Args a) {
        return Values(S.str(arg(a, 0).table() ? "instance" : "?"));
    }));
    // The binding tells the class where to look: chain for plain entries such as methods, getters
    // and setters for computed fields. The instance gets it by having cls as its meta, and it
    // holds no fields of its own at first.
    auto binding = std::make_unique<ClassBinding>();
    binding->chain = {cls};
    binding->getters = {getters};
    binding->setters = {setters};
    cls->setBinding(std::move(binding));
    Table* level = S.newTable();
    level->setMeta(cls);
    S.setGlobal("level", Value(level));

    // The three reads take three ways: x comes from calling the getter, describe from the chain,
    // and a name found nowhere gives nil, not an error. The next run shows that a key held in a
    // variable follows the same rule as a written name.
    EXPECT_EQ(run(S, "return level.x, level:describe(), level.missing"), "42, \"instance\", nil");
    EXPECT_EQ(run(S, "local k = \"x\" return level[k]"), "42");
    // Only a name with a setter is diverted. The write to y reaches the setter and leaves no raw
    // entry, while z has no setter and is stored on the instance itself.
    EXPECT_EQ(run(S, "level.y = 5 level.z = 6"), "");
    EXPECT_EQ(stored.number(), 5);
    EXPECT_TRUE(level->rawget("y").isNil());
    EXPECT_EQ(level->rawget("z").number(), 6);
    // An absent field reads as nil, and nil == true is false, so scripts may test a flag that
    // nobody has set yet.
    EXPECT_EQ(run(S, "return level.tutorialActive==true"), "false");
    level->rawset("tutorialActive", Value(true));
    EXPECT_EQ(run(S, "return level.tutorialActive==true"), "true");
}

TEST(Evaluator, CallsNativeMethodsAndReturnsCallableFunctions) {
    State S;
    Table* actor = S.newTable();
    int disabled = 0;
    Table* self = nullptr;
    actor->rawset("disableAllObjects", S.fn("disableAllObjects", [&](State&, Args a) {
        ++disabled;
        self = arg(a, 0).table();
        return Values();
    }));
    S.setGlobal("actor", Value(actor));
    // The colon call passes the receiver as the first argument, so the native must see the very
    // same table that the host registered.
    EXPECT_EQ(run(S, "actor:disableAllObjects()"), "");
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(self, actor);

    Table* level = S.newTable();
    std::vector<std::string> fired;
    level->rawset("fireTrigger", S.fn("fireTrigger", [&](State&, Args a) {
        fired.emplace_back(arg(a, 1).str());
        return Values();
    }));
    S.setGlobal("level", Value(level));
    // Running the chunk only creates the inner function, so nothing has fired yet. The function
    // stays callable from the host after the chunk has ended, and as many times as wanted. The
    // trigger name is argument 1 because the colon call puts level at 0.
    Function* chunk = compileChunk(S, "return function() level:fireTrigger(\"startShift\") end");
    ASSERT_NE(chunk, nullptr);
    Value fn = chunk->call({}).first();
    ASSERT_TRUE(fn.isFunction());
    EXPECT_TRUE(fired.empty());
    S.call(fn, {});
    S.call(fn, {});
    EXPECT_EQ(fired, (std::vector<std::string>{"startShift", "startShift"}));

    S.setGlobal("treatment_check_1", S.str("check"));
    EXPECT_EQ(run(S, "return {customOrder = treatment_check_1, count = 3}"),
              "{customOrder=\"check\", count=3}");
}

TEST(Evaluator, CallsTablesWithACallEntryInTheirClass) {
    State S;
    Table* meta = S.newTable();
    Table* callable = S.newTable();
    Value first;
    meta->rawset("__call", S.fn("__call", [&](State&, Args a) {
        first = arg(a, 0);
        return Values{Value(static_cast<double>(a.size())), arg(a, 1)};
    }));
    callable->setMeta(meta);
    S.setGlobal("callable", Value(callable));
    // The called table is put before the caller's arguments, so one argument arrives as two, and
    // the call without arguments below counts 1.
    EXPECT_EQ(run(S, "return callable(\"x\")"), "2, \"x\"");
    EXPECT_EQ(first, Value(callable));
    // What counts is an entry in the table's class, not in the table itself: meta holds __call but
    // has no class of its own, so it is not callable.
    EXPECT_TRUE(isCallable(S, Value(callable)));
    EXPECT_FALSE(isCallable(S, Value(meta)));
    EXPECT_FALSE(isCallable(S, Value()));
    EXPECT_EQ(callValue(S, Value(callable), {}).first().number(), 1);
    EXPECT_EQ(run(S, "local t = {} return t()"),
              "error: attempt to call local 't' (a table value)");
}

TEST(Evaluator, NamesWhatFailedInRuntimeErrors) {
    State S;
    // The rows share one State, so none of them may define level, x or require, or later messages
    // would change. Messages name the variable and its kind where the expression has one; a
    // constructor such as {} has no name. For 1 > "2" the operands come out swapped, string with
    // number, because a > b is evaluated as b < a.
    expectAll(
        S,
        {
            {"return level.x", "error: attempt to index global 'level' (a nil value)"},
            {"local a = {} return a.b.c", "error: attempt to index field 'b' (a nil value)"},
            {"local a return a.x", "error: attempt to index local 'a' (a nil value)"},
            {"local a = 5 local function f() return a.x end return f()",
             "error: attempt to index upvalue 'a' (a number value)"},
            {"x.y = 1", "error: attempt to index global 'x' (a nil value)"},
            {"return require \"x\"", "error: attempt to call global 'require' (a nil value)"},
            {"return (nil)()", "error: attempt to call a nil value"},
            {"local t = {} t:nope()", "error: attempt to call method 'nope' (a nil value)"},
            {"local t = {} t.f()", "error: attempt to call field 'f' (a nil value)"},
            {"return 1 + x", "error: attempt to perform arithmetic on global 'x' (a nil value)"},
            {"return {} * 2", "error: attempt to perform arithmetic on a table value"},
            {"return \"a\" + 1", "error: attempt to perform arithmetic on a string value"},
            {"return \"a\" .. nil", "error: attempt to concatenate a nil value"},
            {"local y return \"a\" .. y", "error: attempt to concatenate local 'y' (a nil value)"},
            {"return \"a\" .. {}", "error: attempt to concatenate a table value"},
            {"return 1 < \"2\"", "error: attempt to compare number with string"},
            {"return 1 > \"2\"", "error: attempt to compare string with number"},
            {"return {} < {}", "error: attempt to compare two table values"},
            {"return nil <= 1", "error: attempt to compare nil with number"},
            {"return #5", "error: attempt to get length of a number value"},
            {"local t = {} t[nil] = 1", "error: table index is nil"},
            {"return {[0/0] = 1}", "error: table index is NaN"},
            {"for i = 1, 10, 0 do end", "error: 'for' step is zero"},
            {"for i = \"a\", 2 do end", "error: 'for' initial value must be a number"},
            {"for i = 1, {} do end", "error: 'for' limit must be a number"},
            {"for i = 1, 2, nil do end", "error: 'for' step must be a number"},
        });
}

TEST(Evaluator, PassesErrorValuesOnUnchanged) {
    State S;
    // The message and the value are deliberately unrelated here, so the test can tell whether each
    // of them survives the way out through the script calls.
    S.setGlobal("error", S.fn("error", [](State&, Args a) -> Values {
        throw ScriptError("custom error", arg(a, 0));
    }));
    Table* payload = S.newTable();
    Function* f = compileChunk(
        S, "local function deep(v) error(v) end local function mid(v) deep(v) end mid(...)");
    ASSERT_NE(f, nullptr);
    // The function is called directly because run reports only the error's text, and this test
    // needs the thrown value. The payload must come out as the same table after passing through
    // deep, mid and the chunk.
    try {
        f->call({Value(payload)});
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.value(), Value(payload));
        EXPECT_STREQ(e.what(), "custom error");
    }
    // The evaluator's own errors carry their message as the value.
    try {
        compileChunk(S, "return nothing.here")->call({});
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.value().str(), e.what());
    }
    // The call depth has to return to 0 when an exception unwinds the calls; otherwise each failed
    // script would leave less depth for the next one.
    EXPECT_EQ(S.evalBudget.depth, 0);
}

TEST(Evaluator, ReportsSyntaxErrorsWithTheirLine) {
    State S;
    expectAll(
        S, {
               {"return 1 +", "compile: [chunk]:1: unexpected symbol near <eof>"},
               {"return = 1", "compile: [chunk]:1: unexpected symbol near '='"},
               {"x", "compile: [chunk]:1: syntax error near <eof>"},
               {"x + 1", "compile: [chunk]:1: syntax error near '+'"},
               {"f() = 1", "compile: [chunk]:1: syntax error near '='"},
               {"(x) = 1", "compile: [chunk]:1: syntax error near '='"},
               {"if x then", "compile: [chunk]:1: 'end' expected near <eof>"},
               {"if x then\n\nreturn 1",
                "compile: [chunk]:3: 'end' expected (to close 'if' at line 1) near <eof>"},
               {"return 1 return 2", "compile: [chunk]:1: '<eof>' expected near 'return'"},
               {"do return 1 x = 2 end", "compile: [chunk]:1: 'end' expected near 'x'"},
               {"break", "compile: [chunk]:1: no loop to break near <eof>"},
               {"while true do local f = function() break end end",
                "compile: [chunk]:1: no loop to break near 'end'"},
               {"local function() end", "compile: [chunk]:1: '<name>' expected near '('"},
               {"for 1", "compile: [chunk]:1: '<name>' expected near '1'"},
               {"for i do end", "compile: [chunk]:1: '=' or 'in' expected near 'do'"},
               {"for i = 1 do end", "compile: [chunk]:1: ',' expected near 'do'"},
               {"return (1", "compile: [chunk]:1: ')' expected near <eof>"},
               {"return {1, 2", "compile: [chunk]:1: '}' expected near <eof>"},
               {"return {1,\n2",
                "compile: [chunk]:2: '}' expected (to close '{' at line 1) near <eof>"},
               {"function f() return ... end",
                "compile: [chunk]:1: cannot use '...' outside a vararg function near '...'"},
               {"return \"unfinished", "compile: [chunk]:1: unfinished string near '\"unfinished'"},
               {"x = }", "compile: [chunk]:1: unexpected symbol near '}'"},
               {"local t = {x = }", "compile: [chunk]:1: unexpected symbol near '}'"},
               {"return a:b", "compile: [chunk]:1: function arguments expected near <eof>"},
               {"repeat local x = 1 until", "compile: [chunk]:1: unexpected symbol near <eof>"},
           });
}

TEST(Evaluator, StopsHostileTexts) {
    State S;
    auto repeat = [](std::string_view s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string tooDeep = "compile: [chunk]:1: chunk has too many syntax levels";
    // Each text repeats one construct, as the nesting limit has to hold for every way of growing
    // the syntax tree. Chains that look flat, such as 1 + 1 + 1 or x.a.a, count as well.
    for (const std::string& src : {
             "return " + repeat("(", 1000) + "1" + repeat(")", 1000),
             "return " + repeat("{", 1000) + repeat("}", 1000),
             "return 1" + repeat(" + 1", 1000),
             "return x" + repeat(".a", 1000),
             "return x" + repeat("[1]", 1000),
             "return f" + repeat("()", 1000),
             "return " + repeat("- ", 1000) + "1",
             "return " + repeat("not ", 1000) + "x",
             "return " + repeat("f(", 300) + repeat(")", 300),
             repeat("if x then ", 1000) + repeat("end ", 1000),
             repeat("do ", 1000) + repeat("end ", 1000),
             "return " + repeat("function() return ", 300) + "1" + repeat(" end", 300),
         }) {
        // Only the start is compared, since the rest of the message depends on where each text
        // hits the limit. A failure shows the first 40 characters, not the whole repeated text.
        EXPECT_EQ(run(S, src).substr(0, tooDeep.size()), tooDeep) << src.substr(0, 40);
    }
    // One local over the limit fails and exactly 200 pass. Repeating the name does not help,
    // because each declaration takes a slot of its own.
    EXPECT_EQ(run(S, repeat("local a ", 201)),
              "compile: [chunk]:1: too many local variables (limit is 200)");
    EXPECT_EQ(run(S, repeat("local a ", 200) + "return a"), "nil");
    // A long flat run of concatenations is fine.
    EXPECT_EQ(run(S, "return \"a\"" + repeat(" .. \"a\"", 150)), "\"" + repeat("a", 151) + "\"");

    // A call in return position still takes a level, so endless recursion written as a tail call
    // ends in a stack overflow and does not loop until the step budget is spent.
    EXPECT_EQ(run(S, "local function f() return f() end return f()"), "error: stack overflow");
    // These two runs bracket the depth limit: f(190) makes 191 nested calls down to n == 0 and
    // must work, while f(250) would make 251 and must not.
    EXPECT_EQ(run(S,
                  "local function f(n) if n == 0 then return 0 end return 1 + f(n - 1) end return "
                  "f(190)"),
              "190");
    EXPECT_EQ(run(S,
                  "local function f(n) if n == 0 then return 0 end return 1 + f(n - 1) end return "
                  "f(250)"),
              "error: stack overflow");
    // Re-entry through a native counts too.
    S.setGlobal("callback",
                S.fn("callback", [](State& S, Args a) { return S.call(arg(a, 0), a.subspan(1)); }));
    EXPECT_EQ(run(S, "local function f() return callback(f) end return f()"),
              "error: stack overflow");

    EXPECT_EQ(run(S, "while true do end"), "error: script ran too long");
    EXPECT_EQ(run(S, "repeat until false"), "error: script ran too long");
    // The limit is infinity, which the counter never reaches, so only the step budget can end this
    // loop.
    EXPECT_EQ(run(S, "for i = 1, 1 / 0 do end"), "error: script ran too long");
    // A smaller budget keeps the loops that allocate short. The string doubles each round and
    // would pass 2 ^ 40 bytes after about 40 rounds, long before 100000 plain steps, so the growth
    // in size has to count against the budget too.
    S.evalBudget.maxSteps = 100000;
    EXPECT_EQ(run(S, "while true do local t = {} end"), "error: script ran too long");
    EXPECT_EQ(run(S, "while true do local f = function() end end"), "error: script ran too long");
    EXPECT_EQ(run(S, "local s = \"x\" while true do s = s .. s end"), "error: script ran too long");
    EXPECT_EQ(S.evalBudget.depth, 0);
    EXPECT_EQ(run(S, "return 1"), "1");  // the budget is per outermost call

    // The evaluator's world is the globals and the arguments: no files, programs or loaders.
    for (const char* src :
         {"return os.execute(\"x\")", "return io.open(\"f\")", "return require \"x\"",
          "return dofile(\"x\")", "return loadstring(\"x\")", "return load(\"x\")", "return _G",
          "return debug.getinfo(1)"}) {
        std::string r = run(S, src);
        // Two outcomes are accepted: calling or indexing a missing global raises an "attempt to"
        // error, while merely reading one, as "return _G" does, gives nil.
        EXPECT_TRUE(r.rfind("error: attempt to", 0) == 0 || r == "nil") << src << " -> " << r;
    }
}

TEST(Evaluator, CountsStepsPerOutermostCall) {
    State S;
    S.evalBudget.maxSteps = 1000;
    EXPECT_EQ(run(S, "local n = 0 for i = 1, 2000 do n = n + 1 end return n"),
              "error: script ran too long");
    EXPECT_EQ(run(S, "local n = 0 for i = 1, 100 do n = n + 1 end return n"), "100");
    Function* f = compileChunk(S, "local n = 0 for i = 1, 300 do n = n + 1 end return n");
    ASSERT_NE(f, nullptr);
    // Twenty calls of 300 rounds make 6000 rounds, well over the 1000 steps allowed, so this
    // passes only if the count starts again at each outermost call, also when the host calls the
    // function directly.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(f->call({}).first().number(), 300);
}

TEST(Evaluator, CachesCompiledTextsPerState) {
    State S;
    Function* a = compileChunk(S, "return 1");
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(compileChunk(S, "return 1"), a);
    EXPECT_NE(compileChunk(S, "return 2"), a);
    std::string e1, e2;
    // A failed text is remembered as well, and asking again must give the same message. The error
    // pointer may be left out, as in the third call.
    EXPECT_EQ(compileChunk(S, "return +", &e1), nullptr);
    EXPECT_EQ(compileChunk(S, "return +", &e2), nullptr);
    EXPECT_EQ(compileChunk(S, "return +"), nullptr);
    EXPECT_EQ(e1, "[chunk]:1: unexpected symbol near '+'");
    EXPECT_EQ(e2, e1);
    // Six requests leave three entries: "return 1", "return 2" and the failing "return +", the
    // last held once although it was asked for three times.
    EXPECT_EQ(S.chunkCache.size(), 3u);
    State other;
    EXPECT_NE(compileChunk(other, "return 1"), a);
}

TEST(Evaluator, TouchesOnlyTheGlobalsItIsToldTo) {
    State S;
    EXPECT_EQ(run(S, "local x = 1 y = x + 1 return y"), "2");
    size_t n = 0;
    // A new State has no globals, so the assignment to y must be the only entry; the local x must
    // not show up here.
    S.globals()->forEach([&](Value k, Value) {
        ++n;
        EXPECT_EQ(k.str(), "y");
    });
    EXPECT_EQ(n, 1u);
    // Globals are read and written raw, whatever class the globals table has.
    Table* meta = S.newTable();
    // z exists only in the class given to the globals table, so a lookup that followed the class
    // would give 5 where nil is expected.
    meta->rawset("z", Value(5));
    S.globals()->setMeta(meta);
    EXPECT_EQ(run(S, "return z"), "nil");
    S.globals()->setMeta(nullptr);
}
