// The shipped cutscene files against the catalogue of the game's cutscenes: per level the
// cutscenes, and per cutscene its number, actors, skip flags, rows, holes, switched-off rows and
// conditions. A file is checked as soon as it ships; a level whose file is not there yet waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/Runtime.h"

using namespace vm;
using Numbers = std::set<int>;
using Strings = std::vector<std::string>;

namespace {

// What one cutscene must look like in its level's file. The level picks the file and idx is the
// key inside it, so idx is unique only within a level: 96494 serves all the lobby files. The last
// three members have defaults, so an entry without special flags can stop after its conditions.
struct Entry {
    const char* level;
    const char* id;
    int idx;
    Strings actors;
    int rows;        // rows present (of the given ones, for a description given in part)
    // Together with rows this fixes the largest number: hospital_lobby_4 has 9 rows and the holes
    // 1, 10, 11 and 12, so its rows end at 13.
    Numbers holes;   // numbers below the largest that no row has
    // These rows are present and count in rows too; they only have taskEnabled set to false.
    Numbers off;     // switched-off rows
    int conditions;  // rows with a condition
    // True demands an explicit allowAutoSkip = false in the file, false demands that the field is
    // absent. notSkippable does the same for animSkippable.
    bool notAutoSkipped = false;
    bool notSkippable = false;
    // 0 means the description is complete and all of its rows are checked.
    int lastGiven = 0;  // a description given in part: its rows up to this number are fixed
};

// Actors are compared in order, so an entry that lists tovin first has to spell its pair out
// instead of using this one.
const Strings kTwo = {"merevinn", "tovin"};
const Strings kLobby = {"merevinn", "tovin", "ysalt", "haskel", "peskel", "ilsed", "weylin"};

const Entry kCatalogue[] = {
    {"hospital_lobby_1", "preShift", 96494, kTwo, 39, {}, {}, 0},
    {"hospital_lobby_2", "preShift", 96494, {"ysalt", "peskel", "ilsed"}, 34, {}, {}, 0},
    {"hospital_lobby_3",
     "preShift",
     96494,
     {"ysalt", "peskel", "ilsed", "merevinn", "haskel", "tovin", "weylin"},
     19,
     {},
     {},
     0,
     false,
     false,
     19},
    {"hospital_lobby_4", "preShift", 96494, kTwo, 9, {1, 10, 11, 12}, {}, 0, true, true},
    {"hospital_lobby_5", "preShift", 96494, kLobby, 54, {}, {}, 0, true, true},
    {"hospital_lobby_6", "preShift", 96494, kLobby, 43, {1}, {}, 0, true, true},
    {"hospital_lobby_7",
     "preShift",
     96494,
     {"merevinn", "tovin", "ysalt", "haskel", "peskel", "ilsed", "weylin", "obrec", "norvel"},
     16,
     {},
     {14},
     0,
     true,
     true,
     16},
    {"intro_scene_1",
     "StartStoryGameplay",
     19876,
     {"merevinn", "tovin", "peskel"},
     7,
     {1},
     {4, 7},
     0},
    {"intro_scene_1", "TakeFetch5", 25228, {"merevinn", "peskel"}, 11, {1}, {12}, 0},
    {"intro_scene_1", "TakeFetch3", 34261, {"merevinn", "peskel"}, 11, {1}, {11, 12}, 0},
    {"intro_scene_1", "EndStoryGameplay", 58697, kTwo, 15, {1}, {}, 0, false, true, 16},
    {"intro_scene_1",
     "preShift",
     62121,
     {"merevinn", "tovin", "peskel"},
     54,
     {1},
     {54},
     0,
     false,
     true},
    {"intro_scene_1",
     "TakeFetch1",
     63824,
     {"merevinn", "tovin", "peskel"},
     27,
     {1},
     {3, 26, 27},
     0},
    {"intro_scene_1", "TakeFetch4", 63887, {"merevinn", "peskel"}, 10, {1}, {11}, 0},
    {"intro_scene_1", "TakeFetch2", 89746, {"merevinn", "peskel"}, 12, {1}, {8, 13}, 0},
    {"outro_scene_1",
     "preShift",
     24371,
     {"tovin", "merevinn", "haskel"},
     42,
     {},
     {},
     0,
     false,
     true},
    {"room1_10", "eventThanks2", 2338, kTwo, 16, {1}, {}, 0},
    {"room1_10", "eventThanks3", 5478, kTwo, 16, {1}, {}, 0},
    {"room1_10",
     "eventStart",
     34212,
     {"tovin", "merevinn", "bramo", "bramos_wife"},
     46,
     {},
     {5},
     0},
    {"room1_10", "eventThanks7", 35458, kTwo, 16, {1}, {}, 0},
    {"room1_10", "eventThanks6", 57786, kTwo, 16, {1}, {}, 0},
    {"room1_10", "eventThanks5", 77807, kTwo, 16, {1}, {}, 0},
    {"room1_10",
     "postShift",
     79307,
     {"merevinn", "tovin", "norvel", "ilsed", "bramo", "bramos_wife"},
     44,
     {},
     {7},
     0},
    {"room1_10", "eventThanks4", 84027, kTwo, 16, {1}, {}, 0},
    {"room1_10",
     "preShift",
     89995,
     {"merevinn", "tovin", "ilsed", "norvel", "bramo", "bramos_wife"},
     51,
     {},
     {},
     0},
    {"room1_10", "eventThanks1", 95570, {"tovin", "merevinn"}, 16, {1}, {}, 0},
    {"room1_1", "tutorial1", 124, kTwo, 17, {1}, {7}, 9},
    {"room1_1", "tutorialEnd", 6749, kTwo, 7, {1}, {6}, 0},
    {"room1_1", "tutorial4", 17838, kTwo, 4, {1}, {}, 3},
    {"room1_1", "preShift", 24371, {"tovin", "merevinn"}, 6, {1}, {}, 0},
    {"room1_1", "tutorialSkip", 43161, {"merevinn"}, 3, {1, 3}, {}, 0},
    {"room1_1", "tutorial2", 43191, kTwo, 3, {1, 3}, {}, 3},
    {"room1_1", "tutorial6", 54682, kTwo, 15, {1, 8, 9, 18}, {}, 6},
    {"room1_1", "postShift", 60306, {"merevinn"}, 6, {}, {1, 2}, 0},
    {"room1_1", "preTutorial", 62342, kTwo, 1, {1}, {}, 0},
    {"room1_1", "tutorialRefuse", 68182, {"merevinn"}, 1, {1}, {}, 0},
    {"room1_1", "tutorial5", 85760, kTwo, 7, {1}, {6}, 2},
    {"room1_1", "tutorial3", 90041, kTwo, 10, {1}, {}, 5},
};

// Must name the same file as the module name built in CutsceneCatalogue::load; otherwise the
// existence check and the loading would speak of different files.
std::string shipped(const std::string& level) {
    return std::string(VELLAMORE_DATA_DIR) + "/script/animations/" + level + "_animations.lua";
}

// The row numbers a tree names, each time it names them; texts and other values fail.
void namedRows(Table* tree, std::vector<int>& out, const std::string& where) {
    for (size_t i = 1; i <= tree->length(); ++i) {
        // An entry is either a nested list, walked depth first, or a row number. A number that
        // occurs twice is pushed twice, which lets checkEntry count how often a row is named.
        Value item = tree->rawgeti(static_cast<int64_t>(i));
        if (Table* nested = item.table()) {
            namedRows(nested, out, where);
        } else {
            // A failed ASSERT leaves only this call. The callers carry on with the numbers
            // collected so far, but the test is already marked as failed.
            ASSERT_TRUE(item.isNumber()) << where << ": tree entry " << i;
            out.push_back(static_cast<int>(item.number()));
        }
    }
}

// Whether `comments` mirrors the groups of `tree`: one entry per nested list, in tree order, each
// its empty comment text followed by the entries of the groups nested in it.
bool mirrorsGroups(Table* tree, Table* comments, size_t from = 1) {
    // The next comment entry to match. The outermost list starts at 1; inside a group the start is
    // 2, because slot 1 holds the group's own text.
    size_t at = from;
    for (size_t i = 1; i <= tree->length(); ++i) {
        Table* group = tree->rawgeti(static_cast<int64_t>(i)).table();
        if (!group) continue;
        Table* entry = comments->rawgeti(static_cast<int64_t>(at++)).table();
        if (!entry || entry->rawgeti(1).str() != "" || !entry->rawgeti(1).isString() ||
            !mirrorsGroups(group, entry, 2))
            return false;
    }
    // Catches surplus comments. For the tree {1, {2, {3}}, 4} the mirror is {{"", {""}}}: the
    // outer call ends with at = 2 and length 1, the group with at = 3 and length 2, and the
    // innermost group, which has no lists, with at = 2 and length 1.
    return comments->length() == at - 1;
}

// How many lists each top-level group of the tree holds directly.
std::vector<int> groupShape(Table* tree) {
    std::vector<int> shape;
    for (size_t i = 1; i <= tree->length(); ++i) {
        Table* group = tree->rawgeti(static_cast<int64_t>(i)).table();
        if (!group) continue;
        int nested = 0;
        // Looks one level down only, and row numbers at the top add nothing to the shape: {1, {2,
        // {3}, {4}}, {5}} gives {2, 0}.
        for (size_t j = 1; j <= group->length(); ++j)
            nested += group->rawgeti(static_cast<int64_t>(j)).isTable() ? 1 : 0;
        shape.push_back(nested);
    }
    return shape;
}

// The cutscene files are plain data, so a state with the runtime opened is enough and no game is
// built. One state serves all the files a test loads.
struct CutsceneCatalogue : ::testing::Test {
    State S;
    void SetUp() override { engine::openRuntime(S); }
    Table* load(const std::string& level) {
        // Clears what the previous file left, so that a file which sets no animationsDesc cannot
        // pass with the table of the one before it.
        S.setGlobal("animationsDesc", Value());
        engine::runModule(S, "script/animations/" + level + "_animations");
        return S.global("animationsDesc").table();
    }
};

// Checks one description from its head fields through its rows to its tree. An ASSERT in the body
// gives up on this entry alone, and the caller goes on with the next one.
void checkEntry(const Entry& e, Table* desc) {
    std::string where = std::string(e.level) + " " + e.id;
    EXPECT_EQ(desc->rawget("id").str(), e.id) << where;
    // -1 stands for a missing idx and matches no catalogued number.
    EXPECT_EQ(desc->rawget("idx").numberOr(-1), e.idx) << where;
    EXPECT_EQ(desc->rawget("class").str(), "TasksAnimation") << where;
    Strings actors;
    // A missing actor list leaves the vector empty, which then fails the comparison, as every
    // entry names at least one actor.
    if (Table* a = desc->rawget("actors").table())
        for (size_t i = 1; i <= a->length(); ++i)
            actors.push_back(std::string(a->rawgeti(static_cast<int64_t>(i)).str()));
    EXPECT_EQ(actors, e.actors) << where;
    EXPECT_EQ(desc->rawget("allowAutoSkip").isFalse(), e.notAutoSkipped) << where;
    EXPECT_EQ(desc->rawget("animSkippable").isFalse(), e.notSkippable) << where;
    // The equality above would also accept an explicit true for an unflagged cutscene; this line
    // insists that the field is not there at all.
    EXPECT_TRUE(desc->rawget("allowAutoSkip").isNil() || e.notAutoSkipped) << where;
    EXPECT_TRUE(desc->rawget("animSkippable").isNil() || e.notSkippable) << where;

    Table* list = desc->rawget("list").table();
    ASSERT_NE(list, nullptr) << where;
    Numbers present, off;
    int conditions = 0;
    list->forEach([&](Value k, Value v) {
        // Inside the lambda a failed ASSERT ends the visit of this row only, and the other rows
        // are still examined.
        ASSERT_TRUE(k.isNumber() && v.isTable()) << where << ": a row that is not numbered";
        int n = static_cast<int>(k.number());
        // Rows past the given part are left out of every count below: rows, holes, switched-off
        // rows and conditions.
        if (e.lastGiven && n > e.lastGiven) return;
        present.insert(n);
        // Only an explicit false switches a row off; a row without the field counts as on.
        if (v.table()->rawget("taskEnabled").isFalse()) off.insert(n);
        Value condition = v.table()->rawget("condition");
        if (!condition.isNil()) {
            ++conditions;
            EXPECT_EQ(condition.str(), "level.tutorialActive==true") << where << " row " << n;
        }
    });
    EXPECT_EQ(static_cast<int>(present.size()), e.rows) << where;
    // A partly given description is measured up to lastGiven even if that row is absent. The loop
    // stops one short of the largest number, so a missing last row shows up in the row count
    // instead of among the holes. For tutorialSkip, the rows 2, 4 and 5 give the holes 1 and 3.
    int largest = e.lastGiven ? e.lastGiven : (present.empty() ? 0 : *present.rbegin());
    Numbers holes;
    for (int n = 1; n < largest; ++n)
        if (!present.count(n)) holes.insert(n);
    EXPECT_EQ(holes, e.holes) << where;
    EXPECT_EQ(off, e.off) << where;
    EXPECT_EQ(conditions, e.conditions) << where;

    Table* tree = desc->rawget("tree").table();
    ASSERT_NE(tree, nullptr) << where;
    std::vector<int> named;
    namedRows(tree, named, where);
    std::map<int, int> times;
    // Rows named by the tree must exist in the list, and this holds for partly given descriptions
    // too, whatever the row's number.
    for (int n : named) {
        ++times[n];
        EXPECT_FALSE(list->rawget(Value(static_cast<double>(n))).isNil())
            << where << ": the tree names the missing row " << n;
    }
    if (e.lastGiven) return;  // the rest of its rows and its tree are the file's own
    // The other direction: every row is named exactly once. A row the tree leaves out gets a fresh
    // 0 from the map and is reported as named 0 times.
    for (int n : present)
        EXPECT_EQ(times[n], 1) << where << ": row " << n << " is named " << times[n] << " times";
}

}  // namespace

