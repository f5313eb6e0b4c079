/*
 * Turns source text into tokens one at a time, dropping blanks and comments, and throws
 * SyntaxError at the first text that makes no token. scan works from pos_ and line_ and hands
 * numerals, quoted texts and long brackets to helpers that move pos_ past what they read. The
 * parser looks at cur_; lookahead may scan one token further into ahead_, and advance then moves
 * that token into cur_ instead of scanning again. So pos_ and line_ can be a token ahead of cur_,
 * and errors about the current token must use its own line.
 */
#include "vm/Lexer.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace vm {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

struct Reserved {
    std::string_view word;
    Tok tok;
};
// Read in both directions: reservedToken goes from word to token, tokenText from token to word.
// The words must stay string literals, because tokenText hands out data() as a terminated C
// string.
constexpr Reserved kReserved[] = {
    {"and", Tok::And},       {"break", Tok::Break},   {"do", Tok::Do},
    {"else", Tok::Else},     {"elseif", Tok::Elseif}, {"end", Tok::End},
    {"false", Tok::False},   {"for", Tok::For},       {"function", Tok::Function},
    {"if", Tok::If},         {"in", Tok::In},         {"local", Tok::Local},
    {"nil", Tok::Nil},       {"not", Tok::Not},       {"or", Tok::Or},
    {"repeat", Tok::Repeat}, {"return", Tok::Return}, {"then", Tok::Then},
    {"true", Tok::True},     {"until", Tok::Until},   {"while", Tok::While},
};

Tok reservedToken(std::string_view s) {
    // The shortest word has 2 letters ("do") and the longest 8 ("function"), so other lengths skip
    // the search. A reserved word outside that range would need these bounds widened.
    if (s.size() < 2 || s.size() > 8) return Tok::Name;
    for (const Reserved& r : kReserved) {
        if (r.word == s) return r.tok;
    }
    return Tok::Name;
}

// Reads a decimal or hexadecimal numeral at `pos`; on success `pos` is just past it.
bool readNumeral(std::string_view s, size_t& pos, double& out) {
    size_t p = pos;
    // Past the end this gives '\0', which is no digit, point or letter, so the loops below stop
    // there without bounds checks of their own.
    auto at = [&](size_t i) { return i < s.size() ? s[i] : '\0'; };
    if (at(p) == '0' && (at(p + 1) == 'x' || at(p + 1) == 'X')) {
        p += 2;
        if (!isHexDigit(at(p))) return false;
        double v = 0;
        // "0x1F" goes 1, then 1 * 16 + 15 = 31. Summing in a double means a long run of digits
        // loses precision instead of wrapping around.
        while (isHexDigit(at(p)))
            v = v * 16 + hexValue(s[p++]);
        out = v;
        pos = p;
        return true;
    }
    size_t start = p;
    // Set by a digit on either side of the point, so "5." and ".5" read but a lone "." does not.
    bool digits = false;
    while (isDigit(at(p))) {
        ++p;
        digits = true;
    }
    if (at(p) == '.') {
        ++p;
        while (isDigit(at(p))) {
            ++p;
            digits = true;
        }
    }
    if (!digits) return false;
    if (at(p) == 'e' || at(p) == 'E') {
        size_t q = p + 1;
        if (at(q) == '+' || at(q) == '-') ++q;
        // An 'e' without digits refuses the whole numeral rather than reading the part before it.
        // `pos` is still unchanged here, as on each failing return.
        if (!isDigit(at(q))) return false;
        while (isDigit(at(q)))
            ++q;
        p = q;
    }
    const char* first = s.data() + start;
    const char* last = s.data() + p;
    // from_chars works on a range that has no terminator and ignores the locale, so the decimal
    // point is a '.' everywhere. It must consume exactly the span measured above.
    auto r = std::from_chars(first, last, out);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; strtod gives the infinity or the tiny value.
        std::string copy(first, last);
        // strtod needs a terminated text, which a view into the source does not promise, hence the
        // copy. "1e999" becomes infinity.
        out = std::strtod(copy.c_str(), nullptr);
    } else if (r.ec != std::errc() || r.ptr != last) {
        return false;
    }
    pos = p;
    return true;
}

