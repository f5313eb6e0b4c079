// script/objects/DropperObject: a room character that wanders between its editor locations,
// idles there and now and then drops a product source on the floor for the player to collect.
// A drop expires when nobody takes it in time. The dropper's steps are its own methods, reached
// through the object, and everything it does runs as tasks on its own queue.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::has;
using script::isText;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Longer than any normal dropTimeout, but not endless: DeleteObsoleteDrops goes on subtracting
// tick time from it, and 9999999 ms is roughly 2.8 hours. dropWorkFinish replaces it with 0.
constexpr double kUntouchable = 9999999;  // a clicked drop waits this long for its worker
constexpr double kStayAfterDrop = 4000;   // the dropper stays this long after its drop animation
constexpr double kPauseBetweenWalks = 250;
// ChooseNextTarget draws at random and rejects what doesn't fit, so this caps the draws when no
// location qualifies. A suitable location can in principle be missed, though that is unlikely with
// few locations.
constexpr int kTargetAttempts = 101;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a dropper");
}

// A missing or non-numeric field reads as dflt, so callers needn't test for nil. The table itself
// must not be null.
double num(Table* t, const vm::Key& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

bool nonEmpty(Value v) {
    return v.isString() && !v.str().empty();
}

Value point(State& S, double x, double y) {
    return Value(vm::tableOf(S, {{"x", x}, {"y", y}}));
}

void queue(Table* self, Table* desc) {
    self->call("addTask"_key, Value(desc));
}

void queueWait(State& S, Table* self, double ms) {
    queue(self, vm::tableOf(S, {{"class", "Task"}, {"duration", ms}}));
}

// playDefault settles both end-of-animation fields together. Idle animations pass false and hold
// with "stay", while the drop animation passes true and goes back to "default".
void queueAnimation(State& S, Table* self, Value name, Value cycles, Value frameTime,
                    bool playDefault) {
    Table* t = vm::tableOf(S, {{"class", "PlayAnimationTask"},
                               {"playDefaultOnFinish", playDefault},
                               {"whenFinished", playDefault ? "default" : "stay"},
                               {"wait", true}});
    t->rawset("animation"_key, name);
    t->rawset("cycles"_key, cycles);
    t->rawset("frameTime"_key, frameTime);
    queue(self, t);
}

void queueWalk(State& S, Table* self, Value target, bool playDefault) {
    Table* t = vm::tableOf(S, {{"class", "WalkToTask"}, {"playDefaultOnFinish", playDefault}});
    t->rawset("target"_key, target);
    // Turned into a plain true or false, so an unset field reaches the task as false and not as
    // nil.
    t->rawset("ignoreBlocking"_key, Value(self->get("ignoreBlocking"_key).truthy()));
    queue(self, t);
}

// Without a level the answer is false, so callers treat that case like a level that isn't playing.
bool levelSays(State& S, const vm::Key& what) {
    Table* level = levelOf(S);
    return level && level->call(what).first().truthy();
}

// Also rejects anything that isn't a table, which lets ChooseNextTarget dereference a pick once
// this has said yes.
bool canWalkTo(State& S, Value p) {
    Table* level = levelOf(S);
    return level && p.isTable() && level->call("canWalkTo"_key, p).first().truthy();
}

// The bounds are read at each draw, so a change to the fields counts from the next draw on.
double drawBetween(State& S, Table* self, const vm::Key& lo, const vm::Key& hi) {
    return engine::random(S, num(self, lo), num(self, hi));
}

// A location with a free drop slot; no location is never one.
bool hasFreeSlot(Table* loc) {
    if (!loc || !loc->get("isDroppable"_key).truthy()) return false;
    // The comparison below is strict: with maxDropsInHere 2, one present drop leaves room and two
    // don't. A missing currentDrops list counts as empty.
    Table* drops = loc->get("currentDrops"_key).table();
    double present = drops ? static_cast<double>(drops->length()) : 0;
    return present < num(loc, "maxDropsInHere"_key);
}

// ---- construction ----

void gatherEditorParameters(State& S, Table* self) {
    Value base = self->get("baseAnimation"_key);
    if (base.isNil()) base = S.str("");
    // Locations.
    fill(self, "locations", Value(S.newTable()));
    fill(self, "dropIndexes", Value(S.newTable()));
    // Delays and chances.
    fill(self, "waitChance", Value(50));
    fill(self, "walkChance", Value(50));
    fill(self, "waitMinDuration", Value(5000));
    fill(self, "waitMaxDuration", Value(10000));
    fill(self, "idleMinDelay", Value(2000));
    fill(self, "idleMaxDelay", Value(4000));
    fill(self, "idleAnimChance", Value(60));
    // Idle animations.
    for (int i = 1; i <= 3; ++i) {
        std::string n = "idleAnimation" + std::to_string(i);
        fill(self, n, base);
        fill(self, n + "Cycles", Value(1));
        fill(self, n + "FrameTime", Value(0));
    }
    // Drops.
    fill(self, "dropEnabled", Value(true));
    fill(self, "dropSmartMode", Value(true));
    // -1 means no limit. It also passes through the cap in setupObject unchanged, because -1 is
    // never above the total.
    fill(self, "dropMaxNum", Value(-1));
    // Time between PrepareNewDrop and the earliest moment the product appears, counted by
    // UpdateDropCleaning. It lets the drop animation get under way first.
    fill(self, "dropWaitingTime", Value(800));
    // Copied onto each drop when it is made, then counted down there, so drops run out
    // independently of one another.
    fill(self, "dropTimeout", Value(50000));
    fill(self, "dropAnimation", base);
    fill(self, "dropAnimationCycles", Value(1));
    fill(self, "dropAnimationFrameTime", Value(0));
    fill(self, "dropProductName", S.str(""));
    fill(self, "dropProductSection", S.str(""));
    fill(self, "dropAnchor", S.str("bottom"));
    fill(self, "dropOffset", point(S, 0, 0));
    fill(self, "dropFloorBehind", Value(true));
    fill(self, "dropFloorManual", Value(0));
    fill(self, "dropMinRotation", Value(-45));
    fill(self, "dropMaxRotation", Value(45));
    fill(self, "dropShadow", S.str(""));
    fill(self, "dropShadowBlendMode", S.str("multiply"));
    fill(self, "dropNotify", S.str(""));
    fill(self, "dropStockWorth", Value(1));
    fill(self, "dropProductGroup", S.str(""));
    fill(self, "dropProductPart", Value(1));
    fill(self, "dropWorkDirection", S.str("left"));
    fill(self, "dropWorkDuration", Value(0));
    fill(self, "dropWorkAnimation", S.str("work"));
    fill(self, "dropWorkFrameTime", Value(-1));
    fill(self, "dropWorkOffset", point(S, 0, 0));
    fill(self, "dropWorkCharacter", S.str(""));
    fill(self, "dropUseWorkChararcterIfUgrade", Value(false));
    fill(self, "dropBoughtUpgrade", S.str(""));
    // Sounds.
    fill(self, "soundOccasional", S.str(""));
    fill(self, "soundOccasionalMinDelay", Value(5000));
    fill(self, "soundOccasionalMaxDelay", Value(10000));
    fill(self, "soundDropping", S.str(""));
    fill(self, "soundWork", S.str(""));
    // Other.
    fill(self, "ignoreBlocking", Value(false));
    fill(self, "enableStoryPosition", Value(false));
    fill(self, "moveObjectAfterGameplay", Value(false));
    // One point, taken from the position at this moment, serves as the default for both places.
    // With it as story position, GoAndWaitInStoryPosition finds the dropper already there and
    // skips the walk.
    Value here = point(S, num(self, "x"_key), num(self, "y"_key));
    fill(self, "storyPosition", here);
    fill(self, "objectBackstagePosition", here);
}

// Every location gets its slots; the drop limit is never above their total.
void setupObject(State& S, Table* self) {
    // The given list is rebuilt with fresh tables that carry over only x and y. Calling this again
    // would therefore start with empty currentDrops lists.
    Table* given = self->get("locations"_key).table();
    Table* locations = S.newTable();
    for (size_t i = 1; given && i <= given->length(); ++i) {
        // An entry that isn't a table still yields a location, at 0,0, so that the positions
        // dropIndexes refers to don't shift.
        Table* g = given->rawgeti(static_cast<int64_t>(i)).table();
        Table* loc = vm::tableOf(S, {{"isDroppable", false}, {"maxDropsInHere", 0}});
        loc->rawset("x"_key, g ? g->get("x"_key) : Value(0));
        loc->rawset("y"_key, g ? g->get("y"_key) : Value(0));
        loc->rawset("currentDrops"_key, Value(S.newTable()));
        locations->append(Value(loc));
    }
    self->set("locations"_key, Value(locations));
    // In each entry x is the index of a location and y its number of slots: {x=2, y=3} gives the
    // second location three. If two entries name the same location, the later count replaces the
    // earlier one. Unknown indexes and counts of zero or less are skipped.
    if (Table* slots = self->get("dropIndexes"_key).table()) {
        for (size_t i = 1; i <= slots->length(); ++i) {
            Table* e = slots->rawgeti(static_cast<int64_t>(i)).table();
            if (!e) continue;
            double count = num(e, "y"_key);
            Table* loc = locations->index(e->get("x"_key)).table();
            if (!loc || count <= 0) continue;
            loc->set("isDroppable"_key, Value(true));
            loc->set("maxDropsInHere"_key, Value(count));
        }
    }
    double total = 0;
    for (size_t i = 1; i <= locations->length(); ++i)
        total += num(locations->rawgeti(static_cast<int64_t>(i)).table(), "maxDropsInHere"_key);
    // With 3 slots in total, a dropMaxNum of 10 becomes 3. With no slots at all, a positive limit
    // becomes 0 and UpdateDroppingLogic never finds room.
    if (num(self, "dropMaxNum"_key) > total) self->set("dropMaxNum"_key, Value(total));

    // dropDelay is only a placeholder here. onLevelInitialized draws the real one, without which a
    // drop would be due on the first playing tick.
    for (const char* key : {"waitDelay", "activityTime", "dropDelay", "dropTime",
                            "dropCurrentWaitingTime", "numDropsInScene", "currentTime"})
        self->set(key, Value(0));
    for (const char* key : {"needsToDrop", "isDropping", "heroIsWorking"})
        self->set(key, Value(false));
    self->set("soundTime"_key, Value(drawBetween(S, self, "soundOccasionalMinDelay"_key,
                                                 "soundOccasionalMaxDelay"_key)));
    // Set last, because onTick holds back sounds, dropping and actions until this is true.
    self->set("objectSet"_key, Value(true));
}

Values dropperInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, "Character", "init", a);
    // The multiplier can be changed between init and onLevelInitialized, which is where it is
    // applied. At 1.0 the delays stay as given.
    self->set("valueMultipliers"_key, Value(vm::tableOf(S, {{"dropDelayMultiplier", 1.0}})));
    fill(self, "dropMinDelay", Value(8000));
    fill(self, "dropMaxDelay", Value(12000));
    self->set("firstTimeWalk"_key, Value(true));
    self->set("levelFinishChecked"_key, Value(false));
    self->set("objectLeftLevel"_key, Value(false));
    self->set("tasksCancelled"_key, Value(false));
    self->set("objectSet"_key, Value(false));
    self->set("drawOutline"_key, Value(false));
    fill(self, "enabled", Value(false));
    // The order matters: SetupObject reads the locations, dropIndexes and sound delays that
    // GatherEditorParameters fills in. Both are called by name on the object, so a replacement set
    // there is used.
    self->call("GatherEditorParameters"_key);
    self->call("SetupObject"_key);
    return {};
}

