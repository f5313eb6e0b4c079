// script/objects/Cooker: an oven or a press. Feeding sources name it as their notify object: it
// decides whether their work starts and throws each committed product into one of its buttons
// (product sources of their own), renamed with the cooker's suffix; the button then prepares it,
// offers it and lets it decay on the engine's timers. As a status object of its buttons it passes
// their product states on to an overlay object and a cooker button, and it answers the maker and
// use-chain searches for its cooked products. `TapButton`, a source meant to serve as a cooker's
// button, lives here too.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/level/ProductSources.h"
#include "platform/nodes/SceneTree.h"
#include "script/Support.h"
#include "script/Tuning.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::callWith;
using script::fill;
using script::gone;
using script::hasMethod;
using script::hook;
using script::levelOf;
using script::spriteNamed;
using script::stateIs;
using script::superInit;
using script::trayOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Carries a product from the sources that feed a cooker into one of its buttons.
// notify_onWorkStart checks that the renamed product is valid and a button is free;
// notify_onCommit then hands the chosen button to handleButtonCommit, which marks it queued,
// throws a copy of it and sets it to prepare when the flight is over. The status_ methods pass on
// what the buttons report afterwards. Most steps share the buttons list, so onLevelInitialized
// must have built it before any work arrives.
constexpr const char* kClass = "Cooker";
// The fields button1 to button20 are read; higher numbers are ignored.
constexpr int kMaxButtons = 20;
constexpr double kGlobalThrowDuration = 420;  // when the constants module set none
// Marks a work task whose ingredient the cooker left to the tray, so its commit goes there too.
constexpr const char* kLeftToTray = "__cookerLeftToTray";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a cooker");
}

// Null stands both for a value that is no table and for an object that is gone, so callers need a
// single test.
Table* alive(Value v) {
    Table* t = v.table();
    return gone(t) ? nullptr : t;
}

// substr stops at the end of a shorter text, so a prefix longer than the text gives false and does
// not fail.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A product name as text; anything else names nothing.
std::string nameText(State& S, Value v) {
    return v.isString() || v.isNumber() ? S.concatText(v) : std::string();
}

// A level without this method accepts no product.
bool validProductOrStart(State& S, Value name) {
    Table* level = levelOf(S);
    if (!hasMethod(level, "isValidProductOrStart"_key)) return false;
    return level->call("isValidProductOrStart"_key, name, Value(false)).first().truthy();
}

// Returns a copy, so loops may make script calls that change the list. Entries that are not tables
// stay in as null, which keeps vector index k equal to script index k + 1.
std::vector<Table*> buttonsOf(Table* self) {
    std::vector<Table*> out;
    if (Table* list = self->get("buttons"_key).table()) {
        for (size_t i = 1; i <= list->length(); ++i)
            out.push_back(list->rawgeti(static_cast<int64_t>(i)).table());
    }
    return out;
}

// isQueued covers the flight: the button stays inactive until the product lands, and without this
// test a second commit could choose it again.
bool isFree(Table* button) {
    return !gone(button) && stateIs(button, "inactive") && !button->get("isQueued"_key).truthy();
}

Value pointOf(State& S, Table* node) {
    return Value(vm::tableOf(S, {{"x", node->get("x"_key)}, {"y", node->get("y"_key)}}));
}

// The result is kept as the button's place, which is written back into location when a product
// lands.
Value locationOf(State& S, Table* node) {
    Value loc = node->get("location"_key);
    return loc.isTable() ? loc : pointOf(S, node);
}

// Tries the method, then the center field, then plain x and y, so a simple sprite gives a throw
// target too.
Value centerOf(State& S, Table* node) {
    Value c = hasMethod(node, "getProductCenter"_key) ? node->call("getProductCenter"_key).first()
                                                      : node->get("center"_key);
    return c.isTable() ? c : pointOf(S, node);
}

// The layer thrown buttons fly in: the level's top layer, else the level itself.
Table* topLayerOf(State& S) {
    Table* level = levelOf(S);
    if (!level) return nullptr;
    if (Table* top = alive(level->get("topLayer"_key))) return top;
    return level;
}

// ---- construction and level initialisation ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    superInit(S, kClass, a);
    fill(self, "productAppend", S.str("ready"));
    fill(self, "hashReplace", S.str("-"));
    // Only an explicit false is kept; nil and other values become true.
    if (!self->get("doThrowJump"_key).isFalse()) self->set("doThrowJump"_key, Value(true));
    self->set("buttons"_key, Value(S.newTable()));
    return {};
}

