// script/objects/OldWell: a seat at the well whose treatment is drawing a bucket of water. The
// rope runs down once the order is in; then each click pulls the bucket a step up, shown by the
// well's frames and a bar; a full pull shows the full bucket and ends the phase. A group that
// leaves before that leaves the well dirty, and a long pause brings a hint arrow.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/TableStation.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::gone;
using script::isText;
using script::levelOf;
using script::spriteNamed;
using script::stations::eachCustomer;
using script::stations::groupOf;
using script::stations::kHeldOpenMs;
using script::stations::playSound;
using script::stations::setEatingTime;
using script::stations::tableStep;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs the well as a state machine held in the table's animationState field. onStartEating sends
// the bucket down, step switches to pulling once downDuration has passed, and the click that
// completes the pull shows the full bucket. After that step calls the group's onDoneEating and
// returns to the default state. onTick advances the shared timers totalTime and unclickedTime
// before it calls step, and totalTime goes back to 0 whenever the next state is timed by it.
// onTableStateChanged can cut the cycle short through resetPull when the plate becomes empty or
// dirty.
enum WellState {
    STATE_DEFAULT = 1,
    STATE_GOING_DOWN = 2,
    STATE_PULLING = 3,
    STATE_SHOW_FULL_BUCKET = 4
};

constexpr double kHintArrowAfterMs = 10000;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "an old well");
}

template <class K>
double num(Table* t, const K& key) {
    return t->get(key).numberOr(0);
}

int stateOf(Table* self) {
    return static_cast<int>(num(self, "animationState"_key));
}

template <class K>
void setNum(Table* self, const K& key, double v) {
    self->set(key, Value(v));
}

// Frames count from 0, so a well with 11 frames ends at frame 10, which is the bucket fully up.
double lastFrame(Table* self) {
    return num(self, "frameCount"_key) - 1;
}

void showBucket(Table* self, bool shown) {
    Table* bucket = self->get("fullBucket"_key).table();
    if (bucket && !gone(bucket)) bucket->set("visible"_key, Value(shown));
}

// The rope at `clicks` of the pull; the patients hold it at the same step.
void pullFrames(Table* self, double clicks) {
    // Rounding down keeps the frame whole: with 11 frames and clicksNumber 5, two clicks give
    // floor(10 * 2 / 5) = frame 4. Frame 0 is the bucket at the bottom.
    double n = num(self, "clicksNumber"_key);
    setNum(self, "frame"_key, std::floor(lastFrame(self) * clicks / n));
    Table* group = groupOf(self);
    // Without a pullAnimation, playPullAnimation has not started one on the patients, so their
    // frames belong to something else and must not be moved.
    if (!group || self->get("pullAnimation"_key).isNil()) return;
    eachCustomer(group, [&](Table* c) {
        // A patient with no frames to show is left alone: no modulo by zero.
        double frames = num(c, "frameCount"_key);
        if (frames <= 0) return;
        c->set("frame"_key, Value(std::fmod(clicks, frames)));
    });
}

void setBar(Table* self, double p) {
    Table* bar = self->get("progressBar"_key).table();
    if (bar && !gone(bar)) bar->call("setProgress"_key, Value(p));
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    fill(self, "clicksNumber", Value(5));
    fill(self, "downDuration", Value(2000));
    fill(self, "pullFrameTime", Value(150));
    fill(self, "fullBucketObject", S.str("full_bucket"));
    fill(self, "showFullBucketDuration", Value(1000));
    fill(self, "showFullBucketCustomerAnimation", S.str("sit"));
    fill(self, "allowDecrease", Value(false));
    fill(self, "decreaseTime", Value(1000));
    fill(self, "yOverheadAdjustment", Value(-74));
    fill(self, "delayBetweenSound", Value(0));
    self->set("STATE_DEFAULT"_key, Value(STATE_DEFAULT));
    self->set("STATE_GOING_DOWN"_key, Value(STATE_GOING_DOWN));
    self->set("STATE_PULLING"_key, Value(STATE_PULLING));
    self->set("STATE_SHOW_FULL_BUCKET"_key, Value(STATE_SHOW_FULL_BUCKET));
    setNum(self, "animationState"_key, STATE_DEFAULT);
    setNum(self, "frame"_key, lastFrame(self));
    for (const char* k :
         {"totalTime", "unclickedTime", "actualClicks", "playedSoundTime", "showingArrowTime"})
        setNum(self, k, 0);
    self->set("playedAngry"_key, Value(false));
    self->set("overwriteCustomerHighlight"_key, Value(false));
    self->set("showingArrowHint"_key, Value(false));
    return {};
}

