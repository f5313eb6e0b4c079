// script/objects/FishingBoat: a boat on the water where patients are served twice. After their
// first order they ask for a rope, which the boat orders for them; once the rope is delivered
// the boat rows out of the room to the right, waits outside, rows back and ends their eating
// phase. The boat, what is drawn over it and its chairs bob on the water all the while. The
// trip itself is `FishingBoatTask`, queued on the boat.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/TableStation.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::alive;
using script::fill;
using script::levelOf;
using script::stations::countTime;
using script::stations::groupOf;
using script::stations::kHeldOpenMs;
using script::stations::setEatingTime;
using script::stations::tableStep;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs a visit with two servings on two parallel clocks. The boat's fields animationState and
// totalTime hold its BoatState: the first onStartEating orders the rope, the second queues the
// trip, and onTick steps through the stages and ends the eating. The task moves the boat and its
// chairs by its own timer and numbers its stages 1 to 3 in an animationState field of its own.
// Both clocks take their lengths from leaveTime, outsideTime and returnTime, so a change to one
// side has to be matched on the other. The task's finish restores what the trip switched off.
enum BoatState { EMPTY = 0, ASK_FOR_ROPE = 1, MOVE_RIGHT = 2, WAIT_OUTSIDE = 3, MOVE_LEFT = 4 };

constexpr double kRowFrameTime = 150;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a fishing boat");
}

int stateOf(Table* self) {
    return static_cast<int>(self->get("animationState"_key).numberOr(EMPTY));
}

template <class K>
double number(Table* t, const K& key) {
    return t->get(key).numberOr(0);
}

// ---- the boat ----

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    fill(self, "xDisplacement", Value(1500));
    fill(self, "leaveTime", Value(4000));
    fill(self, "outsideTime", Value(2000));
    fill(self, "returnTime", Value(4000));
    fill(self, "rowBoatAnimation", S.str("row"));
    fill(self, "waveDuration", Value(8000));
    fill(self, "waveAmplitude", Value(15));
    // Only an explicit false keeps the rope sprite in view: an unset hideRope becomes true, true
    // stays true and false stays false.
    self->set("hideRope"_key, Value(!self->get("hideRope"_key).isFalse()));
    self->set("animationState"_key, Value(EMPTY));
    self->set("totalTime"_key, Value(0));
    return {};
}

// One endless wave on y about the node's own y, as every bobbing part of the boat gets it.
void bob(State& S, Table* self, Table* node) {
    // The node's y is read at this moment and becomes the middle of the wave, so the node has to
    // be in its resting place before this is called.
    Table* wave = vm::tableOf(
        S,
        {{"y", node->get("y"_key)}, {"amplitude", self->get("waveAmplitude"_key)}, {"loops", -1}});
    Table* step = vm::tableOf(S, {{"duration", self->get("waveDuration"_key)}});
    step->rawset("wave"_key, Value(wave));
    node->call("animate"_key, Value(step));
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* level = levelOf(S);
    Table* seats = S.newTable();
    for (double i = 1; i <= number(self, "numChairs"_key); ++i) {
        Table* chair = self->call("getChair"_key, Value(i)).first().table();
        if (!chair) continue;
        // Stored as boat minus chair, and subtracted again in setChairXPositions. With the boat at
        // x 300 and a chair at 340, dx is -40; when the boat reaches 1800, the chair goes to 1800
        // + 40 = 1840.
        double dx = number(self, "x"_key) - number(chair, "x"_key);
        double dy = number(self, "y"_key) - number(chair, "y"_key);
        chair->set("boatSeatOffset"_key, Value(vm::tableOf(S, {{"x", dx}, {"y", dy}})));
        chair->set("frame"_key, Value(1));
        seats->append(Value(chair));
    }
    self->set("seats"_key, Value(seats));
    Value overName = self->get("overSprite"_key);
    // Without a string in overSprite, without a level or without a living object of that name,
    // over is null and the boat works without a cover.
    Table* over = overName.isString() && level
                      ? alive(level->call("getObject"_key, overName).first())
                      : nullptr;
    self->set("overElement"_key, Value(over));
    if (over) {
        over->set("overwriteHighlightOnGameplay"_key, Value(true));
        over->set("roundPos"_key, Value(false));
        // Here the offset is cover minus boat, the opposite sign to the chairs, because onTick
        // adds it to the boat's position.
        over->set("offsetX"_key, Value(number(over, "x"_key) - number(self, "x"_key)));
        over->set("offsetY"_key, Value(number(over, "y"_key) - number(self, "y"_key)));
    }
    // The waves start only after all offsets have been taken, so the offsets describe the parts at
    // rest and not partway through a swing.
    bob(S, self, self);
    if (over) bob(S, self, over);
    for (size_t i = 1; i <= seats->length(); ++i)
        bob(S, self, seats->rawgeti(static_cast<int64_t>(i)).table());
    if (Value hide = self->get("hideSprite"_key); hide.isString())
        self->set("hideElement"_key, Value(script::spriteNamed(S, hide)));
    return {};
}

