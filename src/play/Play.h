// A shift played from start to end on the simulated clock: the level loaded with the game layer,
// optionally a player (autoplay), a timeline of what happened and a summary.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/ShiftPlay.h"
#include "play/Autoplay.h"

namespace play {

struct PlayOptions {
    std::string level;  // a level script of script/levels/, without the folder
    // Or a shift of the episodes (both from 1): its steps' levels played in order.
    int episode = 0;
    int shift = 0;
    uint64_t seed = 1;
    bool autoplay = false;               // play as a person would; otherwise nobody serves
    bool trace = false;                  // every patient's road in the timeline
    std::vector<std::string> dataRoots;  // where data modules are found; empty: the shipped data
    // The language code whose texts the balloons and floaters show; none: the build's choice
    // (a headless run has neither Steam nor the game client, so the branding's `language`).
    std::optional<std::string> language;
    // Keep the engine's records after they became timeline lines (for a caller that reads them
    // afterwards); by default a played shift drops them, so a long shift keeps no more than a
    // tick's worth.
    bool keepRecords = false;
};

struct Summary {
    int patients = 0;  // patients that came in
    int served = 0;    // patients whose treatment began
    int lost = 0;      // patients that left unserved
    int unpaid = 0;    // served patients that left the queue without paying
    double score = 0;
    int combos = 0;  // checkout chains of two or more payments
    double bestCombo = 0;
    std::optional<double> star1Score;
    bool won = false;
    bool movedOn = false;   // a story scene that ended with "nextLevel", with no shift played
    int steps = 0;          // the steps of the shift played (a shift of the episodes only)
    int stepsPlayed = 0;    // those that played to their end
    std::string stoppedAt;  // the story scene that never moved on, where one stopped the shift
    int64_t simulatedMs = 0;
    double playerMs = 0;  // processor time the autoplayer spent choosing, apart from the game's
};

// A playable level: its script under script/levels, with the game layer and the tuning.
platform::LevelSetup levelSetup(const std::string& level);

class Session {
  public:
    // Loads the level (or the shift's first step); a data error raises vm::ScriptError naming
    // its file and line.
    explicit Session(const PlayOptions& options);

    // Runs the shift to its end (or a safety limit past the shift's length), handing each
    // timeline line to `out` as it happens. A shift of the episodes plays its steps in order,
    // each up to its end: a story scene until it moves on, the gameplay level its shift.
    void run(const std::function<void(const std::string&)>& out);
    Summary summary() const;

    platform::Game& game() { return *game_; }

  private:
    PlayOptions options_;
    std::unique_ptr<platform::Game> game_;
    std::unique_ptr<platform::ShiftPlay> shiftPlay_;
    std::unique_ptr<Autoplayer> player_;
    bool shiftPlayed_ = false;  // a gameplay level of the shift has played
    size_t seen_ = 0;           // records already turned into timeline lines
    std::map<std::string, int> groupSizes_;
    Summary summary_;

    void playStep(const std::function<void(const std::string&)>& out);
    void timeline(const std::function<void(const std::string&)>& out);
    std::string workedAt(const std::string& object);
    bool finished(const std::string& product);  // a product, not a compound in progress
};

// The summary as printed after the timeline.
std::string summaryText(const Summary& s);

}  // namespace play
