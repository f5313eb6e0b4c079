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

// A product shown on a tray: the products stand in a row above their carrier, the first at the
// carrier's point moved `kTrayProductRise` up, each next one `kTrayProductStep` to the right,
// each in a slot `kTrayProductStep` wide and high around its point.
constexpr double kTrayProductStep = 40;
constexpr double kTrayProductRise = 120;
struct TrayProduct {
    Table* tray = nullptr;
    Table* product = nullptr;
};
// Where the product at `slot` (from 0) of a carried tray is shown; false for a tray no node
// carries.
bool trayProductPoint(Table* tray, double slot, double& x, double& y);
// The product of a tray of the running level whose slot holds the point, or none.
TrayProduct trayProductAt(Engine& e, double x, double y);
// The player takes a product off its tray: the level's `onRemoveProductFromTray(tray, product)`
// hears it (its source may take it back); a product nobody took back is thrown away.
void takeOffTray(Engine& e, TrayProduct taken);

// Registers `setupProductChoiceEffects` on `Level`. Runs after `Level` is registered.
void registerProductEffects(Engine& e);

// The effect that goes with a product's button image ("button" followed by `product`) in the
// product group `group` (`productGroups`) of the player's current episode; nil when the
// episode, the group, the image or its effect is missing.
Value productEffect(vm::State& S, std::string_view product, std::string_view group);

// How long a thrown copy flies, in ms, when the sprite has no `throwDuration` above 0.
constexpr double kThrowFlightMs = 400;

}  // namespace platform
