// script/events/HideAndSeekEvent: objects that peek out of the room one at a time and are caught
// by a click. `HideAndSeekEventConfig` is the room's object carrying the settings; every
// `HideAndSeekObject` joins the event's pool. The event has no items: it counts its own clicks,
// keeps the objects out as entries (object, time hidden, wait before the place is free) and
// wins at `objectsGoal`.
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

using engine::check;
using engine::defineMethod;
using script::fill;
using script::levelOf;
using script::events::eventOf;
using script::events::listField;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "HideAndSeekEvent";
constexpr const char* kConfigClass = "HideAndSeekEventConfig";
constexpr const char* kObjectClass = "HideAndSeekObject";

// A settings key with the number used when the settings object, or the whole object, does not
// supply it.
struct Setting {
    const char* key;
    double fallback;
};
// `objectsGoal` falls back to 1 on the event and to `objectsAmount` on the settings object.
constexpr Setting kSettings[] = {{"objectsGoal", 1},     {"objectsAmount", 1},
                                 {"totalScore", 100},    {"startDelay", 2000},
                                 {"minShowDelay", 2000}, {"maxShowDelay", 4000}};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a hide-and-seek event");
}

Table* objectOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a hide-and-seek object");
}

double field(Table* t, const vm::Key& key) {
    return t->get(key).numberOr(0);
}

// Takes out the first match and stops, because the later entries have moved down by then. One
// match is enough for the pool, as AddObject never adds an object twice.
void removeFrom(Table* l, Table* obj) {
    for (size_t i = 1; i <= l->length(); ++i)
        if (l->rawgeti(static_cast<int64_t>(i)).table() == obj) {
            engine::removeAt(l, static_cast<int64_t>(i));
            return;
        }
}

// The draw is rounded down to whole milliseconds, so 2500.7 becomes 2500.
double wholeRandom(State& S, double lo, double hi) {
    return std::floor(engine::random(S, lo, hi));
}

// ---- the settings object ----

Values configInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "the hide-and-seek settings");
    script::superInit(S, kConfigClass, a);
    // The order matters: objectsAmount is filled first so that objectsGoal can copy it, and the
    // loop then finds both present and fills the rest. An amount of 3 with no goal gives a goal of
    // 3.
    fill(self, "objectsAmount", Value(1));
    fill(self, "objectsGoal", self->get("objectsAmount"_key));
    for (const Setting& s : kSettings)
        fill(self, s.key, Value(s.fallback));
    return {};
}

// ---- the event ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    listField(S, self, "hiddenObjects"_key);
    for (const char* key : {"currentHiddenObjects", "currentTimes", "currentShowDelays"})
        self->set(key, Value(S.newTable()));
    self->set("numObjectsInLevel"_key, Value(0));
    self->set("initialized"_key, Value(false));
    self->set("startTimePassed"_key, Value(0));
    self->set("numSteps"_key, Value(0));
    self->set("hasFinished"_key, Value(false));
    self->set("eventDone"_key, Value(false));
    return {};
}

// Copies the settings from the named settings object onto the event, key by key. Without a level,
// a name or such an object, each key gets its fallback. A value of 0 or false is kept, because
// only nil counts as missing.
Values setupConfigurationParams(State& S, Args a) {
    Table* self = selfOf(S, a, "SetupConfigurationParams");
    Table* level = levelOf(S);
    Value name = self->get("configObjectName"_key);
    Table* config =
        level && !name.isNil() ? level->call("getObject"_key, name).first().table() : nullptr;
    for (const Setting& s : kSettings) {
        Value v = config ? config->get(s.key) : Value();
        self->set(s.key, v.isNil() ? Value(s.fallback) : v);
    }
    return {};
}

// Replaces the base's set-up: the event has no items.
Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    self->call("SetupConfigurationParams"_key);
    // The three lists run in parallel: index i in each belongs to the same object. They are
    // emptied together with the count, while the pool is left alone, so objects that have already
    // joined stay in it.
    for (const char* key : {"currentHiddenObjects", "currentTimes", "currentShowDelays"})
        self->set(key, Value(S.newTable()));
    self->set("numObjectsInLevel"_key, Value(0));
    return {};
}

// The goal as it is, not raised to 1: a goal of 0 can never be reached.
Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, self->get("objectsGoal"_key), Value(true));
    return {};
}

