/*
 * Plays the end of a run in the Lua scene and checks what comes after it: the score file on disk,
 * the timed veil, labels, coins and list, and the keyboard that names a new entry. A test prepares
 * a score file where it needs one, ends the run through gameOver and can compare the file's bytes
 * at once, because the save happens inside that call. The list and the keyboard appear only as the
 * clock moves, so tests that look at them go through toList or advance the clock themselves. Loops
 * over cases reopen the scene so that no score or node carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "script/scenes/RunnerFixture.h"

using namespace vm;

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte-order mark. The game writes it at the front of the file, but a file without it is
// read as well.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kRoot = "secretScores = secretScores or {}\n";

// Builds the three lines of one record. With 1, MIA and 90 they create secretScores[1] unless it
// exists, then set its name to "MIA" and its points to 90. The name goes in unescaped, so it must
// hold no quote or backslash.
std::string entryLines(int n, const std::string& name, int points) {
    std::string e = "secretScores[" + std::to_string(n) + "]";
    return e + " = " + e + " or {}\n" + e + ".name = \"" + name + "\"\n" + e +
           ".points = " + std::to_string(points) + "\n";
}

// A score file as the game writes it, from (name, points) pairs.
std::string scoreFile(const std::vector<std::pair<std::string, int>>& entries) {
    std::string text = kBom + kRoot;
    // Lua lists count from 1, so the pair at index 0 becomes secretScores[1].
    for (size_t i = 0; i < entries.size(); ++i)
        text += entryLines(static_cast<int>(i + 1), entries[i].first, entries[i].second);
    // The closing blank line belongs to the format: a file that stops right after its last record
    // is treated as broken, as the "cut short" case below shows.
    return text + "\n";
}

// Each test starts at the title with no run under way; gameOver then sets the end state directly,
// so the points are exact and no course has to be played.
struct RunnerGameOver : testsupport::RunnerScene {
    void SetUp() override {
        open();
        toTitle();
    }
    // The run ends now with these points, as a hay bale ends it.
    void gameOver(int points) {
        // The flags must stand before the call, as they do after a real hit. The call itself
        // merges the points into the list and writes the file, with no clock step needed.
        run("scene.gamePoints = " + std::to_string(points) +
            "\nscene.died = true\nscene.gameStarting = true\nscene:createGameOverAnimation()");
    }
    bool listShown() { return eval("scene.highscoreParent ~= nil").truthy(); }
    // Through to the list and the continue button's arrival.
    void toList() { game().advance(4500, 10); }
    // The script leaves its count in the global n, and num reads it back from there.
    int coinCount() {
        run("n = 0\nfor _, c in ipairs(scene.children) do if c.name == 'coin' then n = n + 1 end "
            "end");
        return static_cast<int>(num("n"));
    }
};

}  // namespace

TEST_F(RunnerGameOver, TheFirstGameOverWithoutPointsWritesAnEmptyTable) {
    // Without this check a file left over from before could satisfy the byte comparison below.
    ASSERT_FALSE(fs::exists(file()));
    gameOver(0);
    EXPECT_EQ(bytes(file()), kBom + kRoot + "\n");
    toList();
    EXPECT_EQ(text("scene:getChild('noHighscores').textId"), "NO_HIGHSCORES");
    EXPECT_TRUE(eval("scene.keyboard == nil and scene.scoreList == nil").truthy());
}

TEST_F(RunnerGameOver, TheFileIsWrittenAtTheHitInTheSavedTableForm) {
    write(scoreFile({{"MIA", 90}, {"", 12}}));
    gameOver(40);
    // The run's 40 points are sorted in between 90 and 12. Its name stays empty until the player
    // types one.
    EXPECT_EQ(bytes(file()), scoreFile({{"MIA", 90}, {"", 40}, {"", 12}}));
    EXPECT_EQ(text("scene.secretScoresPath"), dir.string() + "//secretscoresr24.dat");
}

TEST_F(RunnerGameOver, TheListComesAfterTheVeilTheLabelsAndTheCoins) {
    struct Case {
        int points;
        // Milliseconds from the hit to the list: 1650 without points, otherwise 1850 plus 8 for
        // each coin. 40 points give 1850 + 320 = 2170.
        int64_t listAt;
        // One coin a point, up to 200, so 250 points still give 200 coins and a list at 1850 +
        // 1600 = 3450.
        int coins;
    } cases[] = {{0, 1650, 0}, {40, 2170, 40}, {250, 3450, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reopen();
        toTitle();
        gameOver(c.points);
        int64_t hit = game().now();
        // The veil is due 150 ms after the hit, so it is absent at 140 and present one 10 ms step
        // later.
        game().advance(140, 10);
        EXPECT_TRUE(eval("scene.blackBackground == nil").truthy());
        game().advance(10, 10);
        EXPECT_TRUE(eval("scene.blackBackground ~= nil").truthy());
        EXPECT_EQ(text("scene.distanceLabel.text"), std::to_string(c.points));
        game().advance(1500, 10);
        EXPECT_EQ(coinCount(), c.coins);
        // At 1650 ms the coins exist but are still hidden, and they must already have a width
        // other than 100.
        run("sized = 0\nfor _, c in ipairs(scene.children) do\n"
            "  if c.name == 'coin' and c.width ~= 100 and not c.visible then sized = sized + 1 "
            "end\n"
            "end");
        EXPECT_EQ(num("sized"), c.coins);
        // Without points the list is due at 1650, which has passed already, so the block is
        // skipped. For 40 points 520 ms are left: the list is absent after 510 and there after
        // 520.
        if (int64_t left = c.listAt - (game().now() - hit); left > 0) {
            game().advance(left - 10, 10);
            EXPECT_FALSE(listShown());
            game().advance(10, 10);
        }
        EXPECT_TRUE(listShown());
        std::vector<std::string> sounds = of("sound");
        bool burst = std::any_of(sounds.begin(), sounds.end(),
                                 [](const std::string& s) { return s.starts_with("pinata"); });
        EXPECT_EQ(burst, c.points > 0);
        // Each coin is gone once its flight is over, the last 12 × N + 500 ms after the burst.
        game().advance(1650 + 12 * c.coins + 500 - (game().now() - hit), 10);
        EXPECT_EQ(coinCount(), 0);
    }
}

TEST_F(RunnerGameOver, ANewBestIsHighlightedAndNamedOnTheKeyboard) {
    write(scoreFile({{"MIA", 90}}));
    gameOver(120);
    toList();
    EXPECT_EQ(num("scene.scoreTable.points"), 120);
    EXPECT_EQ(num("scene.scoreLabel.y"), 0);
    EXPECT_TRUE(eval("scene.keyboard ~= nil and scene.underscore ~= nil").truthy());
    EXPECT_EQ(num("#scene.keyboard.children"), 97);
    // Written as a comparison with false so that a key whose enabled field was never set also
    // counts as enabled.
    EXPECT_FALSE(eval("scene.backspace.enabled == false").truthy());
    // Two letters and one backspace leave "A", which shows typing and erasing in one go.
    for (const char* key : {"key_A", "key_B", "backspace"})
        game().clickOn(key);
    EXPECT_EQ(text("scene.scoreTable.name"), "A");
    // The plain label and its highlighted twin must show the same name, hence "A" twice.
    EXPECT_EQ(text("scene.scoreLabel.text") + text("scene.scoreLabelHL.text"), "AA");
    EXPECT_EQ(num("scene.underscore.x"), num("scene.scoreLabel.x + scene.scoreLabel.width - 20"));
    // Typed names reach the file only through the continue button.
    EXPECT_EQ(bytes(file()), scoreFile({{"", 120}, {"MIA", 90}}));
    clickNode("scene.continueButton");
    EXPECT_EQ(bytes(file()), scoreFile({{"A", 120}, {"MIA", 90}}));
    EXPECT_TRUE(eval("scene.keyboard == nil and scene.highscoreParent == nil").truthy());
    // The continue button saves and clears the list at once, but the restart follows 500 ms later:
    // died still holds at 490.
    game().advance(490, 10);
    EXPECT_TRUE(eval("scene.died").truthy());
    game().advance(10, 10);
    EXPECT_FALSE(eval("scene.died").truthy());
    EXPECT_EQ(num("scene.gamePoints"), 0);
}

TEST_F(RunnerGameOver, ANameStopsAtFourteenCharactersAndTheCursorGoes) {
    gameOver(7);
    toList();
    // Backspace on an empty name changes nothing, and the cursor then stands at the label's own
    // start, without the 20 pixels it is set back after text.
    game().clickOn("backspace");
    EXPECT_EQ(text("scene.scoreTable.name"), "");
    EXPECT_EQ(num("scene.underscore.x"), num("scene.scoreLabel.x"));
    // Even turns type 7 and odd turns a space. The fifteenth press would be another 7 and is
    // dropped, so the name ends with the space of the seventh pair.
    for (int i = 0; i < 15; ++i)
        game().clickOn(i % 2 ? "key_ " : "key_7");
    EXPECT_EQ(text("scene.scoreTable.name"), "7 7 7 7 7 7 7 ");
    EXPECT_FALSE(eval("scene.underscore.visible").truthy());
    game().clickOn("backspace");
    EXPECT_TRUE(eval("scene.underscore.visible").truthy());
}

TEST_F(RunnerGameOver, AFullListKeepsItsSixBest) {
    std::vector<std::pair<std::string, int>> six = {{"A", 60}, {"B", 50}, {"C", 40},
                                                    {"D", 30}, {"E", 20}, {"F", 10}};
    struct Case {
        int points;
        std::vector<std::pair<std::string, int>> after;
        // Whether the run made the list, since only then is there a name to type.
        bool keyboard;
    } cases[] = {
        {5, six, false},
        // Equal to the sixth: the older run stays.
        {10, six, false},
        {11, {{"A", 60}, {"B", 50}, {"C", 40}, {"D", 30}, {"E", 20}, {"", 11}}, true},
        {50, {{"A", 60}, {"B", 50}, {"", 50}, {"C", 40}, {"D", 30}, {"E", 20}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reopen();
        toTitle();
        // Written when the scene is already up, which works because the scores are read at game
        // over.
        write(scoreFile(six));
        gameOver(c.points);
        EXPECT_EQ(bytes(file()), scoreFile(c.after));
        toList();
        EXPECT_EQ(eval("scene.keyboard ~= nil").truthy(), c.keyboard);
        // A row has three nodes, and the entry being named adds three more: 18 without a keyboard,
        // 21 with one.
        EXPECT_EQ(num("#scene.scoreList.children"), c.keyboard ? 6 * 3 + 3 : 6 * 3);
    }
}

TEST_F(RunnerGameOver, TheFileIsReadWithWhatItHoldsAndNothingMore) {
    std::string seven =
        scoreFile({{"A", 70}, {"B", 60}, {"C", 50}, {"D", 40}, {"E", 30}, {"F", 20}, {"G", 10}});
    struct Case {
        const char* what;
        std::string text;
        std::string after;
    } cases[] = {
        {"seven entries", seven,
         scoreFile({{"A", 70}, {"B", 60}, {"C", 50}, {"D", 40}, {"E", 30}, {"F", 20}})},
        {"line feeds after carriage returns",
         kBom + "secretScores = secretScores or {}\r\n" +
             "secretScores[1] = secretScores[1] or {}\r\nsecretScores[1].name = \"X\"\r\n" +
             "secretScores[1].points = 5\r\n\r\n",
         scoreFile({{"X", 5}})},
        {"gaps and unsorted", kRoot + entryLines(4, "LOW", 3) + entryLines(2, "HIGH", 9) + "\n",
         scoreFile({{"HIGH", 9}, {"LOW", 3}})},
        {"no byte-order mark", kRoot + entryLines(1, "Q", 4) + "\n", scoreFile({{"Q", 4}})},
        {"an entry that is no record",
         kRoot + "secretScores[1] = 12\n" + entryLines(2, "R", 2) + "\n", scoreFile({{"R", 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        toTitle();
        write(c.text);
        // Zero points add no entry, so the rewritten file shows only what reading, sorting,
        // renumbering and cutting to six did to the old one.
        gameOver(0);
        EXPECT_EQ(bytes(file()), c.after);
        EXPECT_FALSE(fs::exists(file() + ".broken"));
    }
}

TEST_F(RunnerGameOver, AnEntryWithoutPointsGoesLastAndShowsOne) {
    write(kRoot + "secretScores[1] = secretScores[1] or {}\nsecretScores[1].name = \"NONE\"\n" +
          "secretScores[2] = secretScores[2] or {}\nsecretScores[2].points = 8\n\n");
    gameOver(0);
    toList();
    // Rows lie flat in the list, three nodes each, with points and name second and third. The
    // second row therefore has them at 5 and 6.
    run("rows = scene.scoreList.children");
    EXPECT_EQ(text("rows[2].text .. '|' .. rows[3].text"), "8|");
    EXPECT_EQ(text("rows[5].text .. '|' .. rows[6].text"), "1|NONE");
    EXPECT_EQ(text("rows[2].textId"), "SECRET_METERS");
}

TEST_F(RunnerGameOver, ABrokenFileStartsAnEmptyListAndIsKeptAside) {
    std::string huge = kRoot;
    // Every added line is valid by itself, so it is the size above the limit that makes this file
    // unreadable.
    while (huge.size() <= engine::kMaxFileBytes)
        huge += "secretScores[1] = secretScores[1] or {}\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"code", kRoot + "os.execute(\"touch pwned\")\n\n"},
        {"a function", "secretScores = function() return 1 end\n\n"},
        {"another root", "highScores = highScores or {}\n\n"},
        {"no root line", entryLines(1, "A", 5) + "\n"},
        {"cut short", kRoot + entryLines(1, "A", 5)},
        {"not a table", "secretScores = 5\n\n"},
        {"huge", huge + "\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        toTitle();
        write(c.text);
        gameOver(0);
        EXPECT_EQ(bytes(file()), kBom + kRoot + "\n");
        // The old text is kept byte for byte under the added ending, while the score file itself
        // starts over as an empty table.
        EXPECT_EQ(bytes(file() + ".broken"), c.text);
        EXPECT_FALSE(fs::exists(dir / "pwned"));
        std::vector<std::string> log = of("log");
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("do not read as a score table") != std::string::npos;
        }));
        toList();
        EXPECT_EQ(text("scene:getChild('noHighscores').textId"), "NO_HIGHSCORES");
    }
}

TEST_F(RunnerGameOver, ALinkOutOfTheFolderIsNeitherReadNorWrittenThrough) {
    // This folder lies beside the test's own, so the test removes it itself at the end.
    fs::path outside = dir.string() + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside / "target.dat") << scoreFile({{"OUT", 99}});
    fs::create_symlink(outside / "target.dat", file());
    gameOver(3);
    EXPECT_EQ(bytes((outside / "target.dat").string()), scoreFile({{"OUT", 99}}));
    // Only the run's own entry. Had the link been followed for reading, the 99 points would make
    // it two.
    EXPECT_EQ(num("#scene.secretScores"), 1);
    fs::remove_all(outside);
}

TEST_F(RunnerGameOver, LeavingWhileTypingKeepsTheEntryWithAnEmptyName) {
    gameOver(30);
    toList();
    game().clickOn("key_Z");
    clickNode("scene.backButton");
    EXPECT_EQ(text("scene.sceneName"), "map");
    EXPECT_EQ(bytes(file()), scoreFile({{"", 30}}));
}

TEST_F(RunnerGameOver, ABotRunsUntilAHayBaleStopsIt) {
    // The bot jumps over the bales it sees coming for twenty seconds, then runs on blind.
    run("function baleAhead()\n"
        "  for _, s in ipairs(scene.floors) do\n"
        "    local ahead = s.x + scene.level.x - scene.grumbo.x\n"
        "    if s.type == 10 and ahead > 100 and ahead < 250 then return true end\n"
        "  end\n"
        "  return false\n"
        "end");
    tap();
    int64_t hit = -1;
    // The limit of 120000 ends the loop if no bale is ever hit; hit then stays -1 and the
    // assertion after the loop fails. The bot taps only while Grumbo is on the ground, as a tap in
    // mid-air would send Lunet off instead.
    while (game().now() < 120000 && hit < 0) {
        game().advance(10, 10);
        if (eval("scene.died").truthy())
            hit = game().now();
        else if (game().now() < 20000 &&
                 eval("not scene.grumbo.state.jumping and baleAhead()").truthy())
            tap();
    }
    ASSERT_GE(hit, 20000);
    int points = static_cast<int>(num("scene.gamePoints"));
    ASSERT_GT(points, 0);
    // Written in the step of the hit.
    EXPECT_EQ(bytes(file()), scoreFile({{"", points}}));
    game().advance(1650, 10);
    EXPECT_EQ(coinCount(), points);
    // The same sum as in the timing test: 1650 to the coins, 200 more, and 8 for each coin.
    int64_t due = hit + 1850 + 8 * points;
    while (!listShown())
        game().advance(10, 10);
    EXPECT_GE(game().now(), due);
    EXPECT_LT(game().now(), due + 10);
    EXPECT_TRUE(eval("scene.keyboard ~= nil").truthy());
}

TEST_F(RunnerGameOver, TheKeyboardAndTheVeilFollowTheScreen) {
    gameOver(9);
    toList();
    EXPECT_DOUBLE_EQ(num("scene.keyboard.scaleX"), 1536.0 / 1010);
    // Screen height sets the scale for both directions: 1536 / 1010 is about 1.52, so the
    // keyboard's 420 units take about 639 pixels and it starts near 1359, leaving 50 free at the
    // right.
    EXPECT_DOUBLE_EQ(num("scene.keyboard.x"), 2048 - 50 - 420 * 1536.0 / 1010);
    game().resizeScreen(2732, 1200);
    EXPECT_DOUBLE_EQ(num("scene.keyboard.scaleY"), 1200.0 / 1010);
    EXPECT_DOUBLE_EQ(num("scene.keyboard.x"), 2732 - 50 - 420 * 1200.0 / 1010);
    EXPECT_DOUBLE_EQ(num("scene.blackBackground.width * scene.blackBackground.scaleX"), 2732);
    EXPECT_DOUBLE_EQ(num("scene.blackBackground.height * scene.blackBackground.scaleY"), 1200);
    // The keys are where the hit test finds them.
    game().clickOn("key_Q");
    EXPECT_EQ(text("scene.scoreTable.name"), "Q");
}
