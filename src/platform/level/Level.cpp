#include "platform/level/Level.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/level/CustomerGroups.h"
#include "platform/level/Floaters.h"
#include "platform/level/Presentation.h"
#include "platform/level/ProductSources.h"
#include "platform/level/Progression.h"
#include "platform/level/RoomObjects.h"
#include "platform/level/StarScores.h"
#include "platform/level/Stations.h"
#include "platform/level/Story.h"
#include "platform/nodes/Sprites.h"
#include "platform/profile/Player.h"
#include "platform/scenes/Scene.h"
#include "platform/services/Texts.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// The spawn table as the trigger system runs it: each entry waits its `delay` after the entry
// before it has fired, counted on the shift clock.
struct TriggerSchedule : vm::NativeObject {
    struct Entry {
        Table* desc;
        double due;
    };
    std::vector<Entry> entries;
    size_t next = 0;
    double clock = 0;
};

struct LevelRuntime : vm::NativeObject {
    Table* level = nullptr;
    Table* gameLayer = nullptr;
    Table* triggers = nullptr;  // the TriggerSystem object, or null without a spawn table
    ShiftPhase phase = ShiftPhase::Waiting;
    double elapsed = 0;
    std::vector<std::pair<Table*, Table*>> trays;  // actor, its tray
    // Triggers the runtime fires later on the shift clock: a reserved group's arrival.
    struct Later {
        Table* meta;
        double due;
    };
    std::vector<Later> later;
    int reservations = 0;
    bool initialised = false;    // the level's init hooks have run
    Table* hintArrow = nullptr;  // what the hint arrow points at
    // The room in walk order for the arrow, and which of its objects have the question, kept
    // while the tree's shape and the tick stamp stand.
    std::vector<Table*> hintNodes;
    std::vector<size_t> hintAsks;
    uint64_t hintShape = 0, hintStamp = 0;
    int64_t inactivityFrom = -1;  // the press the last inactivity report followed
    // What the frame reads of the level each tick, kept with the tick stamp it was read at (the
    // keys are tracked; 0 while a getter gives one, so it is read afresh each time): the shift's
    // length and the player's quiet time from its `values`, and its event.
    struct Kept {
        Value value;
        uint64_t at = 0;
    };
    Kept duration, inactivity;
    Table* event = nullptr;
    uint64_t eventAt = 0;
};

const vm::Key& kRuntimeKey = "__levelRuntime"_key;

LevelRuntime* runtimeOf(Table* level) {
    if (!level) return nullptr;
    // The level the engine built finds its runtime on its native part; another table by its
    // field.
    Node* n = nodeOf(level);
    Table* holder = n && n->levelRuntime ? n->levelRuntime : level->rawget(kRuntimeKey).table();
    return holder ? holder->nativeAs<LevelRuntime>() : nullptr;
}

LevelRuntime& runtimeArg(State& S, Args a, const char* op) {
    LevelRuntime* rt = runtimeOf(vm::arg(a, 0).table());
    if (!rt) S.error(std::string(op) + " must be called on a level the engine built");
    return *rt;
}

bool classIsOrDerives(Table* cls, Table* base) {
    if (!cls || !base || !cls->binding()) return false;
    const auto& chain = cls->binding()->chain;
    return std::find(chain.begin(), chain.end(), base) != chain.end();
}

// Calls a hook of the level that the driver owns, recording its name so that the order of the
// level's life can be read back.
Values driveHook(Engine& e, Table* level, const char* name) {
    if (!level->get(name).isFunction()) return {};
    e.record("hook", name);
    return level->call(name);
}

Table* eventOf(State& S, Table* level) {
    Table* ev = level->get("event"_key).table();
    return ev ? ev : S.global("event"_key).table();
}

// The level's event for its frame: kept while no "event" was written and no class changed.
Table* eventOf(State& S, LevelRuntime& rt) {
    if (rt.eventAt == tickStamp(S)) return rt.event;
    S.track("event"_key.in(S));
    rt.event = eventOf(S, rt.level);
    rt.eventAt = byGetter(rt.level, "event"_key) ? 0 : tickStamp(S);
    return rt.event;
}

// One of the level's `values` (nil without it), kept the same way.
Value levelValue(State& S, LevelRuntime& rt, const vm::Key& key, LevelRuntime::Kept& kept) {
    if (kept.at == tickStamp(S)) return kept.value;
    S.track("values"_key.in(S));
    S.track(key.in(S));
    Table* values = rt.level->get("values"_key).table();
    kept.value = values ? values->get(key) : Value();
    bool live = byGetter(rt.level, "values"_key) || (values && byGetter(values, key));
    kept.at = live ? 0 : tickStamp(S);
    return kept.value;
}

Value shiftDuration(State& S, LevelRuntime& rt) {
    return levelValue(S, rt, "shiftDuration"_key, rt.duration);
}

// A flag of the level written only when it changes: a write of the value its own field holds
// already would change nothing.
void setFlag(Table* level, const vm::Key& key, bool on) {
    if (Value now = level->rawget(key); now.isBool() && now.truthy() == on) return;
    level->set(key, Value(on));
}

