// script/Tasks: the task contract's script side and the general-purpose tasks: the condition of
// every task, the deferred call, endless motion loops, reparenting, triggers, copying values onto
// an object and removing one.
#include <cmath>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"
#include "script/Support.h"
#include "script/tasks/TaskBase.h"
#include "vm/Evaluator.h"

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Resolves the receiver of a task method from the call's arguments; the two texts describe it if
// it is not a task.
Table* taskOf(State& S, Args a) {
    return script::selfArg(S, a, "task methods", "a task");
}

using script::levelOf;

using script::hasMethod;

// `object`, else the actor: the thing most tasks act on.
Value objectOf(Table* task) {
    // A false `object` counts as missing, so the actor is used then as well.
    Value obj = task->get("object"_key);
    return obj.truthy() ? obj : task->get("actor"_key);
}

// The condition of a task, looked up under the key given as the second argument. No setting gives
// true, a plain value comes back unchanged, and a function or text is called and boiled down to
// true or false.
Values evaluateActorSetting(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value setting = task->index(vm::arg(a, 1));
    if (setting.isNil()) return Values(Value(true));
    bool fromText = false;
    if (setting.isString()) {
        // The text is compiled as an expression: `actor.x > 10` becomes a chunk that returns that
        // comparison, with `actor` and `task` taken from its arguments.
        vm::Function* f =
            vm::compileChunk(S, "local actor, task = ...\nreturn " + std::string(setting.str()));
        // Text that does not compile gives an empty result, not the true of a missing setting.
        if (!f) return {};
        setting = Value(f);
        fromText = true;
    }
    if (!vm::isCallable(S, setting)) return Values(setting);
    // The order must match the `local actor, task = ...` line put in front of compiled text.
    Value args[] = {task->get("actor"_key), Value(task)};
    Values r;
    if (fromText) {
        // A data text that fails while it runs gives nothing, as one that does not compile.
        try {
            r = vm::callValue(S, setting, Args(args));
        } catch (const std::bad_alloc&) {
            throw;  // running out of memory ends the program
        } catch (const std::exception&) {
            return {};
        }
    } else {
        // A function set by script code is called unguarded, so its errors reach the caller.
        r = vm::callValue(S, setting, Args(args));
    }
    // Anything but false counts as true, so the caller gets a boolean here and never the raw
    // result, such as a number.
    return Values(Value(!r.first().isFalse()));
}

// Finds what to call in a fixed order: a function in `func` or else `call`, text compiled as a
// function body, then the same value as a key on the object, on the task and among the globals.
// The first callable wins.
Values callTaskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value obj = objectOf(task);
    Value fn = task->get("func"_key);
    if (!fn.truthy()) fn = task->get("call"_key);
    Value callable = fn;
    if (fn.isString()) {
        // The text is the body of a function; the chunk gives that function.
        vm::Function* f = vm::compileChunk(
            S, "return function(actor, task, ...)\n" + std::string(fn.str()) + "\nend");
        // Calling the chunk only yields the function; its body has not run yet. The line breaks
        // around the text keep a trailing line comment in it from swallowing the `end`.
        callable = f ? f->call({}).first() : Value();
    }
    // A bare method name such as `jump` is no valid Lua statement, so it fails to compile and
    // arrives here to be looked up as a name. A nil value skips the lookups and goes straight to
    // the error.
    if (!vm::isCallable(S, callable) && !fn.isNil()) {
        callable = obj.isTable() ? obj.table()->index(fn) : Value();
        if (!vm::isCallable(S, callable)) callable = task->index(fn);
        if (!vm::isCallable(S, callable)) callable = S.globals()->rawget(fn);
    }
    // Checked before the arguments are built, so a bad name raises an error that shows the value
    // itself.
    engine::check(S, vm::isCallable(S, callable),
                  "Not callable function in CallTask: " + S.toString(fn));
    // The first argument is `object` when the task has one, so the `actor` parameter of a text
    // body is then that object and not the task's actor.
    Values args{obj, Value(task)};
    Value params = task->get("params"_key);
    // A table is spread into separate arguments: params {3, 4} calls the function with object,
    // task, 3, 4. Any other value but nil is passed as one argument.
    if (Table* list = params.table()) {
        for (size_t i = 1; i <= list->length(); ++i)
            args.push(list->rawgeti(static_cast<int64_t>(i)));
    } else if (!params.isNil()) {
        args.push(params);
    }
    vm::callValue(S, callable, args);
    // The results of the called function are dropped; start gives false whatever it returned.
    return Values(Value(false));
}

