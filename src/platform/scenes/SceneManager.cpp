/*
 * Adds the scene and dialog classes and the scene functions of `WM` to the engine, and carries out
 * the change from one scene to the next. A name given to `WM.gotoScene` goes through
 * `createScene`, which builds a detached tree from the global `scenes`; `gotoScene` then attaches
 * it, publishes it and lays it out. `WM.setTransition` leaves a descriptor in `WM.__transition`,
 * which the next change takes and clears. The scene on screen is held twice, in `Engine::scene`
 * and in the global `scene`, and both are set together. `registerSceneManager` has to run before a
 * descriptor names one of the classes added here.
 */
#include "platform/scenes/SceneManager.h"

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/Scene.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// Over everything a scene shows, dialogs included.
constexpr double kTransitionFloor = 1e9;
// Behind the children of a scene: where its components stand.
constexpr double kComponentFloor = -1e9;
// The engine's own transition, for a name the registry `scenes` does not hold.
constexpr const char* kDefaultTransition = "defaultTransition";
constexpr double kDefaultTransitionTime = 300;

// Turns argument 0 into the node a method works on. The callers use the result unchecked, so they
// rely on `S.error` not returning here.
Table* selfNode(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " needs an engine node as self");
    return self;
}

// Asks `WM` at each call instead of keeping the number; an answer that is no number counts as
// 2048.
double screenWidth(State& S) {
    return S.call(engine::wm(S)->rawget("getUnitWidth"), {}).first().numberOr(2048);
}

double screenHeight(State& S) {
    return S.call(engine::wm(S)->rawget("getUnitHeight"), {}).first().numberOr(1536);
}

// The transition `WM.setTransition` asked for, kept for the next change of scene.
Table* pendingTransition(State& S) {
    // Null when nothing is pending, which `gotoScene` takes as a change without a transition.
    return engine::wm(S)->rawget("__transition"_key).table();
}

// A list of child descriptors built under `parent`, in order: the first drawn first.
void buildComponents(State& S, Table* parent, Value list) {
    Table* t = list.table();
    if (!t) S.error("'components' must be a list of node descriptors");
    for (size_t i = 1; i <= t->length(); ++i) {
        // Each entry is checked just before it is built, so the children of earlier entries exist
        // already when a later one raises the error.
        Table* d = t->rawgeti(static_cast<int64_t>(i)).table();
        if (!d) S.error("'components' must be a list of node descriptors");
        engineOf(S).create(d, parent);
    }
}

// Installs `components` as a computed property. Reading it makes a new list of the present
// children, so changing that list does not change the node; assigning builds further children and
// takes none away first.
void componentsAccessor(State& S, Table* cls) {
    cls->callStatic("setAccessors", S.str("components"),
                    S.fn("components.get",
                         [](State& S, Args a) {
                             Table* self = selfNode(S, a, "components");
                             Table* list = S.newTable();
                             // The dialog layer is a child as well, added by `createScene` and not
                             // by a descriptor, so it is left out by its name.
                             for (Table* c : nodeOf(self)->children)
                                 if (c->get("name"_key) != Value(S.str("dialogLayer")))
                                     list->append(Value(c));
                             return Values(Value(list));
                         }),
                    S.fn("components.set", [](State& S, Args a) {
                        buildComponents(S, selfNode(S, a, "components"), vm::arg(a, 1));
                        return Values();
                    }));
}

std::string nameOf(Table* node) {
    return recordName(Value(node));
}

// Every button below the dialog knows it.
void tellButtons(State& S, Table* dialog) {
    // The walk starts after the dialog itself, and its second argument keeps it inside the
    // dialog's subtree.
    for (Table* t = getNext(dialog, dialog); t; t = getNext(t, dialog)) {
        if (engine::derivesFrom(Value(t), "Button"_key)) t->set("dialog"_key, Value(dialog));
    }
}

