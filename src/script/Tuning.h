// script/Tuning: the tuning tables of a level (data in data/script/TuningData.lua) and what is
// built on them: the completed character types.
#pragma once

#include "vm/State.h"

namespace script {

// Completes every entry of `types` from the level description: `defaultSection` from the
// entry's `baseAnimation`, the position of `default` from `initPos`, then the fields of the tip
// class and of the patience class the entry names (a patience field wins over a tip field of
// the same name; sub-tables are shared, not copied). A class number the description lacks is an
// error naming the entry.
void completeCharacterTypes(vm::State& S, vm::Table* types, vm::Table* levelDesc);

}  // namespace script
