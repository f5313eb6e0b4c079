// script/objects/MultiTargetButton and script/objects/Fishing. A multi-target source is a product
// source whose finished product restocks up to three stock objects at once instead of going
// onto the tray; which targets it serves depends on what is being made. The fishing rod is a
// multi-target source that draws its catch from a shuffled bag of restock products and dresses
// the worker for fishing while she works.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::gone;
using script::hasMethod;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Installs two script classes by name, the second derived from the first, and each override
// reaches its base step through baseCall. Level initialisation turns the source's names and lists
// into one map from product name to target objects, and every later lookup of targets goes through
// that map and needs it finished. A commit then sends flying copies to the targets and raises
// their stock. The rod steers this by writing the drawn product into ingredientName before work
// starts, because that field selects the target list. Its commit runs from a delayed callback,
// which hands its answer to the work finish through fields on the task.
constexpr const char* kMultiTarget = "MultiTargetButton";
constexpr const char* kFishing = "Fishing";
// With three targets the copies fly 300, 500 and 700 ms, so they land one after another.
constexpr double kFirstFlightMs = 300;
constexpr double kFlightStepMs = 200;  // each further copy flies this much longer
// Added to the work duration after the catch, unless the object has its own lastFrameDuration.
constexpr double kLastFrameMs = 700;
// This is the rod's product at rest and the fallback when the bag yields nothing. The second
// product joins the bag only if the level holds its object.
constexpr const char* kRestA = "#restock-a";
constexpr const char* kRestB = "#restock-b";
// Set once the targets are resolved: before that a source has no target list at all.
constexpr const char* kReady = "__multiTargetReady";
// Per fishing task: the delayed work finish and what it answered.
constexpr const char* kPendingFinish = "__fishingFinish";
// Lives on the task because the commit runs before onWorkFinish is called, and that method must
// still return the commit's answer. A value here also tells onWorkCancel that the rod was in use.
constexpr const char* kFinishResult = "__fishingResult";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a multi-target source");
}

// The method `name` as the class `cls` has it, called with the given arguments (self first):
// the base step of an override.
Values baseCall(State& S, const char* cls, const char* name, Args a) {
    // The class is looked up on each call, so a method replaced after loading is the one that
    // runs. A missing class leaves f nil and fails in the same check as a missing method.
    Table* c = engine::getClass(S, cls);
    Value f = c ? c->get(name) : Value();
    check(S, engine::isCallable(f), std::string(cls) + " has no method " + name);
    return vm::callValue(S, f, a);
}

// The list's values live until the caller's full expression ends, which covers the whole call, so
// they need no separate storage.
Values baseCall(State& S, const char* cls, const char* name, std::initializer_list<Value> a) {
    return baseCall(S, cls, name, Args(a.begin(), a.size()));
}

// An empty list answers null just like a missing one, so callers go on to their next choice
// instead of stopping at a list without targets.
Table* nonEmptyList(Value v) {
    Table* t = v.table();
    return t && t->length() > 0 ? t : nullptr;
}

// Null covers every way of not finding the object: no level, a name that is not text, a level
// without getObject, or an object that is gone. Callers need only the one test.
Table* objectNamed(State& S, Value name) {
    Table* level = levelOf(S);
    if (!level || !name.isString() || !hasMethod(level, "getObject")) return nullptr;
    Table* t = level->call("getObject"_key, name).first().table();
    return gone(t) ? nullptr : t;
}

// A level without this method counts every product as invalid, and onCommit then skips the default
// commit for a source without targets.
bool isValidProduct(State& S, Value name) {
    Table* level = levelOf(S);
    if (!hasMethod(level, "isValidProduct")) return false;
    return level->call("isValidProduct"_key, name, Value(true)).first().truthy();
}

// ---- MultiTargetButton ----

