// script/objects/SpecialStationRange: the range gesture, a timing test. A needle swings back and
// forth over an arc and the player presses while it stands in the green zone. The zone's width
// comes from the level's difficulty table; a press outside it is a miss that stops the needle
// for a moment while the patients and the worker react. The station running the range may
// answer hits and misses (the throw station flies an arrow).
#include <cmath>
#include <numbers>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/scenes/Scene.h"
#include "script/Support.h"
#include "script/objects/GestureMechanic.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::alive;
using script::fill;
using script::has;
using script::named;
using script::number;
using script::gesture::base;
using script::gesture::setScale;
using script::gesture::state;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Used both to register the class and to find the parent's init in superInit, so the two must keep
// the same spelling.
constexpr const char* kClass = "SpecialStationRange";
// Values of actualState that belong to the range. The stop, appearing and completion states are
// read from fields this class does not set, so these three numbers must stay different from those.
constexpr double kIncreasing = 11, kDecreasing = 12, kWrongClick = 13;
constexpr double kRestAlpha = 0.5;  // the extra circle and the label while the needle is out
// These words are keys as well as names: they index the level's rangeDifficultyAngles, and with
// "Cap" appended they name the fields written by computeCaps, such as "easyCap".
constexpr const char* kDifficulties[] = {"easy", "medium", "hard"};

// The script methods below take their receiver through this before touching a field; the plain
// helpers expect a self that has already been checked.
Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a range gesture");
}

// True while the needle moves. onMouseDown accepts a press only then, so a press during the
// appearance, the pause after a miss or the completion is ignored.
bool swinging(Table* self) {
    double s = state(self);
    return s == kIncreasing || s == kDecreasing;
}

// Reads a field that should hold another object. The result may be null, and callers test it
// before use, so the range keeps working when an optional part such as the label or the circle is
// absent.
Table* child(Table* self, const char* key) {
    return alive(self->get(key));
}

Table* extraCircle(Table* self) {
    return child(self, "extraCircleObject");
}

// Starts a fade and returns at once; the node reaches the alpha after appearAlphaDuration, the
// same time the range itself takes to appear. A null node is ignored, which lets callers pass the
// optional circle directly.
void fadeTo(State& S, Table* self, Table* node, double alpha) {
    if (!node) return;
    node->call("animate"_key,
               Value(vm::tableOf(
                   S, {{"alpha", alpha}, {"duration", number(self, "appearAlphaDuration"_key)}})));
}

// A field that is not a string reads as empty text, so callers can build image names and cap keys
// without a check of their own.
std::string text(Table* self, const char* key) {
    Value v = self->get(key);
    return v.isString() ? std::string(v.str()) : "";
}

// With difficulty "easy" and suffix "shining" this gives "range_green_easy:special_stations" unlit
// and "range_green_easy_shining:special_stations" lit.
std::string zoneImage(Table* self, bool lit) {
    std::string image = "range_green_" + text(self, "rangeDifficulty");
    if (lit) image += "_" + text(self, "rangeShiningSuffix");
    return image + ":special_stations";
}

// The rotation of meterSprite is the one place where the needle's angle is kept. Anything that
// turns that sprite therefore moves the needle for the hit test too.
double needle(Table* self) {
    Table* meter = child(self, "meterSprite");
    return meter ? number(meter, "rotation"_key) : 0;
}

// Turns the needle and its arrows together so that they cannot drift apart. It does not limit the
// angle; onTick handles the ends of the arc.
void setNeedle(Table* self, double angle) {
    if (Table* meter = child(self, "meterSprite")) meter->set("rotation"_key, Value(angle));
    if (Table* arrows = child(self, "meterArrowsSprite")) arrows->set("rotation"_key, Value(angle));
}

// The largest positiveAreaStart at which the zone still ends within the arc. A difficulty for
// which computeCaps stored nothing falls back to 1, the full arc.
double capOf(Table* self, const std::string& difficulty) {
    return number(self, (difficulty + "Cap").c_str(), 1);
}

