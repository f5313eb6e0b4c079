// script/objects/SpecialStationCircle: the circle gesture. The player presses a knob on the left
// point of a ring and drags it clockwise around the ring, once or `rounds` times; the last turn
// fills the ring and solves the gesture. The circle polls the cursor once per tick and judges
// the pointer's bearing around the centre by quarters, which must be passed in clockwise order.
// All input comes through the knob, `SpecialStationCircleButton`; a release anywhere in the
// level ends the drag, so the circle links itself into the level's release handler.
#include <cmath>
#include <numbers>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/GestureMechanic.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::alive;
using script::fill;
using script::has;
using script::named;
using script::gesture::base;
using script::gesture::state;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "SpecialStationCircle";
constexpr const char* kButtonClass = "SpecialStationCircleButton";
// State numbers added to those of the base gesture. onTick compares one state value with these and
// with the base's STATE_ fields in a single chain, so none of them may coincide.
constexpr double kMouseUp = 11, kMouseDown = 12;
constexpr double kPi = std::numbers::pi;
// One flag per quarter in clockwise order from the left point: upper left, upper right, lower
// right, lower left.
constexpr const char* kPasses[] = {"pointPass1", "pointPass2", "pointPass3", "pointPass4"};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a circle gesture");
}

Table* buttonOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a circle knob");
}

// A template so that both hashed keys and the plain names in kPasses can be used.
template <class K>
double number(Table* t, const K& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

// May give null, for instance while init runs reset before the knob is made, so callers test the
// result.
Table* knobOf(Table* self) {
    return alive(self->get("circleButton"_key));
}

void setKnobClickable(Table* self, bool clickable) {
    if (Table* knob = knobOf(self)) knob->set("clickable"_key, Value(clickable));
}

// Quarters are numbered from 1 to 4, the array from 0. The flags are kept as the numbers 1 and 0,
// not as booleans.
bool pass(Table* self, int quarter) {
    return number(self, kPasses[quarter - 1]) != 0;
}

void setPass(Table* self, int quarter, bool on) {
    self->set(kPasses[quarter - 1], Value(on ? 1 : 0));
}

// `value` is the filled share of the ring, from 0 to 1. The sprite may be missing: init calls
// reset before createGestureGraphic makes it, and then only fillValue is set.
void setFill(Table* self, double value) {
    self->set("fillValue"_key, Value(value));
    if (Table* ring = alive(self->get("borderSprite"_key))) ring->set("progress"_key, Value(value));
}

// Prepares the circle and builds its parts. The radius and rounds are settled before reset, which
// copies `rounds` and places the knob by the radius. The circle itself is not clickable, since
// presses come through the knob.
Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "circleRadius", Value(200));
    fill(self, "rounds", Value(1));
    self->set("STATE_MOUSE_UP"_key, Value(kMouseUp));
    self->set("STATE_MOUSE_DOWN"_key, Value(kMouseDown));
    self->set("currentObjectives"_key, self->get("rounds"_key));
    self->set("currentAngle"_key, Value(0));
    self->set("draw"_key, Value(false));
    self->set("waitingForPress"_key, Value(false));
    // Runs before the ring and the knob exist; setFill and setButtonPosition both cope with that,
    // and createDraggableButton places the knob again once it is there.
    self->call("reset"_key);
    self->set("alpha"_key, Value(0));
    self->call("createGestureGraphic"_key);
    self->call("createDraggableButton"_key);
    self->call("createActionLabel"_key);
    self->set("baseAnimation"_key, S.str("circle_border"));
    self->set("anchor"_key, S.str("center"));
    self->set("clickable"_key, Value(false));
    return {};
}

Values createGestureGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "createGestureGraphic");
    Table* desc = vm::tableOf(S, {{"class", "ThresholdSprite"},
                                  {"name", "ring"},
                                  {"image", "circle_fill:special_stations"},
                                  {"thresholdMask", "circle_border_mask:special_stations"},
                                  {"anchor", "center"},
                                  {"progress", 0}});
    self->set("borderSprite"_key, self->call("newChild"_key, Value(desc)).first());
    return {};
}

