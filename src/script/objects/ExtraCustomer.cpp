// script/objects/ExtraCustomer: the shop's extra patient, who comes a little after the level has
// ended when the level's value "extraCustomer" is bought; and `DiamondUnlockable`, the data of a
// character the player can unlock, which the engine reads.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an extra customer");
}

// Whether the level's value "extraCustomer" is set (and not false).
bool extraCustomerBought(State& S) {
    Table* values = script::levelDescField(S, "values").table();
    Value v = values ? values->get("extraCustomer"_key) : Value();
    return v.truthy();
}

Values levelEnd(State& S, Args) {
    if (!extraCustomerBought(S)) return {};
    Table* level = levelOf(S);
    Table* carrier =
        level ? level->call("getObject"_key, S.str("ExtraCustomerUpgrade")).first().table()
              : nullptr;
    if (!script::gone(carrier)) carrier->call("spawnExtraCustomer"_key);
    return {};
}

// The level's `onLevelEnd` in the description, and on the level already built from it (the
// level copies the description's functions when it is built, before its objects exist).
void installLevelEnd(State& S) {
    Value f = S.fn("levelDesc.onLevelEnd", levelEnd);
    if (Table* desc = S.global("levelDesc").table()) desc->set("onLevelEnd"_key, f);
    if (Table* level = levelOf(S)) level->rawset("onLevelEnd"_key, f);
}

Values extraInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, "Object", "init", a);
    fill(self, "customerPlace", S.str("counter"));
    fill(self, "customerTrait", S.str("normal_snu"));
    fill(self, "customerGender", S.str("male"));
    fill(self, "customerOrderSize", Value(1));
    fill(self, "customerDelay", Value(3000));
    self->set("spawnReady"_key, Value(false));
    self->set("spawnDelayTime"_key, Value(0));
    installLevelEnd(S);
    return {};
}

Values spawnExtraCustomer(State& S, Args a) {
    selfOf(S, a, "spawnExtraCustomer")->set("spawnReady"_key, Value(true));
    return {};
}

// The counter is not reset, so one level end sends one patient.
Values extraTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    self->call("tick"_key, vm::arg(a, 1));
    if (!self->get("spawnReady"_key).truthy()) return {};
    double t = self->get("spawnDelayTime"_key).numberOr(0) + vm::arg(a, 1).numberOr(0);
    self->set("spawnDelayTime"_key, Value(t));
    if (t < self->get("customerDelay"_key).numberOr(0)) return {};
    self->set("spawnReady"_key, Value(false));
    self->call("spawnExtraCustomerAfterDelay"_key);
    return {};
}

Values spawnAfterDelay(State& S, Args a) {
    Table* self = selfOf(S, a, "spawnExtraCustomerAfterDelay");
    Table* level = levelOf(S);
    if (!level || !extraCustomerBought(S)) return {};
    Table* customer = S.newTable();
    customer->rawset("traits"_key, self->get("customerTrait"_key));
    customer->rawset("gender"_key, self->get("customerGender"_key));
    Table* spawn = S.newTable();
    spawn->rawset("place"_key, self->get("customerPlace"_key));
    spawn->rawset("customers"_key, Value(vm::listOf(S, {Value(customer)})));
    spawn->rawset("orderSize"_key, self->get("customerOrderSize"_key));
    level->call("fireTrigger"_key, S.str("spawn"), Value(spawn));
    return {};
}

Values unlockableInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "an unlockable character");
    script::baseCall(S, "Object", "init", a);
    for (const char* key :
         {"visibleAfterRoom", "visibleAfterDay", "buyableAfterRoom", "buyableAfterDay"})
        fill(self, key, Value(0));
    return {};
}

Values extraCustomerModule(State& S, Args) {
    engine::runModule(S, "script/objects/Object");
    Table* extra = engine::deriveScriptClass(S, "ExtraCustomer", "Object");
    defineMethod(extra, "init", extraInit);
    defineMethod(extra, "spawnExtraCustomer", spawnExtraCustomer);
    defineMethod(extra, "onTick", extraTick);
    defineMethod(extra, "spawnExtraCustomerAfterDelay", spawnAfterDelay);
    if (Table* desc = S.global("levelDesc").table())
        desc->set("onLevelEnd"_key, S.fn("levelDesc.onLevelEnd", levelEnd));
    Table* unlockable = engine::deriveScriptClass(S, "DiamondUnlockable", "Object");
    defineMethod(unlockable, "init", unlockableInit);
    return {};
}

engine::CodeModule registration("script/objects/ExtraCustomer", extraCustomerModule);

}  // namespace
