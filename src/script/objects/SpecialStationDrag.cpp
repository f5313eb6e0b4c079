// script/objects/SpecialStationDrag: the drag gesture. The player drags a knob along a drawn
// path of straight segments, each in one of eight directions, from its first node to its last.
// A drag may hold several paths and picks one at random at each reset. The knob,
// `SpecialStationDragButton`, takes the press; the drag polls the cursor once per tick while the
// knob is held and moves it along the segment under way, filling the edge behind it. A release
// anywhere in the level puts the knob back at the start of its segment, so the drag links itself
// into the level's release handler.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/GestureMechanic.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::alive;
using script::levelOf;
using script::named;
using script::gesture::base;
using script::gesture::state;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Both class names also reach the class system as strings: dragModule derives the classes under
// them, and the knob's name is put in the child description that createDraggableButton builds.
constexpr const char* kClass = "SpecialStationDrag";
constexpr const char* kButtonClass = "SpecialStationDragButton";
// The two states this gesture adds: waiting for a press, and held. The remaining states are read
// by name from fields of the object, so these numbers must stay distinct from those.
constexpr double kMouseUp = 11, kMouseDown = 12;
// The same distance is the slack behind a straight segment's start: the knob may trail it by less
// than this before it is put back on the start.
constexpr double kThreshold = 50;  // a straight segment snaps to its end this close to it
// Parking height for a drag that is not in play. The real height is kept in originalY, which
// showGraphic and startFromInactive write back.
constexpr double kHiddenY = -2000;
constexpr double kFarOff = 9000;  // a touch's last frame reports the cursor beyond this
// Added to appearAlphaDuration: with a fade of 300 ms, a stopped drag is parked on the first tick
// that brings its count above 400 ms.
constexpr double kHideAfterMs = 100;
constexpr double kPressedScale = 1.2;
constexpr const char* kNode = "drag_node:special_stations";
constexpr const char* kNodeComplete = "drag_node_complete:special_stations";

// The eight directions, clockwise from up: their data names, the rotation of edge and arrow,
// and the unit step of a segment's end from its start (y grows downward).
struct Direction {
    // The name is matched against level data and also picks the branch in calculateClipRect and
    // limitDragMovement, so a changed spelling must be changed there too.
    const char* name;
    // Name of the field under which init publishes this direction's number on the drag.
    const char* constant;
    double rotation;
    double ux, uy;
};
// Each component of a diagonal unit step, so that a diagonal segment also has length 1 before it
// is multiplied by the edge's width.
constexpr double kHalfRoot2 = 0.70710678118654752440;
// The order is part of the data format: a direction's constant is its row index plus one, so
// right, in row 2, is 3. Code here converts both ways by that offset, and moving a row would
// change the meaning of stored steps.
constexpr Direction kDirections[] = {
    {"up", "DIRECTION_UP", 270, 0, -1},
    {"up_right", "DIRECTION_UP_RIGHT", 315, kHalfRoot2, -kHalfRoot2},
    {"right", "DIRECTION_RIGHT", 0, 1, 0},
    {"down_right", "DIRECTION_DOWN_RIGHT", 45, kHalfRoot2, kHalfRoot2},
    {"down", "DIRECTION_DOWN", 90, 0, 1},
    {"down_left", "DIRECTION_DOWN_LEFT", 135, -kHalfRoot2, kHalfRoot2},
    {"left", "DIRECTION_LEFT", 180, -1, 0},
    {"up_left", "DIRECTION_UP_LEFT", 225, -kHalfRoot2, -kHalfRoot2},
};

// The direction of a constant (1 to 8), or null.
const Direction* directionOf(Value v) {
    if (!v.isNumber()) return nullptr;
    double d = v.number();
    // Fractions are refused instead of rounded, and NaN fails the floor comparison too, so the
    // index below stays within 0 to 7.
    if (d < 1 || d > 8 || d != std::floor(d)) return nullptr;
    return &kDirections[static_cast<size_t>(d) - 1];
}

// A direction name's constant; a name that is none of the eight makes an upward step.
double constantOf(Value name) {
    // Compares against the names in table order and returns the row number counted from 1, so
    // "down" gives 5.
    for (size_t i = 0; i < 8; ++i)
        if (script::isText(name, kDirections[i].name)) return static_cast<double>(i + 1);
    return 1;
}

// The exact comparison with zero works because straight directions store a literal 0 in one
// component.
bool diagonal(const Direction& d) {
    return d.ux != 0 && d.uy != 0;
}

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a drag gesture");
}

Table* buttonOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a drag knob");
}