Values createDraggableButton(State& S, Args a) {
    Table* self = selfOf(S, a, "createDraggableButton");
    Table* desc = vm::tableOf(S, {{"class", kButtonClass},
                                  {"name", "knob"},
                                  {"baseAnimation", "button_circle"},
                                  {"defaultSection", "special_stations"},
                                  {"anchor", "center"},
                                  {"doHighlight", false}});
    // The knob plays the press and release sounds itself, so it needs its own copies of them, as
    // well as the floor.
    for (const char* key : {"floor", "pressedSound", "releasedSound"})
        desc->rawset(key, self->get(key));
    Table* knob = self->call("newChild"_key, Value(desc)).first().table();
    self->set("circleButton"_key, Value(knob));
    if (!knob) return {};
    // Gives the knob its way back to the circle; buttonMouseDown forwards the press through it.
    knob->call("setDrag"_key, Value(self));
    // Where the knob waits: the ring's left point, turned upright to the ring.
    self->call("setButtonPosition"_key, Value(0));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", a);
    self->call("hideGraphic"_key, Value(false));
    Table* level = script::levelOf(S);
    Value next = self->get("nextMechanic"_key);
    // Resolves the follow-up gesture's name to its object once the level is initialized; without a
    // level or a name nextMechanicObject is not set here.
    if (level && next.isString())
        self->set("nextMechanicObject"_key, level->call("getObject"_key, next).first());
    // Passes this circle's handler by name, which is why onLevelMouseUp must be defined on the
    // class under exactly that name.
    self->call("wrapLevelRelease"_key, Value(), S.str("onLevelMouseUp"));
    return {};
}

// This circle's link of the level's release handler: a release anywhere ends its drag.
Values onLevelMouseUp(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelMouseUp");
    base(S, "onMouseUp", a);
    // A release while this circle is not being dragged goes no further than the base call, so the
    // knob neither changes its look nor plays its sound.
    if (state(self) != kMouseDown) return {};
    // Only the state changes here; the lost turn is cleared by the next onTick, which finds the
    // mouse-up state and calls reset.
    self->call("setMouseUp"_key);
    if (Table* knob = knobOf(self)) knob->call("buttonReleased"_key);
    return {};
}

// Gives the offset from the centre for an angle in radians, with 0 at the left point. As y grows
// downward, rising angles run clockwise: for a radius of 200, 0 gives (-200, 0), pi/2 gives the
// top (0, -200) and pi gives (200, 0).
Values positionOnCircle(State& S, Args a) {
    Table* self = selfOf(S, a, "positionOnCircle");
    double r = number(self, "circleRadius"_key), angle = vm::arg(a, 1).numberOr(0);
    return Values(
        Value(vm::tableOf(S, {{"x", -r * std::cos(angle)}, {"y", -r * std::sin(angle)}})));
}

// Moves the knob to an angle on the ring and turns it to match. currentAngle is stored even when
// there is no knob.
Values setButtonPosition(State& S, Args a) {
    Table* self = selfOf(S, a, "setButtonPosition");
    Value angle = vm::arg(a, 1);
    self->set("currentAngle"_key, angle);
    Table* knob = knobOf(self);
    Table* at = self->call("positionOnCircle"_key, angle).first().table();
    if (!knob || !at) return {};
    knob->set("x"_key, at->get("x"_key));
    knob->set("y"_key, at->get("y"_key));
    // Radians to degrees plus a quarter turn, so the knob keeps its direction relative to the
    // ring: 90 degrees at the left point, 180 at the top.
    knob->set("rotation"_key, Value((angle.numberOr(0) + kPi / 2) * 180 / kPi));
    return {};
}

// Takes back all progress: the rounds still to make, the quarter flags, the fill and the knob's
// place. It also leaves the state at STATE_STOP and waitingForPress false, so onTick has to set
// that flag after this call.
Values reset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    self->set("currentObjectives"_key, self->get("rounds"_key));
    for (int q = 1; q <= 4; ++q)
        setPass(self, q, false);
    self->set("doneCircle"_key, Value(false));
    setFill(self, 0);
    self->set("actualState"_key, self->get("STATE_STOP"_key));
    self->set("waitingForPress"_key, Value(false));
    self->call("setButtonPosition"_key, Value(0));
    return {};
}

Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    base(S, "showGraphic", a);
    script::gesture::appear(self, vm::arg(a, 1).truthy(), kMouseUp);
    return {};
}

