// script/tasks/ParticleTasks: particle effects in a story: a level object's own effect switched
// on and off, and free-standing effects made from a library, found again by name to stop, fade
// or remove them.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::gone;
using script::levelOf;
using script::tasks::baseUpdate;
using script::tasks::liveActor;
using script::tasks::taskOf;
using script::tasks::timerFraction;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kAssertion = "assertion failed!";

// ---- StartParticleTask, StopParticleTask ----

Values startEffectStart(State& S, Args a) {
    // A positive duration means this task also ends the effect: doStop tells startEffectFinish to
    // switch it off. Without one the effect plays on after the task, until something such as a
    // StopParticleTask stops it.
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task)) script::hook(S, actor, "startEffect", {});
    if (task->get("duration"_key).numberOr(0) > 0) task->set("doStop"_key, Value(true));
    return {};
}

Values startEffectFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("doStop"_key).truthy()) return {};
    if (Table* actor = liveActor(task)) script::hook(S, actor, "stopEffect", {});
    return {};
}

Values stopEffectStart(State& S, Args a) {
    if (Table* actor = liveActor(taskOf(S, a))) script::hook(S, actor, "stopEffect", {});
    return {};
}

// ---- ParticleTask ----

// The level's node for effects that name no parent of their own, made the first time one needs
// it.
Table* sharedParticleNode(State& S, Table* level) {
    // The node is kept on the level and shared by later effects. If it has gone in the meantime, a
    // new one is made and stored in its place.
    Table* node = level->get("particleNode"_key).table();
    if (!gone(node)) return node;
    node = level
               ->call("add"_key,
                      Value(vm::tableOf(
                          S, {{"class", "SpriteExt"}, {"name", "particleNode"}, {"floor", 10000}})))
               .first()
               .table();
    level->set("particleNode"_key, Value(node));
    return node;
}

// Never falls back to the level itself: the text "level", a missing parent, an unknown name and a
// sprite that has gone all end at the shared node. A parent given as a table is used as it is.
Table* particleParent(State& S, Table* level, Value parent) {
    Table* found = nullptr;
    if (script::isText(parent, "topLayer")) {
        found = level->get("topLayer"_key).table();
    } else if (parent.isString() && !script::isText(parent, "level")) {
        found = level->call("resolveSprite"_key, parent).first().table();
    } else {
        found = parent.table();
    }
    return gone(found) ? sharedParticleNode(S, level) : found;
}

// Needs both keys x and y as numbers. On failure x and y keep their values, so callers can try one
// source after another and end with their own default.
bool pointOf(Value v, double& x, double& y) {
    Table* t = v.table();
    if (!t || !t->get("x"_key).isNumber() || !t->get("y"_key).isNumber()) return false;
    x = t->get("x"_key).number();
    y = t->get("y"_key).number();
    return true;
}

// Where the effect shows, in level coordinates: the task's `position`, else the parent's floater
// point, else where the parent stands.
void effectPosition(State& S, Table* task, Table* parent, double& x, double& y) {
    if (pointOf(task->get("position"_key), x, y)) return;
    Value floater = parent->get("floaterPosition"_key);
    // The floater point may be a function of the parent; its result is then used like a stored
    // point.
    if (script::callable(floater)) floater = script::callWith(S, floater, {Value(parent)}).first();
    if (pointOf(floater, x, y)) return;
    pointOf(parent->get("location"_key), x, y);
}

// Builds a description of the effect, lets the parent create it and keeps the node on the task for
// update and finish. Returns true only if the task asks to wait for the effect.
Values particleStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    check(S, !task->get("effect"_key).isNil(), kAssertion);
    Table* level = levelOf(S);
    check(S, level != nullptr, kAssertion);
    Table* parent = particleParent(S, level, task->get("parent"_key));
    // These zeros remain in use if neither the position sources nor the parent's location can be
    // read.
    double x = 0, y = 0, px = 0, py = 0;
    effectPosition(S, task, parent, x, y);
    pointOf(parent->get("location"_key), px, py);
    Value library = task->get("library"_key);
    Value scale = task->get("scale"_key);
    // The location is relative to the parent: a position of (300, 200) under a parent at (100, 50)
    // becomes (200, 150). An effect placed by the parent's own location ends up at (0, 0). play
    // and removeWhenFinished are on unless set to false.
    Table* desc = vm::tableOf(
        S, {{"class", "ParticleEffect"},
            {"location", Value(vm::tableOf(S, {{"x", x - px}, {"y", y - py}}))},
            {"library", library.isNil() ? S.str("effects:particles") : library},
            {"emitter", task->get("effect"_key)},
            {"scale", scale.isNil() ? Value(1) : scale},
            {"play", Value(!task->get("play"_key).isFalse())},
            {"removeWhenFinished", Value(!task->get("removeWhenFinished"_key).isFalse())}});
    Value name = task->get("name"_key);
    desc->rawset("name"_key, name.isNil() ? S.str("unnamed particle task effect") : name);
    // Passed on as they are; an option the task leaves nil adds no entry to the description.
    for (const char* key : {"alpha", "maxIdleTime", "loop", "speedMultiplier"})
        desc->rawset(key, task->get(key));
    Table* node = parent->call("newChild"_key, Value(desc)).first().table();
    task->set("particles"_key, Value(node));
    // If no node was created the task still holds nil, which particleUpdate takes as an effect
    // that is over.
    if (node) {
        if (Value initial = task->get("initialTime"_key); !initial.isNil())
            node->call("addInitialTime"_key, initial);
        if (task->get("neverIdle"_key).truthy()) node->call("neverMaxIdleTime"_key);
    }
    return Values(Value(task->get("wait"_key).truthy()));
}

