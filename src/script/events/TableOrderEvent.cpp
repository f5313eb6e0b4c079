// script/events/TableOrderEvent: targets that stay in place receive orders drawn from a product
// pool at random intervals; orders never expire and add up until served. Every delivered
// product is a step; a target is done when every product of all its orders has arrived.
#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"
#include "script/events/EventOrders.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::baseCall;
using script::fill;
using script::events::eachItem;
using script::events::objOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs a countdown that hands out orders and passes the work and delivery callbacks for those
// orders to shared order helpers. init fixes the settings and the first countdown, onInitialized
// prepares the items from them, and onTick draws an order when the countdown runs out. Work on a
// target comes in through the two timed_ methods and deliveries through onDeliver, and the item's
// own hooks hear of both progress and completion. The state sits in the event's script table, so
// init has to run before the others.
constexpr const char* kClass = "TableOrderEvent";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a table order event");
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    baseCall(S, "Event", "init", a);
    fill(self, "scorePerDelivery", Value(0));
    fill(self, "scorePerDeliveredProduct", Value(0));
    fill(self, "randomizeCustomerOrder", Value(false));
    fill(self, "doOrdersForEmptyCustomersFirst", Value(false));
    fill(self, "timeBeforeFirstOrder", Value(0));
    fill(self, "minimumTimeBetweenOrders", Value(0));
    // Takes its value from the minimum, so it has to stay below that line: with only a minimum of
    // 2000 configured, both bounds are 2000 and the interval is fixed.
    fill(self, "maximumTimeBetweenOrders", self->get("minimumTimeBetweenOrders"_key));
    fill(self, "onlyOneOrderAtATime", Value(false));
    fill(self, "numProductsPerOrder", Value(1));
    fill(self, "numOrdersPerCustomer", Value(1));
    fill(self, "balloonSlotCount", Value(4));
    fill(self, "horizontalBalloonSlotCount", Value(2));
    fill(self, "maxNumOrdersActive", Value(100));
    // Copied once, after the defaults are in place; a later change to timeBeforeFirstOrder does
    // not move the running countdown.
    self->set("timeUntilNextOrder"_key, self->get("timeBeforeFirstOrder"_key));
    self->set("nextOrderAllowed"_key, Value(true));
    return {};
}

Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    baseCall(S, "Event", "onInitialized", a);
    // preserveItem is called for each item, even one that has no object; only items with an object
    // go on to the timed set-up.
    eachItem(self, [&](Table* item) {
        self->call("preserveItem"_key, Value(item));
        if (!objOf(item)) return;
        Value per = item->get("numProductsPerOrder"_key);
        // The item's own count wins over the event's. Only nil falls back, so an item with 3 keeps
        // 3 and an item with 0 keeps 0, while a value that is no number becomes 1 below.
        if (per.isNil()) per = self->get("numProductsPerOrder"_key);
        script::events::setUpTimedItem(S, self, item, per.numberOr(1));
    });
    return {};
}

// The shift clock running out does not stop the orders; only the event's end does.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (!self->get("started"_key).truthy() || self->get("completed"_key).truthy() ||
        self->get("won"_key).truthy())
        return {};
    // Returning before the subtraction freezes the countdown, so time spent blocked here does not
    // count towards the next order.
    if (!self->get("nextOrderAllowed"_key).truthy()) return {};
    double left = self->get("timeUntilNextOrder"_key).numberOr(0) - vm::arg(a, 1).numberOr(0);
    self->set("timeUntilNextOrder"_key, Value(left));
    // With the default first delay of 0, the first running tick already gets past this test, as 0
    // minus a step of 16 is -16.
    if (left > 0) return {};
    double lo = self->get("minimumTimeBetweenOrders"_key).numberOr(0);
    double hi = self->get("maximumTimeBetweenOrders"_key).numberOr(lo);
    // The new interval replaces the remainder instead of adding to it: at -50 with an interval of
    // 2000 the countdown restarts at 2000, not 1950. So a long tick draws one order at most, and a
    // turn without a candidate still costs a full interval.
    self->set("timeUntilNextOrder"_key, Value(engine::random(S, lo, hi)));
    if (self->get("onlyOneOrderAtATime"_key).truthy())
        self->set("nextOrderAllowed"_key, Value(false));
    // The predicate accepts every target, so this event adds no condition of its own to the
    // choice.
    if (Table* next = script::events::nextCandidate(S, self, [](Table*) { return true; }))
        script::events::drawOrder(S, self, next);
    return {};
}

Values workStart(State& S, Args a) {
    Table* self = selfOf(S, a, "timed_onWorkStart");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "timed_onWorkStart");
    // Without a target the answer is an explicit false, not an empty result.
    if (!target) return Values(Value(false));
    return script::events::timedWorkStart(S, self, target, task);
}

Values workFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "timed_onWorkFinish");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "timed_onWorkFinish");
    if (!target) return {};
    bool emptied = false;
    // The helper runs before the item is looked at, so the work is finished even for a target
    // without an item.
    double n = script::events::timedWorkFinish(S, self, target, task, emptied);
    Table* item = target->get("item"_key).table();
    // A count of 0 is still reported when emptied is set; only a finish that neither delivered nor
    // emptied anything stays silent.
    if (!item || (n <= 0 && !emptied)) return {};
    script::events::tellItemHooks(S, self, item, "event_onDeliveredProducts", "onDeliveredProducts",
                                  {Value(n)});
    return {};
}

// The item's hooks run before the base class handles the completion, and the base's result is
// returned. Without an item table only the base call happens.
Values onItemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "onItemDone");
    if (Table* item = vm::arg(a, 1).table())
        script::events::tellItemHooks(S, self, item, "event_onAllDelivered", "event_onAllDelivered",
                                      {});
    return baseCall(S, "Event", "onItemDone", a);
}

Values removeDecals(State& S, Args a) {
    Table* self = selfOf(S, a, "removeDecals");
    script::events::removeTimedDecals(S, self, vm::arg(a, 1).table(), a);
    return {};
}

Values onDeliver(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliver");
    script::events::countDelivery(S, self, vm::arg(a, 1), vm::arg(a, 2), vm::arg(a, 3));
    return {};
}

Values onProductsDelivered(State& S, Args a) {
    // Called only for its check of the receiver; the table itself is not needed here.
    selfOf(S, a, "onProductsDelivered");
    if (Table* item = vm::arg(a, 3).table())
        script::events::setConsumeAnimation(S, vm::arg(a, 2), item, "sit_eat");
    return {};
}

Values tableOrderEventModule(State& S, Args) {
    // The parent's module has to run first, because the next line derives from "Event" by name.
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "timed_onWorkStart", workStart);
    defineMethod(cls, "timed_onWorkFinish", workFinish);
    defineMethod(cls, "onItemDone", onItemDone);
    defineMethod(cls, "removeDecals", removeDecals);
    defineMethod(cls, "onDeliver", onDeliver);
    defineMethod(cls, "onProductsDelivered", onProductsDelivered);
    return {};
}

// Being at namespace scope, this object is constructed during static initialization, which ties
// the module name to the function that builds the class.
engine::CodeModule registration("script/events/TableOrderEvent", tableOrderEventModule);

}  // namespace
