// script/objects/SpecialStationGesture: the base of every treatment gesture. A gesture is a
// level object beside a station that stays hidden until something arms it: a station for its
// patient, a cutscene's gesture task or an event object repaired by gestures. Armed, it shows
// its graphics, waits for its own kind of pointer gesture, plays the completion animations of the
// patients, the worker and a target object, and reports that it is done. Gestures form chains
// (`nextMechanic`, linked "sequential", "simultaneous" or "one_active"); the station keeps the
// count of armed gestures and the completion table that says when the treatment ends.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::alive;
using script::fill;
using script::gone;
using script::has;
using script::isText;
using script::levelOf;
using script::named;
using script::number;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "SpecialStationGesture";
// A run goes from stop through appearing and the mechanic's own states to the completion
// animation, then through the last animations if `lastDuration` is above 0, and back to stop.
// `init` copies these four numbers onto the object as STATE_ fields, so both sets must stay equal.
constexpr double kStop = 0, kAppearing = 1, kCompleteAnimation = 2, kLastAnimation = 3;
constexpr double kFirstOwnState = 11;  // a mechanic's own states start here, its first waiting one
constexpr double kHideSelfMs = 250;    // the gesture's own fade-out, whatever its appear time
constexpr double kRotationSpeed = 0.05;  // degrees per ms
constexpr double kPressedLabelScale = 0.8;
constexpr double kLabelTextSize = 50;
constexpr double kCompleteSoundDelay = 1000;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a gesture");
}

// A key that is true unless set to false.
bool unlessFalse(Table* self, const char* key) {
    // An unset key gives true as well. `init` stores the answer back for the three target
    // visibility keys, so those hold plain booleans afterwards.
    return !self->get(key).isFalse();
}

// Looked up anew at each use instead of being kept, so a station that has gone reads as null and
// callers need only that one test.
Table* stationOf(Table* self) {
    return alive(self->get("station"_key));
}

Table* groupOf(Table* station) {
    return station ? alive(station->get("group"_key)) : nullptr;
}

Table* nextOf(Table* self) {
    return alive(self->get("nextMechanicObject"_key));
}

// Anything but a string counts as "sequential". The text itself is not checked: the completion
// table and `startNextSequential` treat an unknown word like "sequential" too.
std::string modeOf(Table* self) {
    Value m = self->get("nextMechanicMode"_key);
    return m.isString() ? std::string(m.str()) : "sequential";
}

// ---- fades ----