// Starts what goes with a drag: the worker's and customers' animations, the target's look and the
// sound. Each part stands alone and is skipped when its object is missing or no animation is named
// for it.
Values playActiveAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "playActiveAnimations");
    Table* station = alive(self->get("station"_key));
    Value hero = self->get("heroActiveAnimation"_key);
    if (station && named(hero) && has(station, "getWorkCharacter")) {
        if (Table* worker = alive(station->call("getWorkCharacter"_key).first()))
            worker->call("playAnimation"_key, hero, Value(1));
    }
    Value customer = self->get("customerActiveAnimation"_key);
    if (station && named(customer))
        station->call("playCustomersAnimation"_key, customer, self->get("customerActiveLoop"_key),
                      self->get("customerActiveFrameTime"_key),
                      self->get("customerActiveMode"_key));
    Table* target = alive(self->get("targetObject"_key));
    Value look = self->get("targetActiveAnimation"_key);
    if (target && named(look)) {
        // Set as base animation too, so the target's look is not just the one playing now.
        target->set("baseAnimation"_key, look);
        target->call("playAnimation"_key, look, self->get("targetActiveLoop"_key), Value(150));
    }
    // The loop sample stops even when no active sound is named to follow it.
    self->call("stopLoopSample"_key);
    if (Value sound = self->get("gestureActiveSound"_key); named(sound))
        self->call("playSample"_key, sound);
    return {};
}

// The press on the knob: the tracked centre lies a radius to the right of the press point.
Values onMouseDown(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseDown");
    base(S, "onMouseDown", a);
    Table* at =
        script::callWith(S, engine::wm(S)->get("getMouseCursorPos"_key), {}).first().table();
    double x = at ? number(at, "x"_key) : 0, y = at ? number(at, "y"_key) : 0;
    // The centre is taken from the press, not from the circle's own position, and so is in cursor
    // coordinates. A press at (300, 400) with radius 200 gives (500, 400). This relies on the knob
    // waiting at the left point, where reset puts it.
    self->set("centre"_key,
              Value(vm::tableOf(S, {{"x", x + number(self, "circleRadius"_key)}, {"y", y}})));
    self->call("hideHintAnimation"_key);
    self->call("hideHighlight"_key, Value(false));
    self->set("waitingForPress"_key, Value(false));
    // From this state on, each tick tracks the cursor until a release or another change of state.
    self->set("actualState"_key, Value(kMouseDown));
    self->call("playActiveAnimations"_key);
    return {};
}

Values setMouseUp(State& S, Args a) {
    selfOf(S, a, "setMouseUp")->set("actualState"_key, Value(kMouseUp));
    return {};
}

