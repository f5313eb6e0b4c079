// Scene tree: named nodes with floors and child order, lookup and the walk `getNext`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

// How a frame animation runs through its frames: first to last, last to first, or there and
// back again.
enum class Playback { Default, Reversed, PingPong };

// A sprite's frame animation: the frames `first` to `last` of a strip of `frames`, one per
// `frameTime` ms (a frozen frame shows for its own time), `cycles` passes (0 or less: endless),
// then the end behaviour `whenFinished` ("default" or "stay") and the `onFinished` callback.
struct FrameAnimation {
    std::string name;
    int frames = 8;
    int first = 0, last = 7;
    int cycles = -1;
    double frameTime = 100;
    double time = 0;  // ms since the animation began
    // Whole cycles before `time` as the last frame shown found them, so the next frame finds its
    // place in the cycle with one multiply-add (checked, so a stale count costs only a division).
    double turns = 0;
    // The frame the last frame found (`held`), shown until `time` reaches `holdUntil`: a frame
    // before then shows it again without working it out. Anything that moves the time or the
    // frame length other than the frame's own step clears it.
    double holdUntil = 0;
    int held = -1;
    std::string whenFinished = "default";
    Playback playback = Playback::Default;
    bool flipped = false;
    bool duringStory = true;
    std::map<int, double> frozen;  // frame -> ms it shows
    Value onFinished;
    bool running = false;
    bool played = false;  // an animation has been played on the sprite
};

// The engine's own code for what a class's per-frame `tick` does, run in its place with no
// script call (`tickNatively`). It leaves a removed node alone itself, where it would do
// anything at all, so a frame with nothing to do costs next to nothing.
using NativeTick = void (*)(vm::State& S, Table* node, double ms);

struct Node;

// The nodes a root ticks each frame, in their order, and which of them tick with what: kept
// between frames while the tree's shape and the tick stamp stand (see platform/scenes/Scene).
struct TickList {
    std::vector<Table*> nodes;  // every node of the frame
    struct Ticker {
        size_t at;  // its place in `nodes`
        Value fn;   // what it calls; nil: a getter gives it, so it is asked every frame
        NativeTick native = nullptr;  // the engine's own code for `fn`, run instead of a call
        Table* table = nullptr;       // the node, and its native part for the native code
        Node* node = nullptr;
    };
    std::vector<Ticker> tickers;
    // The tickers but those idle till woken, as they were when the counts of idlings and
    // wakings (`tickIdlings`, `tickWakings`) were `idles` and `wakes`; made afresh when either
    // moved or the tickers were.
    mutable std::vector<const Ticker*> awake;
    mutable uint64_t idles = 0, wakes = 0;
    mutable bool awakeFresh = false;
    uint64_t shape = 0, stamp = 0;
    const void* from = nullptr;  // what else the nodes were gathered by (the level's event)
};

// Engine data of one kind of node, kept on the node so a per-frame read finds it in one step
// (a product source's state and timers). `kind` is the tag of its type (`NativeObject::tagOf`).
struct NodePart {
    virtual ~NodePart() = default;
    const void* kind = nullptr;
};

// No tick stamp is ever this: a node that is not idle.
inline constexpr uint64_t kNotIdle = ~uint64_t{0};

// The native part of every engine node (GameNode and its derived classes).
struct Node : vm::NativeObject {
    Table* self = nullptr;
    Table* parent = nullptr;
    std::vector<Table*> children;  // ordered by floor, then by insertion
    std::string name;
    std::string image;
    // A label's texts, kept interned from each change on, since its measure reads them often.
    Value text;
    Value textId;
    double floor = 0;     // draw order among siblings: higher floors draw in front
    uint64_t placed = 0;  // when it was last added to a parent, for ties of floor
    size_t slot = 0;      // its index among its parent's children, so sibling steps need no scan
    // The anchor: fractions of the node's box while set by name (the centre without one), else a
    // point in the node's own pixels.
    double anchorX = 0.5, anchorY = 0.5;
    bool anchorInPixels = false;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    double width = 0, height = 0;
    double frame = 0;  // kept as written: a look may stand between two frames
    int frameCount = 1;
    bool visible = true;
    bool enabled = true;
    bool removed = false;
    bool obsolete = false;      // removed by the engine at the end of the tick
    Table* building = nullptr;  // the animation that beginAnimation opened last
    // The clip rectangle, in the parent's space; only what lies inside it shows.
    bool clipped = false;
    double clipX = 0, clipY = 0, clipW = 0, clipH = 0;

