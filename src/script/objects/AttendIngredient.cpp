// script/objects/AttendIngredient: the product source the hero must look after. It alerts
// shortly before its product decays, is re-prepared by the hero once it has decayed, and may
// keep up to three linked sources going with it: with linked sources every click re-prepares
// it and it gives no product itself.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::callable;
using script::gone;
using script::stateIs;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Extends the plain ingredient source with a cycle of warning, decay and re-preparation. onTick
// compares the running timer with the alert time and raises the alert once, and onDecay marks the
// linked sources decayed and leaves this one clickable. A click then reaches onWorkStart, which
// either hands a normal take to the plain source or starts a re-preparation by setting
// isPreparing. That flag is what tells onWorkFinish which kind of work has ended, so it has to be
// cleared on both finish and cancel. The state string and the ingredientsToAttend list, built once
// in onProductsInitialized, steer the other hooks.
constexpr const char* kClass = "AttendIngredient";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an attend source");
}

// The plain source's method of that name, for the steps this class keeps or extends.
Values plain(State& S, const char* name, Table* self, std::initializer_list<Value> args) {
    // The base class is named outright and self stays the real object, so the plain step still
    // sees this object's fields while this class's override of the same name is bypassed.
    return script::baseCall(S, "IngredientButton", name, self, args);
}

// Collects the linked sources afresh on each call, leaving out those that are gone, so a source
// whose linked objects have all been deleted behaves like a plain one again. Callers loop over
// this separate vector, so changing the script list meanwhile does not disturb them.
std::vector<Table*> linkedOf(Table* self) {
    std::vector<Table*> out;
    if (Table* list = self->get("ingredientsToAttend"_key).table()) {
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* t = list->rawgeti(static_cast<int64_t>(i)).table();
            if (!gone(t)) out.push_back(t);
        }
    }
    return out;
}

bool hasLinked(Table* self) {
    return !linkedOf(self).empty();
}

// Does nothing when the source has no timer.
void resetTimer(Table* self) {
    if (Table* timer = self->get("timer"_key).table()) timer->hook("reset"_key);
}

// Shows an overhead image with its sound; the frame time, when given, runs its frames.
void showOverhead(State& S, Table* self, Value image, Value sound, Value frameTime) {
    // Without an image the sound is not played either, since both go out through the one
    // createOverhead call.
    if (image.isNil()) return;
    self->call("createOverhead"_key, image, sound);
    // Read back only after createOverhead, because the animation has to run on the overhead that
    // self holds now.
    Table* overhead = self->get("overhead"_key).table();
    if (frameTime.isNil() || !overhead) return;
    overhead->call("animate"_key, Value(vm::tableOf(S, {{"frameTime", frameTime}})));
}

// ---- hooks ----

Values onProductsInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onProductsInitialized");
    // The level object's step only: the plain source's initial state does not apply here.
    if (Table* obj = engine::getClass(S, "Object"_key)) {
        Value f = obj->get("onProductsInitialized"_key);
        if (callable(f)) vm::callValue(S, f, Args(a.data(), 1));
    }
    // A new list is built instead of extending the given one, so a table that came with the
    // descriptor is not changed. Given entries come first, then the objects found for
    // ingredientToAttend1 to ingredientToAttend3; a name the level does not know is left out.
    Table* list = S.newTable();
    if (Table* given = self->get("ingredientsToAttend"_key).table()) {
        for (size_t i = 1; i <= given->length(); ++i)
            list->append(given->rawgeti(static_cast<int64_t>(i)));
    }
    Table* level = script::levelOf(S);
    for (int n = 1; n <= 3; ++n) {
        Value name = self->get("ingredientToAttend" + std::to_string(n));
        if (name.isNil() || !level) continue;
        Value found = level->call("getObject"_key, name).first();
        if (found.isTable()) list->append(found);
    }
    self->set("ingredientsToAttend"_key, Value(list));
    self->set("state"_key, S.str("available"));
    return {};
}