// Reads a numeric field, with dflt standing in for a missing or non-numeric value, so callers need
// no check of their own.
template <class K>
double number(Table* t, const K& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

// Null when there is no live knob. Callers test for it, because the drag's own state must still
// advance without one.
Table* knobOf(Table* self) {
    return alive(self->get("buttonSprite"_key));
}

// Lists count from 1 as in Lua. A null list, or an entry that is not a table, gives null, which is
// how running past the end of a path is noticed.
Table* at(Table* list, double i) {
    return list ? list->rawgeti(static_cast<int64_t>(i)).table() : nullptr;
}

// Steps and positions are picked by the same randomIndex, so listOfDragSteps and dragPositions
// must stay parallel. createGestureGraphic ensures this by appending one position list per path.
Table* chosenSteps(Table* self) {
    return at(self->get("listOfDragSteps"_key).table(), number(self, "randomIndex"_key, 1));
}

Table* chosenPositions(Table* self) {
    return at(self->get("dragPositions"_key).table(), number(self, "randomIndex"_key, 1));
}

// The step under way and its start and end positions; false past the path's end.
struct Segment {
    // A path of n steps has n + 1 positions: step i runs from position i to position i + 1. All
    // three pointers are null when no step is under way.
    const Direction* dir = nullptr;
    Table* start = nullptr;
    Table* end = nullptr;
};
Segment segmentOf(Table* self) {
    double i = number(self, "actualDragStep"_key, 1);
    Table* step = at(chosenSteps(self), i);
    Table* positions = chosenPositions(self);
    Segment s;
    // With three steps done actualDragStep is 4. A fourth position exists but a fourth step does
    // not, so it is the missing step that marks the path as finished.
    if (!step || !positions) return s;
    s.dir = directionOf(step->get("dir"_key));
    s.start = at(positions, i);
    s.end = at(positions, i + 1);
    return s;
}

void show(Table* node, bool visible) {
    if (node) node->set("visible"_key, Value(visible));
}

void setPoint(Table* node, double x, double y) {
    if (!node) return;
    node->set("x"_key, Value(x));
    node->set("y"_key, Value(y));
}

// The pair (-1, -1) means that no previous cursor position is known. limitDragMovement then takes
// the current position as the previous one, so the first tick of a drag moves nothing.
void forgetCursor(State& S, Table* self) {
    self->set("prevMousePos"_key, Value(vm::tableOf(S, {{"x", -1}, {"y", -1}})));
}

// ---- paths ----

// A path of steps from direction names and their sizes (1 where a size is missing).
Values createDragSteps(State& S, Args a) {
    selfOf(S, a, "createDragSteps");
    Table* names = vm::arg(a, 1).table();
    Table* sizes = vm::arg(a, 2).table();
    Table* steps = S.newTable();
    // The names decide the number of steps and surplus sizes are ignored. Without a names table
    // the path comes out empty, which createListOfDragSteps later refuses.
    for (size_t i = 1; names && i <= names->length(); ++i) {
        Value size = sizes ? sizes->rawgeti(static_cast<int64_t>(i)) : Value();
        double sz = size.isNumber() ? size.number() : 1;
        // The size selects the edge artwork by name in createSegment. The segment's length comes
        // from that artwork's width, not from this number.
        Table* step = vm::tableOf(
            S, {{"dir", constantOf(names->rawgeti(static_cast<int64_t>(i)))}, {"size", sz}});
        steps->append(Value(step));
    }
    return Values(Value(steps));
}

// Looks up this drag's entry in one of the level's tables, keyed by the drag's name. A missing
// table, a name that is not a string or an entry that is not a table all give null.
Table* listFor(State& S, const char* key, Value name) {
    Table* map = script::levelDescField(S, key).table();
    return map && name.isString() ? map->get(name.str()).table() : nullptr;
}

// The paths from the level's `dragList` for this drag, else the one of `directionsArray`
// (which the level's `dragMechanics` replaces) and `sizesArray`. A drag needs a path and every
// path a step, so a room without them is refused when the level is built.
Values createListOfDragSteps(State& S, Args a) {
    Table* self = selfOf(S, a, "createListOfDragSteps");
    Value name = self->get("name"_key);
    // This replacement happens even if a dragList is found below, in which case the list still
    // wins and directionsArray goes unused for building paths.
    if (Table* directions = listFor(S, "dragMechanics", name))
        self->set("directionsArray"_key, Value(directions));
    Table* paths = S.newTable();
    Table* list = listFor(S, "dragList", name);
    Table* sizes = listFor(S, "sizeList", name);
    // An empty dragList counts as absent and falls through to directionsArray.
    if (list && list->length() > 0) {
        for (size_t i = 1; i <= list->length(); ++i) {
            // sizeList runs parallel to dragList: entry i holds the sizes of path i. A path
            // without an entry gets size 1 throughout.
            Value sz = sizes ? sizes->rawgeti(static_cast<int64_t>(i)) : Value();
            paths->append(
                self->call("createDragSteps"_key, list->rawgeti(static_cast<int64_t>(i)), sz)
                    .first());
        }
    } else if (self->get("directionsArray"_key).isTable()) {
        paths->append(self->call("createDragSteps"_key, self->get("directionsArray"_key),
                                 self->get("sizesArray"_key))
                          .first());
    }
    std::string who = "The drag '" + S.toString(name) + "'";
    // An empty directionsArray still yields one path, so it passes this check and is caught by the
    // step count below. Both checks come before the list is stored, so later methods can rely on
    // at least one path with at least one step.
    check(S, paths->length() > 0,
          who + " has no path: give it a directionsArray, or a dragList or dragMechanics entry");
    for (size_t i = 1; i <= paths->length(); ++i) {
        Table* steps = paths->rawgeti(static_cast<int64_t>(i)).table();
        check(S, steps && steps->length() > 0,
              who + " has a path without steps (path " + std::to_string(i) + ")");
    }
    self->set("listOfDragSteps"_key, Value(paths));
    return {};
}

Table* child(State& S, Table* self, Table* desc) {
    return self->call("newChild"_key, Value(desc)).first().table();
}

// One segment's edge, filled edge and start node, placed at its start; answers the position.
Values createSegment(State& S, Args a) {
    Table* self = selfOf(S, a, "createSegment");
    Table* step = vm::arg(a, 1).table();
    double x = vm::arg(a, 2).numberOr(0), y = vm::arg(a, 3).numberOr(0);
    bool first = vm::arg(a, 4).truthy();
    const Direction* d = directionOf(step ? step->get("dir"_key) : Value());
    // Steps made by createDragSteps carry 1 to 8, so this fallback to up serves a step that was
    // built some other way.
    if (!d) d = &kDirections[0];
    // The size becomes part of the image names below, so each size used in level data needs
    // matching artwork.
    std::string size = S.toString(step ? step->get("size"_key) : Value(1));
    Table* edge = child(S, self,
                        vm::tableOf(S, {{"class", "SpriteExt"},
                                        {"section", "special_stations"},
                                        {"defaultSection", "special_stations"},
                                        {"anchor", "left"},
                                        {"rotation", d->rotation},
                                        {"x", x},
                                        {"y", y}}));
    std::string look = "drag_edge_size" + size;
    if (edge) {
        edge->set("baseAnimation"_key, S.str(look));
        edge->call("playAnimation"_key, S.str(look), Value(-1), Value(150));
    }
    // Filled diagonals have artwork of their own, while the unfilled edge uses one name for both
    // kinds. A diagonal of size 2 takes "drag_edge_diag_size2_complete".
    std::string filled = std::string(diagonal(*d) ? "drag_edge_diag_size" : "drag_edge_size") +
                         size + "_complete:special_stations";
    // Shares position, anchor and rotation with the unfilled edge so that the fill lies exactly
    // over it. It starts hidden, and calculateClipRect shows it once its step is tracked.
    Table* completeEdge = child(S, self,
                                vm::tableOf(S, {{"class", "Sprite"},
                                                {"anchor", "left"},
                                                {"rotation", d->rotation},
                                                {"visible", false},
                                                {"x", x},
                                                {"y", y}}));
    // The image must be set before this method returns, because createGestureGraphic reads the
    // sprite's width straight afterwards to place the next node.
    if (completeEdge) completeEdge->set("image"_key, S.str(filled));
    Table* node = child(
        S, self, vm::tableOf(S, {{"class", "Sprite"}, {"anchor", "center"}, {"x", x}, {"y", y}}));
    if (node) node->set("image"_key, S.str(first ? kNodeComplete : kNode));
    Table* position = vm::tableOf(S, {{"x", x}, {"y", y}});
    // The sprites travel with the coordinates in one record. Filling, clipping and showing a path
    // all reach its sprites through these records.
    position->rawset("edge"_key, Value(edge));
    position->rawset("completeEdge"_key, Value(completeEdge));
    position->rawset("node"_key, Value(node));
    return Values(Value(position));
}

// Every path from the drag's own origin; a segment is as long as its filled edge is wide.
Values createGestureGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "createGestureGraphic");
    Table* paths = self->get("listOfDragSteps"_key).table();
    Table* all = S.newTable();
    for (size_t p = 1; paths && p <= paths->length(); ++p) {
        Table* steps = paths->rawgeti(static_cast<int64_t>(p)).table();
        Table* positions = S.newTable();
        // Each path starts at (0, 0) in the drag's own coordinates, which is why reset can put the
        // knob there whichever path it draws.
        double x = 0, y = 0;
        for (size_t i = 1; steps && i <= steps->length(); ++i) {
            Value step = steps->rawgeti(static_cast<int64_t>(i));
            Table* pos = self->call("createSegment"_key, step, Value(x), Value(y), Value(i == 1))
                             .first()
                             .table();
            positions->append(Value(pos));
            // Used without a null check below: it relies on the steps having been made by
            // createDragSteps, which gives each one a valid direction.
            const Direction* d = directionOf(step.table()->get("dir"_key));
            Table* filled = pos ? alive(pos->get("completeEdge"_key)) : nullptr;
            // Example: a step right with a 200 wide fill puts the next node at (200, 0), and a
            // step down_right with a 100 wide fill then ends near (270.7, 70.7). Without a live
            // fill the width is 0 and the next node lands on the same spot.
            double w = filled ? number(filled, "width"_key) : 0;
            x += d->ux * w;
            y += d->uy * w;
        }
        Table* last =
            child(S, self,
                  vm::tableOf(S, {{"class", "Sprite"}, {"anchor", "center"}, {"x", x}, {"y", y}}));
        if (last) last->set("image"_key, S.str(kNode));
        // The closing position has a node but no edges, so loops over a path's positions must cope
        // with a missing edge and completeEdge.
        Table* end = vm::tableOf(S, {{"x", x}, {"y", y}});
        end->rawset("node"_key, Value(last));
        positions->append(Value(end));
        all->append(Value(positions));
    }
    self->set("dragPositions"_key, Value(all));
    return {};
}

