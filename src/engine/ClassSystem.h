// The class system: the registry `classes`, the namespace `WM`, and classes over engine classes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "vm/State.h"

namespace engine {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// First lines of every script state: `classes`, `WM` with `assert` and `bit1`..`bit32`, and the
// class-system globals. Existing `classes` and `WM` tables stay in use.
void openClassSystem(State& S);

Table* classRegistry(State& S);
Table* wm(State& S);

// Completes the class registered under `name` over the base registered under `base` (nil for a
// root class) and returns it. Raises the set-up errors.
Table* setupClass(State& S, Value name, Value base);
// Registers `name` when missing and sets it up over `base`.
Table* deriveScriptClass(State& S, Value name, Value base);
inline Table* deriveScriptClass(State& S, std::string_view name, std::string_view base) {
    return deriveScriptClass(S, S.str(name), S.str(base));
}
// The registered class, or null.
Table* getClass(State& S, std::string_view name);
Table* getClass(State& S, const vm::Key& name);

// Calls `f` with each class of the object's chain, from its class to the root; the first
// non-nil answer ends the walk.
Value walkClassChain(Value obj, const std::function<Value(Table*)>& f);
bool derivesFrom(Value obj, std::string_view className);
// The chain walk behind the check below, for an answer the class does not keep yet.
bool derivesFromString(Value obj, vm::String* want);
// Inline, as nodes are asked what they are every frame: a kept answer costs no call.
inline bool derivesFrom(Value obj, const vm::Key& className) {
    Table* t = obj.table();
    if (!t) return false;
    vm::String* want = className.in(t->state());
    if (const Table* cls = t->meta()) {
        if (const vm::ClassBinding* b = cls->binding()) {
            const vm::ClassBinding::NameMemo& m =
                b->names[want->hash() & (vm::ClassBinding::kNameSlots - 1)];
            if (m.name == want && m.epoch == cls->state().classEpoch) return m.derives;
        }
    }
    return derivesFromString(obj, want);
}
// The name of the nearest engine class at or above `name`; "" when `name` is not text.
std::string topMostNativeClassName(State& S, Value name);

// Defines a method (or static) on a class table.
void defineMethod(Table* cls, std::string_view name, vm::Native fn);

// The assertion of `WM`: raises `msg` (a default message without one) when `cond` is false.
void check(State& S, bool cond, std::string_view msg);

}  // namespace engine