// Runs the normal tick, then decides whether the decay warning is due. Each early return is a
// reason to stay quiet: already warned, not available, work queued or running, level not playing,
// or no active timer.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    self->call("tick"_key, vm::arg(a, 1));
    // The tick comes first and may delete the object or change its state, so both are checked
    // after it and not before.
    if (gone(self) || self->get("attendAlertActive"_key).truthy() || !stateIs(self, {"available"}))
        return {};
    if (self->get("workTaskCount"_key).numberOr(0) > 0 || self->get("isPreparing"_key).truthy())
        return {};
    Table* level = script::levelOf(S);
    if (!level || !level->call("isPlaying"_key).first().truthy()) return {};
    Table* timer = self->get("timer"_key).table();
    if (!timer || !timer->get("active"_key).truthy()) return {};
    // The comparison is strict. With the default alert time of 5000, a time left of 5000 stays
    // quiet and 4999 raises the alert; an alert time of 0 never raises one, as long as the clamped
    // time does not go below zero.
    if (!(timer->get("clampedTimeLeft"_key).numberOr(0) <
          self->get("attendAlertTime"_key).numberOr(0)))
        return {};
    showOverhead(S, self, self->get("attendAlertOverhead"_key), self->get("attendAlertSound"_key),
                 self->get("attendAlertOverheadFrameTime"_key));
    if (!self->get("attendAlertAnimation"_key).isNil())
        self->call("playAnimationWithKeywordOnActor"_key, S.str("attendAlert"), Value(self));
    // Keeps the alert from being raised again on the next tick; cancelAttendAppearance clears it
    // and so arms the next warning.
    self->set("attendAlertActive"_key, Value(true));
    return {};
}

// Ends the visible alert and rearms it. It is reached by name from the work and preparation hooks,
// also when no alert is showing.
Values cancelAttendAppearance(State& S, Args a) {
    Table* self = selfOf(S, a, "cancelAttendAppearance");
    self->call("removeOverhead"_key);
    self->set("attendAlertActive"_key, Value(false));
    if (!self->get("attendAlertLoop"_key).isNil()) self->call("stopLoopSample"_key);
    return {};
}

Values getIngredientNameForTrayIcon(State& S, Args a) {
    Table* self = selfOf(S, a, "getIngredientNameForTrayIcon");
    // A source that cannot be taken from, or that only re-prepares, answers with an empty name and
    // not with the plain source's product.
    if (hasLinked(self) || stateIs(self, {"inactive", "decay"})) return Values(S.str(""));
    return plain(S, "getIngredientNameForTrayIcon", self, {});
}

Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Table* task = vm::arg(a, 1).table();
    check(S, task != nullptr, "onWorkStart needs the work task");
    // Taken before the state is overwritten with prepare below; read later it would be false and
    // the wrong duration keyword would be picked.
    bool spent = stateIs(self, {"inactive", "decay"});
    if (!hasLinked(self) && !spent) {
        Value started = plain(S, "onWorkStart", self, {Value(task)}).first();
        // If the plain source refuses the work, the alert stays up, since the hero has not
        // attended to anything.
        if (started.truthy()) self->call("cancelAttendAppearance"_key);
        return Values(started);
    }
    // A re-preparation: the hero works for the source's own preparation time, or, once it has
    // run out, for the re-preparation time.
    Value actor = actorOf(S, task);
    // Only the duration depends on the case: a spent source asks with actorPrepare, a linked one
    // that is still good with prepare. The work itself starts under actorPrepare either way.
    Value keyword = S.str(spent ? "actorPrepare" : "prepare");
    Value duration = self->call("getWorkDurationWith"_key, actor, keyword).first();
    self->call("cancelAttendAppearance"_key);
    self->set("state"_key, S.str("prepare"));
    // Must be set for onWorkFinish to treat the end of this work as a re-preparation and not as a
    // take.
    self->set("isPreparing"_key, Value(true));
    self->call("defaultOnWorkStart"_key, Value(task), S.str("actorPrepare"), duration);
    return Values(Value(true));
}

Values onWorkUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkUpdate");
    return plain(S, "onWorkUpdate", self, {vm::arg(a, 1), vm::arg(a, 2)});
}

Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    Value task = vm::arg(a, 1);
    // The flag is dropped and the state made available before the default finish runs, so whatever
    // that step calls already sees a source that is ready again.
    if (self->get("isPreparing"_key).truthy()) {
        self->set("isPreparing"_key, Value(false));
        self->set("state"_key, S.str("available"));
        self->call("defaultOnWorkFinish"_key, task, Value(true));
        Value id = self->get("hintArrowId"_key);
        // Without an id of its own the source reports under class and name: one named milk gives
        // "AttendIngredient milk".
        if (id.isNil()) id = S.str(std::string(kClass) + " " + S.concatText(self->get("name"_key)));
        if (Table* hints = S.global("hints").table()) hints->hook("successfulSequence"_key, id);
        return {};
    }
    // A take restarts the countdown to decay.
    resetTimer(self);
    // With linked sources the work yields no product, so the plain finish step is left out.
    if (hasLinked(self)) return {};
    return plain(S, "onWorkFinish", self, {task});
}

