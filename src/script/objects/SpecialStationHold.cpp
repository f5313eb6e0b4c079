// script/objects/SpecialStationHold: the hold gesture. The player keeps pressing a button over
// the patient until the fill has grown to full size. Progress is counted in ms of pressing; after
// a release it holds for a while and then runs back down at the rate it was gained, so a
// treatment left too long has to be held again.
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
using script::number;
using script::gesture::base;
using script::gesture::setScale;
using script::gesture::state;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "SpecialStationHold";
// Values of actualState for a released and a pressed hold. The other states are read from fields
// on the object, such as STATE_APPEARING.
constexpr double kMouseUp = 11, kMouseDown = 12;
constexpr const char* kFillImage = "hold_fill:special_stations";
constexpr const char* kRegressImage = "hold_regress:special_stations";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a hold gesture");
}

// Guards the press, release and leave handlers, which write actualState directly. Without it, a
// release arriving during STATE_COMPLETE_ANIMATION would put the state back to 11 and onTick would
// start running the progress down.
bool interactive(Table* self) {
    double s = state(self);
    return s == kMouseUp || s == kMouseDown;
}

void setFillImage(State& S, Table* self, const char* image) {
    if (Table* f = alive(self->get("internalSprite"_key))) f->set("image"_key, S.str(image));
}

// Creates a centred child sprite through the object's own newChild and returns it. Both axes get
// the same scale, so the fill grows evenly from its middle.
Table* sprite(State& S, Table* self, const char* name, const char* image, double scale) {
    Table* desc = vm::tableOf(
        S, {{"class", "Sprite"}, {"name", name}, {"image", image}, {"anchor", "center"}});
    desc->rawset("scaleX"_key, Value(scale));
    desc->rawset("scaleY"_key, Value(scale));
    return self->call("newChild"_key, Value(desc)).first().table();
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    // Both values are in milliseconds: the pressing needed for a full fill, and the wait after a
    // release before progress is lost.
    fill(self, "holdDuration", Value(5000));
    fill(self, "decreaseStart", Value(1500));
    self->set("STATE_MOUSE_UP"_key, Value(kMouseUp));
    self->set("STATE_MOUSE_DOWN"_key, Value(kMouseDown));
    // One counter holds the progress and the other the time since the last release. onTick adds to
    // both, so they share its unit.
    self->set("actualHoldDuration"_key, Value(0));
    self->set("actualDecreaseDuration"_key, Value(0));
    self->set("playedDecreaseSound"_key, Value(false));
    // Copied after the two fills above, so resetProperties can bring back these values once
    // modifyPropertiesfromProduct has replaced them.
    self->set("originalHoldDuration"_key, self->get("holdDuration"_key));
    self->set("originalDecreaseStart"_key, self->get("decreaseStart"_key));
    // The fill starts at scale 0, matching zero progress, while the border is at full size from
    // the start and marks the goal.
    self->set("internalSprite"_key, Value(sprite(S, self, "fill", kFillImage, 0)));
    self->set("borderSprite"_key,
              Value(sprite(S, self, "border", "hold_border:special_stations", 1)));
    self->call("createActionLabel"_key);
    self->set("baseAnimation"_key, S.str("hold_border"));
    self->set("clickable"_key, Value(true));
    self->set("alpha"_key, Value(0));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", a);
    self->call("hideGraphic"_key, Value(false));
    Table* level = script::levelOf(S);
    // nextMechanic holds a name. It is turned into an object here, through the level, and
    // nextMechanicObject stays unset when there is no level or the name is not a string.
    Value next = self->get("nextMechanic"_key);
    if (level && next.isString())
        self->set("nextMechanicObject"_key, level->call("getObject"_key, next).first());
    // The highlight button presses and releases as the hold itself does.
    if (Table* button = alive(self->get("highlightButtonObject"_key))) {
        button->set("clickable"_key, Value(true));
        // The click itself does nothing, because the press and release handlers below do all the
        // work.
        button->set("onClick"_key,
                    S.fn("SpecialStationHold.buttonClick", [](State&, Args) { return Values(); }));
        // The handlers go through self->call by name, so a class that overrides onMouseDown or
        // onMouseUp gets its own version called from the button too.
        button->set("onMouseDown"_key, S.fn("SpecialStationHold.buttonDown", [self](State&, Args) {
            return self->call("onMouseDown"_key);
        }));
        button->set("onMouseUp"_key, S.fn("SpecialStationHold.buttonUp", [self](State&, Args) {
            return self->call("onMouseUp"_key);
        }));
    }
    return {};
}