void fadeTo(State& S, Table* node, double alpha, double ms) {
    if (!node) return;
    node->call("animate"_key, Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", ms}})));
}

// Fades `node` to `alpha` over the appear time, or sets it at once.
void fade(State& S, Table* self, Table* node, double alpha, bool animate) {
    // Unlike `fadeIn`, this starts from whatever alpha the node has now, so reversing a fade
    // halfway causes no jump.
    if (!node) return;
    if (animate) {
        fadeTo(S, node, alpha, number(self, "appearAlphaDuration"_key));
    } else {
        node->set("alpha"_key, Value(alpha));
    }
}

// From transparent to opaque over the appear time, or opaque at once.
void fadeIn(State& S, Table* self, Table* node, bool animate) {
    if (!node) return;
    node->set("alpha"_key, Value(animate ? 0.0 : 1.0));
    if (animate) fadeTo(S, node, 1, number(self, "appearAlphaDuration"_key));
}

void setVisible(Table* node, bool visible) {
    if (node) node->set("visible"_key, Value(visible));
}

// ---- animation sets ----

constexpr const char* kRoles[] = {"customer", "worker", "target", "story"};

// One row of the defaults that `init` writes out. The order of `loops` must match `kRoles`,
// because `init` walks both with the same index.
struct Phase {
    const char* name;
    double loops[4];  // per role in kRoles order; 0 where the role has no such phase
};
// A 0 makes `init` skip the pair, so no loop, frame time or mode is filled in for it. The target
// has none for "Complete" because `playCompleteAnimations` gives it the "Disabled" set instead,
// and the story actor has no "Last" set.
constexpr Phase kPhases[] = {
    {"Idle", {-1, 1, 1, -1}}, {"Active", {-1, 1, 1, -1}}, {"Complete", {1, 1, 0, 1}},
    {"Last", {1, 1, 1, 0}},   {"Disabled", {0, 0, 1, 0}},
};

struct Set {
    Value name, loop, frameTime, mode;
};

// The keys are joined from role, phase and property: "worker" and "Idle" read
// `workerIdleAnimation`, `workerIdleLoop`, `workerIdleFrameTime` and `workerIdleMode`. They are
// read at each play, so a change made between phases takes effect.
Set setOf(Table* self, const std::string& role, const char* phase) {
    std::string key = role + phase;
    return {self->get(key + "Animation"), self->get(key + "Loop"), self->get(key + "FrameTime"),
            self->get(key + "Mode")};
}

// The node's animation call with the set; what to do when finished, flipping and playing during
// a story stay unset.
void playSet(Table* node, const Set& s) {
    // A set without a name plays nothing, which is what makes each role's animation optional; the
    // node keeps what it was playing.
    if (!node || !named(s.name)) return;
    node->call("playAnimation"_key, s.name, s.loop, s.frameTime, Value(), Value(), Value(), s.mode);
}

Table* workerOf(Table* self) {
    Table* station = stationOf(self);
    // Not each station has a worker to offer, so the method is tested for before it is called. The
    // worker is asked for at each phase and not remembered, so a change of worker is followed.
    if (!station || !has(station, "getWorkCharacter")) return nullptr;
    return alive(station->call("getWorkCharacter"_key).first());
}

// The actor found for a story stays stored in `storyActor`; testing `isInStory` first keeps it
// from being animated by a later run outside a story.
Table* storyActorOf(Table* self) {
    return self->get("isInStory"_key).truthy() ? alive(self->get("storyActor"_key)) : nullptr;
}

void playStory(Table* self, const char* phase) {
    playSet(storyActorOf(self), setOf(self, "story", phase));
}

void playWorker(Table* self, const char* phase) {
    playSet(workerOf(self), setOf(self, "worker", phase));
}

// The patients are reached through the station and not as nodes, so the set is handed over in
// parts and the station applies it.
void playCustomers(Table* self, const char* phase) {
    Table* station = stationOf(self);
    Set s = setOf(self, "customer", phase);
    if (!station || !named(s.name)) return;
    station->call("playCustomersAnimation"_key, s.name, s.loop, s.frameTime, s.mode);
}

// The target plays the set, and the name played becomes its look.
void playTarget(Table* self, const char* phase) {
    Table* target = alive(self->get("targetObject"_key));
    Set s = setOf(self, "target", phase);
    if (!target || !named(s.name)) return;
    // Set only when there is a name to play, so a phase without a target animation leaves the
    // earlier look in place.
    target->set("baseAnimation"_key, s.name);
    playSet(target, s);
}

void playSound(Table* self, const char* key) {
    Value sound = self->get(key);
    if (named(sound)) self->call("playSample"_key, sound);
}

// ---- initialisation ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);

    // These are defaults that a gesture's own description may override, so they are filled in and
    // not set. Times are in milliseconds.
    fill(self, "appearAlphaDuration", Value(500));
    fill(self, "appearScale", Value(2));
    fill(self, "actionLabelPosition", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    fill(self, "hintAppearanceTime", Value(10000));
    fill(self, "completeDuration", Value(1500));
    fill(self, "completeShowTime", Value(500));
    fill(self, "particleDelay", Value(0));
    fill(self, "lastDuration", Value(0));
    fill(self, "nextMechanicMode", S.str("sequential"));
    // Turns a missing key into true, so that later readers and the object's own fields agree.
    for (const char* key :
         {"targetVisibleOnStop", "targetVisibleOnAppearing", "targetVisibleOnComplete"})
        self->set(key, Value(unlessFalse(self, key)));
    // Empty names count as none, so no level object with an empty name is ever looked up.
    for (const char* key : {"gestureArea", "highlightButton", "nextMechanic", "targetObjectName",
                            "hintAnimation", "interactiveObjectWhenCompleteName"})
        if (isText(self->get(key), "")) self->set(key, Value());

    for (const Phase& p : kPhases) {
        for (size_t r = 0; r < 4; ++r) {
            if (p.loops[r] == 0) continue;
            // For example, role "customer" with phase "Idle" gives `customerIdleLoop` = -1,
            // `customerIdleFrameTime` = 150 and `customerIdleMode` = "Default".
            std::string key = std::string(kRoles[r]) + p.name;
            fill(self, key + "Loop", Value(p.loops[r]));
            fill(self, key + "FrameTime", Value(150));
            fill(self, key + "Mode", S.str("Default"));
        }
    }

    self->set("STATE_STOP"_key, Value(kStop));
    self->set("STATE_APPEARING"_key, Value(kAppearing));
    self->set("STATE_COMPLETE_ANIMATION"_key, Value(kCompleteAnimation));
    self->set("STATE_LAST_ANIMATION"_key, Value(kLastAnimation));
    // The running state is set outright, unlike the defaults above, so a description that carries
    // one of these names cannot start a gesture halfway through a run.
    self->set("actualState"_key, Value(kStop));
    self->set("actualTime"_key, Value(0));
    self->set("showHintTime"_key, Value(0));
    self->set("completeTime"_key, Value(0));
    self->set("showingComplete"_key, Value(false));
    self->set("isInStory"_key, Value(false));
    self->set("shouldRemoveWaitHeroTask"_key, Value(false));
    self->set("onCompleteCallback"_key, Value());
    // The chain is walked through this object and not through the name in `nextMechanic`. While it
    // is nil the gesture counts as the last of its chain.
    self->set("nextMechanicObject"_key, Value());
    self->set("rotationSpeed"_key, Value(kRotationSpeed));
    self->set("anchor"_key, S.str("center"));
    return {};
}

Values createActionLabel(State& S, Args a) {
    Table* self = selfOf(S, a, "createActionLabel");
    Value text = self->get("actionLabelText"_key);
    // The label is optional: without a text `actionLabel` stays unset, and the methods that scale
    // it skip it.
    if (!named(text)) return {};
    Table* at = self->get("actionLabelPosition"_key).table();
    // `init` fills in a position, so this covers one that was cleared or replaced by something
    // that is no table. The zero position is stored back for later readers.
    if (!at) {
        at = vm::tableOf(S, {{"x", 0}, {"y", 0}});
        self->set("actionLabelPosition"_key, Value(at));
    }
    // Desktop builds name the mouse instead of the finger: a text of its own.
    bool desktop = S.global("isWindows"_key).truthy() || S.global("isWin32"_key).truthy() ||
                   S.global("isOSX"_key).truthy();
    // The desktop text is a separate entry with its own key: "TIP" becomes "TIP_DESKTOP", so such
    // an entry has to exist for each label text in use.
    std::string key = std::string(text.str()) + (desktop ? "_DESKTOP" : "");
    Table* desc = vm::tableOf(S, {{"class", "Label"},
                                  {"name", "actionLabel"},
                                  {"textSize", kLabelTextSize},
                                  {"anchor", "center"}});
    desc->rawset("textId"_key, S.str(key));
    desc->rawset("x"_key, at->get("x"_key));
    desc->rawset("y"_key, at->get("y"_key));
    if (Table* setups = S.global("setups"_key).table())
        desc->rawset("style"_key, setups->get("stdbtn_txt"_key));
    self->set("actionLabel"_key, self->call("newChild"_key, Value(desc)).first());
    return {};
}

// Answers nil for an empty name, without asking the level, and for an object that is already gone.
// The result can therefore be stored directly, and a renamed or removed object clears the old
// link.
Value lookUp(Table* level, const char* method, Value name) {
    if (!named(name)) return Value();
    Value found = level->call(method, name).first();
    return gone(found.table()) ? Value() : found;
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    script::baseCall(S, "Object", "onLevelInitialized", a);
    Table* level = levelOf(S);
    // Without a level the object links stay unset. The methods below read them through `alive` and
    // skip what is not there.
    if (!level) return {};
    self->set("gestureAreaObject"_key, lookUp(level, "getSpriteExt", self->get("gestureArea"_key)));
    self->set("highlightButtonObject"_key,
              lookUp(level, "getObject", self->get("highlightButton"_key)));
    self->set("targetObject"_key, lookUp(level, "getObject", self->get("targetObjectName"_key)));
    Value hint = lookUp(level, "getSpriteExt", self->get("hintAnimation"_key));
    // The hint starts transparent; `hintControl` brings it up after the waiting time.
    if (Table* h = hint.table()) h->set("alpha"_key, Value(0));
    self->set("hintAnimationObject"_key, hint);
    self->set("interactiveObjectWhenComplete"_key,
              lookUp(level, "getObject", self->get("interactiveObjectWhenCompleteName"_key)));
    // One field on the level is shared by all gestures; it starts as false so that no press counts
    // as being in progress.
    level->set("draggingObject"_key, Value(false));
    return {};
}

// Stands in for methods that a concrete gesture may override. `start` and others call `reset` and
// the like without testing for them, so the base must define them.
Values nothing(State&, Args) {
    return {};
}

// ---- showing and hiding ----

Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    bool animate = vm::arg(a, 1).truthy();
    // Both fade in from transparent, so showing a graphic that is already visible makes it blink
    // out first. The gesture's own alpha is not touched here; `playShowGraphicAnimation` raises
    // that.
    fadeIn(S, self, alive(self->get("highlightButtonObject"_key)), animate);
    fadeIn(S, self, alive(self->get("gestureAreaObject"_key)), animate);
    setVisible(alive(self->get("targetObject"_key)), unlessFalse(self, "targetVisibleOnAppearing"));
    // The actor must be found before the idle animations are played, since `playStory` reads it
    // from `storyActor`.
    if (self->get("isInStory"_key).truthy()) {
        Value name = self->get("storyActorName"_key);
        Table* level = levelOf(S);
        if (named(name) && level) self->set("storyActor"_key, lookUp(level, "getObject", name));
        self->call("playIdleAnimations"_key);
    }
    return {};
}