// One endless (or single) motion of a ComplexTask: legs of `duration` ms towards each target in
// turn. The step tables are made once and reused by every leg.
struct Swing {
    Table* object = nullptr;
    // One step table per target. It must not be empty, since runLeg takes the leg number modulo
    // its size.
    std::vector<Table*> legs;
    // Stays null for a single motion, which is how runLeg knows to stop after one leg.
    Table* next = nullptr;  // the step that starts the following leg
    // Only counts up; runLeg wraps it to an index.
    size_t leg = 0;
};

void runLeg(const std::shared_ptr<Swing>& sw) {
    // With two legs, the counts 0, 1, 2, 3 pick the steps 0, 1, 0, 1.
    Table* step = sw->legs[sw->leg % sw->legs.size()];
    // This ends an endless swing: once the object is marked deleted no new leg is started, so
    // nothing calls `next` again.
    if (sw->object->rawget("__deleted"_key).truthy()) return;
    if (sw->next) {
        // `next` goes in after the leg's step, so its `call` runs when the leg is over and leads
        // back here.
        sw->object->call("animate"_key, Value(step), Value(sw->next));
    } else {
        sw->object->call("animate"_key, Value(step));
    }
}

// Animates one property, named by `key`, through the targets in order, then over again if
// `endless`. Each call is a chain of its own, so several properties of one object can swing side
// by side.
void swing(State& S, Table* object, const char* key, const std::vector<double>& targets,
           double duration, bool endless) {
    // Shared because the callback of an endless swing needs this state long after this function
    // has returned.
    auto sw = std::make_shared<Swing>();
    sw->object = object;
    for (double target : targets) {
        Table* step = S.newTable();
        step->rawset(key, Value(target));
        step->rawset("duration"_key, Value(duration));
        sw->legs.push_back(step);
    }
    if (endless) {
        sw->next = S.newTable();
        // The swing lives as long as its call step: the function holds it, the step holds the
        // function, the running animation holds the step.
        sw->next->rawset("call"_key, S.fn("ComplexTask.nextLeg", [sw](State&, Args) {
            // Counted up before running: leg 0 was started by swing itself, so the first callback
            // must start leg 1.
            ++sw->leg;
            runLeg(sw);
            return Values();
        }));
    }
    runLeg(sw);
}

// Starts a separate swing for rotation, x, y and scale. A missing or zero value means that motion
// is not wanted.
Values complexTaskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* obj = objectOf(task).table();
    if (!hasMethod(obj, "animate")) return Values(Value(false));
    double duration = task->get("duration"_key).numberOr(0);
    // A swing needs legs that take time; without a duration each motion is one leg.
    bool canSwing = duration > 0;
    auto number = [&](const char* key) { return task->get(key).numberOr(0); };

    if (double r = number("rotation"); r != 0) {
        bool ping = canSwing && task->get("pingR"_key).truthy();
        // The targets are absolute angles, not turns from the current one: rotation 10 with
        // `pingR` goes to 10, then -10, then 10 again.
        swing(S, obj, "rotation", ping ? std::vector<double>{r, -r} : std::vector<double>{r},
              duration, ping);
    }
    for (auto [axis, distanceKey, pingKey] :
         {std::tuple{"x", "translationX", "pingX"}, std::tuple{"y", "translationY", "pingY"}}) {
        double distance = number(distanceKey);
        if (distance == 0) continue;
        // Read once at the start, so the legs return to a fixed place. From x 100 with
        // `translationX` 50 the targets are 150, 100, 150 and so on, with no drift.
        double from = obj->get(axis).numberOr(0);
        bool ping = canSwing && task->get(pingKey).truthy();
        swing(S, obj, axis,
              ping ? std::vector<double>{from + distance, from}
                   : std::vector<double>{from + distance},
              duration, ping);
    }
    if (double s = number("scale"); s != 0) {
        // Scale has no ping key: a duration alone makes it endless, so scale 1.2 goes to 1.2, back
        // to 1, and round again.
        swing(S, obj, "scale", canSwing ? std::vector<double>{s, 1} : std::vector<double>{s},
              duration, canSwing);
    }
    // The result is false although swings may go on: the chain of animations on the object drives
    // them, not this task.
    return Values(Value(false));
}

