#include "platform/level/CustomerGroups.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/Scene.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr double kDefaultThinkMs = 1000;
constexpr double kDefaultEatMs = 3000;
constexpr double kDefaultPayMs = 500;
constexpr double kDefaultLeaveMs = 2000;
constexpr double kDefaultCradleMs = 2000;  // the walk to the cradle after a carer's treatment
constexpr double kDefaultWalkSpeed = 300;  // px/s
constexpr double kDefaultHearts = 5;
constexpr double kSeatSpacing = 60;
constexpr double kDefaultChairs = 4;
constexpr double kQueueSpacing = 90;
constexpr double kStepUpMs =
    1500;  // at the front of the queue until the group pays (> a chain step)
// A state timer this long never runs out: a station ends the phase itself.
constexpr double kEndlessMs = 999999;
const vm::Key& kStateKey = "__state"_key;

bool gone(Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

std::string text(Value v) {
    return v.isString() ? std::string(v.str()) : "";
}

Table* groupArg(State& S, Args a, const char* op) {
    Table* g = vm::arg(a, 0).table();
    if (!g || !engine::derivesFrom(Value(g), "CustomerGroup"_key))
        S.error(std::string(op) + " must be called on a customer group");
    return g;
}

Table* levelOf(State& S) {
    return S.global("level"_key).table();
}

// A number of the group, else of the level's `values`; nil without one.
Value settingValue(State& S, Table* group, const vm::Key& field) {
    Value own = group->get(field);
    if (own.isNumber()) return own;
    Table* level = levelOf(S);
    Table* values = level ? level->get("values"_key).table() : nullptr;
    Value v = values ? values->get(field) : Value();
    return v.isNumber() ? v : Value();
}

// The same, else the default.
double setting(State& S, Table* group, const vm::Key& field, double dflt) {
    return settingValue(S, group, field).numberOr(dflt);
}

// What the engine keeps of a group on its node: the ms of the heart now running, and one
// heart's length as last worked out with the tick stamp then (0: work it out again).
struct GroupState : NodePart {
    double heartElapsed = 0;
    double heartMs = 0;
    uint64_t heartStamp = 0;
    // The tick stamp when the node was last found to be a customer group (0: ask again).
    uint64_t groupStamp = 0;
    // The order as the frame reads it (its steps, the step now served and what was delivered),
    // with the tick stamp then (0: read it again).
    Table* order = nullptr;
    Table* steps = nullptr;
    Table* delivered = nullptr;
    int64_t step = 1;
    uint64_t orderStamp = 0;
    // The group's state (a text, nil before its first) and whether it walks to the cradle.
    Value state;
    bool toCradle = false;
};

// The group's kept state, made on first use; null for a group without a node of its own.
GroupState* groupStateOf(Table* group) {
    Node* n = nodeOf(group);
    return n ? partOf<GroupState>(*n) : nullptr;
}

// The ms of the heart now running (a group without a node keeps them in a field).
double heartElapsed(Table* group) {
    if (GroupState* g = groupStateOf(group)) return g->heartElapsed;
    return group->rawget("__heartElapsed"_key).numberOr(0);
}

void setHeartElapsed(Table* group, double ms) {
    if (GroupState* g = groupStateOf(group)) {
        g->heartElapsed = ms;
    } else {
        group->rawset("__heartElapsed"_key, Value(ms));
    }
}

// The group's state, kept by the engine: the `state` accessor is the scripts' way to it.
Value stateOf(Table* group) {
    if (GroupState* g = groupStateOf(group)) return g->state;
    return group->rawget(kStateKey);
}

void setStateOf(Table* group, Value state) {
    if (GroupState* g = groupStateOf(group)) {
        g->state = state;
    } else {
        group->rawset(kStateKey, state);
    }
}

bool toCradle(Table* group) {
    if (GroupState* g = groupStateOf(group)) return g->toCradle;
    return group->rawget("__toCradle"_key).truthy();
}

void setToCradle(Table* group, bool on) {
    if (GroupState* g = groupStateOf(group)) {
        g->toCradle = on;
    } else {
        group->rawset("__toCradle"_key, Value(on));
    }
}

// A group's state timer (`stateTimer`): how long its state lasts and how long it has run, kept
// in the timer's native part. Scripts read and write `duration` and `elapsed` as fields, through
// the class's accessors; the frame counts it on in place.
struct StateTimer : vm::NativeObject {
    Value duration;
    Value elapsed;
};

// The timer class of the state as registered, with its accessors, and whether reads and writes
// of both fields reach them, as last found with the tick stamp then.
struct TimerClass {
    uint64_t serial = 0;
    Table* cls = nullptr;
    Value get[2], set[2];
    uint64_t stamp = 0;
    bool own = false;
};
TimerClass timerClass;

const vm::Key* const kTimerFields[2] = {&"duration"_key, &"elapsed"_key};

// Whether a read of either field of a timer of the class finds the engine's getter and a write
// its setter: no class of the chain has an entry of that name and no other accessor comes first.
bool timerAccessorsOwn(Table* cls) {
    const vm::ClassBinding* b = cls->binding();
    if (!b) return false;
    for (int f = 0; f < 2; ++f) {
        const vm::Key& key = *kTimerFields[f];
        for (const Table* c : b->chain)
            if (!c->rawget(key).isNil()) return false;
        auto first = [&](const std::vector<Table*>& maps) {
            for (const Table* m : maps)
                if (Value v = m->rawget(key); !v.isNil()) return v;
            return Value();
        };
        if (first(b->getters) != timerClass.get[f] || first(b->setters) != timerClass.set[f])
            return false;
    }
    return true;
}

// The timer's part when the frame may count it on in place: an engine timer with no fields of
// its own, whose class's accessors for both fields are the engine's; else null, and the frame
// reads and writes the fields as a script would.
StateTimer* countedInPlace(State& S, Table* timer) {
    StateTimer* t = timer->nativeAs<StateTimer>();
    if (!t || !timer->empty() || timer->meta() != timerClass.cls || S.serial() != timerClass.serial)
        return nullptr;
    // A class change moves the stamp, and so does a new getter or setter.
    if (const uint64_t stamp = tickStamp(S); timerClass.stamp != stamp) {
        timerClass.own = timerAccessorsOwn(timerClass.cls);
        timerClass.stamp = stamp;
    }
    return timerClass.own ? t : nullptr;
}

Table* makeStateTimer(State& S, double duration) {
    Table* timer = S.newTable();
    if (Table* cls = engine::getClass(S, "StateTimer"_key)) timer->setMeta(cls);
    auto part = std::make_unique<StateTimer>();
    part->duration = Value(duration);
    part->elapsed = Value(0);
    timer->setNative(std::move(part));
    return timer;
}

StateTimer& timerArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    StateTimer* timer = t ? t->nativeAs<StateTimer>() : nullptr;
    if (!timer) S.error(std::string(op) + " must be called on a state timer");
    return *timer;
}

void registerStateTimer(Engine& e) {
    State& S = e.state;
    Table* tc = registerEngineClass(e, "StateTimer", "ScriptObject");
    timerClass = TimerClass{};
    timerClass.serial = S.serial();
    timerClass.cls = tc;
    timerClass.get[0] = S.fn("StateTimer.duration.get", [](State& S, Args a) {
        return Values(timerArg(S, a, "duration").duration);
    });
    timerClass.set[0] = S.fn("StateTimer.duration.set", [](State& S, Args a) {
        timerArg(S, a, "duration").duration = vm::arg(a, 1);
        return Values();
    });
    timerClass.get[1] = S.fn("StateTimer.elapsed.get", [](State& S, Args a) {
        return Values(timerArg(S, a, "elapsed").elapsed);
    });
    timerClass.set[1] = S.fn("StateTimer.elapsed.set", [](State& S, Args a) {
        timerArg(S, a, "elapsed").elapsed = vm::arg(a, 1);
        return Values();
    });
    for (int f = 0; f < 2; ++f)
        tc->callStatic("setAccessors", kTimerFields[f]->value(S), timerClass.get[f],
                       timerClass.set[f]);
}

void setPlateState(State& S, Table* table, const char* state) {
    table->set("plateState"_key, S.str(state));
    engineOf(S).record("table", recordName(Value(table)) + " " + state);
    table->hook("onTableStateChanged"_key);
}

Table* orderClass(State& S) {
    return engine::getClass(S, "Order"_key);
}

Table* listAt(State& S, Table* list, int64_t i) {
    Table* t = list->rawgeti(i).table();
    if (!t) {
        t = S.newTable();
        list->rawseti(i, Value(t));
    }
    return t;
}

size_t countIn(Table* list, Value name) {
    size_t n = 0;
    if (!list) return 0;
    for (size_t i = 1; i <= list->length(); ++i)
        if (list->rawgeti(static_cast<int64_t>(i)) == name) ++n;
    return n;
}

// Products of the current step still wanted under that name.
double remaining(State& S, Table* order, Value name) {
    Table* steps = order->get("steps"_key).table();
    int64_t cur = static_cast<int64_t>(order->get("currentStep"_key).numberOr(1));
    Table* step = steps ? steps->rawgeti(cur).table() : nullptr;
    if (!step || !name.isString()) return 0;
    Table* delivered = listAt(S, order->get("delivered"_key).table(), cur);
    size_t want = countIn(step, name), have = countIn(delivered, name);
    return want > have ? static_cast<double>(want - have) : 0;
}

