/*
 * Reads step tables from scripts into StepSpecs and plays them on scene nodes as simulated time
 * passes. An animation is a list of items, each a single step or a group whose steps run side by
 * side. Animator::pass advances each live animation, which starts its current item, applies the
 * item's runs and hands unused time to the next item. Start values are taken from the node when an
 * item starts, so each item goes on from where the last one left it. A Run points at its StepSpec
 * inside `items`, so steps must not be added to a group that is already playing. Cancelling only
 * sets a flag, which is checked after calls that may set it.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/nodes/SceneTree.h"

namespace platform {

namespace {

// As a length it is never reached, so an endless step never ends, and std::min(t, kForever) leaves
// t unchanged.
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.14159265358979323846;

// A value of another type counts as absent. Absent must stay distinct from 0, since an alpha of 0
// is a target to fade to.
std::optional<double> num(Table* t, std::string_view k) {
    Value v = t->get(k);
    if (v.isNumber()) return v.number();
    return std::nullopt;
}

std::optional<bool> flag(Table* t, std::string_view k) {
    Value v = t->get(k);
    if (v.isBool()) return v.boolean();
    return std::nullopt;
}

int loopsOf(Table* t, int dflt) {
    Value v = t->get("loops"_key);
    // A fraction is cut off: 2.7 loops become 2.
    return v.isNumber() ? static_cast<int>(v.number()) : dflt;
}

// Length of one frame-run pass, in frames.
int passFrames(const StepSpec& s, int frameCount) {
    // At least 1, even when startFrame lies past the last frame, because apply divides by the pass
    // length.
    int n = std::max(1, frameCount - s.startFrame);
    // The way back repeats neither end: four frames play 0 1 2 3 2 1, six in a pass.
    return s.pingpong ? std::max(1, 2 * n - 2) : n;
}

// The longest of the step's effects decides: a duration of 100 with four frames of 50 ms lasts
// 200. The delay is not included; advanceRun adds it. A frame run with 0 loops still counts as one
// pass, while a blink, wave or wobble with 0 loops adds nothing.
double timedLength(const StepSpec& s, int frameCount) {
    double len = s.duration.value_or(0);
    if (s.frameTime) {
        double pass = passFrames(s, frameCount) * *s.frameTime;
        len = std::max(len, s.loops < 0 ? kForever : pass * std::max(1, s.loops));
    }
    if (s.blink) {
        double cycle = s.blink->fadeIn + s.blink->fadeOut;
        len = std::max(len, s.blink->loops < 0 ? kForever : cycle * s.blink->loops);
    }
    double period = s.duration.value_or(0);
    if (s.wave) len = std::max(len, s.wave->loops < 0 ? kForever : period * s.wave->loops);
    if (s.wobble) len = std::max(len, s.wobble->loops < 0 ? kForever : period * s.wobble->loops);
    return len;
}

}  // namespace

StepSpec parseStep(Table* t) {
    StepSpec s;
    s.duration = num(t, "duration");
    s.delay = num(t, "delay");
    s.alpha = num(t, "alpha");
    s.x = num(t, "x");
    s.y = num(t, "y");
    // `scale` sets both axes and must be read first, so that an axis key can override it: scale 2
    // with scaleX 3 gives 3 and 2.
    if (auto sc = num(t, "scale")) s.scaleX = s.scaleY = sc;
    if (auto sx = num(t, "scaleX")) s.scaleX = sx;
    if (auto sy = num(t, "scaleY")) s.scaleY = sy;
    s.rotation = num(t, "rotation");
    if (auto f = num(t, "frame")) s.frame = static_cast<int>(*f);
    s.frameTime = num(t, "frameTime");
    s.startFrame = static_cast<int>(num(t, "startFrame").value_or(0));
    s.loops = loopsOf(t, 1);
    s.pingpong = t->getString("type") == "pingpong";
    s.visible = flag(t, "visible");
    s.enabled = flag(t, "enabled");
    // Any truthy value asks for removal, whereas `visible` and `enabled` count only as booleans.
    s.remove = t->get("remove"_key).truthy();
    s.call = t->get("call"_key);
    s.curve = engine::curveOfStyle(t->getString("style"));
    if (Table* b = t->get("blink"_key).table()) {
        StepSpec::Blink bl;
        bl.startAlpha = b->getNumber("startAlpha"_key, 1);
        bl.endAlpha = b->getNumber("endAlpha"_key, 0);
        bl.fadeIn = b->getNumber("fadeIn"_key, 200);
        bl.fadeOut = b->getNumber("fadeOut"_key, 200);
        bl.loops = loopsOf(b, -1);
        s.blink = bl;
    }
    if (Table* w = t->get("wave"_key).table()) {
        StepSpec::Wave wv;
        // A number under `x` makes the wave horizontal and is its centre; otherwise `y` gives the
        // centre.
        wv.onX = w->get("x"_key).isNumber();
        wv.centre = wv.onX ? w->getNumber("x"_key) : w->getNumber("y"_key);
        wv.amplitude = w->getNumber("amplitude"_key);
        wv.loops = loopsOf(w, 1);
        // The duration is the period of one wave, so 3 loops without a duration take 3000 ms.
        if (!s.duration) s.duration = 1000;
        s.wave = wv;
    }
    if (Table* w = t->get("wobble"_key).table()) {
        StepSpec::Wobble wb;
        wb.startRot = w->getNumber("startRot"_key);
        wb.endRot = w->getNumber("endRot"_key);
        wb.startRotMax = w->getNumber("startRotMax"_key);
        wb.endRotMax = w->getNumber("endRotMax"_key);
        wb.loops = loopsOf(w, 1);
        if (!s.duration) s.duration = 1000;
        s.wobble = wb;
    }
    if (Value p = t->get("particle"_key); p.isString()) {
        s.particle = std::string(p.str());
        s.emitter = t->getString("emitter");
        s.ex = t->getNumber("ex"_key);
        s.ey = t->getNumber("ey"_key);
    }
    return s;
}

Animation* animationOf(Value v) {
    Table* t = v.table();
    return t ? t->nativeAs<Animation>() : nullptr;
}

void Animation::addStep(StepSpec s) {
    // beginGroup has already added the empty item that the group's first step joins. A group left
    // empty takes no time when played.
    if (inGroup && !items.empty()) {
        items.back().push_back(std::move(s));
    } else {
        items.push_back({std::move(s)});
    }
}

void Animation::beginGroup() {
    items.emplace_back();
    inGroup = true;
}

void Animation::endGroup() {
    inGroup = false;
}

void Animation::startItem(Engine& e) {
    runs_.clear();
    Node* n = nodeOf(target);
    for (const StepSpec& s : items[index_]) {
        // All runs of a group take their start values here, before any of them is applied, so its
        // tweens begin from the same state.
        Run r{&s};
        if (n) {
            r.fromAlpha = n->alpha;
            r.fromX = n->x;
            r.fromY = n->y;
            r.fromScaleX = n->scaleX;
            r.fromScaleY = n->scaleY;
            r.fromRotation = n->rotation;
            // These switch at once instead of being blended. A frame run in the same step then
            // overrides `frame` when it is applied.
            if (s.frame) n->frame = *s.frame;
            if (s.visible) n->visible = *s.visible;
            if (s.enabled) n->enabled = *s.enabled;
        }
        // Outside the node check, so an animation without a target still records its particles.
        if (s.particle) {
            e.record("particle", *s.particle + (s.emitter.empty() ? "" : " " + s.emitter) + " at " +
                                     vm::State::numberToString(s.ex) + "," +
                                     vm::State::numberToString(s.ey));
        }
        runs_.push_back(r);
    }
    itemStarted_ = true;
    // Calls run last, once the item's values are set; a call may cancel this animation.
    for (const StepSpec& s : items[index_]) {
        if (!s.call.isNil()) e.state.call(s.call, {});
        if (cancelled) return;
    }
}

void Animation::apply(Run& r, double t, bool atEnd) {
    Node* n = nodeOf(target);
    if (!n) return;
    const StepSpec& s = *r.spec;
    double dur = s.duration.value_or(0);
    // A step without a duration jumps straight to its end values. A tween shorter than the whole
    // step stays at 1 while the other effects go on.
    double f = atEnd || dur <= 0 ? 1.0 : std::min(1.0, t / dur);
    double k = s.curve(f);
    // At the end the target is set exactly, whatever the curve gives for 1. On the linear curve,
    // alpha from 1 to 0 after 50 of 200 ms is 0.75.
    auto mix = [&](double from, double to) { return f >= 1 ? to : from + (to - from) * k; };
    if (s.alpha) n->alpha = mix(r.fromAlpha, *s.alpha);
    // A wave on the same axis writes the position itself further down, so the plain tween steps
    // aside.
    if (s.x && !(s.wave && s.wave->onX)) n->x = mix(r.fromX, *s.x);
    if (s.y && !(s.wave && !s.wave->onX)) n->y = mix(r.fromY, *s.y);
    if (s.scaleX) n->scaleX = mix(r.fromScaleX, *s.scaleX);
    if (s.scaleY) n->scaleY = mix(r.fromScaleY, *s.scaleY);
    if (s.rotation && !s.wobble) n->rotation = mix(r.fromRotation, *s.rotation);
    if (s.frameTime && *s.frameTime > 0) {
        int pass = passFrames(s, n->frameCount);
        long idx = static_cast<long>(t / *s.frameTime);
        long total = s.loops < 0 ? -1 : static_cast<long>(pass) * std::max(1, s.loops);
        // At the very end the index is one too far and would wrap to the first frame: four frames
        // of 50 ms give 4 at t = 200, held here at 3.
        if (total >= 0 && idx >= total) idx = total - 1;
        int step = static_cast<int>(idx % pass);
        int span = std::max(1, n->frameCount - s.startFrame);
        // Past the last frame the steps count back: with 4 frames, step 4 shows 2 * 4 - 2 - 4 = 2.
        if (s.pingpong && step >= span) step = 2 * span - 2 - step;
        n->frame = s.startFrame + step;
    }
    if (s.blink) {
        // A cycle fades from startAlpha to endAlpha and then back. With the default values alpha
        // is 0.5 at 100 ms, 0 at 200 and 0.5 again at 300. It is written after the alpha tween and
        // so replaces it.
        const auto& b = *s.blink;
        double cycle = b.fadeIn + b.fadeOut;
        double total = b.loops < 0 ? kForever : cycle * b.loops;
        double u = std::min(t, total);
        double c = cycle > 0 ? std::fmod(u, cycle) : 0;
        if (u >= total) {
            n->alpha = b.startAlpha;
        } else if (c < b.fadeOut) {
            n->alpha =
                b.startAlpha + (b.endAlpha - b.startAlpha) * (b.fadeOut > 0 ? c / b.fadeOut : 1);
        } else {
            double g = b.fadeIn > 0 ? (c - b.fadeOut) / b.fadeIn : 1;
            n->alpha = b.endAlpha + (b.startAlpha - b.endAlpha) * g;
        }
    }
    if (s.wave && dur > 0) {
        const auto& w = *s.wave;
        double total = w.loops < 0 ? kForever : dur * w.loops;
        double u = std::min(t, total);
        // With centre 100, amplitude 10 and a period of 1000, the value at 250 ms is 110.
        double v = w.centre + w.amplitude * std::sin(2 * kPi * u / dur);
        // Rounding in the sine would leave the node slightly off its centre.
        if (u >= total) v = w.centre;
        (w.onX ? n->x : n->y) = v;
    }
    if (s.wobble && dur > 0) {
        const auto& w = *s.wobble;
        // With finite loops the drift from start to end values is spread over all of them; an
        // endless wobble repeats it in each period. The curve eases the drift and not the swing.
        double total = w.loops < 0 ? dur : dur * w.loops;
        double u = w.loops < 0 ? std::fmod(t, dur) : std::min(t, total);
        double g = s.curve(total > 0 ? std::min(1.0, u / total) : 1);
        double centre = w.startRot + (w.endRot - w.startRot) * g;
        double amp = w.startRotMax + (w.endRotMax - w.startRotMax) * g;
        double rad = centre + amp * std::sin(2 * kPi * u / dur);
        if (w.loops >= 0 && t >= total) rad = w.endRot;
        // The wobble is worked out in radians and the node's rotation is in degrees.
        n->rotation = rad * 180 / kPi;
    }
}

double Animation::advanceRun(Engine& e, Run& r, double dt) {
    Node* n = nodeOf(target);
    const StepSpec& s = *r.spec;
    double len = timedLength(s, n ? n->frameCount : 1);
    // The time runs on through the delay, which follows the effects. With a duration of 100 and a
    // delay of 50, 160 ms leave 10 over. Exactly 0 left means ended, so a negative number has to
    // stand for still running.
    r.t += dt;
    if (!r.ended) {
        apply(r, std::min(r.t, len), r.t >= len);
        if (r.t < len) return -1;
        r.ended = true;
        // The target goes when the effects end, before the delay is waited out.
        if (s.remove && target) {
            e.removeNode(target);
            if (cancelled) return -1;
        }
    }
    double total = len + s.delay.value_or(0);
    return r.t >= total ? r.t - total : -1;
}

// Time left over flows on: 250 ms over steps of 100 finish two and play 50 of the third. The loop
// does not stop when no time is left, so a chain of steps without length runs through in one call.
void Animation::advance(Engine& e, double dt) {
    while (!finished()) {
        if (index_ >= items.size()) {
            done = true;
            return;
        }
        if (!itemStarted_) {
            startItem(e);
            if (cancelled) return;
        }
        double left = runs_.empty() ? dt : kForever;
        bool allDone = true;
        for (Run& r : runs_) {
            double l = advanceRun(e, r, dt);
            if (cancelled) return;
            if (l < 0) {
                allDone = false;
            } else {
                // The slowest step has the least time left: steps of 100 and 300 ms leave 220 and
                // 20 at 320, and 20 goes on.
                left = std::min(left, l);
            }
        }
        // A group ends with its slowest step; the time left after it goes to the next item.
        if (!allDone) return;
        dt = left;
        ++index_;
        itemStarted_ = false;
    }
}

Table* Animator::begin(vm::State& S, Table* target, std::string name) {
    Table* anim = S.newTable();
    // Where no ModifierRoot class is defined, the root is a plain table without a metatable.
    if (Table* cls = engine::getClass(S, "ModifierRoot"_key)) anim->setMeta(cls);
    auto a = std::make_unique<Animation>();
    a->self = anim;
    a->target = target;
    a->name = std::move(name);
    anim->setNative(std::move(a));
    // Taken from the table, because `a` is empty once the table owns the animation.
    anim->rawset("__native"_key, Value::native(anim->native()));
    list_.push_back(anim);
    return anim;
}

void Animator::pass(Engine& e, double dt) {
    if (list_.empty()) return;  // most frames run no step animation
    size_t n = list_.size();
    // Goes by index up to the old size because a step's call may begin an animation, and growing
    // the list would invalidate iterators. Nothing is erased until the loop is over, so the
    // indices hold.
    for (size_t i = 0; i < n; ++i) {
        Animation* a = animationOf(Value(list_[i]));
        if (!a->finished()) a->advance(e, dt);
    }
    list_.erase(std::remove_if(list_.begin(), list_.end(),
                               [](Table* t) { return animationOf(Value(t))->finished(); }),
                list_.end());
}

void Animator::cancel(Table* anim) {
    // The entry stays in the list until the next sweep, so cancelling from inside a pass does not
    // disturb its loop.
    if (Animation* a = animationOf(Value(anim))) a->cancelled = true;
}

void Animator::cancelAllOf(Table* target) {
    for (Table* t : list_) {
        Animation* a = animationOf(Value(t));
        // A null target matches the roots made without one.
        if (a->target == target) a->cancelled = true;
    }
}

size_t Animator::running() const {
    // Finished animations stay listed until a pass sweeps them, so the list's size would count too
    // many.
    return std::count_if(list_.begin(), list_.end(),
                         [](Table* t) { return !animationOf(Value(t))->finished(); });
}

}  // namespace platform
