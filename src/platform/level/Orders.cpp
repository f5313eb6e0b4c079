// An object's order holds one current step: the products asked for, in the order they were
// added, each marked once delivered. A delivery takes from the tray what the step still wants;
// the delivery that leaves nothing wanted empties the step, so the balloon starts afresh.
#include "platform/level/Orders.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// One requested unit. Asking for the same product twice makes two entries, and a delivered entry
// stays in the step so the balloon can show it as done.
struct Wanted {
    std::string name;
    bool delivered = false;
};

// Native state behind an order's script table. `owner` is the object that createOrder was called
// on, and `step` keeps the order of the addProduct calls.
struct OrderState : vm::NativeObject {
    Table* owner = nullptr;
    std::vector<Wanted> step;

    // Zero means either an empty step or one with every entry delivered, so a caller that must
    // tell them apart has to look at `step` too.
    size_t left() const {
        size_t n = 0;
        for (const Wanted& w : step)
            if (!w.delivered) ++n;
        return n;
    }
};

// Callers use the reference without a check, which relies on `S.error` not returning when the
// argument is no order.
OrderState& orderArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    OrderState* o = t ? t->nativeAs<OrderState>() : nullptr;
    if (!o) S.error(std::string(op) + " must be called on an object's order");
    return *o;
}

Table* objectArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    if (!nodeOf(t) || !engine::derivesFrom(Value(t), "Object"_key))
        S.error(std::string(op) + " must be called on a level object");
    return t;
}

std::string ownerName(const OrderState& o) {
    return recordName(Value(o.owner));
}

// Null for anything but a tray. takenFrom reads null as no products, so a wrong argument makes
// countItemsToDeliver answer 0 and deliver answer false.
Table* trayProducts(Value tray) {
    Table* t = tray.table();
    if (!t || !engine::derivesFrom(tray, "Tray"_key)) return nullptr;
    return t->get("products"_key).table();
}

Value productName(Value product) {
    return product.isTable() ? product.table()->get("name"_key) : Value();
}

// The tray products the step takes now, each matched to its own wanted entry.
std::vector<Value> takenFrom(OrderState& o, Table* products, bool mark) {
    std::vector<Value> taken;
    // One flag per step entry, so that one entry never takes two products. With a step of a, a, b
    // and a tray of a, c, a, a, the first and third products claim the two a entries, c matches
    // nothing, the last a finds no free entry, and b stays wanted.
    std::vector<bool> claimed(o.step.size(), false);
    // Script lists count from 1, while `step` and `claimed` count from 0.
    for (size_t i = 1; products && i <= products->length(); ++i) {
        Value p = products->rawgeti(static_cast<int64_t>(i));
        Value name = productName(p);
        if (!name.isString()) continue;
        for (size_t k = 0; k < o.step.size(); ++k) {
            if (claimed[k] || o.step[k].delivered || o.step[k].name != name.str()) continue;
            claimed[k] = true;
            taken.push_back(p);
            break;
        }
    }
    // Marking is separate from matching, so countItemsToDeliver can run the same match and leave
    // the order unchanged.
    if (mark)
        for (size_t k = 0; k < o.step.size(); ++k)
            if (claimed[k]) o.step[k].delivered = true;
    return taken;
}

// Each name gets a leading space, so the text joins straight onto a label: a delivered and b
// wanted give " done:a b".
std::string stepText(const OrderState& o) {
    std::string s;
    for (const Wanted& w : o.step)
        s += " " + std::string(w.delivered ? "done:" : "") + w.name;
    return s;
}

// The new entry joins the current step even when part of it has already been delivered.
Values addProduct(State& S, Args a) {
    OrderState& o = orderArg(S, a, "addProduct");
    Value name = vm::arg(a, 1);
    if (!name.isString() || name.str().empty()) S.error("addProduct needs a product name");
    o.step.push_back(Wanted{std::string(name.str())});
    engineOf(S).record("objectOrder", ownerName(o) + " add " + std::string(name.str()));
    return Values(Value(true));
}

// A wanted entry goes first; a delivered one of that name only when none is wanted.
Values removeProduct(State& S, Args a) {
    OrderState& o = orderArg(S, a, "removeProduct");
    Value name = vm::arg(a, 1);
    if (!name.isString()) return Values(Value(false));
    // `end()` stands for no match yet. For a step of delivered a, wanted a, removing a erases the
    // second entry; with only delivered ones, the first of them goes.
    auto at = o.step.end();
    for (auto it = o.step.begin(); it != o.step.end(); ++it) {
        if (it->name != name.str()) continue;
        if (!it->delivered) {
            at = it;
            break;
        }
        if (at == o.step.end()) at = it;
    }
    if (at == o.step.end()) return Values(Value(false));
    o.step.erase(at);
    // The third argument changes only the recorded text, not which entry is removed.
    engineOf(S).record("objectOrder", ownerName(o) + " remove " + std::string(name.str()) +
                                          (vm::arg(a, 2).truthy() ? " animated" : ""));
    return Values(Value(true));
}

// Delivered names are included, so the list lines up index by index with the `delivered` list that
// updateOrderOverhead builds.
Values productNames(State& S, Args a) {
    OrderState& o = orderArg(S, a, "productNames");
    Table* list = S.newTable();
    for (const Wanted& w : o.step)
        list->append(S.str(w.name));
    return Values(Value(list));
}

Values numProductsLeft(State& S, Args a) {
    return Values(Value(static_cast<double>(orderArg(S, a, "numProductsLeft").left())));
}