// The target list for what is being made: the list of the source's own product, else that of
// the first ingredient on the actor's tray whose source is a source key.
Table* targetsFor(State& S, Table* self, Value actor) {
    // Until level initialisation has run, notifyObjects may still hold the map as given, with none
    // of the numbered targets added. The raw read accepts only a flag set on this very object.
    if (!self->rawget(kReady).truthy()) return nullptr;
    Table* map = self->get("notifyObjects"_key).table();
    if (!map) return nullptr;
    Value own = self->get("ingredientName"_key);
    if (own.isString()) {
        // The own product wins only if its list has targets. A rod whose ingredientName is
        // "#restock-b" gets the list under that key, and an empty list there falls through to the
        // tray.
        if (Table* list = nonEmptyList(map->rawget(own))) return list;
    }
    // Callers may leave out the actor, and the tray is then looked up for the global hero.
    if (!actor.isTable()) actor = S.global("hero");
    Table* level = levelOf(S);
    Table* tray =
        hasMethod(level, "getTray") ? level->call("getTray"_key, actor).first().table() : nullptr;
    if (!tray || !hasMethod(tray, "getCurrentIngredientList")) return nullptr;
    Table* sources = tray->call("getCurrentIngredientList"_key, actor).first().table();
    // Tray order decides. If the first ingredient is no key of the map but the second is, the
    // second one's list is returned and later ingredients are not looked at.
    for (size_t i = 1; sources && i <= sources->length(); ++i) {
        Table* src = sources->rawgeti(static_cast<int64_t>(i)).table();
        Value name = src ? src->get("name"_key) : Value();
        if (!name.isString()) continue;
        if (Table* list = nonEmptyList(map->rawget(name))) return list;
    }
    return nullptr;
}

Values multiInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    baseCall(S, "IngredientButton", "init", a);
    // The plain source defaults its throw delay to 0; a thrown copy here flies 300 ms.
    Table* desc = vm::arg(a, 1).table();
    // The descriptor is asked, not self, because after the base init the field no longer tells a
    // given 0 from the default 0. A descriptor that says 0 keeps it.
    if (!desc || desc->rawget("throwDuration"_key).isNil())
        self->set("throwDuration"_key, Value(kFirstFlightMs));
    return {};
}

Values multiLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    baseCall(S, "IngredientButton", "onLevelInitialized", {Value(self)});
    // A copy of the given map, so that adding the numbered keys leaves the descriptor as it was.
    Table* map = S.newTable();
    if (Table* given = self->get("notifyObjects"_key).table()) {
        given->forEach(
            [&](Value k, Value v) { map->rawset(k, v.isTable() ? Value(engine::copy(S, v)) : v); });
    }
    // Reads notifySource1 to notifySource4, each with notifyObject1_1 to notifyObject4_3. With
    // notifySource2 "#restock-b" and notifyObject2_1 "shelf", the object named shelf is added to
    // the list under "#restock-b". Numbers may be skipped. A key that already has a list gets its
    // targets appended, so such a list can grow past three.
    for (int i = 1; i <= 4; ++i) {
        Value key = self->get("notifySource" + std::to_string(i));
        if (key.isNil()) continue;
        Table* list = map->rawget(key).table();
        bool fresh = !list;
        if (fresh) list = S.newTable();
        for (int j = 1; j <= 3; ++j) {
            Value v = self->get("notifyObject" + std::to_string(i) + "_" + std::to_string(j));
            // A target may be given by name or as the object itself. One that cannot be found is
            // left out without a gap, so entry 1 is the first target that was really there.
            Table* target = v.isString() ? objectNamed(S, v) : v.table();
            if (!gone(target)) list->append(Value(target));
        }
        // A list created here is stored only if it gained a target. One that came with the map is
        // already in place and was extended directly.
        if (fresh && list->length() > 0) map->rawset(key, Value(list));
    }
    self->set("notifyObjects"_key, Value(map));
    if (Table* level = levelOf(S); level && hasMethod(level, "newChild")) {
        // The hidden sprite keeps the source's own image. onCommit overwrites that image for each
        // flying copy and takes it back from here afterwards.
        Table* desc = vm::tableOf(S, {{"class", "Sprite"}, {"visible", false}});
        desc->rawset("image"_key, self->get("image"_key));
        self->set("dummyImageHolder"_key, level->call("newChild"_key, Value(desc)).first());
    }
    // Set last, so that targetsFor and getObjectInUseChainOf never work with a half-built map.
    self->rawset(kReady, Value(true));
    return {};
}

Values getNotifyObjects(State& S, Args a) {
    Table* self = selfOf(S, a, "getNotifyObjects");
    Table* list = targetsFor(S, self, vm::arg(a, 1));
    return list ? Values(Value(list)) : Values();
}

