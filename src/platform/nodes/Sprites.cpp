#include "platform/nodes/Sprites.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/level/Story.h"
#include "platform/services/Images.h"
#include "platform/services/Texts.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr int kDefaultFrames = 8;
constexpr double kDefaultFrameTime = 100;

Node& spriteArg(State& S, Args a, const char* op) {
    Node* n = nodeOf(vm::arg(a, 0));
    if (!n) S.error(std::string(op) + " must be called on a sprite");
    return *n;
}

std::string textOr(Value v, std::string_view dflt) {
    if (v.isString()) return std::string(v.str());
    return std::string(dflt);
}

double defaultFrameTime(Table* sprite) {
    double t = sprite->get("defaultFrameTime"_key).numberOr(kDefaultFrameTime);
    return t > 0 ? t : kDefaultFrameTime;
}

// The frames of one cycle in order: first to last, last to first, or first to last and back to
// the frame after the first, so that cycles join without showing an end frame twice.
int cycleSteps(const FrameAnimation& a) {
    int n = a.last - a.first + 1;
    return a.playback == Playback::PingPong && n > 1 ? 2 * n - 2 : n;
}

int stepFrame(const FrameAnimation& a, int i) {
    int n = a.last - a.first + 1;
    if (a.playback == Playback::Reversed) return a.last - i;
    if (i < n) return a.first + i;
    return a.last - (i - n + 1);
}

double frameLength(const FrameAnimation& a, int frame) {
    auto it = a.frozen.find(frame);
    return it == a.frozen.end() ? a.frameTime : it->second;
}

double frozenCycleLength(const FrameAnimation& a) {
    double len = 0;
    for (int i = 0, n = cycleSteps(a); i < n; ++i)
        len += frameLength(a, stepFrame(a, i));
    return len;
}

// Length of one cycle in ms.
inline double cycleLength(const FrameAnimation& a) {
    return a.frozen.empty() ? cycleSteps(a) * a.frameTime : frozenCycleLength(a);
}

// Where `t` falls in a cycle of `cycle` ms: exactly `std::fmod(t, cycle)`. The kept count of
// whole cycles (or the one after it) gives t - turns * cycle in one rounding, which is exact
// whenever it lies in [0, cycle), since the remainder is representable; only a count that does
// not fit pays for the division.
double placeInCycle(FrameAnimation& a, double t, double cycle) {
    if (cycle <= 0) return 0;
    if (t >= 0) {
        double u = std::fma(-a.turns, cycle, t);
        if (u >= cycle) {
            a.turns += 1;
            u = std::fma(-a.turns, cycle, t);
        }
        if (u >= 0 && u < cycle) return u;
    }
    double u = std::fmod(t, cycle);
    a.turns = std::round((t - u) / cycle);
    return u;
}

// Keeps the frame found `t` ms into the animation, `u` into a cycle where its step lasts until
// `end`, to show until just before that end. The margin is far above what the sums can round
// by, so a frame held is always the one working it out would find.
void holdFrame(FrameAnimation& a, double t, double u, double end, int frame) {
    a.holdUntil = t >= 0 && u >= 0 ? (t - u) + end - 1e-9 * (t + end) : 0;
    a.held = frame;
}

// The frame shown `t` ms into the animation, whose cycle lasts `cycle` ms.
int frameAt(FrameAnimation& a, double t, double cycle) {
    double u = placeInCycle(a, t, cycle);
    int n = cycleSteps(a);
    a.holdUntil = 0;
    if (a.frozen.empty()) {
        int i = std::min(n - 1, static_cast<int>(u / a.frameTime));
        int frame = stepFrame(a, i);
        if (cycle > 0) holdFrame(a, t, u, std::min((i + 1) * a.frameTime, cycle), frame);
        // A counted animation's last cycle ends the hold too, at the very time its end is found.
        if (a.cycles > 0) a.holdUntil = std::min(a.holdUntil, cycle * a.cycles);
        return frame;
    }
    for (int i = 0; i < n; ++i) {
        double len = frameLength(a, stepFrame(a, i));
        if (u < len) return stepFrame(a, i);
        u -= len;
    }
    return stepFrame(a, n - 1);
}

