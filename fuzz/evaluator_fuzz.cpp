// Arbitrary chunks for the evaluator, in a small world like the game's: a level object with a
// getter and methods, a callable table, iterators, error and pcall, and tryParse. Every input
// must compile or be refused, and every run must end (budget, depth) without crashing or leaking.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "vm/Evaluator.h"

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

void openWorld(State& S) {
    engine::openParsing(S);
    S.setGlobal("error", S.fn("error", [](State&, Args a) -> Values {
        throw vm::ScriptError("error", vm::arg(a, 0));
    }));
    S.setGlobal("pcall", S.fn("pcall", [](State& S, Args a) -> Values {
        try {
            Values r = vm::callValue(S, vm::arg(a, 0), a.empty() ? Args() : a.subspan(1));
            Values out{Value(true)};
            for (const Value& v : r)
                out.push(v);
            return out;
        } catch (const vm::ScriptError& e) {
            return {Value(false), e.value()};
        }
    }));
    S.setGlobal("next", S.fn("next", [](State& S, Args a) -> Values {
        Table* t = vm::arg(a, 0).table();
        if (!t) S.error("bad argument #1 to 'next' (table expected)");
        size_t cursor = 0;
        Value k, v;
        Value after = vm::arg(a, 1);
        if (!after.isNil()) {
            while (t->next(cursor, k, v) && k != after) {
            }
        }
        if (t->next(cursor, k, v)) return {k, v};
        return Values(Value());
    }));
    S.setGlobal("pairs", S.fn("pairs", [](State& S, Args a) {
        return Values{S.global("next"), vm::arg(a, 0), Value()};
    }));

    Table* cls = S.newTable();
    Table* getters = S.newTable();
    getters->rawset("x", S.fn("getX", [](State&, Args) { return Values(Value(42)); }));
    Table* setters = S.newTable();
    setters->rawset("y", S.fn("setY", [](State&, Args) { return Values(); }));
    cls->rawset("fireTrigger",
                S.fn("fireTrigger", [](State&, Args a) { return Values(vm::arg(a, 1)); }));
    cls->rawset("__call", S.fn("__call", [](State&, Args a) { return Values(vm::arg(a, 1)); }));
    auto binding = std::make_unique<vm::ClassBinding>();
    binding->chain = {cls};
    binding->getters = {getters};
    binding->setters = {setters};
    cls->setBinding(std::move(binding));
    Table* level = S.newTable();
    level->setMeta(cls);
    level->rawset("tutorialActive", Value(true));
    S.setGlobal("level", Value(level));
    S.setGlobal("callback", S.fn("callback", [](State& S, Args a) {
        return vm::callValue(S, vm::arg(a, 0), a.empty() ? Args() : a.subspan(1));
    }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    State S;
    S.evalBudget.maxSteps = 200000;  // keeps each input short
    openWorld(S);
    std::string error;
    vm::Function* f = vm::compileChunk(S, source, &error);
    if (!f) {
        if (error.rfind("[chunk]:", 0) != 0) __builtin_trap();
        return 0;
    }
    Value args[] = {S.str("arg"), Value(2)};
    try {
        Values r = f->call(Args(args, 2));
        // A function it gives is run once too, as tryParse's callers do.
        if (r.first().isFunction()) vm::callValue(S, r.first(), {});
    } catch (const vm::ScriptError&) {
    }
    if (S.evalBudget.depth != 0) __builtin_trap();
    return 0;
}
