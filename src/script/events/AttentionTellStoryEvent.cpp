// script/events/AttentionTellStoryEvent: a patient's mood on a bar over her head drains while she
// waits; a click queues a story on the protagonist, which refills the bar and holds it full for a
// cool-down. Mood cutscenes mark the bands the bar falls through and its return to full. The
// event is won when the shift closes with mood left, lost when the bar runs empty.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
#include "script/events/StoryTarget.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::events::storyTargetOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "AttentionTellStoryEvent";
constexpr const char* kBlueprint = "decreasingbar_requestAttention";
// No band has played yet.
constexpr double kNoBand = 3;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an attention tell-story event");
}

// Gives null unless the field holds an object, so callers can use it before the bar is made.
Table* barOf(Table* self) {
    Value bar = self->get("decreasingBar"_key);
    return script::events::isObject(bar) ? bar.table() : nullptr;
}

double alphaOf(Table* bar) {
    // A missing bar gives -1, which is neither 0 nor 1. ShowBar, HideBar and onTick compare with
    // those two values, so each leaves a missing bar alone without a test of its own.
    return bar ? bar->get("alpha"_key).numberOr(0) : -1;
}

void setClickable(Table* self, bool on) {
    if (Table* target = storyTargetOf(self)) target->set("clickable"_key, Value(on));
}

void playCutscene(State& S, const char* id) {
    if (Table* ts = S.global("taskSystem").table()) ts->hook("createAnimation"_key, S.str(id));
}

// Wraps native code in a CallTask description; `func` is the field that task's start reads, so the
// code runs when the task's turn comes.
Table* callTask(State& S, const char* name, vm::Native f) {
    Table* t = vm::tableOf(S, {{"class", "CallTask"}});
    t->set("func"_key, S.fn(name, std::move(f)));
    return t;
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "barMaxTime", Value(30000));
    fill(self, "coolDownBar", Value(5000));
    fill(self, "barPosition", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    self->set("barBlinkFadeDuration"_key, Value(100));
    // The wait inside a blink, as long as the request-attention bar's.
    fill(self, "barBlinkDuration", Value(100));
    // `Resting` is the only state in which onTick drains the bar.
    self->set("eventState"_key, S.str("Resting"));
    self->set("eventDone"_key, Value(false));
    self->set("barCurrentTime"_key, self->get("barMaxTime"_key));
    // Differs from the band numbers 33, 66 and 100, so the first band entered always plays its
    // cutscene.
    self->set("previousAnim"_key, Value(kNoBand));
    return {};
}

// Bound to `setupChallenge`, which therefore does nothing for this event.
Values nothing(State&, Args) {
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    // The listener must be found first: CreateDecreasingBar attaches the bar to it and raises an
    // error without one.
    script::events::findStoryTarget(S, self)->set("clickable"_key, Value(true));
    self->call("CreateDecreasingBar"_key);
    // The bar is made ahead of time and kept out of sight until onStart.
    self->call("HideBar"_key);
    return {};
}

Values createDecreasingBar(State& S, Args a) {
    Table* self = selfOf(S, a, "CreateDecreasingBar");
    Table* target = storyTargetOf(self);
    Table* blueprints = S.global("blueprints").table();
    Table* desc = blueprints ? blueprints->rawget(S.str(kBlueprint)).table() : nullptr;
    if (!target || !desc)
        S.error(std::string("Unknown blueprint '") + kBlueprint + "' in blueprints");
    Table* bar = target->call("addChild"_key, Value(desc)).first().table();
    Table* pos = self->get("barPosition"_key).table();
    // Lifts the bar by 95% of the listener's height: y 0 and height 200 give -190. The result is
    // stored back into `barPosition`, which holds the final place from then on.
    pos->set("y"_key,
             Value(pos->get("y"_key).numberOr(0) - 0.95 * target->get("height"_key).numberOr(0)));
    bar->set(
        "location"_key,
        Value(vm::tableOf(S, {{"x", pos->get("x"_key).numberOr(0)}, {"y", pos->get("y"_key)}})));
    bar->set("floor"_key, Value(0));
    bar->call("setProgress"_key, Value(1));
    self->set("decreasingBar"_key, Value(bar));
    return {};
}

Values onStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onStart");
    script::baseCall(S, "Event", "onStart", a);
    self->call("ShowBar"_key);
    return {};
}

