// script/tasks/EffectTasks: story effects that run over a time: memory pictures drifting or
// standing while they fade, a line of song text between two notes, the focus that darkens the
// room around a character, and a sprite stretched between a fixed point and a moving one.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/ClassSystem.h"
#include "engine/Easing.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/tasks/TaskBase.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::fill;
using script::gone;
using script::levelOf;
using script::tasks::baseUpdate;
using script::tasks::liveActor;
using script::tasks::taskOf;
using script::tasks::timerFraction;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kAssertion = "assertion failed!";
constexpr double kDefaultDuration = 3000;

struct Point {
    double x = 0, y = 0;
};

// Anything but a table reads as (0, 0), and so does each coordinate that is missing or no number,
// so callers need no tests of their own.
Point pointOf(Value v) {
    Table* t = v.table();
    if (!t) return {};
    return {t->get("x"_key).numberOr(0), t->get("y"_key).numberOr(0)};
}

// Makes a new table on each call, so nodes given a point never share one with the task or with
// each other.
Table* pointTable(State& S, Point p) {
    return vm::tableOf(S, {{"x", p.x}, {"y", p.y}});
}

// A duration of 0 or none is the effect's usual three seconds.
void durationDefault(Table* task) {
    // A duration that is no number also reads as 0 here and is replaced; a negative one is kept.
    if (task->get("duration"_key).numberOr(0) == 0)
        task->set("duration"_key, Value(kDefaultDuration));
}

// The default position is (0, 0), from an empty Point.
void posDefault(State& S, Table* task) {
    fill(task, "pos", Value(pointTable(S, {})));
}

// Never returns null: a missing level and a missing layer both end in the check, so callers can
// use the result directly.
Table* floaterLayer(State& S) {
    Table* level = levelOf(S);
    Table* layer = level ? level->get("floaterLayer"_key).table() : nullptr;
    check(S, layer != nullptr, "The level has no floater layer");
    return layer;
}

Table* addToFloaters(State& S, Table* desc) {
    return floaterLayer(S)->call("newChild"_key, Value(desc)).first().table();
}

// The image is required and is checked before anything is added to the layer. The new sprite is
// returned to the caller, which must keep it in a field of the task for removal at the end.
Table* picture(State& S, Table* task) {
    Value image = task->get("image"_key);
    check(S, !image.isNil(), kAssertion);
    return addToFloaters(
        S, vm::tableOf(S, {{"class", "Sprite"}, {"image", image}, {"anchor", "center"}}));
}

// Works for fields that were never set, such as the notes of a lyric without an image: `gone` is
// asked before the node is used.
void removeField(Table* task, const char* key) {
    Table* node = task->get(key).table();
    if (!gone(node)) node->call("remove"_key);
}

// The memory's alpha: in over the first fifth, out over the last.
double memoryAlpha(Table* task) {
    return engine::scurve(engine::ramp(timerFraction(task), 0.2));
}

// The time on the task's timer, or 0 while it has none; floatyUpdate uses it as the running phase
// of the drift.
double timerTime(Table* task) {
    Table* timer = task->rawget("timer"_key).table();
    return timer ? timer->rawget("time"_key).numberOr(0) : 0;
}

// ---- FloatyMemoryTask, FadeMemoryTask ----

Values floatyStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    task->set("obj"_key, Value(picture(S, task)));
    durationDefault(task);
    posDefault(S, task);
    fill(task, "amp", Value(40));
    // A random starting angle and separate random divisors for x and y keep two pictures from
    // drifting alike, and keep the path from being a plain circle.
    task->set("angleStart"_key, Value(engine::random(S, 2 * std::numbers::pi)));
    task->set("freqX"_key, Value(engine::random(S, 1000, 3000)));
    task->set("freqY"_key, Value(engine::random(S, 1000, 3000)));
    return {};
}

Values floatyUpdate(State& S, Args a) {
    // The base update comes first and its result is returned on both paths, so the task still ends
    // on time when its picture has been removed early.
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Table* obj = task->get("obj"_key).table();
    if (gone(obj)) return Values(Value(done));
    double f = timerFraction(task), t = timerTime(task);
    // The swing is scaled by the eased ramp of the elapsed fraction, so `amp` is the scale of the
    // drift and not a constant radius.
    double amp = engine::scurve(engine::ramp(f)) * task->get("amp"_key).numberOr(0);
    double angle = task->get("angleStart"_key).numberOr(0);
    Point pos = pointOf(task->get("pos"_key));
    // `freqX` and `freqY` divide the time, so a larger value drifts more slowly: over 3000 ms a
    // divisor of 1000 turns the angle by 3 radians, one of 3000 by 1. The fallback of 1 keeps a
    // missing field from dividing by zero.
    obj->set("x"_key,
             Value(pos.x + amp * std::sin(angle + t / task->get("freqX"_key).numberOr(1))));
    obj->set("y"_key,
             Value(pos.y + amp * std::cos(angle + t / task->get("freqY"_key).numberOr(1))));
    obj->set("alpha"_key, Value(memoryAlpha(task)));
    return Values(Value(done));
}