// Engine nodes stay as they are; texts and records go through the level.
Value resolveThroughLevel(State& S, Value v) {
    if (platform::nodeOf(v)) return v;
    Table* level = levelOf(S);
    // Without a level that can resolve, the value is returned as it came, and the caller has to
    // test whether it is a node.
    if (!hasMethod(level, "resolveActor")) return v;
    return level->call("resolveActor"_key, v).first();
}

// Moves the object under a new parent and rewrites its position relative to that parent, plus the
// task's offsets. An object at x 120 with `offsetX` 5 under a parent at x 100 ends at x 25.
Values parentingTaskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value newParent = task->get("newParent"_key);
    if (newParent.isNil()) return {};
    Table* obj = resolveThroughLevel(S, objectOf(task)).table();
    Table* parent = resolveThroughLevel(S, newParent).table();
    // Texts or records that did not resolve to nodes end the task here, before anything is
    // changed.
    if (!platform::nodeOf(obj) || !platform::nodeOf(parent)) return {};
    // Both coordinates are read before the reparenting, so nothing `becomeChildOf` does to them
    // enters the sum.
    double x = obj->get("x"_key).numberOr(0) + task->get("offsetX"_key).numberOr(0);
    double y = obj->get("y"_key).numberOr(0) + task->get("offsetY"_key).numberOr(0);
    // `reallocate` skips only the change of parent; the position is still made relative to
    // `newParent`.
    if (!task->get("reallocate"_key).truthy()) obj->call("becomeChildOf"_key, Value(parent));
    obj->set("x"_key, Value(x - parent->get("x"_key).numberOr(0)));
    obj->set("y"_key, Value(y - parent->get("y"_key).numberOr(0)));
    return {};
}

Values triggerTaskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("root"_key, Value(task));
    Value trigger = task->get("trigger"_key);
    if (trigger.isNil()) trigger = S.str("");
    Table* level = levelOf(S);
    // With no level to take the trigger, nothing is fired, yet the duration still decides the
    // result below.
    if (hasMethod(level, "fireTrigger")) level->call("fireTrigger"_key, trigger, Value(task));
    return Values(Value(task->get("duration"_key).numberOr(0) > 0));
}

bool isKey(Value k, std::initializer_list<const char*> names) {
    // Keys that are not text match no name, so numbered entries are always copied.
    if (!k.isString()) return false;
    for (const char* n : names)
        if (k.str() == n) return true;
    return false;
}

void copyFields(Table* from, Table* onto, std::initializer_list<const char*> except) {
    // Pairs are gathered first and written afterwards, because a table must not gain keys while it
    // is being walked, and `onto` could be the same table as `from`.
    std::vector<std::pair<Value, Value>> pairs;
    from->forEach([&](Value k, Value v) {
        if (!isKey(k, except)) pairs.emplace_back(k, v);
    });
    for (const auto& [k, v] : pairs)
        onto->setIndex(k, v);
}

// Copies the task's own fields onto the target, then those of `values`, which win where both have
// a key. An alpha change with a duration is taken back and handed to update as a fade.
Values setTaskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value tgt = task->get("tgt"_key);
    Value values = task->get("values"_key);
    Value target = tgt.isNil() ? task->get("actor"_key) : platform::engineOf(S).resolveSprite(tgt);
    // Checked before any copying, so a missing target leaves everything untouched.
    engine::check(S, target.isTable(),
                  "Must provide a target to put values table on: '" + S.toString(values) + "' " +
                      S.toString(Value(task)));
    Table* onto = target.table();
    // Must be read before the copies below, which may overwrite alpha with its final value.
    double fromAlpha = onto->get("alpha"_key).numberOr(1);
    // The task's own fields: its descriptor's keys and the tree builder's; the scheduler's clock
    // and deletion mark are the engine's, not the row's.
    copyFields(task, onto, {"class", "actor", "values", "tgt", "__native", "timer", "__deleted"});
    // Text is parsed by a script global that also receives the target; if no table comes out, only
    // the task's own fields apply.
    if (values.isString()) {
        Value parsed = S.call(S.global("tryParseAsTable"), {values, target}).first();
        values = parsed.isTable() ? parsed : Value();
    }
    if (Table* fields = values.table()) copyFields(fields, onto, {"class", "actor", "__native"});
    // A change of `alpha` with a `duration` fades over that time and the task lasts as long;
    // everything else is set at once.
    Table* fields = values.table();
    Value toAlpha = task->get("alpha"_key);
    // As with the copying, an alpha in `values` beats the task's own.
    if (fields && !fields->get("alpha"_key).isNil()) toAlpha = fields->get("alpha"_key);
    if (!toAlpha.isNumber() || task->get("duration"_key).numberOr(0) <= 0)
        return Values(Value(false));
    // The copy has already put the end value on the target. For a fade from 0.2 to 1 this sets it
    // back to 0.2 so that update can raise it.
    onto->set("alpha"_key, Value(fromAlpha));
    // Stored only after the copying, so the fade fields do not land on the target. Update and skip
    // take the presence of `fadeTarget` as the sign that there is a fade.
    task->set("fadeTarget"_key, Value(onto));
    task->set("fadeFrom"_key, Value(fromAlpha));
    task->set("fadeTo"_key, toAlpha);
    return Values(Value(true));
}