Values hideGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "hideGraphic");
    bool animate = vm::arg(a, 1).truthy();
    Table* area = alive(self->get("gestureAreaObject"_key));
    if (animate) {
        // The fade-out begins from opaque, so a gesture that is still appearing is first shown in
        // full. It is gone after 250 ms, while its area takes the appear time, 500 ms by default.
        self->set("alpha"_key, Value(1));
        fadeTo(S, self, 0, kHideSelfMs);
        fade(S, self, area, 0, true);
    } else {
        self->set("alpha"_key, Value(0));
        if (area) area->set("alpha"_key, Value(0));
    }
    // Called by name so that a gesture with its own highlight can override it and still be hidden
    // along with the rest.
    self->call("hideHighlight"_key, Value(animate));
    return {};
}

// Continues from the highlight's present alpha, where `showGraphic` restarts it from 0, so the
// hint can ask for it while it is already lit without a flicker.
Values showHighlight(State& S, Args a) {
    Table* self = selfOf(S, a, "showHighlight");
    fade(S, self, alive(self->get("highlightButtonObject"_key)), 1, vm::arg(a, 1).truthy());
    return {};
}

Values hideHighlight(State& S, Args a) {
    Table* self = selfOf(S, a, "hideHighlight");
    fade(S, self, alive(self->get("highlightButtonObject"_key)), 0, vm::arg(a, 1).truthy());
    return {};
}

// Separate from `hideGraphic` because at the goal the area goes at once, while the gesture itself
// stays on show for `completeShowTime`.
Values hideGestureArea(State& S, Args a) {
    Table* self = selfOf(S, a, "hideGestureArea");
    fade(S, self, alive(self->get("gestureAreaObject"_key)), 0, vm::arg(a, 1).truthy());
    return {};
}

