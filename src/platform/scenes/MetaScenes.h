// The engine's scene classes of the meta-game: the map, the trophy room, the shop, the splash,
// the loading screen and the fail scene, and the moment that a cutscene shows.
#pragma once

namespace platform {

class Engine;

// Registers `MapScene`, `TrophyScene`, `ShopScene`, `SplashScene`, `LoadingScene` and
// `FailScene` (over `PimScene`) and `Moment` (over `Sprite`). Runs after the scene manager.
void registerMetaScenes(Engine& e);

}  // namespace platform
