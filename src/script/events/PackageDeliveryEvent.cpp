// script/events/PackageDeliveryEvent: a courier comes at intervals, stands at the delivery place
// with a package over his head and waits a while. A click sends the doctor over: she takes the
// package, carries it to a storage object or place and puts it down, and the courier walks back
// to come again later. Each package taken is a step; the event is won when she has put down the
// packages the level asks for, and lost when the shift ends first. A package nobody clicks in
// time leaves with the courier, and a later delivery brings another.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/SaveFile.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventOrders.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::isText;
using script::levelOf;
using script::wmAssert;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "PackageDeliveryEvent";

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a package delivery event");
}

double num(Table* t, const vm::Key& key) {
    return t->get(key).numberOr(0);
}

Table* task(State& S, const char* cls) {
    return vm::tableOf(S, {{"class", cls}});
}

void queue(Table* who, Table* t) {
    who->call("addTask"_key, Value(t));
}

// Queues a native function among the other tasks, so it runs when the character gets to it and not
// at the time of the call.
void queueCall(State& S, Table* who, const char* name, vm::Native f) {
    queue(who, script::events::callTask(S, name, std::move(f)));
}

// A call in someone's queue of one of the event's own steps, so that a level may replace it.
void queueEventCall(State& S, Table* who, Table* self, const char* method, Value arg) {
    // The name is kept as a string and looked up when the task runs, so the method called is the
    // one in place at that moment.
    std::string name = method;
    std::string label = "PackageDeliveryEvent." + name;
    queueCall(S, who, label.c_str(), [self, name, arg](State& S, Args) {
        script::hook(S, self, name, {arg});
        return Values();
    });
}

// The direction is left off the task when none is given.
void queueWalk(State& S, Table* who, Value target, bool playDefault, Value direction = {}) {
    Table* t = task(S, "WalkToTask");
    t->set("target"_key, target);
    t->set("playDefaultOnFinish"_key, Value(playDefault));
    if (!direction.isNil()) t->set("directionOnFinish"_key, direction);
    queue(who, t);
}

void queueDirection(State& S, Table* who, Value direction) {
    Table* t = task(S, "DirectionTask");
    t->set("direction"_key, direction);
    queue(who, t);
}

void queueWait(State& S, Table* who, double ms) {
    queue(who, script::events::waitTask(S, Value(ms)));
}

// An animation looped on a courier while he stands about.
void queueLoop(State& S, Table* who, Value animation) {
    Table* t = vm::tableOf(
        S, {{"class", "PlayAnimationTask"}, {"cycles", -1}, {"duration", -1}, {"frameTime", 150}});
    t->set("animation"_key, animation);
    queue(who, t);
}

// The wait before a delivery, drawn between the two bounds (a fraction below 1 without them).
double drawWait(State& S, Table* self) {
    Value lo = self->get("timeBetweenDeliveriesMin"_key);
    Value hi = self->get("timeBetweenDeliveriesMax"_key);
    if (!lo.isNumber() || !hi.isNumber()) return engine::random(S);
    return engine::random(S, lo.number(), hi.number());
}

// Counts the couriers sent back, with or without their package taken, since returnFromDelivery
// lowers numDeliveriesLeft in both cases. A total of 5 with 3 left gives 2.
double deliveriesFinished(Table* self) {
    return num(self, "numDeliveriesInTotal"_key) - num(self, "numDeliveriesLeft"_key);
}

// A list the event keeps, with a single text or a list of texts appended to it.
void appendTexts(State& S, Table* list, Value more, const char* what) {
    // A list is added entry by entry and must hold nothing but texts. A value that is neither a
    // list nor a text, nil included, adds nothing.
    if (Table* l = more.table()) {
        for (size_t i = 1; i <= l->length(); ++i) {
            Value v = l->rawgeti(static_cast<int64_t>(i));
            wmAssert(S, v.isString(), std::string(what) + " must be texts");
            list->append(v);
        }
    } else if (more.isString()) {
        list->append(more);
    }
}

