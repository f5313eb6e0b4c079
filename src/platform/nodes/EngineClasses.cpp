// The engine's classes as the scripts see them: registered in `classes` like script classes,
// with their properties as accessors over the native part.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/nodes/Geometry.h"
#include "platform/nodes/Objects.h"
#include "platform/nodes/Particles.h"
#include "platform/nodes/Sprites.h"
#include "platform/nodes/Widgets.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// Resolves `self` for the accessors and methods below. S.error does not come back, so once this
// returns, a[0] holds a table with a native node, and callers then use a[0].table() without a
// check of their own.
Node& nodeArg(State& S, Args a) {
    Node* n = nodeOf(vm::arg(a, 0));
    if (!n) S.error("expected an engine node as self");
    return *n;
}

// Anything but a number, nil included, raises an error that names the property and the type it
// got. The error comes before the setter writes, so the field keeps its old value.
double numberArg(State& S, Value v, std::string_view key) {
    if (!v.isNumber()) {
        S.error("bad value for '" + std::string(key) + "': number expected, got " + v.typeName());
    }
    return v.number();
}

// Numbers become text in the VM's own format and nil becomes the empty text, so assigning nil
// clears a text property. Booleans and tables raise an error.
std::string textArg(State& S, Value v, std::string_view key) {
    if (v.isString()) return std::string(v.str());
    if (v.isNumber()) return State::numberToString(v.number());
    if (v.isNil()) return "";
    S.error("bad value for '" + std::string(key) + "': text expected, got " + v.typeName());
}

// A property kept in a native field: getter and setter registered on `cls`. They hold nothing,
// so the scripts call them as plain functions: sprites are turned and moved every frame.
template <double Node::*Field, vm::detail::KeyText Key>
void numberProp(State& S, Table* cls) {
    // Static, so the two lambdas can use the key without capturing it, which is what leaves them
    // with no state. The size counts the closing zero of the literal, hence the minus one: "alpha"
    // takes 6 chars and gives a key of 5.
    static constexpr std::string_view key(Key.chars, sizeof(Key.chars) - 1);
    std::string k(key);
    cls->callStatic(
        "setAccessors", S.str(key),
        S.fn(k + ".get", [](State& S, Args a) { return Values(Value(nodeArg(S, a).*Field)); }),
        S.fn(k + ".set", [](State& S, Args a) {
            nodeArg(S, a).*Field = numberArg(S, vm::arg(a, 1), key);
            return Values();
        }));
}

// The setter goes by truthiness and so accepts a value of any type; nil switches the property off.
template <bool Node::*Field>
void boolProp(State& S, Table* cls, const char* key) {
    std::string k(key);
    cls->callStatic(
        "setAccessors", S.str(key),
        S.fn(k + ".get", [](State& S, Args a) { return Values(Value(nodeArg(S, a).*Field)); }),
        S.fn(k + ".set", [](State& S, Args a) {
            nodeArg(S, a).*Field = vm::arg(a, 1).truthy();
            return Values();
        }));
}

// The field is held by the closures here, and each read makes a script string from the C++ one
// through S.str. For a text that is read often, internedTextProp avoids that work.
void textProp(State& S, Table* cls, const char* key, std::string Node::*field) {
    std::string k(key);
    cls->callStatic(
        "setAccessors", S.str(key),
        S.fn(k + ".get", [field](State& S, Args a) { return Values(S.str(nodeArg(S, a).*field)); }),
        S.fn(k + ".set", [field, k](State& S, Args a) {
            nodeArg(S, a).*field = textArg(S, vm::arg(a, 1), k);
            return Values();
        }));
}

