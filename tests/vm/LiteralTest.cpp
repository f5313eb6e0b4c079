/*
 * Checks two readers that turn Lua-style data text into values without running it. readLiteral
 * takes a text holding exactly one literal or table, while readAssignments takes a series of
 * statements and hands back, for each, a target path, a kind, a line and either a value or a
 * source path. Each test makes a State first, since the readers and the helpers need it. The
 * helpers show, literal and pathOf flatten values, results and paths into strings, so that most
 * cases can be plain tables of input and expected text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vm/Literal.h"

using namespace vm;

namespace {

// A stable text of a value: its entries in iteration order, list positions without keys.
std::string show(State& S, Value v) {
    // The quotes tell the string "12" from the number 12; the content is not escaped again.
    if (v.isString()) return "\"" + std::string(v.str()) + "\"";
    Table* t = v.table();
    if (!t) return S.toString(v);
    std::string out = "{";
    // Keys from 1 to n are printed bare. With {1, 2, [10] = true} the length is 2, so 1 and 2 lose
    // their keys and 10 is shown as [10]=.
    const double n = static_cast<double>(t->length());
    t->forEach([&](Value k, Value val) {
        // Before the first entry out holds just the opening brace, so its size is 1 and no comma
        // is added.
        if (out.size() > 1) out += ", ";
        if (k.isString())
            out += std::string(k.str()) + "=";
        else if (!(k.isNumber() && k.number() >= 1 && k.number() <= n))
            out += "[" + S.toString(k) + "]=";
        // Recurses without a depth guard, which is enough here because a literal cannot refer back
        // to its own table.
        out += show(S, val);
    });
    return out + "}";
}

// Success and failure share one string, with failures marked by the prefix 'error: ', so a case
// can expect either.
std::string literal(State& S, std::string_view text) {
    std::string error;
    std::optional<Value> v = readLiteral(S, text, &error);
    return v ? show(S, *v) : "error: " + error;
}

// Joins the keys with '/'. The number 1 and the string "1" look alike in the result, so a test
// that cares about the key's type must check the Value itself.
std::string pathOf(State& S, const std::vector<Value>& p) {
    std::string out;
    for (const Value& k : p)
        out += (out.empty() ? "" : "/") + S.toString(k);
    return out;
}

}  // namespace

TEST(Literal, ReadsEveryLiteralForm) {
    State S;
    struct Case {
        const char* text;
        const char* shown;
    };
    // Signs may stack, but '- -5' needs its blank, since '--' starts a comment. The byte order
    // mark is a separate C++ literal because "\xBF42" would be read as one longer hex escape.
    const Case cases[] = {
        {"12", "12"},
        {"-5", "-5"},
        {"- -5", "5"},
        {"1.5e3", "1500"},
        {"0x10", "16"},
        {"1e+20", "1e+20"},
        {"\"a\\\"b\\\\c\"", "\"a\"b\\c\""},
        {"'single'", "\"single\""},
        {"[[long\ntext]]", "\"long\ntext\""},
        {"[==[with ]] inside]==]", "\"with ]] inside\""},
        {"true", "true"},
        {"false", "false"},
        {"nil", "nil"},
        {"  -- a comment\n 7 --[[ and another ]]", "7"},
        {"\xEF\xBB\xBF"
         "42",
         "42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(literal(S, c.text), c.shown) << c.text;
}

TEST(Literal, BuildsTablesFromConstructors) {
    State S;
    struct Case {
        const char* text;
        const char* shown;
    };
    // The expected texts also pin the iteration order: list positions first, then keyed fields as
    // written. A trailing ',' or ';' adds no item, and [1] and [2] written as keys show up as list
    // items.
    const Case cases[] = {
        {"{}", "{}"},
        {"{ 1, 2, 3, }", "{1, 2, 3}"},
        {"{1; 2; 3;}", "{1, 2, 3}"},
        {"{1, 2, x = \"a\", [\"end\"] = 3, [10] = true}", "{1, 2, x=\"a\", end=3, [10]=true}"},
        {"{x = {y = {z = -1}}}", "{x={y={z=-1}}}"},
        {"{{1, 2}, {3}}", "{{1, 2}, {3}}"},
        {"{[1] = \"a\", [2] = \"b\"}", "{\"a\", \"b\"}"},
        {"{[true] = 1, [-1.5] = 2}", "{[true]=1, [-1.5]=2}"},
        // List items go in after the keyed fields, as in Lua.
        {"{7, [1] = 5}", "{7}"},
        {"{\n\tname = \"Bob\",\n\tpoints = 900,\n}", "{name=\"Bob\", points=900}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(literal(S, c.text), c.shown) << c.text;

    // A hole keeps the items after it at their positions.
    Table* t = readLiteral(S, "{1, nil, 3}")->table();
    ASSERT_NE(t, nullptr);
    // Read by position, not through show, because the length of a table with a hole is not a firm
    // end: a border of 1 would be as valid as 3.
    EXPECT_EQ(t->rawgeti(1).number(), 1);
    EXPECT_TRUE(t->rawgeti(2).isNil());
    EXPECT_EQ(t->rawgeti(3).number(), 3);
}

TEST(Literal, RefusesWhatIsNotOneLiteral) {
    State S;
    struct Case {
        const char* text;
        const char* error;
    };
    // The text must hold one literal and nothing after it, so '1 2' fails at the 2. A minus sign
    // is accepted before numbers only: the string "5" is not coerced as Lua arithmetic would do.
    const Case cases[] = {
        {"", "error: line 1: expected a literal or a table near <eof>"},
        {"1 2", "error: line 1: unexpected symbol after the value near '2'"},
        {"x", "error: line 1: expected a literal or a table near 'x'"},
        {"{a = b}", "error: line 1: expected a literal or a table near 'b'"},
        {"{1, 2", "error: line 1: expected '}' near <eof>"},
        {"{[x] = 1}", "error: line 1: expected a literal key near 'x'"},
        {"{[nil] = 1}", "error: line 1: a key can't be nil"},
        {"-\"5\"", "error: line 1: expected a number after '-' near '\"5\"'"},
        {"1 + 2", "error: line 1: unexpected symbol after the value near '+'"},
        {"{f()}", "error: line 1: expected a literal or a table near 'f'"},
        {"\n\n\"open", "error: line 3: unfinished string near '\"open'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(literal(S, c.text), c.error) << c.text;
}

TEST(Literal, ReadsASaveFileBack) {
    State S;
    const char* text =
        "\xEF\xBB\xBF"
        "secretScores = secretScores or {}\r\n"
        "secretScores[1] = secretScores[1] or {}\n"
        "secretScores[1].name = \"Ann \\\"the\\\" \\\\best\\\\\\\n"
        "second line\\r\\000\"\n"
        "secretScores[1].points = 1200\n"
        "secretScores[2] = {\n"
        "\tname = \"Bob\",\n"
        "\tpoints = 900,\n"
        "}\n"
        "secretScores[\"end\"] = true\n"
        "secretScores[10] = { 1, 2, 3, }\n"
        "secretScores.x1 = -1.5e-07\n"
        "secretScores.alias = secretScores[1]\n"
        "secretScores.empty = secretScores.empty or {}\n";
    ReadResult r = readAssignments(S, text);
    ASSERT_TRUE(r.ok) << r.error;
    // Stops the test on a wrong count, as the loop indexes expected by the number of statements
    // read.
    ASSERT_EQ(r.statements.size(), 10u);

    struct Expect {
        const char* target;
        Assignment::Kind kind;
        int line;
    };
    using K = Assignment::Kind;
    const Expect expected[] = {
        {"secretScores", K::OrEmptyTable, 1},     {"secretScores/1", K::OrEmptyTable, 2},
        {"secretScores/1/name", K::Value, 3},     {"secretScores/1/points", K::Value, 5},
        {"secretScores/2", K::Value, 6},          {"secretScores/end", K::Value, 10},
        {"secretScores/10", K::Value, 11},        {"secretScores/x1", K::Value, 12},
        {"secretScores/alias", K::Reference, 13}, {"secretScores/empty", K::OrEmptyTable, 14},
    };
    for (size_t i = 0; i < r.statements.size(); ++i) {
        const Assignment& a = r.statements[i];
        EXPECT_EQ(pathOf(S, a.target), expected[i].target) << i;
        EXPECT_EQ(a.kind, expected[i].kind) << i;
        EXPECT_EQ(a.line, expected[i].line) << i;
    }
    EXPECT_EQ(pathOf(S, r.statements[0].source), "secretScores");
    EXPECT_EQ(pathOf(S, r.statements[1].source), "secretScores/1");
    // pathOf prints a numeric and a text key the same way, so the type is checked here.
    EXPECT_TRUE(r.statements[1].target[1].isNumber());
    // The NUL is added as a char because a C++ literal converted to std::string would end at it.
    EXPECT_EQ(r.statements[2].value.str(),
              std::string("Ann \"the\" \\best\\\nsecond line\r") + '\0');
    EXPECT_EQ(r.statements[3].value.number(), 1200);
    EXPECT_EQ(show(S, r.statements[4].value), "{name=\"Bob\", points=900}");
    EXPECT_TRUE(r.statements[5].value.boolean());
    EXPECT_EQ(show(S, r.statements[6].value), "{1, 2, 3}");
    EXPECT_DOUBLE_EQ(r.statements[7].value.number(), -1.5e-07);
    // A reference is kept as a path and not looked up, so the alias yields the keys and not the
    // table of entry 1.
    EXPECT_EQ(pathOf(S, r.statements[8].source), "secretScores/1");
}

TEST(Literal, AcceptsSemicolonsAndCommentsAnywhere) {
    State S;
    ReadResult r = readAssignments(S,
                                   "-- header\n"
                                   "a = 1; b = 'x';;\n"
                                   "c --[[ between ]] = --[==[ here ]==] { --[[ in ]] 1 }\n"
                                   "d.e[2] = nil -- tail\n");
    ASSERT_TRUE(r.ok) << r.error;
    // The second ';' after b adds no statement, which leaves a, b, c and d.
    ASSERT_EQ(r.statements.size(), 4u);
    EXPECT_EQ(r.statements[1].value.str(), "x");
    EXPECT_EQ(show(S, r.statements[2].value), "{1}");
    EXPECT_EQ(pathOf(S, r.statements[3].target), "d/e/2");
    // Assigning nil is still reported as a statement, with a nil value.
    EXPECT_TRUE(r.statements[3].value.isNil());
    EXPECT_EQ(r.statements[3].line, 4);

    ReadResult empty = readAssignments(S, "  -- nothing but a comment\n");
    // No statements is a success, so callers have to test ok and not whether the list is empty.
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.statements.empty());
}

TEST(Literal, ReportsTheLineOfAMalformedStatement) {
    State S;
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x = 1\n\ny =\n", "line 3: expected a literal, a table or 'path or {}' after '='"},
        {"x = function() end", "line 1: expected a literal, a table or 'path or {}' after '='"},
        {"x = 1\ny = f(3)", "line 2: unexpected symbol after the value of 'y' near '('"},
        {"x = 1 + 2", "line 1: unexpected symbol after the value of 'x' near '+'"},
        {"x 1", "line 1: expected '=' after 'x' near '1'"},
        {"a.b[\"c\"] 1", "line 1: expected '=' after 'a.b.c' near '1'"},
        {"x = y or 3", "line 1: expected '{}' after 'or' near '3'"},
        {"x = y or {1}", "line 1: expected '{}' after 'or' near '1'"},
        {"x = {a = y}", "line 1: expected a literal or a table near 'y'"},
        {"x[y] = 1", "line 1: expected a literal key near 'y'"},
        {"x[nil] = 1", "line 1: a key can't be nil"},
        {"x.1 = 1", "line 1: expected '=' after 'x' near '.1'"},
        {"x. = 1", "line 1: expected a name after '.' near '='"},
        {"1 = 2", "line 1: expected a name at the start of a statement near '1'"},
        {"local x = 1", "line 1: expected a name at the start of a statement near 'local'"},
        {"x = {1,\n2,\n", "line 3: expected a literal or a table near <eof>"},
        {"x = {1,\n2\n", "line 3: expected '}' near <eof>"},
        {"x = \"a\nb\"", "line 1: unfinished string near '\"a'"},
        {"levelDesc.values.speed = startSpeed(4)",
         "line 1: unexpected symbol after the value of 'levelDesc.values.speed' near '('"},
    };
    for (const Case& c : cases) {
        ReadResult r = readAssignments(S, c.text);
        EXPECT_FALSE(r.ok) << c.text;
        // One bad statement discards the good ones before it, such as 'x = 1' in the first case,
        // so a caller never gets half a file.
        EXPECT_TRUE(r.statements.empty()) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
    // The line is also available as a number, without parsing the message.
    EXPECT_EQ(readAssignments(S, "x = 1\ny =\n").line, 2);
}

TEST(Literal, RefusesTextsBeyondItsLimits) {
    State S;
    ReadLimits small;
    small.maxBytes = 16;
    small.maxDepth = 3;
    // 'value = ' is 8 bytes and the digits are 13, which makes the 21 in the message.
    ReadResult big = readAssignments(S, "value = 1234567890123", small);
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.error, "line 1: the text is too large (21 bytes, at most 16)");
    // The depth limit is inclusive: three levels pass and four fail. These texts stay under 16
    // bytes, so the size limit does not interfere.
    EXPECT_TRUE(readAssignments(S, "x = {{{1}}}", small).ok);
    ReadResult deep = readAssignments(S, "x = {{{{1}}}}", small);
    EXPECT_FALSE(deep.ok);
    EXPECT_EQ(deep.error, "line 1: tables nested more than 3 levels deep");
    std::string error;
    EXPECT_FALSE(readLiteral(S, "{{{{}}}}", &error, small));
    EXPECT_EQ(error, "line 1: tables nested more than 3 levels deep");

    // Hostile nesting ends with an error at the default limit, without exhausting the stack.
    std::string hostile = "x = " + std::string(200000, '{');
    ReadResult r = readAssignments(S, hostile);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nested more than 100 levels"), std::string::npos) << r.error;
    // Exactly 100 levels, properly closed, must still be read, which pins the default limit from
    // the other side.
    std::string ok = "x = " + std::string(100, '{') + std::string(100, '}');
    EXPECT_TRUE(readAssignments(S, ok).ok);
}

TEST(Literal, RunsNothing) {
    State S;
    bool called = false;
    // A real callable under the name used below: if either reader evaluated the call, called would
    // turn true.
    S.setGlobal("f", S.fn("f", [&](State&, Args) {
        called = true;
        return Values();
    }));
    EXPECT_FALSE(readAssignments(S, "x = f()").ok);
    // Lua also allows a call without parentheses when the argument is a table, so this form is
    // tried as well.
    EXPECT_FALSE(readLiteral(S, "f{}"));
    EXPECT_FALSE(called);
    // The reader must not write to the globals of the State it is given.
    EXPECT_TRUE(S.global("x").isNil());
}