// Buttons that end a dialog by their name, and what the answer is called.
bool endsDialog(std::string_view name) {
    // Names are compared whole and by case: "close" ends a dialog, "Close" or "close2" does not.
    for (std::string_view n : {"close", "button_close", "cancel", "accept", "back", "button_ok",
                               "button_yes", "button_no", "button_continue"})
        if (n == name) return true;
    return false;
}

// Closing twice is harmless to the record and the tree: the second call finds `__deleted` and
// returns. `onButtonClicked` needs this, since the hooks it runs first may have closed the dialog
// themselves.
void closeDialog(State& S, Table* dialog) {
    Engine& e = engineOf(S);
    if (dialog->rawget("__deleted"_key).truthy()) return;
    e.record("dialog", "close " + nameOf(dialog));
    e.removeNode(dialog);
}

// `PimDialog` is registered before the classes that name it as their parent, and takes
// `components` from `Dialog`.
void registerDialogs(Engine& e) {
    State& S = e.state;
    Table* dialog = engine::getClass(S, "Dialog");
    componentsAccessor(S, dialog);
    Table* pd = registerEngineClass(e, "PimDialog", "Dialog");
    defineMethod(pd, "close", [](State& S, Args a) {
        closeDialog(S, selfNode(S, a, "close"));
        return Values();
    });
    // A button that ends the dialog gives its answer to the dialog's `onAnswer` (which its opener
    // may set) and to the scene's `onDialogAnswer`, then closes it; any other goes to the scene.
    defineMethod(pd, "onButtonClicked", [](State& S, Args a) {
        Table* self = selfNode(S, a, "onButtonClicked");
        Table* button = vm::arg(a, 1).table();
        // A click without a button gets the name "-", which ends no dialog, so it goes on to the
        // scene.
        std::string name = button ? nameOf(button) : "-";
        Table* scene = engineOf(S).scene;
        if (!endsDialog(name)) {
            // What the scene's handler returns is handed back unchanged; without a handler the
            // click has no effect.
            if (scene && scene->get("onButtonClicked"_key).isFunction())
                return scene->call("onButtonClicked"_key, Value(button), Value(self));
            return Values();
        }
        engineOf(S).record("dialog", nameOf(self) + " answer " + name);
        // The dialog's own hook runs before the scene's, and both before the removal, so they can
        // still read the dialog's nodes.
        self->hook("onAnswer"_key, S.str(name));
        if (scene) scene->hook("onDialogAnswer"_key, Value(self), S.str(name));
        closeDialog(S, self);
        return Values(Value(true));
    });
    // A second name for the same function: a script that replaces `onButtonClicked` can still call
    // this one.
    pd->rawset("native_onButtonClicked", pd->rawget("onButtonClicked"));
    registerEngineClass(e, "YesNoDialog", "PimDialog");
    registerEngineClass(e, "ShiftClosedDialog", "PimDialog");
    Table* sb = registerEngineClass(e, "SurpriseBoxDialog", "PimDialog");
    defineMethod(sb, "setSurpriseBoxState", [](State& S, Args a) {
        Table* self = selfNode(S, a, "setSurpriseBoxState");
        self->set("surpriseBoxState"_key, vm::arg(a, 1));
        engineOf(S).record("dialog", nameOf(self) + " state " + S.toString(vm::arg(a, 1)));
        return Values();
    });
    registerEngineClass(e, "MemorableMomentInGameDialog", "PimDialog");
    registerEngineClass(e, "MemorableMomentsDialog", "PimDialog");
}

void registerServices(Engine& e) {
    State& S = e.state;
    Table* W = engine::wm(S);
    // Each answers nothing and reaches nothing: the record is what the platform would have done.
    auto service = [&](const char* name, const char* what) {
        // Copied into the function by value, because the function stays in `WM` after
        // `registerServices` has returned. Called as `WM.share("a", "b")`, it records "share a b".
        std::string w(what);
        W->rawset(name, S.fn(std::string("WM.") + name, [w](State& S, Args a) {
            std::string line = w;
            for (size_t i = 0; i < a.size(); ++i)
                line += " " + S.toString(a[i]);
            engineOf(S).record("service", line);
            return Values();
        }));
    };
    service("share", "share");
    service("showGameServices", "game services");
    service("openStore", "store");
    service("trackEvent", "analytics");
}

}  // namespace

