// script/events/RequestAttentionEvent: characters of the room take turns asking for attention.
// The one whose turn it is shows a draining bar; a click tops it up and ends the turn, and after
// a delay a character drawn at random (the same one, maybe) takes the next. Each keeps its level
// from turn to turn. The event is won when the shift's clock closes with nobody failed, and lost
// as soon as one bar has run empty.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::has;
using script::levelOf;
using script::events::callTask;
using script::events::queuedActor;
using script::events::waitTask;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Both names are used twice, once to derive the class in requestAttentionModule and once in
// superInit inside the matching init method, so the constants keep the two uses in step.
constexpr const char* kClass = "RequestAttentionEvent";
constexpr const char* kObjectClass = "RequestAttentionObject";
// Levels below this count as empty. Repeated subtraction can leave something like 3e-17 instead of
// 0, and objectTick compares the level with exactly 0 to decide that the character has failed.
constexpr double kEmpty = 1e-9;
constexpr const char* kLinkError =
    "ERROR! Cannot link with the RequestAttentionEvent object in the scene! The "
    "RequestAttentionEvent won't work properly.";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a request-attention event");
}

Table* objArg(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a request-attention character");
}

// Without a level the answer is false, so neither the characters nor the event act on their ticks
// until there is one that reports it is playing.
bool levelPlaying(State& S) {
    Table* level = levelOf(S);
    return level && level->call("isPlaying"_key).first().truthy();
}

// Returns null for a character that has no bar, which is the normal state when showDecreaseBar is
// off. Callers must test the result before using it.
Table* barOf(Table* self) {
    Value bar = self->get("decreasingBar"_key);
    return script::events::isObject(bar) ? bar.table() : nullptr;
}

// Accepts a null bar, so calls can be chained as backOf(barOf(self)) with a single test on the
// final result.
Table* backOf(Table* bar) {
    Value back = bar ? bar->get("back"_key) : Value();
    return script::events::isObject(back) ? back.table() : nullptr;
}

// The bar comes to rest fully shown.
Values settleBar(State& S, Args a) {
    Table* bar = barOf(queuedActor(S, a));
    if (!bar) return {};
    // Cancelling comes first, otherwise a blink or fade still in progress could go on changing the
    // alpha that the next line sets.
    bar->call("cancelAnimations"_key);
    bar->set("alpha"_key, Value(1));
    return {};
}

// ---- the character ----

