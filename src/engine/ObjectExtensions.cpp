/*
 * Installs script methods on the ScriptObject and GameNode classes and step helpers in `WM.anim`.
 * Classes are fetched by name first, so they must be registered before openObjectExtensions runs.
 * Animation steps flow through animate, which feeds them to the node's own `beginAnimation` and
 * `addSequentialAnimation` methods; doEvery is built on it and re-arms itself from inside a step.
 * copySetupTable stands apart and moves descriptor fields onto an object through its setters.
 */
#include "engine/ObjectExtensions.h"

#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Print.h"

namespace engine {

namespace {

constexpr const char* kEngineClasses[] = {"ScriptObject", "GameNode", "Sprite",        "Button",
                                          "Label",        "Dialog",   "ParticleEffect"};
constexpr const char* kModifierClasses[] = {"Modifier",         "ModifierRoot",  "ModifierGroup",
                                            "ModifierFraction", "ModifierAlpha", "ModifierDelay"};

Table* requireClass(State& S, const char* name) {
    Table* cls = getClass(S, name);
    if (!cls) S.error(std::string("engine class ") + name + " is not registered");
    return cls;
}

// A set that is no table, such as an absent skipKeys, counts as empty.
bool inSet(Value set, Value key) {
    Table* t = set.table();
    return t && t->rawget(key).truthy();
}

// The first class of the chain whose own accessor map `mapName` holds `key`.
Value accessorInChain(State& S, Table* obj, vm::String* mapName, Value key) {
    return walkClassChain(Value(obj), [&](Table* c) {
        Table* map = c->rawget(mapName).table();
        return map ? map->rawget(key) : Value();
    });
}

Values animate(State& S, Args a) {
    Table* self = vm::arg(a, 0).table();
    if (!self) S.error("animate must be called on a node");
    std::vector<Value> args(a.begin() + 1, a.end());
    // A lone list of step tables stands for its items.
    while (args.size() == 1 && args[0].isTable() && args[0].table()->rawgeti(1).isTable()) {
        // With animate({s1, s2}) the one argument becomes the two steps s1 and s2, played in
        // sequence rather than as a simultaneous group. Deeper wrapping is peeled one layer per
        // round, so {{s1, s2}} ends the same way.
        Table* list = args[0].table();
        args.clear();
        for (size_t i = 1; i <= list->length(); ++i)
            args.push_back(list->rawgeti(static_cast<int64_t>(i)));
    }
    Value name;
    size_t first = 0;
    if (!args.empty() && args[0].isString()) {
        name = args[0];
        first = 1;
    }
    // All steps are checked before `beginAnimation` is called, so a bad argument raises with
    // nothing begun.
    for (size_t i = first; i < args.size(); ++i) {
        if (!args[i].isTable()) S.error("Must specify each animation as a table");
    }
    Value anim = name.isNil() ? self->call("beginAnimation").first()
                              : self->call("beginAnimation", name).first();
    for (size_t i = first; i < args.size(); ++i) {
        Table* step = args[i].table();
        // A step with list items is a group: its members are added with position 0 between the
        // begin and end calls. A plain step gets its one-based place among the arguments, so after
        // a leading name the first step has position 2.
        if (step->hasListItems()) {
            self->call("beginSimultaneousAnimation");
            for (size_t j = 1; j <= step->length(); ++j) {
                self->call("addSequentialAnimation", Value(0),
                           step->rawgeti(static_cast<int64_t>(j)));
            }
            self->call("endSimultaneousAnimation");
        } else {
            self->call("addSequentialAnimation", Value(static_cast<double>(i + 1)), Value(step));
        }
    }
    return Values(anim);
}

// Queues two steps, a wait and a call. The call runs `fn` once and then asks for the next round,
// so each round is a new animation and not a loop.
void doEvery(State& S, Table* self, Value delay, Value fn) {
    double d = delay.number();
    if (d < 0) S.error("doEvery time can't be negative (" + S.toString(delay) + ")");
    Table* wait = S.newTable();
    wait->rawset("delay", delay);
    Table* step = S.newTable();
    step->rawset("call", S.fn("doEvery.call", [self, delay, fn](State& S, Args) {
        auto r = S.pcall(fn, {});
        // A failing callback is raised again here, before the next round is queued, so the
        // repetition ends with the error.
        if (!r.ok) throw vm::ScriptError(r.error, S.str(r.error));
        Value answer = r.results.first();
        // False ends the timer. A number becomes the delay of the next round and also its new
        // default: after doEvery(2, fn) answers 0.5 and later nil, the wait stays 0.5. A negative
        // answer raises when the next round is set up.
        if (answer.isFalse()) return Values();
        Value next = answer.isNumber() ? answer : delay;
        self->call("doEvery", next, fn);
        return Values();
    }));
    self->call("animate", Value(wait), Value(step));
}

Table* shallowCopy(State& S, Table* t) {
    Table* c = S.newTable();
    t->forEach([&](Value k, Value v) { c->rawset(k, v); });
    return c;
}

}  // namespace

void copySetupTable(State& S, Table* obj, Table* desc) {
    Value objSkip = obj->get("skipKeys");
    Value descSkip = desc->rawget("skipKeys");
    // Interned names let the loop below compare keys by pointer.
    vm::String* fixed[] = {S.intern("skipKeys"), S.intern("class"), S.intern("className"),
                           S.intern("super")};
    bool beta = wm(S)->rawget("isBeta").truthy();
    Value forbidden = wm(S)->rawget("errorFunction");
    vm::String* settersKey = S.intern("__setters");
    vm::String* gettersKey = S.intern("__getters");
    // Collect first: a setter may add fields to the descriptor while it is copied.
    std::vector<std::pair<Value, Value>> pairs;
    desc->forEach([&](Value k, Value v) { pairs.emplace_back(k, v); });
    for (auto& [k, v] : pairs) {
        bool skipped = inSet(objSkip, k) || inSet(descSkip, k);
        for (vm::String* f : fixed)
            skipped = skipped || k.string() == f;
        if (skipped) continue;
        // The accessor checks run under `isBeta` alone. A key with a getter but no setter is
        // reported and still assigned; a key whose setter is `errorFunction` raises, leaving the
        // pairs copied before it in place.
        if (beta) {
            Value setter = accessorInChain(S, obj, settersKey, k);
            if (setter.isNil()) {
                if (!accessorInChain(S, obj, gettersKey, k).isNil()) {
                    printLine(S, "Assigning the key '" + S.toString(k) +
                                     "' to an object that has a getter but not a setter with that "
                                     "name. This is not allowed because it leads to unpredictable "
                                     "behavior.\nself = " +
                                     S.toString(Value(obj)) + "\nvalue = " + S.toString(v));
                }
            } else if (setter == forbidden) {
                S.error("Forbidden to assign to the key '" + S.toString(k) +
                        "' (self = " + S.toString(Value(obj)) + " value = '" + S.toString(v) + "'");
            }
        }
        // setIndex rather than rawset, so that the object's setters see the value.
        obj->setIndex(k, v);
    }
}

void openObjectExtensions(State& S) {
    Table* W = wm(S);
    for (const char* name : kEngineClasses)
        W->rawset(name, Value(requireClass(S, name)));
    for (const char* name : kModifierClasses)
        W->rawset(name, Value(requireClass(S, name)));

    defineMethod(requireClass(S, "ScriptObject"), "copySetupTable", [](State& S, Args a) {
        Table* obj = vm::arg(a, 0).table();
        Table* desc = vm::arg(a, 1).table();
        if (obj && desc) copySetupTable(S, obj, desc);
        return Values();
    });

    defineMethod(requireClass(S, "GameNode"), "traverse", [](State& S, Args a) {
        Value root = vm::arg(a, 0);
        Value visitor = vm::arg(a, 1);
        auto answered = [](const Value& r) { return !r.isNil() && !r.isFalse(); };
        // The root is visited first, and the visitor receives the root and the current node. The
        // first answer other than nil or false ends the walk and is returned; 0 counts as an
        // answer.
        Value r = S.call(visitor, {root, root}).first();
        if (answered(r)) return Values(r);
        Table* rootT = root.table();
        // The successor is asked for after the visitor has returned, so changes the visitor makes
        // to the tree affect where the walk goes next.
        for (Value cur = rootT->call("getNext", root).first(); !cur.isNil();
             cur = cur.table()->call("getNext", root).first()) {
            r = S.call(visitor, {root, cur}).first();
            if (answered(r)) return Values(r);
        }
        return Values();
    });

    // Every node animates, the layers and the level as well as sprites.
    Table* node = requireClass(S, "GameNode");
    defineMethod(node, "animate", animate);
    defineMethod(node, "doEvery", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!self) S.error("doEvery must be called on a node");
        doEvery(S, self, vm::arg(a, 1), vm::arg(a, 2));
        return Values();
    });

    // An existing `WM.anim` table is kept with its other entries; `run`, `setup` and `alpha` are
    // overwritten.
    Value animNs = W->rawget("anim");
    Table* anim = animNs.isTable() ? animNs.table() : S.newTable();
    W->rawset("anim", Value(anim));
    anim->rawset("run", S.fn("WM.anim.run", [anim](State& S, Args a) {
        size_t i = 0;
        Value client, name = S.str(""), scene = S.global("scene");
        // The three arguments are optional, and each one found moves `i` on. run("x") leaves the
        // client nil and uses the global scene, while a lone table is taken as the client, not the
        // scene.
        if (vm::arg(a, i).isTable()) client = a[i++];
        if (vm::arg(a, i).isString()) name = a[i++];
        if (vm::arg(a, i).isTable()) scene = a[i++];
        Value root = S.call(anim->rawget("animation"), {scene, name}).first();
        if (!client.isNil() && root.isTable()) root.table()->set("client", client);
        return Values(root);
    }));
    anim->rawset("setup", S.fn("WM.anim.setup", [](State& S, Args a) {
        Table* step = vm::arg(a, 0).table();
        if (!step) S.error("WM.anim.setup needs a step table");
        // The class goes onto a copy, so the caller's step table can be reused; nested tables are
        // still shared with it.
        Table* c = shallowCopy(S, step);
        c->rawset("class", vm::arg(a, 1));
        return Values(Value(c));
    }));
    anim->rawset("alpha", S.fn("WM.anim.alpha", [anim](State& S, Args a) {
        return S.call(anim->rawget("setup"), {vm::arg(a, 0), S.str("ModifierAlpha")});
    }));
}

}  // namespace engine