// The entry of a list of package kinds (`field`) that this delivery offers.
Value kindOf(State& S, Table* self, Table* list, const char* field, const char* what) {
    // A list of one serves every delivery, and an empty one gives nil. Neither needs the length
    // check below.
    if (list->length() <= 1) return list->rawgeti(1);
    // The index runs from 1 to numDeliveryAppearances, so a longer list than that is fine but a
    // shorter one would leave some deliveries without an entry. The list is written into the
    // message only when the check fails.
    bool enough = static_cast<double>(list->length()) >= num(self, "numDeliveryAppearances"_key);
    wmAssert(S, enough,
             enough
                 ? std::string()
                 : std::string(what) + engine::serialize(S, S.str(field), Value(list), Value(0)));
    double idx = self->call("getDeliveryAppearanceIdx"_key).first().numberOr(1);
    return list->rawgeti(static_cast<int64_t>(idx));
}

// Tells a description, from which a character can be created, from a finished object and from a
// plain list: it is a table with a text under traits.
bool isDescription(Value v) {
    return v.isTable() && !script::events::isObject(v) && v.table()->get("traits"_key).isString();
}

// ---- the event ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    // Leaving the setting out means true; only an explicit false turns it off. The same goes for
    // matchOfferedPackagesToProgress below.
    self->set("deliveryCharacterWalks"_key,
              Value(!self->get("deliveryCharacterWalks"_key).isFalse()));
    fill(self, "deliveryCharacterWorkPosOffset", Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
    fill(self, "deliveryStartPosition", Value(S.newTable()));
    fill(self, "deliveryPosition", Value(S.newTable()));
    fill(self, "deliveryDirection", S.str("down"));
    fill(self, "deliverySound", S.str("balloon_pops_up:sound"));
    self->set("matchOfferedPackagesToProgress"_key,
              Value(!self->get("matchOfferedPackagesToProgress"_key).isFalse()));
    fill(self, "deliveryAnimation", S.str("work"));
    fill(self, "deliveryTaskDuration", Value(500));
    fill(self, "deliveryTaskCycles", Value(1));
    fill(self, "deliveryFrameTime", Value(100));
    fill(self, "deliveryWhenFinished", S.str("default"));
    fill(self, "deliveryAnimationDirection", S.str("up"));
    fill(self, "deliveryWhenFinishedDirection", S.str("down"));
    fill(self, "walkToHeroPositionWhenDone", Value(false));
    // Either number may be given alone, and the other follows it. A total of 5 on its own makes 5
    // needed, 3 needed on its own makes a total of 3, and with both given each is kept. The number
    // of kinds follows the number needed, so it is filled last.
    fill(self, "numDeliveriesNeeded", self->get("numDeliveriesInTotal"_key));
    fill(self, "numDeliveriesInTotal", self->get("numDeliveriesNeeded"_key));
    fill(self, "numDeliveryAppearances", self->get("numDeliveriesNeeded"_key));

    Table* icons = script::events::listField(S, self, "deliveryIcons"_key);
    appendTexts(S, icons, self->get("deliveryIcon"_key), "Delivery icons");
    // A single text in deliveryEmotions is left as it is, since carryDelivery accepts that form
    // too. Otherwise deliveryEmotion is added to the list.
    if (self->get("deliveryEmotion"_key).isString() &&
        !self->get("deliveryEmotions"_key).isString())
        appendTexts(S, script::events::listField(S, self, "deliveryEmotions"_key),
                    self->get("deliveryEmotion"_key), "Delivery emotions");

    self->set("eventState"_key, S.str("none"));
    self->set("numDeliveriesLeft"_key, Value(num(self, "numDeliveriesInTotal"_key)));
    self->set("numDeliveriesRoundTripCounter"_key, Value(0));
    self->set("numDeliveriesAccepted"_key, Value(0));
    self->set("numDeliveriesAcceptedThisRound"_key, Value(0));
    // A given first wait is used even if it is 0; without one it is drawn like the later waits.
    Value first = self->get("timeBeforeFirstDelivery"_key);
    self->set("nextDeliveryTimer"_key, first.isNumber() ? first : Value(drawWait(S, self)));
    return {};
}