// A dry run of deliver: it gives the number of products the tray could hand over now.
Values countItemsToDeliver(State& S, Args a) {
    OrderState& o = orderArg(S, a, "countItemsToDeliver");
    size_t n = takenFrom(o, trayProducts(vm::arg(a, 1)), false).size();
    return Values(Value(static_cast<double>(n)));
}

// Moves what the step wants from the tray into the order, reports it to the level with the
// owner given, and answers whether the step (the balloon) is now empty.
Values deliver(State& S, Args a) {
    OrderState& o = orderArg(S, a, "deliver");
    Value self = vm::arg(a, 0), owner = vm::arg(a, 1), tray = vm::arg(a, 2);
    std::vector<Value> taken = takenFrom(o, trayProducts(tray), true);
    // With nothing taken, the tray, the record and the level are left alone, and the answer is
    // false even if the step was already empty.
    if (taken.empty()) return Values(Value(false));
    Table* moved = S.newTable();
    Table* names = S.newTable();
    std::string text;
    for (Value p : taken) {
        moved->append(p);
        names->append(productName(p));
        text += " " + S.toString(productName(p));
    }
    // The tray is known to be a table here, because takenFrom finds products only when
    // trayProducts accepted it.
    tray.table()->call("removeProductsToTarget"_key, Value(moved), Value(o.owner));
    engineOf(S).record("objectOrder", ownerName(o) + " deliver" + text);
    // The result is kept before the step is cleared, and the clearing comes before `onDeliver`. A
    // handler therefore sees an empty order and can add the next products to it, while the answer
    // stays true.
    bool emptied = o.left() == 0;
    if (emptied) o.step.clear();
    Table* level = S.global("level"_key).table();
    if (level && level->get("onDeliver"_key).isFunction())
        level->call("onDeliver"_key, self, Value(names), owner);
    return Values(Value(emptied));
}

// Used when the object gives no number for its slot counts.
constexpr double kDefaultSlots = 4;
constexpr double kDefaultSlotsPerRow = 2;

// Calling this again puts a new, empty order in the object's `order` field. The slot counts are
// read for the record and are not kept in the order state.
Values createOrder(State& S, Args a) {
    Table* self = objectArg(S, a, "createOrder");
    Table* order = S.newTable();
    auto state = std::make_unique<OrderState>();
    state->owner = self;
    order->setNative(std::move(state));
    // The class supplies the order's methods, such as the `productNames` that updateOrderOverhead
    // calls through the table.
    if (Table* cls = engine::getClass(S, "ObjectOrder"_key)) order->setMeta(cls);
    self->set("order"_key, Value(order));
    double slots = self->get("orderMaxSlotCount"_key).numberOr(kDefaultSlots);
    double row = self->get("orderMaxHorizontalSlotCount"_key).numberOr(kDefaultSlotsPerRow);
    engineOf(S).record("objectOrder", recordName(Value(self)) + " created " +
                                          State::numberToString(slots) + " slots, " +
                                          State::numberToString(row) + " a row");
    return Values(Value(order));
}

// The balloon is the object's overhead: shown while the step holds products, gone when it is
// empty. A refresh of a shown balloon redraws it in place.
Values updateOrderOverhead(State& S, Args a) {
    Table* self = objectArg(S, a, "updateOrderOverhead");
    Table* order = self->get("order"_key).table();
    OrderState* o = order ? order->nativeAs<OrderState>() : nullptr;
    Table* shown = self->rawget("overhead"_key).table();
    // The `orderBalloon` mark tells this balloon from another overhead in the same field. An empty
    // order removes only a marked one, but an order with products replaces whatever is shown.
    bool isBalloon = shown && shown->rawget("orderBalloon"_key).truthy();
    if (!o || o->step.empty()) {
        if (isBalloon) self->call("removeOverhead"_key);
        return Values();
    }
    if (!isBalloon) {
        if (shown) self->call("removeOverhead"_key);
        Table* desc = vm::tableOf(S, {{"class", "Sprite"}, {"baseAnimation", "order_balloon"}});
        desc->rawset("name"_key, S.str(recordName(Value(self)) + "_order"));
        shown = engineOf(S).create(desc, self);
        shown->rawset("orderBalloon"_key, Value(true));
        // Storing the sprite here lets the next call find it and update it in place instead of
        // creating another.
        self->rawset("overhead"_key, Value(shown));
    }
    shown->set("products"_key, order->call("productNames"_key).first());
    // One flag per entry, in step order: delivered a and wanted b give true, false beside the
    // names a, b.
    Table* ticks = S.newTable();
    for (const Wanted& w : o->step)
        ticks->append(Value(w.delivered));
    shown->set("delivered"_key, Value(ticks));
    shown->set("slots"_key, Value(self->get("orderMaxSlotCount"_key).numberOr(kDefaultSlots)));
    engineOf(S).record("overhead", recordName(Value(self)) + " order" + stepText(*o));
    return Values();
}

}  // namespace

void registerObjectOrders(Engine& e) {
    State& S = e.state;
    Table* oc = registerEngineClass(e, "ObjectOrder", "ScriptObject");
    defineMethod(oc, "addProduct", addProduct);
    defineMethod(oc, "removeProduct", removeProduct);
    defineMethod(oc, "productNames", productNames);
    defineMethod(oc, "numProductsLeft", numProductsLeft);
    defineMethod(oc, "countItemsToDeliver", countItemsToDeliver);
    defineMethod(oc, "deliver", deliver);
    // createOrder and updateOrderOverhead are added to `Object` itself, so that class has to exist
    // before this runs.
    Table* obj = engine::getClass(S, "Object"_key);
    if (!obj) S.error("Object must be registered before the object orders");
    defineMethod(obj, "createOrder", createOrder);
    defineMethod(obj, "updateOrderOverhead", updateOrderOverhead);
}

}  // namespace platform
