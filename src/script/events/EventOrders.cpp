/*
 * Runs timed work orders for script events: it prepares an item and its target object, fills the
 * item's order with randomly drawn products, and reacts when a worker starts or finishes. The
 * functions share state through script tables, mainly the item's "order", "productPool" and
 * "numOrdersToDo" and the event's "started", "completed" and "won" flags. setUpTimedItem has to
 * come before drawOrder, because it creates the order and copies the pool that drawOrder reads.
 * Work on the target then reaches the event through hooks installed by name, and deliveries are
 * turned into steps, score and decal removal.
 */
#include "script/events/EventOrders.h"

#include <map>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace script::events {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

Values eventHook(State& S, Table* event, std::string_view name, std::initializer_list<Value> args) {
    return hook(S, event, name, args);
}

// The closure keeps its own copy of the name, since the string_view may not outlive this call. The
// event is looked up when the hook fires, so the hook holds no event pointer; with no event it
// returns no values. The event is put in front of the caller's arguments as self.
Value installedHook(State& S, std::string_view method) {
    std::string name(method);
    return S.fn("event." + name, [name](State& S, Args a) {
        Table* ev = eventOf(S);
        if (!ev) return Values();
        std::vector<Value> all{Value(ev)};
        all.insert(all.end(), a.begin(), a.end());
        return vm::callValue(S, ev->get(name), Args(all.data(), all.size()));
    });
}

// An "obj" that is still a string is a name nobody resolved to an object. The error includes what
// the level finds under that name now, which helps tell a wrong name from a lookup made too early.
// Nil or a table passes silently.
void requireObject(State& S, Table* item) {
    Value o = item->get("obj"_key);
    if (!o.isString()) return;
    Table* level = levelOf(S);
    Value found = level ? level->call("getChild"_key, o).first() : Value();
    S.error("This object is still a string: '" + std::string(o.str()) +
            "' level: " + S.toString(found));
}

Value emptyAnimation(State& S) {
    Table* anim = engine::wm(S)->get("anim"_key).table();
    Value f = anim ? anim->get("animation"_key) : Value();
    return callable(f) ? callWith(S, f, {S.global("scene"_key), S.str("")}).first() : Value();
}

// Queues fn behind root, wrapped in a CallTask table because atEnd is given a task, not a bare
// function. A root without atEnd is replaced by an empty animation, and the second check catches a
// replacement that is unusable too.
void atEndOf(State& S, Value root, Value fn) {
    if (!root.isTable() || !has(root.table(), "atEnd")) root = emptyAnimation(S);
    if (!root.isTable() || !has(root.table(), "atEnd")) S.error("2. the famous atEnd error!");
    Table* task = vm::tableOf(S, {{"class", "CallTask"}});
    task->rawset("func"_key, fn);
    root.table()->call("atEnd"_key, Value(task));
}

// "floaterPosition" may be a table or a function returning one. Once there is a table, the
// object's own position is ignored, so a coordinate missing from the table becomes 0.
void floaterPointOf(State& S, Table* obj, double& x, double& y) {
    Value fp = obj->get("floaterPosition"_key);
    if (callable(fp)) fp = callWith(S, fp, {Value(obj)}).first();
    Table* p = fp.table();
    x = p ? p->get("x"_key).numberOr(0) : obj->get("x"_key).numberOr(0);
    y = p ? p->get("y"_key).numberOr(0) : obj->get("y"_key).numberOr(0);
}

// ---- timed orders ----

namespace {

// The item overrides the event. Nil alone falls through, so an explicit false or 0 on the item
// still wins. eventKey serves settings that have a different name on the event.
Value setting(Table* event, Table* item, const char* key, const char* eventKey = nullptr) {
    Value v = item->get(key);
    return v.isNil() ? event->get(eventKey ? eventKey : key) : v;
}

Table* orderOf(Table* item) {
    return item ? item->get("order"_key).table() : nullptr;
}

// A missing order counts as 0, the same as a fully delivered one; callers rely on this to treat
// both as empty.
double leftIn(Table* order) {
    return order ? order->call("numProductsLeft"_key).first().numberOr(0) : 0;
}

Table* resolved(State& S, Value v) {
    if (v.isString()) {
        Table* level = levelOf(S);
        v = level ? level->call("getObject"_key, v).first() : Value();
    }
    return v.table();
}

// A pool entry is either a bare product name or a table holding the name first and an optional
// maximum count second.
Value entryName(Value entry) {
    return entry.isTable() ? entry.table()->rawgeti(1) : entry;
}

}  // namespace