Values objectInit(State& S, Args a) {
    Table* self = objArg(S, a, "init");
    script::superInit(S, kObjectClass, a);
    fill(self, "name", S.str(""));
    fill(self, "basicAnimName", S.str("IMAGE_MISSING"));
    fill(self, "basicAnimCycles", Value(-1));
    fill(self, "basicAnimFrameTime", Value(0));
    fill(self, "playIfNotGameplay", Value(false));
    fill(self, "hideIfNotGameplay", Value(true));
    fill(self, "showDecreaseBar", Value(false));
    fill(self, "barBlueprint", S.str("decreasingbar_requestAttention"));
    fill(self, "barPositionAbove", Value(true));
    fill(self, "barPosition", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    fill(self, "barDecreasingMode", S.str("By time"));
    fill(self, "barDecreasingTime", Value(30000));
    fill(self, "barDecreasingSpeed", Value(1.0));
    fill(self, "barClickIncrease", Value(10.0));
    fill(self, "barClickDrainDelay", Value(0.0));
    fill(self, "barClickSoundName", S.str("button:ui"));
    fill(self, "barWarningEnabled", Value(true));
    fill(self, "barWarningPercent", Value(10));
    fill(self, "barWarningSound", S.str("eventsomethingbad:sound"));
    fill(self, "barWarningBlink", Value(true));
    fill(self, "barEasingEnabled", Value(true));
    fill(self, "barEasingDuration", Value(600));
    fill(self, "barBlinkEnabled", Value(true));
    fill(self, "barBlinkDuration", Value(100));
    fill(self, "barBlinkFadeDuration", Value(80));
    fill(self, "initialDelay", Value(2000));
    // The text has to match exactly; with any other mode the bar drains by barDecreasingSpeed. The
    // answer is stored once here, so changing barDecreasingMode later has no effect on updateBar.
    bool byTime = script::isText(self->get("barDecreasingMode"_key), "By time");
    self->set("barDecreasingByTime"_key, Value(byTime));
    // The portion is the time in which one hundredth of the bar drains: 30000 ms for the whole bar
    // gives 300 ms. A time of 0 gives a portion of 0, which updateBar treats as an immediate drain
    // to empty.
    if (byTime)
        self->set("timeModeDecreasePortionMs"_key,
                  Value(self->get("barDecreasingTime"_key).numberOr(30000) / 100));
    if (self->get("barClickDrainDelay"_key).numberOr(0) < 0)
        self->set("barClickDrainDelay"_key, Value(0.0));
    // The character stays invisible until the first tick on which the level is playing, when
    // objectTick shows it again.
    if (self->get("hideIfNotGameplay"_key).truthy()) self->set("visible"_key, Value(false));
    self->set("firstTick"_key, Value(true));
    self->set("currentBarLevel"_key, Value(1.0));
    self->set("timePassed"_key, Value(0.0));
    self->set("eventFinished"_key, Value(false));
    self->set("canPlayWarningSound"_key, Value(true));
    // The character stands in as its own parent until setupConfigurationParams puts the event
    // here.
    self->set("parentEventObject"_key, Value(self));
    return {};
}

// The order matters. The bar must exist before ConfigureMouseCallbacks, which does nothing without
// a bar's back, and before HideBar, which brings it to the alpha of 0 that showBar requires.
// Draining stays off until ActivateAttention gives this character the turn.
Values objectLevelInitialized(State& S, Args a) {
    Table* self = objArg(S, a, "onLevelInitialized");
    script::baseCall(S, "PimCharacter", "onLevelInitialized", a);
    if (self->get("showDecreaseBar"_key).truthy()) self->call("CreateDecreasingBar"_key);
    self->call("ConfigureMouseCallbacks"_key);
    if (self->get("playIfNotGameplay"_key).truthy()) self->call("PlayBasicAnimation"_key);
    self->call("HideBar"_key, Value(false));
    self->set("enableDecreasing"_key, Value(false));
    return {};
}

Values objectTick(State& S, Args a) {
    Table* self = objArg(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    // The engine's own tick runs before the check for play, so it also happens while the level is
    // not playing.
    platform::engineTick(S, self, ms);
    if (!levelPlaying(S)) return {};
    // One-time start of play: whichever of visibility and animation was held back during set-up is
    // switched on here.
    if (self->get("firstTick"_key).truthy()) {
        self->set("firstTick"_key, Value(false));
        if (self->get("hideIfNotGameplay"_key).truthy()) self->set("visible"_key, Value(true));
        if (!self->get("playIfNotGameplay"_key).truthy()) self->call("PlayBasicAnimation"_key);
    }
    if (self->get("eventFinished"_key).truthy() || !self->get("enableDecreasing"_key).truthy())
        return {};
    // Time is collected only during this character's turn. In time mode updateBar uses it up and
    // resets it to zero.
    self->set("timePassed"_key, Value(self->get("timePassed"_key).numberOr(0) + ms.numberOr(0)));
    // Harmless to repeat on every tick, because showBar returns at once unless the bar's alpha is
    // exactly 0.
    self->call("ShowBar"_key, self->get("barEasingEnabled"_key), self->get("barBlinkEnabled"_key));
    // The drain comes before the warning and the test for empty, so both judge the level of this
    // tick and not that of the one before.
    self->call("UpdateBar"_key, ms);
    self->call("CheckForWarning"_key);
    Table* bar = barOf(self);
    // A character without a bar can drain to 0 but is not marked as failed. The mark only records
    // the failure; checkEventStatus finds it on the event's tick and ends the event.
    if (bar && self->get("currentBarLevel"_key).numberOr(0) == 0) {
        self->set("failEvent"_key, Value(true));
        // Character and bar back each take clicks, so both are switched off.
        self->set("clickable"_key, Value(false));
        if (Table* back = backOf(bar)) back->set("clickable"_key, Value(false));
    }
    return {};
}

// Starts this character's turn. The level is left as it was, so a bar that ended its last turn at
// 0.4 resumes from 0.4.
Values activateAttention(State& S, Args a) {
    Table* self = objArg(S, a, "ActivateAttention");
    // The call may come from a task queued before the event ended, for instance during the initial
    // delay. Without this test the draining would be switched on again afterwards.
    if (self->get("eventFinished"_key).truthy()) return {};
    self->set("enableDecreasing"_key, Value(true));
    self->set("clickable"_key, Value(true));
    self->call("ShowBar"_key, Value(true), Value(false));
    return {};
}

Values playBasicAnimation(State& S, Args a) {
    Table* self = objArg(S, a, "PlayBasicAnimation");
    self->call("addTask"_key,
               Value(script::events::animationTask(S, self->get("basicAnimName"_key),
                                                   self->get("basicAnimCycles"_key),
                                                   self->get("basicAnimFrameTime"_key))));
    return {};
}

Values createDecreasingBar(State& S, Args a) {
    Table* self = objArg(S, a, "CreateDecreasingBar");
    Table* blueprints = S.global("blueprints").table();
    Value name = self->get("barBlueprint"_key);
    Table* desc = blueprints ? blueprints->rawget(name).table() : nullptr;
    // A blueprint name that is not in the table is reported as a script error, naming the
    // blueprint, before anything is added to the character.
    if (!desc) S.error("Unknown blueprint '" + S.toString(name) + "' in blueprints");
    Table* bar = self->call("addChild"_key, Value(desc)).first().table();
    // decreasingBar is still unset at this point, so barOf keeps returning null and the other
    // methods treat the character as one without a bar.
    if (!bar) return {};
    double x = 0, y = 0;
    if (self->get("barPositionAbove"_key).truthy()) {
        // Negative y lies above the character. With a character height of 200 and a bar height of
        // 40, y is -(200 + 30) = -230. The explicit barPosition counts only when barPositionAbove
        // is off, and x and y stay 0 if it is no table.
        y = -(self->get("height"_key).numberOr(0) + 0.75 * bar->get("height"_key).numberOr(0));
    } else if (Table* p = self->get("barPosition"_key).table()) {
        x = p->get("x"_key).numberOr(0);
        y = p->get("y"_key).numberOr(0);
    }
    bar->set("location"_key, Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
    bar->set("floor"_key, Value(0));
    bar->call("setProgress"_key, self->get("currentBarLevel"_key));
    self->set("decreasingBar"_key, Value(bar));
    return {};
}

// Acts only on a fully hidden bar. Arguments 1 and 2 are ease and blink. With ease the bar appears
// after a queued wait of barBlinkDuration, otherwise at once; in both cases settleBar is queued
// last and leaves it at alpha 1.
Values showBar(State& S, Args a) {
    Table* self = objArg(S, a, "ShowBar");
    Table* bar = barOf(self);
    if (!bar || bar->get("alpha"_key).numberOr(0) != 0) return {};
    bool ease = vm::arg(a, 1).truthy(), blink = vm::arg(a, 2).truthy();
    if (blink) self->call("DoBarBlinking"_key);
    if (ease)
        self->call("addTask"_key, Value(waitTask(S, self->get("barBlinkDuration"_key))));
    else
        bar->set("alpha"_key, Value(1));
    self->call("addTask"_key, Value(callTask(S, "RequestAttentionObject.settleBar", settleBar)));
    // The back takes clicks immediately, without waiting for the queued tasks to make the bar
    // visible.
    if (Table* back = backOf(bar)) back->set("clickable"_key, Value(true));
    return {};
}

// Acts only on a bar at exactly alpha 1; one that is hidden or partly faded is left as it is.
// Argument 1 chooses between a fade over barEasingDuration and hiding at once.
Values hideBar(State& S, Args a) {
    Table* self = objArg(S, a, "HideBar");
    Table* bar = barOf(self);
    if (!bar || bar->get("alpha"_key).numberOr(0) != 1) return {};
    if (vm::arg(a, 1).truthy()) {
        bar->call("animate"_key,
                  Value(vm::tableOf(
                      S, {{"alpha", 0}, {"duration", self->get("barEasingDuration"_key)}})));
    } else {
        bar->set("alpha"_key, Value(0));
    }
    // Clicks on the back are switched off when the fade starts, not when it ends.
    if (Table* back = backOf(bar)) back->set("clickable"_key, Value(false));
    return {};
}

// Drains the bar for one tick. Time mode uses the collected timePassed and ignores the argument;
// speed mode uses the argument, the milliseconds of this tick. An already empty bar is left
// untouched.
Values updateBar(State& S, Args a) {
    Table* self = objArg(S, a, "UpdateBar");
    double level = self->get("currentBarLevel"_key).numberOr(0);
    if (level <= 0) return {};
    if (self->get("barDecreasingByTime"_key).truthy()) {
        double portion = self->get("timeModeDecreasePortionMs"_key).numberOr(0);
        double passed = self->get("timePassed"_key).numberOr(0);
        // With a portion of 300 ms, a tick of 60 ms takes 60 / 300 * 0.01 = 0.002, so 500 such
        // ticks, 30000 ms in all, empty a full bar. A portion of 0 subtracts the whole level and
        // avoids the division.
        level -= portion > 0 ? passed / portion * 0.01 : level;
        // The collected time has now been paid for; keeping it would charge the same milliseconds
        // again on the next tick.
        self->set("timePassed"_key, Value(0.0));
    } else {
        // At speed 1.0 a full bar lasts 10000 ms: a tick of 50 ms takes 50 * 1.0 / 10000 = 0.005.
        // Doubling the speed halves the time.
        level -=
            vm::arg(a, 1).numberOr(0) * self->get("barDecreasingSpeed"_key).numberOr(0) / 10000;
    }
    // What the sums of many small drains leave over is no level: the bar is empty on time.
    if (level < kEmpty) level = 0;
    level = std::clamp(level, 0.0, 1.0);
    self->set("currentBarLevel"_key, Value(level));
    if (Table* bar = barOf(self)) bar->call("setProgress"_key, Value(level));
    return {};
}

// Makes the character and its bar's back respond as one: a click on the back is passed to the
// character, and hovering over either highlights the other. The handlers capture plain pointers,
// so they must not be called once either table is gone.
Values configureMouseCallbacks(State& S, Args a) {
    Table* self = objArg(S, a, "ConfigureMouseCallbacks");
    Table* back = backOf(barOf(self));
    if (!back) return {};
    back->set("onClick"_key, S.fn("RequestAttentionObject.backClick", [self](State&, Args) {
        // The call goes by name through the object, so an onClick set on the character or a
        // derived class is respected.
        self->call("onClick"_key);
        return Values(Value(true));
    }));
    auto lightUp = [](Table* whom, bool on) {
        return [whom, on](State&, Args) {
            whom->set("highlighted"_key, Value(on));
            return Values();
        };
    };
    back->set("onMouseOver"_key, S.fn("RequestAttentionObject.backOver", lightUp(self, true)));
    back->set("onMouseOut"_key, S.fn("RequestAttentionObject.backOut", lightUp(self, false)));
    self->set("onMouseOver"_key, S.fn("RequestAttentionObject.over", lightUp(back, true)));
    self->set("onMouseOut"_key, S.fn("RequestAttentionObject.out", lightUp(back, false)));
    return {};
}

double warningLevel(Table* self) {
    return self->get("barWarningPercent"_key).numberOr(0) / 100;
}

// Warns once per dip. canPlayWarningSound is cleared after the sound, and only a click that lifts
// the level back to the threshold sets it again; without it the sound would start on every tick
// below the threshold. A level exactly at the threshold already warns.
Values checkForWarning(State& S, Args a) {
    Table* self = objArg(S, a, "CheckForWarning");
    if (!self->get("barWarningEnabled"_key).truthy() ||
        !self->get("canPlayWarningSound"_key).truthy() ||
        self->get("currentBarLevel"_key).numberOr(0) > warningLevel(self))
        return {};
    self->call("playSample"_key, self->get("barWarningSound"_key));
    if (self->get("barWarningBlink"_key).truthy()) self->call("DoBarBlinking"_key);
    self->set("canPlayWarningSound"_key, Value(false));
    return {};
}

// Tops up the bar, then ends the turn. The new level is sent to the bar here because updateBar
// will not run for this character again until its next turn.
Values objectClick(State& S, Args a) {
    Table* self = objArg(S, a, "onClick");
    double level = self->get("currentBarLevel"_key).numberOr(0) +
                   self->get("barClickIncrease"_key).numberOr(0) / 100;
    // A click never overfills the bar: 0.95 plus an increase of 10 percent is 1.05, stored as 1.0.
    level = std::clamp(level, 0.0, 1.0);
    self->set("currentBarLevel"_key, Value(level));
    Table* bar = barOf(self);
    if (bar) bar->call("setProgress"_key, Value(level));
    Value sound = self->get("barClickSoundName"_key);
    if (sound.isString() && !sound.str().empty()) self->call("playSample"_key, sound);
    // Rearms the warning once the bar is back at the threshold. With a threshold of 0.1, a click
    // from 0.08 to 0.18 rearms it, while one from 0.02 to 0.07 would not.
    if (self->get("barWarningEnabled"_key).truthy() &&
        !self->get("canPlayWarningSound"_key).truthy() && level >= warningLevel(self))
        self->set("canPlayWarningSound"_key, Value(true));
    // While leavingTask is set, the click still raises the level and plays its sound, but the turn
    // is not ended or handed over.
    if (!self->get("leavingTask"_key).isNil()) return Values(Value(true));
    // Stops the drain at once, although the hiding and the hand-over are still to come, and keeps
    // the character from taking a second click in the same turn.
    self->set("enableDecreasing"_key, Value(false));
    self->set("clickable"_key, Value(false));
    if (bar) bar->call("cancelAnimations"_key);
    // The hiding is queued and not done directly, so a settleBar task already waiting can first
    // bring the bar to alpha 1, the only state from which hideBar starts its fade.
    self->call("addTask"_key,
               Value(callTask(S, "RequestAttentionObject.hideEased", [](State& S, Args a) {
                   queuedActor(S, a)->call("HideBar"_key, Value(true));
                   return Values();
               })));
    script::events::queueHandOver(S, self);
    return Values(Value(true));
}

Values getMouseOverObject(State& S, Args a) {
    return Values(Value(objArg(S, a, "getMouseOverObject")));
}

// Queues three steps: start the blink, wait barBlinkDuration, then settleBar, which cancels what
// is left of the blink and restores full alpha. The wait therefore decides how long the blinking
// lasts.
Values doBarBlinking(State& S, Args a) {
    Table* self = objArg(S, a, "DoBarBlinking");
    if (!barOf(self)) return {};
    self->call("addTask"_key,
               Value(callTask(S, "RequestAttentionObject.blink", [](State& S, Args a) {
                   Table* obj = queuedActor(S, a);
                   Table* bar = barOf(obj);
                   // The bar was present when the task was queued, but is tested again because the
                   // task runs later.
                   if (!bar) return Values();
                   Value fade = obj->get("barBlinkFadeDuration"_key);
                   Table* blink = vm::tableOf(S, {{"startAlpha", 1}, {"endAlpha", 0.3}});
                   blink->set("fadeIn"_key, fade);
                   blink->set("fadeOut"_key, fade);
                   Table* step = S.newTable();
                   step->set("blink"_key, Value(blink));
                   bar->call("animate"_key, Value(step));
                   return Values();
               })));
    self->call("addTask"_key, Value(waitTask(S, self->get("barBlinkDuration"_key))));
    self->call("addTask"_key, Value(callTask(S, "RequestAttentionObject.settleBar", settleBar)));
    return {};
}

// ---- the event ----

Values init(State& S, Args a) {
    selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    self->call("SetupConfigurationParams"_key);
    return {};
}

// A name that finds no character is a fault of the level's set-up: it is reported rather than
// left as a gap in the list.
Values setupConfigurationParams(State& S, Args a) {
    Table* self = selfOf(S, a, "SetupConfigurationParams");
    Table* list = S.newTable();
    // The list is stored before the early return, so missing names or a missing level leave an
    // empty list, which setupChallenge then reports.
    self->set("eventObjects"_key, Value(list));
    Table* names = self->get("configObjectNames"_key).table();
    Table* level = levelOf(S);
    if (!names || !level) return {};
    for (size_t i = 1; i <= names->length(); ++i) {
        Value name = names->rawgeti(static_cast<int64_t>(i));
        Table* obj = level->call("getObject"_key, name).first().table();
        script::wmAssert(
            S, obj != nullptr,
            "RequestAttentionEvent: no object named '" + S.toString(name) + "' in the level");
        list->append(Value(obj));
        obj->set("parentEventObject"_key, Value(self));
    }
    return {};
}

// Gives the first turn to a random character by queuing a wait and then ActivateAttention on that
// character. Later turns are started by the hand-over in objectClick.
Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, Value(1), Value(true));
    Table* all = self->get("eventObjects"_key).table();
    bool some = all && all->length() > 0;
    script::wmAssert(S, some, kLinkError);
    if (!some) return {};
    // The list counts from 1 and the number is used directly as an index, so it has to lie between
    // 1 and the length: 1 to 3 for three characters.
    auto pick = static_cast<int64_t>(engine::random(S, static_cast<double>(all->length())));
    Table* first = all->rawgeti(pick).table();
    // Without a delay of the event's own, the drawn character's own setting.
    Value delay = self->get("initialDelay"_key);
    // Only a value that is not a number falls back to the character; a delay of 0 on the event
    // counts as set and starts the turn without a pause.
    if (!delay.isNumber()) delay = first->get("initialDelay"_key);
    first->call("addTask"_key, Value(waitTask(S, delay)));
    first->call("addTask"_key,
                Value(callTask(S, "RequestAttentionEvent.firstTurn", [](State& S, Args a) {
                    queuedActor(S, a)->call("ActivateAttention"_key);
                    return Values();
                })));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    // wonCalled is set by a win and by a loss alike, so the checks stop after either ending.
    if (levelPlaying(S) && !self->get("wonCalled"_key).truthy()) self->call("CheckEventStatus"_key);
    return {};
}

Values checkEventStatus(State& S, Args a) {
    Table* self = selfOf(S, a, "CheckEventStatus");
    Table* level = levelOf(S);
    // The closed shift is tested first, so if a bar runs empty just as the shift closes, the event
    // counts as won.
    if (level && level->get("isShiftClosed"_key).truthy()) {
        self->call("eventWon"_key);
        return {};
    }
    Table* all = self->get("eventObjects"_key).table();
    for (size_t i = 1; all && i <= all->length(); ++i) {
        Table* obj = all->rawgeti(static_cast<int64_t>(i)).table();
        if (obj && obj->get("failEvent"_key).truthy()) {
            self->call("eventLost"_key);
            return {};
        }
    }
    return {};
}

// The end of the event for every character: its bar fades, and `then` names the hook a room
// variant may have for the way it ends.
void finishAll(State& S, Table* self, const char* then, std::initializer_list<Value> args) {
    Table* all = self->get("eventObjects"_key).table();
    for (size_t i = 1; all && i <= all->length(); ++i) {
        Table* obj = all->rawgeti(static_cast<int64_t>(i)).table();
        if (!obj) continue;
        // Set before the bar is hidden. objectTick stops draining on this flag and no longer calls
        // ShowBar, which would bring the faded bar back, and activateAttention refuses any turn
        // still queued.
        obj->set("eventFinished"_key, Value(true));
        obj->call("HideBar"_key, Value(true));
        script::hook(S, obj, then, args);
    }
}

// The first ending stands: eventWon and eventLost share the wonCalled flag, so whichever runs
// second returns without doing anything.
Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    if (self->get("wonCalled"_key).truthy()) return {};
    // Set before the base call and the characters' hooks, so a call to either ending from within
    // them cannot finish the event twice.
    self->set("wonCalled"_key, Value(true));
    Values r = script::baseCall(S, "Event", "eventWon", a);
    finishAll(S, self, "StopObject", {Value(true)});
    return r;
}

