// The engine stand-in's level runtime: the engine classes `Level` and `PimLevel`, the level
// built from its description, the hook driver, the shift clock and score, and the trigger
// system that fires the spawn table's entries.
#pragma once

#include <cstdint>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Where a level stands in its life; a shift starts once and ends once.
enum class ShiftPhase {
    Waiting,    // built and initialised, shift not started
    Running,    // the shift clock runs and the trigger system fires
    Finishing,  // the post-shift chain runs
    Closed,     // the level has ended (onLevelEnd sent)
};

// Registers `Level`, `PimLevel`, `TriggerSystem` and `Tray` (the characters are in Objects).
void registerLevelClasses(Engine& e);

// Builds the running level from a level description: every key of `desc` lands on the level
// (descriptor copying), then the game layer, the hero (`desc.hero`, a character descriptor),
// the level objects (`desc.objects`, descriptors) and the trigger system. Sets the globals
// `level`, `hero` (when there is one) and `player` (a minimal profile, when none exists).
Table* buildLevel(Engine& e, Table* desc);

// Drives a built level: preInitializeLevel, initializeLevel, onLevelInitialized,
// onProductsInitialized, then the shift start unless `autoStartShift` is false.
void startLevel(Engine& e, Table* level);

// One frame of the level: `onTick` on its nodes and on the event (a node without `onTick` gets its
// class's own per-frame `tick`), the shift clock (the shift
// ends once `values.shiftDuration` ms have run) and the trigger system.
void tickLevel(Engine& e, Table* level, double ms);

// The phase of a level built by buildLevel; Closed for anything else.
ShiftPhase shiftPhase(Table* level);

// Milliseconds the shift has run so far.
double shiftElapsed(Table* level);

}  // namespace platform
