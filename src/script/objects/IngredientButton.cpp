// script/objects/IngredientButton: the product source. Its configuration defaults, its four
// states' hooks (the engine times the states), the click and work road up to the commit, the
// commit onto the tray and the stock bookkeeping, the source as another source's restock target,
// and the delegation to its notify object and status objects, with the use chains and the maker
// query. Creators may replace `onClick`, `defaultOnWorkStart`, `defaultOnWorkFinish` and
// `onWorkFinish` on one source, so those are always called on the source itself.
#include "script/objects/IngredientButton.h"

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/nodes/SceneTree.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::callable;
using script::callWith;
using script::fill;
using script::gone;
using script::has;
using script::hook;
using script::spriteNamed;
using script::stateIs;
using script::statusHook;
using script::taskArg;
using script::trayOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a product source");
}

// Any value but none: false is an answer.
bool answered(const Values& r) {
    return !r.empty() && !r.first().isNil();
}

Table* levelOf(State& S) {
    return S.global("level"_key).table();
}

// The level object's method of that name, for the base step of an override.
Values base(State& S, const char* name, std::initializer_list<Value> args) {
    return script::baseCall(S, "Object", name, args);
}

// A name that is not a string counts as no name and comes back as nil, so callers can pass it on
// or compare it without testing its type themselves.
Value nameOf(Table* self) {
    Value n = self->get("ingredientName"_key);
    return n.isString() ? n : Value();
}

bool hasName(Table* self) {
    return nameOf(self).isString();
}

// Sends the raw `ingredientName` field, not the checked result of `nameOf`, so a source without a
// name reports nil. Without a level or a challenge manager the call does nothing.
void tellChallenge(State& S, const char* what, Table* self) {
    Table* level = levelOf(S);
    Table* cm = level ? level->get("challengeManager"_key).table() : nullptr;
    if (cm) hook(S, cm, what, {self->get("ingredientName"_key)});
}

// Asks through the script method instead of reading the field, so a source that replaces
// `getNotifyObject` can choose a target by actor; the version defined here ignores the actor. The
// result may be null, and callers such as `nameQuery` hand it straight to `has`.
Table* notifyFor(State& S, Table* self, Value actor) {
    Table* n = self->call("getNotifyObject"_key, actor).first().table();
    return gone(n) ? nullptr : n;
}

// The status objects still in the scene, taken before any of them hears a call (a hook may change
// the list). A source has a few, which fit without allocating: the dials hear every frame.
Values statusObjectsOf(Table* self) {
    Values out;
    if (Table* list = self->get("statusObjects"_key).table()) {
        for (size_t i = 1; i <= list->length(); ++i) {
            Value so = list->rawgeti(static_cast<int64_t>(i));
            if (so.isTable() && !gone(so.table())) out.push(so);
        }
    }
    return out;
}

// The four state calls: the first status object that answers anything ends the hook.
bool statusStops(State& S, Table* self, const vm::Key& name, Value& answer) {
    for (Value each : statusObjectsOf(self)) {
        Table* so = each.table();
        if (!has(so, name)) continue;
        Values r = hook(S, so, name, {Value(self)});
        // Nil lets the next status object have its turn, while false ends the hook just as a value
        // does. `answer` is written only on the path that returns true.
        if (answered(r)) {
            answer = r.first();
            return true;
        }
    }
    return false;
}

// Unlike `statusStops`, what one object returns is dropped here, so each object in the snapshot
// hears the call.
void tellAllStatus(State& S, Table* self, const vm::Key& name, std::initializer_list<Value> args) {
    for (Value each : statusObjectsOf(self))
        statusHook(S, each.table(), each.table()->get(name), self, args);
}

bool usedInGameplay(Table* self) {
    // Only an explicit false takes a source out of play; a source that never sets the field counts
    // as used.
    return !self->get("usedInGameplay"_key).isFalse();
}

// This is the test for "no frame time of its own": nil, a non-number and the default -1 all pass
// it, while 0 counts as a real setting.
bool negativeOrAbsent(Value v) {
    return !v.isNumber() || v.number() < 0;
}

// A level that is absent or has no such method makes every name invalid. The flag goes on
// unchanged, and `commit` relies on the two flag values giving different answers for the same
// name.
bool isValidProduct(State& S, Value name, bool flag) {
    Table* level = levelOf(S);
    if (!level || !has(level, "isValidProduct"_key)) return false;
    return level->call("isValidProduct"_key, name, Value(flag)).first().truthy();
}

void callOnPlayer(State& S, const char* what, Value group) {
    Table* player = S.global("player"_key).table();
    if (player && has(player, what)) player->call(what, group);
}

// ---- initialisation ----

std::string nameFromResource(std::string img) {
    // At most one prefix comes off, because the loop stops at the first match.
    for (const char* prefix : {"button#", "product#", "icon#"}) {
        std::string p(prefix);
        if (img.compare(0, p.size(), p) == 0) {
            // Cutting one character less than the prefix length keeps the hash sign in the name:
            // "button#bread" has a prefix of 7 characters, is cut at 6 and becomes "#bread".
            // `setIngredientAndResource` relies on this form when it puts "button" back in front.
            img = img.substr(p.size() - 1);
            break;
        }
    }
    // Both endings are tried in this order and there is no break, so "#bread_decay_prepare" loses
    // both and gives "#bread", while "#bread_prepare_decay" loses only the last one and gives
    // "#bread_prepare".
    for (const std::string suffix : {"_prepare", "_decay"}) {
        if (img.size() >= suffix.size() &&
            img.compare(img.size() - suffix.size(), suffix.size(), suffix) == 0)
            img.erase(img.size() - suffix.size());
    }
    return img;
}

