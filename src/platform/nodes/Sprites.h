// Sprite operations of the engine stand-in: frame animations, direction and emotion, appearance
// layers and sounds. Everything is recorded, nothing is drawn or played.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nodes/SceneTree.h"
#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Defines the sprite operations and properties on the `Sprite` class.
void registerSpriteOperations(Engine& e, Table* sprite);

// The overhead icon operations (`createOverhead`, `removeOverhead`) on the `Sprite` class.
void registerOverheads(Engine& e, Table* sprite);
// Shows an icon that `createOverhead` made, unless it waits for the story to end.
void showOverhead(Engine& e, Table* icon);

// Advances every running frame animation of the scene tree by `ms`, in tree order.
void tickSprites(Engine& e, double ms);

// What to play: the arguments of `playAnimation` and the frame keys of an animation task.
struct FramePlay {
    std::string name;  // "" plays the sprite's base animation
    int cycles = -1;
    double frameTime = 0;
    std::string whenFinished = "default";
    std::optional<bool> flip;  // unset: the sprite stays as it faces
    bool duringStory = true;
    Playback playback = Playback::Default;
    int startFrame = 0, endFrame = 0;  // counted from 1; 0 or less: the strip's first and last
    std::map<int, double> frozen;      // frame counted from 1 -> ms it shows
    Value onFinished;
};

// Starts a frame animation ("anim": "<sprite> <name>", with the playback when it is not the
// default). Cycles 0 or less run endlessly; a frame time of 0 or less takes the sprite's
// `defaultFrameTime` (100 ms without one) until matchFrameTimeTo fits it.
void playFrameAnimation(Engine& e, Table* sprite, const FramePlay& play);
// The same with the first four arguments of `playAnimation`.
void playFrameAnimation(Engine& e, Table* sprite, const std::string& name, int cycles,
                        double frameTime, const std::string& whenFinished);
// The sprite's `defaultAnimation` ("idle" when empty), endless.
void playDefault(Engine& e, Table* sprite);

// "Default", "Reversed" or "Ping pong"; nil is the default, another value an error.
Playback playbackOf(vm::State& S, Value v);

// Frames of an animation of a sprite: its `animationFrames[name]`, else the global
// `animationFrameCounts` under "<baseAnimation>_<name>" or the bare name, else the image of that
// animation ("<baseAnimation>_<name>" in the sprite's section), else 8. The empty name is the
// base animation itself: the image `baseAnimation` (else `image`), else
// `animationFrameCounts[baseAnimation]`, else 8.
int frameCountOf(vm::State& S, Table* sprite, std::string_view name);

// A sprite whose own `frameTime` is above 0 runs through its image's frames endlessly at that
// pace, from the frame it shows; one set back to 0 holds where it is.
void runOwnFrames(Engine& e, Table* sprite);

// A sprite built with a `baseAnimation` and no `image` takes its size and frame count from the
// base animation's image, as it would from an image.
void sizeFromBaseAnimation(Engine& e, Table* sprite);

// A label's `width` and `height` from its text, measured by the engine's text measure.
void registerLabelMeasure(Engine& e, Table* label);

// The node's name for records, "-" for none.
std::string recordName(Value node);

// A sound argument as a name: a text, a table holding it under `sound`, or a resource reference
// (`name`, with `section` as "name:section").
std::string soundName(vm::State& S, Value sound);

}  // namespace platform