// Answers just the first target, for callers that deal with a single one. The list is chosen as in
// getNotifyObjects, and nothing is answered when there is none.
Values multiGetNotifyObject(State& S, Args a) {
    Table* self = selfOf(S, a, "getNotifyObject");
    Table* list = targetsFor(S, self, vm::arg(a, 1));
    Table* first = list ? list->rawgeti(1).table() : nullptr;
    return gone(first) ? Values() : Values(Value(first));
}

// With targets this answers true, and without them nothing. Stock is handed out only on the commit
// flagged as last, while the default commit runs on each one, so a product made in several commits
// restocks its targets once.
Values multiOnCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "onCommit");
    Table* task = vm::arg(a, 1).table();
    Value name = vm::arg(a, 2), x = vm::arg(a, 3), y = vm::arg(a, 4);
    bool last = vm::arg(a, 5).truthy();
    Table* list = targetsFor(S, self, actorOf(S, task));
    if (!list) {
        if (isValidProduct(S, name)) self->call("defaultOnCommit"_key, name, x, y);
        return {};
    }
    // Every commit starts again from the first flight time.
    if (!self->get("originalThrowDuration"_key).isNumber()) {
        // The loop below overwrites throwDuration, so the starting value is kept once in a field
        // of its own. Otherwise a second commit after three targets would begin at 700 ms instead
        // of 300.
        Value given = self->get("throwDuration"_key);
        self->set("originalThrowDuration"_key,
                  Value(given.isNumber() ? given.number() : kFirstFlightMs));
    }
    double flightMs = self->get("originalThrowDuration"_key).number();
    if (last) {
        Table* level = levelOf(S);
        Value layer = level ? level->get("topLayer"_key) : Value();
        // The full worth goes to each target and is not shared out: with worth 2 and three
        // targets, each gains 2. A worth that is no number counts as 1.
        Value worth = self->get("worth"_key);
        if (!worth.isNumber()) worth = Value(1);
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* target = list->rawgeti(static_cast<int64_t>(i)).table();
            // A target skipped here gets no copy and no stock, and it does not lengthen the next
            // flight either, since flightMs grows only at the end of a full pass.
            if (gone(target) || !hasMethod(target, "notify_onCommit")) continue;
            self->set("throwDuration"_key, Value(flightMs));
            // The flying copy shows the target's product.
            self->set("image"_key, target->get("image"_key));
            // The copy aims at the product centre if the target can tell it, else at its center
            // field, and at its plain x and y when neither gives a table.
            Table* center = hasMethod(target, "getProductCenter")
                                ? target->call("getProductCenter"_key).first().table()
                                : target->get("center"_key).table();
            Value cx = center ? center->get("x"_key) : target->get("x"_key);
            Value cy = center ? center->get("y"_key) : target->get("y"_key);
            Table* flight = self->call("throwCopy"_key, cx, cy, layer).first().table();
            // The real stock rises at once, so checks made during the flight already count it. The
            // displayed stock is raised separately and is given the flight's mod, or nil when
            // throwCopy returned no table.
            target->hook("incStock"_key, worth);
            target->hook("animateIncDisplayStock"_key, worth,
                         flight ? flight->get("mod"_key) : Value());
            flightMs += kFlightStepMs;
        }
    }
    self->call("defaultOnCommit"_key, name, x, y);
    // Undoes the image changes of the loop. Without a holder, as on a level that has no newChild,
    // the image stays as the last throw left it.
    if (Table* holder = self->get("dummyImageHolder"_key).table())
        self->set("image"_key, holder->get("image"_key));
    return Values(Value(true));
}

Values getObjectInUseChainOf(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectInUseChainOf");
    Table* asked = vm::arg(a, 1).table();
    Table* map = self->get("notifyObjects"_key).table();
    if (!asked || !map || !self->rawget(kReady).truthy()) return {};
    bool feeds = false;
    // Only the first target of each list is compared, so an object that stands second or third in
    // a list is not reported as fed by this source.
    map->forEach([&](Value, Value v) {
        if (Table* list = v.table(); list && list->rawgeti(1).table() == asked) feeds = true;
    });
    if (!feeds) return {};
    Value found = self->call("getFirstObjectInUseChain"_key, vm::arg(a, 2)).first();
    return found.isNil() ? Values() : Values(found);
}

