// The tokenizer of the data language (Lua 5.1 tokens), shared by the literal reader and the
// evaluator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

enum class Tok : uint8_t {
    Eof,
    Name,
    Number,
    String,
    // reserved words
    And,
    Break,
    Do,
    Else,
    Elseif,
    End,
    False,
    For,
    Function,
    If,
    In,
    Local,
    Nil,
    Not,
    Or,
    Repeat,
    Return,
    Then,
    True,
    Until,
    While,
    // symbols
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Caret,
    Hash,
    Eq,
    Ne,
    Le,
    Ge,
    Lt,
    Gt,
    Assign,
    LParen,
    RParen,
    LBrace,
    RBrace,
    LBracket,
    RBracket,
    Semi,
    Colon,
    Comma,
    Dot,
    Concat,
    Dots,
};

struct Token {
    Tok type = Tok::Eof;
    int line = 1;
    double number = 0;      // Number
    std::string_view name;  // Name: a view into the source
    std::string text;       // String: the text after its escapes
    std::string_view raw;   // the token as written, for messages
};

// A text that does not read; `line` is where the reader stopped.
struct SyntaxError {
    int line;
    std::string message;
};

class Lexer {
  public:
    // `source` must outlive the lexer and its tokens.
    explicit Lexer(std::string_view source);

    const Token& current() const { return cur_; }
    // The token after the current one, read on demand.
    const Token& lookahead();
    void advance();
    bool check(Tok t) const { return cur_.type == t; }
    // Advances past `t` when it is the current token.
    bool accept(Tok t);

    // How a message names the token: "'x'" or "<eof>".
    static std::string describe(const Token& t);
    [[noreturn]] void fail(const std::string& message) const;
    // "message near 'x'" at the current token's line.
    [[noreturn]] void failNear(const std::string& message) const;

  private:
    void scan(Token& t);
    void newline();
    bool atNewline() const;
    void skipLongBracket(int level, std::string* out, size_t start);
    int longBracketLevel();
    void readNumber(Token& t);
    void readString(Token& t, char quote);
    [[noreturn]] void failAt(size_t from, const std::string& message) const;

    std::string_view src_;
    size_t pos_ = 0;
    int line_ = 1;
    Token cur_;
    Token ahead_;
    bool hasAhead_ = false;
};

// The name of a token type as the source writes it ("end", "==", "<name>").
const char* tokenText(Tok t);

// A whole text read as a number, the way arithmetic coerces texts: blanks around an optional
// sign and a decimal or hexadecimal numeral.
bool textToNumber(std::string_view s, double& out);

// True for names that are reserved words ("end", "for", ...).
bool isReservedWord(std::string_view s);

}  // namespace vm
