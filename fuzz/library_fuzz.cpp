// Arbitrary chunks over the runtime library every script state starts with: the string and
// pattern functions, the table functions, the base and math functions, run through the
// evaluator. Every run must end (budget, depth, text cap) without crashing or leaking; nothing
// that reaches a file is left in the world.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ClassSystem.h"
#include "engine/Runtime.h"
#include "vm/Evaluator.h"

namespace {

using vm::Args;
using vm::State;
using vm::Value;
using vm::Values;

void closeFiles(State& S) {
    for (const char* name : {"saveStringToFile", "serializeTable", "serializeTableReturnStyle",
                             "dofile", "script_loadfile"})
        S.setGlobal(name, Value());
    for (const char* name : {"loadfile", "create_file_path"})
        engine::wm(S)->rawset(name, Value());
    S.setGlobal("print", S.fn("print", [](State&, Args) { return Values(); }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    State S;
    engine::openRuntime(S);
    closeFiles(S);
    S.evalBudget.maxSteps = 200000;  // keeps each input short
    vm::Function* f = vm::compileChunk(S, source);
    if (!f) return 0;
    try {
        Values r = f->call({});
        if (r.first().isFunction()) vm::callValue(S, r.first(), {});
    } catch (const vm::ScriptError&) {
    }
    if (S.evalBudget.depth != 0) __builtin_trap();
    return 0;
}
