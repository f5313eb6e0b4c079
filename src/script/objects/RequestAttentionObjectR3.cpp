// script/objects/RequestAttentionObjectR3: a request-attention character who walks off when his
// bar runs low. A click on his way that lifts the bar back to the threshold calls him back; if he
// arrives, the event is lost. When the event is won he comes back and stays.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::cancelTasks;
using script::fill;
using script::events::callTask;
using script::events::queuedActor;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Names the class both when r3Module derives it and when init calls superInit, so the two stay in
// step.
constexpr const char* kClass = "RequestAttentionObjectR3";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a walking-off character");
}

// Builds a walk to `target`. `anim` is the key under which the character keeps the animation, not
// the animation itself. With playDefaultOnFinish off, the look after the walk is left to the call
// task queued behind it. An unset ignoreBlocking becomes a plain false.
Table* walkTask(State& S, Table* self, Value target, vm::Key anim) {
    Table* t = vm::tableOf(S, {{"class", "WalkToTask"}, {"playDefaultOnFinish", false}});
    t->set("target"_key, target);
    t->set("walkAnimation"_key, self->get(anim));
    t->set("ignoreBlocking"_key, Value(self->get("ignoreBlocking"_key).truthy()));
    return t;
}

// leavingTask doubles as the flag for walking away: any value but nil counts, even a bare true. It
// stays set after he arrives; onClick and StopObject clear it.
bool walkingAway(Table* self) {
    return !self->get("leavingTask"_key).isNil();
}

// leavingPercentage is in percent while currentBarLevel is compared as a fraction, so the default
// 15 gives 0.15. A missing value gives 0.
double threshold(Table* self) {
    return self->get("leavingPercentage"_key).numberOr(0) / 100;
}

void playIdle(State& S, Table* self, vm::Key anim) {
    self->call("playAnimation"_key, self->get(anim), self->get("idleCycles"_key),
               self->get("idleFrameTime"_key));
}

// Back at his place after a walk back: the idle animation again.
Values settleIdle(State& S, Args a) {
    Table* self = queuedActor(S, a);
    // The base animation is changed as well as the one playing, because LeavePosition had set it
    // to defaultSection.
    self->set("baseAnimation"_key, self->get("idleAnimation"_key));
    playIdle(S, self, "idleAnimation"_key);
    return {};
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "leavingPercentage", Value(15));
    fill(self, "leavePosition", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    fill(self, "leaveAlertSound", S.str("balloon_pops_up"));
    fill(self, "leaveAlertSoundVolume", Value(1.0));
    fill(self, "leaveWalkAnim", S.str("walk"));
    fill(self, "leaveWalkSpeed", Value(100));
    fill(self, "animationWhenLeft", S.str("idle"));
    fill(self, "returnWalkAnim", S.str("walk"));
    fill(self, "returnWalkSpeed", Value(250));
    fill(self, "ignoreBlocking", Value(false));
    fill(self, "idleAnimation", S.str("bastol_disguise_hat_off_confused"));
    fill(self, "idleCycles", Value(-1));
    fill(self, "idleFrameTime", Value(150));
    self->set("defaultAnimation"_key, S.str("bastol_disguise_hat_off_confused"));
    // The shift has to come before startLocation is taken: both walks back aim at startLocation,
    // so it must hold the shifted x and y.
    script::events::shiftByAnchor(self);
    self->set("startLocation"_key, Value(vm::tableOf(S, {{"x", self->get("x"_key).numberOr(0)},
                                                         {"y", self->get("y"_key).numberOr(0)}})));
    // Sound name and volume are packed into one table here, which LeavePosition unpacks when it
    // plays the alert.
    Table* sound = S.newTable();
    sound->set("sound"_key, self->get("leaveAlertSound"_key));
    sound->set("volume"_key, self->get("leaveAlertSoundVolume"_key));
    self->set("leaveSound"_key, Value(sound));
    self->set("failEvent"_key, Value(false));
    self->set("stopped"_key, Value(false));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    script::baseCall(S, "RequestAttentionObject"_key, "onTick"_key, a);
    // He leaves at the threshold itself, not just below it: with 15 percent a level of 0.15 is
    // enough, and a missing level counts as 0. The walkingAway test keeps later ticks from calling
    // LeavePosition again during the walk or after arrival.
    if (self->get("currentBarLevel"_key).numberOr(0) <= threshold(self) &&
        !self->get("stopped"_key).truthy() && !walkingAway(self))
        self->call("LeavePosition"_key);
    return {};
}

