// script/objects/ThrowObjectStation: a gesture station whose treatment is judged by a range and
// shown as a throw. Every press on the range launches an arrow from the start point: a hit flies
// to the hit point, a miss above or below it, and the landed arrow rests there for a while. Two
// sprites let a landed arrow stay while the next one flies.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::alive;
using script::fill;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Turns the station's click results into arrow flights. onCorrectClickAction and
// onWrongClickAction pick a target point and call fly, which places the arrow at the start, turns
// it along its path and animates it. When the flight ends, its landing step calls
// showStoppedArrow, which swaps the flying sprite for the resting one and hides that after a
// delay. Both sprites are made in init and shared by all throws of the station.
constexpr const char* kClass = "ThrowObjectStation";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a throw station");
}

template <class K>
double number(Table* t, const K& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

Value point(State& S, double x, double y) {
    return Value(vm::tableOf(S, {{"x", x}, {"y", y}}));
}

// Both sprites use the same image, named as base animation and section joined by a colon, so one
// can replace the other unnoticed. The name is built once, here; changing either field later does
// not alter the sprite.
Table* arrowSprite(State& S, Table* self, const char* name) {
    Table* desc = vm::tableOf(
        S, {{"class", "Sprite"}, {"name", name}, {"anchor", "center"}, {"visible", false}});
    desc->rawset("image"_key, S.str(S.concatText(self->get("arrowBaseAnimation"_key)) + ":" +
                                    S.concatText(self->get("arrowSection"_key))));
    return self->call("newChild"_key, Value(desc)).first().table();
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    // Positions in these defaults put the hit 500 to the right of the start and the misses 200
    // above and below it. Each station gets point tables of its own.
    fill(self, "startArrowPosition", point(S, 0, 0));
    fill(self, "correctArrowPosition", point(S, 500, 0));
    fill(self, "highArrowPosition", point(S, 500, -200));
    fill(self, "lowArrowPosition", point(S, 500, 200));
    fill(self, "arrowSpeed", Value(1));
    fill(self, "arrowDisappearDelay", Value(1000));
    // Made after the base init, since the image name is read from the station's fields.
    self->set("arrowSprite"_key, Value(arrowSprite(S, self, "arrow")));
    self->set("stoppedArrowSprite"_key, Value(arrowSprite(S, self, "stoppedArrow")));
    return {};
}

// The station is argument 0, so the coordinates follow as x0, y0, x1, y1; one that is not a number
// counts as 0.
Values calculateDistance(State& S, Args a) {
    selfOf(S, a, "calculateDistance");
    double dx = vm::arg(a, 3).numberOr(0) - vm::arg(a, 1).numberOr(0);
    double dy = vm::arg(a, 4).numberOr(0) - vm::arg(a, 2).numberOr(0);
    return Values(Value(std::sqrt(dx * dx + dy * dy)));
}

// Only the slope counts (the art points right); a target on the start itself has no slope and
// leaves the arrow level.
Values calculateRotation(State& S, Args a) {
    selfOf(S, a, "calculateRotation");
    double dx = vm::arg(a, 3).numberOr(0) - vm::arg(a, 1).numberOr(0);
    double dy = vm::arg(a, 4).numberOr(0) - vm::arg(a, 2).numberOr(0);
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return Values(Value(0));
    // The absolute dx keeps the angle between -90 and 90 degrees, and the sign comes from dy. From
    // (0, 0) to (500, 200) the length is about 538.5 and the result about 21.8; to (500, -200) it
    // is about -21.8.
    double degrees = std::acos(std::abs(dx) / length) * 180 / std::numbers::pi;
    return Values(Value(dy < 0 ? -degrees : degrees));
}

void fly(State& S, Table* self, const char* targetKey, bool hit) {
    Table* arrow = alive(self->get("arrowSprite"_key));
    Table* from = self->get("startArrowPosition"_key).table();
    Table* to = self->get(targetKey).table();
    // A missing sprite or point means no flight, and then no landing or hit sound either.
    if (!arrow || !from || !to) return;
    Value x0 = from->get("x"_key), y0 = from->get("y"_key), x1 = to->get("x"_key),
          y1 = to->get("y"_key);
    arrow->set("x"_key, x0);
    arrow->set("y"_key, y0);
    arrow->set("visible"_key, Value(true));
    Value rotation = self->call("calculateRotation"_key, x0, y0, x1, y1).first();
    arrow->set("rotation"_key, rotation);
    double speed = number(self, "arrowSpeed"_key, 1);
    // Speed is distance per millisecond and must be above zero. At speed 1 the default hit takes
    // 500 ms and a default miss about 539; at speed 2 the hit takes 250.
    double ms = self->call("calculateDistance"_key, x0, y0, x1, y1).first().numberOr(0) / speed;
    Table* move = vm::tableOf(S, {{"x", x1}, {"y", y1}, {"duration", ms}});
    if (hit) move->rawset("style"_key, S.str("easeIn"));
    Table* land = S.newTable();
    // Runs once the move is over. It holds the coordinates and rotation of the launch, so the
    // resting arrow matches this flight even if the station's points change meanwhile.
    land->rawset("call"_key,
                 S.fn("ThrowObjectStation.land", [self, x1, y1, rotation, hit](State&, Args) {
                     self->call("showStoppedArrow"_key, x1, y1, rotation);
                     Value sound = self->get("soundHit"_key);
                     if (hit && sound.isString() && !sound.str().empty())
                         self->call("playSample"_key, sound);
                     return Values();
                 }));
    arrow->call("animate"_key, Value(move), Value(land));
}

Values onCorrectClickAction(State& S, Args a) {
    fly(S, selfOf(S, a, "onCorrectClickAction"), "correctArrowPosition", true);
    return {};
}

Values onWrongClickAction(State& S, Args a) {
    Table* self = selfOf(S, a, "onWrongClickAction");
    // A truthy first argument sends the arrow low; false or a missing one sends it high.
    fly(S, self, vm::arg(a, 1).truthy() ? "lowArrowPosition" : "highArrowPosition", false);
    return {};
}

// With no disappear delay the flying arrow simply stays where it landed.
Values showStoppedArrow(State& S, Args a) {
    Table* self = selfOf(S, a, "showStoppedArrow");
    double delay = number(self, "arrowDisappearDelay"_key);
    if (delay <= 0) return {};
    if (Table* arrow = alive(self->get("arrowSprite"_key))) arrow->set("visible"_key, Value(false));
    Table* landed = alive(self->get("stoppedArrowSprite"_key));
    if (!landed) return {};
    // The resting sprite takes over the place and angle of the flying one, which is then free for
    // the next throw. There is one resting sprite, so a later landing moves it.
    landed->set("x"_key, vm::arg(a, 1));
    landed->set("y"_key, vm::arg(a, 2));
    landed->set("rotation"_key, vm::arg(a, 3));
    landed->set("visible"_key, Value(true));
    // The first step changes nothing and serves as the wait; the second hides the arrow. The
    // default delay keeps it in view for 1000 ms.
    landed->call("animate"_key, Value(vm::tableOf(S, {{"duration", delay}})),
                 Value(vm::tableOf(S, {{"visible", false}})));
    return {};
}

Values throwModule(State& S, Args) {
    // The base module has to run first, because its class is the parent named in the next call.
    engine::runModule(S, "script/objects/SpecialStationTable");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpecialStationTable");
    defineMethod(cls, "init", init);
    defineMethod(cls, "calculateDistance", calculateDistance);
    defineMethod(cls, "calculateRotation", calculateRotation);
    defineMethod(cls, "onCorrectClickAction", onCorrectClickAction);
    defineMethod(cls, "onWrongClickAction", onWrongClickAction);
    defineMethod(cls, "showStoppedArrow", showStoppedArrow);
    return {};
}

engine::CodeModule registration("script/objects/ThrowObjectStation", throwModule);

}  // namespace