// A cancelled re-preparation is over too, so the next take is not mistaken for one.
Values onWorkCancel(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkCancel");
    resetTimer(self);
    self->call("cancelAttendAppearance"_key);
    self->set("isPreparing"_key, Value(false));
    return {};
}

Values onStartPreparing(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartPreparing");
    plain(S, "onStartPreparing", self, {});
    self->call("cancelAttendAppearance"_key);
    // Linked sources that are already in prepare or available keep their state; one in decay or
    // inactive, for instance, is moved to prepare along with this source.
    for (Table* linked : linkedOf(self))
        if (!stateIs(linked, {"prepare", "available"})) linked->set("state"_key, S.str("prepare"));
    return {};
}

// Lets the plain source decay first, then changes the outcome: the source stays clickable so that
// the hero can restore it, and the linked sources decay with it.
Values onDecay(State& S, Args a) {
    Table* self = selfOf(S, a, "onDecay");
    plain(S, "onDecay", self, {});
    showOverhead(S, self, self->get("attendOverhead"_key), self->get("attendSound"_key),
                 self->get("attendOverheadFrameTime"_key));
    self->set("clickable"_key, Value(true));
    // Only an explicit false turns this off; a missing value counts as yes.
    bool keepVisible = !self->get("showInactiveButton"_key).isFalse();
    Value onlyShow = Value(S.fn("AttendIngredient.linkedDeactivate", [](State&, Args a) {
        if (Table* linked = vm::arg(a, 0).table()) linked->set("visible"_key, Value(true));
        return Values();
    }));
    for (Table* linked : linkedOf(self)) {
        linked->set("state"_key, S.str("decay"));
        // Set on the linked object itself, so it hides the handler of that object's class.
        // Deactivating then just keeps the linked source visible.
        if (keepVisible) linked->rawset("onDeactivate"_key, onlyShow);
    }
    return {};
}

// Nothing is reported at the deactivation: the source just waits for the hero.
Values onDeactivate(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeactivate");
    self->set("visible"_key, Value(true));
    self->set("clickable"_key, Value(true));
    return {};
}

// The arrow is wanted only once the source is inactive and no work is queued on it; decay alone
// does not ask for it.
Values needsHintArrow(State& S, Args a) {
    Table* self = selfOf(S, a, "needsHintArrow");
    return Values(
        Value(stateIs(self, {"inactive"}) && self->get("workTaskCount"_key).numberOr(0) == 0));
}

Values attendIngredientModule(State& S, Args) {
    // The base module has to run first, since the next line derives from the class it provides.
    engine::runModule(S, "script/objects/IngredientButton");
    Table* cls = engine::deriveScriptClass(S, kClass, "IngredientButton");
    // Class-wide defaults: a descriptor key on the object hides them.
    cls->rawset("attendAlertTime"_key, Value(5000));
    cls->rawset("actorPrepareAnimation"_key, S.str("work"));
    cls->rawset("actorPrepareCycles"_key, Value(-1));
    cls->rawset("actorPrepareFrameTime"_key, Value(100));
    cls->rawset("actorPrepareDirection"_key, S.str("up"));
    cls->rawset("actorPrepareDuration"_key, Value(1000));
    cls->rawset("showInactiveButton"_key, Value(true));
    cls->rawset("hintArrowImportance"_key, Value(450));
    defineMethod(cls, "onProductsInitialized", onProductsInitialized);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "cancelAttendAppearance", cancelAttendAppearance);
    defineMethod(cls, "getIngredientNameForTrayIcon", getIngredientNameForTrayIcon);
    defineMethod(cls, "onWorkStart", onWorkStart);
    defineMethod(cls, "onWorkUpdate", onWorkUpdate);
    defineMethod(cls, "onWorkFinish", onWorkFinish);
    defineMethod(cls, "onWorkCancel", onWorkCancel);
    defineMethod(cls, "onStartPreparing", onStartPreparing);
    defineMethod(cls, "onDecay", onDecay);
    defineMethod(cls, "onDeactivate", onDeactivate);
    defineMethod(cls, "needsHintArrow", needsHintArrow);
    return {};
}

// A namespace-scope object, so the module is registered under its path during static
// initialisation; the class itself is built only when the module function runs.
engine::CodeModule registration("script/objects/AttendIngredient", attendIngredientModule);

}  // namespace
