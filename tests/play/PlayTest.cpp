#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/Play.h"
#include "support/Errors.h"
#include "support/Script.h"

using testsupport::errorOf;

namespace {

struct Played {
    std::vector<std::string> timeline;
    play::Summary summary;
};

Played playShipped(uint64_t seed, bool autoplay, bool trace = false) {
    play::PlayOptions o;
    o.level = "room1_shift";
    o.seed = seed;
    o.autoplay = autoplay;
    o.trace = trace;
    play::Session session(o);
    Played p;
    session.run([&](const std::string& line) { p.timeline.push_back(line); });
    p.summary = session.summary();
    return p;
}

}  // namespace

TEST(Play, TheAutoplayerServesTheShippedShiftAndReachesOneStar) {
    Played p = playShipped(1, true);
    const play::Summary& s = p.summary;
    EXPECT_EQ(s.patients, 20);
    EXPECT_GE(s.served, 16);
    EXPECT_LE(s.lost + s.unpaid, 4);
    ASSERT_TRUE(s.star1Score.has_value());
    EXPECT_GE(s.score, *s.star1Score);
    EXPECT_TRUE(s.won);
    EXPECT_GT(s.combos, 0);
    EXPECT_EQ(p.timeline.back(), "04:00.0  shift end");
}

TEST(Play, UnattendedEveryPatientLeavesUnserved) {
    play::Summary s = playShipped(1, false).summary;
    EXPECT_EQ(s.patients, 20);
    EXPECT_EQ(s.served, 0);
    EXPECT_EQ(s.lost, 20);
    EXPECT_EQ(s.score, 0);
    EXPECT_FALSE(s.won);
}

TEST(Play, TheSameSeedGivesTheSameRun) {
    Played a = playShipped(3, true, true), b = playShipped(3, true, true);
    EXPECT_EQ(a.timeline, b.timeline);
    EXPECT_NE(a.timeline, playShipped(4, true, true).timeline);
    // The trace shows every patient's road; the plain timeline only its milestones.
    EXPECT_GT(a.timeline.size(), playShipped(3, true).timeline.size());
}

TEST(Play, DataErrorsNameTheFileAndLine) {
    auto errorFor = [](const std::string& level) {
        play::PlayOptions o;
        o.level = level;
        o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data", VELLAMORE_DATA_DIR};
        return errorOf([&] { play::Session session(o); });
    };
    EXPECT_NE(errorFor("play_broken_room").find("script/rooms/broken.lua:line 3"),
              std::string::npos)
        << errorFor("play_broken_room");
    EXPECT_NE(errorFor("play_broken_script").find("script/levels/play_broken_script.lua:3:"),
              std::string::npos)
        << errorFor("play_broken_script");
}

TEST(Play, TheLevelsStartMoodItsUpgradesAndItsDoorReachTheGroupsItSpawns) {
    struct Case {
        const char* bought;  // a shop group the player has bought, as script text
        double hearts;
    };
    for (Case c :
         {Case{"", 3},
          Case{"{ upgradeGroup = 'shop_calm', values = { { id = 'startMood', value = 4 } } }",
               4}}) {
        SCOPED_TRACE(c.bought);
        play::PlayOptions o;
        o.level = "room1_calm";
        o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data", VELLAMORE_DATA_DIR};
        play::Session session(o);
        platform::Game& game = session.game();
        if (*c.bought)
            testsupport::runScript(game.state(),
                                   std::string("player:addUpgrade(") + c.bought + ")");
        game.advance(2100, 16);
        vm::State& S = game.state();
        vm::Table* groups = S.global("level").table()->get("customerGroups").table();
        ASSERT_EQ(groups->length(), 2u);
        for (int64_t i = 1; i <= 2; ++i) {
            vm::Table* g = groups->rawgeti(i).table();
            EXPECT_EQ(g->get("startMood").number(), c.hearts) << i;
            EXPECT_EQ(g->get("mood").number(), c.hearts) << i;
            // They came in through the ward's door.
            vm::Table* desc = g->get("customerDescs").table()->rawgeti(1).table();
            EXPECT_EQ(desc->get("x").number(), 2300) << i;
            EXPECT_EQ(desc->get("y").number(), 1300) << i;
        }
    }
}

TEST(Play, ARoomWithACookerAndATreeNeedsNoListOfModules) {
    // Every class the game layer defines builds from its name in a played level.
    play::PlayOptions o;
    o.level = "orchard_shift";
    o.dataRoots = {std::string(VELLAMORE_FIXTURES) + "/data"};
    play::Session session(o);
    vm::Table* level = session.game().level();
    auto classOf = [&](const char* name) {
        vm::Table* obj = level->call("getObject", name).first().table();
        return obj ? std::string(obj->get("className").str()) : std::string("none");
    };
    EXPECT_EQ(classOf("stove"), "Cooker");
    EXPECT_EQ(classOf("appletree"), "Tree");
    EXPECT_EQ(classOf("apple1"), "Grow");
    EXPECT_EQ(classOf("bed1"), "Table");
    // Their game-layer halves ran: the stove found its pans, the tree its apples.
    vm::Table* stove = level->call("getObject", "stove").first().table();
    vm::Table* tree = level->call("getObject", "appletree").first().table();
    EXPECT_EQ(stove->get("buttons").table()->length(), 2u);
    EXPECT_EQ(tree->get("fruits").table()->length(), 2u);
    std::vector<std::string> timeline;
    session.run([&](const std::string& line) { timeline.push_back(line); });
    EXPECT_EQ(session.summary().patients, 2);
    EXPECT_EQ(timeline.back(), "00:20.0  shift end");
}
