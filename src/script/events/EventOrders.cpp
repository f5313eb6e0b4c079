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

void requireObject(State& S, Table* item) {
    Value o = item->get("obj"_key);
    if (!o.isString()) return;
    Table* level = levelOf(S);
    Value found = level ? level->call("getChild", o).first() : Value();
    S.error("This object is still a string: '" + std::string(o.str()) +
            "' level: " + S.toString(found));
}

Value emptyAnimation(State& S) {
    Table* anim = engine::wm(S)->get("anim").table();
    Value f = anim ? anim->get("animation") : Value();
    return callable(f) ? callWith(S, f, {S.global("scene"), S.str("")}).first() : Value();
}

void atEndOf(State& S, Value root, Value fn) {
    if (!root.isTable() || !has(root.table(), "atEnd")) root = emptyAnimation(S);
    if (!root.isTable() || !has(root.table(), "atEnd")) S.error("2. the famous atEnd error!");
    Table* task = vm::tableOf(S, {{"class", "CallTask"}});
    task->rawset("func", fn);
    root.table()->call("atEnd", Value(task));
}

void floaterPointOf(State& S, Table* obj, double& x, double& y) {
    Value fp = obj->get("floaterPosition");
    if (callable(fp)) fp = callWith(S, fp, {Value(obj)}).first();
    Table* p = fp.table();
    x = p ? p->get("x").numberOr(0) : obj->get("x").numberOr(0);
    y = p ? p->get("y").numberOr(0) : obj->get("y").numberOr(0);
}

// ---- timed orders ----

namespace {

Value setting(Table* event, Table* item, const char* key, const char* eventKey = nullptr) {
    Value v = item->get(key);
    return v.isNil() ? event->get(eventKey ? eventKey : key) : v;
}

Table* orderOf(Table* item) {
    return item ? item->get("order"_key).table() : nullptr;
}

double leftIn(Table* order) {
    return order ? order->call("numProductsLeft"_key).first().numberOr(0) : 0;
}

Table* resolved(State& S, Value v) {
    if (v.isString()) {
        Table* level = levelOf(S);
        v = level ? level->call("getObject", v).first() : Value();
    }
    return v.table();
}

Value entryName(Value entry) {
    return entry.isTable() ? entry.table()->rawgeti(1) : entry;
}

}  // namespace

void setUpTimedItem(State& S, Table* event, Table* item, double stepsPerOrder) {
    Table* target = objOf(item);
    if (!target) return;
    target->set("onWorkStart", installedHook(S, "timed_onWorkStart"));
    target->rawset("onWorkUpdate", Value());
    target->set("onWorkFinish", installedHook(S, "timed_onWorkFinish"));
    Value orders = setting(event, item, "numOrders", "numOrdersPerCustomer");
    item->set("numOrdersToDo", orders);
    item->set("numProductsPerOrder", setting(event, item, "numProductsPerOrder"));
    item->set("maxSlotCount", setting(event, item, "balloonSlotCount"));
    item->set("maxHorizontalSlotCount", setting(event, item, "horizontalBalloonSlotCount"));
    item->set("productPool", setting(event, item, "productPool"));
    target->set("orderMaxSlotCount", item->get("maxSlotCount"));
    target->set("orderMaxHorizontalSlotCount", item->get("maxHorizontalSlotCount"));
    double perOrder = stepsPerOrder > 0 ? stepsPerOrder : 1;
    target->set("numSteps", Value(orders.numberOr(1) * perOrder));
    item->set("order", target->call("createOrder").first());
}

Table* chooseCandidate(State& S, Table* event, std::vector<Table*> list) {
    if (event->get("doOrdersForEmptyCustomersFirst").truthy()) {
        std::vector<Table*> empty;
        for (Table* item : list)
            if (leftIn(orderOf(item)) == 0) empty.push_back(item);
        if (!empty.empty()) list = std::move(empty);
    }
    if (list.empty()) return nullptr;
    if (event->get("randomizeCustomerOrder").truthy()) {
        Table* shuffled = S.newTable();
        for (Table* item : list)
            shuffled->append(Value(item));
        engine::randomize(S, shuffled);
        return shuffled->rawgeti(1).table();
    }
    return list.front();
}

