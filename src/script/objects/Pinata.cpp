// script/objects/Pinata: a seat whose treatment is a pinata game. Once the order is in, the
// pinata (its look from the delivered product's name) hangs over the patients with a bar; each
// click fills the bar a step while the patients swing, a pause drains it, and a full bar breaks
// the pinata: one more strike, the break, the candy, the cheering, and the phase ends.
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

// Plays a clicking game inside a seat's eating phase, split between two script classes that point
// at each other through the fields pinata and station. The station starts the phase with a long
// timer, shows the pinata with a look cut from the product's name and passes its clicks on. Clicks
// raise actualProgress until it reaches 1, and from then on onTick walks animationState through
// the breaking steps, each timed by totalTime. The last step calls the station's doneEating, which
// ends the phase through the group. Clearing the table hides the pinata from whatever state it is
// in.
enum PinataState {
    STATE_HIDDEN = 0,
    STATE_VISIBLE = 1,
    STATE_CUSTOMER_HIT = 2,
    STATE_PINATA_HIT = 3,
    STATE_BREAK = 4,
    STATE_CUSTOMER_HAPPY = 5
};

// ---- the pinata ----

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a pinata");
}

// Takes a ready key or a plain string, since onTick loops over field names. A missing or
// non-numeric field counts as 0.
template <class K>
double num(Table* t, const K& key) {
    return t->get(key).numberOr(0);
}

Table* stationOf(Table* self) {
    return alive(self->get("station"_key));
}

// A result other than null also proves that the station is alive, and onTick relies on this when
// it dereferences stationOf.
Table* groupOfPinata(Table* self) {
    Table* station = stationOf(self);
    return station ? groupOf(station) : nullptr;
}

// anim is the name of a field holding the animation's name. It is read once, so all patients get
// the same animation even if a call changes the field.
void playAll(Table* self, const char* anim, double cycles) {
    Value name = self->get(anim);
    eachCustomer(groupOfPinata(self),
                 [&](Table* c) { c->call("playAnimation"_key, name, Value(cycles)); });
}

// The pinata's own animation: the stem, "_" and the look.
void playLook(State& S, Table* self, const char* stem, double cycles, const char* frameTime) {
    // With the stem "pinata_tap" and the look "star" this gives "pinata_tap_star", so each look
    // needs its own idle, tap and hit animation under that pattern.
    Value name = S.str(S.concatText(self->get(stem)) + "_" +
                       S.concatText(self->get("pinataSpriteName"_key)));
    // The full name is kept because stopPinata freezes the pinata on whatever baseAnimation holds
    // at that moment.
    self->set("baseAnimation"_key, name);
    self->call("playAnimation"_key, name, Value(cycles), self->get(frameTime));
}