bool stepDone(State& S, Table* order) {
    Table* steps = order->get("steps"_key).table();
    int64_t cur = static_cast<int64_t>(order->get("currentStep"_key).numberOr(1));
    Table* step = steps ? steps->rawgeti(cur).table() : nullptr;
    if (!step) return true;
    Table* delivered = listAt(S, order->get("delivered"_key).table(), cur);
    return delivered->length() >= step->length();
}

void enterState(State& S, Table* group, const char* state);
void finishStep(State& S, Table* group, Table* order);

// A group's state as the engine keeps it: an interned text, compared by pointer with the state's
// key (`"Lookout"_key.in(S)`); null for none, which is no state's name.
using Name = const vm::String*;

Name nameOf(Value v) {
    return v.isString() ? v.string() : nullptr;
}

// The states the engine runs itself; any other is a station's, held until the station ends it.
bool engineState(State& S, Name s) {
    return s == "Lookout"_key.in(S) || s == "WalkingToTable"_key.in(S) ||
           s == "Thinking"_key.in(S) || s == "Ordering"_key.in(S) || s == "Eating"_key.in(S) ||
           s == "Paying"_key.in(S) || s == "InQueueAtCounter"_key.in(S) ||
           s == "Leaving"_key.in(S) || s == "Gone"_key.in(S);
}

// Whether the hearts drain in a state: while the group waits for its products or in the
// counter's queue, and in a station's states except "None" and "HidingGesture".
bool moodDrops(State& S, Table* group, Name s) {
    if (s == "Ordering"_key.in(S) || s == "InQueueAtCounter"_key.in(S)) return true;
    if (s == "Paying"_key.in(S)) return group->get("counter"_key).isTable();
    if (engineState(S, s)) return false;
    return s != "None"_key.in(S) && s != "HidingGesture"_key.in(S);
}

// A bed's asking states: the patient waits for the protagonist to clean it, before it orders
// or before it pays. They hold, and the hearts drain, like a station's states.
bool askingState(State& S, Name s) {
    return s == "AskCleanToOrder"_key.in(S) || s == "AskCleanToPay"_key.in(S);
}

// The eating phase: the meal itself, or a station's treatment in a state of its own.
bool eatingPhase(State& S, Name s) {
    return s == "Eating"_key.in(S) || (!engineState(S, s) && !askingState(S, s));
}

// Whether the group on a bed asks for cleaning at that moment ("askCleanToOrder",
// "askCleanToPay"): the group's own flag, else the bed's.
bool asksForCleaning(Table* group, Table* table, const char* key) {
    if (!table || !engine::derivesFrom(Value(table), "Bed"_key)) return false;
    Value own = group->get(key);
    return own.isBool() ? own.boolean() : table->get(key).truthy();
}

// A group given a further order at its station (the boat's rope) takes deliveries in the
// station's state until that order is complete.
bool wantsProducts(State& S, Table* group) {
    return nameOf(group->get("state"_key)) == "Ordering"_key.in(S) ||
           group->rawget("__reorder"_key).truthy();
}

// ---- chairs ----

}  // namespace

// A table's chairs, made on first use: the descriptor's `chairs` offsets, else `numChairs`
// (default 4) side by side. Each is a `Chair` node named "<table>_chair<i>" (or as its `chairs`
// entry names it) standing in the table's own space, beside the table, so that a station can
// move a chair by the table's coordinates.
Table* chairsOf(State& S, Table* table) {
    if (Table* made = table->rawget("__chairs"_key).table()) return made;
    Table* chairs = S.newTable();
    table->rawset("__chairs"_key, Value(chairs));
    Node* tn = nodeOf(table);
    Table* offsets = table->get("chairs"_key).table();
    size_t n = offsets ? offsets->length()
                       : static_cast<size_t>(
                             std::max(0.0, table->get("numChairs"_key).numberOr(kDefaultChairs)));
    Table* parent = tn && tn->parent ? tn->parent : table;
    std::string base = text(table->get("name"_key));
    for (size_t i = 1; i <= n; ++i) {
        Table* at = offsets ? offsets->rawgeti(static_cast<int64_t>(i)).table() : nullptr;
        Value own = at ? at->get("name"_key) : Value();
        Value name =
            own.isString() && !own.str().empty() ? own : S.str(base + "_chair" + std::to_string(i));
        double dx = at ? at->get("x"_key).numberOr(0) : kSeatSpacing * double(i - 1);
        double dy = at ? at->get("y"_key).numberOr(0) : 0.0;
        Table* chair = engineOf(S).create(vm::tableOf(S, {{"class", "Chair"},
                                                          {"name", name},
                                                          {"x", (tn ? tn->x : 0) + dx},
                                                          {"y", (tn ? tn->y : 0) + dy}}),
                                          parent);
        chair->rawset("table"_key, Value(table));
        chair->rawset("index"_key, Value(static_cast<double>(i)));
        chairs->append(Value(chair));
        if (tn) tn->companions.push_back(chair);
    }
    table->set("numChairs"_key, Value(static_cast<double>(n)));
    return chairs;
}

namespace {

// Seats `who` on the chair (none frees it); from now on it moves with the chair.
void seatOn(Table* chair, Value who) {
    chair->rawset("occupant"_key, who);
    if (Node* n = nodeOf(chair)) {
        n->seatX = n->x;
        n->seatY = n->y;
        n->seatSeen = true;
    }
}

// The one seated moves with the chair: by as much as the chair moved since it last looked (a
// first look only notes where it stands).
void followChair(Table* self, Node& n) {
    double dx = n.x - (n.seatSeen ? n.seatX : n.x);
    double dy = n.y - (n.seatSeen ? n.seatY : n.y);
    if (n.seatSeen && dx == 0 && dy == 0) return;
    n.seatX = n.x;
    n.seatY = n.y;
    n.seatSeen = true;
    Table* who = self->rawget("occupant"_key).table();
    if (Node* c = gone(who) ? nullptr : nodeOf(who); c && (dx != 0 || dy != 0)) {
        c->x += dx;
        c->y += dy;
    }
}

Node& chairOf(State& S, Table* self, const char* op) {
    Node* n = nodeOf(self);
    if (!n || !engine::derivesFrom(Value(self), "Chair"_key))
        S.error(std::string(op) + " must be called on a chair");
    return *n;
}

// The chair's tick in the frame, run by the engine with no script call: most chairs stand
// still all shift, and the frame passes them by until they move (nothing else changes what
// their tick does: seating someone notes where the chair stands).
void chairFrame(State& S, Table* self, double) {
    if (Node* n = nodeOf(self); n && n->seatSeen && n->x == n->seatX && n->y == n->seatY) {
        idleTickWhileStill(S, *n);
        return;
    }
    // As the frame skips a removed node.
    if (gone(self)) return;
    followChair(self, chairOf(S, self, "tick"));
}

// Frees the chair of the character's station that it sits on and clears its `station`; true
// when it sat there.
bool unseat(State& S, Table* who) {
    Table* station = who ? who->get("station"_key).table() : nullptr;
    if (!nodeOf(station)) return false;
    who->set("station"_key, Value());
    Table* chairs = chairsOf(S, station);
    bool sat = false;
    for (size_t i = 1; i <= chairs->length(); ++i) {
        Table* chair = chairs->rawgeti(static_cast<int64_t>(i)).table();
        if (chair && chair->rawget("occupant"_key).table() == who) {
            seatOn(chair, Value());
            sat = true;
        }
    }
    return sat;
}

// Where the index-th customer (0-based) of a group sits: its chair, or beside the last one.
void seatTarget(State& S, Table* table, size_t index, double& x, double& y) {
    Node* n = nodeOf(table);
    Table* chairs = chairsOf(S, table);
    size_t count = chairs->length();
    Node* chair =
        count ? nodeOf(chairs->rawgeti(static_cast<int64_t>(std::min(index + 1, count)))) : nullptr;
    double extra = index + 1 > count ? kSeatSpacing * double(index + 1 - count) : 0;
    x = (chair ? chair->x : n->x) + extra;
    y = chair ? chair->y : n->y;
}

void seatCustomers(State& S, Table* group, Table* table, bool seated) {
    Table* chairs = chairsOf(S, table);
    Table* customers = group->get("customers"_key).table();
    for (size_t i = 1; i <= chairs->length(); ++i) {
        Table* chair = chairs->rawgeti(static_cast<int64_t>(i)).table();
        Value who = seated && customers ? customers->rawgeti(static_cast<int64_t>(i)) : Value();
        if (chair) seatOn(chair, who);
    }
}

// ---- the checkout counter ----

// The counter where treated groups queue to pay: the first `Counter` of the level's `counters`
// (the engine lists the room's when the description has none). None, or `skipCounter` set,
// means groups pay at their table.
Table* counterFor(State& S) {
    Table* level = levelOf(S);
    if (!level || level->get("skipCounter"_key).truthy()) return nullptr;
    if (Table* list = level->get("counters"_key).table()) {
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* c = list->rawgeti(static_cast<int64_t>(i)).table();
            if (!gone(c) && engine::derivesFrom(Value(c), "Counter"_key)) return c;
        }
    }
    return nullptr;
}

