// The cinematic window: a full-screen window that plays a chained list of steps (objects put in,
// sounds played) with a skip control of its own. Records: "cinematic".
#pragma once

namespace platform {

class Engine;

// Registers `CinematicWindow` (over `GameNode`) and `CinematicObject` (over `Sprite`).
void registerCinematic(Engine& e);

}  // namespace platform