// Restarting totalTime with each change of state makes the durations in sequence lengths of single
// steps, not times counted from the filling click.
void enter(Table* self, int state) {
    self->set("animationState"_key, Value(state));
    self->set("totalTime"_key, Value(0));
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, "Object", "init", a);
    fill(self, "pinataCandy", S.str("pinata_candy"));
    fill(self, "customerTapAnimation", S.str("pinyata_tap"));
    fill(self, "customerHitAnimation", S.str("pinyata_hit"));
    fill(self, "happyAnimation", S.str("sit"));
    // This one value does two jobs: it is the shortest gap between two swings in tapPinata and the
    // time after which onTick goes back to the idle animation.
    fill(self, "delayBetweenTaps", Value(450));
    fill(self, "pinataIdleAnimation", S.str("pinata_tap"));
    fill(self, "pinataIdleFrameTime", Value(50));
    fill(self, "pinataTapAnimation", S.str("pinata_tap"));
    fill(self, "pinataTapFrameTime", Value(50));
    fill(self, "pinataHitAnimation", S.str("pinata_hit"));
    fill(self, "pinataHitFrameTime", Value(50));
    fill(self, "customerHitDuration", Value(500));
    fill(self, "pinataHitDuration", Value(1200));
    fill(self, "candyFallDuration", Value(1600));
    fill(self, "customerHappyDuration", Value(1500));
    fill(self, "stepsNumber", Value(4));
    // The field ends up a plain boolean. A missing value differs from false and so becomes true,
    // which means that only an explicit false turns the draining off.
    self->set("allowDecreaseBar"_key, Value(self->get("allowDecreaseBar"_key) != Value(false)));
    fill(self, "startDecreaseTime", Value(1000));
    fill(self, "decreaseSpeed", Value(1));
    self->set("STATE_HIDDEN"_key, Value(STATE_HIDDEN));
    self->set("STATE_VISIBLE"_key, Value(STATE_VISIBLE));
    self->set("STATE_CUSTOMER_HIT"_key, Value(STATE_CUSTOMER_HIT));
    self->set("STATE_PINATA_HIT"_key, Value(STATE_PINATA_HIT));
    self->set("STATE_BREAK"_key, Value(STATE_BREAK));
    self->set("STATE_CUSTOMER_HAPPY"_key, Value(STATE_CUSTOMER_HAPPY));
    // The bar has to exist before the click handler is attached below, and its place is taken from
    // the pinata's own x and y, so this comes after the base init.
    self->call("createProgressBar"_key);
    if (Table* bar = alive(self->get("progressBar"_key))) {
        Table* back = bar->get("back"_key).table();
        Table* pinata = self;
        if (back)
            back->set("onClick"_key, S.fn("pinataBar.onClick", [pinata](State&, Args) {
                return pinata->call("onClick"_key);
            }));
    }
    self->set("pinataSpriteName"_key, S.str(""));
    self->set("actualProgress"_key, Value(0));
    self->set("totalTime"_key, Value(0));
    self->set("idleTime"_key, Value(0));
    // The tap clock starts at its limit, so the first click swings at once: 450 < 450 is false in
    // tapPinata.
    self->set("tapTime"_key, self->get("delayBetweenTaps"_key));
    self->set("playingIdle"_key, Value(true));
    return {};
}

Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* level = levelOf(S);
    Table* blueprints = S.global("blueprints"_key).table();
    Value bp = blueprints ? blueprints->get("progressbar_pinata"_key) : Value();
    check(S, level && bp.isTable(), "The pinata needs the level and the bar blueprint");
    Table* bar = level->call("add"_key, bp).first().table();
    check(S, bar != nullptr, "The pinata's bar could not be made");
    Table* loc = self->get("progressBarLocation"_key).table();
    // progressBarLocation is an offset from the pinata. Without it the bar sits at the pinata's
    // own position.
    bar->set("x"_key, Value(num(self, "x"_key) + (loc ? num(loc, "x"_key) : 0)));
    bar->set("y"_key, Value(num(self, "y"_key) + (loc ? num(loc, "y"_key) : 0)));
    bar->set("floor"_key, Value(1000));
    bar->call("setProgress"_key, Value(0));
    // The bar starts transparent and its background unclickable, the same condition fadeBar leaves
    // after hiding. An unseen bar must not take clicks.
    bar->set("alpha"_key, Value(0));
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(false));
    self->set("progressBar"_key, Value(bar));
    return {};
}

void fadeBar(State& S, Table* self, double alpha) {
    Table* bar = alive(self->get("progressBar"_key));
    if (!bar) return;
    bar->call("animate"_key, Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", 600}})));
    // Clickability switches at once while the alpha takes 600 to change, so a bar that is fading
    // out already refuses clicks.
    if (Table* back = bar->get("back"_key).table()) back->set("clickable"_key, Value(alpha > 0));
}

Values showProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "showProgressBar"), 1);
    return {};
}

Values hideProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "hideProgressBar"), 0);
    return {};
}

// Keeps the number and the drawn bar in step. actualProgress is what the game decides by, so the
// game works on even when the bar sprite is gone.
void setBar(Table* self, double p) {
    self->set("actualProgress"_key, Value(p));
    if (Table* bar = alive(self->get("progressBar"_key))) bar->call("setProgress"_key, Value(p));
}

Values restartProgressBar(State& S, Args a) {
    setBar(selfOf(S, a, "restartProgressBar"), 0);
    return {};
}

Values showPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "showPinata");
    self->set("station"_key, vm::arg(a, 1));
    self->set("idleTime"_key, Value(0));
    // The look must be stored before playLook, which builds the animation's name from it.
    self->set("pinataSpriteName"_key, vm::arg(a, 2));
    playLook(S, self, "pinataIdleAnimation", -1, "pinataIdleFrameTime");
    // The state is set without touching totalTime, because no step is timed while the pinata is
    // merely visible. stopPinata restarts the clock when the breaking begins.
    self->set("animationState"_key, Value(STATE_VISIBLE));
    self->set("visible"_key, Value(true));
    self->set("clickable"_key, Value(true));
    if (Table* candy = alive(self->get("candy"_key))) candy->set("visible"_key, Value(false));
    self->call("showProgressBar"_key);
    // A finished game leaves actualProgress at 1 or more. Without this reset the first click of
    // the next game would break the pinata at once.
    self->call("restartProgressBar"_key);
    script::requestHint(S, self, "showPinata");
    return {};
}

