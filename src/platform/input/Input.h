// Pointer input of the engine stand-in: press, move, release and click at a point, with
// hit-testing over the scene tree.
#pragma once

#include "platform/level/ProductSources.h"
#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// The topmost node at a screen point that takes clicks: clickable, enabled, shown (visible with
// an alpha above 0, its parents too), by draw order (children by floor, then the later over
// the earlier, all over their parent); among overlapping nodes a higher `isInsidePriority`
// (0 when unset) wins whatever the order. A node's box is the one of nodes/Geometry,
// `kLargeClickMargin` wider on every side when `useLargeClickArea` is set. An extra click area
// answers the object it belongs to.
Table* hitTest(Engine& e, double x, double y);

// How much a large click area adds on each side of a node's box (design pixels, unscaled).
constexpr double kLargeClickMargin = 40;

// Registers `WM.getMouseCursorPos()`: {x, y} where the pointer was last pressed, moved or
// released, or once the position `Game::reportCursorOnce` gave.
void registerPointerFunctions(Engine& e);

// The centre of a node's box on screen; false for a node outside the tree.
bool centreOf(Table* node, double& x, double& y);

class Pointer {
  public:
    explicit Pointer(Engine& e) : e_(e) {}

    // The object under the pointer becomes the hovered one without an `onMouseOver` (leaving it
    // then gives `onMouseOut`, see move) and hears `onMouseDown(x, y)`, then the level.
    void press(double x, double y);
    // `onMouseOut` and `onMouseOver` when the node under the pointer changes (the level's
    // `mouseOverObject` follows it), then the level's `onMouseMoved(x, y, down)`.
    void move(double x, double y);
    // In this order: the pressed object's `onMouseUp(x, y)`; when press and release hit the same
    // object (or both hit nothing) a click, which the running tasks are offered first and the
    // object's `onClick` gets when none took it (during a story only dialogs and the story's
    // controls get it; the skip button before the tasks); then the level's `onMouseUp(x, y)`.
    // The products shown on a tray take what reaches no object: pressed and released on the
    // same one, the click takes it off the tray (takeOffTray), under the same rules.
    void release(double x, double y);
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    bool down() const { return down_; }

  private:
    void hover(Table* now);

    Engine& e_;
    Table* pressed_ = nullptr;
    TrayProduct trayPressed_;
    Table* hover_ = nullptr;
    bool down_ = false;
};

}  // namespace platform
