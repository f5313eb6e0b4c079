// script/objects/PaintingStation: a seat beside which a painter paints the picture the patient
// ordered. The painter follows the visit (thinking, ordering, painting, showing), and the
// finished picture, chosen by the delivered product from the level's `paintingImages`, shows
// beside the station. The engine's eating timer is set to the painting and showing time and
// ends the phase by itself.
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
using script::stateIs;
using script::stations::countTime;
using script::stations::eachCustomer;
using script::stations::groupOf;
using script::stations::setEatingTime;
using script::stations::tableStep;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Runs a seat's treatment as a small state machine kept in the field animationState. onTick leaves
// STATE_NOTHING when the group starts ordering, onStartEating sets STATE_PAINTING and restarts
// totalTime, and onTick then goes on to STATE_SHOW and back by comparing totalTime with durations.
// init, onLevelInitialized and onTableStateChanged run the base Table step first and add the
// painter and picture on top. The painter and drawSprite fields are turned into sprites in
// onLevelInitialized, so that step has to come before the others have anything to animate or show.
enum PaintState { STATE_NOTHING = 0, STATE_ORDERING = 1, STATE_PAINTING = 2, STATE_SHOW = 3 };

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a painting station");
}

// A missing or non-numeric animationState counts as STATE_NOTHING, so a tick that comes before
// init has set the field still reads a valid state.
int stateOf(Table* self) {
    return static_cast<int>(self->get("animationState"_key).numberOr(STATE_NOTHING));
}

// `paintingImages` of the level description (the level keeps a copy of its keys).
Table* imagesOf(State& S) {
    // The running level description wins, and the level's own copy is used when the description is
    // absent or has no such table. The result is null when neither has one, which callers must
    // test.
    if (Table* desc = S.global("levelDesc").table()) {
        if (Table* t = desc->get("paintingImages"_key).table()) return t;
    }
    Table* level = levelOf(S);
    return level ? level->get("paintingImages"_key).table() : nullptr;
}

// anim names a field of the station, not an animation: "paintAnimation" is looked up first and its
// value, by default "paint", goes to the painter. Without a painter the call does nothing.
void painterPlays(Table* self, const char* anim, double cycles, Value frameTime) {
    if (Table* painter = alive(self->get("painter"_key)))
        painter->call("playAnimation"_key, self->get(anim), Value(cycles), frameTime);
}

Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    tableStep(S, "init", a);
    fill(self, "idleAnimation", S.str("idle"));
    fill(self, "thinkAnimation", S.str("think"));
    fill(self, "thinkFrameTime", Value(150));
    fill(self, "orderPainterAnimation", S.str("order"));
    fill(self, "orderPainterFrameTime", Value(150));
    fill(self, "paintAnimation", S.str("paint"));
    fill(self, "paintFrameTime", Value(150));
    // paintDuration and showTime are milliseconds, like the tick argument. With these defaults
    // onStartEating asks for 8000 + 1000 = 9000 of eating time.
    fill(self, "paintDuration", Value(8000));
    fill(self, "showAnimation", S.str("show"));
    fill(self, "showTime", Value(1000));
    self->set("animationState"_key, Value(STATE_NOTHING));
    self->set("totalTime"_key, Value(0));
    return {};
}

Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    // The field comes in as the painter's name and is overwritten with the sprite found for it,
    // which is what painterPlays and onTick expect to read.
    self->set("painter"_key, Value(script::spriteNamed(S, self->get("painter"_key))));
    // A picture that is still alive is kept, so a second run of this method does not add another
    // one to the level.
    if (alive(self->get("drawSprite"_key))) return {};
    Table* level = levelOf(S);
    Table* at = self->get("showPosition"_key).table();
    Table* images = imagesOf(S);
    // All three are dereferenced below, so this check has to stay ahead of the position sums.
    check(S, level && at && images,
          "A painting station needs a showPosition and the level's paintingImages");
    // showPosition is an offset from the station. A station at (300, 200) with the offset (40,
    // -60) puts the picture at (340, 140).
    double x = self->get("x"_key).numberOr(0) + at->get("x"_key).numberOr(0);
    double y = self->get("y"_key).numberOr(0) + at->get("y"_key).numberOr(0);
    Table* desc = vm::tableOf(S, {{"class", "SpriteExt"},
                                  {"x", x},
                                  {"y", y},
                                  {"anchor", "center"},
                                  {"doHighlight", false},
                                  {"floor", 0}});
    desc->rawset("baseAnimation"_key, self->get("baseAnimation"_key));
    // Besides entries keyed by product name, paintingImages holds the key "section", so that word
    // cannot serve as a product name.
    desc->rawset("defaultSection"_key, images->get("section"_key));
    Table* picture = level->call("add"_key, Value(desc)).first().table();
    check(S, picture != nullptr, "The painting station could not make its picture");
    // The picture is made once and then only shown and hidden. It stays hidden until onTick enters
    // STATE_SHOW.
    picture->set("visible"_key, Value(false));
    self->set("drawSprite"_key, Value(picture));
    return {};
}