Values gatherParameters(State& S, Args a) {
    gatherEditorParameters(S, selfOf(S, a, "GatherEditorParameters"));
    return {};
}

Values setupObjectMethod(State& S, Args a) {
    setupObject(S, selfOf(S, a, "SetupObject"));
    return {};
}

Values preInitializeLevel(State& S, Args a) {
    Table* self = selfOf(S, a, "onPreInitializeLevel");
    if (self->get("enableStoryPosition"_key).truthy()) self->call("GoAndWaitInStoryPosition"_key);
    return {};
}

Values levelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    script::baseCall(S, "Character", "onLevelInitialized", a);
    Table* mult = self->get("valueMultipliers"_key).table();
    double m = mult ? num(mult, "dropDelayMultiplier"_key, 1) : 1;
    // The scaled delays are written back, so a second call would scale them again. With 0.5, the
    // defaults 8000 and 12000 become 4000 and 6000. A multiplier of 0 makes both zero, which
    // droppingOn reads as dropping switched off.
    self->set("dropMinDelay"_key, Value(num(self, "dropMinDelay"_key) * m));
    self->set("dropMaxDelay"_key, Value(num(self, "dropMaxDelay"_key) * m));
    self->set("dropDelay"_key, Value(drawBetween(S, self, "dropMinDelay"_key, "dropMaxDelay"_key)));
    return {};
}

