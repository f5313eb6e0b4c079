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

// Runs an event in which targets order products and the protagonist brings them on her tray.
// onInitialized gives the targets an order object, the work hooks and their product list;
// item_initOrder puts the products either straight into the order or into a per-item waiting list.
// onTick then counts down each item's timer and moves one waiting product at a time into the
// order. The work hooks compare the tray with the order, and a delivery runs through
// onDeliverProducts, creditsForItemDelivered and onDeliverItemDone into the base event's itemDone.
// Totals live on the event, timers and waiting lists on the item, the order on the target.
constexpr const char* kClass = "DeliverEvent";
// Written into the target's showMessageTimer after a failed delivery and counted down in onTick;
// until it has run out, further failed deliveries bring no message.
constexpr double kMessagePause = 5000;  // ms between two bad-delivery lines of one target
constexpr double kMessageDuration = 2000;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a deliver event");
}

// Chooses the unit of the whole event: with countItemsToFind set, goal, progress and the win are
// counted in products, otherwise in targets.
bool counting(Table* self) {
    return self->get("countItemsToFind"_key).truthy();
}

// Timed orders use the item's itemsToOrder list and nextOrderTimer; otherwise the products are in
// the target's order from the start and onTick asks for nothing.
bool timed(Table* self) {
    return !self->get("allProductsAtOnce"_key).truthy();
}

// started is set by the base onStart and completed by the base eventWon or eventLost, so ticks and
// work do nothing before the opening cutscene has ended or after the result.
bool running(Table* self) {
    return self->get("started"_key).truthy() && !self->get("completed"_key).truthy();
}

// A missing list counts as empty, so callers can pass an unset field such as itemsToOrder of an
// event that is not timed.
size_t lengthOf(Value list) {
    return list.isTable() ? list.table()->length() : 0;
}

// Products still open in the balloon, without those waiting in itemsToOrder. A target with no
// order has 0 left.
double leftIn(Table* target) {
    Table* order = target->get("order"_key).table();
    return order ? order->call("numProductsLeft"_key).first().numberOr(0) : 0;
}

// A customOverhead on the event replaces the order balloon for its targets; deliver_onWorkFinish
// makes the same distinction when it refreshes or removes it.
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
    // The counters start from zero because item_initOrder adds to totalItemsToFind item by item.
    self->set("totalItemsToFind"_key, Value(0));
    self->set("remainingItemsToFind"_key, Value(0));
    self->set("totalDeliverTargets"_key, Value(0));
    self->set("customerIndex"_key, Value(1));
    // Set from the start so that the first order already passes through changeCustomer.
    self->set("newCustomer"_key, Value(true));
    // The base onInitialized adds the level's sprites of this type as items when the level's own
    // list does not name them.
    self->set("matchingItemType"_key, S.str("DeliverObject"));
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
        // A name given twice in the list is ordered twice; a name outside the level's
        // possibleProducts is dropped, as no such product could be delivered.
        if (engine::contains(possible, name)) out->append(name);
    }
    return Values(Value(out));
}

Values getNextOrderTime(State& S, Args a) {
    Table* self = selfOf(S, a, "getNextOrderTime");
    double lo = self->get("minTimeBetweenOrders"_key).numberOr(0);
    // Without an upper bound the range shrinks to the lower one, which makes the wait fixed.
    double hi = self->get("maxTimeBetweenOrders"_key).numberOr(lo);
    return Values(Value(engine::random(S, lo, hi)));
}

