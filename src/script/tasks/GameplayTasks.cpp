// script/tasks/GameplayTasks: two tasks that put a piece of play into a scripted sequence and
// hold it until the player has done it. `MinigameTask` opens the treatment minigame dialog with
// one game class and one of its variations; `GestureTask` arms a gesture object inside a story,
// without a station, and ends when the gesture's completion cancels the gesture's tasks.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::gone;
using script::levelOf;
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// ---- MinigameTask ----

// The set-up of variation -1: a game that cannot be won.
Table* unwinnableSetup(State& S) {
    Table* box = S.newTable();
    for (const char* prop : {"bottle1", "bottle3", "bottle5", "bottle6", "box1", "box3", "box5",
                             "box7", "tube1", "tube2"})
        box->append(S.str(prop));
    Table* props = S.newTable();
    props->rawset("box"_key, Value(box));
    Table* setup = vm::tableOf(S, {{"unwinnable", true},
                                   {"extra", true},
                                   {"minDecoys", 10},
                                   {"maxDecoys", 10},
                                   {"penaltyTime", 150}});
    setup->rawset("props"_key, Value(props));
    setup->rawset("hearts"_key,
                  Value(vm::listOf(S, {Value(4800), Value(3800), Value(2800), Value(2000)})));
    return setup;
}

// A given number is a position, held within the list; none draws by the entries' `chance`
// (0 when it is no number; when all weigh 0 each entry is as likely).
Value chooseVariation(State& S, Table* variations, Value wanted) {
    double n = static_cast<double>(variations->length());
    if (wanted.isNumber()) {
        if (wanted.number() == -1) return Value(unwinnableSetup(S));
        double i = std::clamp(std::floor(wanted.number()), 1.0, n);
        return variations->rawgeti(static_cast<int64_t>(i));
    }
    Table* weights = S.newTable();
    for (size_t i = 1; i <= variations->length(); ++i) {
        Table* v = variations->rawgeti(static_cast<int64_t>(i)).table();
        Value chance = v ? v->get("chance"_key) : Value();
        weights->append(Value(chance.isNumber() ? chance.number() : 0.0));
    }
    Value picked = engine::randomFromWeightedTable(S, Value(weights));
    return variations->index(picked);
}

Values minigameStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("skippable"_key, Value(false));  // once started, the game is never skipped
    Value name = task->get("minigameClassName"_key);
    check(S, name.isString() && !name.str().empty(), "MinigameTask needs a minigameClassName");
    Table* game = S.global(name.str()).table();
    check(S, game != nullptr, "MinigameTask: no minigame class '" + S.toString(name) + "'");
    // A game without variations (the plain click game) plays with the defaults alone.
    Table* variations = game->get("variations"_key).table();
    Table* container = engine::getClass(S, "Minigame"_key);
    check(S, container != nullptr, "The engine has no Minigame class");

    Table* desc = engine::copy(S, container->get("gameDefaults"_key), engine::kAllLevels);
    if (variations && variations->length() > 0) {
        for (size_t i = 1; i <= variations->length(); ++i)
            if (Table* v = variations->rawgeti(static_cast<int64_t>(i)).table())
                v->set("variation"_key, Value(static_cast<double>(i)));
        Value chosen = chooseVariation(S, variations, task->get("variation"_key));
        engine::copyInto(S, Value(desc), chosen, engine::kAllLevels, true);
    }
    desc->set("class"_key, name);
    desc->set("minigameClassName"_key, name);

    Table* dialog = engine::copy(S, container->get("containerDefaults"_key), 1);
    dialog->set("class"_key, S.str("Minigame"));
    dialog->set("gameDesc"_key, Value(desc));
    dialog->set("timed"_key, task->get("timed"_key));
    Table* scene = S.global("scene").table();
    check(S, script::has(scene, "openDialog"), "MinigameTask needs a scene to open its game in");
    task->set("minigame"_key, scene->call("openDialog"_key, Value(dialog)).first());
    return Values(Value(true));
}

