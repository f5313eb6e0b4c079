// script/objects/Characters: the game layer of the characters. Whether a character may be sent to
// work, the stationary helper's return to its post, the cleaner, entertainer and restocker helpers
// (their registration on the level and the restocker's refilling) and how a patient leaves.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kNoMessage = "assertion failed!";
// The same string is both arguments of setAppearance and the argument of removeAppearance, so what
// one call puts on the other can take off.
constexpr const char* kStationary = "stationary";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a character");
}

using script::fill;
using script::levelOf;

// Anything that is no table, nil included, counts as not alive. The mark is read raw, so it has to
// be on the object itself.
bool alive(Value v) {
    return v.isTable() && !v.table()->rawget("__deleted"_key).truthy();
}

// Whether the class `cls` finds `name` (a base's version for an override).
bool hasBase(State& S, const char* cls, const char* name) {
    // An unknown class gives false instead of an error, which lets the caller fall back on its own
    // default.
    Table* c = engine::getClass(S, cls);
    return c && c->get(name).isFunction();
}

// Queues a task on the character: the description gets it as actor when it names none.
Table* queue(State& S, Table* character, Table* desc) {
    // The actor is written into the caller's own description table. The result is null when
    // addTask gives back no table.
    if (desc->rawget("actor"_key).isNil()) desc->rawset("actor"_key, Value(character));
    Table* ts = S.global("taskSystem"_key).table();
    check(S, ts != nullptr, "A task system is needed to queue tasks");
    return ts->call("addTask"_key, Value(desc)).first().table();
}

// A fresh table with the coordinates of this moment: later changes to `from` do not reach the
// copy.
Table* point(State& S, Table* from) {
    Table* p = S.newTable();
    p->rawset("x"_key, from->get("x"_key));
    p->rawset("y"_key, from->get("y"_key));
    return p;
}

// ---- Character ----

Values characterIsWorkActive(State& S, Args a) {
    // Only an explicit false switches work off; a character whose workActive was never set may
    // work.
    Table* self = selfOf(S, a, "isWorkActive");
    return Values(Value(!self->get("workActive"_key).isFalse()));
}

// ---- StationaryCharacter ----

Table* waitPositionOf(State& S, Table* self) {
    // A missing waitPosition is a failed check that names the character, so callers can use the
    // result without testing it.
    Table* wp = self->get("waitPosition"_key).table();
    check(
        S, wp != nullptr,
        "The stationary character '" + S.toString(self->get("name"_key)) + "' has no waitPosition");
    return wp;
}

// Exact comparison without tolerance: x 100 and x 100.5 are different places.
bool samePoint(Table* a, Table* b) {
    return a->get("x"_key) == b->get("x"_key) && a->get("y"_key) == b->get("y"_key);
}

Values setStationaryAppearance(State& S, Args a) {
    Table* self = selfOf(S, a, "setStationaryAppearance");
    if (vm::arg(a, 1).truthy()) {
        self->call("setAppearance"_key, S.str(kStationary), S.str(kStationary));
    } else {
        self->call("removeAppearance"_key, S.str(kStationary));
    }
    return {};
}

// Works in both directions: the look goes on at the post and comes off anywhere else. The answer
// is returned as well, so that callers can decide about a walk.
Values evaluateAtStationaryPosition(State& S, Args a) {
    Table* self = selfOf(S, a, "evaluateAtStationaryPosition");
    bool at = samePoint(self, waitPositionOf(S, self));
    self->call("setStationaryAppearance"_key, Value(at));
    return Values(Value(at));
}

Values stationaryOnLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    script::baseCall(S, "Character", "onLevelInitialized", a);
    // Only turned on here: a helper that starts away from its post keeps the look it has.
    if (samePoint(self, waitPositionOf(S, self)))
        self->call("setStationaryAppearance"_key, Value(true));
    return {};
}

