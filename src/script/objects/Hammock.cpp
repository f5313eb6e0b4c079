// script/objects/Hammock: a table whose treatment is a stay in a hammock. The patient lies there
// for a random time while a comfort bar drains after a short wait; a click sends the worker, and
// the end of that work fills the bar again. A stay that runs out ends the phase as after a meal;
// a bar that runs empty first tips the patient out, who leaves with no mood left.
#include <algorithm>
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
using script::alive;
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

// Runs a hammock stay as a small state machine stepped by `onTick`. `onStartEating` enters the
// normal state with a full bar, `decreaseBar` drains it, and below half the low state follows;
// from there the stay ends either in `doneEating` or in a fall. `totalDuration` counts down what
// is left of the stay, while `totalTime` counts up from the last restart and times both the wait
// before draining and the fall. A click sets `stopDecrease`, and `onWorkFinish` clears it and
// refills the bar. The table's own steps run through `tableStep`, before the hammock adds its
// part.
enum HammockState {
    STATE_EMPTY = 0,
    STATE_CUSTOMER_NORMAL = 1,
    STATE_CUSTOMER_LOW = 2,
    STATE_CUSTOMER_ANGRY = 3
};

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a hammock");
}

// An absent or non-numeric field reads as 0, so the timers and states below need no nil checks.
template <class K>
double num(Table* t, const K& key) {
    return t->get(key).numberOr(0);
}

template <class K>
void setNum(Table* t, const K& key, double v) {
    t->set(key, Value(v));
}

int stateOf(Table* self) {
    return static_cast<int>(num(self, "animationState"_key));
}

// True for the two states in which the stay can still be saved. A falling patient doesn't count,
// so clicks and finished work no longer touch the bar once the fall has begun.
bool lying(Table* self) {
    int s = stateOf(self);
    return s == STATE_CUSTOMER_NORMAL || s == STATE_CUSTOMER_LOW;
}

// Accepts null and removed objects, so callers can pass a looked-up sprite that may not exist.
void show(Table* t, bool visible) {
    if (t && !gone(t)) t->set("visible"_key, Value(visible));
}

void showRopes(Table* self, bool visible) {
    show(self->get("leftSprite"_key).table(), visible);
    show(self->get("rightSprite"_key).table(), visible);
}

// Frames count from 0: with a `frameCount` of 8 the hammock rests on frame 7.
void showAtLastFrame(Table* self) {
    self->set("visible"_key, Value(true));
    setNum(self, "frame"_key, num(self, "frameCount"_key) - 1);
}

void playAll(Table* self, const char* anim, double cycles, const char* frameTime) {
    Value name = self->get(anim), ft = self->get(frameTime);
    eachCustomer(groupOf(self),
                 [&](Table* c) { c->call("playAnimation"_key, name, Value(cycles), ft); });
}

void loop(Table* self, const char* key) {
    Value sound = self->get(key);
    if (!sound.isNil()) self->call("loopSample"_key, sound);
}

void setBar(Table* self, double p) {
    if (Table* bar = alive(self->get("progressBar"_key))) bar->call("setProgress"_key, Value(p));
}