// Called once per item from onInitialized, after the target has its order and its
// acceptedProducts. Each usable name goes to one destination, the waiting list or the order, and
// adds one to totalItemsToFind: two targets with three products each give a total of 6.
Values itemInitOrder(State& S, Args a) {
    Table* self = selfOf(S, a, "item_initOrder");
    Table* item = vm::arg(a, 1).table();
    Table* target = objOf(item);
    if (!target) return {};
    Table* pending = nullptr;
    if (timed(self)) {
        // timeBeforeFirstOrder replaces the random wait for the first product; later waits come
        // from getNextOrderTime.
        Value first = self->get("timeBeforeFirstOrder"_key);
        item->set("nextOrderTimer"_key,
                  first.isNil() ? self->call("getNextOrderTime"_key).first() : first);
        pending = item->get("itemsToOrder"_key).table();
        if (!pending) {
            pending = S.newTable();
            item->set("itemsToOrder"_key, Value(pending));
        }
    }
    Table* products = S.newTable();
    // The target's own acceptedProducts win over the level's deliver buttons. A value that is set
    // but is no table leaves the target with no products instead of falling back on the buttons.
    if (Value own = target->get("acceptedProducts"_key); !own.isNil()) {
        products = own.table() ? own.table() : products;
    } else if (Table* buttons = self->get("deliverButtons"_key).table()) {
        for (size_t i = 1; i <= buttons->length(); ++i) {
            Table* b = buttons->rawgeti(static_cast<int64_t>(i)).table();
            // Without a list of its own, a target wants one of each product that the level's
            // deliver buttons offer.
            if (b) products->append(b->call("getIngredientNameForLogic"_key).first());
        }
    }
    Table* order = target->get("order"_key).table();
    double total = self->get("totalItemsToFind"_key).numberOr(0);
    for (size_t i = 1; i <= products->length(); ++i) {
        Value name = products->rawgeti(static_cast<int64_t>(i));
        // Skipped names are not counted either; counted, they would keep remainingItemsToFind
        // above zero for good.
        if (!name.isString() || name.str().empty()) continue;
        if (pending)
            pending->append(name);
        else if (order)
            order->call("addProduct"_key, name);
        total += 1;
    }
    self->set("totalItemsToFind"_key, Value(total));
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    // The base call comes first: it collects the matching sprites and turns item names into
    // objects, which the loop below depends on.
    baseCall(S, "Event", "onInitialized", a);
    Table* level = levelOf(S);
    Value buttons =
        level ? level->call("getSpritesByExactType"_key, S.str("DeliverButton")).first() : Value();
    // Stored before the loop, since item_initOrder reads the buttons for targets without their own
    // product list.
    self->set("deliverButtons"_key, buttons.isTable() ? buttons : Value(S.newTable()));
    Value onStart = script::events::installedHook(S, "deliver_onWorkStart");
    Value onFinish = script::events::installedHook(S, "deliver_onWorkFinish");
    Value slots = self->get("maxItemsInOrderBalloon"_key);
    eachItem(self, [&](Table* item) {
        script::events::requireObject(S, item);
        Table* target = objOf(item);
        if (!target) return;
        item->set("nextOrderTimerActive"_key, Value(true));
        if (!slots.isNil()) target->set("orderMaxSlotCount"_key, slots);
        // The hooks go onto the target before the base event shows its items, so preserveItem
        // saves these as the object's own and restoreItem puts them back.
        target->set("onWorkStart"_key, onStart);
        target->rawset("onWorkUpdate"_key, Value());
        target->set("onWorkFinish"_key, onFinish);
        target->set("showMessageTimer"_key, Value(0));
        target->set("preventOrderHints"_key, Value(true));
        // The order has to exist before item_initOrder, which adds products to it when nothing is
        // timed.
        target->call("createOrder"_key);
        target->set("clickable"_key, Value(true));
        // The item's wish list is filtered by what the level can make and stored on the target,
        // where item_initOrder looks for it.
        if (Value own = item->get("acceptedProducts"_key); !own.isNil())
            target->set("acceptedProducts"_key,
                        self->call("calculateProductsToOrder"_key, own).first());
        self->call("item_initOrder"_key, Value(item));
    });
    // Copied after the loop, when the items have added their products; from here on
    // creditsForItemDelivered lowers it.
    self->set("remainingItemsToFind"_key, self->get("totalItemsToFind"_key));
    self->set("totalDeliverTargets"_key,
              Value(static_cast<double>(lengthOf(self->get("items"_key)))));
    return {};
}

// Unlike the base version this takes its size from getNumItemsTodoTotal, so the challenge is
// measured in products or targets. An empty event is still announced with a goal of 1.
Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    double n = self->call("getNumItemsTodoTotal"_key).first().numberOr(0);
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key, Value(n > 1 ? n : 1), Value(true));
    return {};
}

Values getNumItemsTodoTotal(State& S, Args a) {
    Table* self = selfOf(S, a, "getNumItemsTodoTotal");
    return Values(counting(self) ? self->get("totalItemsToFind"_key)
                                 : self->get("totalDeliverTargets"_key));
}

