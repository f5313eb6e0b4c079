// script/events/RubOverEvent: objects cleaned by moving the pointer over them. No one walks or
// works: each tick the pointer spends over a shown object, a move past a share of the object's
// size adds the tick's milliseconds and the distance travelled to the item's progress, and the
// item is done once the progress reaches its rub amount. The object's particle effect plays while
// the pointer is over it and stops a while after it leaves.
#include <algorithm>
#include <cmath>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::has;
using script::levelOf;
using script::events::eachItem;
using script::events::eventOf;
using script::events::objOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "RubOverEvent";
constexpr const char* kObjectClass = "RubOverObject";
// The effect goes quiet this long after the pointer has left the object.
constexpr double kEffectStopMs = 1500;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a rub-over event");
}

Table* objArg(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a rub-over object");
}

// Reads a numeric field and yields 0 for a null table or a value that is not a number, so the
// arithmetic in rub() and objectOnTick() needs no checks of its own.
double num(Table* t, vm::Key k) {
    return t ? t->get(k).numberOr(0) : 0;
}

// ---- the event ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "rubAmount", Value(10000));
    // The thresholds are divisors, not pixels: 20 means a move must exceed one twentieth of the
    // object's size. A larger number therefore makes the object more sensitive, and 0 switches
    // that axis off in rub().
    fill(self, "thresholdWidth", Value(20));
    fill(self, "thresholdHeight", Value(20));
    fill(self, "xMargin", Value(300));
    fill(self, "yMargin", Value(200));
    fill(self, "addExclamationMarks", Value(false));
    fill(self, "doProgressBars", Value(true));
    fill(self, "targetGoal", Value(10));
    self->set("matchingItemType"_key, S.str(kObjectClass));
    return {};
}

// Settles every item's settings once, after the base class has done its part. A linked object
// given as a string is looked up in the level here; a value of another type stays as it is.
Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    Table* level = levelOf(S);
    Value linked = self->get("linkedObjectForFrameIncrease"_key);
    if (level && linked.isString())
        self->set("linkedObject"_key, level->call("getObject"_key, linked).first());
    eachItem(self, [&](Table* item) {
        Table* obj = objOf(item);
        for (const char* key : {"rubAmount", "thresholdWidth", "thresholdHeight"})
            item->set(key, script::events::itemSetting(self, item, obj, key));
        for (const char* key : {"xMargin", "yMargin"}) {
            // The object's own margin wins over the event's. The test is for nil, so a margin of 0
            // on the object counts as a setting and is kept.
            Value v = obj ? obj->get(key) : Value();
            item->set(key, v.isNil() ? self->get(key) : v);
        }
    });
    return {};
}

// The challenge goal is kept at 1 or more: a missing, zero or negative targetGoal is passed on as
// 1, while the default of 10 goes through unchanged.
Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key,
                 Value(std::max(1.0, self->get("targetGoal"_key).numberOr(0))), Value(true));
    return {};
}

// Shared do-nothing method. It serves as the click handler of shown objects, because rubbing and
// not clicking makes the progress, and as the stand-by restore handler in showItem().
Values nothing(State&, Args) {
    return {};
}

// Prepares an object for rubbing after the base class has shown it. Progress restarts at 0 on each
// showing, and the item without an object is left to the base class alone.
Values showItem(State& S, Args a) {
    Table* self = selfOf(S, a, "showItem");
    script::baseCall(S, "Event", "showItem", a);
    Table* item = vm::arg(a, 1).table();
    Table* obj = objOf(item);
    if (!obj) return {};
    script::events::dressShownItem(S, self, item, obj);
    item->set("progress"_key, Value(0));
    // The two fixObject_ methods live on the event class but are copied onto the object, so they
    // run with the object as self. This is how the updateFixAppearance call in rub() reaches
    // fixUpdateFixAppearance().
    obj->set("onClick"_key, self->get("fixObject_onClick"_key));
    obj->set("updateFixAppearance"_key, self->get("fixObject_updateFixAppearance"_key));
    // A restore handler already present on the item is kept.
    if (item->get("onRestoreItem"_key).isNil())
        item->set("onRestoreItem"_key, S.fn("RubOverEvent.onRestoreItem", nothing));
    // Tests for an explicit false, so an event where the field is nil still gets its progress
    // bars.
    if (!self->get("doProgressBars"_key).isFalse())
        self->call("createProgressBar"_key, Value(item));
    if (!self->get("showHintOnStart"_key).truthy())
        if (Table* level = levelOf(S)) level->call("placeHintArrow"_key, Value(obj));
    return {};
}

