// script/objects/ReactionBar: a timing bar in the room. An arrow bounces along it by a fixed
// number of design pixels per tick and a press stops it; two divisions cut the bar into three
// areas, counted from the top (vertical) or the left (horizontal), which the owner asks about.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Moves an arrow back and forth along one axis and tells in which of three areas it stands. init
// works out the bounds from the bar's centre, size and offsets, start shows the bar and places the
// arrow, and onTick steps it while the state is one of the two moving ones. A press is only passed
// to reactionObject, so the owner has to call stop and then ask the isInside methods. The arrow
// must be given through setArrow before start, or there is nothing to place.
enum BarState { STATE_STOP = 0, STATE_MOVE_1 = 1, STATE_MOVE_2 = 2 };

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a reaction bar");
}

double num(Table* t, const vm::Key& key) {
    return t->get(key).numberOr(0);
}

bool vertical(Table* self) {
    return self->get("verticalOrientation"_key).truthy();
}

const vm::Key& axis(Table* self) {
    return vertical(self) ? "y"_key : "x"_key;
}

// The bar's start edge (top or left) on its axis.
double startEdge(Table* self) {
    // x and y are the bar's centre, so y 300 and height 200 give a top edge at 200. The divisions
    // are measured from this edge.
    return vertical(self) ? num(self, "y"_key) - num(self, "height"_key) / 2
                          : num(self, "x"_key) - num(self, "width"_key) / 2;
}

double arrowAt(Table* self) {
    Table* arrow = self->get("arrow"_key).table();
    return arrow ? num(arrow, axis(self)) : 0;
}

// The bar has none of a level object's work settings: only the engine node's own set-up.
Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, "Object", a);
    fill(self, "verticalOrientation", Value(true));
    fill(self, "arrowSpeed", Value(5));
    fill(self, "firstOffset", Value(0));
    fill(self, "secondOffset", Value(0));
    // The divisions have no default, because the area tests would silently count a missing one as
    // 0.
    check(S,
          self->get("firstDivision"_key).isNumber() && self->get("secondDivision"_key).isNumber(),
          "The reaction bar '" + S.toString(self->get("name"_key)) + "' needs both divisions");
    self->set("STATE_STOP"_key, Value(STATE_STOP));
    self->set("STATE_MOVE_1"_key, Value(STATE_MOVE_1));
    self->set("STATE_MOVE_2"_key, Value(STATE_MOVE_2));
    self->set("state"_key, Value(STATE_STOP));
    double x = num(self, "x"_key), y = num(self, "y"_key), w = num(self, "width"_key),
           h = num(self, "height"_key);
    double first = num(self, "firstOffset"_key), second = num(self, "secondOffset"_key);
    // The offsets shorten the arrow's path and not the areas. With y 300, height 200 and offsets
    // 10 and 20 the arrow runs from 210 to 380. The bounds are computed once, so a later change of
    // place or size does not move them, while startEdge follows it.
    self->set("leftX"_key, Value(x - w / 2 + first));
    self->set("rightX"_key, Value(x + w / 2 - second));
    self->set("topY"_key, Value(y - h / 2 + first));
    self->set("bottomY"_key, Value(y + h / 2 - second));
    self->set("visible"_key, Value(false));
    self->set("clickable"_key, Value(false));
    return {};
}

Values setArrow(State& S, Args a) {
    Table* self = selfOf(S, a, "setArrow");
    self->set("arrow"_key, vm::arg(a, 1));
    // The arrow stays hidden until show or start. A value that is not a table leaves the bar
    // without an arrow, and start and step then skip the movement.
    if (Table* arrow = vm::arg(a, 1).table()) arrow->set("visible"_key, Value(false));
    return {};
}

void showAll(Table* self, bool visible) {
    self->set("visible"_key, Value(visible));
    if (Table* arrow = self->get("arrow"_key).table()) arrow->set("visible"_key, Value(visible));
}

// Leaves clickable as it is; start is what lets the bar take presses.
Values show(State& S, Args a) {
    showAll(selfOf(S, a, "show"), true);
    return {};
}

// The state is not changed, so a moving arrow goes on moving unseen until stop is called.
Values hide(State& S, Args a) {
    Table* self = selfOf(S, a, "hide");
    showAll(self, false);
    self->set("clickable"_key, Value(false));
    return {};
}

Values start(State& S, Args a) {
    Table* self = selfOf(S, a, "start");
    self->set("state"_key, Value(STATE_MOVE_1));
    self->call("show"_key);
    self->set("clickable"_key, Value(true));
    Table* arrow = self->get("arrow"_key).table();
    if (!arrow) return {};
    double from = startEdge(self);
    // The full length is used for both places: the middle is 200 + 200 / 2 = 300 for a bar of
    // height 200 whose top is at 200.
    double length = vertical(self) ? num(self, "height"_key) : num(self, "width"_key);
    // Only a true start draws a place; the offsets do not narrow it.
    Value at = Value(from + length / 2);
    if (vm::arg(a, 1) == Value(true)) {
        Table* math = S.global("math").table();
        // The drawn place may lie in the part cut off by an offset. The next step then puts the
        // arrow on the nearest bound: with topY 210 and speed 5, 203 becomes 208 and is set to
        // 210.
        at = script::callWith(S, math->get("Random"_key), {Value(from), Value(from + length)})
                 .first();
    }
    arrow->set(axis(self), at);
    return {};
}

