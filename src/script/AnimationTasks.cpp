// script/AnimationTasks: the tasks that change how an actor looks (an animation, the default
// animation with or without mood, an emotion, visibility) and the restocker's refill task.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Supplies the methods of an engine task class and of script classes derived from ScriptTask;
// animationTasksModule attaches them. State lives in the script tables: a method takes its task
// from the arguments, reads settings from it and acts on the actor or stock object it names. The
// init methods complete the settings that start reads later, update tells whether the task is
// over, and finish takes back what start left running or marked. Actors and objects are looked up
// again on each call, because they can be deleted between calls. A start that returns false leaves
// nothing to wait for.
Table* taskOf(State& S, Args a) {
    return script::selfArg(S, a, "task methods", "a task");
}

// A deleted actor counts as missing, so callers need to test only for null. The raw read looks at
// the actor table itself, not at anything it inherits.
Table* actorOf(Table* task) {
    Table* actor = task->get("actor"_key).table();
    return actor && !actor->rawget("__deleted"_key).truthy() ? actor : nullptr;
}

// Looks up superInit through class `cls` and passes the arguments on unchanged; when there is no
// such function the result is empty. The init methods call it before they touch their own
// settings.
Values superInit(State& S, const char* cls, Args a) {
    Value f = engine::getClass(S, cls)->get("superInit"_key);
    return f.isFunction() ? f.function()->call(a) : Values();
}

// ---- PlayAnimationTask ----

// Set on the task while a loop sound it started plays.
constexpr const char* kLoopStarted = "loopSoundStarted";

Values playAnimationInit(State& S, Args a) {
    superInit(S, "PlayAnimationTask", a);
    Table* task = taskOf(S, a);
    fill(task, "cycles", Value(0));
    fill(task, "frameTime", Value(150));
    fill(task, "whenFinished", S.str("stay"));
    fill(task, "wait", Value(false));
    fill(task, "duration", Value(0));
    fill(task, "modifiedShadow", S.str(""));
    // "default" stays as text and leaves the choice to the engine; otherwise only false is off.
    Value story = task->get("playDuringStory"_key);
    // An unset value becomes true here, since nil is not false. The text "default" has to survive
    // until playAnimationStart, which tests for it again.
    if (!(story.isString() && story.str() == "default"))
        task->set("playDuringStory"_key, Value(!story.isFalse()));
    // Nil becomes true as well, so the shadow is registered for a reset unless the task says
    // false.
    task->set("resetOnEndStory"_key, Value(!task->get("resetOnEndStory"_key).isFalse()));
    return {};
}

Values playAnimationStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = actorOf(task);
    // Nothing to play on: the row is done.
    if (!actor) return Values(Value(false));
    Value cycles = task->get("cycles"_key);
    Value frameTime = task->get("frameTime"_key);
    Value story = task->get("playDuringStory"_key);
    // The actor is given nil in place of the text "default"; true and false pass through as init
    // left them.
    Value storyArg = story.isString() && story.str() == "default" ? Value() : story;
    actor->call("playAnimation"_key, task->get("animation"_key), cycles, frameTime,
                task->get("whenFinished"_key), task->get("reversed"_key), storyArg);
    Value duration = task->get("duration"_key);
    // A negative frame time asks for one fitted to the duration, which takes a positive duration
    // and cycle count. With frameTime -1, duration 3000 and cycles 2 the actor gets
    // matchFrameTimeTo(3000); with the default of 150 the call is left out. It follows
    // playAnimation because it concerns the animation just requested.
    if (frameTime.numberOr(0) < 0 && duration.numberOr(0) > 0 && cycles.numberOr(0) > 0)
        actor->call("matchFrameTimeTo"_key, duration);
    Value sound = task->get("loopSound"_key);
    if (sound.truthy()) {
        actor->call("loopSample"_key, sound, task->get("volume"_key), task->get("pan"_key),
                    task->get("pitch"_key));
        // This mark lets playAnimationFinish tell a loop sound of this task from one started
        // elsewhere, which it must leave alone.
        task->rawset(kLoopStarted, Value(true));
    }
    return {};
}

// The actor may offer isCyclingAnimation as a plain field or as a method; a method is called with
// the actor as its self argument.
bool isCycling(Table* actor) {
    Value c = actor->get("isCyclingAnimation"_key);
    if (c.isFunction()) c = c.function()->call({Value(actor)}).first();
    return c.truthy();
}

