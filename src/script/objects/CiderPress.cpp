// script/objects/CiderPress: a cooker whose sprite goes up and down while a product prepares.
// The stroke moves a fixed number of pixels per frame, and once the product is available the
// press finishes its way back to the top before it stops.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::superInit;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "CiderPress";
constexpr double kStopped = 0, kAnimating = 1, kReturn = 2;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a cider press");
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    superInit(S, kClass, a);
    fill(self, "yDisplacement", Value(50));
    fill(self, "speedY", Value(2));
    double top = self->get("y"_key).numberOr(0);
    self->set("topY"_key, Value(top));
    self->set("bottomY"_key, Value(top + self->get("yDisplacement"_key).numberOr(50)));
    self->set("pressState"_key, Value(kStopped));
    return {};
}

vm::Native setsState(const char* op, double state) {
    return [op, state](State& S, Args a) {
        selfOf(S, a, op)->set("pressState"_key, Value(state));
        return Values();
    };
}

// One frame of the stroke: the elapsed time does not scale it.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    self->call("tick"_key, vm::arg(a, 1));
    double state = self->get("pressState"_key).numberOr(kStopped);
    if (state != kAnimating && state != kReturn) return {};
    double speed = self->get("speedY"_key).numberOr(0);
    double top = self->get("topY"_key).numberOr(0), bottom = self->get("bottomY"_key).numberOr(0);
    double y = self->get("y"_key).numberOr(0) + speed;
    if (y > bottom) {
        y = bottom;
        speed = -speed;
    } else if (y < top) {
        y = top;
        speed = -speed;
        if (state == kReturn) self->set("pressState"_key, Value(kStopped));
    }
    self->set("y"_key, Value(y));
    self->set("speedY"_key, Value(speed));
    return {};
}

Values ciderPressModule(State& S, Args) {
    Value load = S.global("dofile");
    if (engine::isCallable(load)) {
        vm::Value path = S.str("script/objects/Cooker");
        vm::callValue(S, load, Args(&path, 1));
    } else {
        engine::runModule(S, "script/objects/Cooker");
    }
    check(S, engine::getClass(S, "Cooker"_key) != nullptr, "Cooker did not load");

    Table* cls = engine::deriveScriptClass(S, kClass, "Cooker");
    cls->rawset("STOPPED"_key, Value(kStopped));
    cls->rawset("ANIMATING"_key, Value(kAnimating));
    cls->rawset("RETURN"_key, Value(kReturn));
    defineMethod(cls, "init", init);
    defineMethod(cls, "movePress", setsState("movePress", kAnimating));
    defineMethod(cls, "returnPress", setsState("returnPress", kReturn));
    defineMethod(cls, "stopPress", setsState("stopPress", kStopped));
    // The press's own motion answers these two; nothing is passed on.
    defineMethod(cls, "status_onStartPreparing", [](State& S, Args a) {
        selfOf(S, a, "status_onStartPreparing")->call("movePress"_key);
        return Values();
    });
    defineMethod(cls, "status_onBecomeAvailable", [](State& S, Args a) {
        selfOf(S, a, "status_onBecomeAvailable")->call("returnPress"_key);
        return Values();
    });
    defineMethod(cls, "onTick", onTick);
    return {};
}

engine::CodeModule registration("script/objects/CiderPress", ciderPressModule);

}  // namespace
