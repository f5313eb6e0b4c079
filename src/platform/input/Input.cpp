#include "platform/input/Input.h"

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/level/ProductSources.h"
#include "platform/level/Story.h"
#include "platform/nodes/Geometry.h"
#include "platform/nodes/Objects.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

bool alive(Table* t) {
    return t && !t->rawget("__deleted"_key).truthy();
}

struct Hit {
    Table* node = nullptr;
    double priority = 0;
};

void collect(Table* t, double x, double y, Hit& hit) {
    Node* n = nodeOf(t);
    // A disabled node takes no clicks, and neither does anything under it.
    if (!n || !n->visible || n->alpha <= 0 || !n->enabled || !alive(t)) return;
    if (isClickable(t)) {
        Box b = screenBox(t);
        double m = t->get("useLargeClickArea"_key).truthy() ? kLargeClickMargin : 0;
        double priority = t->get("isInsidePriority"_key).numberOr(0);
        if (x >= b.left - m && x <= b.right + m && y >= b.top - m && y <= b.bottom + m &&
            (!hit.node || priority >= hit.priority))
            hit = {t, priority};
    }
    // Children are kept in draw order; a size read through the class may run script code, so a
    // copy of the list is walked.
    std::vector<Table*> children = n->children;
    for (Table* c : children)
        collect(c, x, y, hit);
}

Table* levelOf(Engine& e) {
    return e.state.global("level"_key).table();
}

// The level's event hears the pointer after the level.
Table* eventOf(Engine& e) {
    return e.state.global("event"_key).table();
}

std::string where(double x, double y) {
    return vm::State::numberToString(x) + "," + vm::State::numberToString(y);
}

// A node lights up under the pointer unless its `doHighlight` is false.
bool highlights(Table* t) {
    Value v = t->get("doHighlight"_key);
    return !(v.isBool() && !v.truthy());
}

}  // namespace

Table* hitNode(Engine& e, double x, double y) {
    Hit hit;
    collect(e.root(), x, y, hit);
    return hit.node;
}

Table* hitTest(Engine& e, double x, double y) {
    Table* node = hitNode(e, x, y);
    if (node) {
        Table* owner = nodeOf(node)->controller;
        if (alive(owner)) return owner;
    }
    return node;
}

void registerPointerFunctions(Engine& e) {
    vm::State& S = e.state;
    engine::wm(S)->rawset("getMouseCursorPos"_key,
                          S.fn("WM.getMouseCursorPos", [](vm::State& S, vm::Args) {
                              Engine& e = engineOf(S);
                              double x = e.cursorX, y = e.cursorY;
                              if (e.cursorOnce) {
                                  e.cursorOnce = false;
                                  x = e.cursorOnceX;
                                  y = e.cursorOnceY;
                              }
                              return vm::Values(Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
                          }));
}

bool centreOf(Table* node, double& x, double& y) {
    Node* n = nodeOf(node);
    if (!n || !alive(node)) return false;
    Box b = screenBox(node);
    x = (b.left + b.right) / 2;
    y = (b.top + b.bottom) / 2;
    return true;
}

void Pointer::hover(Table* now) {
    if (now == hover_) return;
    if (alive(hover_)) {
        if (highlights(hover_)) hover_->set("highlighted"_key, Value(false));
        hover_->hook("onMouseOut"_key);
    }
    hover_ = now;
    if (Table* level = levelOf(e_)) level->set("mouseOverObject"_key, Value(now));
    if (now) {
        if (highlights(now)) now->set("highlighted"_key, Value(true));
        now->hook("onMouseOver"_key);
    }
}

void Pointer::press(double x, double y) {
    e_.cursorX = x;
    e_.cursorY = y;
    down_ = true;
    e_.lastInput = e_.now;
    // The products shown on a tray take what reaches no object.
    pressed_ = hitTest(e_, x, y);
    trayPressed_ = pressed_ ? TrayProduct{} : trayProductAt(e_, x, y);
    // A press is where the pointer is (a touch has no move before it): the pressed object is
    // the hovered one from now on, so leaving it gives its `onMouseOut`. It hears its press,
    // not an `onMouseOver`.
    if (pressed_ != hover_) {
        hover_ = pressed_;
        if (Table* level = levelOf(e_)) level->set("mouseOverObject"_key, Value(hover_));
    }
    e_.record("input", "press " + where(x, y) + " " +
                           (trayPressed_.product ? "tray product" : recordName(Value(pressed_))));
    if (pressed_) pressed_->hook("onMouseDown"_key, Value(x), Value(y));
    if (Table* level = levelOf(e_)) level->hook("onMouseDown"_key, Value(x), Value(y));
    if (Table* ev = eventOf(e_)) ev->hook("onMouseDown"_key, Value(x), Value(y));
    if (Table* sc = e_.scene) sc->hook("onMouseLeftDown"_key, Value(x), Value(y));
}

void Pointer::move(double x, double y) {
    e_.cursorX = x;
    e_.cursorY = y;
    hover(hitTest(e_, x, y));
    if (Table* level = levelOf(e_))
        level->hook("onMouseMoved"_key, Value(x), Value(y), Value(down_));
    if (Table* ev = eventOf(e_)) ev->hook("onMouseMoved"_key, Value(x), Value(y), Value(down_));
}

void Pointer::release(double x, double y) {
    e_.cursorX = x;
    e_.cursorY = y;
    Table* hit = hitTest(e_, x, y);
    TrayProduct onTray = hit ? TrayProduct{} : trayProductAt(e_, x, y);
    TrayProduct trayPressed = down_ ? trayPressed_ : TrayProduct{};
    Table* through = hitNode(e_, x, y);
    Table* pressed = down_ ? pressed_ : nullptr;
    bool wasDown = down_;
    down_ = false;
    pressed_ = nullptr;
    trayPressed_ = {};
    e_.record("input", "release " + where(x, y) + " " +
                           (onTray.product ? "tray product" : recordName(Value(hit))));
    if (alive(pressed)) pressed->hook("onMouseUp"_key, Value(x), Value(y));
    if (onTray.product || trayPressed.product) {
        // A product pressed and released on takes it off its tray, unless a running task takes
        // the click or a story keeps the level from the player.
        if (onTray.product == trayPressed.product && !e_.scheduler.click() &&
            clickPassesStory(e_, onTray.tray)) {
            e_.record("click", "tray product");
            takeOffTray(e_, onTray);
        }
    } else if (wasDown && hit == pressed) {
        if (isStoryControl(e_, hit)) {
            // The story's skip button answers before any task can take the click.
            e_.record("click", recordName(Value(hit)));
            hit->hook("onClick"_key);
        } else if (!e_.scheduler.click() && alive(hit) && clickPassesStory(e_, hit)) {
            // A running task that waits for a click (a message, a tutorial step) takes it first.
            e_.record("click", recordName(Value(hit)));
            // A hidden object is clicked through the shown partner it controls.
            e_.clickedThrough = through != hit ? through : nullptr;
            hit->hook("onClick"_key);
            e_.clickedThrough = nullptr;
        }
    }
    if (Table* level = levelOf(e_)) level->hook("onMouseUp"_key, Value(x), Value(y));
    if (Table* ev = eventOf(e_)) ev->hook("onMouseUp"_key, Value(x), Value(y));
    if (Table* sc = e_.scene) sc->hook("onMouseLeftUp"_key, Value(x), Value(y));
}

}  // namespace platform
