#include "platform/level/Stations.h"

#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/level/CustomerGroups.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kWaitKey = "__waitHeroTask";  // the station's running wait, if any

bool gone(Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

bool live(Table* task) {
    Item* it = itemOf(Value(task));
    return it && it->phase != Item::Phase::Ended;
}

std::string text(Value v) {
    return v.isString() ? std::string(v.str()) : "";
}

Table* stationArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self) || (!engine::derivesFrom(Value(self), "SpecialStationTable"_key) &&
                          !engine::derivesFrom(Value(self), "CrimeSceneMarker"_key)))
        S.error(std::string(op) + " must be called on a gesture station");
    return self;
}

Item& waitArg(State& S, Args a, const char* op) {
    Item* it = itemOf(vm::arg(a, 0));
    if (!it || it->kind != Item::Kind::Task) S.error(std::string(op) + " must be called on a task");
    return *it;
}

void released(State& S, Table* station, Table* task) {
    if (station && station->rawget(kWaitKey).table() == task) station->rawset(kWaitKey, Value());
    engineOf(S).record(
        "station", recordName(Value(station)) + " releases " + recordName(task->get("actor"_key)));
}

// ---- the wait ----

Values waitStart(State& S, Args a) {
    Item& it = waitArg(S, a, "start");
    Table* station = it.self->get("station"_key).table();
    std::string anim = station ? text(station->get("waitAnimation"_key)) : "";
    if (nodeOf(it.actor) && !anim.empty())
        playFrameAnimation(engineOf(S), it.actor, anim, -1, 0, "stay");
    return {};
}

// Also over once the patient it was kept for has left the station: nobody is left to treat.
bool waitStep(State&, Item& it, double) {
    Table* station = it.self->get("station"_key).table();
    Table* group = it.self->get("group"_key).table();
    bool left = gone(station) || gone(group) || station->get("group"_key).table() != group;
    return left || gone(it.actor);
}

Values waitUpdate(State& S, Args a) {
    return Values(Value(waitStep(S, waitArg(S, a, "update"), 0)));
}

Values waitFinish(State& S, Args a) {
    Item& it = waitArg(S, a, "finish");
    Table* station = it.self->get("station"_key).table();
    if (Node* n = nodeOf(it.actor); n && station && !gone(it.actor)) {
        std::string anim = text(station->get("waitAnimation"_key));
        if (!anim.empty() && n->anim.name == anim) it.actor->call("playDefaultAnimation"_key);
    }
    released(S, station, it.self);
    return {};
}

// ---- the station ----

// The table's finish first (it delivers what the worker carries). When that delivery completed
// the order, so that the patient's treatment begins, a station that asks for it keeps the worker.
Values stationWorkFinish(State& S, Args a) {
    Table* self = stationArg(S, a, "onWorkFinish");
    Table* group = self->get("group"_key).table();
    bool ordering = !gone(group) && text(group->get("state"_key)) == "Ordering";
    if (Table* table = engine::getClass(S, "Table"_key)) {
        Value base = table->rawget("native_onWorkFinish"_key);
        if (base.isFunction()) S.call(base, {a.begin(), a.end()});
    }
    if (vm::arg(a, 2).isFalse() || !self->get("waitAtStation"_key).truthy() || !ordering) return {};
    if (gone(group) || self->get("group"_key).table() != group ||
        text(group->get("state"_key)) == "Ordering")
        return {};
    if (live(self->rawget(kWaitKey).table())) return {};
    Table* task = vm::arg(a, 1).table();
    Value worker = task ? task->get("actor"_key) : Value();
    if (!worker.isTable()) worker = S.global("hero"_key);
    if (!nodeOf(worker) || gone(worker.table())) return {};
    Engine& e = engineOf(S);
    Table* desc = S.newTable();
    desc->rawset("class"_key, S.str("WaitHeroTask"));
    desc->rawset("actor"_key, worker);
    desc->rawset("station"_key, Value(self));
    desc->rawset("group"_key, Value(group));
    desc->rawset("duration"_key, Value(-1));
    Table* wait = e.scheduler.addTask(desc, true);
    self->rawset(kWaitKey, Value(wait));
    e.record("station", recordName(Value(self)) + " keeps " + recordName(worker));
    return {};
}

// Lets the kept worker go; once she has gone, again does nothing.
Values removeWaitHeroTask(State& S, Args a) {
    Table* self = stationArg(S, a, "removeWaitHeroTask");
    Table* wait = self->rawget(kWaitKey).table();
    self->rawset(kWaitKey, Value());
    if (!live(wait)) return {};
    bool started = itemOf(Value(wait))->phase == Item::Phase::Running;
    engineOf(S).scheduler.cancelTask(wait);
    // A wait that never started gets no finish, so it is told here.
    if (!started) released(S, self, wait);
    return {};
}

}  // namespace

void registerStationClasses(Engine& e) {
    Table* wait = registerEngineClass(e, "WaitHeroTask", "Task");
    defineMethod(wait, "start", waitStart);
    defineMethod(wait, "update", waitUpdate);
    e.scheduler.updateNatively(wait->rawget("update"_key), waitStep);
    defineMethod(wait, "finish", waitFinish);

    // The crime-scene marker is a gesture station of its own class, with the same engine part.
    for (const char* name : {"SpecialStationTable", "CrimeSceneMarker"}) {
        Table* station = registerEngineClass(e, name, "Table");
        defineMethod(station, "onWorkFinish", stationWorkFinish);
        station->rawset("native_onWorkFinish"_key, station->rawget("onWorkFinish"_key));
        defineMethod(station, "removeWaitHeroTask", removeWaitHeroTask);
    }

    // A wait station stands in a chain of gesture objects where the player only waits: the
    // engine has nothing to set up for it when the level starts.
    Table* waitStation = registerEngineClass(e, "SpecialStationWait", "Object");
    defineMethod(waitStation, "native_onLevelInitialized", [](State&, Args) { return Values(); });

    // A bed: its group may ask to be cleaned before it orders or before it pays (the group's
    // or the bed's `askCleanToOrder` and `askCleanToPay`); the bed's own script answers.
    registerEngineClass(e, "Bed", "Table");

    // The boat: after its first meal the group orders again, the product the boat names.
    Table* boat = registerEngineClass(e, "FishingBoat", "Table");
    defineMethod(boat, "secondOrder", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!nodeOf(self) || !engine::derivesFrom(Value(self), "FishingBoat"_key))
            S.error("secondOrder must be called on a fishing boat");
        Table* group = vm::arg(a, 1).table();
        if (!group || !engine::derivesFrom(Value(group), "CustomerGroup"_key))
            S.error("secondOrder needs the boat's customer group");
        secondOrder(S, group, vm::arg(a, 2));
        return Values();
    });
}

}  // namespace platform
