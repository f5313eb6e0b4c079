// The engine's minigame container, the dialog `Minigame` (over `Dialog`) that holds one
// treatment game, and the level's prompts for a story's mini-gameplay.
#pragma once

namespace platform {

class Engine;

// `Minigame` keeps the `gameDesc` and `timed` it was opened with; the game's play is the
// engine's. `endGame(won)` ends the game: the task waiting on it is told (`finishTask` true) and
// the dialog closes after the game description's `closeDelayWon` or `closeDelayLost` ms.
// The games call `onTutorialFinished()`, `incMinigameScore(points)` (onto `score`) and
// `showResidentMessage(textId, n, answer, pos)` on it. The engine's `Yoga` game class (over
// `Sprite`) is registered here too. Records "minigame". On `Level`:
// `setSkipButtonMinigame(cutscene)` shows a skip button that plays that cutscene when pressed,
// `hideSkipButtonMinigame()`; `showClickToContinueMinigame(ms, textId)` shows the mini-gameplay's
// continue prompt after the delay, `hideClickToContinueMinigame()`. Records "prompt".
// `OnTutorialAccepted(answer)` and `OnTutorialComplete()` record "tutorial" "accepted <answer>"
// and "complete".
void registerMinigame(Engine& e);

}  // namespace platform