Values createDraggableButton(State& S, Args a) {
    Table* self = selfOf(S, a, "createDraggableButton");
    Table* desc = vm::tableOf(S, {{"class", kButtonClass},
                                  {"name", "DragButton"},
                                  {"baseAnimation", "drag_button"},
                                  {"defaultSection", "special_stations"},
                                  {"anchor", "center"},
                                  {"doHighlight", false}});
    // Copied because the knob plays the press and release sounds from its own fields.
    for (const char* key : {"floor", "pressedSound", "releasedSound"})
        desc->rawset(key, self->get(key));
    Table* knob = child(S, self, desc);
    self->set("buttonSprite"_key, Value(knob));
    // Gives the knob its way back to the drag. Without it a press would only change the knob's
    // look, and rotateArrow would do nothing.
    if (knob) knob->call("setDrag"_key, Value(self));
    return {};
}

// ---- the gesture ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // Runs before the assignments below so that this class's values replace those set by the base.
    script::superInit(S, kClass, a);
    for (size_t i = 0; i < 8; ++i)
        self->set(kDirections[i].constant, Value(static_cast<double>(i + 1)));
    self->set("SIZE_1"_key, Value(1));
    self->set("SIZE_2"_key, Value(2));
    self->set("SIZE_3"_key, Value(3));
    // Published for scripts to read. The tracking code here uses the compiled constants, so
    // assigning these fields on an instance does not alter its behaviour.
    self->set("DRAG_THRESHOLD"_key, Value(kThreshold));
    self->set("STATE_MOUSE_UP"_key, Value(kMouseUp));
    self->set("STATE_MOUSE_DOWN"_key, Value(kMouseDown));
    self->set("defaultSection"_key, S.str("special_stations"));
    self->set("baseAnimation"_key, S.str("drag_node_complete"));
    self->set("actualDragStep"_key, Value(1));
    self->set("randomIndex"_key, Value(1));
    self->set("actualTime"_key, Value());  // the count starts when the drag is first shown
    forgetCursor(S, self);
    self->set("alpha"_key, Value(0));
    // The order of these calls matters: the graphic is laid out from the steps, and the knob and
    // the label must both exist before the label can be handed to the knob.
    self->call("createListOfDragSteps"_key);
    self->call("createGestureGraphic"_key);
    self->call("createDraggableButton"_key);
    self->call("createActionLabel"_key);
    if (Table* knob = knobOf(self)) knob->set("dragLabel"_key, self->get("actionLabel"_key));
    // Must be saved before y is overwritten on the next line, or the place to come back to would
    // be lost.
    self->set("originalY"_key, self->get("y"_key));
    self->set("y"_key, Value(kHiddenY));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", a);
    self->call("hideGraphic"_key, Value(false));
    Table* level = levelOf(S);
    Value next = self->get("nextMechanic"_key);
    // The next mechanic is given by name and resolved to its object here. Without a level or a
    // name, nextMechanicObject is left untouched.
    if (level && named(next))
        self->set("nextMechanicObject"_key, level->call("getObject"_key, next).first());
    // The handler is passed by name, so "onLevelMouseUp" must match the name under which
    // dragModule defines the method.
    self->call("wrapLevelRelease"_key, S.str("onMouseUp"), S.str("onLevelMouseUp"));
    return {};
}

