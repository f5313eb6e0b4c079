// Level objects of the engine stand-in: `SpriteExt` → `Object` → `Character` and the engine
// classes over them, the engine's defaults of the work cycle, the value lookup with upgrades,
// speech balloons' engine side and the hint system.
#pragma once

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Registers SpriteExt, Object, IngredientButton, Table, Character, PimCharacter,
// StationaryCharacter, Customer, CustomerGroup, TypeLabel and BalloonDialog, and makes the global
// `hints`. Runs after the node classes.
void registerObjectClasses(Engine& e);

// The value of `field` on `obj` (`dflt` when it has none) with the bought upgrades applied: a
// replacing upgrade first (see replaceByUpgrades), then the object's own
// `valueMultipliers[field]` and `valueAdders[field]`, then the bought multipliers. A value that
// is not a number is answered as it is.
Value calcValue(vm::State& S, Table* obj, Value field, Value dflt);

// Where a character stands to work on `obj`: its `workPos` {x, y}, else its own position.
bool workPosOf(Table* obj, double& x, double& y);

// Whether the node takes clicks: its `clickable`, else its class default (objects and buttons
// do, characters and plain sprites do not).
bool isClickable(Table* node);

}  // namespace platform
