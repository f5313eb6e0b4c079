// script/tasks/ChoiceTasks: tasks that wait on another object: an option-choice dialog until it
// is gone, and the ferris wheel braking to its nearest stop.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/tasks/TaskBase.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::levelOf;
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// ---- OptionChooseTask ----

Values optionInit(State& S, Args a) {
    // Runs first, so that the false set below has the last word over whatever the base init puts
    // there.
    script::superInit(S, "OptionChooseTask", a);
    // A skipped cutscene still waits for the player's choice.
    taskOf(S, a)->set("skippable"_key, Value(false));
    return {};
}

// Builds the dialog's description from the task's own fields, so whatever the row gives the task
// reaches the dialog. The copy is shallow: tables inside it are shared with the task.
Values optionStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* desc = S.newTable();
    task->forEach([&](Value k, Value v) { desc->rawset(k, v); });
    // Two entries must not be carried over: the task's own `__native`, cleared here with nil, and
    // its class, replaced below so that newChild builds a dialog and not another task.
    desc->rawset("__native"_key, Value());
    desc->rawset("class"_key, S.str("OptionChooseDialog"));
    Table* scene = S.global("scene").table();
    Table* dialog = script::hasMethod(scene, "newChild")
                        ? scene->call("newChild"_key, Value(desc)).first().table()
                        : nullptr;
    // With no scene or no dialog the field stays nil and start returns false, so there is nothing
    // to wait for.
    task->set("moment"_key, dialog ? Value(dialog) : Value());
    return Values(Value(dialog != nullptr));
}

Values optionUpdate(State& S, Args a) {
    return Values(Value(script::gone(taskOf(S, a)->get("moment"_key).table())));
}

// ---- StopFerrisTask ----

Values ferrisInit(State& S, Args a) {
    script::superInit(S, "StopFerrisTask", a);
    Table* task = taskOf(S, a);
    script::fill(task, "target", S.str("ferris"));
    Table* level = levelOf(S);
    Value wheel = level ? level->call("getObject"_key, task->get("target"_key)).first() : Value();
    // The wheel is looked up once, here: a missing one stops the task at its making, and the later
    // steps use the stored wheel without testing it.
    check(S, wheel.isTable(), "assertion failed!");
    task->set("ferrisObject"_key, wheel);
    return {};
}

Table* wheelOf(Table* task) {
    return task->get("ferrisObject"_key).table();
}

Values ferrisStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    wheelOf(task)->call("stopAtNearest"_key);
    // Without `wait` start returns false, and the sequence is not held while the wheel brakes.
    return Values(Value(task->get("wait"_key).truthy()));
}

Values ferrisUpdate(State& S, Args a) {
    // Compares with exactly 0, so a wheel still creeping is not done; a wheel without `rSpeed`
    // counts as standing.
    return Values(Value(wheelOf(taskOf(S, a))->get("rSpeed"_key).numberOr(0) == 0));
}

// At rest and blocked, carts back in place.
Values ferrisFinish(State& S, Args a) {
    Table* wheel = wheelOf(taskOf(S, a));
    wheel->set("r"_key, Value(0));
    wheel->set("rTarget"_key, Value(0));
    wheel->set("wheelState"_key, S.str("blocked"));
    // Comes after the angles are zeroed, so the carts are placed for the wheel at rest.
    wheel->call("updateCartPositions"_key);
    return {};
}

Values choiceTasksModule(State& S, Args) {
    auto derive = script::tasks::scriptTaskDeriver(S);
    Table* option = derive("OptionChooseTask");
    defineMethod(option, "init", optionInit);
    defineMethod(option, "start", optionStart);
    defineMethod(option, "update", optionUpdate);

    Table* ferris = derive("StopFerrisTask");
    defineMethod(ferris, "init", ferrisInit);
    defineMethod(ferris, "start", ferrisStart);
    defineMethod(ferris, "update", ferrisUpdate);
    defineMethod(ferris, "finish", ferrisFinish);
    // A skip leaves the wheel in the same state as a full stop.
    defineMethod(ferris, "skip", ferrisFinish);
    return {};
}

engine::CodeModule registration("script/tasks/ChoiceTasks", choiceTasksModule);

}  // namespace
