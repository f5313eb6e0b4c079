#include "platform/nodes/Sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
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
    double t = sprite->get("defaultFrameTime").numberOr(kDefaultFrameTime);
    return t > 0 ? t : kDefaultFrameTime;
}

// Length of one cycle in ms.
double cycleLength(const FrameAnimation& a) {
    return a.frames * a.frameTime;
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
    Table* t = self->rawget("appearances").table();
    if (!t) {
        t = S.newTable();
        self->rawset("appearances", Value(t));
    }
    return t;
}

// The sound operations take the sprite first whether they are called as methods or as statics
// of SpriteExt (`SpriteExt.playSample(nil, "bell")`), so one function serves both.
Values playSample(State& S, Args a) {
    Value sprite = vm::arg(a, 0);
    std::string sound = soundName(S, vm::arg(a, 1));
    if (sound.empty()) return {};
    engineOf(S).record("sound", sound + " " + recordName(sprite));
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

Values removeOverhead(State& S, Args a) {
    spriteArg(S, a, "removeOverhead");
    Table* self = a[0].table();
    Table* node = self->rawget("overhead").table();
    if (!node) return {};
    self->rawset("overhead", Value());
    engineOf(S).removeNode(node);
    engineOf(S).record("overhead", recordName(Value(self)) + " off");
    return {};
}

Values removeClip(State& S, Args a) {
    Node& n = spriteArg(S, a, "removeClipShape");
    if (!n.clipped) return {};
    n.clipped = false;
    engineOf(S).record("clip", recordName(a[0]) + " off");
    return {};
}

void collectAnimating(Table* t, std::vector<Table*>& out) {
    Node* n = nodeOf(t);
    if (!n) return;
    if (n->anim.running) out.push_back(t);
    for (Table* c : n->children)
        collectAnimating(c, out);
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
    Value inner = t->get("sound");
    if (!inner.isNil()) return soundName(S, inner);
    Value name = t->get("name");
    if (!name.isString()) return "";
    Value section = t->get("section");
    return std::string(name.str()) + (section.isString() ? ":" + std::string(section.str()) : "");
}

int frameCountOf(State& S, Table* sprite, std::string_view name) {
    auto positive = [](Value v) { return v.isNumber() && v.number() >= 1; };
    if (Table* own = sprite->get("animationFrames").table()) {
        Value v = own->rawget(name);
        if (positive(v)) return static_cast<int>(v.number());
    }
    if (Table* all = S.global("animationFrameCounts").table()) {
        Value base = sprite->get("baseAnimation");
        if (base.isString()) {
            Value v = all->rawget(std::string(base.str()) + "_" + std::string(name));
            if (positive(v)) return static_cast<int>(v.number());
        }
        Value v = all->rawget(name);
        if (positive(v)) return static_cast<int>(v.number());
    }
    return kDefaultFrames;
}

void playFrameAnimation(Engine& e, Table* sprite, const std::string& name, int cycles,
                        double frameTime, const std::string& whenFinished) {
    Node* n = nodeOf(sprite);
    if (!n || name.empty()) return;
    FrameAnimation& a = n->anim;
    a.name = name;
    a.frames = frameCountOf(e.state, sprite, name);
    a.cycles = cycles;
    a.frameTime = frameTime > 0 ? frameTime : defaultFrameTime(sprite);
    a.time = 0;
    a.whenFinished = whenFinished.empty() ? "default" : whenFinished;
    a.running = true;
    n->frame = 0;
    n->frameCount = a.frames;
    e.record("anim", recordName(Value(sprite)) + " " + name);
}

void playDefault(Engine& e, Table* sprite) {
    std::string name = textOr(sprite->get("defaultAnimation"), "");
    playFrameAnimation(e, sprite, name.empty() ? "idle" : name, -1, defaultFrameTime(sprite),
                       "stay");
}

void tickSprites(Engine& e, double ms) {
    std::vector<Table*> animating;
    collectAnimating(e.root(), animating);
    for (Table* t : animating) {
        Node* n = nodeOf(t);
        FrameAnimation& a = n->anim;
        if (!a.running || n->removed) continue;  // stopped by an earlier sprite's callback
        a.time += ms;
        double cycle = cycleLength(a);
        if (a.cycles > 0 && a.time >= cycle * a.cycles) {
            a.running = false;
            n->frame = a.frames - 1;
            // The game layer may replace the default animation, so it is asked by name.
            if (a.whenFinished == "default") t->call("playDefaultAnimation");
            continue;
        }
        n->frame = static_cast<int>(std::fmod(a.time, cycle) / a.frameTime);
    }
}

void registerSpriteOperations(Engine& e, Table* sp) {
    State& S = e.state;

    defineMethod(sp, "playAnimation", [](State& S, Args a) {
        spriteArg(S, a, "playAnimation");
        Value name = vm::arg(a, 1);
        if (!name.isString() || name.str().empty()) return Values();
        Value cycles = vm::arg(a, 2);
        playFrameAnimation(engineOf(S), a[0].table(), std::string(name.str()),
                           cycles.isNumber() ? static_cast<int>(cycles.number()) : -1,
                           vm::arg(a, 3).numberOr(0), textOr(vm::arg(a, 4), "default"));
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
        if (self->get("playDefaultAnimation").isFunction()) {
            self->call("playDefaultAnimation");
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
            d = self->get("calcValue").isFunction() ? self->call("calcValue", d).first()
                                                    : self->get(d.str());
        }
        if (!d.isNumber() || d.number() <= 0 || n.anim.name.empty()) return Values();
        FrameAnimation& an = n.anim;
        double ft = d.number() / (an.frames * std::max(1, an.cycles));
        an.time *= ft / an.frameTime;
        an.frameTime = ft;
        return Values();
    });
    // Ends a counted animation on its last frame, without its end behaviour.
    defineMethod(sp, "finishCycleAnimation", [](State& S, Args a) {
        Node& n = spriteArg(S, a, "finishCycleAnimation");
        if (!n.anim.running || n.anim.cycles <= 0) return Values();
        n.anim.running = false;
        n.anim.time = cycleLength(n.anim) * n.anim.cycles;
        n.frame = n.anim.frames - 1;
        return Values();
    });
    defineMethod(sp, "stopAnimation", [](State& S, Args a) {
        spriteArg(S, a, "stopAnimation").anim.running = false;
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
        Table* looks = self ? self->rawget("appearances").table() : nullptr;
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
            n.clipX = r->get("x").numberOr(0);
            n.clipY = r->get("y").numberOr(0);
            n.clipW = std::max(0.0, r->get("width").numberOr(0));
            n.clipH = std::max(0.0, r->get("height").numberOr(0));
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

    // One overhead image per sprite, a child node kept in `overhead`; a new one replaces it.
    defineMethod(sp, "removeOverhead", removeOverhead);
    defineMethod(sp, "createOverhead", [](State& S, Args a) {
        spriteArg(S, a, "createOverhead");
        Table* self = a[0].table();
        removeOverhead(S, a);
        Table* desc = vm::tableOf(S, {{"class", "Sprite"}});
        desc->rawset("name", S.str(recordName(Value(self)) + "_overhead"));
        desc->rawset("baseAnimation", vm::arg(a, 1));
        Table* node = engineOf(S).create(desc, self);
        self->rawset("overhead", Value(node));
        engineOf(S).record("overhead", recordName(Value(self)) + " " + S.toString(vm::arg(a, 1)));
        Value sound = vm::arg(a, 2);
        if (!soundName(S, sound).empty()) {
            Value args[] = {Value(self), sound};
            playSample(S, Args(args, 2));
        }
        return Values(Value(node));
    });
}

}  // namespace platform
