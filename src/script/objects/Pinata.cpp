// script/objects/Pinata: a seat whose treatment is a pinata game. Once the order is in, the
// pinata (its look from the delivered product's name) hangs over the patients with a bar; each
// click fills the bar a step while the patients swing, a pause drains it, and a full bar breaks
// the pinata: one more strike, the break, the candy, the cheering, and the phase ends.
#include <algorithm>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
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

double num(Table* t, const char* key) {
    return t->get(key).numberOr(0);
}

Table* stationOf(Table* self) {
    return alive(self->get("station"));
}

Table* groupOfPinata(Table* self) {
    Table* station = stationOf(self);
    return station ? groupOf(station) : nullptr;
}

void playAll(Table* self, const char* anim, double cycles) {
    Value name = self->get(anim);
    eachCustomer(groupOfPinata(self),
                 [&](Table* c) { c->call("playAnimation", name, Value(cycles)); });
}

// The pinata's own animation: the stem, "_" and the look.
void playLook(State& S, Table* self, const char* stem, double cycles, const char* frameTime) {
    Value name =
        S.str(S.concatText(self->get(stem)) + "_" + S.concatText(self->get("pinataSpriteName")));
    self->set("baseAnimation", name);
    self->call("playAnimation", name, Value(cycles), self->get(frameTime));
}

void enter(Table* self, int state) {
    self->set("animationState", Value(state));
    self->set("totalTime", Value(0));
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, "Object", "init", a);
    fill(self, "pinataCandy", S.str("pinata_candy"));
    fill(self, "customerTapAnimation", S.str("pinyata_tap"));
    fill(self, "customerHitAnimation", S.str("pinyata_hit"));
    fill(self, "happyAnimation", S.str("sit"));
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
    self->set("allowDecreaseBar", Value(self->get("allowDecreaseBar") != Value(false)));
    fill(self, "startDecreaseTime", Value(1000));
    fill(self, "decreaseSpeed", Value(1));
    self->set("STATE_HIDDEN", Value(STATE_HIDDEN));
    self->set("STATE_VISIBLE", Value(STATE_VISIBLE));
    self->set("STATE_CUSTOMER_HIT", Value(STATE_CUSTOMER_HIT));
    self->set("STATE_PINATA_HIT", Value(STATE_PINATA_HIT));
    self->set("STATE_BREAK", Value(STATE_BREAK));
    self->set("STATE_CUSTOMER_HAPPY", Value(STATE_CUSTOMER_HAPPY));
    self->call("createProgressBar");
    if (Table* bar = alive(self->get("progressBar"))) {
        Table* back = bar->get("back").table();
        Table* pinata = self;
        if (back)
            back->set("onClick", S.fn("pinataBar.onClick",
                                      [pinata](State&, Args) { return pinata->call("onClick"); }));
    }
    self->set("pinataSpriteName", S.str(""));
    self->set("actualProgress", Value(0));
    self->set("totalTime", Value(0));
    self->set("idleTime", Value(0));
    self->set("tapTime", self->get("delayBetweenTaps"));
    self->set("playingIdle", Value(true));
    return {};
}

Values createProgressBar(State& S, Args a) {
    Table* self = selfOf(S, a, "createProgressBar");
    Table* level = levelOf(S);
    Table* blueprints = S.global("blueprints").table();
    Value bp = blueprints ? blueprints->get("progressbar_pinata") : Value();
    check(S, level && bp.isTable(), "The pinata needs the level and the bar blueprint");
    Table* bar = level->call("add", bp).first().table();
    check(S, bar != nullptr, "The pinata's bar could not be made");
    Table* loc = self->get("progressBarLocation").table();
    bar->set("x", Value(num(self, "x") + (loc ? num(loc, "x") : 0)));
    bar->set("y", Value(num(self, "y") + (loc ? num(loc, "y") : 0)));
    bar->set("floor", Value(1000));
    bar->call("setProgress", Value(0));
    bar->set("alpha", Value(0));
    if (Table* back = bar->get("back").table()) back->set("clickable", Value(false));
    self->set("progressBar", Value(bar));
    return {};
}

void fadeBar(State& S, Table* self, double alpha) {
    Table* bar = alive(self->get("progressBar"));
    if (!bar) return;
    bar->call("animate", Value(vm::tableOf(S, {{"alpha", alpha}, {"duration", 600}})));
    if (Table* back = bar->get("back").table()) back->set("clickable", Value(alpha > 0));
}

Values showProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "showProgressBar"), 1);
    return {};
}

