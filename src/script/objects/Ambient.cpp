// script/objects/Ambient: the room's decorations, which take no part in the work: an object
// that waves and wobbles, butterflies crossing on sine paths, a light that pulses with a pause
// at each turn, a particle effect placed in the editor and a sound emitter.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Defines five script classes on top of Object, each with an init that calls the base init and
// then completes its own fields. Three of them also have an onTick, which first runs the node's
// own `tick` and then advances timers or phases by the elapsed milliseconds. All state is kept in
// the fields of the object or, for the butterflies, of the sprites in its list. The butterflies
// need the level's game layer, so their sprites are made in onPreInitializeLevel and not in init.
// Ranges come as a minimum and a maximum field, and a random value between them is drawn whenever
// a new one is needed.
constexpr double kDegToRadians = 0.0174532925;
// Shared by all range checks in butterfliesInit, so the text is the same whichever pair is in the
// wrong order.
constexpr const char* kNoMessage = "assertion failed!";

// A field that is missing or isn't a number gives `dflt`, so tick code never has to test for nil.
double num(Table* t, const vm::Key& key, double dflt = 0) {
    return t->get(key).numberOr(dflt);
}

// Draws a new value at each call, so a caller that needs the same one twice has to keep it, as
// resetButterfly does with speed and wait.
double between(State& S, Table* t, const vm::Key& lo, const vm::Key& hi) {
    return engine::random(S, num(t, lo), num(t, hi));
}

double unitSize(State& S, const vm::Key& which, double dflt) {
    // The size is asked for at each call and not stored. The default is used when there is no WM,
    // when it has no such function, or when the answer isn't a number.
    Table* wm = S.global("WM").table();
    Value f = wm ? wm->get(which) : Value();
    return script::callable(f) ? script::callWith(S, f, {}).first().numberOr(dflt) : dflt;
}

Values nodeTickFirst(State& S, Table* self, Args a) {
    // The calling handlers do this first, so the node has already moved on by the same time when
    // they change its fields.
    self->call("tick"_key, vm::arg(a, 1));
    return {};
}

// ---- AnimatedObject ----

Values animatedInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "an animated object");
    script::baseCall(S, "Object", "init", a);
    // A duration of 0 is what switches a motion off below, so an amplitude given without a
    // duration has no effect.
    for (const char* key : {"horizontalAmplitude", "horizontalDuration", "verticalAmplitude",
                            "verticalDuration", "startRot", "endRot", "rotationDuration"})
        fill(self, key, Value(0));
    // Each motion is an animation of its own, so they run together.
    if (double d = num(self, "horizontalDuration"_key); d != 0) {
        Table* wave =
            vm::tableOf(S, {{"amplitude", num(self, "horizontalAmplitude"_key)}, {"loops", -1}});
        // The wave gets the object's x as it is now, so the position has to be set before init
        // runs.
        wave->rawset("x"_key, self->get("x"_key));
        self->call("animate"_key, Value(vm::tableOf(S, {{"duration", d}, {"wave", Value(wave)}})));
    }
    if (double d = num(self, "verticalDuration"_key); d != 0) {
        Table* wave =
            vm::tableOf(S, {{"amplitude", num(self, "verticalAmplitude"_key)}, {"loops", -1}});
        wave->rawset("y"_key, self->get("y"_key));
        self->call("animate"_key, Value(vm::tableOf(S, {{"duration", d}, {"wave", Value(wave)}})));
    }
    if (double d = num(self, "rotationDuration"_key); d != 0) {
        // Angles are given in degrees and converted here: 90 becomes about 1.571. A global
        // `degToRadians` is preferred to the constant.
        double toRad = S.global("degToRadians").numberOr(kDegToRadians);
        Table* wobble = vm::tableOf(S, {{"startRot", num(self, "startRot"_key) * toRad},
                                        {"endRot", num(self, "endRot"_key) * toRad}});
        self->call("animate"_key,
                   Value(vm::tableOf(
                       S, {{"duration", d}, {"style", "easeInOut"}, {"wobble", Value(wobble)}})));
    }
    return {};
}

// ---- Butterflies ----

