// script/Level, reservations and the water drip: the ringing phone for a reserved group, the
// answered and missed calls, the kept and failed reservations with their floaters, and a
// one-shot falling drop.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"
#include "vm/Evaluator.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::callable;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs the phone reservation of a level from the first ring to the result, and separately drops a
// single animated water drop. Creating a reservation gives the phone a description whose callbacks
// later find the level again and call its finished or missed handler by name. The handlers tell
// the level event first, then show a floater where the outcome has one. The handlers share little
// state: the level's `reservationPhone`, which creation turns from a name into a sprite, and the
// clock, which the ring callbacks mark and fade.
Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "the level");
}

// The level event's optional hook; its answer is not used.
void eventHook(State& S, const char* name, std::initializer_list<Value> args) {
    // The event table goes in front of the arguments, so the hook receives it as its self. Without
    // an event table or a callable field of that name, the call is skipped silently.
    Table* event = S.global("event").table();
    if (!event || !callable(event->get(name))) return;
    std::vector<Value> all{Value(event)};
    all.insert(all.end(), args.begin(), args.end());
    vm::callValue(S, event->get(name), Args(all.data(), all.size()));
}

// The answer of the node's own `floaterPosition` wins when it is a table; otherwise the node's x
// and y are used. A value that is no table ends up at 0, 0, so callers can pass nil and still get
// a table back.
Table* positionOf(State& S, Value node) {
    Table* t = node.table();
    Table* p = t && callable(t->get("floaterPosition"))
                   ? t->call("floaterPosition").first().table()
                   : nullptr;
    return p ? p : vm::tableOf(S, {{"x", t ? t->get("x") : Value(0)}, {"y", t ? t->get("y") : Value(0)}});
}

void genericFloater(State& S, Table* level, const char* textId, Table* pos) {
    level->call("createGenericFloater", S.str(textId), pos->get("x"), pos->get("y"));
}

// The second argument is a product table, whose name is looked up in `productSettings`. A missing
// product, name, settings table or entry leads to false rather than an error, so the answer is a
// plain boolean.
Values isReservationProduct(State& S, Args a) {
    Table* self = selfOf(S, a, "isReservationProduct");
    Table* product = vm::arg(a, 1).table();
    Table* settings = self->get("productSettings").table();
    Value name = product ? product->get("name") : Value();
    Table* entry = settings && !name.isNil() ? settings->index(name).table() : nullptr;
    return Values(Value(entry && entry->get("reservation").truthy()));
}

Values onReservationCreated(State& S, Args a) {
    Table* self = selfOf(S, a, "onReservationCreated");
    Value size = vm::arg(a, 1);
    Value clock = vm::arg(a, 2);
    Value phoneValue = self->get("reservationPhone");
    // The phone may be configured by name. The sprite found is written back to the level, so later
    // reservations skip this lookup.
    if (phoneValue.isString()) {
        Value sprite = self->call("getSpriteExt", phoneValue).first();
        check(S, sprite.isTable(),
              "The reservation phone '" + S.toString(phoneValue) + "' names no sprite");
        self->set("reservationPhone", sprite);
        phoneValue = sprite;
    }
    Table* phone = phoneValue.table();
    check(S, phone != nullptr, "A level that takes reservations needs its reservationPhone");

    // A size that is no number counts as 0 in the image name, while `reservationSize` below keeps
    // the value as it was given.
    std::string image = "reservation" + S.concatText(Value(size.numberOr(0)));
    Table* balloons = S.newTable();
    for (const char* side : {"phone", "actor"})
        balloons->append(Value(vm::listOf(S, {S.str(image), S.str(side)})));

    Table* desc = S.newTable();
    desc->set("reservationSize", size);
    desc->set("clockSprite", clock);
    desc->set("ringDuration", vm::arg(a, 3));
    desc->set("ringingOverhead", S.str("exclamation:gamescene"));
    desc->set("ringingOverheadNeedsBalloon", Value(false));
    desc->set("chatBalloons", Value(balloons));
    // Answered as soon as work on the phone starts: a cancelled call still counts.
    desc->set("onWorkStart", S.fn("ring.onWorkStart", [clock](State&, Args) {
        if (Table* k = clock.table()) k->set("reservationSuccess", Value(true));
        return Values();
    }));
    // The level is looked up when the callback runs instead of being captured, so a call that ends
    // when there is no level is dropped. The clock is optional too: anything but a table with an
    // `animate` method is left alone.
    desc->set("onWorkFinish", S.fn("ring.onWorkFinish", [clock, phone](State& S, Args) {
        if (Table* k = clock.table(); k && callable(k->get("animate")))
            k->call("animate", Value(vm::tableOf(S, {{"alpha", 1}, {"duration", 100}})));
        if (Table* level = script::levelOf(S))
            level->call("onReservationCallFinished", Value(phone));
        return Values();
    }));
    desc->set("onCallMissed", S.fn("ring.onCallMissed", [phone](State& S, Args) {
        if (Table* level = script::levelOf(S)) level->call("onReservationCallMissed", Value(phone));
        return Values();
    }));
    phone->call("doRing", Value(desc));
    // The hook runs after `doRing` has returned, so it sees a phone that was already told to ring
    // and cannot change what that call has read from the description.
    eventHook(S, "onReservationCallCreated", {Value(phone), Value(desc)});
    return {};
}

