// script/objects/FishPond: a pond whose patient cannot be seen coming or going. It surfaces at a
// random spot of the pond when it sits down, thinks and orders without a bubble, eats for a
// while after the delivery, performs a trick, pays on the spot and vanishes. Only the
// protagonist works at the pond (the cleaner, when there is one, on a dirty pond).
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/objects/TableStation.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::gone;
using script::isText;
using script::levelOf;
using script::stations::countTime;
using script::stations::eachCustomer;
using script::stations::groupOf;
using script::stations::kHeldOpenMs;
using script::stations::playSound;
using script::stations::setEatingTime;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

enum PondState { STATE_NOTHING = 0, STATE_EATING = 1, STATE_TRICK = 2 };

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fish pond");
}

Values tableStep(State& S, const char* name, Args a) {
    return script::baseCall(S, "Table", name, a);
}

int stateOf(Table* self) {
    return static_cast<int>(self->get("animationState").numberOr(STATE_NOTHING));
}

void setState(Table* self, int s) {
    self->set("animationState", Value(s));
}

void playAll(Table* group, Table* self, const char* anim, double cycles, const char* frameTime) {
    Value name = self->get(anim), ft = self->get(frameTime);
    eachCustomer(group, [&](Table* c) { c->call("playAnimation", name, Value(cycles), ft); });
}

void showAll(Table* group, bool visible) {
    eachCustomer(group, [&](Table* c) { c->set("visible", Value(visible)); });
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    fill(self, "thinkAnimation", S.str("think"));
    fill(self, "thinkFrameTime", Value(150));
    fill(self, "eatAnimation", S.str("eat"));
    fill(self, "eatDuration", Value(4000));
    fill(self, "eatFrameTime", Value(150));
    fill(self, "trickAnimation", S.str("trick"));
    fill(self, "trickDuration", Value(1000));
    fill(self, "trickFrameTime", Value(150));
    setState(self, STATE_NOTHING);
    self->set("totalTime", Value(0));
    self->set("canBeClicked", Value(true));
    self->set("charactersHidden", Value(false));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* seats = S.newTable();
    double n = self->get("numChairs").numberOr(0);
    Table* first = nullptr;
    for (double i = 1; i <= n; ++i) {
        Table* chair = self->call("getChair", Value(i)).first().table();
        if (!chair) continue;
        if (!first) first = chair;
        double dx = first->get("x").numberOr(0) - chair->get("x").numberOr(0);
        double dy = first->get("y").numberOr(0) - chair->get("y").numberOr(0);
        chair->set("seatOffset", Value(vm::tableOf(S, {{"x", dx}, {"y", dy}})));
        chair->set("frame", Value(1));
        seats->append(Value(chair));
    }
    self->set("seats", Value(seats));
    self->set("canBeClicked", Value(true));
    return {};
}

// The patient surfaces at a spot of the pond drawn at random.
void sitDown(State& S, Table* self, Table* group) {
    self->set("canBeClicked", Value(true));
    self->set("previousGroup", Value(group));
    Value n = self->get("numChairs");
    Table* math = S.global("math").table();
    Value drawn = script::callWith(S, math->get("Random"), {Value(1), n}).first();
    Table* chair = self->call("getChair", drawn).first().table();
    Table* offset = chair ? chair->get("seatOffset").table() : nullptr;
    double dx = offset ? offset->get("x").numberOr(0) : 0;
    double dy = offset ? offset->get("y").numberOr(0) : 0;
    eachCustomer(group, [&](Table* c) {
        c->set("x", Value(c->get("x").numberOr(0) - dx));
        c->set("y", Value(c->get("y").numberOr(0) - dy));
    });
    showAll(group, true);
    group->set("hideThinkingBubble", Value(true));
    playAll(group, self, "thinkAnimation", -1, "thinkFrameTime");
    playSound(self, self->get("appearSound"));
    script::requestHint(S, self, "fishArrived");
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState");
    Table* group = groupOf(self);
    if (isText(plate, "occupied") && group) {
        sitDown(S, self, group);
    } else if (isText(plate, "empty")) {
        if (Table* previous = self->get("previousGroup").table()) showAll(previous, false);
    }
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    self->set("canBeClicked", Value(false));
    self->set("totalTime", Value(0));
    setState(self, STATE_EATING);
    Table* group = groupOf(self);
    setEatingTime(group, kHeldOpenMs);
    playAll(group, self, "eatAnimation", -1, "eatFrameTime");
    playSound(self, self->get("startEatingSound"));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    self->hook("tick", Value(ms));
    double total = countTime(self, ms);
    Table* group = groupOf(self);
    if (stateOf(self) == STATE_EATING && total >= self->get("eatDuration").numberOr(0)) {
        setState(self, STATE_TRICK);
        self->set("totalTime", Value(0));
        playAll(group, self, "trickAnimation", 1, "trickFrameTime");
    } else if (stateOf(self) == STATE_TRICK && total >= self->get("trickDuration").numberOr(0)) {
        self->call("doneEating");
    }
    group = groupOf(self);
    if (group && !self->get("charactersHidden").truthy()) {
        showAll(group, false);
        self->set("charactersHidden", Value(true));
    } else if (!group) {
        self->set("charactersHidden", Value(false));
    }
    if (group) {
        Value alpha = self->get("highlightCurrentAlpha");
        eachCustomer(group, [&](Table* c) { c->set("highlightCurrentAlpha", alpha); });
    }
    return {};
}

// Nobody is seen leaving: the patient pays, vanishes and goes.
Values doneEating(State& S, Args a) {
    Table* self = selfOf(S, a, "doneEating");
    self->set("canBeClicked", Value(true));
    setState(self, STATE_NOTHING);
    Table* group = groupOf(self);
    if (!group) return {};
    group->call("onDoneEating");
    group->call("handleCustomerPay", Value(100));
    showAll(group, false);
    group->set("state", S.str("Leaving"));
    return {};
}

Values getWorkCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "getWorkCharacter");
    Value hero = S.global("hero");
    if (!isText(self->get("plateState"), "dirty")) return Values(hero);
    Table* level = levelOf(S);
    Table* cleaner = level ? level->get("cleaner").table() : nullptr;
    return Values(gone(cleaner) ? hero : Value(cleaner));
}

Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    if (!self->get("canBeClicked").truthy()) return {};
    Values taken = tableStep(S, "onClick", a);
    // The patient stays highlighted while the protagonist walks over.
    eachCustomer(groupOf(self), [](Table* c) { c->set("selected", Value(true)); });
    return taken;
}

Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    tableStep(S, "onWorkFinish", a);
    eachCustomer(groupOf(self), [](Table* c) { c->set("selected", Value(false)); });
    return {};
}

Values fishPondModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    check(S, engine::getClass(S, "Table") != nullptr, "The engine has no Table class");
    Table* cls = engine::deriveScriptClass(S, "FishPond", "Table");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "doneEating", doneEating);
    defineMethod(cls, "getWorkCharacter", getWorkCharacter);
    defineMethod(cls, "onClick", onClick);
    defineMethod(cls, "onWorkFinish", onWorkFinish);
    return {};
}

engine::CodeModule registration("script/objects/FishPond", fishPondModule);

}  // namespace