bool dayWon(Table* level) {
    if (!level->get("isGamePlayLevel"_key).truthy()) return true;
    return level->get("score"_key).numberOr(0) >= level->get("star1Score"_key).numberOr(0);
}

// The flags the events read every tick: the shift's clock has closed it, it has finished, and
// the share of its clock that has run.
void updateShiftFlags(LevelRuntime& rt) {
    bool over = rt.phase == ShiftPhase::Finishing || rt.phase == ShiftPhase::Closed;
    setFlag(rt.level, "isShiftClosed"_key, over);
    setFlag(rt.level, "hasShiftFinished"_key, rt.phase == ShiftPhase::Closed);
    Value duration = shiftDuration(rt.level->state(), rt);
    double frac = 0;
    if (over) {
        frac = 1;
    } else if (duration.isNumber() && duration.number() > 0) {
        frac = rt.elapsed / duration.number();
    }
    rt.level->set("elapsedTimeFraction"_key, Value(frac));
}

void closeLevel(Engine& e, LevelRuntime& rt, const char* how) {
    if (rt.phase == ShiftPhase::Closed) return;
    rt.phase = ShiftPhase::Closed;
    updateShiftFlags(rt);
    e.record("shift", how);
    bool won = dayWon(rt.level);
    e.record("shift", won ? "won" : "lost");
    recordStars(e, rt.level);
    if (won) driveHook(e, rt.level, "onWinFinishDay");
    driveHook(e, rt.level, "onLevelEnd");
    e.record("shift", "end");
}

void startShift(Engine& e, LevelRuntime& rt) {
    // A shift starts once: a second "startShift" (or one after the end) changes nothing.
    if (rt.phase != ShiftPhase::Waiting) {
        e.record("shift", "start ignored");
        return;
    }
    rt.phase = ShiftPhase::Running;
    rt.elapsed = 0;
    // Set while the shift's clock runs: trees and others count their time only then.
    rt.level->set("needsToAddLevelTime"_key, Value(true));
    updateShiftFlags(rt);
    driveHook(e, rt.level, "onShiftStartBegin");
    if (rt.level->get("onShiftStartEnd"_key).isFunction()) {
        driveHook(e, rt.level, "onShiftStartEnd");
    } else {
        // Without the game layer's hook the engine's own end of the shift start still runs.
        Value own = rt.level->get("OnShiftStartEnd"_key);
        if (own.isFunction()) own.function()->call({Value(rt.level)});
    }
    if (Table* ev = eventOf(e.state, rt.level)) ev->hook("onShiftStart"_key);
}

void finishShift(Engine& e, LevelRuntime& rt) {
    if (rt.phase != ShiftPhase::Running) {
        e.record("shift", "finish ignored");
        return;
    }
    rt.phase = ShiftPhase::Finishing;
    rt.level->set("needsToAddLevelTime"_key, Value(false));
    updateShiftFlags(rt);
    e.record("shift", "finish");
    if (Table* ev = eventOf(e.state, rt.level)) ev->hook("onShiftFinishStart"_key);
    Value root = driveHook(e, rt.level, "createPostShiftAnimation").first();
    // Without a chain nothing would ever close the level.
    if (!root.isTable() && rt.phase == ShiftPhase::Finishing) closeLevel(e, rt, "pendingFinish");
}

// One line for the record: the request's id, then its other fields by key.
std::string requestText(State& S, Table* req) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string id;
    req->forEach([&](Value k, Value v) {
        std::string key = S.toString(k);
        if (key == "id") {
            id = S.toString(v);
            return;
        }
        fields.emplace_back(key, v.isTable() ? engine::oneLineText(S, v) : S.toString(v));
    });
    std::sort(fields.begin(), fields.end());
    std::string out = id;
    for (const auto& [k, v] : fields)
        out += (out.empty() ? "" : " ") + k + "=" + v;
    return out;
}

void fireMeta(Engine& e, LevelRuntime& rt, Value name, Table* meta);

void fireEntry(Engine& e, LevelRuntime& rt, Table* entry) {
    State& S = e.state;
    Value name = entry->rawget("trigger"_key);
    if (!name.isString()) {
        e.log("trigger system: an entry without a trigger name is skipped");
        return;
    }
    // Handlers write into their meta ("spawn" merges its params, spawning marks customers), so
    // each firing gets its own copy and the level description stays as it was.
    fireMeta(e, rt, name, engine::copy(S, Value(entry), engine::kAllLevels));
}

void fireMeta(Engine& e, LevelRuntime& rt, Value name, Table* meta) {
    Value veto = rt.level->hook("shouldCreateTrigger"_key, name, Value(meta)).first();
    if (veto.isFalse()) {
        e.record("trigger", "vetoed " + std::string(name.str()));
        return;
    }
    // The chain is the game layer's; a level without it gets the trigger handled directly.
    if (rt.level->get("fireTrigger"_key).isFunction()) {
        rt.level->call("fireTrigger"_key, name, Value(meta));
    } else {
        rt.level->hook("handleTrigger"_key, name, Value(meta));
    }
}