// Checks the entry and its class before anything is built, so a wrong name leaves no node behind.
Table* createScene(Engine& e, std::string_view name) {
    State& S = e.state;
    Table* scenes = S.global("scenes"_key).table();
    Table* desc = scenes ? scenes->rawget(name).table() : nullptr;
    if (!desc) S.error("Unknown scene '" + std::string(name) + "' in scenes");
    Value cls = desc->rawget("class"_key);
    Table* c = cls.isString() ? engine::getClass(S, cls.str()) : nullptr;
    bool isScene = false;
    // Climbs from the class itself through `super`, so an entry of class "Scene" passes too. With
    // no class found the loop does not run and the error below follows.
    for (Table* k = c; k && !isScene; k = k->rawget("super"_key).table())
        isScene = k->rawget("className"_key) == Value(S.str("Scene"));
    if (!isScene) S.error("The scene '" + std::string(name) + "' names no scene class");
    Table* scene = e.create(desc, e.root());
    // Built under the root but taken off at once: the scene stays off screen until `gotoScene`
    // attaches it.
    detach(scene);
    // A name from the descriptor is kept on the node, while `sceneName` holds the registry name in
    // either case.
    if (Node* n = nodeOf(scene); n->name.empty()) n->name = std::string(name);
    scene->rawset("sceneName"_key, S.str(name));
    addDialogLayer(e, scene);
    return scene;
}

void layoutTree(Engine& e, Table* node) {
    // The nodes are collected before the first `layout` runs, since a `layout` may add or remove
    // nodes and upset the walk. Nodes added meanwhile wait for a later pass; those deleted
    // meanwhile are skipped below.
    std::vector<Table*> nodes{node};
    for (Table* t = getNext(node, node); t; t = getNext(t, node))
        nodes.push_back(t);
    for (Table* t : nodes) {
        if (!t->rawget("__deleted"_key).truthy() && t->get("layout"_key).isFunction())
            t->call("layout"_key);
    }
    (void)e;
}

// The order matters: cover first, then the old scene out, the new one in and published, and last
// its hook and layout.
void gotoScene(Engine& e, Table* scene) {
    State& S = e.state;
    if (Table* t = pendingTransition(S)) {
        // Cleared before the cover is built, so one `setTransition` serves one change even if
        // building it fails.
        engine::wm(S)->rawset("__transition"_key, Value());
        Table* cover = e.create(t, e.root());
        double time = cover->get("time"_key).numberOr(0);
        cover->set("floor"_key, Value(kTransitionFloor));
        e.record("scene", "transition " + nameOf(cover) + " " + State::numberToString(time));
        cover->set("alpha"_key, Value(1));
        // The old scene goes at once, so the cover starts opaque and fades out over the new one.
        // With the default transition alpha runs from 1 to 0 with a duration of 300, and then the
        // second step removes the cover.
        cover->call("animate"_key, Value(vm::tableOf(S, {{"alpha", 0}, {"duration", time}})),
                    Value(vm::tableOf(S, {{"remove", true}})));
    }
    // Going to the scene already on screen keeps it; its layout still runs again.
    if (e.scene && e.scene != scene) e.removeNode(e.scene);
    // A level that left with its scene is over.
    if (Table* level = S.global("level"_key).table();
        level && level->rawget("__deleted"_key).truthy()) {
        // Tested after the removal above, which may have taken the level with it. `event` is
        // cleared along with `level`.
        S.setGlobal("level", Value());
        S.setGlobal("event", Value());
    }
    if (nodeOf(scene)->parent != e.root()) addChild(e.root(), scene);
    // Both are set before `onShow`, so the hook already finds the new scene as the current one.
    e.scene = scene;
    S.setGlobal("scene", Value(scene));
    e.record("scene", "goto " + nameOf(scene));
    if (!scene->rawget("__shown"_key).truthy()) {
        // Marked before the hook runs, so an `onShow` that leads back here does not start itself
        // again.
        scene->rawset("__shown"_key, Value(true));
        scene->hook("onShow"_key);
    }
    // Comes after `onShow`, so that nodes the hook adds are laid out too.
    layoutTree(e, scene);
}