// `showingBar` keeps the fade from restarting, since `decreaseBar` asks for the bar on every
// draining tick. The bar's back takes clicks only while the bar is wanted, otherwise an invisible
// bar would still catch them.
void barShown(State& S, Table* self, bool shown) {
    if (self->get("showingBar"_key).truthy() == shown) return;
    self->set("showingBar"_key, Value(shown));
    Table* bar = alive(self->get("progressBar"_key));
    if (!bar) return;
    bar->call("animate"_key, Value(vm::tableOf(S, {{"alpha", shown ? 1 : 0}, {"duration", 600}})));
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(shown));
}

Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* level = levelOf(S);
    Table* blueprints = S.global("blueprints"_key).table();
    Value bp = blueprints ? blueprints->get("progressbar_pinata"_key) : Value();
    check(S, level && bp.isTable(), "The hammock needs the level and the bar blueprint");
    Table* bar = level->call("add"_key, bp).first().table();
    check(S, bar != nullptr, "The hammock's bar could not be made");
    // A missing location places the bar at the hammock's own point.
    Table* loc = self->get("progressBarLocation"_key).table();
    if (!loc) loc = vm::tableOf(S, {{"x", 0}, {"y", 0}});
    bar->set("location"_key, Value(loc));
    setNum(bar, "x"_key, num(self, "x"_key) + num(loc, "x"_key));
    setNum(bar, "y"_key, num(self, "y"_key) + num(loc, "y"_key));
    setNum(bar, "floor"_key, 1000);
    bar->call("setProgress"_key, Value(1));
    // Starts transparent and unclickable to match `showingBar` being false; otherwise the first
    // `barShown` with true would have nothing to fade in.
    setNum(bar, "alpha"_key, 0);
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(false));
    self->set("progressBar"_key, Value(bar));
    return {};
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    fill(self, "hammockProduct", S.str("product_hammock"));
    fill(self, "minDuration", Value(6000));
    fill(self, "maxDuration", Value(10000));
    // `onStartEating` reads this table without a test of its own, so a hammock without one is
    // refused here.
    check(S, self->get("layPosition"_key).isTable(),
          "The hammock '" + S.toString(self->get("name"_key)) + "' needs a layPosition");
    for (const char* ft : {"normalLayFrameTime", "lowLayFrameTime", "fallFrameTime"})
        fill(self, ft, Value(150));
    fill(self, "fallDuration", Value(1500));
    fill(self, "waitDecrease", Value(2000));
    fill(self, "decreaseSpeed", Value(1));
    // Leaving the key out means true; an explicit false is what keeps the full bar on screen.
    self->set("hideProgressBarIfFull"_key,
              Value(self->get("hideProgressBarIfFull"_key) != Value(false)));
    fill(self, "playShakeEffect", Value(false));
    fill(self, "shakeDelay", Value(1000));
    fill(self, "shakeDuration", Value(250));
    fill(self, "shakeX", Value(1));
    fill(self, "shakeY", Value(1));
    // Delivering the order costs no work time; a stay sets it back.
    self->set("originalWorkDuration"_key, self->get("workDuration"_key));
    setNum(self, "workDuration"_key, 0);
    // Puts the state numbers on the object, so that script code can compare `animationState` with
    // them by name.
    self->set("STATE_EMPTY"_key, Value(STATE_EMPTY));
    self->set("STATE_CUSTOMER_NORMAL"_key, Value(STATE_CUSTOMER_NORMAL));
    self->set("STATE_CUSTOMER_LOW"_key, Value(STATE_CUSTOMER_LOW));
    self->set("STATE_CUSTOMER_ANGRY"_key, Value(STATE_CUSTOMER_ANGRY));
    setNum(self, "animationState"_key, STATE_EMPTY);
    setNum(self, "totalTime"_key, 0);
    setNum(self, "totalDuration"_key, 0);
    setNum(self, "barValue"_key, 1);
    self->set("stopDecrease"_key, Value(false));
    self->set("playedShake"_key, Value(false));
    self->set("showingBar"_key, Value(false));
    self->call("createProgressBar"_key);
    // The bar's back lies over the scene as its own click target, so its click is passed to the
    // hammock's `onClick`, looked up by name at the moment of the click.
    if (Table* bar = alive(self->get("progressBar"_key)); bar && bar->get("back"_key).table()) {
        bar->get("back"_key)
            .table()
            ->set("onClick"_key, S.fn("hammockBar.onClick",
                                      [self](State&, Args) { return self->call("onClick"_key); }));
    }
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* level = levelOf(S);
    Value name = self->get("hammockProduct"_key);
    Table* button = level ? alive(level->call("getObject"_key, name).first()) : nullptr;
    self->set("hammockButton"_key, Value(button));
    // An empty hammock is drawn by the product button. The hammock's own sprite and the ropes stay
    // hidden until a patient has used it.
    self->set("visible"_key, Value(false));
    show(button, true);
    self->set("sandAnimation"_key, Value(spriteNamed(S, self->get("sandSprite"_key))));
    self->set("leftSprite"_key, Value(spriteNamed(S, self->get("leftRopeSprite"_key))));
    self->set("rightSprite"_key, Value(spriteNamed(S, self->get("rightRopeSprite"_key))));
    showRopes(self, false);
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    Table* math = S.global("math"_key).table();
    // The length is drawn anew for each stay, from `minDuration` and `maxDuration`.
    self->set("totalDuration"_key,
              script::callWith(S, math->get("Random"_key),
                               {self->get("minDuration"_key), self->get("maxDuration"_key)})
                  .first());
    Table* group = groupOf(self);
    // The hammock ends the stay itself when `totalDuration` runs out in `onTick`, so the group's
    // eating time is set to the held-open value instead of the drawn length.
    setEatingTime(group, kHeldOpenMs);
    // The patient lies at `layPosition` from the hammock; chairs stand in the hammock's own
    // space, so the point is the hammock's place plus the offset.
    Table* lay = self->get("layPosition"_key).table();
    double x = num(self, "x"_key) + num(lay, "x"_key);
    double y = num(self, "y"_key) + num(lay, "y"_key);
    eachCustomer(group, [&](Table* c) {
        setNum(c, "x"_key, x);
        setNum(c, "y"_key, y);
    });
    setBar(self, 1);
    playAll(self, "normalLayAnimation", -1, "normalLayFrameTime");
    setNum(self, "totalTime"_key, 0);
    self->set("workDuration"_key, self->get("originalWorkDuration"_key));
    self->set("stopDecrease"_key, Value(false));
    // While the patient lies there, the customer's own animation and the two ropes make up the
    // picture, so both the hammock sprite and the product button are hidden.
    self->set("visible"_key, Value(false));
    show(alive(self->get("hammockButton"_key)), false);
    showRopes(self, true);
    setNum(self, "barValue"_key, 1);
    setNum(self, "animationState"_key, STATE_CUSTOMER_NORMAL);
    loop(self, "loopFullSound");
    return {};
}