void placeHeight(Table* b) {
    // The frequency divides the time, so a larger one makes a slower wave: 1000 gives a full wave
    // in about 6283 ms. The default of 1 covers a missing field, but a stored 0 would be divided
    // by, so the bounds have to stay above 0.
    double t = num(b, "sineWaveTime"_key), f = num(b, "sineWaveFrequency"_key, 1);
    // With base 500, amplitude 40 and frequency 1000, a time of 1571 ms gives a sine of 1 and a y
    // of 540.
    b->set("y"_key,
           Value(num(b, "sineWaveBaseY"_key) + std::sin(t / f) * num(b, "sineWaveAmplitude"_key)));
}

// A butterfly starts again: a look, a height, a path and a side; its centre reaches the screen's
// edge `timeBeforeReappear` ms later.
void resetButterfly(State& S, Table* self, Table* b) {
    // The picture number runs from 1 to numButterflyTypes, so a picture has to exist for each of
    // them: 3 gives "butterfly3:room1".
    int kind = static_cast<int>(engine::random(S, 1, num(self, "numButterflyTypes"_key, 5)));
    b->set("image"_key, S.str("butterfly" + std::to_string(kind) + ":room1"));
    b->set("sineWaveBaseY"_key, Value(between(S, self, "butterflySineWaveBaseMinY"_key,
                                              "butterflySineWaveBaseMaxY"_key)));
    b->set("sineWaveFrequency"_key, Value(between(S, self, "butterflySineWaveFrequencyMin"_key,
                                                  "butterflySineWaveFrequencyMax"_key)));
    b->set("sineWaveAmplitude"_key, Value(between(S, self, "butterflySineWaveAmplitudeMin"_key,
                                                  "butterflySineWaveAmplitudeMax"_key)));
    // The speed is in units per second and always drawn as a positive number here; the direction
    // is put in as a sign below.
    double speed = between(S, self, "butterflyVelocityMinX"_key, "butterflyVelocityMaxX"_key);
    double wait = between(S, self, "butterflyTimeBeforeReappearMin"_key,
                          "butterflyTimeBeforeReappearMax"_key);
    b->set("timeBeforeReappear"_key, Value(wait));
    bool right = engine::random(S, 1, 2) == 1;
    b->set("goingRight"_key, Value(right));
    // The distance covered during the wait: 2000 ms at 50 units per second is 100, so the
    // butterfly starts at -100 and reaches 0 after two seconds. No separate timer is needed.
    double lead = wait * speed / 1000;
    if (right) {
        b->set("velocityX"_key, Value(speed));
        b->set("x"_key, Value(-lead));
        b->set("flipHorizontal"_key, Value(false));
    } else {
        b->set("velocityX"_key, Value(-speed));
        // The mirror image of the other side: it starts beyond the right edge by the same lead and
        // flies with a negative speed and a flipped picture.
        b->set("x"_key, Value(unitSize(S, "getUnitWidth"_key, 2048) + lead));
        b->set("flipHorizontal"_key, Value(true));
    }
    // At time 0 the sine is 0, so placeHeight puts the butterfly exactly on its new base height.
    // The base, amplitude and frequency have to be set before that call.
    b->set("sineWaveTime"_key, Value(0));
    // `fixedFloor` is off just while the new starting height is set and on again afterwards, so
    // the up and down of later ticks happens with it on.
    b->set("fixedFloor"_key, Value(false));
    placeHeight(b);
    b->set("fixedFloor"_key, Value(true));
}