Values playAnimationUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value base = engine::getClass(S, "Task"_key)->get("native_update"_key);
    // The base update runs before the timer is read, so whatever it changes there already counts
    // in this call.
    if (base.isFunction()) base.function()->call(a);
    Table* timer = task->rawget("timer"_key).table();
    bool infinite = timer ? timer->rawget("infinite"_key).truthy() : false;
    // A task without a timer counts as expired, otherwise it could never get past the test below.
    bool expired = timer ? timer->rawget("expired"_key).truthy() : true;
    // Only a finite timer that is still running holds the task here. An infinite one falls
    // through: without `wait` the task is over at once, with `wait` it is over when the actor
    // stops cycling.
    if (!infinite && !expired) return Values(Value(false));
    if (!task->get("wait"_key).truthy()) return Values(Value(true));
    Table* actor = actorOf(task);
    // An actor that has gone ends the wait, since its animation can no longer finish.
    return Values(Value(!actor || !isCycling(actor)));
}

Values playAnimationSkip(State& S, Args a) {
    if (Table* actor = actorOf(taskOf(S, a))) actor->hook("finishCycleAnimation"_key);
    return {};
}

Values playAnimationFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->rawget(kLoopStarted).truthy()) return {};
    // The mark is cleared before the actor is looked up, so it goes even when the actor is
    // deleted, and a second finish does not stop the sound again.
    task->rawset(kLoopStarted, Value());
    if (Table* actor = actorOf(task)) actor->hook("stopLoopSample"_key);
    return {};
}

// Swaps the actor's shadow for `modifiedShadow`. The empty text that init sets as the default
// means no change.
Values modifyShadow(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value shadow = task->get("modifiedShadow"_key);
    if (!shadow.isString() || shadow.str().empty()) return {};
    Table* actor = actorOf(task);
    if (!actor) return {};
    if (!task->get("resetOnEndStory"_key).isFalse()) {
        // The level must be given the current shadow before the line below overwrites it; in the
        // other order it would record the new shadow as the one to restore.
        if (Table* level = S.global("level").table())
            level->hook("addResetElementString"_key, actor->get("name"_key),
                        S.str("shadowResource"), actor->get("shadowResource"_key));
    }
    actor->set("shadowResource"_key, shadow);
    return {};
}

// ---- EmotionTask, VisibleTask ----

Values emotionInit(State& S, Args a) {
    superInit(S, "EmotionTask", a);
    fill(taskOf(S, a), "emotion", S.str(""));
    return {};
}

Values emotionStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = actorOf(task);
    // Unlike playAnimationStart, which quietly ends without an actor, this task treats a missing
    // or deleted actor as an error.
    check(S, actor != nullptr, "EmotionTask: Actor not set!");
    actor->set("emotion"_key, task->get("emotion"_key));
    return Values(Value(false));
}

Values visibleStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    // Only the boolean true shows the node; a missing setting hides it, and so does a number or a
    // text.
    Value visible = Value(task->get("visible"_key) == Value(true));
    if (Table* actor = actorOf(task)) {
        actor->set("visible"_key, visible);
        return Values(Value(false));
    }
    // Reached only without a usable actor: `target` then names a level node to change instead. A
    // missing level or an unknown name is passed over without an error.
    Value target = task->get("target"_key);
    Table* level = S.global("level").table();
    if (!target.isString() || !level) return Values(Value(false));
    const char* finder = level->get("getChild"_key).isFunction() ? "getChild" : "getChildByName";
    Table* node = level->hook(finder, target).first().table();
    if (node) node->set("visible"_key, visible);
    return Values(Value(false));
}

// ---- default animations ----

vm::Native defaultAnimationStart(std::string cls, std::string method) {
    // The closure keeps its own copies of both names, because it runs long after the registering
    // call has returned. The class name serves only the error message.
    return [cls, method](State& S, Args a) {
        Table* actor = actorOf(taskOf(S, a));
        check(S, actor != nullptr, "Actor not found for \"" + cls + "\"");
        actor->call(method);
        return Values(Value(false));
    };
}

// ---- RestockTask ----

Values restockInit(State& S, Args a) {
    superInit(S, "RestockTask", a);
    Table* task = taskOf(S, a);
    Value obj = task->get("obj"_key);
    // `obj` may arrive as a name. It is replaced by the object the level finds, or by nil without
    // a level, so the later methods deal with tables only.
    if (obj.isString()) {
        Table* level = S.global("level").table();
        obj = level ? level->hook("getObject"_key, obj).first() : Value();
        task->set("obj"_key, obj);
    }
    // A position given by the task wins; the object's workPos only fills the gap.
    if (Table* o = obj.table(); o && task->get("restockPos"_key).isNil())
        task->set("restockPos"_key, o->get("workPos"_key));
    return {};
}

