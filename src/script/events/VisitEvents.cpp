// script/events/VisitEvents: visits staged by cutscenes. A visitor walks in, the player has the
// check-up played, the visitor walks out; the cutscenes report through the triggers
// "walkInComplete", "checkUpComplete" and "walkOutComplete". `AnimationsEvent` takes up to eight
// visitors in turn with numbered cutscenes and random pauses (or none); `CheckUpEvent` has one
// visitor, a fixed wait before each visit and starts the check-up from the visitor's work.
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::events::createCutscene;
using script::events::eventOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs two scripted events as small state machines kept in the fields of the event table.
// `checkUpStatus` and `stateTimer` let onTick start a walk-in, and handleTrigger moves the visit
// on when a cutscene reports. `currentCheckUpId` holds the number of the current visit from 1 and
// is raised at the end of a check-up, so progress, the win test and the choice of cutscene or
// delay all follow from it. init has to run before setupChallenge, which prepares the first visit.
// The handlers placed on the visitor run with the visitor as self and find the event through
// eventOf.
constexpr const char* kAnimations = "AnimationsEvent";
constexpr const char* kCheckUp = "CheckUpEvent";
// Bounds the names read by animationsInit, eventObjectId1 to eventObjectId8. It doesn't limit the
// number of visits, since lookUpVisitor stays on the last name once the list is used up.
constexpr int kMaxVisitors = 8;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a visit event");
}

// A field that is missing or holds no number reads as 0, so callers can calculate without a nil
// test.
double field(Table* t, const vm::Key& key) {
    return t->get(key).numberOr(0);
}

// The numbered cutscene of the visit, else the plain one.
Value numberedCutscene(State& S, Table* self, const char* base) {
    // In visit 3 the base "eventObjectWalkIn" is first tried as "eventObjectWalkIn3". The result
    // is nil when the plain name gives nothing either, and startWalkIn and
    // animationsCheckUpComplete rely on that to carry on without a cutscene.
    Value root =
        createCutscene(S, base + State::numberToString(field(self, "currentCheckUpId"_key)));
    return root.isNil() ? createCutscene(S, base) : root;
}

Table* visitorOf(State& S, Table* self) {
    // Callers use the result without a test, so a missing visitor has to stop here, with the name
    // that was looked for in the message.
    Table* v = self->get("eventObject"_key).table();
    check(S, v != nullptr,
          "The visit event has no visitor named '" + S.toString(self->get("eventObjectId"_key)) +
              "'");
    return v;
}

void scoreStep(State& S, Table* self) {
    // The number goes up before the two calls below, so anything they reach that asks for progress
    // or completion already counts this visit.
    self->set("currentCheckUpId"_key, Value(field(self, "currentCheckUpId"_key) + 1));
    Table* item = S.newTable();
    // The score belongs to the visitor just checked, so this has to run before lookUpVisitor puts
    // the next one into `eventObject`.
    item->rawset("obj"_key, self->get("eventObject"_key));
    self->call("scoreItemDone"_key, Value(item));
    self->call("onProgress"_key);
}

Values areAllItemsDone(State& S, Args a) {
    Table* self = selfOf(S, a, "areAllItemsDone");
    double visits = self->call("getNumItemsTodoTotal"_key).first().numberOr(0);
    // The number is one ahead of the finished visits: with 5 visits it is 5 during the last one (5
    // > 5 is false) and 6 after it. A total of 0 is done from the start.
    return Values(Value(field(self, "currentCheckUpId"_key) > visits));
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double visits = self->call("getNumItemsTodoTotal"_key).first().numberOr(0);
    // During visit 3 of 5 this gives (3 - 1) / 5 = 0.4. Without visits it returns 1, which also
    // avoids the division by zero.
    return Values(Value(visits > 0 ? (field(self, "currentCheckUpId"_key) - 1) / visits : 1));
}

bool running(Table* self) {
    // Completion is asked by method name, so the total comes from the getNumItemsTodoTotal of
    // whichever class the event has.
    return self->get("started"_key).truthy() && !self->call("areAllItemsDone"_key).first().truthy();
}

void setupChallengeFor(State& S, double goal) {
    // Without a challenge manager the goal is dropped and the event still runs.
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, Value(goal), Value(true));
}

// ---- AnimationsEvent ----

