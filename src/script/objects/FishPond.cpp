// script/objects/FishPond: a pond whose patient cannot be seen coming or going. It surfaces at a
// random spot of the pond when it sits down, thinks and orders without a bubble, eats for a
// while after the delivery, performs a trick, pays on the spot and vanishes. Only the
// protagonist works at the pond (the cleaner, when there is one, on a dirty pond).
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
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
using script::stations::tableStep;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Turns a Table into a pond by adding its own methods to the Table steps and keeping a small state
// machine in the fields animationState and totalTime. When the plate becomes occupied, the seated
// group is shifted to the spot of a drawn chair and shown. onStartEating starts the clock; onTick
// carries the pond from eating to the trick and then calls doneEating, which takes the payment and
// hides the group. The shift uses chair offsets measured in onLevelInitialized, so that has to run
// before anyone sits down.
enum PondState { STATE_NOTHING = 0, STATE_EATING = 1, STATE_TRICK = 2 };

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fish pond");
}

int stateOf(Table* self) {
    return static_cast<int>(self->get("animationState"_key).numberOr(STATE_NOTHING));
}

void setState(Table* self, int s) {
    self->set("animationState"_key, Value(s));
}

// anim and frameTime name fields of the pond, not the animation itself; both are read once, so
// every patient of the group gets the same values.
void playAll(Table* group, Table* self, const char* anim, double cycles, const char* frameTime) {
    Value name = self->get(anim), ft = self->get(frameTime);
    eachCustomer(group, [&](Table* c) { c->call("playAnimation"_key, name, Value(cycles), ft); });
}

void showAll(Table* group, bool visible) {
    eachCustomer(group, [&](Table* c) { c->set("visible"_key, Value(visible)); });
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
    // These four fields are set outright after the Table step, so a pond starts idle and clickable
    // whatever its data held in them.
    setState(self, STATE_NOTHING);
    self->set("totalTime"_key, Value(0));
    self->set("canBeClicked"_key, Value(true));
    self->set("charactersHidden"_key, Value(false));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* seats = S.newTable();
    double n = self->get("numChairs"_key).numberOr(0);
    // Offsets are measured from the first chair found, as first minus chair. With that chair at x
    // 100 and another at 160, the other gets dx -60, while the first gets 0 in both directions.
    Table* first = nullptr;
    for (double i = 1; i <= n; ++i) {
        Table* chair = self->call("getChair"_key, Value(i)).first().table();
        if (!chair) continue;
        if (!first) first = chair;
        double dx = first->get("x"_key).numberOr(0) - chair->get("x"_key).numberOr(0);
        double dy = first->get("y"_key).numberOr(0) - chair->get("y"_key).numberOr(0);
        chair->set("seatOffset"_key, Value(vm::tableOf(S, {{"x", dx}, {"y", dy}})));
        chair->set("frame"_key, Value(1));
        seats->append(Value(chair));
    }
    self->set("seats"_key, Value(seats));
    self->set("canBeClicked"_key, Value(true));
    return {};
}