// Sends the character home with two queued tasks, the walk and then a call that settles the
// arrival. `wp` holds the target of the last walk queued here until that call clears it; while it
// equals the post, a further call only turns the look on and queues nothing.
Values backToWaitPosition(State& S, Args a) {
    Table* self = selfOf(S, a, "backToWaitPosition");
    Table* post = waitPositionOf(S, self);
    if (Table* heading = self->get("wp"_key).table(); heading && samePoint(heading, post)) {
        self->call("setStationaryAppearance"_key, Value(true));
        return {};
    }
    // At the post already, this turns the look on and no walk is needed. Elsewhere the same call
    // takes the look off before the walk begins.
    if (self->call("evaluateAtStationaryPosition"_key).first().truthy()) return {};

    // The post as it is now; a later change of waitPosition is a new walk.
    Table* target = point(S, post);
    // `wp`, the arrival call and the level share this table, while the walk task gets a copy of
    // its own, so a task that alters its target leaves `wp` as it is.
    self->set("wp"_key, Value(target));
    Table* walk = queue(S, self,
                        vm::tableOf(S, {{"class", "WalkToTask"},
                                        {"target", Value(point(S, target))},
                                        {"playDefaultOnFinish", true}}));
    self->set("walkBackToStationaryPositionTask"_key, Value(walk));

    // The character comes from the call's argument and may have been deleted since the walk was
    // queued. The position is judged against waitPosition as it is on arrival, not against
    // `target`, so `at` is false if the post has moved meanwhile. `wp` is cleared last and is
    // still set while the hooks run.
    Value arrived = S.fn("StationaryCharacter.arrived", [target](State& S, Args a) {
        Table* ch = vm::arg(a, 0).table();
        if (!ch || ch->rawget("__deleted"_key).truthy()) return Values();
        bool at = ch->call("evaluateAtStationaryPosition"_key).first().truthy();
        Table* level = levelOf(S);
        if (level && level->get("entertainer"_key) == Value(ch))
            ch->hook("doEntertainerTutorialTip"_key);
        ch->hook("arriveAtWaitPos"_key, Value(target), Value(at));
        ch->set("wp"_key, Value());
        return Values();
    });
    // Queued after the walk on the same actor, as the call is meant for the walk's end.
    queue(S, self, vm::tableOf(S, {{"class", "CallTask"}, {"func", arrived}}));

    // The level hears of the walk when it is queued, not when the character arrives.
    if (Table* level = levelOf(S))
        level->hook("onStationaryWalkBack"_key, Value(self), Value(target));
    return {};
}

// stationaryActive has three cases: false answers false, nil returns no value at all, and anything
// else leaves the decision to Character, where workActive counts.
Values stationaryIsWorkActive(State& S, Args a) {
    Table* self = selfOf(S, a, "isWorkActive");
    Value active = self->get("stationaryActive"_key);
    if (active.isFalse()) return Values(Value(false));
    if (active.isNil()) return {};
    return script::baseCall(S, "Character", "isWorkActive", a);
}

// ---- CleanerEntertainerRestocker ----

constexpr const char* kHelper = "CleanerEntertainerRestocker";

Values helperInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    Table* cls = engine::getClass(S, kHelper);
    cls->get("superInit"_key).function()->call(a);
    fill(self, "helperType", S.str("cleaner"));
    // Stored as a plain boolean from here on: unset becomes true, and only an explicit false stays
    // false.
    self->set("enterFromEntrance"_key, Value(!self->get("enterFromEntrance"_key).isFalse()));
    fill(self, "selected", Value(false));
    return {};
}

