// What the gesture mechanics (tap, hold, rub, circle, drag, range) share over their base,
// `SpecialStationGesture`.
#pragma once

#include <string_view>

#include "script/Support.h"
#include "vm/State.h"

namespace script::gesture {

// The gesture base's own method `name`, called with the mechanic's arguments.
inline vm::Values base(vm::State& S, std::string_view name, vm::Args a) {
    return baseCall(S, "SpecialStationGesture", name, a);
}

// The state the mechanic is in (`actualState`); read several times a frame.
[[gnu::always_inline]] inline double state(const vm::Table* self) {
    return number(self, "actualState"_key);
}

inline void setScale(vm::Table* node, double scale) {
    if (!node) return;
    node->set("scaleX"_key, vm::Value(scale));
    node->set("scaleY"_key, vm::Value(scale));
}

// A mechanic its station shows: with its appear animation when animated, else at full size and
// alpha at once, waiting in `waiting`.
inline void appear(vm::Table* self, bool animated, double waiting) {
    if (animated) {
        self->call("playShowGraphicAnimation"_key);
        return;
    }
    setScale(self, 1);
    self->set("alpha"_key, vm::Value(1));
    self->call("setState"_key, vm::Value(waiting));
}

}  // namespace script::gesture
