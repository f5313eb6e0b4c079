// script/objects/SpecialStationTable: a seat or bed where the patient's treatment is a chain of
// gestures instead of a timed meal. The product delivered last names the chain's head (the level
// object "<station>-<gesture>"); the station holds the eating phase open while the chain runs and
// ends it when the chain is done. A patient sitting down is told how many steps the treatment
// has; a patient leaving stops the chain.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::alive;
using script::fill;
using script::gone;
using script::has;
using script::isText;
using script::levelDescField;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr double kHeldOpenMs = 999999;  // an eating time that never ends by itself
constexpr const char* kDressroom = "dressroom";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a gesture station");
}

Values tableStep(State& S, const char* name, Args a) {
    return script::baseCall(S, "Table", name, a);
}

Table* groupOf(Table* self) {
    return alive(self->get("group"_key));
}

// The dressing-room look belongs to the gesture station table; the crime-scene marker, which
// shares its steps, never changes its look.
bool dressroom(Table* self) {
    if (!engine::derivesFrom(Value(self), "SpecialStationTable"_key)) return false;
    Value look = self->get("baseAnimation"_key);
    return look.isString() && look.str().starts_with(kDressroom);
}

// The gesture object of that name at this station: "<station>-<gesture>".
Table* mechanicNamed(State& S, Table* self, Value gesture) {
    Table* level = levelOf(S);
    if (!level || !gesture.isString() || gesture.str().empty()) return nullptr;
    std::string name = S.concatText(self->get("name"_key)) + "-" + std::string(gesture.str());
    return alive(level->call("getObject"_key, S.str(name)).first());
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    fill(self, "clickableWhileGestureActive", Value(false));
    fill(self, "adaptHeartsPosition", Value(false));
    fill(self, "waitAtStation", Value(false));
    fill(self, "waitAnimation", S.str(""));
    self->set("eatingState"_key, Value(false));
    self->set("pendingMechanics"_key, Value(0));
    self->set("oldClickable"_key, self->get("clickable"_key));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Value gesture = self->get("mechanicName"_key);
    if (gesture.isString()) self->set("mechanic"_key, Value(mechanicNamed(S, self, gesture)));
    return {};
}

Values setMechanicFromProduct(State& S, Args a) {
    Table* self = selfOf(S, a, "SetMechanicFromProduct");
    Value product = vm::arg(a, 1);
    Table* all = levelDescField(S, "productSettings").table();
    Table* settings = all && !product.isNil() ? all->index(product).table() : nullptr;
    Value gesture = settings ? settings->get("gesture"_key) : Value();
    self->set("mechanic"_key, Value());
    Table* mechanic = mechanicNamed(S, self, gesture);
    if (!mechanic) return {};
    self->set("mechanic"_key, Value(mechanic));
    // Only the chain's head takes the product's settings.
    mechanic->call("resetProperties"_key);
    if (Table* props = settings->get("gestureProps"_key).table())
        mechanic->call("modifyPropertiesfromProduct"_key, Value(props));
    return {};
}