// Builds the bar from its blueprint at the well's position plus the optional progressBarLocation
// offset; a missing offset counts as 0. The bar starts empty and invisible, and fadeBar does
// nothing until this has stored it in progressBar.
Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* level = levelOf(S);
    Table* blueprints = S.global("blueprints"_key).table();
    Value bp = blueprints ? blueprints->get("progressbar_pinata"_key) : Value();
    check(S, level && bp.isTable(), "The old well needs the level and the bar blueprint");
    Table* bar = level->call("add"_key, bp).first().table();
    check(S, bar != nullptr, "The old well's bar could not be made");
    Table* loc = self->get("progressBarLocation"_key).table();
    setNum(bar, "x"_key, num(self, "x"_key) + (loc ? num(loc, "x"_key) : 0));
    setNum(bar, "y"_key, num(self, "y"_key) + (loc ? num(loc, "y"_key) : 0));
    setNum(bar, "floor"_key, 1000);
    bar->call("setProgress"_key, Value(0));
    setNum(bar, "alpha"_key, 0);
    Table* back = bar->get("back"_key).table();
    if (back) {
        // The bar's backing passes its clicks to the well, so a click on the bar counts as a pull.
        // It stays unclickable until fadeBar shows the bar, or the unseen bar would take clicks.
        back->set("clickable"_key, Value(false));
        back->set("onClick"_key, S.fn("wellBar.onClick",
                                      [self](State&, Args) { return self->call("onClick"_key); }));
    }
    self->set("progressBar"_key, Value(bar));
    return {};
}

void fadeBar(State& S, Table* self, double alpha, bool animate) {
    Table* bar = self->get("progressBar"_key).table();
    if (!bar || gone(bar)) return;
    if (num(bar, "alpha"_key) != alpha) {
        if (animate) {
            bar->call("animate"_key, Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", 600}})));
        } else {
            setNum(bar, "alpha"_key, alpha);
        }
    }
    // Clickability switches at once, even while the fade is still running, so a bar that is fading
    // out no longer takes clicks.
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(alpha > 0));
}

Values showProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "showProgressBar"), 1, vm::arg(a, 1).truthy());
    return {};
}

Values hideProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "hideProgressBar"), 0, vm::arg(a, 1).truthy());
    return {};
}

Values restartProgressBar(State& S, Args a) {
    setBar(selfOf(S, a, "restartProgressBar"), 0);
    return {};
}

// The bar must exist before hideProgressBar, since fadeBar returns early without one. The false
// argument sets the alpha directly instead of fading.
Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* bucket = spriteNamed(S, self->get("fullBucketObject"_key));
    self->set("fullBucket"_key, Value(bucket));
    showBucket(self, false);
    self->call("createProgressBar"_key);
    self->call("hideProgressBar"_key, Value(false));
    return {};
}

Values playPullAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "playPullAnimation");
    Value anim = self->get("pullAnimation"_key);
    if (anim.isNil()) return {};
    Value ft = self->get("pullFrameTime"_key);
    eachCustomer(groupOf(self),
                 [&](Table* c) { c->call("playAnimation"_key, anim, Value(1), ft); });
    return {};
}

// Starts the treatment. The phase is ended by step, which calls onDoneEating after the full bucket
// has been shown, so the group's own eating time is set to kHeldOpenMs.
Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    setEatingTime(groupOf(self), kHeldOpenMs);
    self->call("playPullAnimation"_key);
    setNum(self, "totalTime"_key, 0);
    setNum(self, "animationState"_key, STATE_GOING_DOWN);
    // From now until the bucket is up, a group that leaves leaves the well dirty.
    self->set("autoClean"_key, Value(false));
    self->call("restartProgressBar"_key);
    self->call("showProgressBar"_key, Value(true));
    return {};
}

