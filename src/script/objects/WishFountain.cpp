// script/objects/WishFountain: a seat by the fountain whose treatment is a coin throw. The
// reaction bar runs once the order is in; the press stops its arrow, and after a moment the
// patients throw a coin that lands too far, in the fountain (a perfect throw: mood 4, a heart
// and a bonus) or short, by the area the arrow stopped in. Every throw ends the eating phase.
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
using script::stations::countTime;
using script::stations::eachCustomer;
using script::stations::groupOf;
using script::stations::kHeldOpenMs;
using script::stations::setEatingTime;
using script::stations::tableStep;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// The fountain goes from NOTHING to THROW_WAIT at the press, then to COIN_FLY, COIN_LAND and back
// to NOTHING, so the numbers do not follow the order of the steps. fountainInit also publishes
// them as fields of the object.
enum FountainState {
    STATE_NOTHING = 0,
    STATE_COIN_FLY = 1,
    STATE_COIN_LAND = 2,
    STATE_THROW_WAIT = 3
};
// Kept in clickState from the throw until the landing, where 0 means that nothing has been thrown
// yet.
enum Throw { TOO_STRONG = 1, PERFECT = 2, TOO_WEAK = 3 };

// ---- the station ----

Table* stationOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a wish fountain station");
}

// A point of the descriptor, moved into the level by the station's position.
void toLevel(State& S, Table* self, const char* key) {
    Table* p = self->get(key).table();
    check(S, p != nullptr,
          "The wish fountain station '" + S.toString(self->get("name"_key)) + "' needs " + key);
    // Changes the point in place, so it may run only once for each table; a second run would add
    // the station's position again. With the station at x 300, a point at 20 becomes 320.
    p->set("x"_key, Value(p->get("x"_key).numberOr(0) + self->get("x"_key).numberOr(0)));
    p->set("y"_key, Value(p->get("y"_key).numberOr(0) + self->get("y"_key).numberOr(0)));
}

Values stationInit(State& S, Args a) {
    Table* self = stationOf(S, a, "init");
    // The base step comes first, as toLevel below reads the station's x and y.
    tableStep(S, "init", a);
    fill(self, "customerThrowAnimation", S.str("throw_coin"));
    for (const char* t : {"coinHighTime", "coinMediumTime", "coinLowTime"})
        fill(self, t, Value(1500));
    fill(self, "coinHeightFactor", Value(50));
    fill(self, "coinWaitTime", Value(500));
    fill(self, "coinLandTime", Value(1000));
    fill(self, "coinSplashLow", Value(false));
    fill(self, "coinSplashHigh", Value(false));
    // The medium splash is on unless it was set to false outright; a missing value becomes true,
    // unlike the low and high splashes.
    self->set("coinSplashMedium"_key, Value(self->get("coinSplashMedium"_key) != Value(false)));
    fill(self, "mediumScoreBonus", Value(5));
    for (const char* p : {"coinSpawn", "coinHighTarget", "coinMediumTarget", "coinLowTarget"})
        toLevel(S, self, p);
    self->set("eatingState"_key, Value(false));
    // False makes the bar's first run differ from later ones: stationStartEating passes this value
    // on and then sets it to true.
    self->set("randomPos"_key, Value(false));
    self->set("clickOverwrite"_key, Value(false));
    return {};
}

Values stationLevelInitialized(State& S, Args a) {
    Table* self = stationOf(S, a, "onLevelInitialized");
    tableStep(S, "onLevelInitialized", a);
    Table* level = levelOf(S);
    Value name = self->get("wishFountainObject"_key);
    Table* fountain =
        level && name.isString() ? alive(level->call("getObject"_key, name).first()) : nullptr;
    // Everything that follows writes into the fountain, and the throw runs on it, so a station
    // without one is refused here.
    check(S, fountain != nullptr,
          "The wish fountain station '" + S.toString(self->get("name"_key)) +
              "' finds no fountain '" + S.toString(name) + "'");
    // Station and fountain refer to each other, and the fountain also holds the bar. Both sides
    // test these links with alive at each use, since any of these objects may go away during the
    // level.
    self->set("wishFountain"_key, Value(fountain));
    fountain->set("station"_key, Value(self));
    Table* bar = spriteNamed(S, S.str("reaction_bar"));
    check(S, bar != nullptr, "The wish fountain needs the level's reaction_bar");
    fountain->set("reactionBar"_key, Value(bar));
    bar->set("reactionObject"_key, Value(fountain));
    bar->call("setArrow"_key, Value(spriteNamed(S, S.str("reaction_bar_arrow"))));
    fountain->set("splashEffect"_key, Value(spriteNamed(S, S.str("coin_splash"))));
    return {};
}