// Width of the green zone in degrees for this level. It is 0 when the level gives no number,
// though computeCaps has already stopped init for the three known difficulties in that case.
double widthOf(State& S, const std::string& difficulty) {
    Table* angles = script::levelDescField(S, "rangeDifficultyAngles").table();
    return angles ? angles->get(difficulty).numberOr(0) : 0;
}

// Turns the fractional start into two angles. With positiveAreaStart 0.5, rangeMaxAngle 135 and a
// width of 20, the zone runs from 67.5 to 87.5. Call it again after changing the start or the
// difficulty, because the hit test reads the stored angles. The zone sprite is turned only if it
// already exists; on the first call from init it does not, and it receives the angle when it is
// created.
void computeZone(State& S, Table* self) {
    double bottom = number(self, "positiveAreaStart"_key) * number(self, "rangeMaxAngle"_key);
    self->set("bottomCorrectAngle"_key, Value(bottom));
    self->set("topCorrectAngle"_key, Value(bottom + widthOf(S, text(self, "rangeDifficulty"))));
    if (Table* zone = child(self, "greenSprite")) zone->set("rotation"_key, Value(bottom));
}

// Every range computes all three caps, so the level must give all three widths.
void computeCaps(State& S, Table* self) {
    Table* angles = script::levelDescField(S, "rangeDifficultyAngles").table();
    double max = number(self, "rangeMaxAngle"_key);
    for (const char* d : kDifficulties) {
        Value width = angles ? angles->get(d) : Value();
        check(
            S, width.isNumber(),
            "The range " + S.toString(self->get("name"_key)) +
                " needs the level's rangeDifficultyAngles with numbers for easy, medium and hard");
        // The cap is the share of the arc left free by the zone. With a maximum of 135 and a width
        // of 27 it is (135 - 27) / 135 = 0.8, so the zone starts at 108 at the latest and ends at
        // 135.
        self->set(std::string(d) + "Cap", Value((max - width.number()) / max));
    }
}

// Creates one layer of the gauge as a child of the range. The layers share one anchor, so needle,
// arrows and zone are placed on the arc by rotation alone.
Table* sprite(State& S, Table* self, const char* name, const std::string& image, double rotation) {
    Table* desc = vm::tableOf(S, {{"class", "Sprite"}, {"name", name}, {"anchor", "bottom"}});
    desc->rawset("image"_key, S.str(image));
    desc->rawset("rotation"_key, Value(rotation));
    return self->call("newChild"_key, Value(desc)).first().table();
}

