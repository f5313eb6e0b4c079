// script/Utils: printTable, a debug dump of a table.
#include <set>
#include <string>

#include "engine/Modules.h"
#include "engine/Print.h"

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Dumps a value; `seen` holds the text forms already dumped, which ends shared and cyclic tables.
void dump(State& S, Value v, const std::string& indent, std::set<std::string>& seen) {
    // The text form serves as the identity in `seen`, for plain values as well as tables.
    std::string text = S.toString(v);
    // Marked before its fields are walked, so a table that contains itself is printed as a starred
    // line instead of recursing forever.
    if (!seen.insert(text).second) {
        engine::printLine(S, indent + "*" + text);
        return;
    }
    Table* t = v.table();
    if (!t) {
        engine::printLine(S, indent + text);
        return;
    }
    t->forEach([&](Value k, Value val) {
        std::string key = S.toString(k);
        std::string head = indent + "[" + key + "] => ";
        if (val.isTable()) {
            engine::printLine(S, head + text + " {");
            // The head is the key plus 6 characters, so the closing brace lines up with the text
            // after the arrow and the fields sit 2 further in. For the key `pos` that is 9 and 11
            // spaces.
            dump(S, val, indent + std::string(key.size() + 8, ' '), seen);
            engine::printLine(S, indent + std::string(key.size() + 6, ' ') + "}");
        } else if (val.isString()) {
            engine::printLine(S, head + "\"" + std::string(val.str()) + "\"");
        } else {
            engine::printLine(S, head + S.toString(val));
        }
    });
}

Values printTable(State& S, Args a) {
    Value v = vm::arg(a, 0);
    // Fresh for every call, so one dump does not shorten the next.
    std::set<std::string> seen;
    if (v.isTable()) {
        engine::printLine(S, "### Start print table " + S.concatText(vm::arg(a, 1)) + " ###");
        engine::printLine(S, S.toString(v) + " {");
        dump(S, v, "  ", seen);
        engine::printLine(S, "}");
    } else {
        // With `seen` still empty, this prints the value on a single line.
        dump(S, v, "  ", seen);
        // Reported, not raised: the dump still ends with its closing lines.
        engine::printLine(S, "You are trying print a table that isn't table");
    }
    engine::printLine(S, "### End print table ###");
    engine::printLine(S, "");
    return {};
}

engine::CodeModule registration("script/Utils", [](State& S, Args) {
    S.setGlobal("printTable", S.fn("printTable", printTable));
    return Values();
});

}  // namespace