// ---- moving about ----

Values chooseNextTarget(State& S, Args a) {
    Table* self = selfOf(S, a, "ChooseNextTarget");
    // withFreeSlot counts only together with mustBeDroppable; passed alone it changes nothing.
    bool mustBeDroppable = vm::arg(a, 1).truthy(), withFreeSlot = vm::arg(a, 2).truthy();
    Table* locations = self->get("locations"_key).table();
    size_t n = locations ? locations->length() : 0;
    if (n == 0) return {};
    // Walk has just moved its old currentTarget here, so excluding it keeps the dropper from
    // choosing the place it is already at.
    Value previous = self->get("previousTarget"_key);
    for (int attempt = 0; attempt < kTargetAttempts; ++attempt) {
        Value pick =
            locations->rawgeti(static_cast<int64_t>(engine::random(S, 1, static_cast<double>(n))));
        // The walk test comes first because it also proves the pick is a table, which the next two
        // lines rely on.
        if (!canWalkTo(S, pick) || pick == previous) continue;
        if (mustBeDroppable && !pick.table()->get("isDroppable"_key).truthy()) continue;
        if (mustBeDroppable && withFreeSlot && !hasFreeSlot(pick.table())) continue;
        return Values(pick);
    }
    // Returning nothing is the normal sign of failure, and Walk handles it.
    return {};
}

Values chooseNextAction(State& S, Args a) {
    Table* self = selfOf(S, a, "ChooseNextAction");
    Table* weights = S.newTable();
    // The keys are method names as well as choices, since the drawn string is called on the object
    // below. A further action needs a weight here and a method of that name.
    weights->rawset("Wait"_key, Value(num(self, "waitChance"_key)));
    weights->rawset("Walk"_key, Value(num(self, "walkChance"_key)));
    Value chosen = engine::randomFromWeightedTable(S, Value(weights));
    if (!chosen.isString()) return {};
    // A walk that finds nowhere to go hands back here; a second failure in a row waits instead,
    // so a dropper with nowhere to walk does not ask for walk after walk.
    if (isText(chosen, "Walk") && self->get("choosingAfterFailedWalk"_key).truthy()) {
        self->call("Wait"_key);
        return {};
    }
    self->call(chosen.str());
    return {};
}