void tickTriggers(Engine& e, LevelRuntime& rt, double ms) {
    if (rt.triggers) {
        auto* s = rt.triggers->nativeAs<TriggerSchedule>();
        s->clock += ms;
        while (rt.phase == ShiftPhase::Running && s->next < s->entries.size() &&
               s->entries[s->next].due <= s->clock) {
            fireEntry(e, rt, s->entries[s->next++].desc);
        }
    }
    for (size_t i = 0; rt.phase == ShiftPhase::Running && i < rt.later.size();) {
        if (rt.later[i].due > rt.elapsed) {
            ++i;
            continue;
        }
        Table* meta = rt.later[i].meta;
        rt.later.erase(rt.later.begin() + static_cast<std::ptrdiff_t>(i));
        fireMeta(e, rt, meta->rawget("trigger"_key), meta);
    }
}

constexpr double kRingMs = 8000;      // a reservation call rings this long unless told
constexpr double kArrivalMs = 12000;  // and the reserved group comes this long after the ring

// A reservation from the spawn table ({trigger = "reservation", size, ringDuration,
// arrivalDelay, place, ...}): the phone rings with a new clock for it, and `arrivalDelay` ms
// later the reserved group's spawn fires with that clock, so it comes only if the call was
// answered. The entry's other keys go to the spawn.
void createReservation(Engine& e, LevelRuntime& rt, Table* meta) {
    State& S = e.state;
    double size = meta ? meta->get("size"_key).numberOr(1) : 1;
    double ring = meta ? meta->get("ringDuration"_key).numberOr(kRingMs) : kRingMs;
    double arrival = meta ? meta->get("arrivalDelay"_key).numberOr(kArrivalMs) : kArrivalMs;
    Table* clock =
        e.create(vm::tableOf(S, {{"class", "SpriteExt"},
                                 {"name", "reservationClock" + std::to_string(++rt.reservations)},
                                 {"alpha", 0}}),
                 rt.gameLayer);
    Table* spawn = S.newTable();
    if (meta) {
        meta->forEach([&](Value k, Value v) {
            for (const char* skip : {"trigger", "delay", "ringDuration", "arrivalDelay"})
                if (k.isString() && k.str() == skip) return;
            spawn->rawset(k, v);
        });
    }
    spawn->rawset("trigger"_key, S.str("spawn"));
    if (spawn->rawget("place"_key).isNil()) spawn->rawset("place"_key, S.str("table"));
    spawn->rawset("size"_key, Value(size));
    spawn->rawset("clockSprite"_key, Value(clock));
    e.record("trigger", "reservation size " + State::numberToString(size) + " arrives in " +
                            State::numberToString(arrival));
    rt.level->hook("onReservationCreated"_key, Value(size), Value(clock), Value(ring));
    rt.later.push_back({spawn, rt.elapsed + arrival});
}

Table* buildTriggerSystem(Engine& e, Table* level) {
    State& S = e.state;
    Table* spec = level->get("trigger"_key).table();
    Value list = level->get("triggers"_key);
    if (!list.isTable() && spec) list = spec->get("triggers"_key);
    if (!list.isTable()) return nullptr;

    Table* base = engine::getClass(S, "TriggerSystem"_key);
    Table* cls = base;
    if (spec && spec->rawget("class"_key).isString()) {
        Table* named = engine::getClass(S, spec->rawget("class"_key).str());
        if (classIsOrDerives(named, base)) cls = named;
    }
    Table* ts = S.newTable();
    ts->setMeta(cls);
    auto sched = std::make_unique<TriggerSchedule>();
    TriggerSchedule* s = sched.get();
    ts->setNative(std::move(sched));
    ts->rawset("__native"_key, Value::native(s));
    Table* desc = S.newTable();
    if (spec) spec->forEach([&](Value k, Value v) { desc->rawset(k, v); });
    desc->rawset("triggers"_key, list);
    ts->call("init"_key, Value(desc));

    double due = 0;
    Table* entries = list.table();
    for (size_t i = 1; i <= entries->length(); ++i) {
        Table* entry = entries->rawgeti(static_cast<int64_t>(i)).table();
        if (!entry) continue;
        due += std::max(0.0, entry->get("delay"_key).numberOr(0));
        s->entries.push_back({entry, due});
    }
    return ts;
}

void tickNodes(State& S, LevelRuntime& rt, double ms) {
    Node* n = nodeOf(rt.level);
    if (!n) return;
    Table* ev = eventOf(S, rt);
    const TickList& ticks = gatherTicks(S, *n, ev, [&](std::vector<Table*>& nodes) {
        subtreeNodes(rt.level, nodes);
        if (ev && std::find(nodes.begin(), nodes.end(), ev) == nodes.end()) nodes.push_back(ev);
    });
    runTicks(S, ticks, ms);
}

Table* requireTable(State& S, Value v, const char* what) {
    if (!v.isTable()) S.error(std::string(what) + " must be a table");
    return v.table();
}

