// script/objects/SpecialStationTap: the tap gesture, the simplest treatment. A button comes up
// over the patient and the player taps it a set number of times; each tap grows the inner fill,
// and the last one solves the gesture. `SpecialStationTapTox` is the same gesture with the
// poison look.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/GestureMechanic.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::gone;
using script::number;
using script::gesture::base;
using script::gesture::setScale;
using script::gesture::state;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Defines a tap gesture under two class names that share every method and differ only in their
// images. init creates the sprites and the counters, showGraphic starts the appearance, and onTick
// moves the gesture on to the clickable state when the appearing time is over. From there onClick
// counts taps until the total is reached and then calls goalAchieved. onTick also drives the hint,
// idle and completion steps. The methods share their progress through fields on the object:
// actualSteps for taps, actualTime for the appearance, and lastTapAnimation with playedTap for the
// animations.
constexpr double kClickable = 11;  // the tap's one waiting state: the only one where taps count

// One row per class. cls both registers the class in tapModule and selects the images in lookOf,
// so adding a row adds a variant.
struct Look {
    const char* cls;
    const char* fill;
    const char* border;
};
constexpr Look kLooks[] = {
    {"SpecialStationTap", "tap_fill:special_stations", "tap_border:special_stations"},
    {"SpecialStationTapTox", "tap_tox_fill:special_stations", "tap_tox_border:special_stations"},
};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a tap gesture");
}

// Takes the first row whose class the object derives from. Neither of the two classes derives from
// the other, so their order does not matter now; a row for a class derived from SpecialStationTap
// would have to stand before it. An object that matches no row gets the first look.
const Look& lookOf(Table* self) {
    for (const Look& l : kLooks)
        if (engine::derivesFrom(Value(self), l.cls)) return l;
    return kLooks[0];
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // The row's class name is passed, not the object's own, so a class derived from a tap class
    // still names the tap class here.
    script::superInit(S, lookOf(self).cls, a);
    fill(self, "totalTapSteps", Value(1));
    fill(self, "tapDuration", Value(500));
    fill(self, "playIdleAfter", Value(0));
    self->set("STATE_CLICKABLE"_key, Value(kClickable));
    self->set("actualSteps"_key, Value(0));
    // So that the first tap of the gesture's life plays the active animations at once.
    self->set("lastTapAnimation"_key, self->get("tapDuration"_key));
    // True means that no idle animation is owed; a tap sets it to false and onTick sets it back.
    self->set("playedTap"_key, Value(true));
    self->set("actualTime"_key, Value(0));
    // Taken after the default is filled in, so resetProperties has a count to return to. With 3
    // here and a product that asks for 5, the total goes 3, 5 and back to 3.
    self->set("originalTotalTapSteps"_key, self->get("totalTapSteps"_key));
    self->call("createGestureGraphic"_key);
    self->call("createActionLabel"_key);
    self->set("clickable"_key, Value(true));
    self->set("alpha"_key, Value(0));
    return {};
}

Values createGestureGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "createGestureGraphic");
    const Look& look = lookOf(self);
    Table* fillDesc = vm::tableOf(
        S, {{"class", "Sprite"}, {"name", "fill"}, {"image", look.fill}, {"anchor", "center"}});
    // Scale 0 matches zero taps; onClick then sets the scale to the share of taps made.
    fillDesc->rawset("scaleX"_key, Value(0));
    fillDesc->rawset("scaleY"_key, Value(0));
    self->set("fillSprite"_key, self->call("newChild"_key, Value(fillDesc)).first());
    Table* borderDesc = vm::tableOf(
        S, {{"class", "Sprite"}, {"name", "border"}, {"image", look.border}, {"anchor", "center"}});
    self->set("borderSprite"_key, self->call("newChild"_key, Value(borderDesc)).first());
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", a);
    self->call("hideGraphic"_key, Value(false));
    Table* level = script::levelOf(S);
    Value next = self->get("nextMechanic"_key);
    // nextMechanic is a name, so the object is looked up in the level; without a level or a string
    // name, nextMechanicObject is left as it was.
    if (level && next.isString())
        self->set("nextMechanicObject"_key, level->call("getObject"_key, next).first());
    // A tap on the highlight button counts as a tap on the gesture.
    if (Table* button = self->get("highlightButtonObject"_key).table(); button && !gone(button)) {
        button->set("clickable"_key, Value(true));
        // The handler calls onClick by name on the gesture, so a tap on the button passes the same
        // state check and the same counting as a direct tap.
        button->set("onClick"_key, S.fn("SpecialStationTap.buttonClick", [self](State&, Args) {
            return self->call("onClick"_key);
        }));
    }
    return {};
}