// Drains the bar for one tick, unless a click has frozen it or the wait isn't over. The wait is
// measured by `totalTime`, which restarts with a stay and with a refill, so both grant the full
// `waitDecrease` again.
Values decreaseBar(State& S, Args a) {
    Table* self = selfOf(S, a, "decreaseBar");
    if (self->get("stopDecrease"_key).truthy() ||
        num(self, "totalTime"_key) <= num(self, "waitDecrease"_key))
        return {};
    script::requestHint(S, self, "decreaseHammockFirst");
    barShown(S, self, true);
    double ms = vm::arg(a, 1).numberOr(0);
    // At speed 1 a full bar lasts 10000 ms: a 16 ms tick takes 0.0016. With the default wait of
    // 2000 ms the bar passes half about 7 s after a refill and is empty at about 12 s. The clamp
    // keeps a long tick from going below 0.
    double v =
        std::max(0.0, num(self, "barValue"_key) - ms * num(self, "decreaseSpeed"_key) / 10000);
    setNum(self, "barValue"_key, v);
    setBar(self, v);
    return {};
}

// Restarts `totalTime`, so that `fallen` measures from the moment of the fall, and clears
// `playedShake`, so that each fall gets its own shake.
void fall(State& S, Table* self) {
    setNum(self, "animationState"_key, STATE_CUSTOMER_ANGRY);
    setNum(self, "totalTime"_key, 0);
    self->call("stopLoopSample"_key);
    playSound(self, self->get("fallSound"_key));
    playAll(self, "fallAnimation", 1, "fallFrameTime");
    barShown(S, self, false);
    self->set("playedShake"_key, Value(false));
}