Values setChairXPositions(State& S, Args a) {
    Table* self = selfOf(S, a, "setChairXPositions");
    Table* seats = self->get("seats"_key).table();
    double x = number(self, "x"_key);
    Value visible = self->get("visible"_key);
    // Only x and visibility are copied from the boat; each chair's y is left to the wave that bob
    // started on it. A chair without a stored offset is left alone.
    for (size_t i = 1; seats && i <= seats->length(); ++i) {
        Table* chair = seats->rawgeti(static_cast<int64_t>(i)).table();
        Table* offset = chair ? chair->get("boatSeatOffset"_key).table() : nullptr;
        if (!offset) continue;
        chair->set("x"_key, Value(x - offset->get("x"_key).numberOr(0)));
        chair->set("visible"_key, visible);
    }
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    Table* group = groupOf(self);
    // The same call arrives once per serving, and the state tells the two apart: EMPTY means the
    // first order was delivered, ASK_FOR_ROPE means the rope was. In the three trip states the
    // call does nothing.
    if (stateOf(self) == EMPTY) {
        self->set("animationState"_key, Value(ASK_FOR_ROPE));
        if (group) {
            group->set("state"_key, S.str("AskForRope"));
            // The eating time is held open in both branches, so the phase lasts until onTick calls
            // onDoneEating at the end of the trip.
            setEatingTime(group, kHeldOpenMs);
            self->call("secondOrder"_key, Value(group), self->get("ropeProduct"_key));
        }
        script::requestHint(S, self, "askForRope");
    } else if (stateOf(self) == ASK_FOR_ROPE) {
        self->set("animationState"_key, Value(MOVE_RIGHT));
        setEatingTime(group, kHeldOpenMs);
        if (group) group->set("state"_key, S.str("None"));
        self->set("totalTime"_key, Value(0));
        Table* hide = alive(self->get("hideElement"_key));
        if (hide && self->get("hideRope"_key).truthy()) hide->set("visible"_key, Value(false));
        // The boat stays unclickable for the whole trip; taskFinish makes it clickable again.
        self->set("clickable"_key, Value(false));
        double x = number(self, "x"_key);
        // The trip's end points are fixed here from the boat's present x: at 300 with an
        // xDisplacement of 1500, destinyX is 1800. The class name has to match the one registered
        // in fishingBoatModule.
        Table* desc = vm::tableOf(S, {{"class", "FishingBoatTask"},
                                      {"originalX", x},
                                      {"destinyX", x + number(self, "xDisplacement"_key)}});
        desc->rawset("boat"_key, Value(self));
        // The order of the list matters, since the task reads it by stage number: 1 out, 2
        // waiting, 3 back.
        desc->rawset("stageTimes"_key,
                     Value(vm::listOf(S, {self->get("leaveTime"_key), self->get("outsideTime"_key),
                                          self->get("returnTime"_key)})));
        desc->rawset("animationName"_key, self->get("rowBoatAnimation"_key));
        desc->rawset("animationFrameTime"_key, self->get("animationFrameTime"_key));
        desc->rawset("hideElement"_key, Value(hide));
        self->call("addTask"_key, Value(desc));
    }
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    double total = countTime(self, ms);
    // The state is read once, so a tick passes at most one stage even if it is long. next also
    // sets totalTime to 0, which drops any time beyond the end of the stage.
    int state = stateOf(self);
    auto next = [&](int s) {
        self->set("animationState"_key, Value(s));
        self->set("totalTime"_key, Value(0));
    };
    if (state == MOVE_RIGHT && total >= number(self, "leaveTime"_key)) {
        next(WAIT_OUTSIDE);
    } else if (state == WAIT_OUTSIDE && total >= number(self, "outsideTime"_key)) {
        next(MOVE_LEFT);
    } else if (state == MOVE_LEFT && total >= number(self, "returnTime"_key)) {
        // The boat is EMPTY again before the group is told it is done, so whatever that call sets
        // off already finds the boat ready for a first order.
        next(EMPTY);
        if (Table* group = groupOf(self)) group->call("onDoneEating"_key);
    } else if (state == EMPTY || state == ASK_FOR_ROPE) {
        // While the boat is not on a trip, the chairs are lined up with it from here; during the
        // trip moveBoatToDestiny does this after each move.
        self->call("setChairXPositions"_key);
    }
    // This runs in every state, so the cover follows the boat during the trip as well and shares
    // its highlight.
    if (Table* over = alive(self->get("overElement"_key))) {
        over->set("x"_key, Value(number(self, "x"_key) + number(over, "offsetX"_key)));
        over->set("y"_key, Value(number(self, "y"_key) + number(over, "offsetY"_key)));
        over->set("highlightCurrentAlpha"_key, self->get("highlightCurrentAlpha"_key));
    }
    return {};
}