TEST_F(CutsceneCatalogue, EveryShippedFileHoldsTheCataloguedCutscenes) {
    // Grouped by level so that each file is loaded once and its number of cutscenes can be
    // compared with the catalogue. The pointers stay valid because kCatalogue lives as long as the
    // program.
    std::map<std::string, std::vector<const Entry*>> byLevel;
    for (const Entry& e : kCatalogue)
        byLevel[e.level].push_back(&e);
    for (const auto& [level, entries] : byLevel) {
        if (!std::filesystem::exists(shipped(level))) continue;
        SCOPED_TRACE(level);
        Table* all = load(level);
        ASSERT_NE(all, nullptr);
        size_t count = 0;
        all->forEach([&](Value, Value) { ++count; });
        // The intro scene's file may hold cutscenes beyond the catalogued ones.
        if (level == "intro_scene_1") {
            EXPECT_GE(count, entries.size());
        } else {
            EXPECT_EQ(count, entries.size());
        }
        for (const Entry* e : entries) {
            // Script numbers are doubles, so the integer idx is converted before it can serve as a
            // key.
            Table* desc = all->rawget(Value(static_cast<double>(e->idx))).table();
            ASSERT_NE(desc, nullptr) << level << " has no cutscene " << e->idx;
            checkEntry(*e, desc);
        }
    }
}

