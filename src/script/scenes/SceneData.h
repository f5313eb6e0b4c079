// What the scene and dialog modules share: node descriptors built from C++, the screen's size
// in layout units, and the registries they fill.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"
#include "vm/State.h"

namespace script::scenes {

using vm::Item;

// A list of descriptors, for `components` and `children`.
inline vm::Table* nodes(vm::State& S, std::initializer_list<vm::Table*> list) {
    vm::Table* t = S.newTable();
    for (vm::Table* c : list)
        t->append(vm::Value(c));
    return t;
}

// A node descriptor: its fields, then its child descriptors (none: no `children` key).
inline vm::Table* node(vm::State& S,
                       std::initializer_list<std::pair<std::string_view, Item>> fields,
                       std::initializer_list<vm::Table*> children = {}) {
    vm::Table* t = vm::tableOf(S, fields);
    if (children.size() > 0) t->rawset("children", vm::Value(nodes(S, children)));
    return t;
}

inline vm::Table* point(vm::State& S, double x, double y) {
    return vm::tableOf(S, {{"x", x}, {"y", y}});
}

// The screen in layout units, as the engine answers it now.
inline double unitWidth(vm::State& S) {
    return S.call(engine::wm(S)->rawget("getUnitWidth"), {}).first().numberOr(2048);
}
inline double unitHeight(vm::State& S) {
    return S.call(engine::wm(S)->rawget("getUnitHeight"), {}).first().numberOr(1536);
}

// A global registry table, made when missing.
inline vm::Table* registry(vm::State& S, const char* name) {
    vm::Table* t = S.global(name).table();
    if (!t) {
        t = S.newTable();
        S.setGlobal(name, vm::Value(t));
    }
    return t;
}

inline void add(vm::State& S, const char* reg, std::string_view name, vm::Table* desc) {
    registry(S, reg)->rawset(name, vm::Value(desc));
}

// A platform flag the engine set as a global.
inline bool flag(vm::State& S, const char* name) {
    return S.global(name).truthy();
}

// The node's `animate` with these steps, run one after another.
inline void animate(vm::State& S, vm::Table* node, std::initializer_list<vm::Value> steps) {
    std::vector<vm::Value> all{vm::Value(node)};
    all.insert(all.end(), steps.begin(), steps.end());
    vm::callValue(S, node->get("animate"), vm::Args(all.data(), all.size()));
}

// The global `scene`'s node of that name, or null.
inline vm::Table* sceneChild(vm::State& S, std::string_view name) {
    vm::Table* scene = S.global("scene").table();
    return scene ? scene->call("getChild", S.str(name)).first().table() : nullptr;
}

}  // namespace script::scenes
