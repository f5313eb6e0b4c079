// Printing from the runtime goes through the state's global `print`, which the engine owns.
#pragma once

#include <string_view>

#include "vm/State.h"

namespace engine {

void printLine(vm::State& S, std::string_view text);

}  // namespace engine