// Order matters here: the defaults come first, then the caps that need rangeMaxAngle, then the
// limited start and the zone angles, and last the sprites that are created with those angles.
Values init(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::superInit(S, kClass, a);
    fill(self, "barRotation", Value(0));
    fill(self, "rangeSpeed", Value(1));
    fill(self, "rangeDifficulty", S.str("easy"));
    fill(self, "positiveAreaStart", Value(0));
    fill(self, "rangeMinAngle", Value(0));
    fill(self, "rangeMaxAngle", Value(135));
    fill(self, "rangeShiningSuffix", S.str("shining"));
    fill(self, "missDuration", Value(500));
    fill(self, "randomStartPosition", Value(false));
    fill(self, "randomPositivePosition", Value(false));
    // Gives defaults to keys such as "customerLowMissLoop" and "workerHighMissMode", which
    // playRole later puts together in the same way. The animation names get no default, and
    // playRole plays nothing without one.
    for (const char* role : {"customer", "worker"}) {
        for (const char* side : {"LowMiss", "HighMiss"}) {
            std::string key = std::string(role) + side;
            fill(self, key + "Loop", Value(1));
            fill(self, key + "FrameTime", Value(150));
            fill(self, key + "Mode", S.str("Default"));
        }
    }
    self->set("STATE_INCREASING"_key, Value(kIncreasing));
    self->set("STATE_DECREASING"_key, Value(kDecreasing));
    self->set("STATE_WRONG_CLICK"_key, Value(kWrongClick));
    self->set("actualState"_key, self->get("STATE_STOP"_key));
    // Kept so that resetProperties can undo a speed set by a product. It has to be read after the
    // default for rangeSpeed is filled in.
    self->set("originalRangeSpeed"_key, self->get("rangeSpeed"_key));
    self->set("actualRangeTime"_key, Value(0));

    computeCaps(S, self);
    std::string difficulty = text(self, "rangeDifficulty");
    // Pulls a configured start back to the cap of the chosen difficulty, so the zone does not
    // reach past the end of the arc. With a cap of 0.8, a start of 0.9 becomes 0.8.
    for (const char* d : kDifficulties)
        if (difficulty == d && number(self, "positiveAreaStart"_key) > capOf(self, d))
            self->set("positiveAreaStart"_key, Value(capOf(self, d)));
    // The range starts out transparent; showGraphic brings it into view.
    self->set("alpha"_key, Value(0));
    self->set("anchor"_key, S.str("bottom"));
    computeZone(S, self);

    double start = number(self, "rangeMinAngle"_key);
    self->set("greenSpriteOriginalImage"_key, S.str(zoneImage(self, false)));
    self->set("greenSpriteShiningImage"_key, S.str(zoneImage(self, true)));
    self->set("greenSprite"_key, Value(sprite(S, self, "zone", zoneImage(self, false),
                                              number(self, "bottomCorrectAngle"_key))));
    self->set("meterSprite"_key,
              Value(sprite(S, self, "needle", "range_meter:special_stations", start)));
    self->set("borderSprite"_key,
              Value(sprite(S, self, "border", "range_border:special_stations", 0)));
    self->set("meterArrowsSprite"_key,
              Value(sprite(S, self, "arrows", "range_meter_arrows:special_stations", start)));
    // Runs after the sprites exist, because a random start has to turn the zone sprite as well as
    // change the angles.
    self->call("setRandomPositiveStart"_key);
    self->call("createActionLabel"_key);

    double turn = number(self, "barRotation"_key);
    if (turn != 0) {
        self->set("rotation"_key, Value(turn));
        // The label is counter-turned, so it stands upright at the same offset on screen.
        if (Table* label = child(self, "actionLabel")) {
            Table* at = self->get("actionLabelPosition"_key).table();
            double px = at ? number(at, "x"_key) : 0, py = at ? number(at, "y"_key) : 0;
            // The offset is rotated by the opposite angle, which the turn of the parent then
            // cancels. With a turn of 90 and an offset of (0, -100), the label is placed at (-100,
            // 0) inside the range, and the parent's turn brings it back to (0, -100) on screen.
            double b = turn * std::numbers::pi / 180;
            label->set("rotation"_key, Value(-turn));
            label->set("x"_key, Value(px * std::cos(b) + py * std::sin(b)));
            label->set("y"_key, Value(py * std::cos(b) - px * std::sin(b)));
        }
    }
    self->set("shining"_key, Value(false));
    self->set("clickable"_key, Value(true));
    return {};
}

// Goes through the script method, so a press on a helper passes the same state check and hit test
// as a press on the range itself.
Values pressRange(Table* self) {
    return self->call("onMouseDown"_key);
}

// A helper whose click does nothing and whose press is a press on the range.
void takePresses(State& S, Table* self, Table* helper) {
    // This replaces whatever click and press handlers the helper had. The click is emptied so that
    // one tap, which brings both a press and a click, acts once.
    helper->set("clickable"_key, Value(true));
    helper->set("onClick"_key,
                S.fn("SpecialStationRange.helperClick", [](State&, Args) { return Values(); }));
    helper->set("onMouseDown"_key, S.fn("SpecialStationRange.helperPress",
                                        [self](State&, Args) { return pressRange(self); }));
}

// References to other objects are looked up here and not in init, since they are found by name
// through the level. Without a level, the method stops after hiding the range and leaves the links
// unset.
Values onLevelInitialized(State& S, Args a) {
    Table* self = selfOf(S, a, "onLevelInitialized");
    base(S, "onLevelInitialized", a);
    self->call("hideGraphic"_key, Value(false));
    Table* level = script::levelOf(S);
    if (!level) return {};
    Value next = self->get("nextMechanic"_key);
    if (next.isString())
        self->set("nextMechanicObject"_key, level->call("getObject"_key, next).first());
    if (Table* button = child(self, "highlightButtonObject")) takePresses(S, self, button);
    // The circle is optional. When no name is configured or the level has no such object, the
    // field holds no circle, and the code that uses it skips it.
    Value name = self->get("extraCircle"_key);
    Table* circle = named(name) ? alive(level->call("getObject"_key, name).first()) : nullptr;
    self->set("extraCircleObject"_key, Value(circle));
    if (circle) takePresses(S, self, circle);
    return {};
}

