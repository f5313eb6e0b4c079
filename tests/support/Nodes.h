// Reading nodes back in tests.
#pragma once

#include <string>

#include "platform/nodes/Geometry.h"
#include "vm/State.h"

namespace testsupport {

// The name of a node's anchor, read back from the point it answers: the name that gives that
// point in the node's box, else the point as "x,y".
inline std::string anchorName(vm::State& S, vm::Table* node) {
    vm::Table* a = node->get("anchor").table();
    if (!a) return "none";
    double x = a->get("x").numberOr(0), y = a->get("y").numberOr(0);
    auto [w, h] = platform::boxSize(node);
    for (const char* name : {"center", "left", "right", "top", "bottom", "topLeft", "topRight",
                             "bottomLeft", "bottomRight"}) {
        auto f = platform::anchorFractions(name);
        if (f->first * w == x && f->second * h == y) return name;
    }
    return vm::State::numberToString(x) + "," + vm::State::numberToString(y);
}

// The same reading as the global function `anchorName(node)`, for script text.
inline void defineAnchorName(vm::State& S) {
    S.setGlobal("anchorName", S.fn("anchorName", [](vm::State& S, vm::Args a) {
        vm::Table* node = vm::arg(a, 0).table();
        if (!node) S.error("anchorName needs a node");
        return vm::Values(S.str(anchorName(S, node)));
    }));
}

}  // namespace testsupport