void registerLevel(Engine& e) {
    State& S = e.state;
    Table* lv = registerEngineClass(e, "Level", "GameNode");

    defineMethod(lv, "add", [](State& S, Args a) {
        LevelRuntime& rt = runtimeArg(S, a, "add");
        Table* desc = requireTable(S, vm::arg(a, 1), "the descriptor given to add");
        Table* made = engineOf(S).create(desc, rt.gameLayer);
        // A table added during play joins the level's tables.
        if (engine::derivesFrom(Value(made), "Table"_key)) {
            if (Table* tables = a[0].table()->get("tables"_key).table())
                tables->append(Value(made));
        }
        // A source that comes into an initialised level takes its `initialState` at once, as
        // the level's own took theirs when the products were initialised.
        if (Value initial = made->get("initialState"_key);
            rt.initialised && initial.isString() &&
            engine::derivesFrom(Value(made), "IngredientButton"_key) &&
            made->get("state"_key).isNil())
            made->call("setIngredientState"_key, initial, Value(false));
        return Values(Value(made));
    });
    defineMethod(lv, "getSpriteExt", [](State& S, Args a) {
        runtimeArg(S, a, "getSpriteExt");
        Value name = vm::arg(a, 1);
        if (!name.isString()) return Values();
        return Values(Value(findByName(a[0].table(), name.str())));
    });
    defineMethod(lv, "getObject", [](State& S, Args a) {
        LevelRuntime& rt = runtimeArg(S, a, "getObject");
        Value name = vm::arg(a, 1);
        if (!name.isString()) return Values();
        return Values(Value(findByName(rt.gameLayer, name.str())));
    });
    // A point drawn inside the room's mask of that name: the level's `masks` give each one as a
    // box {x, y, width, height} in room pixels. None for a name the room has no mask of.
    defineMethod(lv, "getPointInMask", [](State& S, Args a) {
        runtimeArg(S, a, "getPointInMask");
        Table* masks = a[0].table()->get("masks"_key).table();
        Value name = vm::arg(a, 1);
        Table* box = masks && name.isString() ? masks->index(name).table() : nullptr;
        if (!box) return Values();
        double x = box->get("x"_key).numberOr(0), y = box->get("y"_key).numberOr(0);
        double w = box->get("width"_key).numberOr(0), h = box->get("height"_key).numberOr(0);
        double px = x + S.random().real() * w, py = y + S.random().real() * h;
        return Values(Value(vm::tableOf(S, {{"x", px}, {"y", py}})));
    });
    // The level's objects (nodes of the game layer that are objects), in scene order, so a walk
    // over them goes the same way every run.
    defineMethod(lv, "getObjects", [](State& S, Args a) {
        LevelRuntime& rt = runtimeArg(S, a, "getObjects");
        std::vector<Table*> objects;
        subtreeNodesOf(rt.gameLayer, "Object"_key, objects);
        Table* out = S.newTable();
        for (Table* n : objects)
            if (!n->rawget("__deleted"_key).truthy()) out->append(Value(n));
        return Values(Value(out));
    });
    // A character by itself or by name (names the level resolves, "hero" among them), none for
    // anything else.
    defineMethod(lv, "getCharacter", [](State& S, Args a) {
        runtimeArg(S, a, "getCharacter");
        Value who = vm::arg(a, 1);
        if (who.isString()) who = engineOf(S).resolveSprite(who);
        Table* t = who.table();
        if (!nodeOf(t) || t->rawget("__deleted"_key).truthy() ||
            !engine::derivesFrom(who, "Character"_key))
            return Values();
        return Values(who);
    });
    defineMethod(lv, "getTray", [](State& S, Args a) {
        LevelRuntime& rt = runtimeArg(S, a, "getTray");
        Table* actor = vm::arg(a, 1).table();
        for (auto& [owner, tray] : rt.trays) {
            if (owner == actor && !tray->rawget("__deleted"_key).truthy())
                return Values(Value(tray));
        }
        return Values();
    });
    // Rooms by number: the level's `rooms` list (room 0 first); without one, room 0 is the
    // level's own `exits` and `entrances`.
    defineMethod(lv, "getRoom", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Value id = vm::arg(a, 1);
        if (!self || !id.isNumber()) return Values();
        if (Table* rooms = self->get("rooms"_key).table())
            return Values(rooms->rawgeti(static_cast<int64_t>(id.number()) + 1));
        if (id.number() != 0) return Values();
        Table* room = S.newTable();
        Value exits = self->get("exits"_key), entrances = self->get("entrances"_key);
        room->rawset("exits"_key, exits.isTable() ? exits : Value(S.newTable()));
        room->rawset("entrances"_key, entrances.isTable() ? entrances : Value(S.newTable()));
        return Values(Value(room));
    });
    defineMethod(lv, "isPlaying", [](State& S, Args a) {
        return Values(Value(runtimeArg(S, a, "isPlaying").phase == ShiftPhase::Running));
    });
    defineMethod(lv, "shiftStart", [](State& S, Args a) {
        startShift(engineOf(S), runtimeArg(S, a, "shiftStart"));
        return Values();
    });
    defineMethod(lv, "finishShift", [](State& S, Args a) {
        finishShift(engineOf(S), runtimeArg(S, a, "finishShift"));
        return Values();
    });
    defineMethod(lv, "onShiftFinishEnd", [](State& S, Args a) {
        closeLevel(engineOf(S), runtimeArg(S, a, "onShiftFinishEnd"), "finishEnd");
        return Values();
    });
    defineMethod(lv, "shiftPendingFinish", [](State& S, Args a) {
        closeLevel(engineOf(S), runtimeArg(S, a, "shiftPendingFinish"), "pendingFinish");
        return Values();
    });
    // The floater shows its style under the request's fields; its points (`bonusScore`) go to
    // the shift's score here and nowhere else. The answer is what is shown.
    defineMethod(lv, "createFloater", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Table* req = requireTable(S, vm::arg(a, 1), "a floater request");
        Engine& e = engineOf(S);
        e.record("floater", requestText(S, req));
        Table* look = floaterLook(S, req);
        Value points = req->rawget("bonusScore"_key);
        if (std::string shown = floaterText(S, look, points); !shown.empty())
            e.record("shown", "floater " + S.toString(req->rawget("id"_key)) + ": " + shown);
        if (self && points.isNumber() && std::isfinite(points.number()) && points.number() != 0) {
            double score = self->get("score"_key).numberOr(0) + points.number();
            self->set("score"_key, Value(score));
            e.record("score", "floater " + S.toString(req->rawget("id"_key)) + " +" +
                                  State::numberToString(points.number()) + " = " +
                                  State::numberToString(score));
        }
        return Values(Value(look));
    });
    // Each delivered product scores `values.productScore` (10 when unset).
    defineMethod(lv, "onProductsDelivered", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Table* list = vm::arg(a, 2).table();
        if (!self || !list) return Values();
        Table* values = self->get("values"_key).table();
        double each = values ? values->get("productScore"_key).numberOr(10) : 10;
        double gained = each * static_cast<double>(list->length());
        double score = self->get("score"_key).numberOr(0) + gained;
        self->set("score"_key, Value(score));
        engineOf(S).record(
            "score", "+" + State::numberToString(gained) + " = " + State::numberToString(score));
        return Values();
    });
    // The end of a checkout chain: a combo of two or more earns `values.comboScore` (10 when
    // unset) per combo point.
    defineMethod(lv, "onCashRegisterEnd", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Table* groups = vm::arg(a, 2).table();
        double combo = vm::arg(a, 3).numberOr(0);
        if (!self) return Values();
        Table* values = self->get("values"_key).table();
        double each = values ? values->get("comboScore"_key).numberOr(10) : 10;
        double bonus = combo >= 2 ? combo * each : 0;
        double score = self->get("score"_key).numberOr(0) + bonus;
        self->set("score"_key, Value(score));
        self->set("combos"_key, Value(self->get("combos"_key).numberOr(0) + (combo >= 2 ? 1 : 0)));
        self->set("bestCombo"_key, Value(std::max(self->get("bestCombo"_key).numberOr(0), combo)));
        engineOf(S).record("combo", State::numberToString(combo) + " from " +
                                        std::to_string(groups ? groups->length() : 0) +
                                        " groups, +" + State::numberToString(bonus) + " = " +
                                        State::numberToString(score));
        return Values();
    });
    // The engine's own trigger handling, the end of every trigger chain.
    defineMethod(lv, "handleTrigger", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        std::string name = S.toString(vm::arg(a, 1));
        Table* meta = vm::arg(a, 2).table();
        Engine& e = engineOf(S);
        if (name == "nextLevel" && self) {
            self->set("nextLevelRequested"_key, Value(true));
        } else if (name == "reservation") {
            if (LevelRuntime* rt = runtimeOf(self)) createReservation(e, *rt, meta);
            return Values();
        } else if (name == "animation") {
            Value id = meta ? meta->get("name"_key) : Value();
            e.record("trigger", "animation " + S.toString(id));
            if (Table* ts = S.global("taskSystem"_key).table()) ts->hook("createAnimation"_key, id);
            return Values();
        }
        e.record("trigger", name);
        return Values();
    });

    defineMethod(lv, "maxGroupSizeForHandler", [](State& S, Args a) {
        runtimeArg(S, a, "maxGroupSizeForHandler");
        return Values(Value(placeRoom(S, vm::arg(a, 1))));
    });
    // The engine's own release handling, where every chain of wrapped `onMouseUp` handlers ends.
    defineMethod(lv, "onMouseUp", [](State& S, Args a) {
        runtimeArg(S, a, "onMouseUp");
        return Values();
    });
    lv->rawset("native_onMouseUp"_key, lv->rawget("onMouseUp"_key));

    // The level's values (its `startMood` among them) take the upgrades as an object's do.
    Table* object = engine::getClass(S, "Object"_key);
    for (const char* op : {"calcValue", "calcValueI"})
        lv->rawset(op, object->rawget(op));
    registerStory(e, lv);
    registerPresentation(e, lv);

    Table* pim = registerEngineClass(e, "PimLevel", "Level");
    // Called as a class function with the level: the gameplay part of the shift begins.
    pim->rawset("OnShiftStartEnd"_key, S.fn("PimLevel.OnShiftStartEnd", [](State& S, Args a) {
        runtimeArg(S, a, "OnShiftStartEnd");
        engineOf(S).record("shift", "start");
        return Values();
    }));
    defineMethod(pim, "onInitialized", [](State& S, Args a) {
        runtimeArg(S, a, "onInitialized");
        engineOf(S).record("level", "onInitialized");
        return Values();
    });
    pim->rawset("native_onInitialized"_key, pim->rawget("onInitialized"_key));
    registerRoomObjects(e, lv, pim);
}