Table* queueList(State& S, Table* counter) {
    Table* queue = counter->get("queue"_key).table();
    if (!queue) {
        queue = vm::tableOf(S, {{"characters", Value(S.newTable())}});
        counter->set("queue"_key, Value(queue));
    }
    Table* list = queue->get("characters"_key).table();
    if (!list) {
        list = S.newTable();
        queue->set("characters"_key, Value(list));
    }
    return list;
}

// Where the counter's queue starts and how far apart its places are.
struct QueueLine {
    double x, y, spacing;
};

QueueLine queueLine(Table* counter) {
    Node* n = nodeOf(counter);
    double spacing = counter->get("queueSpacing"_key).numberOr(kQueueSpacing);
    Table* offset = counter->get("queueOffset"_key).table();
    return {n->x + (offset ? offset->get("x"_key).numberOr(0) : 0),
            n->y + (offset ? offset->get("y"_key).numberOr(0) : 0), spacing};
}

// The queue slot of a position (0 is the front), with a small step per customer of the group.
void queueTarget(const QueueLine& line, size_t slot, size_t member, double& x, double& y) {
    x = line.x + line.spacing * double(slot) + 20 * double(member);
    y = line.y;
}

size_t slotOf(State& S, Table* counter, Table* group) {
    Table* list = queueList(S, counter);
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* ch = list->rawgeti(static_cast<int64_t>(i)).table();
        if (ch && ch->get("group"_key).table() == group) return i - 1;
    }
    return 0;
}

// Whether the table is open to a group of that place: plate "empty", nobody seated, and either
// no place of its own or the group's.
bool openTo(Table* t, Value place) {
    if (gone(t) || !engine::derivesFrom(Value(t), "Table"_key)) return false;
    Value plate = t->get("plateState"_key);
    if (!(plate.isNil() || nameOf(plate) == "empty"_key.in(t->state())) ||
        t->get("group"_key).isTable())
        return false;
    Value own = t->get("place"_key);
    return !(own.isString() && place.isString() && own.string() != place.string());
}

// Whether the table is one of the group's work locations: a group whose spawn entry names
// `worklocation` (table-name stems such as "table_research_chair") takes only a table named
// "<stem>-<n>", whatever the table's place; its own place is where it waits.
bool workLocationOf(Table* stems, Table* t) {
    if (!stems) return true;
    std::string name = text(t->get("name"_key));
    for (size_t i = 1; i <= stems->length(); ++i) {
        std::string stem = text(stems->rawgeti(static_cast<int64_t>(i)));
        if (!stem.empty() && name.size() > stem.size() + 1 && name.starts_with(stem) &&
            name[stem.size()] == '-')
            return true;
    }
    return false;
}

// `stems` and `place` are the group's `worklocation` and `place`.
bool openToGroup(Table* t, Table* stems, Value place) {
    if (!stems) return openTo(t, place);
    return openTo(t, Value()) && workLocationOf(stems, t);
}

// The first free table of the group's place (or of its work locations). A table holding a
// reservation is kept for a reserved group (one that brings its reservation's clock), which takes
// it before any other.
Table* freeTable(State& S, Table* group) {
    Table* level = levelOf(S);
    Table* layer = level ? level->get("gameLayer"_key).table() : nullptr;
    if (!layer) return nullptr;
    bool reserved = group->get("clockSprite"_key).isTable();
    Table* plain = nullptr;
    std::vector<Table*> tables;
    subtreeNodesOf(layer, "Table"_key, tables);
    Table* stems = group->get("worklocation"_key).table();
    Value place = stems ? Value() : group->get("place"_key);
    for (Table* t : tables) {
        if (!openToGroup(t, stems, place)) continue;
        bool held = t->get("hasReservation"_key).truthy();
        if (held && reserved) return t;
        if (!held && !plain) plain = t;
        if (!reserved && plain) return plain;
    }
    return plain;
}

void makeOrder(State& S, Table* group) {
    Table* level = levelOf(S);
    Value desc;
    if (level && level->get("generateOrderDescription"_key).isFunction())
        desc = level->call("generateOrderDescription"_key, Value(), Value(), Value(group)).first();
    Table* order = S.newTable();
    if (Table* cls = orderClass(S)) order->setMeta(cls);
    Table* steps = S.newTable();
    if (Table* d = desc.table()) {
        if (Table* given = d->get("steps"_key).table()) {
            for (size_t i = 1; i <= given->length(); ++i) {
                Table* src = given->rawgeti(static_cast<int64_t>(i)).table();
                Table* step = S.newTable();
                // The empty name asks for nothing: a washroom or the scales need only the visit.
                for (size_t k = 1; src && k <= src->length(); ++k)
                    if (Value name = src->rawgeti(static_cast<int64_t>(k));
                        !(name.isString() && name.str().empty()))
                        step->append(name);
                steps->append(Value(step));
            }
        }
    }
    order->rawset("desc"_key, desc);
    order->rawset("steps"_key, Value(steps));
    order->rawset("currentStep"_key, Value(1));
    order->rawset("delivered"_key, Value(S.newTable()));
    order->rawset("allDeliveredProductNames"_key, Value(S.newTable()));
    order->rawset("group"_key, Value(group));
    group->set("order"_key, Value(order));
    std::string names;
    for (size_t i = 1; i <= steps->length(); ++i) {
        Table* step = steps->rawgeti(static_cast<int64_t>(i)).table();
        if (i > 1) names += " |";
        for (size_t k = 1; k <= step->length(); ++k)
            names += " " + S.toString(step->rawgeti(static_cast<int64_t>(k)));
    }
    engineOf(S).record("order", recordName(Value(group)) + names);
}

void leaveTable(State& S, Table* group) {
    Table* table = group->get("table"_key).table();
    if (!table || gone(table)) return;
    table->set("group"_key, Value());
    seatCustomers(S, group, table, false);
    table->hook("onDeactivate"_key);
    // Once up, the group has no table any more: leaving again must not touch its plate.
    group->set("table"_key, Value());
    group->set("lastTable"_key, Value(table));
    // A group that never got a product leaves no plate behind.
    Table* order = group->get("order"_key).table();
    Table* all = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
    bool used = all && all->length() > 0;
    setPlateState(S, table, table->get("autoClean"_key).truthy() || !used ? "empty" : "dirty");
}

void pay(State& S, Table* group) {
    Table* level = levelOf(S);
    Table* order = group->get("order"_key).table();
    Table* all = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
    double amount;
    if (Value fixed = group->get("payment"_key); fixed.isNumber()) {
        amount = fixed.number();
    } else {
        double products = all ? static_cast<double>(all->length()) : 0;
        amount = products * setting(S, group, "productPrice"_key, 10) +
                 group->get("mood"_key).numberOr(0) * setting(S, group, "moodBonus"_key, 5);
    }
    group->set("paid"_key, Value(amount));
    if (!level) return;
    double score = level->get("score"_key).numberOr(0) + amount;
    level->set("score"_key, Value(score));
    engineOf(S).record("score", recordName(Value(group)) + " pays " +
                                    State::numberToString(amount) + " = " +
                                    State::numberToString(score));
}

// A treated group gets up and joins the back of the counter's queue; the front pays first.
void joinQueue(State& S, Table* group, Table* counter) {
    leaveTable(S, group);
    Table* list = queueList(S, counter);
    Value main = group->get("main"_key);
    if (!main.isTable())
        main = group->get("customers"_key).table() ? group->get("customers"_key).table()->rawgeti(1)
                                                   : Value();
    if (Table* m = main.table()) m->set("group"_key, Value(group));
    bool front = list->length() == 0;
    list->append(main.isTable() ? main : Value(group));
    counter->set("hasCustomers"_key, Value(true));
    group->set("counter"_key, Value(counter));
    // Reaching an empty queue just after a payment, the group waits its turn like one that
    // stepped up, so a payment chain still running at the register takes it next.
    Value paidAt = counter->rawget("__paidAt"_key);
    double since =
        paidAt.isNumber() ? static_cast<double>(engineOf(S).now) - paidAt.number() : kStepUpMs;
    if (front && since >= kStepUpMs) {
        enterState(S, group, "Paying");
        return;
    }
    if (front) group->rawset("__frontMs"_key, Value(since));
    enterState(S, group, "InQueueAtCounter");
}

// The group steps out of the queue; the next one steps up to pay a moment later (a payment chain
// at the register takes it before that).
void leaveQueue(State& S, Table* group) {
    Table* counter = group->get("counter"_key).table();
    if (!counter) return;
    group->set("counter"_key, Value());
    if (gone(counter)) return;
    Table* list = queueList(S, counter);
    Table* kept = S.newTable();
    for (size_t i = 1; i <= list->length(); ++i) {
        Value ch = list->rawgeti(static_cast<int64_t>(i));
        Table* t = ch.table();
        Table* owner = t && engine::derivesFrom(ch, "CustomerGroup"_key) ? t
                       : t ? t->get("group"_key).table()
                           : nullptr;
        if (owner != group) kept->append(ch);
    }
    counter->get("queue"_key).table()->set("characters"_key, Value(kept));
    counter->set("hasCustomers"_key, Value(kept->length() > 0));
}

void startLeaving(State& S, Table* group) {
    leaveTable(S, group);
    leaveQueue(S, group);
    Table* customers = group->get("customers"_key).table();
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        if (!gone(c) && c->get("leaveRoom"_key).isFunction())
            c->call("leaveRoom"_key, Value(static_cast<double>(i - 1)));
    }
}

