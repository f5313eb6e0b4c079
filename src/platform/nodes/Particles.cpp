#include "platform/nodes/Particles.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Value;
using vm::Values;

// An effect without a `duration` emits for this long.
constexpr double kDefaultDuration = 1000;

// The run of one effect. It plays from `play` (or `start`) until its emission ends: after
// `duration` ms (never with `loop`), or when the emitter is switched off; the particles in
// flight then die out and the effect has ended. An effect that is never played ends once it has
// waited `maxIdleTime` ms, unless told never to.
struct ParticleState : vm::NativeObject {
    bool initialised = false;  // the initialiser has run; a `play` before that waits for it
    bool playPending = false;
    bool playing = false;
    bool emitterEnabled = true;
    bool ended = false;
    bool neverIdle = false;
    double time = 0;         // ms of the run, at the effect's own speed
    double idle = 0;         // ms waited before a first play
    double initialTime = 0;  // given before the run starts
};

ParticleState* stateOf(Table* t) {
    Table* holder = t ? t->rawget("__particleState"_key).table() : nullptr;
    return holder ? holder->nativeAs<ParticleState>() : nullptr;
}

ParticleState& effectArg(State& S, Args a, const char* op) {
    ParticleState* st = stateOf(vm::arg(a, 0).table());
    if (!st) S.error(std::string(op) + " must be called on a particle effect");
    return *st;
}

std::string effectName(Table* t) {
    std::string name = recordName(Value(t));
    if (name != "-") return name;
    Value emitter = t->get("emitter"_key);
    return emitter.isString() ? std::string(emitter.str()) : name;
}

void end(Engine& e, Table* t, ParticleState& st) {
    st.playing = false;
    st.ended = true;
    e.record("effect", effectName(t) + " end");
    if (t->get("removeWhenFinished"_key).truthy()) e.removeNode(t);
}

// Runs a playing effect on by `ms` of its own time.
void run(Engine& e, Table* t, ParticleState& st, double ms) {
    if (!st.playing) return;
    if (!st.emitterEnabled) {
        end(e, t, st);
        return;
    }
    st.time += ms;
    double duration = t->get("duration"_key).numberOr(kDefaultDuration);
    if (!t->get("loop"_key).truthy() && st.time >= duration) end(e, t, st);
}

void play(Engine& e, Table* t, ParticleState& st) {
    if (nodeOf(t)->removed) return;
    st.playing = true;
    st.emitterEnabled = true;
    st.ended = false;
    st.time = 0;
    e.record("effect", effectName(t) + " start");
    double initial = st.initialTime;
    st.initialTime = 0;
    if (initial > 0) run(e, t, st, initial);
}

void stop(Engine& e, Table* t, ParticleState& st) {
    if (!st.playing || !st.emitterEnabled) return;
    st.emitterEnabled = false;
    e.record("effect", effectName(t) + " stop");
}

double speedOf(Table* t) {
    double s = t->get("speedMultiplier"_key).numberOr(1);
    return s > 0 ? s : 1;
}

void tickOne(Engine& e, Table* t, ParticleState& st, double ms) {
    if (st.playing) {
        run(e, t, st, ms * speedOf(t));
        return;
    }
    if (st.ended || st.neverIdle) return;
    Value maxIdle = t->get("maxIdleTime"_key);
    if (!maxIdle.isNumber()) return;
    st.idle += ms;
    if (st.idle >= maxIdle.number()) end(e, t, st);
}

}  // namespace