// Draws a new start between 0 and the cap, so the zone fits on the arc wherever it lands. Without
// randomPositivePosition the configured start and the zone stay as they are, which lets init and
// reset call this unconditionally.
Values setRandomPositiveStart(State& S, Args a) {
    Table* self = selfOf(S, a, "setRandomPositiveStart");
    if (!self->get("randomPositivePosition"_key).truthy()) return {};
    double cap = capOf(self, text(self, "rangeDifficulty"));
    self->set("positiveAreaStart"_key, Value(engine::random(S, 0, cap)));
    computeZone(S, self);
    return {};
}

// Resets the flag and the zone's image but not the alpha of circle or label; reset and
// resetFromWrong set the circle themselves. If the needle stands in the zone on the next swinging
// tick, showShiningSprite finds the flag false and lights the zone again.
void unlight(Table* self) {
    self->set("shining"_key, Value(false));
    if (Table* zone = child(self, "greenSprite"))
        zone->set("image"_key, self->get("greenSpriteOriginalImage"_key));
}

// Prepares a fresh round: the zone may move, the needle goes to its start angle and the range
// accepts clicks again. It leaves actualState alone, so the needle starts swinging through
// showGraphic. Compare resetFromWrong, which resumes the round in progress.
Values reset(State& S, Args a) {
    Table* self = selfOf(S, a, "reset");
    Table* circle = extraCircle(self);
    if (circle && self->get("isInStory"_key).truthy()) circle->set("clickable"_key, Value(true));
    self->call("setRandomPositiveStart"_key);
    if (Table* arrows = child(self, "meterArrowsSprite")) arrows->set("visible"_key, Value(true));
    setNeedle(self, self->get("randomStartPosition"_key).truthy()
                        ? engine::random(S, number(self, "rangeMinAngle"_key),
                                         number(self, "rangeMaxAngle"_key))
                        : number(self, "rangeMinAngle"_key));
    self->set("clickable"_key, Value(true));
    // Nil until a miss has swapped the border image, in which case the border still has its own
    // image and is left alone.
    Value remembered = self->get("originalBorderImage"_key);
    if (Table* border = child(self, "borderSprite"); border && !remembered.isNil())
        border->set("image"_key, remembered);
    unlight(self);
    if (circle) circle->set("alpha"_key, Value(kRestAlpha));
    return {};
}

// Argument 1 chooses between a gradual and an immediate appearance. The immediate one enters the
// swinging state here; for the gradual one, onTick does so once appearAlphaDuration has passed in
// the appearing state.
Values showGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "showGraphic");
    base(S, "showGraphic", a);
    bool animate = vm::arg(a, 1).truthy();
    Table* circle = extraCircle(self);
    if (animate) {
        self->call("playShowGraphicAnimation"_key);
        if (circle) {
            // The circle starts at appearScale and grows to full size in the time its alpha needs
            // to reach the resting value, so both end together.
            setScale(circle, number(self, "appearScale"_key));
            double ms = number(self, "appearAlphaDuration"_key);
            circle->call("animate"_key,
                         Value(vm::tableOf(S, {{"scaleX", 1}, {"scaleY", 1}, {"duration", ms}})));
        }
    } else {
        setScale(self, 1);
        setScale(circle, 1);
        self->set("alpha"_key, Value(1));
        self->call("setState"_key, Value(kIncreasing));
    }
    // onTick counts the appearance with this clock, so it has to start from zero each time the
    // range is shown.
    self->set("actualRangeTime"_key, Value(0));
    if (circle) {
        if (animate) {
            circle->set("visible"_key, Value(true));
            circle->set("alpha"_key, Value(0));
            fadeTo(S, self, circle, kRestAlpha);
        } else {
            circle->set("alpha"_key, Value(kRestAlpha));
        }
        self->set("visible"_key, Value(true));
    }
    return {};
}