// Shrinks from `appearScale` while fading in, then counts as appearing.
Values playShowGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "playShowGraphicAnimation");
    double ms = number(self, "appearAlphaDuration"_key);
    Value scale = self->get("appearScale"_key);
    // The start values must be in place before the animation, which runs from the current ones to
    // 1.
    self->set("alpha"_key, Value(0));
    self->set("scaleX"_key, scale);
    self->set("scaleY"_key, scale);
    // One step for the three fades: a lone list of steps would run them one after another.
    self->call(
        "animate"_key,
        Value(vm::tableOf(S, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}, {"duration", ms}})));
    // The mechanic has to move on from this state itself; that next `setState` is what brings up
    // the patient's tip.
    self->call("setState"_key, Value(kAppearing));
    return {};
}

// ---- the four phases ----

Values playIdleAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "playIdleAnimations");
    playStory(self, "Idle");
    playWorker(self, "Idle");
    playCustomers(self, "Idle");
    playTarget(self, "Idle");
    // The loop runs until the active or completion animations start or `stopAndHide` is called;
    // each of these stops it.
    if (Value loop = self->get("gestureIdleSound"_key); named(loop))
        self->call("loopSample"_key, loop);
    return {};
}

Values playActiveAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "playActiveAnimations");
    playStory(self, "Active");
    playWorker(self, "Active");
    playCustomers(self, "Active");
    playTarget(self, "Active");
    // The idle loop is stopped before the active sound is played, so the two do not overlap.
    self->call("stopLoopSample"_key);
    playSound(self, "gestureActiveSound");
    return {};
}

Values playCompleteAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "playCompleteAnimations");
    playStory(self, "Complete");
    playWorker(self, "Complete");
    playCustomers(self, "Complete");
    Table* target = alive(self->get("targetObject"_key));
    // The target has no completion set of its own: it is shown or hidden here and, if a "Disabled"
    // animation is named, takes on that look until something else is played.
    setVisible(target, unlessFalse(self, "targetVisibleOnComplete"));
    Set disabled = setOf(self, "target", "Disabled");
    if (target && named(disabled.name)) {
        target->set("baseAnimation"_key, disabled.name);
        playSet(target, disabled);
    }
    self->call("stopLoopSample"_key);
    if (Value sound = self->get("completeSound"_key); named(sound)) {
        // The two tasks run in turn, so the sound comes a second after the goal. In a story
        // `complete` cancels the gesture's tasks, so there `completeDuration` and `lastDuration`
        // together must exceed 1000 ms for it to be heard; the defaults give 1500.
        Table* wait = vm::tableOf(S, {{"class", "Task"}, {"duration", kCompleteSoundDelay}});
        Table* call = vm::tableOf(S, {{"class", "CallTask"}});
        call->rawset("func"_key,
                     S.fn("SpecialStationGesture.completeSound", [sound](State&, Args a) {
                         if (Table* gesture = alive(vm::arg(a, 0)))
                             gesture->call("playSample"_key, sound);
                         return Values();
                     }));
        self->call("addTasks"_key, Value(vm::listOf(S, {Value(wait), Value(call)})));
    }
    if (Table* other = alive(self->get("interactiveObjectWhenComplete"_key)))
        other->hook("gestureComplete"_key);
    return {};
}

Values playLastAnimations(State& S, Args a) {
    Table* self = selfOf(S, a, "playLastAnimations");
    playWorker(self, "Last");
    playCustomers(self, "Last");
    playTarget(self, "Last");
    playSound(self, "gestureLastSound");
    return {};
}

// ---- hint ----

Values hintControl(State& S, Args a) {
    Table* self = selfOf(S, a, "hintControl");
    double shown = number(self, "showHintTime"_key);
    // -1 marks a hint already on show and stops the count. `hideHintAnimation` puts the time back
    // to 0, and the wait starts over from there.
    if (shown == -1) return {};
    shown += vm::arg(a, 1).numberOr(0);
    self->set("showHintTime"_key, Value(shown));
    // With the default of 10000, a time of 9990 and a step of 16 give 10006, and the hint appears
    // on that call.
    if (shown < number(self, "hintAppearanceTime"_key)) return {};
    self->call("showHintAnimation"_key);
    self->call("showHighlight"_key, Value(true));
    self->set("showHintTime"_key, Value(-1));
    return {};
}

Values showHintAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "showHintAnimation");
    Table* hint = alive(self->get("hintAnimationObject"_key));
    if (!hint) return {};
    // Taken once: a gesture that moves later still shows its hint where it first stood.
    Table* at = self->get("hintAnimationPosition"_key).table();
    if (!at) {
        at = vm::tableOf(S, {{"x", self->get("x"_key)}, {"y", self->get("y"_key)}});
        self->set("hintAnimationPosition"_key, Value(at));
    }
    hint->set("x"_key, at->get("x"_key));
    hint->set("y"_key, at->get("y"_key));
    hint->call("playAnimation"_key, hint->get("baseAnimation"_key), Value(-1));
    fadeTo(S, hint, 1, number(self, "appearAlphaDuration"_key));
    return {};
}