// Checks for a win first, then drains the bar by the time passed and passes the remaining share on
// to SetMood.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Table* level = levelOf(S);
    if (!level) return {};
    // Stands ahead of the `started` test, so a closing shift can settle an event that has not
    // begun.
    if (!self->get("eventDone"_key).truthy() && level->call("isPlaying"_key).first().truthy())
        self->call("CheckEventStatus"_key);
    // `eventDone` is read again because the check above may just have set it.
    if (self->get("eventDone"_key).truthy() || !self->get("started"_key).truthy() ||
        level->get("elapsedTimeFraction"_key).numberOr(0) >= 1)
        return {};
    if (!script::isText(self->get("eventState"_key), "Resting")) return {};
    double max = self->get("barMaxTime"_key).numberOr(0);
    // The second argument is the time passed, in the same unit as `barMaxTime`.
    double left = self->get("barCurrentTime"_key).numberOr(0) - vm::arg(a, 1).numberOr(0);
    self->set("barCurrentTime"_key, Value(left));
    Table* bar = barOf(self);
    // After a story the time left lies above the maximum, for example 35000 of 30000. Until 5000
    // has drained away the bar counts as full and is hidden; below the maximum it is shown again.
    if (left < max) {
        if (alphaOf(bar) == 0) self->call("ShowBar"_key);
        // Clamping turns an overshoot below zero into exactly 0, the value SetMood takes as a
        // loss. With 15000 of 30000 left the mood is 0.5.
        self->call("SetMood"_key, Value(max > 0 ? std::clamp(left / max, 0.0, 1.0) : 0.0));
    } else if (alphaOf(bar) == 1) {
        self->call("HideBar"_key);
    }
    return {};
}

// The listener's click; self is the listener, the event is the running one.
Values targetClick(State& S, Args a) {
    Table* target = script::selfArg(S, a, "onClick", "the story's listener");
    Table* self = script::events::eventOf(S);
    // With no running event the click is not handled and the listener stays clickable.
    if (!self) return {};
    // Switched off before queueing, so a second click cannot queue another story. ShowBar turns it
    // on again when the bar comes back.
    target->set("clickable"_key, Value(false));
    script::events::queueStory(S, self, target);
    return Values(Value(true));
}

Values onStartTelling(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartTelling");
    script::events::tellStory(S, self, "eventAttentionStory",
                              self->get("sequenceThanksParams"_key));
    return {};
}

Values onTellingDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onTellingDone");
    self->set("eventState"_key, S.str("Resting"));
    // Going above the maximum is what makes the cool-down: onTick has to use up the surplus before
    // the mood can fall.
    self->set("barCurrentTime"_key, Value(self->get("barMaxTime"_key).numberOr(0) +
                                          self->get("coolDownBar"_key).numberOr(0)));
    if (Table* bar = barOf(self)) bar->call("setProgress"_key, Value(1));
    // A mood of exactly 1 enters band 100, so the cutscene for the return to full plays unless
    // that was already the last band.
    self->call("SetMood"_key, Value(1));
    return {};
}

Values getFloaterPosition(State& S, Args a) {
    return script::events::storyFloaterPosition(S, selfOf(S, a, "getFloaterPosition"), a);
}

Values showBar(State& S, Args a) {
    Table* self = selfOf(S, a, "ShowBar");
    Table* bar = barOf(self);
    // Also returns for a missing bar, whose alpha reads as -1, so `bar` is not null below.
    if (alphaOf(bar) != 0) return {};
    self->call("DoBarBlinking"_key);
    // Set at once, not by the queued tasks: onTick calls ShowBar while alpha is 0 and would
    // otherwise queue the blink again on the next tick.
    bar->set("alpha"_key, Value(1));
    if (Table* target = storyTargetOf(self))
        target->call("addTask"_key,
                     Value(callTask(S, "AttentionTellStoryEvent.settleBar", [self](State&, Args) {
                         // Looked up again when the task runs, since the bar may have changed
                         // since it was queued.
                         if (Table* b = barOf(self)) {
                             // The animation is cancelled before alpha is set, or a running blink
                             // could overwrite it.
                             b->call("cancelAnimations"_key);
                             b->set("alpha"_key, Value(1));
                         }
                         return Values();
                     })));
    setClickable(self, true);
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(false));
    return {};
}

Values hideBar(State& S, Args a) {
    Table* self = selfOf(S, a, "HideBar");
    Table* bar = barOf(self);
    // Acts only on a fully visible bar; a missing one, at -1, returns here too.
    if (alphaOf(bar) != 1) return {};
    bar->set("alpha"_key, Value(0));
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(false));
    return {};
}

