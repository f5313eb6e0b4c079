// What the events whose targets carry orders share: the hooks they install on their targets,
// the end of their cutscenes, and the timed orders of the serve and table order events (the choice of the
// next target, the order drawn from a product pool, the work at a target and the counting of a
// delivery).
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "script/events/EventSupport.h"
#include "vm/State.h"

namespace script::events {

// The event's optional hook, called on the event with the arguments.
vm::Values eventHook(vm::State& S, vm::Table* event, std::string_view name,
                     std::initializer_list<vm::Value> args);

// A hook for an object: called with the object, it calls the running event's `method` with the
// object and the hook's further arguments.
vm::Value installedHook(vm::State& S, std::string_view method);

// An item whose object is still a name once the items are resolved stops the set-up.
void requireObject(vm::State& S, vm::Table* item);

// Runs `fn` once the animation `root` has ended; without a root (or one that offers no end
// step) an empty engine animation stands in.
void atEndOf(vm::State& S, vm::Value root, vm::Value fn);

// Where an object's floaters start: its `floaterPosition` (a point, or a method giving one),
// else its own position.
void floaterPointOf(vm::State& S, vm::Table* obj, double& x, double& y);

// ---- timed orders (serve and table order events) ----

// Resolves an item's own settings from the event's, makes the target's order and installs the
// work hooks; the caller gives the step count.
void setUpTimedItem(vm::State& S, vm::Table* event, vm::Table* item, double stepsPerOrder);

// The target that gets the next order, or null: items not done, with an order and orders left
// (`accepts` may rule out more), the empty ones first when the event says so, shuffled when it
// says so.
template <typename F>
vm::Table* nextCandidate(vm::State& S, vm::Table* event, F accepts);
vm::Table* chooseCandidate(vm::State& S, vm::Table* event, std::vector<vm::Table*> candidates);

// Draws an order into the item's order from its product pool, within the caps.
void drawOrder(vm::State& S, vm::Table* event, vm::Table* item);

// The work start at a target (no tray test); false keeps the work from starting.
vm::Values timedWorkStart(vm::State& S, vm::Table* event, vm::Table* target, vm::Table* task);

// The work finish at a target up to its score: the delivery from the tray with the item as
// owner, the balloon, the next order allowed, the worker's rest pose and the floater. Gives the
// number of products delivered; `emptied` tells whether the order has nothing left.
double timedWorkFinish(vm::State& S, vm::Table* event, vm::Table* target, vm::Table* task,
                       bool& emptied);

// The count of a delivery reported by the level: one step per product for an item of the event.
void countDelivery(vm::State& S, vm::Table* event, vm::Value order, vm::Value names,
                   vm::Value owner);

// The base's decals, then the target's balloon and the item's order.
void removeTimedDecals(vm::State& S, vm::Table* event, vm::Table* item, vm::Args a);

// The consume animation of the first delivered product, else `fallback`.
void setConsumeAnimation(vm::State& S, vm::Value names, vm::Table* item, const char* fallback);

// Calls the item's hook `name`, each associated object's (given the item) and then the event's
// `eventName` (given the item), each with `more` after.
void tellItemHooks(vm::State& S, vm::Table* event, vm::Table* item, std::string_view name,
                   std::string_view eventName, std::initializer_list<vm::Value> more);

template <typename F>
vm::Table* nextCandidate(vm::State& S, vm::Table* event, F accepts) {
    std::vector<vm::Table*> list;
    eachItem(event, [&](vm::Table* item) {
        if (item->get("done"_key).truthy() || !item->get("order"_key).isTable()) return;
        if (item->get("numOrdersToDo"_key).numberOr(0) <= 0 || !accepts(item)) return;
        list.push_back(item);
    });
    return chooseCandidate(S, event, std::move(list));
}

}  // namespace script::events
