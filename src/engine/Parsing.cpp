#include <exception>
#include <new>

#include "engine/Runtime.h"
#include "vm/Evaluator.h"

namespace engine {

namespace {

// The value of `text` read as an expression, with `extra` as the chunk's `...`; nothing when it
// does not compile or its run fails.
vm::Values parseText(vm::State& S, const std::string& text, vm::Args extra) {
    vm::Function* f = vm::compileChunk(S, "return " + text);
    if (!f) return {};
    try {
        vm::Values r = f->call(extra);
        if (r.empty()) return {};
        return vm::Values(r.first());
    } catch (const std::bad_alloc&) {
        throw;  // running out of memory ends the program, never one text
    } catch (const std::exception&) {
        return {};  // a protected run: whatever went wrong, the text gives nothing
    }
}

vm::Args extraOf(vm::Args a) {
    return a.size() > 1 ? a.subspan(1) : vm::Args();
}

}  // namespace

void openParsing(vm::State& S) {
    S.setGlobal("tryParse", S.fn("tryParse", [](vm::State& S, vm::Args a) {
        std::string text;
        try {
            text = S.toString(vm::arg(a, 0));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            return vm::Values();  // a failing __tostring
        }
        return parseText(S, text, extraOf(a));
    }));
    S.setGlobal("tryParseAsTable", S.fn("tryParseAsTable", [](vm::State& S, vm::Args a) {
        vm::Value v = vm::arg(a, 0);
        if (!v.isString()) return vm::Values(v);
        std::string text(v.str());
        if (text.find('{') != 0) text = "{" + text + "}";
        return parseText(S, text, extraOf(a));
    }));
}

}  // namespace engine
