// script/tasks/MotionTasks: the tasks that change something over their duration: an actor's
// position, the level's view, a property of the actor (by name or through a setter text), and a
// shake of a sprite or the whole level.
#include <string>
#include <tuple>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::tasks::baseUpdate;
using script::tasks::ease;
using script::tasks::flagOnUnlessFalse;
using script::tasks::liveActor;
using script::tasks::taskOf;
using script::tasks::timerFraction;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// The assertions without a message of their own.
constexpr const char* kAssertion = "assertion failed!";

// The zero defaults matter: viewStart uses them when the level has no readable view position.
struct Point {
    double x = 0, y = 0;
};

// Reads {x = 3, y = 7} as well as {3, 7}. Each coordinate falls back on its own, so x may come
// from the key and y from index 2. On failure p keeps its earlier value, which callers rely on for
// their defaults.
bool pointOf(Value v, Point& p) {
    Table* t = v.table();
    if (!t) return false;
    Value x = t->get("x"_key), y = t->get("y"_key);
    if (x.isNil()) x = t->rawgeti(1);
    if (y.isNil()) y = t->rawgeti(2);
    if (!x.isNumber() || !y.isNumber()) return false;
    p = {x.number(), y.number()};
    return true;
}

// Builds a new table on each call, so a stored start point does not change when the actor or level
// moves on.
Table* pointTable(State& S, Point p) {
    return vm::tableOf(S, {{"x", p.x}, {"y", p.y}});
}

// Linear blend: from 100 to 300 with f = 0.25 gives 75 + 75 = 150. f = 0 gives a and f = 1 gives
// b.
Point mix(Point a, Point b, double f) {
    return {a.x * (1 - f) + b.x * f, a.y * (1 - f) + b.y * f};
}

double easedFraction(State& S, Table* task) {
    return ease(S, task->get("ease"_key), timerFraction(task));
}

// `target`, else `position`, else the point (500, 500).
void targetDefault(State& S, Table* task) {
    // Run from init, this guarantees the non-nil target that positionStart and viewStart check
    // for.
    if (!task->get("target"_key).isNil()) return;
    Value position = task->get("position"_key);
    task->set("target"_key, position.isNil() ? Value(pointTable(S, {500, 500})) : position);
}

// ---- PositionTask ----

vm::Native targetInit(const char* cls) {
    // The lambda keeps the pointer, not a copy of the text, so cls must outlive the class. The
    // string literals passed by motionTasksModule do.
    return [cls](State& S, Args a) {
        // superInit is told which class is asking, which is why the two classes sharing this body
        // each need their own instance of it.
        script::superInit(S, cls, a);
        targetDefault(S, taskOf(S, a));
        return Values();
    };
}

Values positionStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    check(S, actor != nullptr, kAssertion);
    check(S, !task->get("target"_key).isNil(), kAssertion);
    // A missing, zero or negative duration jumps straight to the target through finish. No
    // startLocation is stored, and positionUpdate would not move an actor without one.
    if (task->get("duration"_key).numberOr(0) <= 0) {
        task->call("finish"_key);
        return Values(Value(false));
    }
    // Taken at start and not at init, so moves made by earlier tasks are included.
    task->set(
        "startLocation"_key,
        Value(pointTable(S, {actor->get("x"_key).numberOr(0), actor->get("y"_key).numberOr(0)})));
    return {};
}

// Places the actor between startLocation and the target by the eased fraction. The elapsed time
// alone decides the end: losing the actor or having an unreadable point stops the movement, not
// the task.
Values positionUpdate(State& S, Args a) {
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    Point from, to;
    // The target is converted anew on every update, so if its world position changes along the
    // way, the path bends towards the new place.
    Value world = script::callWith(S, engine::getClass(S, "Level"_key)->get("targetToWorldPos"_key),
                                   {task->get("target"_key)})
                      .first();
    if (actor && pointOf(task->get("startLocation"_key), from) && pointOf(world, to))
        actor->set("location"_key, Value(pointTable(S, mix(from, to, easedFraction(S, task)))));
    return Values(Value(done));
}