void setUpTimedItem(State& S, Table* event, Table* item, double stepsPerOrder) {
    Table* target = objOf(item);
    if (!target) return;
    target->set("onWorkStart"_key, installedHook(S, "timed_onWorkStart"));
    target->rawset("onWorkUpdate"_key, Value());
    target->set("onWorkFinish"_key, installedHook(S, "timed_onWorkFinish"));
    Value orders = setting(event, item, "numOrders", "numOrdersPerCustomer");
    item->set("numOrdersToDo"_key, orders);
    item->set("numProductsPerOrder"_key, setting(event, item, "numProductsPerOrder"));
    item->set("maxSlotCount"_key, setting(event, item, "balloonSlotCount"));
    item->set("maxHorizontalSlotCount"_key, setting(event, item, "horizontalBalloonSlotCount"));
    item->set("productPool"_key, setting(event, item, "productPool"));
    // Copied from the item, so the item's slot settings must already be resolved above.
    target->set("orderMaxSlotCount"_key, item->get("maxSlotCount"_key));
    target->set("orderMaxHorizontalSlotCount"_key, item->get("maxHorizontalSlotCount"_key));
    // A step count of zero or less is treated as 1. With 3 orders and 2 steps per order the target
    // gets 6 steps; with no order count set, it gets 2.
    double perOrder = stepsPerOrder > 0 ? stepsPerOrder : 1;
    target->set("numSteps"_key, Value(orders.numberOr(1) * perOrder));
    // Comes last so that the slot limits and step count are already on the target when createOrder
    // runs.
    item->set("order"_key, target->call("createOrder"_key).first());
}

// Picks the item to receive the next order, or null for an empty list. The list is taken by value
// because it may be narrowed here.
Table* chooseCandidate(State& S, Table* event, std::vector<Table*> list) {
    if (event->get("doOrdersForEmptyCustomersFirst"_key).truthy()) {
        std::vector<Table*> empty;
        for (Table* item : list)
            if (leftIn(orderOf(item)) == 0) empty.push_back(item);
        // If nobody has an empty order the full list stays, so the setting is a preference and not
        // a filter.
        if (!empty.empty()) list = std::move(empty);
    }
    if (list.empty()) return nullptr;
    if (event->get("randomizeCustomerOrder"_key).truthy()) {
        Table* shuffled = S.newTable();
        for (Table* item : list)
            shuffled->append(Value(item));
        engine::randomize(S, shuffled);
        return shuffled->rawgeti(1).table();
    }
    return list.front();
}