// The wait restarts even when the gesture has no hint sprite, because `hintControl` also lights
// the highlight on the same clock.
Values hideHintAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "hideHintAnimation");
    self->set("showHintTime"_key, Value(0));
    fadeTo(S, alive(self->get("hintAnimationObject"_key)), 0,
           number(self, "appearAlphaDuration"_key));
    return {};
}

Values rotateSprite(State& S, Args a) {
    selfOf(S, a, "rotateSprite");
    Table* sprite = alive(vm::arg(a, 1));
    if (!sprite) return {};
    // The angle is kept on the sprite, so one gesture can turn several. At 0.05 degrees per ms,
    // 200 ms add 10 degrees: 355 becomes 365 and wraps to 5. Exactly 360 is left as it is.
    double r =
        sprite->get("rotation"_key).numberOr(0) +
        vm::arg(a, 2).numberOr(0) * number(a[0].table(), "rotationSpeed"_key, kRotationSpeed);
    // A single subtraction is enough while one step turns less than a full circle, which is 7200
    // ms at the default speed. A negative angle is not wrapped.
    if (r > 360) r -= 360;
    sprite->set("rotation"_key, Value(r));
    return {};
}

// ---- state and pointer ----

Values setState(State& S, Args a) {
    Table* self = selfOf(S, a, "setState");
    // Read before the new state is written, since the tip below depends on the state being left.
    double previous = number(self, "actualState"_key);
    self->set("actualState"_key, vm::arg(a, 1));
    Table* station = stationOf(self);
    // The tip belongs to the end of the appearing phase, whichever state follows, stop included. A
    // gesture woken by `startFromInactive` comes from stop and so brings up no tip here.
    if (!station || previous != kAppearing) return {};
    Table* group = groupOf(station);
    if (!group) return {};
    if (has(group, "doGestureTip")) {
        group->call("doGestureTip"_key);
    } else if (Value print = S.global("print"_key); script::callable(print)) {
        script::callWith(S, print,
                         {S.str("The patient at special station " +
                                S.toString(station->get("name"_key)) + " has no doGestureTip")});
    }
    return {};
}

void scaleLabel(Table* self, double scale) {
    if (Table* label = alive(self->get("actionLabel"_key))) {
        label->set("scaleX"_key, Value(scale));
        label->set("scaleY"_key, Value(scale));
    }
}

Values onMouseDown(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseDown");
    // A release over another object is then no click on it.
    Table* level = levelOf(S);
    if (level && !self->get("isInStory"_key).truthy())
        level->set("draggingObject"_key, Value(true));
    scaleLabel(self, kPressedLabelScale);
    return {};
}

Values onMouseUp(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseUp");
    // Cleared without asking whether a story is running, so a press made before a story began does
    // not stay marked.
    if (Table* level = levelOf(S)) level->set("draggingObject"_key, Value(false));
    scaleLabel(self, 1);
    return {};
}

// Only the label springs back. `draggingObject` is left alone, because the pointer can leave the
// gesture with the button still down.
Values onMouseOut(State& S, Args a) {
    scaleLabel(selfOf(S, a, "onMouseOut"), 1);
    return {};
}

// The level's release handler is one field that every gesture following a dragged pointer
// replaces at level initialisation: the new link runs the gesture's `first` (when named), the
// handler it replaced, then the gesture's `then` (when named). The engine's own handler ends
// the chain, so a release anywhere reaches every link once.
Values wrapLevelRelease(State& S, Args a) {
    Table* self = selfOf(S, a, "wrapLevelRelease");
    Table* level = levelOf(S);
    if (!level) return {};
    // Read before the field is overwritten, or the link would call itself. If gesture A wraps
    // first and B second, a release runs B's `first`, A's `first`, the original handler, A's
    // `then` and B's `then`.
    Value replaced = level->get("onMouseUp"_key);
    Value first = vm::arg(a, 1), then = vm::arg(a, 2);
    level->set("onMouseUp"_key, S.fn("SpecialStationGesture.releaseLink",
                                     [self, replaced, first, then](State& S, Args r) {
                                         // The methods are kept as names and looked up at the
                                         // release, so an override or a later redefinition is the
                                         // one that runs.
                                         if (named(first)) self->call(first.str());
                                         if (script::callable(replaced))
                                             vm::callValue(S, replaced, r);
                                         if (named(then)) self->call(then.str());
                                         return Values();
                                     }));
    return {};
}

// ---- chaining and completion ----

Values calculateCompletionTable(State& S, Args a) {
    Table* self = selfOf(S, a, "calculateCompletionTable");
    Table* table = vm::arg(a, 1).table();
    check(S, table != nullptr, "calculateCompletionTable needs a table");
    int64_t index = static_cast<int64_t>(vm::arg(a, 2).numberOr(1));
    table->rawseti(index, Value(1));
    for (Table* m = self; m;) {
        m->set("completionIndex"_key, Value(static_cast<double>(index)));
        std::string mode = modeOf(m);
        Table* next = nextOf(m);
        if (mode == "simultaneous") {
            // The gesture linked next works alongside this one and shares its entry, so it is
            // counted in here; the loop then gives it the same index.
            table->rawseti(index, Value(table->rawgeti(index).numberOr(0) + 1));
        } else if (mode != "one_active") {
            // A sequential link opens a new entry. The call fills in the whole rest of the chain,
            // so the loop has nothing left to do after it.
            if (next) next->call("calculateCompletionTable"_key, Value(table), Value(index + 1.0));
            break;
        }
        m = next;
    }
    return Values(Value(table));
}