// ---- the trip ----

Table* taskOf(State& S, Args a) {
    return script::tasks::taskOf(S, a);
}

// Each seated rower, in seat order.
template <typename F>
void eachRower(Table* task, F f) {
    Table* boat = alive(task->get("boat"_key));
    Table* seats = boat ? boat->get("seats"_key).table() : nullptr;
    // seat counts the rowers found, not the chairs. If chair 1 is empty and chairs 2 and 3 are
    // taken, the patients there are rowers 1 and 2, so there is a leader whenever anyone is
    // aboard.
    size_t seat = 0;
    for (size_t i = 1; seats && i <= seats->length(); ++i) {
        Table* chair = seats->rawgeti(static_cast<int64_t>(i)).table();
        Table* who = chair ? alive(chair->call("getOccupant"_key, Value(0)).first()) : nullptr;
        if (who) f(who, ++seat);
    }
}

// The rowers' strokes: the first rower leads, the others row the other way round; on the way
// back all face the other way.
void row(State& S, Table* task, bool back) {
    Value name = task->get("animationName"_key);
    Value frameTime = task->get("animationFrameTime"_key);
    // The longer calls below pass further arguments after the frame time, so that place needs a
    // number even when the boat sets none. Only the leader's outward call can leave it out.
    Value orDefault = frameTime.isNil() ? Value(kRowFrameTime) : frameTime;
    eachRower(task, [&](Table* who, size_t seat) {
        who->set("shadowVisible"_key, Value(false));
        Value def = S.str("default"), reversed = S.str("Reversed");
        if (seat == 1 && !back) {
            if (frameTime.isNil()) {
                who->call("playAnimation"_key, name, Value(-1));
            } else {
                who->call("playAnimation"_key, name, Value(-1), frameTime);
            }
        } else if (seat == 1) {
            who->call("playAnimation"_key, name, Value(-1), orDefault, def, Value(true));
        } else {
            // On the way out flip stays nil for the rowers behind the leader, and on the way back
            // it is true. "Reversed" is passed in both directions, which keeps their stroke
            // opposite to the leader's.
            Value flip = back ? Value(true) : Value();
            who->call("playAnimation"_key, name, Value(-1), orDefault, def, flip, Value(false),
                      reversed);
        }
    });
}

Values taskInit(State& S, Args a) {
    script::superInit(S, "FishingBoatTask", a);
    Table* task = taskOf(S, a);
    Table* times = task->get("stageTimes"_key).table();
    double sum = 0;
    for (size_t i = 1; times && i <= times->length(); ++i)
        sum += times->rawgeti(static_cast<int64_t>(i)).numberOr(0);
    // The duration covers all stages, so times of 4000, 2000 and 4000 give 10000. The sum needs
    // stageTimes on the task, hence superInit runs first.
    task->set("duration"_key, Value(sum));
    // Stage 0 means not started: taskUpdate then matches none of its stages and moves nothing
    // until taskStart sets 1.
    task->set("animationState"_key, Value(0));
    eachRower(task, [](Table* who, size_t) { who->set("roundPos"_key, Value(false)); });
    return {};
}

