// The engine's task classes, animation roots, groups and the task system object.
#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"
#include "platform/tasks/WorkTasks.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// Reads the receiver, which a method call passes as argument 0, and raises a script error unless
// it carries an Item. The dereference below relies on S.error not returning.
Item& itemArg(State& S, Args a, const char* what) {
    Item* it = itemOf(vm::arg(a, 0));
    if (!it) S.error(std::string(what) + " must be called on a task, a group or an animation root");
    return *it;
}

Table* descArg(State& S, Args a, size_t i) {
    Table* d = vm::arg(a, i).table();
    if (!d) S.error("a task description must be a table");
    return d;
}

// Serves as the default for hooks a class leaves out. As a `start` it lets the task run on,
// because the scheduler ends a task early on an explicit false and not on an empty result.
Values noop(State&, Args) {
    return {};
}

// The placements shared by roots, groups and tasks.
void definePlacements(Engine& e, Table* cls, bool first, bool relative) {
    if (first) {
        defineMethod(cls, "add", [](State& S, Args a) {
            Item& c = itemArg(S, a, "add");
            Scheduler& sc = engineOf(S).scheduler;
            // An actor name is looked up in the root's cast first. A group that is not placed yet
            // has no root, so names then resolve through the level alone.
            Table* t = sc.createTask(descArg(S, a, 1), c.root ? c.root->values : nullptr);
            sc.placeFirst(&c, itemOf(Value(t)));
            return Values(Value(t));
        });
        defineMethod(cls, "addGroup", [](State& S, Args a) {
            Item& c = itemArg(S, a, "addGroup");
            Scheduler& sc = engineOf(S).scheduler;
            Table* g = sc.newGroup();
            sc.placeFirst(&c, itemOf(Value(g)));
            return Values(Value(g));
        });
    }
    if (relative) {
        // join sets `group`, so a root, a queued task and a group not placed yet have none.
        // placeAlongside and placeAfter join the new item to that group, which makes this check
        // their precondition.
        auto needsGroup = [](State& S, Item& ref, const char* op) {
            if (!ref.group) S.error(std::string(op) + " needs a task placed in an animation root");
        };
        defineMethod(cls, "also", [needsGroup](State& S, Args a) {
            Item& ref = itemArg(S, a, "also");
            needsGroup(S, ref, "also");
            Scheduler& sc = engineOf(S).scheduler;
            Table* t = sc.createTask(descArg(S, a, 1), ref.root->values);
            sc.placeAlongside(&ref, itemOf(Value(t)));
            return Values(Value(t));
        });
        defineMethod(cls, "alsoGroup", [needsGroup](State& S, Args a) {
            Item& ref = itemArg(S, a, "alsoGroup");
            needsGroup(S, ref, "alsoGroup");
            Scheduler& sc = engineOf(S).scheduler;
            Table* g = sc.newGroup();
            sc.placeAlongside(&ref, itemOf(Value(g)));
            return Values(Value(g));
        });
        defineMethod(cls, "atEnd", [needsGroup](State& S, Args a) {
            Item& ref = itemArg(S, a, "atEnd");
            Scheduler& sc = engineOf(S).scheduler;
            // A root has no group around it, so atEnd on a root means after every member still
            // open now. Chained calls therefore run in sequence: on an empty waiting root the
            // first task waits for the root's start, the second for the first task's end.
            if (ref.kind == Item::Kind::Root) {
                Table* t = sc.createTask(descArg(S, a, 1), ref.values);
                sc.placeAfterAll(&ref, itemOf(Value(t)));
                return Values(Value(t));
            }
            needsGroup(S, ref, "atEnd");
            Table* t = sc.createTask(descArg(S, a, 1), ref.root->values);
            sc.placeAfter(&ref, itemOf(Value(t)));
            return Values(Value(t));
        });
        defineMethod(cls, "atEndGroup", [needsGroup](State& S, Args a) {
            Item& ref = itemArg(S, a, "atEndGroup");
            Scheduler& sc = engineOf(S).scheduler;
            Table* g = sc.newGroup();
            if (ref.kind == Item::Kind::Root) {
                sc.placeAfterAll(&ref, itemOf(Value(g)));
            } else {
                needsGroup(S, ref, "atEndGroup");
                sc.placeAfter(&ref, itemOf(Value(g)));
            }
            return Values(Value(g));
        });
    }
    (void)e;
}

