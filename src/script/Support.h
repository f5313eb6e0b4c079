// Small helpers the game-layer modules share.
#pragma once

#include <string>
#include <string_view>

#include "vm/State.h"

namespace script {

// The table a method was called on; raises "<op> must be called on <what>" otherwise.
inline vm::Table* selfArg(vm::State& S, vm::Args a, std::string_view op, std::string_view what) {
    vm::Table* self = vm::arg(a, 0).table();
    if (!self) S.error(std::string(op) + " must be called on " + std::string(what));
    return self;
}

// The running level, or null.
inline vm::Table* levelOf(vm::State& S) {
    return S.global("level").table();
}

inline bool hasMethod(const vm::Table* t, std::string_view name) {
    return t && t->get(name).isFunction();
}

}  // namespace script
