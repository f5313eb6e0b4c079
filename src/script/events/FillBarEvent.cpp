// script/events/FillBarEvent: the player helps a character pull at an object of the room by
// clicking. Every click fills the bar by a number of points out of 100 and the pulled object's
// picture follows the bar frame by frame; the character pulls once for all the clicks that came
// in during its pull before. The event is won when the bar is full and lost when the shift closes
// first. The character reuses the request-attention character's bar, but never drains.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::wmAssert;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "FillBarEvent";
constexpr const char* kObjectClass = "FillBarObject";
constexpr const char* kLinkError =
    "ERROR! Cannot link with the RequestAttentionEvent object in the scene! The "
    "RequestAttentionEvent won't work properly.";
// The bar level is kept in points from 0 to this value, and dividing by it gives the 0 to 1
// fraction that the bar, the rope's frame and getProgress use.
constexpr double kFull = 100;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fill-bar event");
}

Table* objArg(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fill-bar character");
}

// Gives null unless the field holds an engine object, so callers have to test the result.
Table* barOf(Table* self) {
    Value bar = self->get("decreasingBar"_key);
    return script::events::isObject(bar) ? bar.table() : nullptr;
}

Table* ropeOf(Table* self) {
    Value rope = self->get("ropeObject"_key);
    return script::events::isObject(rope) ? rope.table() : nullptr;
}

// ---- the character ----

Values objectInit(State& S, Args a) {
    Table* self = objArg(S, a, "init");
    script::superInit(S, kObjectClass, a);
    fill(self, "ropeObjectName", S.str("well_broken_rope"));
    fill(self, "pullAnimation", S.str("hobrin_work_up"));
    fill(self, "pullFrameTime", Value(150));
    fill(self, "pullCycles", Value(1));
    fill(self, "endAnimation", S.str("hobrin_walk"));
    fill(self, "endFrameTime", Value(150));
    fill(self, "endCycles", Value(1));
    // Its one bar is made at the level's initialisation, whatever the descriptor says, and
    // without the hover links of a request-attention bar.
    self->set("showDecreaseBar"_key, Value(false));
    self->set("currentBarLevel"_key, Value(0.0));
    // Counts the clicks no pull has answered yet, not the clicks of the whole event.
    self->set("numberOfClicks"_key, Value(0));
    script::events::shiftByAnchor(self);
    return {};
}

Values objectLevelInitialized(State& S, Args a) {
    Table* self = objArg(S, a, "onLevelInitialized");
    script::baseCall(S, "RequestAttentionObject", "onLevelInitialized", a);
    self->set("enableDecreasing"_key, Value(false));
    Table* level = levelOf(S);
    Value name = self->get("ropeObjectName"_key);
    Table* rope = level ? level->call("getObject"_key, name).first().table() : nullptr;
    // Pulling at nothing is a fault of the room's set-up.
    wmAssert(S, rope != nullptr,
             "FillBarObject: no object named '" + S.toString(name) + "' in the level");
    // The lines from here on use the rope without a null test, so they depend on the check above.
    self->set("ropeObject"_key, Value(rope));
    rope->set("clickable"_key, Value(true));
    // A click on the rope goes to the character's own onClick by name, so both share one bar level
    // and one click count.
    rope->set("onClick"_key, S.fn("FillBarObject.ropeClick", [self](State&, Args) {
        self->call("onClick"_key);
        return Values(Value(true));
    }));
    self->call("CreateDecreasingBar"_key);
    // The bar stays hidden until the first click, when objectClick shows it and takes the rope's
    // overhead mark away.
    self->call("HideBar"_key, Value(false));
    self->set("winEvent"_key, Value(false));
    // True means no pull is running, which lets the first click start a sequence.
    self->set("finishedPlayAnimation"_key, Value(true));
    self->set("isFirstClick"_key, Value(true));
    rope->call("createOverhead"_key, S.str("exclamation:gamescene"));
    return {};
}

// Each click adds barClickIncrease points, where a missing value adds nothing. Below 100 the click
// is counted and a pull requested; at 100 the win flag is raised for the event to find on a later
// tick. Both ways end by updating the bar and the rope from the same level.
Values objectClick(State& S, Args a) {
    Table* self = objArg(S, a, "onClick");
    Table* rope = ropeOf(self);
    if (self->get("isFirstClick"_key).truthy()) {
        self->set("isFirstClick"_key, Value(false));
        self->call("ShowBar"_key, Value(true), Value(false));
        if (rope) rope->call("removeOverhead"_key);
    }
    double level = self->get("currentBarLevel"_key).numberOr(0) +
                   self->get("barClickIncrease"_key).numberOr(0);
    if (level >= kFull) {
        // Capping keeps the fraction at most 1: a level of 95 plus 10 points becomes 100, not 105.
        level = kFull;
        self->set("currentBarLevel"_key, Value(level));
        // Set before the end animation is queued, so that a pull still running finds the flag when
        // it ends and starts no further pull.
        self->set("winEvent"_key, Value(true));
        self->call("HideBar"_key, Value(true));
        self->call("PlayEndAnimation"_key);
    } else {
        self->set("currentBarLevel"_key, Value(level));
        // The count must go up before PlayObjectAnimation, because a sequence that starts with no
        // clicks waiting ends at once without a pull.
        self->set("numberOfClicks"_key, Value(self->get("numberOfClicks"_key).numberOr(0) + 1));
        self->call("PlayObjectAnimation"_key);
        if (Table* ev = self->get("eventElement"_key).table()) ev->call("onProgress"_key);
    }
    if (Table* bar = barOf(self)) bar->call("setProgress"_key, Value(level / kFull));
    self->call("ModifyRopeFrame"_key, Value(level / kFull));
    Value sound = self->get("barClickSoundName"_key);
    if (sound.isString() && !sound.str().empty()) self->call("playSample"_key, sound);
    return Values(Value(true));
}

