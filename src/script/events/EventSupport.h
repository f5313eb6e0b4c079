// What the level event and its event types share: items and their objects, the challenge
// manager and the event's sounds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/ClassSystem.h"
#include "script/Support.h"
#include "vm/State.h"

namespace script::events {

// An engine object (a node of the level), as against a plain record.
inline bool isObject(vm::Value v) {
    return v.isTable() && v.table()->native() != nullptr;
}

inline vm::Table* objOf(vm::Table* item) {
    vm::Value o = item ? item->get("obj"_key) : vm::Value();
    return isObject(o) ? o.table() : nullptr;
}

template <typename F>
void eachItem(vm::Table* self, F f) {
    vm::Table* items = self->get("items"_key).table();
    if (!items) return;
    for (size_t i = 1; i <= items->length(); ++i)
        if (vm::Table* item = items->rawgeti(static_cast<int64_t>(i)).table()) f(item);
}

// The running event (hooks an event installs on an object reach it through the global).
inline vm::Table* eventOf(vm::State& S) {
    return S.global("event").table();
}

inline vm::Table* challengeManager(vm::State& S) {
    vm::Table* level = levelOf(S);
    return level ? level->get("challengeManager"_key).table() : nullptr;
}

// A sound of the event itself, played on no sprite.
inline void playEventSound(vm::State& S, std::string_view id) {
    if (vm::Table* se = engine::getClass(S, "SpriteExt"_key))
        if (callable(se->get("playSample"_key)))
            callWith(S, se->get("playSample"_key), {vm::Value(), S.str(id)});
}

}  // namespace script::events