// Sets the fill's scale to the share of the hold done: 2500 ms of 5000 gives 0.5. A duration of
// zero or less shows a full fill and avoids the division.
Values calculateInternalScale(State& S, Args a) {
    Table* self = selfOf(S, a, "calculateInternalScale");
    double total = number(self, "holdDuration"_key);
    setScale(alive(self->get("internalSprite"_key)),
             total > 0 ? number(self, "actualHoldDuration"_key) / total : 1);
    return {};
}

// After the decrease delay every tick takes its ms off the progress. Whether it called anything
// (before the delay it only counts).
bool decrease(State& S, Table* self, double dt) {
    double waited = number(self, "actualDecreaseDuration"_key) + dt;
    self->set("actualDecreaseDuration"_key, Value(waited));
    // With a delay of 1500 and ticks of 100 ms, the first 14 ticks only count. The 15th reaches
    // 1500 and already takes its 100 ms, so 2000 ms of progress becomes 1900.
    if (waited < number(self, "decreaseStart"_key)) return false;
    double left = number(self, "actualHoldDuration"_key) - dt;
    // Progress stops at exactly 0: with 50 ms left, a 100 ms tick must not leave -50, which would
    // give the fill a negative scale. While the released hold stays empty, this branch runs on
    // every later tick.
    if (left <= 0) {
        self->set("actualHoldDuration"_key, Value(0));
        self->call("stopLoopSample"_key);
    } else {
        self->set("actualHoldDuration"_key, Value(left));
        Value sound = self->get("decreaseSound"_key);
        // The flag lets the loop start once per run-down instead of on every tick. onMouseDown
        // clears it for the next release.
        if (!self->get("playedDecreaseSound"_key).truthy() && sound.isString() &&
            !sound.str().empty()) {
            self->call("loopSample"_key, sound);
            self->set("playedDecreaseSound"_key, Value(true));
        }
        setFillImage(S, self, kRegressImage);
    }
    self->call("calculateInternalScale"_key);
    return true;
}

// Runs one step of the state machine. The engine's tick comes first and the state is read after
// it; a missing tick length counts as 0 ms.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    double dt = ms.numberOr(0);
    platform::engineTick(S, self, ms);
    double now = state(self);
    // The state is read again only after a call, which may change it.
    bool called = true;
    if (now == number(self, "STATE_APPEARING"_key)) {
        // While appearing, the progress counter serves as the fade-in timer. It is set back to 0
        // on leaving this state, otherwise the hold would start with the fade-in time already
        // counted as pressing.
        double t = number(self, "actualHoldDuration"_key) + dt;
        self->set("actualHoldDuration"_key, Value(t));
        if (t >= number(self, "appearAlphaDuration"_key)) {
            self->call("setState"_key, Value(kMouseUp));
            self->set("actualHoldDuration"_key, Value(0));
        } else {
            called = false;
        }
    } else if (now == kMouseDown) {
        double held = number(self, "actualHoldDuration"_key) + dt;
        self->set("actualHoldDuration"_key, Value(held));
        if (held >= number(self, "holdDuration"_key)) {
            // The last tick can overshoot, for example 5010 of 5000 ms, so the scale is set to
            // exactly 1 rather than computed. This branch leaves the state to goalAchieved, and
            // would run again on the next tick if the state were still 12.
            setScale(alive(self->get("internalSprite"_key)), 1);
            self->call("goalAchieved"_key);
        } else {
            self->call("calculateInternalScale"_key);
        }
    } else if (now == kMouseUp) {
        called = decrease(S, self, dt);
    } else if (now == number(self, "STATE_COMPLETE_ANIMATION"_key)) {
        self->call("completeAnimationState"_key, ms);
    } else if (now == number(self, "STATE_LAST_ANIMATION"_key)) {
        self->call("lastAnimationState"_key, ms);
    } else {
        called = false;
    }
    if ((called ? state(self) : now) == kMouseUp) self->call("hintControl"_key, ms);
    self->call("controlCompleteGraphicAnimation"_key, ms);
    self->call("rotateSprite"_key, self->get("borderSprite"_key), ms);
    return {};
}

