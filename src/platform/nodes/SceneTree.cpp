#include "platform/nodes/SceneTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ClassSystem.h"

namespace platform {

Node* nodeOf(Value v) {
    return nodeOf(v.table());
}

namespace {

uint64_t placements = 0;
uint64_t shape = 1;  // moves on with every change to any node's children
uint64_t activity = 1;

void renumber(Node& p, size_t from) {
    for (size_t i = from; i < p.children.size(); ++i)
        nodeOf(p.children[i])->slot = i;
}

// Puts the child at its place by floor, then by when it was added. The children are kept in
// that order, so the place is found by halving; a new child of the top floor goes at the end.
void insertByFloor(Node& p, Table* child) {
    Node* c = nodeOf(child);
    auto pos = std::partition_point(p.children.begin(), p.children.end(), [&](Table* t) {
        Node* o = nodeOf(t);
        return !(o->floor > c->floor || (o->floor == c->floor && o->placed > c->placed));
    });
    size_t at = static_cast<size_t>(pos - p.children.begin());
    p.children.insert(pos, child);
    ++shape;
    renumber(p, at);
}

void removeChild(Node& p, Table* child) {
    size_t at = nodeOf(child)->slot;
    p.children.erase(p.children.begin() + static_cast<std::ptrdiff_t>(at));
    ++shape;
    renumber(p, at);
}

}  // namespace

void addChild(Table* parent, Table* child) {
    Node* p = nodeOf(parent);
    Node* c = nodeOf(child);
    if (!p || !c) return;
    if (c->parent) detach(child);
    c->placed = ++placements;
    insertByFloor(*p, child);
    c->parent = parent;
    if (c->activeBelow) markActive(parent, c->activeBelow);
}

uint64_t treeShape() {
    return shape;
}

uint64_t activitySerial() {
    return activity;
}

void markActive(Table* node, uint8_t kinds) {
    Node* own = nodeOf(node);
    if (own && (own->listedAs & kinds) != kinds) ++activity;
    // A marked node's parents are marked already, so the climb stops at the first that has them.
    for (Node* n = own; n && (n->activeBelow & kinds) != kinds; n = nodeOf(n->parent))
        n->activeBelow = static_cast<uint8_t>(n->activeBelow | kinds);
}

void setFloor(Table* node, double floor) {
    Node* n = nodeOf(node);
    if (!n || n->floor == floor) return;
    n->floor = floor;
    Node* p = nodeOf(n->parent);
    if (!p) return;
    removeChild(*p, node);
    insertByFloor(*p, node);
}

void detach(Table* node) {
    Node* n = nodeOf(node);
    if (!n || !n->parent) return;
    removeChild(*nodeOf(n->parent), node);
    n->parent = nullptr;
}

Table* getNext(Table* current, Table* root) {
    Node* n = nodeOf(current);
    if (!n) return nullptr;
    if (!n->children.empty()) return n->children.front();
    // Climb until a later sibling exists, never leaving the root's subtree.
    for (Table* t = current; t && t != root;) {
        Node* tn = nodeOf(t);
        Table* parent = tn->parent;
        if (!parent) return nullptr;
        auto& sib = nodeOf(parent)->children;
        if (tn->slot + 1 < sib.size()) return sib[tn->slot + 1];
        t = parent;
    }
    return nullptr;
}

namespace {

// The root's subtree in walk order, gathered anew only after the shape changed.
const std::vector<Table*>& keptWalk(Table* root, Node& r) {
    if (r.walkShape != shape) {
        r.walk.clear();
        for (Table* t = getNext(root, root); t; t = getNext(t, root))
            r.walk.push_back(t);
        r.walkShape = shape;
    }
    return r.walk;
}

}  // namespace

void subtreeNodes(Table* root, std::vector<Table*>& out) {
    Node* r = nodeOf(root);
    if (!r) return;
    const std::vector<Table*>& walk = keptWalk(root, *r);
    out.insert(out.end(), walk.begin(), walk.end());
}

void subtreeNodesOf(Table* root, const vm::Key& cls, std::vector<Table*>& out) {
    Node* r = nodeOf(root);
    if (!r) return;
    vm::State& S = root->state();
    vm::String* name = cls.in(S);
    auto it = std::find_if(r->classWalks.begin(), r->classWalks.end(),
                           [&](const Node::ClassWalk& w) { return w.cls == name; });
    if (it == r->classWalks.end()) it = r->classWalks.insert(it, {name, 0, 0, {}});
    if (it->shape != shape || it->epoch != S.classEpoch) {
        it->nodes.clear();
        for (Table* t : keptWalk(root, *r))
            if (engine::derivesFrom(Value(t), cls)) it->nodes.push_back(t);
        it->shape = shape;
        it->epoch = S.classEpoch;
    }
    out.insert(out.end(), it->nodes.begin(), it->nodes.end());
}

Table* findByName(Table* root, std::string_view name) {
    Node* r = nodeOf(root);
    if (!r) return nullptr;
    for (Table* t : keptWalk(root, *r))
        if (nodeOf(t)->name == name) return t;
    return nullptr;
}

// A point of `parent`'s space on the screen: each node places its children by its position,
// rotation (degrees, clockwise with y down) and scale.
std::pair<double, double> toScreen(Table* parent, double x, double y) {
    for (Node* p = nodeOf(parent); p; p = nodeOf(p->parent)) {
        double r = p->rotation * std::numbers::pi / 180;
        double px = x * p->scaleX, py = y * p->scaleY;
        x = p->x + px * std::cos(r) - py * std::sin(r);
        y = p->y + px * std::sin(r) + py * std::cos(r);
    }
    return {x, y};
}

// A screen point in the space of `node`'s children; a zero scale keeps that coordinate.
std::pair<double, double> fromScreen(Table* node, double x, double y) {
    std::vector<Node*> chain;
    for (Node* p = nodeOf(node); p; p = nodeOf(p->parent))
        chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Node* p = *it;
        double r = p->rotation * std::numbers::pi / 180;
        double dx = x - p->x, dy = y - p->y;
        double ux = dx * std::cos(r) + dy * std::sin(r);
        double uy = -dx * std::sin(r) + dy * std::cos(r);
        x = p->scaleX != 0 ? ux / p->scaleX : ux;
        y = p->scaleY != 0 ? uy / p->scaleY : uy;
    }
    return {x, y};
}

std::string pathOf(Table* node) {
    std::string path;
    for (Table* t = node; t; t = nodeOf(t)->parent) {
        const std::string& n = nodeOf(t)->name;
        path = path.empty() ? n : n + "/" + path;
    }
    return path;
}

}  // namespace platform