// The overheads come after the base onStart, which replaces item names that are still unresolved
// by their objects and shows the items.
Values onStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onStart");
    baseCall(S, "Event", "onStart", a);
    eachItem(self, [&](Table* item) {
        if (Table* target = objOf(item)) showOverhead(S, self, target);
    });
    return {};
}

// Counting products, 10 in total with 4 remaining give (10 - 4) / 10 = 0.6. Otherwise it is
// finished targets over all targets.
Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double total = self->get("totalItemsToFind"_key).numberOr(0);
    if (counting(self) && total > 0)
        return Values(Value((total - self->get("remainingItemsToFind"_key).numberOr(0)) / total));
    double targets = self->get("totalDeliverTargets"_key).numberOr(0);
    double done = self->get("itemsDone"_key).numberOr(0);
    // With no targets the comparison fails and the answer is 1, which also avoids a division by
    // zero.
    return Values(Value(done < targets ? done / targets : 1));
}

Values areAllItemsDone(State& S, Args a) {
    Table* self = selfOf(S, a, "areAllItemsDone");
    // remainingItemsToFind can drop by several at once, so the test is for zero or less. Counting
    // targets, the base compares itemsDone with getNumItemsTodoTotal.
    if (counting(self))
        return Values(Value(self->get("remainingItemsToFind"_key).numberOr(0) <= 0));
    return baseCall(S, "Event", "areAllItemsDone", a);
}

// Takes the place of the base scoreItemDone, which itemDone calls: the score is given per
// delivered product in creditsForItemDelivered, and the base version would add scoreOneDone once
// more per target.
Values nothing(State&, Args) {
    return {};
}

Values eventWon(State& S, Args a) {
    Table* self = selfOf(S, a, "eventWon");
    // The base call restores the items and with them the saved clickable flag, so the targets are
    // switched off afterwards. The cutscene it returns is passed on.
    Values r = baseCall(S, "Event", "eventWon", a);
    eachItem(self, [&](Table* item) {
        if (Table* target = objOf(item)) target->set("clickable"_key, Value(false));
    });
    return r;
}

// ---- asking for products ----

Values changeCustomer(State& S, Args a) {
    Table* self = selfOf(S, a, "changeCustomer");
    // Needs exactly true; other truthy values leave the looks as they are.
    if (self->get("useCustomersList"_key) != Value(true)) return {};
    eachItem(self, [&](Table* item) {
        Table* target = objOf(item);
        if (!target) return;
        Table* looks = target->get("eventCustomersList"_key).table();
        engine::check(S, looks && looks->length() > 0,
                      "A deliver target needs its eventCustomersList: " +
                          S.toString(target->get("name"_key)));
        double n = static_cast<double>(looks->length());
        if (self->get("randomCustomers"_key).truthy())
            self->set("customerIndex"_key, Value(engine::random(S, 1, n)));
        double index = self->get("customerIndex"_key).numberOr(1);
        // Past the end of a list the looks start again from its first.
        double at = engine::floorMod(index - 1, n) + 1;
        if (Table* look = looks->rawgeti(static_cast<int64_t>(at)).table()) {
            target->set("defaultSection"_key, look->get("defaultSection"_key));
            target->set("baseAnimation"_key, look->get("baseAnimation"_key));
        }
        // Stored without wrapping, since the next read wraps it: with 3 looks, index 4 gives
        // floorMod(3, 3) + 1 = 1, also when the next target's list has another length.
        self->set("customerIndex"_key, Value(index + 1));
    });
    return {};
}

// newCustomer is set again by onDeliverProducts, so the looks change for the first order after a
// delivery and stay the same for orders that follow with no delivery between.
Values onNewOrderStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onNewOrderStart");
    if (self->get("newCustomer"_key).truthy()) self->call("changeCustomer"_key);
    self->set("newCustomer"_key, Value(false));
    return Values(script::events::createCutscene(S, "deliverOrderStart", Value()));
}