// Where a counted animation stops: its last frame, the first when reversed, and back on the
// first after a ping pong.
int endFrame(const FrameAnimation& a) {
    return a.playback == Playback::Default ? a.last : a.first;
}

// Ends the cycles of a counted animation: the sprite stays on the end frame, and the finish
// callback runs once. The end behaviour is the caller's.
void endCycles(State& S, Table* t, Node& n) {
    FrameAnimation& a = n.anim;
    a.running = false;
    a.time = cycleLength(a) * a.cycles;
    a.holdUntil = 0;
    n.frame = endFrame(a);
    Value callback = a.onFinished;
    a.onFinished = Value();
    if (!callback.isNil()) S.call(callback, {Value(t)});
}

// The frame keys of the animation task whose start plays on this sprite: the engine's side of
// `PlayAnimationTask`, which the task's script start does not hand over. A task's `reversed`
// plays backwards and its `flipped` mirrors, whatever the script passed in the mirror place.
void applyTaskKeys(State& S, Table* sprite, FramePlay& p) {
    Table* task = engineOf(S).scheduler.startingTask();
    if (!task || !engine::derivesFrom(Value(task), "PlayAnimationTask"_key)) return;
    if (task->get("actor"_key).table() != sprite) return;
    Value playback = task->get("playbackType"_key);
    if (!playback.isNil()) {
        p.playback = playbackOf(S, playback);
    } else if (task->get("reversed"_key).truthy()) {
        p.playback = Playback::Reversed;
    }
    Value flipped = task->get("flipped"_key);
    p.flip = flipped.isNil() ? std::nullopt : std::optional<bool>(flipped.truthy());
    p.startFrame = static_cast<int>(task->get("startFrame"_key).numberOr(0));
    p.endFrame = static_cast<int>(task->get("endFrame"_key).numberOr(0));
    if (Table* frozen = task->get("frozenFrames"_key).table()) {
        frozen->forEach([&](Value k, Value v) {
            if (k.isNumber() && v.isNumber() && v.number() >= 0)
                p.frozen[static_cast<int>(k.number())] = v.number();
        });
    }
    p.onFinished = task->get("onFinishedCallback"_key);
}

void accessor(State& S, Table* cls, const char* key, vm::Native get, vm::Native set) {
    std::string k(key);
    cls->callStatic("setAccessors", S.str(key), S.fn(k + ".get", std::move(get)),
                    set ? S.fn(k + ".set", std::move(set)) : Value());
}

void getter(State& S, Table* cls, const char* key, vm::Native get) {
    cls->callStatic("setGetter", S.str(key), S.fn(std::string(key) + ".get", std::move(get)));
}

Table* appearancesOf(State& S, Table* self) {
    Table* t = self->rawget("appearances"_key).table();
    if (!t) {
        t = S.newTable();
        self->rawset("appearances"_key, Value(t));
    }
    return t;
}

// The sound operations take the sprite first whether they are called as methods or as statics
// of SpriteExt (`SpriteExt.playSample(nil, "bell")`), so one function serves both.
Values playSample(State& S, Args a) {
    Value sprite = vm::arg(a, 0);
    std::string sound = soundName(S, vm::arg(a, 1));
    if (sound.empty()) return {};
    // A volume given with the sound is heard in the record.
    Value volume = vm::arg(a, 2);
    engineOf(S).record("sound", sound + " " + recordName(sprite) +
                                    (volume.isNumber() ? " volume " + S.toString(volume) : ""));
    return {};
}

Values stopLoop(State& S, Args a) {
    Node* n = nodeOf(vm::arg(a, 0));
    if (!n || n->loopSound.empty()) return {};
    engineOf(S).record("loop stop", n->loopSound + " " + recordName(vm::arg(a, 0)));
    n->loopSound.clear();
    return {};
}

Values loopSample(State& S, Args a) {
    Node* n = nodeOf(vm::arg(a, 0));
    std::string sound = soundName(S, vm::arg(a, 1));
    if (!n || sound.empty()) return {};
    // One loop per sprite: a new loop replaces the one before.
    if (!n->loopSound.empty()) stopLoop(S, a);
    n->loopSound = sound;
    engineOf(S).record("loop start", sound + " " + recordName(vm::arg(a, 0)));
    return {};
}

