// script/objects/StatusTimers: the timer dials, status objects that also show how far the
// current state of what they follow has run. The hand is driven by the fraction the engine
// passes through `updateStatusObjects` and by the dial's own shown state (`curStatus`).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

enum class Reset { None, Rotation, Frame };

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a timer dial");
}

// The dial's shown state (`curStatus`), as far as the hand cares.
enum class Shown { Other, Prepare, Ready, Decay };

Shown curStatus(State& S, Table* self) {
    Value v = self->get("curStatus"_key);
    if (script::isText(S, v, "prepare"_key)) return Shown::Prepare;
    if (script::isText(S, v, "ready"_key)) return Shown::Ready;
    if (script::isText(S, v, "decay"_key)) return Shown::Decay;
    return Shown::Other;
}

// The status object's look, then the dial's reset. A dial never fits its state animation to a
// duration, so none is passed on. The reset follows the state asked for, shown or not.
vm::Native dialUpdate(Reset reset) {
    return [reset](State& S, Args a) {
        Table* self = selfOf(S, a, "statusUpdate");
        Value base = engine::getClass(S, "StatusObject"_key)->rawget("statusUpdate"_key);
        Value args[] = {Value(self), vm::arg(a, 1), vm::arg(a, 2), vm::arg(a, 3)};
        vm::callValue(S, base, Args(args, 4));
        Value state = vm::arg(a, 1);
        if (script::isText(S, state, "inactive"_key)) {
            if (reset == Reset::Rotation) self->set("rotation"_key, Value(0));
            if (reset == Reset::Frame) self->set("frame"_key, Value(0));
        }
        return Values();
    };
}

double cookerFraction(Shown st, double f) {
    if (st == Shown::Prepare) return f / 3;
    if (st == Shown::Ready) return 1.0 / 3 + f / 3;
    if (st == Shown::Decay) return 2.0 / 3 + f / 3;
    return 0;
}

double fueledFraction(Shown st, double f) {
    if (st == Shown::Prepare) return f / 3;
    if (st == Shown::Ready) return 1.0 / 3 + 2 * f / 3;
    return 0;
}

// Ready spans n/(n+1) of a turn and decay the last 1/(n+1) for a product that goes through n
// stages before it decays; without stages ready is a whole turn and decay stands at the end.
double changerFraction(Shown st, double f, Value followed) {
    Table* src = followed.table();
    bool staged = src && src->get("decayStage"_key).truthy();
    if (st == Shown::Prepare) return 0;
    if (staged) {
        Table* stages = src->get("stages"_key).table();
        double n = stages ? static_cast<double>(stages->length()) : 0;
        if (st == Shown::Ready) return n * f / (n + 1);
        if (st == Shown::Decay) return (n + f) / (n + 1);
        return f;
    }
    if (st == Shown::Ready) return f;
    if (st == Shown::Decay) return 1;
    return f;
}

// The fraction comes from the engine; one that is no finite number moves nothing.
bool fractionArg(Args a, double& f) {
    Value v = vm::arg(a, 2);
    if (!v.isNumber() || !std::isfinite(v.number())) return false;
    f = v.number();
    return true;
}

Values cookerFractionHook(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onUpdateStatusFraction");
    double f = 0;
    if (fractionArg(a, f))
        self->set("rotation"_key, Value(360 * cookerFraction(curStatus(S, self), f)));
    return {};
}

Values fueledFractionHook(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onUpdateStatusFraction");
    double f = 0;
    if (fractionArg(a, f))
        self->set("rotation"_key, Value(360 * fueledFraction(curStatus(S, self), f)));
    return {};
}

Values normalFractionHook(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onUpdateStatusFraction");
    double f = 0;
    if (fractionArg(a, f)) self->set("rotation"_key, Value(360 * f));
    return {};
}

Values changerFractionHook(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onUpdateStatusFraction");
    double f = 0;
    if (fractionArg(a, f))
        self->set("rotation"_key,
                  Value(360 * changerFraction(curStatus(S, self), f, vm::arg(a, 1))));
    return {};
}

// The wheel never passes its last frame, nor goes before its first.
Values wheelFractionHook(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onUpdateStatusFraction");
    double f = 0;
    if (!fractionArg(a, f)) return {};
    double count = self->get("frameCount"_key).numberOr(1);
    double frame = std::min(
        count - 1, std::floor(count * changerFraction(curStatus(S, self), f, vm::arg(a, 1))));
    self->set("frame"_key, Value(std::max(0.0, frame)));
    return {};
}

Values statusTimersModule(State& S, Args) {
    engine::runModule(S, "script/objects/StatusObject");
    check(S, engine::getClass(S, "StatusObject"_key) != nullptr, "StatusObject did not load");

    Table* cooker = engine::deriveScriptClass(S, "CookerTimer", "StatusObject");
    defineMethod(cooker, "statusUpdate", dialUpdate(Reset::Rotation));
    defineMethod(cooker, "status_onUpdateStatusFraction", cookerFractionHook);

    Table* fueled = engine::deriveScriptClass(S, "FueledTimer", "StatusObject");
    defineMethod(fueled, "statusUpdate", dialUpdate(Reset::Rotation));
    defineMethod(fueled, "status_onUpdateStatusFraction", fueledFractionHook);

    Table* normal = engine::deriveScriptClass(S, "NormalTimer", "StatusObject");
    defineMethod(normal, "statusUpdate", dialUpdate(Reset::None));
    defineMethod(normal, "status_onUpdateStatusFraction", normalFractionHook);

    Table* changer = engine::deriveScriptClass(S, "ChangerTimer", "CookerTimer");
    defineMethod(changer, "status_onUpdateStatusFraction", changerFractionHook);

    Table* wheel = engine::deriveScriptClass(S, "ChangerWheel", "StatusObject");
    defineMethod(wheel, "statusUpdate", dialUpdate(Reset::Frame));
    defineMethod(wheel, "status_onUpdateStatusFraction", wheelFractionHook);
    return {};
}

engine::CodeModule registration("script/objects/StatusTimers", statusTimersModule);

}  // namespace
