// What the task classes of this folder share: the task a method was called on, the base timer
// update, the task's eased fraction and the scheduler's skipping flag.
#pragma once

#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Easing.h"
#include "script/Support.h"

namespace script::tasks {

inline vm::Table* taskOf(vm::State& S, vm::Args a) {
    return selfArg(S, a, "task methods", "a task");
}

// The engine's timer update of every task: true once the duration has passed.
inline bool baseUpdate(vm::State& S, vm::Args a) {
    return baseCall(S, "Task", "native_update", a).first().truthy();
}

// The task's actor, unless it is gone.
inline vm::Table* liveActor(vm::Table* task) {
    vm::Table* actor = task->get("actor"_key).table();
    return gone(actor) ? nullptr : actor;
}

// The curve an `ease` setting names: a function as it is, "easeIn", "easeOut" and "easeInOut"
// the library curves, anything else the straight line.
inline double ease(vm::State& S, vm::Value how, double f) {
    if (callable(how)) return callWith(S, how, {vm::Value(f)}).first().numberOr(f);
    if (isText(how, "easeIn")) return engine::jcurve(f);
    if (isText(how, "easeOut")) return engine::rcurve(f);
    if (isText(how, "easeInOut")) return engine::scurve(f);
    return engine::linear(f);
}

// How far the task's time has run, 0 to 1 (the last update may run past the duration).
inline double timerFraction(vm::Table* task) {
    vm::Table* timer = task->rawget("timer"_key).table();
    return timer ? std::clamp(timer->rawget("fraction"_key).numberOr(0), 0.0, 1.0) : 0;
}

// True while the scheduler skips a cutscene.
inline bool skipping(vm::State& S) {
    vm::Table* ts = S.global("taskSystem").table();
    return ts && ts->get("skipping"_key).truthy();
}

// The flag of a descriptor key that is on unless given as false.
inline void flagOnUnlessFalse(vm::Table* task, const char* key) {
    task->set(key, vm::Value(!task->get(key).isFalse()));
}

// What a task module derives its classes with: a script class over the engine's ScriptTask.
// Raises at once while the engine has not registered ScriptTask.
inline auto scriptTaskDeriver(vm::State& S) {
    engine::check(S, engine::getClass(S, "ScriptTask"_key) != nullptr,
                  "The engine class ScriptTask is not registered");
    return [&S](const char* name) { return engine::deriveScriptClass(S, name, "ScriptTask"); };
}

}  // namespace script::tasks
