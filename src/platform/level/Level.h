// The engine stand-in's level runtime: the engine classes `Level` and `PimLevel`, the level
// built from its description, the hook driver, the shift clock and score, and the trigger
// system that fires the spawn table's entries.
#pragma once

#include <cstdint>
#include <vector>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// The trays the level's characters carry (live ones), in the order they were made.
std::vector<Table*> levelTrays(Table* level);

// Where a level stands in its life; a shift starts once and ends once.
enum class ShiftPhase {
    Waiting,    // built and initialised, shift not started
    Running,    // the shift clock runs and the trigger system fires
    Finishing,  // the post-shift chain runs
    Closed,     // the level has ended (onLevelEnd sent)
};

// Registers `Level`, `PimLevel`, `TriggerSystem`, `Tray` and `ChallengeManager` (the
// characters are in Objects).
void registerLevelClasses(Engine& e);

// Registers `ChallengeManager` (over `ScriptObject`): each call the game makes on it (the
// events' `setupEventChallenge(goal, counted)`, `onEventProgress(fraction)`,
// `onEventCompleted`, `onEventFailed`, `onMouseFound(mouse)`, and the shift's reports from
// sources, tables and helpers) records "challenge" "<call> <arguments>" and answers
// `answers[<call>]`; the goal, `counted`, `progress`, `completed`, `failed` and `miceFound` stay
// on the manager.
void registerChallengeManagerClass(Engine& e);
// A challenge manager with no answers set.
Table* newChallengeManager(Engine& e);

// Builds the running level from a level description: every key of `desc` lands on the level
// (descriptor copying), then the game layer, the hero (`desc.hero`, a character descriptor),
// the level objects (`desc.objects`, descriptors) and the trigger system. Sets the globals
// `level`, `hero` (when there is one) and `player` (a new profile, when none exists), and gives
// the level a challenge manager (`challengeManager`) unless the description has one.
Table* buildLevel(Engine& e, Table* desc);

// Drives a built level: preInitializeLevel, initializeLevel, onLevelInitialized,
// onProductsInitialized, then the shift start unless `autoStartShift` is false.
void startLevel(Engine& e, Table* level);

// One frame of the level: `onTick` on its nodes and on the event (a node without `onTick` gets its
// class's own per-frame `tick`), also after the level's end until the level is removed; while
// the shift runs, the shift clock (the shift ends once `values.shiftDuration` ms have run) and
// the trigger system.
void tickLevel(Engine& e, Table* level, double ms);

// The phase of a level built by buildLevel; Closed for anything else.
ShiftPhase shiftPhase(Table* level);

// Milliseconds the shift has run so far.
double shiftElapsed(Table* level);

}  // namespace platform
