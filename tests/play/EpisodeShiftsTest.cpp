// Every shift of the episodes whose levels are shipped, played as the map starts it: its steps in
// order, the autoplayer serving, and the one-star score of its row reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/level/Progression.h"
#include "play/Play.h"

namespace {

struct EpisodeShift {
    int episode, shift;
    std::vector<std::string> files;  // the steps' level modules, in play order
};

// Shown in the test list as "<episode>:<shift>".
void PrintTo(const EpisodeShift& es, std::ostream* os) {
    *os << es.episode << ":" << es.shift;
}

// Takes a module name without its extension, as the progression data gives it, and looks for the
// script file in the data directory.
bool shipped(const std::string& module) {
    return std::filesystem::exists(std::string(VELLAMORE_DATA_DIR) + "/" + module + ".lua");
}

std::vector<EpisodeShift> episodeShifts() {
    platform::Game game;
    engine::runModule(game.state(), "script/Progression");
    std::vector<EpisodeShift> out;
    // Counts up until an episode has no first shift, and within it until a shift has no steps, so
    // a gap in the numbering ends the list there.
    for (int e = 1;; ++e) {
        std::vector<platform::ShiftStep> first = platform::shiftSteps(game.state(), e, 1);
        if (first.empty()) break;
        for (int s = 1;; ++s) {
            std::vector<platform::ShiftStep> steps = platform::shiftSteps(game.state(), e, s);
            if (steps.empty()) break;
            EpisodeShift es{e, s, {}};
            for (const platform::ShiftStep& step : steps)
                es.files.push_back(step.module);
            out.push_back(es);
        }
    }
    return out;
}

// Keeps a shift only if the files of all its steps exist, since a single absent one would stop the
// session partway.
std::vector<EpisodeShift> playableShifts() {
    std::vector<EpisodeShift> out;
    for (const EpisodeShift& es : episodeShifts()) {
        bool all = true;
        for (const std::string& f : es.files)
            all = all && shipped(f);
        if (all) out.push_back(es);
    }
    return out;
}

struct EachEpisodeShift : ::testing::TestWithParam<EpisodeShift> {};

// GoogleTest allows only letters, digits and underscores in these names, so the colon form used
// for printing will not do here.
std::string nameOf(const ::testing::TestParamInfo<EpisodeShift>& info) {
    return "episode" + std::to_string(info.param.episode) + "_shift" +
           std::to_string(info.param.shift);
}

}  // namespace

TEST(EpisodeShifts, EveryLevelTheEpisodesNameIsShipped) {
    std::vector<EpisodeShift> all = episodeShifts();
    // Has to abort the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().episode, 7);
    for (const EpisodeShift& es : all)
        for (const std::string& f : es.files)
            EXPECT_TRUE(shipped(f)) << es.episode << ":" << es.shift << " " << f;
    // Without this, a shift with an absent file would just drop out of the played list unnoticed.
    EXPECT_EQ(playableShifts().size(), all.size());
}

TEST_P(EachEpisodeShift, PlaysItsStepsAndTheAutoplayerReachesTheOneStarScore) {
    const EpisodeShift& es = GetParam();
    play::PlayOptions o;
    o.episode = es.episode;
    o.shift = es.shift;
    // A fixed seed keeps the run repeatable.
    o.seed = 1;
    o.autoplay = true;
    play::Session session(o);
    // The session's output lines are discarded; only the summary counts.
    session.run([](const std::string&) {});
    play::Summary s = session.summary();
    EXPECT_EQ(s.stepsPlayed, s.steps) << "stopped at " << s.stoppedAt;
    EXPECT_GT(s.patients, 0);
    // Must stop here when the row has no score, as the next line dereferences it.
    ASSERT_TRUE(s.star1Score.has_value());
    EXPECT_GE(s.score, *s.star1Score);
    EXPECT_TRUE(s.won);
    // Whole-number division rounds the limit down: with 10 patients, at most 2 may be lost or
    // leave unpaid.
    EXPECT_LE(s.lost + s.unpaid, s.patients / 4) << "lost " << s.lost << ", unpaid " << s.unpaid;
}

// The list is computed while tests are being registered, before any of them runs.
INSTANTIATE_TEST_SUITE_P(Shipped, EachEpisodeShift, ::testing::ValuesIn(playableShifts()), nameOf);