void setFadedAlpha(Table* task, double fraction) {
    Table* onto = task->get("fadeTarget"_key).table();
    // The target may disappear during the fade, and is then left alone.
    if (script::gone(onto)) return;
    double from = task->get("fadeFrom"_key).numberOr(1), to = task->get("fadeTo"_key).numberOr(1);
    // The end value is taken as it is instead of computed, so no rounding remains. From 0.2 to 1,
    // a fraction of 0.5 gives 0.6.
    onto->set("alpha"_key, Value(fraction >= 1 ? to : from + (to - from) * fraction));
}

Values setTaskUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    // The base update runs first, because its answer decides whether this is the last step of the
    // fade.
    bool done = script::baseCall(S, "Task", "native_update", a).first().truthy();
    if (!task->get("fadeTarget"_key).isNil())
        setFadedAlpha(task, done ? 1 : script::tasks::timerFraction(task));
    return Values(Value(done));
}

Values setTaskSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    // Skipping jumps to the end of the fade; without one, start has already set everything.
    if (!task->get("fadeTarget"_key).isNil()) setFadedAlpha(task, 1);
    return {};
}

Values removeTaskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = task->get("actor"_key).table();
    // An actor whose `__native` is a text is not removed.
    if (actor && !actor->get("__native"_key).isString()) {
        // Only one of the two is called, with `removeFromParent` preferred.
        if (hasMethod(actor, "removeFromParent")) {
            actor->call("removeFromParent"_key);
        } else if (hasMethod(actor, "remove")) {
            actor->call("remove"_key);
        }
    }
    return Values(Value(false));
}

Table* engineTaskClass(State& S, const char* name) {
    Table* cls = engine::getClass(S, name);
    // Fails by name while the module loads, before a null class can reach defineMethod.
    engine::check(S, cls != nullptr,
                  std::string("The engine class ") + name + " is not registered");
    return cls;
}

Values tasksModule(State& S, Args) {
    engine::defineMethod(engineTaskClass(S, "Task"), "evaluateActorSetting", evaluateActorSetting);
    engine::defineMethod(engineTaskClass(S, "CallTask"), "start", callTaskStart);
    engine::defineMethod(engineTaskClass(S, "ComplexTask"), "start", complexTaskStart);
    engine::defineMethod(engineTaskClass(S, "ParentingTask"), "start", parentingTaskStart);
    // Called for its check alone: the classes derived below need ScriptTask to be registered.
    engineTaskClass(S, "ScriptTask");
    engine::defineMethod(engine::deriveScriptClass(S, "TriggerTask", "ScriptTask"), "start",
                         triggerTaskStart);
    Table* set = engine::deriveScriptClass(S, "SetTask", "ScriptTask");
    engine::defineMethod(set, "start", setTaskStart);
    engine::defineMethod(set, "update", setTaskUpdate);
    engine::defineMethod(set, "skip", setTaskSkip);
    engine::defineMethod(engine::deriveScriptClass(S, "RemoveTask", "ScriptTask"), "start",
                         removeTaskStart);
    return {};
}

engine::CodeModule registration("script/Tasks", tasksModule);

}  // namespace