// The base step runs first with the caller's configuration. The name is worked out after the
// defaults, and the two display calls come last, so that overrides of them find the fields already
// in place.
Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    base(S, "init", {Value(self), vm::arg(a, 1)});
    fill(self, "prepareDuration", Value(0));
    fill(self, "prepareAnimation", S.str("prepare"));
    fill(self, "prepareCycles", Value(-1));
    // A negative frame time makes `onStartPreparing` fit the animation to `prepareDuration`
    // instead of using a fixed speed; `decayFrameTime` works the same way with `decayDuration`.
    fill(self, "prepareFrameTime", Value(-1));
    fill(self, "prepareVisible", Value(true));
    fill(self, "doPrepareAnimation", Value(true));
    fill(self, "decayDelay", Value(-1));
    fill(self, "decayDuration", Value(1000));
    fill(self, "decayAnimation", S.str("decay"));
    fill(self, "decayCycles", Value(1));
    fill(self, "decayFrameTime", Value(-1));
    fill(self, "decayVisible", Value(true));
    fill(self, "doDecayAnimation", Value(true));
    fill(self, "doInactiveAnimation", Value(false));
    fill(self, "inactiveFrameTime", Value(100));
    fill(self, "blinkWhenAvailable", Value(true));
    fill(self, "autoProcessOnBecomeAvailable", Value(false));
    fill(self, "throwDuration", Value(0));
    fill(self, "deactivateOnWorkFinish", Value(false));
    fill(self, "mustBeStartOfCompound", Value(false));
    fill(self, "needsToBeValidProduct", Value(false));
    fill(self, "ignoreTray", Value(false));
    fill(self, "blockWork", Value(false));
    fill(self, "dummyProducts", Value(false));
    // The number of stock units one throw of this source adds to its restock target, and the
    // number that comes back when its product is taken off the tray.
    fill(self, "worth", Value(1));
    fill(self, "allowRestockOverload", Value(true));
    fill(self, "throwProductCopy", Value(false));
    fill(self, "failChallengeOnDecay", Value(true));
    fill(self, "failChallengeOnStockEmpty", Value(true));
    // `onLevelInitialized` appends to this list without testing it, so the field must hold a table
    // by the time `init` ends.
    if (!self->get("statusObjects"_key).isTable())
        self->set("statusObjects"_key, Value(S.newTable()));
    // An explicit name wins. Otherwise it is taken from the picture, so a `baseAnimation` of
    // "product#bread_prepare" gives "#bread"; with neither, the source stays nameless and
    // `allowIngredientWork` normally refuses it.
    if (!hasName(self)) {
        Value img = self->get("baseAnimation"_key);
        if (img.isString())
            self->set("ingredientName"_key, S.str(nameFromResource(std::string(img.str()))));
    }
    self->call("onDisplayStockChange"_key);
    self->call("updateAppearance"_key);
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", {Value(self)});
    if (Table* level = levelOf(S); has(level, "setupProductChoiceEffects"_key))
        level->call("setupProductChoiceEffects"_key, Value(self));
    // The id is resolved here, once the level is set up, and not in `init`. An id that matches no
    // sprite clears `notifyObject`, whereas a source without an id keeps any object it was given
    // directly.
    Value id = self->get("notifyObjectId"_key);
    if (!id.isNil()) {
        Table* n = spriteNamed(S, id);
        self->set("notifyObject"_key, n ? Value(n) : Value());
    }
    Table* list = self->get("statusObjects"_key).table();
    // The keys run from `statusObject1` to `statusObject10`. A gap is skipped, not taken as the
    // end, so a source may set only 2 and 5; a name that matches no sprite adds nothing to the
    // list.
    for (int n = 1; n <= 10; ++n) {
        Value name = self->get("statusObject" + std::to_string(n));
        if (!name.isString()) continue;
        if (Table* so = spriteNamed(S, name)) list->append(Value(so));
    }
    // The upgrade is looked up once, at level start, so one bought later in the level does not
    // change `workCharacter` through this code.
    if (self->get("useWorkChararcterIfUgrade"_key).truthy()) {
        Table* player = S.global("player"_key).table();
        if (has(player, "hasUpgrade"_key) &&
            player->call("hasUpgrade"_key, self->get("boughtUpgrade"_key)).first().truthy())
            self->set("workCharacter"_key, self->get("workCharacterUpgrade"_key));
    }
    return {};
}

Values onProductsInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onProductsInitialized");
    base(S, "onProductsInitialized", {Value(self)});
    Value initial = self->get("initialState"_key);
    if (!initial.isNil()) self->call("setIngredientState"_key, initial, Value(false));
    // This method is optional, and a source without it simply skips the step.
    if (has(self, "checkNextExtraTasty"_key)) self->call("checkNextExtraTasty"_key);
    return {};
}

// A configured `center` wins; otherwise a new table is built from the current x and y, so the
// answer follows a source that has moved. `notifyOnCommit` uses it on the restock target as the
// point to throw to.
Values getProductCenter(State& S, Args a) {
    Table* self = selfOf(S, a, "getProductCenter");
    Value c = self->get("center"_key);
    if (c.isNil())
        c = Value(vm::tableOf(S, {{"x", self->get("x"_key)}, {"y", self->get("y"_key)}}));
    return Values(c);
}

// The name is expected to carry its hash sign: "#bread" gives the picture "button#bread", from
// which `nameFromResource` gets "#bread" back.
Values setIngredientAndResource(State& S, Args a) {
    Table* self = selfOf(S, a, "setIngredientAndResource");
    Value name = vm::arg(a, 1);
    self->set("ingredientName"_key, name);
    self->set("baseAnimation"_key, S.str("button" + S.concatText(name)));
    return {};
}

Values getIngredientNameFromResource(State& S, Args a) {
    Table* self = selfOf(S, a, "getIngredientNameFromResource");
    Value img = vm::arg(a, 1);
    // Without an argument the source's own picture is used. A value that is still not a string is
    // returned as it came, so nil in both places gives nil.
    if (img.isNil()) img = self->get("baseAnimation"_key);
    if (!img.isString()) return Values(img);
    return Values(S.str(nameFromResource(std::string(img.str()))));
}

Values listPossibleIngredients(State& S, Args a) {
    Table* self = selfOf(S, a, "listPossibleIngredients");
    Table* out = S.newTable();
    // The list has exactly one entry even for a nameless source, which contributes an empty
    // string, so callers can read the first entry without testing the length.
    out->append(hasName(self) ? nameOf(self) : S.str(""));
    return Values(Value(out));
}

// ---- notify object and name queries ----

Values getNotifyObject(State& S, Args a) {
    Table* n = selfOf(S, a, "getNotifyObject")->get("notifyObject"_key).table();
    return gone(n) ? Values() : Values(Value(n));
}

// Shared by the three name queries, which differ only in the hook they ask. The target's truthy
// answer replaces the source's name; nil or false falls back to the source's own name, and then to
// an empty string.
Values nameQuery(State& S, Args a, const char* op, const char* hookName) {
    Table* self = selfOf(S, a, op);
    Table* notify = notifyFor(S, self, Value());
    if (has(notify, hookName)) {
        Value v = hook(S, notify, hookName, {Value(self)}).first();
        if (v.truthy()) return Values(v);
    }
    return Values(hasName(self) ? nameOf(self) : S.str(""));
}

