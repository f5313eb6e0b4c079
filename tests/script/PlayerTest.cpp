#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/level/Progression.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;
using testsupport::errorOf;

namespace {

// The shipped meta-game data over the progression fixture level: a short shift, the protagonist
// at one source.
struct PlayerAdditions : testsupport::FixtureLevel {
    void load(const std::string& before = "") {
        newGame();
        testsupport::useFixtureData(st(), {VELLAMORE_DATA_DIR});
        if (!before.empty()) run(before);
        loadLevel("script/levels/progression_fixture", {"pills"});
        run("tray = level:getTray(hero)");
    }
    // How long a click on the source keeps the protagonist at work, to the tick (10 ms).
    int64_t workTime(const char* source) {
        double before = num("#tray.products");
        game().clickOn(source);
        for (int64_t t = 0; t < 5000; t += 10) {
            game().advance(10, 10);
            if (num("#tray.products") > before) return t;
        }
        return -1;
    }
    Strings draws(const std::string& list, bool redistribute, int n) {
        Strings out;
        for (int i = 0; i < n; ++i)
            out.push_back(text("math.getRandomItemFromWeightedList(" + list + ", " +
                               (redistribute ? "true" : "false") + ").name"));
        return out;
    }
};

}  // namespace

TEST_F(PlayerAdditions, BoughtShopGroupsChangeTheValuesTheyName) {
    struct Case {
        const char* bought;
        int64_t work;            // ms at the source for the protagonist
        const char* level;       // a level value read through the lookup ...
        const char* levelValue;  // ... and what it reads
    };
    const std::vector<Case> cases = {
        {"", 400, "calcValue('cleanDuration', 3000)", "3000"},
        // Her work takes three quarters of its time.
        {"'shop_room2_quickhands'", 300, "calcValue('cleanDuration', 3000)", "3000"},
        {"'shop_room5_quickhands'", 300, "calcValue('cleanDuration', 3000)", "3000"},
        // The level's own value is replaced; her work stays.
        {"'shop_room1_cleanduration'", 400, "calcValue('cleanDuration', 3000)", "1000"},
        {"'shop_room1_walkspeed'", 400, "calcValue('cleanDuration', 3000)", "3000"},
        {"'shop_room2_extracustomer'", 400, "calcValue('extraCustomer', false)", "true"},
    };
    for (const Case& c : cases) {
        load(std::string("for _, g in ipairs({") + c.bought + "}) do player:addUpgrade(g) end");
        EXPECT_NEAR(static_cast<double>(workTime("pills")), static_cast<double>(c.work), 20)
            << c.bought;
        EXPECT_EQ(text(std::string("level:") + c.level), c.levelValue) << c.bought;
    }
    EXPECT_EQ(num("shopDesc.room2[4].valueMultipliers[1].value"), 0.75);
}

TEST_F(PlayerAdditions, TheLevelsOneStarScoreIsItsStarRow) {
    struct Case {
        int episode, shift;
        double score;
        double star1;
        const char* stars;  // the record at the close, "" for none
        const char* day;
    };
    const std::vector<Case> cases = {
        {1, 9, 442, 295, "1 at 442", "won"},
        {1, 9, 442.5, 295, "2 at 442.5", "won"},
        {1, 9, 294, 295, "0 at 294", "lost"},
        {1, 1, 150, 50, "3 at 150", "won"},
        {6, 8, 888.75, 592.5, "2 at 888.75", "won"},
        {6, 8, 888.5, 592.5, "1 at 888.5", "won"},
        // The epilogue has no row: the level keeps its own score.
        {7, 1, 99, 100, "", "lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.episode) + "/" + std::to_string(c.shift));
        load("player.episode = " + std::to_string(c.episode) +
             " player.shift = " + std::to_string(c.shift));
        EXPECT_EQ(num("level.star1Score"), c.star1);
        run("level.score = " + vm::State::numberToString(c.score));
        game().advance(2500);
        EXPECT_EQ(of("stars"), *c.stars ? Strings{c.stars} : Strings{});
        Strings shift = of("shift");
        EXPECT_NE(std::find(shift.begin(), shift.end(), c.day), shift.end());
    }
}

TEST_F(PlayerAdditions, ALevelPlayedAsItsShiftTakesThatShiftsPlace) {
    load();
    struct Case {
        const char* module;
        std::pair<int, int> place;
    };
    const std::vector<Case> cases = {
        {"script/levels/story_room1_1", {1, 1}},
        {"script/levels/room1_1", {1, 1}},
        {"script/levels/room2_5", {2, 7}},
        {"script/levels/room1_shift", {0, 0}},
        {"script/levels/progression_fixture", {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::shiftOfLevel(st(), c.module), c.place) << c.module;

    // No shift plays the fixture: played as its shift, it stands outside the episodes and keeps
    // its own one-star score, whatever shift the profile was at.
    newGame();
    testsupport::useFixtureData(st(), {VELLAMORE_DATA_DIR});
    run("player.episode = 1 player.shift = 9");
    platform::LevelSetup setup;
    setup.script = "script/levels/progression_fixture";
    setup.asItsShift = true;
    game().loadLevel(setup);
    EXPECT_EQ(num("player.episode"), 0);
    EXPECT_EQ(num("level.star1Score"), 100);
    EXPECT_TRUE(eval("level.challengeManager.challenge").isNil());
}

TEST_F(PlayerAdditions, TheLevelShowsTheChallengeOfItsRoomLevel) {
    load("player.episode = 2 player.shift = 7");  // room2_5
    EXPECT_EQ(text("level.challengeManager.challenge.class"), "CheckoutComboChallenge");
    EXPECT_EQ(num("level.challengeManager.challenge.amount"), 4);
    // The bar as the level is built (the load above clears its records).
    platform::LevelSetup setup;
    setup.script = "script/levels/progression_fixture";
    game().loadLevel(setup);
    EXPECT_EQ(of("challengeBar"), Strings{"EVENT15 event-icon3:events_ui"});

    load("player.episode = 1 player.shift = 3");  // a challenge shift: no level challenge
    EXPECT_TRUE(eval("level.challengeManager.challenge").isNil());
}

namespace {

// The script side of the profile without a level: the engine's player and the math library.
struct PlayerScript : ::testing::Test {
    std::unique_ptr<platform::Game> game = fresh(0);
    vm::State& S() { return game->state(); }

    static std::unique_ptr<platform::Game> fresh(uint64_t seed) {
        auto g = std::make_unique<platform::Game>(platform::EngineOptions{.seed = seed});
        engine::runModule(g->state(), "script/Player");
        return g;
    }
    vm::Value eval(const std::string& expr) { return testsupport::evalStep(S(), expr); }
    std::string text(const std::string& expr) { return S().toString(eval(expr)); }
    std::string error(const std::string& src) {
        return errorOf([&] { testsupport::runScript(S(), src); });
    }
};

constexpr const char* kThree =
    "{ { name = 'a', weight = 1 }, { name = 'b', weight = 2 }, { name = 'c', weight = 3 } }";

}  // namespace

TEST_F(PlayerScript, TheWeightedPickFollowsTheDrawOverTheWeights) {
    // The same seed draws the same number: 1 is the first record, 2 and 3 the second, 4 to 6
    // the third.
    const char* byDraw[] = {"", "a", "b", "b", "c", "c", "c"};
    std::vector<bool> seen(7, false);
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        auto drawer = fresh(seed);
        double draw = testsupport::evalStep(drawer->state(), "math.Random(6)").number();
        game = fresh(seed);
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 6);
        seen[static_cast<size_t>(draw)] = true;
        EXPECT_EQ(text(std::string("math.getRandomItemFromWeightedList(") + kThree + ").name"),
                  byDraw[static_cast<size_t>(draw)])
            << seed;
    }
    for (int d = 1; d <= 6; ++d)
        EXPECT_TRUE(seen[static_cast<size_t>(d)]) << d;
    // A record of weight 0 is never chosen.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(text("math.getRandomItemFromWeightedList({ { name = 'x', weight = 0 }, "
                       "{ name = 'y', weight = 2 } }).name"),
                  "y");
}