// Adds one batch of products to the item's order. Does nothing when the item has no order or no
// target object.
void drawOrder(State& S, Table* event, Table* item) {
    Table* order = orderOf(item);
    Table* target = objOf(item);
    if (!order || !target) return;
    Value possible = levelDescField(S, "possibleProducts");
    Table* pool = item->get("productPool"_key).table();
    Table* valid = S.newTable();
    for (size_t i = 1; pool && i <= pool->length(); ++i) {
        Value entry = pool->rawgeti(static_cast<int64_t>(i));
        // Keeps pool entries that the level allows. A missing pool leaves the list empty and ends
        // in the error below.
        if (engine::contains(possible, entryName(entry))) valid->append(entry);
    }
    if (valid->length() == 0) S.error("No valid products to choose from found!");
    Table* names = order->call("productNames"_key).first().table();
    // Counts what the order already lists, so a product's maximum applies to the whole order and
    // not just to this batch.
    std::map<std::string, double> counts;
    for (size_t i = 1; names && i <= names->length(); ++i)
        counts[S.toString(names->rawgeti(static_cast<int64_t>(i)))] += 1;
    double most = event->get("maxNumOrdersActive"_key).numberOr(100);
    double listed = names ? static_cast<double>(names->length()) : 0;
    // Leaving here keeps "numOrdersToDo" unchanged, so the batch is still owed and can be drawn
    // later.
    if (most <= listed) return;
    double n = item->get("numProductsPerOrder"_key).numberOr(1);
    for (double k = 0; k < n; ++k) {
        // Reshuffling each round and taking the first entry below its maximum gives a random pick.
        // With a maximum of 2 and two already listed, 2 >= 2 skips that entry; if all are full,
        // the round adds nothing.
        engine::randomize(S, valid);
        for (size_t i = 1; i <= valid->length(); ++i) {
            Value entry = valid->rawgeti(static_cast<int64_t>(i));
            Value name = entryName(entry);
            Value cap = entry.isTable() ? entry.table()->rawgeti(2) : Value();
            // A reference into the map, so the increment is seen by later rounds. A name not yet
            // listed starts at 0.
            double& count = counts[S.toString(name)];
            if (cap.isNumber() && count >= cap.number()) continue;
            count += 1;
            order->call("addProduct"_key, name);
            break;
        }
    }
    // One batch uses up one order, however many products were added.
    item->set("numOrdersToDo"_key, Value(item->get("numOrdersToDo"_key).numberOr(0) - 1));
    target->call("updateOrderOverhead"_key);
    tellItemHooks(S, event, item, "event_onProductsAddedToOrder", "onProductsAddedToOrder", {});
}

// Notifies the item first, then its associated objects, then the event under its own hook name.
// The item gets just the extra arguments, while the others get themselves, the item and then the
// extras.
void tellItemHooks(State& S, Table* event, Table* item, std::string_view name,
                   std::string_view eventName, std::initializer_list<Value> more) {
    hook(S, item, name, more);
    std::vector<Value> withItem{Value(item)};
    withItem.insert(withItem.end(), more.begin(), more.end());
    auto call = [&](Table* t, std::string_view n) {
        if (!t || !callable(t->get(n))) return;
        std::vector<Value> all{Value(t)};
        all.insert(all.end(), withItem.begin(), withItem.end());
        vm::callValue(S, t->get(n), Args(all.data(), all.size()));
    };
    if (Table* list = item->get("associatedObjects"_key).table())
        for (size_t i = 1; i <= list->length(); ++i)
            call(resolved(S, list->rawgeti(static_cast<int64_t>(i))), name);
    call(event, eventName);
}

// Returns false when the event is not running, and no values otherwise. The duration is stored on
// the task before the early exit, so work of zero length also has it set.
Values timedWorkStart(State& S, Table* event, Table* target, Table* task) {
    event->call("hideHintArrow"_key);
    if (!event->get("started"_key).truthy() || event->get("completed"_key).truthy())
        return Values(Value(false));
    Value actor = actorOf(S, task);
    double duration =
        target->call("getWorkDurationWith"_key, actor, S.str("work")).first().numberOr(0);
    task->set("duration"_key, Value(duration));
    Table* worker = actor.table();
    if (duration <= 0 || !worker) return {};
    // Without a "workDirection" the worker keeps facing the way it was.
    if (Value dir = target->get("workDirection"_key); !dir.isNil())
        worker->set("direction"_key, dir);
    auto or_ = [&](const char* key, Value dflt) {
        Value v = target->get(key);
        return v.isNil() ? dflt : v;
    };
    worker->call("playAnimation"_key, or_("workAnimation", S.str("work")),
                 or_("workCycles", Value(-1)), or_("workFrameTime", Value(150)),
                 or_("workWhenFinished", S.str("default")));
    return {};
}