// Every cutscene file the game ships, catalogued or not: keyed by its number, named, and a
// "preShift" in each, whose rows are all reached by a tree of numbers.
TEST_F(CutsceneCatalogue, EveryShippedFileIsWellFormed) {
    std::string folder = std::string(VELLAMORE_DATA_DIR) + "/script/animations";
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no cutscene files yet";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::string name = file.path().stem().string();
        ASSERT_TRUE(name.ends_with("_animations")) << name;
        SCOPED_TRACE(name);
        // 11 is the length of "_animations", which load appends again: "room1_1_animations"
        // becomes "room1_1". The assertion on the ending must come first, since a shorter name
        // would make the subtraction wrap round.
        Table* all = load(name.substr(0, name.size() - 11));
        ASSERT_NE(all, nullptr);
        // Started afresh for each file: an id may not repeat within a file, while "preShift" is
        // expected in every one.
        std::set<std::string> ids;
        all->forEach([&](Value k, Value v) {
            Table* desc = v.table();
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(desc->rawget("idx"), k);
            EXPECT_EQ(desc->rawget("class").str(), "TasksAnimation");
            EXPECT_TRUE(ids.insert(std::string(desc->rawget("id").str())).second)
                << "the id " << desc->rawget("id").str() << " twice";
            ASSERT_TRUE(desc->rawget("tree").isTable());
            std::vector<int> named;
            namedRows(desc->rawget("tree").table(), named, name);
            Table* comments = desc->rawget("treeComments").table();
            ASSERT_NE(comments, nullptr) << desc->rawget("id").str();
            EXPECT_TRUE(mirrorsGroups(desc->rawget("tree").table(), comments))
                << desc->rawget("id").str() << ": the comments do not mirror the tree's groups";
        });
        EXPECT_TRUE(ids.count("preShift")) << name;
    }
}

// The two lobby scenes whose trees the editor's comments shape: eight groups in the third, seven
// in the seventh, each holding that many lists of its own.
TEST_F(CutsceneCatalogue, TheAuthoredLobbyTreesHaveTheirGroups) {
    struct Case {
        const char* level;
        std::vector<int> shape;
    };
    for (const Case& c : {Case{"hospital_lobby_3", {0, 2, 2, 0, 1, 1, 1, 0}},
                          Case{"hospital_lobby_7", {0, 2, 2, 3, 0, 2, 1}}}) {
        // Both lobby files keep their scene under the same number, so one key serves both cases.
        Table* desc = load(c.level)->rawget(Value(96494.0)).table();
        ASSERT_NE(desc, nullptr) << c.level;
        EXPECT_EQ(groupShape(desc->rawget("tree").table()), c.shape) << c.level;
    }
}