// The same for a text kept interned: it is interned once when it changes, never when it is read.
void internedTextProp(State& S, Table* cls, const char* key, Value Node::*field) {
    std::string k(key);
    cls->callStatic("setAccessors", S.str(key),
                    S.fn(k + ".get",
                         [field](State& S, Args a) {
                             // A nil field means that no text was set yet; it reads as "", so the
                             // reader gets a string either way.
                             Value v = nodeArg(S, a).*field;
                             return Values(v.isNil() ? S.str("") : v);
                         }),
                    S.fn(k + ".set", [field, k](State& S, Args a) {
                        Value v = vm::arg(a, 1);
                        // A string is stored as it came, while other values go through textArg
                        // first. Assigning nil therefore stores "" and not nil, and a table is
                        // refused before the field changes.
                        nodeArg(S, a).*field = v.isString() ? v : S.str(textArg(S, v, k));
                        return Values();
                    }));
}

// The self check is done here, so `get` receives a node that exists and can read its fields
// straight away.
void getterOnly(State& S, Table* cls, const char* key, std::function<Value(State&, Node&)> get) {
    cls->callStatic("setGetter", S.str(key),
                    S.fn(std::string(key) + ".get",
                         [get](State& S, Args a) { return Values(get(S, nodeArg(S, a))); }));
}

// The step methods find their animation through the node's `building` field, which beginAnimation
// sets. Steps go to the animation begun last on that node, and a call before the first
// beginAnimation ends in this error.
Animation* building(State& S, Node& n) {
    Animation* a = animationOf(Value(n.building));
    if (!a) S.error("no animation is being built on this node (call beginAnimation first)");
    return a;
}

void registerScriptObject(Engine& e) {
    Table* so = registerEngineClass(e, "ScriptObject", nullptr);
    // An object made without a descriptor table is left as it is, with no error. Otherwise the
    // copying is left to the object's own `copySetupTable`, the same method that `setup` calls
    // later.
    defineMethod(so, "init", [](State&, Args a) {
        Table* self = vm::arg(a, 0).table();
        Value desc = vm::arg(a, 1);
        if (self && desc.isTable()) self->call("copySetupTable", desc);
        return Values();
    });
    // A Sprite node named "cup" reads as Sprite 'cup', and an unnamed one as plain Sprite. An
    // object without a native node, such as a script-only one, gives its class name alone.
    defineMethod(so, "__tostring", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        std::string cls = self ? self->getString("className", "ScriptObject") : "ScriptObject";
        Node* n = nodeOf(self);
        if (n && !n->name.empty()) return Values(S.str(cls + " '" + n->name + "'"));
        return Values(S.str(cls));
    });
}

// An anchor given by name ("" or nil for the centre) or as a point {x, y} in own pixels.
void setAnchor(State& S, Node& n, Value v) {
    if (v.isNil() || v.isString()) {
        std::string_view name = v.isNil() ? std::string_view() : v.str();
        // nil was turned into the empty name above, which anchorFractions knows as the centre
        // (0.5, 0.5). An unknown name raises the error before any field is touched.
        auto f = anchorFractions(name);
        if (!f) S.error("Unknown anchor '" + std::string(name) + "'");
        n.anchorX = f->first;
        n.anchorY = f->second;
        // The flag decides how anchorX and anchorY are read. Fractions follow the node's size:
        // "topRight" is (1, 0), which is the point (80, 0) on an 80 × 40 node and (120, 0) once it
        // is 120 wide. A point in pixels stays put when the size changes.
        n.anchorInPixels = false;
        return;
    }
    // Both coordinates are checked before either is written, so a point such as {x = 5} is refused
    // whole and the old anchor stays intact.
    Table* p = v.table();
    if (!p || !p->get("x").isNumber() || !p->get("y").isNumber())
        S.error("'anchor' must be an anchor name or a point with x and y");
    n.anchorX = p->get("x").number();
    n.anchorY = p->get("y").number();
    n.anchorInPixels = true;
}

// Each call makes a new table. Changing x or y in the point a property returned does not move the
// node; the point has to be assigned back.
Value pointValue(State& S, double x, double y) {
    return Value(vm::tableOf(S, {{"x", x}, {"y", y}}));
}