std::string shorten(std::string_view s) {
    constexpr size_t kMax = 40;
    if (s.size() <= kMax) return std::string(s);
    // Keeps messages bounded however long the token is: at most 40 bytes of it and the three dots.
    return std::string(s.substr(0, kMax)) + "...";
}

}  // namespace

const char* tokenText(Tok t) {
    switch (t) {
        case Tok::Eof:
            return "<eof>";
        case Tok::Name:
            return "<name>";
        case Tok::Number:
            return "<number>";
        case Tok::String:
            return "<string>";
        case Tok::Plus:
            return "+";
        case Tok::Minus:
            return "-";
        case Tok::Star:
            return "*";
        case Tok::Slash:
            return "/";
        case Tok::Percent:
            return "%";
        case Tok::Caret:
            return "^";
        case Tok::Hash:
            return "#";
        case Tok::Eq:
            return "==";
        case Tok::Ne:
            return "~=";
        case Tok::Le:
            return "<=";
        case Tok::Ge:
            return ">=";
        case Tok::Lt:
            return "<";
        case Tok::Gt:
            return ">";
        case Tok::Assign:
            return "=";
        case Tok::LParen:
            return "(";
        case Tok::RParen:
            return ")";
        case Tok::LBrace:
            return "{";
        case Tok::RBrace:
            return "}";
        case Tok::LBracket:
            return "[";
        case Tok::RBracket:
            return "]";
        case Tok::Semi:
            return ";";
        case Tok::Colon:
            return ":";
        case Tok::Comma:
            return ",";
        case Tok::Dot:
            return ".";
        case Tok::Concat:
            return "..";
        case Tok::Dots:
            return "...";
        default:
            // The symbols are handled above, so what is left is looked up among the reserved
            // words.
            for (const Reserved& r : kReserved) {
                if (r.tok == t) return r.word.data();
            }
            return "?";
    }
}

bool isReservedWord(std::string_view s) {
    return reservedToken(s) != Tok::Name;
}

// Takes the whole text or nothing, and writes `out` only on success. " -0x10 " gives -16; an empty
// text, "1 2" and "- 5" fail, the last because no blank may stand between sign and numeral.
bool textToNumber(std::string_view s, double& out) {
    size_t p = 0;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '-' || s[p] == '+')) {
        negative = s[p] == '-';
        ++p;
    }
    double v = 0;
    if (!readNumeral(s, p, v)) return false;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    if (p != s.size()) return false;
    out = negative ? -v : v;
    return true;
}

Lexer::Lexer(std::string_view source) : src_(source) {
    // Reads the first token at once so that current() is valid from the start. A bad first token
    // therefore throws from the constructor.
    scan(cur_);
}

// Repeated calls give the same token until advance() is called. The reference is to ahead_, whose
// contents advance() moves away, so it must not be kept across that call.
const Token& Lexer::lookahead() {
    if (!hasAhead_) {
        scan(ahead_);
        hasAhead_ = true;
    }
    return ahead_;
}

void Lexer::advance() {
    if (hasAhead_) {
        cur_ = std::move(ahead_);
        // The moved-from ahead_ needs no cleaning here, since scan resets a token's fields before
        // filling it.
        hasAhead_ = false;
    } else {
        scan(cur_);
    }
}

bool Lexer::accept(Tok t) {
    if (cur_.type != t) return false;
    advance();
    return true;
}

std::string Lexer::describe(const Token& t) {
    switch (t.type) {
        case Tok::Eof:
            return "<eof>";
        case Tok::Name:
        case Tok::Number:
        case Tok::String:
            // Uses the text as written, so a string shows with its own quotes and escapes, not its
            // decoded value.
            return "'" + shorten(t.raw) + "'";
        default:
            return std::string("'") + tokenText(t.type) + "'";
    }
}