// The goal passed on is at least 1, even when no number of deliveries was set.
Values setupChallenge(State& S, Args a) {
    Table* self = selfOf(S, a, "setupChallenge");
    if (Table* cm = script::events::challengeManager(S))
        cm->call("setupEventChallenge"_key,
                 Value(std::max(1.0, num(self, "numDeliveriesNeeded"_key))), Value(true));
    return {};
}

// A courier the event keeps, by his description, his name or a list of either.
void collectCouriers(State& S, Table* self, Table* list) {
    Table* level = levelOf(S);
    if (!level) return;
    Value start = self->get("deliveryStartPosition"_key);
    auto place = [&](Table* c) { c->set("location"_key, start); };
    auto resolve = [&](Value v) { return level->call("resolveActor"_key, v).first().table(); };
    Value given = self->get("deliveryCharacter"_key);
    Table* many = given.table();
    // A plain list: described couriers are created and put at the start position, named ones are
    // looked up and stay where they are. An entry that gives no character is skipped.
    if (many && !script::events::isObject(given) && !isDescription(given) && many->length() > 0) {
        for (size_t i = 1; i <= many->length(); ++i) {
            Value entry = many->rawgeti(static_cast<int64_t>(i));
            Table* c = nullptr;
            if (isDescription(entry)) {
                c = level->call("createCharacter"_key, entry).first().table();
                if (c) place(c);
            } else if (entry.isString()) {
                c = resolve(entry);
            }
            if (c) list->append(Value(c));
        }
    }
    // For a single courier, the resolved character replaces the name in deliveryCharacter, which
    // getDeliveryCharacter falls back on. He is moved to the start position and marked as the
    // event's own.
    auto byName = [&](Value v) {
        Table* c = resolve(v);
        if (!c) return;
        self->set("deliveryCharacter"_key, Value(c));
        place(c);
        list->append(Value(c));
        c->set("isEventCharacter"_key, Value(true));
    };
    if (given.isString()) byName(given);
    Value desc = self->get("deliveryCharacterDesc"_key);
    if (desc.isTable() && !script::events::isObject(desc)) byName(desc);
    // The last resort, a single description in deliveryCharacter. It is tried only if nothing has
    // been found so far, and it tests the value read at the top, not one that byName has stored
    // since.
    if (list->length() == 0 && isDescription(given)) {
        if (Table* c = level->call("createCharacter"_key, given).first().table()) {
            c->set("isEventCharacter"_key, Value(true));
            list->append(Value(c));
        }
    }
}

// Fetches the courier whose turn it is through the replaceable method, and fails if the result
// cannot take tasks, as the callers queue on him straight away.
Table* courierFor(State& S, Table* self) {
    Table* c = self->call("getDeliveryCharacter"_key).first().table();
    wmAssert(S, c != nullptr && script::has(c, "addTask"),
             "Problem fetching the delivery character of this delivery");
    return c;
}

// After the base's start, gathers the couriers and prepares each for clicks and walking. The first
// is given his package, and the state then lets onTick count down to the first delivery.
Values onStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onStart");
    Values r = script::baseCall(S, "Event", "onStart", a);
    Table* list = S.newTable();
    self->set("deliveryCharacters"_key, Value(list));
    collectCouriers(S, self, list);
    wmAssert(S, self->get("deliveryCharacters"_key).isTable(),
             "Problem fetching delivery character(s)");
    Value click = script::events::installedHook(S, "deliveryCharacter_onClick");
    Table* offset = self->get("deliveryCharacterWorkPosOffset"_key).table();
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* c = list->rawgeti(static_cast<int64_t>(i)).table();
        c->set("onClick"_key, click);
        // Looks at the courier's own field, not an inherited one. Each courier gets a separate
        // copy of the offset, so moving one's work position does not move the others'.
        if (!c->rawget("workPos"_key).isTable())
            c->set("workPos"_key, offset ? Value(engine::copy(S, Value(offset), 1))
                                         : Value(vm::tableOf(S, {{"x", 0}, {"y", 0}})));
        if (!c->get("walkSpeed"_key).isNumber()) c->set("walkSpeed"_key, Value(600));
        c->set("playIdleAnimations"_key, Value(false));
    }
    Table* first = courierFor(S, self);
    self->call("carryDelivery"_key, Value(first), Value(true));
    self->set("eventState"_key, S.str("waitForNextDelivery"));
    Value loop = self->get("startDeliveryAnimation"_key);
    if (loop.truthy()) queueLoop(S, first, loop);
    return r;
}