// The watch set keyed by object, whatever form the descriptor gave (a list of objects or of
// object names, or a set).
Table* watchSetOf(State& S, Table* self) {
    // The list {shelf, "fridge"} becomes {shelf = true, fridge object = true}, and the set {shelf
    // = true, fridge = false} becomes {shelf = true}. A finished set converts to an equal one, so
    // updateHelperType can run again without harm. The given table is left alone and a new one
    // takes its place.
    Value given = self->get("objects"_key);
    Table* set = S.newTable();
    if (Table* t = given.table()) {
        Table* level = levelOf(S);
        t->forEach([&](Value k, Value v) {
            // Keys are tested first: a table as key means the set form, where the value only says
            // whether the object is in. List entries have numbers as keys and fall through to the
            // value tests.
            if (k.isTable()) {
                if (v.truthy()) set->rawset(k, Value(true));
            } else if (v.isTable()) {
                set->rawset(v, Value(true));
            } else if (v.isString() && level && level->get("getObject"_key).isFunction()) {
                // A name the level does not know is left out without an error, as are all names
                // while there is no level.
                Value obj = level->call("getObject"_key, v).first();
                if (obj.isTable()) set->rawset(obj, Value(true));
            }
        });
    }
    self->set("objects"_key, Value(set));
    return set;
}

Values restockerTick(State& S, Args a);

// Can be called again after helperType has changed. The old registration is withdrawn by the flags
// of the previous run, so this has to happen before the flags are rewritten below.
Values updateHelperType(State& S, Args a) {
    Table* self = selfOf(S, a, "updateHelperType");
    Table* level = levelOf(S);
    // An earlier run's registration is withdrawn, unless another helper has taken the place.
    if (level) {
        if (self->get("isCleaner"_key).truthy() && level->get("cleaner"_key) == Value(self))
            level->set("cleaner"_key, Value());
        if (self->get("isEntertainer"_key).truthy() && level->get("entertainer"_key) == Value(self))
            level->set("entertainer"_key, Value());
    }
    // At most one of the three flags becomes true. An unknown type leaves them all false and
    // registers nothing.
    Value type = self->get("helperType"_key);
    auto is = [&](const char* kind) { return type.isString() && type.str() == kind; };
    self->set("isCleaner"_key, Value(is("cleaner")));
    self->set("isEntertainer"_key, Value(is("entertainer")));
    self->set("isRestocker"_key, Value(is("restocker")));

    // The tick is put on the object itself, and only if it has no onTick of its own, so helpers of
    // other types do not pay for it. It stays there when the type changes later, which is why
    // restockerTick tests isRestocker itself.
    if (is("restocker")) {
        watchSetOf(S, self);
        fill(self, "stockBelowRefill", Value(1));
        fill(self, "restockAnimation", S.str("work"));
        fill(self, "restockFrameTime", Value(-1));
        fill(self, "restockWhenFinished", S.str("default"));
        fill(self, "isRestocking", Value(false));
        // Starts as true so that the first ticks queue no walk back; the first refill clears it.
        self->set("isWalkingToStartPosition"_key, Value(true));
        self->set("walkBackTask"_key, Value());
        self->set("isActive"_key, Value(false));
        if (self->rawget("onTick"_key).isNil())
            self->rawset("onTick"_key, engine::getClass(S, kHelper)->get("restockerTick"_key));
    }
    if (is("entertainer")) {
        self->set("clickable"_key, Value(true));
        if (level) level->set("entertainer"_key, Value(self));
    }
    // The level has one place for each kind, and the helper that registers last holds it.
    if (is("cleaner") && level) level->set("cleaner"_key, Value(self));
    return {};
}

// The flags and the registration come from helperType as it is now; a later change needs another
// call of updateHelperType.
Values helperOnPreInitializeLevel(State& S, Args a) {
    Table* self = selfOf(S, a, "onPreInitializeLevel");
    script::baseCall(S, "StationaryCharacter", "onPreInitializeLevel", a);
    self->call("updateHelperType"_key);
    return {};
}

// The entertainer is refused before any base is asked. Without a base version the other helpers
// are allowed to work.
Values helperAllowWork(State& S, Args a) {
    Table* self = selfOf(S, a, "allowWork");
    if (self->get("isEntertainer"_key).truthy()) return Values(Value(false));
    if (!hasBase(S, "StationaryCharacter", "allowWork")) return Values(Value(true));
    return script::baseCall(S, "StationaryCharacter", "allowWork", a);
}