Table* barOf(Table* station) {
    Table* fountain = alive(station->get("wishFountain"_key));
    return fountain ? alive(fountain->get("reactionBar"_key)) : nullptr;
}

// Starts the aiming: the group is set to aim, the bar begins to run, and the seat's presses are
// turned over to the fountain.
Values stationStartEating(State& S, Args a) {
    Table* self = stationOf(S, a, "onStartEating");
    if (Table* group = groupOf(self)) {
        group->set("state"_key, S.str("CoinAiming"));
        // The eating phase is meant to end with the throw, through doneEating, so the group gets
        // the held-open time here.
        setEatingTime(group, kHeldOpenMs);
    }
    Table* bar = barOf(self);
    if (bar) bar->call("start"_key, self->get("randomPos"_key));
    self->set("randomPos"_key, Value(true));
    if (Table* fountain = alive(self->get("wishFountain"_key)); fountain && bar)
        script::requestHint(S, fountain, "showBar", bar);
    // The two flags do different jobs. clickOverwrite sends a mouse press on the seat to the
    // fountain and ends with the press; eatingState holds back the seat's normal click until the
    // coin has landed.
    self->set("clickOverwrite"_key, Value(true));
    self->set("eatingState"_key, Value(true));
    return {};
}

Values stationTableStateChanged(State& S, Args a) {
    Table* self = stationOf(S, a, "onTableStateChanged");
    tableStep(S, "onTableStateChanged", a);
    Value plate = self->get("plateState"_key);
    Table* group = groupOf(self);
    if (isText(plate, "occupied") && group) {
        // A delivery does not raise this patient's mood.
        group->call("setMoodEverDropped"_key, Value(true));
    } else if (isText(plate, "empty")) {
        self->set("clickOverwrite"_key, Value(false));
        self->set("eatingState"_key, Value(false));
        if (Table* bar = barOf(self)) {
            bar->call("stop"_key);
            bar->call("hide"_key);
        }
    }
    return {};
}

// Lifts the block on the seat's normal clicks before the group hears that it is done, so script
// run by the group already finds the seat out of its eating phase.
Values stationDoneEating(State& S, Args a) {
    Table* self = stationOf(S, a, "doneEating");
    self->set("eatingState"_key, Value(false));
    if (Table* group = groupOf(self)) group->call("onDoneEating"_key);
    return {};
}

Values stopClickOverwrite(State& S, Args a) {
    stationOf(S, a, "stopClickOverwrite")->set("clickOverwrite"_key, Value(false));
    return {};
}

Values stationMouseDown(State& S, Args a) {
    Table* self = stationOf(S, a, "onMouseDown");
    // Outside the aiming phase a press does nothing here.
    if (!self->get("clickOverwrite"_key).truthy()) return {};
    if (Table* fountain = alive(self->get("wishFountain"_key))) fountain->call("onClick"_key);
    return {};
}

// During the eating phase a click on the seat sends nobody.
Values stationClick(State& S, Args a) {
    Table* self = stationOf(S, a, "onClick");
    if (self->get("eatingState"_key).truthy()) return {};
    return tableStep(S, "onClick", a);
}

// ---- the fountain ----

Table* fountainOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a wish fountain");
}

// A missing state reads as STATE_NOTHING.
int stateOf(Table* self) {
    return static_cast<int>(self->get("animationState"_key).numberOr(STATE_NOTHING));
}

// State and time have to change together. fountainTick measures each wait from totalTime, and time
// left over from the step before would cut the next one short.
void enter(Table* self, int state) {
    self->set("animationState"_key, Value(state));
    self->set("totalTime"_key, Value(0));
}

Table* stationOfFountain(Table* self) {
    return alive(self->get("station"_key));
}

// Null when the fountain has no live station or nobody sits there, so callers need one test only.
Table* groupOfFountain(Table* self) {
    Table* station = stationOfFountain(self);
    return station ? groupOf(station) : nullptr;
}

