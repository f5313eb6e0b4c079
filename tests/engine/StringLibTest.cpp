/*
 * Checks the helpers that the runtime adds to the script string library, along with the engine
 * functions split and naturalCompare. The tests run small tables of inputs through the script
 * functions, and where an engine function exists they compare it against the same expectations, so
 * both ways in must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Utilities.h"

using namespace vm;

namespace {

struct StringLib : ::testing::Test {
    State S;
    StringLib() { engine::openRuntime(S); }

    // Fetches the library entry without metatables, so the name must be present in the string
    // table itself.
    Value fn(const char* name) { return S.global("string").table()->rawget(name); }
    Values call(const char* name, std::initializer_list<Value> args) {
        return S.call(fn(name), args);
    }
    Value s(std::string_view t) { return S.str(t); }
};

using Parts = std::vector<std::string>;

}  // namespace

TEST_F(StringLib, PrefixAndSuffixArePlainComparisons) {
    struct Case {
        const char *text, *part;
        bool starts, ends;
    };
    // The "a.c" row shows that the dot is taken literally; as a pattern it would match any
    // character. Empty text counts as both prefix and suffix.
    for (const Case& c : std::vector<Case>{{"#s1-6", "#s1", true, false},
                                           {"#s1-6", "1-6", false, true},
                                           {"abc", "", true, true},
                                           {"a.c", ".", false, false},
                                           {"ab", "abc", false, false},
                                           {"abc", "abc", true, true}}) {
        EXPECT_EQ(call("starts_with", {s(c.text), s(c.part)}).first().boolean(), c.starts)
            << c.text << " " << c.part;
        EXPECT_EQ(call("ends_with", {s(c.text), s(c.part)}).first().boolean(), c.ends)
            << c.text << " " << c.part;
    }
}

TEST_F(StringLib, ContainsIsThePatternSearch) {
    EXPECT_EQ(fn("contains"), fn("find"));
    // Read as a pattern, "1-" means as few 1s as possible, so the hyphen in the text is never
    // matched and nothing is found. The plain flag in the next call finds the same text at 1 to 5.
    EXPECT_TRUE(call("contains", {s("#s1-6"), s("#s1-6")}).first().isNil());
    Values plain = call("contains", {s("#s1-6"), s("#s1-6"), Value(1), Value(true)});
    EXPECT_EQ(plain[0].number(), 1);
    EXPECT_EQ(plain[1].number(), 5);
    Values found = call("contains", {s("coffee_cup"), s("_")});
    EXPECT_EQ(found[0].number(), 7);
}

TEST_F(StringLib, Split) {
    struct Case {
        std::string text, delimiter;
        Parts expected;
    };
    // An empty piece at the front is dropped while one in the middle or at the end stays.
    // Delimiters are patterns, as "%s+" shows, and those that can match nothing, such as "x*",
    // give an empty list.
    const std::vector<Case> cases = {
        {"x,,y,", ",", {"x", "", "y", ""}},    {",x", ",", {"x"}},       {"", ",", {""}},
        {"#s1-6#s1-4", "#", {"s1-6", "s1-4"}}, {"x_y", "_", {"x", "y"}}, {"abc", "-", {"abc"}},
        {"a  b c", "%s+", {"a", "b", "c"}},    {"abc", ".*", {}},        {"abc", "x*", {}},
    };
    for (const Case& c : cases) {
        Table* list = call("split", {s(c.text), s(c.delimiter)}).first().table();
        ASSERT_NE(list, nullptr);
        Parts got;
        for (size_t i = 1; i <= list->length(); ++i)
            got.emplace_back(list->rawgeti(static_cast<int64_t>(i)).str());
        EXPECT_EQ(got, c.expected) << "'" << c.text << "' at '" << c.delimiter << "'";
        EXPECT_EQ(engine::split(c.text, c.delimiter), c.expected);
    }
}

TEST_F(StringLib, NaturalCompare) {
    struct Case {
        std::string a, b;
        int expected;
    };
    // Runs of digits compare as numbers, so 9 comes before 10 and 007 equals 7. The two 30-digit
    // numbers differ in the last digit, which neither a 64-bit integer nor a double could keep.
    const std::vector<Case> cases = {
        {"item9", "item10", -1},
        {"d", "c10", 1},
        {"c", "c1", -1},
        {"b007", "b7", 0},
        {"a", "a", 0},
        {"", "", 0},
        {"", "a", -1},
        {"10", "9", 1},
        {"abc", "abd", -1},
        {"x.y", "x[y", -1},
        {"root = root or {}", "root.a = 1", -1},  // a space sorts before '.'
        {"root[2] = 1", "root[10] = 1", -1},
        {"n123456789012345678901234567891", "n123456789012345678901234567890", 1},
        {"v2.10", "v2.9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::naturalCompare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign, which sorting relies on.
        EXPECT_EQ(engine::naturalCompare(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
        EXPECT_EQ(call("naturalCompare", {s(c.a), s(c.b)}).first().number(), c.expected);
    }
}