Values restockGetWorkTarget(State& S, Args a) {
    Table* pos = taskOf(S, a)->get("restockPos"_key).table();
    if (!pos) return {};
    // The caller gets a fresh table with just the coordinates, so changing it leaves restockPos as
    // it was.
    Table* p = S.newTable();
    p->rawset("x"_key, pos->get("x"_key));
    p->rawset("y"_key, pos->get("y"_key));
    return Values(Value(p));
}

Table* stockObjectOf(Table* task) {
    Table* obj = task->get("obj"_key).table();
    return obj && !obj->rawget("__deleted"_key).truthy() ? obj : nullptr;
}

// Missing counts read as 0, so an object with neither field is full (0 >= 0), while a stock of 3
// with a maxStock of 5 is not.
bool full(Table* obj) {
    return obj->get("stock"_key).numberOr(0) >= obj->get("maxStock"_key).numberOr(0);
}

Values restockStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* obj = stockObjectOf(task);
    if (!obj || !obj->get("usesStock"_key).truthy() || full(obj)) return Values(Value(false));
    // The flag is set before the actor is looked up, so restocking is marked even when no actor or
    // animation is there to show it.
    obj->set("restockActive"_key, Value(true));
    Table* actor = actorOf(task);
    Value anim = actor ? actor->get("restockAnimation"_key) : Value();
    if (actor && anim.truthy()) {
        actor->set("direction"_key, obj->get("workDirection"_key));
        Value frameTime = actor->get("restockFrameTime"_key);
        actor->call("playAnimation"_key, anim, Value(-1), frameTime,
                    actor->get("restockWhenFinished"_key));
        double frames = actor->get("frameCount"_key).numberOr(0);
        // A missing or negative frame time spreads one restock interval over the whole animation:
        // an interval of 2000 and 8 frames give 250 per frame. The test for frames > 0 also keeps
        // the division from dividing by zero.
        if (frameTime.numberOr(-1) < 0 && frames > 0) {
            double interval = obj->get("restockInterval"_key).numberOr(0);
            actor->set("currentFrameTime"_key, Value(interval / frames));
        }
    }
    return {};
}

Values restockUpdate(State& S, Args a) {
    Table* obj = stockObjectOf(taskOf(S, a));
    // A stock object that left the level has nothing more to refill.
    return Values(Value(!obj || full(obj)));
}

Values restockFinish(State& S, Args a) {
    // Reads `obj` directly rather than through stockObjectOf, so the flag is cleared on a deleted
    // object too.
    Table* obj = taskOf(S, a)->get("obj"_key).table();
    if (obj) obj->set("restockActive"_key, Value(false));
    return {};
}

Values animationTasksModule(State& S, Args) {
    Table* play = engine::getClass(S, "PlayAnimationTask"_key);
    check(S, play != nullptr, "The engine class PlayAnimationTask is not registered");
    defineMethod(play, "init", playAnimationInit);
    defineMethod(play, "start", playAnimationStart);
    defineMethod(play, "update", playAnimationUpdate);
    defineMethod(play, "skip", playAnimationSkip);
    defineMethod(play, "finish", playAnimationFinish);
    defineMethod(play, "modifyShadow", modifyShadow);

    // The classes below all derive from ScriptTask, so its absence is reported here before the
    // first of them is made.
    check(S, engine::getClass(S, "ScriptTask"_key) != nullptr,
          "The engine class ScriptTask is not registered");
    Table* emotion = engine::deriveScriptClass(S, "EmotionTask", "ScriptTask");
    defineMethod(emotion, "init", emotionInit);
    defineMethod(emotion, "start", emotionStart);
    defineMethod(engine::deriveScriptClass(S, "VisibleTask", "ScriptTask"), "start", visibleStart);

    for (auto [cls, method] :
         {std::pair{"PlayDefaultAnimationTask", "playDefaultAnimation"},
          std::pair{"PlayDefaultAnimationWithMoodTask", "playDefaultAnimationWithMood"}}) {
        defineMethod(engine::deriveScriptClass(S, cls, "ScriptTask"), "start",
                     defaultAnimationStart(cls, method));
    }

    Table* restock = engine::deriveScriptClass(S, "RestockTask", "ScriptTask");
    defineMethod(restock, "init", restockInit);
    defineMethod(restock, "getWorkTarget", restockGetWorkTarget);
    defineMethod(restock, "start", restockStart);
    defineMethod(restock, "update", restockUpdate);
    defineMethod(restock, "finish", restockFinish);
    return {};
}

engine::CodeModule registration("script/AnimationTasks", animationTasksModule);

}  // namespace
