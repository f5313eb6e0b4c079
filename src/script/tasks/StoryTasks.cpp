// script/tasks/StoryTasks: the tasks that frame and steer a cutscene: story mode in and out, a
// full-width movie, a halt while a condition holds, the story skip button, and sounds played,
// looped and stopped on an actor.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::tasks::flagOnUnlessFalse;
using script::tasks::taskOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr double kDefaultBarsDuration = 900;
constexpr double kMovieWidth = 2048;
constexpr int kMaxMovieClicks = 10;
constexpr double kMovieFadeOut = 600;

// ---- StartStoryTask, EndStoryTask ----

void storyDefaults(State& S, Table* task, std::initializer_list<const char*> flags) {
    for (const char* key : flags)
        flagOnUnlessFalse(task, key);
    fill(task, "duration", Value(S.global("storyBarsDuration").numberOr(kDefaultBarsDuration)));
    fill(task, "animName", S.str("notFound"));
}

Values startStoryInit(State& S, Args a) {
    script::superInit(S, "StartStoryTask", a);
    storyDefaults(S, taskOf(S, a), {"barsAnimated", "showBars", "playSound"});
    return {};
}

// The task lasts its duration (the bars' time) unless `wait` is false.
Values startStoryStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* level = levelOf(S)) {
        level->call("startStory"_key, task->get("barsAnimated"_key), task->get("showBars"_key),
                    task->get("playSound"_key));
        level->call("startStoryTaskStart"_key, task->get("animName"_key));
    }
    return Values(task->get("wait"_key));
}

Values endStoryInit(State& S, Args a) {
    script::superInit(S, "EndStoryTask", a);
    storyDefaults(S, taskOf(S, a), {"barsAnimated", "showBars", "sendCompleteEvent"});
    return {};
}

Values endStoryStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* level = levelOf(S)) {
        level->call("endStory"_key, task->get("barsAnimated"_key), task->get("showBars"_key));
        level->call("endStoryTaskStart"_key, task->get("animName"_key),
                    task->get("sendCompleteEvent"_key));
    }
    return Values(task->get("wait"_key));
}

// ---- PlayMovieTask ----

Value wmCall(State& S, const char* name) {
    Value f = engine::wm(S)->rawget(name);
    return script::callable(f) ? S.call(f, {}).first() : Value();
}

Values movieInit(State& S, Args a) {
    script::superInit(S, "PlayMovieTask", a);
    Table* task = taskOf(S, a);
    task->set("videoEnded"_key, Value(false));
    task->set("clickTimes"_key, Value(0));
    task->set("maxClickTimes"_key, Value(kMaxMovieClicks));
    return {};
}

// Fills the screen's width and sits centred in its height.
Values layoutVideo(State& S, Args a) {
    Table* video = vm::arg(a, 0).table();
    if (script::gone(video)) return {};
    double scale = wmCall(S, "getUnitWidth").numberOr(kMovieWidth) / kMovieWidth;
    video->set("scale"_key, Value(scale));
    double height = video->get("height"_key).numberOr(0);
    double unitHeight = wmCall(S, "getUnitHeight").numberOr(height * scale);
    video->set("y"_key,
               Value((unitHeight - height * video->get("scaleY"_key).numberOr(scale)) / 2));
    return {};
}

Values movieStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value movie = task->get("movie"_key);
    check(S, !movie.isNil(), "Need to add movie");
    if (script::isText(wmCall(S, "getBundleQuality"), "low")) {
        task->set("videoEnded"_key, Value(true));
        return Values(Value(false));
    }
    Table* scene = S.global("scene").table();
    check(S, script::hasMethod(scene, "newChild"), "PlayMovieTask needs a scene to play on");
    Table* desc = vm::tableOf(S, {{"class", "TheoraVideo"},
                                  {"name", "video"},
                                  {"autoSize", false},
                                  {"width", kMovieWidth},
                                  {"height", std::ceil(kMovieWidth * 9 / 16)}});
    desc->rawset("file"_key, movie);
    if (Value audio = task->get("audio"_key); !audio.isNil())
        desc->rawset("customStream"_key, audio);
    Table* video = scene->call("newChild"_key, Value(desc)).first().table();
    check(S, video != nullptr, "The scene made no video node");
    task->set("video"_key, Value(video));
    video->set("onEndReached"_key, S.fn("PlayMovieTask.onEndReached", [task](State& S, Args a) {
        Table* node = vm::arg(a, 0).table();
        task->set("videoEnded"_key, Value(true));
        if (task->get("video"_key) == Value(node)) task->set("video"_key, Value());
        if (!script::gone(node)) {
            node->call("animate"_key,
                       Value(vm::tableOf(S, {{"alpha", 0}, {"duration", kMovieFadeOut}})),
                       Value(vm::tableOf(S, {{"remove", true}})));
        }
        return Values();
    }));
    video->set("onLayout"_key, S.fn("PlayMovieTask.layout", layoutVideo));
    video->call("onLayout"_key);
    video->call("play"_key);
    return Values(Value(true));
}