// The patient on the ground: sand and a shake after `shakeDelay`, gone after `fallDuration`.
void fallen(State& S, Table* self) {
    double total = num(self, "totalTime"_key);
    // Tested before the shake, so a `fallDuration` no longer than `shakeDelay` gives no shake at
    // all. With the defaults the shake comes just after 1000 ms and the patient goes at 1500 ms.
    if (total >= num(self, "fallDuration"_key)) {
        if (Table* group = groupOf(self)) {
            // Mood first: the state change takes the group from the hammock.
            setNum(group, "mood"_key, 0);
            group->set("state"_key, S.str("Leaving"));
        }
        setNum(self, "animationState"_key, STATE_EMPTY);
        showAtLastFrame(self);
    } else if (total > num(self, "shakeDelay"_key) && !self->get("playedShake"_key).truthy()) {
        if (Table* sand = alive(self->get("sandAnimation"_key))) {
            sand->set("visible"_key, Value(true));
            sand->call("playAnimation"_key, S.str("oven_steam_animation"), Value(1), Value(200));
            sand->set("x"_key, self->get("x"_key));
            sand->set("y"_key, self->get("y"_key));
        }
        // Set even when no sand sprite exists or the shake effect is off; without it this branch
        // would run again on each tick until the patient is gone.
        self->set("playedShake"_key, Value(true));
        if (self->get("playShakeEffect"_key).truthy()) {
            Table* shake = vm::tableOf(S, {{"class", "ScreenShakeTask"}});
            shake->set("sprite"_key, Value(levelOf(S)));
            shake->set("duration"_key, self->get("shakeDuration"_key));
            shake->set("x"_key, self->get("shakeX"_key));
            shake->set("y"_key, self->get("shakeY"_key));
            self->call("addTask"_key, Value(shake));
        }
    }
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    setNum(self, "totalTime"_key, num(self, "totalTime"_key) + ms);
    // Read once, after the engine's tick, so one call takes one branch. A long tick that empties
    // the bar from the normal state moves to the low state first, and the fall waits for the next
    // tick.
    int state = stateOf(self);
    if (state == STATE_CUSTOMER_NORMAL) {
        // The stay goes on running down while a click has frozen the bar, so a patient can finish
        // while the worker is still on the way.
        setNum(self, "totalDuration"_key, num(self, "totalDuration"_key) - ms);
        self->call("decreaseBar"_key, Value(ms));
        // Strictly below half: a bar at exactly 0.5 stays normal. The state change makes the
        // animation, sound and hint start once per crossing.
        if (num(self, "barValue"_key) < 0.5) {
            setNum(self, "animationState"_key, STATE_CUSTOMER_LOW);
            playAll(self, "lowLayAnimation", -1, "lowLayFrameTime");
            self->call("stopLoopSample"_key);
            loop(self, "loopHalfSound");
            script::requestHint(S, self, "decreaseHammockHalf");
        }
    } else if (state == STATE_CUSTOMER_LOW) {
        setNum(self, "totalDuration"_key, num(self, "totalDuration"_key) - ms);
        self->call("decreaseBar"_key, Value(ms));
        if (num(self, "barValue"_key) <= 0) fall(S, self);  // the fall wins over the stay's end
    } else if (state == STATE_CUSTOMER_ANGRY) {
        fallen(S, self);
    }
    // Reads the state afresh instead of using `state`, because the branches above may have changed
    // it. After a fall in this same tick `lying` is false, so the stay can't also end as
    // completed.
    if (lying(self) && num(self, "totalDuration"_key) <= 0) {
        self->call("doneEating"_key);
        barShown(S, self, false);
        // The state is cleared after `doneEating`, so during that call the hammock still counts as
        // occupied. Once it is empty, later ticks no longer end the stay a second time.
        setNum(self, "animationState"_key, STATE_EMPTY);
        setNum(self, "totalTime"_key, 0);
    }
    return {};
}

// The group is told first, then the hammock sprite, hidden during the stay, returns on its last
// frame. The state, timer and bar are left to `onTick`, so a direct call from elsewhere does not
// reset them.
Values doneEating(State& S, Args a) {
    Table* self = selfOf(S, a, "doneEating");
    if (Table* group = groupOf(self)) group->call("onDoneEating"_key);
    showAtLastFrame(self);
    self->call("stopLoopSample"_key);
    return {};
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    // The plate state is read after the table's step, which may have changed it. Empty brings back
    // the product button in place of ropes and hammock; dirty shows the used hammock.
    Value plate = self->get("plateState"_key);
    if (isText(plate, "empty")) {
        show(alive(self->get("hammockButton"_key)), true);
        showRopes(self, false);
        self->set("visible"_key, Value(false));
    } else if (isText(plate, "occupied")) {
        script::requestHint(S, self, "askForHammock");
    } else if (isText(plate, "dirty")) {
        showAtLastFrame(self);
    }
    return {};
}