Values onItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onItemDone");
    script::baseCall(S, "Event", "onItemDone", a);
    self->call("onProgress"_key);
    script::events::playEventSound(S, "event_item_complete");
    self->set("visible"_key, Value(false));
    return {};
}

// With trackProgress set, progress is the mean over the items measured against each rubAmount, so
// it moves during the rubbing. Otherwise the base class answers.
Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    if (!self->get("trackProgress"_key).truthy())
        return script::baseCall(S, "Event", "getProgress", a);
    return Values(Value(script::events::meanItemProgress(self, "rubAmount")));
}

Values onShiftFinishStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onShiftFinishStart");
    script::baseCall(S, "Event", "onShiftFinishStart", a);
    eachItem(self, [&](Table* item) {
        self->call("hideProgressBar"_key, Value(item));
        if (Table* obj = objOf(item)) obj->call("removeOverhead"_key, Value(true));
    });
    return {};
}

// Runs as a method of the object, which is why it takes the event from eventOf() and not from
// self. The look follows the share of rubAmount reached; without an item or an event nothing
// changes.
Values fixUpdateFixAppearance(State& S, Args a) {
    Table* obj = objArg(S, a, "updateFixAppearance");
    Table* item = obj->get("item"_key).table();
    Table* ev = eventOf(S);
    if (!item || !ev) return {};
    double fraction =
        script::events::fractionOf(num(item, "progress"_key), num(item, "rubAmount"_key));
    script::events::updateLook(S, ev, obj, item, fraction);
    return {};
}

// ---- the object ----

Table* shownItem(Table* self) {
    return self->get("item"_key).table();
}

// An effect that is already gone counts as none, so callers need just one null check before
// playing or stopping it.
Table* effectOf(Table* self) {
    Table* fx = self->get("effect"_key).table();
    return script::gone(fx) ? nullptr : fx;
}

// Fetches the pointer position through the window manager table. On false, x and y keep their
// former values, so callers must test the result before using them.
bool cursor(State& S, double& x, double& y) {
    Table* at =
        script::callWith(S, engine::wm(S)->get("getMouseCursorPos"_key), {}).first().table();
    if (!at) return false;
    x = at->get("x"_key).numberOr(0);
    y = at->get("y"_key).numberOr(0);
    return true;
}

Values objectInit(State& S, Args a) {
    Table* self = objArg(S, a, "init");
    script::superInit(S, kObjectClass, a);
    self->set("prevX"_key, Value(0));
    self->set("prevY"_key, Value(0));
    self->set("isMouseOver"_key, Value(false));
    self->set("effectStopped"_key, Value(false));
    self->set("timeSinceOut"_key, Value(0));
    return {};
}

