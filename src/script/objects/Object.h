// The level object's module pieces that live in their own files.
#pragma once

#include "vm/State.h"

namespace script {

// Speech balloons: the balloon operations of `Object` and the global `toPoint`.
void defineSpeechBalloons(vm::State& S, vm::Table* objectClass);

}  // namespace script