Values butterfliesInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "the butterflies");
    script::baseCall(S, "Object", "init", a);
    fill(self, "numButterflies", Value(4));
    fill(self, "numButterflyTypes", Value(5));
    fill(self, "butterflySineWaveFrequencyMin", Value(1000));
    fill(self, "butterflySineWaveFrequencyMax", Value(1000));
    // With both amplitudes left at 0 the butterflies fly in straight lines.
    fill(self, "butterflySineWaveAmplitudeMin", Value(0));
    fill(self, "butterflySineWaveAmplitudeMax", Value(0));
    fill(self, "butterflySineWaveBaseMinY", Value(0));
    // The highest base defaults to the screen's height, so it follows the running window's size
    // unless the object gives its own.
    fill(self, "butterflySineWaveBaseMaxY", Value(unitSize(S, "getUnitHeight"_key, 1536)));
    fill(self, "butterflyVelocityMinX", Value(50));
    fill(self, "butterflyVelocityMaxX", Value(100));
    fill(self, "butterflyTimeBeforeReappearMin", Value(0));
    fill(self, "butterflyTimeBeforeReappearMax", Value(0));
    fill(self, "secondsToFastForward", Value(60));
    const std::pair<const char*, const char*> bounds[] = {
        {"butterflySineWaveFrequencyMin", "butterflySineWaveFrequencyMax"},
        {"butterflySineWaveAmplitudeMin", "butterflySineWaveAmplitudeMax"},
        {"butterflySineWaveBaseMinY", "butterflySineWaveBaseMaxY"},
        {"butterflyVelocityMinX", "butterflyVelocityMaxX"},
        {"butterflyTimeBeforeReappearMin", "butterflyTimeBeforeReappearMax"}};
    // Has to come after the defaults, since an object may give one bound and leave the other to
    // them: a butterflyVelocityMinX of 150 alone fails against the default maximum of 100. Equal
    // bounds pass.
    for (const auto& [lo, hi] : bounds)
        check(S, self->get(lo).numberOr(0) <= self->get(hi).numberOr(0), kNoMessage);
    // A new list per object, so two Butterflies objects don't move each other's sprites.
    self->set("butterflies"_key, Value(S.newTable()));
    return {};
}

Values butterfliesPreInitialize(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onPreInitializeLevel", "the butterflies");
    Table* level = levelOf(S);
    Table* layer = level ? level->get("gameLayer"_key).table() : nullptr;
    Table* list = self->get("butterflies"_key).table();
    // Without a level, its game layer or the list nothing is made, and the fast-forward is skipped
    // too.
    if (!layer || !list) return {};
    // Counts what is already in the list, so a second call adds only the missing butterflies and
    // doesn't double them.
    while (static_cast<double>(list->length()) < num(self, "numButterflies"_key)) {
        Table* b =
            layer
                ->call("newChild"_key,
                       Value(vm::tableOf(
                           S, {{"class", "SpriteExt"}, {"anchor", "center"}, {"floor", 300}})))
                .first()
                .table();
        // The list wouldn't grow without a child, so the loop would never end.
        if (!b) break;
        b->call("animate"_key, Value(vm::tableOf(S, {{"frameTime", 100}})));
        resetButterfly(S, self, b);
        list->append(Value(b));
    }
    // Butterflies begin at or beyond an edge, so the flight is played ahead in steps of 1000 ms to
    // spread them over the room. The value is cut to whole seconds: 2.5 gives two steps, 0 or less
    // gives none.
    int seconds = static_cast<int>(num(self, "secondsToFastForward"_key));
    for (int i = 0; i < seconds; ++i)
        self->call("onTick"_key, Value(1000));
    return {};
}

Values butterfliesTick(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onTick", "the butterflies");
    nodeTickFirst(S, self, a);
    double ms = vm::arg(a, 1).numberOr(0);
    double width = unitSize(S, "getUnitWidth"_key, 2048);
    Table* list = self->get("butterflies"_key).table();
    // The list counts from 1, and the test on `list` inside the condition makes a missing list end
    // the loop at once.
    for (size_t i = 1; list && i <= list->length(); ++i) {
        Table* b = list->rawgeti(static_cast<int64_t>(i)).table();
        // A butterfly that is gone keeps its place in the list and isn't replaced.
        if (script::gone(b)) continue;
        b->set("sineWaveTime"_key, Value(num(b, "sineWaveTime"_key) + ms));
        placeHeight(b);
        // At 100 units per second a tick of 16 ms moves it by 1.6.
        double x = num(b, "x"_key) + ms / 1000 * num(b, "velocityX"_key);
        b->set("x"_key, Value(x));
        double w = num(b, "width"_key);
        bool right = b->get("goingRight"_key).truthy();
        // Only the edge ahead is tested. A butterfly flying right may start at -100 with a width
        // of 40, which is beyond -w, and without the direction it would be reset on each tick and
        // never come in. One whole width past the edge also hides the picture, whose anchor is its
        // centre.
        if ((right && x > width + w) || (!right && x < -w)) resetButterfly(S, self, b);
    }
    return {};
}

