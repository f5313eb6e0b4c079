// The path followers: an `OnRailsObject` walks its waypoints in order, resting at each for the
// waypoint's idle time (and playing its idle animation), and leaves the room at the last one; an
// `OnRailsObjectSelector` keeps its followers disabled and enables one at a time at random
// intervals while the shift runs.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/level/Level.h"
#include "platform/level/RoomObjects.h"
#include "platform/nodes/Objects.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kRailsWalkSpeed = 700;  // design pixels per second without a `walkSpeed`

// The walk of one follower: toward `target`, a rest while `idle` runs down, then the next
// waypoint. It moves with `started` and `enabled` both set and a path resolved. Nothing here
// clears `started`, so a follower enabled again walks without a new `start`.
struct Rails : vm::NativeObject {
    std::vector<std::string> names;  // the path as the game gave it
    std::vector<Table*> path;        // its waypoints, once resolved
    size_t target = 0;               // the waypoint walked to
    double idle = 0;                 // ms left resting at the waypoint reached
    bool resting = false;
    bool started = false;
    // True from the start, so a follower that nobody disabled walks after `start` alone and counts
    // as already walking for a selector.
    bool enabled = true;
};

// The followers are kept by name and looked up at each spawn, so no pointer to an object that left
// the room stays here. `next` is the ms until the next attempt, drawn between `minTime` and
// `maxTime`.
struct Spawner : vm::NativeObject {
    std::vector<std::string> names;
    double minTime = 0, maxTime = 0, next = 0;
    size_t last = 0;  // the follower enabled last, in list order
    // Set by `setupSpawnTime`. Without this gate the first running tick would find `next` at 0 and
    // spawn at once.
    bool ready = false;
};

// Finds the state kept under `key` on the object, or makes it on first use. Raw access bypasses
// the class, so two objects do not share one state; the holder table owns it. A key must stay with
// one `T`, as the result is dereferenced without a check.
template <typename T>
T& stateOf(State& S, Table* self, const vm::Key& key) {
    Table* holder = self->rawget(key).table();
    if (!holder) {
        holder = S.newTable();
        holder->setNative(std::make_unique<T>());
        self->rawset(key, Value(holder));
    }
    return *holder->nativeAs<T>();
}

// Raises a script error for an argument without a node, which is why code further down uses
// `nodeOf(self)` unchecked.
Table* selfArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    if (!nodeOf(t)) S.error(std::string(op) + " must be called on an engine node");
    return t;
}

Rails& railsOf(State& S, Table* self) {
    return stateOf<Rails>(S, self, "__rails"_key);
}

Spawner& spawnerOf(State& S, Table* self) {
    return stateOf<Spawner>(S, self, "__spawner"_key);
}

std::vector<std::string> namesOf(Value list) {
    std::vector<std::string> out;
    Table* t = list.table();
    for (size_t i = 1; t && i <= t->length(); ++i) {
        Value v = t->rawgeti(static_cast<int64_t>(i));
        if (v.isString()) out.emplace_back(v.str());
    }
    return out;
}

// Null without a level, when `getObject` answers no table and for an object marked deleted, so
// callers have one test to make.
Table* levelObject(State& S, const std::string& name) {
    Table* level = S.global("level"_key).table();
    if (!level) return nullptr;
    Table* t = level->call("getObject"_key, S.str(name)).first().table();
    return t && !t->rawget("__deleted"_key).truthy() ? t : nullptr;
}

void placeAt(Table* self, Table* waypoint) {
    Node* n = nodeOf(self);
    Node* w = nodeOf(waypoint);
    if (!n || !w) return;
    n->x = w->x;
    n->y = w->y;
}

// Both directions rewind the walk to waypoint 0. Enabling also moves the follower there, so the
// next tick of a started one finds a distance of 0 and arrives, which makes it rest at the first
// waypoint before it walks.
void setEnabled(Engine& e, Table* self, bool on) {
    Rails& r = railsOf(e.state, self);
    r.enabled = on;
    r.resting = false;
    r.target = 0;
    nodeOf(self)->visible = on;
    if (on && !r.path.empty()) placeAt(self, r.path[0]);
    e.record("rails", recordName(Value(self)) + (on ? " enabled" : " disabled"));
}