Values fountainInit(State& S, Args a) {
    Table* self = fountainOf(S, a, "init");
    script::baseCall(S, "Object", "init", a);
    self->set("STATE_NOTHING"_key, Value(STATE_NOTHING));
    self->set("STATE_COIN_FLY"_key, Value(STATE_COIN_FLY));
    self->set("STATE_COIN_LAND"_key, Value(STATE_COIN_LAND));
    self->set("STATE_THROW_WAIT"_key, Value(STATE_THROW_WAIT));
    enter(self, STATE_NOTHING);
    self->set("finalCoinTime"_key, Value(0));
    self->set("clickState"_key, Value(0));
    self->set("coinSound"_key, Value(0));
    self->set("useTail"_key, Value(false));
    // The fountain stays hidden until a perfect throw lands.
    self->set("visible"_key, Value(false));
    return {};
}

// The press: the patients throw, the arrow stays where it stopped.
Values fountainClick(State& S, Args a) {
    Table* self = fountainOf(S, a, "onClick");
    Table* station = stationOfFountain(self);
    Table* group = station ? groupOf(station) : nullptr;
    // With nobody at the seat there is no throw, but the click still counts as handled.
    if (!group) return Values(Value(true));
    group->call("stopEatingSound"_key);
    group->set("state"_key, S.str("None"));
    // Takes further presses away from the fountain; another one would restart the wait and the
    // throw animation.
    station->call("stopClickOverwrite"_key);
    Value anim = station->get("customerThrowAnimation"_key);
    eachCustomer(group, [&](Table* c) { c->call("playAnimation"_key, anim, Value(1)); });
    enter(self, STATE_THROW_WAIT);
    // Only stopped, not hidden. throwCoin asks the bar for the arrow's area after coinWaitTime has
    // passed, so the arrow must stay in place until then.
    if (Table* bar = alive(self->get("reactionBar"_key))) bar->call("stop"_key);
    return Values(Value(true));
}

// Sets the throw's result and moves the fountain and the splash to its landing point.
void aim(Table* self, Table* station, int result) {
    const char* time = result == TOO_STRONG ? "coinHighTime"
                       : result == PERFECT  ? "coinMediumTime"
                                            : "coinLowTime";
    const char* target = result == TOO_STRONG ? "coinHighTarget"
                         : result == PERFECT  ? "coinMediumTarget"
                                              : "coinLowTarget";
    // These fields carry the result on: coinParams reads the time, the sound and the tail, while
    // land and playSplashAnimation read clickState.
    self->set("finalCoinTime"_key, station->get(time));
    self->set("clickState"_key, Value(result));
    self->set("coinSound"_key, Value(result));
    self->set("useTail"_key, Value(result == PERFECT));
    Table* at = station->get(target).table();
    double x = at ? at->get("x"_key).numberOr(0) : 0, y = at ? at->get("y"_key).numberOr(0) : 0;
    // Moves the splash along with the fountain, if there is one. A missing target would put both
    // at (0, 0).
    for (Table* t : {self, alive(self->get("splashEffect"_key))}) {
        if (!t) continue;
        t->set("x"_key, Value(x));
        t->set("y"_key, Value(y));
    }
}

// Has to be called after aim, because duration, tail and sound come from the fields aim has just
// set. Origin and height come from the station.
Table* coinParams(State& S, Table* self, Table* station) {
    Table* spawn = station->get("coinSpawn"_key).table();
    Table* p = S.newTable();
    p->set("origX"_key, spawn ? spawn->get("x"_key) : Value(0));
    p->set("origY"_key, spawn ? spawn->get("y"_key) : Value(0));
    p->set("duration"_key, self->get("finalCoinTime"_key));
    p->set("height"_key, station->get("coinHeightFactor"_key));
    p->set("useTail"_key, self->get("useTail"_key));
    p->set("coinSound"_key, self->get("coinSound"_key));
    return p;
}

