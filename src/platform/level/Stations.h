// Gesture stations on the engine's side: `SpecialStationTable` over `Table`, which keeps the
// worker who delivered a patient's treatment at the station until the treatment lets her go.
#pragma once

namespace platform {

class Engine;

// Registers `SpecialStationTable` (over `Table`) and its wait task `WaitHeroTask` (over `Task`),
// `Bed` and `FishingBoat` (over `Table`). Runs after the object and task classes.
void registerStationClasses(Engine& e);

}  // namespace platform
