// The engine's progression through one shift: the level scripts of its steps loaded one after
// another, each in a fresh state, a story scene until it moves on ("nextLevel"), the gameplay
// level until its shift has closed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/level/Progression.h"

namespace platform {

class ShiftPlay {
  public:
    // The steps of shift `shift` of episode `episode`, as the meta-game data module `metaData`
    // gives them (it defines `episodeLevels`). An episode or shift the data lacks is an error
    // naming both.
    ShiftPlay(Game& game, int episode, int shift, std::string metaData = "script/Progression");

    // Loads the next step's level with `base` (its script, episode and shift filled in) and
    // answers it; null after the last step. The meta-game data runs again in the level's fresh
    // state first, so the level finds its star score and challenge. A step whose level file is
    // missing is an error naming the episode, the shift and the file. Records "progression"
    // "<episode>:<shift> step <i>/<n> <file> story|play", then, before the level loads,
    // "chooser shown|skipped" for a gameplay step and "bar hidden" where the step hides the bar.
    Table* loadNext(LevelSetup base = {});

    // The loaded step has played: a story scene asked for the next level, a gameplay level's
    // shift has closed.
    bool stepOver() const;

    const std::vector<ShiftStep>& steps() const { return steps_; }
    // The step loaded last (from 0), or steps().size() before the first load.
    size_t current() const { return current_; }
    int episode() const { return episode_; }
    int shift() const { return shift_; }

  private:
    Game& game_;
    int episode_, shift_;
    std::string metaData_;
    std::vector<ShiftStep> steps_;
    size_t current_;
    size_t next_ = 0;
};

}  // namespace platform