// Queues three tasks on the listener, to run in this order: start the blink, wait for
// `barBlinkDuration`, then stop it and restore full alpha.
Values doBarBlinking(State& S, Args a) {
    Table* self = selfOf(S, a, "DoBarBlinking");
    Table* target = storyTargetOf(self);
    if (!target || !barOf(self)) return {};
    target->call("addTask"_key,
                 Value(callTask(S, "AttentionTellStoryEvent.blink", [self](State& S, Args) {
                     Table* bar = barOf(self);
                     if (!bar) return Values();
                     Value fade = self->get("barBlinkFadeDuration"_key);
                     // Alpha goes between 1 and 0.3, with the same fade time in both directions.
                     Table* blink = vm::tableOf(S, {{"startAlpha", 1}, {"endAlpha", 0.3}});
                     blink->set("fadeIn"_key, fade);
                     blink->set("fadeOut"_key, fade);
                     Table* step = S.newTable();
                     step->set("blink"_key, Value(blink));
                     bar->call("animate"_key, Value(step));
                     return Values();
                 })));
    // This plain task only passes time; without it the next one would cancel the blink straight
    // away.
    target->call("addTask"_key,
                 Value(vm::tableOf(
                     S, {{"class", "Task"}, {"duration", self->get("barBlinkDuration"_key)}})));
    target->call("addTask"_key,
                 Value(callTask(S, "AttentionTellStoryEvent.settleBar", [self](State&, Args) {
                     if (Table* b = barOf(self)) {
                         b->call("cancelAnimations"_key);
                         b->set("alpha"_key, Value(1));
                     }
                     return Values();
                 })));
    return {};
}

// Won at the shift's close with mood left, whether the event has started or not.
Values checkEventStatus(State& S, Args a) {
    Table* self = selfOf(S, a, "CheckEventStatus");
    Table* level = levelOf(S);
    // An empty bar is never a win; SetMood settles that case as a loss.
    if (!level || !level->get("isShiftClosed"_key).truthy() ||
        self->get("barCurrentTime"_key).numberOr(0) <= 0)
        return {};
    // Marks the event as settled, so onTick neither checks nor drains it again.
    self->set("eventDone"_key, Value(true));
    setClickable(self, false);
    self->call("HideBar"_key);
    script::baseCall(S, "Event", "eventWon", {Value(self)});
    return {};
}

// The mood band whose cutscene plays when the bar comes into it.
Values setMood(State& S, Args a) {
    // Sets the bar's progress and plays a cutscene when the mood enters a new band. Falling from
    // 0.7 to 0.65 plays 66, 0.5 plays nothing more, and 0.3 plays 33.
    Table* self = selfOf(S, a, "SetMood");
    double m = vm::arg(a, 1).numberOr(0);
    if (Table* bar = barOf(self)) bar->call("setProgress"_key, Value(m));
    double band = self->get("previousAnim"_key).numberOr(kNoBand);
    auto enter = [&](double b, const char* id) {
        // The last band is remembered, so the calls on every tick do not replay its cutscene.
        if (band == b) return;
        self->set("previousAnim"_key, Value(b));
        playCutscene(S, id);
    };
    // Exactly 0 loses the event. It bypasses `enter`, and `eventDone` keeps onTick from coming
    // here again.
    if (m == 0) {
        script::baseCall(S, "Event", "eventLost", {Value(self)});
        self->set("eventDone"_key, Value(true));
        setClickable(self, false);
        self->call("HideBar"_key);
        playCutscene(S, "eventAttentionStoryMood0");
    } else if (m < 0.33) {
        enter(33, "eventAttentionStoryMood33");
    } else if (m < 0.66) {
        enter(66, "eventAttentionStoryMood66");
    } else if (m == 1) {
        enter(100, "eventAttentionStoryMood100");
    }
    return {};
}

Values attentionTellStoryModule(State& S, Args) {
    // The base class has to exist before a class can be derived from it.
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    // The event's methods call one another by these names through the object, so a renamed entry
    // must be changed at its callers too.
    const std::pair<const char*, vm::Values (*)(State&, Args)> methods[] = {
        {"init", init},
        {"setupChallenge", nothing},
        {"onInitialized", onInitialized},
        {"CreateDecreasingBar", createDecreasingBar},
        {"onStart", onStart},
        {"onTick", onTick},
        {"targetCharacter_onClick", targetClick},
        {"onStartTelling", onStartTelling},
        {"onTellingDone", onTellingDone},
        {"getFloaterPosition", getFloaterPosition},
        {"ShowBar", showBar},
        {"HideBar", hideBar},
        {"DoBarBlinking", doBarBlinking},
        {"CheckEventStatus", checkEventStatus},
        {"SetMood", setMood},
    };
    for (const auto& [name, fn] : methods)
        defineMethod(cls, name, fn);
    return {};
}

engine::CodeModule registration("script/events/AttentionTellStoryEvent", attentionTellStoryModule);

}  // namespace