Values throwCoin(State& S, Args a) {
    Table* self = fountainOf(S, a, "throwCoin");
    Table* station = stationOfFountain(self);
    Table* bar = alive(self->get("reactionBar"_key));
    if (!station) return {};
    // The first area is asked before the second, so it wins if both say yes. An arrow in neither
    // area, or a bar that is gone, counts as too weak.
    int result = !bar                                                   ? TOO_WEAK
                 : bar->call("isInsideFirstArea"_key).first().truthy()  ? TOO_STRONG
                 : bar->call("isInsideSecondArea"_key).first().truthy() ? PERFECT
                                                                        : TOO_WEAK;
    aim(self, station, result);
    Table* level = levelOf(S);
    // Only a perfect throw brings the floater and the bonus, and both use the same
    // mediumScoreBonus.
    if (result == PERFECT && level) {
        Table* spawn = station->get("coinSpawn"_key).table();
        Value bonus = station->get("mediumScoreBonus"_key);
        Table* req = vm::tableOf(S, {{"id", "eventDone"}});
        // Sets the floater off from the coin's starting point: a spawn at (400, 200) gives (370,
        // 270).
        req->set("x"_key, Value(spawn->get("x"_key).numberOr(0) - 30));
        req->set("y"_key, Value(spawn->get("y"_key).numberOr(0) + 70));
        req->set("bonusScore"_key, bonus);
        req->set("bonus"_key, Value(vm::tableOf(S, {{"textId", "EVENT_SCORE_ONE_DONE_FMT"}})));
        level->call("createFloater"_key, Value(req));
        script::hook(S, level, "BM_eventScore", {bonus});
    }
    // Without a group no coin is created, but the state still moves on below, so the sequence
    // reaches its end and doneEating.
    if (Table* group = groupOf(station))
        group->call("createCoinWithTrail"_key, Value(self), Value(coinParams(S, self, station)));
    station->call("stopClickOverwrite"_key);
    enter(self, STATE_COIN_FLY);
    return {};
}

// Runs through the seat's current group. If the patients are gone by the time the coin lands,
// nothing happens.
Values increaseMood(State& S, Args a) {
    Table* group = groupOfFountain(fountainOf(S, a, "increaseMood"));
    if (!group) return {};
    group->set("mood"_key, Value(4));
    group->call("resetMoodDropTimer"_key);
    group->call("createFloatingHeart"_key);
    return {};
}

// The too-strong throw follows `coinSplashLow` and the too-weak one `coinSplashHigh`.
Values playSplashAnimation(State& S, Args a) {
    Table* self = fountainOf(S, a, "PlaySplashAnimation");
    Table* station = stationOfFountain(self);
    Table* splash = alive(self->get("splashEffect"_key));
    if (!station || !splash) return {};
    int result = static_cast<int>(self->get("clickState"_key).numberOr(0));
    const char* flag = result == TOO_STRONG ? "coinSplashLow"
                       : result == PERFECT  ? "coinSplashMedium"
                       : result == TOO_WEAK ? "coinSplashHigh"
                                            : nullptr;
    // Any clickState other than the three results leaves the flag null, and no splash is played.
    if (!flag || !station->get(flag).truthy()) return {};
    splash->set("visible"_key, Value(true));
    splash->call("playAnimation"_key, splash->get("baseAnimation"_key), Value(1));
    return {};
}

// Ends the flight: picks the patients' animation by the result, rewards a perfect throw, and
// starts the landing wait.
void land(State& S, Table* self, Table* station) {
    int result = static_cast<int>(self->get("clickState"_key).numberOr(0));
    Value anim;
    if (result == TOO_STRONG) {
        anim = station->get("customerHighAnimation"_key);
    } else if (result == PERFECT) {
        self->call("increaseMood"_key);
        // Only the perfect throw shows and animates the fountain object; fountainTick hides it
        // again after the landing time.
        self->set("visible"_key, Value(true));
        self->call("playAnimation"_key, self->get("baseAnimation"_key),
                   self->get("defaultCycles"_key));
        anim = station->get("customerMediumAnimation"_key);
    } else {
        anim = station->get("customerLowAnimation"_key);
    }
    enter(self, STATE_COIN_LAND);
    // Replaces the flight time in the field. The landing wait itself is measured against the
    // station's coinLandTime.
    self->set("finalCoinTime"_key, station->get("coinLandTime"_key));
    // The landing animations are optional: without one for this result the patients simply keep
    // what they are playing.
    if (Table* group = groupOf(station); group && !anim.isNil())
        group->call("playAnimation"_key, anim, Value(1));
    self->call("PlaySplashAnimation"_key);
    (void)S;
}