// A button's own duration is saved once, and given back at every later initialisation.
void keepOriginal(Table* button, const char* field, const char* saved) {
    // Needed because applyProductEffect overwrites these fields. A button that starts with 3000
    // has 3000 saved; if an effect makes it 5000, the next initialisation finds the saved value
    // and writes 3000 back.
    Value orig = button->get(saved);
    if (orig.isNil()) {
        button->set(saved, button->get(field));
    } else {
        button->set(field, orig);
    }
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    Value base = engine::getClass(S, "StatusObject"_key)->get("onLevelInitialized"_key);
    if (engine::isCallable(base)) callWith(S, base, {Value(self)});

    // Found afresh each time, so a second initialisation lists no button twice.
    Table* buttons = S.newTable();
    self->set("buttons"_key, Value(buttons));
    // Gaps in the numbering close up: with just button1 and button3 set, the list holds them at 1
    // and 2. These list positions, not the field numbers, are the index into buttonPositions.
    for (int k = 1; k <= kMaxButtons; ++k) {
        Value name = self->get("button" + std::to_string(k));
        if (name.isNil()) continue;
        Table* button = spriteNamed(S, name);
        if (!button) continue;
        button->set("state"_key, S.str("inactive"));
        buttons->append(Value(button));
        keepOriginal(button, "prepareDuration", "originalPrepareDuration");
        keepOriginal(button, "decayDelay", "originalDecayDelay");
    }

    // Once resolved, the field holds an object and no longer a string, so a second initialisation
    // leaves it alone. A name that finds nothing becomes nil.
    if (Value cb = self->get("cookerButton"_key); cb.isString()) {
        Table* found = spriteNamed(S, cb);
        self->set("cookerButton"_key, found ? Value(found) : Value());
    }

    // A list given with fewer entries than buttons is completed the way a built one is made.
    Table* positions = self->get("buttonPositions"_key).table();
    if (!positions) {
        positions = S.newTable();
        self->set("buttonPositions"_key, Value(positions));
    }
    // Reads place and throw while the button still sits in its normal parent, since a commit moves
    // it. With two entries given and four buttons, the loop adds entries 3 and 4.
    for (size_t k = positions->length() + 1; k <= buttons->length(); ++k) {
        Table* button = buttons->rawgeti(static_cast<int64_t>(k)).table();
        Table* entry = S.newTable();
        entry->rawset("place"_key, locationOf(S, button));
        entry->rawset("throw"_key, centerOf(S, button));
        positions->append(Value(entry));
    }

    if (Value overlay = self->get("overlayObject"_key); overlay.isString()) {
        Table* found = spriteNamed(S, overlay);
        self->set("overlayObject"_key, found ? Value(found) : Value());
    }
    // The id keeps its own field, so the object is looked up again at each initialisation.
    Value stockId = self->get("stockSourceObjectId"_key);
    if (!stockId.isNil()) {
        Table* found = spriteNamed(S, stockId);
        self->set("stockSourceObject"_key, found ? Value(found) : Value());
    }
    return {};
}

// ---- buttons and product names ----

Values getAvailableButton(State& S, Args a) {
    Table* self = selfOf(S, a, "getAvailableButton");
    std::vector<Table*> buttons = buttonsOf(self);
    for (size_t k = 0; k < buttons.size(); ++k) {
        if (isFree(buttons[k])) return Values{Value(static_cast<double>(k + 1)), Value(buttons[k])};
    }
    return {};
}

// The dot is added only to a suffix that is there: ready gives .ready, and an empty suffix leaves
// names unchanged.
std::string appendText(State& S, Table* self) {
    std::string suffix = nameText(S, self->get("productAppend"_key));
    return suffix.empty() ? suffix : "." + suffix;
}

Values getNewProductAppend(State& S, Args a) {
    return Values(S.str(appendText(S, selfOf(S, a, "getNewProductAppend"))));
}

// Gets the suffix through the method, so an override of it changes the names too. With .ready,
// bread becomes bread.ready.
Values getNewProductName(State& S, Args a) {
    Table* self = selfOf(S, a, "getNewProductName");
    std::string suffix = nameText(S, self->call("getNewProductAppend"_key).first());
    return Values(S.str(nameText(S, vm::arg(a, 1)) + suffix));
}

Value newNameOf(State& S, Table* self, Value name) {
    return self->call("getNewProductName"_key, name).first();
}

// ---- the notify protocol of the feeding sources ----

