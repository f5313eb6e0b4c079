/*
 * Reads a text file in two stages: readLines parses every line into a TextLine, and only then does
 * applyTextFile write to the global `texts`. readLine and expect report a bad line by throwing
 * LineError, which knows no position; readLines catches it, or the lexer's SyntaxError, and raises
 * it again as a script error with the file and line number. Since parsing ends before the first
 * write, a bad last line leaves earlier keys untouched too.
 */
#include "engine/TextFiles.h"

#include <optional>
#include <vector>

#include "vm/Lexer.h"

namespace engine {

namespace {

struct TextLine {
    // Counted from 1 with blank and comment lines included; applyTextFile needs it for errors
    // found after parsing.
    int line = 0;
    bool createsRegistry = false;
    std::string key;
    std::optional<std::string> text;  // nothing: the key is assigned no value
};

struct LineError {
    std::string message;
};

// Plain byte ranges, so the result does not depend on the locale and every byte of a non-ASCII
// letter is refused. An empty key fails too.
bool isKeyText(std::string_view k) {
    if (k.empty()) return false;
    for (char c : k) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool isName(const vm::Token& t, std::string_view name) {
    return t.type == vm::Tok::Name && t.name == name;
}

// The token type alone is not enough: the raw spelling must open with a double quote, so a string
// written in another form is refused.
bool isQuoted(const vm::Token& t) {
    return t.type == vm::Tok::String && !t.raw.empty() && t.raw.front() == '"';
}

void expect(vm::Lexer& lex, vm::Tok type, const char* what) {
    if (!lex.accept(type))
        throw LineError{std::string("expected ") + what + " near " +
                        vm::Lexer::describe(lex.current())};
}

// One line that is not blank and not a comment.
TextLine readLine(std::string_view source) {
    vm::Lexer lex(source);
    TextLine out;
    if (!isName(lex.current(), "texts"))
        throw LineError{"expected an assignment into texts near " +
                        vm::Lexer::describe(lex.current())};
    lex.advance();
    if (lex.accept(vm::Tok::Assign)) {
        if (!isName(lex.current(), "texts")) throw LineError{"expected 'texts or {}' after '='"};
        lex.advance();
        expect(lex, vm::Tok::Or, "'or'");
        expect(lex, vm::Tok::LBrace, "'{'");
        expect(lex, vm::Tok::RBrace, "'}'");
        if (!lex.check(vm::Tok::Eof))
            throw LineError{"unexpected " + vm::Lexer::describe(lex.current()) +
                            " after the registry statement"};
        out.createsRegistry = true;
        return out;
    }
    expect(lex, vm::Tok::LBracket, "'['");
    if (!isQuoted(lex.current()))
        throw LineError{"expected a key in double quotes near " +
                        vm::Lexer::describe(lex.current())};
    out.key = lex.current().text;
    if (!isKeyText(out.key))
        throw LineError{"the key \"" + out.key +
                        "\" is not made of letters, digits and underscores"};
    lex.advance();
    expect(lex, vm::Tok::RBracket, "']'");
    expect(lex, vm::Tok::Assign, "'='");
    // The lexer stays on the value, because its raw spelling is needed below to find where the
    // value ends.
    const vm::Token& value = lex.current();
    if (value.type == vm::Tok::Nil) {
        // assigned no value: the key is absent
    } else if (isQuoted(value)) {
        out.text = value.text;
    } else {
        throw LineError{"expected a text in double quotes or nil for \"" + out.key + "\" near " +
                        vm::Lexer::describe(value)};
    }
    // Whatever follows the value on its line, a comment included, is not the file's form.
    std::string_view rest = source.substr(value.raw.data() + value.raw.size() - source.data());
    if (rest.find_first_not_of(" \t") != std::string_view::npos)
        throw LineError{"unexpected text after the value of \"" + out.key + "\""};
    return out;
}

std::vector<TextLine> readLines(vm::State& S, std::string_view text, const std::string& file) {
    // A UTF-8 byte order mark would otherwise stick to the first line and hide its `texts` or
    // `--`.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<TextLine> lines;
    int number = 0;
    bool assigned = false;
    size_t pos = 0;
    // With `<=` the piece after a final newline is visited as an empty line. For "a\nb" (size 3)
    // `pos` goes 0, 2, 4 and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        // A carriage return left here would count as text after the value, which allows only
        // blanks and tabs.
        if (line.ends_with('\r')) line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line.substr(first).starts_with("--")) continue;
        try {
            TextLine t = readLine(line);
            if (t.createsRegistry && assigned)
                throw LineError{"the registry statement must come before the first text"};
            // A `= nil` line counts as an assignment too. Repeated registry statements pass as
            // long as none follows a key.
            assigned = assigned || !t.createsRegistry;
            t.line = number;
            lines.push_back(std::move(t));
        } catch (const LineError& e) {
            S.error(file + ":line " + std::to_string(number) + ": " + e.message);
        } catch (const vm::SyntaxError& e) {
            S.error(file + ":line " + std::to_string(number) + ": " + e.message);
        }
    }
    return lines;
}

}  // namespace

bool isTextFilePath(std::string_view path) {
    return path.starts_with("localization/");
}

void applyTextFile(vm::State& S, std::string_view text, const std::string& file) {
    std::vector<TextLine> lines = readLines(S, text, file);
    vm::Value texts = S.global("texts");
    for (const TextLine& t : lines) {
        if (t.createsRegistry) {
            // Follows `or`: nil and false are replaced by a new table, while any other value is
            // kept and, unless it is a table, fails the check below.
            if (!texts.truthy()) {
                texts = vm::Value(S.newTable());
                S.setGlobal("texts", texts);
            }
        }
        if (!texts.isTable()) {
            S.error(file + ":line " + std::to_string(t.line) + ": " +
                    (texts.isNil() ? "there is no text registry yet (texts is nil)"
                                   : std::string("texts is a ") + texts.typeName()));
        }
        if (t.createsRegistry) continue;
        // Lines apply in file order, so the last one wins for a repeated key, and a line without a
        // text clears the key.
        texts.table()->rawset(S.str(t.key), t.text ? vm::Value(S.str(*t.text)) : vm::Value());
    }
}

}  // namespace engine
