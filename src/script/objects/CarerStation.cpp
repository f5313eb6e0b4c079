// script/objects/CarerStation: the gesture station of patients who come with a baby. The chain of
// the first product delivered treats them; every patient animation of the chain takes the baby's
// suffix for the treatment, and the group pays as soon as the chain is done and carries the baby
// to the cradle. The carer figure and the babies (one per chair) are the station's engine part.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::gone;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "CarerStation";
constexpr const char* kBase = "SpecialStationTable";
constexpr double kHeldOpenMs = 999999;  // an eating time that never ends by itself

// The patient animations that take the baby's suffix; the last animation never does.
constexpr const char* kSuffixed[] = {"customerIdleAnimation", "customerActiveAnimation",
                                     "customerCompleteAnimation", "customerLowMissAnimation",
                                     "customerHighMissAnimation"};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a carer station");
}

Table* alive(Value v) {
    Table* t = v.table();
    return gone(t) ? nullptr : t;
}

Table* groupOf(Table* self) {
    return alive(self->get("group"_key));
}

Table* firstPatient(Table* group) {
    Table* customers = group ? group->get("customers"_key).table() : nullptr;
    return customers ? alive(customers->rawgeti(1)) : nullptr;
}

// The saved name of a suffixed key: "customerIdleAnimation" → "origCustomerIdleAnimation".
std::string savedKey(const char* key) {
    std::string k = key;
    k[0] = static_cast<char>(k[0] - 'a' + 'A');
    return "orig" + k;
}

// Every mechanic of the chain in use, the head first, whatever the links' modes.
template <typename F>
void eachOfChain(Table* self, F f) {
    for (Table* m = alive(self->get("mechanic"_key)); m;
         m = alive(m->get("nextMechanicObject"_key)))
        f(m);
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, kBase, "init", a);
    fill(self, "babyArray", Value(S.newTable()));
    fill(self, "calmDuration", Value(0));
    fill(self, "walkEmotion", S.str("baby"));
    fill(self, "babyId1", S.str(""));
    fill(self, "babyId2", S.str(""));
    Value one = self->get("babyId1"_key), two = self->get("babyId2"_key);
    bool both = one.isString() && !one.str().empty() && two.isString() && !two.str().empty();
    self->set("babyId"_key, Value(both ? vm::listOf(S, {one, two}) : S.newTable()));
    for (const char* key : {"actionPositions", "deliverPositions"})
        fill(self, key, Value(vm::listOf(S, {Value(vm::tableOf(S, {{"x", 0}, {"y", 0}}))})));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    script::baseCall(S, kBase, "onLevelInitialized", a);
    Table* level = levelOf(S);
    self->set("fakeCarer"_key, Value(script::spriteNamed(S, self->get("carerCharacter"_key))));
    Table* babies = S.newTable();
    Table* names = self->get("babyArray"_key).table();
    for (size_t i = 1; level && names && i <= names->length(); ++i)
        babies->append(Value(script::spriteNamed(S, names->rawgeti(static_cast<int64_t>(i)))));
    self->set("babyObjects"_key, Value(babies));
    return {};
}

// The chain of the first product delivered treats the patient; without a chain for it the
// eating phase keeps its own time and ends by the engine's timer.
Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    if (!self->get("clickableWhileGestureActive"_key).truthy()) {
        self->set("oldClickable"_key, self->get("clickable"_key));
        self->set("clickable"_key, Value(false));
    }
    Table* group = groupOf(self);
    Table* order = group ? group->get("order"_key).table() : nullptr;
    Table* names = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
    self->call("SetMechanicFromProduct"_key, names ? names->rawgeti(1) : Value());
    self->set("eatingState"_key, Value(true));
    Table* mechanic = alive(self->get("mechanic"_key));
    if (!mechanic) return {};
    if (Table* timer = group ? group->get("stateTimer"_key).table() : nullptr)
        timer->set("duration"_key, Value(kHeldOpenMs));
    self->call("AddBabyIdToCustomerAnimations"_key);
    self->set(
        "completionGestures"_key,
        mechanic->call("calculateCompletionTable"_key, Value(S.newTable()), Value(1)).first());
    mechanic->call("start"_key, Value(self));
    if (Value consume = mechanic->get("consumeAnimation"_key); consume.isString())
        self->call("playCustomersAnimation"_key, consume,
                   mechanic->get("consumeAnimationCycles"_key));
    return {};
}

