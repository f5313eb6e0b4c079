// The engine's star scores: the row of a shift in `storyStarScores` (three scores, one for each
// star), the stars a score earns against it, and the running level's one-star score taken from
// the row of the player's episode and shift.
#pragma once

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;

// The row of that episode and shift, or null when the data holds none.
Table* starRow(vm::State& S, Value episode, Value shift);

// The stars `score` earns: n when it has reached the n-th score of the row (equal counts).
int starsEarned(Table* row, double score);

// For a gameplay level: its `star1Score` becomes the first score of the row of the player's
// `episode` and `shift`; without such a row the level keeps its own.
void applyStarRow(Engine& e, Table* level);

// At the close of a gameplay level with a row: records "stars" with the count its score earned.
void recordStars(Engine& e, Table* level);

}  // namespace platform
