#include "platform/nodes/SceneTree.h"

#include <algorithm>

namespace platform {

Node* nodeOf(Value v) {
    return nodeOf(v.table());
}

void addChild(Table* parent, Table* child) {
    Node* p = nodeOf(parent);
    Node* c = nodeOf(child);
    if (!p || !c) return;
    if (c->parent) detach(child);
    auto pos = std::find_if(p->children.begin(), p->children.end(),
                            [&](Table* t) { return nodeOf(t)->layer > c->layer; });
    p->children.insert(pos, child);
    c->parent = parent;
}

void detach(Table* node) {
    Node* n = nodeOf(node);
    if (!n || !n->parent) return;
    auto& siblings = nodeOf(n->parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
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
        auto it = std::find(sib.begin(), sib.end(), t);
        if (it != sib.end() && ++it != sib.end()) return *it;
        t = parent;
    }
    return nullptr;
}

Table* findByName(Table* root, std::string_view name) {
    for (Table* t = getNext(root, root); t; t = getNext(t, root)) {
        if (nodeOf(t)->name == name) return t;
    }
    return nullptr;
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
