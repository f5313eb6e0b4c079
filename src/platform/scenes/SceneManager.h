// The scene manager: scenes built by name from the registry `scenes`, the scene on screen and
// the change to another with its transition, the layout pass, and the engine's dialog classes.
#pragma once

#include <string_view>

#include "vm/State.h"

namespace platform {

class Engine;

// Registers `PimScene` (over `Scene`), the dialog classes `PimDialog` (over `Dialog`),
// `YesNoDialog`, `ShiftClosedDialog`, `SurpriseBoxDialog`, `MemorableMomentInGameDialog` and
// `MemorableMomentsDialog`, the transition `FadeBlackTransition`, the `components` of scenes and
// dialogs (descriptors built as their children, in order), and `WM.createScene(name)`,
// `WM.gotoScene(scene or name)`, `WM.setTransition(name)` and the platform services the scenes
// reach (`WM.share`, `WM.showGameServices`, `WM.openStore`, `WM.trackEvent`), which are recorded
// ("service"), never reached.
void registerSceneManager(Engine& e);

// A scene built from the `scenes` entry of that name, not yet on screen; an unknown name, or an
// entry that is no scene, is an error naming it.
vm::Table* createScene(Engine& e, std::string_view name);
// Puts the scene on screen in place of the one there (which leaves with everything under it),
// through the transition set last, if any; then its `onShow` (once per scene) and a layout.
// Records "scene" "goto <name>".
void gotoScene(Engine& e, vm::Table* scene);
// The layout pass over a node and its subtree: each node's `layout`, the node before its
// children.
void layoutTree(Engine& e, vm::Table* node);
// What the engine does with a dialog it has just built: centres it on the screen when its
// `autoCenter` is set, tells each of its buttons its `dialog`, and lays it out.
void settleDialog(Engine& e, vm::Table* dialog);

}  // namespace platform
