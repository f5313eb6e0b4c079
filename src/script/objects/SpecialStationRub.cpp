// script/objects/SpecialStationRub: the rub gesture. The player presses on an area over the
// patient and moves the pointer back and forth until enough travel is collected. Travel is
// polled once per tick as the horizontal plus the vertical cursor movement; a release anywhere in
// the level ends the rubbing, so the rub links itself into the level's release handler.
#include <algorithm>
#include <cmath>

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

constexpr const char* kClass = "SpecialStationRub";
// A press moves from up to down. Leaving the rub while pressed gives out, coming back gives down
// again, and a release from either returns to up. The numbers must differ from the parent's
// states, which this class reads from fields.
constexpr double kMouseUp = 11, kMouseDown = 12, kMouseOut = 13;
// A step longer than this is a bogus far-off report (a touch's last frame), not travel.
constexpr double kJumpLimit = 9000;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a rub gesture");
}

// Presses and releases count once the rub has appeared and until it is solved.
bool engaged(Table* self) {
    double s = state(self);
    return s != number(self, "STATE_STOP"_key) && s != number(self, "STATE_APPEARING"_key) &&
           s != number(self, "STATE_COMPLETE_ANIMATION"_key);
}

// The pair (-1, -1) stands for "no previous position". The next poll then takes the current cursor
// as its own predecessor and measures 0, so a gap in the rubbing adds no travel.
void forgetSample(State& S, Table* self) {
    self->set("prevMousePos"_key, Value(vm::tableOf(S, {{"x", -1}, {"y", -1}})));
}

// Both sprites are centred on the rub. The fill is created at scale 0 and the border at 1, so the
// fill can grow outwards until it is full size.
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
    // Travel needed to solve the rub, in the units of the cursor position.
    fill(self, "rubDistance", Value(2000));
    self->set("STATE_MOUSE_UP"_key, Value(kMouseUp));
    self->set("STATE_MOUSE_DOWN"_key, Value(kMouseDown));
    self->set("STATE_MOUSE_OUT"_key, Value(kMouseOut));
    self->set("actualRubDistance"_key, Value(0));
    self->set("actualHoldDuration"_key, Value(0));
    forgetSample(S, self);
    self->set("growSprite"_key, Value(sprite(S, self, "fill", "rub_fill:special_stations", 0)));
    self->set("borderSprite"_key,
              Value(sprite(S, self, "border", "rub_border:special_stations", 1)));
    self->call("createActionLabel"_key);
    self->set("baseAnimation"_key, S.str("rub_border"));
    self->set("anchor"_key, S.str("center"));
    self->set("clickable"_key, Value(true));
    self->set("alpha"_key, Value(0));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", a);
    self->call("hideGraphic"_key, Value(false));
    Table* level = script::levelOf(S);
    Value next = self->get("nextMechanic"_key);
    if (level && next.isString())
        self->set("nextMechanicObject"_key, level->call("getObject"_key, next).first());
    // The handler is passed by name, so this string must match the one registered in rubModule.
    self->call("wrapLevelRelease"_key, Value(), S.str("onLevelMouseUp"));
    return {};
}

// This rub's link of the level's release handler.
Values onLevelMouseUp(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelMouseUp");
    base(S, "onMouseUp", a);
    double s = state(self);
    if (s == kMouseDown || s == kMouseOut) self->call("setMouseUp"_key);
    return {};
}

