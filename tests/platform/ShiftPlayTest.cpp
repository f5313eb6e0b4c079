#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/ShiftPlay.h"
#include "platform/level/Level.h"
#include "platform/services/Texts.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The engine's progression over the fixtures' two short episodes.
struct ShiftProgression : ::testing::Test {
    platform::Game game;

    ShiftProgression() { testsupport::useFixtureData(game.state(), {VELLAMORE_DATA_DIR}); }

    platform::ShiftPlay start(int episode, int shift) {
        return platform::ShiftPlay(game, episode, shift, "script/episodes_fixture");
    }
    // Every step loaded and played to its end, as far as each one goes in `ms`.
    void playThrough(platform::ShiftPlay& play, int64_t ms = 20000) {
        while (play.loadNext()) {
            for (int64_t t = 0; t < ms && !play.stepOver(); t += 100)
                game.advance(100);
            ASSERT_TRUE(play.stepOver()) << "step " << play.current() + 1;
        }
    }
};

}  // namespace

TEST_F(ShiftProgression, AShiftPlaysItsStepsInOrderWithTheirFlags) {
    struct Case {
        int episode, shift;
        Strings progression;
    };
    const std::vector<Case> cases = {
        {1,
         1,
         {"1:1 step 1/3 ward_arrival story", "bar hidden", "1:1 step 2/3 ward_arrival story",
          "bar hidden", "1:1 step 3/3 short_shift play", "chooser skipped"}},
        {1,
         2,
         {"1:2 step 1/2 short_shift play", "chooser shown", "1:2 step 2/2 ward_arrival story",
          "bar hidden"}},
    };
    for (const Case& c : cases) {
        platform::ShiftPlay play = start(c.episode, c.shift);
        game.dropRecords();
        playThrough(play);
        EXPECT_EQ(game.recordsOf("progression"), c.progression) << c.episode << ":" << c.shift;
        // The shift's gameplay level closed; the player stood at its shift.
        Strings shift = game.recordsOf("shift");
        EXPECT_FALSE(shift.empty()) << c.episode << ":" << c.shift;
        EXPECT_EQ(play.current() + 1, play.steps().size());
        EXPECT_FALSE(play.loadNext());
    }
}

TEST_F(ShiftProgression, TheGameplayLevelPlaysAsTheShiftOfTheEpisode) {
    platform::ShiftPlay play = start(1, 2);
    vm::Table* level = play.loadNext();
    ASSERT_TRUE(level);
    vm::Table* player = game.state().global("player").table();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->get("episode").numberOr(0), 1);
    EXPECT_EQ(player->get("shift").numberOr(0), 2);
    // The story scene after it waits for the shift to close.
    EXPECT_FALSE(play.stepOver());
}

TEST_F(ShiftProgression, AMissingLevelFileOrShiftIsNamed) {
    EXPECT_EQ(testsupport::errorOf([&] {
                  platform::ShiftPlay play = start(2, 1);
                  play.loadNext();
              }),
              "Episode 2, shift 1: the level file script/levels/ward_nowhere.lua does not exist");
    EXPECT_EQ(testsupport::errorOf([&] { start(2, 2); }), "Episode 2 has no shift 2");
    EXPECT_EQ(testsupport::errorOf([&] { start(3, 1); }), "Episode 3 has no shift 1");
}

// The game's own first shift on the shipped data, played as a player would: each balloon clicked
// away, each present of the intro clicked once it is the one asked for.
TEST(FirstShift, PlaysFromTheIntroToTheTutorialQuestion) {
    platform::Game game;
    engine::setDataRoots(game.state(), {});
    platform::loadTexts(game.state(), "en.lproj");
    platform::ShiftPlay play(game, 1, 1);
    game.dropRecords();
    auto level = [&] { return game.level(); };
    auto question = [&] {
        vm::Table* tovin = level()->call("getCharacter", "tovin").first().table();
        return tovin && tovin->call("findMessageDialog", "TUTORIAL1").first().isTable();
    };
    platform::LevelSetup withTuning;
    withTuning.tuning = true;
    bool asked = false;
    while (!asked && play.loadNext(withTuning)) {
        for (int64_t t = 0; t < 180000 && !play.stepOver(); t += 250) {
            if ((asked = question())) break;
            game.advance(250);
            vm::Value present = level()->get("currentFetchObject");
            vm::Table* obj =
                present.isString() ? level()->call("getObject", present).first().table() : nullptr;
            if (obj && obj->get("Clickable").truthy()) {
                game.clickOn(present.str());
            } else {
                game.click(5, 5);
            }
        }
        ASSERT_TRUE(asked || play.stepOver()) << "step " << play.current() + 1;
    }
    ASSERT_TRUE(asked);
    EXPECT_EQ(game.recordsOf("progression"),
              (Strings{"1:1 step 1/4 intro_scene_1 story", "bar hidden",
                       "1:1 step 2/4 hospital_lobby_1 story", "bar hidden",
                       "1:1 step 3/4 story_room1_1 story", "bar hidden",
                       "1:1 step 4/4 room1_1 play", "chooser skipped"}));
    Strings cutscenes = game.recordsOf("cutscene");
    EXPECT_EQ(cutscenes.back(), "preTutorial");
    // The intro's five pick-ups, each taken in its turn.
    for (const char* take : {"TakeFetch1", "TakeFetch2", "TakeFetch3", "TakeFetch4", "TakeFetch5"})
        EXPECT_EQ(std::count(cutscenes.begin(), cutscenes.end(), take), 1) << take;
    Strings shown = game.recordsOf("shown");
    EXPECT_EQ(shown.back(), "tovin: " + game.state().toString(testsupport::runScript(
                                            game.state(), "return texts.TUTORIAL1")));
    // Asked, not yet answered: the tutorial waits and the shift has not begun.
    EXPECT_FALSE(level()->get("tutorialActive").truthy());
    EXPECT_EQ(platform::shiftPhase(level()), platform::ShiftPhase::Waiting);
}