Values animationsInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kAnimations, a);
    self->set("currentCheckUpId"_key, Value(1));
    self->set("checkUpStatus"_key, S.str("offscreen"));
    Table* ids = S.newTable();
    Value one = self->get("eventObjectId"_key);
    // A single eventObjectId wins over the numbered ones. Gaps in the numbers are skipped, so
    // names 1 and 4 become entries 1 and 2 of the list, and with no name at all the list holds
    // "eventObject".
    if (!one.isNil()) {
        ids->append(one);
    } else {
        for (int n = 1; n <= kMaxVisitors; ++n) {
            Value v = self->get("eventObjectId" + std::to_string(n));
            if (!v.isNil()) ids->append(v);
        }
        if (ids->length() == 0) ids->append(S.str("eventObject"));
    }
    self->set("eventObjectIds"_key, Value(ids));
    fill(self, "nrOfAnimations", Value(5));
    fill(self, "minNextAnimationDuration", Value(0));
    fill(self, "maxNextAnimationDuration", Value(0));
    fill(self, "walkOutOnEventWOn", Value(false));
    // Has to follow the defaults above. The maximum alone decides: a minimum of 500 with a maximum
    // of 0 still means no timers.
    self->set("noTimers"_key, Value(!(field(self, "maxNextAnimationDuration"_key) > 0)));
    return {};
}

// The visitor of the current visit; the one before stays when the name finds nothing.
void lookUpVisitor(State& S, Table* self) {
    Table* ids = self->get("eventObjectIds"_key).table();
    if (!ids || ids->length() == 0) return;
    auto n = static_cast<int64_t>(field(self, "currentCheckUpId"_key));
    // With three names, visits 4 and 5 both use the third, so the list may be shorter than the
    // number of visits.
    if (n > static_cast<int64_t>(ids->length())) n = static_cast<int64_t>(ids->length());
    Table* level = levelOf(S);
    Value found = level ? level->call("getObject"_key, ids->rawgeti(n)).first() : Value();
    if (found.isTable()) self->set("eventObject"_key, found);
}

void newPause(State& S, Table* self) {
    // The pause is counted down by the elapsed time given to onTick, so both bounds are in that
    // unit.
    self->set("stateTimer"_key, Value(engine::random(S, field(self, "minNextAnimationDuration"_key),
                                                     field(self, "maxNextAnimationDuration"_key))));
}

Values animationsSetupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    setupChallengeFor(S, field(self, "nrOfAnimations"_key));
    // onTick does nothing without timers, so the first walk-in has to be started from here.
    if (self->get("noTimers"_key).truthy())
        self->call("startWalkIn"_key);
    else
        newPause(S, self);
    return {};
}

Values animationsTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (!running(self) || self->get("noTimers"_key).truthy()) return {};
    // Time counts only while the visitor is away; the other two states hold the timer still.
    if (!script::isText(self->get("checkUpStatus"_key), "offscreen")) return {};
    double left = field(self, "stateTimer"_key) - vm::arg(a, 1).numberOr(0);
    self->set("stateTimer"_key, Value(left));
    if (left > 0) return {};
    // Leaving "offscreen" keeps the next tick from starting a second walk-in. With 30 left, a tick
    // of 40 gives -10 and gets here; exactly 0 does too.
    self->set("checkUpStatus"_key, S.str("checking up"));
    self->call("startWalkIn"_key);
    return {};
}

void makeClickable(State& S, Table* self) {
    Table* visitor = visitorOf(S, self);
    visitor->set("clickable"_key, Value(true));
    // The handler is read from the event, so a class or event that replaces eventObject_onClick
    // has its own version installed.
    visitor->set("onClick"_key, self->get("eventObject_onClick"_key));
}

Values startWalkIn(State& S, Args a) {
    Table* self = selfOf(S, a, "startWalkIn");
    // The lookup comes first because the trigger below may run at once, and makeClickable fails
    // when there is no visitor.
    lookUpVisitor(S, self);
    // With no cutscene nobody would report the arrival, so the event sends itself the trigger and
    // the visitor still becomes clickable.
    if (numberedCutscene(S, self, "eventObjectWalkIn").isNil())
        self->call("handleTrigger"_key, S.str("walkInComplete"), Value(S.newTable()));
    lookUpVisitor(S, self);  // the cutscene may have brought the visitor in
    return {};
}