void registerLevelHelpers(Engine& e) {
    Table* ts = registerEngineClass(e, "TriggerSystem", "ScriptObject");
    defineMethod(ts, "pendingCount", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        auto* s = self ? self->nativeAs<TriggerSchedule>() : nullptr;
        if (!s) S.error("pendingCount must be called on a trigger system");
        return Values(Value(static_cast<double>(s->entries.size() - s->next)));
    });

    registerTrayClass(e);
    registerProductEffects(e);
    registerChallengeManagerClass(e);
}

}  // namespace

void registerLevelClasses(Engine& e) {
    // The level event and its item objects; the game layer gives them their behaviour.
    registerEngineClass(e, "Event", "ScriptObject");
    registerEngineClass(e, "EventObject", "Object");
    registerLevel(e);
    registerLevelHelpers(e);
    registerStationClasses(e);
    registerFerrisWheel(e);
}

// The level's event from the description's `eventDesc`, once the objects exist so that its
// init may look them up by name; `event` and the level's `event` name it before anything else
// is asked of it. A level without one has no event.
void buildEvent(Engine& e, Table* level, Table* desc) {
    State& S = e.state;
    S.setGlobal("event", Value());
    Table* ed = desc->rawget("eventDesc"_key).table();
    if (!ed) return;
    Table* base = engine::getClass(S, "Event"_key);
    Value cls = ed->rawget("class"_key);
    Table* named = cls.isString() ? engine::getClass(S, cls.str()) : base;
    if (!classIsOrDerives(named, base))
        S.error("The event class '" + S.toString(cls) + "' is not an Event");
    Table* ev = S.newTable();
    ev->setMeta(named);
    level->set("event"_key, Value(ev));
    S.setGlobal("event", Value(ev));
    ev->call("init"_key, Value(engine::copy(S, Value(ed), engine::kAllLevels)));
}

