// Particle effects: the engine's `ParticleEffect` node with its lifetime, and the effect child an
// object's `effect` descriptor builds. No particle is drawn; starts, stops and ends are recorded.
#pragma once

#include "vm/State.h"

namespace platform {

using vm::Table;

class Engine;

// Registers `ParticleEffect` (over `Sprite`) and the `startEffect`/`stopEffect` of sprites.
void registerParticleEffect(Engine& e);

// Runs the lifetime of every effect of the scene tree by `ms`.
void tickParticles(Engine& e, double ms);

// After an object's initialiser: an `effect` field holding {effectId = descriptor,
// effectAutoPlay, effectInitialTime} becomes the effect child built from the descriptor (class
// "ParticleEffect" unless it names one), played at once when `effectAutoPlay` is set.
void buildEffectChild(Engine& e, Table* obj);

}  // namespace platform
