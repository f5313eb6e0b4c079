/*
 * Runs the progression script in a game's state, then asks the engine's native queries what a
 * given episode and shift hold: the levels to load, the daily challenges on offer and the level's
 * own challenge. The script has to run first, since the queries work on the data it leaves in the
 * state. Steps are flattened to short strings so that a whole shift can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/level/Progression.h"
#include "support/Script.h"

using Strings = std::vector<std::string>;

namespace {

// The engine's progression over the shipped meta-game data.
struct ProgressionRun : ::testing::Test {
    // Must stay declared before S, which binds to this game's state when the fixture is built.
    platform::Game game;
    vm::State& S = game.state();

    void SetUp() override { engine::runModule(S, "script/Progression"); }
    // Each step as "<module> story|play chooser|- bar|-".
    Strings steps(int episode, int shift) {
        Strings out;
        for (const platform::ShiftStep& s : platform::shiftSteps(S, episode, shift)) {
            out.push_back(s.module + (s.story ? " story" : " play") +
                          (s.chooser ? " chooser" : " -") + (s.barHidden ? " -" : " bar"));
        }
        return out;
    }
};

}  // namespace

TEST_F(ProgressionRun, AShiftLoadsItsStepsInOrder) {
    struct Case {
        int episode, shift;
        Strings steps;
    };
    // The last two rows ask for a shift and an episode that have nothing to load: the answer is an
    // empty list, not an error.
    const std::vector<Case> cases = {
        {1,
         1,
         {"script/levels/intro_scene_1 story - -", "script/levels/hospital_lobby_1 story - -",
          "script/levels/story_room1_1 story - -", "script/levels/room1_1 play - bar"}},
        {2, 7, {"script/levels/room2_5 play chooser bar", "script/levels/room2_story3 story - -"}},
        {1, 16, {"script/levels/room1_dailychallenge1 play chooser bar"}},
        {3, 1, {"script/levels/room3_1 play - bar"}},
        {4, 1, {"script/levels/hospital_lobby_3 story - -", "script/levels/room4_1 play - bar"}},
        {5,
         15,
         {"script/levels/hospital_lobby_5 story - -", "script/levels/room5_10 play chooser bar",
          "script/levels/outro_scene_1 story - -", "script/levels/hospital_lobby_7 story - -"}},
        {7, 1, {"script/levels/room1_11 play - bar"}},
        {1, 28, {}},
        {8, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steps(c.episode, c.shift), c.steps) << c.episode << "/" << c.shift;
}

TEST_F(ProgressionRun, EpisodesLoadWhileTheirLevelsAreStillToBeWritten) {
    // Episodes naming a lobby scene nobody has written: the data is read and checked all the
    // same.
    platform::Game other;
    // This needs a game of its own, because the data roots must be set before the script runs and
    // the fixture's game has already run it.
    engine::setDataRoots(other.state(), {std::string(VELLAMORE_FIXTURES) + "/unwritten"});
    engine::runModule(other.state(), "script/Progression");
    // Establishes that the scene's file really is absent: called with false, loadfile returns nil
    // for it instead of failing.
    EXPECT_TRUE(testsupport::runScript(
                    other.state(), "return WM.loadfile('script/levels/hospital_lobby_9', false)")
                    .isNil());
    EXPECT_EQ(platform::shiftSteps(other.state(), 2, 1).front().module,
              "script/levels/hospital_lobby_9");
    EXPECT_EQ(testsupport::runScript(other.state(), "return #episodeLevels").number(), 7);
}

TEST_F(ProgressionRun, DailyChallengesFollowTheirWindows) {
    auto offered = [&](int episode, int shift) {
        return platform::availableDailyChallenges(S, episode, shift);
    };
    // Both edges of the window are probed: in episode 7 nothing is offered at shift 3, three
    // challenges at shift 4, five at shift 7 and nothing again at shift 15.
    EXPECT_EQ(offered(7, 3), Strings{});
    EXPECT_EQ(offered(7, 4), (Strings{"dc01", "dc02", "dc03"}));
    EXPECT_EQ(offered(7, 7), (Strings{"dc01", "dc02", "dc03", "dc04", "dc05"}));
    EXPECT_EQ(offered(7, 15), Strings{});
    // The later rooms' challenges open with their room's fifteenth shift.
    EXPECT_EQ(offered(1, 14), Strings{});
    Strings afterRoom1 = offered(1, 15);
    EXPECT_EQ(afterRoom1, (Strings{"dc06", "dc07", "dc08", "dc09", "dc10", "dc11", "dc12"}));
    Strings afterRoom2 = offered(2, 15);
    EXPECT_EQ(afterRoom2.front(), "dc13");
    EXPECT_EQ(afterRoom2.size(), 5u);
    EXPECT_EQ(offered(6, 15), (Strings{"dc33", "dc34", "dc35", "dc36"}));
}

TEST_F(ProgressionRun, AShiftsChallengeIsItsRoomLevels) {
    struct Case {
        int episode, shift;
        const char* description;  // "" for none
    };
    const std::vector<Case> cases = {
        {1, 1, "EVENT1"},                 // room1_1
        {1, 3, ""},                       // a challenge shift
        {1, 4, "EVENT3"},                 // room1_3
        {2, 7, "EVENT15"},                // room2_5, before its story scene
        {6, 15, "EVENT60"}, {1, 16, ""},  // a daily challenge
        {7, 1, ""},                       // room1_11: room 1 has ten levels
    };
    for (const Case& c : cases) {
        // A level without a challenge comes back as a null pointer, which is turned into the
        // table's empty string so that one comparison serves both outcomes.
        vm::Table* ch = platform::levelChallenge(S, c.episode, c.shift);
        EXPECT_EQ(ch ? std::string(ch->get("description").str()) : "", c.description)
            << c.episode << "/" << c.shift;
    }
}