Values tapPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "tapPinata");
    // This limits the swings and not the progress, since onClick has filled the bar before it
    // calls here. Of two clicks 200 ms apart both count, but only the first one swings.
    if (num(self, "tapTime"_key) < num(self, "delayBetweenTaps"_key)) return {};
    self->set("tapTime"_key, Value(0));
    // Tells onTick that a swing is running, so that it plays the hit sound and returns to idle
    // when the delay is over.
    self->set("playingIdle"_key, Value(false));
    playAll(self, "customerTapAnimation", 1);
    playLook(S, self, "pinataTapAnimation", 1, "pinataTapFrameTime");
    return {};
}

// The filling click: the pinata hangs still for the last strike.
Values stopPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "stopPinata");
    enter(self, STATE_CUSTOMER_HIT);
    // Closes the click on the pinata itself. hideProgressBar below closes the one on the bar, and
    // onClick closes the station's through stopClickOverwrite.
    self->set("clickable"_key, Value(false));
    self->call("playAnimation"_key, self->get("baseAnimation"_key), Value(0));
    playAll(self, "customerHitAnimation", 1);
    self->call("hideProgressBar"_key);
    return {};
}

Values moveHitPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "moveHitPinata");
    enter(self, STATE_PINATA_HIT);
    playLook(S, self, "pinataHitAnimation", 1, "pinataHitFrameTime");
    playSound(self, self->get("breakSound"_key));
    return {};
}

Values breakPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "breakPinata");
    self->set("animationState"_key, Value(STATE_BREAK));
    if (Table* candy = alive(self->get("candy"_key))) {
        candy->set("visible"_key, Value(true));
        // The candy replays its own baseAnimation once. A pinata without candy still waits out
        // candyFallDuration before the cheering.
        candy->call("playAnimation"_key, candy->get("baseAnimation"_key), Value(1));
    }
    self->set("totalTime"_key, Value(0));
    return {};
}

Values happyPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "happyPinata");
    self->set("animationState"_key, Value(STATE_CUSTOMER_HAPPY));
    playAll(self, "happyAnimation", -1);
    self->set("totalTime"_key, Value(0));
    playSound(self, self->get("happySound"_key));
    return {};
}

// Called at level start, when the table empties and at the end of a game, so it must work from any
// state and without a station. STATE_HIDDEN matches no branch of sequence, so a breaking that is
// under way stops here.
Values hidePinata(State& S, Args a) {
    Table* self = selfOf(S, a, "hidePinata");
    self->set("animationState"_key, Value(STATE_HIDDEN));
    self->set("visible"_key, Value(false));
    self->set("clickable"_key, Value(false));
    if (Table* candy = alive(self->get("candy"_key))) candy->set("visible"_key, Value(false));
    self->call("hideProgressBar"_key);
    return {};
}

Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    // The pause that starts the draining is counted from the latest click, including clicks too
    // quick to swing.
    self->set("idleTime"_key, Value(0));
    // With 4 steps each click adds 0.25, so the values run 0.25, 0.5, 0.75, 1 and the fourth click
    // breaks the pinata. Draining between the clicks raises the number needed.
    double p = num(self, "actualProgress"_key) + 1 / num(self, "stepsNumber"_key);
    setBar(self, p);
    if (p >= 1) {
        self->call("stopPinata"_key);
        // The station has to stop passing clicks on during the breaking. Another click would enter
        // stopPinata again and restart the sequence.
        if (Table* station = stationOf(self)) station->call("stopClickOverwrite"_key);
    } else {
        self->call("tapPinata"_key);
    }
    return Values(Value(true));
}

Values decreaseBar(State& S, Args a) {
    Table* self = selfOf(S, a, "decreaseBar");
    // Draining needs strictly more than startDecreaseTime without a click: at exactly 1000 ms
    // nothing happens yet.
    if (num(self, "idleTime"_key) <= num(self, "startDecreaseTime"_key)) return {};
    if (num(self, "actualProgress"_key) > 0) script::requestHint(S, self, "decreaseBar");
    double ms = vm::arg(a, 1).numberOr(0);
    // At speed 1 a tick of 16 ms takes off 16 / 10000 = 0.0016, so one step of 0.25 is gone after
    // 2500 ms of draining. The lower limit keeps the bar from going below empty.
    setBar(self, std::max(0.0, num(self, "actualProgress"_key) -
                                   ms * num(self, "decreaseSpeed"_key) / 10000));
    return {};
}

