// script/objects/Timber: a growing source whose log arrives instead of growing. While it is
// prepared the log slides in diagonally from up and left, faster as it comes, and turns into
// place during the last fifth; it decays like any growing source.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::gone;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Moves a source along a straight line while it is being prepared. init stores the two ends of the
// path and both rotations, onStartPreparing puts the log at the start, onTick moves it by the
// timer's fraction, and onBecomeAvailable sets it exactly at the end. All of them write location
// through place, so init must have run before the others.
constexpr const char* kClass = "Timber";
// Offsets from the final location: a log that belongs at (400, 300) starts at (90, 50).
constexpr double kStartOffsetX = -310, kStartOffsetY = -250;
constexpr double kStartRotation = 45;  // degrees
constexpr double kTurnFrom = 0.8;      // fraction of the preparation where the turn begins

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a timber source");
}

// Calls the named class's version directly, which lets a hook run the IngredientButton step and
// pass over the one in Grow. A missing class or method gives an empty result.
Values classMethod(State& S, const char* cls, const char* name, Table* self,
                   std::initializer_list<Value> args) {
    Table* c = engine::getClass(S, cls);
    Value f = c ? c->get(name) : Value();
    if (!engine::isCallable(f)) return {};
    std::vector<Value> all{Value(self)};
    all.insert(all.end(), args.begin(), args.end());
    return vm::callValue(S, f, Args(all.data(), all.size()));
}

Table* point(State& S, double x, double y) {
    return vm::tableOf(S, {{"x", x}, {"y", y}});
}

void pointOf(Table* p, double& x, double& y) {
    x = p ? p->get("x"_key).numberOr(0) : 0;
    y = p ? p->get("y"_key).numberOr(0) : 0;
}

// Sets location to the point at fraction `f` of the way, 0 being `from` and 1 being `to`. A new
// point is made each time, so the stored ends are never changed through location. A missing end
// counts as (0, 0).
void place(State& S, Table* self, const char* from, const char* to, double f) {
    double x0, y0, x1, y1;
    pointOf(self->get(from).table(), x0, y0);
    pointOf(self->get(to).table(), x1, y1);
    self->set("location"_key, Value(point(S, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f)));
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    classMethod(S, "Grow", "init", self, {vm::arg(a, 1)});
    // Read after the Grow init, and copied, because location is overwritten as soon as the
    // preparation starts.
    double x, y;
    pointOf(self->get("location"_key).table(), x, y);
    self->set("endPosition"_key, Value(point(S, x, y)));
    self->set("startPosition"_key, Value(point(S, x + kStartOffsetX, y + kStartOffsetY)));
    self->set("endRotation"_key, Value(self->get("rotation"_key).numberOr(0)));
    self->set("startRotation"_key, Value(kStartRotation));
    return {};
}

// The plain source's preparation start: no scale change, no pop, no draw.
Values onStartPreparing(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartPreparing");
    Values r = classMethod(S, "IngredientButton", "onStartPreparing", self, {});
    if (gone(self)) return r;
    place(S, self, "startPosition", "endPosition", 0);
    self->set("rotation"_key, self->get("startRotation"_key));
    return r;
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    // This override does not call Grow's onTick, so it has to run tick itself. The state is read
    // afterwards because tick may change it.
    self->call("tick"_key, vm::arg(a, 1));
    Value st = self->get("state"_key);
    if (gone(self) || !(st.isString() && st.str() == "prepare")) return {};
    Table* timer = self->get("timer"_key).table();
    double f = timer ? timer->get("clampedFraction"_key).numberOr(0) : 0;
    // Squaring gives the acceleration: at half the time the log has covered a quarter of the way,
    // at 0.9 it has covered 0.81.
    place(S, self, "startPosition", "endPosition", f * f);
    if (f > kTurnFrom) {
        double r0 = self->get("startRotation"_key).numberOr(kStartRotation);
        double r1 = self->get("endRotation"_key).numberOr(0);
        // Rescales the last fifth to 0..1. Turning from 45 to 0, a fraction of 0.9 is halfway
        // through the turn and gives 22.5 degrees.
        self->set("rotation"_key, Value(r0 + (r1 - r0) * (f - kTurnFrom) / (1 - kTurnFrom)));
    }
    return {};
}

Values onBecomeAvailable(State& S, Args a) {
    Table* self = selfOf(S, a, "onBecomeAvailable");
    Values r = classMethod(S, "IngredientButton", "onBecomeAvailable", self, {vm::arg(a, 1)});
    if (gone(self)) return r;
    self->set("scaleStartTime"_key, Value(0));
    // The last tick may have stopped short of the full fraction, so place and rotation are set to
    // their final values here.
    place(S, self, "startPosition", "endPosition", 1);
    self->set("rotation"_key, self->get("endRotation"_key));
    return r;
}

Values timberModule(State& S, Args) {
    engine::runModule(S, "script/objects/Grow");
    check(S, engine::getClass(S, "Grow"_key) != nullptr, "Grow did not load");
    Table* cls = engine::deriveScriptClass(S, kClass, "Grow");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onStartPreparing", onStartPreparing);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "onBecomeAvailable", onBecomeAvailable);
    return {};
}

engine::CodeModule registration("script/objects/Timber", timberModule);

}  // namespace
