// script/objects/FixableWithGesturesObject: an object of the gesture-mended chain. It stands for
// the mended look, so it starts unseen and unclickable; armed by the event, it shows its
// gestures one after another (each names its successor in `nextMechanic`), tells the event of
// every gesture done, and once the last is done shows itself or its swap object.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::named;
using script::objectNamed;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs a chain of gesture mechanics for an event object and reveals the result at its end.
// `mechanic` holds the current link: `activateGesture` hooks a completion callback into it and
// shows it, and the callback leads to `onGestureCompleted`, which either moves `mechanic` on and
// schedules the next activation or calls `objectFixed`. The steps reach one another through script
// calls by name on the object. `eventLost` is the shared stop flag, tested when a gesture is about
// to be shown.
constexpr const char* kClass = "FixableWithGesturesObject";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a gesture-fixable object");
}

// With no level there is no shift to have ended, so the answer is false.
bool shiftFinished(State& S) {
    Table* level = levelOf(S);
    return level && level->get("hasShiftFinished"_key).truthy();
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "delayBetweenGestures", Value(10000));
    fill(self, "hideWhenFixed", Value(false));
    script::wmAssert(S, !self->get("mechanicName"_key).isNil(),
                     "FixableWithGesturesObject must have at least one mechanic name");
    // Set after the base init so that these values stand whatever that init left in them.
    self->set("eventLost"_key, Value(false));
    self->set("visible"_key, Value(false));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    script::baseCall(S, "Object", "onLevelInitialized", a);
    // The name is resolved here rather than in `init`. If no object is found, `mechanic` stays nil
    // and `activateGesture` returns without doing anything.
    Table* mechanic = objectNamed(S, self->get("mechanicName"_key));
    self->set("mechanic"_key, mechanic ? Value(mechanic) : Value());
    self->set("clickable"_key, Value(false));
    self->set("doHighlight"_key, Value(false));
    return {};
}

// Queues two animation steps, a bare wait and then a call. The shift is tested when the wait ends,
// not when it is queued, so a shift that finishes meanwhile shows no further gesture. A missing or
// non-numeric delay counts as 0.
Values activateGestureWithDelay(State& S, Args a) {
    Table* self = selfOf(S, a, "activateGestureWithDelay");
    Table* wait = vm::tableOf(S, {{"delay", vm::arg(a, 1).numberOr(0)}});
    Table* then = S.newTable();
    then->rawset("call"_key, S.fn("FixableWithGesturesObject.activate", [self](State& S, Args) {
        if (!shiftFinished(S)) self->call("activateGesture"_key);
        return Values();
    }));
    self->call("animate"_key, Value(wait), Value(then));
    return {};
}

Values activateGesture(State& S, Args a) {
    Table* self = selfOf(S, a, "activateGesture");
    if (self->get("eventLost"_key).truthy()) return {};
    Table* mechanic = self->get("mechanic"_key).table();
    if (!mechanic) return {};
    // The callback goes in before the reset and the showing, so it is already in place when the
    // gesture can be played.
    mechanic->set("onCompleteCallback"_key,
                  S.fn("FixableWithGesturesObject.onGestureCompleted", [self](State&, Args) {
                      self->call("onGestureCompleted"_key);
                      return Values();
                  }));
    mechanic->call("reset"_key);
    mechanic->call("showGraphic"_key, Value(true));
    return {};
}

Values onGestureCompleted(State& S, Args a) {
    Table* self = selfOf(S, a, "onGestureCompleted");
    // The step is counted before the successor is looked up, so the last gesture counts too. With
    // A naming B and B naming nothing, A adds a step and queues B, then B adds a second step and
    // ends in `objectFixed`.
    if (Table* ev = S.global("event"_key).table()) ev->call("AddStep"_key);
    Table* mechanic = self->get("mechanic"_key).table();
    Table* next = mechanic ? objectNamed(S, mechanic->get("nextMechanic"_key)) : nullptr;
    if (next) {
        // `mechanic` moves on before the delay starts, because `activateGesture` reads it when the
        // wait is over.
        self->set("mechanic"_key, Value(next));
        self->call("activateGestureWithDelay"_key, self->get("delayBetweenGestures"_key));
    } else {
        self->call("objectFixed"_key);
    }
    return {};
}

Values objectFixed(State& S, Args a) {
    Table* self = selfOf(S, a, "objectFixed");
    if (Value done = self->get("onFixedCallback"_key); script::callable(done))
        script::callWith(S, done, {Value(self)});
    // The callback above has already run, so the visibility set from here on has the last word. A
    // swap object takes precedence: when one is found, `hideWhenFixed` isn't consulted.
    if (Table* swap = objectNamed(S, self->get("objectToSwapName"_key))) {
        swap->set("visible"_key, Value(true));
        self->set("visible"_key, Value(false));
    } else {
        self->set("visible"_key, Value(!self->get("hideWhenFixed"_key).truthy()));
    }
    return {};
}

Values onEventLost(State& S, Args a) {
    Table* self = selfOf(S, a, "OnEventLost");
    self->set("eventLost"_key, Value(true));
    // During a delay `mechanic` is already the successor, so this may reach a gesture that has not
    // been shown yet. The pending wait isn't cancelled; `activateGesture` finds the flag and
    // returns.
    if (Table* mechanic = self->get("mechanic"_key).table()) mechanic->call("stopAndHide"_key);
    return {};
}

Values objectModule(State& S, Args) {
    engine::check(S, engine::getClass(S, "EventObject"_key) != nullptr,
                  "The engine class EventObject must be registered");
    Table* cls = engine::deriveScriptClass(S, kClass, "EventObject");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "activateGestureWithDelay", activateGestureWithDelay);
    defineMethod(cls, "activateGesture", activateGesture);
    defineMethod(cls, "onGestureCompleted", onGestureCompleted);
    defineMethod(cls, "objectFixed", objectFixed);
    defineMethod(cls, "OnEventLost", onEventLost);
    return {};
}

engine::CodeModule registration("script/objects/FixableWithGesturesObject", objectModule);

}  // namespace