void finishGroup(State& S, Table* group) {
    Engine& e = engineOf(S);
    Table* customers = group->get("customers"_key).table();
    // Customers that walk out on their own are removed by their exit; the rest go with the group.
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        if (!gone(c) && !c->get("leaveRoom"_key).isFunction()) e.removeNode(c);
    }
    if (Table* level = levelOf(S)) {
        if (Table* groups = level->get("customerGroups"_key).table()) {
            Table* kept = S.newTable();
            for (size_t i = 1; i <= groups->length(); ++i) {
                Value g = groups->rawgeti(static_cast<int64_t>(i));
                if (g.table() != group) kept->append(g);
            }
            level->set("customerGroups"_key, Value(kept));
        }
    }
    e.removeNode(group);
}

void enterState(State& S, Table* group, const char* state) {
    Table* level = levelOf(S);
    Value old = stateOf(group);
    if (level && old.isString() && level->get("onCustomerGroupStateLeave"_key).isFunction())
        level->call("onCustomerGroupStateLeave"_key, Value(group), old);
    Value name = S.str(state);
    setStateOf(group, name);
    engineOf(S).record("group", recordName(Value(group)) + " " + state);
    Name s = name.string();
    double duration = 0;
    if (s == "Thinking"_key.in(S))
        duration = setting(S, group, "thinkingDuration"_key, kDefaultThinkMs);
    if (s == "Eating"_key.in(S)) duration = setting(S, group, "eatingDuration"_key, kDefaultEatMs);
    if (s == "Paying"_key.in(S)) duration = setting(S, group, "payingDuration"_key, kDefaultPayMs);
    // A state whose hearts drain starts a fresh heart.
    if (moodDrops(S, group, s)) setHeartElapsed(group, 0);
    if (s == "Leaving"_key.in(S))
        duration = setting(S, group, "leavingDuration"_key, kDefaultLeaveMs);
    if (!engineState(S, s)) duration = kEndlessMs;  // a station's state holds until it ends it
    // A group that has paid at a carer's station carries the baby to the cradle, then leaves.
    bool toCradle = s == "WalkToCradle"_key.in(S) && !group->get("paid"_key).isNil();
    setToCradle(group, toCradle);
    if (toCradle) duration = setting(S, group, "cradleDuration"_key, kDefaultCradleMs);
    group->set("stateTimer"_key, Value(makeStateTimer(S, duration)));

    Table* table = group->get("table"_key).table();
    if (s == "Thinking"_key.in(S) && !group->get("hideThinkingBubble"_key).truthy()) {
        engineOf(S).record("bubble", recordName(Value(group)) + " thinking");
    } else if (s == "Ordering"_key.in(S)) {
        makeOrder(S, group);
    } else if (s == "Eating"_key.in(S) && table) {
        setPlateState(S, table, "busy");
        table->hook("onStartEating"_key);
    } else if (s == "Paying"_key.in(S) && !group->get("counter"_key).isTable()) {
        if (group->get("paid"_key).isNil()) pay(S, group);  // a station may have charged already
    } else if (s == "Leaving"_key.in(S)) {
        startLeaving(S, group);
    } else if (toCradle) {
        // Up at once: the crib is free for the next patient.
        leaveTable(S, group);
        leaveQueue(S, group);
    }
    if (level && level->get("onCustomerGroupStateEnter"_key).isFunction())
        level->call("onCustomerGroupStateEnter"_key, Value(group), name);
}

// One frame of a customer's walk toward a point at its `walkSpeed`; true once it is there.
bool stepToward(Table* c, Node* n, double tx, double ty, double ms) {
    // One standing at its place stays there, whatever its speed: most of a frame's customers.
    if (n->x == tx && n->y == ty && ms >= 0) {
        n->x = tx;
        n->y = ty;
        return true;
    }
    double speed = c->get("walkSpeed"_key).numberOr(kDefaultWalkSpeed);
    double step = std::max(0.0, speed) * ms / 1000;
    double dx = tx - n->x, dy = ty - n->y, dist = std::hypot(dx, dy);
    if (dist <= step || speed <= 0) {
        n->x = tx;
        n->y = ty;
        return true;
    }
    n->x += dx / dist * step;
    n->y += dy / dist * step;
    return false;
}

constexpr size_t kNoSlot = SIZE_MAX;

// Moves every customer on toward its seat, or its queue slot at the counter (`counter`, the
// group's as the caller read it); true once all are there. `slot` gets the group's place in the
// counter's queue when it was looked up.
bool walkCustomers(State& S, Table* group, Table* counter, double ms, size_t& slot) {
    Table* table = counter ? nullptr : group->get("table"_key).table();
    Table* customers = group->get("customers"_key).table();
    slot = kNoSlot;
    if (counter ? gone(counter) : (!table || gone(table))) return true;
    slot = counter ? slotOf(S, counter, group) : 0;
    bool all = true;
    QueueLine line{};
    bool lineRead = false;
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        Node* n = nodeOf(c);
        if (!n || gone(c)) continue;
        double tx, ty;
        if (counter) {
            if (!lineRead) line = queueLine(counter);
            lineRead = true;
            queueTarget(line, slot, i - 1, tx, ty);
        } else {
            seatTarget(S, table, i - 1, tx, ty);
        }
        if (!stepToward(c, n, tx, ty, ms)) all = false;
    }
    return all;
}

// A group with no free table yet stands in the level's `waitingZone` ({x, y, spacing}), one
// place per waiting group in arrival order.
void walkToWaitingZone(State& S, Table* group, double ms) {
    Table* level = levelOf(S);
    Table* zone = level ? level->get("waitingZone"_key).table() : nullptr;
    Table* groups = level ? level->get("customerGroups"_key).table() : nullptr;
    if (!zone || !groups) return;
    size_t slot = 0;
    for (size_t i = 1; i <= groups->length(); ++i) {
        Table* g = groups->rawgeti(static_cast<int64_t>(i)).table();
        if (g == group) break;
        if (g && nameOf(g->get("state"_key)) == "Lookout"_key.in(S)) ++slot;
    }
    double spacing = zone->get("spacing"_key).numberOr(kQueueSpacing);
    Table* customers = group->get("customers"_key).table();
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        Node* n = nodeOf(c);
        if (!n || gone(c)) continue;
        double tx = zone->get("x"_key).numberOr(0) - spacing * double(slot) - 20 * double(i - 1);
        double ty = zone->get("y"_key).numberOr(0);
        stepToward(c, n, tx, ty, ms);
    }
}

// A heart's length for a group that keeps its hearts.
constexpr double kKeepsHearts = -1;

// One heart's length for the group (ms): its `heartDuration`, else the level's, else the
// tuning's `HeartBreakDelayTime`, times its main patient's patience.
double heartLength(State& S, Table* group) {
    // A group spawned with `moodDropEnabled` false keeps its hearts (a tutorial's patient).
    if (group->get("moodDropEnabled"_key).isFalse()) return kKeepsHearts;
    // The tuning's global is the default, read only when neither the group nor the level sets one.
    Value given = settingValue(S, group, "heartDuration"_key);
    double heartMs = given.isNumber()
                         ? given.number()
                         : S.globals()->rawget("HeartBreakDelayTime"_key).numberOr(kDefaultHeartMs);
    if (heartMs <= 0) heartMs = kDefaultHeartMs;
    // The main patient's patience (from the tuning's patience classes) stretches or shortens it.
    Table* main = group->get("main"_key).table();
    double patience = main ? main->get("patience"_key).numberOr(1) : 1;
    if (patience > 0) heartMs *= patience;
    return heartMs;
}

// Whether a getter may give any of what the heart's length reads (each table is read only once
// no getter gives it).
bool heartByGetter(State& S, Table* group) {
    if (byGetter(group, "moodDropEnabled"_key) || byGetter(group, "heartDuration"_key) ||
        byGetter(group, "main"_key))
        return true;
    if (Table* level = levelOf(S)) {
        if (byGetter(level, "values"_key)) return true;
        if (byGetter(level->get("values"_key).table(), "heartDuration"_key)) return true;
    }
    return byGetter(group->get("main"_key).table(), "patience"_key);
}

// The heart's length changes only with a write of a key it reads or a class change, so the
// group keeps it while neither happened (one a getter gives is worked out every frame).
// Works the kept length out again (out of the frame's way: it runs after a write or a class
// change only).
[[gnu::noinline]] double renewHeartLength(State& S, Table* group, GroupState* kept,
                                          uint64_t stamp) {
    for (const vm::Key* key :
         {&"moodDropEnabled"_key, &"heartDuration"_key, &"main"_key, &"patience"_key, &"level"_key,
          &"values"_key, &"HeartBreakDelayTime"_key})
        S.track(key->in(S));
    bool live = heartByGetter(S, group);
    kept->heartMs = heartLength(S, group);
    kept->heartStamp = live ? 0 : stamp;
    return kept->heartMs;
}

double keptHeartLength(State& S, Table* group, GroupState* kept) {
    if (!kept) return heartLength(S, group);
    const uint64_t stamp = tickStamp(S);
    if (kept->heartStamp == stamp) return kept->heartMs;
    return renewHeartLength(S, group, kept, stamp);
}