// ---- FadingLight ----

Values fadingInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a fading light");
    script::baseCall(S, "Object", "init", a);
    fill(self, "maxAlpha", Value(0.8));
    fill(self, "minAlpha", Value(0));
    fill(self, "fadingSpeed", Value(0.002));
    fill(self, "startingTime", Value(0));
    fill(self, "minDelayBetweenFades", Value(3000));
    fill(self, "maxDelayBetweenFades", Value(6000));
    // This is a phase in radians and not a time in ms, though it is named as one. At 0 the light
    // begins halfway up, and about -1.57 begins at the minimum.
    self->set("sineWaveTime"_key, self->get("startingTime"_key));
    // Worked out once, so a later change of maxAlpha has no effect until init runs again.
    self->set("fadeAmplitude"_key, Value(num(self, "maxAlpha"_key) - num(self, "minAlpha"_key)));
    self->set("remainingDelay"_key, Value(0));
    // Lies below the alphas of the default range, so the first value counts as rising. That agrees
    // with `isAlphaIncreasing` below and keeps the light from pausing before it has moved.
    self->set("previousAlphaValue"_key, Value(-1));
    self->set("isAlphaIncreasing"_key, Value(true));
    return {};
}

Values fadingTick(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onTick", "a fading light");
    nodeTickFirst(S, self, a);
    double ms = vm::arg(a, 1).numberOr(0);
    double delay = num(self, "remainingDelay"_key);
    // A delay of exactly 0 still uses up a tick: 0 minus 16 gives -16, and the fading goes on at
    // the next tick. The phase stands still meanwhile, so the wave continues where it stopped.
    if (delay >= 0) {
        self->set("remainingDelay"_key, Value(delay - ms));
        return {};
    }
    // At the default speed of 0.002 a tick of 16 ms adds 0.032, and a full pulse takes about 3142
    // ms without its pauses.
    double phase = num(self, "sineWaveTime"_key) + ms * num(self, "fadingSpeed"_key);
    self->set("sineWaveTime"_key, Value(phase));
    // Moves the sine from the range -1 to 1 into 0 to 1 before scaling. With the defaults, phase 0
    // gives 0.5 * 0.8 = 0.4.
    double alpha =
        num(self, "minAlpha"_key) + (std::sin(phase) + 1) / 2 * num(self, "fadeAmplitude"_key);
    bool rising = alpha > num(self, "previousAlphaValue"_key);
    // A turn is noticed on the first tick after the peak or the low point, when the direction
    // differs from the stored one. The pause therefore comes at both ends.
    if (rising != self->get("isAlphaIncreasing"_key).truthy()) {
        self->set("isAlphaIncreasing"_key, Value(rising));
        self->set("remainingDelay"_key,
                  Value(between(S, self, "minDelayBetweenFades"_key, "maxDelayBetweenFades"_key)));
    }
    self->set("previousAlphaValue"_key, Value(alpha));
    // Also set on the tick that finds a turn, so the light rests at this value during the pause.
    self->set("alpha"_key, Value(alpha));
    return {};
}

// ---- EditorParticleEffect ----

constexpr const char* kClearImage = "balloon_pointer_clear:gamescene";

Values particleInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "an editor particle effect");
    script::baseCall(S, "Object", "init", a);
    Table* given = vm::arg(a, 1).table();
    // The descriptor is the effect's, standing at the object, drawn by the object's depth.
    Table* fx = engine::copy(S, given ? Value(given) : Value(S.newTable()));
    fx->rawset("class"_key, S.str("ParticleEffect"));
    fx->rawset("x"_key, Value(0));
    fx->rawset("y"_key, Value(0));
    // The lower edge of the object is added to its floor: floor 300, y 100 and height 50 give 450.
    fx->rawset("floor"_key,
               Value(num(self, "floor"_key) + num(self, "y"_key) + num(self, "height"_key)));
    // Either field starts the effect by itself; `start` is looked at when `loop` is missing or
    // false.
    Value play = self->get("loop"_key);
    if (!play.truthy()) play = self->get("start"_key);
    Table* effect = S.newTable();
    // The whole descriptor goes in as the effect's id, not a name.
    effect->rawset("effectId"_key, Value(fx));
    effect->rawset("effectAutoPlay"_key, Value(play.truthy()));
    effect->rawset("effectInitialTime"_key, Value(num(self, "initialTime"_key)));
    self->set("effect"_key, Value(effect));
    self->set("image"_key, S.str(kClearImage));
    return {};
}