Values start(State& S, Args a) {
    Table* self = selfOf(S, a, "start");
    Table* station = alive(vm::arg(a, 1));
    // Stored first, because the animations and effects below find the patients and the worker
    // through this field.
    self->set("station"_key, Value(station));
    Table* group = groupOf(station);
    if (group) group->set("tipTarget"_key, self->get("actionLabel"_key));
    // The mechanic's own `reset` runs before the graphics are shown, so they appear in their
    // starting condition.
    self->call("reset"_key);
    self->call("showGraphic"_key, Value(true));
    if (Value hearts = self->get("moodHeartsGesturePosition"_key); group && !hearts.isNil())
        group->set("moodHeartsGesturePosition"_key, hearts);
    // Counts the gesture as running; `complete` takes it off again, and the treatment can end only
    // when the count is back at 0.
    if (station)
        station->set("pendingMechanics"_key, Value(number(station, "pendingMechanics"_key) + 1));
    if (Table* next = nextOf(self)) {
        std::string mode = modeOf(self);
        // A simultaneous partner starts now and passes the start on in turn, so three linked this
        // way bring the count to 3. A "one_active" partner is only shown, and a sequential one
        // waits for `startNextSequential`.
        if (mode == "simultaneous") next->call("start"_key, Value(station));
        if (mode == "one_active") next->call("showInactive"_key, Value(station));
    }
    playSound(self, "gestureEnableSound");
    self->call("playIdleAnimations"_key);
    return {};
}

Values showInactive(State& S, Args a) {
    Table* self = selfOf(S, a, "showInactive");
    Table* station = alive(vm::arg(a, 1));
    self->set("station"_key, Value(station));
    self->call("reset"_key);
    self->call("showGraphic"_key, Value(true));
    self->call("setInactiveGraphics"_key);
    // Though visible, the gesture is in the stop state until `startFromInactive` wakes it.
    self->call("setState"_key, Value(kStop));
    self->set("actualTime"_key, Value(0));
    // Comes after `showGraphic`, which applied the visibility for appearing; a gesture that is not
    // yet active needs the one for stop.
    setVisible(alive(self->get("targetObject"_key)), unlessFalse(self, "targetVisibleOnStop"));
    // The rest of the chain is shown inactive as well, whatever its links say.
    if (Table* next = nextOf(self)) next->call("showInactive"_key, Value(station));
    playSound(self, "gestureEnableSound");
    return {};
}

// The base gives a gesture shown inactive its first waiting state, without an appearing phase.
Values startFromInactive(State& S, Args a) {
    Table* self = selfOf(S, a, "startFromInactive");
    self->call("setActiveGraphics"_key);
    // Coming from stop and not from appearing, this takes the gesture straight to where it waits
    // for the pointer.
    self->call("setState"_key, Value(kFirstOwnState));
    return {};
}

Values stopAndHide(State& S, Args a) {
    Table* self = selfOf(S, a, "stopAndHide");
    double state = number(self, "actualState"_key);
    // A gesture in its completion phase runs on to its end.
    if (state != kStop && state != kCompleteAnimation) {
        self->call("hideHintAnimation"_key);
        self->call("setState"_key, Value(kStop));
        setVisible(alive(self->get("targetObject"_key)), unlessFalse(self, "targetVisibleOnStop"));
        self->set("actualTime"_key, Value(0));
        self->call("hideGraphic"_key, Value(true));
        self->call("stopLoopSample"_key);
    }
    // Passed on even when this gesture was already stopped or is completing, because a later one
    // in the chain may be the one on show.
    if (Table* next = nextOf(self)) next->call("stopAndHide"_key);
    return {};
}

// Adds up all entries of the station's table: {2, 1} gives 3. Without a station or a table the sum
// is 0, which `goalAchieved` treats like the final goal.
Values gesturesNotCompleted(State& S, Args a) {
    Table* self = selfOf(S, a, "gesturesNotCompleted");
    Table* station = stationOf(self);
    Table* table = station ? station->get("completionGestures"_key).table() : nullptr;
    double sum = 0;
    for (size_t i = 1; table && i <= table->length(); ++i)
        sum += table->rawgeti(static_cast<int64_t>(i)).numberOr(0);
    return Values(Value(sum));
}

Values completionEffects(State& S, Args a) {
    Table* self = selfOf(S, a, "completionEffects");
    Value floater = self->get("floaterName"_key), particle = self->get("particleName"_key);
    // Leaving here first means a position is demanded only of gestures that name a floater or a
    // particle.
    if (!named(floater) && !named(particle)) return {};
    Table* at = self->get("floaterPosition"_key).table();
    check(S, at != nullptr,
          "The gesture " + S.toString(self->get("name"_key)) +
              " needs a floaterPosition for its floater and particle");
    Table* level = levelOf(S);
    Table* styles = S.global("floaters"_key).table();
    Table* style = styles && named(floater) ? styles->get(floater.str()).table() : nullptr;
    if (style && level) {
        // The shared style itself carries the place.
        style->set("x"_key, at->get("x"_key));
        style->set("y"_key, at->get("y"_key));
        level->call("createFloater"_key, Value(style));
    }
    Table* top = level ? alive(level->get("topLayer"_key)) : nullptr;
    if (named(particle) && top && has(top, "animate")) {
        Table* effect = vm::tableOf(S, {{"particle", "effects:particles"}});
        effect->rawset("emitter"_key, particle);
        effect->rawset("ex"_key, at->get("x"_key));
        effect->rawset("ey"_key, at->get("y"_key));
        // The delay is a step of its own ahead of the effect: steps passed as separate arguments
        // run one after another.
        top->call("animate"_key, Value(vm::tableOf(S, {{"delay", self->get("particleDelay"_key)}})),
                  Value(effect));
    }
    return {};
}