void Lexer::fail(const std::string& message) const {
    // The token's line, not line_: a lookahead may already have carried line_ further down. For a
    // token spanning several lines this is the line it starts on.
    throw SyntaxError{cur_.line, message};
}

void Lexer::failNear(const std::string& message) const {
    throw SyntaxError{cur_.line, message + " near " + describe(cur_)};
}

// For errors in the middle of a scan, when cur_ may still be the previous token. The message
// quotes the source from `from` up to pos_, so callers move pos_ past the offending characters
// before calling.
void Lexer::failAt(size_t from, const std::string& message) const {
    std::string_view seen = src_.substr(from, pos_ - from);
    throw SyntaxError{line_,
                      message + " near " + (seen.empty() ? "<eof>" : "'" + shorten(seen) + "'")};
}

bool Lexer::atNewline() const {
    return pos_ < src_.size() && (src_[pos_] == '\n' || src_[pos_] == '\r');
}

// Consumes one line break: \n, \r, \r\n or \n\r.
void Lexer::newline() {
    char c = src_[pos_++];
    // The second character joins the break only when it differs from the first: "\r\n" counts as
    // one line, "\n\n" as two.
    if (pos_ < src_.size() && (src_[pos_] == '\n' || src_[pos_] == '\r') && src_[pos_] != c) ++pos_;
    ++line_;
}

// At a '[': the level of a long bracket ("[==[" is 2), -1 for a plain '[', -2 for '[' and '='
// without the second '['. Consumes the opening bracket only when it is one.
int Lexer::longBracketLevel() {
    size_t p = pos_ + 1;
    int level = 0;
    while (p < src_.size() && src_[p] == '=') {
        ++p;
        ++level;
    }
    if (p < src_.size() && src_[p] == '[') {
        pos_ = p + 1;
        return level;
    }
    // In both cases pos_ still stands on the '['. The caller needs the difference because a plain
    // '[' is a token of its own, while "[=" without a second '[' is none.
    return level == 0 ? -1 : -2;
}

// Reads up to the closing bracket of `level`; the text goes to `out` when given.
void Lexer::skipLongBracket(int level, std::string* out, size_t start) {
    if (atNewline()) newline();  // a line break right after the opening bracket is not part of it
    for (;;) {
        if (pos_ >= src_.size())
            failAt(start, out ? "unfinished long string" : "unfinished long comment");
        char c = src_[pos_];
        if (c == ']') {
            size_t p = pos_ + 1;
            int n = 0;
            while (p < src_.size() && src_[p] == '=') {
                ++p;
                ++n;
            }
            if (n == level && p < src_.size() && src_[p] == ']') {
                pos_ = p + 1;
                return;
            }
            // Not the closing bracket, so the ']' and its '=' are content. pos_ stops at the
            // character after them, which may be the ']' that starts the real end: at level 2,
            // "]=]==]" first yields the content "]=", then closes with "]==]".
            if (out) out->append(src_.substr(pos_, p - pos_));
            pos_ = p;
        } else if (c == '\n' || c == '\r') {
            newline();
            // Whichever form the break has in the source, the text gets a single '\n', so files
            // with different line endings give equal strings.
            if (out) out->push_back('\n');
        } else {
            if (out) out->push_back(c);
            ++pos_;
        }
    }
}

void Lexer::readNumber(Token& t) {
    size_t start = pos_;
    double v = 0;
    bool ok = readNumeral(src_, pos_, v);
    // Like Lua, a numeral runs on through letters, digits and dots; "3..2" and "1e" are malformed.
    if (!ok || (pos_ < src_.size() && (isNameChar(src_[pos_]) || src_[pos_] == '.'))) {
        if (!ok) pos_ = start;
        // Swallows the rest of the malformed word so that the message shows all of it: for "3..2"
        // the numeral ends after "3.", and the loop adds ".2". A sign belongs only right after an
        // 'e', as in "1e+". The look back at pos_ - 1 is reached only for a sign, never at the
        // first character, which is a digit or a dot.
        while (pos_ < src_.size() && (isNameChar(src_[pos_]) || src_[pos_] == '.' ||
                                      ((src_[pos_] == '+' || src_[pos_] == '-') &&
                                       (src_[pos_ - 1] == 'e' || src_[pos_ - 1] == 'E'))))
            ++pos_;
        failAt(start, "malformed number");
    }
    t.type = Tok::Number;
    t.number = v;
}