// Queues a whole delivery on the courier: package, walk, turn, package icon overhead, and last a
// call that opens the wait for a click. The state changes at once, so onTick does not start a
// second delivery meanwhile.
void startDelivery(State& S, Table* self) {
    self->set("eventState"_key, S.str("makingDelivery"));
    self->set("numDeliveriesRoundTripCounter"_key,
              Value(num(self, "numDeliveriesRoundTripCounter"_key) + 1));
    // The accepted count is held for this round. A click raises numDeliveriesAccepted while the
    // package is still on its way, and the kind of package must not change with it.
    self->set("numDeliveriesAcceptedThisRound"_key, self->get("numDeliveriesAccepted"_key));
    Table* courier = courierFor(S, self);
    self->call("carryDelivery"_key, Value(courier), Value(true));
    if (Table* looks = self->get("deliveryAppearances"_key).table(); looks && looks->length()) {
        auto n = static_cast<int64_t>(looks->length());
        auto round = static_cast<int64_t>(num(self, "numDeliveriesRoundTripCounter"_key)) - 1;
        // The looks are taken in turn by round. With three looks, round 1 takes the first, round 3
        // the third and round 4 the first again. A look of false removes the appearance for that
        // round.
        Value look = looks->rawgeti(((round % n) + n) % n + 1);
        if (look.isFalse())
            courier->call("removeAppearance"_key, S.str("deliver_appearance"));
        else
            courier->call("setAppearance"_key, S.str("deliver_appearance"), look);
        courier->call("removeAppearance"_key, S.str("deliver_delivered"));
    }
    Table* icons = self->get("deliveryIcons"_key).table();
    Value icon =
        icons ? kindOf(S, self, icons, "deliveryIcons", "Not enough delivery icons: ") : Value();
    if (self->get("deliveryCharacterWalks"_key).truthy())
        queueWalk(S, courier, self->get("deliveryPosition"_key), true);
    queueDirection(S, courier, self->get("deliveryDirection"_key));
    Table* overhead = task(S, "OverheadTask");
    overhead->set("image"_key, icon);
    overhead->set("soundId"_key, self->get("deliverySound"_key));
    overhead->set("frameTime"_key, self->get("deliveryIconFrameTime"_key));
    queue(courier, overhead);
    // Runs when the courier has done everything queued before it. The pickup time starts here, so
    // his walk does not use it up, and he cannot be clicked earlier through this event.
    queueCall(S, courier, "PackageDeliveryEvent.waiting", [self](State& S, Args a) {
        Table* c = vm::arg(a, 0).table();
        if (!c) return Values();
        c->call("playSample"_key, S.str("balloon_pops_up:sound"));
        self->set("pickupTimer"_key, self->get("deliveryWaitTime"_key));
        self->set("eventState"_key, S.str("waitingForPickup"));
        if (!c->get("soundId"_key).isNil()) c->call("playSample"_key, c->get("soundId"_key));
        c->set("clickable"_key, Value(true));
        // The hint is shown for the first waiting courier only, as the flag is cleared before the
        // call.
        if (self->get("showHintOnStart"_key).truthy()) {
            self->set("showHintOnStart"_key, Value(false));
            self->call("showHint"_key);
        }
        // Without a pickup position the doctor goes to the delivery position. It is copied, so the
        // two can be changed apart, and later rounds find it already set.
        if (!self->get("pickupPosition"_key).isTable())
            self->set("pickupPosition"_key,
                      Value(engine::copy(S, self->get("deliveryPosition"_key), 1)));
        script::hook(S, self, "onWaitingForPickup", {Value(c)});
        return Values();
    });
}