Values walk(State& S, Args a) {
    Table* self = selfOf(S, a, "Walk");
    self->set("currentAction"_key, S.str("Walk"));
    // Must happen before ChooseNextTarget, which avoids previousTarget. A failed choice stores nil
    // as currentTarget, so the next Walk has nothing to avoid and a lone location can be picked
    // again.
    self->set("previousTarget"_key, self->get("currentTarget"_key));
    // The third argument sends the dropper to its story position. Otherwise the first two go on to
    // ChooseNextTarget as its filters.
    Value target = vm::arg(a, 3).truthy()
                       ? self->get("storyPosition"_key)
                       : self->call("ChooseNextTarget"_key, vm::arg(a, 1), vm::arg(a, 2)).first();
    self->set("currentTarget"_key, target);
    if (!target.isTable() || !canWalkTo(S, target)) {
        // While the flag is up, ChooseNextAction turns a drawn Walk into Wait, so the two can't
        // call each other without end. The earlier value is put back afterwards, which keeps
        // nested calls from clearing it too soon.
        bool again = self->get("choosingAfterFailedWalk"_key).truthy();
        self->set("choosingAfterFailedWalk"_key, Value(true));
        self->call("ChooseNextAction"_key);
        self->set("choosingAfterFailedWalk"_key, Value(again));
        return {};
    }
    // Only a walk that follows directly on another gets this pause, queued ahead of the walk
    // itself. UpdateActionLogic sets previousAction before Walk can be reached, so the value is
    // current here.
    if (isText(self->get("previousAction"_key), "Walk")) queueWait(S, self, kPauseBetweenWalks);
    queueWalk(S, self, target, true);
    return {};
}

void playIdleAnimations(State& S, Table* self) {
    // Wait must have drawn waitDelay already. Steps are queued until their drawn delays add up to
    // it: for 5000, draws of 3000 and 2500 leave 2000 and then -500, so two steps are queued.
    double remainder = num(self, "waitDelay"_key);
    do {
        double delay = drawBetween(S, self, "idleMinDelay"_key, "idleMaxDelay"_key);
        // The test is strict, so with the default 60 a draw of 59 animates and a draw of 60 only
        // waits.
        if (engine::random(S, 1, 100) < num(self, "idleAnimChance"_key)) {
            std::string n =
                "idleAnimation" + std::to_string(static_cast<int>(engine::random(S, 1, 3)));
            // The animation runs for its own cycles and frame time. The drawn delay isn't queued
            // in this branch, it only counts against the remainder, so the queue's real length can
            // differ from waitDelay.
            queueAnimation(S, self, self->get(n), self->get(n + "Cycles"),
                           self->get(n + "FrameTime"), false);
        } else {
            queueWait(S, self, delay);
        }
        remainder -= delay;
        // Idle steps of no length would never use the wait up.
        if (delay <= 0) break;
    } while (remainder > 0);
}

Values wait(State& S, Args a) {
    Table* self = selfOf(S, a, "Wait");
    Table* prev = self->get("previousTarget"_key).table();
    Table* cur = self->get("currentTarget"_key).table();
    // Faces the way it last travelled: from x 400 to x 250 gives true. If either target is missing
    // the result is false.
    self->set("flipHorizontal"_key, Value(prev && cur && num(prev, "x"_key) > num(cur, "x"_key)));
    // Has to come before the idle steps are queued, because PrepareNewDrop cancels the tasks. This
    // is also where a drop requested by CancelAndWalkForDrop gets going, once the dropper has
    // arrived and a wait is chosen.
    if (self->get("needsToDrop"_key).truthy()) self->call("PrepareNewDrop"_key);
    self->set("currentAction"_key, S.str("Wait"));
    self->set("waitDelay"_key,
              Value(drawBetween(S, self, "waitMinDuration"_key, "waitMaxDuration"_key)));
    playIdleAnimations(S, self);
    // Queued behind the idle steps, so the callback runs when they are through.
    if (Value callback = vm::arg(a, 1); script::callable(callback))
        queue(self, [&] {
            Table* t = vm::tableOf(S, {{"class", "CallTask"}});
            t->rawset("func"_key, callback);
            return t;
        }());
    return {};
}

// Idles at the story position, one wait after another, until the first playing tick.
Values storyIdle(State& S, Args a) {
    Table* self = vm::arg(a, 0).table();
    // Passing the stored callback on makes each wait queue the next one. The chain has no end of
    // its own; ForceStar breaks it by cancelling the tasks.
    if (self) self->call("Wait"_key, self->get("storyIdleCallback"_key));
    return {};
}

Values goAndWaitInStoryPosition(State& S, Args a) {
    Table* self = selfOf(S, a, "GoAndWaitInStoryPosition");
    Table* story = self->get("storyPosition"_key).table();
    // No walk is queued when the dropper already stands there. The two empty values fill Walk's
    // filter arguments so that true lands in the third.
    if (story &&
        (num(story, "x"_key) != num(self, "x"_key) || num(story, "y"_key) != num(self, "y"_key)))
        self->call("Walk"_key, Value(), Value(), Value(true));
    Value callback = S.fn("DropperObject.storyIdle", storyIdle);
    self->set("storyIdleCallback"_key, callback);
    // Called straight after Walk without waiting for arrival. The idle steps simply line up behind
    // the walk in the queue.
    self->call("Wait"_key, callback);
    return {};
}

Values forceStart(State& S, Args a) {
    Table* self = selfOf(S, a, "ForceStar");
    self->set("enabled"_key, Value(true));
    // Cancelling must come before Walk, or the new walk would be thrown away with the old tasks.
    script::cancelTasks(S, self);
    self->call("Walk"_key);
    return {};
}

Values forceStop(State& S, Args a) {
    Table* self = selfOf(S, a, "ForceStop");
    // With enabled false, onTick stops right after the base tick. Drops already on the floor then
    // stop ageing too, as their countdown runs further down in the tick.
    self->set("enabled"_key, Value(false));
    script::cancelTasks(S, self);
    return {};
}

