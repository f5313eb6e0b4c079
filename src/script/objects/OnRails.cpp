// script/objects/OnRails: the room characters that follow fixed paths. The follower hands its
// numbered waypoint list to the engine's path follower, the selector hands over the followers
// it controls (disabled until the engine enables them), and a waypoint carries the settings the
// follower reads when it gets there.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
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

// Sets up followers, selectors and waypoints for a level, while the engine's own methods do the
// moving. The init of a follower or selector keeps its descriptor table, and a later level hook
// turns the numbered entries into a list: waypoint names for setupPathWaypoints, object names for
// setupObjectsList. A waypoint builds no list; its init brings the idle and flip settings into a
// consistent range. Entries are tried from 1 up to the two limits here, so waypoint#101 would be
// ignored.
constexpr int kWaypoints = 100;
constexpr int kSelectable = 15;

// An empty string counts as no entry, the same as a missing one.
bool named(Value v) {
    return v.isString() && !v.str().empty();
}

// The fallback table is new and is not stored on self; it just lets callers look up keys without a
// null check.
Table* descOf(State& S, Table* self) {
    Table* desc = self->get("desc"_key).table();
    return desc ? desc : S.newTable();
}

// ---- the follower ----

Values railsInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a path follower");
    script::baseCall(S, "Character", "init", a);
    Value desc = vm::arg(a, 1);
    self->set("desc"_key, desc.isTable() ? desc : Value(S.newTable()));
    fill(self, "startAtHome", Value(false));
    return {};
}

// The order matters: start comes after the waypoint list has been handed over, and startAtHomeCall
// after start.
Values railsPreInitialize(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onPreInitializeLevel", "a path follower");
    self->call("PrepareWaypoints"_key);
    self->call("start"_key);
    if (self->get("startAtHome"_key).truthy()) self->call("startAtHomeCall"_key);
    return {};
}

// Gaps in the numbering close up: waypoint#1 and waypoint#3 give a list of two, so a position in
// the list need not equal the waypoint's number.
Values prepareWaypoints(State& S, Args a) {
    Table* self = script::selfArg(S, a, "PrepareWaypoints", "a path follower");
    Table* desc = descOf(S, self);
    Table* list = S.newTable();
    for (int n = 1; n <= kWaypoints; ++n) {
        Value name = desc->get("waypoint#" + std::to_string(n));
        if (named(name)) list->append(name);
    }
    self->call("setupPathWaypoints"_key, Value(list));
    self->call("setupWaypointTransitions"_key);
    return {};
}

// ---- the selector ----

Values selectorInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a path-follower selector");
    script::baseCall(S, "SpriteExt", "init", a);
    Value desc = vm::arg(a, 1);
    self->set("desc"_key, desc.isTable() ? desc : Value(S.newTable()));
    fill(self, "random", Value(false));
    fill(self, "minSpawnTime", Value(2000));
    fill(self, "maxSpawnTime", Value(2000));
    fill(self, "maxEnabledObjects", Value(0));
    // Empty until PrepareObjects runs, so getRandomObject returns nothing before then.
    self->set("objects"_key, Value(S.newTable()));
    self->set("currentObject"_key, Value());
    return {};
}

Values selectorLevelInitialized(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onLevelInitialized", "a path-follower selector");
    script::baseCall(S, "SpriteExt", "onLevelInitialized", a);
    self->call("PrepareObjects"_key);
    self->call("setupSpawnTime"_key);
    return {};
}

// Builds a fresh list and disables each object as its name is added, so the selector starts with
// its listed objects off. Without a level the loop is skipped and setupObjectsList gets an empty
// list.
Values prepareObjects(State& S, Args a) {
    Table* self = script::selfArg(S, a, "PrepareObjects", "a path-follower selector");
    Table* desc = descOf(S, self);
    Table* level = levelOf(S);
    Table* objects = S.newTable();
    for (int n = 1; n <= kSelectable && level; ++n) {
        Value name = desc->get("object" + std::to_string(n));
        if (!named(name)) continue;
        Table* obj = level->call("getObject"_key, name).first().table();
        // Skipped names leave no holes: if object2 is gone, object1 and object3 take positions 1
        // and 2, and getRandomObject can use the length as its upper limit.
        if (script::gone(obj)) continue;
        objects->append(name);
        obj->call("setOnRailsObjectEnabled"_key, Value(false));
    }
    self->set("objects"_key, Value(objects));
    self->call("setupObjectsList"_key, Value(objects));
    return {};
}

// Returns a name, not the object, and records it in currentObject. With an empty list it returns
// nothing and leaves currentObject as it was.
Values getRandomObject(State& S, Args a) {
    Table* self = script::selfArg(S, a, "getRandomObject", "a path-follower selector");
    Table* objects = self->get("objects"_key).table();
    size_t n = objects ? objects->length() : 0;
    if (n == 0) return {};
    Value pick =
        objects->rawgeti(static_cast<int64_t>(engine::random(S, 1, static_cast<double>(n))));
    self->set("currentObject"_key, pick);
    return Values(pick);
}

// ---- the waypoint ----