Values hideProgressBar(State& S, Args a) {
    fadeBar(S, selfOf(S, a, "hideProgressBar"), 0);
    return {};
}

void setBar(Table* self, double p) {
    self->set("actualProgress", Value(p));
    if (Table* bar = alive(self->get("progressBar"))) bar->call("setProgress", Value(p));
}

Values restartProgressBar(State& S, Args a) {
    setBar(selfOf(S, a, "restartProgressBar"), 0);
    return {};
}

Values showPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "showPinata");
    self->set("station", vm::arg(a, 1));
    self->set("idleTime", Value(0));
    self->set("pinataSpriteName", vm::arg(a, 2));
    playLook(S, self, "pinataIdleAnimation", -1, "pinataIdleFrameTime");
    self->set("animationState", Value(STATE_VISIBLE));
    self->set("visible", Value(true));
    self->set("clickable", Value(true));
    if (Table* candy = alive(self->get("candy"))) candy->set("visible", Value(false));
    self->call("showProgressBar");
    self->call("restartProgressBar");
    script::requestHint(S, self, "showPinata");
    return {};
}

Values tapPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "tapPinata");
    if (num(self, "tapTime") < num(self, "delayBetweenTaps")) return {};
    self->set("tapTime", Value(0));
    self->set("playingIdle", Value(false));
    playAll(self, "customerTapAnimation", 1);
    playLook(S, self, "pinataTapAnimation", 1, "pinataTapFrameTime");
    return {};
}

// The filling click: the pinata hangs still for the last strike.
Values stopPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "stopPinata");
    enter(self, STATE_CUSTOMER_HIT);
    self->set("clickable", Value(false));
    self->call("playAnimation", self->get("baseAnimation"), Value(0));
    playAll(self, "customerHitAnimation", 1);
    self->call("hideProgressBar");
    return {};
}

Values moveHitPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "moveHitPinata");
    enter(self, STATE_PINATA_HIT);
    playLook(S, self, "pinataHitAnimation", 1, "pinataHitFrameTime");
    playSound(self, self->get("breakSound"));
    return {};
}

Values breakPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "breakPinata");
    self->set("animationState", Value(STATE_BREAK));
    if (Table* candy = alive(self->get("candy"))) {
        candy->set("visible", Value(true));
        candy->call("playAnimation", candy->get("baseAnimation"), Value(1));
    }
    self->set("totalTime", Value(0));
    return {};
}

Values happyPinata(State& S, Args a) {
    Table* self = selfOf(S, a, "happyPinata");
    self->set("animationState", Value(STATE_CUSTOMER_HAPPY));
    playAll(self, "happyAnimation", -1);
    self->set("totalTime", Value(0));
    playSound(self, self->get("happySound"));
    return {};
}

Values hidePinata(State& S, Args a) {
    Table* self = selfOf(S, a, "hidePinata");
    self->set("animationState", Value(STATE_HIDDEN));
    self->set("visible", Value(false));
    self->set("clickable", Value(false));
    if (Table* candy = alive(self->get("candy"))) candy->set("visible", Value(false));
    self->call("hideProgressBar");
    return {};
}

Values onClick(State& S, Args a) {
    Table* self = selfOf(S, a, "onClick");
    self->set("idleTime", Value(0));
    double p = num(self, "actualProgress") + 1 / num(self, "stepsNumber");
    setBar(self, p);
    if (p >= 1) {
        self->call("stopPinata");
        if (Table* station = stationOf(self)) station->call("stopClickOverwrite");
    } else {
        self->call("tapPinata");
    }
    return Values(Value(true));
}

Values decreaseBar(State& S, Args a) {
    Table* self = selfOf(S, a, "decreaseBar");
    if (num(self, "idleTime") <= num(self, "startDecreaseTime")) return {};
    if (num(self, "actualProgress") > 0) script::requestHint(S, self, "decreaseBar");
    double ms = vm::arg(a, 1).numberOr(0);
    setBar(self,
           std::max(0.0, num(self, "actualProgress") - ms * num(self, "decreaseSpeed") / 10000));
    return {};
}