// Time counts in two states: waiting for the next delivery and waiting for the click. In the
// others the queued calls move the event on. A timer of 30 with ticks of 16 ms goes to 14, then to
// -2, and fires on that second tick.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (!self->get("started"_key).truthy() || self->get("completed"_key).truthy()) return {};
    double ms = vm::arg(a, 1).numberOr(0);
    Value st = self->get("eventState"_key);
    if (isText(st, "waitForNextDelivery")) {
        double left = num(self, "nextDeliveryTimer"_key) - ms;
        self->set("nextDeliveryTimer"_key, Value(left));
        if (left <= 0) startDelivery(S, self);
    } else if (isText(st, "waitingForPickup")) {
        double left = num(self, "pickupTimer"_key) - ms;
        self->set("pickupTimer"_key, Value(left));
        if (left <= 0) {
            self->call("hideHintArrow"_key);
            // The courier is fetched before the call because returnFromDelivery lowers
            // numDeliveriesLeft, after which the lookup would give the next courier in turn.
            self->call("returnFromDelivery"_key, Value(courierFor(S, self)), Value(false));
        }
    }
    return {};
}

bool isCourier(Table* self, Table* obj) {
    Table* list = self->get("deliveryCharacters"_key).table();
    for (size_t i = 1; obj && list && i <= list->length(); ++i)
        if (list->rawgeti(static_cast<int64_t>(i)).table() == obj) return true;
    return false;
}

// Takes the package for the doctor: the counts and flags change now, and the rest is queued on her
// in the order it should be seen. A click by anyone else's object, or on a courier not waiting,
// returns nothing.
Values deliveryCharacterOnClick(State& S, Args a) {
    Table* self = selfOf(S, a, "deliveryCharacter_onClick");
    Table* courier = vm::arg(a, 1).table();
    // Only a courier waiting with his package takes the click.
    if (!isCourier(self, courier) || !courier->get("clickable"_key).truthy()) return {};
    // Leaving the waiting state stops the pickup timer, so the courier does not walk off while the
    // doctor is on her way.
    self->set("eventState"_key, S.str("deliveryClicked"));
    // Counted at the click and before the storage is looked up, because getStorageObject uses this
    // number as its index: the first package goes to entry 1.
    self->set("numDeliveriesAccepted"_key, Value(num(self, "numDeliveriesAccepted"_key) + 1));
    courier->set("clickable"_key, Value(false));
    self->call("hideHintArrow"_key);
    Table* storage = self->call("getStorageObject"_key).first().table();
    Table* hero = S.global("hero"_key).table();
    // Without a hero the click still counts as taken, but nothing is queued.
    if (!hero) return Values(Value(true));
    Value c(courier);
    queueWalk(S, hero, self->get("pickupPosition"_key), false);
    queueDirection(S, hero, self->get("deliveryAnimationDirection"_key));
    queueEventCall(S, hero, self, "onDeliveryWorkStart", c);
    // Either a duration or a number of cycles is enough for the animation. A level that sets both
    // to 0 gets none.
    if (num(self, "deliveryTaskDuration"_key) > 0 || num(self, "deliveryTaskCycles"_key) > 0) {
        Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"}, {"wait", true}});
        t->set("animation"_key, self->get("deliveryAnimation"_key));
        t->set("cycles"_key, self->get("deliveryTaskCycles"_key));
        t->set("duration"_key, self->get("deliveryTaskDuration"_key));
        t->set("frameTime"_key, self->get("deliveryFrameTime"_key));
        t->set("whenFinished"_key, self->get("deliveryWhenFinished"_key));
        queue(hero, t);
        // Needed only without a storage object, since the walk to one brings its own direction.
        if (!storage) queueDirection(S, hero, self->get("deliveryWhenFinishedDirection"_key));
    }
    // Queued behind the walk, so the step is counted and the courier sent back when she has
    // reached him, not at the click.
    queueEventCall(S, hero, self, "onDeliveryPickedUp", c);
    // carryDelivery queues its tasks too, so she takes on the package's look after the pickup and
    // keeps it until the matching call below.
    self->call("carryDelivery"_key, Value(hero), Value(true));
    if (storage) {
        queueWalk(S, hero, Value(storage), false, storage->get("workDirection"_key));
        queueEventCall(S, hero, self, "onStorageObjectWorkStart", Value(storage));
        Value duration = storage->get("workDuration"_key);
        Value cycles = storage->get("workCycles"_key);
        // A storage object with neither a positive duration nor positive cycles plays nothing.
        // With a duration alone the cycles become -1, so the duration sets the length.
        if (duration.numberOr(0) > 0 || cycles.numberOr(-1) > 0) {
            Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"}, {"wait", true}});
            Value anim = storage->get("workAnimation"_key);
            t->set("animation"_key, anim.isNil() ? S.str("work") : anim);
            t->set("duration"_key, Value(duration.numberOr(0)));
            t->set("cycles"_key, Value(cycles.numberOr(-1)));
            t->set("frameTime"_key, Value(storage->get("workFrameTime"_key).numberOr(100)));
            Value end = storage->get("workWhenFinished"_key);
            t->set("whenFinished"_key, end.isNil() ? S.str("default") : end);
            queue(hero, t);
        }
        queueEventCall(S, hero, self, "onStorageObjectWorkFinish", Value(storage));
    } else if (self->get("storagePosition"_key).isTable()) {
        queueWalk(S, hero, self->get("storagePosition"_key), true);
    }
    queueEventCall(S, hero, self, "deliveredDelivery", Value());
    self->call("carryDelivery"_key, Value(hero), Value(false));
    if (!self->get("workFinishSound"_key).isNil()) {
        Table* t = task(S, "PlaySoundTask");
        t->set("sound"_key, self->get("workFinishSound"_key));
        queue(hero, t);
    }
    queueWait(S, hero, 500);
    if (self->get("walkToHeroPositionWhenDone"_key).truthy()) {
        Table* level = levelOf(S);
        queueWalk(S, hero, level ? level->get("heroPosition"_key) : Value(), true, S.str("down"));
    }
    // Comes last in her queue, so the check for the end of the event waits until the package has
    // been put down, although the step was counted at the pickup.
    queueCall(S, hero, "PackageDeliveryEvent.putDown", [self](State&, Args) {
        self->call("onItemDone"_key);
        return Values();
    });
    courier->set("blinkLikeProduct"_key, Value(true));
    return Values(Value(true));
}

