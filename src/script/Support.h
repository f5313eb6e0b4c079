// Small helpers the game-layer modules share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "vm/Evaluator.h"
#include "vm/State.h"

namespace script {

// Raises "<op> must be called on <what>"; out of line, so the check before it stays small (the
// texts are measured only here).
[[noreturn, gnu::cold, gnu::noinline]] inline void notCalledOn(vm::State& S, const char* op,
                                                               const char* what) {
    S.error(std::string(op) + " must be called on " + what);
}

// The table a method was called on; raises "<op> must be called on <what>" otherwise.
inline vm::Table* selfArg(vm::State& S, vm::Args a, const char* op, const char* what) {
    vm::Table* self = vm::arg(a, 0).table();
    if (!self) [[unlikely]]
        notCalledOn(S, op, what);
    return self;
}
// The same for an operation named by a computed text.
[[noreturn, gnu::cold, gnu::noinline]] inline void notCalledOn(vm::State& S, std::string_view op,
                                                               std::string_view what) {
    S.error(std::string(op) + " must be called on " + std::string(what));
}
inline vm::Table* selfArg(vm::State& S, vm::Args a, std::string_view op, std::string_view what) {
    vm::Table* self = vm::arg(a, 0).table();
    if (!self) [[unlikely]]
        notCalledOn(S, op, what);
    return self;
}

// The running level, or null.
inline vm::Table* levelOf(vm::State& S) {
    return S.global("level"_key).table();
}

// A field of the level description (the level keeps a copy of its keys).
inline vm::Value levelDescField(vm::State& S, std::string_view key) {
    if (vm::Table* desc = S.global("levelDesc"_key).table()) {
        vm::Value v = desc->get(key);
        if (!v.isNil()) return v;
    }
    vm::Table* level = levelOf(S);
    return level ? level->get(key) : vm::Value();
}

// A function under `name` (callable tables do not count; see `has`).
inline bool hasMethod(const vm::Table* t, std::string_view name) {
    return t && t->get(name).isFunction();
}
inline bool hasMethod(const vm::Table* t, const vm::Key& name) {
    return t && t->get(name).isFunction();
}

// A function or a callable table.
inline bool callable(vm::Value v) {
    return engine::isCallable(v);
}

// Anything callable under `name`.
inline bool has(const vm::Table* t, std::string_view name) {
    return t && callable(t->get(name));
}
inline bool has(const vm::Table* t, const vm::Key& name) {
    return t && callable(t->get(name));
}

// No object, or one taken out of the scene.
inline bool gone(const vm::Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

// The object `v` holds, unless there is none or it is gone.
inline vm::Table* alive(vm::Value v) {
    vm::Table* t = v.table();
    return gone(t) ? nullptr : t;
}

// A number field, or `dflt` when it holds none. Always inlined: the ticks read several a frame.
template <class K>
[[gnu::always_inline]] inline double number(const vm::Table* t, const K& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

// Whether `v` is that very text (a number does not count).
inline bool isText(vm::Value v, std::string_view s) {
    return v.isString() && v.str() == s;
}
// The same against a key: texts are interned, so one pointer compare.
inline bool isText(vm::State& S, vm::Value v, const vm::Key& key) {
    return v.string() == key.in(S);
}

// A text that names something (not empty).
inline bool named(vm::Value v) {
    return v.isString() && !v.str().empty();
}

// Whether the `state` is `name`.
inline bool stateIs(const vm::Table* t, std::string_view name) {
    return isText(t->get("state"_key), name);
}

// Whether the `state` is one of `names`.
inline bool stateIs(const vm::Table* t, std::initializer_list<const char*> names) {
    vm::Value st = t->get("state"_key);
    for (const char* n : names)
        if (isText(st, n)) return true;
    return false;
}

// A descriptor default: sets `key` only while it reads nil.
inline void fill(vm::Table* self, std::string_view key, vm::Value v) {
    if (self->get(key).isNil()) self->set(key, v);
}

// Calls `f` with the listed arguments.
inline vm::Values callWith(vm::State& S, vm::Value f, std::initializer_list<vm::Value> args) {
    return vm::callValue(S, f, vm::Args(args.begin(), args.size()));
}

// The engine's assertion: raises `message` unless `ok` (a level may put a softer one in its place).
inline void wmAssert(vm::State& S, bool ok, std::string_view message) {
    callWith(S, engine::wm(S)->get("assert"_key), {vm::Value(ok), S.str(message)});
}

// The same without a message of its own: it raises "assertion failed!".
inline void wmAssert(vm::State& S, bool ok) {
    callWith(S, engine::wm(S)->get("assert"_key), {vm::Value(ok)});
}

// Calls `f` with the object first, when it is callable.
inline vm::Values hookValue(vm::State& S, vm::Table* obj, vm::Value f,
                            std::initializer_list<vm::Value> args) {
    if (!callable(f)) return {};
    // Packed inline: hooks run on per-frame paths.
    vm::Values all{vm::Value(obj)};
    for (const vm::Value& v : args)
        all.push(v);
    return vm::callValue(S, f, all);
}
// A status object's hook `f`, heard with the status object, the object it watches and `extra`
// (packed inline too: the timer dials hear every frame).
inline vm::Values statusHook(vm::State& S, vm::Table* status, vm::Value f, vm::Table* watched,
                             std::initializer_list<vm::Value> extra) {
    if (!callable(f)) return {};
    vm::Values all{vm::Value(status), vm::Value(watched)};
    for (const vm::Value& v : extra)
        all.push(v);
    return vm::callValue(S, f, all);
}
// Calls the object's method (the object first) when it has one; no object or method, no answer.
inline vm::Values hook(vm::State& S, vm::Table* obj, std::string_view name,
                       std::initializer_list<vm::Value> args) {
    return obj ? hookValue(S, obj, obj->get(name), args) : vm::Values();
}
inline vm::Values hook(vm::State& S, vm::Table* obj, const vm::Key& name,
                       std::initializer_list<vm::Value> args) {
    return obj ? hookValue(S, obj, obj->get(name), args) : vm::Values();
}

// The method as the class `cls` has it, called with `a` (self first): the base step of an
// override. A class without that method gives no answer.
inline vm::Values baseCall(vm::State& S, std::string_view cls, std::string_view name, vm::Args a) {
    vm::Table* c = engine::getClass(S, cls);
    vm::Value f = c ? c->get(name) : vm::Value();
    if (!callable(f)) return {};
    return vm::callValue(S, f, a);
}

// The same by interned names, for overrides that run every frame.
inline vm::Values baseCall(vm::State& S, const vm::Key& cls, const vm::Key& name, vm::Args a) {
    vm::Table* c = engine::getClass(S, cls);
    vm::Value f = c ? c->get(name) : vm::Value();
    if (!callable(f)) return {};
    return vm::callValue(S, f, a);
}

inline vm::Values baseCall(vm::State& S, std::string_view cls, std::string_view name,
                           std::initializer_list<vm::Value> a) {
    return baseCall(S, cls, name, vm::Args(a.begin(), a.size()));
}

// The same with self apart from the further arguments.
inline vm::Values baseCall(vm::State& S, std::string_view cls, std::string_view name,
                           vm::Table* self, std::initializer_list<vm::Value> args) {
    std::vector<vm::Value> all{vm::Value(self)};
    all.insert(all.end(), args.begin(), args.end());
    return baseCall(S, cls, name, vm::Args(all.data(), all.size()));
}

// The engine base's init, which the class keeps as `superInit`, when there is one.
inline void superInit(vm::State& S, std::string_view cls, vm::Args a) {
    vm::Value super = engine::getClass(S, cls)->rawget("superInit");
    if (callable(super)) vm::callValue(S, super, a);
}

// Cancels every task queued for the character, running or not (nothing without a task system).
inline void cancelTasks(vm::State& S, vm::Table* who) {
    if (vm::Table* ts = S.global("taskSystem"_key).table())
        ts->call("cancelAllTasksFor"_key, vm::Value(who));
}

// Argument `i` as the work task; raises "<op> needs the work task" otherwise.
inline vm::Table* taskArg(vm::State& S, vm::Args a, size_t i, std::string_view op) {
    vm::Table* t = vm::arg(a, i).table();
    if (!t) S.error(std::string(op) + " needs the work task");
    return t;
}

// Who does the task's work: its actor, else the hero.
inline vm::Value actorOf(vm::State& S, vm::Table* task) {
    vm::Value actor = task ? task->get("actor"_key) : vm::Value();
    return actor.isTable() ? actor : S.global("hero"_key);
}

// The level's tray for the actor; an actor without one is an error.
inline vm::Table* trayOf(vm::State& S, vm::Value actor) {
    vm::Table* level = levelOf(S);
    vm::Table* tray = level ? level->call("getTray", actor).first().table() : nullptr;
    engine::check(S, tray != nullptr, "Actor '" + S.toString(actor) + "' does not have a tray!");
    return tray;
}

// The level's sprite of that name, unless it is gone.
inline vm::Table* spriteNamed(vm::State& S, vm::Value name) {
    vm::Table* level = levelOf(S);
    if (!level || !name.isString()) return nullptr;
    vm::Table* t = level->call("getSpriteExt", name).first().table();
    return gone(t) ? nullptr : t;
}

// The level's object of that name, unless it is gone.
inline vm::Table* objectNamed(vm::State& S, vm::Value name) {
    vm::Table* level = levelOf(S);
    if (!level || !named(name)) return nullptr;
    vm::Table* t = level->call("getObject"_key, name).first().table();
    return gone(t) ? nullptr : t;
}

// Asks the object's class for a tutorial hint `{subject = self, id = id}`, only when the class
// offers `showHint` (the engine's hint system supplies it). A hint may be about another node.
inline void requestHint(vm::State& S, vm::Table* self, std::string_view id,
                        vm::Table* subject = nullptr) {
    vm::Value show = self->get("showHint");
    if (!callable(show)) return;
    vm::Table* hint = S.newTable();
    hint->rawset("subject", vm::Value(subject ? subject : self));
    hint->rawset("id", S.str(id));
    callWith(S, show, {vm::Value(hint)});
}

}  // namespace script
