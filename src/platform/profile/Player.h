// The player profile of the engine stand-in: `Player` and `PimPlayer`, whose one instance is
// the global `player`: progress, bought upgrade groups and their effect on the value lookup,
// choices, album moments and found mice.
#pragma once

#include <string>
#include <vector>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Registers `Player` (over `ScriptObject`) and `PimPlayer` (over `Player`).
void registerPlayerClasses(Engine& e);

// A fresh `PimPlayer` with a new profile's progress: episode 1, shift 1, nothing bought.
Table* newPlayer(Engine& e);

// The profile as the engine keeps it outside any script state, so that it outlives the state a
// level played in: the own fields of `player` that are data (booleans, numbers, texts and tables
// of them, in their order). Functions, engine objects, a table met again inside itself and
// tables nested deeper than a save goes (200 levels) are left out.
struct KeptProfile {
    struct Item {
        vm::Type type = vm::Type::Nil;
        bool boolean = false;
        double number = 0;
        std::string text;
        std::vector<Item> keys, values;  // a table's pairs
    };
    Item fields;
};
KeptProfile keepProfile(vm::State& S);
// Puts a kept profile's fields on the global `player` of a fresh state.
void restoreProfile(vm::State& S, const KeptProfile& kept);

// Applies the upgrade groups the player bought to `value`, the value of `field` on `obj` as
// read: an entry of a group's `values` whose `id` is the field and whose `object` names the
// object replaces it; an entry of `valueMultipliers` multiplies it (numbers only). An entry
// without `object` is the level's own value; "hero" is the protagonist, "cleaner" and
// "restocker" the helpers of that `helperType`, any other name the object of that name.
// Replacements come first; `multiply` then gets the product of the multipliers (1 without).
Value replaceByUpgrades(vm::State& S, Table* obj, Value field, Value value);
double upgradeMultiplier(vm::State& S, Table* obj, Value field);

// Writes the level values that the bought groups set (entries of `values` without an `object`)
// into the level description's `values`, so what reads them there sees the purchase.
void writeLevelValueUpgrades(vm::State& S, Table* desc);

}  // namespace platform