// The event has no items, so an empty table stands in for one when the step is counted. The
// courier is then sent back with his package taken.
Values onDeliveryPickedUp(State& S, Args a) {
    Table* self = selfOf(S, a, "onDeliveryPickedUp");
    self->call("itemDone"_key, Value(S.newTable()));
    self->call("returnFromDelivery"_key, vm::arg(a, 1), Value(true));
    return {};
}

Values onStorageObjectWorkFinish(State& S, Args a) {
    selfOf(S, a, "onStorageObjectWorkFinish");
    // Moves the storage object on by one frame per package, from 0 to 1 and so on; a missing frame
    // counts as 0.
    if (Table* storage = vm::arg(a, 1).table())
        storage->set("frame"_key, Value(num(storage, "frame"_key) + 1));
    return {};
}

// The default for steps that do nothing by themselves but can be replaced by a level.
Values nothing(State&, Args) {
    return {};
}

// Raises itemsDone, which getProgress reads. No win is decided here.
Values itemDone(State& S, Args a) {
    Table* self = selfOf(S, a, "itemDone");
    script::events::countStep(S, self, "itemsDone"_key, vm::arg(a, 1));
    return {};
}

// Sends the courier back, whether his package was taken or he waited in vain. The state and the
// counts change now, while the look, the walk and what follows are queued or set on him.
Values returnFromDelivery(State& S, Args a) {
    Table* self = selfOf(S, a, "returnFromDelivery");
    Table* courier = vm::arg(a, 1).table();
    if (!courier) return {};
    bool taken = vm::arg(a, 2).truthy();
    courier->set("clickable"_key, Value(false));
    self->set("eventState"_key, S.str("returningFromDelivery"));
    // The next wait is drawn here but starts to run only when the courier is back, as onTick
    // counts it in the waiting state alone.
    self->set("nextDeliveryTimer"_key, Value(drawWait(S, self)));
    queue(courier, task(S, "RemoveOverheadTask"));
    // A missed delivery lowers the number as well, so the turn passes to the next courier either
    // way. Misses can take it below 0, and the difference from the total is still the number of
    // returns.
    self->set("numDeliveriesLeft"_key, Value(num(self, "numDeliveriesLeft"_key) - 1));
    Value look = self->get(taken ? "deliveryDeliveredEmotion"_key : "deliveryMissedEmotion"_key);
    if (!look.isNil()) courier->call("setAppearance"_key, S.str("deliver_delivered"), look);
    // After a miss this is left out, so he leaves with the package he came with.
    if (taken) self->call("carryDelivery"_key, Value(courier), Value(false));
    queueWait(S, courier, 200);
    if (self->get("deliveryCharacterWalks"_key).truthy())
        queueWalk(S, courier, self->get("deliveryStartPosition"_key), true, S.str("down"));
    // Reached after the walk back. While too few packages have been accepted the next delivery is
    // awaited; otherwise the event rests in a state in which onTick does nothing.
    queueCall(S, courier, "PackageDeliveryEvent.back", [self](State& S, Args a) {
        bool more = num(self, "numDeliveriesAccepted"_key) < num(self, "numDeliveriesNeeded"_key);
        self->set("eventState"_key, S.str(more ? "waitForNextDelivery" : "allDeliveriesAccepted"));
        Value loop = self->get("afterDeliveryAnimation"_key);
        if (Table* c = vm::arg(a, 0).table(); c && loop.truthy()) queueLoop(S, c, loop);
        return Values();
    });
    // If the shift is already over and packages are still lacking, the loss comes after the
    // courier has left. Whether the event is completed is tested when the call runs, since it may
    // have ended during the walk.
    Table* level = levelOf(S);
    if (level && level->get("hasShiftFinished"_key).truthy() &&
        num(self, "numDeliveriesAccepted"_key) < num(self, "numDeliveriesNeeded"_key)) {
        queueCall(S, courier, "PackageDeliveryEvent.lateLoss", [self](State&, Args) {
            if (!self->get("completed"_key).truthy()) self->call("eventLost"_key);
            return Values();
        });
    }
    courier->set("blinkLikeProduct"_key, Value(false));
    return {};
}