// The product the target asks for next goes into its order once the start cutscene has run.
void askForNext(State& S, Table* self, Table* item) {
    Value root = self->call("onNewOrderStart"_key).first();
    Value ask = S.fn("DeliverEvent.askForNext", [self, item](State& S, Args) {
        Table* target = objOf(item);
        // The timer was left at zero or below by onTick, which stops the count, so no second
        // request can start during the cutscene. Setting it here starts the wait for the following
        // product.
        item->set("nextOrderTimer"_key, self->call("getNextOrderTime"_key).first());
        Table* pending = item->get("itemsToOrder"_key).table();
        if (!target || !pending || pending->length() == 0) return Values();
        double n = static_cast<double>(pending->length());
        double at = self->get("randomProducts"_key).truthy() ? engine::random(S, 1, n) : 1;
        // Taken out of the waiting list as it enters the order, so a product is counted in one of
        // the two and deliver_onWorkFinish can add them up.
        Value product = engine::removeAt(pending, static_cast<int64_t>(at));
        if (Table* order = target->get("order"_key).table()) order->call("addProduct"_key, product);
        eventHook(S, self, "onNextOrder", {Value(item), product});
        showOverhead(S, self, target);
        return Values();
    });
    script::events::atEndOf(S, root, ask);
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    // Timers stand still until the event has started and after it is completed.
    if (!running(self)) return {};
    double ms = vm::arg(a, 1).numberOr(0);
    bool isTimed = timed(self);
    double most = self->get("maxItemsInOrderAtTheSameTime"_key).numberOr(1);
    eachItem(self, [&](Table* item) {
        Table* target = objOf(item);
        if (!target) return;
        if (isTimed && item->get("nextOrderTimerActive"_key).truthy()) {
            double timer = item->get("nextOrderTimer"_key).numberOr(0);
            // The wait runs only while something is left to ask for and the balloon has room. With
            // the default limit of 1 it pauses until the open product has been delivered.
            if (timer > 0 && lengthOf(item->get("itemsToOrder"_key)) > 0 &&
                leftIn(target) < most) {
                timer -= ms;
                item->set("nextOrderTimer"_key, Value(timer));
                // A timer of 20 and a tick of 33 leave -13: the request starts now, and the
                // negative value keeps later ticks from starting it again.
                if (timer <= 0) askForNext(S, self, item);
            }
        }
        // Runs for untimed orders too, as the pause between bad-delivery messages does not depend
        // on how products are asked for.
        double quiet = target->get("showMessageTimer"_key).numberOr(0);
        if (quiet > 0) target->set("showMessageTimer"_key, Value(quiet - ms));
    });
    return {};
}

// ---- work at a target ----

Value trayOfTask(State& S, Table* task) {
    // The tray is looked up for the task's actor, so the worker who came to the target is the one
    // whose products count.
    Table* level = levelOf(S);
    Value actor = script::actorOf(S, task);
    return level ? level->call("getTray"_key, actor).first() : Value();
}

// Decides before the work whether the tray holds anything for this order. If so, it sets the
// task's duration and starts the worker's animation and the target's sound; the products change
// hands in deliver_onWorkFinish.
Values deliverOnWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "deliver_onWorkStart");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "deliver_onWorkStart");
    self->call("hideHintArrow"_key);
    // A target that is clicked before the start or after the end answers false instead of working.
    if (!target || !running(self)) return Values(Value(false));
    Value tray = trayOfTask(S, task);
    Table* order = target->get("order"_key).table();
    double fits = tray.isTable() && order
                      ? order->call("countItemsToDeliver"_key, tray).first().numberOr(0)
                      : 0;
    // Nothing on the tray fits: the wrong animation is played and the task keeps its own duration.
    // deliver_onWorkFinish then sees no difference in the order and may show the message.
    if (fits <= 0) {
        target->call("doWrongAnimation"_key, Value(task));
        return {};
    }
    Value actor = script::actorOf(S, task);
    double duration =
        target->call("getWorkDurationWith"_key, actor, S.str("work")).first().numberOr(0);
    task->set("duration"_key, Value(duration));
    Table* worker = actor.table();
    // For work of 100 ms or less the sound and the animation are left out; the duration has been
    // set by then.
    if (duration <= 100 || !worker) return {};
    Value sound = target->get("workSoundId"_key);
    if (sound.isString() && !sound.str().empty()) target->call("loopSample"_key, sound);
    // Lets a target replace single animation settings; a field that is nil takes the default,
    // while false or 0 counts as a setting.
    auto or_ = [&](const char* key, Value dflt) {
        Value v = target->get(key);
        return v.isNil() ? dflt : v;
    };
    worker->set("direction"_key, or_("workDirection", S.str("up")));
    worker->call("playAnimation"_key, or_("workAnimation", S.str("work")),
                 or_("workCycles", Value(-1)), or_("workFrameTime", Value(150)),
                 or_("workWhenFinished", S.str("default")));
    return {};
}