// Runs on the target and hands the giver its own name back, so being linked to a plain source does
// not rename the giver. A nameless giver gets nil, which sends `nameQuery` to its fallback.
Values notifyNameOfGiver(State& S, Args a) {
    Table* giver = vm::arg(a, 1).table();
    Value n = giver ? nameOf(giver) : Value();
    return n.isNil() ? Values() : Values(n);
}

// ---- states ----

Values onStartPreparing(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartPreparing");
    tellChallenge(S, "onStartPreparing", self);
    Value answer;
    // An answer skips both the animation and the visibility change, so the status object then has
    // to look after the source's appearance. The answer itself is dropped here, while the other
    // three state hooks return it to their caller.
    if (statusStops(S, self, "status_onStartPreparing"_key, answer)) return {};
    if (!self->get("doPrepareAnimation"_key).isFalse()) {
        Value ft = self->get("prepareFrameTime"_key);
        self->call("playAnimation"_key, self->get("prepareAnimation"_key),
                   self->get("prepareCycles"_key), ft, Value(), Value(), Value(false));
        // `matchFrameTimeTo` receives the name of the duration field, not its value. It has to
        // follow `playAnimation`, since it adjusts the animation that was just started.
        if (negativeOrAbsent(ft)) self->call("matchFrameTimeTo"_key, S.str("prepareDuration"));
    }
    self->set("visible"_key, self->get("prepareVisible"_key));
    return {};
}

Values onBecomeAvailable(State& S, Args a) {
    Table* self = selfOf(S, a, "onBecomeAvailable");
    // The argument tells whether the source had run out before; without it the source appears with
    // no blink, even if `blinkWhenAvailable` is set.
    bool ranOut = vm::arg(a, 1).truthy();
    if (hasName(self)) tellChallenge(S, "onBecomeAvailable", self);
    Value answer;
    if (statusStops(S, self, "status_onBecomeAvailable"_key, answer)) return Values(answer);
    self->set("visible"_key, Value(true));
    Table* notify = notifyFor(S, self, Value());
    // A source that processes itself needs no click: its unit goes into the target's real stock at
    // once, and only the displayed count waits. With no target in the scene the flag has no effect
    // and the source stays available.
    if (self->get("autoProcessOnBecomeAvailable"_key).truthy() && notify) {
        hook(S, notify, "incStock", {Value(1)});
        // The unit shows once its throw would have landed.
        Table* wait = vm::tableOf(S, {{"duration", self->get("throwDuration"_key).numberOr(0)}});
        Table* show = S.newTable();
        show->rawset("call"_key, Value(S.fn("autoProcess.show", [notify](State& S, Args) {
                         // The target can leave the scene while the wait is running, so it is
                         // tested again at the moment the count would change.
                         if (!gone(notify)) hook(S, notify, "incDisplayStock", {Value(1)});
                         return Values();
                     })));
        hook(S, notify, "animate", {Value(wait), Value(show)});
        // The unit has already been handed over, so the source must not be offered as available as
        // well. The steps below still run for it: the default animation, the blink and the message
        // to the target.
        self->set("state"_key, S.str("inactive"));
    }
    self->call("playAnimation"_key, self->get("defaultAnimation"_key), Value(0),
               self->get("productFrameTime"_key));
    if (self->get("blinkWhenAvailable"_key).truthy() && ranOut) self->call("doAvailableBlink"_key);
    if (notify) hook(S, notify, "notify_onBecomeAvailable", {});
    return {};
}

// The settings normally come from the class table filled in by `ingredientButtonModule`. A source
// can carry its own table, or set the field to something that is not a table, such as false, to
// have no blink.
Values doAvailableBlink(State& S, Args a) {
    Table* self = selfOf(S, a, "doAvailableBlink");
    Value blink = self->get("availableBlink"_key);
    if (!blink.isTable()) return {};
    Table* step = S.newTable();
    step->rawset("blink"_key, blink);
    self->call("animate"_key, Value(step));
    return {};
}

Values onDecay(State& S, Args a) {
    Table* self = selfOf(S, a, "onDecay");
    tellChallenge(S, "onDecay", self);
    Value answer;
    // A status object's answer skips the rest, including `notify_onDecay`, so the restock target
    // does not hear of a decay that a status object has taken over. The challenge manager was told
    // before that and hears of it either way.
    if (statusStops(S, self, "status_onDecay"_key, answer)) return Values(answer);
    if (!self->get("doDecayAnimation"_key).isFalse()) {
        Value ft = self->get("decayFrameTime"_key);
        self->call("playAnimation"_key, self->get("decayAnimation"_key),
                   self->get("decayCycles"_key), ft, S.str("stay"), Value(), Value(false));
        if (negativeOrAbsent(ft)) self->call("matchFrameTimeTo"_key, S.str("decayDuration"));
    }
    self->set("visible"_key, self->get("decayVisible"_key));
    if (Table* notify = notifyFor(S, self, Value())) hook(S, notify, "notify_onDecay", {});
    return {};
}

Values onDeactivate(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeactivate");
    tellChallenge(S, "onDeactivate", self);
    Value answer;
    if (statusStops(S, self, "status_onDeactivate"_key, answer)) return Values(answer);
    if (Table* notify = notifyFor(S, self, Value())) hook(S, notify, "notify_onDeactivate", {});
    // Visibility is changed only when there is an inactive picture to show. With the default of
    // false the source keeps whatever visibility the previous state left, such as `decayVisible`
    // after a decay.
    if (self->get("doInactiveAnimation"_key).truthy()) {
        self->call("playAnimation"_key, S.str("inactive"), Value(0),
                   self->get("inactiveFrameTime"_key));
        self->set("visible"_key, Value(true));
    }
    return {};
}

Values updateStatusObjects(State& S, Args a) {
    Table* self = selfOf(S, a, "updateStatusObjects");
    tellAllStatus(S, self, "status_onUpdateStatusFraction"_key, {vm::arg(a, 1)});
    return {};
}

// ---- click and work ----

Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    Table* level = levelOf(S);
    // A click that arrives while `draggingObject` is set belongs to the drag, so neither the
    // target nor the base step hears it. The flag is cleared further down, which lets the next
    // click count as a normal one.
    if (!(level && level->get("draggingObject"_key).truthy())) {
        Table* notify = notifyFor(S, self, Value());
        // Any answer from the target, even false, uses up the click and keeps the base step from
        // running.
        if (has(notify, "notify_onClick"_key) &&
            answered(hook(S, notify, "notify_onClick", {Value(self)})))
            return Values(Value(true));
        base(S, "onClick", {Value(self)});
    }
    if (level) level->set("draggingObject"_key, Value(false));
    return Values(Value(true));
}