void gameNodeProperties(State& S, Table* gn) {
    // Taken by value at this moment, so registerEngineClasses must put `errorFunction` into WM
    // before it registers the node classes. Otherwise `parent` below would get nil for its setter.
    Value forbid = engine::wm(S)->rawget("errorFunction");
    textProp(S, gn, "name", &Node::name);
    numberProp<&Node::x, "x">(S, gn);
    numberProp<&Node::y, "y">(S, gn);
    numberProp<&Node::alpha, "alpha">(S, gn);
    numberProp<&Node::rotation, "rotation">(S, gn);
    numberProp<&Node::scaleX, "scaleX">(S, gn);
    numberProp<&Node::scaleY, "scaleY">(S, gn);
    boolProp<&Node::visible>(S, gn, "visible");
    boolProp<&Node::enabled>(S, gn, "enabled");
    gn->callStatic(
        "setAccessors", S.str("scale"),
        S.fn("scale.get", [](State& S, Args a) { return Values(Value(nodeArg(S, a).scaleX)); }),
        S.fn("scale.set", [](State& S, Args a) {
            Node& n = nodeArg(S, a);
            // Writing sets both axes, but reading gives scaleX alone. A node with scaleX 2 and
            // scaleY 3 reads as 2, and assigning that back makes both 2.
            n.scaleX = n.scaleY = numberArg(S, vm::arg(a, 1), "scale");
            return Values();
        }));
    // The draw order among siblings; the node moves to its place at once.
    gn->callStatic(
        "setAccessors", S.str("floor"),
        S.fn("floor.get", [](State& S, Args a) { return Values(Value(nodeArg(S, a).floor)); }),
        S.fn("floor.set", [](State& S, Args a) {
            // Called for its check alone, as setFloor takes the table. The change goes through
            // setFloor because writing the field directly would leave the node at its old place
            // among its siblings.
            nodeArg(S, a);
            setFloor(a[0].table(), numberArg(S, vm::arg(a, 1), "floor"));
            return Values();
        }));
    // True hands the node to the engine, which removes it at the end of the tick.
    gn->callStatic("setAccessors", S.str("obsolete"),
                   S.fn("obsolete.get",
                        [](State& S, Args a) { return Values(Value(nodeArg(S, a).obsolete)); }),
                   S.fn("obsolete.set", [](State& S, Args a) {
                       Node& n = nodeArg(S, a);
                       // A true value sets the flag and also reports the node to the engine; a
                       // false one just resets the flag.
                       n.obsolete = vm::arg(a, 1).truthy();
                       if (n.obsolete) engineOf(S).markObsolete(a[0].table());
                       return Values();
                   }));
    // The parent changes only through addChild; assigning it is a fault.
    gn->callStatic(
        "setAccessors", S.str("parent"),
        S.fn("parent.get", [](State& S, Args a) { return Values(Value(nodeArg(S, a).parent)); }),
        forbid);
    // Child descriptors are built as the descriptor is copied.
    gn->callStatic("setAccessors", S.str("children"),
                   S.fn("children.get",
                        [](State& S, Args a) {
                            // The list is a fresh copy, so a script may add or remove children
                            // while it walks it, and editing the list does not change the tree.
                            Table* list = S.newTable();
                            for (Table* c : nodeArg(S, a).children)
                                list->append(Value(c));
                            return Values(Value(list));
                        }),
                   S.fn("children.set", [](State& S, Args a) {
                       Table* self = vm::arg(a, 0).table();
                       Table* list = vm::arg(a, 1).table();
                       if (!list) S.error("'children' must be a list of descriptors");
                       // The new nodes are added in list order to the children already there, not
                       // put in their place. A bad entry stops the loop with an error, but those
                       // before it are built by then: if the third of three is a number, two
                       // children exist when the error is raised.
                       for (size_t i = 1; i <= list->length(); ++i) {
                           Table* d = list->rawgeti(static_cast<int64_t>(i)).table();
                           if (!d) S.error("'children' must be a list of descriptors");
                           engineOf(S).create(d, self);
                       }
                       return Values();
                   }));
}