Values removeClip(State& S, Args a) {
    Node& n = spriteArg(S, a, "removeClipShape");
    if (!n.clipped) return {};
    n.clipped = false;
    engineOf(S).record("clip", recordName(a[0]) + " off");
    return {};
}

// Shows the frame; a running animation goes on from it.
void showFrame(Node& n, int frame) {
    n.frame = frame;
    FrameAnimation& an = n.anim;
    if (!an.running) return;
    double t = 0;
    for (int i = 0, steps = cycleSteps(an); i < steps; ++i) {
        if (stepFrame(an, i) == frame) {
            an.time = t;
            an.holdUntil = 0;
            return;
        }
        t += frameLength(an, stepFrame(an, i));
    }
}

// The frame's running animations and icons to show, in tree order, as the kept list finds them
// (each node it lists is asked once, in its order).
void collectAnimating(Engine& e, std::vector<Node*>& out, std::vector<Table*>& icons) {
    auto has = [&](Table* t, Node& n) {
        if (n.anim.running) out.push_back(&n);
        if (n.overheadPending) icons.push_back(t);
        return n.anim.running || n.overheadPending;
    };
    e.animating.collect(e.root(), has);
}

}  // namespace

std::string recordName(Value node) {
    Node* n = nodeOf(node);
    if (!n || n->name.empty()) return "-";
    return n->name;
}

std::string soundName(State& S, Value sound) {
    if (sound.isString()) return std::string(sound.str());
    Table* t = sound.table();
    if (!t) return "";
    Value inner = t->get("sound"_key);
    if (!inner.isNil()) return soundName(S, inner);
    Value name = t->get("name"_key);
    if (!name.isString()) return "";
    Value section = t->get("section"_key);
    return std::string(name.str()) + (section.isString() ? ":" + std::string(section.str()) : "");
}

Playback playbackOf(State& S, Value v) {
    if (v.isNil()) return Playback::Default;
    std::string_view mode = v.isString() ? v.str() : "";
    if (mode == "Default") return Playback::Default;
    if (mode == "Reversed") return Playback::Reversed;
    if (mode == "Ping pong") return Playback::PingPong;
    S.error("Unknown playback mode '" + S.toString(v) +
            "' (\"Default\", \"Reversed\" or \"Ping pong\")");
}

int frameCountOf(State& S, Table* sprite, std::string_view name) {
    auto positive = [](Value v) { return v.isNumber() && v.number() >= 1; };
    Engine& e = engineOf(S);
    std::string base = textOr(sprite->get("baseAnimation"_key), "");
    Table* all = S.global("animationFrameCounts"_key).table();
    if (name.empty()) {
        std::string image = base.empty() ? textOr(sprite->get("image"_key), "") : base;
        if (auto size = e.images.find(S, imageReference(sprite, image))) return size->frames;
        if (all && !base.empty()) {
            Value v = all->rawget(base);
            if (positive(v)) return static_cast<int>(v.number());
        }
        return kDefaultFrames;
    }
    if (Table* own = sprite->get("animationFrames"_key).table()) {
        Value v = own->rawget(name);
        if (positive(v)) return static_cast<int>(v.number());
    }
    std::string full = base.empty() ? std::string(name) : base + "_" + std::string(name);
    if (all) {
        Value v = all->rawget(full);
        if (positive(v)) return static_cast<int>(v.number());
        v = all->rawget(name);
        if (positive(v)) return static_cast<int>(v.number());
    }
    if (auto size = e.images.find(S, imageReference(sprite, full))) return size->frames;
    return kDefaultFrames;
}

