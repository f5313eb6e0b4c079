// The shipped level files: their form (the room first, the level tool's markers around data
// only) and the settings each writes, loaded as the game loads them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// One level's expected values, checked by two tests: one reads the file as text, the other loads
// it in a game. The data folder is not listed, so a level file without a row here is checked by
// neither of them.
struct Row {
    // File name without folder or extension. It builds both the path of the text and the script
    // name for the loader, and labels failures.
    const char* level;
    // Must match the argument of doRoomFiles to the letter. It cannot be derived from the level
    // name: story_metagame opens metagameroom, and story_room1_1 opens room1.
    const char* room;
    int tray;
    // True means the shift must reach Running after some play; false means it must still be
    // Waiting straight after loading. It is separate from gameplay: room1_1 is a gameplay level
    // that does not start by itself.
    bool autoStart;
    bool gameplay;            // guarded, with the event bar and the level tool's markers
    // Kept as text because a boolean could not tell a written false from a missing setting. The
    // loading test turns "-" into "nil", which is what tostring gives for a missing value.
    const char* skipCounter;  // "false", or "-" when not written
    // Names joined by one space, in the order the file lists them, so swapping two names in a
    // level file fails the test. An empty list and a missing one both compare equal to "".
    const char* minigames;    // "" when not written
};