Values notifyOnWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "notify_onWorkStart");
    Table* source = vm::arg(a, 1).table();
    Table* task = vm::arg(a, 2).table();
    if (!source) S.error("notify_onWorkStart needs the source");
    if (!task) S.error("notify_onWorkStart needs the work task");
    Value newName = newNameOf(S, self, source->get("ingredientName"_key));
    Value actor = actorOf(S, task);
    Table* tray = trayOf(S, actor);
    if (self->get("usedInGameplay"_key).isFalse()) return Values(Value(false));

    // With dummyProducts set, neither the product nor a free button is checked, just as the commit
    // skips its own check of the name.
    if (!self->get("dummyProducts"_key).truthy()) {
        auto leaveToTray = [&]() {
            task->rawset(kLeftToTray, Value(self));
            return Values();
        };
        if (!tray->call("makesValidProductOrStart"_key, actor, newName).first().truthy())
            return leaveToTray();
        // With no free button the raw ingredient may still be of use by itself: if the level
        // accepts it, the tray is emptied and takes it. Otherwise the work is refused.
        if (self->call("getAvailableButton"_key).empty()) {
            if (validProductOrStart(S, source->get("ingredientName"_key))) {
                tray->call("clearCurrentIngredients"_key, actor);
                return leaveToTray();
            }
            return Values(Value(false));
        }
    }

    // Runs before the duration is read for the tray, so a duration it sets on the task is picked
    // up.
    source->call("defaultOnWorkStart"_key, Value(task));
    Value pos = source->get("compoundPosition"_key);
    if (pos.isNil()) pos = pointOf(S, source);
    tray->call("startIngredient"_key, actor, task->get("duration"_key), pos,
               source->get("compoundTipType"_key), Value(true), Value(source));
    return Values(Value(true));
}

// The button itself moves to the top layer and waits there while a copy makes the flight; land
// then brings it home. A button that is gone gives false, so the caller does not count it as
// filled.
Values handleButtonCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "handleButtonCommit");
    Value index = vm::arg(a, 1);
    Table* button = alive(vm::arg(a, 2));
    Value newName = vm::arg(a, 3);
    Value x = vm::arg(a, 4), y = vm::arg(a, 5);
    if (!button) return Values(Value(false));

    // The whole stock moves to the button, and the source stays blocked until status_onDeactivate
    // clears blockWork.
    if (Table* stock = alive(self->get("stockSourceObject"_key))) {
        button->set("stock"_key, stock->get("stock"_key));
        stock->set("stock"_key, Value(0));
        stock->set("blockWork"_key, Value(true));
    }
    if (!self->get("dummyProducts"_key).truthy())
        button->call("setIngredientAndResource"_key, newName);

    // Parent and anchor must be read before the steps below overwrite them; land and
    // relocateAnchor need the old values.
    Table* parent = alive(button->get("parent"_key));
    Table* positions = self->get("buttonPositions"_key).table();
    Table* entry = positions && index.isNumber() ? positions->index(index).table() : nullptr;
    Value place = entry ? entry->get("place"_key) : Value();
    Value throwTo = entry ? entry->get("throw"_key) : Value();
    Value anchor = button->get("anchor"_key);

    Table* top = topLayerOf(S);
    if (top) button->call("becomeChildOf"_key, Value(top));
    button->set("isQueued"_key, Value(true));
    // x and y are written while the anchor is center, so they mean the button's middle; only then
    // is relocateAnchor given the former anchor. In the other order the point would apply to that
    // anchor.
    button->set("anchor"_key, S.str("center"));
    if (x.isNumber()) button->set("x"_key, x);
    if (y.isNumber()) button->set("y"_key, y);
    button->call("relocateAnchor"_key, anchor);

    // Captures by value, because after a throw it runs when this function has long returned. The
    // button may be gone by then, hence the first test. The state changes before isQueued is
    // cleared, so isFree does not take the button for free in between.
    auto land = [button, parent, place](State& S) {
        if (gone(button)) return;
        if (parent) parent->call("addChild"_key, Value(button));
        if (place.isTable()) button->set("location"_key, place);
        button->set("state"_key, S.str("prepare"));
        button->set("isQueued"_key, Value());
    };

    // The cooker's own throwDuration wins, then the global one, then the constant. A value that is
    // not a number falls through to the next.
    Value own = self->get("throwDuration"_key);
    if (!own.isNumber()) own = S.global("globalThrowDuration");
    double duration = own.numberOr(kGlobalThrowDuration);
    // Without a flight the button lands within this call and is in prepare when the caller gets
    // its answer.
    if (duration <= 0) {
        land(S);
        return Values(Value(true));
    }

    // The copy shows the product on its way in, whatever the button shows now.
    Value visible = button->get("visible"_key), look = button->get("baseAnimation"_key);
    // The disguise lasts only for the throwCopy call: a look named pie becomes pie_prepare, and
    // both fields are put back right after it.
    button->set("visible"_key, Value(true));
    if (look.isString())
        button->set("baseAnimation"_key, S.str(std::string(look.str()) + "_prepare"));
    Table* target = throwTo.table();
    button->call("throwCopy"_key, target ? target->get("x"_key) : button->get("x"_key),
                 target ? target->get("y"_key) : button->get("y"_key), Value(top), Value(false),
                 Value(), self->get("throwArriveSound"_key));
    button->set("visible"_key, visible);
    if (look.isString()) button->set("baseAnimation"_key, look);

    // One animate call gets two steps, a wait as long as the flight and then the landing, so the
    // button starts to prepare as the copy arrives.
    Table* wait = vm::tableOf(S, {{"delay", duration}});
    Table* then = S.newTable();
    then->rawset("call"_key, Value(S.fn("Cooker.land", [land](State& S, Args) {
                     land(S);
                     return Values();
                 })));
    button->call("animate"_key, Value(wait), Value(then));
    // Done while the button still waits, so the durations are in place before land sets it to
    // prepare.
    self->call("applyProductEffect"_key, newName, Value(button));
    return Values(Value(true));
}