Table* buildLevel(Engine& e, Table* desc) {
    State& S = e.state;
    if (!S.global("player"_key).isTable()) S.setGlobal("player", Value(newPlayer(e)));

    // The description itself is copied onto the level; only the class and name are the
    // engine's.
    // The level values the player bought in the shop stand in the description itself.
    writeLevelValueUpgrades(S, desc);
    Table* base = engine::getClass(S, "PimLevel"_key);
    Table* shallow = S.newTable();
    desc->forEach([&](Value k, Value v) { shallow->rawset(k, v); });
    Value cls = desc->rawget("class"_key);
    Table* named = cls.isString() ? engine::getClass(S, cls.str()) : nullptr;
    shallow->rawset("class"_key, classIsOrDerives(named, base) ? cls : S.str("PimLevel"));
    if (!shallow->rawget("name"_key).isString()) shallow->rawset("name"_key, S.str("level"));

    Table* level = e.create(shallow, newScene(e));
    Table* holder = S.newTable();
    auto runtime = std::make_unique<LevelRuntime>();
    LevelRuntime& rt = *runtime;
    holder->setNative(std::move(runtime));
    level->rawset(kRuntimeKey, Value(holder));
    nodeOf(level)->levelRuntime = holder;
    rt.level = level;
    S.setGlobal("level", Value(level));

    if (level->get("customerGroups"_key).isNil())
        level->set("customerGroups"_key, Value(S.newTable()));
    if (level->get("score"_key).isNil()) level->set("score"_key, Value(0));
    applyStarRow(e, level);
    if (level->get("musicMood"_key).isNil()) level->set("musicMood"_key, S.str(""));
    if (level->get("valueAdders"_key).isNil()) level->set("valueAdders"_key, Value(S.newTable()));
    if (level->get("challengeManager"_key).isNil())
        level->set("challengeManager"_key, Value(newChallengeManager(e)));
    applyLevelChallenge(e, level);

    rt.gameLayer = e.create(vm::tableOf(S, {{"class", "GameNode"}, {"name", "gameLayer"}}), level);
    level->set("gameLayer"_key, Value(rt.gameLayer));
    // Above the room: what flies over it (thrown copies, floaters) goes here.
    Table* top = e.create(
        vm::tableOf(S, {{"class", "GameNode"}, {"name", "topLayer"}, {"floor", 1000}}), level);
    level->set("topLayer"_key, Value(top));
    addPresentationLayers(e, level);

    S.setGlobal("hero", Value());
    if (Table* heroDesc = desc->rawget("hero"_key).table()) {
        Table* d = engine::copy(S, Value(heroDesc), 1);
        if (!d->rawget("class"_key).isString()) d->rawset("class"_key, S.str("PimCharacter"));
        if (!d->rawget("name"_key).isString()) d->rawset("name"_key, S.str("merevinn"));
        Table* hero = e.create(d, rt.gameLayer);
        S.setGlobal("hero", Value(hero));
        level->set("hero"_key, Value(hero));
        // Where the hero stands at the start, unless the description names a place of its own.
        if (!level->get("heroPosition"_key).isTable())
            level->set(
                "heroPosition"_key,
                Value(vm::tableOf(S, {{"x", hero->get("x"_key)}, {"y", hero->get("y"_key)}})));
        Table* tray = e.create(vm::tableOf(S, {{"class", "Tray"}, {"name", "tray"}}), hero);
        rt.trays.emplace_back(hero, tray);
    }

    if (Table* objects = desc->rawget("objects"_key).table()) {
        for (size_t i = 1; i <= objects->length(); ++i) {
            Table* d = objects->rawgeti(static_cast<int64_t>(i)).table();
            if (!d) S.error("level object " + std::to_string(i) + " is not a descriptor");
            try {
                e.create(d, rt.gameLayer);
            } catch (const vm::ScriptError& err) {
                S.error("level object " + std::to_string(i) + " ('" +
                        S.toString(d->rawget("name"_key)) + "'): " + err.what());
            }
        }
    }

    addMouseIcon(e, level);
    buildEvent(e, level, desc);

    // The checkout counters of the room, unless the description lists its own.
    if (!level->get("counters"_key).isTable()) {
        Table* counters = S.newTable();
        for (Table* t = getNext(rt.gameLayer, rt.gameLayer); t; t = getNext(t, rt.gameLayer))
            if (engine::derivesFrom(Value(t), "Counter"_key)) counters->append(Value(t));
        level->set("counters"_key, Value(counters));
    }

    // The room's tables, unless the description lists its own; each gets its chairs now.
    if (!level->get("tables"_key).isTable()) {
        Table* tables = S.newTable();
        for (Table* t = getNext(rt.gameLayer, rt.gameLayer); t; t = getNext(t, rt.gameLayer))
            if (engine::derivesFrom(Value(t), "Table"_key)) tables->append(Value(t));
        level->set("tables"_key, Value(tables));
    }
    if (Table* tables = level->get("tables"_key).table()) {
        for (size_t i = 1; i <= tables->length(); ++i)
            if (Table* t = tables->rawgeti(static_cast<int64_t>(i)).table(); nodeOf(t))
                chairsOf(S, t);
    }

    rt.triggers = buildTriggerSystem(e, level);
    if (rt.triggers) level->set("triggerSystem"_key, Value(rt.triggers));
    return level;
}

