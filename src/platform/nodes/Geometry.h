// Where a node is: its anchor, its box, and the mapping between a node's space and the screen.
// The hit test, `left`/`top`, `isInside` and `relocateAnchor` all read this one box.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/nodes/SceneTree.h"  // toScreen and fromScreen
#include "vm/State.h"

namespace platform {

using vm::Table;

// The size a node without one of its own takes for its box.
constexpr double kDefaultNodeSize = 100;

struct Box {
    double left, top, right, bottom;
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

// The fractions of the box that an anchor name stands for ("topLeft" is 0, 0; "" the centre);
// nothing for a name the engine does not know.
std::optional<std::pair<double, double>> anchorFractions(std::string_view name);

// The node's width and height in its own pixels (its `width`/`height`, 100 when unset).
std::pair<double, double> boxSize(Table* node);
// The anchor as a point in the node's own pixels.
std::pair<double, double> anchorPoint(Table* node);
// The node's box in its parent's space: its size scaled and turned about the anchor, which lies
// on the node's position (a mirrored node extends to the other side of it); for a turned node,
// the box around it.
Box localBox(Table* node);
// The same box on the screen, through the parents' positions, scales and turns.
Box screenBox(Table* node);

}  // namespace platform
