/*
 * Checks how source text becomes tokens: symbols, words, numbers, strings, comments, line numbers
 * and the errors for bad input. Most tests go through lexAll, which drains a Lexer into a vector;
 * kinds keeps just the token types of that vector, and lexError turns a raised SyntaxError into a
 * string that can be compared. The lookahead test drives a Lexer by hand, because the order of its
 * calls is what matters there. The last test calls textToNumber directly on whole texts. No state
 * is shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vm/Lexer.h"

using namespace vm;

namespace {

// A new Lexer already has its first token in current(), so the loop reads before it advances. Eof
// is pushed before the return, so the result is never empty and the tests may index toks[0]
// without a size check. A SyntaxError passes through to the caller.
std::vector<Token> lexAll(std::string_view src) {
    Lexer lex(src);
    std::vector<Token> out;
    for (;;) {
        out.push_back(lex.current());
        if (lex.check(Tok::Eof)) return out;
        lex.advance();
    }
}

std::vector<Tok> kinds(std::string_view src) {
    std::vector<Tok> out;
    for (const Token& t : lexAll(src))
        out.push_back(t.type);
    return out;
}

// The message of the SyntaxError the text raises, prefixed with its line.
std::string lexError(std::string_view src) {
    try {
        lexAll(src);
    } catch (const SyntaxError& e) {
        return std::to_string(e.line) + ": " + e.message;
    }
    // An ordinary string instead of a failure, so that a comparison with the expected message
    // fails and prints this text when the lexer accepts bad input.
    return "no error";
}

}  // namespace

TEST(Lexer, ReadsEverySymbol) {
    // The blanks matter: they keep neighbours such as '. .. ...' from merging into other symbols.
    EXPECT_EQ(kinds("+ - * / % ^ # == ~= <= >= < > = ( ) { } [ ] ; : , . .. ..."),
              (std::vector<Tok>{Tok::Plus,   Tok::Minus,  Tok::Star,   Tok::Slash,    Tok::Percent,
                                Tok::Caret,  Tok::Hash,   Tok::Eq,     Tok::Ne,       Tok::Le,
                                Tok::Ge,     Tok::Lt,     Tok::Gt,     Tok::Assign,   Tok::LParen,
                                Tok::RParen, Tok::LBrace, Tok::RBrace, Tok::LBracket, Tok::RBracket,
                                Tok::Semi,   Tok::Colon,  Tok::Comma,  Tok::Dot,      Tok::Concat,
                                Tok::Dots,   Tok::Eof}));
    // Without blanks the longest symbol wins.
    EXPECT_EQ(kinds("a...b..c.d"), (std::vector<Tok>{Tok::Name, Tok::Dots, Tok::Name, Tok::Concat,
                                                     Tok::Name, Tok::Dot, Tok::Name, Tok::Eof}));
}

TEST(Lexer, TellsReservedWordsFromNames) {
    // 'ends' begins with a reserved word and 'While' differs from one by case alone; both must
    // come out as names.
    auto toks = lexAll("end ends _x1 function local nil not or while While");
    std::vector<Tok> expected{Tok::End, Tok::Name, Tok::Name,  Tok::Function, Tok::Local, Tok::Nil,
                              Tok::Not, Tok::Or,   Tok::While, Tok::Name,     Tok::Eof};
    // Has to stop the test on a mismatch, since the loop below indexes toks by the size of
    // expected.
    ASSERT_EQ(toks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(toks[i].type, expected[i]) << i;
    EXPECT_EQ(toks[1].name, "ends");
    EXPECT_EQ(toks[2].name, "_x1");
    EXPECT_TRUE(isReservedWord("until"));
    EXPECT_FALSE(isReservedWord("self"));
}

TEST(Lexer, ReadsNumbers) {
    struct Case {
        const char* src;
        double value;
    };
    const Case cases[] = {
        {"3", 3},
        {"3.0", 3},
        {"3.1416", 3.1416},
        {"314.16e-2", 3.1416},
        {"0.31416E1", 3.1416},
        {"0xff", 255},
        {"0X1A", 26},
        {".5", 0.5},
        {"5.", 5},
        {"1e+2", 100},
        {"007", 7},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const Case& c : cases) {
        auto toks = lexAll(c.src);
        ASSERT_EQ(toks[0].type, Tok::Number) << c.src;
        // Tolerates a gap of 4 ULPs, which leaves room for rounding in forms such as 314.16e-2.
        EXPECT_DOUBLE_EQ(toks[0].number, c.value) << c.src;
        // Proves the number took the whole text: '5.' must not leave a Dot behind.
        EXPECT_EQ(toks[1].type, Tok::Eof) << c.src;
    }
    // Exponents out of range are no error: too large gives infinity, too small gives 0.
    EXPECT_TRUE(std::isinf(lexAll("1e999")[0].number));
    EXPECT_EQ(lexAll("1e-999")[0].number, 0);
}

TEST(Lexer, RefusesMalformedNumbers) {
    for (const char* src : {"3..2", "1e", "1e+", "0x", "3x", "0xfg", "1.2.3"}) {
        EXPECT_NE(lexError(src).find("malformed number near '"), std::string::npos) << src;
    }
    // The whole run '3..2' is taken as one bad number, not as 3, Concat and 2.
    EXPECT_EQ(lexError("x = 3..2"), "1: malformed number near '3..2'");
}

TEST(Lexer, DecodesStringEscapes) {
    struct Case {
        const char* src;
        // A std::string and not a const char*, because the case with \0 holds a NUL in the middle
        // of its text.
        std::string text;
    };
    // A decimal escape takes at most three digits, so \0067 is the byte 6 followed by '7'. The
    // expected text is joined from two pieces because C++ would read "\x067" as one hex escape.
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"('single "inner"')", "single \"inner\""},
        {R"("\a\b\f\n\r\t\v")", "\a\b\f\n\r\t\v"},
        {R"("\\ \" \'")", "\\ \" '"},
        {R"("\65\066\0067")", std::string("AB\x06") + "7"},
        {R"("a\0b")", std::string("a\0b", 3)},
        {R"("\255")", "\xff"},
        {R"("\q\[")", "q["},  // any other character stands for itself
        {"\"line\\\nbreak\"", "line\nbreak"},
        {"\"crlf\\\r\nbreak\"", "crlf\nbreak"},
        {R"("")", ""},
    };
    for (const Case& c : cases) {
        auto toks = lexAll(c.src);
        ASSERT_EQ(toks[0].type, Tok::String) << c.src;
        EXPECT_EQ(toks[0].text, c.text) << c.src;
        // raw keeps the source spelling, quotes and undecoded escapes included.
        EXPECT_EQ(toks[0].raw, c.src);
    }
}

TEST(Lexer, ReadsLongStrings) {
    struct Case {
        const char* src;
        const char* text;
    };
    // A long string closes only at a bracket with as many '=' as its opener: in the [==[ case both
    // ]] and ]=] stay part of the text. A break right after the opener is dropped, and \r\n
    // further in becomes \n.
    const Case cases[] = {
        {"[[abc]]", "abc"},
        {"[[\nfirst break skipped]]", "first break skipped"},
        {"[[\r\nwindows]]", "windows"},
        {"[==[a]]b]=]c]==]", "a]]b]=]c"},
        {"[=[x\r\ny]=]", "x\ny"},
        {"[[no \\n escapes]]", "no \\n escapes"},
        {"[[]]", ""},
    };
    for (const Case& c : cases) {
        auto toks = lexAll(c.src);
        ASSERT_EQ(toks[0].type, Tok::String) << c.src;
        EXPECT_EQ(toks[0].text, c.text) << c.src;
    }
}

TEST(Lexer, SkipsComments) {
    EXPECT_EQ(kinds("-- a comment\n1"), (std::vector<Tok>{Tok::Number, Tok::Eof}));
    EXPECT_EQ(kinds("--[[ one\ntwo ]] 2"), (std::vector<Tok>{Tok::Number, Tok::Eof}));
    EXPECT_EQ(kinds("--[==[ ]] still ]==] 3"), (std::vector<Tok>{Tok::Number, Tok::Eof}));
    // One '[' without a second bracket opens no long comment, so this one ends at the line break
    // and 4 is still read.
    EXPECT_EQ(kinds("--[ not long\n4"), (std::vector<Tok>{Tok::Number, Tok::Eof}));
    EXPECT_EQ(kinds("--[= not long either\n5"), (std::vector<Tok>{Tok::Number, Tok::Eof}));
    EXPECT_EQ(kinds("6 -- trailing"), (std::vector<Tok>{Tok::Number, Tok::Eof}));
    // The blank keeps the two minus signs from starting a comment, and the sign is a token of its
    // own, not part of the number 8.
    EXPECT_EQ(kinds("7 - -8"),
              (std::vector<Tok>{Tok::Number, Tok::Minus, Tok::Minus, Tok::Number, Tok::Eof}));
    EXPECT_EQ(lexAll("--[[\n\n]] x")[0].line, 3);
}

TEST(Lexer, CountsLinesOfEveryBreakStyle) {
    auto toks = lexAll("a\nb\r\nc\rd\n\re\n\nf");
    std::vector<int> lines;
    for (const Token& t : toks)
        lines.push_back(t.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5, 7, 7}));
    // Breaks inside texts count too.
    toks = lexAll("\"a\\\nb\" [[\n\nc]] d");
    EXPECT_EQ(toks[1].line, 2);
    EXPECT_EQ(toks[2].line, 4);
}

TEST(Lexer, ReportsFaultsWithLineAndToken) {
    struct Case {
        const char* src;
        const char* error;
    };
    const Case cases[] = {
        {"x = \"abc", "1: unfinished string near '\"abc'"},
        {"x = \"abc\ny\"", "1: unfinished string near '\"abc'"},
        {"\n[[abc", "2: unfinished long string near '[[abc'"},
        {"--[[ never closed", "1: unfinished long comment near '--[[ never closed'"},
        {"\"\\300\"", "1: escape sequence too large near '\"\\300'"},
        {"[=abc", "1: invalid long string delimiter near '[='"},
        {"a @ b", "1: unexpected symbol near '@'"},
        {"a ~ b", "1: unexpected symbol near '~'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lexError(c.src), c.error) << c.src;
    // The explicit length is needed because a view made from the bare literal would end at the
    // NUL.
    EXPECT_EQ(lexError(std::string_view("a \0 b", 5)), "1: unexpected symbol near 'char(0)'");
}

TEST(Lexer, LooksOneTokenAhead) {
    Lexer lex("x = 1");
    EXPECT_EQ(lex.current().type, Tok::Name);
    // Peeking must leave the current token alone, which the next check confirms.
    EXPECT_EQ(lex.lookahead().type, Tok::Assign);
    EXPECT_EQ(lex.current().name, "x");
    lex.advance();
    EXPECT_TRUE(lex.check(Tok::Assign));
    EXPECT_TRUE(lex.accept(Tok::Assign));
    // The first accept consumed the '=', so this one meets 1, returns false and leaves it in
    // place.
    EXPECT_FALSE(lex.accept(Tok::Assign));
    EXPECT_EQ(lex.current().number, 1);
    EXPECT_EQ(Lexer::describe(lex.current()), "'1'");
    lex.advance();
    EXPECT_EQ(Lexer::describe(lex.current()), "<eof>");
}

TEST(Lexer, CoercesTextsToNumbersLikeArithmetic) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Blanks around the number and a sign directly before it are allowed, but not a blank after
    // the sign. 'inf' and 'nan' are refused, although strtod would take them.
    const Case cases[] = {
        {"10", true, 10},   {"  10\t\n", true, 10}, {"-5", true, -5},  {"+2.5", true, 2.5},
        {"0x10", true, 16}, {"1e2", true, 100},     {".5", true, 0.5}, {"", false, 0},
        {"  ", false, 0},   {"abc", false, 0},      {"1 2", false, 0}, {"1x", false, 0},
        {"inf", false, 0},  {"nan", false, 0},      {"- 1", false, 0}, {"0x", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a success that left v unwritten would show up.
        double v = -1;
        EXPECT_EQ(textToNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}