// Called by each object as the level is initialised. Something that is not a table, or an object
// already in the pool, is ignored.
Values addObject(State& S, Args a) {
    Table* self = selfOf(S, a, "AddObject");
    Table* obj = vm::arg(a, 1).table();
    Table* pool = listField(S, self, "hiddenObjects"_key);
    if (obj && !engine::contains(Value(pool), Value(obj))) pool->append(Value(obj));
    return {};
}

// Draws an object from the pool and opens an entry for it in the three lists, without showing it
// yet. Objects that may be clicked once and have been are thrown out of the pool as they are
// drawn, and the draw starts again. An empty pool adds nothing.
Values chooseNext(State& S, Args a) {
    Table* self = selfOf(S, a, "ChooseNextHiddenObject");
    Table* pool = listField(S, self, "hiddenObjects"_key);
    Table* current = listField(S, self, "currentHiddenObjects"_key);
    Table* picked = nullptr;
    while (!picked && pool->length() > 0) {
        auto n = static_cast<double>(pool->length());
        // The number of tries is limited to the pool's size, so the search ends even when every
        // object in the pool is already out. The last one drawn is then taken as it is.
        for (size_t tries = 0; tries < pool->length(); ++tries) {
            picked = pool->rawgeti(static_cast<int64_t>(engine::random(S, n))).table();
            // A used-up object ends the tries at once, so that the check after the loop can remove
            // it from the pool.
            if (picked->get("clickableOnce"_key).truthy() &&
                picked->get("hasBeenClicked"_key).truthy())
                break;
            if (!engine::contains(Value(current), Value(picked))) break;
        }
        if (picked->get("clickableOnce"_key).truthy() &&
            picked->get("hasBeenClicked"_key).truthy()) {
            removeFrom(pool, picked);
            picked = nullptr;
        }
    }
    if (!picked) return {};
    // All three lists grow together and the count goes up by one, which makes the count the index
    // of the newest entry. EnableNextHiddenObject relies on that.
    current->append(Value(picked));
    listField(S, self, "currentTimes"_key)->append(Value(0));
    listField(S, self, "currentShowDelays"_key)
        ->append(Value(
            wholeRandom(S, field(self, "minShowDelay"_key), field(self, "maxShowDelay"_key))));
    self->set("numObjectsInLevel"_key, Value(field(self, "numObjectsInLevel"_key) + 1));
    return {};
}

// Shows the entry at numObjectsInLevel, the newest one. Show comes before Appear, so the object is
// visible and marked as showing before its appearance animation is queued. With a count of 0 there
// is no entry and nothing happens.
Values enableNext(State& S, Args a) {
    Table* self = selfOf(S, a, "EnableNextHiddenObject");
    Table* current = listField(S, self, "currentHiddenObjects"_key);
    Table* obj =
        current->rawgeti(static_cast<int64_t>(field(self, "numObjectsInLevel"_key))).table();
    if (!obj) return {};
    obj->call("Show"_key);
    obj->call("Appear"_key);
    return {};
}

void bringOutNext(Table* self) {
    self->call("ChooseNextHiddenObject"_key);
    self->call("EnableNextHiddenObject"_key);
}

// Runs in two stages: first the start delay is counted up, then the places are kept filled. Both
// stages stop for good once the event is won or the shift has finished.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (self->get("eventDone"_key).truthy() || self->get("hasFinished"_key).truthy()) return {};
    double ms = vm::arg(a, 1).numberOr(0);
    // The time is compared before this tick's is added. With a startDelay of 2000 and ticks of 16
    // ms, 125 ticks make up the 2000 and the 126th brings out the first object.
    if (!self->get("initialized"_key).truthy() &&
        field(self, "startTimePassed"_key) >= field(self, "startDelay"_key)) {
        self->set("initialized"_key, Value(true));
        bringOutNext(self);
        self->set("startTimePassed"_key, Value(0));
    }
    if (self->get("initialized"_key).truthy()) {
        // At most one place is refilled here per tick. On the tick that ends the start delay this
        // comes on top of the first object, so an objectsAmount of 2 brings out both at once.
        if (field(self, "numObjectsInLevel"_key) < field(self, "objectsAmount"_key))
            bringOutNext(self);
        Table* objs = listField(S, self, "currentHiddenObjects"_key);
        Table* times = listField(S, self, "currentTimes"_key);
        Table* waits = listField(S, self, "currentShowDelays"_key);
        size_t i = 1;
        while (i <= objs->length()) {
            auto at = static_cast<int64_t>(i);
            Table* obj = objs->rawgeti(at).table();
            // The wait runs only while the object is hidden, that is, after Hide has cleared
            // showing. With a wait of 3000 and ticks of 16 ms, 188 ticks bring the time to 3008
            // and the next one frees the place. The refill follows a tick later, since it is
            // checked before this loop.
            if (obj && !obj->get("showing"_key).truthy()) {
                double hidden = times->rawgeti(at).numberOr(0);
                if (hidden >= waits->rawgeti(at).numberOr(0)) {
                    self->set("numObjectsInLevel"_key,
                              Value(field(self, "numObjectsInLevel"_key) - 1));
                    // The same index must go from all three lists, or the times and waits would
                    // belong to the wrong objects. The index is not raised afterwards, because the
                    // next entry has moved into this place.
                    engine::removeAt(objs, at);
                    engine::removeAt(times, at);
                    engine::removeAt(waits, at);
                    continue;
                }
                times->rawseti(at, Value(hidden + ms));
            }
            ++i;
        }
    } else {
        self->set("startTimePassed"_key, Value(field(self, "startTimePassed"_key) + ms));
    }
    return {};
}

