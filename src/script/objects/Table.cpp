// The script side of every table (seat, treatment table, bed): status objects follow the plate
// state, the click picks the worker (the cleaner for a dirty table), a reservation product can be
// parked on the table, and a product source may hand its product straight to the seated group.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::defineMethod;
using script::callable;
using script::gone;
using script::isText;
using script::statusHook;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Installs script methods on the engine's existing Table class instead of deriving a new one. init
// gives a table its own list of status objects, onLevelInitialized adds the sprites named in its
// fields, and activation, waiting updates and plate changes then pass through tellAll to that
// list. plateState is the shared field: it selects the hook in onTableStateChanged and influences
// the worker in getWorkCharacter. Reservations are kept in hasReservation and reservationSign,
// while notify_onCommit offers a product to the seated group.
constexpr const char* kBusySkipProduct = "#s2-3";  // its treatment shows no waiting clock

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a table");
}

// The arguments go to `f` exactly as given, so for a method the receiver must be the first of
// them.
Values callWith(State& S, Value f, std::vector<Value> args) {
    return vm::callValue(S, f, Args(args.data(), args.size()));
}

// Takes the method from the Object class and not from the table, where the lookup would find the
// override defined here and call it again. A missing class or method gives an empty result.
Values objectMethod(State& S, const char* name, std::vector<Value> args) {
    Table* obj = engine::getClass(S, "Object"_key);
    Value f = obj ? obj->get(name) : Value();
    if (!callable(f)) return {};
    return callWith(S, f, std::move(args));
}

// The list is created on first use, so a hook that fires before init finds an empty list instead
// of nil.
Table* statusList(State& S, Table* self) {
    Table* list = self->get("statusObjects"_key).table();
    if (!list) {
        list = S.newTable();
        self->set("statusObjects"_key, Value(list));
    }
    return list;
}

// Each status object that has the hook hears it with the table and `extra`.
void tellAll(State& S, Table* self, const vm::Key& hookName, std::initializer_list<Value> extra) {
    Table* list = statusList(S, self);
    // The length is read again on each turn, so a status object appended by a hook is told in the
    // same pass. Entries that are not tables are passed over.
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* so = list->rawgeti(static_cast<int64_t>(i)).table();
        if (so) statusHook(S, so, so->get(hookName), self, extra);
    }
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // The Object step runs first, so statusObjects and plateState are read below as it leaves
    // them.
    objectMethod(S, "init", {Value(self), vm::arg(a, 1)});
    Table* given = self->get("statusObjects"_key).table();
    Table* list = S.newTable();
    // Copied into a fresh list because onLevelInitialized appends to it: the list that was given
    // must not grow with this table's sprites.
    for (size_t i = 1; given && i <= given->length(); ++i)
        list->append(given->rawgeti(static_cast<int64_t>(i)));
    self->set("statusObjects"_key, Value(list));
    // A plate state that is already set is kept; otherwise the table starts out empty.
    if (self->get("plateState"_key).isNil()) self->set("plateState"_key, S.str("empty"));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    if (Value native = self->get("native_onLevelInitialized"_key); callable(native))
        callWith(S, native, {Value(self)});
    objectMethod(S, "onLevelInitialized", {Value(self)});
    Table* level = S.global("level").table();
    Table* list = statusList(S, self);
    for (int n = 1; n <= 10 && level; ++n) {
        // Gaps are allowed: with statusObject1 and statusObject3 set, the missing 2 is skipped and
        // 3 is still looked up. A name the level cannot resolve to a table adds nothing. Names
        // from statusObject11 onwards are not read.
        Value name = self->get("statusObject" + std::to_string(n));
        if (!name.isString()) continue;
        Value found = level->call("getSpriteExt"_key, name).first();
        if (found.isTable()) list->append(found);
    }
    return {};
}

Values updateStatusObjects(State& S, Args a) {
    tellAll(S, selfOf(S, a, "updateStatusObjects"), "status_onUpdateStatusFraction"_key,
            {vm::arg(a, 1)});
    return {};
}

Values onActivate(State& S, Args a) {
    tellAll(S, selfOf(S, a, "onActivate"), "status_onActivate"_key, {});
    return {};
}

Values onDeactivate(State& S, Args a) {
    tellAll(S, selfOf(S, a, "onDeactivate"), "status_onDeactivate"_key, {});
    return {};
}

// Reads the new state from plateState, so the field must be set before this is called. A value
// other than the four tested here reaches no status object.
Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    Value plate = self->get("plateState"_key);
    Table* group = self->get("group"_key).table();
    if (isText(plate, "empty")) {
        tellAll(S, self, "status_onTableEmpty"_key, {});
    } else if (isText(plate, "occupied")) {
        tellAll(S, self, "status_onTableOccupied"_key, {});
    } else if (isText(plate, "dirty")) {
        tellAll(S, self, "status_onTableDirty"_key, {});
    } else if (isText(plate, "busy")) {
        Table* order = group ? group->get("order"_key).table() : nullptr;
        Table* names = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
        // Just the first delivered name is tested, and the return drops the busy hook for the
        // whole list, not for a single status object.
        if (names && isText(names->rawgeti(1), kBusySkipProduct)) return {};
        Table* timer = group ? group->get("stateTimer"_key).table() : nullptr;
        // Without a group or a timer the hook still fires, with nil as the duration.
        tellAll(S, self, "status_onTableBusy"_key, {timer ? timer->get("duration"_key) : Value()});
    }
    return {};
}