// Returns the travel since the last poll and stores the current position for the next one, so
// calling it twice in a tick would split the distance. From (100, 100) to (103, 96) it gives 3 + 4
// = 7. Without a cursor position it returns 0 and keeps the old sample.
Values calculateDistanceValue(State& S, Args a) {
    Table* self = selfOf(S, a, "calculateDistanceValue");
    Table* now =
        script::callWith(S, engine::wm(S)->get("getMouseCursorPos"_key), {}).first().table();
    if (!now) return Values(Value(0));
    double x = now->get("x"_key).numberOr(0), y = now->get("y"_key).numberOr(0);
    Table* prev = self->get("prevMousePos"_key).table();
    double px = prev ? prev->get("x"_key).numberOr(-1) : -1,
           py = prev ? prev->get("y"_key).numberOr(-1) : -1;
    if (px == -1 && py == -1) {
        px = x;
        py = y;
    }
    double value = std::abs(px - x) + std::abs(py - y);
    self->set("prevMousePos"_key, Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
    if (value > kJumpLimit) {
        // The far-off point was just stored as the last sample. Dropping it keeps the jump back
        // from being counted as well.
        forgetSample(S, self);
        value = 0;
    }
    return Values(Value(value));
}

Values setGrowSpriteScale(State& S, Args a) {
    Table* self = selfOf(S, a, "setGrowSpriteScale");
    double total = number(self, "rubDistance"_key);
    // With 500 of 2000 collected the fill has scale 0.25. A required distance of 0 or less counts
    // as full, which avoids the division. The last step usually overshoots, for example 2030 of
    // 2000, and the clamp holds that at 1.
    double share = total > 0 ? number(self, "actualRubDistance"_key) / total : 1;
    setScale(alive(self->get("growSprite"_key)), std::clamp(share, 0.0, 1.0));
    return {};
}

// Travel is collected only while the rub is pressed with the pointer on it. As there is one sample
// per tick, a movement out and back between two ticks is not seen.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    double dt = ms.numberOr(0);
    platform::engineTick(S, self, ms);
    double now = state(self);
    // The state is read again only after a call, which may change it.
    bool called = true;
    if (now == number(self, "STATE_APPEARING"_key)) {
        // The appearance is timed with actualHoldDuration, which showGraphic sets to zero. When
        // the time is up the rub waits for a press in the mouse-up state.
        double t = number(self, "actualHoldDuration"_key) + dt;
        self->set("actualHoldDuration"_key, Value(t));
        if (t >= number(self, "appearAlphaDuration"_key)) {
            self->call("setState"_key, Value(kMouseUp));
            self->set("actualHoldDuration"_key, Value(0));
        } else {
            called = false;
        }
    } else if (now == kMouseDown) {
        double step = self->call("calculateDistanceValue"_key).first().numberOr(0);
        double rubbed = number(self, "actualRubDistance"_key) + step;
        self->set("actualRubDistance"_key, Value(rubbed));
        // The fill is updated before the goal is tested, so it stands at full size when
        // goalAchieved runs.
        self->call("setGrowSpriteScale"_key);
        if (rubbed >= number(self, "rubDistance"_key)) self->call("goalAchieved"_key);
    } else if (now == number(self, "STATE_COMPLETE_ANIMATION"_key)) {
        self->call("completeAnimationState"_key, ms);
    } else if (now == number(self, "STATE_LAST_ANIMATION"_key)) {
        self->call("lastAnimationState"_key, ms);
    } else {
        called = false;
    }
    // Hints run only while the player is not rubbing. Reading the state afresh lets them start in
    // the tick that ends the appearance.
    if ((called ? state(self) : now) == kMouseUp) self->call("hintControl"_key, ms);
    self->call("controlCompleteGraphicAnimation"_key, ms);
    self->call("rotateSprite"_key, self->get("borderSprite"_key), ms);
    return {};
}

// No sample has to be cleared here: init, reset and each accepted release have done so, and the
// first tick after the press measures 0.
Values onMouseDown(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseDown");
    base(S, "onMouseDown", a);
    if (!engaged(self)) return {};
    self->call("hideHintAnimation"_key);
    self->call("hideHighlight"_key, Value(false));
    self->set("actualState"_key, Value(kMouseDown));
    self->call("playActiveAnimations"_key);
    return {};
}

// Travel made off the rub never counts.
Values onMouseOut(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseOut");
    base(S, "onMouseOut", a);
    if (state(self) != kMouseDown) return {};
    self->set("actualState"_key, Value(kMouseOut));
    forgetSample(S, self);
    self->call("playIdleAnimations"_key);
    return {};
}

// The out state at this point means the button has been held since the pointer left, as a release
// would have changed it to up. Rubbing can therefore resume without a new press.
Values onMouseOver(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseOver");
    if (state(self) != kMouseOut) return {};
    self->set("actualState"_key, Value(kMouseDown));
    forgetSample(S, self);
    self->call("playActiveAnimations"_key);
    return {};
}

// Collected travel is kept, so the player may finish the rub in several strokes. The engaged check
// keeps a late release from pulling the state out of the completion animation.
Values setMouseUp(State& S, Args a) {
    Table* self = selfOf(S, a, "setMouseUp");
    if (!engaged(self)) return {};
    self->set("actualState"_key, Value(kMouseUp));
    forgetSample(S, self);
    self->call("playIdleAnimations"_key);
    return {};
}

// Showing the rub restarts the appearance clock but does not clear the progress; that is left to
// reset.
Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    base(S, "showGraphic", a);
    script::gesture::appear(self, vm::arg(a, 1).truthy(), kMouseUp);
    self->set("actualHoldDuration"_key, Value(0));
    return {};
}

// Clears travel, last position and fill together, since a fill left at its old size would show
// progress that no longer exists. The state is not changed here.
Values reset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    self->set("actualRubDistance"_key, Value(0));
    forgetSample(S, self);
    self->set("clickable"_key, Value(true));
    setScale(alive(self->get("growSprite"_key)), 0);
    return {};
}

// A solved rub takes no more clicks until reset.
Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    base(S, "completeGraphicAnimation", a);
    self->set("clickable"_key, Value(false));
    return {};
}

// The parent's module runs first so that the class can be derived from it. onLevelMouseUp and the
// other handlers are reached by the names given here.
Values rubModule(State& S, Args) {
    engine::runModule(S, "script/objects/SpecialStationGesture");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpecialStationGesture");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onLevelMouseUp", onLevelMouseUp);
    defineMethod(cls, "calculateDistanceValue", calculateDistanceValue);
    defineMethod(cls, "setGrowSpriteScale", setGrowSpriteScale);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "onMouseDown", onMouseDown);
    defineMethod(cls, "onMouseOut", onMouseOut);
    defineMethod(cls, "onMouseOver", onMouseOver);
    defineMethod(cls, "setMouseUp", setMouseUp);
    defineMethod(cls, "showGraphic", showGraphic);
    defineMethod(cls, "reset", reset);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationRub", rubModule);

}  // namespace
