/*
 * Checks what survives when one game loads several levels in a row. Script globals and functions
 * are expected to go with the old level, while the player's data, the clock, the records, the
 * random stream, the data folders and the chosen language carry over. The tests set values through
 * script snippets, load the fixture level again and read the values back from the new state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Texts.h"
#include "support/FixtureLevel.h"

namespace {

// The harness over the profile level, loaded again and again in one game.
struct Loads : testsupport::FixtureLevel {
    void SetUp() override { newGame(platform::EngineOptions{.seed = 7}); }
    void load() { loadLevel("script/levels/profile_fixture"); }
    std::string draws() { return text("math.Random(1000) .. ' ' .. math.Random(1000)"); }
};

}  // namespace

TEST_F(Loads, EachLevelPlaysInAFreshStateSoLoadsInOneGameStayFlat) {
    struct Count {
        size_t tables, functions, strings;
    };
    std::vector<Count> counts;
    for (int i = 0; i < 6; ++i) {
        load();
        // From the second round on, this shows that the global set in the round before did not
        // reach the new state.
        EXPECT_TRUE(eval("leftOver == nil").truthy()) << "load " << i;
        // The global holds both the level and a closure, so a state carried over would keep the
        // whole old level reachable and the counts below would grow.
        run("leftOver = { level = level, again = function() end }");
        game().advance(2000);
        counts.push_back({st().tableCount(), st().functionCount(), st().stringCount()});
    }
    // Each load holds what one load makes; a state that kept its levels would double by now.
    for (const Count& c : counts) {
        // The slack is a twentieth of the first load: with 1000 tables at first, up to 1050 pass.
        EXPECT_LE(c.tables, counts[0].tables + counts[0].tables / 20);
        EXPECT_LE(c.functions, counts[0].functions + counts[0].functions / 20);
        EXPECT_LE(c.strings, counts[0].strings + counts[0].strings / 20);
    }
}

TEST_F(Loads, TheProfileTheClockTheRecordAndTheFoldersOutliveTheLevel) {
    load();
    // The values cover what a copy between states can meet: plain numbers, nested tables, a
    // function, a table that contains itself and a chain of 100001 nested tables.
    run("player.episode = 2; player.miceFound = 0.1 + 0.2; "
        "player:addUpgrade('shop_room1_quickhands'); player:addMemorableMoment('firstNight'); "
        "player:setUpgradeSelection('bedCovers', 'blue'); player.visits = { 3, { 'lobby' } }; "
        "player.onLeave = function() end; player.loop = { }; player.loop.self = player.loop; "
        "local deep = { } for i = 1, 100000 do deep = { deep } end player.deep = deep");
    game().advance(1500);
    int64_t now = game().now();
    std::vector<std::string> before = of("player");
    // The fixture's level is found again: the data folders carried over.
    platform::LevelSetup setup;
    setup.script = "script/levels/profile_fixture";
    game().loadLevel(setup);
    EXPECT_EQ(num("player.episode"), 2);
    // The sum is 0.30000000000000004 as a double, so a copy through rounded text such as 0.3 would
    // fail here.
    EXPECT_EQ(num("player.miceFound"), 0.1 + 0.2);  // kept exactly, not through a text
    EXPECT_TRUE(eval("player:hasUpgrade('shop_room1_quickhands')").truthy());
    EXPECT_TRUE(eval("player:hasMemorableMoment('firstNight')").truthy());
    EXPECT_EQ(text("player:getUpgradeSelection('bedCovers')"), "blue");
    EXPECT_EQ(text("player.visits[1] .. ' ' .. player.visits[2][1]"), "3 lobby");
    EXPECT_TRUE(eval("player.onLeave == nil").truthy());  // functions belong to the old state
    // The reference back to the table itself is dropped, while the table that held it stays.
    EXPECT_TRUE(eval("player.loop.self == nil").truthy());
    // Counts the tables from player.deep inwards. The copy cuts the chain at a fixed depth, so 199
    // of the 100001 tables arrive.
    EXPECT_EQ(num("(function() local n, t = 0, player.deep while t do n, t = n + 1, t[1] end "
                  "return n end)()"),
              199);
    EXPECT_EQ(text("player.className"), "PimPlayer");
    EXPECT_GE(game().now(), now);
    std::vector<std::string> after = of("player");
    // This must hold before the next check, which would otherwise form an iterator past the end of
    // the shorter list.
    ASSERT_GE(after.size(), before.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + before.size()), before);
}

TEST_F(Loads, TheRandomStreamGoesOnAcrossLoadsAndTheSameSeedPlaysTheSameGame) {
    auto play = [&] {
        // Starts a new game with the same seed, so both plays begin from the same point of the
        // stream.
        SetUp();
        load();
        std::string first = draws();
        game().advance(1000);
        load();
        return std::vector<std::string>{first, draws()};
    };
    std::vector<std::string> one = play(), two = play();
    EXPECT_EQ(one, two);
    EXPECT_NE(one[0], one[1]);  // the second level does not start the stream from its seed again
}

TEST_F(Loads, LeavingWithoutALevelKeepsTheStateAsPrepared) {
    run("prepared = true");
    // No level has been loaded yet, so the state and its globals stay, and the first load plays in
    // that same state. The second leave ends a real level and so discards them.
    game().leaveLevel();
    EXPECT_TRUE(eval("prepared").truthy());
    load();
    EXPECT_TRUE(eval("prepared").truthy());
    game().leaveLevel();
    EXPECT_TRUE(eval("prepared == nil and level == nil").truthy());
    EXPECT_EQ(game().level(), nullptr);
}

TEST_F(Loads, TheChosenLanguageStaysForTheNextLevel) {
    load();
    platform::loadTexts(st(), "de.lproj");
    std::string ok = text("texts.BUTTON_OK"), title = text("texts.TITLE_room1");
    // An empty title would let the comparison after the reload pass without proving anything.
    ASSERT_FALSE(title.empty());
    load();
    EXPECT_EQ(text("texts.BUTTON_OK"), ok);
    EXPECT_EQ(text("WM.getText('TITLE_room1')"), title);
}
