// The level description as the engine reads it: checked when a level loads, so data of the
// wrong form fails with a message naming its file and key instead of playing a silent shift.
#pragma once

#include <string>

#include "vm/State.h"

namespace platform {

// The longest shift the engine plays: a day, in milliseconds.
inline constexpr double kMaxShiftDurationMs = 24.0 * 60 * 60 * 1000;

// Raises "<file>: levelDesc.<key> must be ..., not <value>" for the first key of the wrong form:
// `values`, `trigger`, `triggers`, `objects`, `entrances`, `exits`, `hero` and `eventDesc` are
// tables where given, the shift's `values.shiftDuration` is a finite number from 0 to a day, and
// each spawn entry of the trigger list is a table with a trigger name and a finite delay of at
// least 0 where it gives one.
void checkLevelDescription(vm::State& S, vm::Table* desc, const std::string& file);

}  // namespace platform