// Whether the effect has gone or no longer plays.
bool effectOver(Table* node) {
    return gone(node) || !node->get("isPlaying"_key).truthy();
}

// With a positive duration the clock decides the end. Otherwise the task lasts as long as the
// effect plays, so one that loops holds it until the effect is stopped or removed.
Values particleUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (task->get("duration"_key).numberOr(0) > 0) return Values(Value(baseUpdate(S, a)));
    return Values(Value(effectOver(task->get("particles"_key).table())));
}

Values particleFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* node = task->get("particles"_key).table();
    // Only an explicit setting removes the node together with the task. When it is missing, the
    // node was still created with removeWhenFinished on, so it is left to finish playing.
    if (task->get("removeWhenFinished"_key).truthy() && !gone(node))
        node->set("obsolete"_key, Value(true));
    return {};
}

// ---- RemoveParticleTask ----

void letDieOut(Table* node) {
    // Stops new particles while those already out live on; the node then removes itself.
    node->set("emitterEnabled"_key, Value(false));
    node->set("removeWhenFinished"_key, Value(true));
}

// Finds the effect by name on the level and requires that it exists. stopEmitting has three cases:
// true lets the effect die out, even beyond the task; false keeps it emitting until removeFinish
// takes it away; missing stops the emission now and still removes the node at finish.
Values removeStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value name = task->get("name"_key);
    check(S, name.isString() && !script::isText(name, ""), kAssertion);
    Table* level = levelOf(S);
    Table* node = level ? level->call("getChild"_key, name).first().table() : nullptr;
    check(S, node != nullptr, kAssertion);
    task->set("particles"_key, Value(node));
    if (!task->get("stopEmitting"_key).isFalse()) letDieOut(node);
    // The fade starts from the present alpha, so an effect that is already half transparent does
    // not jump to full first.
    task->set("startAlpha"_key, Value(node->get("alpha"_key).numberOr(1)));
    return {};
}

// Without a duration there is no fade, and the task waits until the effect is over. With one it
// ends at the time limit or when the effect is over, whichever comes first.
Values removeUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* node = task->get("particles"_key).table();
    if (task->get("duration"_key).numberOr(0) <= 0) return Values(Value(effectOver(node)));
    // Falls in a straight line to 0: a start alpha of 0.8 at a quarter of the time gives 0.8 *
    // 0.75 = 0.6.
    if (task->get("fade"_key).truthy() && !gone(node))
        node->set("alpha"_key,
                  Value(task->get("startAlpha"_key).numberOr(1) * (1 - timerFraction(task))));
    bool done = baseUpdate(S, a);
    return Values(Value(done || effectOver(node)));
}

// Only an explicit true leaves the node to die out by itself; otherwise it is marked for removal
// even if particles are still showing.
Values removeFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* node = task->get("particles"_key).table();
    if (gone(node)) return {};
    if (task->get("stopEmitting"_key).truthy()) {
        letDieOut(node);
    } else {
        node->set("obsolete"_key, Value(true));
    }
    return {};
}

Values particleTasksModule(State& S, Args) {
    auto derive = script::tasks::scriptTaskDeriver(S);

    Table* startFx = derive("StartParticleTask");
    defineMethod(startFx, "start", startEffectStart);
    defineMethod(startFx, "finish", startEffectFinish);

    // Defines only start, since switching the effect off is all it does; the rest comes from
    // ScriptTask.
    Table* stopFx = derive("StopParticleTask");
    defineMethod(stopFx, "start", stopEffectStart);

    Table* particle = derive("ParticleTask");
    defineMethod(particle, "start", particleStart);
    defineMethod(particle, "update", particleUpdate);
    defineMethod(particle, "finish", particleFinish);

    Table* remove = derive("RemoveParticleTask");
    defineMethod(remove, "start", removeStart);
    defineMethod(remove, "update", removeUpdate);
    defineMethod(remove, "finish", removeFinish);
    return {};
}

engine::CodeModule registration("script/tasks/ParticleTasks", particleTasksModule);

}  // namespace
