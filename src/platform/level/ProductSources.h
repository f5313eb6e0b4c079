// The engine side of product sources and trays: the four source states and their timers, the
// stock and the shown stock, the thrown copy of a sprite, and the tray of a character with its
// products and, per actor, the compound in progress.
#pragma once

#include <string_view>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Registers the engine class `IngredientButton` (over `Object`) with its state, timer and stock
// operations, and `throwCopy` on `Sprite`. Runs after `Object` is registered.
void registerProductSourceClass(Engine& e);

// Registers the engine class `Tray` (over `Sprite`), and `isValidProduct` and
// `isValidProductOrStart` on `Level`. Runs after `Level` is registered.
void registerTrayClass(Engine& e);

// Registers `setupProductChoiceEffects` on `Level`. Runs after `Level` is registered.
void registerProductEffects(Engine& e);

// The effect that goes with a product's button image ("button" followed by `product`) in the
// product group `group` (`productGroups`) of the player's current episode; nil when the
// episode, the group, the image or its effect is missing.
Value productEffect(vm::State& S, std::string_view product, std::string_view group);

// How long a thrown copy flies, in ms, when the sprite has no `throwDuration` above 0.
constexpr double kThrowFlightMs = 400;

}  // namespace platform
