// The evaluator: compiles expression texts and short function bodies of the data language and
// runs them over the state's values, with only the state's globals and the chunk's arguments in
// scope. No files, no programs, no loading of code.
#pragma once

#include <string>
#include <string_view>

#include "vm/State.h"

namespace vm {

// Compiles `source` as a chunk (a block of statements; its `...` are the call's arguments) into a
// function. Compiled texts are cached per state, so the same text compiles once. Gives null when
// the text does not compile; `error` says why ("[chunk]:L: message").
//
// Running it raises ScriptError on a fault ("attempt to index global 'level' (a nil value)"),
// past 200 nested script calls ("stack overflow") and past the state's step budget of one
// outermost call (`State::evalBudget.maxSteps`: "script ran too long").
Function* compileChunk(State& S, std::string_view source, std::string* error = nullptr);

// The longest text a script may build, by `..` or by the text functions.
inline constexpr size_t kMaxTextBytes = 16u << 20;

// Charges `steps` to the budget of the script call under way ("script ran too long" past it);
// outside a script call, C++ code is not counted.
void chargeSteps(State& S, uint64_t steps);

// A text a script built, interned: refused past kMaxTextBytes ("resulting string too large"),
// and charged to the budget by its length, so what a loop can build stays bounded.
Value builtText(State& S, std::string_view text);
// Raises the same error when a text of `bytes` would be too large, before it is built.
void checkTextSize(State& S, size_t bytes);

// Calls a value as the evaluator does: a function, or a table whose class link has a `__call`
// function of its own (called with the table first).
Values callValue(State& S, Value f, Args args);
bool isCallable(State& S, Value v);

}  // namespace vm
