// script/objects/Roulette: a wheel of fortune beside a seat. The wheel turns steadily; a click
// slows it down to rest over `slowDownSeconds`. A patient who starts eating at the station
// wishes while the wheel turns again, and the wheel's stop ends that patient's eating phase.
#include <algorithm>
#include <cmath>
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
using script::stateIs;
using script::stations::countTime;
using script::stations::groupOf;
using script::stations::kHeldOpenMs;
using script::stations::setEatingTime;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// ---- the wheel ----

Table* wheelOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a roulette");
}

// Sets the wheel's defaults and clock. `speed` is in degrees per second and slowDownSeconds in
// seconds, while totalTime and startSlowingTime are in milliseconds. The wheel's state is one of
// rotating, slowing and stopped, and it begins rotating.
Values wheelInit(State& S, Args a) {
    Table* self = wheelOf(S, a, "init");
    script::baseCall(S, "Object", "init", a);
    fill(self, "speed", Value(5));
    fill(self, "slowDownSeconds", Value(1));
    self->set("state"_key, S.str("rotating"));
    self->set("totalTime"_key, Value(0));
    self->set("startSlowingTime"_key, Value(0));
    return {};
}

Values wheelLevelInitialized(State& S, Args a) {
    Table* self = wheelOf(S, a, "onLevelInitialized");
    script::baseCall(S, "Object", "onLevelInitialized", a);
    self->set("state"_key, S.str("rotating"));
    return {};
}

// Keeps the rotation from 0 up to but not including 360. std::fmod keeps the sign of its first
// argument, so 350 plus 20 gives 10, while a sum of -30 stays negative and is lifted to 330.
void turn(Table* self, double degrees) {
    double r = std::fmod(self->get("rotation"_key).numberOr(0) + degrees, 360);
    self->set("rotation"_key, Value(r < 0 ? r + 360 : r));
}

// Slowing: the speed the wheel had at the click falls evenly to nothing over the slowing time;
// at rest the wheel stops, and a patient wishing at its station is done.
void slow(State& S, Table* self, double ms) {
    double total = self->get("totalTime"_key).numberOr(0);
    double span = std::max(0.0, self->get("slowDownSeconds"_key).numberOr(0)) * 1000;
    double from = self->get("slowingFromSpeed"_key).numberOr(0);
    // t1 and t2 are the times since the click at the start and end of this tick. totalTime must
    // already include `ms`, which is why wheelTick counts time first. The clamp keeps t1 from
    // falling before the click.
    double t1 = std::max(0.0, total - ms - self->get("startSlowingTime"_key).numberOr(0));
    double t2 = total - self->get("startSlowingTime"_key).numberOr(0);
    // With no slowing time there is nothing to divide by: the turn is skipped and the wheel rests
    // on its first slowing tick.
    if (span > 0) {
        // Degrees covered in the first `t` milliseconds, the sum of a speed that falls in a
        // straight line. From 5 degrees per second over 1000 ms the whole way is 5 * (1000 - 500)
        // / 1000 = 2.5 degrees. Capping `t` at the span stops a long last tick from turning the
        // wheel backwards.
        auto covered = [&](double t) {
            t = std::min(t, span);
            return from * (t - t * t / (2 * span)) / 1000;
        };
        // Taking the difference of two totals makes the resting angle independent of how the time
        // is cut into ticks.
        turn(self, covered(t2) - covered(t1));
    }
    if (t2 < span) return;
    self->set("state"_key, S.str("stopped"));
    Table* station = self->get("rouletteStation"_key).table();
    Table* group = gone(station) ? nullptr : groupOf(station);
    // Only a wishing group is released; a wheel stopped beside an empty seat, or one in another
    // state, changes nothing there. The call goes through the station, whose doneEating passes it
    // on to the group.
    if (group && stateIs(group, "Wishing")) station->call("doneEating"_key);
}

// Counts the time before looking at the state, as slow() works back from a clock that includes
// this tick. A stopped wheel still counts time but does not turn.
Values wheelTick(State& S, Args a) {
    Table* self = wheelOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    countTime(self, ms);
    if (stateIs(self, "rotating")) {
        turn(self, self->get("speed"_key).numberOr(0) * ms / 1000);
    } else if (stateIs(self, "slowing")) {
        slow(S, self, ms);
    }
    return {};
}

