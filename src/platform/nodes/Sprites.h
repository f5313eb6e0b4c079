// Sprite operations of the engine stand-in: frame animations, direction and emotion, appearance
// layers and sounds. Everything is recorded, nothing is drawn or played.
#pragma once

#include <string>
#include <string_view>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Defines the sprite operations and properties on the `Sprite` class.
void registerSpriteOperations(Engine& e, Table* sprite);

// Advances every running frame animation of the scene tree by `ms`, in tree order.
void tickSprites(Engine& e, double ms);

// Starts a frame animation ("anim": "<sprite> <name>"). Cycles 0 or less run endlessly; a frame
// time of 0 or less takes the sprite's `defaultFrameTime` (100 ms without one) until
// matchFrameTimeTo fits it.
void playFrameAnimation(Engine& e, Table* sprite, const std::string& name, int cycles,
                        double frameTime, const std::string& whenFinished);
// The sprite's `defaultAnimation` ("idle" when empty), endless.
void playDefault(Engine& e, Table* sprite);

// Frames of an animation of a sprite: its `animationFrames[name]`, else the global
// `animationFrameCounts` under "<baseAnimation>_<name>" or the bare name, else 8.
int frameCountOf(vm::State& S, Table* sprite, std::string_view name);

// The node's name for records, "-" for none.
std::string recordName(Value node);

// A sound argument as a name: a text, a table holding it under `sound`, or a resource reference
// (`name`, with `section` as "name:section").
std::string soundName(vm::State& S, Value sound);

}  // namespace platform
