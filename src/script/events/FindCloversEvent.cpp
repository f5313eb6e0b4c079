// script/events/FindCloversEvent: clovers that pop up about the room and are plucked by a click.
// Every `Clover` of the level is an item and a spot where clovers can grow; hidden ones pop up
// at free spots one attempt at a time, stay pickable for a while, then wither and become
// available again. Each pluck is one item done; the event is won at `totalAmountToDo`.
#include <algorithm>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "script/events/CharacterTasks.h"
#include "script/events/EventSupport.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::events::eventOf;
using script::events::listField;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kClass = "FindCloversEvent";
constexpr const char* kCloverClass = "Clover";
// Fallback frame time for a clover that has no `defaultFrameTime` of its own; `popUp` uses the
// result for both the growing and the withering animation.
constexpr double kFrameTime = 35;
// Pause queued on the clover between the click and the tasks that `pluckClover` adds after it.
constexpr double kPluckWaitMs = 500;
// Shared by the fade of a withered clover, the fade of a plucked one and the wait queued beside
// the latter. Those last two must stay equal, or `hideClover` would run before the fade ends or
// leave an invisible clover holding its place.
constexpr double kFadeMs = 1000;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a find-clovers event");
}

Table* cloverOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a clover");
}

double frameTimeOf(Table* clover) {
    return clover->get("defaultFrameTime"_key).numberOr(kFrameTime);
}

// ---- the event ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    // Clovers start hidden and are shown one by one, never all at the start.
    if (Table* desc = vm::arg(a, 1).table()) {
        // Written into the description before the base init runs, so that init already sees both
        // settings when it reads the description.
        desc->rawset("initObjectsHidden"_key, Value(true));
        desc->rawset("showItemsOnStart"_key, Value(false));
    }
    script::superInit(S, kClass, a);
    // Set again on the event itself, without a condition, so the two settings hold even when no
    // description table was passed.
    self->set("initObjectsHidden"_key, Value(true));
    self->set("showItemsOnStart"_key, Value(false));
    self->set("matchingItemType"_key, S.str(kCloverClass));
    fill(self, "totalAmountToDo", Value(1));
    // With both limits at 8, every count below 8 uses `noCloversDelay`; the random delay is chosen
    // only once 8 clovers are up, when `onTick` has no room to add another.
    fill(self, "minAmountOnScreen", Value(8));
    fill(self, "maxAmountOnScreen", Value(8));
    fill(self, "noCloversDelay", Value(1500));
    fill(self, "minCloverDelay", Value(1000));
    fill(self, "maxCloverDelay", Value(2000));
    fill(self, "cloverShowTime", Value(10000));
    fill(self, "prepareAnimation", S.str("prepare"));
    fill(self, "useCorrespondingPositions", Value(true));
    listField(S, self, "availableClovers"_key);
    listField(S, self, "possiblePositions"_key);
    self->set("cloversAlreadyOnScreen"_key, Value(0));
    self->set("cloverPlucked"_key, Value(false));
    // Must come after the fields above, because the choice reads them. A numeric
    // `initialCloverDelay` becomes the first delay as it is; without one the count of 0 is below
    // the default minimum of 8, which gives 1500.
    self->call("chooseNewSpawnDelay"_key, self->get("initialCloverDelay"_key));
    return {};
}

// Sets the countdown that `onTick` runs down. A number passed in wins; otherwise fewer clovers
// than `minAmountOnScreen` gives the fixed `noCloversDelay`, and from the minimum upward the delay
// is drawn between `minCloverDelay` and `maxCloverDelay`.
Values chooseNewSpawnDelay(State& S, Args a) {
    Table* self = selfOf(S, a, "chooseNewSpawnDelay");
    Value forced = vm::arg(a, 1);
    double delay;
    if (forced.isNumber()) {
        delay = forced.number();
    } else if (self->get("cloversAlreadyOnScreen"_key).numberOr(0) <
               self->get("minAmountOnScreen"_key).numberOr(0)) {
        delay = self->get("noCloversDelay"_key).numberOr(0);
    } else {
        delay = engine::random(S, self->get("minCloverDelay"_key).numberOr(0),
                               self->get("maxCloverDelay"_key).numberOr(0));
    }
    self->set("nextCloverDelay"_key, Value(delay));
    return {};
}