// Returns no value when the cooker has no part in the commit, false when no button took the
// product, and true once one did and the tray has been cleared.
Values notifyOnCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "notify_onCommit");
    Table* task = vm::arg(a, 1).table();
    Value name = vm::arg(a, 3), x = vm::arg(a, 4), y = vm::arg(a, 5);
    // The mark holds the cooker that made it, so a mark from another cooker does not stop this
    // one.
    if (task && task->rawget(kLeftToTray) == Value(self)) return {};
    Value newName = newNameOf(S, self, name);
    if (!self->get("dummyProducts"_key).truthy() && !validProductOrStart(S, newName)) return {};

    bool filled = false;
    if (self->get("handleAllButtons"_key).truthy()) {
        std::vector<Table*> buttons = buttonsOf(self);
        // Offers the product to each free button, and one that accepts is enough for success. The
        // index is passed as k + 1 because buttonPositions counts from 1.
        for (size_t k = 0; k < buttons.size(); ++k) {
            if (!isFree(buttons[k])) continue;
            Value index(static_cast<double>(k + 1));
            if (self->call("handleButtonCommit"_key, index, Value(buttons[k]), newName, x, y)
                    .first()
                    .truthy())
                filled = true;
        }
    } else {
        Values free = self->call("getAvailableButton"_key);
        if (!free.empty())
            filled = self->call("handleButtonCommit"_key, free[0], free[1], newName, x, y)
                         .first()
                         .truthy();
    }
    if (!filled) return Values(Value(false));

    Value actor = actorOf(S, task);
    Table* tray = trayOf(S, actor);
    double count = tray->call("getCurrentIngredientCount"_key, actor).first().numberOr(0);
    // The sources are gathered before any of them is told, since a defaultOnCommit that changed
    // the tray's list would upset the indices still in use.
    std::vector<Table*> sources;
    for (int i = 1; i <= static_cast<int>(count); ++i) {
        if (Table* src = alive(tray->call("getIngredientSource"_key, actor, Value(i)).first()))
            sources.push_back(src);
    }
    for (Table* src : sources)
        src->call("defaultOnCommit"_key, name, x, y);
    // Has to come last, because the count and the sources above are read from these ingredients.
    tray->call("clearCurrentIngredients"_key, actor);
    return Values(Value(true));
}

// ---- status hooks of the buttons ----

void passOn(State& S, Table* self, const char* name, Value source) {
    // The two targets are independent: one that is gone or lacks the method is passed over, and
    // the other is still told.
    for (const char* key : {"overlayObject", "cookerButton"}) {
        Table* to = alive(self->get(key));
        if (hasMethod(to, name)) hook(S, to, name, {source});
    }
}

// The function returned keeps only the pointer, so name must outlive it. The module passes string
// literals, which do.
vm::Native passesOn(const char* name) {
    return [name](State& S, Args a) {
        passOn(S, selfOf(S, a, name), name, vm::arg(a, 1));
        return Values();
    };
}