// Puts the package on someone or takes it off, for the courier and the doctor alike. It only
// queues tasks, so the change shows after whatever was queued before it.
Values carryDelivery(State& S, Args a) {
    Table* self = selfOf(S, a, "carryDelivery");
    Table* who = vm::arg(a, 1).table();
    if (!who) return {};
    bool carry = vm::arg(a, 2).truthy();
    Value look = self->get("deliveryAppearance"_key);
    Value emotions = self->get("deliveryEmotions"_key);
    if (carry) {
        if (!look.isNil()) {
            Table* t = task(S, "SetAppearanceTask");
            // The same text serves as id and as value, so the removal below finds the appearance
            // by it.
            t->set("appearanceId"_key, look);
            t->set("appearanceValue"_key, look);
            queue(who, t);
        }
        Value emotion;
        if (Table* list = emotions.table(); list && list->length() > 0) {
            // The kind is chosen while queueing, not when the task runs. For the doctor that is at
            // the click, before the courier's return is counted, so she gets the kind he offered.
            emotion = kindOf(S, self, list, "deliveryEmotions", "Not enough delivery emotions: ");
            wmAssert(S, emotion.isString(), "A delivery emotion must be a text");
        } else if (emotions.isString()) {
            emotion = emotions;
        }
        if (!emotion.isNil()) {
            Table* t = task(S, "EmotionTask");
            t->set("emotion"_key, emotion);
            queue(who, t);
        }
    } else {
        if (!look.isNil()) {
            Table* t = task(S, "RemoveAppearanceTask");
            t->set("appearanceId"_key, look);
            queue(who, t);
        }
        if (!emotions.isNil()) queue(who, task(S, "EmotionTask"));
    }
    return {};
}

Values getDeliveryAppearanceIdx(State& S, Args a) {
    Table* self = selfOf(S, a, "getDeliveryAppearanceIdx");
    double kinds = num(self, "numDeliveryAppearances"_key);
    // Matching to progress counts accepted packages, so a missed kind is offered again; otherwise
    // every return moves on to the next kind. With 3 kinds and a count of 4 the index is 4 mod 3 +
    // 1 = 2.
    double count = self->get("matchOfferedPackagesToProgress"_key).truthy()
                       ? num(self, "numDeliveriesAcceptedThisRound"_key)
                       : deliveriesFinished(self);
    return Values(Value(kinds > 0 ? engine::floorMod(count, kinds) + 1 : 1));
}