// The base sees every click, but its result is only passed on for the other types. For an
// entertainer each click flips `selected`, and a walk back still alive is cancelled whichever way
// it flips.
Values helperOnClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    Values base = script::baseCall(S, "StationaryCharacter", "onClick", a);
    if (!self->get("isEntertainer"_key).truthy()) return base;
    self->set("selected"_key, Value(!self->get("selected"_key).truthy()));
    Value walk = self->get("walkBackToStationaryPositionTask"_key);
    if (alive(walk)) {
        if (Table* ts = S.global("taskSystem"_key).table()) ts->call("cancelTask"_key, walk);
        self->set("walkBackToStationaryPositionTask"_key, Value());
        self->hook("resetStationaryTimer"_key);
    }
    return Values(Value(true));
}

// Any assigned task takes the look off. It returns when evaluateAtStationaryPosition next finds
// the helper at its post.
Values helperOnTaskAssigned(State& S, Args a) {
    Table* self = selfOf(S, a, "onTaskAssigned");
    self->call("setStationaryAppearance"_key, Value(false));
    return {};
}

Values helperOnActorWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onActorWorkStart");
    script::baseCall(S, "StationaryCharacter", "onActorWorkStart", a);
    self->call("setStationaryAppearance"_key, Value(false));
    return {};
}

// Only a restocker passes the end of work on to the base; for the other types nothing happens
// here.
Values helperOnActorWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onActorWorkFinish");
    if (self->get("isRestocker"_key).truthy())
        script::baseCall(S, "StationaryCharacter", "onActorWorkFinish", a);
    return {};
}

// An object whose stock changes joins the watch set even if the descriptor never listed it.
// Reporting the same object again changes nothing, as the set is keyed by object.
Values helperOnDisplayStockChange(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onDisplayStockChange");
    Value obj = vm::arg(a, 1);
    if (!self->get("isRestocker"_key).truthy() || !obj.isTable()) return {};
    Table* set = self->get("objects"_key).table();
    if (!set) set = watchSetOf(S, self);
    set->rawset(obj, Value(true));
    return {};
}

// The message is only built when the check fails: this runs for every watched object each frame.
double numberField(State& S, Table* obj, const vm::Key& key) {
    // A missing value is an error rather than a zero, because a stock of 0 could pass for one that
    // needs refilling.
    Value v = obj->get(key);
    if (!v.isNumber())
        check(S, false,
              "The stock object '" + S.toString(obj->get("name"_key)) + "' needs a number '" +
                  std::string(key.text()) + "'");
    return v.number();
}

