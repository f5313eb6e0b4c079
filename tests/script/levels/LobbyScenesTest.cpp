// The hospital lobby scenes, played on the shipped data from their opening to "nextLevel" with a
// click for each balloon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "platform/services/Texts.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

struct LobbyScene : testsupport::FixtureLevel {
    void load(const std::string& name) {
        newGame();
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::loadTexts(st(), "en.lproj");
        platform::LevelSetup setup;
        setup.script = "script/levels/" + name;
        setup.tuning = true;
        level = game().loadLevel(setup);
    }
    // Plays on, clicking each balloon away, until the scene moves on.
    bool playToTheNextLevel(int64_t limit = 120000) {
        for (int64_t t = 0; t < limit; t += 250) {
            if (level->get("nextLevelRequested").truthy()) return true;
            game().advance(250);
            game().click(5, 5);
        }
        return false;
    }
};

}  // namespace

TEST_F(LobbyScene, TheFirstMorningPlaysItsLinesAndMovesOn) {
    load("hospital_lobby_1");
    ASSERT_TRUE(playToTheNextLevel());
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
    Strings speakers;
    for (const std::string& line : of("shown"))
        speakers.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(speakers, (Strings{"tovin", "merevinn", "tovin", "tovin", "tovin", "tovin"}));
    Strings shown = of("shown");
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[1], "merevinn: " + text("texts.INTRO_LEVEL1_START2"));
    // Both walked off to the left, and the closing fade took its cover away.
    EXPECT_LT(num("level:getCharacter('tovin').x"), 0);
    EXPECT_LT(num("hero.x"), 0);
    EXPECT_FALSE(eval("level:isInStoryMode()").truthy());
}

TEST_F(LobbyScene, TheWingsOpeningArgumentEndsWithAllThreeOffScreen) {
    load("hospital_lobby_2");
    ASSERT_TRUE(playToTheNextLevel());
    Strings speakers;
    for (const std::string& line : of("shown"))
        speakers.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(speakers, (Strings{"ysalt", "peskel", "ilsed", "ysalt", "peskel", "ysalt"}));
    // Right, bottom and left: each beyond an edge of the 2427 × 1536 lobby.
    EXPECT_GT(num("level:getCharacter('peskel').x"), 2427);
    EXPECT_GT(num("level:getCharacter('ysalt').y"), 1536);
    EXPECT_LT(num("level:getCharacter('ilsed').x"), 0);
    EXPECT_FALSE(eval("level:isInStoryMode()").truthy());
}

// The later lobbies, each played to "nextLevel": who speaks in what order, the relief animation
// under the name each scene gives it, and the closing cover, which only the last scene keeps.
TEST_F(LobbyScene, TheLaterLobbiesPlayTheirLinesAndMoveOn) {
    struct Case {
        const char* level;
        Strings speakers;
        const char* played;  // an "anim" record the scene makes, "" for none asked
        bool coverStays;
    };
    const Strings lastEvening = {"ilsed",  "tovin",    "merevinn", "haskel",   "peskel",
                                 "weylin", "obrec",    "norvel",   "merevinn", "ysalt",
                                 "tovin",  "merevinn", "ilsed",    "peskel",   "obrec",
                                 "haskel", "ysalt",    "tovin",    "merevinn"};
    const std::vector<Case> cases = {
        {"hospital_lobby_3",
         {"peskel", "merevinn", "merevinn", "tovin", "haskel", "peskel", "haskel", "merevinn",
          "tovin", "haskel"},
         "",
         false},
        {"hospital_lobby_4", {}, "", false},
        {"hospital_lobby_5",
         {"tovin", "merevinn", "merevinn", "merevinn", "peskel", "merevinn", "merevinn", "ysalt"},
         "merevinn releaved",
         false},
        {"hospital_lobby_6",
         {"merevinn", "ilsed", "ilsed", "peskel", "ilsed", "ilsed", "ilsed", "ilsed", "weylin",
          "ilsed", "merevinn"},
         "merevinn relieved flipped",
         false},
        {"hospital_lobby_7", lastEvening, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        load(c.level);
        ASSERT_TRUE(playToTheNextLevel());
        EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
        Strings speakers;
        for (const std::string& line : of("shown"))
            speakers.push_back(line.substr(0, line.find(':')));
        EXPECT_EQ(speakers, c.speakers);
        if (*c.played) {
            Strings anims = of("anim");
            EXPECT_NE(std::find(anims.begin(), anims.end(), c.played), anims.end());
        }
        EXPECT_FALSE(eval("level:isInStoryMode()").truthy());
        vm::Value cover = eval("scene:getChild('COVER_')");
        EXPECT_EQ(cover.isTable(), c.coverStays);
        if (c.coverStays) {
            EXPECT_EQ(num("scene:getChild('COVER_').alpha"), 1);
        }
    }
}