// The cursor as the tracking step takes it: none while x is 0 or less; one above the top edge
// is judged by the last accepted position.
bool acceptedCursor(State& S, Table* self, double& x, double& y) {
    Table* at =
        script::callWith(S, engine::wm(S)->get("getMouseCursorPos"_key), {}).first().table();
    if (!at) return false;
    x = number(at, "x"_key);
    y = number(at, "y"_key);
    if (x <= 0) return false;
    if (y < 0) {
        Table* last = self->get("lastCursor"_key).table();
        // Without an accepted position to fall back on, a cursor above the top edge is refused.
        // Otherwise both coordinates are replaced, not just y.
        if (!last) return false;
        x = number(last, "x"_key);
        y = number(last, "y"_key);
    }
    // Only accepted positions are stored. `x` and `y` are meant for use only when true is
    // returned.
    self->set("lastCursor"_key, Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
    return true;
}

// One step of the drag: finds the quarter the cursor is in, updates the flags, moves the knob,
// fills the ring and counts finished turns. In each quarter `angle` is the knob's place in
// radians, `w` the progress in quarters from 0 to 4, and `inOrder` tells whether the quarter
// before was passed.
void track(State& S, Table* self) {
    double px, py;
    if (!acceptedCursor(S, self, px, py)) return;
    Table* m = self->get("centre"_key).table();
    if (!m) return;
    double mx = number(m, "x"_key), my = number(m, "y"_key);
    double vx = px - mx, vy = py - my;
    double length = std::sqrt(vx * vx + vy * vy);
    // A cursor exactly on the centre has no bearing, and the division below would be by zero.
    if (length == 0) return;
    double d = -vy / length;  // the cosine to straight up (y grows downward)
    double angle, w;
    bool inOrder;
    bool done = false;
    // The axes belong to the first branch that matches: exactly left and exactly up count as upper
    // left, exactly right as upper right, exactly down as lower right.
    if (px <= mx && py <= my) {  // upper left
        angle = std::asin(d);
        // Read before the flags are cleared below. Flag 4 is set only after flags 3 and 2, so
        // finding it here means a whole turn was made. Clearing it at once makes `done` true for a
        // single step per turn.
        done = pass(self, 4);
        setPass(self, 1, true);
        for (int q = 2; q <= 4; ++q)
            setPass(self, q, false);
        // The step that closes the turn counts as all 4 quarters, which fills the ring; otherwise
        // `w` runs from 0 at the left point to 1 at the top.
        w = done ? 4 : d;
        inOrder = true;
    } else if (px >= mx && py <= my) {  // upper right
        // From the top to the right `d` falls from 1 to 0, so the angle runs from pi/2 to pi and
        // `w` from 1 to 2.
        angle = std::acos(d) + kPi / 2;
        w = 2 - d;
        // Flags of later quarters are dropped, so dragging backwards loses them and they have to
        // be passed again.
        setPass(self, 3, false);
        setPass(self, 4, false);
        // A quarter is marked only if the one before it was. A cursor that jumps from upper left
        // straight to lower right finds flag 2 unset: flag 3 stays off, the ring does not fill,
        // and the turn cannot close until the missed quarter is passed.
        inOrder = pass(self, 1);
        if (inOrder) setPass(self, 2, true);
    } else if (px >= mx && py >= my) {  // lower right
        // Here `d` runs from 0 to -1, taking the angle from pi to three halves of pi and `w` from
        // 2 to 3.
        angle = std::acos(d) + kPi / 2;
        w = 2 + std::abs(d);
        setPass(self, 4, false);
        inOrder = pass(self, 2);
        if (inOrder) setPass(self, 3, true);
    } else {  // lower left
        // The angle runs from -pi/2 at the bottom to 0 at the left point, the same places as three
        // halves of pi to a full turn. `w` runs from 3 to 4.
        angle = std::asin(d);
        w = 4 - std::abs(d);
        setPass(self, 1, true);
        // Dragging anticlockwise from the start also leads here, but flag 3 is then unset, so
        // nothing fills and the way back into the upper left does not count as a turn.
        inOrder = pass(self, 3);
        if (inOrder) setPass(self, 4, true);
    }
    self->set("doneCircle"_key, Value(done));
    self->set("draw"_key, Value(inOrder));
    // The knob follows the cursor's bearing even out of order, and stays on the ring however far
    // away the cursor is.
    self->call("setButtonPosition"_key, Value(angle));
    // The ring fills only during the last turn still to make.
    if (number(self, "currentObjectives"_key) <= 1 && inOrder) setFill(self, w / 4);
    if (!done) return;
    self->set("doneCircle"_key, Value(false));
    // One turn fewer to make: 3 rounds go to 2, 1 and 0, and at 0 the gesture is solved. The knob
    // then goes inert, so it takes no further press.
    double left = number(self, "currentObjectives"_key) - 1;
    self->set("currentObjectives"_key, Value(left));
    if (left <= 0) {
        self->call("goalAchieved"_key);
        setKnobClickable(self, false);
    }
}

// Drives the circle by its state, read once at the start of the tick, so only one branch of the
// chain runs even if that branch changes the state.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    platform::engineTick(S, self, ms);
    double now = state(self);
    if (now == number(self, "STATE_APPEARING"_key)) {
        // The circle appears until its knob is pressed.
        setKnobClickable(self, true);
        // With no fade-in time there is nothing to wait for, and the circle goes straight to the
        // mouse-up state, which the test further down picks up in the same tick.
        if (number(self, "appearAlphaDuration"_key) <= 0)
            self->call("setState"_key, Value(kMouseUp));
    } else if (now == kMouseDown) {
        track(S, self);
    } else if (now == number(self, "STATE_COMPLETE_ANIMATION"_key)) {
        self->call("completeAnimationState"_key, ms);
    } else if (now == number(self, "STATE_LAST_ANIMATION"_key)) {
        self->call("lastAnimationState"_key, ms);
    }
    // A release loses the turn under way: the circle waits for the next press, reset.
    if (state(self) == kMouseUp) {
        self->call("reset"_key);
        // Must follow reset, which clears this flag. It marks a circle that is stopped but still
        // shown, the case stopAndHide looks for.
        self->set("waitingForPress"_key, Value(true));
    }
    self->call("controlCompleteGraphicAnimation"_key, ms);
    return {};
}

// The base treats a stopped gesture as hidden; a circle waiting for a press after a release is
// stopped yet shown, so it hides here and its knob goes inert.
Values stopAndHide(State& S, Args a) {
    Table* self = selfOf(S, a, "stopAndHide");
    if (state(self) == number(self, "STATE_STOP"_key) &&
        self->get("waitingForPress"_key).truthy()) {
        // Cleared first, so that a further call skips this block and goes straight to the base.
        self->set("waitingForPress"_key, Value(false));
        self->call("hideHintAnimation"_key);
        self->call("hideGraphic"_key, Value(true));
        setKnobClickable(self, false);
        self->call("stopLoopSample"_key);
    }
    return base(S, "stopAndHide", a);
}

Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    base(S, "completeGraphicAnimation", a);
    // Set after the base call so that it holds whatever the base did to it; presses belong to the
    // knob alone.
    self->set("clickable"_key, Value(false));
    return {};
}

