// Styles from the engine's registry `setups`, applied to a node as it is built.
#pragma once

#include "vm/State.h"

namespace platform {

// Gives `node` the fields of the styles its descriptor names, wherever the descriptor has no
// field of that key: first `style` (a style table, or the name of one), then `setup` (the name
// of a dialog style). A name that `setups` lacks is an error naming it.
void applyStyles(vm::State& S, vm::Table* node, vm::Table* desc);

}  // namespace platform
