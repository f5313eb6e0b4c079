// The scene on screen: a node under the root with the level below it and the dialog layer above
// it. The game layer sees it as the global `scene`.
#pragma once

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

}  // namespace platform