void step(State& S, Table* self) {
    int state = stateOf(self);
    Table* group = groupOf(self);
    double total = num(self, "totalTime"_key);
    if (state == STATE_DEFAULT) {
        // playedAngry keeps the angry animation from starting again on every tick at mood 1 or
        // less; onTableStateChanged clears it for the next group.
        if (group && !self->get("playedAngry"_key).truthy() && num(group, "mood"_key) <= 1) {
            eachCustomer(group,
                         [&](Table* c) { c->call("playAnimation"_key, S.str("angry"), Value(1)); });
            self->set("playedAngry"_key, Value(true));
        }
    } else if (state == STATE_GOING_DOWN) {
        double down = num(self, "downDuration"_key);
        if (total < down) {
            // The frames run backwards as time passes: with 11 frames and 2000 ms, 500 ms gives
            // floor(10 * 0.75) = frame 7. A downDuration of 0 skips this branch, so nothing is
            // divided by zero.
            setNum(self, "frame"_key, std::floor(lastFrame(self) * (1 - total / down)));
            return;
        }
        // The pull needs a fresh unclickedTime, or the time spent going down would count towards
        // the first lost step.
        setNum(self, "unclickedTime"_key, 0);
        setNum(self, "animationState"_key, STATE_PULLING);
        setNum(self, "frame"_key, 0);
        setNum(self, "totalTime"_key, 0);
        if (group) group->set("state"_key, S.str("PullLever"));
        playSound(self, self->get("splashSound"_key));
        script::requestHint(S, self, "clickLever");
    } else if (state == STATE_PULLING) {
        if (!self->get("allowDecrease"_key).truthy() ||
            num(self, "unclickedTime"_key) < num(self, "decreaseTime"_key))
            return;
        // Restarting the timer makes each further loss wait a full decreaseTime. At 3 of 5 clicks,
        // a pause of 1000 ms leaves 2 clicks and a bar at 0.4; at 0 clicks nothing more is lost.
        setNum(self, "unclickedTime"_key, 0);
        double clicks = num(self, "actualClicks"_key);
        if (clicks <= 0) return;
        script::requestHint(S, self, "ropeDown");
        clicks -= 1;
        setNum(self, "actualClicks"_key, clicks);
        if (clicks == 0) playSound(self, self->get("splashSound"_key));
        setBar(self, clicks / num(self, "clicksNumber"_key));
        pullFrames(self, clicks);
    } else if (state == STATE_SHOW_FULL_BUCKET) {
        if (total < num(self, "showFullBucketDuration"_key)) return;
        // The state and autoClean are set before onDoneEating, so whatever that call sets off
        // already finds the treatment finished and autoClean on.
        setNum(self, "animationState"_key, STATE_DEFAULT);
        showBucket(self, false);
        self->set("autoClean"_key, Value(true));
        if (group) group->call("onDoneEating"_key);
        self->call("hideProgressBar"_key, Value(true));
    }
}

// A group that has moved on has its own highlight again.
void handOverHighlight(Table* self) {
    Table* group = groupOf(self);
    if (group && self->get("overwriteCustomerHighlight"_key).truthy()) {
        Value alpha = self->get("highlightCurrentAlpha"_key);
        eachCustomer(group, [&](Table* c) {
            c->set("overwriteHighlightOnGameplay"_key, Value(true));
            c->set("highlightCurrentAlpha"_key, alpha);
        });
        return;
    }
    // Reached once the seat has no group or the flag is off. onTableStateChanged kept the group in
    // oldGroup because groupOf may no longer find it here; clearing oldGroup makes the hand-back
    // happen once.
    self->set("overwriteCustomerHighlight"_key, Value(false));
    Table* old = self->get("oldGroup"_key).table();
    if (!old) return;
    eachCustomer(old, [](Table* c) { c->set("overwriteHighlightOnGameplay"_key, Value(false)); });
    self->set("oldGroup"_key, Value());
}

void removeArrow(State& S, Table* self) {
    if (!self->get("showingArrowHint"_key).truthy()) return;
    if (Table* level = levelOf(S)) level->call("removeHintArrow"_key, Value(self));
    self->set("showingArrowHint"_key, Value(false));
}

// Counts time only while a group is seated and the bucket is being pulled; a pull sets the count
// back to 0. The limit must be exceeded: with ticks of 500 ms, the 20th reaches 10000 and the 21st
// places the arrow. The flag keeps later ticks from placing another.
Values hintArrowControl(State& S, Args a) {
    Table* self = selfOf(S, a, "HintArrowControl");
    double ms = vm::arg(a, 1).numberOr(0);
    bool seated = groupOf(self) != nullptr;
    if (seated && stateOf(self) == STATE_PULLING) {
        double t = num(self, "showingArrowTime"_key) + ms;
        setNum(self, "showingArrowTime"_key, t);
        if (t > kHintArrowAfterMs && !self->get("showingArrowHint"_key).truthy()) {
            if (Table* level = levelOf(S)) level->call("placeHintArrow"_key, Value(self));
            self->set("showingArrowHint"_key, Value(true));
        }
    } else if (!seated) {
        removeArrow(S, self);
    }
    return {};
}

// The timers advance before step, so step judges the time including this tick. HintArrowControl
// runs after it and sees a state that step has just changed.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    if (num(self, "playedSoundTime"_key) > 0)
        setNum(self, "playedSoundTime"_key, num(self, "playedSoundTime"_key) - ms);
    setNum(self, "totalTime"_key, num(self, "totalTime"_key) + ms);
    setNum(self, "unclickedTime"_key, num(self, "unclickedTime"_key) + ms);
    step(S, self);
    handOverHighlight(self);
    self->call("HintArrowControl"_key, Value(ms));
    return {};
}

