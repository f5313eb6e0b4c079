// Story mode of the level: the letterbox bars and the story sound, the story skip button, the
// click-to-continue prompt, the elements put back when a story ends, and the rule that keeps
// clicks away from the room while a story runs. Also the view: the level's view position, the
// world position of a target and a node's `locationByTarget`.
#pragma once

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// Registers the story and view operations on `Level` and `locationByTarget` on `GameNode`.
void registerStory(Engine& e, Table* levelClass);

// True while the running level is in story mode.
bool storyRunning(Engine& e);

// Whether `hit` is one of the story's own controls (the skip button, or a mini-gameplay's skip
// button shown on the level), which take a click before the running tasks do.
bool isStoryControl(Engine& e, Table* hit);

// Whether a click no running task took may reach `hit`: always outside story mode or with the
// level's `inputAlwaysEnabled`; during a story only dialogs and the story's controls get clicks.
// A click kept away is recorded ("input" "blocked <name>").
bool clickPassesStory(Engine& e, Table* hit);

// A target as a point of the level's world (the game layer's space): a point {x, y} (or {x, y}
// as a list), a node (where it stands), or the name of a level sprite. False when it is none.
bool targetToWorld(Engine& e, Value target, double& x, double& y);

}  // namespace platform