// Shows the chosen path unfilled: only its first node completed.
void unfill(State& S, Table* self) {
    Table* positions = chosenPositions(self);
    for (size_t i = 1; positions && i <= positions->length(); ++i) {
        Table* p = positions->rawgeti(static_cast<int64_t>(i)).table();
        // The last position has no filled edge, and show ignores the null that results.
        show(alive(p->get("completeEdge"_key)), false);
        if (Table* node = alive(p->get("node"_key)))
            node->set("image"_key, S.str(i == 1 ? kNodeComplete : kNode));
    }
}

Values reset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    Table* paths = self->get("listOfDragSteps"_key).table();
    double n = paths ? static_cast<double>(paths->length()) : 1;
    // Drawn first, because chosenSteps and unfill below both go by randomIndex. The edges and
    // nodes of the newly chosen path are switched on in showGraphic, not here.
    self->set("randomIndex"_key, Value(engine::random(S, 1, n)));
    self->set("actualDragStep"_key, Value(1));
    self->set("shownInactive"_key, Value(false));
    if (Table* knob = knobOf(self)) {
        // Back to the origin shared by all paths, whatever step the knob had reached.
        setPoint(knob, 0, 0);
        Table* first = at(chosenSteps(self), 1);
        // The arrow must follow the newly drawn path, whose first step may point elsewhere. A nil
        // direction leaves the rotation as it is.
        knob->call("rotateArrow"_key, first ? first->get("dir"_key) : Value());
        // Together with clickable below this undoes completeGraphicAnimation, which gives the knob
        // its finished look and stops it taking presses.
        knob->set("baseAnimation"_key, S.str("drag_button"));
        knob->set("clickable"_key, Value(true));
    }
    forgetCursor(S, self);
    // Full opacity is also the condition under which buttonMouseDown fades the label, so it has to
    // be restored for the next round.
    if (Table* label = alive(self->get("actionLabel"_key))) label->set("alpha"_key, Value(1));
    unfill(S, self);
    return {};
}

Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    base(S, "showGraphic", a);
    self->set("y"_key, self->get("originalY"_key));
    Table* all = self->get("dragPositions"_key).table();
    double chosen = number(self, "randomIndex"_key, 1);
    for (size_t p = 1; all && p <= all->length(); ++p) {
        Table* positions = all->rawgeti(static_cast<int64_t>(p)).table();
        for (size_t i = 1; positions && i <= positions->length(); ++i) {
            Table* pos = positions->rawgeti(static_cast<int64_t>(i)).table();
            // Paths that were not drawn stay built but hidden, so a later reset can choose any of
            // them without creating sprites.
            show(alive(pos->get("edge"_key)), static_cast<double>(p) == chosen);
            show(alive(pos->get("node"_key)), static_cast<double>(p) == chosen);
            show(alive(pos->get("completeEdge"_key)), false);
        }
    }
    script::gesture::appear(self, vm::arg(a, 1).truthy(), kMouseUp);
    // From here on the count is a number. onTick uses it first to time the appearance and later to
    // time the fade after a stop.
    self->set("actualTime"_key, Value(0));
    return {};
}