namespace {

// "preShift" through the task system, when the level's cutscenes hold it: its root, or null.
Table* playOpeningCutscene(Engine& e) {
    State& S = e.state;
    Table* ts = S.global("taskSystem"_key).table();
    if (!ts || !ts->get("getAnimationDesc"_key).isFunction() ||
        !ts->get("createAnimation"_key).isFunction())
        return nullptr;
    Value id = S.str("preShift");
    if (!ts->call("getAnimationDesc"_key, id).first().isTable()) return nullptr;
    return ts->call("createAnimation"_key, id).first().table();
}

}  // namespace

void startLevel(Engine& e, Table* level) {
    LevelRuntime* rt = runtimeOf(level);
    if (!rt) e.state.error("startLevel needs a level the engine built");
    for (const char* hook :
         {"preInitializeLevel", "initializeLevel", "onLevelInitialized", "onProductsInitialized"})
        driveHook(e, level, hook);
    rt->initialised = true;
    updateShiftFlags(*rt);
    if (Table* ev = eventOf(e.state, level)) {
        ev->hook("onInitialized"_key);
        ev->hook("setupChallenge"_key);
    }
    // The level's opening cutscene, where its file has one, plays before the shift starts; a
    // level that starts its shift by itself starts it when that cutscene has ended.
    // A story scene never starts its shift, but its start begins with the scene, once, so what
    // the scene sets going there (the intro's rain) runs while it plays.
    if (level->get("autoStartShift"_key).isFalse() && level->get("isGamePlayLevel"_key).isFalse())
        driveHook(e, level, "onShiftStartBegin");
    Table* opening = playOpeningCutscene(e);
    if (level->get("autoStartShift"_key).isFalse()) return;
    if (!opening) {
        startShift(e, *rt);
        return;
    }
    Table* step = vm::tableOf(e.state, {{"class", "CallTask"}});
    step->rawset("func"_key, e.state.fn("startShiftAfterOpening", [level](State& S, Args) {
        LevelRuntime* now = runtimeOf(level);
        if (now && !level->rawget("__deleted"_key).truthy()) startShift(engineOf(S), *now);
        return Values();
    }));
    opening->call("atEnd"_key, Value(step));
}