Values particleCreate(State& S, Args a) {
    script::selfArg(S, a, "onCreate", "an editor particle effect")
        ->set("image"_key, S.str(kClearImage));
    return {};
}

// ---- SoundEmitter ----

Values emitterInit(State& S, Args a) {
    Table* self = script::selfArg(S, a, "init", "a sound emitter");
    script::baseCall(S, "Object", "init", a);
    fill(self, "continuousLoop", Value(false));
    fill(self, "minDelay", Value(0));
    fill(self, "maxDelay", Value(10000));
    fill(self, "minVolume", Value(1));
    fill(self, "maxVolume", Value(1));
    Value sound = self->get("soundToPlay"_key);
    // An emitter without a sound gets no timer. If a sound is given later, the missing time reads
    // as 0 and the first tick with elapsed time plays it.
    if (sound.isNil()) return {};
    if (self->get("continuousLoop"_key).truthy()) {
        // A looped sound is started once, here, so its volume is drawn a single time; the sounds
        // played in emitterTick get a new volume each time.
        self->call("loopSample"_key, sound,
                   Value(between(S, self, "minVolume"_key, "maxVolume"_key)));
    } else {
        self->set("timeUntilNextSound"_key,
                  Value(between(S, self, "minDelay"_key, "maxDelay"_key)));
    }
    return {};
}

Values emitterTick(State& S, Args a) {
    Table* self = script::selfArg(S, a, "onTick", "a sound emitter");
    nodeTickFirst(S, self, a);
    Value sound = self->get("soundToPlay"_key);
    // Comes after the node's tick, so a silent or looping emitter is still ticked as a node.
    if (sound.isNil() || self->get("continuousLoop"_key).truthy()) return {};
    double left = num(self, "timeUntilNextSound"_key) - vm::arg(a, 1).numberOr(0);
    // With 10 ms left, a tick of 16 gives -6 and plays the sound; exactly 0 waits for the next
    // tick. The 6 ms too many are dropped, because the new delay replaces the remainder.
    if (left < 0) {
        self->call("playSample"_key, sound,
                   Value(between(S, self, "minVolume"_key, "maxVolume"_key)));
        left = between(S, self, "minDelay"_key, "maxDelay"_key);
    }
    self->set("timeUntilNextSound"_key, Value(left));
    return {};
}

Values ambientModule(State& S, Args) {
    // All five classes derive from "Object", so its module has to run first.
    engine::runModule(S, "script/objects/Object");
    // A value that is already there is kept, so animatedInit uses the same factor as other scripts
    // that read this global.
    if (S.global("degToRadians").isNil()) S.setGlobal("degToRadians", Value(kDegToRadians));
    Table* animated = engine::deriveScriptClass(S, "AnimatedObject", "Object");
    defineMethod(animated, "init", animatedInit);
    Table* butterflies = engine::deriveScriptClass(S, "Butterflies", "Object");
    defineMethod(butterflies, "init", butterfliesInit);
    defineMethod(butterflies, "onPreInitializeLevel", butterfliesPreInitialize);
    defineMethod(butterflies, "onTick", butterfliesTick);
    Table* light = engine::deriveScriptClass(S, "FadingLight", "Object");
    defineMethod(light, "init", fadingInit);
    defineMethod(light, "onTick", fadingTick);
    Table* particles = engine::deriveScriptClass(S, "EditorParticleEffect", "Object");
    defineMethod(particles, "init", particleInit);
    defineMethod(particles, "onCreate", particleCreate);
    Table* emitter = engine::deriveScriptClass(S, "SoundEmitter", "Object");
    defineMethod(emitter, "init", emitterInit);
    defineMethod(emitter, "onTick", emitterTick);
    return {};
}

engine::CodeModule registration("script/objects/Ambient", ambientModule);

}  // namespace