// Size, anchor, box and the positions derived from them (nodes/Geometry).
void gameNodePlace(State& S, Table* gn) {
    // These give the native size as it is. A node whose width is 0 reads 0 here, while boxSize
    // takes 100 for its box, so `left` and `isInside` work with a wider box than `width` tells.
    getterOnly(S, gn, "width", [](State&, Node& n) { return Value(n.width); });
    getterOnly(S, gn, "height", [](State&, Node& n) { return Value(n.height); });
    // Set by name or as a point; read back as the point in the node's own pixels.
    gn->callStatic("setAccessors", S.str("anchor"),
                   S.fn("anchor.get",
                        [](State& S, Args a) {
                            // anchorPoint uses the native node without a check, so self has to be
                            // verified first.
                            nodeArg(S, a);
                            auto [x, y] = anchorPoint(a[0].table());
                            return Values(pointValue(S, x, y));
                        }),
                   S.fn("anchor.set", [](State& S, Args a) {
                       setAnchor(S, nodeArg(S, a), vm::arg(a, 1));
                       return Values();
                   }));
    // A new anchor, the node moved so that it stays where it is on screen.
    defineMethod(gn, "relocateAnchor", [](State& S, Args a) {
        Node& n = nodeArg(S, a);
        Table* self = a[0].table();
        // The old anchor point has to be read before setAnchor overwrites it, since the shift is
        // the difference between the two points.
        auto [x0, y0] = anchorPoint(self);
        setAnchor(S, n, vm::arg(a, 1));
        auto [x1, y1] = anchorPoint(self);
        double r = n.rotation * std::numbers::pi / 180;
        // Scale first, then turn, in the order the box itself is computed. On a 100 × 50 node at
        // scale 1, going from the centre to "topLeft" takes the point from (50, 25) to (0, 0), so
        // dx is -50 and dy is -25. Unturned, the node moves by (-50, -25); turned by 90 degrees,
        // it moves by (25, -50).
        double dx = (x1 - x0) * n.scaleX, dy = (y1 - y0) * n.scaleY;
        n.x += dx * std::cos(r) - dy * std::sin(r);
        n.y += dx * std::sin(r) + dy * std::cos(r);
        return Values();
    });
    // The node's place in its parent's space, as a point {x, y}.
    gn->callStatic("setAccessors", S.str("location"),
                   S.fn("location.get",
                        [](State& S, Args a) {
                            Node& n = nodeArg(S, a);
                            return Values(pointValue(S, n.x, n.y));
                        }),
                   S.fn("location.set", [](State& S, Args a) {
                       Node& n = nodeArg(S, a);
                       Table* p = vm::arg(a, 1).table();
                       if (!p) S.error("'location' must be a position with x and y");
                       // A coordinate that is missing or not a number keeps its current value, so
                       // {x = 10} moves the node sideways only.
                       n.x = p->get("x").numberOr(n.x);
                       n.y = p->get("y").numberOr(n.y);
                       return Values();
                   }));
    // The box's top-left corner in the parent's space.
    getterOnly(S, gn, "left", [](State&, Node& n) { return Value(localBox(n.self).left); });
    // Worked out anew on each read. For a turned node this is the edge of the box around it: a 100
    // × 50 node anchored at its centre, at y 0 and turned by 90 degrees, has its top at -50 and
    // not at -25.
    getterOnly(S, gn, "top", [](State&, Node& n) { return Value(localBox(n.self).top); });
    // The node's position on screen, through its parents (the stand-in's world is the screen).
    auto screenX = [](State&, Node& n) { return Value(toScreen(n.parent, n.x, n.y).first); };
    // The parent is handed over, not the node, because x and y are already in the parent's space.
    // Passing the node would apply its own place twice.
    auto screenY = [](State&, Node& n) { return Value(toScreen(n.parent, n.x, n.y).second); };
    getterOnly(S, gn, "screenX", screenX);
    getterOnly(S, gn, "screenY", screenY);
    getterOnly(S, gn, "worldX", screenX);
    getterOnly(S, gn, "worldY", screenY);
    // The drawing depth in the world: the floors of the node and of its parents together.
    getterOnly(S, gn, "worldFloor", [](State&, Node& n) {
        // A node on floor 2 under a parent on floor 10, itself under a root on floor 0, gives 12.
        // The loop ends at the first ancestor that is no node.
        double f = n.floor;
        for (Node* p = nodeOf(n.parent); p; p = nodeOf(p->parent))
            f += p->floor;
        return Value(f);
    });
    // The centre of the node's box on screen (its screen position once removed).
    getterOnly(S, gn, "screenCenter", [](State& S, Node& n) {
        // x and y start as the node's screen position, so that is the answer whenever centreOf has
        // no box to put in its place.
        auto [x, y] = toScreen(n.parent, n.x, n.y);
        centreOf(n.self, x, y);
        return pointValue(S, x, y);
    });
    // Whether a screen point lies on the node's box, the box the hit test uses.
    defineMethod(gn, "isInside", [](State& S, Args a) {
        nodeArg(S, a);
        // Both coordinates must be numbers. The edges count as inside, and for a turned node so do
        // the corners of the surrounding box that its image does not cover.
        double x = numberArg(S, vm::arg(a, 1), "x"), y = numberArg(S, vm::arg(a, 2), "y");
        return Values(Value(screenBox(a[0].table()).contains(x, y)));
    });
}