// Active and inactive differ only in whether the knob takes a press; the circle itself is never
// made clickable here.
Values setActiveGraphics(State& S, Args a) {
    setKnobClickable(selfOf(S, a, "setActiveGraphics"), true);
    return {};
}

Values setInactiveGraphics(State& S, Args a) {
    setKnobClickable(selfOf(S, a, "setInactiveGraphics"), false);
    return {};
}

// Stands in for inherited handlers that must not run: the circle's onMouseOut and onMouseOver, and
// the knob's onClick. A drag therefore goes on when the pointer leaves the circle.
Values nothing(State&, Args) {
    return {};
}

// ---- the knob ----

Values buttonInit(State& S, Args a) {
    Table* self = buttonOf(S, a, "init");
    script::superInit(S, kButtonClass, a);
    self->set("clickable"_key, Value(true));
    return {};
}

// Stores the circle this knob belongs to; buttonMouseDown looks it up at each press.
Values setDrag(State& S, Args a) {
    buttonOf(S, a, "setDrag")->set("drag"_key, vm::arg(a, 1));
    return {};
}

// Sets the knob's size and plays the sound stored under `soundKey`, if one is named. The sounds
// were copied from the circle when the knob was made.
void knobLook(Table* self, double sx, double sy, const char* soundKey) {
    self->set("scaleX"_key, Value(sx));
    self->set("scaleY"_key, Value(sy));
    if (Value sound = self->get(soundKey); named(sound)) self->call("playSample"_key, sound);
}

Values buttonMouseDown(State& S, Args a) {
    Table* self = buttonOf(S, a, "onMouseDown");
    // The circle takes the press first and records the centre and state, then the knob changes its
    // look. If the circle is gone, only the look changes.
    if (Table* circle = alive(self->get("drag"_key))) circle->call("onMouseDown"_key);
    self->call("buttonPressed"_key);
    return {};
}

Values buttonPressed(State& S, Args a) {
    knobLook(buttonOf(S, a, "buttonPressed"), 1.2, 1.1, "pressedSound");
    return {};
}

// Undoes the size set by buttonPressed. It is called from the circle's onLevelMouseUp, so it also
// works when the button is let go away from the knob.
Values buttonReleased(State& S, Args a) {
    knobLook(buttonOf(S, a, "buttonReleased"), 1, 1, "releasedSound");
    return {};
}

// Defines circle and knob together, because createDraggableButton asks for the knob's class by
// name. The base gesture's module runs first, as the circle derives from its class.
Values circleModule(State& S, Args) {
    engine::runModule(S, "script/objects/SpecialStationGesture");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpecialStationGesture");
    defineMethod(cls, "init", init);
    defineMethod(cls, "createGestureGraphic", createGestureGraphic);
    defineMethod(cls, "createDraggableButton", createDraggableButton);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onLevelMouseUp", onLevelMouseUp);
    defineMethod(cls, "positionOnCircle", positionOnCircle);
    defineMethod(cls, "setButtonPosition", setButtonPosition);
    defineMethod(cls, "reset", reset);
    defineMethod(cls, "showGraphic", showGraphic);
    defineMethod(cls, "playActiveAnimations", playActiveAnimations);
    defineMethod(cls, "onMouseDown", onMouseDown);
    defineMethod(cls, "setMouseUp", setMouseUp);
    defineMethod(cls, "onMouseOut", nothing);
    defineMethod(cls, "onMouseOver", nothing);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "stopAndHide", stopAndHide);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    defineMethod(cls, "setActiveGraphics", setActiveGraphics);
    defineMethod(cls, "setInactiveGraphics", setInactiveGraphics);

    Table* knob = engine::deriveScriptClass(S, kButtonClass, "Object");
    defineMethod(knob, "init", buttonInit);
    defineMethod(knob, "setDrag", setDrag);
    defineMethod(knob, "onClick", nothing);
    defineMethod(knob, "onMouseDown", buttonMouseDown);
    defineMethod(knob, "buttonPressed", buttonPressed);
    defineMethod(knob, "buttonReleased", buttonReleased);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationCircle", circleModule);

}  // namespace
