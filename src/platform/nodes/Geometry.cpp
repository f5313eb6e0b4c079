#include "platform/nodes/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/nodes/SceneTree.h"

namespace platform {

namespace {

// The bounding box of a node whose anchor lies at (x, y): its w × h image scaled by sx, sy and
// turned by `degrees` about the anchor.
Box boxAround(double x, double y, double w, double h, double ax, double ay, double sx, double sy,
              double degrees) {
    double r = degrees * std::numbers::pi / 180;
    double c = std::cos(r), s = std::sin(r);
    Box b{x, y, x, y};
    bool first = true;
    for (double px : {-ax, w - ax}) {
        for (double py : {-ay, h - ay}) {
            double u = px * sx, v = py * sy;
            double cx = x + u * c - v * s, cy = y + u * s + v * c;
            b = first ? Box{cx, cy, cx, cy}
                      : Box{std::min(b.left, cx), std::min(b.top, cy), std::max(b.right, cx),
                            std::max(b.bottom, cy)};
            first = false;
        }
    }
    return b;
}

}  // namespace

std::optional<std::pair<double, double>> anchorFractions(std::string_view name) {
    struct Named {
        std::string_view name;
        double fx, fy;
    };
    static constexpr Named kNames[] = {
        {"", 0.5, 0.5},       {"center", 0.5, 0.5},  {"left", 0, 0.5},  {"right", 1, 0.5},
        {"top", 0.5, 0},      {"bottom", 0.5, 1},    {"topLeft", 0, 0}, {"topRight", 1, 0},
        {"bottomLeft", 0, 1}, {"bottomRight", 1, 1},
    };
    for (const Named& n : kNames) {
        if (n.name == name) return std::pair{n.fx, n.fy};
    }
    return std::nullopt;
}

std::pair<double, double> boxSize(Table* node) {
    double w = node->get("width"_key).numberOr(0), h = node->get("height"_key).numberOr(0);
    return {w > 0 ? w : kDefaultNodeSize, h > 0 ? h : kDefaultNodeSize};
}

namespace {

// The anchor of a node of that size, in its own pixels.
std::pair<double, double> anchorIn(const Node& n, double w, double h) {
    if (n.anchorInPixels) return {n.anchorX, n.anchorY};
    return {n.anchorX * w, n.anchorY * h};
}

}  // namespace

std::pair<double, double> anchorPoint(Table* node) {
    Node* n = nodeOf(node);
    if (n->anchorInPixels) return {n->anchorX, n->anchorY};
    auto [w, h] = boxSize(node);
    return anchorIn(*n, w, h);
}

// The boxes read the node's size once, for the box and its anchor alike.
Box localBox(Table* node) {
    Node* n = nodeOf(node);
    auto [w, h] = boxSize(node);
    auto [ax, ay] = anchorIn(*n, w, h);
    return boxAround(n->x, n->y, w, h, ax, ay, n->scaleX, n->scaleY, n->rotation);
}

Box screenBox(Table* node) {
    Node* n = nodeOf(node);
    auto [x, y] = toScreen(n->parent, n->x, n->y);
    double sx = n->scaleX, sy = n->scaleY, rotation = n->rotation;
    for (Node* p = nodeOf(n->parent); p; p = nodeOf(p->parent)) {
        sx *= p->scaleX;
        sy *= p->scaleY;
        rotation += p->rotation;
    }
    auto [w, h] = boxSize(node);
    auto [ax, ay] = anchorIn(*n, w, h);
    return boxAround(x, y, w, h, ax, ay, sx, sy, rotation);
}

}  // namespace platform