Values allowWork(State& S, Args a) {
    Table* self = selfOf(S, a, "allowWork");
    Value actor = vm::arg(a, 1);
    Table* notify = notifyFor(S, self, actor);
    // The target decides first. A target that uses `notifyAllowWork` from this module answers
    // true, so the task count test below is reached only without a target, without the hook, or
    // when a replaced hook answers nil.
    if (has(notify, "notify_allowWork"_key)) {
        Values r = hook(S, notify, "notify_allowWork", {Value(self), actor});
        if (answered(r)) return Values(r.first());
    }
    // Such a source goes inactive once its work is committed, so it takes one task at a time: with
    // `workTaskCount` at 1 a second request is refused.
    if (self->get("deactivateOnWorkFinish"_key).truthy() &&
        self->get("workTaskCount"_key).numberOr(0) > 0)
        return Values(Value(false));
    return Values(Value(true));
}

Values allowIngredientWork(State& S, Args a) {
    Table* self = selfOf(S, a, "allowIngredientWork");
    Value actor = vm::arg(a, 1);
    if (!usedInGameplay(self)) return Values(Value(false));
    Table* tray = trayOf(S, actor);
    // This query can change the tray. A source that must come first throws away the compound in
    // progress and is allowed at once, before the name, `blockWork` and product tests; with an
    // empty tray it goes through those tests like any other source. Calling it twice can therefore
    // give two different answers.
    if (self->get("mustBeStartOfCompound"_key).truthy() &&
        tray->call("getCurrentIngredientCount"_key, actor).first().numberOr(0) > 0) {
        tray->call("clearCurrentIngredients"_key, actor);
        return Values(Value(true));
    }
    // Only the boolean true blocks; another truthy value in `blockWork` does not.
    if (!hasName(self) || self->get("blockWork"_key) == Value(true)) return Values(Value(false));
    if (!tray->call("makesValidProductOrStart"_key, actor, nameOf(self)).first().truthy())
        return Values(Value(false));
    return Values(Value(true));
}

// The check for work that fills a target's stock and not the tray, so the tray is not consulted.
Values allowIngredientWorkForNotifyObject(State& S, Args a) {
    Table* self = selfOf(S, a, "allowIngredientWork_forNotifyObject");
    Value actor = vm::arg(a, 1);
    if (!usedInGameplay(self) || !hasName(self) || self->get("blockWork"_key) == Value(true))
        return Values(Value(false));
    Table* notify = notifyFor(S, self, actor);
    // The question travels down the links: if the target is a source too, it tests itself and then
    // asks its own target. One link that is unused, nameless or blocked refuses the whole chain,
    // and a last link without a target answers true.
    if (has(notify, "allowIngredientWork_forNotifyObject"_key))
        return Values(notify->call("allowIngredientWork_forNotifyObject"_key, actor).first());
    return Values(Value(true));
}

Values notifyAllowWork(State&, Args) {
    return Values(Value(true));
}

// Nil means that nobody took the work over and `onWorkStart` goes on. Any other value, false
// included, becomes the final answer of `onWorkStart`.
Values onWorkStartDoNotify(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart_doNotify");
    Table* task = taskArg(S, a, 1, "onWorkStart_doNotify");
    Table* notify = notifyFor(S, self, actorOf(S, task));
    if (!has(notify, "notify_onWorkStart"_key)) return {};
    Values r = hook(S, notify, "notify_onWorkStart", {Value(self), Value(task)});
    return answered(r) ? Values(r.first()) : Values();
}

// Returns false so that a refusing caller can return it directly as its own answer.
Values wrong(State& S, Table* self, Table* task, Value anim = Value()) {
    self->call("doWrongAnimation"_key, Value(task), anim);
    return Values(Value(false));
}

Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Table* task = taskArg(S, a, 1, "onWorkStart");
    Value actor = actorOf(S, task);
    base(S, "onWorkStart", {Value(self), Value(task)});
    // `onWorkFinish` drops the work while this flag is set, so a flag left from an earlier refusal
    // would swallow the finish of this new work.
    self->set("isDoingWrongAnimation"_key, Value(false));
    self->call("stopLoopSample"_key);
    if (!self->call("checkStock"_key).first().truthy()) {
        self->call("playSample"_key, S.str("no_stock:sound"));
        return wrong(S, self, task);
    }
    Table* level = levelOf(S);
    // The method is called before `ignoreTray` is read, so a target's `notify_checkTrayAvailable`
    // hook is heard even for sources that ignore the tray.
    if (!self->call("checkTrayAvailable"_key, Value(task)).first().truthy() &&
        !self->get("ignoreTray"_key).truthy()) {
        if (Table* hints = S.global("hints"_key).table()) hook(S, hints, "doTrayFullTip", {});
        wrong(S, self, task, S.str("trayfull"));
        trayOf(S, actor)->call("doBlink"_key, Value(true));
        return Values(Value(false));
    }
    if (level) level->set("timesClickedWithFullTray"_key, Value(0));
    // Asked once and kept, because `allowIngredientWork` may empty the tray and a second call
    // could answer differently.
    bool allowed = self->call("allowIngredientWork"_key, actor).first().truthy();
    // A source that feeds a target may work even when the tray would refuse its ingredient: with
    // `needsToBeValidProduct` false and `allowed` false, the target is still asked and can accept.
    // With the flag true, the ingredient must fit the tray first.
    if (!self->get("needsToBeValidProduct"_key).truthy() || allowed) {
        Values r = self->call("onWorkStart_doNotify"_key, Value(task));
        if (answered(r)) return Values(r.first());
    }
    // Tested only after the target had its chance; `notifyOnWorkStart` makes the same test itself.
    // A source that is not available refuses silently, without the wrong animation.
    if (self->get("state"_key) != Value(S.str("available"))) return Values(Value(false));
    if (!allowed) return wrong(S, self, task);
    // Stock goes down in `defaultOnCommit`, not at the click, so a unit already in the making may
    // still be counted. When the tray's current name equals this source's own name, this click
    // asks for a second unit and has to pass `checkStockDouble` too.
    Value current = trayOf(S, actor)->call("getCurrentIngredients"_key, actor).first();
    if (current.isString() && current == nameOf(self) &&
        !self->call("checkStockDouble"_key).first().truthy()) {
        self->call("playSample"_key, S.str("no_stock:sound"));
        return wrong(S, self, task);
    }
    // Only this route goes on to `startIngredient`. When a target accepts the work, it calls
    // `defaultOnWorkStart` on the giver itself and the method has already returned above.
    self->call("defaultOnWorkStart"_key, Value(task));
    self->call("startIngredient"_key, Value(task));
    return Values(Value(true));
}