// Hearts drain while the group waits for its products or in the counter's queue; with the last
// one gone it leaves, unserved or without paying.
void tickMood(State& S, Table* group, GroupState* kept, double ms) {
    double heartMs = keptHeartLength(S, group, kept);
    if (heartMs == kKeepsHearts) return;
    double elapsed = (kept ? kept->heartElapsed : heartElapsed(group)) + ms;
    while (elapsed >= heartMs && group->get("mood"_key).numberOr(0) > 0) {
        elapsed -= heartMs;
        double mood = group->get("mood"_key).numberOr(0) - 1;
        group->set("mood"_key, Value(mood));
        engineOf(S).record("mood", recordName(Value(group)) + " " + State::numberToString(mood));
    }
    if (kept) {
        kept->heartElapsed = elapsed;
    } else {
        setHeartElapsed(group, elapsed);
    }
    if (group->get("mood"_key).numberOr(0) <= 0) {
        // Served but not paid: in the counter's queue or at a station's treatment.
        Name s = nameOf(group->get("state"_key));
        bool served = !engineState(S, s) && s != "AskCleanToOrder"_key.in(S);
        const char* how = group->get("counter"_key).isTable() || served ? "unpaid" : "unserved";
        group->set(how, Value(true));
        engineOf(S).record("lost", recordName(Value(group)) + " " + how);
        enterState(S, group, "Leaving");
    }
}

// Whether a getter may give what a waiting group's frame reads of its order.
bool orderByGetter(Table* group, Table* order) {
    return byGetter(group, "order"_key) || byGetter(order, "steps"_key) ||
           byGetter(order, "currentStep"_key) || byGetter(order, "delivered"_key);
}

// Reads the order afresh into the part (out of the frame's way, as the heart's length).
[[gnu::noinline]] const GroupState* renewOrder(State& S, Table* group, GroupState* kept,
                                               uint64_t stamp) {
    for (const vm::Key* key : {&"order"_key, &"steps"_key, &"currentStep"_key, &"delivered"_key})
        S.track(key->in(S));
    kept->orderStamp = 0;
    if (byGetter(group, "order"_key)) return nullptr;
    Table* order = group->get("order"_key).table();
    if (orderByGetter(group, order)) return nullptr;
    kept->order = order;
    kept->steps = order ? order->get("steps"_key).table() : nullptr;
    kept->step = order ? static_cast<int64_t>(order->get("currentStep"_key).numberOr(1)) : 1;
    kept->delivered = order ? order->get("delivered"_key).table() : nullptr;
    kept->orderStamp = stamp;
    return kept;
}

// The group's order as its frame reads it, kept until a key it reads is written or a class
// changes (the keys are tracked), so a waiting group's frame reads no field of it; null when a
// getter may give any of it, which is then read every frame.
const GroupState* keptOrder(State& S, Table* group, GroupState* kept) {
    if (!kept) return nullptr;
    const uint64_t stamp = tickStamp(S);
    if (kept->orderStamp == stamp) return kept;
    return renewOrder(S, group, kept, stamp);
}

// `stepDone` over the kept order.
bool keptStepDone(State& S, const GroupState& g) {
    Table* step = g.steps ? g.steps->rawgeti(g.step).table() : nullptr;
    if (!step) return true;
    return listAt(S, g.delivered, g.step)->length() >= step->length();
}

// The group claims the table: its `tablePlace` (the table's own, else its name) tells the order
// which products the place allows. A reserved group at the table kept for it is the kept
// reservation: the sign goes back to its stock and the level credits the bonus.
void takeTable(State& S, Table* group, Table* table) {
    table->set("group"_key, Value(group));
    group->set("table"_key, Value(table));
    Value tablePlace = table->get("tablePlace"_key);
    group->set("tablePlace"_key, tablePlace.isString() ? tablePlace : table->get("name"_key));
    if (!group->get("clockSprite"_key).isTable() || !table->get("hasReservation"_key).truthy())
        return;
    table->set("hasReservation"_key, Value(false));
    if (Table* sign = table->get("reservationSign"_key).table(); sign && !gone(sign)) {
        sign->hook("returnToStock"_key);
        if (!gone(sign)) sign->set("state"_key, S.str("inactive"));
    }
    if (Table* level = levelOf(S))
        level->hook("onReservationSuccess"_key, Value(group), Value(table));
}

// A reserved group that arrives to no table kept for it: the reservation failed (once); it then
// looks for a table like any group.
void checkReservation(State& S, Table* group) {
    if (!group->get("clockSprite"_key).isTable() ||
        group->rawget("__reservationChecked"_key).truthy())
        return;
    group->rawset("__reservationChecked"_key, Value(true));
    Table* level = levelOf(S);
    Table* layer = level ? level->get("gameLayer"_key).table() : nullptr;
    std::vector<Table*> tables;
    if (layer) subtreeNodesOf(layer, "Table"_key, tables);
    for (Table* t : tables)
        if (openTo(t, group->get("place"_key)) && t->get("hasReservation"_key).truthy()) return;
    if (level) level->hook("onReservationFailed"_key, Value(group));
}

// A group marked obsolete leaves the level at once: up from its table or out of the queue, its
// patients taken out with it, wherever they stood or walked.
void dropGroup(State& S, Table* group) {
    Engine& e = engineOf(S);
    leaveTable(S, group);
    leaveQueue(S, group);
    Table* customers = group->get("customers"_key).table();
    for (size_t i = 1; customers && i <= customers->length(); ++i) {
        Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
        if (!c || gone(c)) continue;
        unseat(S, c);
        e.scheduler.cancelAllTasksFor(Value(c));
        e.removeNode(c);
    }
    e.record("group", recordName(Value(group)) + " obsolete");
    finishGroup(S, group);
}

// One frame of a group still in the level; `kept` is the group's part of its node (null for a
// group without one).
void tickGroup(State& S, Table* group, GroupState* kept, double ms) {
    // The engine's own flag and state, read where the engine keeps them: the accessors exist for
    // the scripts, and their calls cost more than the rest of an idle group's frame.
    Node* node = nodeOf(group);
    if (node ? node->obsolete : group->get("obsolete"_key).truthy()) {
        dropGroup(S, group);
        return;
    }
    Value state = kept ? kept->state : stateOf(group);
    if (!state.isString()) {
        if (!group->get("mood"_key).isNumber()) {
            Value start = group->get("startMood"_key);
            group->set("mood"_key, Value(start.isNumber() && start.number() > 0 ? start.number()
                                                                                : kDefaultHearts));
        }
        enterState(S, group, "Lookout");
        state = stateOf(group);
    }
    Name s = nameOf(state);
    Table* timer = group->get("stateTimer"_key).table();
    double elapsed = 0, duration = 0;
    if (StateTimer* t = timer ? countedInPlace(S, timer) : nullptr) {
        elapsed = t->elapsed.numberOr(0) + ms;
        duration = t->duration.numberOr(0);
        t->elapsed = Value(elapsed);
    } else if (timer) {
        elapsed = timer->get("elapsed"_key).numberOr(0) + ms;
        duration = timer->get("duration"_key).numberOr(0);
        timer->set("elapsed"_key, Value(elapsed));
    }
    bool due = duration < kEndlessMs && elapsed >= duration;
    // The table's status objects follow the timed state of the group seated there (a phase a
    // station ends itself has no time to show).
    if (duration > 0 && duration < kEndlessMs)
        if (Table* table = group->get("table"_key).table(); table && !gone(table))
            table->hook("updateStatusObjects"_key, Value(std::min(1.0, elapsed / duration)));
    size_t slot = kNoSlot;
    if (s == "Lookout"_key.in(S)) {
        checkReservation(S, group);
        if (Table* table = freeTable(S, group)) {
            takeTable(S, group, table);
            enterState(S, group, "WalkingToTable");
        } else {
            walkToWaitingZone(S, group, ms);
        }
    } else if (s == "WalkingToTable"_key.in(S)) {
        // A table taken out of the level while the group walks: it looks for another.
        if (gone(group->get("table"_key).table())) {
            group->set("table"_key, Value());
            enterState(S, group, "Lookout");
        } else if (walkCustomers(S, group, group->get("counter"_key).table(), ms, slot)) {
            if (Table* table = group->get("table"_key).table()) {
                seatCustomers(S, group, table, true);
                setPlateState(S, table, "occupied");
                table->hook("onActivate"_key);
            }
            Table* table = group->get("table"_key).table();
            enterState(
                S, group,
                asksForCleaning(group, table, "askCleanToOrder") ? "AskCleanToOrder" : "Thinking");
        }
    } else if (s == "Thinking"_key.in(S)) {
        if (due) enterState(S, group, "Ordering");
    } else if (s == "Ordering"_key.in(S)) {
        // A step that asks for nothing is served as soon as it is ordered.
        const GroupState* o = keptOrder(S, group, kept);
        Table* order = o ? o->order : group->get("order"_key).table();
        if (order && (o ? keptStepDone(S, *o) : stepDone(S, order)) && wantsProducts(S, group)) {
            finishStep(S, group, order);
            return;
        }
        tickMood(S, group, kept, ms);
    } else if (s == "Eating"_key.in(S)) {
        if (due) group->call("onDoneEating"_key);
    } else if (Table* counter = group->get("counter"_key).table();
               counter && (s == "Paying"_key.in(S) || s == "InQueueAtCounter"_key.in(S))) {
        walkCustomers(S, group, counter, ms, slot);
        if (s == "InQueueAtCounter"_key.in(S) &&
            (slot != kNoSlot ? slot : slotOf(S, counter, group)) == 0) {
            double front = group->rawget("__frontMs"_key).numberOr(0) + ms;
            group->rawset("__frontMs"_key, Value(front));
            if (front >= kStepUpMs) {
                enterState(S, group, "Paying");
                return;
            }
        }
        tickMood(S, group, kept, ms);
    } else if (s == "Paying"_key.in(S) || (kept ? kept->toCradle : toCradle(group))) {
        if (due) enterState(S, group, "Leaving");
    } else if (s == "Leaving"_key.in(S)) {
        if (due) {
            enterState(S, group, "Gone");
            finishGroup(S, group);
        }
    } else if (!engineState(S, s) && moodDrops(S, group, s)) {
        tickMood(S, group, kept, ms);
    }
}