Values taskStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("animationState"_key, Value(1));
    row(S, task, false);
    return {};
}

Values moveBoatToDestiny(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* boat = alive(task->get("boat"_key));
    double from = vm::arg(a, 1).numberOr(0), to = vm::arg(a, 2).numberOr(0);
    // f is capped at 1, so an update that comes late puts the boat exactly on its target and not
    // past it. From 300 to 1800, an f of 0.25 gives 225 + 450 = 675.
    double f = std::min(1.0, vm::arg(a, 3).numberOr(0));
    if (!boat) return {};
    boat->set("x"_key, Value(from * (1 - f) + to * f));
    boat->call("setChairXPositions"_key);
    return {};
}

Values taskUpdate(State& S, Args a) {
    bool done = script::tasks::baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Table* timer = task->rawget("timer"_key).table();
    Table* times = task->get("stageTimes"_key).table();
    if (!timer || !times) return Values(Value(done));
    int stage = static_cast<int>(task->get("animationState"_key).numberOr(1));
    // The timer runs over the whole trip, so the lengths of the earlier stages are taken off
    // first. With 4000, 2000 and 4000, a time of 7000 in stage 3 leaves 1000 elapsed, and f is
    // 0.25.
    double before = 0;
    for (int i = 1; i < stage; ++i)
        before += times->rawgeti(i).numberOr(0);
    double stageMs = times->rawgeti(stage).numberOr(0);
    double elapsed = timer->rawget("time"_key).numberOr(0) - before;
    // A stage without length gets 2, which counts as over and avoids dividing by zero.
    double f = stageMs > 0 ? elapsed / stageMs : 2;
    Value original = task->get("originalX"_key), destiny = task->get("destinyX"_key);
    if (stage == 1) {
        task->call("moveBoatToDestiny"_key, original, destiny, Value(f));
        // The stage changes only once f is above 1, after the capped move has already put the boat
        // on destinyX. The new stage takes effect with the next update.
        if (f > 1) task->set("animationState"_key, Value(2));
    } else if (stage == 2) {
        if (f > 1) {
            task->set("animationState"_key, Value(3));
            row(S, task, true);
        }
    } else if (stage == 3) {
        // The end points are swapped for the way back. No stage follows, so the end of the task
        // rests on the result of baseUpdate.
        task->call("moveBoatToDestiny"_key, destiny, original, Value(f));
    }
    return Values(Value(done));
}

Values taskFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    // The boat and the sprite may have gone during the trip, so each is checked before it is
    // restored. The sprite is shown even if hideRope had left it visible.
    if (Table* hide = alive(task->get("hideElement"_key))) hide->set("visible"_key, Value(true));
    if (Table* boat = alive(task->get("boat"_key))) boat->set("clickable"_key, Value(true));
    eachRower(task, [](Table* who, size_t) { who->set("shadowVisible"_key, Value(true)); });
    return {};
}

// Stands in for both cancel and skip, so neither call moves the boat or restores anything; that is
// left to taskFinish.
Values nothing(State&, Args) {
    return {};
}

Values fishingBoatModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    // The boat's class is looked up and not derived, so it has to exist by now; the methods below
    // are added to that class. Only the task's class is created here.
    Table* cls = engine::getClass(S, "FishingBoat"_key);
    check(S, cls != nullptr, "The engine has no FishingBoat class");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "setChairXPositions", setChairXPositions);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "onTick", onTick);

    Table* task = engine::deriveScriptClass(S, "FishingBoatTask", "ScriptTask");
    defineMethod(task, "init", taskInit);
    defineMethod(task, "start", taskStart);
    defineMethod(task, "update", taskUpdate);
    defineMethod(task, "moveBoatToDestiny", moveBoatToDestiny);
    defineMethod(task, "finish", taskFinish);
    defineMethod(task, "cancel", nothing);
    defineMethod(task, "skip", nothing);
    return {};
}

engine::CodeModule registration("script/objects/FishingBoat", fishingBoatModule);

}  // namespace