// Starts on the opening quote and appends the decoded characters to t.text, which scan has
// emptied.
void Lexer::readString(Token& t, char quote) {
    size_t start = pos_;
    ++pos_;
    std::string& out = t.text;
    for (;;) {
        // A bare line break ends the text with an error; a break gets into a quoted text only
        // through an escape.
        if (pos_ >= src_.size() || src_[pos_] == '\n' || src_[pos_] == '\r')
            failAt(start, "unfinished string");
        char c = src_[pos_];
        if (c == quote) {
            ++pos_;
            break;
        }
        if (c != '\\') {
            out.push_back(c);
            ++pos_;
            continue;
        }
        ++pos_;
        if (pos_ >= src_.size()) failAt(start, "unfinished string");
        char e = src_[pos_];
        switch (e) {
            case 'a':
                out.push_back('\a');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'v':
                out.push_back('\v');
                break;
            case '\n':
            case '\r':
                newline();  // a backslash before a real line break keeps the break
                out.push_back('\n');
                // newline() has already moved past the break, so this skips the ++pos_ after the
                // switch that the one-letter escapes rely on. The decimal escape below does the
                // same.
                continue;
            default:
                if (isDigit(e)) {
                    int v = 0;
                    // At most three decimal digits: "\0651" is the character 65, 'A', followed by
                    // a plain '1'. The value can't pass 999, so v does not overflow before the
                    // check against 255.
                    for (int i = 0; i < 3 && pos_ < src_.size() && isDigit(src_[pos_]); ++i)
                        v = v * 10 + (src_[pos_++] - '0');
                    if (v > 255) failAt(start, "escape sequence too large");
                    out.push_back(static_cast<char>(v));
                    continue;
                }
                out.push_back(e);  // any other character stands for itself (\\, \", \' ...)
                break;
        }
        ++pos_;
    }
    t.type = Tok::String;
}

