// The calls, animations and waits an event's character queues on itself; and what the
// request-attention character and its variants share besides: the hand-over of the next turn and
// the move by the anchor's offset as they are made.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/State.h"

namespace script::events {

// The character a queued call runs with.
inline vm::Table* queuedActor(vm::State& S, vm::Args a) {
    vm::Table* obj = vm::arg(a, 0).table();
    if (!obj) S.error("a queued call needs its character");
    return obj;
}

// A task that runs `f` with the character when the queue reaches it.
inline vm::Table* callTask(vm::State& S, const char* name, vm::Native f) {
    vm::Table* t = vm::tableOf(S, {{"class", "CallTask"}});
    t->set("func"_key, S.fn(name, std::move(f)));
    return t;
}

// A task that plays `animation` `cycles` times at `frameTime` a frame (a nil leaves the task's
// own default).
inline vm::Table* animationTask(vm::State& S, vm::Value animation, vm::Value cycles,
                                vm::Value frameTime) {
    vm::Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"}});
    t->set("animation"_key, animation);
    t->set("cycles"_key, cycles);
    t->set("frameTime"_key, frameTime);
    return t;
}

// A task that only waits.
inline vm::Table* waitTask(vm::State& S, vm::Value ms) {
    vm::Table* t = vm::tableOf(S, {{"class", "Task"}});
    t->set("duration"_key, vm::Value(ms.numberOr(0)));
    return t;
}

// Starts the turn of a character of the event drawn at random, each as likely, the one whose
// turn ends included.
inline void startRandomTurn(vm::State& S, vm::Table* self) {
    vm::Table* parent = self->get("parentEventObject"_key).table();
    vm::Table* all = parent ? parent->get("eventObjects"_key).table() : nullptr;
    if (!all || all->length() == 0) return;
    auto pick = static_cast<int64_t>(engine::random(S, static_cast<double>(all->length())));
    if (vm::Table* next = all->rawgeti(pick).table()) next->call("ActivateAttention"_key);
}

// The end of a turn in the character's queue: the click's delay, then the next turn.
inline void queueHandOver(vm::State& S, vm::Table* self) {
    self->call("addTask"_key, vm::Value(waitTask(S, self->get("barClickDrainDelay"_key))));
    self->call("addTask"_key, vm::Value(callTask(S, "RequestAttentionObject.nextTurn",
                                                 [](vm::State& S, vm::Args a) {
                                                     startRandomTurn(S, queuedActor(S, a));
                                                     return vm::Values();
                                                 })));
}

// The variants stand where their anchor's offset puts them.
inline void shiftByAnchor(vm::Table* self) {
    vm::Table* anchor = self->get("anchor"_key).table();
    if (!anchor) return;
    self->set("x"_key,
              vm::Value(self->get("x"_key).numberOr(0) + anchor->get("x"_key).numberOr(0)));
    self->set("y"_key,
              vm::Value(self->get("y"_key).numberOr(0) + anchor->get("y"_key).numberOr(0)));
}

}  // namespace script::events