Values modifyRopeFrame(State& S, Args a) {
    Table* rope = ropeOf(objArg(S, a, "ModifyRopeFrame"));
    if (!rope) return {};
    double f = vm::arg(a, 1).numberOr(0);
    double frames = rope->get("frameCount"_key).numberOr(1);
    // Rounding down shows the last frame only at a full bar. With 8 frames, a fraction of 0.5
    // gives floor(3.5) = 3, and 1 gives 7.
    rope->set("frame"_key, Value(std::floor(f * (frames - 1))));
    return {};
}

// Starts a pulling sequence unless one is running. During a sequence this returns early, and the
// click is kept only in numberOfClicks, which the next step reads.
Values playObjectAnimation(State& S, Args a) {
    Table* self = objArg(S, a, "PlayObjectAnimation");
    if (!self->get("finishedPlayAnimation"_key).truthy()) return {};
    self->set("finishedPlayAnimation"_key, Value(false));
    self->set("baseAnimation"_key, self->get("pullAnimation"_key));
    self->call("DoAnimationRecursive"_key);
    return {};
}

Values playEndAnimation(State& S, Args a) {
    Table* self = objArg(S, a, "PlayEndAnimation");
    self->set("baseAnimation"_key, self->get("endAnimation"_key));
    self->call("addTask"_key, Value(script::events::animationTask(S, self->get("endAnimation"_key),
                                                                  self->get("endCycles"_key),
                                                                  self->get("endFrameTime"_key))));
    return {};
}

// One step of a pulling sequence: a pull for the clicks since the last step, whose end runs the
// next step, or, with none, back to the basic animation and the sequence is over.
Values doAnimationRecursive(State& S, Args a) {
    Table* self = objArg(S, a, "DoAnimationRecursive");
    // After the win the sequence just stops here: the basic animation is not restored, so the end
    // animation keeps its place, and finishedPlayAnimation stays as it was.
    if (self->get("winEvent"_key).truthy()) return {};
    if (self->get("numberOfClicks"_key).numberOr(0) > 0) {
        // Cleared before the pull is queued, so clicks made during it count towards the next one.
        // Three clicks during one pull therefore lead to a single further pull, not three.
        self->set("numberOfClicks"_key, Value(0));
        Table* t = script::events::animationTask(S, self->get("pullAnimation"_key),
                                                 self->get("pullCycles"_key),
                                                 self->get("pullFrameTime"_key));
        // The next step hangs on the end of this task, so the sequence goes on pull by pull for as
        // long as clicks keep coming in.
        t->set("onFinishedCallback"_key, S.fn("FillBarObject.pulled", [self](State&, Args) {
            self->call("DoAnimationRecursive"_key);
            return Values();
        }));
        self->call("addTask"_key, Value(t));
        return {};
    }
    self->call("PlayBasicAnimation"_key);
    self->set("baseAnimation"_key, self->get("basicAnimName"_key));
    // Opens the way for the next click to start a new sequence; without it, PlayObjectAnimation
    // would go on returning early.
    self->set("finishedPlayAnimation"_key, Value(true));
    return {};
}

// The request-attention bar, whose background's click also fills.
Values createDecreasingBar(State& S, Args a) {
    Table* self = objArg(S, a, "CreateDecreasingBar");
    // The base call has to come first, since the click handler is put on the bar found in
    // decreasingBar afterwards.
    script::baseCall(S, "RequestAttentionObject", "CreateDecreasingBar", a);
    Table* bar = barOf(self);
    Value back = bar ? bar->get("back"_key) : Value();
    if (!script::events::isObject(back)) return {};
    back.table()->set("onClick"_key, S.fn("FillBarObject.backClick", [self](State&, Args) {
        self->call("onClick"_key);
        return Values(Value(true));
    }));
    return {};
}

// ---- the event ----

Table* characterOf(Table* self) {
    Value obj = self->get("eventObject"_key);
    return script::events::isObject(obj) ? obj.table() : nullptr;
}