// Sets the exact end whatever fraction the last update reached. It passes the target itself, not
// the converted world point, and leaves the conversion to the actor's locationByTarget.
Values positionFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task)) actor->set("locationByTarget"_key, task->get("target"_key));
    return {};
}

// ---- ViewPositionTask ----

void setView(State& S, Point p) {
    if (Table* level = levelOf(S)) level->call("setViewPosition"_key, Value(p.x), Value(p.y));
}

// Works like positionStart but for the level's view. The target is read as a plain point here,
// with no conversion through the level, so viewUpdate and viewFinish leave the view alone if it is
// not one.
Values viewStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    check(S, !task->get("target"_key).isNil(), kAssertion);
    if (task->get("duration"_key).numberOr(0) <= 0) {
        task->call("finish"_key);
        return Values(Value(false));
    }
    Table* level = levelOf(S);
    Point from;
    // If the view position cannot be read, from stays at (0, 0) and the movement starts there.
    if (level) pointOf(level->get("viewPosition"_key), from);
    task->set("startLocation"_key, Value(pointTable(S, from)));
    return {};
}

Values viewUpdate(State& S, Args a) {
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Point from, to;
    if (pointOf(task->get("startLocation"_key), from) && pointOf(task->get("target"_key), to))
        setView(S, mix(from, to, easedFraction(S, task)));
    return Values(Value(done));
}

// Puts the view exactly on the target; this is also the whole effect of a task without a duration.
Values viewFinish(State& S, Args a) {
    Point to;
    if (pointOf(taskOf(S, a)->get("target"_key), to)) setView(S, to);
    return {};
}

// ---- InterpolateTask ----

Values interpolateInit(State& S, Args a) {
    script::superInit(S, "InterpolateTask", a);
    Table* task = taskOf(S, a);
    // With nothing given, the task raises the actor's alpha from 0 to 1.
    fill(task, "interpolate", S.str("alpha"));
    fill(task, "startValue", Value(0));
    fill(task, "endValue", Value(1));
    flagOnUnlessFalse(task, "useStartValue");
    flagOnUnlessFalse(task, "resetOnEndStory");
    return {};
}

// Used only for plain property names. A setter is called with whatever the task's actor field
// holds, so it can work without a live actor.
Table* interpolatedActor(State& S, Table* task) {
    Table* actor = liveActor(task);
    check(S, actor != nullptr,
          "InterpolateTask needs an actor to change '" + S.toString(task->get("interpolate"_key)) +
              "'");
    return actor;
}

// The property's value, or what the setter gives for no value.
Values interpolateGet(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value how = task->get("interpolate"_key);
    if (script::callable(how)) return script::callWith(S, how, {task->get("actor"_key)});
    return Values(interpolatedActor(S, task)->index(how));
}

// Argument 0 is the task, so the value is argument 1. The setter's answer is passed back because
// interpolateUpdate reads it; writing a property answers nothing.
Values interpolateSet(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value how = task->get("interpolate"_key);
    Value value = vm::arg(a, 1);
    if (script::callable(how)) return script::callWith(S, how, {task->get("actor"_key), value});
    interpolatedActor(S, task)->setIndex(how, value);
    return {};
}

// Looks up the sprite by the actor's name and lets it move its shadow, since the property just
// changed may affect where the shadow belongs.
void repositionShadow(State& S, Table* task) {
    Table* actor = liveActor(task);
    if (!actor) return;
    script::hook(S, script::spriteNamed(S, actor->get("name"_key)), "repositionShadow", {});
}