    // Sprites and level objects.
    FrameAnimation anim;
    std::string direction = "down";
    std::string emotion;
    std::string loopSound;           // the sound this sprite loops, "" for none
    double stripFrameTime = 0;       // above 0: the image's frames run by themselves, looping
    signed char clickable = -1;      // -1: the class default (see isClickable)
    double idleTime = 0;             // stationary characters: ms without a task
    Table* controller = nullptr;     // the object this node is an extra click area of
    std::vector<Table*> controlled;  // the extra click areas of this object, in order added
    bool overheadPending = false;    // an overhead icon not shown yet
    // A chair: where it stood when its occupant last moved with it (`seatSeen` from the first
    // look on).
    double seatX = 0, seatY = 0;
    bool seatSeen = false;
    std::unique_ptr<NodePart> part;
    // Nodes made beside this one that belong to it (a table's chairs): they leave with it.
    std::vector<Table*> companions;

    // Threshold sprites: the image shows through the mask up to `progress` (0 to 1).
    std::string thresholdMask;
    double progress = 0;

    // The kinds of per-frame work (`Activity`) this node or one below it may have: set when the
    // work begins (`markActive`), cleared by the frame's walk where it finds none, so a frame
    // walks only the branches that have work.
    uint8_t activeBelow = 0;
    // The kinds whose kept list (`ActiveNodes`) holds this node.
    uint8_t listedAs = 0;
    // The subtree in walk order as `subtreeNodes` last gathered it, and the tree's shape then.
    std::vector<Table*> walk;
    uint64_t walkShape = 0;
    // The same for the nodes of one class (`subtreeNodesOf`), with the class epoch then.
    struct ClassWalk {
        vm::String* cls;
        uint64_t shape, epoch;
        std::vector<Table*> nodes;
    };
    std::vector<ClassWalk> classWalks;
    // What the node calls each frame (nil for nothing) as `tickFunction` last found it, and the
    // tick stamp then; `tickLive` when a getter gives it, so it is asked every frame.
    Value tickFn;
    NativeTick tickNative = nullptr;  // the engine's own code for `tickFn`, if it has one
    uint64_t tickStamp = 0;
    bool tickLive = false;
    // The node's `tick` as `engineTick` last found it (nil for the engine's own, which does
    // nothing), with the tick stamp then; `ownTickLive` when a getter may give it.
    Value ownTick;
    uint64_t ownTickStamp = kNotIdle;
    bool ownTickLive = false;
    // Set by the engine's own tick when it found nothing to do and will find nothing until
    // something changes (`idleTick`): the frame passes the node by while the tick stamp is
    // still `idleAt` and, with `idleStill`, while the node stands at (idleX, idleY); whatever
    // gives it work again wakes it (`wakeTick`).
    uint64_t idleAt = kNotIdle;
    double idleX = 0, idleY = 0;
    bool idleStill = false;
    // The ticks this node runs over its nodes each frame, for the level and the scene.
    std::unique_ptr<TickList> ticks;
    // A level's runtime (the table that holds it), read every frame without a field look-up.
    Table* levelRuntime = nullptr;
};

// Per-frame work the engine finds by the marks of `Node::activeBelow`.
enum Activity : uint8_t {
    kAnimating = 1,  // a running frame animation or an overhead icon to show
    kEmitting = 2,   // a particle effect
};

Node* nodeOf(Value v);
inline Node* nodeOf(Table* t) {
    return t ? t->nativeAs<Node>() : nullptr;
}

// The node's part of type T, made on first use; null when it keeps a part of another kind.
template <class T>
T* partOf(Node& n) {
    const void* kind = vm::NativeObject::tagOf<T>();
    if (n.part && n.part->kind == kind) [[likely]]
        return static_cast<T*>(n.part.get());
    if (n.part) return nullptr;
    n.part = std::make_unique<T>();
    n.part->kind = kind;
    return static_cast<T*>(n.part.get());
}