// ---- Fishing ----

Table* choicesOf(State& S, Table* self) {
    Table* c = self->get("originalProductChoices"_key).table();
    if (!c) {
        c = S.newTable();
        self->set("originalProductChoices"_key, Value(c));
    }
    return c;
}

Values randomizeProducts(State& S, Args a) {
    Table* self = selfOf(S, a, "randomizeProducts");
    // The bag must be a copy, because getProductFromList removes what it draws and would otherwise
    // use up the master list.
    Table* bag = engine::copy(S, Value(choicesOf(S, self)));
    engine::randomize(S, bag);
    self->set("productList"_key, Value(bag));
    return {};
}

Values getProductFromList(State& S, Args a) {
    Table* self = selfOf(S, a, "getProductFromList");
    Table* bag = self->get("productList"_key).table();
    // Refilling only when empty keeps the draws even. From two of each product, any four draws of
    // one bag give exactly two of each, in random order, before the next shuffle.
    if (!bag || bag->length() == 0) {
        self->call("randomizeProducts"_key);
        bag = self->get("productList"_key).table();
    }
    // Still empty means there are no choices at all. The answer is then nothing, and onWorkStart
    // uses the rest product.
    if (!bag || bag->length() == 0) return {};
    // Drawing from the end moves no other entry, and the shuffle has already made the order
    // random.
    return Values(engine::removeAt(bag, static_cast<int64_t>(bag->length())));
}

Values listPossibleIngredients(State& S, Args a) {
    Table* self = selfOf(S, a, "listPossibleIngredients");
    return Values(Value(engine::copy(S, Value(choicesOf(S, self)))));
}

Values fishingTrayIcon(State& S, Args a) {
    Value icon = selfOf(S, a, "getIngredientNameForTrayIcon")->get("ingredientNameForTrayIcon"_key);
    return Values(icon.isString() ? icon : S.str("#fishing"));
}

// Looks only at the first target of each numbered source, and one with room is enough for false.
// With 5 of 5 in the first and 2 of 4 in the second, the rod may be used. If no target is found
// the answer is true, and onWorkStart refuses the work.
Values isStockFull(State& S, Args a) {
    Table* self = selfOf(S, a, "isStockFull");
    Table* map = self->get("notifyObjects"_key).table();
    for (int i = 1; i <= 4 && map; ++i) {
        Value key = self->get("notifySource" + std::to_string(i));
        if (key.isNil()) continue;
        Table* list = nonEmptyList(map->rawget(key));
        Table* first = list ? list->rawgeti(1).table() : nullptr;
        if (!first) continue;
        // A target without a maximum is never full.
        Value max = first->get("maxStock"_key);
        if (!max.isNumber() || first->get("stock"_key).numberOr(0) < max.number())
            return Values(Value(false));
    }
    return Values(Value(true));
}

// Products carry a leading hash and the stock objects do not: "#restock-a" becomes "restock-a".
// Text without a hash comes back unchanged.
Value withoutHash(State& S, Value choice) {
    std::string_view c = choice.str();
    if (!c.empty() && c.front() == '#') c.remove_prefix(1);
    return S.str(c);
}

// Walks the unshuffled choices, so the order of that list sets the priority among empty objects.
// Repeated entries do no harm. An object whose stock is no number is passed over, and so is the
// one already noted in notifyObjectId.
Values findAProductWithOStock(State& S, Args a) {
    Table* self = selfOf(S, a, "findAProductWithOStock");
    Table* choices = choicesOf(S, self);
    Value current = self->get("notifyObjectId"_key);
    for (size_t i = 1; i <= choices->length(); ++i) {
        Value choice = choices->rawgeti(static_cast<int64_t>(i));
        if (!choice.isString()) continue;
        Value name = withoutHash(S, choice);
        Table* obj = objectNamed(S, name);
        if (!obj) continue;
        Value stock = obj->get("stock"_key);
        if (stock.isNumber() && stock.number() == 0 && name != current) return Values(name);
    }
    return {};
}