// The couriers take turns by the number of returns. With two of them, 0 returns give the first, 1
// the second and 2 the first again. Without a list the single deliveryCharacter is used.
Values getDeliveryCharacter(State& S, Args a) {
    Table* self = selfOf(S, a, "getDeliveryCharacter");
    Table* list = self->get("deliveryCharacters"_key).table();
    if (list && list->length() > 0) {
        double n = static_cast<double>(list->length());
        Value c =
            list->rawgeti(static_cast<int64_t>(engine::floorMod(deliveriesFinished(self), n)) + 1);
        if (!c.isNil()) return Values(c);
    }
    return Values(self->get("deliveryCharacter"_key));
}

// A single storage object wins over the list. The list is indexed by the packages accepted, so it
// must be asked after the click has been counted. With no object found nothing is returned, and
// the doctor uses storagePosition, if there is one.
Values getStorageObject(State& S, Args a) {
    Table* self = selfOf(S, a, "getStorageObject");
    if (Table* obj = script::objectNamed(S, self->get("storageObject"_key)))
        return Values(Value(obj));
    if (Table* names = self->get("storageObjects"_key).table()) {
        auto n = static_cast<int64_t>(num(self, "numDeliveriesAccepted"_key));
        if (Table* obj = script::objectNamed(S, names->rawgeti(n))) return Values(Value(obj));
    }
    return {};
}

Values getNumItemsTodoTotal(State& S, Args a) {
    return Values(Value(num(selfOf(S, a, "getNumItemsTodoTotal"), "numDeliveriesNeeded"_key)));
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double done = num(self, "itemsDone"_key), needed = num(self, "numDeliveriesNeeded"_key);
    // With 1 of 4 packages picked up this is 0.25. If none are needed the first branch gives 1,
    // which avoids dividing by zero.
    return Values(Value(done >= needed ? 1.0 : done / needed));
}

// The event's own position comes first, then the doctor's; with neither, nothing is returned.
Values getFloaterPosition(State& S, Args a) {
    Table* self = selfOf(S, a, "getFloaterPosition");
    if (self->get("floaterPosition"_key).isTable()) return Values(self->get("floaterPosition"_key));
    Table* hero = S.global("hero"_key).table();
    if (hero && hero->get("floaterPosition"_key).isTable())
        return Values(hero->get("floaterPosition"_key));
    return {};
}

Values packageDeliveryModule(State& S, Args) {
    // The base module must have run before the class can derive from Event. The names in the table
    // are those used by the calls and queued hooks above, so a rename has to be made in both
    // places.
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    const std::pair<const char*, vm::Values (*)(State&, Args)> methods[] = {
        {"init", init},
        {"setupChallenge", setupChallenge},
        {"onStart", onStart},
        {"onTick", onTick},
        {"itemDone", itemDone},
        {"getNumItemsTodoTotal", getNumItemsTodoTotal},
        {"getProgress", getProgress},
        {"getFloaterPosition", getFloaterPosition},
        {"deliveryCharacter_onClick", deliveryCharacterOnClick},
        {"returnFromDelivery", returnFromDelivery},
        {"carryDelivery", carryDelivery},
        {"getDeliveryAppearanceIdx", getDeliveryAppearanceIdx},
        {"getDeliveryCharacter", getDeliveryCharacter},
        {"getStorageObject", getStorageObject},
        {"onDeliveryWorkStart", nothing},
        {"onDeliveryPickedUp", onDeliveryPickedUp},
        {"onStorageObjectWorkStart", nothing},
        {"onStorageObjectWorkFinish", onStorageObjectWorkFinish},
        {"deliveredDelivery", nothing},
    };
    for (const auto& [name, fn] : methods)
        defineMethod(cls, name, fn);
    return {};
}

engine::CodeModule registration("script/events/PackageDeliveryEvent", packageDeliveryModule);

}  // namespace