// The base timer: time runs on, and the task has ended once it reaches a duration that is not
// negative.
bool baseStep(State& S, Item& it, double ms) {
    Table* task = it.self;
    // Example with a duration of 400: steps of 250 and 250 bring the time to 500, the fraction to
    // 1.25 and the clamped fraction to 1, and the task has expired.
    it.time += ms;
    double duration = task->get("duration"_key).numberOr(0);
    bool infinite = duration < 0;
    bool expired = !infinite && it.time >= duration;
    // The timer table made when the task began is updated in place, so a script holding it sees
    // the new values; one is made here if the task has none.
    Table* timer = task->rawget("timer"_key).table();
    if (!timer) {
        timer = S.newTable();
        task->rawset("timer"_key, Value(timer));
    }
    // A zero duration has no ratio to compute: it counts as complete with 1, while an endless task
    // stays at 0.
    double fraction = duration > 0 ? it.time / duration : (infinite ? 0 : 1);
    timer->rawset("duration"_key, Value(duration));
    timer->rawset("time"_key, Value(it.time));
    timer->rawset("fraction"_key, Value(fraction));
    timer->rawset("clampedFraction"_key, Value(std::min(1.0, std::max(0.0, fraction))));
    timer->rawset("infinite"_key, Value(infinite));
    timer->rawset("expired"_key, Value(expired));
    return expired;
}

// The script's way into the same step. Its result tells the scheduler whether to end the task, so
// an overriding `update` that calls native_update has to pass the result on for the timer to end
// it.
Values baseUpdate(State& S, Args a) {
    Item& it = itemArg(S, a, "update");
    return Values(Value(baseStep(S, it, vm::arg(a, 1).number())));
}

}  // namespace