// Arrival at a waypoint: the rest it asks for, with its idle animation when it names one.
void arrive(Engine& e, Table* self, Rails& r) {
    State& S = e.state;
    Table* w = r.path[r.target];
    placeAt(self, w);
    e.record("rails", recordName(Value(self)) + " at " + recordName(Value(w)));
    double lo = w->get("idleMinDuration"_key).numberOr(0);
    double hi = w->get("idleMaxDuration"_key).numberOr(0);
    // Drawn anew at each arrival. Even a rest of 0 ms lasts until the next tick, as `walkRails`
    // returns right after an arrival.
    r.idle = engine::random(S, lo, hi);
    r.resting = true;
    Value anim = w->get("idleAnimationResource"_key);
    if (anim.isString() && !anim.str().empty()) {
        playFrameAnimation(e, self, std::string(anim.str()),
                           static_cast<int>(w->get("idleAnimationCycles"_key).numberOr(-1)),
                           w->get("idleAnimationFrameTime"_key).numberOr(100), "default");
    }
}

void walkRails(Engine& e, Table* self, double ms) {
    Rails& r = railsOf(e.state, self);
    if (!r.started || !r.enabled || r.path.empty()) return;
    if (r.resting) {
        r.idle -= ms;
        if (r.idle > 0) return;
        // The tick that ends a rest also walks, with its full `ms`: with 10 ms left and a tick of
        // 16, `idle` becomes -6, the target moves on and the step below still covers 16 ms.
        r.resting = false;
        if (++r.target >= r.path.size()) {
            e.record("rails", recordName(Value(self)) + " end");
            // Besides hiding the follower this puts `target` back to 0; it has just run past the
            // end of `path`.
            setEnabled(e, self, false);
            return;
        }
    }
    Node* n = nodeOf(self);
    Node* w = nodeOf(r.path[r.target]);
    if (!w) return;
    double speed = calcValue(e.state, self, "walkSpeed"_key.value(e.state), Value(kRailsWalkSpeed))
                       .numberOr(kRailsWalkSpeed);
    double dx = w->x - n->x, dy = w->y - n->y;
    double dist = std::hypot(dx, dy), step = speed * ms / 1000;
    // At speed 700 a tick of 16 ms steps 11.2 pixels: a waypoint 8 pixels away is reached, one 20
    // pixels away comes nearer by 11.2. A distance of 0 also ends here, before the division by
    // `dist`.
    if (dist <= step) {
        arrive(e, self, r);
        return;
    }
    n->x += dx / dist * step;
    n->y += dy / dist * step;
    self->set("flipHorizontal"_key, Value(dx < 0));
}

void registerFollower(Engine& e) {
    Table* cls = registerEngineClass(e, "OnRailsObject", "Character");
    defineMethod(cls, "setupPathWaypoints", [](State& S, Args a) {
        // Keeps just the names. The follower stands still until `setupWaypointTransitions` has
        // turned them into a path, so that call comes second.
        railsOf(S, selfArg(S, a, "setupPathWaypoints")).names = namesOf(vm::arg(a, 1));
        return Values();
    });
    // The names become the waypoints of the room; a name that finds none is left out.
    defineMethod(cls, "setupWaypointTransitions", [](State& S, Args a) {
        Table* self = selfArg(S, a, "setupWaypointTransitions");
        Rails& r = railsOf(S, self);
        r.path.clear();
        std::string line = recordName(Value(self)) + " path";
        for (const std::string& name : r.names) {
            if (Table* w = levelObject(S, name)) {
                r.path.push_back(w);
                line += " " + name;
            }
        }
        engineOf(S).record("rails", line);
        return Values();
    });
    defineMethod(cls, "start", [](State& S, Args a) {
        Table* self = selfArg(S, a, "start");
        railsOf(S, self).started = true;
        engineOf(S).record("rails", recordName(Value(self)) + " start");
        return Values();
    });
    defineMethod(cls, "startAtHomeCall", [](State& S, Args a) {
        Table* self = selfArg(S, a, "startAtHomeCall");
        Rails& r = railsOf(S, self);
        // Leaves `target` and the rest as they are, so the walk goes on from here to the waypoint
        // it was bound for.
        if (!r.path.empty()) placeAt(self, r.path[0]);
        return Values();
    });
    defineMethod(cls, "setOnRailsObjectEnabled", [](State& S, Args a) {
        setEnabled(engineOf(S), selfArg(S, a, "setOnRailsObjectEnabled"), vm::arg(a, 1).truthy());
        return Values();
    });
    defineMethod(cls, "isOnRailsObjectEnabled", [](State& S, Args a) {
        return Values(Value(railsOf(S, selfArg(S, a, "isOnRailsObjectEnabled")).enabled));
    });
    defineMethod(cls, "tick", [](State& S, Args a) {
        walkRails(engineOf(S), selfArg(S, a, "tick"), vm::arg(a, 1).numberOr(0));
        return Values();
    });
    cls->rawset("native_tick"_key, cls->rawget("tick"_key));
}