// Called by an object's click, with the object as argument. The win is announced first and
// eventDone set after it, which stops onTick from bringing out more.
Values addStep(State& S, Args a) {
    Table* self = selfOf(S, a, "AddStep");
    Table* obj = vm::arg(a, 1).table();
    double steps = script::events::countStep(S, self, "numSteps"_key, Value(S.newTable()), obj);
    // Equal, not at least: a click after the win counts but does not win again.
    if (steps == field(self, "objectsGoal"_key)) {
        self->call("eventWon"_key);
        self->set("eventDone"_key, Value(true));
    }
    return {};
}

Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    // The scores are put where the base class looks them up under its own names, so this has to
    // happen before the base's win runs.
    self->set("scoreAllDone"_key, self->get("totalScore"_key));
    self->set("scoreOneDone"_key, self->get("stepScore"_key));
    return script::baseCall(S, "Event", "eventWon", a);
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double steps = field(self, "numSteps"_key), goal = field(self, "objectsGoal"_key);
    // With 3 of 4 caught this gives 0.75. A goal of 0 takes the first branch and gives 1, so the
    // division never meets a zero.
    return Values(Value(steps >= goal ? 1 : steps / goal));
}

Values onShiftFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onShiftFinish");
    Values r = script::baseCall(S, "Event", "onShiftFinish", a);
    // The flag stops onTick, so no new object comes out after the shift. The newest entry is then
    // hidden directly, without its hiding animation.
    self->set("hasFinished"_key, Value(true));
    Table* current = listField(S, self, "currentHiddenObjects"_key);
    if (Table* last =
            current->rawgeti(static_cast<int64_t>(field(self, "numObjectsInLevel"_key))).table())
        last->call("Hide"_key);
    return r;
}

// ---- the objects ----

constexpr const char* kAnimations[] = {"idleAnimation", "appearAnimation", "hideAnimation",
                                       "onClickAnimation"};

Values objectInit(State& S, Args a) {
    Table* self = objectOf(S, a, "init");
    script::superInit(S, kObjectClass, a);
    // Its settings are read when the level is initialised, from the description as it came.
    if (Table* desc = vm::arg(a, 1).table())
        self->set("setupDesc"_key, Value(engine::copy(S, Value(desc), engine::kAllLevels)));
    return {};
}

// Only nil falls back: a description that says false or 0 keeps its value, so
// doDisappearAfterClick can be switched off.
Value descOr(Table* desc, const std::string& key, Value fallback) {
    Value v = desc ? desc->get(key) : Value();
    return v.isNil() ? fallback : v;
}

