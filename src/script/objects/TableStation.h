// What the interactive tables share: the seated group, its patients, the eating phase held open
// and the frame of a phase's clock.
#pragma once

#include <functional>

#include "script/Support.h"

namespace script::stations {

// An eating time that never ends by itself: the station ends the phase.
constexpr double kHeldOpenMs = 999999;

// The table's group, unless it has none or it is gone.
inline vm::Table* groupOf(vm::Table* self) {
    vm::Table* g = self->get("group"_key).table();
    return gone(g) ? nullptr : g;
}

// The method as the plain table has it: the base step of a station's override.
inline vm::Values tableStep(vm::State& S, const char* name, vm::Args a) {
    return baseCall(S, "Table", name, a);
}

// Each live patient of the group, in order.
inline void eachCustomer(vm::Table* group, const std::function<void(vm::Table*)>& f) {
    vm::Table* customers = group ? group->get("customers"_key).table() : nullptr;
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        vm::Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        if (!gone(c)) f(c);
    }
}

// Sets the group's eating timer to `ms`.
inline void setEatingTime(vm::Table* group, double ms) {
    vm::Table* timer = group ? group->get("stateTimer"_key).table() : nullptr;
    if (timer) timer->set("duration"_key, vm::Value(ms));
}

// Plays the sample when one is named.
inline void playSound(vm::Table* self, vm::Value sound) {
    if (!sound.isNil()) self->call("playSample"_key, sound);
}

// A phase clock: adds `ms` to `totalTime` and answers the new total.
inline double countTime(vm::Table* self, double ms) {
    double total = self->get("totalTime"_key).numberOr(0) + ms;
    self->set("totalTime"_key, vm::Value(total));
    return total;
}

}  // namespace script::stations
