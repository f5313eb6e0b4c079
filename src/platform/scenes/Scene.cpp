#include "platform/scenes/Scene.h"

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

void tickNode(State& S, Table* node, double ms) {
    if (node->rawget("__deleted"_key).truthy()) return;
    // A node's own `onTick` replaces the engine's per-frame `tick`, which it may call itself.
    Value f = node->get("onTick"_key);
    if (!f.isFunction()) {
        f = node->get("tick"_key);
        if (!f.isFunction()) return;
        Table* base = engineOf(S).gameNodeClass;
        if (base && f == base->rawget("tick"_key)) return;
    }
    S.call(f, {Value(node), Value(ms)});
}

void tickScene(Engine& e, double ms) {
    Table* scene = e.scene;
    Node* n = nodeOf(scene);
    if (!n || n->removed) return;
    State& S = e.state;
    tickNode(S, scene, ms);
    // The nodes of this frame, gathered first: a tick may add or remove nodes.
    std::vector<Table*> nodes;
    for (Table* child : n->children) {
        if (engine::derivesFrom(Value(child), "Level"_key)) continue;
        nodes.push_back(child);
        subtreeNodes(child, nodes);
    }
    for (Table* t : nodes)
        tickNode(S, t, ms);
}

}  // namespace platform