// The arrow keeps its place and stays visible, so the area questions can be asked after this call.
Values stop(State& S, Args a) {
    Table* self = selfOf(S, a, "stop");
    self->set("state"_key, Value(STATE_STOP));
    self->set("clickable"_key, Value(false));
    return {};
}

// A division belongs to the area before it. With the edge at 200 and divisions 60 and 140, an
// arrow at 260 is in the first area, 261 to 340 in the second and 341 in the third. The areas do
// not overlap as long as firstDivision is not above secondDivision.
Values isInsideFirstArea(State& S, Args a) {
    Table* self = selfOf(S, a, "isInsideFirstArea");
    return Values(Value(arrowAt(self) <= startEdge(self) + num(self, "firstDivision"_key)));
}

Values isInsideSecondArea(State& S, Args a) {
    Table* self = selfOf(S, a, "isInsideSecondArea");
    double at = arrowAt(self), edge = startEdge(self);
    return Values(Value(at > edge + num(self, "firstDivision"_key) &&
                        at <= edge + num(self, "secondDivision"_key)));
}

Values isInsideThirdArea(State& S, Args a) {
    Table* self = selfOf(S, a, "isInsideThirdArea");
    return Values(Value(arrowAt(self) > startEdge(self) + num(self, "secondDivision"_key)));
}

// The owner's onClick decides what the press means. Without an owner the press has no effect and
// the arrow keeps moving.
Values onMouseDown(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseDown");
    if (Table* owner = self->get("reactionObject"_key).table()) owner->call("onClick"_key);
    return {};
}

// A click on the bar never starts work.
Values onClick(State& S, Args a) {
    selfOf(S, a, "onClick");
    return {};
}

// One step per tick, whatever its length: the bounce drops the overshoot.
void step(Table* self) {
    int state = static_cast<int>(num(self, "state"_key));
    Table* arrow = self->get("arrow"_key).table();
    // Both moving states are handled alike, because the direction lies in the sign of arrowSpeed
    // and not in the state.
    if ((state != STATE_MOVE_1 && state != STATE_MOVE_2) || !arrow) return;
    bool v = vertical(self);
    double nearBound = num(self, v ? "topY"_key : "leftX"_key);
    double farBound = num(self, v ? "bottomY"_key : "rightX"_key);
    double speed = num(self, "arrowSpeed"_key);
    double next = num(arrow, axis(self)) + speed;
    // With farBound 380, an arrow at 378 and speed 5, 383 is cut to 380 and the speed becomes -5,
    // so the next tick gives 375. Landing exactly on a bound does not turn the arrow yet.
    if (next > farBound) {
        self->set("state"_key, Value(STATE_MOVE_2));
        self->set("arrowSpeed"_key, Value(-speed));
        next = farBound;
    } else if (next < nearBound) {
        self->set("state"_key, Value(STATE_MOVE_1));
        self->set("arrowSpeed"_key, Value(-speed));
        next = nearBound;
    }
    arrow->set(axis(self), Value(next));
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    // The tick's length goes to the engine part alone. The arrow's pace therefore follows the tick
    // rate: speed 5 at 60 ticks a second is 300 pixels a second.
    platform::engineTick(S, self, vm::arg(a, 1));
    step(self);
    return {};
}

Values reactionBarModule(State& S, Args) {
    // Object has to be registered before ReactionBar can be derived from it, so its module runs
    // first.
    engine::runModule(S, "script/objects/Object");
    check(S, engine::getClass(S, "Object") != nullptr, "The engine has no Object class");
    Table* cls = engine::deriveScriptClass(S, "ReactionBar", "Object");
    defineMethod(cls, "init", init);
    defineMethod(cls, "setArrow", setArrow);
    defineMethod(cls, "show", show);
    defineMethod(cls, "hide", hide);
    defineMethod(cls, "start", start);
    defineMethod(cls, "stop", stop);
    defineMethod(cls, "isInsideFirstArea", isInsideFirstArea);
    defineMethod(cls, "isInsideSecondArea", isInsideSecondArea);
    defineMethod(cls, "isInsideThirdArea", isInsideThirdArea);
    defineMethod(cls, "onMouseDown", onMouseDown);
    defineMethod(cls, "onClick", onClick);
    defineMethod(cls, "onTick", onTick);
    return {};
}

engine::CodeModule registration("script/objects/ReactionBar", reactionBarModule);

}  // namespace
