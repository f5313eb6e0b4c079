#include "platform/level/RoomObjects.h"

#include <string>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/level/Level.h"
#include "platform/nodes/Geometry.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kRoomWidth = 2427;  // design pixels of a room
constexpr double kRoomHeight = 1536;

bool pointIn(Table* rect, double x, double y) {
    if (!rect) return false;
    double left = rect->get("x"_key).numberOr(0), top = rect->get("y"_key).numberOr(0);
    double w = rect->get("width"_key).numberOr(0), h = rect->get("height"_key).numberOr(0);
    return Box{left, top, left + w, top + h}.contains(x, y);
}

// A point a character can walk to: inside the level's `walkArea` (the whole room without one)
// and inside none of its `blockedAreas` (rectangles {x, y, width, height}).
Values canWalkTo(State&, Args a) {
    Table* self = vm::arg(a, 0).table();
    Table* p = vm::arg(a, 1).table();
    if (!self || !p || !p->get("x"_key).isNumber() || !p->get("y"_key).isNumber())
        return Values(Value(false));
    double x = p->get("x"_key).number(), y = p->get("y"_key).number();
    Table* area = self->get("walkArea"_key).table();
    bool inside = area ? pointIn(area, x, y) : Box{0, 0, kRoomWidth, kRoomHeight}.contains(x, y);
    if (Table* blocked = self->get("blockedAreas"_key).table()) {
        for (size_t i = 1; inside && i <= blocked->length(); ++i)
            inside = !pointIn(blocked->rawgeti(static_cast<int64_t>(i)).table(), x, y);
    }
    return Values(Value(inside));
}

// A resource "<name>:<section>" the manifests (or the size table) list.
Values hasResource(State& S, Args a) {
    Value name = vm::arg(a, 1), section = vm::arg(a, 2);
    if (!name.isString() || !section.isString()) return Values(Value(false));
    std::string ref = std::string(name.str()) + ":" + std::string(section.str());
    return Values(Value(engineOf(S).images.has(S, ref)));
}

// The characters in the room, in the scene's order.
Values getCharacters(State& S, Args a) {
    Table* self = vm::arg(a, 0).table();
    Table* list = S.newTable();
    Table* layer = self ? self->get("gameLayer"_key).table() : nullptr;
    for (Table* t = layer ? getNext(layer, layer) : nullptr; t; t = getNext(t, layer)) {
        if (!t->rawget("__deleted"_key).truthy() && engine::derivesFrom(Value(t), "Character"_key))
            list->append(Value(t));
    }
    return Values(Value(list));
}

// Meta-difficulty is on for a level whose description sets `metadifficultyActivated`.
Values isMetadifficultyActivated(State&, Args a) {
    Table* self = vm::arg(a, 0).table();
    return Values(Value(self && self->get("metadifficultyActivated"_key).truthy()));
}

// The level value `name` (from its `values`, a meta-difficulty table or a number) at the
// player's meta-difficulty, through the level's own lookup. A value the level lacks is 1, the
// factor that changes nothing.
Values calcValueWithMetadifficultyLevel(State& S, Args a) {
    Table* self = vm::arg(a, 0).table();
    Table* values = self ? self->get("values"_key).table() : nullptr;
    Value v = values ? values->index(vm::arg(a, 1)) : Value();
    if (v.isNil()) return Values(Value(1));
    if (!engine::isCallable(self->get("getMetaDifficultyValue"_key)))
        return Values(v.isNumber() ? v : Value(1));
    return Values(self->call("getMetaDifficultyValue"_key, v).first());
}

// The mouse's per-frame hook: the node's tick, then, while the shift is played, the count down
// to the next show, which starts through the mouse's own `doShow`.
Values mouseTick(State& S, Args a) {
    Table* mouse = vm::arg(a, 0).table();
    double ms = vm::arg(a, 1).numberOr(0);
    if (!nodeOf(mouse) || mouse->rawget("__deleted"_key).truthy()) return {};
    mouse->call("tick"_key, Value(ms));
    Table* level = S.global("level"_key).table();
    if (shiftPhase(level) != ShiftPhase::Running) return {};
    double delay = mouse->get("showDelay"_key).numberOr(0) - ms;
    mouse->set("showDelay"_key, Value(delay));
    if (delay <= 0) mouse->call("doShow"_key);
    return {};
}

}  // namespace

void addMouseIcon(Engine& e, Table* level) {
    State& S = e.state;
    Table* layer = level->get("gameLayer"_key).table();
    bool hidesMouse = false;
    for (Table* t = layer ? getNext(layer, layer) : nullptr; t && !hidesMouse;
         t = getNext(t, layer))
        hidesMouse = engine::derivesFrom(Value(t), "Mouse"_key);
    if (!hidesMouse || findByName(level, "gui_mouse")) return;
    e.create(vm::tableOf(S, {{"class", "Sprite"},
                             {"name", "gui_mouse"},
                             {"image", "gui_mouse:gamescene"},
                             {"x", 2250},
                             {"y", 90},
                             {"width", 96},
                             {"height", 96},
                             {"floor", 1600}}),
             level);
}

void registerRoomObjects(Engine& e, Table* lv, Table* pim) {
    State& S = e.state;
    defineMethod(lv, "canWalkTo", canWalkTo);
    defineMethod(lv, "hasResource", hasResource);
    defineMethod(lv, "getCharacters", getCharacters);
    defineMethod(lv, "isMetadifficultyActivated", isMetadifficultyActivated);
    defineMethod(lv, "calcValueWithMetadifficultyLevel", calcValueWithMetadifficultyLevel);
    // Called as a class function with the mouse (its `onTick`), never as the level's method.
    pim->rawset("mouseTick"_key, S.fn("PimLevel.mouseTick", mouseTick));

    Table* dropper = registerEngineClass(e, "DropperObject", "Character");
    // The engine hears of each drop the dropper made.
    defineMethod(dropper, "onDropDone", [](State& S, Args a) {
        engineOf(S).record("dropper", recordName(vm::arg(a, 0)) + " dropped");
        return Values();
    });
    dropper->rawset("native_onDropDone"_key, dropper->rawget("onDropDone"_key));

    registerPathFollowers(e);
}

}  // namespace platform
