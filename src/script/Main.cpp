// script/Main: the room-file loader and the indented debug-print family.
#include <string>

#include "engine/Modules.h"
#include "engine/Print.h"

namespace {

using vm::Args;
using vm::State;
using vm::Value;
using vm::Values;

std::string pending(State& S) {
    return std::string(S.global("pppp").str());
}

// Each value gets a leading space, so a line never starts flush with its tabs. The first nil ends
// the line: values 1, nil, 3 add only " 1".
void append(State& S, Args a) {
    std::string line = pending(S);
    for (const Value& v : a) {
        if (v.isNil()) break;
        line += " " + S.toString(v);
    }
    S.setGlobal("pppp", S.str(line));
}

// Writes the pending line with the nesting count's tabs when the switch is on. With the switch
// off the line is dropped, so traces left in hot code never pile up text.
void flush(State& S) {
    std::string line = pending(S);
    // With nothing pending no output is made, so a second flush in a row prints no blank line.
    if (line.empty()) return;
    if (S.global("DO_PR").truthy()) {
        // More pd than pi calls take the count below 0; unclamped, a negative depth would become a
        // huge string length.
        int depth = static_cast<int>(S.global("pppn").number());
        engine::printLine(S, std::string(depth > 0 ? depth : 0, '\t') + line);
    }
    S.setGlobal("pppp", S.str(""));
}

void nest(State& S, int by) {
    S.setGlobal("pppn", Value(S.global("pppn").number() + by));
}

void define(State& S, const char* name, vm::Native f) {
    S.setGlobal(name, S.fn(name, std::move(f)));
}

Values mainModule(State& S, Args) {
    define(S, "doRoomFiles", [](State& S, Args a) {
        std::string room = S.concatText(vm::arg(a, 0));
        Value dofile = S.global("dofile");
        // The room's own file runs before its defaults, so the defaults file sees the globals the
        // room has set.
        S.call(dofile, {S.str("script/rooms/" + room)});
        S.call(dofile, {S.str("script/rooms/defaults/" + room + "_defaults")});
        return Values();
    });
    define(S, "ts", [](State& S, Args a) { return Values(S.str(S.toString(vm::arg(a, 0)))); });

    S.setGlobal("pppp", S.str(""));
    S.setGlobal("pppn", Value(0));
    S.setGlobal("DO_PR", Value(false));
    define(S, "pr", [](State& S, Args a) {
        append(S, a);
        return Values();
    });
    define(S, "pf", [](State& S, Args) {
        flush(S);
        return Values();
    });
    // The flush comes before the count rises: older text prints at the old depth, the new text one
    // tab deeper.
    define(S, "pi", [](State& S, Args a) {
        flush(S);
        nest(S, 1);
        append(S, a);
        return Values();
    });
    // Text is added and printed before the count drops, so the closing line keeps the inner depth.
    define(S, "pd", [](State& S, Args a) {
        append(S, a);
        flush(S);
        nest(S, -1);
        return Values();
    });
    // Looks up pi and pd at call time, so replacing those globals changes pb too. From count 0 its
    // text prints with one tab and the count returns to 0.
    define(S, "pb", [](State& S, Args a) {
        S.call(S.global("pi"), a);
        S.call(S.global("pd"), {});
        return Values();
    });
    define(S, "pe", [](State& S, Args a) {
        append(S, a);
        flush(S);
        return Values();
    });
    define(S, "pn", [](State& S, Args a) {
        flush(S);
        append(S, a);
        return Values();
    });
    define(S, "pl", [](State& S, Args a) {
        flush(S);
        append(S, a);
        flush(S);
        return Values();
    });
    return {};
}

engine::CodeModule registration("script/Main", mainModule);

}  // namespace
