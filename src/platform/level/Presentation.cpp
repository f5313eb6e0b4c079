/*
 * Keeps a story's music and focus as fields on script tables and notes changes of track, mood,
 * volume and focus in the engine's record; it plays no sound and draws nothing itself.
 * Registration comes first, since `addPresentationLayers` creates an object of the class
 * `FocusLayer` for a new level. A story then assigns the layer's settings, calls `show`, may bring
 * the target in front, and ends with `hide` or `skip`. In between, the tick recomputes
 * `focusPoint` from the followed target, and `shown` decides whether the tick and the closing
 * calls act.
 */
#include "platform/level/Presentation.h"

#include <string>
#include <utility>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/level/Story.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Value;
using vm::Values;

std::string number(double v) {
    return State::numberToString(v);
}

// The record form: {music, mood, quickFade}; a mood of "" is no mood.
void musicByRecord(State& S, Engine& e, Table* level, Table* req) {
    Value music = req->get("music");
    // A field left out keeps what the level has: {mood = ""} leaves the track alone and stores the
    // empty mood.
    if (!music.isNil()) {
        level->set("music", music);
        e.record("music", S.toString(music));
    }
    Value mood = req->get("mood");
    if (!mood.isNil()) {
        level->set("musicMood", mood);
        e.record("mood", S.toString(mood) + (req->get("quickFade").truthy() ? " quick" : ""));
    }
}

// The call form: the track and mood a cutscene switches to, how it switches and how loud.
void musicByArguments(State& S, Engine& e, Table* level, Args a) {
    // Unlike the record form this writes track, mood and volume together, so a mood left out
    // clears the level's mood. `quick` and `loop` go into the record and are not stored.
    Value music = vm::arg(a, 1), mood = vm::arg(a, 2);
    bool quick = vm::arg(a, 3).truthy(), loop = vm::arg(a, 4).truthy();
    double volume = vm::arg(a, 5).numberOr(1);
    level->set("music", music);
    level->set("musicMood", mood);
    level->set("musicVolume", Value(volume));
    e.record("music", S.toString(music) + " mood " + S.toString(mood) + (quick ? " quick" : "") +
                          (loop ? " loop" : "") + " volume " + number(volume));
}

Table* focusArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self)) S.error(std::string(op) + " must be called on a focus layer");
    return self;
}

// Keeps the focus on its target: the followed character's place in the world plus the offset.
void follow(Engine& e, Table* layer) {
    double x = 0, y = 0;
    // When the target gives no place in the world, the last `focusPoint` stays.
    if (!targetToWorld(e, layer->get("followTarget"_key), x, y)) return;
    // An axis missing from the offset counts as 0: a target at (400, 300) with {y = -50} gives
    // (400, 250).
    if (Table* off = layer->get("followOffset"_key).table()) {
        x += off->get("x"_key).numberOr(0);
        y += off->get("y"_key).numberOr(0);
    }
    layer->set("focusPoint"_key, Value(vm::tableOf(e.state, {{"x", x}, {"y", y}})));
}