Values goalAchieved(State& S, Args a) {
    Table* self = selfOf(S, a, "goalAchieved");
    // The state changes before anything else, so the calls below already find the gesture in its
    // completion phase.
    self->call("setState"_key, Value(kCompleteAnimation));
    self->set("actualTime"_key, Value(0));
    self->call("completeGraphicAnimation"_key);
    self->call("playCompleteAnimations"_key);
    self->call("hideGestureArea"_key, Value(true));
    // A story gesture has no treatment to account for; whoever runs it learns of the end through
    // `onCompleteCallback`.
    if (self->get("isInStory"_key).truthy()) return {};
    Table* station = stationOf(self);
    if (!station) return {};
    Table* group = groupOf(station);
    // The table's entries fall only as completion graphics end, so this reads it at the goal.
    if (self->call("gesturesNotCompleted"_key).first().numberOr(0) <= 1) {
        if (group) {
            group->set("state"_key, S.str("HidingGesture"));
            // Only noted here. `complete` acts on it, so the worker stays through the completion
            // animations.
            self->set("shouldRemoveWaitHeroTask"_key, Value(true));
        }
        self->call("completionEffects"_key);
    } else if (group && has(group, "resetMoodStep")) {
        group->call("resetMoodStep"_key);
    }
    if (group && has(group, "completeStep")) group->call("completeStep"_key);
    return {};
}

Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    // Starts a second clock beside `actualTime`: this one times how long the finished graphic
    // stays, the other how long the completion phase lasts.
    self->set("showingComplete"_key, Value(true));
    self->set("completeTime"_key, Value(0));
    return {};
}

Values controlCompleteGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "controlCompleteGraphicAnimation");
    if (!self->get("showingComplete"_key).truthy()) return {};
    double t = number(self, "completeTime"_key) + vm::arg(a, 1).numberOr(0);
    self->set("completeTime"_key, Value(t));
    // With the defaults the graphic goes at 500 ms and the phase ends at 1500 ms. A sequential
    // successor thus starts first and raises `pendingMechanics` from 1 to 2 before this gesture
    // lowers it to 1, so the count does not touch 0 between them.
    if (t < number(self, "completeShowTime"_key)) return {};
    self->call("hideGraphic"_key, Value(true));
    // Cleared so that the entry below is lowered once per goal and not on each further tick.
    self->set("showingComplete"_key, Value(false));
    Table* station = stationOf(self);
    Table* table = station ? station->get("completionGestures"_key).table() : nullptr;
    Value index = self->get("completionIndex"_key);
    if (!table || !index.isNumber()) return {};
    int64_t i = static_cast<int64_t>(index.number());
    // With {2, 1}, the first of the two partners leaves 1 and nothing follows; the second leaves 0
    // and starts the next link.
    double left = table->rawgeti(i).numberOr(0) - 1;
    table->rawseti(i, Value(left));
    if (left <= 0) self->call("startNextSequential"_key);
    return {};
}

// Whichever gesture of a group ends its graphic last finds the group's outgoing link by walking
// over the remaining simultaneous links.
Values startNextSequential(State& S, Args a) {
    Table* self = selfOf(S, a, "startNextSequential");
    Value station = self->get("station"_key);
    for (Table* m = self; m;) {
        Table* next = nextOf(m);
        std::string mode = modeOf(m);
        if (!next) break;
        // Simultaneous partners were started together with the group, so they are stepped over.
        // With A beside B and C after B, the walk goes from A over B to C if A ends last, and
        // straight from B to C if B does.
        if (mode == "simultaneous") {
            m = next;
            continue;
        }
        if (mode == "one_active") {
            // A "one_active" successor is already on show, so it is only woken; a full `start`
            // would reset it and fade it in again.
            next->call("startFromInactive"_key, station);
        } else {
            next->call("start"_key, station);
        }
        break;
    }
    return {};
}

Values completeAnimationState(State& S, Args a) {
    Table* self = selfOf(S, a, "completeAnimationState");
    double t = number(self, "actualTime"_key) + vm::arg(a, 1).numberOr(0);
    self->set("actualTime"_key, Value(t));
    if (t < number(self, "completeDuration"_key)) return {};
    // By default `lastDuration` is 0 and the gesture ends here without a last phase.
    if (number(self, "lastDuration"_key) <= 0) {
        self->call("complete"_key);
        return {};
    }
    self->call("setState"_key, Value(kLastAnimation));
    // The last phase uses the same clock, so without this it would begin with the completion time
    // already counted and end too early.
    self->set("actualTime"_key, Value(0));
    self->call("playLastAnimations"_key);
    return {};
}