// A selected entertainer wins over everything, even a dirty plate. Next comes the Object class's
// choice, which stands unless the plate is dirty. For a dirty plate the order is that choice if it
// is a cleaner, then the level's cleaner, then the hero.
Values getWorkCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "getWorkCharacter");
    Table* level = S.global("level").table();
    Table* entertainer = level ? level->get("entertainer"_key).table() : nullptr;
    if (entertainer && !gone(entertainer) && entertainer->get("selected"_key).truthy())
        return Values(Value(entertainer));
    Value candidate = objectMethod(S, "getWorkCharacter", {Value(self)}).first();
    if (!isText(self->get("plateState"_key), "dirty")) return Values(candidate);
    if (Table* c = candidate.table(); c && isText(c->get("helperType"_key), "cleaner"))
        return Values(candidate);
    Value cleaner = level ? level->get("cleaner"_key) : Value();
    if (cleaner.isTable() && !gone(cleaner.table())) return Values(cleaner);
    return Values(S.global("hero"));
}

Values makeReservationWith(State& S, Args a) {
    Table* self = selfOf(S, a, "makeReservationWith");
    Table* tray = vm::arg(a, 1).table();
    Table* product = vm::arg(a, 2).table();
    engine::check(S, product != nullptr, "makeReservationWith needs a reservation product");
    Table* level = S.global("level").table();
    // Set before the sign is looked at, so a reservation that reuses a live sign is flagged too.
    self->set("hasReservation"_key, Value(true));
    Table* sign = self->get("reservationSign"_key).table();
    // A live sign from an earlier reservation is used again; the description below is built just
    // when there is none or it is gone.
    if (!sign || gone(sign)) {
        Value image = self->get("reservationImage"_key);
        Table* source = product->get("source"_key).table();
        Table* desc = vm::tableOf(S, {{"class", "IngredientButton"},
                                      {"name", "reservationSign"},
                                      {"deactivateOnWorkFinish", true}});
        desc->rawset("baseAnimation"_key, image.isString() ? image : S.str("button#reservation"));
        desc->rawset("defaultSection"_key, level ? level->get("iconSection"_key) : Value());
        desc->rawset("location"_key, self->get("reservationPos"_key));
        desc->rawset("source"_key, Value(source));
        desc->rawset("removeTrayHandler"_key,
                     source ? source->get("removeTrayHandler"_key) : Value());
        desc->rawset("workPos"_key, self->get("workPos"_key));
        desc->rawset("defaultOnWorkFinish"_key,
                     S.fn("Table.reservationWorkFinish", [self](State& S, Args a) {
                         // Read from the class because the sign's description holds this very
                         // function under the same name; looking it up on the sign could end in
                         // endless recursion.
                         Table* ib = engine::getClass(S, "IngredientButton"_key);
                         Value f = ib ? ib->get("defaultOnWorkFinish"_key) : Value();
                         if (callable(f)) vm::callValue(S, f, a);
                         // The reservation ends just when the work reports success in its third
                         // argument. After a failed work the flag stays true and the table remains
                         // reserved.
                         if (vm::arg(a, 2).truthy()) self->set("hasReservation"_key, Value(false));
                         return Values();
                     }));
        desc->rawset("returnToStock"_key, S.fn("Table.reservationReturn", [](State& S, Args a) {
            Table* sign = vm::arg(a, 0).table();
            Table* level = S.global("level").table();
            if (!gone(sign) && level)
                level->call("onRemoveProductFromTray"_key, Value(), Value(sign));
            return Values();
        }));
        sign = self->call("newChild"_key, Value(desc)).first().table();
        engine::check(S, sign != nullptr, "The reservation sign could not be created");
        self->set("reservationSign"_key, Value(sign));
    }
    // Done for new and reused signs alike, before the product is moved onto the sign.
    sign->set("state"_key, S.str("available"));
    // Without a tray no product is moved, yet the flag, the sign and the floater are still
    // handled.
    if (tray) {
        Table* moved = vm::listOf(S, {Value(product)});
        tray->call("removeProductsToTarget"_key, Value(moved), Value(sign));
    }
    if (level) {
        Table* at = self->get("floaterPosition"_key).table();
        level->call("createGenericFloater"_key, S.str("RESERVATION_MADE"),
                    at ? at->get("x"_key) : Value(), at ? at->get("y"_key) : Value());
    }
    return {};
}

// Arguments after the table are the tray, the product source, the product name and two values
// passed on untouched to the source's defaultOnCommit.
Values notifyOnCommit(State& S, Args a) {
    Table* self = selfOf(S, a, "notify_onCommit");
    Table* source = vm::arg(a, 2).table();
    Table* group = self->get("group"_key).table();
    if (source && group && !gone(group) && callable(group->get("deliverProductsFromTray"_key))) {
        Value name = vm::arg(a, 3);
        // The delivery comes first and its answer decides: the source commits just when the group
        // took the product, so a refused product is not committed here.
        if (group->call("deliverProductsFromTray"_key, vm::arg(a, 1), name).first().truthy())
            source->call("defaultOnCommit"_key, name, vm::arg(a, 4), vm::arg(a, 5));
    }
    // The answer is true whether or not anything was delivered, so callers cannot read the outcome
    // from it.
    return Values(Value(true));
}

Values tableModule(State& S, Args) {
    // The class must already exist, since the methods are defined on it directly. Scripts know
    // notifyOnCommit under the name notify_onCommit.
    Table* cls = engine::getClass(S, "Table"_key);
    engine::check(S, cls != nullptr, "The engine has no Table class");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "updateStatusObjects", updateStatusObjects);
    defineMethod(cls, "onActivate", onActivate);
    defineMethod(cls, "onDeactivate", onDeactivate);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "getWorkCharacter", getWorkCharacter);
    defineMethod(cls, "makeReservationWith", makeReservationWith);
    defineMethod(cls, "notify_onCommit", notifyOnCommit);
    return {};
}

engine::CodeModule registration("script/objects/Table", tableModule);

}  // namespace
