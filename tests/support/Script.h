// Runs script text in a state: how tests write the game's script code.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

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

// Runs a chunk as a test step: a text that does not compile or raises fails the test.
inline void runStep(vm::State& S, std::string_view src) {
    std::string error;
    vm::Function* f = vm::compileChunk(S, src, &error);
    ASSERT_NE(f, nullptr) << error;
    vm::State::Protected p = S.pcall(vm::Value(f), {});
    ASSERT_TRUE(p.ok) << p.error;
}

// The value of an expression; one that does not compile fails the test and gives nil.
inline vm::Value evalStep(vm::State& S, const std::string& expr) {
    vm::Function* f = vm::compileChunk(S, "return " + expr);
    EXPECT_NE(f, nullptr) << expr;
    return f ? S.call(vm::Value(f), {}).first() : vm::Value();
}

}  // namespace testsupport