bool followerEnabled(State& S, Table* t) {
    return t && t->call("isOnRailsObjectEnabled"_key).first().truthy();
}

// One more follower into the room: the game's pick with `random`, else the next in the list
// after the last one; never one already walking, nor beyond `maxEnabledObjects` (0: no limit).
void spawnFollower(Engine& e, Table* self, Spawner& sp) {
    State& S = e.state;
    size_t walking = 0;
    // Counted afresh each time, as followers switch themselves off at the end of their path. A
    // name without an object counts as not walking.
    for (const std::string& n : sp.names)
        walking += followerEnabled(S, levelObject(S, n));
    double most = self->get("maxEnabledObjects"_key).numberOr(0);
    if (sp.names.empty() || (most > 0 && static_cast<double>(walking) >= most)) return;
    Table* pick = nullptr;
    if (self->get("random"_key).truthy()) {
        Value name = self->call("getRandomObject"_key).first();
        if (name.isString()) pick = levelObject(S, std::string(name.str()));
        // A pick that is already walking is dropped without a second draw, so this turn brings
        // nobody.
        if (followerEnabled(S, pick)) pick = nullptr;
    } else {
        for (size_t k = 1; k <= sp.names.size() && !pick; ++k) {
            // Starts behind the last one and wraps round, trying that one itself at the end: with
            // three names and `last` 2, k = 1, 2, 3 gives 0, 1, 2.
            size_t i = (sp.last + k) % sp.names.size();
            Table* t = levelObject(S, sp.names[i]);
            if (t && !followerEnabled(S, t)) {
                pick = t;
                sp.last = i;
            }
        }
    }
    if (pick) setEnabled(e, pick, true);
}

void registerSelector(Engine& e) {
    Table* cls = registerEngineClass(e, "OnRailsObjectSelector", "SpriteExt");
    defineMethod(cls, "setupObjectsList", [](State& S, Args a) {
        Spawner& sp = spawnerOf(S, selfArg(S, a, "setupObjectsList"));
        sp.names = namesOf(vm::arg(a, 1));
        // The last place in the list, so that the first search begins at index 0.
        sp.last = sp.names.empty() ? 0 : sp.names.size() - 1;
        return Values();
    });
    // The spawn times as the value lookup gives them, so the shop's upgrades apply.
    defineMethod(cls, "setupSpawnTime", [](State& S, Args a) {
        Table* self = selfArg(S, a, "setupSpawnTime");
        Spawner& sp = spawnerOf(S, self);
        // Read here and kept: values that change later need another call, which also draws a new
        // wait.
        sp.minTime = calcValue(S, self, S.str("minSpawnTime"), Value(2000)).numberOr(2000);
        sp.maxTime = calcValue(S, self, S.str("maxSpawnTime"), Value(2000)).numberOr(2000);
        sp.next = engine::random(S, sp.minTime, sp.maxTime);
        sp.ready = true;
        engineOf(S).record("rails", recordName(Value(self)) + " spawns every " +
                                        State::numberToString(sp.minTime) + ".." +
                                        State::numberToString(sp.maxTime));
        return Values();
    });
    defineMethod(cls, "tick", [](State& S, Args a) {
        Table* self = selfArg(S, a, "tick");
        Spawner& sp = spawnerOf(S, self);
        // Outside the running phase the wait stands still and later goes on from where it was.
        if (!sp.ready || shiftPhase(S.global("level"_key).table()) != ShiftPhase::Running)
            return Values();
        sp.next -= vm::arg(a, 1).numberOr(0);
        if (sp.next > 0) return Values();
        spawnFollower(engineOf(S), self, sp);
        // A new wait is drawn even when nobody was enabled, and any overshoot of the old one is
        // dropped.
        sp.next = engine::random(S, sp.minTime, sp.maxTime);
        return Values();
    });
    cls->rawset("native_tick"_key, cls->rawget("tick"_key));
}

}  // namespace

void registerPathFollowers(Engine& e) {
    registerFollower(e);
    registerSelector(e);
}

}  // namespace platform