Values fadeMemoryStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* obj = picture(S, task);
    task->set("obj"_key, Value(obj));
    durationDefault(task);
    posDefault(S, task);
    // Set once, since this picture stands still and its update touches only the alpha. posDefault
    // must run before this, and the sprite gets a fresh table instead of the task's own `pos`.
    obj->set("location"_key, Value(pointTable(S, pointOf(task->get("pos"_key)))));
    return {};
}

Values fadeMemoryUpdate(State& S, Args a) {
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    if (Table* obj = task->get("obj"_key).table(); !gone(obj))
        obj->set("alpha"_key, Value(memoryAlpha(task)));
    return Values(Value(done));
}

// Shared by the drifting and the standing memory, which both keep their picture in `obj`.
Values memoryFinish(State& S, Args a) {
    removeField(taskOf(S, a), "obj");
    return {};
}

// ---- LyricsTask ----

Values lyricsInit(State& S, Args a) {
    // Duration and position are not defaulted here but in lyricsStart, which needs them first.
    script::superInit(S, "LyricsTask", a);
    Table* task = taskOf(S, a);
    fill(task, "textId", S.str("DEFAULT"));
    script::tasks::flagOnUnlessFalse(task, "doFade");
    fill(task, "fadeDuration", Value(500));
    fill(task, "leftNoteX", Value(200));
    fill(task, "rightNoteX", Value(1848));
    return {};
}

Values lyricsStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* label = addToFloaters(S, vm::tableOf(S, {{"class", "Label"},
                                                    {"style", "outline_small"},
                                                    {"color0", 0xffffff},
                                                    {"color1", 0x222222},
                                                    {"textSize", 50},
                                                    {"anchor", "center"},
                                                    {"textId", task->get("textId"_key)},
                                                    {"floor", 2048}}));
    task->set("obj"_key, Value(label));
    durationDefault(task);
    posDefault(S, task);
    Point pos = pointOf(task->get("pos"_key));
    // The notes are optional. Both take the height of the text, while their x comes from the
    // task's own fields, 200 and 1848 by default.
    if (Value image = task->get("noteImage"_key); !image.isNil()) {
        for (auto [field, xKey] :
             {std::pair{"leftNote", "leftNoteX"}, std::pair{"rightNote", "rightNoteX"}}) {
            Table* note = addToFloaters(S, vm::tableOf(S, {{"class", "Sprite"},
                                                           {"name", field},
                                                           {"image", image},
                                                           {"anchor", "center"},
                                                           {"x", task->get(xKey)},
                                                           {"y", pos.y}}));
            // Each note is stored under its own field name, the names that the fade and the finish
            // go through later.
            task->set(field, Value(note));
        }
    }
    label->set("location"_key, Value(pointTable(S, pos)));
    task->set("actualDuration"_key, Value(0));
    // Everything starts invisible, or the line would show at full strength until the first update.
    // Without `doFade` the alpha is never touched.
    if (task->get("doFade"_key).truthy()) {
        for (const char* field : {"obj", "leftNote", "rightNote"})
            if (Table* n = task->get(field).table()) n->set("alpha"_key, Value(0));
    }
    return {};
}

Values lyricsUpdate(State& S, Args a) {
    Table* task = taskOf(S, a);
    // The lyric counts its own shown time from the step passed to update, so the fade does not
    // read the base timer.
    double shown = task->get("actualDuration"_key).numberOr(0) + vm::arg(a, 1).numberOr(0);
    task->set("actualDuration"_key, Value(shown));
    if (task->get("doFade"_key).truthy()) {
        double fade = task->get("fadeDuration"_key).numberOr(500);
        double duration = task->get("duration"_key).numberOr(0);
        double alpha = 1;
        // With a fade of 500 and a duration of 3000, the alpha is 0.5 at 250, stays 1 from 500 to
        // 2500, and is back at 0.5 at 2750.
        if (shown < fade) {
            alpha = shown / fade;
        } else if (shown > duration - fade) {
            alpha = (duration - shown) / fade;
        }
        // Notes that were never made and nodes already removed are passed over.
        for (const vm::Key* field : {&"obj"_key, &"leftNote"_key, &"rightNote"_key})
            if (Table* n = task->get(*field).table(); !gone(n))
                n->set("alpha"_key, Value(alpha));
    }
    // Only the base update decides when the line is over; the count above serves the fade alone.
    return Values(Value(baseUpdate(S, a)));
}