Values calculateNumberOfMechanics(State& S, Args a) {
    Table* self = selfOf(S, a, "CalculateNumberOfMechanics");
    Table* m = alive(self->get("mechanic"_key));
    Table* level = levelOf(S);
    double n = 0;
    while (m) {
        ++n;
        Value next = m->get("nextMechanic"_key);
        if (!level || !next.isString() || next.str().empty()) break;
        m = alive(level->call("getObject"_key, next).first());
    }
    return Values(Value(n));
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    if (dressroom(self)) self->set("baseAnimation"_key, S.str("dressroom_filled_right"));
    if (!self->get("clickableWhileGestureActive"_key).truthy()) {
        self->set("oldClickable"_key, self->get("clickable"_key));
        if (!levelDescField(S, "clickTableToPay").truthy())
            self->set("clickable"_key, Value(false));
    }
    Table* group = groupOf(self);
    Table* order = group ? group->get("order"_key).table() : nullptr;
    Table* names = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
    Value last = names ? names->rawgeti(static_cast<int64_t>(names->length())) : Value();
    self->call("SetMechanicFromProduct"_key, last);
    self->set("eatingState"_key, Value(true));
    Table* mechanic = alive(self->get("mechanic"_key));
    if (!mechanic) return {};
    if (Table* timer = group ? group->get("stateTimer"_key).table() : nullptr)
        timer->set("duration"_key, Value(kHeldOpenMs));
    Table* fresh = S.newTable();
    self->set("completionGestures"_key,
              mechanic->call("calculateCompletionTable"_key, Value(fresh), Value(1)).first());
    mechanic->call("start"_key, Value(self));
    if (Value consume = mechanic->get("consumeAnimation"_key); consume.isString())
        self->call("playCustomersAnimation"_key, consume,
                   mechanic->get("consumeAnimationCycles"_key));
    return {};
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState"_key);
    if (isText(plate, "empty") || isText(plate, "dirty")) {
        if (dressroom(self)) self->set("baseAnimation"_key, S.str("dressroom_empty_left"));
        self->set("clickable"_key, self->get("oldClickable"_key));
        self->set("eatingState"_key, Value(false));
        if (Table* mechanic = alive(self->get("mechanic"_key))) mechanic->call("stopAndHide"_key);
        self->set("pendingMechanics"_key, Value(0));
    } else if (isText(plate, "occupied")) {
        // Told before the product chooses: the steps of the station's current chain.
        Value n = self->call("CalculateNumberOfMechanics"_key).first();
        if (Table* group = groupOf(self); group && has(group, "setNumberOfSteps"))
            group->call("setNumberOfSteps"_key, n);
    }
    return {};
}

Values doneEating(State& S, Args a) {
    Table* self = selfOf(S, a, "doneEating");
    self->set("eatingState"_key, Value(false));
    // Gestures of one group whose goals come close together never take the last-gesture path,
    // so none of them lets the worker go; the end of the treatment always does.
    self->hook("removeWaitHeroTask"_key);
    if (Table* group = groupOf(self)) group->call("onDoneEating"_key);
    return {};
}

Values playCustomersAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "playCustomersAnimation");
    Table* group = groupOf(self);
    Table* customers = group ? group->get("customers"_key).table() : nullptr;
    if (!customers) return {};
    Value name = vm::arg(a, 1), cycles = vm::arg(a, 2);
    Value frameTime = vm::arg(a, 3).isNil() ? Value(150) : vm::arg(a, 3);
    Value mode = vm::arg(a, 4).isNil() ? S.str("Default") : vm::arg(a, 4);
    for (size_t i = 1; i <= customers->length(); ++i) {
        if (Table* c = alive(customers->rawgeti(static_cast<int64_t>(i))))
            c->call("playAnimation"_key, name, cycles, frameTime, Value(), Value(), Value(), mode);
    }
    return {};
}

Values stationModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    // The crime-scene marker is an engine class of its own with the station's steps.
    for (const char* name : {"SpecialStationTable", "CrimeSceneMarker"}) {
        Table* cls = engine::getClass(S, name);
        check(S, cls != nullptr, std::string("The engine has no ") + name + " class");
        defineMethod(cls, "init", init);
        defineMethod(cls, "onLevelInitialized", onLevelInitialized);
        defineMethod(cls, "SetMechanicFromProduct", setMechanicFromProduct);
        defineMethod(cls, "CalculateNumberOfMechanics", calculateNumberOfMechanics);
        defineMethod(cls, "onStartEating", onStartEating);
        defineMethod(cls, "onTableStateChanged", onTableStateChanged);
        defineMethod(cls, "doneEating", doneEating);
        defineMethod(cls, "playCustomersAnimation", playCustomersAnimation);
    }
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationTable", stationModule);

}  // namespace