void registerFocusLayer(Engine& e) {
    State& S = e.state;
    Table* fl = registerEngineClass(e, "FocusLayer", "GameNode");
    // The settings a story assigns before it shows the layer.
    for (auto [setting, field] :
         {std::pair{"setTargetScale", "targetScale"}, std::pair{"setFollowOffset", "followOffset"},
          std::pair{"setFollowTarget", "followTarget"},
          std::pair{"setCustomImage", "customImage"}}) {
        // The closures below take their strings by value, as they run long after the loop has
        // ended.
        std::string key = setting, stored = field;
        // These are properties, not methods: `layer.setTargetScale = 2` runs the setter and stores
        // 2 in `targetScale`, where `show` reads it.
        fl->callStatic("setAccessors", S.str(key),
                       S.fn(key + ".get",
                            [stored](State& S, Args a) {
                                return Values(focusArg(S, a, "focus setting")->get(stored));
                            }),
                       S.fn(key + ".set", [stored](State& S, Args a) {
                           Table* self = focusArg(S, a, "focus setting");
                           self->set(stored, vm::arg(a, 1));
                           // An image set before `show` is stored without a record; one set while
                           // the layer is shown gets one.
                           if (stored == "customImage" && self->get("shown").truthy())
                               engineOf(S).record("focus", "image " + S.toString(vm::arg(a, 1)));
                           return Values();
                       }));
    }
    defineMethod(fl, "show", [](State& S, Args a) {
        Table* self = focusArg(S, a, "show");
        Engine& e = engineOf(S);
        Value kind = vm::arg(a, 1);
        double alpha = vm::arg(a, 2).numberOr(1);
        self->set("focusType", kind);
        self->set("shown", Value(true));
        // Reset at each `show`, so `showTargetInFront` has to come after it.
        self->set("inFront", Value(false));
        self->set("visible", Value(true));
        self->set("alpha", Value(alpha));
        // Places the focus at once instead of leaving an old `focusPoint` until the first tick.
        follow(e, self);
        e.record("focus", "show " + S.toString(kind) + " alpha " + number(alpha) + " on " +
                              S.toString(self->get("followTarget")) + " scale " +
                              number(self->get("targetScale").numberOr(1)));
        return Values();
    });
    defineMethod(fl, "showTargetInFront", [](State& S, Args a) {
        Table* self = focusArg(S, a, "showTargetInFront");
        self->set("inFront", Value(true));
        engineOf(S).record("focus", "in front " + S.toString(self->get("followTarget")));
        return Values();
    });
    // `hide` lifts the darkening; `skip` takes it away at once, as a skipped story does.
    for (const char* op : {"hide", "skip"}) {
        std::string name = op;
        defineMethod(fl, op, [name](State& S, Args a) {
            Table* self = focusArg(S, a, name.c_str());
            // Closing a layer that is not shown does nothing, so `hide` followed by `skip` leaves
            // one record.
            if (!self->get("shown").truthy()) return Values();
            self->set("shown", Value(false));
            self->set("visible", Value(false));
            engineOf(S).record("focus", name);
            return Values();
        });
    }
    defineMethod(fl, "tick", [](State& S, Args a) {
        Table* self = focusArg(S, a, "tick");
        if (self->get("shown"_key).truthy()) follow(engineOf(S), self);
        return Values();
    });
}

}  // namespace

void registerPresentation(Engine& e, Table* lv) {
    defineMethod(lv, "setMusicAndMood", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!self) return Values();
        Engine& e = engineOf(S);
        // A table picks the record form and a string the call form; other values, nil among them,
        // change nothing.
        if (Table* req = vm::arg(a, 1).table()) {
            musicByRecord(S, e, self, req);
        } else if (vm::arg(a, 1).isString()) {
            musicByArguments(S, e, self, a);
        }
        return Values();
    });
    defineMethod(lv, "fadeMusic", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!self) return Values();
        double volume = vm::arg(a, 1).numberOr(0), ms = vm::arg(a, 2).numberOr(0);
        // The level takes the end volume at once, and the duration goes into the record alone.
        // Without arguments this is a fade to 0 over 0 ms.
        self->set("musicVolume", Value(volume));
        engineOf(S).record("music", "fade to " + number(volume) + " over " + number(ms));
        return Values();
    });
    defineMethod(lv, "getFocusLayer", [](State&, Args a) {
        Table* self = vm::arg(a, 0).table();
        return Values(self ? self->get("focusLayer") : Value());
    });
    registerFocusLayer(e);
}

void addPresentationLayers(Engine& e, Table* level) {
    State& S = e.state;
    Table* floaters = e.create(
        vm::tableOf(S, {{"class", "GameNode"}, {"name", "floaterLayer"}, {"floor", 1500}}), level);
    level->set("floaterLayer", Value(floaters));
    // Created hidden and with `shown` unset, so the tick and `hide` pass it by until the first
    // `show`.
    Table* focus = e.create(
        vm::tableOf(
            S,
            {{"class", "FocusLayer"}, {"name", "focusLayer"}, {"floor", 1800}, {"visible", false}}),
        level);
    // `getFocusLayer` answers from this field.
    level->set("focusLayer", Value(focus));
}

}  // namespace platform