// The circle is an object of the level and not a child of the range, so hiding the range does not
// hide it; it is faded or cleared separately here.
Values hideGraphic(State& S, Args a) {
    Table* self = selfOf(S, a, "hideGraphic");
    base(S, "hideGraphic", a);
    if (Table* circle = extraCircle(self)) {
        if (vm::arg(a, 1).truthy()) {
            fadeTo(S, self, circle, 0);
        } else {
            circle->set("alpha"_key, Value(0));
        }
    }
    return {};
}

// Switches the whole look at once: zone image, circle and label. The shining flag records which
// look is current, and showShiningSprite relies on it.
void lightLook(Table* self, bool lit) {
    self->set("shining"_key, Value(lit));
    if (Table* zone = child(self, "greenSprite"))
        zone->set("image"_key,
                  self->get(lit ? "greenSpriteShiningImage" : "greenSpriteOriginalImage"));
    double alpha = lit ? 1 : kRestAlpha;
    if (Table* circle = extraCircle(self)) circle->set("alpha"_key, Value(alpha));
    if (Table* label = child(self, "actionLabel")) label->set("alpha"_key, Value(alpha));
}

// Both edges count as inside: for a zone from 67.5 to 87.5, a needle at exactly 87.5 is a hit. The
// light and the press use this same test, so they agree on where the zone ends.
bool inZone(Table* self, double angle) {
    return angle >= number(self, "bottomCorrectAngle"_key) &&
           angle <= number(self, "topCorrectAngle"_key);
}

Values showShiningSprite(State& S, Args a) {
    Table* self = selfOf(S, a, "showShiningSprite");
    bool in = inZone(self, needle(self));
    // Acts only when the needle crosses an edge of the zone. On the other ticks the images and
    // alphas are left untouched.
    if (in != self->get("shining"_key).truthy()) lightLook(self, in);
    return {};
}

Table* stationOf(Table* self) {
    return alive(self->get("station"_key));
}

// Null when no station runs the range, when the station has no getWorkCharacter method or when it
// returns no live worker. playRole then skips the worker.
Table* workerOf(Table* self) {
    Table* station = stationOf(self);
    if (!station || !has(station, "getWorkCharacter")) return nullptr;
    return alive(station->call("getWorkCharacter"_key).first());
}

// The role's animation of that set, when configured and a station runs the range.
void playRole(Table* self, const std::string& role, const std::string& set) {
    Table* station = stationOf(self);
    std::string key = role + set;
    Value name = self->get(key + "Animation");
    if (!station || !named(name)) return;
    Value loop = self->get(key + "Loop"), frameTime = self->get(key + "FrameTime"),
          mode = self->get(key + "Mode");
    if (role == "customer") {
        station->call("playCustomersAnimation"_key, name, loop, frameTime, mode);
    } else if (Table* worker = workerOf(self)) {
        worker->call("playAnimation"_key, name, loop, frameTime, Value(), Value(), Value(), mode);
    }
}

// Ends the pause after a miss. Zone and needle stay where they were, so the round goes on from the
// angle of the failed press.
Values resetFromWrong(State& S, Args a) {
    Table* self = selfOf(S, a, "resetFromWrong");
    // The needle keeps its angle; writing it back lines up the arrows, which were hidden by the
    // press, before they are shown again.
    setNeedle(self, needle(self));
    if (Table* arrows = child(self, "meterArrowsSprite")) arrows->set("visible"_key, Value(true));
    self->set("clickable"_key, Value(true));
    Value remembered = self->get("originalBorderImage"_key);
    if (Table* border = child(self, "borderSprite"); border && !remembered.isNil())
        border->set("image"_key, remembered);
    unlight(self);
    if (Table* circle = extraCircle(self)) circle->set("alpha"_key, Value(kRestAlpha));
    return {};
}