Values waypointInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a waypoint");
    script::baseCall(S, "SpriteExt", "init", a);
    Table* desc = vm::arg(a, 1).table();
    // The test is on the descriptor, not on self, so a floor already on self is replaced by 9999
    // unless the descriptor names one.
    if (!desc || desc->get("floor"_key).isNil()) self->set("floor"_key, Value(9999));
    fill(self, "waypointEnabled", Value(false));
    fill(self, "idleMinDuration", Value(2000));
    fill(self, "idleMaxDuration", Value(5000));
    fill(self, "idleAnimationSection", S.str(""));
    fill(self, "idleAnimationResource", S.str(""));
    fill(self, "idleAnimationStartFrame", Value(-1));
    fill(self, "idleAnimationEndFrame", Value(-1));
    fill(self, "idleAnimationCycles", Value(-1));
    fill(self, "idleAnimationPlayback", S.str("Default"));
    fill(self, "idleAnimationFrameTime", Value(100));
    fill(self, "startAnimationName", S.str(""));
    fill(self, "startAnimationWaitTime", Value(1000));
    fill(self, "startAnimationCycles", Value(1));
    fill(self, "startAnimationFrameTime", Value(-1));
    fill(self, "waypointType", S.str("default"));
    fill(self, "actionObject", S.str(""));
    fill(self, "autoFlipMode", S.str("Disabled"));
    fill(self, "autoFlipDelay", Value(1000));
    fill(self, "autoFlipRandomness", Value(30));
    // Kept so that ResetOriginalPosition can bring the waypoint back after its x and y have
    // changed.
    self->set("originalPosX"_key, self->get("x"_key));
    self->set("originalPosY"_key, self->get("y"_key));

    double lo = std::max(0.0, self->get("idleMinDuration"_key).numberOr(0));
    double hi = std::max(0.0, self->get("idleMaxDuration"_key).numberOr(0));
    // Negative times become 0, and the maximum wins over a larger minimum: 5000 and 2000 end as
    // 2000 and 2000, so the range is not reversed.
    self->set("idleMinDuration"_key, Value(std::min(lo, hi)));
    self->set("idleMaxDuration"_key, Value(hi));
    double flipDelay = std::max(0.0, self->get("autoFlipDelay"_key).numberOr(0));
    self->set("autoFlipDelay"_key, Value(flipDelay));
    // A flip has to fit inside the longest idle. With a maximum of 5000, a delay of 1000 keeps the
    // mode, while 5000 disables it.
    if (hi == 0 || flipDelay == 0 || flipDelay >= hi)
        self->set("autoFlipMode"_key, S.str("Disabled"));
    self->set("autoFlipRandomness"_key,
              Value(std::clamp(self->get("autoFlipRandomness"_key).numberOr(0), 0.0, 100.0)));
    return {};
}

// The caller gets a new table, so changing its x or y does not move the waypoint.
Values getPosition(State& S, Args a) {
    Table* self = script::selfArg(S, a, "GetPosition", "a waypoint");
    Table* p = S.newTable();
    p->rawset("x"_key, self->get("x"_key));
    p->rawset("y"_key, self->get("y"_key));
    return Values(Value(p));
}

Values resetOriginalPosition(State& S, Args a) {
    Table* self = script::selfArg(S, a, "ResetOriginalPosition", "a waypoint");
    self->set("x"_key, self->get("originalPosX"_key));
    self->set("y"_key, self->get("originalPosY"_key));
    return {};
}

// The level hook of the base, and the node's own tick.
Values baseLevelInitialized(State& S, Args a) {
    script::baseCall(S, "SpriteExt", "onLevelInitialized", a);
    return {};
}

Values characterLevelInitialized(State& S, Args a) {
    script::baseCall(S, "Character", "onLevelInitialized", a);
    return {};
}

// Shared by all three classes: passes the elapsed time on to the object's own tick method.
Values nodeTick(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onTick", "a room object");
    self->call("tick"_key, vm::arg(a, 1));
    return {};
}

// OnRailsObject and OnRailsObjectSelector are looked up as existing classes and get their methods
// added, whereas OnRailsWaypoint is derived here. The check stops the module before defineMethod
// would be given a null class.
Values onRailsModule(State& S, Args) {
    engine::runModule(S, "script/objects/Object");
    Table* rails = engine::getClass(S, "OnRailsObject"_key);
    Table* selector = engine::getClass(S, "OnRailsObjectSelector"_key);
    engine::check(S, rails && selector, "The engine has no path followers");
    defineMethod(rails, "init", railsInit);
    defineMethod(rails, "onPreInitializeLevel", railsPreInitialize);
    defineMethod(rails, "onLevelInitialized", characterLevelInitialized);
    defineMethod(rails, "onTick", nodeTick);
    defineMethod(rails, "PrepareWaypoints", prepareWaypoints);

    defineMethod(selector, "init", selectorInit);
    defineMethod(selector, "onLevelInitialized", selectorLevelInitialized);
    defineMethod(selector, "onTick", nodeTick);
    defineMethod(selector, "PrepareObjects", prepareObjects);
    defineMethod(selector, "getRandomObject", getRandomObject);

    Table* waypoint = engine::deriveScriptClass(S, "OnRailsWaypoint", "SpriteExt");
    defineMethod(waypoint, "init", waypointInit);
    defineMethod(waypoint, "onLevelInitialized", baseLevelInitialized);
    defineMethod(waypoint, "onTick", nodeTick);
    defineMethod(waypoint, "GetPosition", getPosition);
    defineMethod(waypoint, "ResetOriginalPosition", resetOriginalPosition);
    return {};
}

engine::CodeModule registration("script/objects/OnRails", onRailsModule);

}  // namespace
