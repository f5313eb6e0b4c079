// script/objects/InstrumentStation: a seat where the patient plays an instrument instead of
// eating. When the playing ends, every other patient seated at a table of the room takes heart;
// the musician waits a moment and leaves.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/TableStation.h"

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

// The states run in a circle: onStartEating enters STATE_PLAY, and onTick moves on to STATE_WAIT
// and back to STATE_NOTHING. They are kept as plain numbers in the `animationState` field.
enum PlayState { STATE_NOTHING = 0, STATE_PLAY = 1, STATE_WAIT = 2 };

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an instrument station");
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // Runs before the station's own fields are set, so the clock and state written below are the
    // ones that stay.
    script::baseCall(S, "Table", "init", a);
    fill(self, "increaseHearts", Value(1));
    fill(self, "playDuration", Value(10000));
    // The descriptor spells the wait in lower case; a camel-case key changes nothing.
    Value wait = self->get("waitduration"_key);
    self->set("waitDuration"_key, wait.isNil() ? Value(1000) : wait);
    self->set("animationState"_key, Value(STATE_NOTHING));
    self->set("totalTime"_key, Value(0));
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    // The group gets the held-open eating time because the end of this visit is timed by the
    // station's own clock in onTick.
    setEatingTime(groupOf(self), kHeldOpenMs);
    // onTick counts time in every state, so the clock is cleared here; otherwise idle time would
    // shorten the playing.
    self->set("totalTime"_key, Value(0));
    self->set("animationState"_key, Value(STATE_PLAY));
    playSound(self, self->get("playInstrumentSound"_key));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    // A tick without a number counts as 0 ms: the engine still gets its tick, but the clock stands
    // still.
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    double total = countTime(self, ms);
    int state = static_cast<int>(self->get("animationState"_key).numberOr(STATE_NOTHING));
    // At most one step is taken per tick, and the overshoot is dropped: with a playDuration of
    // 10000 and a total of 10012, the wait begins at 0, not at 12.
    if (state == STATE_PLAY && total >= self->get("playDuration"_key).numberOr(0)) {
        // State and clock change before the call, so donePlaying already finds the station waiting
        // and is not started again by the next tick.
        self->set("animationState"_key, Value(STATE_WAIT));
        self->set("totalTime"_key, Value(0));
        self->call("donePlaying"_key);
    } else if (state == STATE_WAIT && total >= self->get("waitDuration"_key).numberOr(0)) {
        // Back to idle before doneEating for the same reason: the group is sent off once for each
        // wait.
        self->set("animationState"_key, Value(STATE_NOTHING));
        self->set("totalTime"_key, Value(0));
        self->call("doneEating"_key);
    }
    return {};
}

// Every other seated group of the room takes heart; the musician plays its wait.
Values donePlaying(State& S, Args a) {
    Table* self = selfOf(S, a, "donePlaying");
    Table* level = levelOf(S);
    // Without a level or a table list the loop is skipped, but the musician's wait animation and
    // the hint below still follow.
    Table* tables = level ? level->get("tables"_key).table() : nullptr;
    for (size_t i = 1; tables && i <= tables->length(); ++i) {
        // The script list counts from 1. Entries that are gone are passed over, as is this
        // station, so the musician gains nothing from its own playing.
        Table* t = tables->rawgeti(static_cast<int64_t>(i)).table();
        if (gone(t) || t == self) continue;
        Table* group = groupOf(t);
        // A table counts only if it has a group and its plateState is something other than
        // "empty".
        if (group && !isText(t->get("plateState"_key), "empty"))
            self->call("increaseMoodOfCustomer"_key, Value(group));
    }
    Value wait = self->get("waitAnimation"_key);
    eachCustomer(groupOf(self), [&](Table* c) { c->call("playAnimation"_key, wait, Value(1)); });
    script::requestHint(S, self, "increaseMood");
    return {};
}

Values increaseMoodOfCustomer(State& S, Args a) {
    Table* self = selfOf(S, a, "increaseMoodOfCustomer");
    Table* group = vm::arg(a, 1).table();
    // An argument that is not a table raises a script error instead of being ignored.
    check(S, group != nullptr, "increaseMoodOfCustomer needs a customer group");
    // The gain comes from the instrument station, not from the listener's table: a mood of 3 with
    // increaseHearts at 1 becomes 4. A missing mood counts as 0.
    double mood = group->get("mood"_key).numberOr(0) + self->get("increaseHearts"_key).numberOr(0);
    group->set("mood"_key, Value(mood));
    group->call("resetMoodDropTimer"_key);
    group->call("createFloatingHeart"_key);
    return {};
}

Values doneEating(State& S, Args a) {
    Table* self = selfOf(S, a, "doneEating");
    Table* group = groupOf(self);
    // The group may be gone by the time the wait ends; there is then no one to send off.
    if (!group) return {};
    group->call("onDoneEating"_key);
    // Written after onDoneEating, so "Leaving" is the state that remains even if that call sets
    // another.
    group->set("state"_key, S.str("Leaving"));
    return {};
}

Values instrumentModule(State& S, Args) {
    // The Table module runs first so that its class exists; the check stops the load with a clear
    // message if it does not.
    engine::runModule(S, "script/objects/Table");
    check(S, engine::getClass(S, "Table"_key) != nullptr, "The engine has no Table class");
    Table* cls = engine::deriveScriptClass(S, "InstrumentStation", "Table");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "donePlaying", donePlaying);
    defineMethod(cls, "increaseMoodOfCustomer", increaseMoodOfCustomer);
    defineMethod(cls, "doneEating", doneEating);
    return {};
}

// Constructing this object at program start ties the module path to the function that builds the
// class.
engine::CodeModule registration("script/objects/InstrumentStation", instrumentModule);

}  // namespace