Values onReservationCallMissed(State& S, Args a) {
    Table* self = selfOf(S, a, "onReservationCallMissed");
    eventHook(S, "onReservationCallMissed", {vm::arg(a, 1)});
    genericFloater(S, self, "RESERVATION_CALL_MISSED", positionOf(S, vm::arg(a, 1)));
    return {};
}

Values onReservationCallFinished(State& S, Args a) {
    selfOf(S, a, "onReservationCallFinished");
    eventHook(S, "onReservationCallFinished", {vm::arg(a, 1)});
    return {};
}

// The floater appears over the group's main customer. If the argument is no table, the nil passed
// on makes `positionOf` answer 0, 0.
Values onReservationFailed(State& S, Args a) {
    Table* self = selfOf(S, a, "onReservationFailed");
    eventHook(S, "onReservationFailed", {vm::arg(a, 1)});
    Table* group = vm::arg(a, 1).table();
    genericFloater(S, self, "RESERVATION_FAILED", positionOf(S, group ? group->get("main") : Value()));
    return {};
}

// The event gets both arguments, but only the second one decides where the floater goes. Its
// coordinates are copied into a new request, so the table that `positionOf` returned is not
// changed.
Values onReservationSuccess(State& S, Args a) {
    Table* self = selfOf(S, a, "onReservationSuccess");
    eventHook(S, "onReservationSuccess", {vm::arg(a, 1), vm::arg(a, 2)});
    Table* pos = positionOf(S, vm::arg(a, 2));
    Table* req = vm::tableOf(S, {{"id", "reservationSuccess"}, {"textId", "RESERVATION_SUCCESS"}});
    req->set("x", pos->get("x"));
    req->set("y", pos->get("y"));
    req->set("bonusScore", self->get("counterKeyScore"));
    req->set("bonus", Value(vm::tableOf(S, {{"textId", "RESERVATION_SUCCESS_FMT"}})));
    self->call("createFloater", Value(req));
    return {};
}

// Wrapping the call in a step delays the animation change until `animate` reaches it. The closure
// keeps the bare `anim` pointer, so callers must pass text that outlives the animation, such as
// the string literals used below.
Value playStep(State& S, Table* drop, const char* anim) {
    Table* step = S.newTable();
    step->set("call", S.fn("drip.play", [drop, anim](State& S, Args) {
        drop->call("playAnimation", S.str(anim), Value(0));
        return Values();
    }));
    return Value(step);
}

double numberOr(Args a, size_t i, double d) {
    Value v = vm::arg(a, i);
    return v.isNumber() ? v.number() : d;
}