void gameNodeTree(State& S, Table* gn) {
    // One step of a walk through the tree: self is the node reached so far and the argument the
    // root of the walk. Calling it again on each answer visits the nodes below that root until
    // nothing comes back.
    defineMethod(gn, "getNext", [](State& S, Args a) {
        nodeArg(S, a);
        return Values(Value(getNext(a[0].table(), vm::arg(a, 1).table())));
    });
    // Given a node, it moves under this one; given a descriptor (a blueprint entry, say), the
    // node is built under this one. Either way the child is the answer.
    defineMethod(gn, "addChild", [](State& S, Args a) {
        nodeArg(S, a);
        Table* given = vm::arg(a, 1).table();
        if (!given) S.error("addChild needs an engine node or a descriptor");
        // Having a native node is what tells a node from a descriptor. The engine gets the parent
        // along with the descriptor, so a built child needs no addChild afterwards.
        if (!nodeOf(given)) return Values(Value(engineOf(S).create(given, a[0].table())));
        addChild(a[0].table(), given);
        return Values(Value(given));
    });
    // Given a text, the descriptor is the `blueprints` entry of that name.
    defineMethod(gn, "newChild", [](State& S, Args a) {
        nodeArg(S, a);
        Value given = vm::arg(a, 1);
        Table* desc = given.table();
        if (given.isString()) {
            Table* blueprints = S.global("blueprints"_key).table();
            // A missing `blueprints` table ends in the same error as a missing entry. The entry is
            // looked up raw, so just what the table itself holds counts as a blueprint.
            desc = blueprints ? blueprints->rawget(given).table() : nullptr;
            if (!desc)
                S.error("Unknown blueprint '" + std::string(given.str()) + "' in blueprints");
        }
        if (!desc) S.error("newChild needs a descriptor");
        return Values(Value(engineOf(S).create(desc, a[0].table())));
    });
    // Reparents the node so that it stays where it is on screen.
    defineMethod(gn, "becomeChildOf", [](State& S, Args a) {
        Node& n = nodeArg(S, a);
        Table* self = a[0].table();
        Table* parent = vm::arg(a, 1).table();
        if (!nodeOf(parent)) S.error("becomeChildOf needs an engine node");
        // Walks from the new parent up to the root before anything changes. If self were on that
        // path, the tree would close into a ring and loops that climb by `parent`, such as the one
        // in `worldFloor`, would never end.
        for (Table* t = parent; t; t = nodeOf(t)->parent) {
            if (t == self) S.error("a node cannot become a child of itself or of a node below it");
        }
        // Both conversions come before addChild, because the screen position depends on the old
        // parent. The local position is written after the move. Position alone is preserved: the
        // new parent's scale and turn now act on the node.
        auto [sx, sy] = toScreen(n.parent, n.x, n.y);
        auto [lx, ly] = fromScreen(parent, sx, sy);
        addChild(parent, self);
        n.x = lx;
        n.y = ly;
        return Values();
    });
    // One function value stored under two names. A class that replaces `remove` still has this one
    // as `removeFromParent`, so both need replacing to change how a node goes.
    Value removeNode = S.fn("GameNode.remove", [](State& S, Args a) {
        nodeArg(S, a);
        engineOf(S).removeNode(a[0].table());
        return Values();
    });
    gn->rawset("remove", removeNode);
    gn->rawset("removeFromParent", removeNode);
    // The name passes through textArg, so a number is turned into text and searched for.
    // `getChild` differs: it answers nothing for a name that is not a string.
    defineMethod(gn, "getChildByName", [](State& S, Args a) {
        nodeArg(S, a);
        return Values(Value(findByName(a[0].table(), textArg(S, vm::arg(a, 1), "name"))));
    });
    // Node fields from a table, as a descriptor's are copied.
    defineMethod(gn, "setup", [](State& S, Args a) {
        nodeArg(S, a);
        Value fields = vm::arg(a, 1);
        if (!fields.isTable()) S.error("setup needs a table of node fields");
        a[0].table()->call("copySetupTable", fields);
        return Values();
    });
}

