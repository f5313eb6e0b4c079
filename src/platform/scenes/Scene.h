// The scene on screen: a node under the root with the level below it and the dialog layer above
// it. The game layer sees it as the global `scene`.
#pragma once

#include "platform/nodes/SceneTree.h"
#include "vm/State.h"

namespace platform {

class Engine;

// Registers `Scene` (over `GameNode`) and `GameScene` (over `Scene`, the scene a level plays
// in). A scene answers `getChild(name)` (a node of its subtree, or nothing), `newChild(desc)`,
// `getDialogLayer()` and `openDialog(desc)`: the dialog built under the dialog layer from a
// descriptor, or from the `dialogs` entry a text names; it records "dialog" "open <name>".
// `native_handleCommand(command, from)`, the end of the message-click chain, records "scene"
// "command <command> from <from>".
void registerSceneClasses(Engine& e);

// Registers `OptionChooseDialog` (over `Dialog`): from its `options` (records {value, textId,
// image, name} or bare values) it makes one button each, "option<i>" unless named; a click on
// one (or `choose(i)`) records "option" "<dialog> <value>", keeps the value under the dialog's
// `selectionId` in the player's upgrade selections, calls its `onChosen(dialog, value)` and
// removes the dialog.
void registerOptionChoose(Engine& e);

// Replaces the scene on screen by a new `GameScene` with an empty dialog layer: the old scene
// leaves the tree with everything under it. Sets the global `scene` and answers it.
vm::Table* newScene(Engine& e);

// Gives a scene its dialog layer, unless it has one.
void addDialogLayer(Engine& e, vm::Table* scene);

// The scene's frame: its own `onTick`, then every node under it outside the level, which ticks
// its own nodes (a node's `onTick`, else its class's per-frame `tick`).
void tickScene(Engine& e, double ms);

// The per-frame call of one node: its `onTick(ms)`, or, without one, its class's own `tick`.
// Removed nodes are skipped.
void tickNode(vm::State& S, vm::Table* node, double ms);

// From now on, a node whose tick is `fn` (its class's per-frame `tick`, with no `onTick` of its
// own) ticks by `run`, the engine's own code for `fn`, in its place in the frame. A call of the
// method itself (by a script, or a tick given by a getter) still calls `fn`.
void tickNatively(Engine& e, vm::Value fn, NativeTick run);

// What `tickNode` calls for the node, or nil. A node keeps the answer while the tick stamp
// stands: the stamp moves with any class change and any write of "onTick" or "tick".
vm::Value tickFunction(vm::State& S, vm::Table* node);
inline uint64_t tickStamp(vm::State& S) {
    // Both only grow, so their sum moves whenever either does.
    return S.classEpoch + S.keyEpoch;
}

// Whether a getter of the object's class gives `key`: then an answer read through it is not kept.
// None for no table.
bool byGetter(vm::Table* t, const vm::Key& key);

// A node's own per-frame `tick(ms)`, as `node:tick(ms)` from its `onTick` calls it: nothing
// when it is the engine's (which does nothing). The node keeps which it is while the tick stamp
// stands; a tick a getter may give is looked up each time.
void runOwnTick(vm::State& S, vm::Table* node, vm::Value ms);
inline void engineTick(vm::State& S, vm::Table* node, vm::Value ms) {
    const Node* n = nodeOf(node);
    if (n && n->ownTickStamp == tickStamp(S) && n->ownTick.isNil() && !n->ownTickLive) return;
    runOwnTick(S, node, ms);
}

// How many times a node went idle till woken, and was woken: the tick lists pass over the idle
// ones while neither moved.
inline uint64_t tickIdlings = 0, tickWakings = 0;

// For the engine's own tick of a node (`NativeTick`) that found nothing to do, and will find
// nothing until the tick stamp moves or `wakeTick`: the frame passes the node by till then.
inline void idleTick(vm::State& S, Node& n) {
    n.idleAt = tickStamp(S);
    n.idleStill = false;
    ++tickIdlings;
}
// The same for a tick that has nothing to do while the node also stays where it stands.
inline void idleTickWhileStill(vm::State& S, Node& n) {
    n.idleAt = tickStamp(S);
    n.idleX = n.x;
    n.idleY = n.y;
    n.idleStill = true;
}
// Gives an idle node's tick its frames again: for a change its idle tick could not see.
inline void wakeTick(Node& n) {
    if (n.idleAt == kNotIdle) return;
    n.idleAt = kNotIdle;
    ++tickWakings;
}

// The list of ticks kept on a node (made on first use).
TickList& ticksOf(Node& root);
// Finds which of the list's nodes tick and with what, and dates the list now.
void indexTicks(vm::State& S, TickList& list, const void* from);
// The ticks `root` runs over nodes it gathers: `gather(nodes)` appends the frame's nodes in
// order, asked again only when the tree's shape, the tick stamp or `from` moved since. The
// list answered is for `runTicks`.
template <class Gather>
const TickList& gatherTicks(vm::State& S, Node& root, const void* from, Gather&& gather) {
    TickList& list = ticksOf(root);
    if (list.shape != treeShape() || list.stamp != tickStamp(S) || list.from != from) {
        list.nodes.clear();
        gather(list.nodes);
        indexTicks(S, list, from);
    }
    return list;
}
// Ticks the list's nodes in order, as `tickNode` each: removed ones are skipped, and once a
// tick moves the stamp the rest of the frame asks each node afresh. Not re-entered.
void runTicks(vm::State& S, const TickList& list, double ms);

}  // namespace platform
