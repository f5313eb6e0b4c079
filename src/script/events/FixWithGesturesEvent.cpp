// script/events/FixWithGesturesEvent: a chain of broken objects mended by treatment gestures.
// The event counts completed gestures itself (it has no items): each fixable object arms its
// gestures one after another, and once its last one is done it shows its mended look and the
// event arms the next object of the chain. The first gesture comes a short while after the
// level is set up, whether or not the event has been started.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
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

constexpr const char* kClass = "FixWithGesturesEvent";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fix-with-gestures event");
}

// The base init runs first, then the settings are checked. A goal that is missing, not a number or
// below 1 stops the set-up here, as does a missing name for the first object.
Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    Value goal = self->get("goal"_key);
    engine::check(S, goal.isNumber() && goal.number() >= 1,
                  "FixWithGesturesEvent needs a goal of at least one gesture");
    engine::check(S, named(self->get("fixableObjectName"_key)),
                  "FixWithGesturesEvent needs the name of its first fixable object");
    fill(self, "initialDelay", Value(2000));
    self->set("numSteps"_key, Value(0));
    self->set("remainingSteps"_key, goal);
    return {};
}

// Turns the first object's name into its table, which activateObject and onObjectFixed then work
// from. An unknown name is an error here, so a misspelt level fails at set-up rather than sitting
// there with nothing to mend.
Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    Value name = self->get("fixableObjectName"_key);
    Table* first = objectNamed(S, name);
    engine::check(S, first != nullptr,
                  "FixWithGesturesEvent: no fixable object '" + S.toString(name) + "'");
    self->set("fixableObject"_key, Value(first));
    return {};
}

Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, self->get("goal"_key), Value(true));
    self->call("activateObject"_key, self->get("initialDelay"_key));
    return {};
}

// Arms the object held in fixableObject, and does nothing if there is none. The argument is the
// delay handed on to its gestures.
Values activateObject(State& S, Args a) {
    Table* self = selfOf(S, a, "activateObject");
    Table* obj = self->get("fixableObject"_key).table();
    if (!obj) return {};
    // The callback has to be in place before the gestures are armed, since it is what leads on to
    // the next object. It calls onObjectFixed by name, so a replaced method is honoured.
    obj->set("onFixedCallback"_key,
             S.fn("FixWithGesturesEvent.onObjectFixed", [self](State&, Args) {
                 self->call("onObjectFixed"_key);
                 return Values();
             }));
    obj->call("activateGestureWithDelay"_key, vm::arg(a, 1));
    return {};
}

// Follows nextObjectName from the mended object and arms what it finds after the same
// initialDelay. The chain ends where no next object is found. No step is counted here; that is
// AddStep's work.
Values onObjectFixed(State& S, Args a) {
    Table* self = selfOf(S, a, "onObjectFixed");
    Table* level = levelOf(S);
    // Once the shift has finished no further object is armed.
    if (level && level->get("hasShiftFinished"_key).truthy()) return {};
    Table* obj = self->get("fixableObject"_key).table();
    Table* next = obj ? objectNamed(S, obj->get("nextObjectName"_key)) : nullptr;
    if (!next) return {};
    self->set("fixableObject"_key, Value(next));
    self->call("activateObject"_key, self->get("initialDelay"_key));
    return {};
}

// Counts one gesture. The new count is stored before onProgress runs, so a progress display reads
// the raised number. With a goal of 3 the third call wins, and the completed flag keeps later
// calls from winning again.
Values addStep(State& S, Args a) {
    Table* self = selfOf(S, a, "AddStep");
    double steps = self->get("numSteps"_key).numberOr(0) + 1;
    self->set("numSteps"_key, Value(steps));
    self->call("onProgress"_key);
    script::events::playEventSound(S, "event_item_complete");
    if (steps >= self->get("goal"_key).numberOr(0) && !self->get("completed"_key).truthy())
        return self->call("eventWon"_key);
    return {};
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double steps = self->get("numSteps"_key).numberOr(0), goal = self->get("goal"_key).numberOr(0);
    // With 3 of 4 gestures done this gives 0.75. A goal of 0 or a count past the goal gives 1, so
    // there is no division by zero.
    return Values(Value(goal > 0 && steps < goal ? steps / goal : 1.0));
}

// An event already won cannot be lost any more. Otherwise the base's loss runs first, then the
// current object is told, and the base's result is returned.
Values eventLost(State& S, Args a) {
    Table* self = selfOf(S, a, "eventLost");
    if (self->get("won"_key).truthy()) return {};
    Values r = script::baseCall(S, "Event", "eventLost", a);
    if (Table* obj = self->get("fixableObject"_key).table()) obj->call("OnEventLost"_key);
    return r;
}

Values eventModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "setupChallenge", setupChallenge);
    defineMethod(cls, "activateObject", activateObject);
    defineMethod(cls, "onObjectFixed", onObjectFixed);
    defineMethod(cls, "AddStep", addStep);
    defineMethod(cls, "getProgress", getProgress);
    defineMethod(cls, "eventLost", eventLost);
    return {};
}

engine::CodeModule registration("script/events/FixWithGesturesEvent", eventModule);

}  // namespace