// A new press keeps the progress already made and continues from it. It also ends a run-down: the
// normal fill image returns, the loop stops and its flag is cleared.
Values onMouseDown(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseDown");
    base(S, "onMouseDown", a);
    if (!interactive(self)) return {};
    setFillImage(S, self, kFillImage);
    self->call("hideHighlight"_key, Value(false));
    self->call("hideHintAnimation"_key);
    self->set("actualState"_key, Value(kMouseDown));
    self->call("stopLoopSample"_key);
    self->set("playedDecreaseSound"_key, Value(false));
    self->call("playActiveAnimations"_key);
    return {};
}

Values onMouseUp(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseUp");
    base(S, "onMouseUp", a);
    if (!interactive(self)) return {};
    // Each release starts the full delay again, so short repeated presses keep postponing the loss
    // of progress.
    self->set("actualDecreaseDuration"_key, Value(0));
    self->set("actualState"_key, Value(kMouseUp));
    self->call("playIdleAnimations"_key);
    return {};
}

// Leaving the pressed hold counts as a release.
Values onMouseOut(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseOut");
    base(S, "onMouseOut", a);
    if (!interactive(self)) return {};
    // The delay restarts only if the button was really held. Moving out of an already released
    // hold must not give it extra time.
    if (state(self) == kMouseDown) self->set("actualDecreaseDuration"_key, Value(0));
    self->set("actualState"_key, Value(kMouseUp));
    self->call("playIdleAnimations"_key);
    return {};
}

Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    base(S, "showGraphic", a);
    script::gesture::appear(self, vm::arg(a, 1).truthy(), kMouseUp);
    // Cleared because onTick counts the fade-in with this field, and progress left from an earlier
    // use would shorten it.
    self->set("actualHoldDuration"_key, Value(0));
    return {};
}

// Empties the hold and undoes what completeGraphicAnimation switched off. The state and the two
// durations are left as they are.
Values reset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    self->set("actualHoldDuration"_key, Value(0));
    setScale(alive(self->get("internalSprite"_key)), 0);
    self->set("baseAnimation"_key, S.str("hold_border"));
    setFillImage(S, self, kFillImage);
    self->set("clickable"_key, Value(true));
    self->set("doHighlight"_key, Value(true));
    return {};
}

Values modifyPropertiesfromProduct(State& S, Args a) {
    Table* self = selfOf(S, a, "modifyPropertiesfromProduct");
    Table* props = vm::arg(a, 1).table();
    if (!props) return {};
    // Only keys present in the product replace the current values, and a value of 0 counts as
    // present. A key left out keeps what an earlier product set until resetProperties is called.
    for (const char* key : {"holdDuration", "decreaseStart"})
        if (Value v = props->get(key); !v.isNil()) self->set(key, v);
    return {};
}

Values resetProperties(State& S, Args a) {
    Table* self = selfOf(S, a, "resetProperties");
    self->set("holdDuration"_key, self->get("originalHoldDuration"_key));
    self->set("decreaseStart"_key, self->get("originalDecreaseStart"_key));
    return {};
}

Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    base(S, "completeGraphicAnimation", a);
    self->set("doHighlight"_key, Value(false));
    self->set("clickable"_key, Value(false));
    return {};
}

Values holdModule(State& S, Args) {
    // The parent's module runs first, because the class is derived from the parent by name.
    engine::runModule(S, "script/objects/SpecialStationGesture");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpecialStationGesture");
    // Methods are found by these strings, as in self->call("calculateInternalScale"), so the
    // spelling here has to match the callers exactly, including the small f in
    // modifyPropertiesfromProduct.
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "calculateInternalScale", calculateInternalScale);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "onMouseDown", onMouseDown);
    defineMethod(cls, "onMouseUp", onMouseUp);
    defineMethod(cls, "onMouseOut", onMouseOut);
    defineMethod(cls, "showGraphic", showGraphic);
    defineMethod(cls, "reset", reset);
    defineMethod(cls, "modifyPropertiesfromProduct", modifyPropertiesfromProduct);
    defineMethod(cls, "resetProperties", resetProperties);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationHold", holdModule);

}  // namespace