// Shown inactive behind a "one_active" link the drag waits in its stopped state, yet stays in
// place to be done once its turn comes.
Values setInactiveGraphics(State& S, Args a) {
    Table* self = selfOf(S, a, "setInactiveGraphics");
    // This flag keeps the stopped branch of onTick from parking the drag at the hidden height once
    // the fade time is over.
    self->set("shownInactive"_key, Value(true));
    if (Table* knob = knobOf(self)) knob->call("setInactiveGraphics"_key);
    return {};
}

Values setActiveGraphics(State& S, Args a) {
    Table* self = selfOf(S, a, "setActiveGraphics");
    self->set("shownInactive"_key, Value(false));
    if (Table* knob = knobOf(self)) knob->call("setActiveGraphics"_key);
    return {};
}

Values startFromInactive(State& S, Args a) {
    Table* self = selfOf(S, a, "startFromInactive");
    // Clears shownInactive and gives the knob its active image before the drag starts to accept
    // presses.
    self->call("setActiveGraphics"_key);
    self->set("y"_key, self->get("originalY"_key));
    // Goes straight to waiting for a press and skips the appearing state, since the drag was
    // already on screen.
    self->call("setState"_key, Value(kMouseUp));
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    double dt = ms.numberOr(0);
    // Runs before the state is read, so a change of state made during the engine's tick is acted
    // on in this same tick.
    platform::engineTick(S, self, ms);
    double now = state(self);
    Value count = self->get("actualTime"_key);
    if (now == number(self, "STATE_STOP"_key)) {
        // Once stopped long enough to have faded, the drag leaves the screen and the reach.
        if (count.isNumber() && !self->get("shownInactive"_key).truthy()) {
            // The count is missing until showGraphic has run, so a drag that was never shown is
            // not timed here.
            double t = count.number() + dt;
            self->set("actualTime"_key, Value(t));
            if (t > number(self, "appearAlphaDuration"_key) + kHideAfterMs)
                self->set("y"_key, Value(kHiddenY));
        }
    } else if (now == number(self, "STATE_APPEARING"_key)) {
        double t = count.numberOr(0) + dt;
        self->set("actualTime"_key, Value(t));
        if (t >= number(self, "appearAlphaDuration"_key)) {
            self->call("setState"_key, Value(kMouseUp));
            // Restarted so that the stopped branch measures from zero and not from the time the
            // appearance took.
            self->set("actualTime"_key, Value(0));
        }
    } else if (now == kMouseDown) {
        Segment seg = segmentOf(self);
        // With the path finished there is no direction and tracking stops, even if the state is
        // still the held one. The pointer difference plus one turns the table row back into its
        // constant: row 2 gives 3.
        if (seg.dir)
            self->call("limitDragMovement"_key,
                       Value(static_cast<double>(seg.dir - kDirections + 1)));
    } else if (now == number(self, "STATE_COMPLETE_ANIMATION"_key)) {
        self->call("completeAnimationState"_key, ms);
    } else if (now == number(self, "STATE_LAST_ANIMATION"_key)) {
        self->call("lastAnimationState"_key, ms);
    }
    // The state is read again because a branch above may have changed it: a drag that has just
    // finished appearing gets its first hint step in this tick.
    if (state(self) == kMouseUp) self->call("hintControl"_key, ms);
    self->call("controlCompleteGraphicAnimation"_key, ms);
    return {};
}

// ---- tracking ----

// The filled edge of the step under way, shown and clipped for a knob at (px, py).
Values calculateClipRect(State& S, Args a) {
    Table* self = selfOf(S, a, "calculateClipRect");
    const Direction* d = directionOf(vm::arg(a, 1));
    double px = vm::arg(a, 2).numberOr(0), py = vm::arg(a, 3).numberOr(0);
    // Works on the step in actualDragStep, so a caller must clip before advancing that number.
    Segment seg = segmentOf(self);
    Table* edge = seg.start ? alive(seg.start->get("completeEdge"_key)) : nullptr;
    if (!d || !edge) return {};
    edge->set("visible"_key, Value(true));
    double ex = number(edge, "x"_key), ey = number(edge, "y"_key);
    Table* anchor = edge->get("anchor"_key).table();
    double ax = anchor ? number(anchor, "x"_key) : 0, ay = anchor ? number(anchor, "y"_key) : 0;
    double W = number(edge, "width"_key), H = number(edge, "height"_key);
    // Horizontal progress from the start, at least 1. On a diagonal the vertical progress is the
    // same, so it serves as the side of a square: from (100, 40) to a knob at (130, 70) it is 30.
    double s = std::max(1.0, d->ux > 0 ? px - ex : ex - px);
    double x = 0, y = 0, w = 0, h = 0;
    std::string name = d->name;
    // The edge is turned by 270 degrees, so its width runs along y and the anchor offsets swap
    // axes. With the edge at (100, 300), anchor (0, 10), size 200 by 20 and the knob at (100,
    // 250), the rectangle is x 90, y 250, 20 wide and 50 high. The length is capped at one less
    // than the edge's width.
    if (name == "up") {
        x = ex - ay, y = py - ax, w = H, h = std::min(ey - py, W - 1);
    } else if (name == "up_right") {
        // The square reaches from the start up to the knob's height: start (100, 300), anchor (0,
        // 10) and knob (140, 260) give x 90, y 260 and a side of 40.
        x = ex - ay, y = ey - ax - s, w = s, h = s;
    } else if (name == "right") {
        // Not rotated, so the anchor offsets keep their axes. A knob 20 behind the start gives a
        // width of -20, which is raised to 0 below.
        x = ex - ax, y = ey - ay, w = px - ex, h = H;
    } else if (name == "down_right") {
        x = ex - ay, y = ey - ax, w = s, h = s;
    } else if (name == "down") {
        // Turned by 90 degrees, so width and height swap as for up, but the rectangle starts at
        // the segment's start and grows downward.
        x = ex - ay, y = ey - ax, w = H, h = std::min(py - ey, W - 1);
    } else if (name == "down_left") {
        x = ex - s, y = ey - ax, w = s, h = s;
    } else if (name == "left") {
        // The rectangle begins at the knob and ends at the start, rounded down to whole units.
        // With the start at x 100, the knob at 60.5 and a zero anchor offset, x is 60 and the
        // width 39, unless the cap is lower.
        x = std::floor(px - ax), y = std::floor(ey - ay);
        w = std::min(std::floor(ex - px), W - 1), h = std::floor(H);
    } else {  // up_left
        x = ex - s, y = ey - ax - s, w = s, h = s;
    }
    // A knob trailing behind the start of a straight segment shows nothing of it.
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    edge->set("clipRect"_key,
              Value(vm::tableOf(S, {{"x", x}, {"y", y}, {"width", w}, {"height", h}})));
    return {};
}