void registerTaskClasses(Engine& e) {
    State& S = e.state;
    Table* task = registerEngineClass(e, "Task", "ScriptObject");
    // Tasks get their descriptor's fields from the scheduler before `init` runs.
    defineMethod(task, "init", noop);
    for (const char* hook : {"start", "finish", "skip", "click", "cancel"}) {
        defineMethod(task, hook, noop);
        // The base version stays reachable under its native_ name when a derived class or a script
        // object defines the plain one.
        task->rawset(std::string("native_") + hook, task->rawget(hook));
    }
    defineMethod(task, "update", baseUpdate);
    task->rawset("native_update"_key, task->rawget("update"_key));
    // Must come after `update` is defined, since the scheduler recognises the function by its
    // value. Tasks whose `update` is still this one are stepped in C++ without a script call.
    e.scheduler.updateNatively(task->rawget("update"_key), baseStep);
    definePlacements(e, task, false, true);
    for (const char* name :
         {"ScriptTask", "CallTask", "ComplexTask", "ParentingTask", "PlayAnimationTask"}) {
        registerEngineClass(e, name, "Task");
    }
    // Turns its actor to face `direction` and ends at once.
    Table* direction = registerEngineClass(e, "DirectionTask", "Task");
    defineMethod(direction, "start", [](State& S, Args a) {
        Item& it = itemArg(S, a, "start");
        Value dir = it.self->get("direction"_key);
        if (nodeOf(it.actor) && dir.isString()) it.actor->set("direction"_key, dir);
        // False ends the task before it counts as started, so its finish hook is not called, while
        // tasks chained after it still go on.
        return Values(Value(false));
    });

    Table* root = registerEngineClass(e, "TasksAnimation", "ScriptObject");
    defineMethod(root, "init", noop);
    definePlacements(e, root, true, true);
    defineMethod(root, "setup", [](State& S, Args a) {
        Item& r = itemArg(S, a, "setup");
        if (Table* desc = vm::arg(a, 1).table()) {
            desc->forEach([&](Value k, Value v) {
                // `__native` ties this table to its own Item and `class` names the script class,
                // so a description may overwrite neither.
                if (!(k.isString() && (k.str() == "class" || k.str() == "__native"))) {
                    r.self->rawset(k, v);
                }
            });
        }
        return Values();
    });
    defineMethod(root, "getActors", [](State& S, Args a) {
        Item& r = itemArg(S, a, "getActors");
        // This is the table add and atEnd look actor names up in, so an actor has to be entered
        // before the task naming it is created.
        return Values(Value(r.values));
    });

    Table* group = registerEngineClass(e, "TaskGroup", "ScriptObject");
    defineMethod(group, "init", noop);
    // On a group, add fills it, while also and atEnd place things beside or after the group as a
    // whole.
    definePlacements(e, group, true, true);

    Table* ts = registerEngineClass(e, "TaskSystem", "ScriptObject");
    defineMethod(ts, "init", noop);
    defineMethod(ts, "addTask", [](State& S, Args a) {
        return Values(Value(engineOf(S).scheduler.addTask(descArg(S, a, 1), false)));
    });
    defineMethod(ts, "addTaskAtFront", [](State& S, Args a) {
        return Values(Value(engineOf(S).scheduler.addTask(descArg(S, a, 1), true)));
    });
    defineMethod(ts, "cancelTask", [](State& S, Args a) {
        if (Table* t = vm::arg(a, 1).table()) engineOf(S).scheduler.cancelTask(t);
        return Values();
    });
    defineMethod(ts, "cancelAllTasksFor", [](State& S, Args a) {
        engineOf(S).scheduler.cancelAllTasksFor(vm::arg(a, 1));
        return Values();
    });
    defineMethod(ts, "hasTaskFor", [](State& S, Args a) {
        return Values(Value(engineOf(S).scheduler.hasTaskFor(vm::arg(a, 1))));
    });
    defineMethod(ts, "newAnimation", [](State& S, Args a) {
        return Values(
            Value(engineOf(S).scheduler.newRoot(vm::arg(a, 1).table(), vm::arg(a, 2).table())));
    });
    defineMethod(ts, "skipAnimation", [](State& S, Args a) {
        if (Table* r = vm::arg(a, 1).table()) engineOf(S).scheduler.skip(r);
        return Values();
    });
    // The scheduler's place in the trigger chain: it handles no trigger by itself.
    defineMethod(ts, "handleTrigger", noop);
    ts->callStatic("setGetter", S.str("skipping"), S.fn("skipping.get", [](State& S, Args) {
        return Values(Value(engineOf(S).scheduler.skipping()));
    }));

    registerWorkTasks(e, ts);

    // Scripts and the scheduler share this one object, so a hook such as onTaskStart that a script
    // sets on it is the one the scheduler calls.
    Table* system = S.newTable();
    system->setMeta(ts);
    S.setGlobal("taskSystem", Value(system));
    e.scheduler.setTaskSystem(system);

    Table* W = engine::wm(S);
    Value animNs = W->rawget("anim"_key);
    Table* anim = animNs.isTable() ? animNs.table() : S.newTable();
    W->rawset("anim"_key, Value(anim));
    // An empty root that starts at the next pass; callers chain onto it with atEnd.
    anim->rawset("animation"_key, S.fn("WM.anim.animation", [](State& S, Args a) {
        Table* desc = S.newTable();
        Value name = vm::arg(a, 1);
        desc->rawset("name"_key, name.isString() ? name : S.str(""));
        // Without a cast table newRoot makes an empty one.
        return Values(Value(engineOf(S).scheduler.newRoot(desc, nullptr)));
    }));
}

}  // namespace platform