// The visitor's click; self is the visitor.
Values eventObjectClick(State& S, Args a) {
    Table* visitor = script::selfArg(S, a, "onClick", "a visitor");
    Table* ev = eventOf(S);
    // Outside an event no cutscene is asked for, yet the visitor still stops being clickable and
    // the click returns true.
    if (ev) numberedCutscene(S, ev, "eventObjectWork");
    // Keeps a second click from asking for the work cutscene again during the same visit.
    visitor->set("clickable"_key, Value(false));
    if (script::has(visitor, "removeOverhead")) visitor->call("removeOverhead"_key, Value(true));
    return Values(Value(true));
}

void animationsCheckUpComplete(State& S, Table* self) {
    scoreStep(S, self);
    // Must come before the lookup further down, while `eventObject` is still the visitor who was
    // just checked.
    visitorOf(S, self)->set("clickable"_key, Value(false));
    bool timers = !self->get("noTimers"_key).truthy();
    if (self->call("areAllItemsDone"_key).first().truthy()) {
        // After the last visit the walk-out is optional and needs timers as well as the flag. The
        // event is won straight after asking for it, without waiting for "walkOutComplete".
        if (timers && self->get("walkOutOnEventWOn"_key).truthy())
            numberedCutscene(S, self, "eventObjectWalkOut");
        self->call("eventWon"_key);
        return;
    }
    bool skip = !timers;
    if (timers) {
        // scoreStep has already raised the number, so the walk-out after visit 1 is tried as
        // "eventObjectWalkOut2" before the plain name.
        if (numberedCutscene(S, self, "eventObjectWalkOut").isNil()) skip = true;
        self->set("checkUpStatus"_key, S.str("walkingOut"));
    }
    self->set("skipWalkout"_key, Value(skip));
    // The number is already that of the next visit, so this brings in the next visitor, who is the
    // one made clickable when the walk-out is skipped.
    lookUpVisitor(S, self);
    if (skip) {
        self->set("checkUpStatus"_key, S.str("offscreen"));
        makeClickable(S, self);
    }
}

Values animationsTrigger(State& S, Args a) {
    Table* self = selfOf(S, a, "handleTrigger");
    // The base class sees the trigger first, whatever its name; unknown names end there.
    script::baseCall(S, "Event", "handleTrigger", a);
    Value name = vm::arg(a, 1);
    if (script::isText(name, "walkInComplete")) {
        makeClickable(S, self);
    } else if (script::isText(name, "checkUpComplete")) {
        animationsCheckUpComplete(S, self);
    } else if (script::isText(name, "walkOutComplete")) {
        self->set("checkUpStatus"_key, S.str("offscreen"));
        // The pause starts when the visitor has left, so the length of the walk-out isn't part of
        // it.
        newPause(S, self);
    }
    return {};
}

Values animationsTotal(State& S, Args a) {
    return Values(selfOf(S, a, "getNumItemsTodoTotal")->get("nrOfAnimations"_key));
}

// ---- CheckUpEvent ----

Values checkUpInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kCheckUp, a);
    self->set("currentCheckUpId"_key, Value(1));
    self->set("checkUpStatus"_key, S.str("offscreen"));
    fill(self, "eventObjectId", S.str("eventObject"));
    return {};
}

Table* delaysOf(State& S, Table* self) {
    Table* d = self->get("checkUpDelays"_key).table();
    // Checked at each use and not in init, so an event without delays fails when setupChallenge or
    // a visit count first needs them.
    check(S, d != nullptr, "A CheckUpEvent needs its checkUpDelays");
    return d;
}

Values checkUpTotal(State& S, Args a) {
    Table* self = selfOf(S, a, "getNumItemsTodoTotal");
    // One delay stands for one visit: three entries make three visits.
    return Values(Value(static_cast<double>(delaysOf(S, self)->length())));
}

Values checkUpSetupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    Table* delays = delaysOf(S, self);
    setupChallengeFor(S, static_cast<double>(delays->length()));
    // Lists count from 1, so this is the wait before the first visit.
    self->set("stateTimer"_key, delays->rawgeti(1));
    return {};
}

