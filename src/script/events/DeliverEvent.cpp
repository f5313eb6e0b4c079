// script/events/DeliverEvent: delivery targets that ask for products in an order balloon, one
// at a time after a random wait or all at once; the protagonist fetches them from the deliver
// buttons and works at the target, and what her tray holds of the order goes into it. Also the
// deliver button (a single-fire product source) and the plain target class.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/EventOrders.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::baseCall;
using script::callable;
using script::callWith;
using script::fill;
using script::has;
using script::levelOf;
using script::events::eachItem;
using script::events::eventHook;
using script::events::objOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "DeliverEvent";
constexpr double kMessagePause = 5000;  // ms between two bad-delivery lines of one target
constexpr double kMessageDuration = 2000;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a deliver event");
}

bool counting(Table* self) {
    return self->get("countItemsToFind"_key).truthy();
}

bool timed(Table* self) {
    return !self->get("allProductsAtOnce"_key).truthy();
}

bool running(Table* self) {
    return self->get("started"_key).truthy() && !self->get("completed"_key).truthy();
}

size_t lengthOf(Value list) {
    return list.isTable() ? list.table()->length() : 0;
}

double leftIn(Table* target) {
    Table* order = target->get("order"_key).table();
    return order ? order->call("numProductsLeft"_key).first().numberOr(0) : 0;
}

void showOverhead(State& S, Table* self, Table* target) {
    Value custom = self->get("customOverhead"_key);
    if (!custom.isNil())
        target->call("createOverhead"_key, custom);
    else
        target->call("updateOrderOverhead"_key);
}

// ---- configuration and set-up ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    baseCall(S, "Event", "init", a);
    fill(self, "countItemsToFind", Value(true));
    fill(self, "allProductsAtOnce", Value(false));
    fill(self, "maxItemsInOrderAtTheSameTime", Value(1));
    fill(self, "minTimeBetweenOrders", Value(5000));
    fill(self, "maxTimeBetweenOrders", Value(10000));
    fill(self, "doCreditsForItemDelivered", Value(true));
    fill(self, "useCustomersList", Value(false));
    fill(self, "randomCustomers", Value(true));
    fill(self, "randomProducts", Value(true));
    fill(self, "deliverProductSound", S.str("event_item_complete:sound"));
    self->set("totalItemsToFind", Value(0));
    self->set("remainingItemsToFind", Value(0));
    self->set("totalDeliverTargets", Value(0));
    self->set("customerIndex", Value(1));
    self->set("newCustomer", Value(true));
    self->set("matchingItemType", S.str("DeliverObject"));
    return {};
}

// The names of the list that the level can make, in list order, once per occurrence.
Values calculateProductsToOrder(State& S, Args a) {
    selfOf(S, a, "calculateProductsToOrder");
    Table* out = S.newTable();
    Table* list = vm::arg(a, 1).table();
    Value possible = script::levelDescField(S, "possibleProducts");
    for (size_t i = 1; list && i <= list->length(); ++i) {
        Value name = list->rawgeti(static_cast<int64_t>(i));
        if (engine::contains(possible, name)) out->append(name);
    }
    return Values(Value(out));
}

Values getNextOrderTime(State& S, Args a) {
    Table* self = selfOf(S, a, "getNextOrderTime");
    double lo = self->get("minTimeBetweenOrders"_key).numberOr(0);
    double hi = self->get("maxTimeBetweenOrders"_key).numberOr(lo);
    return Values(Value(engine::random(S, lo, hi)));
}