// The step animations: every node can be animated, layers and the level included.
void gameNodeAnimation(Table* gn) {
    // Comes first in building an animation: the step and group methods below work on the one
    // stored here. Beginning another redirects later steps to the new one. A name that is not a
    // string counts as no name.
    defineMethod(gn, "beginAnimation", [](State& S, Args a) {
        Node& n = nodeArg(S, a);
        Value name = vm::arg(a, 1);
        Table* anim = engineOf(S).animator.begin(S, a[0].table(),
                                                 name.isString() ? std::string(name.str()) : "");
        n.building = anim;
        return Values(Value(anim));
    });
    defineMethod(gn, "addSequentialAnimation", [](State& S, Args a) {
        Node& n = nodeArg(S, a);
        // The step is the second argument after self; the one before it is not read here.
        Table* step = vm::arg(a, 2).table();
        if (!step) S.error("Must specify each animation as a table");
        building(S, n)->addStep(parseStep(step));
        return Values();
    });
    // Steps added between this call and endSimultaneousAnimation form one group; both act on the
    // animation begun last.
    defineMethod(gn, "beginSimultaneousAnimation", [](State& S, Args a) {
        building(S, nodeArg(S, a))->beginGroup();
        return Values();
    });
    defineMethod(gn, "endSimultaneousAnimation", [](State& S, Args a) {
        building(S, nodeArg(S, a))->endGroup();
        return Values();
    });
    defineMethod(gn, "cancelAnimations", [](State& S, Args a) {
        nodeArg(S, a);
        engineOf(S).animator.cancelAllOf(a[0].table());
        return Values();
    });
}

void registerGameNode(Engine& e) {
    State& S = e.state;
    Table* gn = registerEngineClass(e, "GameNode", "ScriptObject");
    e.gameNodeClass = gn;
    gameNodeProperties(S, gn);
    gameNodePlace(S, gn);
    gameNodeTree(S, gn);
    gameNodeAnimation(gn);
    // An empty tick on the base class lets any node be ticked whether or not its class has
    // something to do.
    defineMethod(gn, "tick", [](State&, Args) { return Values(); });
    // Stored after `tick` is defined, since it copies that value. A class that replaces `tick` can
    // still reach the engine's own through this name.
    gn->rawset("native_tick", gn->rawget("tick"));
}

