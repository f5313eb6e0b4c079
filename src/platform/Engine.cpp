/*
 * Binds the engine to a script state, builds its objects and advances it by ticks. The constructor
 * stores the engine in `S.host`, where engineOf finds it again, then registers classes, runs the
 * setup scripts and builds the root before the scene and the player. create turns a descriptor
 * table into an object and hangs nodes in the tree; removeNode takes them out at once, while
 * markObsolete queues them for removeObsolete. tick does not empty that queue, so its caller has
 * to.
 */
#include "platform/Engine.h"

#include <cstdio>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/ObjectExtensions.h"
#include "engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/level/Level.h"
#include "platform/nodes/Particles.h"
#include "platform/nodes/Sprites.h"
#include "platform/nodes/Styles.h"
#include "platform/profile/Player.h"
#include "platform/scenes/Cinematic.h"
#include "platform/scenes/MetaScenes.h"
#include "platform/scenes/Minigame.h"
#include "platform/scenes/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/Video.h"
#include "platform/services/Texts.h"

namespace platform {

namespace {

// Native part of engine objects that are not nodes.
struct PlainNative : vm::NativeObject {
    Table* self = nullptr;
};

bool isNodeClass(const std::string& top) {
    return top != "ScriptObject";
}

}  // namespace

// The cast is unchecked, so `S.host` must hold nothing but an Engine.
Engine& engineOf(vm::State& S) {
    if (!S.host) S.error("this script state has no engine");
    return *static_cast<Engine*>(S.host);
}

Engine::Engine(vm::State& S, const EngineOptions& opts) : state(S), options(opts) {
    // Set first, so that whatever the steps below run can already reach the engine through
    // engineOf.
    S.host = this;
    S.seed(opts.seed);
    setPlatformFlags(S, opts.platform);
    engine::openRuntime(S);
    registerScreenServices(S, opts.screen);
    registerTextServices(S);
    registerEngineClasses(*this);
    registerTaskClasses(*this);
    registerLevelClasses(*this);
    registerVideo(*this);
    registerCinematic(*this);
    registerPlayerClasses(*this);
    registerPointerFunctions(*this);
    registerSceneClasses(*this);
    registerMinigame(*this);
    registerSceneManager(*this);
    registerMetaScenes(*this);
    registerOptionChoose(*this);
    engine::openObjectExtensions(S);
    // The engine's own data: the text and button styles and the blueprints of screen covers.
    engine::runModule(S, "script/Setups");
    engine::runModule(S, "script/Blueprints");
    Table* desc = S.newTable();
    desc->rawset("class", S.str("GameNode"));
    desc->rawset("name", S.str("root"));
    // `root_` is still null during this call, so create attaches this one node to nothing. Later
    // nodes without a parent land under it.
    root_ = create(desc, nullptr);
    newScene(*this);
    S.setGlobal("player", Value(newPlayer(*this)));
}

void Engine::record(std::string kind, std::string text) {
    records.push_back({now, std::move(kind), std::move(text)});
}

void Engine::log(const std::string& text) {
    if (options.echoLog) std::fprintf(stderr, "%s\n", text.c_str());
    record("log", text);
}

Table* Engine::create(Table* desc, Table* parent) {
    vm::State& S = state;
    // Read raw, so a class name inherited through the descriptor's class link does not count.
    Value className = desc->rawget("class");
    if (!className.isString()) S.error("A descriptor needs a 'class' naming the class to build");
    Table* cls = engine::getClass(S, className.str());
    if (!cls) S.error("Unknown class '" + std::string(className.str()) + "' in a descriptor");
    std::string top = engine::topMostNativeClassName(S, className);
    Table* obj = S.newTable();
    obj->setMeta(cls);
    if (isNodeClass(top)) {
        auto n = std::make_unique<Node>();
        n->self = obj;
        obj->setNative(std::move(n));
        // Attached before `init` runs, so the initialiser already works on a node that is in the
        // tree.
        if (parent || root_) addChild(parent ? parent : root_, obj);
    } else {
        auto n = std::make_unique<PlainNative>();
        n->self = obj;
        obj->setNative(std::move(n));
    }
    obj->rawset("__native", Value::native(obj->native()));
    applyStyles(S, obj, desc);
    obj->call("init", Value(desc));
    // These steps wait for `init`, which copies the descriptor's fields onto the object.
    if (isNodeClass(top)) {
        sizeFromBaseAnimation(*this, obj);
        runOwnFrames(*this, obj);
        buildEffectChild(*this, obj);
    }
    return obj;
}

void Engine::removeNode(Table* node) {
    Node* n = nodeOf(node);
    // The `removed` check makes a second removal harmless and ends the recursion when companions
    // name each other: removing A calls B, and B's call back to A returns here.
    if (!n || n->removed) return;
    // The whole subtree is listed while its links are intact, before detach and the cancelled
    // animations can change anything.
    std::vector<Table*> subtree{node};
    for (Table* t = getNext(node, node); t; t = getNext(t, node))
        subtree.push_back(t);
    detach(node);
    // Collected first and removed after the loop, when the whole subtree is marked, so a companion
    // inside it is skipped.
    std::vector<Table*> companions;
    for (Table* t : subtree) {
        Node* n = nodeOf(t);
        n->removed = true;
        animator.cancelAllOf(t);
        t->rawset("__deleted", Value(true));
        companions.insert(companions.end(), n->companions.begin(), n->companions.end());
    }
    // What was made beside a node for it (a table's chairs) goes with it.
    for (Table* c : companions)
        removeNode(c);
}

// Only queues the node. Its `obsolete` flag is read later, so clearing the flag before
// removeObsolete runs keeps the node.
void Engine::markObsolete(Table* node) {
    obsolete_.push_back(node);
}

void Engine::removeObsolete() {
    if (obsolete_.empty()) return;
    std::vector<Table*> due;
    // Swapped out because removal may mark further nodes; those go into the emptied list and wait
    // for the next call.
    due.swap(obsolete_);
    for (Table* t : due) {
        Node* n = nodeOf(t);
        if (n && n->obsolete) removeNode(t);
    }
}

Value Engine::resolveSprite(Value name) {
    Value level = state.global("level"_key);
    // The level's answer is final: when it finds nothing, the tree is not searched as well.
    if (Table* l = level.table(); l && l->get("resolveSprite").isFunction()) {
        return l->call("resolveSprite", name).first();
    }
    return name.isString() ? Value(findByName(root_, name.str())) : Value();
}

void Engine::tick(double ms) {
    // The clock moves first, so records made during this tick carry its new time.
    now += static_cast<int64_t>(ms);
    animator.pass(*this, ms);
    tickSprites(*this, ms);
    tickParticles(*this, ms);
    scheduler.update(ms);
    tickPhones(*this, ms);
}

}  // namespace platform
