// script/objects/Bed: the bed a patient lies on. It folds away while empty and unfolds for a
// patient, and it answers the patient who asks to be cleaned: the work of the click shows the
// cleaning, and its end sends the patient on to order, or has it pay and leave.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/objects/TableStation.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::isText;
using script::stateIs;
using script::stations::groupOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a bed");
}

Values tableStep(State& S, const char* name, Args a) {
    return script::baseCall(S, "Table", name, a);
}

bool folds(Table* self) {
    return self->get("frameCount"_key).numberOr(1) > 1;
}

bool asking(Table* group) {
    return group && stateIs(group, {"AskCleanToPay", "AskCleanToOrder"});
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    self->set("maySwitchFromDirtyTable"_key, Value(false));
    fill(self, "dirtyBusyImage", S.str("exclamation"));
    if (folds(self)) self->set("frame"_key, Value(1));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Value name = self->get("fakeCustomerName"_key);
    if (name.isString()) self->set("fakeCustomer"_key, Value(script::spriteNamed(S, name)));
    return {};
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    if (!folds(self)) return {};
    Value plate = self->get("plateState"_key);
    if (isText(plate, "empty")) {
        self->set("frame"_key, Value(1));
    } else if (isText(plate, "occupied") || isText(plate, "busy") || isText(plate, "dirty")) {
        self->set("frame"_key, Value(0));
    }
    return {};
}

Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Values started = tableStep(S, "onWorkStart", a);
    if (Table* group = groupOf(self); asking(group)) group->call("doCleaningAppearance"_key);
    return started;
}

// Payment comes first: once "Leaving", the group is no longer the bed's.
Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    tableStep(S, "onWorkFinish", a);
    Table* group = groupOf(self);
    if (!group) return {};
    if (stateIs(group, "AskCleanToPay")) {
        group->call("handleCustomerPay"_key);
        group->set("state"_key, S.str("Leaving"));
    } else if (stateIs(group, "AskCleanToOrder")) {
        group->set("state"_key, S.str("Thinking"));
    }
    return {};
}

Values bedModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    Table* cls = engine::getClass(S, "Bed"_key);
    check(S, cls != nullptr, "The engine has no Bed class");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "onWorkStart", onWorkStart);
    defineMethod(cls, "onWorkFinish", onWorkFinish);
    return {};
}

engine::CodeModule registration("script/objects/Bed", bedModule);

}  // namespace