Values fishingLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    baseCall(S, kMultiTarget, "onLevelInitialized", {Value(self)});
    // The second product is offered only when its stock object exists in the level. Two of each
    // then give even odds, while a level with one object gets a bag of the first product only.
    bool both = objectNamed(S, withoutHash(S, S.str(kRestB))) != nullptr;
    Table* choices =
        both ? vm::listOf(S, {kRestA, kRestA, kRestB, kRestB}) : vm::listOf(S, {kRestA, kRestA});
    self->set("originalProductChoices"_key, Value(choices));
    // Must follow the new choices, because the shuffle copies them. A bag filled earlier would be
    // replaced here.
    self->call("randomizeProducts"_key);
    return {};
}

Values fishingTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    platform::engineTick(S, self, vm::arg(a, 1));
    Value id = self->get("notifyObjectId"_key);
    // The noted object is kept while its stock is 0 or less, so the choice does not jump between
    // two empty objects. Once it is restocked or cannot be found, the next empty one is searched
    // for, and the id becomes nil if there is none.
    if (!id.isNil()) {
        Table* obj = id.isString() ? objectNamed(S, id) : nullptr;
        if (obj && obj->get("stock"_key).numberOr(0) <= 0) return {};
    }
    self->set("notifyObjectId"_key, self->call("findAProductWithOStock"_key).first());
    return {};
}

// The rod's look and name at rest, after a use or a cancelled one.
void restoreRod(State& S, Table* self, Table* actor) {
    self->set("visible"_key, Value(true));
    self->set("ingredientName"_key, S.str(kRestA));
    if (actor && !gone(actor)) {
        actor->hook("removeAppearance"_key, "fish");
        actor->hook("removeAppearance"_key, "fishing");
    }
}

Values fishingWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Table* task = vm::arg(a, 1).table();
    check(S, task != nullptr, "onWorkStart needs the work task");
    // Tested before anything is drawn, so a refused use takes nothing from the bag and leaves the
    // rod as it was.
    if (self->call("isStockFull"_key).first().truthy()) {
        self->call("playSample"_key, S.str("no_stock:sound"));
        self->call("doWrongAnimation"_key, Value(task));
        return Values(Value(false));
    }
    self->hook("stopAnimation"_key);
    Value chosen = self->call("getProductFromList"_key).first();
    if (!chosen.isString()) chosen = S.str(kRestA);
    self->set("chosen"_key, chosen);
    // Set before the base start and kept until the work finish, so that the commit finds the
    // target list of the product drawn here.
    self->set("ingredientName"_key, chosen);
    Value started = baseCall(S, kMultiTarget, "onWorkStart", {Value(self), Value(task)}).first();
    // When the base refuses, only the name has to be put back, since the rod is hidden and the
    // worker dressed further down.
    if (!started.truthy()) {
        self->set("ingredientName"_key, S.str(kRestA));
        return Values(started);
    }
    self->set("visible"_key, Value(false));
    double d = task->get("duration"_key).numberOr(0);
    Table* actor = actorOf(S, task).table();
    check(S, actor != nullptr, "Fishing needs a worker");
    actor->call("setAppearance"_key, "fish", "fish");
    actor->call("setAppearance"_key, "fishing", chosen);
    // The catch is committed once the work time is up; the work then goes on for the last
    // frames of the throw.
    Table* wait = vm::tableOf(S, {{"duration", d}});
    Table* finish = S.newTable();
    // The pending mark is cleared first, so a later cancel finds no animation left to stop. If the
    // rod is gone by then, nothing is committed and no answer is stored.
    finish->rawset("call"_key, S.fn("Fishing.catch", [self, task](State& S, Args) {
        task->rawset(kPendingFinish, Value());
        if (gone(self)) return Values();
        Value r = baseCall(S, kMultiTarget, "onWorkFinish", {Value(self), Value(task)}).first();
        task->rawset(kFinishResult, r);
        return Values();
    }));
    task->rawset(kPendingFinish, actor->call("animate"_key, Value(wait), Value(finish)).first());
    double tail = self->get("lastFrameDuration"_key).numberOr(kLastFrameMs);
    // With a work time of 2000 ms and the default tail, the catch is committed at 2000 and the
    // task ends at 2700.
    task->set("duration"_key, Value(d + tail));
    return Values(started);
}