// The speed the wheel turns at now, in degrees per second.
double currentSpeed(Table* self) {
    if (stateIs(self, "rotating")) return self->get("speed"_key).numberOr(0);
    if (!stateIs(self, "slowing")) return 0;
    double span = std::max(0.0, self->get("slowDownSeconds"_key).numberOr(0)) * 1000;
    double t =
        self->get("totalTime"_key).numberOr(0) - self->get("startSlowingTime"_key).numberOr(0);
    double from = self->get("slowingFromSpeed"_key).numberOr(0);
    // Falls in a straight line: from 5 over 1000 ms, the speed after 500 ms is 5 * (1 - 0.5) =
    // 2.5. Past the span, or without one, it is 0.
    return span > 0 && t < span ? from * (1 - t / span) : 0;
}

// A click slows the wheel; it never sends the protagonist.
Values wheelClick(State& S, Args a) {
    Table* self = wheelOf(S, a, "onClick");
    // Must come first: currentSpeed reads the state and startSlowingTime that the next lines
    // overwrite. A click on a wheel already slowing starts a full new slowing time from its
    // present lower speed, and one on a resting wheel starts from 0, so it does not turn.
    self->set("slowingFromSpeed"_key, Value(currentSpeed(self)));
    self->set("state"_key, S.str("slowing"));
    self->set("startSlowingTime"_key, self->get("totalTime"_key));
    return Values(Value(true));
}

// Stores the link back to the station, which slow() follows when the wheel comes to rest.
Values setRouletteStation(State& S, Args a) {
    wheelOf(S, a, "SetRouletteStation")->set("rouletteStation"_key, vm::arg(a, 1));
    return {};
}

// ---- the station ----

Table* stationOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a roulette station");
}

// Finds the wheel by the name in rouletteObject and links the two both ways: the station keeps it
// as `roulette`, the wheel keeps the station as rouletteStation.
Values stationLevelInitialized(State& S, Args a) {
    Table* self = stationOf(S, a, "onLevelInitialized");
    script::baseCall(S, "Table", "onLevelInitialized", a);
    Table* level = levelOf(S);
    Value name = self->get("rouletteObject"_key);
    Table* wheel =
        level && name.isString() ? level->call("getObject"_key, name).first().table() : nullptr;
    // A name that is no string leaves `wheel` null and fails here like an unknown name. The check
    // must stand before the call on `wheel` below.
    check(S, !gone(wheel),
          "The roulette station '" + S.toString(self->get("name"_key)) + "' finds no wheel '" +
              S.toString(name) + "'");
    self->set("roulette"_key, Value(wheel));
    wheel->call("SetRouletteStation"_key, Value(self));
    return {};
}

// Replaces the table's own start of eating without calling the base. The group is set to Wishing,
// the state slow() looks for, and its eating time is held open because the wheel's stop is meant
// to end the phase.
Values stationStartEating(State& S, Args a) {
    Table* self = stationOf(S, a, "onStartEating");
    if (Table* group = groupOf(self)) {
        group->set("state"_key, S.str("Wishing"));
        setEatingTime(group, kHeldOpenMs);
    }
    // Sets the wheel turning again even if it was slowing or at rest, so a new click is needed to
    // bring it to a stop for this patient.
    if (Table* wheel = self->get("roulette"_key).table(); !gone(wheel))
        wheel->set("state"_key, S.str("rotating"));
    return {};
}

// Reached from slow() when the wheel rests. It passes the end on to the group and does nothing at
// an empty station.
Values stationDoneEating(State& S, Args a) {
    Table* self = stationOf(S, a, "doneEating");
    if (Table* group = groupOf(self)) group->call("onDoneEating"_key);
    return {};
}

// Defines both classes, wheel and station. The Table module has to run first, and the check gives
// a clear message if the parent of RouletteStation is still not there.
Values rouletteModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    check(S, engine::getClass(S, "Table"_key) != nullptr, "The engine has no Table class");
    Table* wheel = engine::deriveScriptClass(S, "Roulette", "Object");
    defineMethod(wheel, "init", wheelInit);
    defineMethod(wheel, "onLevelInitialized", wheelLevelInitialized);
    defineMethod(wheel, "onTick", wheelTick);
    defineMethod(wheel, "onClick", wheelClick);
    defineMethod(wheel, "SetRouletteStation", setRouletteStation);

    Table* station = engine::deriveScriptClass(S, "RouletteStation", "Table");
    defineMethod(station, "onLevelInitialized", stationLevelInitialized);
    defineMethod(station, "onStartEating", stationStartEating);
    defineMethod(station, "doneEating", stationDoneEating);
    return {};
}

engine::CodeModule registration("script/objects/Roulette", rouletteModule);

}  // namespace