Values itemInitOrder(State& S, Args a) {
    Table* self = selfOf(S, a, "item_initOrder");
    Table* item = vm::arg(a, 1).table();
    Table* target = objOf(item);
    if (!target) return {};
    Table* pending = nullptr;
    if (timed(self)) {
        Value first = self->get("timeBeforeFirstOrder"_key);
        item->set("nextOrderTimer", first.isNil() ? self->call("getNextOrderTime").first() : first);
        pending = item->get("itemsToOrder").table();
        if (!pending) {
            pending = S.newTable();
            item->set("itemsToOrder", Value(pending));
        }
    }
    Table* products = S.newTable();
    if (Value own = target->get("acceptedProducts"); !own.isNil()) {
        products = own.table() ? own.table() : products;
    } else if (Table* buttons = self->get("deliverButtons").table()) {
        for (size_t i = 1; i <= buttons->length(); ++i) {
            Table* b = buttons->rawgeti(static_cast<int64_t>(i)).table();
            if (b) products->append(b->call("getIngredientNameForLogic").first());
        }
    }
    Table* order = target->get("order").table();
    double total = self->get("totalItemsToFind").numberOr(0);
    for (size_t i = 1; i <= products->length(); ++i) {
        Value name = products->rawgeti(static_cast<int64_t>(i));
        if (!name.isString() || name.str().empty()) continue;
        if (pending)
            pending->append(name);
        else if (order)
            order->call("addProduct", name);
        total += 1;
    }
    self->set("totalItemsToFind", Value(total));
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    baseCall(S, "Event", "onInitialized", a);
    Table* level = levelOf(S);
    Value buttons =
        level ? level->call("getSpritesByExactType", S.str("DeliverButton")).first() : Value();
    self->set("deliverButtons", buttons.isTable() ? buttons : Value(S.newTable()));
    Value onStart = script::events::installedHook(S, "deliver_onWorkStart");
    Value onFinish = script::events::installedHook(S, "deliver_onWorkFinish");
    Value slots = self->get("maxItemsInOrderBalloon");
    eachItem(self, [&](Table* item) {
        script::events::requireObject(S, item);
        Table* target = objOf(item);
        if (!target) return;
        item->set("nextOrderTimerActive", Value(true));
        if (!slots.isNil()) target->set("orderMaxSlotCount", slots);
        target->set("onWorkStart", onStart);
        target->rawset("onWorkUpdate", Value());
        target->set("onWorkFinish", onFinish);
        target->set("showMessageTimer", Value(0));
        target->set("preventOrderHints", Value(true));
        target->call("createOrder");
        target->set("clickable", Value(true));
        if (Value own = item->get("acceptedProducts"); !own.isNil())
            target->set("acceptedProducts", self->call("calculateProductsToOrder", own).first());
        self->call("item_initOrder", Value(item));
    });
    self->set("remainingItemsToFind", self->get("totalItemsToFind"));
    self->set("totalDeliverTargets", Value(static_cast<double>(lengthOf(self->get("items")))));
    return {};
}

Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    double n = self->call("getNumItemsTodoTotal").first().numberOr(0);
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge", Value(n > 1 ? n : 1), Value(true));
    return {};
}

Values getNumItemsTodoTotal(State& S, Args a) {
    Table* self = selfOf(S, a, "getNumItemsTodoTotal");
    return Values(counting(self) ? self->get("totalItemsToFind")
                                 : self->get("totalDeliverTargets"));
}

Values onStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onStart");
    baseCall(S, "Event", "onStart", a);
    eachItem(self, [&](Table* item) {
        if (Table* target = objOf(item)) showOverhead(S, self, target);
    });
    return {};
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double total = self->get("totalItemsToFind").numberOr(0);
    if (counting(self) && total > 0)
        return Values(Value((total - self->get("remainingItemsToFind").numberOr(0)) / total));
    double targets = self->get("totalDeliverTargets").numberOr(0);
    double done = self->get("itemsDone").numberOr(0);
    return Values(Value(done < targets ? done / targets : 1));
}

Values areAllItemsDone(State& S, Args a) {
    Table* self = selfOf(S, a, "areAllItemsDone");
    if (counting(self)) return Values(Value(self->get("remainingItemsToFind").numberOr(0) <= 0));
    return baseCall(S, "Event", "areAllItemsDone", a);
}

Values nothing(State&, Args) {
    return {};
}

Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    Values r = baseCall(S, "Event", "eventWon", a);
    eachItem(self, [&](Table* item) {
        if (Table* target = objOf(item)) target->set("clickable", Value(false));
    });
    return r;
}

// ---- asking for products ----

