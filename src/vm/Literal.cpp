/*
 * Reads data texts made of literals, tables and paths, either as a list of assignments or as one
 * single value. Reader descends recursively over the Lexer's tokens, creating strings and tables
 * in the state as it meets them. Assignments are only described, not carried out: each holds its
 * target path and either a value or a source path. A misfit anywhere throws SyntaxError, which the
 * two entry functions at the end turn into a "line N: ..." message.
 */
#include "vm/Literal.h"

#include "vm/Lexer.h"

namespace vm {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The mark must go before lexing, since its bytes start no token and would be refused as an
// unexpected symbol. substr clamps to the text, so one shorter than the mark is fine.
std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

class Reader {
  public:
    // Keeps a reference to `limits`, which must outlive the reader. Building lex_ scans the first
    // token and may throw, so construction belongs inside the callers' try blocks.
    Reader(State& S, std::string_view text, const ReadLimits& limits)
        : S_(S), lex_(text), limits_(limits) {}

    std::vector<Assignment> statements() {
        std::vector<Assignment> out;
        while (!lex_.check(Tok::Eof)) {
            // Stray semicolons are skipped, so ";;" gives no statements.
            if (lex_.accept(Tok::Semi)) continue;
            out.push_back(statement());
        }
        return out;
    }

    Value single() {
        Value v = value();
        if (!lex_.check(Tok::Eof)) lex_.failNear("unexpected symbol after the value");
        return v;
    }

  private:
    // Reads one of "a.b = 1", "a = {...}", "a = b.c" or "a = b or {}". The tries can follow one
    // another because literal() consumes nothing when it returns false.
    Assignment statement() {
        Assignment a;
        a.line = lex_.current().line;
        if (!lex_.check(Tok::Name)) lex_.failNear("expected a name at the start of a statement");
        a.target = path();
        // Remembered before '=' is consumed, so the error below names the line of the '=' even
        // when the next token is lines further on.
        int assignLine = lex_.current().line;
        if (!lex_.accept(Tok::Assign))
            lex_.failNear("expected '=' after '" + pathText(a.target) + "'");
        Value v;
        if (lex_.check(Tok::LBrace)) {
            a.value = constructor();
        } else if (literal(v)) {
            a.value = v;
        } else if (lex_.check(Tok::Name)) {
            a.source = path();
            if (lex_.accept(Tok::Or)) {
                if (!lex_.accept(Tok::LBrace) || !lex_.accept(Tok::RBrace))
                    lex_.failNear("expected '{}' after 'or'");
                a.kind = Assignment::Kind::OrEmptyTable;
            } else {
                a.kind = Assignment::Kind::Reference;
            }
        } else {
            throw SyntaxError{assignLine, "expected a literal, a table or 'path or {}' after '='"};
        }
        lex_.accept(Tok::Semi);
        Tok t = lex_.current().type;
        // No separator is needed, so "a = 1 b = 2" is two statements, but "a = 1 + 2" stops at the
        // '+' instead of dropping the rest.
        if (t != Tok::Name && t != Tok::Eof && t != Tok::Semi)
            lex_.failNear("unexpected symbol after the value of '" + pathText(a.target) + "'");
        return a;
    }

    // Name {'.' Name | '[' literal ']'}
    std::vector<Value> path() {
        // The caller has checked that a name is current, so the first part is always a string,
        // which pathText relies on. "a.b[3]" gives "a", "b" and 3, and a["b"] gives the same parts
        // as a.b.
        std::vector<Value> p;
        p.push_back(S_.str(lex_.current().name));
        lex_.advance();
        for (;;) {
            if (lex_.accept(Tok::Dot)) {
                if (!lex_.check(Tok::Name)) lex_.failNear("expected a name after '.'");
                p.push_back(S_.str(lex_.current().name));
                lex_.advance();
            } else if (lex_.accept(Tok::LBracket)) {
                p.push_back(key());
                if (!lex_.accept(Tok::RBracket)) lex_.failNear("expected ']'");
            } else {
                return p;
            }
        }
    }

    Value key() {
        Value k;
        if (!literal(k)) lex_.failNear("expected a literal key");
        if (k.isNil()) lex_.fail("a key can't be nil");
        return k;
    }

    std::string pathText(const std::vector<Value>& p) {
        std::string s;
        for (size_t i = 0; i < p.size(); ++i) {
            if (i == 0)
                s += p[i].str();
            else if (p[i].isString())
                s += "." + std::string(p[i].str());
            else
                s += "[" + S_.toString(p[i]) + "]";
        }
        return s;
    }