void registerSprite(Engine& e) {
    State& S = e.state;
    Table* sp = registerEngineClass(e, "Sprite", "GameNode");
    registerSpriteOperations(e, sp);
    sp->callStatic(
        "setAccessors", S.str("frame"),
        S.fn("frame.get", [](State& S, Args a) { return Values(Value(nodeArg(S, a).frame)); }),
        S.fn("frame.set", [](State& S, Args a) {
            // Stored without a check against frameCount.
            nodeArg(S, a).frame = numberArg(S, vm::arg(a, 1), "frame");
            return Values();
        }));
    sp->callStatic("setAccessors", S.str("frameCount"),
                   S.fn("frameCount.get",
                        [](State& S, Args a) { return Values(Value(nodeArg(S, a).frameCount)); }),
                   S.fn("frameCount.set", [](State& S, Args a) {
                       // The fraction is cut off and the result kept at 1 or more: 3.9 gives 3,
                       // while 0 and -2 give 1. Code that divides by the count never meets a zero
                       // set from here.
                       nodeArg(S, a).frameCount =
                           std::max(1, static_cast<int>(numberArg(S, vm::arg(a, 1), "frameCount")));
                       return Values();
                   }));
}

void registerButton(Engine& e) {
    // Adds no members, yet the class name matters: isClickable answers true for whatever derives
    // from Button until `clickable` is set on the node.
    registerEngineClass(e, "Button", "Sprite");
}

void registerLabel(Engine& e) {
    State& S = e.state;
    Table* lb = registerEngineClass(e, "Label", "Sprite");
    internedTextProp(S, lb, "text", &Node::text);
    internedTextProp(S, lb, "textId", &Node::textId);
    registerLabelMeasure(e, lb);
}

// A sprite revealed through a mask image up to its progress; nothing is drawn, both read back.
void registerThresholdSprite(Engine& e) {
    State& S = e.state;
    Table* ts = registerEngineClass(e, "ThresholdSprite", "Sprite");
    textProp(S, ts, "thresholdMask", &Node::thresholdMask);
    // Kept as given; no range is enforced on it.
    numberProp<&Node::progress, "progress">(S, ts);
}

// A base has to be registered before the classes that name it: GameNode before Sprite, and Sprite
// before Button, Label and Dialog. New classes must be placed accordingly.
void registerNodeClasses(Engine& e) {
    registerScriptObject(e);
    registerGameNode(e);
    registerSprite(e);
    registerButton(e);
    registerLabel(e);
    registerThresholdSprite(e);
    registerWidgetClasses(e);
    registerEngineClass(e, "Dialog", "Sprite");
    registerParticleEffect(e);
}

void registerModifier(Engine& e) {
    Table* W = engine::wm(e.state);
    Table* mod = registerEngineClass(e, "Modifier", nullptr);
    // Both flags are copied from WM once, so `bit1` and `bit2` must be in place there before the
    // modifier classes are registered.
    mod->rawset("kInitialized", W->rawget("bit1"));
    mod->rawset("kIsDone", W->rawget("bit2"));
}