Values lyricsFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    for (const char* field : {"obj", "leftNote", "rightNote"})
        removeField(task, field);
    return {};
}

// ---- CoinAnimationTask ----

// The throw always lasts as long as the coin's flight.
constexpr double kCoinFlight = 1800;

Values coinInit(State& S, Args a) {
    script::superInit(S, "CoinAnimationTask", a);
    // Set after the base init and without looking at the present value, so a duration given in the
    // row has no effect.
    taskOf(S, a)->set("duration"_key, Value(kCoinFlight));
    return {};
}

Values coinStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    Table* level = levelOf(S);
    Table* fountain =
        level ? level->call("getObject"_key, S.str("wish_fountain_controller")).first().table()
              : nullptr;
    // The fountain is told the same duration that the task has. A level without the fountain is no
    // error: the throw is just not shown.
    if (!gone(fountain)) fountain->call("doCoinAnimation"_key, task->get("duration"_key));
    return {};
}

// ---- SetFocusTask, RemoveFocusTask ----

Table* focusLayer(State& S) {
    // Like floaterLayer, this stops at the check and never hands back null, so the focus tasks
    // call the layer directly.
    Table* level = levelOf(S);
    Table* layer = level ? level->call("getFocusLayer"_key).first().table() : nullptr;
    check(S, layer != nullptr, "The level has no focus layer");
    return layer;
}

// Picks whom the focus follows, first match first: the given target, the name of the task's actor,
// the hero's name, and last the text "UNKNOWN".
Value followed(State& S, Table* task) {
    Value given = task->get("followTarget"_key);
    if (!given.isNil()) return given;
    if (Table* actor = liveActor(task)) return actor->get("name"_key);
    if (Table* hero = S.global("hero"_key).table()) return hero->get("name"_key);
    return S.str("UNKNOWN");
}

Values setFocusStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    fill(task, "focusType", S.str("Focus"));
    fill(task, "focusScale", Value(1));
    fill(task, "focusAlpha", Value(1));
    // The choice is written back to the task, and the layer is given its target from that field
    // below.
    task->set("followTarget"_key, followed(S, task));
    Table* layer = focusLayer(S);
    layer->set("setTargetScale"_key, task->get("focusScale"_key));
    // The offset has no default here, so a row without one passes nil to the layer.
    layer->set("setFollowOffset"_key, task->get("focusOffset"_key));
    layer->set("setFollowTarget"_key, task->get("followTarget"_key));
    layer->call("show"_key, task->get("focusType"_key), task->get("focusAlpha"_key));
    // An empty text or a value that is no text leaves the layer's image setting as it is.
    if (Value image = task->get("customImage"_key); image.isString() && !image.str().empty())
        layer->set("setCustomImage"_key, image);
    if (task->get("showInFront"_key).truthy()) layer->call("showTargetInFront"_key);
    return {};
}

// Needs nothing from the task itself: it acts on whatever focus the level's layer holds.
Values removeFocusStart(State& S, Args) {
    focusLayer(S)->call("hide"_key);
    return {};
}

// A skipped sequence calls the layer's own `skip` in place of `hide`.
Values removeFocusSkip(State& S, Args) {
    focusLayer(S)->call("skip"_key);
    return {};
}

// ---- ConnectTwoPointsTask ----

// How far the point is from the fixed point, and the turn from the vertical towards it: a
// point level with the fixed one lies a quarter turn to its side, and the same point gives 0.
void reach(Table* actor, Point fixed, Point p) {
    // From (0, 0) to (30, 40) the distance is 50 and the angle acos(40 / 50), about 36.9 degrees;
    // to (-30, 40) it is about -36.9. The result stays between -90 and 90.
    double dx = p.x - fixed.x, dy = p.y - fixed.y;
    double distance = std::sqrt(dx * dx + dy * dy);
    double angle = 0;
    // Equal points would divide 0 by 0, so the angle keeps its 0.
    if (distance > 0) {
        angle = std::acos(std::abs(dy) / distance) * 180 / std::numbers::pi;
        if (fixed.x > p.x) angle = -angle;
    }
    // The distance becomes the sprite's height, which is what stretches it between the two points.
    actor->set("height"_key, Value(distance));
    actor->set("rotation"_key, Value(angle));
}

