/*
 * Checks the calendar arithmetic by itself, then the notification, cross-promotion and social
 * reward services on a game that has run the progression script. The services leave text records
 * in the engine, which the tests compare together with the returned lists. Texts drawn from a pool
 * differ in their last number, so the pattern tests compare them through a helper that trims it.
 * Each test has its own game, so records and rewards already given do not carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/services/Notifications.h"
#include "support/Script.h"

using platform::CivilDate;
using Strings = std::vector<std::string>;

namespace {

// The engine's services over the shipped meta-game data.
struct Notifications : ::testing::Test {
    // Declared before S, which is bound to its state: members are initialised in order of
    // declaration.
    platform::Game game;
    vm::State& S = game.state();

    void SetUp() override { engine::runModule(S, "script/Progression"); }
    void run(const std::string& src) { testsupport::runScript(S, src); }
    // The notification records with their drawn pool number cut off ("..._METAGAME_2" → "..._").
    Strings scheduled() {
        Strings out;
        // Taken by value, so trimming the copy leaves the game's record as it was.
        for (std::string line : game.recordsOf("notification")) {
            // The number after STORY_ is the player's episode and not a draw, so it stays and is
            // compared exactly.
            if (line.find("STORY_") == std::string::npos)
                while (!line.empty() && line.back() >= '0' && line.back() <= '9')
                    line.pop_back();
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace

TEST(Calendar, DaysAndWeekdays) {
    struct Case {
        CivilDate date;
        int64_t days;
        const char* weekday;
    };
    // Day 0 is 1970-01-01. The rows take in a leap day, the first of March in a century year that
    // is a leap year, and the day before day 0, where a negative count must still give a proper
    // weekday.
    const std::vector<Case> cases = {
        {{1970, 1, 1}, 0, "Thu"},     {{2027, 1, 4}, 20822, "Mon"}, {{2024, 2, 29}, 19782, "Thu"},
        {{2000, 3, 1}, 11017, "Wed"}, {{1969, 12, 31}, -1, "Wed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::daysFromCivil(c.date), c.days) << c.days;
        EXPECT_EQ(platform::civilFromDays(c.days), c.date) << c.days;
        EXPECT_STREQ(platform::weekdayName(c.date), c.weekday) << c.days;
    }
}

TEST_F(Notifications, TheWeeklyPatternFallsOnDaysOneThreeFiveEightTenAndTwelve) {
    run("player.episode = 3");
    // The date passed is the start the days are counted from: day 1 is Tuesday the 5th and day 12
    // is Saturday the 16th.
    auto list = platform::scheduleNotificationPattern(game.engine(), {2027, 1, 4});  // a Monday
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(scheduled(), (Strings{
                               "Tue 2027-01-05 19:00 LOCAL_NOTIFICATION_STORY_3",
                               "Thu 2027-01-07 19:00 LOCAL_NOTIFICATION_METAGAME_",
                               "Sat 2027-01-09 19:00 LOCAL_NOTIFICATION_ACHIEVEMENTS_",
                               "Tue 2027-01-12 19:00 LOCAL_NOTIFICATION_STORY_3",
                               "Thu 2027-01-14 19:00 LOCAL_NOTIFICATION_METAGAME_",
                               "Sat 2027-01-16 19:00 LOCAL_NOTIFICATION_ACHIEVEMENTS_",
                           }));
    const int days[] = {1, 3, 5, 8, 10, 12};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(platform::daysFromCivil(list[i].date) - platform::daysFromCivil({2027, 1, 4}),
                  days[i]);
        EXPECT_EQ(list[i].hour, 19);
        EXPECT_EQ(list[i].minute, 0);
    }
    // Every drawn text is one of its pool's.
    for (const std::string& line : game.recordsOf("notification")) {
        // Pool numbers run from 1 to 3. Which one comes up is not fixed, so only the range is
        // checked, while a story line must name episode 3.
        char last = line.back();
        EXPECT_TRUE(line.find("STORY_3") != std::string::npos || (last >= '1' && last <= '3'))
            << line;
    }
}

TEST_F(Notifications, ThePatternCrossesTheYearAndADayZeroIsToday) {
    // The first entry moves from day 1 to the start day itself, and one round of three entries is
    // left instead of two. Days 0, 3 and 5 from 28 December give the 28th, the 31st and 2 January.
    run("pattern[1].day = 0 patternCount = 1");
    platform::scheduleNotificationPattern(game.engine(), {2026, 12, 28});
    EXPECT_EQ(scheduled(), (Strings{
                               "Mon 2026-12-28 19:00 LOCAL_NOTIFICATION_STORY_1",
                               "Thu 2026-12-31 19:00 LOCAL_NOTIFICATION_METAGAME_",
                               "Sat 2027-01-02 19:00 LOCAL_NOTIFICATION_ACHIEVEMENTS_",
                           }));
}

TEST_F(Notifications, ADownloadLeftRunningBringsTwoReminders) {
    auto list = platform::scheduleDownloadReminders(game.engine());
    ASSERT_EQ(list.size(), 2u);
    // Two hours and ten hours, counted from the call and not tied to a calendar date.
    EXPECT_EQ(list[0].afterSeconds, 7200);
    EXPECT_EQ(list[1].afterSeconds, 36000);
    EXPECT_EQ(game.recordsOf("notification"), (Strings{"in 7200 s LOCAL_NOTIFICATION_STORY_1",
                                                       "in 36000 s LOCAL_NOTIFICATION_STORY_1"}));
}

TEST_F(Notifications, ShiftsListedByTheirEpisodeBringTheServices) {
    struct Case {
        int episode, shift;
        Strings services;
    };
    // Episode and shift decide together: 2/9 brings notifications and 2/10 cross-promotion, while
    // 8/1 leaves no record.
    const std::vector<Case> cases = {
        {1, 4, {"notifications 1/4"}},
        {1, 9, {"notifications 1/9"}},
        {1, 10, {}},  // episode 1 has no cross-promotion
        {2, 9, {"notifications 2/9"}},
        {2, 10, {"cross-promotion 2/10"}},
        {7, 1, {"cross-promotion 7/1"}},
        {8, 1, {}},
    };
    for (const Case& c : cases) {
        // One game serves all the rows, so the records of the row before have to go first.
        game.engine().records.clear();
        platform::afterShiftServices(game.engine(), c.episode, c.shift);
        EXPECT_EQ(game.recordsOf("service"), c.services) << c.episode << "/" << c.shift;
    }
}

TEST_F(Notifications, SocialRewards) {
    EXPECT_EQ(platform::socialReward(game.engine(), "facebookLogin"), 5);
    EXPECT_EQ(platform::socialReward(game.engine(), "facebookLogin"), 0);  // the first time only
    EXPECT_EQ(platform::socialReward(game.engine(), "gameRequest"), 1);
    EXPECT_EQ(platform::socialReward(game.engine(), "gameRequest"), 1);
    EXPECT_EQ(platform::socialReward(game.engine(), "tweet"), 0);
    // Five calls leave three records: the repeated login and the unrewarded "tweet" pay 0 and are
    // not recorded.
    EXPECT_EQ(game.recordsOf("social"),
              (Strings{"facebookLogin firstTimeLogin 5", "gameRequest acceptedInvitation 1",
                       "gameRequest acceptedInvitation 1"}));
}