Values statusOnDeactivate(State& S, Args a) {
    Table* self = selfOf(S, a, "status_onDeactivate");
    passOn(S, self, "status_onDeactivate", vm::arg(a, 1));
    // Undoes the block that handleButtonCommit put on the stock source, so it can be worked again
    // once the button is empty.
    if (Table* stock = alive(self->get("stockSourceObject"_key)))
        stock->set("blockWork"_key, Value(false));
    return {};
}

// ---- searches ----

bool isButtonOf(Table* self, Table* obj) {
    // Without this test a null argument would match a null entry from buttonsOf.
    if (!obj) return false;
    for (Table* b : buttonsOf(self))
        if (b == obj) return true;
    return false;
}

// Answers only for the cooker's own buttons. The walk is IngredientButton's function, called with
// the cooker as its self, so the chain goes on from the cooker and not from the button.
Values getObjectInUseChainOf(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectInUseChainOf");
    if (!isButtonOf(self, vm::arg(a, 1).table())) return {};
    Table* ib = engine::getClass(S, "IngredientButton"_key);
    Value walk = ib ? ib->get("getFirstObjectInUseChain_traverse"_key) : Value();
    if (!engine::isCallable(walk)) return {};
    Value found = callWith(S, walk, {Value(self), vm::arg(a, 2)}).first();
    return found.isNil() ? Values() : Values(found);
}

// Searches by readiness: first a button that has the product available, then one that is preparing
// it, then a source that feeds this cooker and can make the raw product.
Values getObjectThatCanMakeIngredient(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectThatCanMakeIngredient");
    Value wanted = vm::arg(a, 1);
    if (!wanted.isString()) return {};
    std::string name(wanted.str());
    // Plain text: product names hold "-" and ".", which a pattern would not take literally.
    std::string suffix = nameText(S, self->call("getNewProductAppend"_key).first());
    // The first match must also reach the end of the name. In bread.ready the suffix .ready is
    // found at 5, and 5 + 6 = 11 is the full length, which leaves bread. Other names, and an empty
    // suffix, give no result.
    size_t at = suffix.empty() ? std::string::npos : name.find(suffix);
    if (at == std::string::npos || at + suffix.size() != name.size()) return {};
    std::string base = name.substr(0, at);

    Table* preparing = nullptr;
    for (Table* b : buttonsOf(self)) {
        if (gone(b)) continue;
        Value held = b->get("ingredientName"_key);
        if (!held.isString() || !startsWith(held.str(), base)) continue;
        if (stateIs(b, "available")) return Values(Value(b));
        // Remembered and not returned, because a later button may have the product available.
        // Among several that are preparing, the last one is kept.
        if (stateIs(b, "prepare")) preparing = b;
    }
    if (preparing) return Values(Value(preparing));

    Table* level = levelOf(S);
    Table* layer = level ? alive(level->get("gameLayer"_key)) : nullptr;
    if (!layer) return {};
    Value baseName = S.str(base);
    // Walks the nodes of the game layer and asks only those whose notify object is this cooker.
    // The cooker itself is skipped, so the search does not call itself directly.
    for (Table* t = layer; t; t = platform::getNext(t, layer)) {
        if (t == self || gone(t) || !hasMethod(t, "getNotifyObject"_key) ||
            !hasMethod(t, "getObjectThatCanMakeIngredient"_key))
            continue;
        if (t->call("getNotifyObject"_key).first() != Value(self)) continue;
        // Sources are asked for the raw name, since the suffix is added only when the cooker takes
        // the product in.
        Value found =
            t->call("getObjectThatCanMakeIngredient"_key, baseName, vm::arg(a, 2)).first();
        if (found.truthy()) return Values(found);
    }
    return {};
}

// Hints name the raw product, not the cooked one.
Values notifyGetIngredientNameForHints(State& S, Args a) {
    // Called only for its check of the first argument; the answer depends on the source alone.
    selfOf(S, a, "notify_getIngredientNameForHints");
    Table* source = vm::arg(a, 1).table();
    Value name = source ? source->get("ingredientName"_key) : Value();
    return name.isNil() ? Values() : Values(name);
}

// Gives a boolean and not an object: true as long as one button is free.
Values notifyGetObjectThatCanMakeIngredient(State& S, Args a) {
    Table* self = selfOf(S, a, "notify_getObjectThatCanMakeIngredient");
    return Values(Value(!self->call("getAvailableButton"_key).empty()));
}

