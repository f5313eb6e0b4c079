// The phone's ring for reservations and the floater position of nodes. The stand-in engine keeps
// the ring description on the phone (`ringDesc`) and records the ring; answering and missing are
// driven through `answerRing` / `missRing`, the way the real engine's work and ring timer would.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace platform {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

namespace {

Values runHook(State& S, Table* phone, const char* name) {
    Table* desc = phone->rawget("ringDesc").table();
    Value f = desc ? desc->get(name) : Value();
    if (!engine::isCallable(f)) return {};
    return vm::callValue(S, f, Args());
}

}  // namespace

void registerPhoneOperations(Engine& e) {
    State& S = e.state;
    Table* se = engine::getClass(S, "SpriteExt");
    if (!se) return;
    defineMethod(se, "doRing", [](State& S, Args a) {
        Table* phone = vm::arg(a, 0).table();
        Table* desc = vm::arg(a, 1).table();
        if (!phone || !desc) S.error("doRing needs the phone and a ring description");
        phone->rawset("ringDesc", Value(desc));
        Table* clock = desc->get("clockSprite").table();
        engineOf(S).record("phone", "ring " + S.toString(phone->get("name")) + " size " +
                                        S.toString(desc->get("reservationSize")) + " for " +
                                        S.toString(desc->get("ringDuration")) +
                                        (clock ? " clock " + S.toString(clock->get("name")) : ""));
        return Values();
    });
    // answered = true: work on the phone starts and finishes; false: the ringing runs out.
    defineMethod(se, "answerRing", [](State& S, Args a) {
        Table* phone = vm::arg(a, 0).table();
        if (!phone || phone->rawget("ringDesc").isNil()) return Values();
        runHook(S, phone, "onWorkStart");
        if (!vm::arg(a, 1).isFalse()) runHook(S, phone, "onWorkFinish");
        phone->rawset("ringDesc", Value());
        return Values();
    });
    defineMethod(se, "missRing", [](State& S, Args a) {
        Table* phone = vm::arg(a, 0).table();
        if (!phone || phone->rawget("ringDesc").isNil()) return Values();
        runHook(S, phone, "onCallMissed");
        phone->rawset("ringDesc", Value());
        return Values();
    });
    defineMethod(se, "floaterPosition", [](State& S, Args a) {
        Table* node = vm::arg(a, 0).table();
        if (!node) return Values();
        return Values(Value(vm::tableOf(
            S, {{"x", node->get("x").numberOr(0)}, {"y", node->get("y").numberOr(0)}})));
    });
}

}  // namespace platform