// The group's tick in the frame, run by the engine with no script call.
void groupFrame(State& S, Table* group, double ms) {
    // As the frame skips a removed node.
    if (gone(group)) return;
    // Whether the node is a group changes only with a class: asked again after the stamp moved.
    const uint64_t stamp = tickStamp(S);
    Node* n = nodeOf(group);
    GroupState* kept = n && n->part ? partOf<GroupState>(*n) : nullptr;
    if (!kept || kept->groupStamp != stamp) {
        Value self(group);
        groupArg(S, Args(&self, 1), "tick");
        kept = groupStateOf(group);
        if (kept && group->meta() && group->meta()->binding()) kept->groupStamp = stamp;
    }
    tickGroup(S, group, kept, ms);
}

// A finished order step gives a heart back (up to the group's start) and a fresh heart timer.
void refillHeart(State& S, Table* group) {
    Value start = group->get("startMood"_key);
    double cap = start.isNumber() && start.number() > 0 ? start.number() : kDefaultHearts;
    double mood = group->get("mood"_key).numberOr(0);
    setHeartElapsed(group, 0);
    // A station may say that this group's deliveries no longer cheer it up.
    if (mood >= cap || group->get("moodEverDropped"_key).truthy()) return;
    group->set("mood"_key, Value(mood + 1));
    engineOf(S).record("mood", recordName(Value(group)) + " " + State::numberToString(mood + 1));
}

bool isTray(Value v) {
    return v.isTable() && engine::derivesFrom(v, "Tray"_key);
}

// The current step is served: the next one is ordered, or after the last the group eats.
void finishStep(State& S, Table* group, Table* order) {
    Table* level = levelOf(S);
    if (level && level->get("onCustomerGroupStepDone"_key).isFunction())
        level->call("onCustomerGroupStepDone"_key, Value(group), Value(order));
    double cur = order->get("currentStep"_key).numberOr(1);
    Table* steps = order->get("steps"_key).table();
    if (steps && cur < static_cast<double>(steps->length())) {
        order->set("currentStep"_key, Value(cur + 1));
        refillHeart(S, group);
    } else {
        group->rawset("__reorder"_key, Value());
        enterState(S, group, "Eating");
    }
}

// Products on the tray (or the one product named) that the current step wants go to it.
Values deliverProductsFromTray(State& S, Args a) {
    Table* group = groupArg(S, a, "deliverProductsFromTray");
    Table* order = group->get("order"_key).table();
    if (gone(group) || !wantsProducts(S, group) || !order) return Values(Value(false));
    Table* names = S.newTable();
    Value from = vm::arg(a, 1);
    if (isTray(from)) {
        Table* tray = from.table();
        Table* products = tray->get("products"_key).table();
        Table* taken = S.newTable();
        for (size_t i = 1; products && i <= products->length(); ++i) {
            Value p = products->rawgeti(static_cast<int64_t>(i));
            Value name = p.isTable() ? p.table()->get("name"_key) : Value();
            if (order->call("addProduct"_key, name).first().truthy()) {
                taken->append(p);
                names->append(name);
            }
        }
        if (taken->length() > 0)
            tray->call("removeProductsToTarget"_key, Value(taken), Value(group));
    } else if (Value name = vm::arg(a, 2); name.isString()) {
        if (order->call("addProduct"_key, name).first().truthy()) names->append(name);
    }
    if (names->length() == 0) return Values(Value(false));
    Table* level = levelOf(S);
    if (level && level->get("onDeliver"_key).isFunction())
        level->call("onDeliver"_key, Value(order), Value(names), Value(group));
    if (stepDone(S, order) && wantsProducts(S, group)) finishStep(S, group, order);
    return Values(Value(true));
}

void registerOrder(Engine& e) {
    Table* oc = registerEngineClass(e, "Order", "ScriptObject");
    defineMethod(oc, "countProduct", [](State& S, Args a) {
        Table* order = vm::arg(a, 0).table();
        if (!order) S.error("countProduct must be called on an order");
        return Values(Value(remaining(S, order, vm::arg(a, 1))));
    });
    defineMethod(oc, "addProduct", [](State& S, Args a) {
        Table* order = vm::arg(a, 0).table();
        if (!order) S.error("addProduct must be called on an order");
        Value name = vm::arg(a, 1);
        if (remaining(S, order, name) <= 0) return Values(Value(false));
        int64_t cur = static_cast<int64_t>(order->get("currentStep"_key).numberOr(1));
        listAt(S, order->get("delivered"_key).table(), cur)->append(name);
        order->get("allDeliveredProductNames"_key).table()->append(name);
        return Values(Value(true));
    });
    defineMethod(oc, "isComplete", [](State& S, Args a) {
        Table* order = vm::arg(a, 0).table();
        if (!order) S.error("isComplete must be called on an order");
        Table* steps = order->get("steps"_key).table();
        double cur = order->get("currentStep"_key).numberOr(1);
        bool last = !steps || cur >= static_cast<double>(steps->length());
        return Values(Value(last && stepDone(S, order)));
    });
}

void registerChairsAndCounter(Engine& e) {
    Table* chair = registerEngineClass(e, "Chair", "Sprite");
    auto chairArg = [](State& S, Args a, const char* op) {
        Table* self = vm::arg(a, 0).table();
        chairOf(S, self, op);
        return self;
    };
    defineMethod(chair, "getOccupant", [chairArg](State& S, Args a) {
        Value who = chairArg(S, a, "getOccupant")->rawget("occupant"_key);
        return Values(gone(who.table()) ? Value() : who);
    });
    // Puts the character on the chair, at the chair's place, and makes the chair's table its
    // `station` (it leaves any chair it sat on before); nil frees the chair.
    defineMethod(chair, "place", [chairArg](State& S, Args a) {
        Table* self = chairArg(S, a, "place");
        Value who = vm::arg(a, 1);
        if (!who.isNil() && !nodeOf(who)) S.error("place needs a character");
        Table* table = self->rawget("table"_key).table();
        if (Node* n = nodeOf(who)) {
            unseat(S, who.table());
            Node* at = nodeOf(self);
            n->x = at->x;
            n->y = at->y;
            if (table) who.table()->set("station"_key, Value(table));
            engineOf(S).record("station", recordName(who) + " sits on " + recordName(Value(self)));
        } else if (Table* was = self->rawget("occupant"_key).table()) {
            if (table && was->get("station"_key).table() == table) was->set("station"_key, Value());
        }
        seatOn(self, who);
        return Values();
    });
    // The one seated moves with the chair; the frame runs this as the engine's own code.
    defineMethod(chair, "tick", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        followChair(self, chairOf(S, self, "tick"));
        return Values();
    });
    tickNatively(e, chair->rawget("tick"_key), chairFrame);
    Table* counter = registerEngineClass(e, "Counter", "Object");
    defineMethod(counter, "setBagsInactive", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!nodeOf(self)) S.error("setBagsInactive must be called on a counter");
        engineOf(S).record("counter", recordName(Value(self)) + " bags inactive");
        return Values();
    });
}

// The first product on the tray that the level counts as a reservation product.
Table* reservationProduct(Table* level, Table* tray) {
    Table* products = tray->get("products"_key).table();
    for (size_t i = 1; products && i <= products->length(); ++i) {
        Value p = products->rawgeti(static_cast<int64_t>(i));
        if (p.isTable() && level->hook("isReservationProduct"_key, p).first().truthy())
            return p.table();
    }
    return nullptr;
}

// A coin thrown by `thrower` flies from (`origX`, `origY`) to the target in an arc `height` ×
// the distance high over `duration` ms (400 without one), then goes.
void coinFlight(State& S, Table* thrower, Table* target, Table* params) {
    double x0 = params ? params->get("origX"_key).numberOr(0) : 0;
    double y0 = params ? params->get("origY"_key).numberOr(0) : 0;
    double ms = params ? params->get("duration"_key).numberOr(400) : 400;
    double rise = params ? params->get("height"_key).numberOr(0.5) : 0.5;
    double x1 = x0, y1 = y0;
    if (Node* n = nodeOf(target)) {
        x1 = n->x;
        y1 = n->y;
    } else if (target) {
        x1 = target->get("x"_key).numberOr(x0);
        y1 = target->get("y"_key).numberOr(y0);
    }
    Engine& e = engineOf(S);
    Table* level = levelOf(S);
    Table* layer = level ? level->get("topLayer"_key).table() : nullptr;
    Table* coin = e.create(
        vm::tableOf(S, {{"class", "Sprite"}, {"name", "coin"}, {"x", x0}, {"y", y0}}), layer);
    double top = std::min(y0, y1) - rise * std::hypot(x1 - x0, y1 - y0);
    Table* up = vm::tableOf(S, {{"x", (x0 + x1) / 2}, {"y", top}, {"duration", ms / 2}});
    Table* down = vm::tableOf(S, {{"x", x1}, {"y", y1}, {"duration", ms / 2}, {"remove", true}});
    coin->call("animate"_key, Value(up), Value(down));
    Value sound = params ? params->get("coinSound"_key) : Value();
    e.record("coin",
             recordName(Value(thrower)) + " to " +
                 (target ? recordName(Value(target)) : std::string("-")) + " " +
                 State::numberToString(ms) + " ms" +
                 (params && params->get("useTail"_key).truthy() ? " tail" : "") +
                 (sound.isNumber() ? " sound " + State::numberToString(sound.number()) : ""));
}

