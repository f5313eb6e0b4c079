// Gesture stations on the engine's side: `SpecialStationTable` over `Table`, which keeps the
// worker who delivered a patient's treatment at the station until the treatment lets her go.
#pragma once

namespace platform {

class Engine;

// Registers `SpecialStationTable` and `CrimeSceneMarker` (over `Table`, the same engine part) and
// their wait task `WaitHeroTask` (over `Task`), `SpecialStationWait` (over `Object`), `Bed` and
// `FishingBoat` (over `Table`). Runs after the object and task classes.
void registerStationClasses(Engine& e);

// Registers `FerrisWheel` (over `Object`): `r`, `rSpeed`, `rTarget`, `wheelState`, its carts,
// `stopAtNearest` and `updateCartPositions`.
void registerFerrisWheel(Engine& e);

}  // namespace platform