Values startIngredient(State& S, Args a) {
    Table* self = selfOf(S, a, "startIngredient");
    Table* task = taskArg(S, a, 1, "startIngredient");
    Value actor = actorOf(S, task);
    // `compoundPosition` overrides the place given to the tray; without it the source's own x and
    // y are used.
    Value pos = self->get("compoundPosition"_key);
    if (pos.isNil())
        pos = Value(vm::tableOf(S, {{"x", self->get("x"_key)}, {"y", self->get("y"_key)}}));
    trayOf(S, actor)->call("startIngredient"_key, actor, task->get("duration"_key), pos,
                           self->get("compoundTipType"_key), Value(false), Value(self));
    return {};
}

Values checkTrayAvailable(State& S, Args a) {
    Table* self = selfOf(S, a, "checkTrayAvailable");
    Table* task = taskArg(S, a, 1, "checkTrayAvailable");
    Value actor = actorOf(S, task);
    Table* notify = notifyFor(S, self, actor);
    if (has(notify, "notify_checkTrayAvailable"_key)) {
        Values r = hook(S, notify, "notify_checkTrayAvailable", {Value(self), Value(task)});
        if (answered(r)) return Values(r.first());
    }
    Table* tray = trayOf(S, actor);
    // A tray with room accepts anything; the product test matters only for a full one.
    if (!tray->get("full"_key).truthy()) return Values(Value(true));
    // The answer is negated on purpose: a full tray refuses only an ingredient that would complete
    // a product, since that product needs a place. If `makesValidProduct` answers true the result
    // is false and `onWorkStart` shows "trayfull"; an ingredient that completes nothing yet may
    // still be started.
    return Values(
        Value(!tray->call("makesValidProduct"_key, actor, nameOf(self)).first().truthy()));
}

// The target receives the task and the update value exactly as they came in, and its results are
// passed back whole.
Values onWorkUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkUpdate");
    Table* task = vm::arg(a, 1).table();
    Table* notify = notifyFor(S, self, actorOf(S, task));
    if (!has(notify, "notify_onWorkUpdate"_key)) return {};
    return hook(S, notify, "notify_onWorkUpdate", {Value(self), vm::arg(a, 1), vm::arg(a, 2)});
}

Values onWorkFinishDoNotify(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish_doNotify");
    Table* task = taskArg(S, a, 1, "onWorkFinish_doNotify");
    Table* notify = notifyFor(S, self, actorOf(S, task));
    if (!has(notify, "notify_onWorkFinish"_key)) return {};
    Values r = hook(S, notify, "notify_onWorkFinish", {Value(self), Value(task)});
    return answered(r) ? Values(r.first()) : Values();
}

// The commit at the end of the work; answers its success (none, false or a value).
Value commit(State& S, Table* self, Table* task, const script::TrayProductName& onTray = {}) {
    Value actor = actorOf(S, task);
    Table* tray = trayOf(S, actor);
    // When the tray refuses the ingredient nothing else happens: no source hears `onCommit`, no
    // stock changes, and the false reaches `defaultOnWorkFinish` as the success value.
    if (!tray->call("commitIngredient"_key, actor, Value(self)).first().truthy())
        return Value(false);
    Value name;
    std::vector<Table*> sources;
    // With `dummyProducts` the source commits alone under its own name, whatever else has been
    // gathered. Otherwise the name is that of the whole compound, and each source that contributed
    // takes part.
    if (self->get("dummyProducts"_key).truthy()) {
        name = nameOf(self);
        sources.push_back(self);
    } else {
        name = tray->call("getCurrentIngredients"_key, actor).first();
        if (Table* list = tray->call("getCurrentIngredientList"_key, actor).first().table()) {
            for (size_t i = 1; i <= list->length(); ++i)
                if (Table* s = list->rawgeti(static_cast<int64_t>(i)).table()) sources.push_back(s);
        }
        // Renames build on each other: each source is given the name left by the one before it, so
        // the order of the ingredient list matters. An answer that is not a string leaves the name
        // alone.
        for (Table* s : sources) {
            if (!has(s, "getProductToCommit"_key)) continue;
            Value renamed = s->call("getProductToCommit"_key, name).first();
            if (renamed.isString()) name = renamed;
        }
    }
    Value point = tray->call("getProductScreenPos"_key, actor, Value(self)).first();
    Table* pt = point.table();
    Value x = pt ? pt->get("x"_key) : Value(), y = pt ? pt->get("y"_key) : Value();
    Value success;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!has(sources[i], "onCommit"_key)) continue;
        // Each round overwrites `success`, so the answer of the last source called is the one that
        // counts. With three sources the last argument is false, false, true; if they answer true,
        // nil and nil, `success` ends as nil and the level's rules below decide.
        success =
            sources[i]
                ->call("onCommit"_key, Value(task), name, x, y, Value(i + 1 == sources.size()))
                .first();
    }
    // Nil means no source settled the matter. A name valid with the flag true is put on the tray;
    // one valid only with the flag false counts as a success without placing anything. If neither
    // holds, `success` stays nil and the gathered ingredients remain for the next click. An
    // explicit false skips all of this.
    if (success.isNil()) {
        if (isValidProduct(S, name, true)) {
            // `onTray` changes only the name put on the tray. The validity test and the sources'
            // `onCommit` calls have used the original name.
            tray->call("commitProduct"_key, actor, onTray ? onTray(name) : name, point,
                       Value(self));
            success = Value(true);
        } else if (isValidProduct(S, name, false)) {
            success = Value(true);
        }
    }
    if (success.truthy()) tray->call("clearCurrentIngredients"_key, actor);
    return success;
}

Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    Table* task = taskArg(S, a, 1, "onWorkFinish");
    // Work that was refused still reaches its finish; returning here keeps it from committing an
    // ingredient that was never accepted.
    if (self->get("isDoingWrongAnimation"_key).truthy()) return {};
    self->call("native_onWorkFinish"_key, Value(task));
    self->call("stopLoopSample"_key);
    Values r = self->call("onWorkFinish_doNotify"_key, Value(task));
    // An answer from the target replaces the whole rest of the finish, `defaultOnWorkFinish`
    // included, so a hook that answers must finish the character's work itself.
    if (answered(r)) return Values(r.first());
    Value success = commit(S, self, task);
    // Called for every outcome of the commit, because the character and the status objects have to
    // finish after a failure too; `success` tells them which it was.
    self->call("defaultOnWorkFinish"_key, Value(task), success);
    return {};
}

