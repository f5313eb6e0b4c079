// script/tasks/LookTasks: one-step changes of how an actor looks or moves (its outfit, walking
// speed, appearance layers, idle animations, blinking) and two walks whose target the task
// works out: a stationary helper back to its post, and a cutscene's extra out of the room.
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
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Value textOr(State& S, Value v) {
    return v.isNil() ? S.str("") : v;
}

// ---- the setters ----

Values outfitStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task)) {
        Value section = textOr(S, task->get("defaultSection"_key));
        actor->set("defaultSection"_key, section);
        actor->set("baseAnimation"_key, section);
    }
    return Values(Value(false));
}

// The speed of the actor's kind; a kind that keeps none (the cast's) walks at the default
// kind's speed, which it was made with.
Value kindSpeed(State& S, Value traits) {
    Table* types = S.global("characterTypes").table();
    if (!types) return {};
    Table* kind = types->index(traits).table();
    Value speed = kind ? kind->get("animationWalkSpeed"_key) : Value();
    if (speed.isNil()) {
        Table* base = types->get("default"_key).table();
        speed = base ? base->get("animationWalkSpeed"_key) : Value();
    }
    return speed;
}

Values resetWalkSpeedStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    if (!actor) return Values(Value(false));
    Value saved = actor->get("originalAnimationWalkSpeed"_key);
    if (!saved.isNil()) {
        actor->set("animationWalkSpeed"_key, saved);
        return Values(Value(false));
    }
    // An empty text names no kind either (an unnamed node's name reads "").
    auto none = [](Value v) { return v.isNil() || (v.isString() && v.str().empty()); };
    Value traits = task->get("traits"_key);
    if (none(traits)) traits = actor->get("traits"_key);
    if (none(traits)) traits = actor->get("name"_key);
    check(S, !none(traits),
          "Could not find 'traits' for '" + S.toString(actor->get("name"_key)) + "'");
    Value speed = kindSpeed(S, traits);
    if (!speed.isNil()) actor->set("animationWalkSpeed"_key, speed);
    return Values(Value(false));
}

Values setAppearanceStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value value = textOr(S, task->get("appearanceValue"_key));
    Value selection = task->get("selectionId"_key);
    if (!selection.isNil()) {
        Table* player = S.global("player").table();
        Value chosen =
            player ? player->call("getUpgradeSelection"_key, selection).first() : Value();
        if (chosen.isString() && !chosen.str().empty()) value = chosen;
        task->set("appearanceValue"_key, S.str(""));
    }
    if (Table* actor = liveActor(task))
        actor->call("setAppearance"_key, task->get("appearanceId"_key), value,
                    task->get("appearanceWorth"_key));
    return Values(Value(false));
}

Values removeAppearanceStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task))
        actor->call("removeAppearance"_key, textOr(S, task->get("appearanceId"_key)));
    return Values(Value(false));
}

Values idleAnimationsStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task))
        actor->set("playIdleAnimations"_key, Value(task->get("playIdleAnimations"_key).truthy()));
    return Values(Value(false));
}

// Runs on for its duration once the blinking is off.
Values disableBlinkStart(State& S, Args a) {
    script::hook(S, liveActor(taskOf(S, a)), "disableBlink", {});
    return {};
}

// ---- the walks ----

Table* characterOf(State& S, Table* task) {
    Table* level = levelOf(S);
    return level ? level->call("getCharacter"_key, task->get("actor"_key)).first().table()
                 : nullptr;
}

Values stationaryWalkInit(State& S, Args a) {
    script::superInit(S, "WalkToStationaryPositionTask", a);
    Table* task = taskOf(S, a);
    Table* desc = vm::arg(a, 1).table();
    Table* who = characterOf(S, task);
    Table* post = who ? who->get("waitPosition"_key).table() : nullptr;
    check(S, post != nullptr,
          S.toString(desc ? desc->get("actor"_key) : Value()) + " : is not a stationary character");
    task->set("target"_key,
              Value(vm::tableOf(S, {{"x", post->get("x"_key)}, {"y", post->get("y"_key)}})));
    task->set("playDefaultOnFinish"_key, Value(true));
    return {};
}

