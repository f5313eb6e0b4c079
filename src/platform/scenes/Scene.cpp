#include "platform/scenes/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/SceneManager.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// Above whatever else the scene holds, so dialogs and covers draw over the level.
constexpr double kDialogLayerFloor = 100000;

Table* sceneArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self) || !engine::derivesFrom(Value(self), "Scene"_key))
        S.error(std::string(op) + " needs a scene as self");
    return self;
}

Table* dialogLayerOf(State& S, Table* scene) {
    Table* layer = scene->get("dialogLayer"_key).table();
    if (!nodeOf(layer)) S.error("The scene has no dialog layer");
    return layer;
}

// A dialog's descriptor: the one given, or the `dialogs` entry a text names.
Table* dialogDescriptor(State& S, Value desc) {
    if (Table* t = desc.table()) return t;
    if (!desc.isString()) S.error("openDialog needs a descriptor or the name of a dialog");
    Table* dialogs = S.global("dialogs"_key).table();
    Table* entry = dialogs ? dialogs->get(desc.str()).table() : nullptr;
    if (!entry) S.error("Unknown dialog '" + std::string(desc.str()) + "' in dialogs");
    return entry;
}

}  // namespace

void registerSceneClasses(Engine& e) {
    Table* sc = registerEngineClass(e, "Scene", "GameNode");
    defineMethod(sc, "getChild", [](State& S, Args a) {
        Table* self = sceneArg(S, a, "getChild");
        Value name = vm::arg(a, 1);
        if (!name.isString()) return Values();
        return Values(Value(findByName(self, name.str())));
    });
    defineMethod(sc, "getDialogLayer", [](State& S, Args a) {
        return Values(Value(dialogLayerOf(S, sceneArg(S, a, "getDialogLayer"))));
    });
    defineMethod(sc, "openDialog", [](State& S, Args a) {
        Table* self = sceneArg(S, a, "openDialog");
        Table* desc = dialogDescriptor(S, vm::arg(a, 1));
        Engine& eng = engineOf(S);
        Table* dialog = eng.create(desc, dialogLayerOf(S, self));
        if (Node* n = nodeOf(dialog); n->name.empty() && vm::arg(a, 1).isString())
            n->name = std::string(a[1].str());
        settleDialog(eng, dialog);
        eng.record("dialog", "open " + recordName(Value(dialog)));
        return Values(Value(dialog));
    });
    // The engine's end of the message-click chain: what nobody in the game layer handled.
    defineMethod(sc, "native_handleCommand", [](State& S, Args a) {
        engineOf(S).record(
            "scene", "command " + S.toString(vm::arg(a, 1)) + " from " + recordName(vm::arg(a, 2)));
        return Values();
    });
    registerEngineClass(e, "GameScene", "Scene");
}

void addDialogLayer(Engine& e, Table* scene) {
    State& S = e.state;
    if (nodeOf(scene->get("dialogLayer"_key).table())) return;
    Table* layer = e.create(
        vm::tableOf(S,
                    {{"class", "GameNode"}, {"name", "dialogLayer"}, {"floor", kDialogLayerFloor}}),
        scene);
    scene->set("dialogLayer"_key, Value(layer));
}

Table* newScene(Engine& e) {
    State& S = e.state;
    if (e.scene) e.removeNode(e.scene);
    e.scene = nullptr;
    Table* scene = e.create(vm::tableOf(S, {{"class", "GameScene"}, {"name", "scene"}}), nullptr);
    addDialogLayer(e, scene);
    e.scene = scene;
    S.setGlobal("scene", Value(scene));
    return scene;
}

namespace {

// A getter for "onTick" or "tick" in the node's class: what it gives is asked every frame.
bool tickByGetter(Table* node) {
    return byGetter(node, "onTick"_key) || byGetter(node, "tick"_key);
}

Value resolveTick(State& S, Table* node) {
    // From the first answer on, a write of either key moves the stamp.
    S.track("onTick"_key.in(S));
    S.track("tick"_key.in(S));
    // A node's own `onTick` replaces the engine's per-frame `tick`, which it may call itself.
    Value f = node->get("onTick"_key);
    if (f.isFunction()) return f;
    f = node->get("tick"_key);
    if (!f.isFunction()) return Value();
    Table* base = engineOf(S).gameNodeClass;
    return base && f == base->rawget("tick"_key) ? Value() : f;
}

// Brings the node's kept answer up to the stamp; false when a getter gives it, so nothing is
// kept (and the getter is not called here).
bool keepTick(State& S, Table* node, Node& n) {
    const uint64_t stamp = tickStamp(S);
    if (n.tickStamp != stamp) {
        n.tickLive = tickByGetter(node);
        n.tickFn = n.tickLive ? Value() : resolveTick(S, node);
        n.tickNative = nullptr;
        if (n.tickFn.isFunction())
            for (const auto& [fn, run] : engineOf(S).nativeTicks)
                if (fn == n.tickFn) n.tickNative = run;
        n.tickStamp = stamp;
    }
    return !n.tickLive;
}

}  // namespace

bool byGetter(Table* t, const vm::Key& key) {
    const vm::ClassBinding* b = t && t->meta() ? t->meta()->binding() : nullptr;
    if (!b) return false;
    // The nodes of a walk share a few classes: an answer is kept for a class and a key while the
    // tick stamp stands (no class, accessor map or binding changed), in the state it was found
    // in.
    struct Kept {
        const vm::ClassBinding* binding = nullptr;
        const vm::String* key = nullptr;
        uint64_t serial = 0, epoch = 0;
        bool answer = false;
    };
    static Kept kept[64];
    State& S = t->state();
    vm::String* k = key.in(*t);
    Kept& slot = kept[(reinterpret_cast<uintptr_t>(b) >> 4 ^ k->hash()) & 63];
    const uint64_t stamp = tickStamp(S);
    if (slot.binding == b && slot.key == k && slot.serial == S.serial() && slot.epoch == stamp)
        return slot.answer;
    bool answer = false;
    for (const Table* g : b->getters) {
        if (!g->rawget(k).isNil()) {
            answer = true;
            break;
        }
    }
    slot = {b, k, S.serial(), stamp, answer};
    return answer;
}