// One tick of rubbing, called while the pointer is over the object. It starts the effect, shows
// the bar, measures the move since the last counted position and finally checks whether the item
// is done.
void rub(State& S, Table* self, Table* item, double ms) {
    Table* ev = eventOf(S);
    double x = 0, y = 0;
    self->set("timeSinceOut"_key, Value(0));
    Table* fx = effectOf(self);
    if (fx && !self->get("effectPlaying"_key).truthy()) {
        fx->call("play"_key);
        self->set("effectPlaying"_key, Value(true));
        // Measuring starts at the place where the effect first plays. Without this, a pointer at
        // (300, 400) would be measured from the (0, 0) of objectInit() and earn 500 at once.
        if (cursor(S, x, y)) {
            self->set("prevX"_key, Value(x));
            self->set("prevY"_key, Value(y));
        }
    }
    self->call("removeOverhead"_key, Value(true));
    if (ev) ev->call("showProgressBar"_key, Value(item));
    if (cursor(S, x, y)) {
        double dx = x - num(self, "prevX"_key), dy = y - num(self, "prevY"_key);
        // With a width of 200 and a threshold of 20, a horizontal move must exceed 200 / 20 = 10.
        // One axis passing is enough. The test for 0 also guards the division.
        double tw = num(self, "thresholdWidth"_key), th = num(self, "thresholdHeight"_key);
        double w = num(self, "width"_key), h = num(self, "height"_key);
        // A share of the object's size must be crossed; smaller moves add up until one does.
        bool far = (tw != 0 && std::abs(dx) > w / tw) || (th != 0 && std::abs(dy) > h / th);
        if ((dx != 0 || dy != 0) && far) {
            // The stored position advances just for a move that counts. Slow moves of 4 per tick
            // thus grow to 4, 8 and 12 until they pass a limit of 10, while the milliseconds of
            // the ticks before are not added.
            self->set("prevX"_key, Value(x));
            self->set("prevY"_key, Value(y));
            // A tick of 16 ms with a move of 30 across and 40 down adds 16 + 50 = 66. At that pace
            // the default amount of 10000 takes 152 ticks.
            item->set("progress"_key,
                      Value(num(item, "progress"_key) + ms + std::sqrt(dx * dx + dy * dy)));
            self->call("updateFixAppearance"_key);
            if (ev) ev->call("onProgress"_key);
        }
    }
    // The check stands outside the move test, so it runs on each tick under the pointer. The flag
    // makes sure the item is reported done once, although its progress stays above the amount from
    // then on.
    if (!self->get("rubObjectFinished"_key).truthy() &&
        num(item, "progress"_key) >= num(item, "rubAmount"_key) && ev) {
        ev->call("itemDone"_key, Value(item));
        ev->call("hideProgressBar"_key, Value(item));
        self->set("rubObjectFinished"_key, Value(true));
    }
}

// Splits the tick by pointer state: over the object it rubs, away from it it runs the clock that
// silences the effect. An object without an item does neither.
Values objectOnTick(State& S, Args a) {
    Table* self = objArg(S, a, "onTick");
    Table* item = shownItem(self);
    if (!item) return {};
    double ms = vm::arg(a, 1).numberOr(0);
    if (self->get("isMouseOver"_key).truthy()) {
        rub(S, self, item, ms);
        return {};
    }
    Table* fx = effectOf(self);
    // The clock is tested before this tick's time is added. With ticks of 100 ms it reads 1600 on
    // the 17th tick after the pointer left, and the effect stops then. The flag keeps the stop
    // from being repeated.
    if (!self->get("effectStopped"_key).truthy() && fx &&
        num(self, "timeSinceOut"_key) > kEffectStopMs) {
        fx->call("stop"_key);
        self->set("effectStopped"_key, Value(true));
        self->set("timeSinceOut"_key, Value(0));
    }
    self->set("timeSinceOut"_key, Value(num(self, "timeSinceOut"_key) + ms));
    return {};
}

Values objectOnMouseOver(State& S, Args a) {
    Table* self = objArg(S, a, "onMouseOver");
    if (!shownItem(self)) return {};
    // rub() plays the effect while effectPlaying is unset and does not clear that flag afterwards,
    // so a restart on a later visit comes from this call. Clearing effectStopped lets the tick
    // stop the effect again.
    if (Table* fx = effectOf(self)) fx->call("play"_key);
    self->set("effectStopped"_key, Value(false));
    self->set("isMouseOver"_key, Value(true));
    self->set("timeSinceOut"_key, Value(0));
    return {};
}

