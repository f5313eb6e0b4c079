/*
 * Runs the script/Progression module in a game's script state and compares the global tables it
 * leaves behind with expected values. The fixture tests start from freshly loaded shipped data and
 * read it through small Lua expressions, or walk the tables directly where a rule must hold for a
 * whole list. The last two tests build their own game for each case, since one loads broken files
 * and the other damages the loaded tables before checking them again. There the full text of the
 * error is compared, so rewording a message in the reader means changing it here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "script/Progression.h"
#include "support/Errors.h"
#include "support/Script.h"

using namespace vm;

using testsupport::errorOf;
using testsupport::evalStep;

namespace {

// The shipped meta-game data, read and checked as the engine reads it.
struct Progression : ::testing::Test {
    platform::Game game;
    // Refers into the game above, so game must stay declared first: members are initialised in
    // declaration order, and the reference would otherwise be taken from an object not yet built.
    State& S = game.state();

    // The test framework builds a new fixture for each test, so the module is loaded anew each
    // time and a change made to the tables in one test can't reach another.
    void SetUp() override { engine::runModule(S, "script/Progression"); }

    Value eval(const std::string& expr) { return evalStep(S, expr); }
    // A result that is not a number becomes -999, a value no test here expects. A misspelt field
    // therefore fails its comparison instead of passing as a plausible 0.
    double num(const std::string& expr) { return eval(expr).numberOr(-999); }
    // Goes through the script's own conversion to text, so it can also be used on numbers and
    // joined lists, not just on strings.
    std::string text(const std::string& expr) { return S.toString(eval(expr)); }
    Table* table(const std::string& expr) { return eval(expr).table(); }
};

// Treats a null table as empty, so a missing list fails the comparison of its size instead of
// crashing the test run. Where the contents are walked afterwards, the size is asserted first.
size_t count(Table* t) {
    return t ? t->length() : 0;
}

// ---- episodes and shifts ----

TEST_F(Progression, EveryShiftHasOneGameplayStepAndTheFlagRules) {
    Table* episodes = table("episodeLevels");
    // Asserted rather than expected, because the loop below uses the table without a null check.
    // Script lists start at 1, hence the loops from 1 up to and including the length.
    ASSERT_EQ(count(episodes), 7u);
    for (size_t e = 1; e <= episodes->length(); ++e) {
        Table* shifts = episodes->rawgeti(static_cast<int64_t>(e)).table()->get("shifts").table();
        // Reset for each episode, not for each shift: the opening level of an episode must skip
        // the chooser, and the regular levels after it must not. In episode 1 that means true for
        // shift 1 and false for shifts 2 to 15.
        bool first = true;
        for (size_t s = 1; s <= shifts->length(); ++s) {
            Table* steps = shifts->rawgeti(static_cast<int64_t>(s)).table();
            int gameplay = 0;
            for (size_t i = 1; i <= steps->length(); ++i) {
                Table* step = steps->rawgeti(static_cast<int64_t>(i)).table();
                // Adds the position to any failure reported until the end of this iteration, since
                // the flag checks below don't say which step they looked at.
                SCOPED_TRACE("episode " + std::to_string(e) + " shift " + std::to_string(s) +
                             " step " + std::to_string(i));
                Value story = step->get("story"), skip = step->get("skipChooser"),
                      bar = step->get("hideBar");
                // A story step must carry both other flags as true. It leaves the loop here, so it
                // neither counts as gameplay nor uses up the episode's first level.
                if (story.boolean()) {
                    EXPECT_TRUE(skip.boolean());
                    EXPECT_TRUE(bar.boolean());
                    continue;
                }
                ++gameplay;
                // The story flag must be left out of a gameplay step altogether; an explicit false
                // fails here as well.
                EXPECT_TRUE(story.isNil());
                // Shifts from 16 on are daily challenges and carry no flags. This is tested before
                // the first-level rule, so shift 15 is the last one that needs skipChooser.
                if (s > 15) {
                    EXPECT_TRUE(skip.isNil() && bar.isNil());
                } else if (first) {
                    EXPECT_TRUE(skip.boolean());
                } else {
                    // Asks for an explicit false. A missing flag is nil, which is not accepted,
                    // although a script would treat both alike in a condition.
                    EXPECT_TRUE(skip.isFalse());
                }
                first = false;
            }
            // Catches a shift with no level as well as one with two. The trace above has gone out
            // of scope by now, so the message gives the position itself.
            EXPECT_EQ(gameplay, 1) << "episode " << e << " shift " << s;
        }
    }
}

TEST_F(Progression, EpisodesFollowTheirRooms) {
    struct Case {
        int episode;
        const char* room;
        size_t shifts;
        const char* firstStep;  // of shift 1
        const char* gameplay;   // of shift 1
    };
    // Episode and room numbers agree up to 6; episode 7 goes back to room1 for a single shift.
    // Where a shift opens directly with its level, as in episode 3, the last two columns hold the
    // same name.
    const std::vector<Case> cases = {
        {1, "room1", 27, "intro_scene_1.lua", "room1_1.lua"},
        {2, "room2", 20, "hospital_lobby_2.lua", "room2_1.lua"},
        {3, "room3", 20, "room3_1.lua", "room3_1.lua"},
        {4, "room4", 20, "hospital_lobby_3.lua", "room4_1.lua"},
        {5, "room5", 20, "hospital_lobby_4.lua", "room5_1.lua"},
        {6, "room6", 19, "hospital_lobby_6.lua", "room6_1.lua"},
        {7, "room1", 1, "room1_11.lua", "room1_11.lua"},
    };
    for (const Case& c : cases) {
        std::string ep = "episodeLevels[" + std::to_string(c.episode) + "]";
        EXPECT_EQ(text(ep + ".room"), c.room);
        EXPECT_EQ(count(table(ep + ".shifts")), c.shifts) << ep;
        EXPECT_EQ(text(ep + ".shifts[1][1][1]"), c.firstStep) << ep;
        // The level is the last step of an opening shift, so the script's length operator picks
        // it: for episode 1, with four steps, this reads shifts[1][4][1] and gives room1_1.lua.
        // This holds for shift 1 but not in general, as shift 15 of episode 5 below shows.
        EXPECT_EQ(text(ep + ".shifts[1][#" + ep + ".shifts[1]][1]"), c.gameplay) << ep;
    }
    // The maternity ward's last day: the lobby, the shift, the outro and the lobby again.
    EXPECT_EQ(count(table("episodeLevels[5].shifts[15]")), 4u);
    EXPECT_EQ(text("episodeLevels[5].shifts[15][1][1]"), "hospital_lobby_5.lua");
    EXPECT_EQ(text("episodeLevels[5].shifts[15][2][1]"), "room5_10.lua");
    EXPECT_EQ(text("episodeLevels[5].shifts[15][3][1]"), "outro_scene_1.lua");
    EXPECT_EQ(text("episodeLevels[5].shifts[15][4][1]"), "hospital_lobby_7.lua");
    // Daily-challenge levels are numbered from 1 starting at shift 16, so the number is the shift
    // less 15: shift 19 plays challenge 4, and shift 27 of episode 1 plays challenge 12.
    EXPECT_EQ(text("episodeLevels[6].shifts[19][1][1]"), "room6_dailychallenge4.lua");
    EXPECT_EQ(text("episodeLevels[3].shifts[14][1][1]"), "room3_challenge5.lua");
    for (const char* name : {"numChoicesToUnlock", "totalNumChoices", "customerUnlockDays"}) {
        // The tables must exist even though they hold nothing. The null check has to come first
        // and end the test, because the next line calls a method on the result.
        ASSERT_NE(table(name), nullptr) << name;
        EXPECT_TRUE(table(name)->empty()) << name;
    }
}

TEST_F(Progression, TheGivenShiftsResolveToTheirSteps) {
    // Shift 1 of episode 1: three story scenes, then the level, which skips the chooser.
    EXPECT_EQ(count(table("episodeLevels[1].shifts[1]")), 4u);
    EXPECT_EQ(text("episodeLevels[1].shifts[1][2][1]"), "hospital_lobby_1.lua");
    EXPECT_EQ(text("episodeLevels[1].shifts[1][3][1]"), "story_room1_1.lua");
    EXPECT_EQ(eval("episodeLevels[1].shifts[1][4].skipChooser"), Value(true));
    // Shift 7 of episode 2: the chooser before the level, not before the story that follows.
    EXPECT_EQ(text("episodeLevels[2].shifts[7][1][1]"), "room2_5.lua");
    EXPECT_EQ(eval("episodeLevels[2].shifts[7][1].skipChooser"), Value(false));
    EXPECT_EQ(text("episodeLevels[2].shifts[7][2][1]"), "room2_story3.lua");
    EXPECT_EQ(eval("episodeLevels[2].shifts[7][2].skipChooser"), Value(true));
    // Shift 16 of episode 1: the first daily challenge, no flags at all.
    EXPECT_EQ(text("episodeLevels[1].shifts[16][1][1]"), "room1_dailychallenge1.lua");
    // Counts all keys of the step, named ones included, which the length operator would not do.
    // The level's name is the one key allowed; a flag set to false would already make it 2.
    EXPECT_EQ(num("(function() local n = 0 for _ in pairs(episodeLevels[1].shifts[16][1]) do "
                  "n = n + 1 end return n end)()"),
              1);
    EXPECT_EQ(text("episodeLevels[1].shifts[27][1][1]"), "room1_dailychallenge12.lua");
    EXPECT_TRUE(eval("episodeLevels[1].crossPromotion").isNil());
    EXPECT_EQ(num("episodeLevels[1].notifications[2]"), 9);
    EXPECT_EQ(num("episodeLevels[2].crossPromotion[1]"), 10);
}

// ---- star scores, coins and level challenges ----

TEST_F(Progression, StarRowsCountEveryShift) {
    // One size per episode from 1 to 6, equal to its number of shifts; episode 7 has no star rows.
    // The vector counts from 0 and the script from 1, hence the e + 1 below.
    const std::vector<size_t> rows = {27, 20, 20, 20, 20, 19};
    ASSERT_EQ(count(table("storyStarScores")), rows.size());
    for (size_t e = 0; e < rows.size(); ++e)
        EXPECT_EQ(count(table("storyStarScores[" + std::to_string(e + 1) + "]")), rows[e]);

    struct Row {
        int episode, shift;
        double one, two, three;
    };
    // Samples from regular and daily shifts. The fractions are halves and quarters, such as 442.5
    // and 888.75, which a double holds exactly, so plain equality works without a tolerance.
    const std::vector<Row> cases = {
        {1, 1, 50, 112, 150},      {1, 9, 295, 442.5, 590},   {6, 8, 592.5, 888.75, 1185},
        {1, 16, 830, 1065, 1300},  {1, 21, 1130, 1440, 1750}, {1, 22, 1400, 1900, 2400},
        {1, 27, 1400, 1900, 2400}, {2, 16, 150, 300, 400},    {6, 19, 150, 300, 400},
        {5, 4, 710, 1065, 1410},   {3, 2, 255, 382.5, 510},   {4, 15, 590, 885, 1180},
    };
    for (const Row& r : cases) {
        std::string row =
            "storyStarScores[" + std::to_string(r.episode) + "][" + std::to_string(r.shift) + "]";
        EXPECT_EQ(num(row + "[1]"), r.one) << row;
        EXPECT_EQ(num(row + "[2]"), r.two) << row;
        EXPECT_EQ(num(row + "[3]"), r.three) << row;
    }
    // The daily-challenge rows of episodes 2 to 6 are all the same.
    for (int e = 2; e <= 6; ++e) {
        // Episode 6 has one shift fewer, so its rows end at 19; asking for row 20 would join a
        // table that isn't there.
        for (int s = 16; s <= (e == 6 ? 19 : 20); ++s) {
            std::string row =
                "storyStarScores[" + std::to_string(e) + "][" + std::to_string(s) + "]";
            // Joining the row checks the values, their order and their number at once: a fourth
            // score would lengthen the text and fail the comparison.
            EXPECT_EQ(text("table.concat(" + row + ", '/')"), "150/300/400") << row;
        }
    }
}

// Reads the data file as text, because the markers are script comments and leave no trace in the
// loaded tables.
TEST_F(Progression, TheStarRowSitsBetweenTheToolsMarkers) {
    std::ifstream in(std::string(VELLAMORE_DATA_DIR) + "/script/StarScoresData.lua");
    ASSERT_TRUE(in);
    std::vector<size_t> markers;
    size_t assignment = 0, line = 0;
    for (std::string l; std::getline(in, l);) {
        ++line;
        // The whole line must equal the marker, so an indented one or one with trailing spaces is
        // not counted.
        if (l == "--$$$") markers.push_back(line);
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test. The last matching line wins; with no match the value stays 0 and the
        // comparison with the first marker fails.
        if (l.rfind("storyStarScores", 0) == 0) assignment = line;
    }
    // Must stop the test on failure, since both markers are indexed next.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_GT(assignment, markers[0]);
    EXPECT_LT(assignment, markers[1]);
}

TEST_F(Progression, CoinsPerStarByKind) {
    struct Kind {
        int position;
        const char* prefix;
        double one, two, three;
    };
    // The field names are put together from the prefix and the star count, so position 4 with
    // "daily" is read as scoreDefinitions[1][4].daily1Star. The same amounts are expected in all
    // six rooms.
    const std::vector<Kind> kinds = {
        {1, "firstTime", 100, 100, 100},
        {2, "replay", 50, 50, 50},
        {3, "challenge", 1, 1, 1},
        {4, "daily", 1, 2, 3},
    };
    ASSERT_EQ(count(table("scoreDefinitions")), 6u);
    for (int room = 1; room <= 6; ++room) {
        std::string defs = "scoreDefinitions[" + std::to_string(room) + "]";
        ASSERT_EQ(count(table(defs)), 4u);
        for (const Kind& k : kinds) {
            std::string rec = defs + "[" + std::to_string(k.position) + "].";
            EXPECT_EQ(num(rec + k.prefix + "1Star"), k.one) << rec;
            EXPECT_EQ(num(rec + k.prefix + "2Star"), k.two) << rec;
            EXPECT_EQ(num(rec + k.prefix + "3Star"), k.three) << rec;
        }
    }
}

TEST_F(Progression, EveryRoomHasAChallengeForEachLevel) {
    // The first record is checked by its fields as a sample; the rooms as a whole are checked just
    // for their number of entries.
    EXPECT_EQ(text("challenges[1][1].class"), "GetFirstStarInFirstHalfOfTheDayChallenge");
    EXPECT_EQ(num("challenges[1][1].amount"), 10);
    EXPECT_EQ(text("challenges[1][1].description"), "EVENT1");
    EXPECT_EQ(text("challenges[1][1].challengeBarIcon"), "event-icon1:events_ui");
    ASSERT_EQ(count(table("challenges")), 6u);
    for (int room = 1; room <= 6; ++room)
        EXPECT_EQ(count(table("challenges[" + std::to_string(room) + "]")), 10u) << room;
}

// ---- daily challenges ----

TEST_F(Progression, DailyChallengesPlayTheDailyShifts) {
    struct Given {
        const char* id;
        int shift, from, to;
        const char* image;
        const char* description;
    };
    // The image and text keys are spelled out because they can't be derived from the shift: shifts
    // 17 and 18 share CHALLENGE1_18, and shift 20 uses a key numbered 4_14. The from and to
    // columns give the shift part of the availability range, whose episode part is 7 in all five.
    const std::vector<Given> given = {
        {"dc01", 16, 4, 15, "mice_invasion:events_ui", "CHALLENGE1_16"},
        {"dc02", 17, 4, 15, "memorize_customer_orders:events_ui", "CHALLENGE1_18"},
        {"dc03", 18, 4, 15, "memorize_customer_orders:events_ui", "CHALLENGE1_18"},
        {"dc04", 19, 7, 15, "mystery_tray:events_ui", "CHALLENGE1_19"},
        {"dc05", 20, 7, 15, "tray_shaking:events_ui", "CHALLENGE4_14"},
    };
    for (size_t i = 0; i < given.size(); ++i) {
        const Given& g = given[i];
        std::string dc = "dailychallenges[" + std::to_string(i + 1) + "]";
        EXPECT_EQ(text(dc + ".chId"), g.id);
        EXPECT_EQ(num(dc + ".episodeId"), 1);
        EXPECT_EQ(num(dc + ".shiftId"), g.shift);
        EXPECT_EQ(num(dc + ".availableWhenCompleteEpisodeId"), 7);
        EXPECT_EQ(num(dc + ".availableWhenCompleteShiftId"), g.from);
        EXPECT_EQ(num(dc + ".unavailableWhenCompleteEpisodeId"), 7);
        EXPECT_EQ(num(dc + ".unavailableWhenCompleteShiftId"), g.to);
        EXPECT_EQ(text(dc + ".chImageId"), g.image);
        EXPECT_EQ(text(dc + ".locationImageId"), "room_building_01:map_ui_compressed");
        EXPECT_EQ(text(dc + ".descriptionTextId"), g.description);
    }
    EXPECT_EQ(text("dailychallenges[4].notificationFailTextId"), "DAILY_NOTIFICATION_FAIL_dc04");
    EXPECT_EQ(text("dailychallenges[4].notificationSuccessTextId"),
              "DAILY_NOTIFICATION_SUCCESS_dc04");
    EXPECT_EQ(text("localNotificationFailTextId"), "DAILY_NOTIFICATION_FAIL");
    EXPECT_EQ(text("localNotificationSuccessTextId"), "DAILY_NOTIFICATION_SUCCESS");

    // One challenge for every daily-challenge shift, each shift once.
    std::vector<std::string> played;
    Table* list = table("dailychallenges");
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* dc = list->rawgeti(static_cast<int64_t>(i)).table();
        played.push_back(S.toString(dc->get("episodeId")) + "/" + S.toString(dc->get("shiftId")));
    }
    // The expected list comes from the star rows, from 16 to the end of each episode: 12 for
    // episode 1, 5 each for episodes 2 to 5 and 4 for episode 6, 36 in all. Comparing whole
    // vectors fixes the order too, so the challenges must run by episode and then by shift, from
    // 1/16 to 6/19.
    std::vector<std::string> shifts;
    for (int e = 1; e <= 6; ++e) {
        for (int s = 16;
             s <= static_cast<int>(count(table("storyStarScores[" + std::to_string(e) + "]"))); ++s)
            shifts.push_back(std::to_string(e) + "/" + std::to_string(s));
    }
    EXPECT_EQ(played, shifts);
}

// ---- the shop ----

TEST_F(Progression, ShopGroupsHoldTheRegistrysEffects) {
    EXPECT_EQ(text("upgrades.heroWorkDuration.object"), "hero");
    EXPECT_EQ(text("upgrades.heroWorkDuration.id"), "actorWorkDurationMultiplier");
    EXPECT_EQ(num("upgrades.heroWorkDuration.value"), 0.75);
    EXPECT_EQ(num("upgrades.chainCombo9.value"), 45);
    EXPECT_EQ(text("upgrades.mouseShowRate.object[10]"), "mouse10");
    EXPECT_EQ(eval("upgrades.customerExtra.value"), Value(false));

    // A null list stands for a group without effects, which must then have neither values nor
    // valueMultipliers. Otherwise the list names the one of the two that holds the effects.
    struct Group {
        int position;
        const char* id;
        double price;
        const char* list;
        std::vector<const char*> effects;
    };
    const std::vector<Group> room1 = {
        {1, "shop_room1_entertainer", 450, nullptr, {}},
        {2, "shop_room1_cleanduration", 375, "values", {"cleanDuration"}},
        {3,
         "shop_room1_walkspeed",
         675,
         "valueMultipliers",
         {"heroWalkSpeed", "room1_tamselWalkSpeed"}},
        {4,
         "shop_room1_moodtable",
         500,
         "valueMultipliers",
         {"moodDurationTable", "moodStartTable"}},
        {5, "shop_room1_fullorder", 300, "values", {"fullOrder"}},
        {6,
         "shop_room1_checkoutcombo",
         0,
         "values",
         {"checkoutCombo2", "checkoutCombo3", "checkoutCombo4"}},
        {7, "shop_room1_cleancombo", 250, "values", {"cleanCombo2", "cleanCombo3", "cleanCombo4"}},
        {8, "shop_room1_mouseshowtime", 450, "values", {"mouseShowTime"}},
    };
    ASSERT_EQ(count(table("shopDesc.room1")), room1.size());
    for (const Group& g : room1) {
        std::string group = "shopDesc.room1[" + std::to_string(g.position) + "]";
        EXPECT_EQ(text(group + ".upgradeGroup"), g.id);
        EXPECT_EQ(num(group + ".price"), g.price);
        if (!g.list) {
            EXPECT_TRUE(eval(group + ".values").isNil() &&
                        eval(group + ".valueMultipliers").isNil());
            continue;
        }
        std::string list = group + "." + g.list;
        ASSERT_EQ(count(table(list)), g.effects.size()) << list;
        for (size_t i = 0; i < g.effects.size(); ++i) {
            // The very record of the registry.
            EXPECT_EQ(eval(list + "[" + std::to_string(i + 1) + "]"),
                      eval(std::string("upgrades.") + g.effects[i]))
                << list;
        }
    }
    EXPECT_EQ(text("shopDesc.room2[1].upgradeGroup"), "shop_room2_moodcribs");
    // In the later rooms the extra patient really comes.
    for (int room = 2; room <= 6; ++room) {
        // Returns the value of the first effect with that id found in the room's groups. Groups
        // without a values list are skipped through the empty table, and a room lacking the effect
        // gives nil, which is not equal to true.
        Value found = eval("(function() for _, g in ipairs(shopDesc.room" + std::to_string(room) +
                           ") do for _, u in ipairs(g.values or {}) do if u.id == 'extraCustomer' "
                           "then return u.value end end end end)()");
        EXPECT_EQ(found, Value(true)) << room;
    }
}

TEST_F(Progression, FurnitureStepsComeInOrder) {
    ASSERT_EQ(count(table("ShopUpgrades.room1")), 11u);
    struct Entry {
        int position;
        const char* object;
        double price, tagx, tagy;
        int depth;
        bool invisible;
    };
    const std::vector<Entry> room1 = {
        {1, "chair_01", 150, 200, 130, 1, false},
        {4, "flower_desk", 100, 10, 240, 1, true},
        {6, "painting_wife", 250, 190, 130, 1, true},
        {7, "table_research_chair-1", 300, 17, 420, 1, false},
        {8, "table_research_chair-2", 300, 17, 420, 2, true},
        {11, "table_research_table-2", 300, 550, 200, 1, false},
    };
    for (const Entry& e : room1) {
        std::string item = "ShopUpgrades.room1[" + std::to_string(e.position) + "]";
        EXPECT_EQ(text(item + ".object"), e.object);
        EXPECT_EQ(num(item + ".price"), e.price);
        EXPECT_EQ(num(item + ".tagx"), e.tagx);
        EXPECT_EQ(num(item + ".tagy"), e.tagy);
        // A missing depth counts as 1. In the same way the comparisons below turn a missing field
        // into a plain false, so entries that leave their optional fields out can be checked
        // against the table.
        EXPECT_EQ(num(item + ".upgrade_depth or 1"), e.depth);
        EXPECT_EQ(eval(item + ".invisible == true"), Value(e.invisible));
        // Ties the two fields together in both directions: an entry of depth 2 must have its
        // second upgrade, and one of depth 1 must not.
        EXPECT_EQ(eval(item + ".upgrade2 ~= nil"), Value(e.depth == 2));
    }
    EXPECT_EQ(text("ShopUpgrades.room1[8].upgrade2.title"), "RESEARCH_CHAIR_UPGRADE_TITLE_ID");
    EXPECT_EQ(num("ShopUpgrades.room1[8].upgrade2.price"), 300);
    for (int room = 2; room <= 6; ++room)
        EXPECT_GE(count(table("ShopUpgrades.room" + std::to_string(room))), 5u) << room;
}

// ---- notifications and social rewards ----

TEST_F(Progression, NotificationDataAsGiven) {
    EXPECT_EQ(num("#pattern"), 3);
    EXPECT_EQ(text("pattern[2].kind"), "metagame");
    EXPECT_EQ(num("patternDays"), 7);
    EXPECT_EQ(num("patternCount"), 2);
    EXPECT_EQ(text("textAvailable[1].texts[1]"), "LOCAL_NOTIFICATION_STORY_");
    EXPECT_EQ(text("textAvailable[4].kind"), "reminderDownloading");
    EXPECT_EQ(num("reminderDownloadingSeconds_1"), 7200);
    EXPECT_EQ(num("reminderDownloadingSeconds_2"), 36000);
    EXPECT_EQ(num("socialRewards.facebookLogin.firstTimeLogin"), 5);
    EXPECT_EQ(num("socialRewards.gameRequest.acceptedInvitation"), 1);
}

// ---- the checking reader ----

TEST(ProgressionReader, ABrokenFileNamesTheFileAndTheRecord) {
    struct Case {
        const char* folder;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no_gameplay",
         "script/EpisodesData.lua: episodeLevels[1].shifts[2]: the shift has no gameplay step"},
        {"star_order",
         "script/StarScoresData.lua: storyStarScores[1][2]: the scores do not rise from one star "
         "to three"},
        {"unknown_effect",
         "script/ShopData.lua: shopDesc.room1[1].valueMultipliers[1]: names 'heroWalkSped', "
         "which is no upgrade effect"},
    };
    for (const Case& c : cases) {
        // The data roots belong to a game's state, so each case takes a new game and sets them
        // before the module runs.
        platform::Game game;
        State& S = game.state();
        // The fixture folder is listed ahead of the shipped data, and the expected errors depend
        // on its broken file being the one that is read. The messages give the path below the
        // root, so the folder's name doesn't appear in them.
        engine::setDataRoots(
            S, {std::string(VELLAMORE_FIXTURES) + "/progression/" + c.folder, VELLAMORE_DATA_DIR});
        EXPECT_EQ(errorOf([&] { engine::runModule(S, "script/Progression"); }), c.message);
    }
}

TEST(ProgressionReader, FormBreaksInShippedRecords) {
    // Each case breaks one record of the shipped data once it was read, then checks it again.
    struct Case {
        const char* change;
        const char* message;
    };
    // Several cases go just one step past a limit: row 21 and notification 21 for episodes of 20
    // shifts, and shift 28 for a challenge of episode 1, which has 27. A case must break a single
    // rule, because the comparison covers one complete message.
    const std::vector<Case> cases = {
        {"episodeLevels[2].shifts[3][1].skipChooser = nil",
         "script/EpisodesData.lua: episodeLevels[2].shifts[3][1]: a regular gameplay step sets "
         "skipChooser false"},
        {"episodeLevels[1].shifts[16][1].hideBar = false",
         "script/EpisodesData.lua: episodeLevels[1].shifts[16][1]: a daily-challenge step sets no "
         "flag"},
        {"episodeLevels[2].shifts[7][2].hideBar = nil",
         "script/EpisodesData.lua: episodeLevels[2].shifts[7][2]: a story step sets story, "
         "skipChooser and hideBar all true"},
        {"episodeLevels[3].shifts[2][1][1] = 'room4_2.lua'",
         "script/EpisodesData.lua: episodeLevels[3].shifts[2][1]: the level 'room4_2' does not "
         "follow the room and the shift"},
        {"episodeLevels[1].shifts[4][2] = { 'room1_11.lua', skipChooser = false }",
         "script/EpisodesData.lua: episodeLevels[1].shifts[4]: the shift has more than one "
         "gameplay step"},
        {"episodeLevels[2].notifications = { 21 }",
         "script/EpisodesData.lua: episodeLevels[2].notifications[1]: is not a shift of the "
         "episode"},
        {"storyStarScores[3][21] = { 150, 300, 400 }",
         "script/StarScoresData.lua: storyStarScores[3]: holds 21 rows for the 20 shifts of the "
         "episode"},
        {"scoreDefinitions[2][4].daily4Star = 4",
         "script/StarScoresData.lua: scoreDefinitions[2][4]: has the unknown field daily4Star"},
        {"dailychallenges[2].notificationFailTextId = 'DAILY_NOTIFICATION_FAIL_dc01'",
         "script/DailyChallengesData.lua: dailychallenges[2].notificationFailTextId: is not "
         "DAILY_NOTIFICATION_FAIL_dc02"},
        {"dailychallenges[6].shiftId = 28",
         "script/DailyChallengesData.lua: dailychallenges[6]: plays a shift that its episode does "
         "not have"},
        {"upgrades.tipTable.value = 'more'",
         "script/ShopData.lua: upgrades.tipTable.value: is not a number or true or false"},
        {"shopDesc.room2[1].upgradeGroup = 'shop_room1_moodcribs'",
         "script/ShopData.lua: shopDesc.room2[1].upgradeGroup: is not shop_room2_<name>"},
        {"shopDesc.room1[3].valueMultipliers[1] = 'customerExtra'",
         "script/ShopData.lua: shopDesc.room1[3].valueMultipliers[1]: multiplies by "
         "'customerExtra', whose value is not a number"},
        {"ShopUpgrades.room3[2].title = 'GARDEN_BENCH_ID'",
         "script/ShopData.lua: ShopUpgrades.room3[2].title: is not a text key ending in "
         "_TITLE_ID"},
        {"ShopUpgrades.room1[8].upgrade2 = nil",
         "script/ShopData.lua: ShopUpgrades.room1[8]: an entry of depth 2 needs its upgrade2"},
        {"patternDays = 0",
         "script/NotificationsData.lua: patternDays: is not a whole number of at least 1"},
        {"pattern[2].kind = 'weather'",
         "script/NotificationsData.lua: pattern[2].kind: names no pool of textAvailable"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps an earlier break from being reported in place of the one
        // under test.
        platform::Game game;
        State& S = game.state();
        // Stays outside errorOf, so that an error while loading the shipped data is not taken for
        // the one the case expects.
        engine::runModule(S, "script/Progression");
        testsupport::runScript(S, c.change);
        // Works on the tables already in the state and reads no file again, otherwise the change
        // just made would be lost.
        EXPECT_EQ(errorOf([&] { script::checkProgressionData(S); }), c.message);
    }
}

}  // namespace