Values changeCustomer(State& S, Args a) {
    Table* self = selfOf(S, a, "changeCustomer");
    if (self->get("useCustomersList") != Value(true)) return {};
    eachItem(self, [&](Table* item) {
        Table* target = objOf(item);
        if (!target) return;
        Table* looks = target->get("eventCustomersList").table();
        engine::check(
            S, looks && looks->length() > 0,
            "A deliver target needs its eventCustomersList: " + S.toString(target->get("name")));
        double n = static_cast<double>(looks->length());
        if (self->get("randomCustomers").truthy())
            self->set("customerIndex", Value(engine::random(S, 1, n)));
        double index = self->get("customerIndex").numberOr(1);
        // Past the end of a list the looks start again from its first.
        double at = engine::floorMod(index - 1, n) + 1;
        if (Table* look = looks->rawgeti(static_cast<int64_t>(at)).table()) {
            target->set("defaultSection", look->get("defaultSection"));
            target->set("baseAnimation", look->get("baseAnimation"));
        }
        self->set("customerIndex", Value(index + 1));
    });
    return {};
}

Values onNewOrderStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onNewOrderStart");
    if (self->get("newCustomer").truthy()) self->call("changeCustomer");
    self->set("newCustomer", Value(false));
    return Values(script::events::createCutscene(S, "deliverOrderStart", Value()));
}

// The product the target asks for next goes into its order once the start cutscene has run.
void askForNext(State& S, Table* self, Table* item) {
    Value root = self->call("onNewOrderStart").first();
    Value ask = S.fn("DeliverEvent.askForNext", [self, item](State& S, Args) {
        Table* target = objOf(item);
        item->set("nextOrderTimer", self->call("getNextOrderTime").first());
        Table* pending = item->get("itemsToOrder").table();
        if (!target || !pending || pending->length() == 0) return Values();
        double n = static_cast<double>(pending->length());
        double at = self->get("randomProducts").truthy() ? engine::random(S, 1, n) : 1;
        Value product = engine::removeAt(pending, static_cast<int64_t>(at));
        if (Table* order = target->get("order").table()) order->call("addProduct", product);
        eventHook(S, self, "onNextOrder", {Value(item), product});
        showOverhead(S, self, target);
        return Values();
    });
    script::events::atEndOf(S, root, ask);
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (!running(self)) return {};
    double ms = vm::arg(a, 1).numberOr(0);
    bool isTimed = timed(self);
    double most = self->get("maxItemsInOrderAtTheSameTime"_key).numberOr(1);
    eachItem(self, [&](Table* item) {
        Table* target = objOf(item);
        if (!target) return;
        if (isTimed && item->get("nextOrderTimerActive"_key).truthy()) {
            double timer = item->get("nextOrderTimer"_key).numberOr(0);
            if (timer > 0 && lengthOf(item->get("itemsToOrder"_key)) > 0 && leftIn(target) < most) {
                timer -= ms;
                item->set("nextOrderTimer"_key, Value(timer));
                if (timer <= 0) askForNext(S, self, item);
            }
        }
        double quiet = target->get("showMessageTimer"_key).numberOr(0);
        if (quiet > 0) target->set("showMessageTimer"_key, Value(quiet - ms));
    });
    return {};
}

// ---- work at a target ----

Value trayOfTask(State& S, Table* task) {
    Table* level = levelOf(S);
    Value actor = script::actorOf(S, task);
    return level ? level->call("getTray", actor).first() : Value();
}

Values deliverOnWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "deliver_onWorkStart");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "deliver_onWorkStart");
    self->call("hideHintArrow");
    if (!target || !running(self)) return Values(Value(false));
    Value tray = trayOfTask(S, task);
    Table* order = target->get("order").table();
    double fits =
        tray.isTable() && order ? order->call("countItemsToDeliver", tray).first().numberOr(0) : 0;
    if (fits <= 0) {
        target->call("doWrongAnimation", Value(task));
        return {};
    }
    Value actor = script::actorOf(S, task);
    double duration = target->call("getWorkDurationWith", actor, S.str("work")).first().numberOr(0);
    task->set("duration", Value(duration));
    Table* worker = actor.table();
    if (duration <= 100 || !worker) return {};
    Value sound = target->get("workSoundId");
    if (sound.isString() && !sound.str().empty()) target->call("loopSample", sound);
    auto or_ = [&](const char* key, Value dflt) {
        Value v = target->get(key);
        return v.isNil() ? dflt : v;
    };
    worker->set("direction", or_("workDirection", S.str("up")));
    worker->call("playAnimation", or_("workAnimation", S.str("work")), or_("workCycles", Value(-1)),
                 or_("workFrameTime", Value(150)), or_("workWhenFinished", S.str("default")));
    return {};
}

