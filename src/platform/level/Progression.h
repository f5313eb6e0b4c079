// The engine's progression over the meta-game data: the steps a shift loads (`episodeLevels`),
// the challenge of the level it plays (`challenges`) and the daily challenges a player's progress
// offers (`dailychallenges`).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vm/State.h"

namespace platform {

using vm::Table;

class Engine;

// One step of a shift as the engine runs it.
struct ShiftStep {
    std::string module;  // "script/levels/<file without extension>"
    bool story = false;
    bool chooser = true;  // the chooser screen is shown before the step's shift
    bool barHidden = false;
};

// The steps of shift `shift` of episode `episode`, in play order; none when the data has no such
// shift.
std::vector<ShiftStep> shiftSteps(vm::State& S, int episode, int shift);

// The episode and shift whose steps play the level module `module` ("script/levels/<file>"),
// the first in play order; {0, 0} when no shift plays it.
std::pair<int, int> shiftOfLevel(vm::State& S, std::string_view module);

// The challenge of the gameplay level that the shift plays: `challenges[r][n]` for a step
// "room<r>_<n>"; none for the challenge and daily-challenge shifts, which are no room levels.
Table* levelChallenge(vm::State& S, int episode, int shift);

// For a gameplay level of the player's `episode` and `shift` that has a challenge: the level's
// `challengeManager` keeps it as `challenge` and its bar shows the description and the icon,
// recorded "challengeBar" "<description> <icon>".
void applyLevelChallenge(Engine& e, Table* level);

// The ids of the daily challenges on offer once the player has completed shift `shift` of
// episode `episode` (the furthest completed): those whose window has opened and not yet closed,
// in list order.
std::vector<std::string> availableDailyChallenges(vm::State& S, int episode, int shift);

}  // namespace platform