Values updateActionLogic(State& S, Args a) {
    Table* self = selfOf(S, a, "UpdateActionLogic");
    double ms = vm::arg(a, 1).numberOr(0);
    Value action = self->get("currentAction"_key);
    // A wait ends by elapsed time and not by its tasks: with waitDelay 6000, an activityTime of
    // 5990 and a tick of 16 gives 6006, and the dropper moves on. A wait is followed by Walk
    // directly, without a weighted choice.
    if (isText(action, "Wait")) {
        double t = num(self, "activityTime"_key) + ms;
        self->set("activityTime"_key, Value(t));
        if (t < num(self, "waitDelay"_key)) return {};
        self->set("previousAction"_key, S.str("Wait"));
        self->call("Walk"_key);
        self->set("activityTime"_key, Value(0));
    } else if (isText(action, "Walk")) {
        self->set("activityTime"_key, Value(num(self, "activityTime"_key) + ms));
        // Arrival means both coordinates equal the target's exactly; being near isn't enough.
        // Without a target the walk never counts as finished here.
        Table* target = self->get("currentTarget"_key).table();
        if (!target || num(self, "x"_key) != num(target, "x"_key) ||
            num(self, "y"_key) != num(target, "y"_key))
            return {};
        self->set("previousAction"_key, S.str("Walk"));
        self->call("ChooseNextAction"_key);
        self->set("activityTime"_key, Value(0));
    }
    return {};
}

// ---- dropping ----

bool droppingOn(Table* self) {
    // A minimum or maximum delay of zero or less switches dropping off, just as dropEnabled does.
    return self->get("dropEnabled"_key).truthy() && num(self, "dropMinDelay"_key) > 0 &&
           num(self, "dropMaxDelay"_key) > 0;
}

Values updateDroppingLogic(State& S, Args a) {
    Table* self = selfOf(S, a, "UpdateDroppingLogic");
    if (!droppingOn(self) || !levelSays(S, "isPlaying"_key)) return {};
    double limit = num(self, "dropMaxNum"_key, -1);
    bool room = limit == -1 || num(self, "numDropsInScene"_key) < limit;
    // A drop that falls due during a walk isn't lost: dropTime keeps growing and the request is
    // made on a later tick, once the action is no longer Walk.
    if (num(self, "dropTime"_key) >= num(self, "dropDelay"_key) &&
        !isText(self->get("currentAction"_key), "Walk") && !self->get("needsToDrop"_key).truthy() &&
        room) {
        // Raised before either call, since CancelAndWalkForDrop may end up in Wait, which looks at
        // this flag.
        self->set("needsToDrop"_key, Value(true));
        // Without smart mode the dropper prepares the drop where it stands. With it, a full or
        // undroppable location sends it to one with a free slot first. In both cases
        // UpdateDropCleaning still checks for the slot before anything is made.
        if (!self->get("dropSmartMode"_key).truthy() ||
            hasFreeSlot(self->get("currentTarget"_key).table())) {
            self->call("PrepareNewDrop"_key);
        } else {
            self->call("CancelAndWalkForDrop"_key);
        }
    }
    // The clock stands still while a request is open, and CreateNewDrop restarts it from 0.
    if (!self->get("needsToDrop"_key).truthy())
        self->set("dropTime"_key, Value(num(self, "dropTime"_key) + vm::arg(a, 1).numberOr(0)));
    return {};
}

Values cancelAndWalkForDrop(State& S, Args a) {
    Table* self = selfOf(S, a, "CancelAndWalkForDrop");
    script::cancelTasks(S, self);
    // The wait being cut short leaves elapsed time behind, which must not count towards the next
    // action.
    self->set("activityTime"_key, Value(0));
    self->call("Walk"_key, Value(true), Value(true));
    return {};
}

Values prepareNewDrop(State& S, Args a) {
    Table* self = selfOf(S, a, "PrepareNewDrop");
    // Clears the idle steps so that the drop animation isn't stuck behind them.
    script::cancelTasks(S, self);
    queueAnimation(S, self, self->get("dropAnimation"_key), self->get("dropAnimationCycles"_key),
                   self->get("dropAnimationFrameTime"_key), true);
    queueWait(S, self, kStayAfterDrop);
    // Starts the dropWaitingTime clock in UpdateDropCleaning. The product is created from there
    // during the tick, not by a queued task, so it can appear while the animation still plays.
    self->set("isDropping"_key, Value(true));
    return {};
}

// A drop leaves the count once, whether it was worked or ran out.
void countOut(Table* dropper, Table* drop) {
    // A worked drop is counted out in dropWorkFinish and meets this again when DeleteObsoleteDrops
    // removes it. The mark on the drop stops the second subtraction.
    if (!dropper || drop->rawget("countedOut"_key).truthy()) return;
    drop->rawset("countedOut"_key, Value(true));
    dropper->set("numDropsInScene"_key, Value(num(dropper, "numDropsInScene"_key) - 1));
}

