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

Table* taskOf(State& S, Args a) {
    return script::selfArg(S, a, "task methods", "a task");
}

Table* actorOf(Table* task) {
    Table* actor = task->get("actor").table();
    return actor && !actor->rawget("__deleted").truthy() ? actor : nullptr;
}

Values superInit(State& S, const char* cls, Args a) {
    Value f = engine::getClass(S, cls)->get("superInit");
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
    Value story = task->get("playDuringStory");
    if (!(story.isString() && story.str() == "default"))
        task->set("playDuringStory", Value(!story.isFalse()));
    task->set("resetOnEndStory", Value(!task->get("resetOnEndStory").isFalse()));
    return {};
}

Values playAnimationStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = actorOf(task);
    // Nothing to play on: the row is done.
    if (!actor) return Values(Value(false));
    Value cycles = task->get("cycles");
    Value frameTime = task->get("frameTime");
    Value story = task->get("playDuringStory");
    Value storyArg = story.isString() && story.str() == "default" ? Value() : story;
    actor->call("playAnimation", task->get("animation"), cycles, frameTime,
                task->get("whenFinished"), task->get("reversed"), storyArg);
    Value duration = task->get("duration");
    if (frameTime.numberOr(0) < 0 && duration.numberOr(0) > 0 && cycles.numberOr(0) > 0)
        actor->call("matchFrameTimeTo", duration);
    Value sound = task->get("loopSound");
    if (sound.truthy()) {
        actor->call("loopSample", sound, task->get("volume"), task->get("pan"), task->get("pitch"));
        task->rawset(kLoopStarted, Value(true));
    }
    return {};
}

bool isCycling(Table* actor) {
    Value c = actor->get("isCyclingAnimation");
    if (c.isFunction()) c = c.function()->call({Value(actor)}).first();
    return c.truthy();
}

Values playAnimationUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value base = engine::getClass(S, "Task")->get("native_update");
    if (base.isFunction()) base.function()->call(a);
    Table* timer = task->rawget("timer").table();
    bool infinite = timer ? timer->rawget("infinite").truthy() : false;
    bool expired = timer ? timer->rawget("expired").truthy() : true;
    if (!infinite && !expired) return Values(Value(false));
    if (!task->get("wait").truthy()) return Values(Value(true));
    Table* actor = actorOf(task);
    return Values(Value(!actor || !isCycling(actor)));
}

Values playAnimationSkip(State& S, Args a) {
    if (Table* actor = actorOf(taskOf(S, a))) actor->hook("finishCycleAnimation");
    return {};
}

Values playAnimationFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->rawget(kLoopStarted).truthy()) return {};
    task->rawset(kLoopStarted, Value());
    if (Table* actor = actorOf(task)) actor->hook("stopLoopSample");
    return {};
}

Values modifyShadow(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value shadow = task->get("modifiedShadow");
    if (!shadow.isString() || shadow.str().empty()) return {};
    Table* actor = actorOf(task);
    if (!actor) return {};
    if (!task->get("resetOnEndStory").isFalse()) {
        if (Table* level = S.global("level").table())
            level->hook("addResetElementString", actor->get("name"), S.str("shadowResource"),
                        actor->get("shadowResource"));
    }
    actor->set("shadowResource", shadow);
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
    check(S, actor != nullptr, "EmotionTask: Actor not set!");
    actor->set("emotion", task->get("emotion"));
    return Values(Value(false));
}

Values visibleStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value visible = Value(task->get("visible") == Value(true));
    if (Table* actor = actorOf(task)) {
        actor->set("visible", visible);
        return Values(Value(false));
    }
    Value target = task->get("target");
    Table* level = S.global("level").table();
    if (!target.isString() || !level) return Values(Value(false));
    const char* finder = level->get("getChild").isFunction() ? "getChild" : "getChildByName";
    Table* node = level->hook(finder, target).first().table();
    if (node) node->set("visible", visible);
    return Values(Value(false));
}

// ---- default animations ----

vm::Native defaultAnimationStart(std::string cls, std::string method) {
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
    Value obj = task->get("obj");
    if (obj.isString()) {
        Table* level = S.global("level").table();
        obj = level ? level->hook("getObject", obj).first() : Value();
        task->set("obj", obj);
    }
    if (Table* o = obj.table(); o && task->get("restockPos").isNil())
        task->set("restockPos", o->get("workPos"));
    return {};
}

Values restockGetWorkTarget(State& S, Args a) {
    Table* pos = taskOf(S, a)->get("restockPos").table();
    if (!pos) return {};
    Table* p = S.newTable();
    p->rawset("x", pos->get("x"));
    p->rawset("y", pos->get("y"));
    return Values(Value(p));
}

Table* stockObjectOf(Table* task) {
    Table* obj = task->get("obj").table();
    return obj && !obj->rawget("__deleted").truthy() ? obj : nullptr;
}

bool full(Table* obj) {
    return obj->get("stock").numberOr(0) >= obj->get("maxStock").numberOr(0);
}

Values restockStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* obj = stockObjectOf(task);
    if (!obj || !obj->get("usesStock").truthy() || full(obj)) return Values(Value(false));
    obj->set("restockActive", Value(true));
    Table* actor = actorOf(task);
    Value anim = actor ? actor->get("restockAnimation") : Value();
    if (actor && anim.truthy()) {
        actor->set("direction", obj->get("workDirection"));
        Value frameTime = actor->get("restockFrameTime");
        actor->call("playAnimation", anim, Value(-1), frameTime, actor->get("restockWhenFinished"));
        double frames = actor->get("frameCount").numberOr(0);
        if (frameTime.numberOr(-1) < 0 && frames > 0) {
            double interval = obj->get("restockInterval").numberOr(0);
            actor->set("currentFrameTime", Value(interval / frames));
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
    Table* obj = taskOf(S, a)->get("obj").table();
    if (obj) obj->set("restockActive", Value(false));
    return {};
}

Values animationTasksModule(State& S, Args) {
    Table* play = engine::getClass(S, "PlayAnimationTask");
    check(S, play != nullptr, "The engine class PlayAnimationTask is not registered");
    defineMethod(play, "init", playAnimationInit);
    defineMethod(play, "start", playAnimationStart);
    defineMethod(play, "update", playAnimationUpdate);
    defineMethod(play, "skip", playAnimationSkip);
    defineMethod(play, "finish", playAnimationFinish);
    defineMethod(play, "modifyShadow", modifyShadow);

    check(S, engine::getClass(S, "ScriptTask") != nullptr,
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