// Reads the kept description into the fields the phases use. Every phase needs its record, so this
// must run before the first Appear.
void loadSettings(State& S, Table* self) {
    Table* desc = self->get("setupDesc"_key).table();
    Table* clickTimes = vm::tableOf(S, {{"min", descOr(desc, "minClickableTime", Value(3000))},
                                        {"max", descOr(desc, "maxClickableTime", Value(6000))}});
    self->set("clickTimes"_key, Value(clickTimes));
    self->set("doDisappearAfterClick"_key, descOr(desc, "doDisappearAfterClick", Value(true)));
    self->set("clickableOnce"_key, descOr(desc, "clickableOnce", Value(true)));
    Table* sounds = S.newTable();
    sounds->rawset("appear"_key, descOr(desc, "appearSoundName", S.str("")));
    sounds->rawset("hide"_key, descOr(desc, "hideSoundName", S.str("")));
    sounds->rawset("click"_key, descOr(desc, "clickSoundName", S.str("")));
    self->set("sounds"_key, Value(sounds));
    self->set("stepScore"_key, descOr(desc, "stepScore", Value(25)));
    // The idle animation's name is also the fallback for the other three, so an object described
    // with just that one still has something to play in each phase.
    Value idleName = descOr(desc, "idleAnimation", S.str(""));
    for (const char* key : kAnimations) {
        std::string k = key;
        bool idle = k == "idleAnimation";
        Table* anim = S.newTable();
        anim->rawset("name"_key, idle ? idleName : descOr(desc, k, idleName));
        anim->rawset("startFrame"_key, descOr(desc, k + "StartFrame", Value(-1)));
        anim->rawset("endFrame"_key, descOr(desc, k + "EndFrame", Value(-1)));
        // Idle gets -1 cycles and the others a single one: idle is ended by its stay time, while
        // the other phases wait for their animation to finish.
        anim->rawset("cycles"_key, descOr(desc, k + "Cycles", Value(idle ? -1 : 1)));
        anim->rawset("playback"_key, descOr(desc, k + "Playback", S.str("Default")));
        anim->rawset("frameTime"_key, descOr(desc, k + "FrameTime", Value(100)));
        anim->rawset("frozenFrames"_key, descOr(desc, k + "FrozenFrames", Value()));
        // The key is the animation's name with Record added, such as appearAnimationRecord, which
        // is how the phase calls ask for it.
        self->set(k + "Record", Value(anim));
    }
}

// The object starts hidden and unclicked, and joins the pool last, when its settings and flags are
// ready to be used by a draw.
Values objectLevelInitialized(State& S, Args a) {
    Table* self = objectOf(S, a, "onLevelInitialized");
    loadSettings(S, self);
    self->call("Hide"_key);
    self->set("shadowResource"_key, S.str(""));
    self->set("showing"_key, Value(false));
    self->set("hasBeenClicked"_key, Value(false));
    if (Table* ev = eventOf(S)) ev->call("AddObject"_key, Value(self));
    return {};
}

// The four flags change together. The event reads showing to decide whether a place is waiting to
// be freed, so changing visible alone would leave the place taken.
void setShown(Table* self, bool on) {
    for (const char* key : {"defaultShow", "visible", "clickable", "showing"})
        self->set(key, Value(on));
}

Values show(State& S, Args a) {
    setShown(objectOf(S, a, "Show"), true);
    return {};
}

Values hide(State& S, Args a) {
    setShown(objectOf(S, a, "Hide"), false);
    return {};
}

Table* animationTask(State& S, Table* anim, bool wait) {
    Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"}});
    t->rawset("animation"_key, anim->get("name"_key));
    t->rawset("startFrame"_key, anim->get("startFrame"_key));
    t->rawset("endFrame"_key, anim->get("endFrame"_key));
    t->rawset("cycles"_key, anim->get("cycles"_key));
    t->rawset("playbackType"_key, anim->get("playback"_key));
    t->rawset("frameTime"_key, anim->get("frameTime"_key));
    t->rawset("frozenFrames"_key, anim->get("frozenFrames"_key));
    if (wait) t->rawset("wait"_key, Value(true));
    return t;
}

Table* callStep(State& S, const char* body) {
    return vm::tableOf(S, {{"class", "CallTask"}, {"func", body}});
}

// Enters a phase: its animation becomes the base one and is queued.
Table* phase(State& S, Table* self, const char* key, bool wait) {
    // The base animation changes at once, when the phase is entered. The task is only returned,
    // and the caller queues it along with the step that follows. The check fails if loadSettings
    // has not run.
    Table* anim = self->get(key).table();
    check(S, anim != nullptr, "A hide-and-seek object needs its settings before it shows");
    self->set("baseAnimation"_key, anim->get("name"_key));
    return animationTask(S, anim, wait);
}

void playSound(Table* self, const char* which) {
    Table* sounds = self->get("sounds"_key).table();
    Value s = sounds ? sounds->get(which) : Value();
    if (s.isString() && !s.str().empty()) self->call("playSample"_key, s);
}

