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

// Calls a value as the evaluator does: a function, or a table whose class link has a `__call`
// function of its own (called with the table first).
Values callValue(State& S, Value f, Args args);
bool isCallable(State& S, Value v);

}  // namespace vm