Values deleteObsoleteDrops(State& S, Args a) {
    Table* self = selfOf(S, a, "DeleteObsoleteDrops");
    double ms = vm::arg(a, 1).numberOr(0);
    Table* locations = self->get("locations"_key).table();
    for (size_t i = 1; locations && i <= locations->length(); ++i) {
        Table* loc = locations->rawgeti(static_cast<int64_t>(i)).table();
        Table* drops = loc ? loc->get("currentDrops"_key).table() : nullptr;
        if (!drops) continue;
        // Survivors go into a new list, which avoids removing entries from the one being walked.
        // Replacing currentDrops is what frees the slots, so a list fetched earlier must not be
        // kept across ticks.
        Table* kept = S.newTable();
        for (size_t k = 1; k <= drops->length(); ++k) {
            Table* drop = drops->rawgeti(static_cast<int64_t>(k)).table();
            if (!drop) continue;
            // A drop goes when its time reaches zero or below: 10 left and a tick of 16 gives -6,
            // so it is removed on this tick.
            double left = num(drop, "dropTimeout"_key) - ms;
            drop->set("dropTimeout"_key, Value(left));
            if (left > 0) {
                kept->append(Value(drop));
                continue;
            }
            drop->set("obsolete"_key, Value(true));
            countOut(self, drop);
        }
        loc->set("currentDrops"_key, Value(kept));
    }
    return {};
}

Values updateDropCleaning(State& S, Args a) {
    Table* self = selfOf(S, a, "UpdateDropCleaning");
    Value ms = vm::arg(a, 1);
    // Runs before the slot test below, so a slot freed on this tick can be used at once. It also
    // runs when no drop is being prepared.
    self->call("DeleteObsoleteDrops"_key, ms);
    if (!self->get("isDropping"_key).truthy()) return {};
    double waited = num(self, "dropCurrentWaitingTime"_key) + ms.numberOr(0);
    self->set("dropCurrentWaitingTime"_key, Value(waited));
    // The waiting time keeps growing while a full location or a working hero blocks the drop, so
    // the drop appears on the first tick after the block ends.
    if (waited < num(self, "dropWaitingTime"_key) ||
        !hasFreeSlot(self->get("currentTarget"_key).table()) ||
        self->get("heroIsWorking"_key).truthy())
        return {};
    self->call("CreateNewDrop"_key);
    // If CreateNewDrop gave up early, isDropping is still set, and the next attempt comes after
    // another full dropWaitingTime.
    self->set("dropCurrentWaitingTime"_key, Value(0));
    return {};
}

Table* dropperOfDrop(State& S, Args a, const char* op) {
    Table* drop = script::selfArg(S, a, op, "a drop");
    return drop->get("dropper"_key).table();
}

// The drop's own steps, then the dropper's bookkeeping.
Values dropWorkStart(State& S, Args a) {
    Values r = script::baseCall(S, "IngredientButton", "defaultOnWorkStart", a);
    if (Table* dropper = dropperOfDrop(S, a, "defaultOnWorkStart"))
        dropper->set("heroIsWorking"_key, Value(true));
    return r;
}

Values dropWorkFinish(State& S, Args a) {
    Values r = script::baseCall(S, "IngredientButton", "defaultOnWorkFinish", a);
    Table* drop = a[0].table();
    // With no time left, the next DeleteObsoleteDrops takes the drop off its location. The count
    // is lowered right here, so the limit makes room without waiting for that.
    drop->set("dropTimeout"_key, Value(0));
    if (Table* dropper = dropperOfDrop(S, a, "defaultOnWorkFinish")) {
        countOut(dropper, drop);
        dropper->call("playSample"_key, dropper->get("soundWork"_key));
        dropper->set("heroIsWorking"_key, Value(false));
    }
    return r;
}

// A work given up, before or after it began, frees the dropper as a finished one does.
Values dropWorkCancel(State& S, Args a) {
    Values r = script::baseCall(S, "IngredientButton", "onWorkCancel", a);
    if (Table* dropper = dropperOfDrop(S, a, "onWorkCancel"))
        dropper->set("heroIsWorking"_key, Value(false));
    return r;
}

Values dropClick(State& S, Args a) {
    Values r = script::baseCall(S, "IngredientButton", "onClick", a);
    // Replaces whatever time was left, so the drop doesn't expire while its worker is still on the
    // way.
    script::selfArg(S, a, "onClick", "a drop")->set("dropTimeout"_key, Value(kUntouchable));
    return r;
}