// Makes a clover available for growing, both when the level sets it up and each time `hideClover`
// returns it. A clover already in the list is left alone, so neither it nor its spot can be
// entered twice by this method.
Values addClover(State& S, Args a) {
    Table* self = selfOf(S, a, "addClover");
    Table* clover = vm::arg(a, 1).table();
    if (!clover) return {};
    Table* available = listField(S, self, "availableClovers"_key);
    for (size_t i = 1; i <= available->length(); ++i)
        if (available->rawgeti(static_cast<int64_t>(i)).table() == clover) return {};
    available->append(Value(clover));
    // The spot moves from the clover to the shared list, and clearing the field keeps it from
    // being handed back a second time. Clover and spot are appended together, which is what lets
    // `popUp` pair them by index.
    Value spot = clover->get("cloverPosition"_key);
    if (spot.isTable()) {
        listField(S, self, "possiblePositions"_key)->append(spot);
        clover->set("cloverPosition"_key, Value());
    }
    return {};
}

Table* task(State& S, const char* cls) {
    return vm::tableOf(S, {{"class", cls}});
}

// Takes one clover and one spot out of the shared lists, shows the clover there and queues its
// whole life on it. The caller must have checked that both lists hold something, since the random
// range starts at 1.
void popUp(State& S, Table* self) {
    Table* available = listField(S, self, "availableClovers"_key);
    Table* spots = listField(S, self, "possiblePositions"_key);
    auto n = static_cast<double>(available->length());
    auto i = static_cast<size_t>(engine::random(S, 1, n));
    // With `useCorrespondingPositions` the same index is used in both lists. As `addClover`
    // appends in pairs and this method then removes in pairs, a clover gets the spot it brought
    // along; otherwise the spot is drawn on its own.
    size_t at = i;
    if (!self->get("useCorrespondingPositions"_key).truthy())
        at = static_cast<size_t>(engine::random(S, 1, static_cast<double>(spots->length())));
    // Keeps the index inside the spot list when that list is the shorter one: index 5 with 3 spots
    // becomes 3.
    at = std::min(at, spots->length());
    Table* clover = engine::removeAt(available, static_cast<int64_t>(i)).table();
    Table* spot = engine::removeAt(spots, static_cast<int64_t>(at)).table();
    if (!clover || !spot) return;
    self->set("cloversAlreadyOnScreen"_key,
              Value(self->get("cloversAlreadyOnScreen"_key).numberOr(0) + 1));
    // The clover holds its spot while it is up, so no other clover can grow there until
    // `addClover` puts the spot back on the list.
    clover->set("cloverPosition"_key, Value(spot));
    clover->set("location"_key, Value(spot));
    clover->set("floor"_key, spot->get("floor"_key));
    clover->set("alpha"_key, Value(1));
    clover->set("visible"_key, Value(true));
    clover->set("clickable"_key, Value(true));
    clover->set("showing"_key, Value(true));
    Value sound = self->get("pluckSound"_key);
    if (sound.isString()) clover->call("playSample"_key, sound);
    double frameTime = frameTimeOf(clover);
    clover->call("playAnimation"_key, self->get("prepareAnimation"_key), Value(1), Value(frameTime),
                 S.str("default"));

    // The queue runs in order: stay pickable for `cloverShowTime`, stop accepting clicks, wither,
    // fade, hide. Clicks are shut off before the withering starts, so a clover that is still
    // visible but decaying can't be plucked.
    Table* stay = task(S, "Task");
    stay->rawset("duration"_key, self->get("cloverShowTime"_key));
    Table* unpickable = task(S, "SetTask");
    unpickable->rawset("clickable"_key, Value(false));
    Table* decay = vm::tableOf(S, {{"class", "PlayAnimationTask"},
                                   {"animation", "decay"},
                                   {"cycles", 1},
                                   {"frameTime", frameTime},
                                   {"whenFinished", "stay"},
                                   {"wait", true}});
    Table* fade = vm::tableOf(S, {{"class", "SetTask"}, {"alpha", 0}, {"duration", kFadeMs}});
    // Has to be the last task, because `hideClover` resets the alpha and frees both the clover and
    // its spot for another turn.
    Table* hide = vm::tableOf(S, {{"class", "CallTask"}, {"func", "actor:hideClover()"}});
    clover->call("addTasks"_key, Value(vm::listOf(S, {stay, unpickable, decay, fade, hide})));
}