Values movieUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (!task->get("videoEnded"_key).truthy() &&
        task->get("clickTimes"_key).numberOr(0) >=
            task->get("maxClickTimes"_key).numberOr(kMaxMovieClicks))
        task->call("skip"_key);
    return Values(Value(task->get("videoEnded"_key).truthy()));
}

Values movieClick(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("clickTimes"_key, Value(task->get("clickTimes"_key).numberOr(0) + 1));
    return Values(Value(false));
}

Values movieSkip(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* video = task->get("video"_key).table()) {
        video->set("obsolete"_key, Value(true));
        task->set("video"_key, Value());
    }
    task->set("videoEnded"_key, Value(true));
    return {};
}

// ---- HaltTask ----

void haltDiagnostic(State& S, Table* task, const std::string& why) {
    Value cutscene = task->get("animName"_key);
    std::string where = cutscene.isString() ? " of " + std::string(cutscene.str()) : "";
    Value print = S.global("print");
    if (script::callable(print))
        script::callWith(S, print, {S.str("HaltTask" + where + ": " + why + "; the task ends")});
}

Values haltStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("skippable"_key, Value(false));
    Value condition = task->get("haltCondition"_key);
    Value holds;
    if (condition.isString()) {
        vm::Function* f =
            vm::compileChunk(S, "local self, actor = ...\nreturn " + std::string(condition.str()));
        if (f) holds = Value(f);
    } else if (script::callable(condition)) {
        holds = condition;
    }
    // A halt without a condition that can be asked would hold its cutscene for good.
    if (holds.isNil()) {
        haltDiagnostic(S, task, "no valid haltCondition (" + S.toString(condition) + ")");
        return Values(Value(false));
    }
    task->set("haltCheck"_key, holds);
    return {};
}

Values haltUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    Value holds = task->get("haltCheck"_key);
    if (!script::callable(holds)) return Values(Value(true));
    Value args[] = {Value(task), task->get("actor"_key)};
    State::Protected r = S.pcall(holds, Args(args, 2));
    if (!r.ok) {
        haltDiagnostic(S, task, "haltCondition failed: " + r.error);
        return Values(Value(true));
    }
    return Values(Value(!r.results.first().truthy()));
}

// ---- SkipButtonTask ----

Values skipButtonStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* level = levelOf(S)) {
        level->hook(task->get("hideSkipButton"_key).truthy() ? "hideSkipFromTask"
                                                             : "showSkipFromTask");
    }
    return {};
}

// ---- sounds ----

Values spriteExtStatic(State& S, const char* name, Table* task, bool withTask) {
    Value f = engine::getClass(S, "SpriteExt"_key)->get(name);
    check(S, script::callable(f), std::string("SpriteExt has no ") + name);
    if (withTask) return script::callWith(S, f, {task->get("actor"_key), Value(task)});
    return script::callWith(S, f, {task->get("actor"_key)});
}

Values playSoundStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    check(S, !task->get("sound"_key).isNil(), "Need to add sound");
    if (!script::tasks::skipping(S)) spriteExtStatic(S, "playSample", task, true);
    return Values(Value(false));
}

// The loop outlives the task, and starts while a cutscene is skipped too.
Values loopSoundStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    check(S, !task->get("sound"_key).isNil(), "Need to add sound");
    fill(task, "volume", Value(1.0));
    spriteExtStatic(S, "loopSample", task, true);
    return Values(Value(false));
}

Values stopLoopSoundStart(State& S, Args a) {
    spriteExtStatic(S, "stopLoopSample", taskOf(S, a), false);
    return Values(Value(false));
}

Values storyTasksModule(State& S, Args) {
    check(S, engine::getClass(S, "ScriptTask"_key) != nullptr,
          "The engine class ScriptTask is not registered");
    auto derive = [&](const char* name) {
        return engine::deriveScriptClass(S, name, "ScriptTask");
    };

    Table* startStory = derive("StartStoryTask");
    defineMethod(startStory, "init", startStoryInit);
    defineMethod(startStory, "start", startStoryStart);
    Table* endStory = derive("EndStoryTask");
    defineMethod(endStory, "init", endStoryInit);
    defineMethod(endStory, "start", endStoryStart);

    Table* movie = derive("PlayMovieTask");
    defineMethod(movie, "init", movieInit);
    defineMethod(movie, "start", movieStart);
    defineMethod(movie, "update", movieUpdate);
    defineMethod(movie, "click", movieClick);
    defineMethod(movie, "skip", movieSkip);

    Table* halt = derive("HaltTask");
    defineMethod(halt, "start", haltStart);
    defineMethod(halt, "update", haltUpdate);

    defineMethod(derive("SkipButtonTask"), "start", skipButtonStart);
    defineMethod(derive("PlaySoundTask"), "start", playSoundStart);
    defineMethod(derive("LoopSoundTask"), "start", loopSoundStart);
    defineMethod(derive("StopLoopSoundTask"), "start", stopLoopSoundStart);
    return {};
}

engine::CodeModule registration("script/tasks/StoryTasks", storyTasksModule);

}  // namespace
