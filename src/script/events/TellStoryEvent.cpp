// script/events/TellStoryEvent: a patient asks the protagonist for a story at intervals, with an
// icon over her head. A click counts the story at once and queues it on the protagonist, who
// tells it (the cutscene "eventThanks<n>") once she is free; the request waits meanwhile. The
// event is won when the goal of stories is reached.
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
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Drives a cycle of resting, request, queued story and telling, held in eventState and eventTimer
// on the event's table. onTick counts the rest down and makes the listener clickable; the click
// counts the story and queues it; the queued task calls onStartTelling, and the end of the
// cutscene calls onTellingDone, which starts the next rest. onInitialized has to find the listener
// first, since the ticks and the click work on it.
constexpr const char* kClass = "TellStoryEvent";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a tell-story event");
}

// Null while targetObject still holds something other than an object, such as the configured name
// that onInitialized replaces with the table.
Table* targetOf(Table* self) {
    return script::events::storyTargetOf(self);
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "targetGoal", Value(4));
    fill(self, "restTime", Value(5000));
    fill(self, "attentionSound", S.str("balloon_pops_up:sound"));
    self->set("eventState"_key, S.str("Resting"));
    self->set("eventDone"_key, Value(false));
    self->set("currentGoal"_key, Value(0));
    // The first request also waits a full restTime, just like those after a told story.
    self->set("eventTimer"_key, self->get("restTime"_key));
    return {};
}

Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key,
                 Value(std::max(1.0, self->get("targetGoal"_key).numberOr(0))), Value(true));
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    // Clickable with its first request.
    script::events::findStoryTarget(S, self)->set("clickable"_key, Value(false));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Table* level = levelOf(S);
    // Once the level's time is used up no new request appears, but a listener who is already
    // clickable can still be clicked and a queued story is still told.
    if (self->get("eventDone"_key).truthy() || !self->get("started"_key).truthy() || !level ||
        level->get("elapsedTimeFraction"_key).numberOr(0) >= 1)
        return {};
    // The rest runs only in this state, so queueing and telling take nothing from it.
    if (!script::isText(self->get("eventState"_key), "Resting")) return {};
    double left = self->get("eventTimer"_key).numberOr(0) - vm::arg(a, 1).numberOr(0);
    self->set("eventTimer"_key, Value(left));
    Table* target = targetOf(self);
    // The state stays "Resting" until the click, so the timer keeps falling below zero meanwhile;
    // the clickable test stops a second icon from being added on each of those ticks. A rest of
    // 5000 with steps of 16 ends on tick 313, at -8.
    if (left > 0 || !target || target->get("clickable"_key).truthy()) return {};
    target->set("clickable"_key, Value(true));
    Table* icon = vm::tableOf(S, {{"class", "OverheadTask"}});
    icon->set("image"_key, self->get("attentionIcon"_key));
    icon->set("soundId"_key, self->get("attentionSound"_key));
    target->call("addTask"_key, Value(icon));
    return {};
}

// The target's click; self is the target, the event is the running one.
Values targetClick(State& S, Args a) {
    Table* target = script::selfArg(S, a, "onClick", "the story's listener");
    // The call brings only the listener as self, so the event has to be looked up. If there is
    // none, the click changes nothing.
    Table* self = script::events::eventOf(S);
    if (!self) return {};
    target->set("clickable"_key, Value(false));
    target->call("removeOverhead"_key, Value(true));
    // Must come before queueStory, which tells the story at once when there is no work character:
    // onStartTelling builds the cutscene's name from the raised count. The empty table stands in
    // for the item.
    self->call("itemDone"_key, Value(S.newTable()));
    target->set("blinkLikeProduct"_key, Value(true));
    script::events::queueStory(S, self, target);
    return Values(Value(true));
}

Values onStartTelling(State& S, Args a) {
    // Reached from the queued task, after the state has become "Telling". If the cutscene is not
    // available, tellStory calls onTellingDone directly, so the cycle goes on.
    Table* self = selfOf(S, a, "onStartTelling");
    // The story has been counted already: the first is "eventThanks1".
    script::events::tellStory(S, self, "eventThanks" + S.toString(self->get("currentGoal"_key)),
                              self->get("sequenceThanksParams"_key));
    return {};
}

Values onTellingDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onTellingDone");
    self->set("eventState"_key, S.str("Resting"));
    // The rest is measured from the end of the telling, not from the click, and the old negative
    // remainder is dropped.
    self->set("eventTimer"_key, self->get("restTime"_key));
    return {};
}

// A story counts in place of an item.
Values itemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "itemDone");
    double goal = script::events::countStep(S, self, "currentGoal"_key, vm::arg(a, 1));
    // Equality makes the win fire on one count only: with a goal of 4, the fourth click wins. The
    // click handler then carries on, so the winning story is still queued and told, while
    // eventDone keeps onTick from making further requests.
    if (goal == self->get("targetGoal"_key).numberOr(0)) {
        script::baseCall(S, "Event", "eventWon", {Value(self)});
        self->set("eventDone"_key, Value(true));
    }
    return {};
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double done = self->get("currentGoal"_key).numberOr(0);
    double goal = self->get("targetGoal"_key).numberOr(0);
    // One story of 4 gives 0.25, already at the click. A goal of 0 takes the second branch and
    // gives 1, which avoids dividing by zero.
    return Values(Value(done < goal ? done / goal : 1.0));
}

Values getFloaterPosition(State& S, Args a) {
    // A listener position of x 200 with a width of 80 gives x 160 and leaves y alone. The
    // arguments go along for the base class's version, used when there is no listener or position.
    return script::events::storyFloaterPosition(S, selfOf(S, a, "getFloaterPosition"), a);
}

Values tellStoryModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    const std::pair<const char*, vm::Values (*)(State&, Args)> methods[] = {
        {"init", init},
        {"setupChallenge", setupChallenge},
        {"onInitialized", onInitialized},
        {"onTick", onTick},
        {"targetCharacter_onClick", targetClick},
        {"onStartTelling", onStartTelling},
        {"onTellingDone", onTellingDone},
        {"itemDone", itemDone},
        {"getProgress", getProgress},
        {"getFloaterPosition", getFloaterPosition},
    };
    // targetCharacter_onClick is defined here like the rest, but findStoryTarget reads it from the
    // event and installs it as the listener's onClick, so its name must match the key used there.
    for (const auto& [name, fn] : methods)
        defineMethod(cls, name, fn);
    return {};
}

engine::CodeModule registration("script/events/TellStoryEvent", tellStoryModule);

}  // namespace