// Lets the engine tick first, then ages the tap clock in every state, and then takes at most one
// state branch. A tick without a numeric time counts as 0 for the clocks.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    double dt = ms.numberOr(0);
    platform::engineTick(S, self, ms);
    // This is the time since the active animations last started, not since the last tap: a tap
    // that comes too soon to start them leaves the clock running.
    double sinceTap = number(self, "lastTapAnimation"_key) + dt;
    self->set("lastTapAnimation"_key, Value(sinceTap));
    double now = state(self);
    // The state is read again only after a call, which may change it.
    bool called = false;
    if (now == number(self, "STATE_APPEARING"_key)) {
        double t = number(self, "actualTime"_key) + dt;
        self->set("actualTime"_key, Value(t));
        // With a duration of 300 and ticks of 100, the third tick reaches 300 and opens the
        // gesture for taps. The hint clock starts from 0 at that moment, so appearing time does
        // not count towards a hint.
        if (t >= number(self, "appearAlphaDuration"_key)) {
            self->call("setState"_key, Value(kClickable));
            self->set("actualTime"_key, Value(0));
            self->set("showHintTime"_key, Value(0));
            called = true;
        }
    } else if (now == kClickable) {
        double after = number(self, "playIdleAfter"_key);
        // A playIdleAfter of 0 switches this off. With 2000, the idle animations play on the first
        // tick past 2000, and playedTap then blocks a repeat until another tap.
        if (after > 0 && self->get("playedTap"_key).isFalse() && sinceTap > after) {
            self->set("playedTap"_key, Value(true));
            self->call("playIdleAnimations"_key);
            called = true;
        }
    } else if (now == number(self, "STATE_COMPLETE_ANIMATION"_key)) {
        self->call("completeAnimationState"_key, ms);
        called = true;
    } else if (now == number(self, "STATE_LAST_ANIMATION"_key)) {
        self->call("lastAnimationState"_key, ms);
        called = true;
    }
    // A tick whose call has just made the gesture clickable already runs the hint control, and one
    // whose call has left that state skips it.
    if ((called ? state(self) : now) == kClickable) self->call("hintControl"_key, ms);
    self->call("controlCompleteGraphicAnimation"_key, ms);
    return {};
}

// Counts a tap and either grows the fill or ends the gesture. With a total of 4, taps 1 to 3 scale
// the fill to 0.25, 0.5 and 0.75, and tap 4 sets it to 1 and calls goalAchieved. A total of 1 or
// less ends on the first tap, so the division never meets a zero total.
Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    if (state(self) != kClickable) return {};
    self->call("hideHintAnimation"_key);
    self->call("hideHighlight"_key, Value(false));
    double steps = number(self, "actualSteps"_key) + 1;
    self->set("actualSteps"_key, Value(steps));
    double total = number(self, "totalTapSteps"_key);
    Table* fillSprite = script::alive(self->get("fillSprite"_key));
    if (steps < total) {
        setScale(fillSprite, steps / total);
        self->call("playTapAnimations"_key);
        // Set even when playTapAnimations held the animations back, so each tap before the last
        // can lead to an idle animation.
        self->set("playedTap"_key, Value(false));
        return {};
    }
    // The last tap solves the gesture without the active animations.
    setScale(fillSprite, 1);
    self->call("goalAchieved"_key);
    return {};
}

// Limits how often the active animations restart, while onClick still counts each tap. With a
// tapDuration of 500, taps at 0, 200 and 600 ms start them at 0 and 600.
Values playTapAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "playTapAnimations");
    if (number(self, "lastTapAnimation"_key) < number(self, "tapDuration"_key)) return {};
    self->set("lastTapAnimation"_key, Value(0));
    self->call("playActiveAnimations"_key);
    return {};
}

Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    base(S, "showGraphic", a);
    script::gesture::appear(self, vm::arg(a, 1).truthy(), kClickable);
    // onTick counts this up to appearAlphaDuration; time left from an appearance that was cut
    // short would make the next one shorter.
    self->set("actualTime"_key, Value(0));
    return {};
}

// Returns the progress to zero taps and switches back on the two flags that
// completeGraphicAnimation turns off. The tap total is left alone; resetProperties restores that.
Values reset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    self->set("actualSteps"_key, Value(0));
    setScale(self, 1);
    setScale(script::alive(self->get("fillSprite"_key)), 0);
    self->set("doHighlight"_key, Value(true));
    self->set("clickable"_key, Value(true));
    return {};
}

// Takes only the tap total, and a product without one leaves it unchanged. The station calls
// resetProperties first, so the count of one product does not carry over to the next.
Values modifyPropertiesfromProduct(State& S, Args a) {
    Table* self = selfOf(S, a, "modifyPropertiesfromProduct");
    Table* props = vm::arg(a, 1).table();
    Value steps = props ? props->get("totalTapSteps"_key) : Value();
    if (!steps.isNil()) self->set("totalTapSteps"_key, steps);
    return {};
}

Values resetProperties(State& S, Args a) {
    Table* self = selfOf(S, a, "resetProperties");
    self->set("totalTapSteps"_key, self->get("originalTotalTapSteps"_key));
    return {};
}

Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    base(S, "completeGraphicAnimation", a);
    self->set("doHighlight"_key, Value(false));
    self->set("clickable"_key, Value(false));
    return {};
}

Values tapModule(State& S, Args) {
    // The parent class is named in the loop below, so its module has to run before the classes are
    // derived.
    engine::runModule(S, "script/objects/SpecialStationGesture");
    for (const Look& look : kLooks) {
        Table* cls = engine::deriveScriptClass(S, look.cls, "SpecialStationGesture");
        defineMethod(cls, "init", init);
        defineMethod(cls, "createGestureGraphic", createGestureGraphic);
        defineMethod(cls, "onLevelInitialized", onLevelInitialized);
        defineMethod(cls, "onTick", onTick);
        defineMethod(cls, "onClick", onClick);
        defineMethod(cls, "playTapAnimations", playTapAnimations);
        defineMethod(cls, "showGraphic", showGraphic);
        defineMethod(cls, "reset", reset);
        defineMethod(cls, "modifyPropertiesfromProduct", modifyPropertiesfromProduct);
        defineMethod(cls, "resetProperties", resetProperties);
        defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    }
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationTap", tapModule);

}  // namespace