Values init(State& S, Args a) {
    selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    return {};
}

// Finds the character by name, with configObjectName taking precedence over eventObjectName, and
// links the two both ways. The event reads the level and the win flag through eventObject, and the
// character reports its clicks through eventElement.
Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    script::baseCall(S, "Event", "onInitialized", a);
    Value name = self->get("configObjectName"_key);
    if (name.isNil()) name = self->get("eventObjectName"_key);
    Table* level = levelOf(S);
    Table* obj =
        level && !name.isNil() ? level->call("getObject"_key, name).first().table() : nullptr;
    wmAssert(S, obj != nullptr, kLinkError);
    self->set("eventObject"_key, Value(obj));
    obj->set("eventElement"_key, Value(self));
    obj->set("clickable"_key, Value(true));
    self->set("eventStopped"_key, Value(false));
    return {};
}

Values setupChallenge(State& S, Args a) {
    selfOf(S, a, "setupChallenge");
    // The challenge is given the same 100 that the bar level is measured against; without a
    // challenge manager nothing is set up.
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, Value(kFull), Value(false));
    return {};
}

// The fraction comes straight from the character's level, so 40 points give 0.4. Without a
// character it is 0.
Values getProgress(State& S, Args a) {
    Table* obj = characterOf(selfOf(S, a, "getProgress"));
    double level = obj ? obj->get("currentBarLevel"_key).numberOr(0) : 0;
    return Values(Value(std::clamp(level / kFull, 0.0, 1.0)));
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Table* level = levelOf(S);
    // The status is checked only while the level is playing. Once stop has set eventStopped, ticks
    // do nothing more, which keeps the result from being reported again on every tick.
    if (self->get("eventStopped"_key).truthy() || !level ||
        !level->call("isPlaying"_key).first().truthy())
        return {};
    self->call("CheckEventStatus"_key);
    return {};
}

Values checkEventStatus(State& S, Args a) {
    Table* self = selfOf(S, a, "CheckEventStatus");
    Table* level = levelOf(S);
    Table* obj = characterOf(self);
    // The closed shift is tested first, so a bar filled before this check still loses if the shift
    // has closed by then.
    if (level && level->get("isShiftClosed"_key).truthy())
        self->call("eventLost"_key);
    else if (obj && obj->get("winEvent"_key).truthy())
        self->call("eventWon"_key);
    return {};
}

// Once closed, neither the character nor what it pulls takes clicks.
void stop(Table* self) {
    // Ends the checks in onTick; the character and the rope are looked up afterwards, and either
    // may be absent.
    self->set("eventStopped"_key, Value(true));
    if (Table* obj = characterOf(self)) {
        obj->set("clickable"_key, Value(false));
        if (Table* rope = ropeOf(obj)) rope->set("clickable"_key, Value(false));
    }
}

Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    // The base handles the win first, and its return values are passed on unchanged after the
    // clicks are turned off. eventLost keeps the same order.
    Values r = script::baseCall(S, "Event", "eventWon", a);
    stop(self);
    return r;
}

Values eventLost(State& S, Args a) {
    Table* self = selfOf(S, a, "eventLost");
    Values r = script::baseCall(S, "Event", "eventLost", a);
    stop(self);
    return r;
}

Values fillBarModule(State& S, Args) {
    // Runs first so that RequestAttentionObject is there for the character class to derive from.
    // The event class itself derives from the plain Event.
    engine::runModule(S, "script/events/RequestAttentionEvent");
    Table* obj = engine::deriveScriptClass(S, kObjectClass, "RequestAttentionObject");
    const std::pair<const char*, vm::Values (*)(State&, Args)> objectMethods[] = {
        {"init", objectInit},
        {"onLevelInitialized", objectLevelInitialized},
        {"onClick", objectClick},
        {"ModifyRopeFrame", modifyRopeFrame},
        {"PlayObjectAnimation", playObjectAnimation},
        {"PlayEndAnimation", playEndAnimation},
        {"DoAnimationRecursive", doAnimationRecursive},
        {"CreateDecreasingBar", createDecreasingBar},
    };
    // These names have to match the strings passed to call, such as DoAnimationRecursive, because
    // the character's methods reach each other by name.
    for (const auto& [name, fn] : objectMethods)
        defineMethod(obj, name, fn);
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    const std::pair<const char*, vm::Values (*)(State&, Args)> eventMethods[] = {
        {"init", init},
        {"onInitialized", onInitialized},
        {"eventWon", eventWon},
        {"eventLost", eventLost},
        {"onTick", onTick},
        {"CheckEventStatus", checkEventStatus},
        {"getProgress", getProgress},
        {"setupChallenge", setupChallenge},
    };
    for (const auto& [name, fn] : eventMethods)
        defineMethod(cls, name, fn);
    return {};
}

// Constructing this static object ties the module's name to fillBarModule; the classes are defined
// only when that function runs.
engine::CodeModule registration("script/events/FillBarEvent", fillBarModule);

}  // namespace