void Lexer::scan(Token& t) {
    // Tokens are reused, and the string readers append to text, so what the last token left must
    // go first.
    t.text.clear();
    t.name = {};
    t.number = 0;
    for (;;) {
        // pos_ stays at the end, so scanning again gives Eof again; advancing past the end is
        // harmless to the parser.
        if (pos_ >= src_.size()) {
            t.type = Tok::Eof;
            t.line = line_;
            t.raw = {};
            return;
        }
        char c = src_[pos_];
        if (c == '\n' || c == '\r') {
            newline();
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f') {
            ++pos_;
            continue;
        }
        // Tested before the symbols, so "--" is never two minus signs: "1--2" is the number 1 and
        // a comment.
        if (c == '-' && pos_ + 1 < src_.size() && src_[pos_ + 1] == '-') {
            size_t start = pos_;
            pos_ += 2;
            if (pos_ < src_.size() && src_[pos_] == '[') {
                int level = longBracketLevel();
                // Only a complete long bracket makes a block comment. After "--[x" or "--[=x" the
                // position is unchanged and the text is skipped as a line comment.
                if (level >= 0) {
                    skipLongBracket(level, nullptr, start);
                    continue;
                }
            }
            // Stops in front of the break and leaves it to newline(), which keeps line_ right.
            while (pos_ < src_.size() && src_[pos_] != '\n' && src_[pos_] != '\r')
                ++pos_;
            continue;
        }
        break;
    }
    size_t start = pos_;
    // Taken before reading, so a long text carries the line it starts on, not the one it ends on.
    t.line = line_;
    char c = src_[pos_];
    auto next = [&](size_t i) { return pos_ + i < src_.size() ? src_[pos_ + i] : '\0'; };
    auto sym = [&](Tok type, size_t len) {
        t.type = type;
        pos_ += len;
    };
    if (isNameStart(c)) {
        while (pos_ < src_.size() && isNameChar(src_[pos_]))
            ++pos_;
        t.name = src_.substr(start, pos_ - start);
        // t.name is filled for reserved words too; only the type tells them from ordinary names.
        t.type = reservedToken(t.name);
    } else if (isDigit(c) || (c == '.' && isDigit(next(1)))) {
        readNumber(t);
    } else {
        switch (c) {
            case '"':
            case '\'':
                readString(t, c);
                break;
            case '[': {
                int level = longBracketLevel();
                if (level >= 0) {
                    skipLongBracket(level, &t.text, start);
                    t.type = Tok::String;
                } else if (level == -1) {
                    sym(Tok::LBracket, 1);
                } else {
                    // Moves past the '[' and its '=' signs so that failAt quotes them: "[==x" is
                    // reported near '[=='.
                    ++pos_;
                    while (pos_ < src_.size() && src_[pos_] == '=')
                        ++pos_;
                    failAt(start, "invalid long string delimiter");
                }
                break;
            }
            case '+':
                sym(Tok::Plus, 1);
                break;
            case '-':
                sym(Tok::Minus, 1);
                break;
            case '*':
                sym(Tok::Star, 1);
                break;
            case '/':
                sym(Tok::Slash, 1);
                break;
            case '%':
                sym(Tok::Percent, 1);
                break;
            case '^':
                sym(Tok::Caret, 1);
                break;
            case '#':
                sym(Tok::Hash, 1);
                break;
            case '=':
                if (next(1) == '=')
                    sym(Tok::Eq, 2);
                else
                    sym(Tok::Assign, 1);
                break;
            case '~':
                // '~' exists only as the first half of "~=".
                if (next(1) != '=') {
                    ++pos_;
                    failAt(start, "unexpected symbol");
                }
                sym(Tok::Ne, 2);
                break;
            case '<':
                if (next(1) == '=')
                    sym(Tok::Le, 2);
                else
                    sym(Tok::Lt, 1);
                break;
            case '>':
                if (next(1) == '=')
                    sym(Tok::Ge, 2);
                else
                    sym(Tok::Gt, 1);
                break;
            case '(':
                sym(Tok::LParen, 1);
                break;
            case ')':
                sym(Tok::RParen, 1);
                break;
            case '{':
                sym(Tok::LBrace, 1);
                break;
            case '}':
                sym(Tok::RBrace, 1);
                break;
            case ']':
                sym(Tok::RBracket, 1);
                break;
            case ';':
                sym(Tok::Semi, 1);
                break;
            case ':':
                sym(Tok::Colon, 1);
                break;
            case ',':
                sym(Tok::Comma, 1);
                break;
            case '.':
                // The longest match wins: three dots before two, two before one.
                if (next(1) == '.') {
                    if (next(2) == '.')
                        sym(Tok::Dots, 3);
                    else
                        sym(Tok::Concat, 2);
                } else {
                    sym(Tok::Dot, 1);
                }
                break;
            default:
                ++pos_;
                // Control characters can't be shown as themselves, so the message gives their
                // code, as in char(1). The cast keeps bytes from 128 up, negative where char is
                // signed, out of this branch.
                if (static_cast<unsigned char>(c) < 32) {
                    throw SyntaxError{line_, "unexpected symbol near 'char(" +
                                                 std::to_string(static_cast<int>(c)) + ")'"};
                }
                failAt(start, "unexpected symbol");
        }
    }
    // Set last, when pos_ is past the token, so it covers quotes and brackets as well. It is a
    // view, valid only as long as the source is.
    t.raw = src_.substr(start, pos_ - start);
}

}  // namespace vm
