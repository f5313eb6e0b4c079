// Script methods on the engine's base classes: descriptor copying, tree traversal, the
// animation-step builder and the repeating timer; shortcuts to the engine classes in `WM`.
#pragma once

#include "vm/State.h"

namespace engine {

// Runs after the engine has registered its classes; raises when one is missing.
void openObjectExtensions(vm::State& S);

// Puts a descriptor's fields onto the object the engine builds from it.
void copySetupTable(vm::State& S, vm::Table* obj, vm::Table* desc);

}  // namespace engine