// The patient surfaces at a spot of the pond drawn at random.
void sitDown(State& S, Table* self, Table* group) {
    self->set("canBeClicked"_key, Value(true));
    self->set("previousGroup"_key, Value(group));
    Value n = self->get("numChairs"_key);
    Table* math = S.global("math").table();
    // The draw is over chair numbers from 1 to numChairs. The offset sits on the chair itself, so
    // getChair is enough to find it; positions in the seats list would differ once a missing chair
    // had been skipped. Without a chair or an offset, dx and dy stay 0 and the patient surfaces
    // where it already is.
    Value drawn = script::callWith(S, math->get("Random"_key), {Value(1), n}).first();
    Table* chair = self->call("getChair"_key, drawn).first().table();
    Table* offset = chair ? chair->get("seatOffset"_key).table() : nullptr;
    double dx = offset ? offset->get("x"_key).numberOr(0) : 0;
    double dy = offset ? offset->get("y"_key).numberOr(0) : 0;
    eachCustomer(group, [&](Table* c) {
        // Subtracting shifts the patient by the distance from the first chair to the drawn one: at
        // x 100 with dx -60 it lands at 160. The shift is relative, so running it twice for one
        // sitting would move the patient twice.
        c->set("x"_key, Value(c->get("x"_key).numberOr(0) - dx));
        c->set("y"_key, Value(c->get("y"_key).numberOr(0) - dy));
    });
    showAll(group, true);
    group->set("hideThinkingBubble"_key, Value(true));
    playAll(group, self, "thinkAnimation", -1, "thinkFrameTime");
    playSound(self, self->get("appearSound"_key));
    script::requestHint(S, self, "fishArrived");
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    // Read after the Table step, so the pond reacts to the state that step leaves behind.
    Value plate = self->get("plateState"_key);
    Table* group = groupOf(self);
    if (isText(plate, "occupied") && group) {
        sitDown(S, self, group);
    } else if (isText(plate, "empty")) {
        // The group comes from previousGroup, stored by sitDown, because an emptied pond may have
        // no current group to ask.
        if (Table* previous = self->get("previousGroup"_key).table()) showAll(previous, false);
    }
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    self->set("canBeClicked"_key, Value(false));
    self->set("totalTime"_key, Value(0));
    setState(self, STATE_EATING);
    Table* group = groupOf(self);
    // The group's own eating time is set to the held-open value, so that the pond's clock in
    // onTick decides when the meal is over.
    setEatingTime(group, kHeldOpenMs);
    playAll(group, self, "eatAnimation", -1, "eatFrameTime");
    playSound(self, self->get("startEatingSound"_key));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    double total = countTime(self, ms);
    Table* group = groupOf(self);
    // total still holds the count from before the reset below, which is why the two checks are
    // joined by else. With eatDuration 4000 and trickDuration 1000, a separate second check would
    // compare 4000 with 1000 and end the trick in the tick that started it.
    if (stateOf(self) == STATE_EATING && total >= self->get("eatDuration"_key).numberOr(0)) {
        setState(self, STATE_TRICK);
        self->set("totalTime"_key, Value(0));
        playAll(group, self, "trickAnimation", 1, "trickFrameTime");
    } else if (stateOf(self) == STATE_TRICK &&
               total >= self->get("trickDuration"_key).numberOr(0)) {
        self->call("doneEating"_key);
    }
    // doneEating may have changed which group the pond has, so it is looked up again.
    group = groupOf(self);
    // Hiding happens once per group: the first tick that finds a group hides it, sitDown shows it
    // later, and the flag, still set, keeps further ticks from hiding it again. A tick without a
    // group clears the flag for the next one.
    if (group && !self->get("charactersHidden"_key).truthy()) {
        showAll(group, false);
        self->set("charactersHidden"_key, Value(true));
    } else if (!group) {
        self->set("charactersHidden"_key, Value(false));
    }
    if (group) {
        Value alpha = self->get("highlightCurrentAlpha"_key);
        eachCustomer(group, [&](Table* c) { c->set("highlightCurrentAlpha"_key, alpha); });
    }
    return {};
}

// Nobody is seen leaving: the patient pays, vanishes and goes.
Values doneEating(State& S, Args a) {
    Table* self = selfOf(S, a, "doneEating");
    self->set("canBeClicked"_key, Value(true));
    // The state goes back to idle before the group is looked up, so the pond is reset even when
    // there is no group, and the next tick does not end the same trick again.
    setState(self, STATE_NOTHING);
    Table* group = groupOf(self);
    if (!group) return {};
    group->call("onDoneEating"_key);
    group->call("handleCustomerPay"_key, Value(100));
    showAll(group, false);
    group->set("state"_key, S.str("Leaving"));
    return {};
}

Values getWorkCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "getWorkCharacter");
    Value hero = S.global("hero");
    if (!isText(self->get("plateState"_key), "dirty")) return Values(hero);
    Table* level = levelOf(S);
    Table* cleaner = level ? level->get("cleaner"_key).table() : nullptr;
    return Values(gone(cleaner) ? hero : Value(cleaner));
}

Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    // The flag is false from onStartEating until doneEating, so a click during the meal or the
    // trick returns nothing and never reaches the Table step.
    if (!self->get("canBeClicked"_key).truthy()) return {};
    Values taken = tableStep(S, "onClick", a);
    // The patient stays highlighted while the protagonist walks over.
    eachCustomer(groupOf(self), [](Table* c) { c->set("selected"_key, Value(true)); });
    return taken;
}

Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    tableStep(S, "onWorkFinish", a);
    eachCustomer(groupOf(self), [](Table* c) { c->set("selected"_key, Value(false)); });
    return {};
}

Values fishPondModule(State& S, Args) {
    // The Table module runs first because the pond's class is derived from Table, which the check
    // below expects to exist.
    engine::runModule(S, "script/objects/Table");
    check(S, engine::getClass(S, "Table"_key) != nullptr, "The engine has no Table class");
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