void registerParticleEffect(Engine& e) {
    State& S = e.state;
    Table* pe = registerEngineClass(e, "ParticleEffect", "Sprite");
    // The state comes first, so that the descriptor's `play` finds it; the play waits for the
    // whole descriptor (its name, duration and loop) to be copied.
    defineMethod(pe, "init", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!nodeOf(self)) S.error("a particle effect must be an engine node");
        Table* holder = S.newTable();
        holder->setNative(std::make_unique<ParticleState>());
        self->rawset("__particleState"_key, Value(holder));
        markActive(self, kEmitting);
        S.call(engine::getClass(S, "Sprite"_key)->get("init"_key), {Value(self), vm::arg(a, 1)});
        ParticleState& st = *stateOf(self);
        st.initialised = true;
        if (st.playPending) {
            st.playPending = false;
            play(engineOf(S), self, st);
        }
        return Values();
    });
    Value playFn = S.fn("ParticleEffect.play", [](State& S, Args a) {
        play(engineOf(S), a[0].table(), effectArg(S, a, "play"));
        return Values();
    });
    // `play` and `start` are the operation, and also the descriptor keys that play the effect
    // at once; `play = false` leaves it waiting.
    for (const char* key : {"play", "start"}) {
        std::string k(key);
        pe->callStatic("setAccessors", S.str(key),
                       S.fn(k + ".get", [playFn](State&, Args) { return Values(playFn); }),
                       S.fn(k + ".set", [k](State& S, Args a) {
                           ParticleState& st = effectArg(S, a, k.c_str());
                           if (!vm::arg(a, 1).truthy()) return Values();
                           if (st.initialised) {
                               play(engineOf(S), a[0].table(), st);
                           } else {
                               st.playPending = true;
                           }
                           return Values();
                       }));
    }
    defineMethod(pe, "stop", [](State& S, Args a) {
        stop(engineOf(S), a[0].table(), effectArg(S, a, "stop"));
        return Values();
    });
    // False stops new particles: those in flight die out and the effect ends.
    pe->callStatic("setAccessors", S.str("emitterEnabled"),
                   S.fn("emitterEnabled.get",
                        [](State& S, Args a) {
                            return Values(Value(effectArg(S, a, "emitterEnabled").emitterEnabled));
                        }),
                   S.fn("emitterEnabled.set", [](State& S, Args a) {
                       ParticleState& st = effectArg(S, a, "emitterEnabled");
                       if (vm::arg(a, 1).truthy()) {
                           st.emitterEnabled = true;
                       } else {
                           stop(engineOf(S), a[0].table(), st);
                           st.emitterEnabled = false;
                       }
                       return Values();
                   }));
    pe->callStatic("setGetter", S.str("isPlaying"), S.fn("isPlaying.get", [](State& S, Args a) {
        ParticleState& st = effectArg(S, a, "isPlaying");
        return Values(Value(st.playing && !nodeOf(a[0])->removed));
    }));
    // Runs the effect on at once, as if it had played that long; before it plays, it starts
    // that far in.
    defineMethod(pe, "addInitialTime", [](State& S, Args a) {
        ParticleState& st = effectArg(S, a, "addInitialTime");
        double ms = std::max(0.0, vm::arg(a, 1).numberOr(0));
        if (st.playing) {
            run(engineOf(S), a[0].table(), st, ms);
        } else {
            st.initialTime += ms;
        }
        return Values();
    });
    defineMethod(pe, "neverMaxIdleTime", [](State& S, Args a) {
        effectArg(S, a, "neverMaxIdleTime").neverIdle = true;
        return Values();
    });

    // A sprite's own effect, built from its `effect` descriptor.
    Table* sp = engine::getClass(S, "Sprite"_key);
    auto effectOf = [](Table* self) -> Table* {
        Table* fx = self ? self->get("effect"_key).table() : nullptr;
        return stateOf(fx) ? fx : nullptr;
    };
    defineMethod(sp, "startEffect", [effectOf](State& S, Args a) {
        if (Table* fx = effectOf(vm::arg(a, 0).table())) play(engineOf(S), fx, *stateOf(fx));
        return Values();
    });
    defineMethod(sp, "stopEffect", [effectOf](State& S, Args a) {
        if (Table* fx = effectOf(vm::arg(a, 0).table())) stop(engineOf(S), fx, *stateOf(fx));
        return Values();
    });
}

void tickParticles(Engine& e, double ms) {
    std::vector<Table*> effects = std::move(e.frameEffects);
    auto has = [](Table* t, Node&) { return stateOf(t) != nullptr; };
    const std::vector<Table*>& listed = e.emitting.collect(e.root(), has);
    effects.assign(listed.begin(), listed.end());
    for (Table* t : effects) {
        ParticleState* st = stateOf(t);
        if (!nodeOf(t)->removed) tickOne(e, t, *st, ms);
    }
    e.frameEffects = std::move(effects);
}

void buildEffectChild(Engine& e, Table* obj) {
    State& S = e.state;
    Table* desc = obj->get("effect"_key).table();
    if (!desc || nodeOf(desc)) return;
    Table* fx = desc->get("effectId"_key).table();
    if (!fx) return;
    Table* copy = engine::copy(S, Value(fx));
    if (copy->rawget("class"_key).isNil()) copy->rawset("class"_key, S.str("ParticleEffect"));
    Table* node = e.create(copy, obj);
    obj->set("effect"_key, Value(node));
    ParticleState* st = stateOf(node);
    if (!st || !desc->get("effectAutoPlay"_key).truthy()) return;
    if (!st->playing) play(e, node, *st);
    if (double initial = desc->get("effectInitialTime"_key).numberOr(0); initial > 0)
        node->call("addInitialTime"_key, Value(initial));
}

}  // namespace platform
