/*
 * Finds the score thresholds for the player's current episode and shift in the script globals and
 * measures a level against them, once to set its one-star score and once to record its result.
 */
#include "platform/level/StarScores.h"

#include "platform/Engine.h"

namespace platform {

namespace {

Table* rowOfPlayer(vm::State& S) {
    Table* player = S.global("player"_key).table();
    return player ? starRow(S, player->get("episode"), player->get("shift")) : nullptr;
}

}  // namespace

Table* starRow(vm::State& S, Value episode, Value shift) {
    Table* all = S.global("storyStarScores"_key).table();
    if (!all || !episode.isNumber() || !shift.isNumber()) return nullptr;
    Table* rows = all->index(episode).table();
    return rows ? rows->index(shift).table() : nullptr;
}

int starsEarned(Table* row, double score) {
    int stars = 0;
    // Stops at the first threshold that is missing, not a number or not reached: with 100, 200 and
    // 300 a score of 250 gives 2. A null row gives 0.
    for (int64_t n = 1; row && n <= 3; ++n) {
        Value need = row->rawgeti(n);
        if (!need.isNumber() || score < need.number()) break;
        stars = static_cast<int>(n);
    }
    return stars;
}

void applyStarRow(Engine& e, Table* level) {
    if (!level->get("isGamePlayLevel").truthy()) return;
    Table* row = rowOfPlayer(e.state);
    if (row && row->rawgeti(1).isNumber()) level->set("star1Score", row->rawgeti(1));
}

void recordStars(Engine& e, Table* level) {
    if (!level->get("isGamePlayLevel").truthy()) return;
    Table* row = rowOfPlayer(e.state);
    if (!row) return;
    double score = level->get("score").numberOr(0);
    e.record("stars",
             std::to_string(starsEarned(row, score)) + " at " + vm::State::numberToString(score));
}

}  // namespace platform