Values eventLost(State& S, Args a) {
    Table* self = selfOf(S, a, "eventLost");
    if (self->get("wonCalled"_key).truthy()) return {};
    self->set("wonCalled"_key, Value(true));
    Values r = script::baseCall(S, "Event", "eventLost", a);
    finishAll(S, self, "LeavePosition", {});
    return r;
}

// Builds both script classes. The Event module runs first because the event class derives from
// Event.
Values requestAttentionModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* obj = engine::deriveScriptClass(S, kObjectClass, "PimCharacter");
    // These strings are the names that self->call looks up at run time, so renaming an entry here
    // without its callers still compiles but breaks the call. settleBar is not listed because it
    // is passed directly as a task function.
    const std::pair<const char*, vm::Values (*)(State&, Args)> objectMethods[] = {
        {"init", objectInit},
        {"onLevelInitialized", objectLevelInitialized},
        {"onTick", objectTick},
        {"ActivateAttention", activateAttention},
        {"PlayBasicAnimation", playBasicAnimation},
        {"CreateDecreasingBar", createDecreasingBar},
        {"ShowBar", showBar},
        {"HideBar", hideBar},
        {"UpdateBar", updateBar},
        {"ConfigureMouseCallbacks", configureMouseCallbacks},
        {"CheckForWarning", checkForWarning},
        {"onClick", objectClick},
        {"getMouseOverObject", getMouseOverObject},
        {"DoBarBlinking", doBarBlinking},
    };
    for (const auto& [name, fn] : objectMethods)
        defineMethod(obj, name, fn);
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    const std::pair<const char*, vm::Values (*)(State&, Args)> eventMethods[] = {
        {"init", init},
        {"onInitialized", onInitialized},
        {"SetupConfigurationParams", setupConfigurationParams},
        {"setupChallenge", setupChallenge},
        {"onTick", onTick},
        {"eventWon", eventWon},
        {"eventLost", eventLost},
        {"CheckEventStatus", checkEventStatus},
    };
    for (const auto& [name, fn] : eventMethods)
        defineMethod(cls, name, fn);
    return {};
}

// Constructed during static initialisation, which hands over the module's name and its function;
// nothing else in this namespace refers to the object.
engine::CodeModule registration("script/events/RequestAttentionEvent", requestAttentionModule);

}  // namespace