Values onTableStateChanged(State& S, Args a) {
    Table* self = selfOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState"_key);
    Table* group = groupOf(self);
    if (isText(plate, "occupied") && group) {
        script::requestHint(S, self, "customerArrived");
        Value order = self->get("orderAnimation"_key);
        eachCustomer(group, [&](Table* c) { c->call("playAnimation"_key, order, Value(1)); });
        painterPlays(self, "thinkAnimation", -1, self->get("thinkFrameTime"_key));
    } else if (isText(plate, "empty")) {
        // Clearing the table also hides the picture, in case the visit ended before onTick reached
        // the end of the show.
        painterPlays(self, "idleAnimation", -1, Value());
        if (Table* picture = alive(self->get("drawSprite"_key)))
            picture->set("visible"_key, Value(false));
    }
    return {};
}

Values onStartEating(State& S, Args a) {
    Table* self = selfOf(S, a, "onStartEating");
    Value paint = self->get("paintDuration"_key);
    // The painting time is copied here and onTick compares against the copy, so a change to
    // paintDuration during the painting counts from the next visit.
    self->set("originalDuration"_key, paint);
    Table* group = groupOf(self);
    setEatingTime(group, paint.numberOr(0) + self->get("showTime"_key).numberOr(0));
    self->set("animationState"_key, Value(STATE_PAINTING));
    // Both the painting and the show are measured from this zero. Time counted while the patient
    // was waiting would otherwise shorten the painting.
    self->set("totalTime"_key, Value(0));
    painterPlays(self, "paintAnimation", -1, self->get("paintFrameTime"_key));
    // The picture of the first delivered product, of its first part when it is compound.
    Table* order = group ? group->get("order"_key).table() : nullptr;
    Table* names = order ? order->get("allDeliveredProductNames"_key).table() : nullptr;
    Value first = names ? names->rawgeti(1) : Value();
    Table* strings = S.global("string").table();
    Table* pieces =
        first.isString() && strings
            ? script::callWith(S, strings->get("split"_key), {first, S.str("#")}).first().table()
            : nullptr;
    // For a delivered "portrait#frame" the split gives "portrait" as piece 1, the index of the
    // first entry in a script array. When the first name is not a string, productName becomes nil
    // and onTick leaves the picture's look alone.
    self->set("productName"_key, pieces ? pieces->rawgeti(1) : Value());
    // The loop started here is ended by onTick when the show begins, so the two calls belong
    // together.
    if (Value loop = self->get("paintingSound"_key); !loop.isNil())
        self->call("loopSample"_key, loop);
    return {};
}

Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    double total = countTime(self, ms);
    Table* group = groupOf(self);
    // The test for STATE_NOTHING lets this run once per order. Without it the animation would
    // restart and the hint would be requested on every tick of the ordering.
    if (group && stateIs(group, "Ordering") && stateOf(self) == STATE_NOTHING) {
        self->set("animationState"_key, Value(STATE_ORDERING));
        painterPlays(self, "orderPainterAnimation", -1, self->get("orderPainterFrameTime"_key));
        script::requestHint(S, self, "orderProduct");
    }
    // The state is read again from the table, so a change made by the branch above is seen.
    // Because of the else below, the end of the show is tested on a later tick at the earliest.
    if (stateOf(self) == STATE_PAINTING && total >= self->get("originalDuration"_key).numberOr(0)) {
        self->set("animationState"_key, Value(STATE_SHOW));
        painterPlays(self, "showAnimation", 1, Value());
        Table* picture = alive(self->get("drawSprite"_key));
        Table* images = imagesOf(S);
        Table* painter = alive(self->get("painter"_key));
        Table* at = self->get("showPosition"_key).table();
        if (picture) {
            Value name = self->get("productName"_key);
            if (images && !name.isNil()) picture->set("baseAnimation"_key, images->index(name));
            double showY = self->get("y"_key).numberOr(0) + (at ? at->get("y"_key).numberOr(0) : 0);
            // The floor is chosen so that the picture's y plus its floor is the painter's y plus
            // 1. With the painter at 420 and showY 240 it is 181, and 240 + 181 = 421.
            if (painter)
                picture->set("floor"_key, Value(painter->get("y"_key).numberOr(0) - showY + 1));
            picture->set("visible"_key, Value(true));
        }
        self->call("stopLoopSample"_key);
    } else if (stateOf(self) == STATE_SHOW) {
        Table* timer = group ? group->get("stateTimer"_key).table() : nullptr;
        double showEnds = timer ? timer->get("duration"_key).numberOr(0) : 0;
        // total still counts from the start of the painting, so it is compared with the whole
        // timer duration and not with showTime. A group that has left ends the show at once, and a
        // group without a timer gives 0, which does the same.
        if (!group || total >= showEnds) {
            self->set("animationState"_key, Value(STATE_NOTHING));
            if (Table* picture = alive(self->get("drawSprite"_key)))
                picture->set("visible"_key, Value(false));
            painterPlays(self, "idleAnimation", -1, Value());
        }
    }
    return {};
}

Values paintingModule(State& S, Args) {
    // The Table module has to run first, because the class derived below needs Table to be
    // registered already.
    engine::runModule(S, "script/objects/Table");
    check(S, engine::getClass(S, "Table"_key) != nullptr, "The engine has no Table class");
    Table* cls = engine::deriveScriptClass(S, "PaintingStation", "Table");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "onTableStateChanged", onTableStateChanged);
    defineMethod(cls, "onStartEating", onStartEating);
    defineMethod(cls, "onTick", onTick);
    return {};
}

engine::CodeModule registration("script/objects/PaintingStation", paintingModule);

}  // namespace
