/*
 * Runs the pattern matcher over tables of subjects and patterns and compares ranges, captures and
 * error texts. Most checks go through vm::find, which moves along the subject until a match
 * starts; the last test drives vm::Pattern directly at single positions. Offsets are zero-based
 * with an exclusive end, unlike the one-based inclusive positions Lua scripts see. Failures in a
 * pattern arrive as ScriptError, which a helper turns into text for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vm/Pattern.h"
#include "vm/Value.h"

using vm::Match;

namespace {

// For "hello" and "l+" the range is 2 to 4, covering the two l's. When found is false, start, end
// and caps are not looked at.
struct FindCase {
    std::string subject;
    std::string pattern;
    size_t init;
    bool found;
    size_t start, end;
    std::vector<std::string> caps;  // "@n" stands for a position capture at 1-based n
};

// A position capture has no text, so it is written as a marker with its offset raised by one.
// "()ll()" on "hello" captures offsets 2 and 4, giving "@3" and "@5".
std::vector<std::string> capsOf(const std::string& s, const Match& m) {
    std::vector<std::string> out;
    for (const vm::Capture& c : m.caps)
        out.push_back(c.position ? "@" + std::to_string(c.start + 1)
                                 : std::string(vm::captureText(s, c)));
    return out;
}

// A pattern that raises nothing yields a marker text, so a missing error shows up as an ordinary
// mismatch. Exceptions of other types pass through and fail the test.
std::string errorOf(const std::string& subject, const std::string& pattern) {
    try {
        vm::find(subject, pattern);
    } catch (const vm::ScriptError& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST(Pattern, FindsWhatTheLanguageFinds) {
    // Some rows fix the edges of init: "^b" matches "abc" from 1, so a caret anchors at init and
    // not at the start of the subject. An init equal to the length still finds the empty pattern
    // at 3, while an init past it finds nothing. The lazy "l-o" on "hello" starts at 2 and grows
    // to two l's before the o fits, ending at 5.
    const std::vector<FindCase> cases = {
        {"hello world", "o w", 0, true, 4, 7, {}},
        {"hello", "l+", 0, true, 2, 4, {}},
        {"hello", "l*", 0, true, 0, 0, {}},
        {"hello", "l-o", 0, true, 2, 5, {}},
        {"aXb", ".-b", 0, true, 0, 3, {}},
        {"aaa", "a?a?a?aaa", 0, true, 0, 3, {}},
        {"colour", "colou?r", 0, true, 0, 6, {}},
        {"  x", "^%s*(%a)", 0, true, 0, 3, {"x"}},
        {"key = value", "(%w+)%s*=%s*(%w+)", 0, true, 0, 11, {"key", "value"}},
        {"THE (quick) fox", "%((%a+)%)", 0, true, 4, 11, {"quick"}},
        {"f(a(b)c)d", "%b()", 0, true, 1, 8, {}},
        {"THE (quick) fox", "%f[%a]%a+", 0, true, 0, 3, {}},
        {"THE (quick) fox", "%f[%a]%a+", 4, true, 5, 10, {}},
        {"hello", "()ll()", 0, true, 2, 4, {"@3", "@5"}},
        {"say \"hi\" ok", "([\"'])(.-)%1", 0, true, 4, 8, {"\"", "hi"}},
        {"abc", "^b", 0, false, 0, 0, {}},
        {"abc", "^b", 1, true, 1, 2, {}},
        {"abc", "c$", 0, true, 2, 3, {}},
        {"a$c", "$c", 0, true, 1, 3, {}},
        {"a^c", "a^", 0, true, 0, 2, {}},
        {"x-y", "[%-]", 0, true, 1, 2, {}},
        {"abc123", "[^%a]+", 0, true, 3, 6, {}},
        {"a]b", "[]]", 0, true, 1, 2, {}},
        {"Hello", "[A-Z][a-z]+", 0, true, 0, 5, {}},
        {"b-a", "[a-]", 0, true, 1, 2, {}},
        {"\t x", "%S", 0, true, 2, 3, {}},
        {"a.b", "%.", 0, true, 1, 2, {}},
        {"a1_", "%W", 0, true, 2, 3, {}},
        {"  ab", "%g+", 0, true, 2, 4, {}},
        {"a,b", "%p", 0, true, 1, 2, {}},
        {"zzBEEF", "%x+", 0, true, 2, 6, {}},
        {"a\1b", "%c", 0, true, 1, 2, {}},
        {"abC", "%u", 0, true, 2, 3, {}},
        {"ABc", "%l", 0, true, 2, 3, {}},
        {"x42", "%d+", 0, true, 1, 3, {}},
        {"abc", "", 3, true, 3, 3, {}},
        {"abc", "b", 4, false, 0, 0, {}},
        {"one two", "(%a+) (%a+)", 0, true, 0, 7, {"one", "two"}},
        {"aaab", "a-b", 0, true, 0, 4, {}},
        {"[[x]]", "%[(%b[])%]", 0, true, 0, 5, {"[x]"}},
    };
    for (const FindCase& c : cases) {
        Match m = vm::find(c.subject, c.pattern, c.init);
        SCOPED_TRACE("'" + c.subject + "' ~ '" + c.pattern + "'");
        // A wrong found flag makes the range meaningless, so the test stops here instead of
        // comparing it.
        ASSERT_EQ(m.found, c.found);
        if (!c.found) continue;
        EXPECT_EQ(m.start, c.start);
        EXPECT_EQ(m.end, c.end);
        EXPECT_EQ(capsOf(c.subject, m), c.caps);
    }
}

TEST(Pattern, AProductNameIsAPatternUnlessSearchedPlainly) {
    // "1-" is a lazy repetition of '1', so the text does not match itself.
    EXPECT_FALSE(vm::find("#s1-6", "#s1-6").found);
    // The lazy item takes no '1' at all here, leaving "#s" and "6" to match the whole text.
    EXPECT_TRUE(vm::find("#s6", "#s1-6").found);
    Match plain = vm::find("#s1-6", "#s1-6", 0, true);
    ASSERT_TRUE(plain.found);
    EXPECT_EQ(plain.start, 0u);
    EXPECT_EQ(plain.end, 5u);
    EXPECT_TRUE(vm::find("a.b", ".", 0, true).found);
    // As a pattern the dot would match 'a' at 0; the plain search has to pass over it to the real
    // dot.
    EXPECT_EQ(vm::find("a.b", ".", 0, true).start, 1u);
}

TEST(Pattern, MalformedPatternsRaiseClearErrors) {
    // Standard Lua allows 32 captures by default, so 33 is the first count beyond that.
    std::string manyCaptures;
    for (int i = 0; i < 33; ++i)
        manyCaptures += "()";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc%", "malformed pattern (ends with '%')"},
        {"[abc", "malformed pattern (missing ']')"},
        {"[a%", "malformed pattern (missing ']')"},
        {"(abc", "unfinished capture"},
        {"a.)", "invalid pattern capture"},
        {"%1", "invalid capture index %1"},
        {"(a)%2", "invalid capture index %2"},
        {"(a%1)", "invalid capture index %1"},
        {"a%b", "malformed pattern (missing arguments to '%b')"},
        {"%fa", "missing '[' after '%f' in pattern"},
        {manyCaptures, "too many captures"},
    };
    // The subject "abc" lets the well-formed beginnings match, as in "a%b" or "(a)%2", so a
    // matcher that reads the pattern while matching still reaches the bad part.
    for (const auto& [pattern, message] : cases)
        EXPECT_EQ(errorOf("abc", pattern), message) << pattern;
}

// Each "a?" can take a character or leave it, and all 300 can take one here, so the choices nest
// 300 deep. The matcher must give up with an error instead of nesting without limit.
TEST(Pattern, DeepBacktrackingIsBounded) {
    std::string pattern;
    for (int i = 0; i < 300; ++i)
        pattern += "a?";
    EXPECT_EQ(errorOf(std::string(300, 'a'), pattern), "pattern too complex");
    // Long subjects with plain characters do not count against the bound.
    std::string subject(100000, 'x');
    EXPECT_TRUE(vm::find(subject + "y", "x*y").found);
    EXPECT_TRUE(vm::find(subject, std::string(250, 'x')).found);
}

TEST(Pattern, MatchAtTriesOnePositionOnly) {
    std::string s = "ab12";
    vm::Pattern p(s, "%d+");
    Match m;
    // Offset 0 holds 'a', which is no digit; find would have moved on to 2 by itself.
    EXPECT_FALSE(p.matchAt(0, m));
    ASSERT_TRUE(p.matchAt(2, m));
    EXPECT_EQ(m.end, 4u);
    // A caret is an anchor only when the caller skips it.
    vm::Pattern anchored("^x", "^x");
    // The subject begins with a real caret, so matching it literally takes both characters. Had
    // matchAt skipped the caret, it would have compared 'x' with '^' and failed.
    EXPECT_TRUE(anchored.anchored());
    EXPECT_TRUE(anchored.matchAt(0, m));
    EXPECT_EQ(m.end, 2u);
}