// Measures a delivery by the products left before and after order.deliver: 3 before and 1 after
// make 2 delivered. It then updates the overhead, reports and scores the delivery, and closes the
// item once neither the balloon nor the waiting list holds anything.
Values deliverOnWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "deliver_onWorkFinish");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "deliver_onWorkFinish");
    Table* order = target ? target->get("order"_key).table() : nullptr;
    if (!order) return {};
    // preserveItem links the object to its item when the item is shown; the search covers a target
    // without that link.
    Table* item = target->get("item"_key).table();
    if (!item) item = self->call("getItemForObject"_key, Value(target)).first().table();
    Value tray = trayOfTask(S, task);
    // Has to be read before deliver runs, as the number delivered is known only from the
    // difference.
    double before = leftIn(target);
    bool emptied = order->call("deliver"_key, item ? Value(item) : Value(), tray).first().truthy();
    double after = leftIn(target);
    double delivered = before - after;

    bool custom = !self->get("customOverhead"_key).isNil();
    // While products remain, the balloon is redrawn, but a custom overhead is taken away at the
    // first successful delivery. With nothing left either kind is removed.
    if (after > 0) {
        if (!custom)
            target->call("updateOrderOverhead"_key);
        else if (delivered > 0)
            target->call("removeOverhead"_key);
    } else {
        target->call("removeOverhead"_key);
    }
    target->call("stopLoopSample"_key);

    Value pending = item ? item->get("itemsToOrder"_key) : Value();
    if (delivered > 0) {
        target->call("playSample"_key, self->get("deliverProductSound"_key));
        // Counts the products still waiting to be asked for as well, so onDeliverProducts can tell
        // an empty balloon from the end of the list: 0 in the balloon and 2 waiting give 2.
        double total = after + static_cast<double>(lengthOf(pending));
        self->call("onDeliverProducts"_key, Value(target), item ? Value(item) : Value(),
                   Value(delivered), Value(total), Value(emptied));
        // The credits come before onDeliverItemDone because they lower remainingItemsToFind, which
        // areAllItemsDone reads when the item is closed.
        if (self->get("doCreditsForItemDelivered"_key).truthy())
            self->call("creditsForItemDelivered"_key, item ? Value(item) : Value(),
                       Value(delivered));
    } else if (target->get("showMessageTimer"_key).numberOr(0) <= 0) {
        // The pause starts even if no message follows, for instance because the tray is empty or
        // the target has no message id.
        target->set("showMessageTimer"_key, Value(kMessagePause));
        Table* products = tray.isTable() ? tray.table()->get("products"_key).table() : nullptr;
        Value key = self->call("getMessageId"_key, Value(target)).first();
        Table* worker = script::actorOf(S, task).table();
        if (products && products->length() > 0 && key.isString() && worker) {
            Table* msg = vm::tableOf(
                S,
                {{"class", "MessageTask"}, {"duration", kMessageDuration}, {"needsClick", false}});
            msg->set("textId"_key, key);
            // Put at the front of the worker's queue, so the line comes before whatever she was
            // going to do next.
            worker->call("addTaskAtFront"_key, Value(msg));
        }
    }
    // An empty balloon is not enough in a timed event: with products still waiting, the target
    // stays open for its next order.
    if (after <= 0 && lengthOf(pending) == 0 && item)
        self->call("onDeliverItemDone"_key, Value(item));
    if (Table* worker = script::actorOf(S, task).table())
        script::hook(S, worker, "playDefaultAnimation", {});
    return {};
}

Values getMessageId(State& S, Args a) {
    selfOf(S, a, "getMessageId");
    Table* target = vm::arg(a, 1).table();
    Value id = target ? target->get("badDeliveryMsgId"_key) : Value();
    return id.isNil() ? Values() : Values(id);
}