// Returns true for a click that pulled, nothing while the full bucket is shown, and the table's
// own answer in the other states. The arrow is taken away in each case.
Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    int state = stateOf(self);
    Values taken;
    if (state == STATE_PULLING) {
        setNum(self, "unclickedTime"_key, 0);
        setNum(self, "showingArrowTime"_key, 0);
        double n = num(self, "clicksNumber"_key);
        double clicks = num(self, "actualClicks"_key) + 1;
        setNum(self, "actualClicks"_key, clicks);
        setBar(self, clicks / n);
        if (clicks < n) {
            pullFrames(self, clicks);
        } else {
            // The bar stays full until it fades out.
            setNum(self, "frame"_key, lastFrame(self));
            setNum(self, "animationState"_key, STATE_SHOW_FULL_BUCKET);
            showBucket(self, true);
            // step times showFullBucketDuration from totalTime, and the next pull counts up from
            // actualClicks, so both go back to 0 here.
            setNum(self, "totalTime"_key, 0);
            setNum(self, "actualClicks"_key, 0);
            Value anim = self->get("showFullBucketCustomerAnimation"_key);
            eachCustomer(groupOf(self),
                         [&](Table* c) { c->call("playAnimation"_key, anim, Value(1)); });
        }
        // The sound keeps a minimum gap: with delayBetweenSound at 400, a second click 200 ms
        // later still pulls but stays silent. With 0, each pull plays it.
        if (num(self, "playedSoundTime"_key) <= 0 && !self->get("pullSound"_key).isNil()) {
            self->set("playedSoundTime"_key, self->get("delayBetweenSound"_key));
            self->call("playSample"_key, self->get("pullSound"_key));
        }
        taken = Values(Value(true));
    } else if (state != STATE_SHOW_FULL_BUCKET) {
        taken = tableStep(S, "onClick", a);
    }
    removeArrow(S, self);
    return taken;
}

// Drops a pull at whatever point it had reached. The frame depends on the caller: the last one for
// an empty plate, 0 for a dirty well.
void resetPull(Table* self, double frame) {
    setNum(self, "animationState"_key, STATE_DEFAULT);
    showBucket(self, false);
    setNum(self, "frame"_key, frame);
    for (const char* k : {"totalTime", "unclickedTime", "actualClicks"})
        setNum(self, k, 0);
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    // The table's own handling goes first, so plateState and the group are read as it leaves them.
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState"_key);
    Table* group = groupOf(self);
    if (isText(plate, "empty")) {
        resetPull(self, lastFrame(self));
        self->set("autoClean"_key, Value(false));
        self->set("playedAngry"_key, Value(false));
    } else if (isText(plate, "occupied") && group) {
        self->set("playedAngry"_key, Value(false));
        self->set("overwriteCustomerHighlight"_key, Value(true));
        self->set("oldGroup"_key, Value(group));
        // The height for the overhead object is worked out from the first chair and the first
        // patient. With the chair at y 300, a patient 120 high, an overhead 40 high and the
        // adjustment of -74, y is 300 - 74 - 120 - 40 = 66. A missing part counts as 0.
        Table* chair = self->call("getChair"_key, Value(1)).first().table();
        Table* customers = group->get("customers"_key).table();
        Table* first = customers ? customers->rawgeti(1).table() : nullptr;
        Table* overhead = group->get("overheadObject"_key).table();
        double y = num(self, "yOverheadAdjustment"_key) + (chair ? num(chair, "y"_key) : 0) -
                   (first ? num(first, "height"_key) : 0) -
                   (overhead ? num(overhead, "height"_key) : 0);
        group->call("modifyOverheadPosition"_key, Value(vm::tableOf(S, {{"y", y}})));
    } else if (isText(plate, "dirty")) {
        self->call("hideProgressBar"_key, Value(true));
        script::requestHint(S, self, "wellDirty");
        resetPull(self, 0);  // the bucket is left at the bottom
    }
    return {};
}

// The Table module runs before the class is derived from Table. Methods such as init and onClick
// take the place of the table's own for the well, so they call tableStep where the base behaviour
// is still needed.
Values oldWellModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    engine::runModule(S, "script/objects/ProgressBar");
    check(S, engine::getClass(S, "Table") != nullptr, "The engine has no Table class");
    Table* cls = engine::deriveScriptClass(S, "OldWell", "Table");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "onClick", onClick);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "playPullAnimation", playPullAnimation);
    defineMethod(cls, "HintArrowControl", hintArrowControl);
    defineMethod(cls, "createProgressBar", createProgressBar);
    defineMethod(cls, "restartProgressBar", restartProgressBar);
    defineMethod(cls, "showProgressBar", showProgressBar);
    defineMethod(cls, "hideProgressBar", hideProgressBar);
    return {};
}

engine::CodeModule registration("script/objects/OldWell", oldWellModule);

}  // namespace