// Each tick queues the refills that are due, closes the batch with a task that clears
// isRestocking, and in a later tick, once that flag is down, sends the restocker home a single
// time.
Values restockerTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    // This function stands in for the object's onTick, so the engine's tick is called from here,
    // ahead of the returns below, and runs even when the level is not playing.
    platform::engineTick(S, self, ms);
    Table* level = levelOf(S);
    if (!self->get("isRestocker"_key).truthy()) return {};
    if (!level || !level->call("isPlaying"_key).first().truthy()) return {};

    self->set("doRestocking"_key, Value(false));
    // doForceRestockAll is a single request that takes every watched object whatever its stock,
    // even during a running batch. forceRestockAll switches the stock test off, so that only such
    // requests refill.
    bool force = self->get("doForceRestockAll"_key).truthy();
    bool forcedOnly = self->get("forceRestockAll"_key).truthy();
    double below = self->get("stockBelowRefill"_key).numberOr(1);
    // Taken before the loop, as queuing may change the set; a few objects fit without allocating.
    Values watched;
    if (Table* set = self->get("objects"_key).table()) {
        set->forEach([&](Value k, Value v) {
            if (k.isTable() && v.truthy()) watched.push(k);
        });
    }
    // The restocker's own flags are read again only after a queued task, the one thing here that
    // runs other code and so may change them.
    bool queued = false;
    int restocking = -1;  // not read yet
    auto isRestocking = [&] {
        if (restocking < 0) restocking = self->get("isRestocking"_key).truthy() ? 1 : 0;
        return restocking == 1;
    };
    for (Value each : watched) {
        Table* obj = each.table();
        if (obj->rawget("__deleted"_key).truthy()) continue;
        bool qualifies = force;
        // isRestocking is raised after the loop, so several low objects can join one batch; from
        // the next tick on, new ones wait until it is done.
        if (!qualifies && !forcedOnly && !isRestocking()) {
            double stock = numberField(S, obj, "stock"_key);
            // With a limit of 1 and a maxStock of 5, a stock of 1 qualifies and 2 does not. With a
            // maxStock of 1, a stock of 1 is full and is left alone. maxStock is only read, and
            // only required, once the stock is low.
            qualifies = stock <= below && stock < numberField(S, obj, "maxStock"_key);
        }
        if (!qualifies) continue;
        Value walk = self->get("walkBackTask"_key);
        // The walk home gives way to the refill. Clearing the field keeps the next object in the
        // loop from cancelling it again.
        if (alive(walk)) {
            S.global("taskSystem"_key).table()->call("cancelTask"_key, walk);
            self->set("walkBackTask"_key, Value());
        }
        self->set("doRestocking"_key, Value(true));
        self->set("isWalkingToStartPosition"_key, Value(false));
        // A missing interval counts as 0 and fails here, before the task is queued.
        check(S, obj->get("restockInterval"_key).numberOr(0) > 0, kNoMessage);
        Value pos = obj->get("restockPos"_key);
        if (pos.isNil()) pos = obj->get("workPos"_key);
        queue(S, self,
              vm::tableOf(S, {{"class", "RestockTask"},
                              {"obj", Value(obj)},
                              {"restockPos", pos},
                              {"duration", 0}}));
        queued = true;
        restocking = -1;
    }
    // The request is used up by this tick, even if no object was there to refill.
    self->set("doForceRestockAll"_key, Value(false));

    // doRestocking is read again because code run by the queuing may have cleared it; then no
    // batch is marked.
    if (queued && self->get("doRestocking"_key).truthy()) {
        self->set("doRestocking"_key, Value(false));
        self->set("isRestocking"_key, Value(true));
        self->set("isActive"_key, Value(true));
        // Comes behind the batch's refills in the queue, so isRestocking falls only after them and
        // holds off new stock tests until then.
        queue(S, self, vm::tableOf(S, {{"class", "SetTask"}, {"isRestocking", false}}));
        restocking = -1;
    }
    // isWalkingToStartPosition keeps this from queuing another walk every frame; it stays true
    // until the next refill clears it.
    if (!isRestocking() && !self->get("isWalkingToStartPosition"_key).truthy()) {
        Table* walk = queue(S, self,
                            vm::tableOf(S, {{"class", "WalkToTask"},
                                            {"target", Value(point(S, waitPositionOf(S, self)))},
                                            {"playDefaultOnFinish", true},
                                            {"directionOnFinish", "down"}}));
        self->set("walkBackTask"_key, Value(walk));
        // Queued behind the walk, so the restocker still counts as active on its way home.
        queue(S, self, vm::tableOf(S, {{"class", "SetTask"}, {"isActive", false}}));
        self->set("isWalkingToStartPosition"_key, Value(true));
    }
    return {};
}

// ---- Customer ----

