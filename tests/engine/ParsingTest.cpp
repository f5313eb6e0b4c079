/*
 * Checks the two script functions that run a text as an expression and hand back its first value.
 * Text that doesn't compile or fails as it runs gives no values at all instead of an error, so an
 * empty result means failure while a single nil is a proper answer. The fixture opens just the
 * parsing functions, and a test that needs other globals sets them itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "vm/Build.h"
#include "vm/State.h"

using namespace vm;

namespace {

class ParsingTest : public ::testing::Test {
  protected:
    ParsingTest() { engine::openParsing(S); }

    Values tryParse(std::initializer_list<Value> args) {
        return S.call(S.global("tryParse"), args);
    }
    Values tryParseAsTable(std::initializer_list<Value> args) {
        return S.call(S.global("tryParseAsTable"), args);
    }

    State S;
};

}  // namespace

TEST_F(ParsingTest, RegistersBothGlobals) {
    EXPECT_TRUE(S.global("tryParse").isFunction());
    EXPECT_TRUE(S.global("tryParseAsTable").isFunction());
}

TEST_F(ParsingTest, ReadsLiteralsAndTables) {
    Values r = tryParse({S.str("12")});
    // Indexing the result is meaningful only once its size is known, so a wrong size ends the test
    // here.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].number(), 12);
    EXPECT_TRUE(tryParse({S.str("true")}).first().boolean());
    EXPECT_EQ(tryParse({S.str("'text'")}).first().str(), "text");
    EXPECT_EQ(tryParse({Value(2.5)}).first().number(), 2.5);  // the text form of any value

    Table* t = tryParse({S.str("{x = 1, y = 2}")}).first().table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rawget("x").number(), 1);
    EXPECT_EQ(t->rawget("y").number(), 2);
    size_t fields = 0;
    // Counting the fields shows that nothing besides x and y got into the table.
    t->forEach([&](Value, Value) { ++fields; });
    EXPECT_EQ(fields, 2u);
}

// Parsing the same text again must run it again: the compiled form may be reused, but `level` and
// its fields are looked up on each run.
TEST_F(ParsingTest, ReadsGlobalsAtTheirCurrentValue) {
    EXPECT_TRUE(tryParse({S.str("level.x")}).empty());  // no level: the run fails, nothing
    Table* level = tableOf(S, {{"x", 7}});
    S.setGlobal("level", Value(level));
    EXPECT_EQ(tryParse({S.str("level.x")}).first().number(), 7);
    level->rawset("x", Value(8));
    EXPECT_EQ(tryParse({S.str("level.x")}).first().number(), 8);
    // The missing field reads as nil, and comparing nil with true is a valid expression that gives
    // false rather than nothing.
    EXPECT_TRUE(tryParse({S.str("level.tutorialActive==true")}).first().isFalse());
}

TEST_F(ParsingTest, GivesNothingForTextsThatFail) {
    // Covers texts that don't compile, calls to functions that can't be reached here, and two that
    // would run forever. The endless self-call and the endless loop must be cut off by the VM, or
    // this test would hang.
    for (const char* text : {"1 +", "", "{", "os.execute(\"x\")", "io.open(\"f\")", "require \"x\"",
                             "dofile(\"x\")", "nothing()",
                             "(function() local function f() return f() end "
                             "return f() end)()",
                             "(function() while true do end end)()"}) {
        // Declared outside the macro so that the value assigned inside it can be checked
        // afterwards.
        Values r;
        EXPECT_NO_THROW(r = tryParse({S.str(text)})) << text;
        EXPECT_TRUE(r.empty()) << text;
    }
    // A table's text form ("table: 0x...") is no expression.
    EXPECT_TRUE(tryParse({Value(S.newTable())}).empty());
    EXPECT_TRUE(tryParse({}).first().isNil());
    // A failing __tostring gives nothing too.
    Table* meta = S.newTable();
    // The error is raised while the value is being turned into text, before there is anything to
    // compile.
    meta->rawset("__tostring", S.fn("bad", [](State& S, Args) -> Values { S.error("no text"); }));
    Table* odd = S.newTable();
    odd->setMeta(meta);
    EXPECT_TRUE(tryParse({Value(odd)}).empty());
}

// Further values are dropped, and an expression that is nil still gives one result, unlike a
// failure.
TEST_F(ParsingTest, GivesOnlyTheFirstResult) {
    Values r = tryParse({S.str("1, 2, 3")});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].number(), 1);
    r = tryParse({S.str("nil")});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].isNil());
}

// The values after the text become `...` inside it. With none given, `...` has no value, so the
// result is empty although nothing failed.
TEST_F(ParsingTest, PassesTheExtraValuesAsTheChunksArguments) {
    EXPECT_EQ(tryParse({S.str("..."), Value(5), Value(6)}).first().number(), 5);
    EXPECT_EQ(tryParse({S.str("({...})[2]"), S.str("a"), S.str("b")}).first().str(), "b");
    EXPECT_TRUE(tryParse({S.str("...")}).empty());
}

TEST_F(ParsingTest, GivesCallableFunctionsAndCompilesEachTextOnce) {
    Table* level = S.newTable();
    int fired = 0;
    level->rawset("fireTrigger", S.fn("fireTrigger", [&](State&, Args a) {
        // The script calls this with a colon, so argument 0 is `level` and the trigger name is
        // argument 1.
        if (arg(a, 1).str() == "startShift") ++fired;
        return Values();
    }));
    S.setGlobal("level", Value(level));
    const char* text = "function() level:fireTrigger(\"startShift\") end";
    Value f = tryParse({S.str(text)}).first();
    ASSERT_TRUE(f.isFunction());
    S.call(f, {});
    EXPECT_EQ(fired, 1);
    // The second parse must find the compiled chunk, so the cache can't grow. Its key is the text
    // with "return " in front, the form in which it is compiled.
    size_t cached = S.chunkCache.size();
    Value g = tryParse({S.str(text)}).first();
    EXPECT_EQ(S.chunkCache.size(), cached);
    EXPECT_TRUE(S.chunkCache.count(std::string("return ") + text));
    S.call(g, {});
    EXPECT_EQ(fired, 2);
}

// Text that doesn't begin with a brace is wrapped in a pair, so `clickable=false` is read as
// `{clickable=false}`.
TEST_F(ParsingTest, ReadsTablesWrittenWithoutBraces) {
    Table* t = tryParseAsTable({S.str("clickable=false")}).first().table();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->rawget("clickable").isFalse());

    t = tryParseAsTable({S.str("a = 1, b = 2")}).first().table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rawget("a").number(), 1);
    EXPECT_EQ(t->rawget("b").number(), 2);

    t = tryParseAsTable({S.str("{1, 2}")}).first().table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->length(), 2u);
    EXPECT_EQ(t->rawgeti(2).number(), 2);

    // Only a "{" at the very start counts as the braces.
    t = tryParseAsTable({S.str(" {1, 2}")}).first().table();
    ASSERT_NE(t, nullptr);
    // The leading space causes a second pair of braces, so the list ends up as the only element of
    // an outer one.
    ASSERT_EQ(t->length(), 1u);
    EXPECT_EQ(t->rawgeti(1).table()->length(), 2u);

    // Wrapped in braces the empty text is an empty table, whereas `tryParse` gives nothing for it.
    t = tryParseAsTable({S.str("")}).first().table();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->empty());

    // The extra values reach the wrapped text too: `{...}` with 3 is a list holding 3.
    EXPECT_EQ(tryParseAsTable({S.str("..."), Value(3)}).first().table()->rawgeti(1).number(), 3);
    EXPECT_TRUE(tryParseAsTable({S.str("a = ")}).empty());
}

// Only text is parsed. A table comes back as the same table, not a copy, and a call without
// arguments gives one nil instead of an empty result.
TEST_F(ParsingTest, PassesOtherValuesThroughUnchanged) {
    Table* t = S.newTable();
    EXPECT_EQ(tryParseAsTable({Value(t)}).first(), Value(t));
    EXPECT_EQ(tryParseAsTable({Value(5)}).first().number(), 5);
    EXPECT_TRUE(tryParseAsTable({Value(false)}).first().isFalse());
    Values r = tryParseAsTable({});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].isNil());
}
