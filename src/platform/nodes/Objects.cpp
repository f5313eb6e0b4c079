#include "platform/nodes/Objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/level/CustomerGroups.h"
#include "platform/level/Orders.h"
#include "platform/level/ProductSources.h"
#include "platform/nodes/Sprites.h"
#include "platform/profile/Player.h"
#include "platform/services/Texts.h"
#include "platform/tasks/WorkTasks.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kStationaryReturnDelay = 1000;  // ms without a task before a helper goes back

Table* selfArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    if (!nodeOf(t)) S.error(std::string(op) + " must be called on an engine node");
    return t;
}

bool deleted(Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

bool shown(Table* t) {
    Node* n = nodeOf(t);
    return n && n->visible && n->alpha > 0 && !deleted(t);
}

Values nothing(State&, Args) {
    return {};
}

// Defines `name` and keeps it reachable as `native_<name>` once the game layer replaces it.
void defineNative(Table* cls, const char* name, vm::Native fn) {
    defineMethod(cls, name, std::move(fn));
    cls->rawset(std::string("native_") + name, cls->rawget(name));
}

void applyModifiers(State& S, Table* mods, Value field, double& value, bool multiply) {
    if (!mods) return;
    Value v = mods->rawget(field);
    if (!v.isNumber()) return;
    value = multiply ? value * v.number() : value + v.number();
}

void registerObject(Engine& e) {
    State& S = e.state;
    Table* gn = engine::getClass(S, "GameNode");
    gn->callStatic("setAccessors", S.str("clickable"),
                   S.fn("clickable.get",
                        [](State& S, Args a) {
                            return Values(Value(isClickable(selfArg(S, a, "clickable"))));
                        }),
                   S.fn("clickable.set", [](State& S, Args a) {
                       Node* n = nodeOf(selfArg(S, a, "clickable"));
                       signed char on = vm::arg(a, 1).truthy() ? 1 : 0;
                       n->clickable = on;
                       // An extra click area shares its clickability with its object and the
                       // object's other areas, so one of them made unclickable while still in
                       // the controller takes the whole controller with it.
                       if (Node* owner = nodeOf(n->controller); owner && !owner->removed) {
                           owner->clickable = on;
                           for (Table* other : owner->controlled)
                               if (Node* o = nodeOf(other)) o->clickable = on;
                       }
                       return Values();
                   }));
    // A child anywhere below the node, by name.
    defineMethod(gn, "getChild", [](State& S, Args a) {
        Table* self = selfArg(S, a, "getChild");
        Value name = vm::arg(a, 1);
        if (!name.isString()) return Values();
        return Values(Value(findByName(self, name.str())));
    });

    Table* se = registerEngineClass(e, "SpriteExt", "Sprite");
    (void)se;
    Table* obj = registerEngineClass(e, "Object", "SpriteExt");

    // The engine takes the click (answers true, so no work is queued) when the object cannot be
    // clicked: not clickable, hidden, fully transparent or gone. A hidden object clicked through
    // a shown partner of its click controller can be clicked.
    defineNative(obj, "onClick", [](State& S, Args a) {
        Table* self = selfArg(S, a, "onClick");
        Table* through = engineOf(S).clickedThrough;
        bool seen = shown(self) || (through && shown(through));
        return Values(Value(!isClickable(self) || !seen));
    });
    // The engine's worker is the hero, unless the hero is the object itself.
    defineNative(obj, "getWorkCharacter", [](State& S, Args a) {
        Table* self = selfArg(S, a, "getWorkCharacter");
        Table* hero = S.global("hero"_key).table();
        if (!nodeOf(hero) || deleted(hero) || hero == self) return Values();
        return Values(Value(hero));
    });
    defineNative(obj, "onWorkStart", [](State&, Args) { return Values(Value(true)); });
    // The base that the game layer's work ends call: a loop the object started for the work
    // stops with it.
    defineNative(obj, "onWorkFinish", [](State& S, Args a) {
        Table* self = selfArg(S, a, "onWorkFinish");
        if (!nodeOf(self)->loopSound.empty()) self->call("stopLoopSample"_key);
        return Values();
    });
    defineNative(obj, "onMouseDown", nothing);
    defineNative(obj, "onMouseUp", nothing);
    defineNative(obj, "onMessageClick", nothing);

    defineMethod(obj, "updateAppearance", [](State& S, Args a) {
        Table* self = selfArg(S, a, "updateAppearance");
        Value stock = self->get("stock"_key);
        engineOf(S).record("look", recordName(Value(self)) +
                                       (stock.isNumber() ? " stock=" + S.toString(stock) : ""));
        return Values();
    });
    defineMethod(obj, "addObjectToController", [](State& S, Args a) {
        Table* self = selfArg(S, a, "addObjectToController");
        Node* other = nodeOf(vm::arg(a, 1));
        if (!other) S.error("addObjectToController needs an engine node");
        if (a[1].table() == self || other->controller == self) return Values();
        if (Node* before = nodeOf(other->controller)) std::erase(before->controlled, a[1].table());
        other->controller = self;
        nodeOf(self)->controlled.push_back(a[1].table());
        return Values();
    });
    defineMethod(obj, "removeObjectFromController", [](State& S, Args a) {
        Table* self = selfArg(S, a, "removeObjectFromController");
        Node* other = nodeOf(vm::arg(a, 1));
        if (!other || other->controller != self) return Values();
        other->controller = nullptr;
        std::erase(nodeOf(self)->controlled, a[1].table());
        return Values();
    });
    defineMethod(obj, "getWorkPos", [](State& S, Args a) {
        Table* self = selfArg(S, a, "getWorkPos");
        double x = 0, y = 0;
        workPosOf(self, x, y);
        return Values(Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
    });
    // `workPos` reads as the object's own position until one is given; a given one is kept as
    // the object's own field.
    obj->callStatic("setAccessors", S.str("workPos"),
                    S.fn("workPos.get",
                         [](State& S, Args a) {
                             Node* n = nodeOf(selfArg(S, a, "workPos"));
                             return Values(Value(vm::tableOf(S, {{"x", n->x}, {"y", n->y}})));
                         }),
                    S.fn("workPos.set", [](State& S, Args a) {
                        selfArg(S, a, "workPos")->rawset("workPos"_key, vm::arg(a, 1));
                        return Values();
                    }));
    obj->callStatic("setGetter", S.str("pendingWorkTaskWithCount"),
                    S.fn("pendingWorkTaskWithCount.get", [](State& S, Args a) {
                        return Values(Value(pendingWorkCount(engineOf(S), vm::arg(a, 0))));
                    }));

    // Work tasks queued on or running at the object, over every character of the scene.
    obj->callStatic("setGetter", S.str("workTaskCount"),
                    S.fn("workTaskCount.get", [](State& S, Args a) {
                        Table* self = selfArg(S, a, "workTaskCount");
                        Engine& e = engineOf(S);
                        double count = 0;
                        for (Table* t = getNext(e.root(), e.root()); t; t = getNext(t, e.root())) {
                            if (!engine::derivesFrom(Value(t), "Character"_key)) continue;
                            for (Table* task : e.scheduler.tasksOf(Value(t))) {
                                bool work = engine::derivesFrom(Value(task), "WorkTask"_key) ||
                                            engine::derivesFrom(Value(task), "EntertainTask"_key);
                                if (work && task->get("target"_key).table() == self) ++count;
                            }
                        }
                        return Values(Value(count));
                    }));

    defineMethod(obj, "calcValue", [](State& S, Args a) {
        Table* self = selfArg(S, a, "calcValue");
        return Values(calcValue(S, self, vm::arg(a, 1), vm::arg(a, 2)));
    });
    defineMethod(obj, "calcValueI", [](State& S, Args a) {
        Value v = calcValue(S, selfArg(S, a, "calcValueI"), vm::arg(a, 1), vm::arg(a, 2));
        return Values(v.isNumber() ? Value(std::floor(v.number())) : v);
    });

    registerProductSourceClass(e);
    registerEngineClass(e, "Table", "Object");
    registerObjectOrders(e);
}

void registerCharacters(Engine& e) {
    // A character's `location` is the node's own (GameNode).
    Table* ch = registerEngineClass(e, "Character", "Object");
    // What the character is doing, as stations and cutscenes name it; read back as
    // `characterState`.
    defineMethod(ch, "setState", [](State& S, Args a) {
        Table* self = selfArg(S, a, "setState");
        Value state = vm::arg(a, 1);
        if (!state.isString()) S.error("setState needs the name of a state");
        self->rawset("characterState"_key, state);
        engineOf(S).record("character", recordName(Value(self)) + " " + std::string(state.str()));
        return Values();
    });
    registerEngineClass(e, "PimCharacter", "Character");
    registerEngineClass(e, "Customer", "PimCharacter");

    Table* st = registerEngineClass(e, "StationaryCharacter", "Character");
    defineMethod(st, "resetStationaryTimer", [](State& S, Args a) {
        nodeOf(selfArg(S, a, "resetStationaryTimer"))->idleTime = 0;
        return Values();
    });
    // The stationary timer: a helper away from its post with nothing to do for
    // `stationaryReturnDelay` ms (1000 without one) is sent back through `backToWaitPosition`.
    defineNative(st, "tick", [](State& S, Args a) {
        Table* self = selfArg(S, a, "tick");
        Node* n = nodeOf(self);
        Engine& e = engineOf(S);
        Table* post = self->get("waitPosition"_key).table();
        if (!post) {
            n->idleTime = 0;
            return Values();
        }
        bool atPost =
            n->x == post->get("x"_key).numberOr(n->x) && n->y == post->get("y"_key).numberOr(n->y);
        double delay = self->get("stationaryReturnDelay"_key).numberOr(kStationaryReturnDelay);
        // At its post with a delay to wait, the timer stands at nought, tasks or not: only a helper
        // away (or one sent back at once) asks the scheduler.
        if ((atPost && delay > 0) || e.scheduler.hasTasksOf(Value(self))) {
            n->idleTime = 0;
            return Values();
        }
        n->idleTime = atPost ? 0 : n->idleTime + vm::arg(a, 1).numberOr(0);
        if (n->idleTime >= delay) {
            n->idleTime = 0;
            self->hook("backToWaitPosition"_key);
        }
        return Values();
    });

    registerCustomerGroupClass(e);
}

// The balloon's engine side: shown at once, gone `ms` after onHide, and then dropped from its
// owner's `messageDialogs`.
void registerBalloons(Engine& e) {
    registerEngineClass(e, "TypeLabel", "Label");
    Table* bd = registerEngineClass(e, "BalloonDialog", "Dialog");
    // The balloon's layout: after the descriptor is copied, its `content` descriptor becomes a
    // child node (named "content" unless it names itself), so its buttons can be clicked.
    defineMethod(bd, "init", [](State& S, Args a) {
        Table* self = selfArg(S, a, "init");
        Table* desc = vm::arg(a, 1).table();
        if (!desc) return Values();
        self->call("copySetupTable"_key, Value(desc));
        if (Table* content = desc->rawget("content"_key).table()) {
            Table* c = S.newTable();
            content->forEach([&](Value k, Value v) { c->rawset(k, v); });
            if (c->rawget("name"_key).isNil()) c->rawset("name"_key, S.str("content"));
            if (c->rawget("class"_key).isNil()) c->rawset("class"_key, S.str("GameNode"));
            engineOf(S).create(c, self);
        }
        return Values();
    });
    defineMethod(bd, "onShow", [](State& S, Args a) {
        Table* self = selfArg(S, a, "onShow");
        nodeOf(self)->visible = true;
        engineOf(S).record("balloon", "show " + S.toString(self->get("dialogId"_key)) + " on " +
                                          recordName(self->get("owner"_key)));
        Table* message = self->call("getChild"_key, "message").first().table();
        std::string shown =
            shownText(S, message ? message->get("text"_key) : Value(), self->get("textId"_key));
        if (!shown.empty())
            engineOf(S).record("shown", recordName(self->get("owner"_key)) + ": " + shown);
        return Values();
    });
    defineMethod(bd, "onHide", [](State& S, Args a) {
        Table* self = selfArg(S, a, "onHide");
        if (deleted(self) || self->rawget("__hiding"_key).truthy()) return Values();
        self->rawset("__hiding"_key, Value(true));
        Engine& e = engineOf(S);
        e.record("balloon", "hide " + S.toString(self->get("dialogId"_key)));
        Table* anim = e.animator.begin(S, self, "hideBalloon");
        Animation* an = animationOf(Value(anim));
        StepSpec wait;
        wait.duration = std::max(0.0, vm::arg(a, 1).numberOr(0));
        an->addStep(wait);
        StepSpec gone;
        gone.call = S.fn("BalloonDialog.gone", [self](State& S, Args) {
            if (deleted(self)) return Values();
            Value id = self->get("dialogId"_key);
            Table* owner = self->get("owner"_key).table();
            Table* registry = owner ? owner->get("messageDialogs"_key).table() : nullptr;
            if (registry && !id.isNil() && registry->rawget(id).table() == self)
                registry->rawset(id, Value());
            engineOf(S).record("balloon", "gone " + S.toString(id));
            engineOf(S).removeNode(self);
            return Values();
        });
        an->addStep(gone);
        return Values();
    });
}

// The hint system: what the scripts report is recorded; sequences once done stay done.
void registerHints(Engine& e) {
    State& S = e.state;
    Table* hs = registerEngineClass(e, "HintSystem", "ScriptObject");
    auto doneOf = [](State& S, Table* self) {
        Table* t = self->rawget("doneSequences"_key).table();
        if (!t) {
            t = S.newTable();
            self->rawset("doneSequences"_key, Value(t));
        }
        return t;
    };
    defineMethod(hs, "successfulSequence", [doneOf](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Value id = vm::arg(a, 1);
        if (!self || id.isNil()) return Values();
        doneOf(S, self)->rawset(id, Value(true));
        engineOf(S).record("hint", "done " + S.toString(id));
        return Values();
    });
    defineMethod(hs, "isSequenceDone", [doneOf](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Value id = vm::arg(a, 1);
        return Values(Value(self && !id.isNil() && doneOf(S, self)->rawget(id).truthy()));
    });
    // What the hint system offers the level objects' classes: `showHint{subject, id}`, asked
    // on the class; the hint is recorded with its subject.
    Table* obj = engine::getClass(S, "Object");
    obj->rawset("showHint"_key, S.fn("Object.showHint", [](State& S, Args a) {
        Table* hint = vm::arg(a, 0).table();
        if (!hint || !hint->get("id"_key).isString())
            S.error("showHint needs a hint with an id and a subject");
        engineOf(S).record("hint", "show " + std::string(hint->get("id"_key).str()) + " on " +
                                       recordName(hint->get("subject"_key)));
        return Values();
    }));
    defineMethod(hs, "doTrayFullTip", [](State& S, Args) {
        engineOf(S).record("hint", "trayFull");
        return Values();
    });
    Table* hints = S.newTable();
    hints->setMeta(hs);
    S.setGlobal("hints", Value(hints));
}

}  // namespace

bool isClickable(Table* node) {
    Node* n = nodeOf(node);
    if (!n) return false;
    if (n->clickable >= 0) return n->clickable == 1;
    if (engine::derivesFrom(Value(node), "Character"_key)) return false;
    return engine::derivesFrom(Value(node), "Object"_key) ||
           engine::derivesFrom(Value(node), "Button"_key);
}

bool workPosOf(Table* obj, double& x, double& y) {
    Node* n = nodeOf(obj);
    Table* p = obj ? obj->rawget("workPos"_key).table() : nullptr;
    if (p && p->get("x"_key).isNumber() && p->get("y"_key).isNumber()) {
        x = p->get("x"_key).number();
        y = p->get("y"_key).number();
        return true;
    }
    if (!n) return false;
    x = n->x;
    y = n->y;
    return true;
}

Value calcValue(State& S, Table* obj, Value field, Value dflt) {
    Value v = field.isNil() ? Value() : obj->index(field);
    if (v.isNil()) v = dflt;
    // A bought upgrade that sets the value replaces what the object has; its own modifiers and
    // the bought multipliers then apply to that.
    v = replaceByUpgrades(S, obj, field, v);
    if (!v.isNumber()) return v;
    double value = v.number();
    applyModifiers(S, obj->get("valueMultipliers"_key).table(), field, value, true);
    applyModifiers(S, obj->get("valueAdders"_key).table(), field, value, false);
    return Value(value * upgradeMultiplier(S, obj, field));
}

void registerPhoneOperations(Engine& e);  // CheckoutPhone.cpp

void registerObjectClasses(Engine& e) {
    registerObject(e);
    registerPhoneOperations(e);
    registerCharacters(e);
    registerBalloons(e);
    registerHints(e);
}

}  // namespace platform