// Settles how the value is written, then where it starts. The text must be compiled before the
// duration check, because finish goes through set and needs the finished setter.
Values interpolateStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value how = task->get("interpolate"_key);
    // For example "actor.scale = value" compiles into a function, while "alpha" alone is no
    // statement and fails. The line breaks around the text keep a trailing line comment in it from
    // swallowing the closing "end".
    if (how.isString()) {
        // A statement text is a setter; a plain property name does not compile and stays a name.
        vm::Function* chunk = vm::compileChunk(
            S, "return function(actor, value)\n" + std::string(how.str()) + "\nend");
        // Calling the chunk returns the setter function, which replaces the text on the task. From
        // then on get and set see something callable, and a second start does not compile again.
        if (chunk) task->set("interpolate"_key, chunk->call({}).first());
    }
    if (task->get("duration"_key).numberOr(0) == 0) {
        task->call("finish"_key);
        return Values(Value(false));
    }
    // Either the given start value is written to the actor now, or the current value is read and
    // becomes the start, so that the change begins without a jump.
    if (task->get("useStartValue"_key).truthy()) {
        task->call("set"_key, task->get("startValue"_key));
    } else {
        Value v = task->call("get"_key).first();
        // A value with two axes is reduced to one number: {x = 2, y = 3} gives 2, and {2, 3} does
        // too.
        if (Table* t = v.table()) v = t->get("x"_key).isNil() ? t->rawgeti(1) : t->get("x"_key);
        task->set("startValue"_key, v);
    }
    // Checked here because interpolateUpdate would silently treat a start value that is not a
    // number as 0.
    check(S, task->get("startValue"_key).isNumber(), kAssertion);
    Table* level = levelOf(S);
    // Comes after the start value is settled, since that value is handed to the level together
    // with the actor's name and the property or setter.
    if (level && task->get("resetOnEndStory"_key).truthy()) {
        Table* actor = liveActor(task);
        level->call("addResetElement"_key, actor ? actor->get("name"_key) : Value(),
                    task->get("interpolate"_key), task->get("startValue"_key));
    }
    return {};
}

// Writes the blend of startValue and endValue: from 0 to 1 with f = 0.25 it sets 0.25. It goes
// through the task's own set method, so properties and setters take the same path.
Values interpolateUpdate(State& S, Args a) {
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    double f = easedFraction(S, task);
    double from = task->get("startValue"_key).numberOr(0),
           to = task->get("endValue"_key).numberOr(0);
    Value answer = task->call("set"_key, Value(from * (1 - f) + to * f)).first();
    repositionShadow(S, task);
    // A setter's answer decides the end: true ends early, false runs past the duration.
    if (!answer.isNil()) return Values(Value(answer.truthy()));
    return Values(Value(done));
}

// Writes the exact end value, even if a setter's answer ended the task early. The setter's answer
// is ignored here.
Values interpolateFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->call("set"_key, task->get("endValue"_key));
    if (script::isText(task->get("interpolate"_key), "floor")) repositionShadow(S, task);
    return {};
}

// ---- ScreenShakeTask ----

Values shakeInit(State& S, Args a) {
    script::superInit(S, "ScreenShakeTask", a);
    Table* task = taskOf(S, a);
    // Looks for what to shake in order: the named or given sprite, then the task's actor, then the
    // level. A name that resolves to nil also falls through to the actor.
    Value sprite = task->get("sprite"_key);
    Table* level = levelOf(S);
    if (sprite.isString() && script::hasMethod(level, "resolveActor"))
        sprite = level->call("resolveActor"_key, sprite).first();
    if (sprite.isNil()) sprite = task->get("actor"_key);
    if (sprite.isNil() && level) sprite = Value(level);
    // A name that could not be looked up, because there is no level or it has no resolveActor, is
    // still a string and fails here.
    check(S, sprite.isTable(), "No sprite set to shake?");
    task->set("sprite"_key, sprite);
    fill(task, "strengthX", Value(20));
    fill(task, "strengthY", Value(20));
    return {};
}