// One tracking step along the segment under way: a straight segment follows the pointer along
// its axis and snaps to its end within the threshold; a diagonal one moves the knob by the
// larger of the pointer's two movements along it and completes only at its end.
Values limitDragMovement(State& S, Args a) {
    Table* self = selfOf(S, a, "limitDragMovement");
    const Direction* d = directionOf(vm::arg(a, 1));
    Table* knob = knobOf(self);
    Segment seg = segmentOf(self);
    // If any piece is missing nothing moves and no progress is recorded.
    if (!d || !knob || !seg.start || !seg.end) return {};
    Table* cursor =
        script::callWith(S, engine::wm(S)->get("getMouseCursorPos"_key), {}).first().table();
    if (!cursor) return {};
    double cx = number(cursor, "x"_key), cy = number(cursor, "y"_key);
    if (std::abs(cx) + std::abs(cy) > kFarOff) {
        // Forgetting the position lets the next usable one start afresh. Measured against a
        // far-off point or a stale one, the knob would jump.
        forgetCursor(S, self);
        return {};
    }
    // Converts the cursor to the layer's units, so that the knob keeps pace when the layer is
    // scaled: at scale 0.5 a cursor x of 300 becomes 600. A scale of 0 is skipped to avoid
    // dividing by it.
    if (Table* level = levelOf(S)) {
        if (Table* layer = alive(level->get("gameLayer"_key))) {
            double sx = number(layer, "scaleX"_key, 1), sy = number(layer, "scaleY"_key, 1);
            if (sx != 0) cx /= sx;
            if (sy != 0) cy /= sy;
        }
    }
    Table* prev = self->get("prevMousePos"_key).table();
    double lx = prev ? number(prev, "x"_key, -1) : -1, ly = prev ? number(prev, "y"_key, -1) : -1;
    if (lx == -1 && ly == -1) lx = cx, ly = cy;
    // Tracking uses differences, not the cursor's place, so the drag's own offset in the layer
    // drops out and the knob keeps whatever distance it had from the pointer.
    double dx = cx - lx, dy = cy - ly;
    double kx = number(knob, "x"_key), ky = number(knob, "y"_key);
    double sx = number(seg.start, "x"_key), sy = number(seg.start, "y"_key);
    double ex = number(seg.end, "x"_key), ey = number(seg.end, "y"_key);
    double nx = kx, ny = ky;
    bool complete = false;
    std::string name = d->name;
    // For a segment from y 0 to y -200, reaching -150 snaps to -200 and completes, while 50 behind
    // the start returns to 0. Sideways movement is ignored. The end is tested first, so a segment
    // no longer than the threshold completes on its first tracked tick unless the pointer moves it
    // far enough back.
    if (name == "up") {
        ny = ky + dy;
        if (ny <= ey + kThreshold) {
            ny = ey, complete = true;
        } else if (ny >= sy + kThreshold) {
            ny = sy;
        }
    } else if (name == "down") {
        ny = ky + dy;
        if (ny >= ey - kThreshold) {
            ny = ey, complete = true;
        } else if (ny <= sy - kThreshold) {
            ny = sy;
        }
    } else if (name == "right") {
        // The mirror of left: from x 0 to x 200, a knob at 150 or more lands on 200, and one at
        // -50 or less returns to 0.
        nx = kx + dx;
        if (nx >= ex - kThreshold) {
            nx = ex, complete = true;
        } else if (nx <= sx - kThreshold) {
            nx = sx;
        }
    } else if (name == "left") {
        nx = kx + dx;
        if (nx <= ex + kThreshold) {
            nx = ex, complete = true;
        } else if (nx >= sx + kThreshold) {
            nx = sx;
        }
    } else {
        // The signs turn movement along the segment into positive numbers on both axes. For
        // down_left, a pointer step of (-6, 2) gives 6 and 2, so the knob moves by (-6, 6). For a
        // backward step of (5, -3) the values are -5 and -3, and the larger, -3, moves it back by
        // 3.
        double hx = d->ux > 0 ? 1 : -1, vy = d->uy > 0 ? 1 : -1;
        double fx = hx * dx, fy = vy * dy;
        double m = fy > fx ? fy : fx;
        nx = kx + hx * m;
        ny = ky + vy * m;
        // Each axis on its own: at or past the end it stops there, at or behind the start too.
        if (hx * (nx - ex) >= 0) {
            nx = ex, complete = true;
        } else if (hx * (nx - sx) <= 0) {
            nx = sx;
        }
        // Either axis reaching its end completes the segment. Both cover the same distance on a
        // diagonal, so they arrive together apart from rounding.
        if (vy * (ny - ey) >= 0) {
            ny = ey, complete = true;
        } else if (vy * (ny - sy) <= 0) {
            ny = sy;
        }
    }
    // Must come before actualDragStep is advanced below, or the next segment's edge would be
    // clipped and this one left short of full.
    self->call("calculateClipRect"_key, vm::arg(a, 1), Value(nx), Value(ny));
    setPoint(knob, nx, ny);
    // Stored after scaling, so that the next tick compares like with like. Movement beyond the end
    // of a segment is dropped and not carried into the next one.
    self->set("prevMousePos"_key, Value(vm::tableOf(S, {{"x", cx}, {"y", cy}})));
    if (!complete) return {};
    if (Table* node = alive(seg.end->get("node"_key))) node->set("image"_key, S.str(kNodeComplete));
    double next = number(self, "actualDragStep"_key, 1) + 1;
    // Stored before goalAchieved is called, so that by then segmentOf already reports the path as
    // finished.
    self->set("actualDragStep"_key, Value(next));
    Table* steps = chosenSteps(self);
    if (!steps || next > static_cast<double>(steps->length())) {
        self->call("goalAchieved"_key);
    } else {
        // The step exists because next was just found to be within the list.
        knob->call("rotateArrow"_key, at(steps, next)->get("dir"_key));
    }
    // Plays for the last segment as well, after goalAchieved has been called.
    if (Value sound = self->get("segmentCompleteSound"_key); named(sound))
        self->call("playSample"_key, sound);
    return {};
}