// Each step of the breaking sequence on the first tick at or after its time.
void sequence(Table* self, int state) {
    Table* station = stationOf(self);
    double total = num(self, "totalTime");
    if (state == STATE_CUSTOMER_HIT && total >= num(self, "customerHitDuration")) {
        self->call("moveHitPinata");
    } else if (state == STATE_PINATA_HIT && total >= num(self, "pinataHitDuration")) {
        self->call("breakPinata");
    } else if (state == STATE_BREAK && total >= num(self, "candyFallDuration")) {
        self->call("happyPinata");
    } else if (state == STATE_CUSTOMER_HAPPY && total >= num(self, "customerHappyDuration")) {
        self->call("hidePinata");
        if (station) station->call("doneEating");
    }
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    self->hook("tick", Value(ms));
    for (const char* t : {"totalTime", "idleTime", "tapTime"})
        self->set(t, Value(num(self, t) + ms));
    int state = static_cast<int>(num(self, "animationState"));
    if (state == STATE_VISIBLE) {
        if (self->get("allowDecreaseBar").truthy()) self->call("decreaseBar", Value(ms));
        if (!self->get("playingIdle").truthy() &&
            num(self, "tapTime") >= num(self, "delayBetweenTaps")) {
            playSound(self, self->get("hitSound"));
            playLook(S, self, "pinataIdleAnimation", -1, "pinataIdleFrameTime");
            self->set("playingIdle", Value(true));
        }
    } else {
        sequence(self, state);
    }
    if (Table* group = groupOfPinata(self)) {
        Value alpha = stationOf(self)->get("highlightCurrentAlpha");
        eachCustomer(group, [&](Table* c) { c->set("highlightCurrentAlpha", alpha); });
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
    Value name = self->get("pinataObject");
    Table* pinata =
        level && name.isString() ? alive(level->call("getObject", name).first()) : nullptr;
    check(S, pinata != nullptr,
          "The pinata station '" + S.toString(self->get("name")) + "' finds no pinata '" +
              S.toString(name) + "'");
    self->set("pinata", Value(pinata));
    pinata->set("candy", Value(spriteNamed(S, pinata->get("pinataCandy"))));
    pinata->call("hidePinata");
    pinata->set("station", Value(self));
    self->set("eatingState", Value(false));
    self->set("clickOverwrite", Value(false));
    return {};
}

Values stationStartEating(State& S, Args a) {
    Table* self = seatOf(S, a, "onStartEating");
    Table* group = groupOf(self);
    Table* pinata = alive(self->get("pinata"));
    if (group) {
        group->set("state", S.str("PinataBreaking"));
        setEatingTime(group, kHeldOpenMs);
        Table* order = group->get("order").table();
        Table* names = order ? order->get("allDeliveredProductNames").table() : nullptr;
        Value first = names ? names->rawgeti(1) : Value();
        Table* str = S.global("string").table();
        Table* parts =
            first.isString() && str
                ? script::callWith(S, str->get("split"), {first, S.str("_")}).first().table()
                : nullptr;
        // A name without "_" shows no pinata.
        if (parts && parts->length() >= 2 && pinata)
            pinata->call("showPinata", Value(self), parts->rawgeti(2));
    }
    self->set("eatingState", Value(true));
    self->set("clickOverwrite", Value(true));
    return {};
}

Values stationTableStateChanged(State& S, Args a) {
    Table* self = seatOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState");
    Table* group = groupOf(self);
    if (isText(plate, "occupied") && group) {
        Table* overhead = group->get("overheadObject").table();
        Table* customers = group->get("customers").table();
        Table* first = customers ? customers->rawgeti(1).table() : nullptr;
        Table* chair = self->call("getChair", Value(1)).first().table();
        if (overhead && first && chair)
            overhead->set("y", Value(num(first, "y") + num(chair, "y") - num(first, "height") -
                                     num(overhead, "height")));
    } else if (isText(plate, "empty")) {
        self->set("eatingState", Value(false));
        self->set("clickOverwrite", Value(false));
        if (Table* pinata = alive(self->get("pinata"))) pinata->call("hidePinata");
    }
    return {};
}

Values stationDoneEating(State& S, Args a) {
    if (Table* group = groupOf(seatOf(S, a, "doneEating"))) group->call("onDoneEating");
    return {};
}

Values stopClickOverwrite(State& S, Args a) {
    seatOf(S, a, "stopClickOverwrite")->set("eatingState", Value(false));
    return {};
}

Values stationClick(State& S, Args a) {
    Table* self = seatOf(S, a, "onClick");
    if (self->get("eatingState").truthy()) {
        if (Table* pinata = alive(self->get("pinata"))) pinata->call("onClick");
        return Values(Value(true));
    }
    if (self->get("clickOverwrite").truthy()) return Values(Value(true));
    return tableStep(S, "onClick", a);
}

Values pinataModule(State& S, Args) {
    engine::runModule(S, "script/objects/Table");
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