Values fountainDoneEating(State& S, Args a) {
    Table* self = fountainOf(S, a, "doneEating");
    if (Table* station = stationOfFountain(self)) station->call("doneEating"_key);
    return {};
}

// The waits count strictly: each step comes on the first tick beyond its time.
Values fountainTick(State& S, Args a) {
    Table* self = fountainOf(S, a, "onTick");
    double ms = vm::arg(a, 1).numberOr(0);
    platform::engineTick(S, self, Value(ms));
    // The time runs on in every state and starts again from 0 at each change of state.
    double total = countTime(self, ms);
    Table* station = stationOfFountain(self);
    int state = stateOf(self);
    // With coinWaitTime 500 and ticks of 50, the tenth tick reaches exactly 500 and still waits;
    // the throw comes on the eleventh, at 550. The extra 50 are not carried over, because enter
    // sets the time to 0, and the else-if chain allows one step per tick.
    if (station && state == STATE_THROW_WAIT &&
        total > station->get("coinWaitTime"_key).numberOr(0)) {
        self->call("throwCoin"_key);
    } else if (station && state == STATE_COIN_FLY &&
               total > self->get("finalCoinTime"_key).numberOr(0)) {
        land(S, self, station);
    } else if (station && state == STATE_COIN_LAND &&
               total > station->get("coinLandTime"_key).numberOr(0)) {
        // Closes the eating phase through the station first, then returns the fountain to its
        // resting look and hides the bar that has stood still since the press.
        self->call("doneEating"_key);
        self->set("visible"_key, Value(false));
        enter(self, STATE_NOTHING);
        if (Table* bar = alive(self->get("reactionBar"_key))) bar->call("hide"_key);
    }
    // Copies the station's highlight to every patient on each tick, so they fade together with the
    // seat.
    if (Table* group = groupOfFountain(self)) {
        Value alpha = station->get("highlightCurrentAlpha"_key);
        eachCustomer(group, [&](Table* c) { c->set("highlightCurrentAlpha"_key, alpha); });
    }
    return {};
}

// A perfect throw told by a story: no bar, no floater, no score.
Values doCoinAnimation(State& S, Args a) {
    Table* self = fountainOf(S, a, "doCoinAnimation");
    Table* station = stationOfFountain(self);
    if (!station) return {};
    // Sets the perfect result without asking the bar and goes straight to the flight, skipping
    // THROW_WAIT. fountainTick then lands the coin as usual, so patients at the seat still get
    // their mood and heart.
    aim(self, station, PERFECT);
    station->call("doCoinAnimation"_key, Value(self), Value(coinParams(S, self, station)));
    enter(self, STATE_COIN_FLY);
    return {};
}

Values wishFountainModule(State& S, Args) {
    // Table has to be loaded before the station class can be derived from it. The module defines
    // both classes, since station and fountain only work as a pair.
    engine::runModule(S, "script/objects/Table");
    check(S, engine::getClass(S, "Table") != nullptr, "The engine has no Table class");
    Table* station = engine::deriveScriptClass(S, "WishFountainStation", "Table");
    defineMethod(station, "init", stationInit);
    defineMethod(station, "onLevelInitialized", stationLevelInitialized);
    defineMethod(station, "onStartEating", stationStartEating);
    defineMethod(station, "onTableStateChanged", stationTableStateChanged);
    defineMethod(station, "doneEating", stationDoneEating);
    defineMethod(station, "stopClickOverwrite", stopClickOverwrite);
    defineMethod(station, "onMouseDown", stationMouseDown);
    defineMethod(station, "onClick", stationClick);

    Table* fountain = engine::deriveScriptClass(S, "WishFountain", "Object");
    defineMethod(fountain, "init", fountainInit);
    defineMethod(fountain, "onClick", fountainClick);
    defineMethod(fountain, "throwCoin", throwCoin);
    defineMethod(fountain, "increaseMood", increaseMood);
    // The script name starts with a capital letter, and land calls it by exactly that name.
    defineMethod(fountain, "PlaySplashAnimation", playSplashAnimation);
    defineMethod(fountain, "doneEating", fountainDoneEating);
    defineMethod(fountain, "doCoinAnimation", doCoinAnimation);
    defineMethod(fountain, "onTick", fountainTick);
    return {};
}

engine::CodeModule registration("script/objects/WishFountain", wishFountainModule);

}  // namespace
