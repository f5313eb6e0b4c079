// The engine's customer groups and the plate-state side of tables: a group looks out for a free
// table of its place, walks there, thinks, orders and waits with draining mood hearts, takes
// deliveries, eats, pays and leaves; the table follows with "empty", "occupied", "busy" and
// "dirty", and a finished work on a dirty table cleans it.
#pragma once

#include "vm/State.h"

namespace platform {

class Engine;

// Registers `CustomerGroup` (over `GameNode`) with its per-frame `tick`, and adds the engine's
// plate-state operations to `Table`. Runs after `Table` is registered.
void registerCustomerGroupClass(Engine& e);

// The largest group the place can take now (the level's `maxGroupSizeForHandler`): the seats of
// the largest free table of that place not held for a reservation, leaving the free tables that
// groups still looking out will take; with every table taken, the largest table's seats when
// the level has a waiting zone, else 0. A place no table serves is bounded only by its sizes in
// `groupSizeChances`.
double placeRoom(vm::State& S, vm::Value place);

// The table's chairs, made on first use (see CustomerGroups.cpp): `Chair` nodes beside it.
vm::Table* chairsOf(vm::State& S, vm::Table* table);

// A further order of one product for a group that has eaten at its station: the group asks for
// it in the state it is in, and its delivery starts the eating phase again.
void secondOrder(vm::State& S, vm::Table* group, vm::Value product);

// How long one mood heart lasts when neither the group nor the level says (ms).
constexpr double kDefaultHeartMs = 5000;

}  // namespace platform