// Remembers the resting place. Without a readable location no origin is stored, and then
// shakeUpdate moves nothing and shakeFinish restores nothing.
Values shakeStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* sprite = task->get("sprite"_key).table();
    Point origin;
    if (sprite && pointOf(sprite->get("location"_key), origin))
        task->set("origin"_key, Value(pointTable(S, origin)));
    return {};
}

// The strength over time: rising, falling, up and down again, or full throughout.
double course(Value how, double f) {
    if (script::isText(how, "increase")) return f;
    if (script::isText(how, "decrease")) return 1 - f;
    // Peaks in the middle: f = 0.25 gives 0.5, f = 0.5 gives 1 and f = 0.75 gives 0.5 again.
    if (script::isText(how, "increaseDecrease")) return f < 0.5 ? 2 * f : 2 - 2 * f;
    return 1;
}

// Each pass picks a new random offset from the stored origin, not from the current place, so the
// sprite cannot drift away however long the shake lasts.
Values shakeUpdate(State& S, Args a) {
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Table* sprite = task->get("sprite"_key).table();
    Point origin;
    if (script::gone(sprite) || !pointOf(task->get("origin"_key), origin))
        return Values(Value(done));
    double s = ease(S, task->get("ease"_key), course(task->get("course"_key), timerFraction(task)));
    for (auto [axis, strength, from] :
         {std::tuple{"x", "strengthX", origin.x}, std::tuple{"y", "strengthY", origin.y}}) {
        // With strength 20 and s = 0.5 the reach is 10, so the axis lands within 10 of the origin
        // on either side. A reach of 0 leaves that axis untouched.
        double reach = s * task->get(strength).numberOr(0);
        if (reach > 0) sprite->set(axis, Value(from + engine::random(S, -reach, reach)));
    }
    // Lets other code end the shake before its time by setting this flag on the sprite.
    if (sprite->get("stopScreenShake"_key).truthy()) return Values(Value(true));
    return Values(Value(done));
}

Values shakeFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* sprite = task->get("sprite"_key).table();
    Value origin = task->get("origin"_key);
    // The last random offset is still in place at this point, so the origin has to be put back.
    if (!script::gone(sprite) && origin.isTable()) sprite->set("location"_key, origin);
    return {};
}

Values motionTasksModule(State& S, Args) {
    check(S, engine::getClass(S, "ScriptTask"_key) != nullptr,
          "The engine class ScriptTask is not registered");
    auto derive = [&](const char* name) {
        return engine::deriveScriptClass(S, name, "ScriptTask");
    };

    Table* position = derive("PositionTask");
    defineMethod(position, "init", targetInit("PositionTask"));
    defineMethod(position, "start", positionStart);
    defineMethod(position, "update", positionUpdate);
    defineMethod(position, "finish", positionFinish);

    Table* view = derive("ViewPositionTask");
    defineMethod(view, "init", targetInit("ViewPositionTask"));
    defineMethod(view, "start", viewStart);
    defineMethod(view, "update", viewUpdate);
    defineMethod(view, "finish", viewFinish);

    Table* interpolate = derive("InterpolateTask");
    defineMethod(interpolate, "init", interpolateInit);
    // get and set are registered as methods because start, update and finish call them by name on
    // the task.
    defineMethod(interpolate, "get", interpolateGet);
    defineMethod(interpolate, "set", interpolateSet);
    defineMethod(interpolate, "start", interpolateStart);
    defineMethod(interpolate, "update", interpolateUpdate);
    defineMethod(interpolate, "finish", interpolateFinish);

    Table* shake = derive("ScreenShakeTask");
    defineMethod(shake, "init", shakeInit);
    defineMethod(shake, "start", shakeStart);
    defineMethod(shake, "update", shakeUpdate);
    defineMethod(shake, "finish", shakeFinish);
    return {};
}

engine::CodeModule registration("script/tasks/MotionTasks", motionTasksModule);

}  // namespace