Values createNewDrop(State& S, Args a) {
    Table* self = selfOf(S, a, "CreateNewDrop");
    Table* level = levelOf(S);
    Table* target = self->get("currentTarget"_key).table();
    // Leaves before any flag or counter is touched, so the drop stays pending.
    if (!level || !target) return {};
    Table* drops = target->get("currentDrops"_key).table();
    Table* offset = self->get("dropOffset"_key).table();
    Value worker = self->get("dropWorkCharacter"_key);
    // An empty dropWorkCharacter means the global hero does the work.
    if (!nonEmpty(worker)) worker = S.global("hero");

    Table* d = vm::tableOf(S, {{"class", "IngredientButton"},
                               {"pivot", "bottom"},
                               {"deactivateOnWorkFinish", true},
                               {"initialState", "available"}});
    // The number is the location's current drop count plus one: with two lying there, "Drop#3From"
    // and the dropper's name. Numbers come back after drops expire and are shared between
    // locations, so the name is no unique key.
    d->rawset("name"_key, S.str("Drop#" + std::to_string((drops ? drops->length() : 0) + 1) +
                                "From" + S.toString(self->get("name"_key))));
    d->rawset("defaultSection"_key, self->get("dropProductSection"_key));
    d->rawset("baseAnimation"_key, self->get("dropProductName"_key));
    d->rawset("x"_key, Value(num(self, "x"_key) + (offset ? num(offset, "x"_key) : 0)));
    d->rawset("y"_key, Value(num(self, "y"_key) + (offset ? num(offset, "y"_key) : 0)));
    d->rawset("anchor"_key, self->get("dropAnchor"_key));
    // Either one floor below the dropper's own, or the fixed floor from dropFloorManual.
    d->rawset("floor"_key, self->get("dropFloorBehind"_key).truthy()
                               ? Value(num(self, "floor"_key) - 1)
                               : self->get("dropFloorManual"_key));
    // Pairs of drop field and dropper field. The values are read at this moment, so setting one of
    // these fields on the dropper later affects new drops only. dropWorkCharacterUpgrade gets no
    // default in gatherEditorParameters and may be nil.
    const std::pair<const char*, const char*> copied[] = {
        {"workDirection", "dropWorkDirection"},
        {"workDuration", "dropWorkDuration"},
        {"workAnimation", "dropWorkAnimation"},
        {"workFrameTime", "dropWorkFrameTime"},
        {"shadowResource", "dropShadow"},
        {"shadowBlendMode", "dropShadowBlendMode"},
        {"worth", "dropStockWorth"},
        {"productGroup", "dropProductGroup"},
        {"productPart", "dropProductPart"},
        {"dropTimeout", "dropTimeout"},
        {"useWorkChararcterIfUgrade", "dropUseWorkChararcterIfUgrade"},
        {"boughtUpgrade", "dropBoughtUpgrade"},
        {"workCharacterUpgrade", "dropWorkCharacterUpgrade"}};
    for (const auto& [to, from] : copied)
        d->rawset(to, self->get(from));
    d->rawset("workCharacter"_key, worker);
    d->rawset("dropLocation"_key, Value(target));

    Table* drop = level->call("add"_key, Value(d)).first().table();
    if (!drop) return {};
    Table* workOffset = self->get("dropWorkOffset"_key).table();
    // The worker stands at the middle of the drop's lower edge, plus dropWorkOffset: left 100,
    // width 60, top 200 and height 40 give 130, 240. This needs the added object's measurements,
    // and they are taken before the animation and rotation change below.
    drop->set("workPos"_key, point(S,
                                   num(drop, "left"_key) + num(drop, "width"_key) / 2 +
                                       (workOffset ? num(workOffset, "x"_key) : 0),
                                   num(drop, "top"_key) + num(drop, "height"_key) +
                                       (workOffset ? num(workOffset, "y"_key) : 0)));
    // A product named apple shows apple_dropped on the floor if the level's icons section has it;
    // otherwise it keeps its normal animation.
    std::string dropped = S.toString(self->get("dropProductName"_key)) + "_dropped";
    Value icons = S.str(S.toString(level->get("defaultSection"_key)) + "_icons");
    if (level->call("hasResource"_key, S.str(dropped), icons).first().truthy())
        drop->set("baseAnimation"_key, S.str(dropped));
    // The other worker takes over only if the option is on and the player owns the upgrade. This
    // is decided once, as the drop is made.
    if (drop->get("useWorkChararcterIfUgrade"_key).truthy()) {
        Table* player = S.global("player").table();
        if (has(player, "hasUpgrade") &&
            player->call("hasUpgrade"_key, drop->get("boughtUpgrade"_key)).first().truthy())
            drop->set("workCharacter"_key, drop->get("workCharacterUpgrade"_key));
    }
    drop->set("rotation"_key,
              Value(drawBetween(S, self, "dropMinRotation"_key, "dropMaxRotation"_key)));
    if (Value notify = self->get("dropNotify"_key); nonEmpty(notify)) {
        if (Table* n = script::spriteNamed(S, notify)) drop->set("notifyObject"_key, Value(n));
    }
    // The link back and the handlers go on this one drop, so other ingredient buttons keep their
    // class behaviour. Each handler runs the class's version first and finds the dropper through
    // this field.
    drop->rawset("dropper"_key, Value(self));
    drop->rawset("defaultOnWorkStart"_key, S.fn("drop.defaultOnWorkStart", dropWorkStart));
    drop->rawset("defaultOnWorkFinish"_key, S.fn("drop.defaultOnWorkFinish", dropWorkFinish));
    drop->rawset("onWorkCancel"_key, S.fn("drop.onWorkCancel", dropWorkCancel));
    drop->rawset("onClick"_key, S.fn("drop.onClick", dropClick));

    if (drops) drops->append(Value(drop));
    self->set("numDropsInScene"_key, Value(num(self, "numDropsInScene"_key) + 1));
    self->call("playSample"_key, self->get("soundDropping"_key));
    self->set("dropDelay"_key, Value(drawBetween(S, self, "dropMinDelay"_key, "dropMaxDelay"_key)));
    self->set("dropTime"_key, Value(0));
    // Both flags must be down before Walk is called. If that walk fails it falls back to Wait,
    // which would prepare another drop while needsToDrop was still set.
    self->set("isDropping"_key, Value(false));
    self->set("needsToDrop"_key, Value(false));
    self->call("Walk"_key);
    // Comes last, when the counters, flags and next action are already in place.
    self->call("onDropDone"_key);
    return {};
}

// ---- the frame ----

