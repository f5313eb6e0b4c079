// script/events/ServeVeskEvent: hidden targets pop up one at a time with an order drawn from a
// product pool, wait a while to be served and pop down again; an order that times out is lost
// with its products. Every delivered product is a step of its target.
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventOrders.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::baseCall;
using script::fill;
using script::levelOf;
using script::events::eachItem;
using script::events::objOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "ServeVeskEvent";
constexpr double kPopFrameTime = 100;
// Pause between the end of the serving work and the start of the pop-down animation.
constexpr double kPopDownDelay = 200;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a serve event");
}

// Builds the rise, or the same animation reversed for the way down. The wait flag makes the queue
// stay on this task until it has played, so the steps queued behind it come after the movement.
Table* popAnimation(State& S, bool backwards) {
    Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"},
                               {"animation", "pop_up"},
                               {"cycles", 1},
                               {"frameTime", kPopFrameTime},
                               {"whenFinished", "stay"},
                               {"wait", true}});
    if (backwards) t->set("reversed"_key, Value(true));
    return t;
}

// Wraps a function as a task, so that it runs when the target's queue reaches it and not at once.
Table* callTask(State& S, Value fn) {
    Table* t = vm::tableOf(S, {{"class", "CallTask"}});
    t->set("func"_key, fn);
    return t;
}

// Appends the tasks in the order listed, which is the order the sequences below rely on.
void queue(Table* target, std::initializer_list<Table*> tasks) {
    for (Table* t : tasks)
        target->call("addTask"_key, Value(t));
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    baseCall(S, "Event", "init", a);
    fill(self, "scorePerDelivery", Value(0));
    fill(self, "scorePerDeliveredProduct", Value(0));
    fill(self, "randomizeCustomerOrder", Value(false));
    fill(self, "doOrdersForEmptyCustomersFirst", Value(false));
    fill(self, "timeBeforeFirstPopup", Value(0));
    fill(self, "minimumTimeBetweenPopup", Value(0));
    // Must follow the line above, since it takes the minimum as default. An event that sets just
    // the minimum gets a fixed gap between pop-ups.
    fill(self, "maximumTimeBetweenPopup", self->get("minimumTimeBetweenPopup"_key));
    fill(self, "mouseShowTime", Value(5000));
    fill(self, "onlyOneOrderAtATime", Value(false));
    fill(self, "numProductsPerOrder", Value(1));
    fill(self, "numOrdersPerCustomer", Value(1));
    fill(self, "balloonSlotCount", Value(4));
    fill(self, "horizontalBalloonSlotCount", Value(2));
    fill(self, "maxNumOrdersActive", Value(100));
    // Set outright and not as a default, so the targets start hidden whatever the event's data
    // says.
    self->set("showItemsOnStart"_key, Value(false));
    self->set("timeUntilNextPopup"_key, self->get("timeBeforeFirstPopup"_key));
    // The gate for onTick(). With onlyOneOrderAtATime it closes at a pop-up, and the steps that
    // take a lost or partly served target away open it again.
    self->set("nextOrderAllowed"_key, Value(true));
    return {};
}

// Each item is preserved, while the timed-work setup and the hiding need an object and skip items
// that have none. hideMouse() puts all targets into the same starting state: down, unclickable and
// with an empty order.
Values onInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onInitialized");
    baseCall(S, "Event", "onInitialized", a);
    eachItem(self, [&](Table* item) {
        self->call("preserveItem"_key, Value(item));
        if (!objOf(item)) return;
        script::events::setUpTimedItem(S, self, item, 1);
        self->call("hideMouse"_key, Value(item));
    });
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (!self->get("started"_key).truthy() || self->get("completed"_key).truthy() ||
        self->get("won"_key).truthy())
        return {};
    Table* level = levelOf(S);
    // No new target comes up once the shift's time has run out; those already up finish their own
    // queues.
    if (level && level->get("elapsedTimeFraction"_key).numberOr(0) >= 1) return {};
    // Returning before the countdown means the time to the next pop-up stands still while the gate
    // is closed.
    if (!self->get("nextOrderAllowed"_key).truthy()) return {};
    double left = self->get("timeUntilNextPopup"_key).numberOr(0) - vm::arg(a, 1).numberOr(0);
    self->set("timeUntilNextPopup"_key, Value(left));
    if (left > 0) return {};
    double lo = self->get("minimumTimeBetweenPopup"_key).numberOr(0);
    double hi = self->get("maximumTimeBetweenPopup"_key).numberOr(lo);
    // The new gap replaces the countdown, so time overshot is dropped: with 50 ms left and a tick
    // of 80 ms, the -30 is not carried over. It is also set before a target is sought, so when
    // none is free the next try comes a whole gap later.
    self->set("timeUntilNextPopup"_key, Value(engine::random(S, lo, hi)));
    if (self->get("onlyOneOrderAtATime"_key).truthy())
        self->set("nextOrderAllowed"_key, Value(false));
    // A target still up, or still on its way down, is not popped up again.
    Table* next = script::events::nextCandidate(S, self, [](Table* item) {
        Table* t = objOf(item);
        return !t->get("showing"_key).truthy() && !t->get("visible"_key).truthy();
    });
    if (next) self->call("showMouse"_key, Value(next));
    return {};
}

