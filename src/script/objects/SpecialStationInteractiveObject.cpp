// script/objects/SpecialStationInteractiveObject: room objects that answer a gesture's
// completion. A gesture names one in `interactiveObjectWhenCompleteName` and tells it when its
// completion animations start. The photo call slides down out of the picture then, and back up
// when the station's treatment is over.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr double kTransitionMs = 1000;
constexpr double kTransitionAmount = 285;  // design pixels down

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an interactive object");
}

Values nothing(State&, Args) {
    return {};
}

// The photo call rests where the room placed it. The level object's initialiser is not run,
// only the engine's own construction step, which puts the descriptor's fields on the object.
Values photocallInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, "SpriteExt", "init", a);
    self->set("startPositionY"_key, self->get("y"_key));
    self->set("transitionTime"_key, Value(kTransitionMs));
    self->set("transitionAmount"_key, Value(kTransitionAmount));
    return {};
}

void slideTo(State& S, Table* self, Value y) {
    Table* target = vm::tableOf(S, {{"x", self->get("x"_key)}});
    target->rawset("y"_key, y);
    Table* desc = vm::tableOf(S, {{"class", "PositionTask"}, {"ease", "easeInOut"}});
    desc->rawset("target"_key, Value(target));
    desc->rawset("duration"_key, self->get("transitionTime"_key));
    self->call("addTask"_key, Value(desc));
}

// Every slide down starts from the resting height.
Values photocallGestureComplete(State& S, Args a) {
    Table* self = selfOf(S, a, "gestureComplete");
    self->call("reset"_key);
    slideTo(S, self,
            Value(self->get("y"_key).numberOr(0) + self->get("transitionAmount"_key).numberOr(0)));
    return {};
}

Values photocallStationComplete(State& S, Args a) {
    Table* self = selfOf(S, a, "stationComplete");
    slideTo(S, self, self->get("startPositionY"_key));
    return {};
}

Values photocallReset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    self->set("y"_key, self->get("startPositionY"_key));
    return {};
}

Values interactiveModule(State& S, Args) {
    engine::runModule(S, "script/objects/Object");
    Table* base = engine::deriveScriptClass(S, "SpecialStationInteractiveObject", "Object");
    for (const char* op : {"gestureComplete", "stationComplete", "reset"})
        defineMethod(base, op, nothing);
    Table* photo =
        engine::deriveScriptClass(S, "InteractivePhotocall", "SpecialStationInteractiveObject");
    defineMethod(photo, "init", photocallInit);
    defineMethod(photo, "gestureComplete", photocallGestureComplete);
    defineMethod(photo, "stationComplete", photocallStationComplete);
    defineMethod(photo, "reset", photocallReset);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationInteractiveObject",
                                interactiveModule);

}  // namespace