void settleDialog(Engine& e, Table* dialog) {
    State& S = e.state;
    if (dialog->get("autoCenter"_key).truthy()) {
        // The position is half the screen in units: with the fallback sizes 2048 by 1536 it is
        // 1024, 768.
        dialog->set("anchor"_key, S.str("center"));
        dialog->set("x"_key, Value(screenWidth(S) / 2));
        dialog->set("y"_key, Value(screenHeight(S) / 2));
    }
    // Done before the layout, so a button's `layout` can already read its `dialog`.
    tellButtons(S, dialog);
    layoutTree(e, dialog);
}

// Needs the classes `Scene` and `Dialog` and the table `WM` to exist, since it extends them.
void registerSceneManager(Engine& e) {
    State& S = e.state;
    componentsAccessor(S, engine::getClass(S, "Scene"));
    Table* ps = registerEngineClass(e, "PimScene", "Scene");
    // A component is a node (or a descriptor built as one) in the scene's back band: the
    // components draw in the order they were added, and behind every child added with
    // `addChild`.
    defineMethod(ps, "addComponent", [](State& S, Args a) {
        Table* self = selfNode(S, a, "addComponent");
        Table* given = vm::arg(a, 1).table();
        if (!given) S.error("addComponent needs an engine node or a descriptor");
        // An existing node is moved in as it is; a plain table is built first. All components get
        // the same floor, so the order of adding decides among them.
        Table* node = nodeOf(given) ? given : engineOf(S).create(given, self);
        addChild(self, node);
        setFloor(node, kComponentFloor);
        return Values(Value(node));
    });
    registerEngineClass(e, "FadeBlackTransition", "Sprite");
    registerDialogs(e);
    registerServices(e);
    Table* W = engine::wm(S);
    W->rawset("createScene", S.fn("WM.createScene", [](State& S, Args a) {
        Value name = vm::arg(a, 0);
        if (!name.isString()) S.error("WM.createScene needs the name of a scene");
        return Values(Value(createScene(engineOf(S), name.str())));
    }));
    W->rawset("gotoScene", S.fn("WM.gotoScene", [](State& S, Args a) {
        Engine& e = engineOf(S);
        Value v = vm::arg(a, 0);
        // A name builds a new scene at each call; to return to a scene with its state, pass the
        // scene itself.
        Table* scene = v.isString() ? createScene(e, v.str()) : v.table();
        if (!nodeOf(scene) || !engine::derivesFrom(Value(scene), "Scene"_key))
            S.error("WM.gotoScene needs a scene or the name of one");
        gotoScene(e, scene);
        return Values(Value(scene));
    }));
    W->rawset("setTransition", S.fn("WM.setTransition", [](State& S, Args a) {
        Value name = vm::arg(a, 0);
        // Nil withdraws a transition that has not been used yet.
        if (name.isNil()) {
            engine::wm(S)->rawset("__transition"_key, Value());
            return Values();
        }
        Table* scenes = S.global("scenes"_key).table();
        Table* desc = name.isString() && scenes ? scenes->rawget(name).table() : nullptr;
        // Tried after the registry, so an entry of this name in `scenes` takes precedence over the
        // built-in fade.
        if (!desc && name.isString() && name.str() == kDefaultTransition) {
            desc = vm::tableOf(
                S, {{"class", "FadeBlackTransition"}, {"time", kDefaultTransitionTime}});
        }
        if (!desc) S.error("Unknown scene '" + S.toString(name) + "' in scenes");
        // Copied so that the name set below does not end up in the registry's own entry.
        Table* copy = engine::copy(S, Value(desc));
        if (copy->rawget("name"_key).isNil()) copy->rawset("name"_key, name);
        engine::wm(S)->rawset("__transition"_key, Value(copy));
        return Values();
    }));
}

}  // namespace platform