// Marks the node and its parents as having work of these kinds (a child added later passes its
// marks up too).
void markActive(Table* node, uint8_t kinds);

// Walks, depth first from `t` (itself included), the branches marked with `kind`; `visit(t, n)`
// answers whether that node still has the work. A branch where no node has it loses the mark.
template <class Visit>
bool walkActive(Table* t, uint8_t kind, Visit& visit) {
    Node* n = nodeOf(t);
    if (!n || !(n->activeBelow & kind)) return false;
    bool active = visit(t, *n);
    for (Table* c : n->children)
        active = walkActive(c, kind, visit) || active;
    if (!active) n->activeBelow = static_cast<uint8_t>(n->activeBelow & ~kind);
    return active;
}

// Moves on with every change to the shape of any tree (insertion, removal, floor move).
uint64_t treeShape();
// Moves on whenever a node that no kept list holds for a kind is marked with that kind.
uint64_t activitySerial();

// The nodes of a tree that have one kind of per-frame work, in walk order. The walk's finding
// is kept while the tree keeps its shape and no node outside the list is marked, so a frame
// costs what has the work; a node that no longer has it leaves the list.
class ActiveNodes {
  public:
    explicit ActiveNodes(uint8_t kind) : kind_(kind) {}
    // The nodes below `root` (itself included) for which `has(t, n)` holds now, in walk order.
    template <class Has>
    const std::vector<Table*>& collect(Table* root, Has& has) {
        if (root != root_ || shape_ != treeShape() || serial_ != activitySerial()) {
            for (Table* t : nodes_)
                unlist(t);
            nodes_.clear();
            auto visit = [&](Table* t, Node& n) {
                if (!has(t, n)) return false;
                nodes_.push_back(t);
                n.listedAs = static_cast<uint8_t>(n.listedAs | kind_);
                return true;
            };
            walkActive(root, kind_, visit);
            root_ = root;
            shape_ = treeShape();
            serial_ = activitySerial();
            return nodes_;
        }
        size_t kept = 0;
        for (Table* t : nodes_) {
            if (has(t, *nodeOf(t))) {
                nodes_[kept++] = t;
            } else {
                unlist(t);
            }
        }
        nodes_.resize(kept);
        return nodes_;
    }

  private:
    void unlist(Table* t) {
        Node* n = nodeOf(t);
        n->listedAs = static_cast<uint8_t>(n->listedAs & ~kind_);
    }
    uint8_t kind_;
    Table* root_ = nullptr;
    uint64_t shape_ = 0, serial_ = 0;
    std::vector<Table*> nodes_;
};

// Inserts `child` under `parent` after the last child of the same or a lower floor.
void addChild(Table* parent, Table* child);
// Gives the node a new floor and moves it among its siblings to match; among equal floors the
// node keeps its place by when it was added.
void setFloor(Table* node, double floor);
// Detaches the node from its parent (the node stays alive, outside the tree).
void detach(Table* node);
// The node after `current` in a depth-first walk of `root`'s subtree, or null at its end.
Table* getNext(Table* current, Table* root);
// Appends the nodes of `root`'s subtree (the root excluded) in the order of `getNext`. The
// order is kept until the tree's shape next changes, so a frame that changes nothing walks
// nothing.
void subtreeNodes(Table* root, std::vector<Table*>& out);
// The same, only the nodes of the class `cls` or a class derived from it; kept until the shape
// or a class changes.
void subtreeNodesOf(Table* root, const vm::Key& cls, std::vector<Table*>& out);
// The first node of the subtree (the root excluded) with that name, depth first.
Table* findByName(Table* root, std::string_view name);
// A point of `parent`'s space on the screen, through `parent` and its parents (position,
// rotation in degrees clockwise with y down, scale).
std::pair<double, double> toScreen(Table* parent, double x, double y);
// A screen point in the space of `node`'s children; a zero scale keeps that coordinate.
std::pair<double, double> fromScreen(Table* node, double x, double y);
// The path of names from the root, for messages: "scene/room/table1".
std::string pathOf(Table* node);

}  // namespace platform