// Each step of the breaking sequence on the first tick at or after its time.
void sequence(Table* self, int state) {
    Table* station = stationOf(self);
    double total = num(self, "totalTime"_key);
    if (state == STATE_CUSTOMER_HIT && total >= num(self, "customerHitDuration"_key)) {
        self->call("moveHitPinata"_key);
    } else if (state == STATE_PINATA_HIT && total >= num(self, "pinataHitDuration"_key)) {
        self->call("breakPinata"_key);
    } else if (state == STATE_BREAK && total >= num(self, "candyFallDuration"_key)) {
        self->call("happyPinata"_key);
    } else if (state == STATE_CUSTOMER_HAPPY && total >= num(self, "customerHappyDuration"_key)) {
        self->call("hidePinata"_key);
        // The eating timer was stretched to kHeldOpenMs at the start, so this call is what ends
        // the phase in a normal game.
        if (station) station->call("doneEating"_key);
    }
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    // The three clocks run in every state and are advanced before any test, so the comparisons
    // below include the current tick.
    for (const char* t : {"totalTime", "idleTime", "tapTime"})
        self->set(t, Value(num(self, t) + ms));
    int state = static_cast<int>(num(self, "animationState"_key));
    if (state == STATE_VISIBLE) {
        if (self->get("allowDecreaseBar"_key).truthy()) self->call("decreaseBar"_key, Value(ms));
        // The swing counts as over at the same limit that tapPinata tests. Setting playingIdle
        // afterwards keeps the sound and the idle animation from starting again on each later
        // tick.
        if (!self->get("playingIdle"_key).truthy() &&
            num(self, "tapTime"_key) >= num(self, "delayBetweenTaps"_key)) {
            playSound(self, self->get("hitSound"_key));
            playLook(S, self, "pinataIdleAnimation", -1, "pinataIdleFrameTime");
            self->set("playingIdle"_key, Value(true));
        }
    } else {
        sequence(self, state);
    }
    if (Table* group = groupOfPinata(self)) {
        // The patients take over the station's highlight every tick, so they light up and fade
        // together with it.
        Value alpha = stationOf(self)->get("highlightCurrentAlpha"_key);
        eachCustomer(group, [&](Table* c) { c->set("highlightCurrentAlpha"_key, alpha); });
    }
    return {};
}

// ---- the station ----

Table* seatOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a pinata station");
}

Values stationLevelInitialized(State& S, Args a) {
    Table* self = seatOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* level = levelOf(S);
    Value name = self->get("pinataObject"_key);
    Table* pinata =
        level && name.isString() ? alive(level->call("getObject"_key, name).first()) : nullptr;
    check(S, pinata != nullptr,
          "The pinata station '" + S.toString(self->get("name"_key)) + "' finds no pinata '" +
              S.toString(name) + "'");
    self->set("pinata"_key, Value(pinata));
    // The candy's name is turned into a sprite here, and the steps above only ever use the candy
    // field. The name itself stays in pinataCandy.
    pinata->set("candy"_key, Value(spriteNamed(S, pinata->get("pinataCandy"_key))));
    pinata->call("hidePinata"_key);
    // showPinata sets this again, so when several stations name the same pinata, the one that
    // starts a game becomes its owner.
    pinata->set("station"_key, Value(self));
    self->set("eatingState"_key, Value(false));
    self->set("clickOverwrite"_key, Value(false));
    return {};
}

Values stationStartEating(State& S, Args a) {
    Table* self = seatOf(S, a, "onStartEating");
    Table* group = groupOf(self);
    Table* pinata = alive(self->get("pinata"_key));
    if (group) {
        group->set("state"_key, S.str("PinataBreaking"));
        // The phase has no fixed length, since it depends on the player's clicks. The timer is
        // held open and doneEating finishes the phase instead.
        setEatingTime(group, kHeldOpenMs);
        Table* order = group->get("order"_key).table();
        Table* names = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
        Value first = names ? names->rawgeti(1) : Value();
        Table* str = S.global("string"_key).table();
        // "pinata_star" splits into "pinata" and "star", and the second part becomes the look.
        // Further parts are ignored, so "pinata_star_big" also gives "star".
        Table* parts =
            first.isString() && str
                ? script::callWith(S, str->get("split"_key), {first, S.str("_")}).first().table()
                : nullptr;
        // A name without "_" shows no pinata.
        if (parts && parts->length() >= 2 && pinata)
            pinata->call("showPinata"_key, Value(self), parts->rawgeti(2));
    }
    // eatingState sends clicks to the pinata and clickOverwrite swallows them afterwards. Both are
    // needed because the breaking goes on after the last useful click.
    self->set("eatingState"_key, Value(true));
    self->set("clickOverwrite"_key, Value(true));
    return {};
}