// Does not call the base finish, because the delayed catch has already done so. What is left is to
// restore the rod and worker and to pass on the stored answer, or nothing if no catch ran.
Values fishingWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    Table* task = vm::arg(a, 1).table();
    Table* actor = actorOf(S, task).table();
    restoreRod(S, self, actor);
    if (actor && !gone(actor)) actor->hook("playDefaultAnimation"_key);
    Value full = self->get("animationFull"_key);
    if (full.isString() && full.str().find("_upgrade") != std::string_view::npos) {
        self->set("baseAnimation"_key, full);
        self->call("playAnimation"_key, full, Value(-1));
    }
    Value r = task ? task->rawget(kFinishResult) : Value();
    return r.isNil() ? Values() : Values(r);
}

// A use that is cancelled before it ends must not leave the rod hidden or the worker dressed,
// nor commit a catch afterwards.
Values fishingWorkCancel(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkCancel");
    Table* task = vm::arg(a, 1).table();
    if (!task) return {};
    Value pending = task->rawget(kPendingFinish);
    // Either mark shows that onWorkStart got as far as hiding the rod: the catch is still waiting,
    // or it has run and left an answer. Without one, the rod and worker are left alone.
    bool used = pending.isTable() || !task->rawget(kFinishResult).isNil();
    if (Table* W = engine::wm(S); pending.isTable() && hasMethod(W, "cancelAnimation"))
        W->callStatic("cancelAnimation", pending);
    task->rawset(kPendingFinish, Value());
    if (used) restoreRod(S, self, actorOf(S, task).table());
    return {};
}

// ---- the modules ----

Values multiTargetModule(State& S, Args) {
    check(S, engine::getClass(S, "IngredientButton"_key) != nullptr,
          "The engine class IngredientButton must be registered");
    Table* cls = engine::deriveScriptClass(S, kMultiTarget, "IngredientButton");
    defineMethod(cls, "init", multiInit);
    defineMethod(cls, "onLevelInitialized", multiLevelInitialized);
    defineMethod(cls, "getNotifyObjects", getNotifyObjects);
    defineMethod(cls, "getNotifyObject", multiGetNotifyObject);
    // Answers true whatever the tray holds, so a lack of room there does not hold the source back.
    defineMethod(cls, "checkTrayAvailable", [](State&, Args) { return Values(Value(true)); });
    defineMethod(cls, "onCommit", multiOnCommit);
    defineMethod(cls, "getObjectInUseChainOf", getObjectInUseChainOf);
    return {};
}

Values fishingModule(State& S, Args) {
    // The parent class must exist before the rod can be derived from it, whichever module is asked
    // for first.
    engine::runModule(S, "script/objects/MultiTargetButton");
    Table* cls = engine::deriveScriptClass(S, kFishing, kMultiTarget);
    // These two are class fields, so they serve as defaults and a single rod can carry its own
    // value.
    cls->rawset("ingredientNameForTrayIcon"_key, S.str("#fishing"));
    cls->rawset("lastFrameDuration"_key, Value(kLastFrameMs));
    defineMethod(cls, "init", [](State& S, Args a) {
        Table* self = selfOf(S, a, "init");
        baseCall(S, kMultiTarget, "init", a);
        // Comes after the base init and so replaces any name from the descriptor. A rod at rest
        // always starts with the first product.
        self->set("ingredientName"_key, S.str(kRestA));
        return Values();
    });
    defineMethod(cls, "onLevelInitialized", fishingLevelInitialized);
    defineMethod(cls, "randomizeProducts", randomizeProducts);
    defineMethod(cls, "getProductFromList", getProductFromList);
    defineMethod(cls, "listPossibleIngredients", listPossibleIngredients);
    defineMethod(cls, "getIngredientNameForTrayIcon", fishingTrayIcon);
    defineMethod(cls, "isStockFull", isStockFull);
    defineMethod(cls, "findAProductWithOStock", findAProductWithOStock);
    defineMethod(cls, "onTick", fishingTick);
    defineMethod(cls, "onWorkStart", fishingWorkStart);
    defineMethod(cls, "onWorkFinish", fishingWorkFinish);
    defineMethod(cls, "onWorkCancel", fishingWorkCancel);
    return {};
}

// The name given here is the one fishingModule passes to runModule, so the two must stay the same.
engine::CodeModule registration("script/objects/MultiTargetButton", multiTargetModule);
engine::CodeModule fishingRegistration("script/objects/Fishing", fishingModule);

}  // namespace