// The first link of the chain Appear, Idle, Disappear, Hide. Each phase queues its animation and
// then a call of the next, so the object runs through them by itself unless a click cuts in.
Values appear(State& S, Args a) {
    Table* self = objectOf(S, a, "Appear");
    Table* play = phase(S, self, "appearAnimationRecord", true);
    self->call("addTasks"_key, Value(vm::listOf(S, {play, callStep(S, "actor:Idle()")})));
    playSound(self, "appear");
    return {};
}

Values idle(State& S, Args a) {
    Table* self = objectOf(S, a, "Idle");
    // This animation is not waited for, so the stay task behind it sets how long the object can be
    // caught, by default between 3000 and 6000 ms. Without clickTimes the stay is 0.
    Table* play = phase(S, self, "idleAnimationRecord", false);
    Table* times = self->get("clickTimes"_key).table();
    Table* stay = vm::tableOf(S, {{"class", "Task"}});
    stay->rawset("duration"_key, Value(wholeRandom(S, times ? field(times, "min"_key) : 0,
                                                   times ? field(times, "max"_key) : 0)));
    self->call("addTasks"_key,
               Value(vm::listOf(S, {play, stay, callStep(S, "actor:Disappear()")})));
    return {};
}

Values disappear(State& S, Args a) {
    Table* self = objectOf(S, a, "Disappear");
    Table* play = phase(S, self, "hideAnimationRecord", true);
    // Hide waits for the hiding animation, so the object stays visible while it plays. Hide also
    // clears showing, which starts the wait for the place in onTick.
    self->call("addTasks"_key, Value(vm::listOf(S, {play, callStep(S, "actor:Hide()")})));
    playSound(self, "hide");
    return {};
}

Values objectClick(State& S, Args a) {
    Table* self = objectOf(S, a, "onClick");
    Table* ev = eventOf(S);
    check(S, ev != nullptr, "A hide-and-seek object's click needs a level event");
    // The waiting tasks go first; otherwise the queued Disappear of the idle phase would still run
    // in the middle of the click animation.
    script::cancelTasks(S, self);
    ev->call("AddStep"_key, Value(self));
    // Blocks a second click during the animation; a later Show makes the object clickable again.
    // hasBeenClicked stays set, and with clickableOnce it makes the next draw drop the object from
    // the pool.
    self->set("clickable"_key, Value(false));
    self->set("hasBeenClicked"_key, Value(true));
    Table* play = phase(S, self, "onClickAnimationRecord", true);
    play->rawset("whenFinished"_key, S.str("stay"));
    Table* then = callStep(S,
                           "taskSystem:cancelAllTasksFor(actor) "
                           "if actor.doDisappearAfterClick then actor:Disappear() "
                           "else actor:Hide() end");
    self->call("addTasks"_key, Value(vm::listOf(S, {play, then})));
    playSound(self, "click");
    return Values(Value(true));
}

Values hideAndSeekModule(State& S, Args) {
    // The base module runs first, since the event class derives from what it defines. The method
    // names given below are also used in the script texts of the phases, such as actor:Idle(), so
    // both must be renamed together.
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "SetupConfigurationParams", setupConfigurationParams);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "setupChallenge", setupChallenge);
    defineMethod(cls, "AddObject", addObject);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "ChooseNextHiddenObject", chooseNext);
    defineMethod(cls, "EnableNextHiddenObject", enableNext);
    defineMethod(cls, "AddStep", addStep);
    defineMethod(cls, "eventWon", eventWon);
    defineMethod(cls, "getProgress", getProgress);
    defineMethod(cls, "onShiftFinish", onShiftFinish);

    Table* config = engine::deriveScriptClass(S, kConfigClass, "Object");
    defineMethod(config, "init", configInit);

    Table* obj = engine::deriveScriptClass(S, kObjectClass, "EventObject");
    defineMethod(obj, "init", objectInit);
    defineMethod(obj, "onLevelInitialized", objectLevelInitialized);
    defineMethod(obj, "Show", show);
    defineMethod(obj, "Hide", hide);
    defineMethod(obj, "Appear", appear);
    defineMethod(obj, "Idle", idle);
    defineMethod(obj, "Disappear", disappear);
    defineMethod(obj, "onClick", objectClick);
    return {};
}

engine::CodeModule registration("script/events/HideAndSeekEvent", hideAndSeekModule);

}  // namespace