Values stationTableStateChanged(State& S, Args a) {
    Table* self = seatOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState"_key);
    Table* group = groupOf(self);
    if (isText(plate, "occupied") && group) {
        Table* overhead = group->get("overheadObject"_key).table();
        Table* customers = group->get("customers"_key).table();
        Table* first = customers ? customers->rawgeti(1).table() : nullptr;
        Table* chair = self->call("getChair"_key, Value(1)).first().table();
        // Lifts the overhead object by the first patient's height and its own. With patient y 10,
        // chair y 20, patient height 120 and object height 40 it gets 10 + 20 - 120 - 40 = -130.
        if (overhead && first && chair)
            overhead->set("y"_key, Value(num(first, "y"_key) + num(chair, "y"_key) -
                                         num(first, "height"_key) - num(overhead, "height"_key)));
    } else if (isText(plate, "empty")) {
        self->set("eatingState"_key, Value(false));
        self->set("clickOverwrite"_key, Value(false));
        // Hiding also stops a running sequence, so doneEating is not called later for a visit that
        // is already over.
        if (Table* pinata = alive(self->get("pinata"_key))) pinata->call("hidePinata"_key);
    }
    return {};
}

// Reached from the pinata's last step. It goes straight to the group and does nothing when the
// group has already gone.
Values stationDoneEating(State& S, Args a) {
    if (Table* group = groupOf(seatOf(S, a, "doneEating"))) group->call("onDoneEating"_key);
    return {};
}

// Clears eatingState and leaves clickOverwrite set, so clicks during the breaking are swallowed
// and do not reach the ordinary table. Clearing both would let them through.
Values stopClickOverwrite(State& S, Args a) {
    seatOf(S, a, "stopClickOverwrite")->set("eatingState"_key, Value(false));
    return {};
}

// Clicks take one of three ways: to the pinata during the game, nowhere during the breaking, and
// to the base Table otherwise. The order matters, because clickOverwrite is also set while the
// game runs and would swallow its clicks if tested first.
Values stationClick(State& S, Args a) {
    Table* self = seatOf(S, a, "onClick");
    if (self->get("eatingState"_key).truthy()) {
        if (Table* pinata = alive(self->get("pinata"_key))) pinata->call("onClick"_key);
        return Values(Value(true));
    }
    if (self->get("clickOverwrite"_key).truthy()) return Values(Value(true));
    return tableStep(S, "onClick", a);
}

Values pinataModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
    // Pinata's init builds a bar from the blueprints registry, which the ProgressBar module fills,
    // so that module has to run before a pinata is made.
    engine::runModule(S, "script/objects/ProgressBar");
    check(S, engine::getClass(S, "Table") != nullptr, "The engine has no Table class");
    Table* p = engine::deriveScriptClass(S, "Pinata", "Object");
    defineMethod(p, "init", init);
    defineMethod(p, "createProgressBar", createProgressBar);
    defineMethod(p, "restartProgressBar", restartProgressBar);
    defineMethod(p, "showProgressBar", showProgressBar);
    defineMethod(p, "hideProgressBar", hideProgressBar);
    defineMethod(p, "showPinata", showPinata);
    defineMethod(p, "tapPinata", tapPinata);
    defineMethod(p, "stopPinata", stopPinata);
    defineMethod(p, "moveHitPinata", moveHitPinata);
    defineMethod(p, "breakPinata", breakPinata);
    defineMethod(p, "happyPinata", happyPinata);
    defineMethod(p, "hidePinata", hidePinata);
    defineMethod(p, "onClick", onClick);
    defineMethod(p, "decreaseBar", decreaseBar);
    defineMethod(p, "onTick", onTick);

    // The station is a Table and the pinata an Object. Both define onClick, and the station's
    // calls the pinata's while the game runs.
    Table* st = engine::deriveScriptClass(S, "PinataStation", "Table");
    defineMethod(st, "onLevelInitialized", stationLevelInitialized);
    defineMethod(st, "onStartEating", stationStartEating);
    defineMethod(st, "onTableStateChanged", stationTableStateChanged);
    defineMethod(st, "doneEating", stationDoneEating);
    defineMethod(st, "stopClickOverwrite", stopClickOverwrite);
    defineMethod(st, "onClick", stationClick);
    return {};
}

engine::CodeModule registration("script/objects/Pinata", pinataModule);

}  // namespace