Values defaultOnWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "defaultOnWorkFinish");
    tellAllStatus(S, self, "status_onWorkFinish"_key, {vm::arg(a, 2)});
    // Repeated here because a replaced `onWorkFinish` may call this method without having stopped
    // the sound.
    self->call("stopLoopSample"_key);
    self->call("characterOnWorkFinish"_key, vm::arg(a, 1));
    return {};
}

// ---- commit and stock ----

Values isValidProductForCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "isValidProductForCommit");
    Table* task = vm::arg(a, 1).table();
    Table* notify = notifyFor(S, self, actorOf(S, task));
    if (has(notify, "notify_isValidProductForCommit"_key)) {
        Values r = hook(S, notify, "notify_isValidProductForCommit",
                        {vm::arg(a, 1), Value(self), vm::arg(a, 2)});
        if (answered(r)) return Values(r.first());
    }
    // Without a target, or with one that gives no answer, the product is not valid for this
    // purpose; a target using this module's hook answers true.
    return Values(Value(false));
}

Values onCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "onCommit");
    Table* task = vm::arg(a, 1).table();
    Value name = vm::arg(a, 2), x = vm::arg(a, 3), y = vm::arg(a, 4);
    bool last = vm::arg(a, 5).truthy();
    bool valid = isValidProduct(S, name, true);
    Table* notify = notifyFor(S, self, actorOf(S, task));
    // The target is asked once per product, by the final source in the list, so a compound of
    // three ingredients is not delivered three times. With `needsToBeValidProduct` set, an invalid
    // name does not reach it at all.
    if (notify && (!self->get("needsToBeValidProduct"_key).truthy() || valid) && last &&
        has(notify, "notify_onCommit"_key)) {
        // Here the task comes before the giver, while `notify_onWorkStart` takes the giver first.
        // An answer becomes the success value in `commit`, which then leaves the product off the
        // tray.
        Values r = hook(S, notify, "notify_onCommit", {vm::arg(a, 1), Value(self), name, x, y});
        if (answered(r)) return Values(r.first());
    }
    // Does the bookkeeping but returns nothing, so `commit` still places the product. When the
    // target has answered this is not reached, because `notifyOnCommit` calls the giver's
    // `defaultOnCommit` itself and the stock would otherwise go down twice.
    if (valid) self->call("defaultOnCommit"_key, name, x, y);
    return {};
}

Values defaultOnCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "defaultOnCommit");
    // Comes before `decStock` because `onStockChange` sets the same field from the remaining
    // stock; done afterwards, it could overwrite that result.
    if (self->get("deactivateOnWorkFinish"_key).truthy()) self->set("state"_key, S.str("inactive"));
    // The player's consumable count goes down only together with a real unit: at stock 0 neither
    // changes.
    if (self->get("usesStock"_key).truthy() && self->get("stock"_key).numberOr(0) > 0) {
        self->call("decStock"_key, Value(1), Value(true));
        Value group = self->get("upgradeGroup"_key);
        if (!group.isNil()) callOnPlayer(S, "decUpgradeConsumableCount", group);
    }
    return {};
}

// As restock target: the giving source's work fills this source's stock.
Values notifyOnWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "notify_onWorkStart");
    Table* giver = vm::arg(a, 1).table();
    Table* task = taskArg(S, a, 2, "notify_onWorkStart");
    if (!giver) return Values(Value(false));
    if (giver->get("state"_key) != Value(S.str("available"))) return Values(Value(false));
    // Uses the check that ignores the tray, since this unit goes into stock. The wrong animation
    // plays on the giver, the object that was clicked, not on this target.
    if (!giver->call("allowIngredientWork_forNotifyObject"_key, actorOf(S, task)).first().truthy())
        return wrong(S, giver, task);
    // The test looks at the stock before the throw and ignores the giver's `worth`: with
    // `maxStock` 5, a stock of 5 is refused, but a stock of 4 accepts even a giver worth 3. Only
    // an explicit false in `allowRestockOverload` turns the limit on.
    if (self->get("usesStock"_key).truthy() && self->get("allowRestockOverload"_key).isFalse() &&
        self->get("stock"_key).numberOr(0) >= self->get("maxStock"_key).numberOr(0))
        return wrong(S, giver, task);
    giver->call("defaultOnWorkStart"_key, Value(task));
    // True counts as an answer, so the giver's `onWorkStart` ends there and its `startIngredient`
    // is not called.
    return Values(Value(true));
}

Values notifyIsValidProductForCommit(State&, Args) {
    return Values(Value(true));
}

Values notifyOnCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "notify_onCommit");
    Table* giver = vm::arg(a, 2).table();
    if (!giver) return {};
    Value name = vm::arg(a, 3);
    bool copyLook = self->get("throwProductCopy"_key).truthy();
    // The giver's picture is swapped only for the duration of `throwCopy`, so the copy is made
    // from the product's look ("#bread" gives "product#bread"). It must be put back right after,
    // or the giver itself would keep the product picture.
    Value kept = giver->get("baseAnimation"_key);
    if (copyLook) giver->set("baseAnimation"_key, S.str("product" + S.concatText(nameOf(giver))));
    Table* center = self->call("getProductCenter"_key).first().table();
    Table* level = levelOf(S);
    Value flight = giver
                       ->call("throwCopy"_key, center ? center->get("x"_key) : self->get("x"_key),
                              center ? center->get("y"_key) : self->get("y"_key),
                              level ? level->get("topLayer"_key) : Value())
                       .first();
    if (copyLook) giver->set("baseAnimation"_key, kept);
    Value worth = giver->get("worth"_key);
    if (!worth.isNumber()) worth = Value(1);
    // The real stock rises at once, so checks made during the flight already count the units. The
    // displayed count is raised separately below, with the flight's `mod` passed along.
    self->call("incStock"_key, worth);
    Table* cm = level ? level->get("challengeManager"_key).table() : nullptr;
    if (cm) hook(S, cm, "onRestock", {giver->get("name"_key), worth});
    Table* fl = flight.table();
    self->call("animateIncDisplayStock"_key, worth, fl ? fl->get("mod"_key) : Value());
    // The giver's own `onCommit` returns as soon as this hook answers and skips its bookkeeping,
    // so its stock and state have to be updated from here.
    giver->call("defaultOnCommit"_key, name, vm::arg(a, 4), vm::arg(a, 5));
    Value mod = fl ? fl->get("mod"_key) : Value();
    // Never nil, so the giver always sees an answer and the product is not placed on the tray as
    // well.
    return Values(mod.isNil() ? Value(true) : mod);
}