Values deliverOnWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "deliver_onWorkFinish");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "deliver_onWorkFinish");
    Table* order = target ? target->get("order").table() : nullptr;
    if (!order) return {};
    Table* item = target->get("item").table();
    if (!item) item = self->call("getItemForObject", Value(target)).first().table();
    Value tray = trayOfTask(S, task);
    double before = leftIn(target);
    bool emptied = order->call("deliver", item ? Value(item) : Value(), tray).first().truthy();
    double after = leftIn(target);
    double delivered = before - after;

    bool custom = !self->get("customOverhead").isNil();
    if (after > 0) {
        if (!custom)
            target->call("updateOrderOverhead");
        else if (delivered > 0)
            target->call("removeOverhead");
    } else {
        target->call("removeOverhead");
    }
    target->call("stopLoopSample");

    Value pending = item ? item->get("itemsToOrder") : Value();
    if (delivered > 0) {
        target->call("playSample", self->get("deliverProductSound"));
        double total = after + static_cast<double>(lengthOf(pending));
        self->call("onDeliverProducts", Value(target), item ? Value(item) : Value(),
                   Value(delivered), Value(total), Value(emptied));
        if (self->get("doCreditsForItemDelivered").truthy())
            self->call("creditsForItemDelivered", item ? Value(item) : Value(), Value(delivered));
    } else if (target->get("showMessageTimer").numberOr(0) <= 0) {
        target->set("showMessageTimer", Value(kMessagePause));
        Table* products = tray.isTable() ? tray.table()->get("products").table() : nullptr;
        Value key = self->call("getMessageId", Value(target)).first();
        Table* worker = script::actorOf(S, task).table();
        if (products && products->length() > 0 && key.isString() && worker) {
            Table* msg = vm::tableOf(
                S,
                {{"class", "MessageTask"}, {"duration", kMessageDuration}, {"needsClick", false}});
            msg->set("textId", key);
            worker->call("addTaskAtFront", Value(msg));
        }
    }
    if (after <= 0 && lengthOf(pending) == 0 && item) self->call("onDeliverItemDone", Value(item));
    if (Table* worker = script::actorOf(S, task).table())
        script::hook(S, worker, "playDefaultAnimation", {});
    return {};
}

Values getMessageId(State& S, Args a) {
    selfOf(S, a, "getMessageId");
    Table* target = vm::arg(a, 1).table();
    Value id = target ? target->get("badDeliveryMsgId") : Value();
    return id.isNil() ? Values() : Values(id);
}

// A floater over the target with the score of the products just delivered.
Values creditsForItemDelivered(State& S, Args a) {
    Table* self = selfOf(S, a, "creditsForItemDelivered");
    Table* target = objOf(vm::arg(a, 1).table());
    double n = vm::arg(a, 2).numberOr(0);
    double score = self->get("scoreOneDone").numberOr(0) * n;
    Table* level = levelOf(S);
    if (score > 0 && level && target) {
        double x = 0, y = 0;
        script::events::floaterPointOf(S, target, x, y);
        x -= 0.5 * target->get("width").numberOr(0);
        y -= 0.7 * target->get("height").numberOr(0);
        Table* req = vm::tableOf(S, {{"id", "eventDone"},
                                     {"textId", "EVENT_SCORE_ONE_DONE"},
                                     {"x", x},
                                     {"y", y},
                                     {"bonusScore", score}});
        req->set("bonus", Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
        level->call("createFloater", Value(req));
    }
    script::hook(S, level, "BM_eventScore", {Value(score)});
    self->set("remainingItemsToFind", Value(self->get("remainingItemsToFind").numberOr(0) - n));
    self->call("onProgress");
    return {};
}

Values onDeliverItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliverItemDone");
    Table* item = vm::arg(a, 1).table();
    self->call("itemDone", Value(item));
    if (Table* target = objOf(item)) target->set("clickable", Value(false));
    return {};
}