void registerTableOperations(Engine& e) {
    Table* tc = engine::getClass(e.state, "Table");
    if (!tc) e.state.error("Table must be registered before the customer groups");
    defineMethod(tc, "native_onLevelInitialized", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        if (!nodeOf(table)) S.error("onLevelInitialized must be called on a table");
        chairsOf(S, table);
        return Values();
    });
    defineMethod(tc, "getChair", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        if (!nodeOf(table)) S.error("getChair must be called on a table");
        Value i = vm::arg(a, 1);
        if (!i.isNumber()) S.error("getChair needs a chair number");
        return Values(chairsOf(S, table)->rawgeti(static_cast<int64_t>(i.number())));
    });
    // A character set down on the table takes its first free chair; false when every chair
    // is taken.
    defineMethod(tc, "onObjectDrop", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        Table* who = vm::arg(a, 1).table();
        if (!nodeOf(table) || !nodeOf(who)) S.error("onObjectDrop needs a table and a character");
        Table* chairs = chairsOf(S, table);
        for (size_t i = 1; i <= chairs->length(); ++i) {
            Table* chair = chairs->rawgeti(static_cast<int64_t>(i)).table();
            if (!chair || !chair->call("getOccupant"_key).first().isNil()) continue;
            chair->call("place"_key, Value(who));
            return Values(Value(true));
        }
        return Values(Value(false));
    });
    // The character gets up from its chair here and is no longer at the station.
    defineMethod(tc, "leave", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        Table* who = vm::arg(a, 1).table();
        if (!nodeOf(table)) S.error("leave must be called on a table");
        if (who && who->get("station"_key).table() == table && unseat(S, who))
            engineOf(S).record("station",
                               recordName(Value(who)) + " leaves " + recordName(Value(table)));
        return Values();
    });
    // Everyone seated at the table gets up where they sit.
    defineMethod(tc, "standUp", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        if (!nodeOf(table)) S.error("standUp must be called on a table");
        Table* chairs = chairsOf(S, table);
        for (size_t i = 1; i <= chairs->length(); ++i) {
            Table* chair = chairs->rawgeti(static_cast<int64_t>(i)).table();
            Table* who = chair ? chair->rawget("occupant"_key).table() : nullptr;
            if (!who) continue;
            seatOn(chair, Value());
            if (who->get("station"_key).table() == table) who->set("station"_key, Value());
            engineOf(S).record(
                "station", recordName(Value(who)) + " stands up from " + recordName(Value(table)));
        }
        return Values();
    });
    defineMethod(tc, "setPlateState", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        Value state = vm::arg(a, 1);
        if (!nodeOf(table) || !state.isString()) S.error("setPlateState needs a table and a state");
        setPlateState(S, table, std::string(state.str()).c_str());
        return Values();
    });
    // A finished work on the table: a dirty table gets clean; a waiting group takes what the
    // worker carries.
    auto finish = [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        if (!nodeOf(table)) S.error("onWorkFinish must be called on a table");
        if (Table* obj = engine::getClass(S, "Object"_key)) {
            Value base = obj->rawget("native_onWorkFinish"_key);
            if (base.isFunction()) S.call(base, {a.begin(), a.end()});
        }
        if (vm::arg(a, 2).isFalse()) return Values();
        std::string plate = text(table->get("plateState"_key));
        Table* group = table->get("group"_key).table();
        if (plate == "dirty") {
            setPlateState(S, table, "empty");
            return Values();
        }
        Table* task = vm::arg(a, 1).table();
        Value actor = task ? task->get("actor"_key) : Value();
        if (!actor.isTable()) actor = S.global("hero"_key);
        Table* level = levelOf(S);
        Table* tray = level ? level->call("getTray"_key, actor).first().table() : nullptr;
        if (!tray) return Values();
        if (group && !gone(group)) {
            group->call("deliverProductsFromTray"_key, Value(tray));
        } else if (!group && openTo(table, Value()) && !table->get("hasReservation"_key).truthy()) {
            // A reservation product carried to a free table is parked there for the reserved
            // group.
            if (Table* product = reservationProduct(level, tray))
                table->hook("makeReservationWith"_key, Value(tray), Value(product));
        }
        return Values();
    };
    defineMethod(tc, "onWorkFinish", finish);
    tc->rawset("native_onWorkFinish"_key, tc->rawget("onWorkFinish"_key));
    // The same coin flight as a group's, from the table, for a throw nobody makes.
    defineMethod(tc, "doCoinAnimation", [](State& S, Args a) {
        Table* table = vm::arg(a, 0).table();
        if (!nodeOf(table)) S.error("doCoinAnimation must be called on a table");
        coinFlight(S, table, vm::arg(a, 1).table(), vm::arg(a, 2).table());
        return Values();
    });
}

// ---- what stations use of their group ----

std::string stepsText(Table* group) {
    return recordName(Value(group)) + " " +
           State::numberToString(group->get("stepsDone"_key).numberOr(0)) + "/" +
           State::numberToString(group->get("numberOfSteps"_key).numberOr(0));
}

// The display of the order and the hearts above the group: a sprite of the group, made when
// first asked for, above its main patient.
Table* overheadOf(State& S, Table* group) {
    if (Table* made = group->rawget("__overhead"_key).table(); made && !gone(made)) return made;
    Table* main = group->get("main"_key).table();
    Node* at = nodeOf(main);
    double height = main ? main->get("height"_key).numberOr(0) : 0;
    if (height <= 0) height = 150;
    Table* overhead = engineOf(S).create(vm::tableOf(S, {{"class", "Sprite"},
                                                         {"name", "overhead"},
                                                         {"x", at ? at->x : 0.0},
                                                         {"y", (at ? at->y : 0.0) - height},
                                                         {"height", 100}}),
                                         group);
    group->rawset("__overhead"_key, Value(overhead));
    return overhead;
}

void restartHeart(Table* group) {
    setHeartElapsed(group, 0);
}

void registerStationOperations(Engine& e, Table* cg) {
    State& S = e.state;
    // Treatment steps: how many the station shows, and one more done.
    defineMethod(cg, "setNumberOfSteps", [](State& S, Args a) {
        Table* group = groupArg(S, a, "setNumberOfSteps");
        Value n = vm::arg(a, 1);
        if (!n.isNumber()) S.error("setNumberOfSteps needs a number");
        group->set("numberOfSteps"_key, n);
        group->set("stepsDone"_key, Value(0));
        engineOf(S).record("steps", stepsText(group));
        return Values();
    });
    defineMethod(cg, "completeStep", [](State& S, Args a) {
        Table* group = groupArg(S, a, "completeStep");
        double done = group->get("stepsDone"_key).numberOr(0) + 1;
        Value n = group->get("numberOfSteps"_key);
        if (n.isNumber()) done = std::min(done, n.number());
        group->set("stepsDone"_key, Value(done));
        engineOf(S).record("steps", stepsText(group));
        return Values();
    });
    // The heart now running starts afresh (after a gesture, a cheering product).
    auto reset = [](const char* op) {
        return [op](State& S, Args a) {
            restartHeart(groupArg(S, a, op));
            return Values();
        };
    };
    defineMethod(cg, "resetMoodStep", reset("resetMoodStep"));
    defineMethod(cg, "resetMoodDropTimer", reset("resetMoodDropTimer"));
    defineMethod(cg, "setMoodEverDropped", [](State& S, Args a) {
        groupArg(S, a, "setMoodEverDropped")
            ->set("moodEverDropped"_key, Value(vm::arg(a, 1).truthy()));
        return Values();
    });
    defineMethod(cg, "createFloatingHeart", [](State& S, Args a) {
        Table* group = groupArg(S, a, "createFloatingHeart");
        engineOf(S).record("heart", recordName(Value(group)) + " " +
                                        State::numberToString(group->get("mood"_key).numberOr(0)));
        return Values();
    });
    // The tip shown when a gesture starts, pointing at the gesture's `tipTarget`.
    defineMethod(cg, "doGestureTip", [](State& S, Args a) {
        Table* group = groupArg(S, a, "doGestureTip");
        Value target = group->get("tipTarget"_key);
        engineOf(S).record("tip", recordName(Value(group)) + " gesture" +
                                      (target.isTable() ? " " + recordName(target) : ""));
        return Values();
    });
    defineMethod(cg, "doCleaningAppearance", [](State& S, Args a) {
        engineOf(S).record("look",
                           recordName(Value(groupArg(S, a, "doCleaningAppearance"))) + " cleaning");
        return Values();
    });
    defineMethod(cg, "stopEatingSound", [](State& S, Args a) {
        engineOf(S).record("loop stop",
                           recordName(Value(groupArg(S, a, "stopEatingSound"))) + " eating");
        return Values();
    });
    // Every patient of the group plays the animation.
    defineMethod(cg, "playAnimation", [](State& S, Args a) {
        Table* group = groupArg(S, a, "playAnimation");
        Table* customers = group->get("customers"_key).table();
        for (size_t i = 1; customers && i <= customers->length(); ++i) {
            Table* c = customers->rawgeti(static_cast<int64_t>(i)).table();
            if (!gone(c) && c->get("playAnimation"_key).isFunction())
                c->call("playAnimation"_key, vm::arg(a, 1), vm::arg(a, 2));
        }
        return Values();
    });
    // The suffix of the group's baby: the group's `babyId`, else its main patient's, else "".
    defineMethod(cg, "getBabyId", [](State& S, Args a) {
        Table* group = groupArg(S, a, "getBabyId");
        Value id = group->get("babyId"_key);
        Table* main = group->get("main"_key).table();
        if (!id.isString() && main) id = main->get("babyId"_key);
        return Values(id.isString() ? id : S.str(""));
    });
    defineMethod(cg, "createCoinWithTrail", [](State& S, Args a) {
        coinFlight(S, groupArg(S, a, "createCoinWithTrail"), vm::arg(a, 1).table(),
                   vm::arg(a, 2).table());
        return Values();
    });
    cg->callStatic("setGetter", S.str("overheadObject"),
                   S.fn("CustomerGroup.overheadObject.get", [](State& S, Args a) {
                       return Values(Value(overheadOf(S, groupArg(S, a, "overheadObject"))));
                   }));
    defineMethod(cg, "modifyOverheadPosition", [](State& S, Args a) {
        Table* overhead = overheadOf(S, groupArg(S, a, "modifyOverheadPosition"));
        Table* at = vm::arg(a, 1).table();
        if (!at) S.error("modifyOverheadPosition needs a position");
        Node* n = nodeOf(overhead);
        n->x = at->get("x"_key).numberOr(n->x);
        n->y = at->get("y"_key).numberOr(n->y);
        return Values();
    });
}

}  // namespace