constexpr double kInactivityMs = 10000;  // unless the level's values give `inactivityTime`

// The hint arrow goes to the first object of the room that asks for it (`needsHintArrow`); it
// moves, or goes, when that answer changes.
bool asksForHintArrow(State& S, Table* t) {
    Value q = t->get("needsHintArrow"_key), self(t);
    return !q.isNil() && engine::isCallable(q) &&
           vm::callValue(S, q, Args(&self, 1)).first().truthy();
}

void tickHintArrow(Engine& e, LevelRuntime& rt) {
    State& S = e.state;
    // Which objects have the question can change only with the tree's shape, a class or a
    // write of the key, so only those are asked while neither moved.
    S.track("needsHintArrow"_key.in(S));
    if (rt.hintShape != treeShape() || rt.hintStamp != tickStamp(S)) {
        rt.hintNodes.clear();
        subtreeNodes(rt.gameLayer, rt.hintNodes);
        rt.hintAsks.clear();
        for (size_t i = 0; i < rt.hintNodes.size(); ++i) {
            Table* t = rt.hintNodes[i];
            // A getter in the object's class gives the question: it is asked every frame.
            if (byGetter(t, "needsHintArrow"_key) || !t->get("needsHintArrow"_key).isNil())
                rt.hintAsks.push_back(i);
        }
        rt.hintShape = treeShape();
        rt.hintStamp = tickStamp(S);
    }
    const std::vector<Table*>& nodes = rt.hintNodes;
    const uint64_t stamp = rt.hintStamp;
    Table* wanted = nullptr;
    size_t next = 0;
    for (size_t at : rt.hintAsks) {
        if (tickStamp(S) != stamp) break;
        next = at + 1;
        if (asksForHintArrow(S, nodes[at])) {
            wanted = nodes[at];
            break;
        }
    }
    // An answer changed who has the question: the rest of the room is asked afresh.
    if (!wanted && tickStamp(S) != stamp) {
        for (size_t i = next; i < nodes.size(); ++i) {
            if (asksForHintArrow(S, nodes[i])) {
                wanted = nodes[i];
                break;
            }
        }
    }
    if (wanted == rt.hintArrow) return;
    rt.hintArrow = wanted;
    e.record("hintArrow", wanted ? recordName(Value(wanted)) : "off");
}

// A player who has not pressed for a while: the event hears it once per quiet spell, with the
// share of the shift that has run.
void tickInactivity(Engine& e, LevelRuntime& rt) {
    double wait =
        levelValue(e.state, rt, "inactivityTime"_key, rt.inactivity).numberOr(kInactivityMs);
    if (rt.inactivityFrom == e.lastInput || static_cast<double>(e.now - e.lastInput) < wait) return;
    rt.inactivityFrom = e.lastInput;
    if (Table* ev = eventOf(e.state, rt.level))
        ev->hook("onInactivity"_key, rt.level->get("elapsedTimeFraction"_key));
}

void tickLevel(Engine& e, Table* level, double ms) {
    LevelRuntime* rt = runtimeOf(level);
    // Nodes tick on after the end (what counts time past the shift still can) until the level
    // is removed.
    if (!rt || level->rawget("__deleted"_key).truthy()) return;
    Value duration = shiftDuration(e.state, *rt);
    // The tick in which the clock runs out is still played, with the shift closed: what checks
    // for the close each tick sees it before the shift's finish begins.
    if (rt->phase == ShiftPhase::Running && duration.isNumber() &&
        rt->elapsed + ms >= duration.number())
        level->set("isShiftClosed"_key, Value(true));
    tickNodes(e.state, *rt, ms);
    // A story's arrows (a tutorial before its shift) point as the shift's do.
    tickHintArrow(e, *rt);
    if (rt->phase != ShiftPhase::Running) return;
    rt->elapsed += ms;
    updateShiftFlags(*rt);
    tickInactivity(e, *rt);
    tickTriggers(e, *rt, ms);
    if (rt->phase == ShiftPhase::Running && duration.isNumber() && rt->elapsed >= duration.number())
        finishShift(e, *rt);
}

ShiftPhase shiftPhase(Table* level) {
    LevelRuntime* rt = runtimeOf(level);
    return rt ? rt->phase : ShiftPhase::Closed;
}

double shiftElapsed(Table* level) {
    LevelRuntime* rt = runtimeOf(level);
    return rt ? rt->elapsed : 0;
}

std::vector<Table*> levelTrays(Table* level) {
    std::vector<Table*> out;
    if (LevelRuntime* rt = runtimeOf(level))
        for (auto& [owner, tray] : rt->trays)
            if (!tray->rawget("__deleted"_key).truthy()) out.push_back(tray);
    return out;
}

}  // namespace platform