// Counts the delay down by the tick's time and tries one clover when it runs out. Nothing more
// grows once the required number of items is done.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    if (self->get("itemsDone"_key).numberOr(0) >= self->get("totalAmountToDo"_key).numberOr(0))
        return {};
    double left = self->get("nextCloverDelay"_key).numberOr(0) - vm::arg(a, 1).numberOr(0);
    self->set("nextCloverDelay"_key, Value(left));
    if (left > 0) return {};
    // The new delay is chosen before the clover appears, so it rests on the old count: with 7 up
    // and a minimum of 8 it is `noCloversDelay`, although `popUp` then makes it 8. The countdown
    // also restarts when there is no room or no free spot, so the next attempt waits a full delay.
    self->call("chooseNewSpawnDelay"_key);
    bool room = self->get("cloversAlreadyOnScreen"_key).numberOr(0) <
                self->get("maxAmountOnScreen"_key).numberOr(0);
    if (room && listField(S, self, "possiblePositions"_key)->length() > 0 &&
        listField(S, self, "availableClovers"_key)->length() > 0)
        popUp(S, self);
    return {};
}

Values getNumItemsTodoTotal(State& S, Args a) {
    return Values(selfOf(S, a, "getNumItemsTodoTotal")->get("totalAmountToDo"_key));
}

Values getProgress(State& S, Args a) {
    Table* self = selfOf(S, a, "getProgress");
    double total = self->get("totalAmountToDo"_key).numberOr(0);
    double done = self->get("itemsDone"_key).numberOr(0);
    // The comparison caps the result at 1 and also covers a total of 0, which would otherwise be a
    // division by zero. For example, 3 done of 12 gives 0.25.
    return Values(Value(done >= total ? 1 : done / total));
}

// Queues the visible part of a pluck behind the pause that `cloverClick` has already put on the
// clover. Counting the item is done there, not here, so this can also run for a pluck after the
// event is over.
Values pluckClover(State& S, Args a) {
    Table* self = selfOf(S, a, "pluckClover");
    Table* clover = vm::arg(a, 1).table();
    if (!clover) return {};
    Value sound = self->get("pluckSound"_key);
    if (sound.isString()) {
        Table* play = task(S, "PlaySoundTask");
        play->rawset("sound"_key, sound);
        clover->call("addTask"_key, Value(play));
    }
    Value emitter = self->get("pluckParticle"_key);
    if (!emitter.isNil()) {
        Table* fx = vm::tableOf(S, {{"class", "ParticleEffect"},
                                    {"scale", 2},
                                    {"library", "effects:particles"},
                                    {"removeWhenFinished", true},
                                    {"start", true}});
        fx->rawset("emitter"_key, emitter);
        // Places the effect at the middle of the clover's width and at its full height: a clover
        // 60 wide and 40 high gives x 30 and y 40.
        fx->rawset("x"_key, Value(clover->get("width"_key).numberOr(0) / 2));
        fx->rawset("y"_key, Value(clover->get("height"_key).numberOr(0)));
        clover->call("newChild"_key, Value(fx));
    }
    self->call("animatePluckedClover"_key, Value(clover));
    // Queued after the wait from `animatePluckedClover`, so the clover is hidden and offered again
    // only when its fade has had time to finish.
    clover->call("addTask"_key,
                 Value(vm::tableOf(S, {{"class", "CallTask"}, {"func", "actor:hideClover()"}})));
    return {};
}

Values animatePluckedClover(State& S, Args a) {
    selfOf(S, a, "animatePluckedClover");
    Table* clover = vm::arg(a, 1).table();
    if (!clover) return {};
    clover->call("animate"_key, Value(vm::tableOf(S, {{"alpha", 0}, {"duration", kFadeMs}})));
    // The wait holds the clover's task queue for as long as the fade lasts; a replacement for this
    // method needs to hold the queue too, or the hiding task comes early.
    Table* wait = task(S, "Task");
    wait->rawset("duration"_key, Value(kFadeMs));
    clover->call("addTask"_key, Value(wait));
    return {};
}

// ---- the clover ----

Values cloverInit(State& S, Args a) {
    Table* self = cloverOf(S, a, "init");
    script::superInit(S, kCloverClass, a);
    self->set("showing"_key, Value(false));
    self->set("shadowResource"_key, S.str(""));
    self->set("visible"_key, Value(false));
    // Clickable while hidden does no harm to the count, because `cloverClick` also demands that
    // the clover is visible.
    self->set("clickable"_key, Value(true));
    return {};
}