void playFrameAnimation(Engine& e, Table* sprite, const FramePlay& p) {
    Node* n = nodeOf(sprite);
    if (!n) return;
    // The base animation: the sprite's `baseAnimation`, else its image; nothing without either.
    std::string shown = p.name;
    if (shown.empty()) shown = textOr(sprite->get("baseAnimation"_key), "");
    if (shown.empty()) shown = n->image;
    if (shown.empty()) return;
    FrameAnimation& a = n->anim;
    a.name = p.name;
    a.frames = frameCountOf(e.state, sprite, p.name);
    a.first = std::clamp(p.startFrame - 1, 0, a.frames - 1);
    a.last = p.endFrame >= 1 ? std::clamp(p.endFrame - 1, a.first, a.frames - 1) : a.frames - 1;
    a.cycles = p.cycles;
    a.frameTime = p.frameTime > 0 ? p.frameTime : defaultFrameTime(sprite);
    a.time = 0;
    a.holdUntil = 0;
    a.whenFinished = p.whenFinished.empty() ? "default" : p.whenFinished;
    a.playback = p.playback;
    if (p.flip) a.flipped = *p.flip;
    a.duringStory = p.duringStory;
    a.frozen.clear();
    for (auto [frame, ms] : p.frozen) {
        if (frame >= 1 && frame <= a.frames) a.frozen[frame - 1] = ms;
    }
    a.onFinished = p.onFinished;
    a.running = true;
    markActive(sprite, kAnimating);
    a.played = true;
    n->frame = stepFrame(a, 0);
    n->frameCount = a.frames;
    std::string mode = p.playback == Playback::Reversed   ? " reversed"
                       : p.playback == Playback::PingPong ? " ping pong"
                                                          : "";
    e.record("anim",
             recordName(Value(sprite)) + " " + shown + mode + (a.flipped ? " flipped" : ""));
}

void playFrameAnimation(Engine& e, Table* sprite, const std::string& name, int cycles,
                        double frameTime, const std::string& whenFinished) {
    FramePlay p;
    p.name = name;
    p.cycles = cycles;
    p.frameTime = frameTime;
    p.whenFinished = whenFinished;
    playFrameAnimation(e, sprite, p);
}

void playDefault(Engine& e, Table* sprite) {
    std::string name = textOr(sprite->get("defaultAnimation"_key), "");
    FramePlay p;
    p.name = name.empty() ? "idle" : name;
    p.frameTime = defaultFrameTime(sprite);
    p.whenFinished = "stay";
    playFrameAnimation(e, sprite, p);
}

void tickSprites(Engine& e, double ms) {
    // The frame's lists are taken from the engine and handed back, so a nested frame would
    // start lists of its own.
    std::vector<Node*> animating = std::move(e.frameSprites);
    std::vector<Table*> icons = std::move(e.frameIcons);
    animating.clear();
    icons.clear();
    collectAnimating(e, animating, icons);
    // Whether a story runs is asked once, as the frame begins: at the first sprite that holds
    // for stories or before the first finish callback, whichever comes first (nothing before
    // either runs the game layer).
    enum { Unasked, NoStory, Story } story = Unasked;
    auto askStory = [&] {
        if (story == Unasked) story = storyRunning(e) ? Story : NoStory;
    };
    for (Node* n : animating) {
        FrameAnimation& a = n->anim;
        if (!a.running || n->removed) continue;  // stopped by an earlier sprite's callback
        if (!a.duringStory) {
            askStory();
            if (story == Story) continue;  // held on its frame until the story ends
        }
        a.time += ms;
        // Most frames go on showing the frame the last one found.
        if (a.time < a.holdUntil && n->frame == a.held) continue;
        double cycle = cycleLength(a);
        if (a.cycles > 0 && a.time >= cycle * a.cycles) {
            askStory();
            std::string whenFinished = a.whenFinished;
            endCycles(e.state, n->self, *n);
            // The game layer may replace the default animation, so it is asked by name.
            if (whenFinished == "default" && !n->removed && !n->anim.running)
                n->self->call("playDefaultAnimation"_key);
            continue;
        }
        n->frame = frameAt(a, a.time, cycle);
    }
    // Icons made since the last frame come up now.
    for (Table* t : icons)
        showOverhead(e, t);
    e.frameSprites = std::move(animating);
    e.frameIcons = std::move(icons);
}

