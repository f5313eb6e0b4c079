// The phone's ring for reservations and the floater position of nodes. A ringing phone keeps its
// ring description (`ringDesc`) and rings for `ringDuration` ms: work started on it answers the
// call (the description's `onWorkStart`, then `onWorkFinish` when the work ends); a ring that
// runs out unanswered is missed (`onCallMissed`). `answerRing` and `missRing` do the same at once.
#include <algorithm>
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
    Table* desc = phone->rawget("ringDesc"_key).table();
    Value f = desc ? desc->get(name) : Value();
    if (!engine::isCallable(f)) return {};
    return vm::callValue(S, f, Args());
}

bool ringing(Table* phone) {
    return phone && phone->rawget("ringDesc"_key).isTable() &&
           !phone->rawget("__answered"_key).truthy();
}

void missRing(State& S, Table* phone) {
    if (!ringing(phone)) return;
    runHook(S, phone, "onCallMissed");
    phone->rawset("ringDesc"_key, Value());
}

// The object's engine work hook (under its name and its native_ name) with the call answered on
// top when the phone rings.
void wrapWorkHook(State& S, Table* obj, const char* name, bool start) {
    std::string native = std::string("native_") + name;
    Value base = obj->rawget(native.c_str());
    Value wrapped = Value(S.fn(name, [base, start](State& S, Args a) {
        Table* phone = vm::arg(a, 0).table();
        if (start && ringing(phone)) {
            phone->rawset("__answered"_key, Value(true));
            engineOf(S).record("phone", "answered " + S.toString(phone->get("name"_key)));
            runHook(S, phone, "onWorkStart");
        } else if (!start && phone && phone->rawget("__answered"_key).truthy() &&
                   !vm::arg(a, 2).isFalse()) {
            runHook(S, phone, "onWorkFinish");
            phone->rawset("ringDesc"_key, Value());
            phone->rawset("__answered"_key, Value());
        }
        return S.call(base, {a.begin(), a.end()});
    }));
    obj->rawset(native.c_str(), wrapped);
    obj->rawset(name, wrapped);
}

}  // namespace

void tickPhones(Engine& e, double ms) {
    auto& phones = e.ringingPhones;
    for (size_t i = 0; i < phones.size();) {
        Table* phone = phones[i];
        double left = phone->rawget("__ringLeft"_key).numberOr(0) - ms;
        phone->rawset("__ringLeft"_key, Value(left));
        if (!ringing(phone) || phone->rawget("__deleted"_key).truthy()) {
            phones.erase(phones.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (left <= 0) {
            phones.erase(phones.begin() + static_cast<std::ptrdiff_t>(i));
            e.record("phone", "missed " + e.state.toString(phone->get("name"_key)));
            missRing(e.state, phone);
        } else {
            ++i;
        }
    }
}

void registerPhoneOperations(Engine& e) {
    State& S = e.state;
    Table* se = engine::getClass(S, "SpriteExt"_key);
    if (!se) return;
    if (Table* obj = engine::getClass(S, "Object"_key)) {
        wrapWorkHook(S, obj, "onWorkStart", true);
        wrapWorkHook(S, obj, "onWorkFinish", false);
    }
    defineMethod(se, "doRing", [](State& S, Args a) {
        Table* phone = vm::arg(a, 0).table();
        Table* desc = vm::arg(a, 1).table();
        if (!phone || !desc) S.error("doRing needs the phone and a ring description");
        phone->rawset("ringDesc"_key, Value(desc));
        phone->rawset("__answered"_key, Value());
        phone->rawset("__ringLeft"_key, Value(desc->get("ringDuration"_key).numberOr(0)));
        auto& phones = engineOf(S).ringingPhones;
        if (std::find(phones.begin(), phones.end(), phone) == phones.end()) phones.push_back(phone);
        Table* clock = desc->get("clockSprite"_key).table();
        engineOf(S).record("phone",
                           "ring " + S.toString(phone->get("name"_key)) + " size " +
                               S.toString(desc->get("reservationSize"_key)) + " for " +
                               S.toString(desc->get("ringDuration"_key)) +
                               (clock ? " clock " + S.toString(clock->get("name"_key)) : ""));
        return Values();
    });
    // answered = true: work on the phone starts and finishes; false: the ringing runs out.
    defineMethod(se, "answerRing", [](State& S, Args a) {
        Table* phone = vm::arg(a, 0).table();
        if (!ringing(phone)) return Values();
        runHook(S, phone, "onWorkStart");
        if (!vm::arg(a, 1).isFalse()) runHook(S, phone, "onWorkFinish");
        phone->rawset("ringDesc"_key, Value());
        return Values();
    });
    defineMethod(se, "missRing", [](State& S, Args a) {
        missRing(S, vm::arg(a, 0).table());
        return Values();
    });
    defineMethod(se, "floaterPosition", [](State& S, Args a) {
        Table* node = vm::arg(a, 0).table();
        if (!node) return Values();
        return Values(Value(vm::tableOf(
            S, {{"x", node->get("x"_key).numberOr(0)}, {"y", node->get("y"_key).numberOr(0)}})));
    });
}

}  // namespace platform
