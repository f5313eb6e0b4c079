// script/objects/Grow: a product source whose preparation shows as something growing. It scales
// from its start size to an end size drawn anew for every preparation, can pop (a short
// squash-and-stretch) when it starts growing or ripens, and can shrink while it decays. The
// engine times the states; this class reacts to their hooks and grows in its per-frame step.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::gone;
using script::stateIs;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "Grow";

// The squash-and-stretch of a pop: (horizontal, vertical) factors, one 100 ms step each.
constexpr double kPopSteps[][2] = {{1.10, 0.90}, {0.85, 1.15}, {1.20, 0.80}, {0.80, 1.20},
                                   {1.15, 0.85}, {0.90, 1.10}, {1.00, 1.00}};
constexpr double kPopStepMs = 100;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a growing source");
}

// The plain source's method of that name, for the steps this class extends.
Values plain(State& S, const char* name, Table* self, std::initializer_list<Value> args) {
    return script::baseCall(S, "IngredientButton", name, self, args);
}

template <class K>
double number(Table* self, const K& key, double dflt) {
    return self->get(key).numberOr(dflt);
}

void setScale(Table* self, double s, bool flipped) {
    self->set("scale"_key, Value(s));
    if (flipped) self->set("scaleX"_key, Value(-s));
}

// A key left out takes its default; one given must be a number.
void numberKey(State& S, Table* self, const char* key, double dflt) {
    Value v = self->get(key);
    if (v.isNil()) {
        self->set(key, Value(dflt));
        return;
    }
    check(S, v.isNumber(), std::string("The growing source's '") + key + "' must be a number");
}

void flagKey(Table* self, const char* key) {
    if (self->get(key).isNil()) self->set(key, Value(false));
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    plain(S, "init", self, {vm::arg(a, 1)});
    numberKey(S, self, "startGrowScale", 0);
    numberKey(S, self, "endGrowScaleMin", 1);
    numberKey(S, self, "endGrowScaleMax", 1);
    numberKey(S, self, "endGrowScale", 1);
    numberKey(S, self, "decayGrowScale", -1);
    numberKey(S, self, "scaleStartTime", 0);
    flagKey(self, "popOnPrepare");
    flagKey(self, "popOnAvailable");
    flagKey(self, "flipGrowth");
    self->set("popping"_key, Value(false));
    return {};
}

Values onStartPreparing(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartPreparing");
    Values r = plain(S, "onStartPreparing", self, {});
    double start = number(self, "startGrowScale"_key, 0);
    setScale(self, start, self->get("flipGrowth"_key).truthy());
    if (self->get("popOnPrepare"_key).truthy() && start > 0) self->call("doPop"_key, Value(start));
    self->set("endGrowScale"_key, Value(engine::random(S, number(self, "endGrowScaleMin"_key, 1),
                                                       number(self, "endGrowScaleMax"_key, 1))));
    return r;
}

// Growth runs from `scaleStartTime` to the end of the preparation. Before that moment, and
// for a start at or past the end, the source keeps its start size.
double growthFraction(double time, double duration, double startTime) {
    if (duration <= startTime) return 0;
    return std::clamp((time - startTime) / (duration - startTime), 0.0, 1.0);
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    self->call("tick"_key, vm::arg(a, 1));
    if (gone(self) || !stateIs(self, "prepare")) return {};
    Table* timer = self->get("timer"_key).table();
    if (!timer) return {};
    double time = timer->get("time"_key).numberOr(0);
    // A pop holds the growth; it resumes from where the pop ended.
    if (self->get("popping"_key).truthy()) {
        self->set("scaleStartTime"_key, Value(time));
        return {};
    }
    double f = growthFraction(time, timer->get("duration"_key).numberOr(0),
                              number(self, "scaleStartTime"_key, 0));
    double from = number(self, "startGrowScale"_key, 0), to = number(self, "endGrowScale"_key, 1);
    setScale(self, from + (to - from) * f, self->get("flipGrowth"_key).truthy());
    return {};
}

Values onBecomeAvailable(State& S, Args a) {
    Table* self = selfOf(S, a, "onBecomeAvailable");
    bool ranOut = vm::arg(a, 1).truthy();
    Values r = plain(S, "onBecomeAvailable", self, {vm::arg(a, 1)});
    self->set("scaleStartTime"_key, Value(0));
    double end = number(self, "endGrowScale"_key, 1);
    if (ranOut && self->get("popOnAvailable"_key).truthy()) {
        self->call("doPop"_key, Value(end));
    } else {
        setScale(self, end, self->get("flipGrowth"_key).truthy());
    }
    return r;
}

// The shrink keeps a mirrored source mirrored.
Values onDecay(State& S, Args a) {
    Table* self = selfOf(S, a, "onDecay");
    Values r = plain(S, "onDecay", self, {});
    double target = number(self, "decayGrowScale"_key, -1);
    if (target < 0 || gone(self)) return r;
    double length = number(self, "frameCount"_key, 1) * number(self, "currentFrameTime"_key, 0);
    bool flipped = self->get("flipGrowth"_key).truthy();
    Table* step = vm::tableOf(S, {{"scaleX", flipped ? -target : target},
                                  {"scaleY", target},
                                  {"duration", std::max(0.0, length)}});
    self->call("animate"_key, Value(step));
    return r;
}

Values doPop(State& S, Args a) {
    Table* self = selfOf(S, a, "doPop");
    Value sv = vm::arg(a, 1);
    check(S, sv.isNumber(), "doPop needs a scale");
    double s = sv.number();
    double x = self->get("flipGrowth"_key).truthy() ? -s : s;
    self->set("popping"_key, Value(true));
    Table* steps = S.newTable();
    for (const auto& f : kPopSteps) {
        steps->append(Value(vm::tableOf(
            S, {{"scaleX", f[0] * x}, {"scaleY", f[1] * s}, {"duration", kPopStepMs}})));
    }
    Table* last = S.newTable();
    last->rawset("call"_key, S.fn("Grow.popEnd", [self](State&, Args) {
        if (!gone(self)) self->set("popping"_key, Value(false));
        return Values();
    }));
    steps->append(Value(last));
    self->call("animate"_key, Value(steps));
    return {};
}

Values growModule(State& S, Args) {
    engine::runModule(S, "script/objects/IngredientButton");
    check(S, engine::getClass(S, "IngredientButton"_key) != nullptr,
          "IngredientButton did not load");
    Table* cls = engine::deriveScriptClass(S, kClass, "IngredientButton");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onStartPreparing", onStartPreparing);
    defineMethod(cls, "onBecomeAvailable", onBecomeAvailable);
    defineMethod(cls, "onDecay", onDecay);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "doPop", doPop);
    return {};
}

engine::CodeModule registration("script/objects/Grow", growModule);

}  // namespace