Values leaveRoom(State& S, Args a) {
    Table* self = selfOf(S, a, "leaveRoom");
    Value index = vm::arg(a, 1);
    Value exit = vm::arg(a, 2);
    Table* ts = S.global("taskSystem"_key).table();
    check(S, ts != nullptr, "A task system is needed to leave the room");
    // Old tasks go first; otherwise the patient would finish them before the exit tasks queued
    // below.
    ts->call("cancelAllTasksFor"_key, Value(self));

    queue(S, self, vm::tableOf(S, {{"class", "PlayDefaultAnimationWithMoodTask"}}));
    // One after another, 500 ms apart; an index that is no number counts as the first.
    double wait = index.numberOr(0) * 500 + 300;
    // Index 0 waits 300 ms, index 2 waits 1300 ms.
    queue(S, self, vm::tableOf(S, {{"class", "Task"}, {"duration", wait}}));

    // The exit can be given as a table or as an index; with neither, one of the room's exits is
    // drawn at random.
    Table* leave = vm::tableOf(S, {{"class", "ExitTask"}});
    if (exit.isTable()) {
        leave->rawset("exit"_key, exit);
    } else if (exit.isNumber()) {
        leave->rawset("exitIdx"_key, exit);
    } else {
        double count = 0;
        Table* level = levelOf(S);
        Table* room = level ? level->hook("getRoom"_key, Value(0)).first().table() : nullptr;
        if (Table* exits = room ? room->get("exits"_key).table() : nullptr)
            count = static_cast<double>(exits->length());
        double idx = 0;
        // A room without exits still gets a walk to its first exit index.
        if (count > 0) {
            Table* math = S.global("math"_key).table();
            // The draw counts from 1 and exitIdx from 0: with three exits, a draw of 3 becomes
            // index 2. A result that is no number gives index 0.
            idx = S.call(math->get("Random"_key), {Value(count)}).first().numberOr(1) - 1;
        }
        leave->rawset("exitIdx"_key, Value(idx));
    }
    queue(S, self, leave);
    return {};
}

// The class, made over `base` when the engine has none of that name.
Table* engineOrScriptClass(State& S, const char* name, const char* base) {
    // An engine class is returned as it is, so methods defined on it afterwards change that class
    // itself.
    if (Table* cls = engine::getClass(S, name)) return cls;
    return engine::deriveScriptClass(S, name, base);
}

// Bases are made before the classes derived from them: PimCharacter before Customer, and
// StationaryCharacter before the helper.
Values charactersModule(State& S, Args) {
    Table* character = engine::getClass(S, "Character"_key);
    check(S, character != nullptr, "The engine class Character is not registered");
    defineMethod(character, "isWorkActive", characterIsWorkActive);
    engineOrScriptClass(S, "PimCharacter", "Character");

    Table* stationary = engineOrScriptClass(S, "StationaryCharacter", "Character");
    defineMethod(stationary, "onLevelInitialized", stationaryOnLevelInitialized);
    defineMethod(stationary, "setStationaryAppearance", setStationaryAppearance);
    defineMethod(stationary, "evaluateAtStationaryPosition", evaluateAtStationaryPosition);
    defineMethod(stationary, "backToWaitPosition", backToWaitPosition);
    defineMethod(stationary, "isWorkActive", stationaryIsWorkActive);

    Table* helper = engine::deriveScriptClass(S, kHelper, "StationaryCharacter");
    defineMethod(helper, "init", helperInit);
    defineMethod(helper, "onPreInitializeLevel", helperOnPreInitializeLevel);
    defineMethod(helper, "updateHelperType", updateHelperType);
    defineMethod(helper, "allowWork", helperAllowWork);
    defineMethod(helper, "onClick", helperOnClick);
    defineMethod(helper, "onTaskAssigned", helperOnTaskAssigned);
    defineMethod(helper, "onActorWorkStart", helperOnActorWorkStart);
    defineMethod(helper, "onActorWorkFinish", helperOnActorWorkFinish);
    defineMethod(helper, "status_onDisplayStockChange", helperOnDisplayStockChange);
    // Registered under its own name and not as onTick, so that updateHelperType can give it to
    // restockers alone.
    defineMethod(helper, "restockerTick", restockerTick);

    Table* customer = engineOrScriptClass(S, "Customer", "PimCharacter");
    defineMethod(customer, "leaveRoom", leaveRoom);
    engineOrScriptClass(S, "CustomerGroup", "ScriptObject");
    return {};
}

engine::CodeModule registration("script/objects/Characters", charactersModule);

}  // namespace