    // A number (with any '-' signs before it), a quoted or long text, true, false or nil.
    bool literal(Value& out) {
        // `t` refers to the lexer's current token, which changes with each advance; the minus case
        // therefore asks for current() again.
        const Token& t = lex_.current();
        switch (t.type) {
            case Tok::Number:
                out = Value(t.number);
                break;
            case Tok::String:
                out = S_.str(t.text);
                break;
            case Tok::True:
                out = Value(true);
                break;
            case Tok::False:
                out = Value(false);
                break;
            case Tok::Nil:
                out = Value();
                break;
            case Tok::Minus: {
                bool negative = false;
                // Each sign flips the result, so "- - 5" is 5. The signs need a blank between
                // them, as "--" starts a comment.
                while (lex_.accept(Tok::Minus))
                    negative = !negative;
                if (!lex_.check(Tok::Number)) lex_.failNear("expected a number after '-'");
                out = Value(negative ? -lex_.current().number : lex_.current().number);
                break;
            }
            default:
                return false;
        }
        // Steps over the last token of the literal, shared by all cases; after a minus that is the
        // number.
        lex_.advance();
        return true;
    }

    Value value() {
        if (lex_.check(Tok::LBrace)) return constructor();
        Value v;
        if (!literal(v)) lex_.failNear("expected a literal or a table");
        return v;
    }

    Value constructor() {
        // value() and constructor() call each other, so this limit also bounds the C++ stack. With
        // a limit of 2, "{{}}" reads and "{{{}}}" fails. The count goes down only on success, as
        // an error ends the whole read.
        if (++depth_ > limits_.maxDepth)
            lex_.fail("tables nested more than " + std::to_string(limits_.maxDepth) +
                      " levels deep");
        lex_.advance();  // '{'
        Table* t = S_.newTable();
        // List items go in after the keyed fields, as Lua's constructors store them.
        std::vector<Value> items;
        while (!lex_.check(Tok::RBrace)) {
            if (lex_.accept(Tok::LBracket)) {
                Value k = key();
                if (!lex_.accept(Tok::RBracket)) lex_.failNear("expected ']'");
                if (!lex_.accept(Tok::Assign)) lex_.failNear("expected '='");
                t->rawset(k, value());
            } else if (lex_.check(Tok::Name) && lex_.lookahead().type == Tok::Assign) {
                Value k = S_.str(lex_.current().name);
                lex_.advance();
                lex_.advance();
                t->rawset(k, value());
            } else {
                items.push_back(value());
            }
            // A separator may also stand before the '}', so "{1, 2,}" has two items. Without one
            // the list must end here.
            if (!lex_.accept(Tok::Comma) && !lex_.accept(Tok::Semi)) break;
        }
        if (!lex_.accept(Tok::RBrace)) lex_.failNear("expected '}'");
        // Items count from 1 and overwrite a keyed field of the same index: {"b", [1] = "a"} ends
        // with "b" at 1. A nil item still uses up its index, so {nil, 5} puts 5 at 2.
        for (size_t i = 0; i < items.size(); ++i)
            t->rawseti(static_cast<int64_t>(i + 1), items[i]);
        --depth_;
        return Value(t);
    }

    State& S_;
    Lexer lex_;
    const ReadLimits& limits_;
    int depth_ = 0;
};

std::string tooLarge(size_t size, const ReadLimits& limits) {
    return "line 1: the text is too large (" + std::to_string(size) + " bytes, at most " +
           std::to_string(limits.maxBytes) + ")";
}

}  // namespace

// All or nothing: an error anywhere leaves the statements empty, even when earlier ones read well.
// A text of exactly maxBytes is still accepted.
ReadResult readAssignments(State& S, std::string_view text, const ReadLimits& limits) {
    ReadResult r;
    if (text.size() > limits.maxBytes) {
        r.error = tooLarge(text.size(), limits);
        r.line = 1;
        return r;
    }
    try {
        Reader reader(S, withoutByteOrderMark(text), limits);
        r.statements = reader.statements();
        r.ok = true;
    } catch (const SyntaxError& e) {
        r.statements.clear();
        r.error = "line " + std::to_string(e.line) + ": " + e.message;
        r.line = e.line;
    }
    return r;
}

// An empty optional means failure, while the text "nil" succeeds with an optional that holds a nil
// value, so callers must test the optional and not the value. `error` may be null and is left
// alone on success.
std::optional<Value> readLiteral(State& S, std::string_view text, std::string* error,
                                 const ReadLimits& limits) {
    if (text.size() > limits.maxBytes) {
        if (error) *error = tooLarge(text.size(), limits);
        return std::nullopt;
    }
    try {
        Reader reader(S, withoutByteOrderMark(text), limits);
        return reader.single();
    } catch (const SyntaxError& e) {
        if (error) *error = "line " + std::to_string(e.line) + ": " + e.message;
        return std::nullopt;
    }
}

}  // namespace vm