void occasionalSound(State& S, Table* self, double ms) {
    Value sound = self->get("soundOccasional"_key);
    // No sound name, or a maximum delay of zero or less, turns the occasional sound off.
    if (!nonEmpty(sound) || num(self, "soundOccasionalMaxDelay"_key) <= 0) return;
    double left = num(self, "soundTime"_key) - ms;
    if (left <= 0) {
        self->call("playSample"_key, sound);
        // A fresh delay is drawn and the overshoot isn't carried over, so at most one sound plays
        // per tick.
        left = drawBetween(S, self, "soundOccasionalMinDelay"_key, "soundOccasionalMaxDelay"_key);
    }
    self->set("soundTime"_key, Value(left));
}

// After the shift: its tasks end, and with `moveObjectAfterGameplay` it walks backstage once.
// Answers true while that walk holds the rest of the frame back.
bool afterShift(State& S, Table* self) {
    // Works in stages across ticks. The tick that notices the finished shift only cancels the
    // tasks and lets the rest of the frame run; the walk backstage or the last cancelling starts
    // on the next call.
    if (!self->get("levelFinishChecked"_key).truthy()) {
        Table* level = levelOf(S);
        if (level && level->get("hasShiftFinished"_key).truthy()) {
            script::cancelTasks(S, self);
            self->set("levelFinishChecked"_key, Value(true));
        }
        return false;
    }
    if (self->get("moveObjectAfterGameplay"_key).truthy() &&
        !self->get("objectLeftLevel"_key).truthy()) {
        // Queued once, though this branch is entered on each tick until the walk is over. The task
        // behind the walk then sets objectLeftLevel, which opens the way to the last stage.
        if (!self->get("backstageWalkQueued"_key).truthy()) {
            self->set("backstageWalkQueued"_key, Value(true));
            queueWalk(S, self, self->get("objectBackstagePosition"_key), false);
            queue(self, vm::tableOf(
                            S, {{"class", "CallTask"}, {"func", "actor.objectLeftLevel = true"}}));
        }
        return true;
    }
    if (!self->get("tasksCancelled"_key).truthy()) {
        // Marked as done so that the tasks are cancelled once and not on each later tick.
        self->set("tasksCancelled"_key, Value(true));
        script::cancelTasks(S, self);
    }
    return false;
}

Values dropperTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    // The base tick runs even for a disabled dropper; the check below holds back only the
    // dropper's own logic.
    self->call("tick"_key, ms);
    // Holds the length of the latest tick, not a running total.
    self->set("currentTime"_key, ms);
    if (!self->get("enabled"_key).truthy()) return {};
    bool playing = levelSays(S, "isPlaying"_key);
    // The first playing tick ends any idling at the story position, since ForceStar cancels the
    // tasks before it walks.
    if (playing && self->get("firstTimeWalk"_key).truthy()) {
        self->call("ForceStar"_key);
        self->set("firstTimeWalk"_key, Value(false));
    }
    if (afterShift(S, self)) return {};
    if (!playing || !self->get("objectSet"_key).truthy()) return {};
    occasionalSound(S, self, ms.numberOr(0));
    // Dropping comes before cleaning, so a drop prepared on this tick already counts this tick
    // towards its waiting time. After a drop is created, its reset dropTime starts growing on the
    // next tick.
    self->call("UpdateDroppingLogic"_key, ms);
    self->call("UpdateActionLogic"_key, ms);
    self->call("UpdateDropCleaning"_key, ms);
    return {};
}

Values dropperModule(State& S, Args) {
    // These modules run before the class is fetched and given its methods.
    engine::runModule(S, "script/objects/Object");
    engine::runModule(S, "script/objects/IngredientButton");
    Table* cls = engine::getClass(S, "DropperObject"_key);
    engine::check(S, cls != nullptr, "The engine has no DropperObject class");
    // The methods call one another through the object by these exact strings, so a changed name
    // must also change at its callers. onTick, for one, calls ForceStar as spelled here.
    const std::pair<const char*, vm::Native> methods[] = {
        {"init", dropperInit},
        {"GatherEditorParameters", gatherParameters},
        {"SetupObject", setupObjectMethod},
        {"onPreInitializeLevel", preInitializeLevel},
        {"onLevelInitialized", levelInitialized},
        {"onTick", dropperTick},
        {"ForceStar", forceStart},
        {"ForceStop", forceStop},
        {"ChooseNextTarget", chooseNextTarget},
        {"ChooseNextAction", chooseNextAction},
        {"Walk", walk},
        {"Wait", wait},
        {"GoAndWaitInStoryPosition", goAndWaitInStoryPosition},
        {"UpdateActionLogic", updateActionLogic},
        {"UpdateDroppingLogic", updateDroppingLogic},
        {"CancelAndWalkForDrop", cancelAndWalkForDrop},
        {"PrepareNewDrop", prepareNewDrop},
        {"UpdateDropCleaning", updateDropCleaning},
        {"DeleteObsoleteDrops", deleteObsoleteDrops},
        {"CreateNewDrop", createNewDrop},
    };
    for (const auto& [name, fn] : methods)
        defineMethod(cls, name, fn);
    return {};
}

// Being a namespace-scope object, it is constructed during static initialisation and ties the
// script path to dropperModule.
engine::CodeModule registration("script/objects/DropperObject", dropperModule);

}  // namespace