// Runs one state per tick. The state is read once into now, so a change made inside a branch
// starts moving the needle on the next tick. The checks after the chain read it afresh, so hints
// can begin in the very tick that starts the swing.
Values onTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    Value ms = vm::arg(a, 1);
    double dt = ms.numberOr(0);
    platform::engineTick(S, self, ms);
    double now = state(self);
    // At speed 1 the needle moves a tenth of a degree per millisecond: a tick of 16 ms gives 1.6
    // degrees, and an arc of 135 takes about 1350 ms. Scaling by dt keeps the speed independent of
    // the frame rate.
    double step = number(self, "rangeSpeed"_key) * dt / 10;
    if (now == number(self, "STATE_APPEARING"_key)) {
        double t = number(self, "actualRangeTime"_key) + dt;
        self->set("actualRangeTime"_key, Value(t));
        if (t >= number(self, "appearAlphaDuration"_key)) {
            self->call("setState"_key, Value(kIncreasing));
            self->set("actualRangeTime"_key, Value(0));
        }
    } else if (now == kIncreasing) {
        // The needle may pass the top by up to one step before it turns.
        setNeedle(self, needle(self) + step);
        self->call("showShiningSprite"_key);
        if (needle(self) > number(self, "rangeMaxAngle"_key))
            self->set("actualState"_key, Value(kDecreasing));
    } else if (now == kDecreasing) {
        setNeedle(self, needle(self) - step);
        self->call("showShiningSprite"_key);
        // At the lower end the needle is set back to the exact minimum, so an overshoot is not
        // carried into the next swing.
        if (needle(self) < number(self, "rangeMinAngle"_key)) {
            setNeedle(self, number(self, "rangeMinAngle"_key));
            self->set("actualState"_key, Value(kIncreasing));
        }
    } else if (now == kWrongClick) {
        // Counts the pause in whole ticks. With 500 ms and ticks of 16 ms it ends on the 32nd
        // tick, at 512 ms.
        double t = number(self, "actualTime"_key) + dt;
        self->set("actualTime"_key, Value(t));
        if (t >= number(self, "missDuration"_key)) {
            self->set("actualTime"_key, Value(0));
            self->call("resetFromWrong"_key);
            // The needle sets off upwards after a miss, even if it was falling when the player
            // pressed.
            self->set("actualState"_key, Value(kIncreasing));
            self->call("showHighlight"_key, Value(true));
            playRole(self, "customer", "Idle");
            playRole(self, "worker", "Idle");
            // wrongClick stopped the looping sound, so it is started again here if one is
            // configured.
            if (Value loop = self->get("gestureIdleSound"_key); named(loop))
                self->call("loopSample"_key, loop);
        }
    } else if (now == number(self, "STATE_COMPLETE_ANIMATION"_key)) {
        self->call("completeAnimationState"_key, ms);
    } else if (now == number(self, "STATE_LAST_ANIMATION"_key)) {
        self->call("lastAnimationState"_key, ms);
    }
    if (swinging(self)) self->call("hintControl"_key, ms);
    self->call("controlCompleteGraphicAnimation"_key, ms);
    if (state(self) != number(self, "STATE_STOP"_key)) {
        if (Table* circle = extraCircle(self)) self->call("rotateSprite"_key, Value(circle), ms);
    }
    return {};
}

// Expects a needle outside the zone, as onMouseDown has checked. Setting the state first freezes
// the needle, since onTick moves it in the two swinging states only, and further presses are
// refused until the pause ends.
Values wrongClick(State& S, Args a) {
    Table* self = selfOf(S, a, "wrongClick");
    self->set("actualState"_key, Value(kWrongClick));
    self->set("actualRangeTime"_key, Value(0));
    self->set("actualTime"_key, Value(0));
    Value miss = self->get("missRangeSprite"_key);
    if (Table* border = child(self, "borderSprite"); border && named(miss)) {
        // Remembered for resetFromWrong and reset. As onMouseDown refuses presses during the
        // pause, a second press cannot store the miss image as the original.
        self->set("originalBorderImage"_key, border->get("image"_key));
        border->set("image"_key, miss);
    }
    if (Value sound = self->get("rangeMissSound"_key); named(sound))
        self->call("playSample"_key, sound);
    double angle = needle(self);
    bool low = angle < number(self, "bottomCorrectAngle"_key);
    bool high = angle > number(self, "topCorrectAngle"_key);
    // The side is the one seen on the arc: with a zone from 67.5 to 87.5, a press at 50 plays the
    // LowMiss set and one at 100 the HighMiss set.
    for (const char* role : {"customer", "worker"}) {
        if (low) playRole(self, role, "LowMiss");
        if (high) playRole(self, role, "HighMiss");
    }
    self->call("stopLoopSample"_key);
    // The station names the sides the other way round: "low" is a needle past the zone's top.
    if (Table* station = stationOf(self); station && has(station, "onWrongClickAction"))
        station->call("onWrongClickAction"_key, Value(high));
    return {};
}