// Set on a walk that takes a cutscene's own character out: it is removed once it is out.
constexpr const char* kRemoveAfter = "removeAfterWalk";

Values upgradesWalkInit(State& S, Args a) {
    script::superInit(S, "UpgradesWalkToTask", a);
    Table* task = taskOf(S, a);
    Table* desc = vm::arg(a, 1).table();
    Value exit = desc ? desc->get("exitPosition"_key) : Value();
    if (!exit.isTable()) exit = Value(vm::tableOf(S, {{"x", 0}, {"y", 0}}));
    task->set("exitPosition"_key, exit);
    Table* who = characterOf(S, task);
    check(S, who != nullptr,
          S.toString(desc ? desc->get("actor"_key) : Value()) + " is not a character of the level");
    if (who->get("createdInAnimation"_key).truthy()) {
        task->set("target"_key, exit);
        task->rawset(kRemoveAfter, Value(true));
    }
    return {};
}

// The removal is queued when the walk is over, on the character's own queue, so that the
// character is not taken away while the cutscene still walks it.
void queueRemoval(State& S, Table* task) {
    if (!task->rawget(kRemoveAfter).truthy()) return;
    task->rawset(kRemoveAfter, Value());
    if (Table* actor = liveActor(task))
        actor->call("addTask"_key, Value(vm::tableOf(S, {{"class", "RemoveTask"}})));
}

Values upgradesWalkStart(State& S, Args a) {
    Values r = script::baseCall(S, "WalkToTask", "start", a);
    // Already standing at the exit: the walk is over before it began.
    if (r.first().isFalse()) queueRemoval(S, taskOf(S, a));
    return r;
}

Values upgradesWalkCancel(State& S, Args a) {
    taskOf(S, a)->rawset(kRemoveAfter, Value());
    return script::baseCall(S, "WalkToTask", "cancel", a);
}

Values upgradesWalkFinish(State& S, Args a) {
    Values r = script::baseCall(S, "WalkToTask", "finish", a);
    queueRemoval(S, taskOf(S, a));
    return r;
}

Values lookTasksModule(State& S, Args) {
    for (const char* base : {"ScriptTask", "WalkToTask"})
        check(S, engine::getClass(S, base) != nullptr,
              std::string("The engine class ") + base + " is not registered");
    auto derive = [&](const char* name) {
        return engine::deriveScriptClass(S, name, "ScriptTask");
    };
    defineMethod(derive("SetCharacterOutfit"), "start", outfitStart);
    defineMethod(derive("ResetAnimationWalkSpeedTask"), "start", resetWalkSpeedStart);
    defineMethod(derive("SetAppearanceTask"), "start", setAppearanceStart);
    defineMethod(derive("RemoveAppearanceTask"), "start", removeAppearanceStart);
    defineMethod(derive("AllowIdleAnimationsTask"), "start", idleAnimationsStart);
    defineMethod(derive("DisableBlinkTask"), "start", disableBlinkStart);

    defineMethod(engine::deriveScriptClass(S, "WalkToStationaryPositionTask", "WalkToTask"), "init",
                 stationaryWalkInit);
    Table* upgrades = engine::deriveScriptClass(S, "UpgradesWalkToTask", "WalkToTask");
    defineMethod(upgrades, "init", upgradesWalkInit);
    defineMethod(upgrades, "start", upgradesWalkStart);
    defineMethod(upgrades, "cancel", upgradesWalkCancel);
    defineMethod(upgrades, "finish", upgradesWalkFinish);
    return {};
}

engine::CodeModule registration("script/tasks/LookTasks", lookTasksModule);

}  // namespace