void drawOrder(State& S, Table* event, Table* item) {
    Table* order = orderOf(item);
    Table* target = objOf(item);
    if (!order || !target) return;
    Value possible = levelDescField(S, "possibleProducts");
    Table* pool = item->get("productPool").table();
    Table* valid = S.newTable();
    for (size_t i = 1; pool && i <= pool->length(); ++i) {
        Value entry = pool->rawgeti(static_cast<int64_t>(i));
        if (engine::contains(possible, entryName(entry))) valid->append(entry);
    }
    if (valid->length() == 0) S.error("No valid products to choose from found!");
    Table* names = order->call("productNames").first().table();
    std::map<std::string, double> counts;
    for (size_t i = 1; names && i <= names->length(); ++i)
        counts[S.toString(names->rawgeti(static_cast<int64_t>(i)))] += 1;
    double most = event->get("maxNumOrdersActive").numberOr(100);
    double listed = names ? static_cast<double>(names->length()) : 0;
    if (most <= listed) return;
    double n = item->get("numProductsPerOrder").numberOr(1);
    for (double k = 0; k < n; ++k) {
        engine::randomize(S, valid);
        for (size_t i = 1; i <= valid->length(); ++i) {
            Value entry = valid->rawgeti(static_cast<int64_t>(i));
            Value name = entryName(entry);
            Value cap = entry.isTable() ? entry.table()->rawgeti(2) : Value();
            double& count = counts[S.toString(name)];
            if (cap.isNumber() && count >= cap.number()) continue;
            count += 1;
            order->call("addProduct", name);
            break;
        }
    }
    item->set("numOrdersToDo", Value(item->get("numOrdersToDo").numberOr(0) - 1));
    target->call("updateOrderOverhead");
    tellItemHooks(S, event, item, "event_onProductsAddedToOrder", "onProductsAddedToOrder", {});
}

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
    if (Table* list = item->get("associatedObjects").table())
        for (size_t i = 1; i <= list->length(); ++i)
            call(resolved(S, list->rawgeti(static_cast<int64_t>(i))), name);
    call(event, eventName);
}

Values timedWorkStart(State& S, Table* event, Table* target, Table* task) {
    event->call("hideHintArrow");
    if (!event->get("started").truthy() || event->get("completed").truthy())
        return Values(Value(false));
    Value actor = actorOf(S, task);
    double duration = target->call("getWorkDurationWith", actor, S.str("work")).first().numberOr(0);
    task->set("duration", Value(duration));
    Table* worker = actor.table();
    if (duration <= 0 || !worker) return {};
    if (Value dir = target->get("workDirection"); !dir.isNil()) worker->set("direction", dir);
    auto or_ = [&](const char* key, Value dflt) {
        Value v = target->get(key);
        return v.isNil() ? dflt : v;
    };
    worker->call("playAnimation", or_("workAnimation", S.str("work")), or_("workCycles", Value(-1)),
                 or_("workFrameTime", Value(150)), or_("workWhenFinished", S.str("default")));
    return {};
}

double timedWorkFinish(State& S, Table* event, Table* target, Table* task, bool& emptied) {
    Table* item = target->get("item").table();
    if (!item) item = event->call("getItemForObject", Value(target)).first().table();
    Table* order = orderOf(item);
    if (!order) order = target->get("order").table();
    Value actor = actorOf(S, task);
    double before = leftIn(order);
    if (before > 0) {
        Table* level = levelOf(S);
        Value tray = level ? level->call("getTray", actor).first() : Value();
        order->call("deliver", item ? Value(item) : Value(), tray);
    }
    double after = leftIn(order);
    emptied = after == 0;
    target->call("updateOrderOverhead");
    if (emptied && event->get("onlyOneOrderAtATime").truthy())
        event->set("nextOrderAllowed", Value(true));
    if (Table* worker = actor.table()) hook(S, worker, "playDefaultAnimation", {});
    double delivered = before - after;
    double score = event->get("scorePerDelivery").numberOr(0) +
                   event->get("scorePerDeliveredProduct").numberOr(0) * delivered;
    Table* level = levelOf(S);
    if (score > 0 && level) {
        double x = 0, y = 0;
        floaterPointOf(S, target, x, y);
        Table* req = vm::tableOf(S, {{"id", "eventDone"},
                                     {"textId", "EVENT_SCORE_ONE_DONE"},
                                     {"x", x},
                                     {"y", y},
                                     {"bonusScore", score}});
        req->set("bonus", Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
        level->call("createFloater", Value(req));
        hook(S, level, "BM_eventScore", {Value(score)});
    }
    return delivered;
}

void countDelivery(State& S, Table* event, Value order, Value names, Value owner) {
    if (event->get("completed").truthy() || !owner.isTable()) return;
    Table* item = nullptr;
    eachItem(event, [&](Table* it) {
        if (it == owner.table()) item = it;
    });
    if (!item || !objOf(item)) return;
    Table* list = names.table();
    size_t n = list ? list->length() : 0;
    Table* o = order.table();
    if (n == 0 && !(o && leftIn(o) == 0)) return;
    event->call("onProductsDelivered", order, names, Value(item));
    for (size_t i = 0; i < n; ++i)
        event->call("stepDone", Value(item));
    bool all = event->get("completed").truthy() || event->get("won").truthy();
    eachItem(event, [&](Table* it) {
        if (all || it->get("done").truthy()) event->call("removeDecals", Value(it));
    });
    event->call("onProgress");
}

void removeTimedDecals(State& S, Table* event, Table* item, Args a) {
    baseCall(S, "Event", "removeDecals", a);
    Table* target = objOf(item);
    if (!target || !orderOf(item)) return;
    target->call("removeOverhead", Value(true));
    item->set("order", Value());
}

void setConsumeAnimation(State& S, Value names, Table* item, const char* fallback) {
    Table* list = names.table();
    Value first = list ? list->rawgeti(1) : Value();
    Value anim;
    Table* level = levelOf(S);
    Table* settings = level ? level->get("productSettings").table() : nullptr;
    if (settings && first.isString())
        if (Table* s = settings->get(first.str()).table()) anim = s->get("consumeAnimation");
    item->set("consumeAnimation", anim.isNil() ? S.str(fallback) : anim);
}

}  // namespace script::events