// Decides the round by the needle's angle at the moment of the press. The parent's handler runs
// for every press, but hints, highlight and arrows change only for one that counts. The arrows
// stay hidden until resetFromWrong or reset shows them.
Values onMouseDown(State& S, Args a) {
    Table* self = selfOf(S, a, "onMouseDown");
    base(S, "onMouseDown", a);
    if (!swinging(self)) return {};
    self->call("hideHintAnimation"_key);
    self->call("hideHighlight"_key, Value(false));
    if (Table* arrows = child(self, "meterArrowsSprite")) arrows->set("visible"_key, Value(false));
    fadeTo(S, self, extraCircle(self), 0);
    if (inZone(self, needle(self))) {
        // The range's own success handling comes first; the station is told afterwards, and only
        // if it defines the callback.
        self->call("goalAchieved"_key);
        if (Table* station = stationOf(self); station && has(station, "onCorrectClickAction"))
            station->call("onCorrectClickAction"_key);
    } else {
        self->call("wrongClick"_key);
    }
    return {};
}

// Takes over a product's needle speed. Without a table or a rangeSpeed in it, the current speed
// stays. A second product replaces the first one's speed and does not add to it, and
// originalRangeSpeed is untouched.
Values modifyPropertiesfromProduct(State& S, Args a) {
    Table* self = selfOf(S, a, "modifyPropertiesfromProduct");
    Table* props = vm::arg(a, 1).table();
    if (Value v = props ? props->get("rangeSpeed"_key) : Value(); !v.isNil())
        self->set("rangeSpeed"_key, v);
    return {};
}

Values resetProperties(State& S, Args a) {
    Table* self = selfOf(S, a, "resetProperties");
    self->set("rangeSpeed"_key, self->get("originalRangeSpeed"_key));
    return {};
}

// Clicks stay off after completion until reset turns them on again.
Values completeGraphicAnimation(State& S, Args a) {
    Table* self = selfOf(S, a, "completeGraphicAnimation");
    base(S, "completeGraphicAnimation", a);
    self->set("clickable"_key, Value(false));
    return {};
}

// The parent's module has to run first, because the class is derived from it by name. The names
// given to defineMethod are the ones used in self->call, so renaming one means changing its
// callers as well.
Values rangeModule(State& S, Args) {
    engine::runModule(S, "script/objects/SpecialStationGesture");
    Table* cls = engine::deriveScriptClass(S, kClass, "SpecialStationGesture");
    defineMethod(cls, "init", init);
    defineMethod(cls, "onLevelInitialized", onLevelInitialized);
    defineMethod(cls, "setRandomPositiveStart", setRandomPositiveStart);
    defineMethod(cls, "reset", reset);
    defineMethod(cls, "showGraphic", showGraphic);
    defineMethod(cls, "hideGraphic", hideGraphic);
    defineMethod(cls, "showShiningSprite", showShiningSprite);
    defineMethod(cls, "resetFromWrong", resetFromWrong);
    defineMethod(cls, "onTick", onTick);
    defineMethod(cls, "wrongClick", wrongClick);
    defineMethod(cls, "onMouseDown", onMouseDown);
    defineMethod(cls, "modifyPropertiesfromProduct", modifyPropertiesfromProduct);
    defineMethod(cls, "resetProperties", resetProperties);
    defineMethod(cls, "completeGraphicAnimation", completeGraphicAnimation);
    return {};
}

// Constructed during static initialisation, which ties the module's path to the function that
// builds the class.
engine::CodeModule registration("script/objects/SpecialStationRange", rangeModule);

}  // namespace