// Delivers to the target's order and returns how many products that took off. The count comes from
// comparing what is left before and after, so 3 left and then 1 means 2 delivered. emptied is also
// true when there was no order or nothing left to begin with.
double timedWorkFinish(State& S, Table* event, Table* target, Table* task, bool& emptied) {
    Table* item = target->get("item"_key).table();
    if (!item) item = event->call("getItemForObject"_key, Value(target)).first().table();
    Table* order = orderOf(item);
    // An item without an order falls back to one held by the target itself.
    if (!order) order = target->get("order"_key).table();
    Value actor = actorOf(S, task);
    double before = leftIn(order);
    if (before > 0) {
        Table* level = levelOf(S);
        Value tray = level ? level->call("getTray"_key, actor).first() : Value();
        order->call("deliver"_key, item ? Value(item) : Value(), tray);
    }
    double after = leftIn(order);
    emptied = after == 0;
    target->call("updateOrderOverhead"_key);
    if (emptied && event->get("onlyOneOrderAtATime"_key).truthy())
        event->set("nextOrderAllowed"_key, Value(true));
    if (Table* worker = actor.table()) hook(S, worker, "playDefaultAnimation", {});
    double delivered = before - after;
    // With 10 per delivery, 5 per product and 2 products delivered, the score is 10 + 5 * 2 = 20.
    double score = event->get("scorePerDelivery"_key).numberOr(0) +
                   event->get("scorePerDeliveredProduct"_key).numberOr(0) * delivered;
    Table* level = levelOf(S);
    if (score > 0 && level) {
        double x = 0, y = 0;
        floaterPointOf(S, target, x, y);
        Table* req = vm::tableOf(S, {{"id", "eventDone"},
                                     {"textId", "EVENT_SCORE_ONE_DONE"},
                                     {"x", x},
                                     {"y", y},
                                     {"bonusScore", score}});
        req->set("bonus"_key, Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
        level->call("createFloater"_key, Value(req));
        hook(S, level, "BM_eventScore", {Value(score)});
    }
    return delivered;
}

// Turns a delivery into event progress, provided the owner is one of this event's items and still
// has an object.
void countDelivery(State& S, Table* event, Value order, Value names, Value owner) {
    if (event->get("completed"_key).truthy() || !owner.isTable()) return;
    Table* item = nullptr;
    eachItem(event, [&](Table* it) {
        if (it == owner.table()) item = it;
    });
    if (!item || !objOf(item)) return;
    Table* list = names.table();
    size_t n = list ? list->length() : 0;
    Table* o = order.table();
    // A delivery with no names goes on only if its order exists and is empty. It then reports the
    // delivery and progress but counts no steps.
    if (n == 0 && !(o && leftIn(o) == 0)) return;
    event->call("onProductsDelivered"_key, order, names, Value(item));
    for (size_t i = 0; i < n; ++i)
        event->call("stepDone"_key, Value(item));
    // Read after the steps, since stepDone may have finished the event. If so, decals go from all
    // items; otherwise just from those marked done.
    bool all = event->get("completed"_key).truthy() || event->get("won"_key).truthy();
    eachItem(event, [&](Table* it) {
        if (all || it->get("done"_key).truthy()) event->call("removeDecals"_key, Value(it));
    });
    event->call("onProgress"_key);
}

// The base removal runs even when there is no order. Clearing "order" at the end makes a repeated
// call stop after the base part, and leftIn then reports 0 for the item.
void removeTimedDecals(State& S, Table* event, Table* item, Args a) {
    baseCall(S, "Event", "removeDecals", a);
    Table* target = objOf(item);
    if (!target || !orderOf(item)) return;
    target->call("removeOverhead"_key, Value(true));
    item->set("order"_key, Value());
}

// The first product name decides the animation for the whole delivery. The fallback is used when
// there is no name, no level, no settings for the product or no animation in them.
void setConsumeAnimation(State& S, Value names, Table* item, const char* fallback) {
    Table* list = names.table();
    Value first = list ? list->rawgeti(1) : Value();
    Value anim;
    Table* level = levelOf(S);
    Table* settings = level ? level->get("productSettings"_key).table() : nullptr;
    if (settings && first.isString())
        if (Table* s = settings->get(first.str()).table()) anim = s->get("consumeAnimation"_key);
    item->set("consumeAnimation"_key, anim.isNil() ? S.str(fallback) : anim);
}

}  // namespace script::events