Values lastAnimationState(State& S, Args a) {
    Table* self = selfOf(S, a, "lastAnimationState");
    double t = number(self, "actualTime"_key) + vm::arg(a, 1).numberOr(0);
    self->set("actualTime"_key, Value(t));
    // A name separate from `complete`, though the base gives both the same function: a derived
    // gesture can then add to the end of the last phase alone.
    if (t >= number(self, "lastDuration"_key)) self->call("lastComplete"_key);
    return {};
}

// The end of a gesture, after its completion phase or its last animations: both end the same
// way, so a driver waiting on the callback hears of either.
Values complete(State& S, Args a) {
    Table* self = selfOf(S, a, "complete");
    self->call("setState"_key, Value(kStop));
    Table* station = stationOf(self);
    // The worker is released only after playing the completion animations.
    if (station && self->get("shouldRemoveWaitHeroTask"_key).truthy()) {
        // Cleared before the station is told, so the release belongs to this run and is not
        // repeated by the next one.
        self->set("shouldRemoveWaitHeroTask"_key, Value(false));
        station->hook("removeWaitHeroTask"_key);
    }
    setVisible(alive(self->get("targetObject"_key)), unlessFalse(self, "targetVisibleOnStop"));
    // Drops what the gesture still has queued, such as a delayed completion sound, so it does not
    // carry on into the rest of the story.
    if (self->get("isInStory"_key).truthy()) script::cancelTasks(S, self);
    if (station) {
        double pending = number(station, "pendingMechanics"_key) - 1;
        station->set("pendingMechanics"_key, Value(pending));
        // A gesture with a sequential or "one_active" successor cannot end the treatment, since
        // another is to follow. A simultaneous one can, as its partner is counted in
        // `pendingMechanics`: of two, the first to finish leaves 1, and the second leaves 0 and
        // calls `doneEating`.
        bool ends = !nextOf(self) || modeOf(self) == "simultaneous";
        if (ends && pending <= 0) station->call("doneEating"_key);
    }
    // Comes last, when state, target and station count are settled, so the callback may go on to
    // another gesture.
    if (Value callback = self->get("onCompleteCallback"_key); script::callable(callback))
        script::callWith(S, callback, {Value(self)});
    return {};
}

Values gestureModule(State& S, Args) {
    // Fails with a clear message if the engine's class is absent, before deriving from it is
    // tried.
    check(S, engine::getClass(S, "Object"_key) != nullptr, "The engine has no Object class");
    Table* cls = engine::deriveScriptClass(S, kClass, "Object");
    defineMethod(cls, "init", init);
    defineMethod(cls, "createActionLabel", createActionLabel);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onClick", nothing);
    // These do nothing in the base, so a concrete gesture defines only the ones it needs.
    for (const char* op : {"reset", "setInactiveGraphics", "setActiveGraphics", "resetProperties",
                           "modifyPropertiesfromProduct"})
        defineMethod(cls, op, nothing);
    // A cutscene calls these around a story gesture; the gesture locks nothing itself.
    defineMethod(cls, "disableAllObjects", nothing);
    defineMethod(cls, "restoreAllObjects", nothing);
    defineMethod(cls, "showGraphic", showGraphic);
    defineMethod(cls, "hideGraphic", hideGraphic);
    defineMethod(cls, "showHighlight", showHighlight);
    defineMethod(cls, "hideHighlight", hideHighlight);
    defineMethod(cls, "hideGestureArea", hideGestureArea);
    defineMethod(cls, "playShowGraphicAnimation", playShowGraphicAnimation);
    defineMethod(cls, "playIdleAnimations", playIdleAnimations);
    defineMethod(cls, "playActiveAnimations", playActiveAnimations);
    defineMethod(cls, "playCompleteAnimations", playCompleteAnimations);
    defineMethod(cls, "playLastAnimations", playLastAnimations);
    defineMethod(cls, "hintControl", hintControl);
    defineMethod(cls, "showHintAnimation", showHintAnimation);
    defineMethod(cls, "hideHintAnimation", hideHintAnimation);
    defineMethod(cls, "rotateSprite", rotateSprite);
    defineMethod(cls, "setState", setState);
    defineMethod(cls, "onMouseDown", onMouseDown);
    defineMethod(cls, "onMouseUp", onMouseUp);
    defineMethod(cls, "onMouseOut", onMouseOut);
    defineMethod(cls, "wrapLevelRelease", wrapLevelRelease);
    defineMethod(cls, "calculateCompletionTable", calculateCompletionTable);
    defineMethod(cls, "start", start);
    defineMethod(cls, "showInactive", showInactive);
    defineMethod(cls, "startFromInactive", startFromInactive);
    defineMethod(cls, "stopAndHide", stopAndHide);
    defineMethod(cls, "gesturesNotCompleted", gesturesNotCompleted);
    defineMethod(cls, "completionEffects", completionEffects);
    defineMethod(cls, "goalAchieved", goalAchieved);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    defineMethod(cls, "controlCompleteGraphicAnimation", controlCompleteGraphicAnimation);
    defineMethod(cls, "startNextSequential", startNextSequential);
    defineMethod(cls, "completeAnimationState", completeAnimationState);
    defineMethod(cls, "lastAnimationState", lastAnimationState);
    defineMethod(cls, "complete", complete);
    defineMethod(cls, "lastComplete", complete);
    return {};
}

engine::CodeModule registration("script/objects/SpecialStationGesture", gestureModule);

}  // namespace