TEST_F(PlayerScript, RedistributingSharesTheChosenWeight) {
    EXPECT_EQ(text(std::string("(function() for i = 1, 200 do local l = ") + kThree +
                   " if math.getRandomItemFromWeightedList(l, true).name == 'c' then "
                   "return l[1].weight .. ' ' .. l[2].weight .. ' ' .. l[3].weight end end end)()"),
              "2.5 3.5 0");
    // Without the flag the weights stay.
    EXPECT_EQ(text(std::string("(function() local l = ") + kThree +
                   " math.getRandomItemFromWeightedList(l) "
                   "return l[1].weight .. ' ' .. l[2].weight .. ' ' .. l[3].weight end)()"),
              "1 2 3");
    testsupport::runScript(S(), "one = { { name = 'only', weight = 5 } }");
    EXPECT_EQ(text("math.getRandomItemFromWeightedList(one, true).name"), "only");
    EXPECT_EQ(text("one[1].weight"), "0");
    EXPECT_EQ(error("math.getRandomItemFromWeightedList(one, true)"),
              "selectedWeight = 0 totalWeight = 0");
}

TEST_F(PlayerScript, TheWeightedPicksErrors) {
    EXPECT_EQ(error("math.getRandomItemFromWeightedList({})"),
              "selectedWeight = 0 totalWeight = 0");
    EXPECT_EQ(error("math.getRandomItemFromWeightedList({ { weight = -2 } })"),
              "The range must be >= 0");
    EXPECT_EQ(error("math.getRandomItemFromWeightedList({ { weight = 0.5 } })")
                  .rfind("selectedWeight = 0", 0),
              0u);
    EXPECT_NE(error("math.getRandomItemFromWeightedList({ { weight = 0.5 } })")
                  .find(" totalWeight = 0.5"),
              std::string::npos);
    EXPECT_EQ(error("math.getRandomItemFromWeightedList({ { weight = 1 }, { name = 'x' } })"),
              "getRandomItemFromWeightedList: item 2 has no numeric weight");
}

TEST_F(PlayerScript, MetaDifficultyReadsTheMiddleOfTheDifficultyAxis) {
    testsupport::runScript(S(), "player.metaDifficultyFrac = 0.25");
    struct Case {
        const char* table;
        double value;
    };
    const std::vector<Case> cases = {
        // The first level lands on the absent key 1, halfway between 12.5 and 35.
        {"{ [0] = { [0] = 10, [1] = 20 }, [2] = { [0] = 30, [1] = 50 } }", 23.75},
        // Key 1 exactly.
        {"{ [0] = 1, [1] = { [0] = 100, [1] = 200 }, [2] = 3 }", 125},
        {"7", 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            eval(std::string("player:getMetaDifficultyValue(") + c.table + ")").number(), c.value)
            << c.table;
    EXPECT_EQ(error("player:getMetaDifficultyValue({ easy = 1 })"), "assertion failed!");
    EXPECT_EQ(error("player:getMetaDifficultyValue({})"), "assertion failed!");
    // On the engine's Player, found by the profile's class through its base.
    EXPECT_TRUE(eval("classes.Player.getMetaDifficultyValue ~= nil").truthy());
    EXPECT_TRUE(eval("rawget(classes.PimPlayer, 'getMetaDifficultyValue') == nil").truthy());
}