Values minigameUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* dialog = task->get("minigame"_key).table();
    return Values(Value(gone(dialog) || dialog->get("finishTask"_key).truthy()));
}

Values minigameSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* level = levelOf(S)) {
        level->hook("hideClickToContinueMinigame"_key);
        level->hook("hideSkipButtonMinigame"_key);
    }
    Table* dialog = task->get("minigame"_key).table();
    if (!gone(dialog)) dialog->call("remove"_key);
    return {};
}

// ---- GestureTask ----

// The story settings the task writes onto its gesture: set or, when the row leaves them out,
// cleared.
constexpr const char* kStoryKeys[] = {
    "storyActorName",       "storyIdleAnimation",     "storyIdleLoop",     "storyIdleFrameTime",
    "storyIdleMode",        "storyActiveAnimation",   "storyActiveLoop",   "storyActiveFrameTime",
    "storyActiveMode",      "storyCompleteAnimation", "storyCompleteLoop", "storyCompleteFrameTime",
    "storyCompleteMode",    "gestureEnableSound",     "gestureIdleSound",  "gestureActiveSound",
    "gestureUnlockedSound", "completeSound",
};

constexpr double kStoryCompleteMs = 500;

Table* gestureOf(State& S, Table* task) {
    Table* gesture = script::tasks::liveActor(task);
    check(S, gesture && script::has(gesture, "showGraphic") && script::has(gesture, "reset"),
          "GestureTask needs a gesture object of the level as its actor, not " +
              S.toString(task->get("actor"_key)));
    return gesture;
}

// Made when its cutscene is built: from then on the gesture answers clicks in the story.
Values gestureInit(State& S, Args a) {
    script::superInit(S, "GestureTask", a);
    Table* task = taskOf(S, a);
    for (const char* phase : {"Idle", "Active", "Complete"}) {
        std::string key = std::string("story") + phase;
        fill(task, key + "Loop", Value(std::string(phase) == "Complete" ? 1 : -1));
        fill(task, key + "FrameTime", Value(150));
        fill(task, key + "Mode", S.str("Default"));
    }
    task->set("skippable"_key, Value(true));
    Table* gesture = gestureOf(S, task);
    gesture->set("clickable"_key, Value(true));
    gesture->set("completeDuration"_key, Value(kStoryCompleteMs));
    gesture->set("isInStory"_key, Value(true));
    if (Table* level = levelOf(S)) level->set("inputAlwaysEnabled"_key, Value(true));
    return {};
}

Values gestureStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* gesture = gestureOf(S, task);
    gesture->call("reset"_key);
    for (const char* key : kStoryKeys)
        gesture->set(key, task->get(key));
    gesture->call("showGraphic"_key, Value(true));
    return {};
}

// The gesture ends the task when it completes.
Values gestureUpdate(State&, Args) {
    return {};
}

Values gestureSkip(State& S, Args a) {
    if (Table* gesture = script::tasks::liveActor(taskOf(S, a)))
        gesture->set("obsolete"_key, Value(true));
    return {};
}

Values gameplayTasksModule(State& S, Args) {
    check(S, engine::getClass(S, "ScriptTask"_key) != nullptr,
          "The engine class ScriptTask is not registered");
    Table* minigame = engine::deriveScriptClass(S, "MinigameTask", "ScriptTask");
    defineMethod(minigame, "start", minigameStart);
    defineMethod(minigame, "update", minigameUpdate);
    defineMethod(minigame, "skip", minigameSkip);

    Table* gesture = engine::deriveScriptClass(S, "GestureTask", "ScriptTask");
    defineMethod(gesture, "init", gestureInit);
    defineMethod(gesture, "start", gestureStart);
    defineMethod(gesture, "update", gestureUpdate);
    defineMethod(gesture, "skip", gestureSkip);
    return {};
}

engine::CodeModule registration("script/tasks/GameplayTasks", gameplayTasksModule);

}  // namespace