// After a delivery the next product asked for brings new looks; the target plays its own
// cutscene for an emptied balloon or for the end of its list.
Values onDeliverProducts(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliverProducts");
    Value target = vm::arg(a, 1);
    self->set("newCustomer", Value(true));
    if (vm::arg(a, 4).numberOr(0) <= 0)
        self->call("createAnimationForObject", target, S.str("deliverAllDelivered"));
    else if (vm::arg(a, 5).truthy())
        self->call("createAnimationForObject", target, S.str("deliverOrderDelivered"));
    return {};
}

Values createAnimationForObject(State& S, Args a) {
    Table* self = selfOf(S, a, "createAnimationForObject");
    Value target = vm::arg(a, 1), id = vm::arg(a, 2);
    Table* ts = S.global("taskSystem").table();
    Table* desc = ts ? ts->hook("getAnimationDesc", id).first().table() : nullptr;
    if (!desc) return Values(Value(false));
    if (desc->get("name").isNil()) desc->set("name", id);
    self->call("createTaskTree", target, id, desc->get("tree"), desc->get("list"));
    return Values(Value(true));
}

// The top-level tasks of the cutscene, one after another in the target's own queue: nested
// groups are left out and no actor is resolved.
Values createTaskTree(State& S, Args a) {
    selfOf(S, a, "createTaskTree");
    Table* target = vm::arg(a, 1).table();
    Table* tree = vm::arg(a, 3).table();
    Table* list = vm::arg(a, 4).table();
    if (!target || !tree || !list) return {};
    for (size_t i = 1; i <= tree->length(); ++i) {
        Value entry = tree->rawgeti(static_cast<int64_t>(i));
        if (entry.isTable()) continue;
        Table* desc = list->index(entry).table();
        if (!desc) continue;
        Table* copy = engine::copy(S, Value(desc), engine::kAllLevels);
        if (copy->get("taskEnabled").isFalse()) continue;
        target->call("addTask", Value(copy));
    }
    return {};
}

// ---- the button and the target ----

Values buttonInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a deliver button");
    baseCall(S, "IngredientButton", "init", a);
    self->set("deactivateOnWorkFinish", Value(true));
    fill(self, "removeTrayHandler", Value(self));
    self->set("introductionTextId", S.str("none"));
    return {};
}

Values deliverEventModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    engine::runModule(S, "script/objects/IngredientButton");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    struct Entry {
        const char* name;
        vm::Values (*fn)(State&, Args);
    };
    static const Entry kMethods[] = {
        {"init", init},
        {"onInitialized", onInitialized},
        {"setupChallenge", setupChallenge},
        {"getNumItemsTodoTotal", getNumItemsTodoTotal},
        {"onStart", onStart},
        {"getProgress", getProgress},
        {"areAllItemsDone", areAllItemsDone},
        {"scoreItemDone", nothing},
        {"eventWon", eventWon},
        {"onTick", onTick},
        {"calculateProductsToOrder", calculateProductsToOrder},
        {"item_initOrder", itemInitOrder},
        {"getNextOrderTime", getNextOrderTime},
        {"deliver_onWorkStart", deliverOnWorkStart},
        {"deliver_onWorkFinish", deliverOnWorkFinish},
        {"creditsForItemDelivered", creditsForItemDelivered},
        {"onDeliverItemDone", onDeliverItemDone},
        {"getMessageId", getMessageId},
        {"onNewOrderStart", onNewOrderStart},
        {"changeCustomer", changeCustomer},
        {"onDeliverProducts", onDeliverProducts},
        {"createAnimationForObject", createAnimationForObject},
        {"createTaskTree", createTaskTree},
    };
    for (const Entry& m : kMethods)
        defineMethod(cls, m.name, m.fn);
    Table* button = engine::deriveScriptClass(S, "DeliverButton", "IngredientButton");
    defineMethod(button, "init", buttonInit);
    engine::deriveScriptClass(S, "DeliverObject", "Object");
    return {};
}

engine::CodeModule registration("script/events/DeliverEvent", deliverEventModule);

}  // namespace