Values checkUpTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    // A stateTimer that isn't a number also holds the event still, so a delay entry has to be a
    // number for its visit to begin.
    if (!running(self) || !script::isText(self->get("checkUpStatus"_key), "offscreen") ||
        !self->get("stateTimer"_key).isNumber())
        return {};
    double left = field(self, "stateTimer"_key) - vm::arg(a, 1).numberOr(0);
    self->set("stateTimer"_key, Value(left));
    if (left > 0) return {};
    self->set("checkUpStatus"_key, S.str("checking up"));
    // The visitor is looked up once and kept for later visits. If the level has none by that name,
    // visitorOf below stops with a message.
    if (self->get("eventObject"_key).isNil())
        if (Table* level = levelOf(S))
            self->set("eventObject"_key,
                      level->call("getObject"_key, self->get("eventObjectId"_key)).first());
    // Installed again before each walk-in, because eventObjectWorkStart swaps in an idle handler
    // when the work begins.
    visitorOf(S, self)->set("onWorkStart"_key, self->get("eventObject_onWorkStart"_key));
    createCutscene(S, "eventObjectWalkIn");
    return {};
}

// The visitor's work start; self is the visitor.
Values eventObjectWorkStart(State& S, Args a) {
    Table* visitor = script::selfArg(S, a, "onWorkStart", "a visitor");
    Table* ev = eventOf(S);
    if (!ev) return Values(Value(false));
    // The arrow goes even when the event isn't running and the handler then returns false.
    ev->call("hideHintArrow"_key);
    if (!ev->get("started"_key).truthy() || ev->get("completed"_key).truthy())
        return Values(Value(false));
    // Further work on the visitor plays no second check-up until the next walk-in.
    visitor->set("onWorkStart"_key,
                 S.fn("CheckUpEvent.idleWorkStart", [](State&, Args) { return Values(); }));
    createCutscene(S, "eventObjectWork");
    return {};
}

Values checkUpTrigger(State& S, Args a) {
    Table* self = selfOf(S, a, "handleTrigger");
    script::baseCall(S, "Event", "handleTrigger", a);
    Value name = vm::arg(a, 1);
    if (script::isText(name, "checkUpComplete")) {
        scoreStep(S, self);
        // `checkUpStatus` stays "checking up" during the walk-out, so no timer runs until
        // "walkOutComplete" arrives.
        createCutscene(S, "eventObjectWalkOut");
        // The last check-up wins the event: without it the event could only be lost.
        if (!self->get("completed"_key).truthy() &&
            self->call("areAllItemsDone"_key).first().truthy())
            self->call("eventWon"_key);
    } else if (script::isText(name, "walkOutComplete")) {
        // With delays {1000, 2000} the number is 2 after the first visit, so the next wait is
        // 2000.
        self->set("checkUpStatus"_key, S.str("offscreen"));
        self->set("stateTimer"_key, delaysOf(S, self)->rawgeti(
                                        static_cast<int64_t>(field(self, "currentCheckUpId"_key))));
    }
    return {};
}

// Both methods depend on getNumItemsTodoTotal, which each class has to define for itself.
void common(Table* cls) {
    defineMethod(cls, "areAllItemsDone", areAllItemsDone);
    defineMethod(cls, "getProgress", getProgress);
}

Values visitEventsModule(State& S, Args) {
    // Both classes derive from "Event", so its module has to run before deriveScriptClass.
    engine::runModule(S, "script/events/Event");
    Table* anim = engine::deriveScriptClass(S, kAnimations, "Event");
    common(anim);
    defineMethod(anim, "init", animationsInit);
    defineMethod(anim, "setupChallenge", animationsSetupChallenge);
    defineMethod(anim, "onTick", animationsTick);
    defineMethod(anim, "handleTrigger", animationsTrigger);
    defineMethod(anim, "getNumItemsTodoTotal", animationsTotal);
    defineMethod(anim, "startWalkIn", startWalkIn);
    defineMethod(anim, "eventObject_onClick", eventObjectClick);

    Table* checkUp = engine::deriveScriptClass(S, kCheckUp, "Event");
    common(checkUp);
    defineMethod(checkUp, "init", checkUpInit);
    defineMethod(checkUp, "setupChallenge", checkUpSetupChallenge);
    defineMethod(checkUp, "onTick", checkUpTick);
    defineMethod(checkUp, "handleTrigger", checkUpTrigger);
    defineMethod(checkUp, "getNumItemsTodoTotal", checkUpTotal);
    defineMethod(checkUp, "eventObject_onWorkStart", eventObjectWorkStart);
    return {};
}

engine::CodeModule registration("script/events/VisitEvents", visitEventsModule);

}  // namespace