// Sends him off: the old tasks are cancelled, then a walk and an arrival step are queued in that
// order. A call while he is already leaving does nothing, so the alert is not repeated and the
// walk does not restart.
Values leavePosition(State& S, Args a) {
    Table* self = selfOf(S, a, "LeavePosition");
    if (walkingAway(self)) return {};
    // The alert belongs to an event still open; once eventFinished is set he leaves without it.
    if (!self->get("eventFinished"_key).truthy()) {
        Table* sound = self->get("leaveSound"_key).table();
        self->call("playSample"_key, sound ? sound->get("sound"_key) : Value(),
                   sound ? sound->get("volume"_key) : Value());
    }
    cancelTasks(S, self);
    self->set("baseAnimation"_key, self->get("defaultSection"_key));
    self->set("walkSpeed"_key, self->get("leaveWalkSpeed"_key));
    Table* walk =
        self->call("addTask"_key,
                   Value(walkTask(S, self, self->get("leavePosition"_key), "leaveWalkAnim"_key)))
            .first()
            .table();
    // If addTask hands back no table, true takes its place, so that walkingAway still holds.
    self->set("leavingTask"_key, walk ? Value(walk) : Value(true));
    // This step waits behind the walk, so the event fails only when he really arrives. Cancelling
    // his tasks on the way, as onClick and StopObject do, drops the step too, and failEvent keeps
    // its value.
    self->call("addTask"_key,
               Value(callTask(S, "RequestAttentionObjectR3.arrived", [](State& S, Args a) {
                   Table* obj = queuedActor(S, a);
                   obj->set("failEvent"_key, Value(true));
                   obj->set("clickable"_key, Value(false));
                   playIdle(S, obj, "animationWhenLeft"_key);
                   return Values();
               })));
    return {};
}

// Runs the base click first and reads the bar level afterwards, so a rise made by this very click
// counts. With a threshold of 0.15, a level of 0.14 lets him walk on and 0.15 calls him back. The
// base's result is returned either way.
Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    Values r = script::baseCall(S, "RequestAttentionObject", "onClick", a);
    if (!walkingAway(self) || self->get("currentBarLevel"_key).numberOr(0) < threshold(self))
        return r;
    cancelTasks(S, self);
    // Cleared so that walkingAway turns false; the way back is tracked by returningTask instead.
    self->set("leavingTask"_key, Value());
    self->set("enableDecreasing"_key, Value(false));
    self->call("HideBar"_key, Value(true));
    self->set("clickable"_key, Value(false));
    self->set("walkSpeed"_key, self->get("returnWalkSpeed"_key));
    Value back =
        self->call("addTask"_key,
                   Value(walkTask(S, self, self->get("startLocation"_key), "returnWalkAnim"_key)))
            .first();
    self->set("returningTask"_key, back.isNil() ? Value(true) : back);
    // The queue order is walk, settle, hand-over: he takes up his idle look at his place before
    // the next turn is passed on.
    self->call("addTask"_key, Value(callTask(S, "RequestAttentionObjectR3.settle", settleIdle)));
    script::events::queueHandOver(S, self);
    return r;
}

// Ends his part for good: `stopped` keeps onTick from sending him away again. The second argument
// chooses whether the bar fades out or vanishes at once.
Values stopObject(State& S, Args a) {
    Table* self = selfOf(S, a, "StopObject");
    bool ease = vm::arg(a, 1).truthy();
    cancelTasks(S, self);
    self->set("clickable"_key, Value(false));
    // This test must come before leavingTask is cleared below. Nothing here resets returningTask,
    // so a character once called back is also sent to startLocation, while one who never left gets
    // no walk.
    if (walkingAway(self) || !self->get("returningTask"_key).isNil()) {
        self->set("walkSpeed"_key, self->get("returnWalkSpeed"_key));
        self->call("addTask"_key,
                   Value(walkTask(S, self, self->get("startLocation"_key), "returnWalkAnim"_key)));
        self->call("addTask"_key,
                   Value(callTask(S, "RequestAttentionObjectR3.settle", settleIdle)));
    }
    self->set("leavingTask"_key, Value());
    self->set("stopped"_key, Value(true));
    Value bar = self->get("decreasingBar"_key);
    if (script::events::isObject(bar)) {
        // Running bar animations are cancelled first, so that none of them works against the new
        // alpha.
        bar.table()->call("cancelAnimations"_key);
        if (ease)
            bar.table()->call(
                "animate"_key,
                Value(vm::tableOf(S, {{"alpha", 0},
                                      {"duration", self->get("barEasingDuration"_key)},
                                      {"style", "easeInOut"}})));
        else
            bar.table()->set("alpha"_key, Value(0));
    }
    return {};
}

// The event module runs before the derivation, which looks up RequestAttentionObject by name and
// needs it to exist.
Values r3Module(State& S, Args) {
    engine::runModule(S, "script/events/RequestAttentionEvent");
    Table* cls = engine::deriveScriptClass(S, kClass, "RequestAttentionObject");
    const std::pair<const char*, vm::Values (*)(State&, Args)> methods[] = {
        {"init", init},       {"onTick", onTick},         {"LeavePosition", leavePosition},
        {"onClick", onClick}, {"StopObject", stopObject},
    };
    for (const auto& [name, fn] : methods)
        defineMethod(cls, name, fn);
    return {};
}

// A static object: its constructor registers the module by name at program start, and r3Module
// itself runs when the module is asked for.
engine::CodeModule registration("script/objects/RequestAttentionObjectR3", r3Module);

}  // namespace