// The group pays before its eating phase ends, then takes the baby to the cradle.
Values doneEating(State& S, Args a) {
    Table* self = selfOf(S, a, "doneEating");
    self->set("eatingState"_key, Value(false));
    self->hook("removeWaitHeroTask"_key);
    Table* group = groupOf(self);
    if (!group) return {};
    group->call("handleCustomerPay"_key, Value(100));
    group->call("onDoneEating"_key);
    group->set("state"_key, S.str("WalkToCradle"));
    return {};
}

// The chain in use starts from its descriptor names whichever patient it treated before.
Values addBabyIdToCustomerAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "AddBabyIdToCustomerAnimations");
    self->call("resetCustomerAnimations"_key);
    Table* group = groupOf(self);
    Value suffix = group ? group->hook("getBabyId"_key).first() : Value();
    if (!suffix.isString()) suffix = S.str("");
    eachOfChain(self,
                [&](Table* m) { self->call("modifyCustomerAnimations"_key, Value(m), suffix); });
    return {};
}

Values modifyCustomerAnimations(State& S, Args a) {
    selfOf(S, a, "modifyCustomerAnimations");
    Table* m = alive(vm::arg(a, 1));
    if (!m) return {};
    std::string suffix = S.concatText(vm::arg(a, 2));
    for (const char* key : kSuffixed) {
        Value name = m->get(key);
        if (!name.isString()) continue;
        m->set(savedKey(key), name);
        m->set(key, S.str(std::string(name.str()) + suffix));
    }
    return {};
}

Values resetCustomerAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "resetCustomerAnimations");
    eachOfChain(self, [&](Table* m) { self->call("resetOneCustomerAnimation"_key, Value(m)); });
    return {};
}

Values resetOneCustomerAnimation(State& S, Args a) {
    selfOf(S, a, "resetOneCustomerAnimation");
    Table* m = alive(vm::arg(a, 1));
    if (!m) return {};
    for (const char* key : kSuffixed) {
        Value saved = m->get(savedKey(key));
        if (!saved.isNil()) m->set(key, saved);
    }
    return {};
}

// The first patient's clicks and highlight count as the station's.
Values makeCarerClickable(State& S, Args a) {
    Table* self = selfOf(S, a, "makeCarerClickable");
    Table* patient = firstPatient(groupOf(self));
    if (!patient) return {};
    self->set("clickableCustomer"_key, Value(patient));
    patient->set("clickable"_key, Value(true));
    self->call("addObjectToController"_key, Value(patient));
    return {};
}

// Out of the controller first: a member made unclickable takes the whole controller with it.
Values removeCarerClickable(State& S, Args a) {
    Table* self = selfOf(S, a, "removeCarerClickable");
    Table* patient = alive(self->get("clickableCustomer"_key));
    if (!patient) return {};
    if (Table* first = firstPatient(groupOf(self)))
        self->call("removeObjectFromController"_key, Value(first));
    patient->set("clickable"_key, Value(false));
    return {};
}

Values stopMechanic(State& S, Args a) {
    Table* self = selfOf(S, a, "stopMechanic");
    if (Table* mechanic = alive(self->get("mechanic"_key))) mechanic->call("stopAndHide"_key);
    return {};
}

Values carerModule(State& S, Args) {
    engine::runModule(S, "script/objects/SpecialStationTable");
    Table* cls = engine::deriveScriptClass(S, kClass, kBase);
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "doneEating", doneEating);
    defineMethod(cls, "AddBabyIdToCustomerAnimations", addBabyIdToCustomerAnimations);
    defineMethod(cls, "modifyCustomerAnimations", modifyCustomerAnimations);
    defineMethod(cls, "resetCustomerAnimations", resetCustomerAnimations);
    defineMethod(cls, "resetOneCustomerAnimation", resetOneCustomerAnimation);
    defineMethod(cls, "makeCarerClickable", makeCarerClickable);
    defineMethod(cls, "removeCarerClickable", removeCarerClickable);
    defineMethod(cls, "stopMechanic", stopMechanic);
    return {};
}

engine::CodeModule registration("script/objects/CarerStation", carerModule);

}  // namespace