// A click freezes the bar at once, before the worker arrives and even when no work follows.
Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    Values taken = tableStep(S, "onClick", a);
    // Nobody lying means nothing to freeze. Otherwise the flag holds until `onWorkFinish` or the
    // next `onStartEating` clears it, and the full sound already plays while the worker is coming.
    if (lying(self)) {
        self->set("stopDecrease"_key, Value(true));
        self->call("stopLoopSample"_key);
        loop(self, "loopFullSound");
    }
    return taken;
}

// Marks a work that starts while a patient lies, for the hand-over below.
Values onWorkStart(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkStart");
    Values started = tableStep(S, "onWorkStart", a);
    // The mark sits on the task rather than on the hammock, so work started without a patient,
    // such as a delivery, is left alone by `onWorkUpdate`.
    if (Table* task = vm::arg(a, 1).table(); task && lying(self))
        task->set("hammockPatientLying"_key, Value(true));
    return started;
}

// The patient gone in the middle of the work: the table's own finish runs once for that task.
Values onWorkUpdate(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkUpdate");
    Table* task = vm::arg(a, 1).table();
    // Goes on only if the task began with a patient, that patient no longer lies there and the
    // hand-over hasn't been done yet.
    if (!task || lying(self) || !task->get("hammockPatientLying"_key).truthy() ||
        task->get("hammockHandedOver"_key).truthy())
        return {};
    // Marked before the call, so neither later updates nor an update raised from within the finish
    // can run it again.
    task->set("hammockHandedOver"_key, Value(true));
    // Calls the table's version directly, bypassing this class's `onWorkFinish`.
    script::baseCall(S, "Table", "onWorkFinish", self, {Value(task)});
    return {};
}

Values onWorkFinish(State& S, Args a) {
    Table* self = selfOf(S, a, "onWorkFinish");
    tableStep(S, "onWorkFinish", a);
    // The table's finish has run in either case; the refill below is for a patient still lying.
    // Without this test, work that ends during a fall would put the state back to normal and stop
    // the fall.
    if (!lying(self)) return {};
    self->set("stopDecrease"_key, Value(false));
    setNum(self, "barValue"_key, 1);
    setBar(self, 1);
    // Restarts the wait before draining. `totalDuration` is left as it is, so a refill saves the
    // patient from falling but doesn't lengthen the stay: with 3000 ms left, it still ends 3000 ms
    // later.
    setNum(self, "totalTime"_key, 0);
    playAll(self, "normalLayAnimation", -1, "normalLayFrameTime");
    // Back to normal even from the low state, so that dropping below half again brings the low
    // animation, sound and hint once more.
    setNum(self, "animationState"_key, STATE_CUSTOMER_NORMAL);
    if (self->get("hideProgressBarIfFull"_key).truthy()) barShown(S, self, false);
    return {};
}

Values hammockModule(State& S, Args) {
    // Both modules run first: the class derives from Table, which must exist by then, and
    // `createProgressBar` builds a bar in each hammock's `init`.
    engine::runModule(S, "script/objects/Table");
    engine::runModule(S, "script/objects/ProgressBar");
    check(S, engine::getClass(S, "Table") != nullptr, "The engine has no Table class");
    Table* cls = engine::deriveScriptClass(S, "Hammock", "Table");
    // The names given here are the ones the `self->call` lines above look up, so renaming one
    // means changing its callers as well.
    defineMethod(cls, "init", init);
    defineMethod(cls, "createProgressBar", createProgressBar);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "decreaseBar", decreaseBar);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "doneEating", doneEating);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "onClick", onClick);
    defineMethod(cls, "onWorkStart", onWorkStart);
    defineMethod(cls, "onWorkUpdate", onWorkUpdate);
    defineMethod(cls, "onWorkFinish", onWorkFinish);
    return {};
}

// A namespace-scope object, constructed at program start, that ties the module path to the
// function building the class. The class itself comes into being when that function runs.
engine::CodeModule registration("script/objects/Hammock", hammockModule);

}  // namespace