// The knob back at the start of the step under way; what is done stays done.
Values resetStep(State& S, Args a) {
    Table* self = selfOf(S, a, "resetStep");
    // Brings back the highlight that the press took away, even if no segment is under way.
    self->call("showHighlight"_key, Value(true));
    Segment seg = segmentOf(self);
    if (!seg.start || !seg.dir) return {};
    double sx = number(seg.start, "x"_key), sy = number(seg.start, "y"_key);
    setPoint(knobOf(self), sx, sy);
    // With the knob at the start a straight edge is clipped to zero length. A diagonal keeps a
    // square of side 1, because calculateClipRect holds its progress at 1 or more.
    self->call("calculateClipRect"_key, Value(static_cast<double>(seg.dir - kDirections + 1)),
               Value(sx), Value(sy));
    return {};
}

// This drag's link of the level's release handler, after the base's release and the links it
// replaced: a release anywhere lets go of the knob.
Values onLevelMouseUp(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelMouseUp");
    // Cleared before the state check, so a release resets the level's flag even when this drag was
    // not the one held.
    if (Table* level = levelOf(S)) level->set("draggingObject"_key, Value(false));
    if (state(self) != kMouseDown) return {};
    self->set("actualState"_key, Value(kMouseUp));
    // Without this the next press would measure from the old release point: let go at x 500 and
    // pressed again at x 100, the knob would be asked to move by -400.
    forgetCursor(S, self);
    self->call("resetStep"_key);
    self->call("playIdleAnimations"_key);
    // Gives the knob its normal scale back and plays its release sound.
    if (Table* knob = knobOf(self)) knob->call("buttonReleased"_key);
    return {};
}

Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    base(S, "completeGraphicAnimation", a);
    if (Table* knob = knobOf(self)) {
        knob->set("baseAnimation"_key, S.str("drag_button_complete"));
        knob->set("clickable"_key, Value(false));
        // The path can end while the knob is still held and enlarged. If the state has left the
        // held one by the time of the release, onLevelMouseUp returns before buttonReleased, so
        // the scale is restored here.
        knob->set("scaleX"_key, Value(1));
        knob->set("scaleY"_key, Value(1));
        knob->set("rotation"_key, Value(0));
    }
    return {};
}

// ---- the knob ----

Values buttonInit(State& S, Args a) {
    Table* self = buttonOf(S, a, "init");
    script::superInit(S, kButtonClass, a);
    self->set("clickable"_key, Value(true));
    return {};
}

Values setDrag(State& S, Args a) {
    buttonOf(S, a, "setDrag")->set("drag"_key, vm::arg(a, 1));
    return {};
}

Values rotateArrow(State& S, Args a) {
    Table* self = buttonOf(S, a, "rotateArrow");
    const Direction* d = directionOf(vm::arg(a, 1));
    // Without a live drag, or with a value that is no direction, the previous rotation stays.
    if (d && alive(self->get("drag"_key))) self->set("rotation"_key, Value(d->rotation));
    return {};
}

Values buttonInactive(State& S, Args a) {
    Table* self = buttonOf(S, a, "setInactiveGraphics");
    // Hidden at once, whereas buttonActive fades it back in over the drag's own appearance time.
    if (Table* label = alive(self->get("dragLabel"_key))) label->set("alpha"_key, Value(0));
    self->set("image"_key, S.str("range_button_disabled:special_stations"));
    return {};
}