// A floater over the target with the score of the products just delivered.
Values creditsForItemDelivered(State& S, Args a) {
    Table* self = selfOf(S, a, "creditsForItemDelivered");
    Table* target = objOf(vm::arg(a, 1).table());
    double n = vm::arg(a, 2).numberOr(0);
    // The score grows with the number delivered: scoreOneDone of 50 and 2 products give 100 in a
    // single floater.
    double score = self->get("scoreOneDone"_key).numberOr(0) * n;
    Table* level = levelOf(S);
    if (score > 0 && level && target) {
        double x = 0, y = 0;
        script::events::floaterPointOf(S, target, x, y);
        x -= 0.5 * target->get("width"_key).numberOr(0);
        y -= 0.7 * target->get("height"_key).numberOr(0);
        Table* req = vm::tableOf(S, {{"id", "eventDone"},
                                     {"textId", "EVENT_SCORE_ONE_DONE"},
                                     {"x", x},
                                     {"y", y},
                                     {"bonusScore", score}});
        req->set("bonus"_key, Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
        level->call("createFloater"_key, Value(req));
    }
    script::hook(S, level, "BM_eventScore", {Value(score)});
    // The count goes down even when there is no score to show, and before onProgress, which reads
    // it through getProgress.
    self->set("remainingItemsToFind"_key,
              Value(self->get("remainingItemsToFind"_key).numberOr(0) - n));
    self->call("onProgress"_key);
    return {};
}

Values onDeliverItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliverItemDone");
    Table* item = vm::arg(a, 1).table();
    self->call("itemDone"_key, Value(item));
    // Must follow itemDone, whose restoreItem gives the object its saved clickable flag back.
    if (Table* target = objOf(item)) target->set("clickable"_key, Value(false));
    return {};
}

// After a delivery the next product asked for brings new looks; the target plays its own
// cutscene for an emptied balloon or for the end of its list.
Values onDeliverProducts(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliverProducts");
    Value target = vm::arg(a, 1);
    self->set("newCustomer"_key, Value(true));
    // Argument 4 is the total still to come, argument 5 whether the order reported itself emptied.
    // The end of the list is tested first, so the last delivery plays one cutscene and not both.
    if (vm::arg(a, 4).numberOr(0) <= 0)
        self->call("createAnimationForObject"_key, target, S.str("deliverAllDelivered"));
    else if (vm::arg(a, 5).truthy())
        self->call("createAnimationForObject"_key, target, S.str("deliverOrderDelivered"));
    return {};
}

Values createAnimationForObject(State& S, Args a) {
    Table* self = selfOf(S, a, "createAnimationForObject");
    Value target = vm::arg(a, 1), id = vm::arg(a, 2);
    Table* ts = S.global("taskSystem"_key).table();
    // An id for which the task system has no description gives false, so the two delivery
    // cutscenes are optional.
    Table* desc = ts ? ts->hook("getAnimationDesc"_key, id).first().table() : nullptr;
    if (!desc) return Values(Value(false));
    if (desc->get("name"_key).isNil()) desc->set("name"_key, id);
    self->call("createTaskTree"_key, target, id, desc->get("tree"_key), desc->get("list"_key));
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
        // A deep copy, because the description can be used again by the next delivery and must not
        // take on the state of a queued task.
        Table* copy = engine::copy(S, Value(desc), engine::kAllLevels);
        if (copy->get("taskEnabled"_key).isFalse()) continue;
        target->call("addTask"_key, Value(copy));
    }
    return {};
}

// ---- the button and the target ----

Values buttonInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a deliver button");
    baseCall(S, "IngredientButton", "init", a);
    self->set("deactivateOnWorkFinish"_key, Value(true));
    // Offers the button itself as the handler for taking its product off the tray again.
    fill(self, "removeTrayHandler", Value(self));
    self->set("introductionTextId"_key, S.str("none"));
    return {};
}

Values deliverEventModule(State& S, Args) {
    // The base classes have to be in place before classes are derived from them, so their modules
    // are run first.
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
    // Adds no methods; the separate class name is what matchingItemType searches the level for.
    engine::deriveScriptClass(S, "DeliverObject", "Object");
    return {};
}

// Registers the module under its path while static objects are constructed; the class itself is
// made when the module is run.
engine::CodeModule registration("script/events/DeliverEvent", deliverEventModule);

}  // namespace