// ---- product effects ----

Values getProductEffect(State& S, Args a) {
    selfOf(S, a, "getProductEffect");
    Value product = vm::arg(a, 1), group = vm::arg(a, 2);
    if (!product.isString() || !group.isString()) return {};
    Value effect = platform::productEffect(S, product.str(), group.str());
    return effect.isNil() ? Values() : Values(effect);
}

// Asks for the effect through the method, so it can be overridden. Fields the effect does not set
// leave the button's values alone; those it does set last until keepOriginal restores them.
Values applyProductEffect(State& S, Args a) {
    Table* self = selfOf(S, a, "applyProductEffect");
    Table* button = vm::arg(a, 2).table();
    if (!button) return {};
    Value got =
        self->call("getProductEffect"_key, vm::arg(a, 1), button->get("productGroup"_key)).first();
    Table* effect = got.table();
    if (!effect) return {};
    for (const char* field : {"prepareDuration", "decayDelay"}) {
        Value v = effect->get(field);
        if (!v.isNil()) button->set(field, v);
    }
    return {};
}

// ---- the tap button ----

Values tapOnDeactivate(State& S, Args a) {
    Table* self = script::selfArg(S, a, "status_onDeactivate", "a tap button");
    Value on(self->get("activateOnBecomeAvailable"_key).truthy());
    self->set("visible"_key, on);
    self->set("clickable"_key, on);
    return {};
}

// Unlike a plain source, a tap button also serves while it is inactive.
Values tapCanBeUsedInChain(State& S, Args a) {
    Table* self = script::selfArg(S, a, "canBeUsedInChain", "a tap button");
    // checkStock stands last, so it is called only for a clickable button in one of the two
    // states.
    bool usable = self->get("clickable"_key).truthy() &&
                  (stateIs(self, "inactive") || stateIs(self, "available")) &&
                  self->call("checkStock"_key).first().truthy();
    return Values(Value(usable));
}

// ---- the module ----

Values cookerModule(State& S, Args) {
    // A dofile defined in the script globals is preferred, with runModule as the fallback. Either
    // way StatusObject has to be loaded before a class is derived from it, which the check below
    // enforces.
    Value load = S.global("dofile");
    if (engine::isCallable(load)) {
        callWith(S, load, {S.str("script/objects/StatusObject")});
    } else {
        engine::runModule(S, "script/objects/StatusObject");
    }
    check(S, engine::getClass(S, "StatusObject"_key) != nullptr, "StatusObject did not load");
    check(S, engine::getClass(S, "IngredientButton"_key) != nullptr,
          "The engine class IngredientButton must be registered");

    Table* cls = engine::deriveScriptClass(S, kClass, "StatusObject");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "getAvailableButton", getAvailableButton);
    defineMethod(cls, "notify_onWorkStart", notifyOnWorkStart);
    defineMethod(cls, "getNewProductAppend", getNewProductAppend);
    defineMethod(cls, "getNewProductName", getNewProductName);
    defineMethod(cls, "handleButtonCommit", handleButtonCommit);
    defineMethod(cls, "notify_onCommit", notifyOnCommit);
    // These three hooks differ in name only and share one factory; status_onDeactivate has its own
    // function because it also unblocks the stock source.
    defineMethod(cls, "status_onStartPreparing", passesOn("status_onStartPreparing"));
    defineMethod(cls, "status_onBecomeAvailable", passesOn("status_onBecomeAvailable"));
    defineMethod(cls, "status_onDecay", passesOn("status_onDecay"));
    defineMethod(cls, "status_onDeactivate", statusOnDeactivate);
    defineMethod(cls, "getObjectInUseChainOf", getObjectInUseChainOf);
    defineMethod(cls, "getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient);
    defineMethod(cls, "notify_getIngredientNameForHints", notifyGetIngredientNameForHints);
    defineMethod(cls, "notify_getObjectThatCanMakeIngredient",
                 notifyGetObjectThatCanMakeIngredient);
    defineMethod(cls, "getProductEffect", getProductEffect);
    defineMethod(cls, "applyProductEffect", applyProductEffect);

    Table* tap = engine::deriveScriptClass(S, "TapButton", "IngredientButton");
    defineMethod(tap, "status_onDeactivate", tapOnDeactivate);
    defineMethod(tap, "canBeUsedInChain", tapCanBeUsedInChain);
    return {};
}

engine::CodeModule registration("script/objects/Cooker", cookerModule);

}  // namespace