Values buttonActive(State& S, Args a) {
    Table* self = buttonOf(S, a, "setActiveGraphics");
    Table* drag = alive(self->get("drag"_key));
    Table* label = alive(self->get("dragLabel"_key));
    // Needs the drag as well as the label, because the duration is read from the drag.
    if (drag && label)
        label->call("animate"_key,
                    Value(vm::tableOf(
                        S, {{"alpha", 1}, {"duration", number(drag, "appearAlphaDuration"_key)}})));
    self->set("image"_key, S.str("drag_button:special_stations"));
    return {};
}

// Bound to the knob's onClick below: the knob acts on press and release, so a click has nothing
// more to do.
Values nothing(State&, Args) {
    return {};
}

// A press on the knob starts tracking once the drag waits for it; pressed while the drag is
// stopped or still appearing, the knob only looks pressed.
Values buttonMouseDown(State& S, Args a) {
    Table* self = buttonOf(S, a, "onMouseDown");
    if (Table* drag = alive(self->get("drag"_key))) {
        // Called before the state is read, so a change it makes to the drag's state decides
        // whether tracking begins.
        drag->call("onMouseDown"_key);
        double now = state(drag);
        if (now != number(drag, "STATE_STOP"_key) && now != number(drag, "STATE_APPEARING"_key)) {
            if (Table* level = levelOf(S)) level->set("draggingObject"_key, Value(true));
            // This is what makes onTick call limitDragMovement from the next tick it handles.
            // onLevelMouseUp tests the same value to know whether there is anything to let go.
            drag->set("actualState"_key, Value(kMouseDown));
            drag->call("hideHintAnimation"_key);
            drag->call("hideHighlight"_key, Value(false));
            drag->call("playActiveAnimations"_key);
        }
        Table* label = alive(self->get("dragLabel"_key));
        // Full opacity is required, so pressing again while the label is fading or already hidden
        // does not restart the animation. This applies to a stopped or appearing drag too.
        if (label && number(label, "alpha"_key) == 1)
            label->call(
                "animate"_key,
                Value(vm::tableOf(
                    S, {{"alpha", 0}, {"duration", number(drag, "appearAlphaDuration"_key)}})));
    }
    self->call("buttonPressed"_key);
    return {};
}

// The scale is set outright and not multiplied, so repeated presses cannot add up. The sound is
// optional: without a name nothing is played.
void knobLook(Table* self, double scale, const char* soundKey) {
    self->set("scaleX"_key, Value(scale));
    self->set("scaleY"_key, Value(scale));
    if (Value sound = self->get(soundKey); named(sound)) self->call("playSample"_key, sound);
}

Values buttonPressed(State& S, Args a) {
    knobLook(buttonOf(S, a, "buttonPressed"), kPressedScale, "pressedSound");
    return {};
}

Values buttonReleased(State& S, Args a) {
    knobLook(buttonOf(S, a, "buttonReleased"), 1, "releasedSound");
    return {};
}

Values dragModule(State& S, Args) {
    // The base module has to run first, so that the class derived from on the next line exists.
    engine::runModule(S, "script/objects/SpecialStationGesture");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpecialStationGesture");
    // The methods call one another through these names, so renaming one means changing its
    // callers' keys as well. A subclass or script can replace a single step in the same way.
    defineMethod(cls, "init", init);
    defineMethod(cls, "createListOfDragSteps", createListOfDragSteps);
    defineMethod(cls, "createDragSteps", createDragSteps);
    defineMethod(cls, "createGestureGraphic", createGestureGraphic);
    defineMethod(cls, "createSegment", createSegment);
    defineMethod(cls, "createDraggableButton", createDraggableButton);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "reset", reset);
    defineMethod(cls, "showGraphic", showGraphic);
    defineMethod(cls, "setInactiveGraphics", setInactiveGraphics);
    defineMethod(cls, "setActiveGraphics", setActiveGraphics);
    defineMethod(cls, "startFromInactive", startFromInactive);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "calculateClipRect", calculateClipRect);
    defineMethod(cls, "limitDragMovement", limitDragMovement);
    defineMethod(cls, "resetStep", resetStep);
    defineMethod(cls, "onLevelMouseUp", onLevelMouseUp);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);

    // The knob's methods are defined under the shared names the engine and the drag call, such as
    // init and setInactiveGraphics, although the functions here carry different ones to avoid
    // clashing with the drag's.
    Table* knob = engine::deriveScriptClass(S, kButtonClass, "Object");
    defineMethod(knob, "init", buttonInit);
    defineMethod(knob, "setDrag", setDrag);
    defineMethod(knob, "rotateArrow", rotateArrow);
    defineMethod(knob, "setInactiveGraphics", buttonInactive);
    defineMethod(knob, "setActiveGraphics", buttonActive);
    defineMethod(knob, "onClick", nothing);
    defineMethod(knob, "onMouseDown", buttonMouseDown);
    defineMethod(knob, "buttonPressed", buttonPressed);
    defineMethod(knob, "buttonReleased", buttonReleased);
    return {};
}

// A namespace-scope object, so its constructor runs during static initialization and hands over
// the module's name and loader. The classes themselves come into being when dragModule is run.
engine::CodeModule registration("script/objects/SpecialStationDrag", dragModule);

}  // namespace