// Records where the level placed the clover as a spot of its own table, then registers both with
// the event. The position must be set before `addClover`, which takes it from that field. Without
// a running event the clover simply stays hidden.
Values cloverProductsInitialized(State& S, Args a) {
    Table* self = cloverOf(S, a, "onProductsInitialized");
    script::baseCall(S, "Object", "onProductsInitialized", a);
    Table* ev = eventOf(S);
    if (!ev) return {};
    Table* spot = vm::tableOf(
        S,
        {{"x", self->get("x"_key)}, {"y", self->get("y"_key)}, {"floor", self->get("floor"_key)}});
    self->set("cloverPosition"_key, Value(spot));
    ev->call("addClover"_key, Value(self));
    return {};
}

Values cloverClick(State& S, Args a) {
    Table* self = cloverOf(S, a, "onClick");
    Table* ev = eventOf(S);
    if (!ev || !self->get("visible"_key).truthy() || !self->get("clickable"_key).truthy())
        return Values(Value(true));
    // Cleared at once, so a second click during the pause or the fade isn't counted as another
    // item.
    self->set("clickable"_key, Value(false));
    // Drops the queue left by `popUp`. Its closing `hideClover` would otherwise run as well as the
    // pluck's own, lowering `cloversAlreadyOnScreen` twice for one clover.
    script::cancelTasks(S, self);
    Table* wait = task(S, "Task");
    wait->rawset("duration"_key, Value(kPluckWaitMs));
    self->call("addTask"_key, Value(wait));
    // Once the event is over a pluck only clears the clover away: no second win.
    if (!ev->get("completed"_key).truthy()) {
        ev->set("floaterPosition"_key,
                Value(vm::tableOf(S, {{"x", self->get("x"_key)}, {"y", self->get("y"_key)}})));
        // From the first pluck on, `cloverNeedsHintArrow` answers false for every clover.
        ev->set("cloverPlucked"_key, Value(true));
        ev->call("itemDone"_key, Value(S.newTable()));
    }
    ev->call("pluckClover"_key, Value(self));
    return Values(Value(true));
}

// The common end of a withered and a plucked clover, reached through the queued
// `actor:hideClover()` call. It gives clover and spot back to the event and lowers the count that
// `popUp` raised, so it must run once for each time the clover was shown.
Values hideClover(State& S, Args a) {
    Table* self = cloverOf(S, a, "hideClover");
    if (Table* ev = eventOf(S)) {
        ev->call("addClover"_key, Value(self));
        ev->set("cloversAlreadyOnScreen"_key,
                Value(ev->get("cloversAlreadyOnScreen"_key).numberOr(0) - 1));
    }
    self->set("showing"_key, Value(false));
    self->set("visible"_key, Value(false));
    // Undoes what withering or plucking left behind, namely clicks switched off and an alpha of 0.
    self->set("clickable"_key, Value(true));
    self->set("alpha"_key, Value(1));
    return {};
}

Values cloverNeedsHintArrow(State& S, Args a) {
    Table* self = cloverOf(S, a, "needsHintArrow");
    Table* ev = eventOf(S);
    return Values(Value(ev && !ev->get("cloverPlucked"_key).truthy() &&
                        self->get("visible"_key).truthy() && self->get("clickable"_key).truthy()));
}

Values cloversModule(State& S, Args) {
    // The base module runs first so that the `Event` class exists before a class is derived from
    // it.
    engine::runModule(S, "script/events/Event");
    Table* cls = engine::deriveScriptClass(S, kClass, "Event");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "getNumItemsTodoTotal", getNumItemsTodoTotal);
    defineMethod(cls, "getProgress", getProgress);
    defineMethod(cls, "addClover", addClover);
    defineMethod(cls, "chooseNewSpawnDelay", chooseNewSpawnDelay);
    defineMethod(cls, "pluckClover", pluckClover);
    defineMethod(cls, "animatePluckedClover", animatePluckedClover);
    Table* clover = engine::deriveScriptClass(S, kCloverClass, "Object");
    defineMethod(clover, "init", cloverInit);
    defineMethod(clover, "onProductsInitialized", cloverProductsInitialized);
    defineMethod(clover, "onClick", cloverClick);
    defineMethod(clover, "hideClover", hideClover);
    defineMethod(clover, "needsHintArrow", cloverNeedsHintArrow);
    return {};
}

engine::CodeModule registration("script/events/FindCloversEvent", cloversModule);

}  // namespace