Values createWaterDrip(State& S, Args a) {
    // This test comes before the self check, so without a level the call returns nothing instead
    // of failing.
    if (!script::levelOf(S)) return {};
    Table* self = selfOf(S, a, "createWaterDrip");
    double x = numberOr(a, 1, 0), y = numberOr(a, 2, 0), endY = numberOr(a, 3, 0);
    double floor = numberOr(a, 4, 2000);
    bool splash = vm::arg(a, 5).truthy();
    double speed = numberOr(a, 6, 0.8);
    double suspendedFrameTime = numberOr(a, 7, 100);
    double suspendedLoops = numberOr(a, 8, 1);
    double splashFrameTime = numberOr(a, 9, 200);
    // The speed divides the distance to give the duration of the fall: from y 100 to endY 500 at
    // 0.8 it is 400 / 0.8 = 500. Zero would make that division meaningless.
    check(S, speed > 0, "createWaterDrip needs a fall speed above 0");
    double fall = (endY - y) / speed;

    Table* desc = vm::tableOf(S, {{"class", "SpriteExt"},
                                  {"baseAnimation", "waterdrip"},
                                  {"defaultSection", "room4_icons"},
                                  {"anchor", "center"},
                                  {"fixedFloor", true},
                                  {"x", x},
                                  {"y", y},
                                  {"defaultCycles", 1}});
    Table* drop = self->call("add", Value(desc)).first().table();
    check(S, drop != nullptr, "createWaterDrip could not add the drop");
    drop->call("playAnimation", S.str(""), Value(0));
    drop->set("floor", Value(floor));

    std::vector<Value> steps;
    // With zero loops the drop starts falling at once. For whole numbers the pingpong count stays
    // odd: 1 gives 1, 2 gives 3 and 3 gives 5.
    if (suspendedLoops > 0) {
        steps.push_back(playStep(S, drop, "suspended"));
        steps.push_back(Value(vm::tableOf(S, {{"startFrame", 0},
                                              {"frameTime", suspendedFrameTime},
                                              {"type", "pingpong"},
                                              {"loops", 2 * suspendedLoops - 1}})));
    }
    steps.push_back(playStep(S, drop, ""));
    // The count is read while the list is being built, before any step runs, so it belongs to the
    // animation set right after the drop was added. At least 1 keeps the division below valid. The
    // frames share the fall evenly: a fall of 500 with 5 frames gives 100 each.
    double frames = std::max(1.0, drop->get("frameCount").numberOr(1));
    steps.push_back(Value(vm::tableOf(S, {{"startFrame", 0},
                                          {"frameTime", fall / frames},
                                          {"y", endY},
                                          {"style", "easeIn"},
                                          {"duration", fall}})));
    if (splash) {
        steps.push_back(playStep(S, drop, "splash"));
        steps.push_back(
            Value(vm::tableOf(S, {{"startFrame", 0}, {"frameTime", splashFrameTime}})));
    }
    // Removal has to stay last, since the steps before it still use the drop.
    steps.push_back(Value(vm::tableOf(S, {{"remove", true}})));
    // `animate` takes the steps as separate arguments after the drop itself, and their number
    // varies: 3 without hanging and splash, 7 with both.
    Value f = drop->get("animate");
    std::vector<Value> all{Value(drop)};
    all.insert(all.end(), steps.begin(), steps.end());
    vm::callValue(S, f, Args(all.data(), all.size()));
    return Values(Value(drop));
}

}  // namespace

namespace script {

// The ring callbacks reach the finished and missed handlers through these exact names, so renaming
// one here means changing the matching call as well.
void defineLevelReservations(Table* pim) {
    defineMethod(pim, "isReservationProduct", isReservationProduct);
    defineMethod(pim, "onReservationCreated", onReservationCreated);
    defineMethod(pim, "onReservationCallMissed", onReservationCallMissed);
    defineMethod(pim, "onReservationCallFinished", onReservationCallFinished);
    defineMethod(pim, "onReservationFailed", onReservationFailed);
    defineMethod(pim, "onReservationSuccess", onReservationSuccess);
    defineMethod(pim, "createWaterDrip", createWaterDrip);
}

}  // namespace script