Values onRemoveProductFromTray(State& S, Args a) {
    Table* self = selfOf(S, a, "onRemoveProductFromTray");
    Value handler = self->get("removeTrayHandler"_key);
    Table* who = nullptr;
    // `removeTrayHandler` may be the word "self", the name of a sprite to be found through the
    // level, or the handling object itself. If it leads to no living object with the method, the
    // first answer stays false.
    if (handler.isString()) {
        if (handler.str() == "self") {
            who = self;
        } else if (Table* level = levelOf(S)) {
            who = level->call("resolveSprite"_key, handler).first().table();
        }
    } else {
        who = handler.table();
    }
    Value first(false);
    if (!gone(who) && has(who, "handleRemoveProductFromTray"_key))
        first = who->call("handleRemoveProductFromTray"_key, vm::arg(a, 1), vm::arg(a, 2)).first();
    return Values{first, Value(false)};
}

Values handleRemoveProductFromTray(State& S, Args a) {
    Table* self = selfOf(S, a, "handleRemoveProductFromTray");
    Table* tray = vm::arg(a, 1).table();
    Table* product = vm::arg(a, 2).table();
    if (tray) {
        Table* trayClass = engine::getClass(S, "Tray"_key);
        Table* list = S.newTable();
        list->append(vm::arg(a, 2));
        // Takes the function from the Tray class and passes this tray as the receiver, so a
        // version replaced on this one tray is not used. It expects a list, hence the table with a
        // single product.
        if (trayClass)
            callWith(S, trayClass->get("removeProductsToTarget"_key),
                     {Value(tray), Value(list), Value(self)});
    }
    if (self->get("usesStock"_key).truthy()) {
        Table* source = product ? product->get("source"_key).table() : nullptr;
        // Puts back as many units as the product's source is worth; a product without a known
        // source counts as 1.
        double worth = source ? source->get("worth"_key).numberOr(1) : 1;
        self->call("incStock"_key, Value(worth), Value(true));
        Value group = self->get("upgradeGroup"_key);
        if (!group.isNil())
            for (int i = 0; i < static_cast<int>(worth); ++i)
                callOnPlayer(S, "incUpgradeConsumableCount", group);
    }
    // Read after the stock change, which may already have altered the state. A source that is
    // still inactive starts again with preparing and does not become available at once.
    if (self->get("state"_key) == Value(S.str("inactive")))
        self->set("state"_key, S.str("prepare"));
    return Values(Value(true));
}

Values onDisplayStockChange(State& S, Args a) {
    Table* self = selfOf(S, a, "onDisplayStockChange");
    Table* level = levelOf(S);
    if (has(level, "onDisplayStockChange"_key))
        level->call("onDisplayStockChange"_key, self->get("name"_key), self->get("stock"_key));
    for (Value each : statusObjectsOf(self)) {
        Table* so = each.table();
        if (!has(so, "status_onDisplayStockChange"_key)) continue;
        // Needs a truthy answer to stop, unlike the state hooks, where false is enough. Stopping
        // also skips the base step, so that status object takes over showing the stock.
        if (hook(S, so, "status_onDisplayStockChange", {Value(self)}).first().truthy()) return {};
    }
    base(S, "onDisplayStockChange", {Value(self)});
    return {};
}

Values onStockChange(State& S, Args a) {
    Table* self = selfOf(S, a, "onStockChange");
    // Only sources that deactivate after work tie their state to the stock; for the others a stock
    // change leaves the state alone. Stock 0 or a missing value gives "inactive", anything above
    // it "available".
    if (!self->get("deactivateOnWorkFinish"_key).truthy()) return {};
    bool stocked = self->get("stock"_key).numberOr(0) > 0;
    self->set("state"_key, S.str(stocked ? "available" : "inactive"));
    return {};
}

// ---- use chains ----

Values canBeUsedInChain(State& S, Args a) {
    Table* self = selfOf(S, a, "canBeUsedInChain");
    return Values(Value(self->get("clickable"_key).truthy() && stateIs(self, {"available"}) &&
                        self->call("checkStock"_key).first().truthy()));
}

// A source that has stock but is preparing, decaying or inactive, and cannot be clicked now. It
// holds the chain up: there is no point in sending the player to its suppliers while it still has
// units.
Values blocksUseChain(State& S, Args a) {
    Table* self = selfOf(S, a, "blocksUseChain");
    return Values(Value(!self->get("clickable"_key).truthy() &&
                        stateIs(self, {"prepare", "decay", "inactive"}) &&
                        self->call("checkStock"_key).first().truthy()));
}

// Searches from the wanted source back towards its suppliers: itself if usable, nothing if it is
// only waiting, otherwise whichever object feeds it. For a source A with no stock, fed by B, the
// answer is B if B can be clicked now.
Values getFirstObjectInUseChain(State& S, Args a) {
    Table* self = selfOf(S, a, "getFirstObjectInUseChain");
    if (self->call("canBeUsedInChain"_key).first().truthy()) return Values(Value(self));
    if (self->call("blocksUseChain"_key).first().truthy()) return {};
    Value found = self->call("getFirstObjectInUseChain_traverse"_key, vm::arg(a, 1)).first();
    return found.isNil() ? Values() : Values(found);
}

Values getFirstObjectInUseChainTraverse(State& S, Args a) {
    Table* self = selfOf(S, a, "getFirstObjectInUseChain_traverse");
    Table* level = levelOf(S);
    Table* layer = level ? level->get("gameLayer"_key).table() : nullptr;
    if (!layer) return {};
    // Links point only from a supplier to its target, so finding the suppliers means walking the
    // whole game layer and asking each object. The first answer in scene order wins.
    for (Table* t = layer; t; t = platform::getNext(t, layer)) {
        if (t == self || gone(t) || !has(t, "getObjectInUseChainOf"_key)) continue;
        Value found = t->call("getObjectInUseChainOf"_key, Value(self), vm::arg(a, 1)).first();
        if (!found.isNil()) return Values(found);
    }
    return {};
}

Values getObjectInUseChainOf(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectInUseChainOf");
    Table* asked = vm::arg(a, 1).table();
    if (!asked || notifyFor(S, self, Value()) != asked) return {};
    // The supplier searches its own chain in turn, so the walk can go back several links. It ends
    // only because the notify links are expected not to form a ring.
    Value found = self->call("getFirstObjectInUseChain"_key, vm::arg(a, 2)).first();
    return found.isNil() ? Values() : Values(found);
}