void secondOrder(State& S, Table* group, Value product) {
    if (gone(group) || !product.isString()) S.error("secondOrder needs a group and a product name");
    Table* order = group->get("order"_key).table();
    Table* steps = order ? order->get("steps"_key).table() : nullptr;
    if (!steps) S.error("secondOrder needs a group that has ordered");
    steps->append(Value(vm::listOf(S, {product})));
    order->set("currentStep"_key, Value(static_cast<double>(steps->length())));
    group->rawset("__reorder"_key, Value(true));
    restartHeart(group);
    engineOf(S).record("order", recordName(Value(group)) + " " + std::string(product.str()));
}

double placeRoom(State& S, Value place) {
    Table* level = levelOf(S);
    Table* layer = level ? level->get("gameLayer"_key).table() : nullptr;
    if (!layer) return 0;
    std::vector<double> free;
    double largest = 0;
    bool any = false;
    std::vector<Table*> tables;
    subtreeNodesOf(layer, "Table"_key, tables);
    for (Table* t : tables) {
        if (gone(t)) continue;
        Value own = t->get("place"_key);
        if (own.isString() && !(place.isString() && own.str() == place.str())) continue;
        any = true;
        double seats = std::max(1.0, static_cast<double>(chairsOf(S, t)->length()));
        largest = std::max(largest, seats);
        if (openTo(t, place) && !t->get("hasReservation"_key).truthy()) free.push_back(seats);
    }
    if (!any) {
        // No table serves the place: the room's group sizes for it are the only bound.
        Table* chances = level->get("groupSizeChances"_key).table();
        Value sizes = chances ? chances->index(place) : Value();
        if (!sizes.isTable() && chances) sizes = chances->get("counter"_key);
        double most = 0;
        if (Table* t = sizes.table())
            t->forEach([&](Value k, Value) {
                if (k.isNumber()) most = std::max(most, k.number());
            });
        return most;
    }
    // Groups still looking out for a table of the place will take the largest free ones first.
    size_t looking = 0;
    if (Table* groups = level->get("customerGroups"_key).table()) {
        for (size_t i = 1; i <= groups->length(); ++i) {
            Table* g = groups->rawgeti(static_cast<int64_t>(i)).table();
            if (!g || gone(g) || !(g->get("place"_key) == place)) continue;
            Value st = g->get("state"_key);
            if (st.isNil() || nameOf(st) == "Lookout"_key.in(S)) ++looking;
        }
    }
    std::sort(free.begin(), free.end(), std::greater<>());
    if (free.size() > looking) return free[looking];
    // Every table is taken: with a waiting zone the group waits for one.
    return level->get("waitingZone"_key).isTable() ? largest : 0;
}

void registerCustomerGroupClass(Engine& e) {
    State& S = e.state;
    registerOrder(e);
    registerStateTimer(e);
    registerChairsAndCounter(e);
    registerTableOperations(e);
    Table* cg = registerEngineClass(e, "CustomerGroup", "GameNode");
    defineMethod(cg, "tick", [](State& S, Args a) {
        Table* group = groupArg(S, a, "tick");
        if (!gone(group)) tickGroup(S, group, groupStateOf(group), vm::arg(a, 1).numberOr(0));
        return Values();
    });
    tickNatively(e, cg->rawget("tick"_key), groupFrame);
    defineMethod(cg, "deliverProductsFromTray", deliverProductsFromTray);
    // The end of the meal, or of a station's treatment: the group goes on to pay.
    defineMethod(cg, "onDoneEating", [](State& S, Args a) {
        Table* group = groupArg(S, a, "onDoneEating");
        if (gone(group) || !eatingPhase(S, nameOf(group->get("state"_key)))) return Values();
        group->rawset("__reorder"_key, Value());
        if (asksForCleaning(group, group->get("table"_key).table(), "askCleanToPay")) {
            enterState(S, group, "AskCleanToPay");
        } else if (Table* counter = counterFor(S)) {
            joinQueue(S, group, counter);
        } else {
            enterState(S, group, "Paying");
        }
        return Values();
    });
    defineMethod(cg, "leave", [](State& S, Args a) {
        Table* group = groupArg(S, a, "leave");
        Name s = nameOf(group->get("state"_key));
        if (s != "Leaving"_key.in(S) && s != "Gone"_key.in(S)) enterState(S, group, "Leaving");
        return Values();
    });
    // The checkout's payment, or a station's on the spot: a group waiting to pay (at its table
    // or in the counter queue) or in its treatment pays, plus `bonus`, once, and leaves. Others
    // are not charged.
    defineMethod(cg, "handleCustomerPay", [](State& S, Args a) {
        Table* group = groupArg(S, a, "handleCustomerPay");
        Name s = nameOf(group->get("state"_key));
        bool waiting = s == "Paying"_key.in(S) || s == "InQueueAtCounter"_key.in(S);
        if (gone(group) || (!waiting && !eatingPhase(S, s) && !askingState(S, s)))
            return Values(Value(false));
        if (group->get("paid"_key).isNil()) pay(S, group);
        if (Table* counter = group->get("counter"_key).table(); waiting && counter)
            counter->rawset("__paidAt"_key, Value(static_cast<double>(engineOf(S).now)));
        if (Value bonus = vm::arg(a, 1); bonus.isNumber() && bonus.number() != 0) {
            if (Table* level = levelOf(S)) {
                level->set("score"_key,
                           Value(level->get("score"_key).numberOr(0) + bonus.number()));
                group->set("paid"_key, Value(group->get("paid"_key).numberOr(0) + bonus.number()));
            }
        }
        // A station (or a bed) that charges on the spot sends the group away itself.
        if (waiting) enterState(S, group, "Leaving");
        return Values(Value(true));
    });
    // For the checkout and the stations: the group's state by name, with its entry actions.
    defineMethod(cg, "setState", [](State& S, Args a) {
        Table* group = groupArg(S, a, "setState");
        Value s = vm::arg(a, 1);
        if (!s.isString()) S.error("setState needs a state name");
        enterState(S, group, std::string(s.str()).c_str());
        return Values();
    });
    // Writing `state` enters it as `setState` does: "Leaving" leaves the table at once,
    // "Thinking" thinks and orders, a station's own state holds.
    cg->callStatic("setAccessors", S.str("state"),
                   S.fn("CustomerGroup.state.get",
                        [](State& S, Args a) { return Values(stateOf(groupArg(S, a, "state"))); }),
                   S.fn("CustomerGroup.state.set", [](State& S, Args a) {
                       Table* group = groupArg(S, a, "state");
                       Value s = vm::arg(a, 1);
                       if (!s.isString()) S.error("A customer group's state must be a name");
                       // A group on its way out is not sent out again.
                       Name now = nameOf(stateOf(group));
                       if ((now == "Leaving"_key.in(S) || now == "Gone"_key.in(S)) &&
                           s.string() == "Leaving"_key.in(S))
                           return Values();
                       enterState(S, group, std::string(s.str()).c_str());
                       return Values();
                   }));
    registerStationOperations(e, cg);
}

}  // namespace platform
