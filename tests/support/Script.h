// Runs script text in a state: how tests write the game's script code.
#pragma once

#include <stdexcept>
#include <string>

#include "vm/Evaluator.h"
#include "vm/State.h"

namespace testsupport {

// Compiles and runs a chunk, giving its first result; a text that does not compile throws.
inline vm::Value runScript(vm::State& S, const std::string& src) {
    std::string error;
    vm::Function* f = vm::compileChunk(S, src, &error);
    if (!f) throw std::runtime_error(error);
    return S.call(vm::Value(f), {}).first();
}

}  // namespace testsupport