Values getObjectThatCanMakeIngredient(State& S, Args a) {
    Table* self = selfOf(S, a, "getObjectThatCanMakeIngredient");
    Value name = vm::arg(a, 1);
    Table* notify = notifyFor(S, self, Value());
    // The target can veto with an explicit false; nil or any other answer leaves the decision to
    // the comparison of names.
    if (has(notify, "notify_getObjectThatCanMakeIngredient"_key) &&
        hook(S, notify, "notify_getObjectThatCanMakeIngredient", {Value(self), name})
            .first()
            .isFalse())
        return {};
    if (name.isString() && nameOf(self) == name) return Values(Value(self));
    return {};
}

// ---- the module ----

Values ingredientButtonModule(State& S, Args) {
    Table* ib = engine::getClass(S, "IngredientButton"_key);
    check(S, ib != nullptr, "The engine class IngredientButton must be registered");
    // Set on the class, so sources without a table of their own share this one; changing it in
    // place would change the blink of all of them.
    ib->rawset(
        "availableBlink",
        Value(vm::tableOf(
            S,
            {{"startAlpha", 1}, {"endAlpha", 0}, {"fadeIn", 60}, {"fadeOut", 60}, {"loops", 4}})));
    defineMethod(ib, "init", init);
    defineMethod(ib, "onLevelInitialized", onLevelInitialized);
    defineMethod(ib, "onProductsInitialized", onProductsInitialized);
    defineMethod(ib, "getProductCenter", getProductCenter);
    defineMethod(ib, "setIngredientAndResource", setIngredientAndResource);
    defineMethod(ib, "getIngredientNameFromResource", getIngredientNameFromResource);
    defineMethod(ib, "listPossibleIngredients", listPossibleIngredients);
    defineMethod(ib, "getNotifyObject", getNotifyObject);
    defineMethod(ib, "getIngredientNameForLogic", [](State& S, Args a) {
        return nameQuery(S, a, "getIngredientNameForLogic", "notify_getIngredientNameForLogic");
    });
    defineMethod(ib, "notify_getIngredientNameForLogic", notifyNameOfGiver);
    defineMethod(ib, "getIngredientNameForTrayIcon", [](State& S, Args a) {
        return nameQuery(S, a, "getIngredientNameForTrayIcon",
                         "notify_getIngredientNameForTrayIcon");
    });
    // Unlike the hooks for logic and hints, this one does not hand back the giver's name, since
    // what the giver makes goes into stock and not onto the tray.
    defineMethod(ib, "notify_getIngredientNameForTrayIcon",
                 [](State& S, Args) { return Values(S.str("")); });
    defineMethod(ib, "getIngredientNameForHints", [](State& S, Args a) {
        return nameQuery(S, a, "getIngredientNameForHints", "notify_getIngredientNameForHints");
    });
    defineMethod(ib, "notify_getIngredientNameForHints", notifyNameOfGiver);
    defineMethod(ib, "onStartPreparing", onStartPreparing);
    defineMethod(ib, "onBecomeAvailable", onBecomeAvailable);
    defineMethod(ib, "doAvailableBlink", doAvailableBlink);
    defineMethod(ib, "onDecay", onDecay);
    defineMethod(ib, "updateStatusObjects", updateStatusObjects);
    defineMethod(ib, "onDeactivate", onDeactivate);
    defineMethod(ib, "onClick", onClick);
    defineMethod(ib, "allowWork", allowWork);
    defineMethod(ib, "allowIngredientWork", allowIngredientWork);
    defineMethod(ib, "allowIngredientWork_forNotifyObject", allowIngredientWorkForNotifyObject);
    defineMethod(ib, "notify_allowWork", notifyAllowWork);
    defineMethod(ib, "onWorkStart_doNotify", onWorkStartDoNotify);
    defineMethod(ib, "onWorkStart", onWorkStart);
    defineMethod(ib, "startIngredient", startIngredient);
    defineMethod(ib, "checkTrayAvailable", checkTrayAvailable);
    defineMethod(ib, "notify_onWorkStart", notifyOnWorkStart);
    defineMethod(ib, "onWorkUpdate", onWorkUpdate);
    defineMethod(ib, "onWorkFinish_doNotify", onWorkFinishDoNotify);
    defineMethod(ib, "onWorkFinish", onWorkFinish);
    defineMethod(ib, "defaultOnWorkFinish", defaultOnWorkFinish);
    // Answers nothing on purpose: the giver's `onWorkFinish` then goes on to `commit`, and the
    // target receives the unit through `notify_onCommit`.
    defineMethod(ib, "notify_onWorkFinish", [](State&, Args) { return Values(); });
    defineMethod(ib, "isValidProductForCommit", isValidProductForCommit);
    defineMethod(ib, "notify_isValidProductForCommit", notifyIsValidProductForCommit);
    defineMethod(ib, "onCommit", onCommit);
    defineMethod(ib, "defaultOnCommit", defaultOnCommit);
    defineMethod(ib, "notify_onCommit", notifyOnCommit);
    defineMethod(ib, "onRemoveProductFromTray", onRemoveProductFromTray);
    defineMethod(ib, "handleRemoveProductFromTray", handleRemoveProductFromTray);
    defineMethod(ib, "onDisplayStockChange", onDisplayStockChange);
    defineMethod(ib, "onStockChange", onStockChange);
    defineMethod(ib, "canBeUsedInChain", canBeUsedInChain);
    defineMethod(ib, "blocksUseChain", blocksUseChain);
    defineMethod(ib, "getFirstObjectInUseChain", getFirstObjectInUseChain);
    defineMethod(ib, "getFirstObjectInUseChain_traverse", getFirstObjectInUseChainTraverse);
    defineMethod(ib, "getObjectInUseChainOf", getObjectInUseChainOf);
    defineMethod(ib, "getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient);
    return {};
}

// Constructed during static initialisation, this ties the script path to the function that fills
// in the class.
engine::CodeModule registration("script/objects/IngredientButton", ingredientButtonModule);

}  // namespace

// Gives code outside this file the commit step alone. The caller has to do what `onWorkFinish`
// does around it: the wrong-animation test, the native finish, stopping the sound and
// `defaultOnWorkFinish`.
vm::Value script::commitTake(vm::State& S, vm::Table* self, vm::Table* task,
                             const TrayProductName& onTray) {
    return commit(S, self, task, onTray);
}
