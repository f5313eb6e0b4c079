// script/tasks/SeatingTasks: the icon over an actor (shown and taken away) and the tasks that
// move characters between stations and chairs: seated on a named chair, stood up, taken out of
// a station, handed to an object that takes dropped characters.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::levelOf;
using script::tasks::liveActor;
using script::tasks::skipping;
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kAssertion = "assertion failed!";

// An icon's removal is animated unless the row says false or a cutscene is being skipped.
Value animatedRemoval(State& S, Table* task) {
    return Value(!task->get("animated"_key).isFalse() && !skipping(S));
}

void removeIcon(State& S, Table* task, Value animated) {
    script::hook(S, liveActor(task), "removeOverhead", {animated});
}

// The kept icon goes at the end of the tick even when its owner no longer knows it.
void dropKeptIcon(Table* task) {
    if (Table* icon = task->get("overhead"_key).table(); !script::gone(icon))
        icon->set("obsolete"_key, Value(true));
}

// ---- OverheadTask ----

Values overheadStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    for (const char* key : {"balloon", "checkParent"})
        if (task->get(key).isNil()) task->set(key, Value(false));
    bool removeAtEnd = task->get("removeAtEnd"_key).truthy();
    if (removeAtEnd && skipping(S)) return Values(Value(false));
    Table* actor = liveActor(task);
    if (!actor) return Values(Value(false));
    std::string icon = S.toString(task->get("image"_key));
    Value section = task->get("section"_key);
    if (section.isString() && !section.str().empty()) icon += ":" + std::string(section.str());
    Value showDuringStory = task->get("showDuringStory"_key);
    actor->call("createOverhead"_key, S.str(icon), task->get("soundId"_key), task->get("doPop"_key),
                showDuringStory, task->get("balloon"_key), task->get("checkParent"_key));
    Value frameTime = task->get("frameTime"_key);
    if (!frameTime.isNil()) {
        if (showDuringStory.truthy()) {
            if (Table* icon = actor->get("overhead"_key).table())
                icon->call("animate"_key,
                           Value(vm::tableOf(S, {{"frameTime", frameTime}, {"loops", -1}})));
        } else {
            actor->set("overheadFrameTime"_key, frameTime);
        }
    }
    task->set("overhead"_key, actor->get("overhead"_key));
    return Values(Value(removeAtEnd || task->get("duration"_key).numberOr(0) > 0));
}

Values overheadFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    script::baseCall(S, "Task", "native_finish", a);
    if (task->get("removeAtEnd"_key).truthy()) removeIcon(S, task, animatedRemoval(S, task));
    return {};
}

Values overheadSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("removeAtEnd"_key).truthy()) return {};
    removeIcon(S, task, Value(false));
    dropKeptIcon(task);
    return {};
}

// ---- RemoveOverheadTask ----

Values removeOverheadStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    task->set("overhead"_key, actor ? actor->get("overhead"_key) : Value());
    removeIcon(S, task, animatedRemoval(S, task));
    return Values(Value(false));
}

Values removeOverheadSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    removeIcon(S, task, Value(false));
    dropKeptIcon(task);
    return {};
}

// ---- LeaveStationTask, PlaceCustomerTask ----

Values leaveStationStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    if (!actor) return Values(Value(false));
    actor->call("setState"_key, S.str("walking to station"));
    Value station = task->get("station"_key);
    if (station.isNil()) station = actor->get("station"_key);
    script::hook(S, station.table(), "leave", {Value(actor)});
    return Values(Value(false));
}

Values placeCustomerInit(State& S, Args a) {
    script::superInit(S, "PlaceCustomerTask", a);
    Table* task = taskOf(S, a);
    // A cutscene row names the target; the level finds it.
    Value target = task->get("target"_key);
    if (target.isString()) {
        Table* level = levelOf(S);
        Value found = level ? level->call("resolveSprite"_key, target).first() : Value();
        if (found.isTable()) task->set("target"_key, found);
    }
    check(S, task->get("target"_key).isTable(),
          "PlaceCustomerTask needs a target: " + S.toString(target));
    return {};
}

Values placeCustomerStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->get("target"_key).table()->call("onObjectDrop"_key, task->get("actor"_key));
    return Values(Value(false));
}

// ---- SitTask, StandUpTask ----

Values sitInit(State& S, Args a) {
    script::superInit(S, "SitTask", a);
    Table* task = taskOf(S, a);
    check(S, !task->get("chair"_key).isNil(), kAssertion);
    task->set("chairId"_key, task->get("chair"_key));
    return {};
}

Values sitStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    check(S, actor != nullptr, kAssertion);
    Value id = task->get("chairId"_key);
    Table* level = levelOf(S);
    Table* chair = level ? level->call("getSpriteExt"_key, id).first().table() : nullptr;
    check(S, chair != nullptr, "Chair not found: '" + S.toString(id) + "'");
    task->set("chair"_key, Value(chair));
    chair->call("place"_key, Value(actor));
    return Values(Value(false));
}

Values standUpStart(State& S, Args a) {
    Table* actor = liveActor(taskOf(S, a));
    check(S, actor != nullptr, kAssertion);
    script::hook(S, actor->get("station"_key).table(), "standUp", {});
    return Values(Value(false));
}

Values seatingTasksModule(State& S, Args) {
    auto derive = script::tasks::scriptTaskDeriver(S);

    Table* overhead = derive("OverheadTask");
    defineMethod(overhead, "start", overheadStart);
    defineMethod(overhead, "finish", overheadFinish);
    defineMethod(overhead, "skip", overheadSkip);

    Table* removeOverhead = derive("RemoveOverheadTask");
    defineMethod(removeOverhead, "start", removeOverheadStart);
    defineMethod(removeOverhead, "skip", removeOverheadSkip);

    defineMethod(derive("LeaveStationTask"), "start", leaveStationStart);

    Table* place = derive("PlaceCustomerTask");
    defineMethod(place, "init", placeCustomerInit);
    defineMethod(place, "start", placeCustomerStart);

    Table* sit = derive("SitTask");
    defineMethod(sit, "init", sitInit);
    defineMethod(sit, "start", sitStart);

    defineMethod(derive("StandUpTask"), "start", standUpStart);
    return {};
}

engine::CodeModule registration("script/tasks/SeatingTasks", seatingTasksModule);

}  // namespace