void registerModifierRoot(Engine& e) {
    Table* root = registerEngineClass(e, "ModifierRoot", "Modifier");
    // Appends a call to an animation, given a "CallTask" description: its `func` (else `call`)
    // runs with the description's `object` and the description once the steps before it have
    // run; on an animation that has ended, at once.
    defineMethod(root, "add", [](State& S, Args a) {
        // Self is an animation here, as beginAnimation returns it, and not a node.
        Animation* an = animationOf(vm::arg(a, 0));
        Table* desc = vm::arg(a, 1).table();
        if (!an || !desc) S.error("add needs an animation and a task description");
        Value f = desc->get("func");
        // A `func` that is no function is passed over in favour of `call`. If both fail, the
        // message shows the value of `call`.
        if (!f.isFunction()) f = desc->get("call");
        if (!f.isFunction()) S.error("Not callable function in CallTask: " + S.toString(f));
        Value object = desc->get("object");
        // The function and the object are fixed when the call is added, so changing `func` or
        // `object` in the description later has no effect on it. The description itself is passed
        // as the same table, and later changes to its other fields are seen.
        Value run = S.fn("ModifierRoot.add", [f, object, desc](State& S, Args) {
            S.call(f, {object, Value(desc)});
            return Values();
        });
        // No step would be reached any more on a finished animation, so the function runs here,
        // before `add` returns. Callers must be ready for either timing.
        if (an->finished()) {
            S.call(run, {});
            return Values();
        }
        StepSpec step;
        step.call = run;
        an->addStep(step);
        return Values();
    });
}

void registerModifierClasses(Engine& e) {
    registerModifier(e);
    registerModifierRoot(e);
    registerEngineClass(e, "ModifierGroup", "Modifier");
    registerEngineClass(e, "ModifierFraction", "Modifier");
    registerEngineClass(e, "ModifierAlpha", "ModifierFraction");
    registerEngineClass(e, "ModifierDelay", "Modifier");
}

}  // namespace

Table* registerEngineClass(Engine& e, const char* name, const char* base) {
    State& S = e.state;
    Table* registry = engine::classRegistry(S);
    // An existing table under that name is kept, so a class the registry already holds stays the
    // same table and keeps its members.
    if (registry->rawget(name).isNil()) registry->rawset(name, Value(S.newTable()));
    e.nativeClassNames->rawset(name, Value(true));
    // A class without a base passes nil, as ScriptObject and Modifier do.
    return engine::setupClass(S, S.str(name), base ? S.str(base) : Value());
}

void registerEngineClasses(Engine& e) {
    State& S = e.state;
    Table* W = engine::wm(S);
    Table* natives = S.newTable();
    // Must be set before the first class is registered, because registerEngineClass writes each
    // name into it.
    e.nativeClassNames = natives;
    W->rawset("isBeta", Value(e.options.beta));
    // The return type is spelled out because the body ends in an error and returns nothing to
    // deduce it from.
    W->rawset("errorFunction", S.fn("WM.errorFunction", [](State& S, Args a) -> Values {
        S.error("Forbidden assignment to an engine property of " + S.toString(vm::arg(a, 0)));
    }));
    // Shares the table the registrations fill, so classes added after this point are listed too.
    // Callers get a copy, and changing that leaves the engine's list alone.
    W->rawset("getNativeClassNames", S.fn("WM.getNativeClassNames", [natives](State& S, Args) {
        Table* copy = S.newTable();
        natives->forEach([&](Value k, Value v) { copy->rawset(k, v); });
        return Values(Value(copy));
    }));
    W->rawset("cancelAnimation", S.fn("WM.cancelAnimation", [](State& S, Args a) {
        // Anything that is not a table is ignored, so a script may cancel an animation it never
        // started.
        if (Table* anim = vm::arg(a, 0).table()) engineOf(S).animator.cancel(anim);
        return Values();
    }));
    S.setGlobal("print", S.fn("print", [](State& S, Args a) {
        std::string line;
        // Values are joined by tabs with none in front of the first: print("a", "b") logs a, a tab
        // and b. Without arguments an empty line is logged.
        for (size_t i = 0; i < a.size(); ++i)
            line += (i ? "\t" : "") + S.toString(a[i]);
        engineOf(S).log(line);
        return Values();
    }));

    // Nodes go first because the object classes build on them: SpriteExt derives from Sprite,
    // BalloonDialog from Dialog, and registerObject adds its accessors to the finished GameNode
    // class.
    registerNodeClasses(e);
    registerModifierClasses(e);
    registerObjectClasses(e);
}

}  // namespace platform