Values connectInit(State& S, Args a) {
    script::superInit(S, "ConnectTwoPointsTask", a);
    Table* task = taskOf(S, a);
    // All three points are required, even when there is no live actor to stretch.
    for (const char* key : {"fixedPoint", "movablePoint", "targetPoint"})
        check(S, task->get(key).isTable(), kAssertion);
    if (Table* actor = liveActor(task)) {
        Point fixed = pointOf(task->get("fixedPoint"_key));
        // Anchored at its bottom on the fixed point, the sprite keeps that end in place while
        // height and rotation move the other.
        actor->set("anchor"_key, S.str("bottom"));
        actor->set("x"_key, Value(fixed.x));
        actor->set("y"_key, Value(fixed.y));
        // Poses the actor as soon as the task is made, reaching to where the moving point begins,
        // so it already fits before the first update.
        reach(actor, fixed, pointOf(task->get("movablePoint"_key)));
    }
    return {};
}

// Puts the actor on the fixed point again, as it may have been moved between init and start.
Values connectStart(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task))
        actor->set("location"_key, Value(pointTable(S, pointOf(task->get("fixedPoint"_key)))));
    return {};
}

Values connectUpdate(State& S, Args a) {
    // As in the other effects, the base result is returned even without an actor, so a lost actor
    // does not hold the sequence.
    bool done = baseUpdate(S, a);
    Table* task = taskOf(S, a);
    Table* actor = liveActor(task);
    if (!actor) return Values(Value(done));
    double f = script::tasks::ease(S, task->get("ease"_key), timerFraction(task));
    // The moving end is blended on a straight line: with x going from 100 to 300, an eased
    // fraction of 0.25 gives 150. The two points on the task are not changed, so each step starts
    // from the same values and no error builds up.
    Point from = pointOf(task->get("movablePoint"_key)),
          to = pointOf(task->get("targetPoint"_key));
    reach(actor, pointOf(task->get("fixedPoint"_key)),
          {from.x * (1 - f) + to.x * f, from.y * (1 - f) + to.y * f});
    return Values(Value(done));
}

// Sets the exact end pose, whatever fraction the last update reached.
Values connectFinish(State& S, Args a) {
    Table* task = taskOf(S, a);
    if (Table* actor = liveActor(task))
        reach(actor, pointOf(task->get("fixedPoint"_key)), pointOf(task->get("targetPoint"_key)));
    return {};
}

// Derives each task class and hangs the functions above on it. Methods not defined here are left
// to the base class, such as the update of the coin and focus tasks.
Values effectTasksModule(State& S, Args) {
    auto derive = script::tasks::scriptTaskDeriver(S);

    Table* floaty = derive("FloatyMemoryTask");
    defineMethod(floaty, "start", floatyStart);
    defineMethod(floaty, "update", floatyUpdate);
    defineMethod(floaty, "finish", memoryFinish);

    Table* still = derive("FadeMemoryTask");
    defineMethod(still, "start", fadeMemoryStart);
    defineMethod(still, "update", fadeMemoryUpdate);
    defineMethod(still, "finish", memoryFinish);

    Table* lyrics = derive("LyricsTask");
    defineMethod(lyrics, "init", lyricsInit);
    defineMethod(lyrics, "start", lyricsStart);
    defineMethod(lyrics, "update", lyricsUpdate);
    defineMethod(lyrics, "finish", lyricsFinish);

    Table* coin = derive("CoinAnimationTask");
    defineMethod(coin, "init", coinInit);
    defineMethod(coin, "start", coinStart);

    Table* focus = derive("SetFocusTask");
    defineMethod(focus, "start", setFocusStart);

    Table* unfocus = derive("RemoveFocusTask");
    defineMethod(unfocus, "start", removeFocusStart);
    // Only the removal defines a skip of its own; setting a focus does not.
    defineMethod(unfocus, "skip", removeFocusSkip);

    Table* connect = derive("ConnectTwoPointsTask");
    defineMethod(connect, "init", connectInit);
    defineMethod(connect, "start", connectStart);
    defineMethod(connect, "update", connectUpdate);
    defineMethod(connect, "finish", connectFinish);
    return {};
}

engine::CodeModule registration("script/tasks/EffectTasks", effectTasksModule);

}  // namespace