void registerSpriteOperations(Engine& e, Table* sp) {
    State& S = e.state;

    // playAnimation(name, cycles, frameTime, whenFinished, flip, playDuringStory, playback).
    defineMethod(sp, "playAnimation", [](State& S, Args a) {
        spriteArg(S, a, "playAnimation");
        Value name = vm::arg(a, 1);
        if (!name.isString()) return Values();
        Value cycles = vm::arg(a, 2);
        Value flip = vm::arg(a, 5);
        FramePlay p;
        p.name = std::string(name.str());
        p.cycles = cycles.isNumber() ? static_cast<int>(cycles.number()) : -1;
        p.frameTime = vm::arg(a, 3).numberOr(0);
        p.whenFinished = textOr(vm::arg(a, 4), "default");
        if (!flip.isNil()) p.flip = flip.truthy();
        p.duringStory = !vm::arg(a, 6).isFalse();
        p.playback = playbackOf(S, vm::arg(a, 7));
        applyTaskKeys(S, a[0].table(), p);
        playFrameAnimation(engineOf(S), a[0].table(), p);
        return Values();
    });
    // An image reference gives the sprite its size and frame count, from the engine's image
    // sizes; the sprite's own `width` and `height` fields still win over them.
    accessor(
        S, sp, "image",
        [](State& S, Args a) { return Values(S.str(spriteArg(S, a, "image").image)); },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "image");
            Value v = vm::arg(a, 1);
            if (v.isNumber()) v = S.str(State::numberToString(v.number()));
            if (!v.isNil() && !v.isString()) S.error("'image' must be an image name");
            n.image = v.isString() ? std::string(v.str()) : "";
            if (auto size = engineOf(S).images.find(S, imageReference(a[0].table(), n.image))) {
                n.width = size->width;
                n.height = size->height;
                n.frameCount = size->frames;
            }
            return Values();
        });
    // A frame time of its own: above 0 the sprite runs through its image's frames by itself,
    // endlessly; 0 holds it on the frame it shows.
    accessor(
        S, sp, "frameTime",
        [](State& S, Args a) { return Values(Value(spriteArg(S, a, "frameTime").stripFrameTime)); },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "frameTime");
            Value v = vm::arg(a, 1);
            if (!v.isNil() && !v.isNumber()) S.error("'frameTime' must be a number of ms");
            bool ran = n.stripFrameTime > 0;
            n.stripFrameTime = std::max(0.0, v.numberOr(0));
            if (n.stripFrameTime > 0) {
                runOwnFrames(engineOf(S), a[0].table());
            } else if (ran && n.anim.name.empty() && n.anim.cycles <= 0) {
                n.anim.running = false;
            }
            return Values();
        });
    // The whole frame shown; setting it moves a running strip to that frame, which it goes on
    // from.
    accessor(
        S, sp, "currentFrame",
        [](State& S, Args a) {
            return Values(Value(std::floor(spriteArg(S, a, "currentFrame").frame)));
        },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "currentFrame");
            Value v = vm::arg(a, 1);
            if (!v.isNumber()) S.error("'currentFrame' must be a frame number");
            showFrame(n, static_cast<int>(std::floor(v.number())));
            return Values();
        });
    defineMethod(sp, "playDefaultAnimation", [](State& S, Args a) {
        spriteArg(S, a, "playDefaultAnimation");
        playDefault(engineOf(S), a[0].table());
        return Values();
    });
    // The stand-in has no mood looks: the default animation, recorded with the mood mark.
    defineMethod(sp, "playDefaultAnimationWithMood", [](State& S, Args a) {
        spriteArg(S, a, "playDefaultAnimationWithMood");
        Table* self = a[0].table();
        if (self->get("playDefaultAnimation"_key).isFunction()) {
            self->call("playDefaultAnimation"_key);
        } else {
            playDefault(engineOf(S), self);
        }
        engineOf(S).record("anim", recordName(Value(self)) + " with mood");
        return Values();
    });
    // Fits the running animation's cycles (one cycle when endless) into a duration in ms, or
    // into the duration held by the named field.
    defineMethod(sp, "matchFrameTimeTo", [](State& S, Args a) {
        Node& n = spriteArg(S, a, "matchFrameTimeTo");
        Table* self = a[0].table();
        Value d = vm::arg(a, 1);
        if (d.isString()) {
            d = self->get("calcValue"_key).isFunction() ? self->call("calcValue"_key, d).first()
                                                        : self->get(d.str());
        }
        if (!d.isNumber() || d.number() <= 0 || !n.anim.played) return Values();
        FrameAnimation& an = n.anim;
        // Frozen frames keep their own time; the other frames share what is left.
        double perCycle = d.number() / std::max(1, an.cycles);
        double frozenTime = 0;
        int free = 0;
        for (int i = 0, steps = cycleSteps(an); i < steps; ++i) {
            auto it = an.frozen.find(stepFrame(an, i));
            if (it == an.frozen.end()) {
                ++free;
            } else {
                frozenTime += it->second;
            }
        }
        if (free == 0 || perCycle <= frozenTime) return Values();
        double ft = (perCycle - frozenTime) / free;
        an.time *= ft / an.frameTime;
        an.frameTime = ft;
        an.holdUntil = 0;
        return Values();
    });
    // Ends a counted animation on its end frame, without its end behaviour; its finish callback
    // runs.
    defineMethod(sp, "finishCycleAnimation", [](State& S, Args a) {
        Node& n = spriteArg(S, a, "finishCycleAnimation");
        if (!n.anim.running || n.anim.cycles <= 0) return Values();
        endCycles(S, a[0].table(), n);
        return Values();
    });
    defineMethod(sp, "stopAnimation", [](State& S, Args a) {
        spriteArg(S, a, "stopAnimation").anim.running = false;
        return Values();
    });
    // The strip's last frame, held: a running animation stops there.
    defineMethod(sp, "showLastFrame", [](State& S, Args a) {
        Node& n = spriteArg(S, a, "showLastFrame");
        n.anim.running = false;
        n.frame = std::max(0, n.frameCount - 1);
        return Values();
    });

    getter(S, sp, "currentAnimation", [](State& S, Args a) {
        return Values(S.str(spriteArg(S, a, "currentAnimation").anim.name));
    });
    getter(S, sp, "isAnimating", [](State& S, Args a) {
        return Values(Value(spriteArg(S, a, "isAnimating").anim.running));
    });
    getter(S, sp, "isCyclingAnimation", [](State& S, Args a) {
        const FrameAnimation& an = spriteArg(S, a, "isCyclingAnimation").anim;
        return Values(Value(an.running && an.cycles > 0));
    });
    // Whole cycles still to play (the running one included); -1 while endless.
    getter(S, sp, "cyclesLeft", [](State& S, Args a) {
        const FrameAnimation& an = spriteArg(S, a, "cyclesLeft").anim;
        if (an.cycles <= 0) return Values(Value(an.running ? -1 : 0));
        if (!an.running) return Values(Value(0));
        double done = std::floor(an.time / cycleLength(an));
        return Values(Value(std::max(0.0, an.cycles - done)));
    });
    accessor(
        S, sp, "currentFrameTime",
        [](State& S, Args a) {
            return Values(Value(spriteArg(S, a, "currentFrameTime").anim.frameTime));
        },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "currentFrameTime");
            Value v = vm::arg(a, 1);
            if (!v.isNumber() || v.number() <= 0) S.error("'currentFrameTime' must be above 0");
            n.anim.time *= v.number() / n.anim.frameTime;
            n.anim.frameTime = v.number();
            n.anim.holdUntil = 0;
            return Values();
        });
    // An unset direction (a wrong move without `wrongDirection`) leaves the sprite facing as it
    // was.
    accessor(
        S, sp, "direction",
        [](State& S, Args a) { return Values(S.str(spriteArg(S, a, "direction").direction)); },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "direction");
            Value v = vm::arg(a, 1);
            if (v.isString()) n.direction = std::string(v.str());
            return Values();
        });
    accessor(
        S, sp, "emotion",
        [](State& S, Args a) { return Values(S.str(spriteArg(S, a, "emotion").emotion)); },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "emotion");
            std::string v = textOr(vm::arg(a, 1), "");
            if (v == n.emotion) return Values();
            n.emotion = v;
            engineOf(S).record("emotion", recordName(a[0]) + "=" + v);
            return Values();
        });

    defineMethod(sp, "setAppearance", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Value id = vm::arg(a, 1);
        if (!self || id.isNil()) return Values();
        Value value = vm::arg(a, 2);
        appearancesOf(S, self)->rawset(id, value.isNil() ? Value(true) : value);
        engineOf(S).record("appearance", recordName(a[0]) + " +" + S.toString(id) +
                                             (value.isNil() ? "" : "=" + S.toString(value)));
        return Values();
    });
    defineMethod(sp, "removeAppearance", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Value id = vm::arg(a, 1);
        if (!self || id.isNil()) return Values();
        Table* looks = appearancesOf(S, self);
        if (looks->rawget(id).isNil()) return Values();
        looks->rawset(id, Value());
        engineOf(S).record("appearance", recordName(a[0]) + " -" + S.toString(id));
        return Values();
    });
    defineMethod(sp, "hasAppearance", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        Table* looks = self ? self->rawget("appearances"_key).table() : nullptr;
        return Values(Value(looks && !vm::arg(a, 1).isNil() && looks->rawget(a[1]).truthy()));
    });

    // Clipping: `clipRect` {x, y, width, height} in the parent's space, nil when unclipped;
    // assigning nil or calling removeClipShape shows the whole sprite again.
    accessor(
        S, sp, "clipRect",
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "clipRect");
            if (!n.clipped) return Values();
            return Values(Value(vm::tableOf(
                S, {{"x", n.clipX}, {"y", n.clipY}, {"width", n.clipW}, {"height", n.clipH}})));
        },
        [](State& S, Args a) {
            Node& n = spriteArg(S, a, "clipRect");
            Value v = vm::arg(a, 1);
            if (v.isNil()) return removeClip(S, a);
            Table* r = v.table();
            if (!r) S.error("'clipRect' must be a rectangle with x, y, width and height");
            n.clipX = r->get("x"_key).numberOr(0);
            n.clipY = r->get("y"_key).numberOr(0);
            n.clipW = std::max(0.0, r->get("width"_key).numberOr(0));
            n.clipH = std::max(0.0, r->get("height"_key).numberOr(0));
            n.clipped = true;
            engineOf(S).record("clip", recordName(a[0]) + " " + State::numberToString(n.clipX) +
                                           "," + State::numberToString(n.clipY) + " " +
                                           State::numberToString(n.clipW) + "x" +
                                           State::numberToString(n.clipH));
            return Values();
        });
    defineMethod(sp, "removeClipShape", removeClip);

    defineMethod(sp, "playSample", playSample);
    defineMethod(sp, "loopSample", loopSample);
    defineMethod(sp, "stopLoopSample", stopLoop);

    registerOverheads(e, sp);
}