// Queues the whole appearance of a target: become visible and clickable, squeak, rise, wait for
// mouseShowTime, then time out. The waiting starts after the rise has played.
Values showMouse(State& S, Args a) {
    Table* self = selfOf(S, a, "showMouse");
    Table* item = vm::arg(a, 1).table();
    Table* target = objOf(item);
    if (!target) return {};
    // Set right away and not just by the queued task, so the candidate test in onTick() sees the
    // target as taken even before its queue has started.
    target->set("showing"_key, Value(true));
    Table* show = vm::tableOf(
        S, {{"class", "SetTask"}, {"visible", true}, {"showing", true}, {"clickable", true}});
    Table* squeak = vm::tableOf(S, {{"class", "PlaySoundTask"}, {"sound", "mouse_squeak:sound"}});
    Table* wait = vm::tableOf(S, {{"class", "Task"}});
    wait->set("duration"_key, self->get("mouseShowTime"_key));
    // The functions queued here hold plain pointers to the event and the item, so both tables must
    // still exist when the queue gets to them.
    Value timeOut = S.fn("ServeVeskEvent.timeOut", [self, item](State& S, Args) {
        Table* t = objOf(item);
        // Work already begun or waiting on the target overrides the time-out; workFinish() then
        // sends it down.
        if (!t || t->get("workTaskCount"_key).numberOr(0) > 0) return Values();
        // Clicks end before the descent starts, while the target stays visible until the animation
        // is over. Because it is still visible, onTick() does not choose it again on its way down.
        t->set("showing"_key, Value(false));
        t->set("clickable"_key, Value(false));
        Value down = S.fn("ServeVeskEvent.lost", [self, item](State&, Args) {
            self->call("hideMouse"_key, Value(item));
            self->set("nextOrderAllowed"_key, Value(true));
            return Values();
        });
        queue(t, {popAnimation(S, true), callTask(S, down)});
        return Values();
    });
    queue(target, {show, squeak, popAnimation(S, false), wait, callTask(S, timeOut)});
    // The order is drawn now, not as a step of the queue.
    script::events::drawOrder(S, self, item);
    return {};
}

// Takes the target away at once, without animation, and removes the products left in its order.
// Start-up, the time-out and a partly served target all end here, so a target comes up next time
// with nothing left over.
Values hideMouse(State& S, Args a) {
    selfOf(S, a, "hideMouse");
    Table* item = vm::arg(a, 1).table();
    Table* target = objOf(item);
    if (!target) return {};
    target->set("visible"_key, Value(false));
    target->set("showing"_key, Value(false));
    target->set("clickable"_key, Value(false));
    Table* order = item->get("order"_key).table();
    // Without an order the list stays null and the loop does not run. Script lists count from 1,
    // hence the bounds.
    Table* names = order ? order->call("productNames"_key).first().table() : nullptr;
    for (size_t i = 1; names && i <= names->length(); ++i)
        order->call("removeProduct"_key, names->rawgeti(static_cast<int64_t>(i)), Value(false));
    return {};
}

Values workStart(State& S, Args a) {
    Table* self = selfOf(S, a, "timed_onWorkStart");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "timed_onWorkStart");
    // Without a target the work is refused by answering false.
    if (!target) return Values(Value(false));
    return script::events::timedWorkStart(S, self, target, task);
}

// A served target pops down: what it still had queued (its time-out) goes.
Values workFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "timed_onWorkFinish");
    Table* target = vm::arg(a, 1).table();
    Table* task = script::taskArg(S, a, 2, "timed_onWorkFinish");
    if (!target) return {};
    // Filled in by timedWorkFinish() and tested below, to tell a fully served order from one with
    // products left.
    bool emptied = false;
    script::events::timedWorkFinish(S, self, target, task, emptied);
    // Must come before the new tasks are queued. It removes the time-out from showMouse(), which
    // would otherwise send the target down a second time, and it would remove the descent too if
    // it came later.
    script::cancelTasks(S, target);
    Table* wait = vm::tableOf(S, {{"class", "Task"}, {"duration", kPopDownDelay}});
    Table* hide = vm::tableOf(S, {{"class", "VisibleTask"}, {"visible", false}});
    queue(target, {wait, popAnimation(S, true), hide});
    // What was not served goes with the target, as at a time-out, so the next pop-up may come.
    if (Table* item = target->get("item"_key).table(); item && !emptied) {
        // Queued behind the descent, so the remaining products vanish and the gate opens once the
        // target is down, not while it is still in view.
        Value lost = S.fn("ServeVeskEvent.partlyServed", [self, item](State&, Args) {
            self->call("hideMouse"_key, Value(item));
            self->set("nextOrderAllowed"_key, Value(true));
            return Values();
        });
        queue(target, {callTask(S, lost)});
    }
    // These flags change immediately, although the descent is still queued: the target takes no
    // more clicks from here on. It remains visible until the hide task, which keeps it out of the
    // candidates.
    target->set("showing"_key, Value(false));
    target->set("clickable"_key, Value(false));
    return {};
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

// The item is the third argument after the event itself; without one no eating animation is set.
Values onProductsDelivered(State& S, Args a) {
    selfOf(S, a, "onProductsDelivered");
    if (Table* item = vm::arg(a, 3).table())
        script::events::setConsumeAnimation(S, vm::arg(a, 2), item, "eat");
    return {};
}

// Runs the Event module first, as the class derives from it. The timed_ names are separate from
// the function names here: the work handlers are found under the names given as strings.
Values serveEventModule(State& S, Args) {
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onInitialized", onInitialized);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "showMouse", showMouse);
    defineMethod(cls, "hideMouse", hideMouse);
    defineMethod(cls, "timed_onWorkStart", workStart);
    defineMethod(cls, "timed_onWorkFinish", workFinish);
    defineMethod(cls, "removeDecals", removeDecals);
    defineMethod(cls, "onDeliver", onDeliver);
    defineMethod(cls, "onProductsDelivered", onProductsDelivered);
    return {};
}

engine::CodeModule registration("script/events/ServeVeskEvent", serveEventModule);

}  // namespace