// Row order carries no meaning, since each load starts a new game. As an example, room1_7 must
// open with doRoomFiles("room1"), hold a tray size of 4, start its shift by itself, write
// skipCounter as false and list sorespot before bloodpressure.
const Row kLevels[] = {
    {"hospital_lobby_1", "hospital_lobby", 3, false, false, "-", ""},
    {"hospital_lobby_2", "hospital_lobby", 3, false, false, "-", ""},
    {"hospital_lobby_3", "hospital_lobby", 3, false, false, "-", ""},
    {"hospital_lobby_4", "hospital_lobby", 3, false, false, "-", ""},
    {"hospital_lobby_5", "hospital_lobby", 3, false, false, "-", ""},
    {"hospital_lobby_6", "hospital_lobby", 3, false, false, "-", ""},
    {"hospital_lobby_7", "hospital_lobby", 3, false, false, "-", ""},
    {"intro_scene_1", "intro_scene", 3, false, false, "-", ""},
    {"outro_scene_1", "outro_scene", 3, false, false, "-", ""},
    {"room1_1", "room1", 3, false, true, "false", "sorespot bloodpressure"},
    {"room1_7", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_8", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_10", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    // The research ward's other shifts.
    {"room1_2", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_challenge1", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_3", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_4", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_challenge2", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_5", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_6", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_challenge3", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_challenge4", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_9", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_challenge5", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge1", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge2", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge3", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge4", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge5", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge6", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge7", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge8", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge9", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge10", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge11", "room1", 3, true, true, "false", "sorespot bloodpressure"},
    {"room1_dailychallenge12", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room1_11", "room1", 4, true, true, "false", "sorespot bloodpressure"},
    {"room2_7", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_story1", "room2", 3, false, false, "-", ""},
    {"room2_story2", "room2", 3, false, false, "-", ""},
    {"room2_story3", "room2", 3, false, false, "-", ""},
    // The diagnostics wing's other shifts.
    {"room2_1", "room2", 3, true, true, "false", "germmatch xray"},
    {"room2_challenge1", "room2", 3, true, true, "false", "germmatch xray"},
    {"room2_2", "room2", 3, true, true, "false", "germmatch xray"},
    {"room2_3", "room2", 3, true, true, "false", "germmatch xray"},
    {"room2_challenge2", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_4", "room2", 3, true, true, "false", "germmatch xray"},
    {"room2_5", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_challenge3", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_6", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_challenge4", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_8", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_9", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_challenge5", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_10", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_dailychallenge1", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_dailychallenge2", "room2", 3, true, true, "false", "germmatch xray"},
    {"room2_dailychallenge3", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_dailychallenge4", "room2", 4, true, true, "false", "germmatch xray"},
    {"room2_dailychallenge5", "room2", 4, true, true, "false", "germmatch xray"},
    {"room3_3", "room3", 3, true, true, "false", "bandaid removal"},
    // The children's ward's other shifts.
    {"room3_1", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_2", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_challenge1", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_4", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_challenge2", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_5", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_6", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_challenge3", "room3", 3, true, true, "false", "bandaid removal"},
    {"room3_7", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_8", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_challenge4", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_9", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_challenge5", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_10", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_dailychallenge1", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_dailychallenge2", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_dailychallenge3", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_dailychallenge4", "room3", 4, true, true, "false", "bandaid removal"},
    {"room3_dailychallenge5", "room3", 4, true, true, "false", "bandaid removal"},
    {"room4_3", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_4", "room4", 3, true, true, "-", "vitamin laser"},
    // The skin clinic's other shifts.
    {"room4_1", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_challenge1", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_2", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_challenge2", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_5", "room4", 4, true, true, "-", "vitamin laser"},
    {"room4_challenge3", "room4", 4, true, true, "-", "vitamin laser"},
    {"room4_6", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_7", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_challenge4", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_8", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_9", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_challenge5", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_10", "room4", 4, true, true, "-", "vitamin laser"},
    {"room4_dailychallenge1", "room4", 3, true, true, "-", "vitamin laser"},
    {"room4_dailychallenge2", "room4", 4, true, true, "-", "vitamin laser"},
    {"room4_dailychallenge3", "room4", 4, true, true, "-", "vitamin laser"},
    {"room4_dailychallenge4", "room4", 4, true, true, "-", "vitamin laser"},
    {"room4_dailychallenge5", "room4", 4, true, true, "-", "vitamin laser"},
    {"room5_4", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_7", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_8", "room5", 4, true, true, "-", "ultrasound yoga"},
    // The maternity ward's other shifts.
    {"room5_1", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_2", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_challenge1", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_3", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_challenge2", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_5", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_6", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_challenge3", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_challenge4", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_9", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_challenge5", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_10", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_dailychallenge1", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_dailychallenge2", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_dailychallenge3", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"room5_dailychallenge4", "room5", 3, true, true, "-", "ultrasound yoga"},
    {"room5_dailychallenge5", "room5", 4, true, true, "-", "ultrasound yoga"},
    {"story_metagame", "metagameroom", 3, false, false, "-", ""},
    {"story_metagameroom_1", "metagameroom", 3, false, false, "-", ""},
    {"story_room1_1", "room1", 3, false, false, "-", ""},
    // The rehabilitation hall's shifts.
    {"room6_1", "room6", 3, true, true, "-", ""},
    {"room6_challenge1", "room6", 3, true, true, "-", ""},
    {"room6_2", "room6", 3, true, true, "-", ""},
    {"room6_3", "room6", 3, true, true, "-", ""},
    {"room6_challenge2", "room6", 3, true, true, "-", ""},
    {"room6_4", "room6", 3, true, true, "-", ""},
    {"room6_5", "room6", 3, true, true, "-", ""},
    {"room6_challenge3", "room6", 4, true, true, "-", ""},
    {"room6_6", "room6", 3, true, true, "-", ""},
    {"room6_7", "room6", 3, true, true, "-", ""},
    {"room6_challenge4", "room6", 4, true, true, "-", ""},
    {"room6_8", "room6", 4, true, true, "-", ""},
    {"room6_9", "room6", 4, true, true, "-", ""},
    {"room6_challenge5", "room6", 4, true, true, "-", ""},
    {"room6_10", "room6", 4, true, true, "-", ""},
    {"room6_dailychallenge1", "room6", 4, true, true, "-", ""},
    {"room6_dailychallenge2", "room6", 4, true, true, "-", ""},
    {"room6_dailychallenge3", "room6", 4, true, true, "-", ""},
    {"room6_dailychallenge4", "room6", 4, true, true, "-", ""},
};

// Reads the raw text, because the form checks look at comments and markers, which leave no trace
// once a script has run. A file that cannot be opened gives an empty list, as the first getline
// fails at once; the caller must check for that.
Strings linesOf(const std::string& level) {
    std::ifstream in(std::string(VELLAMORE_DATA_DIR) + "/script/levels/" + level + ".lua");
    Strings out;
    // Blank lines are kept, so an index in the result is the line's place in the file, counted
    // from 0. Only the newline is dropped: trailing spaces stay and would make the exact
    // comparisons fail.
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Adds a loader that leaves its result in the fixture's level member, which the tests then query.
// Call load before using that member or the script queries.
struct LevelFiles : testsupport::FixtureLevel {
    void load(const std::string& level) {
        // The new game comes first because gameplay files run "levelDesc = levelDesc or {}", which
        // would keep a table left by the level before and let its settings pass for this one's.
        newGame();
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::LevelSetup setup;
        // The script name goes in without ".lua", unlike the path linesOf builds.
        setup.script = "script/levels/" + level;
        setup.tuning = true;
        // The parameter hides the member of the same name, so this-> is needed to store the loaded
        // level.
        this->level = game().loadLevel(setup);
    }
};

}  // namespace

// Works on text alone and loads no level. The ASSERT checks guard later indexing and end the whole
// test, leaving the remaining rows unchecked; the EXPECT checks report and carry on.
TEST_F(LevelFiles, EveryFileOpensWithItsRoomAndKeepsDataBetweenTheMarkers) {
    for (const Row& r : kLevels) {
        Strings lines = linesOf(r.level);
        ASSERT_FALSE(lines.empty()) << r.level;
        size_t first = 0;
        // Skips the comment lines at the top. A blank line does not count as a comment, so one
        // placed before the room call is taken for the first statement and fails the comparison
        // below.
        while (first < lines.size() && lines[first].starts_with("--"))
            ++first;
        // A file of nothing but comments leaves first equal to the line count, and lines[first]
        // would then read past the end.
        ASSERT_LT(first, lines.size()) << r.level;
        EXPECT_EQ(lines[first], "doRoomFiles(\"" + std::string(r.room) + "\")") << r.level;
        // The search covers the whole file and wants the marker alone on its line; an indented
        // marker or one with trailing text is not found.
        std::vector<size_t> markers;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "--$$$") markers.push_back(i);
        if (!r.gameplay) {
            EXPECT_TRUE(markers.empty()) << r.level;
            continue;
        }
        EXPECT_EQ(lines[first + 1], "levelDesc = levelDesc or {}") << r.level;
        // The loop below reads markers[0] and markers[1], so exactly two must exist before it
        // runs.
        ASSERT_EQ(markers.size(), 2u) << r.level;
        // Visits the lines strictly between the markers: with markers at 5 and 9 it checks 6, 7
        // and 8, and with adjacent markers none. The match is on plain text, so the word
        // "function" in a comment or a string there fails as well.
        for (size_t i = markers[0] + 1; i < markers[1]; ++i)
            EXPECT_EQ(lines[i].find("function"), std::string::npos) << r.level << ": " << lines[i];
    }
}

// Loads each level in turn and compares what its script left in levelDesc with the row, then
// checks whether the shift starts.
TEST_F(LevelFiles, EveryLevelLoadsWithItsSettings) {
    for (const Row& r : kLevels) {
        SCOPED_TRACE(r.level);
        load(r.level);
        EXPECT_EQ(num("levelDesc.values.maxTraySize"), r.tray);
        EXPECT_EQ(eval("levelDesc.autoStartShift").truthy(), r.autoStart);
        // tostring keeps false and nil apart, where truthy() would treat them alike.
        EXPECT_EQ(text("tostring(levelDesc.skipCounter)"),
                  std::string(r.skipCounter) == "-" ? "nil" : r.skipCounter);
        // The fallback to an empty table lets table.concat run when minigames is missing, giving
        // "".
        EXPECT_EQ(text("table.concat(levelDesc.minigames or {}, ' ')"), r.minigames);
        if (r.gameplay) {
            EXPECT_TRUE(eval("levelDesc.hasEventBar").truthy());
        } else {
            // Scenes must write isGamePlayLevel as false, as a missing value is not enough, while
            // hasEventBar must not be set at all, not even to false.
            EXPECT_TRUE(eval("levelDesc.isGamePlayLevel").isFalse());
            EXPECT_TRUE(eval("levelDesc.hasEventBar").isNil());
        }
        // Just one level in the table may set this flag. The name is wrapped in std::string
        // because comparing two char pointers would compare addresses, not text.
        EXPECT_EQ(eval("levelDesc.dontShowEpisodeDialog").truthy(),
                  std::string(r.level) == "story_metagameroom_1");
        if (r.autoStart) {
            // An opening scene holds the shift until its balloons are clicked away.
            for (int waited = 0;
                 waited < 60000 && platform::shiftPhase(level) == platform::ShiftPhase::Waiting;
                 waited += 250) {
                game().advance(250, 10);
                game().click(5, 5);
            }
            EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Running);
        } else {
            // No time has been advanced since loading, so this covers only the phase the level
            // begins in.
            EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
        }
    }
}

// Checks details of room1_1 that the table has no column for.
TEST_F(LevelFiles, TheTutorialGivesOnlyTheSoreSpotADifficultyList) {
    load("room1_1");
    // The joined text equals a single name, so the list holds exactly that one entry.
    EXPECT_EQ(text("table.concat(levelDesc.sorespot, ' ')"), "Dif1-WHand");
    EXPECT_EQ(num("levelDesc.sorespot_start"), 0);
    // The row for room1_1 still lists bloodpressure among its minigames; what must be missing is
    // its own difficulty list.
    EXPECT_TRUE(eval("levelDesc.bloodpressure").isNil());
    EXPECT_EQ(num("levelDesc.customerChances.patient_2"), 4);
    EXPECT_EQ(num("#levelDesc.trigger.triggers"), 8);
    // Lua counts from 1, so this is the first entry of the first step in the eighth trigger, the
    // last one by the count above.
    EXPECT_EQ(text("levelDesc.trigger.triggers[8].customOrder.steps[1][1]"), "#s1-7");
    EXPECT_EQ(num("#levelDesc.CustomOrders"), 7);
}

TEST_F(LevelFiles, AStoryScenePlaysItsOpeningAndMovesOnWithoutAShift) {
    load("story_room1_1");
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
    // Up to 60 rounds of 500 with no clicks, so the scene has to reach its end unaided. The loop
    // stops at the request or at the limit, and the next check tells which.
    for (int waited = 0; waited < 30000 && !level->get("nextLevelRequested").truthy();
         waited += 500)
        game().advance(500);
    EXPECT_TRUE(level->get("nextLevelRequested").truthy());
    // Checked again after the scene has played, to show that asking for the next level did not
    // start a shift on the way.
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
    // The whole list is compared, so a second entry fails the test as surely as a missing one.
    EXPECT_EQ(of("trigger"), (Strings{"nextLevel"}));
}