void runOwnFrames(Engine& e, Table* sprite) {
    Node* n = nodeOf(sprite);
    if (!n || n->stripFrameTime <= 0) return;
    if (n->image.empty() || frameCountOf(e.state, sprite, "") <= 1) return;
    const FrameAnimation& an = n->anim;
    if (an.running && an.name.empty() && an.cycles <= 0 && an.frameTime == n->stripFrameTime)
        return;
    int frame = static_cast<int>(std::floor(n->frame));
    FramePlay p;
    p.frameTime = n->stripFrameTime;
    playFrameAnimation(e, sprite, p);
    showFrame(*n, frame);
}

void sizeFromBaseAnimation(Engine& e, Table* sprite) {
    Node* n = nodeOf(sprite);
    if (!n || !n->image.empty() || n->width > 0 ||
        !engine::derivesFrom(Value(sprite), "Sprite"_key))
        return;
    Value base = sprite->get("baseAnimation"_key);
    if (!base.isString() || base.str().empty()) return;
    if (auto size = e.images.find(e.state, imageReference(sprite, base.str()))) {
        n->width = size->width;
        n->height = size->height;
        n->frameCount = size->frames;
    }
}

void registerLabelMeasure(Engine& e, Table* lb) {
    State& S = e.state;
    // The text shown: `text`, else the registry's text for `textId`, else the key itself. Its
    // size: the label's `textSize`, else its style's in `setups`, else 30.
    auto box = [](State& S, Args a) {
        Node& n = spriteArg(S, a, "a label measure");
        Table* self = a[0].table();
        std::string shown = shownText(S, n.text, n.textId);
        Value size = self->get("textSize"_key);
        if (!size.isNumber()) {
            Table* setups = S.global("setups"_key).table();
            Value style = self->get("style"_key);
            Table* st = setups && style.isString() ? setups->rawget(style.str()).table() : nullptr;
            size = st ? st->get("textSize"_key) : Value();
        }
        return measureText(shown,
                           size.isNumber() && size.number() > 0 ? size.number() : kDefaultTextSize);
    };
    getter(S, lb, "width", [box](State& S, Args a) { return Values(Value(box(S, a).width)); });
    getter(S, lb, "height", [box](State& S, Args a) { return Values(Value(box(S, a).height)); });
}

}  // namespace platform
