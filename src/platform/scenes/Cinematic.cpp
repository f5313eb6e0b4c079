/*
 * Plays a window's `animTask` steps as a chain linked by `nextTask` ids, on time handed in through
 * `tick`. `play` starts at the first step, and `runFrom` carries out steps in one go until one
 * waits. That step is parked in `currentStep` with `stepTime` at zero, and `tick` resumes behind
 * it once its duration is over. The chain's own end and `skip` both close through `finish`, which
 * marks the window and calls `onEnd`. All progress is kept in fields of the window table.
 */
#include "platform/scenes/Cinematic.h"

#include <string>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Value;
using vm::Values;

Table* windowArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " must be called on a cinematic window");
    return self;
}

// Null means no steps, an id that is not a text, or no match, so callers test `next.isString()`
// themselves to tell a chain's end from a broken link. With duplicate ids the first in the list
// wins.
Table* stepNamed(Table* window, Value id) {
    Table* steps = window->get("animTask").table();
    if (!steps || !id.isString()) return nullptr;
    for (size_t i = 1; i <= steps->length(); ++i) {
        Table* step = steps->rawgeti(static_cast<int64_t>(i)).table();
        if (step && step->get("id").isString() && step->get("id").str() == id.str()) return step;
    }
    return nullptr;
}

// `how` is the record's first word, "end" or "skip". A window finishes once: `finished` is set
// before `onEnd` runs, so a `skip` from inside that callback returns at once, and clearing
// `currentStep` keeps `tick` from resuming the chain.
void finish(Engine& e, Table* window, const char* how) {
    if (window->get("finished").truthy()) return;
    window->set("finished", Value(true));
    window->set("currentStep", Value());
    e.record("cinematic", std::string(how) + " " + e.state.toString(window->get("cinematicName")));
    Value onEnd = window->get("onEnd");
    if (engine::isCallable(onEnd)) e.state.call(onEnd, {Value(window)});
}

// Runs steps from `step` on until one asks to be waited for or the chain ends.
void runFrom(Engine& e, Table* window, Table* step) {
    State& S = e.state;
    while (step) {
        std::string type = S.toString(step->get("type"));
        double duration = step->get("duration").numberOr(0);
        if (type == "create") {
            // The step's object is copied because the class and the step's own place and size are
            // written into it; the step's description stays as it was.
            Table* desc = engine::copy(S, step->get("object"));
            if (desc->rawget("class").isNil()) desc->rawset("class", S.str("CinematicObject"));
            for (const char* key : {"x", "y", "width", "height"})
                if (!step->get(key).isNil()) desc->rawset(key, step->get(key));
            Table* obj = e.create(desc, window);
            e.record("cinematic", "create " + S.toString(obj->get("name")));
            if (step->get("clearOnEnd").truthy()) {
                // The object gets a countdown of its own, run by `tick` apart from the chain, so
                // it is cleared on time even when the step does not wait.
                obj->set("clearAfter", Value(duration));
                obj->set("clearOnEnd", Value(true));
            }
        } else if (type == "playSound") {
            e.record("sound", S.toString(step->get("audio")) +
                                  (step->get("isStream").truthy() ? " stream" : "") + " volume " +
                                  State::numberToString(step->get("volume").numberOr(1)));
        } else {
            e.record("cinematic", "step " + S.toString(step->get("id")) + " " + type);
        }
        Value next = step->get("nextTask");
        // A step with `waitToFinish` but no positive duration does not hold the chain; the next
        // one runs in this same call.
        if (step->get("waitToFinish").truthy() && duration > 0) {
            window->set("currentStep", Value(step));
            window->set("stepTime", Value(0));
            return;
        }
        Table* following = stepNamed(window, next);
        // A `nextTask` that is not a text ends the chain; a text that names no step is an error.
        if (next.isString() && !following) S.error("No cinematic step '" + S.toString(next) + "'");
        step = following;
    }
    finish(e, window, "end");
}

}  // namespace

void registerCinematic(Engine& e) {
    State& S = e.state;
    registerEngineClass(e, "CinematicObject", "Sprite");
    Table* cw = registerEngineClass(e, "CinematicWindow", "GameNode");
    // Opening the window builds its skip control and plays the chain from its first step.
    defineMethod(cw, "play", [](State& S, Args a) {
        Table* self = windowArg(S, a, "play");
        Engine& e = engineOf(S);
        // The control is made only for a window that can be skipped, and its click goes through
        // `skip`, which checks `canSkip` again.
        if (Table* skip = self->get("skipButton").table(); skip && self->get("canSkip").truthy()) {
            Table* control = e.create(engine::copy(S, Value(skip)), self);
            self->set("skipControl", Value(control));
            Table* button = control->call("getChild", S.str("skipButton")).first().table();
            if (button)
                button->set("onClick", Value(S.fn("skipButton.onClick", [self](State& S, Args) {
                                self->call("skip");
                                return Values(Value(true));
                            })));
        }
        e.record("cinematic", "play " + S.toString(self->get("cinematicName")));
        Table* steps = self->get("animTask").table();
        // List order only picks the start; from there the `nextTask` links decide. An empty or
        // missing list finishes the window at once.
        runFrom(e, self, steps ? steps->rawgeti(1).table() : nullptr);
        return Values();
    });
    defineMethod(cw, "skip", [](State& S, Args a) {
        Table* self = windowArg(S, a, "skip");
        if (!self->get("canSkip").truthy() || self->get("finished").truthy()) return Values();
        finish(engineOf(S), self, "skip");
        return Values();
    });
    defineMethod(cw, "tick", [](State& S, Args a) {
        Table* self = windowArg(S, a, "tick");
        Engine& e = engineOf(S);
        double ms = vm::arg(a, 1).numberOr(0);
        // Objects to clear when their step's time is over.
        Table* kids = self->get("children").table();
        // The countdowns run before the chain moves on, so an object created later in this tick
        // does not lose this tick's time. They also go on after the window has finished. An object
        // is only marked `obsolete` here, which leaves the list being walked unchanged.
        for (size_t i = 1; kids && i <= kids->length(); ++i) {
            Table* obj = kids->rawgeti(static_cast<int64_t>(i)).table();
            if (!obj || !obj->get("clearOnEnd").truthy()) continue;
            double left = obj->get("clearAfter").numberOr(0) - ms;
            obj->set("clearAfter", Value(left));
            if (left <= 0) obj->set("obsolete", Value(true));
        }
        Table* step = self->get("currentStep").table();
        if (!step) return Values();
        double t = self->get("stepTime").numberOr(0) + ms;
        self->set("stepTime", Value(t));
        // Time beyond the duration is not carried over: with a duration of 500 and two ticks of
        // 300, the step ends at 600 and the next waiting step starts from 0, not 100.
        if (t < step->get("duration").numberOr(0)) return Values();
        self->set("currentStep", Value());
        Value next = step->get("nextTask");
        Table* following = stepNamed(self, next);
        if (next.isString() && !following) S.error("No cinematic step '" + S.toString(next) + "'");
        runFrom(e, self, following);
        return Values();
    });
    (void)S;
}

}  // namespace platform