// Just drops the flag; the effect plays on until objectOnTick() has counted out the delay.
Values objectOnMouseOut(State& S, Args a) {
    Table* self = objArg(S, a, "onMouseOut");
    if (shownItem(self)) self->set("isMouseOver"_key, Value(false));
    return {};
}

// The engine's own press and release of the object's base class.
Values basePointer(State& S, const char* name, Args a) {
    return script::baseCall(S, "EventObject", name, a);
}

// A finished object swallows the press. Otherwise the base class handles it first, then the
// overhead sign goes and the bar appears.
Values objectOnMouseDown(State& S, Args a) {
    Table* self = objArg(S, a, "onMouseDown");
    Table* item = shownItem(self);
    if (!item || self->get("rubObjectFinished"_key).truthy()) return {};
    basePointer(S, "onMouseDown", a);
    self->call("removeOverhead"_key, Value(true));
    if (Table* ev = eventOf(S)) ev->call("showProgressBar"_key, Value(item));
    return {};
}

Values objectOnMouseUp(State& S, Args a) {
    Table* self = objArg(S, a, "onMouseUp");
    if (!shownItem(self)) return {};
    return basePointer(S, "onMouseUp", a);
}

// The margins are half sizes of a box around the object's screen position, edges included: with an
// xMargin of 300, a pointer 300 away is inside and one 301 away is not. An unknown pointer
// position counts as outside.
Values isMouseInsideMargin(State& S, Args a) {
    Table* self = objArg(S, a, "isMouseInsideMargin");
    double x = 0, y = 0;
    if (!cursor(S, x, y)) return Values(Value(false));
    double cx = num(self, "screenX"_key), cy = num(self, "screenY"_key);
    return Values(Value(std::abs(x - cx) <= num(self, "xMargin"_key) &&
                        std::abs(y - cy) <= num(self, "yMargin"_key)));
}

Values isMouseDown(State& S, Args) {
    return Values(Value(S.global("MouseDown"_key).truthy()));
}

Values isMouseUp(State& S, Args) {
    return Values(Value(S.global("MouseUp"_key).truthy()));
}

Values objectEventEnd(State& S, Args a) {
    return script::baseCall(S, "EventObject", "eventEnd", a);
}

// The Event module runs first, because the event class is derived from the class it brings. The
// names given here are the ones scripts and the handlers above call by, so renaming one breaks
// those calls.
Values rubModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "setupChallenge", setupChallenge);
    defineMethod(cls, "showItem", showItem);
    defineMethod(cls, "onItemDone", onItemDone);
    defineMethod(cls, "getProgress", getProgress);
    defineMethod(cls, "onShiftFinishStart", onShiftFinishStart);
    defineMethod(cls, "fixObject_onClick", nothing);
    defineMethod(cls, "fixObject_updateFixAppearance", fixUpdateFixAppearance);

    Table* obj = engine::deriveScriptClass(S, kObjectClass, "EventObject");
    defineMethod(obj, "init", objectInit);
    defineMethod(obj, "onTick", objectOnTick);
    defineMethod(obj, "onMouseOver", objectOnMouseOver);
    defineMethod(obj, "onMouseOut", objectOnMouseOut);
    defineMethod(obj, "onMouseDown", objectOnMouseDown);
    defineMethod(obj, "onMouseUp", objectOnMouseUp);
    defineMethod(obj, "isMouseInsideMargin", isMouseInsideMargin);
    defineMethod(obj, "isMouseDown", isMouseDown);
    defineMethod(obj, "isMouseUp", isMouseUp);
    defineMethod(obj, "eventEnd", objectEventEnd);
    return {};
}

engine::CodeModule registration("script/events/RubOverEvent", rubModule);

}  // namespace