void runOwnTick(State& S, Table* node, Value ms) {
    Node* n = nodeOf(node);
    if (n) {
        if (n->ownTickStamp != tickStamp(S)) {
            // From the first answer on, a write of the key moves the stamp.
            S.track("tick"_key.in(S));
            n->ownTickLive = byGetter(node, "tick"_key);
            Value f = n->ownTickLive ? Value() : node->get("tick"_key);
            Table* base = engineOf(S).gameNodeClass;
            n->ownTick = f.isFunction() && !(base && f == base->rawget("tick"_key)) ? f : Value();
            n->ownTickStamp = tickStamp(S);
        }
        if (!n->ownTickLive) {
            if (n->ownTick.isFunction()) S.call(n->ownTick, {Value(node), ms});
            return;
        }
    }
    node->hook("tick"_key, ms);
}

void tickNatively(Engine& e, Value fn, NativeTick run) {
    e.nativeTicks.emplace_back(fn, run);
}

Value tickFunction(State& S, Table* node) {
    Node* n = nodeOf(node);
    if (n && keepTick(S, node, *n)) return n->tickFn;
    return resolveTick(S, node);
}

void tickNode(State& S, Table* node, double ms) {
    if (node->rawget("__deleted"_key).truthy()) return;
    Value f = tickFunction(S, node);
    if (f.isFunction()) S.call(f, {Value(node), Value(ms)});
}

TickList& ticksOf(Node& root) {
    if (!root.ticks) root.ticks = std::make_unique<TickList>();
    return *root.ticks;
}

void indexTicks(State& S, TickList& list, const void* from) {
    list.tickers.clear();
    for (size_t i = 0; i < list.nodes.size(); ++i) {
        Table* t = list.nodes[i];
        Node* n = nodeOf(t);
        if (n ? !keepTick(S, t, *n) : tickByGetter(t)) {
            list.tickers.push_back({i, Value(), nullptr, t, n});
        } else if (Value f = n ? n->tickFn : resolveTick(S, t); f.isFunction()) {
            list.tickers.push_back({i, f, n ? n->tickNative : nullptr, t, n});
        }
    }
    list.shape = treeShape();
    list.stamp = tickStamp(S);
    list.from = from;
    list.awakeFresh = false;
}

void runTicks(State& S, const TickList& list, double ms) {
    using Ticker = TickList::Ticker;
    const uint64_t stamp = list.stamp;
    bool moved = tickStamp(S) != stamp;
    size_t rest = 0;
    // One ticker at its place: false when it was idle, so nothing ran. Only a tick that ran can
    // move the stamp, so it is looked at after each one that ran.
    auto tick = [&](const Ticker& t) __attribute__((always_inline)) {
        Table* node = t.table;
        if (t.native) {
            // An idle node's tick would do nothing: a look at its node tells.
            const Node& n = *t.node;
            if (n.idleAt == stamp && (!n.idleStill || (n.x == n.idleX && n.y == n.idleY)))
                return false;
            t.native(S, node, ms);
        } else if (t.fn.isNil()) {
            tickNode(S, node, ms);
        } else if (!node->rawget("__deleted"_key).truthy()) {
            S.call(t.fn, {Value(node), Value(ms)});
        }
        if (tickStamp(S) != stamp) {
            moved = true;
            rest = t.at + 1;
        }
        return true;
    };
    if (!moved) {
        if (!list.awakeFresh || list.idles != tickIdlings || list.wakes != tickWakings) {
            list.awake.clear();
            for (const Ticker& t : list.tickers)
                if (!t.native || t.node->idleAt != stamp || t.node->idleStill)
                    list.awake.push_back(&t);
            list.idles = tickIdlings;
            list.wakes = tickWakings;
            list.awakeFresh = true;
        }
        // A node woken in the frame ticks at its place in it: from the waking on, the frame
        // goes on over every ticker.
        const uint64_t wakes = tickWakings;
        const Ticker* from = nullptr;
        for (const Ticker* t : list.awake) {
            if (!tick(*t)) continue;
            if (moved) break;
            if (tickWakings != wakes) {
                from = t + 1;
                break;
            }
        }
        if (from)
            for (const Ticker* end = list.tickers.data() + list.tickers.size(); from != end; ++from)
                if (tick(*from) && moved) break;
    }
    // A tick changed what may tick: the rest of this frame's nodes are asked afresh.
    if (moved)
        for (size_t i = rest; i < list.nodes.size(); ++i)
            tickNode(S, list.nodes[i], ms);
}

void tickScene(Engine& e, double ms) {
    Table* scene = e.scene;
    Node* n = nodeOf(scene);
    if (!n || n->removed) return;
    State& S = e.state;
    tickNode(S, scene, ms);
    // The nodes of this frame, gathered after the scene's own tick (which may add or remove
    // some); the level ticks its own.
    const TickList& ticks = gatherTicks(S, *n, nullptr, [&](std::vector<Table*>& nodes) {
        for (Table* child : n->children) {
            if (engine::derivesFrom(Value(child), "Level"_key)) continue;
            nodes.push_back(child);
            subtreeNodes(child, nodes);
        }
    });
    runTicks(S, ticks, ms);
}

}  // namespace platform
