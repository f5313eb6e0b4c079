// The first shift of the research ward as shipped: the question, the skip, and the triggers that
// only count while the tutorial runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "play/Autoplay.h"
#include "support/FixtureLevel.h"
#include "vm/Build.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct TutorialLevel : testsupport::FixtureLevel {
    void SetUp() override { load(); }
    void load(const platform::EngineOptions& opts = {}) {
        newGame(opts);
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::LevelSetup setup;
        setup.script = "script/levels/room1_1";
        setup.tuning = true;
        level = game().loadLevel(setup);
    }
    int count(const char* kind, const std::string& line) {
        Strings all = of(kind);
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
    int shown(const std::string& key) { return count("balloon", "show " + key + " on tovin"); }
    // The opening places the actors and asks the question half a second in.
    void toTheQuestion() {
        game().advance(700, 10);
        ASSERT_EQ(shown("TUTORIAL1"), 1);
    }
    void waitFor(const char* kind, const std::string& line) {
        for (int waited = 0; waited < 20000 && count(kind, line) == 0; waited += 100)
            game().advance(100, 10);
        ASSERT_GT(count(kind, line), 0) << kind << " " << line;
    }
    // A balloon that waits for a click: read, then the prompt clicked.
    void readOn(const std::string& key, const std::string& speaker = "tovin") {
        waitFor("balloon", "show " + key + " on " + speaker);
        waitFor("prompt", "shown");
        game().clickOn("clickToContinue");
        game().advance(100, 10);
    }
    // The object the arrow points at, clicked once it points there.
    void clickArrowed(const std::string& name) {
        waitFor("hintArrow", name);
        game().clickOn(name);
        game().advance(100, 10);
    }
    // "Yes", the first step read and the patient taken to the chair: "tutorial3" begins.
    void toTheThirdStep() {
        toTheQuestion();
        game().clickOn("yes");
        readOn("TUTORIAL2", "merevinn");
        readOn("TUTORIAL3");
        readOn("TUTORIAL4");
        clickArrowed("Group 1, Customer #1");
        clickArrowed("table_research_chair-1");
        waitFor("balloon", "show TUTORIAL7 on tovin");
    }
    void untilTheShiftCloses(play::Autoplayer* player) {
        for (int waited = 0;
             waited < 600000 && platform::shiftPhase(level) != platform::ShiftPhase::Closed;
             waited += 100) {
            if (player) player->step();
            game().advance(100, 10);
        }
    }
};

}  // namespace

TEST_F(TutorialLevel, SkippingEndsTheTutorialAndStartsTheShiftOnce) {
    struct Case {
        const char* when;
        bool inTheThirdStep;  // else right after the "yes"
        Strings neverShown;   // the balloons of the steps not reached
        int arrowsAsked;      // "doHintArrow" requests that reached the level
    };
    const Case cases[] = {
        {"after the yes", false, {"TUTORIAL3", "TUTORIAL5"}, 0},
        {"in the middle of the third step", true, {"TUTORIAL8", "TUTORIAL9", "TUTORIAL10"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        load();
        if (c.inTheThirdStep) {
            toTheThirdStep();
        } else {
            toTheQuestion();
            game().clickOn("yes");
            game().advance(200, 10);
        }
        EXPECT_EQ(of("tutorial"), Strings{"accepted true"});
        EXPECT_EQ(text("level.tutorialState"), "StartTutorial");
        EXPECT_FALSE(eval("level.isGamePlayLevel").truthy());
        EXPECT_EQ(game().find("Group 1, Customer #1") != nullptr, c.inTheThirdStep);
        game().clickOn("minigameSkipButton");
        game().advance(100, 10);
        EXPECT_EQ(game().find("Group 1, Customer #1"), nullptr);  // the patient left at once
        EXPECT_EQ(text("level.tutorialState"), "Done");
        EXPECT_TRUE(eval("level.isGamePlayLevel").truthy());
        for (int waited = 0; waited < 10000; waited += 100)
            game().advance(100, 10);
        EXPECT_EQ(count("shift", "start"), 1);
        EXPECT_EQ(count("shift", "start ignored"), 0);  // one closing scene, not two
        EXPECT_EQ(count("tutorial", "complete"), 1);
        // The rest of the step ran without its balloons, arrows or patient.
        for (const std::string& key : c.neverShown)
            EXPECT_EQ(shown(key), 0) << key;
        EXPECT_EQ(count("trigger", "doHintArrow"), c.arrowsAsked);
        EXPECT_EQ(count("cutscene", "tutorial4"), 0);
    }
}

TEST_F(TutorialLevel, TheTutorialsOwnTriggersCountOnlyWhileItRuns) {
    toTheQuestion();
    game().fireTrigger("setTutorialState", tableOf(st(), {{"params", "Early"}}));
    EXPECT_TRUE(eval("level.tutorialState").isNil());
    game().clickOn("yes");
    game().advance(100, 10);
    game().fireTrigger("setTutorialState", tableOf(st(), {{"params", "Counting"}}));
    EXPECT_EQ(text("level.tutorialState"), "Counting");
    // A spawn entry that does not parse spawns nothing and says so.
    game().fireTrigger("fireSpawnTrigger", tableOf(st(), {{"params", "{ class = "}}));
    EXPECT_EQ(of("log").size(), 1u);
    EXPECT_EQ(count("trigger", "spawn"), 0);
}

TEST_F(TutorialLevel, TheYesPathTreatsOnePatientThenStartsTheShiftWithItsEightPatients) {
    toTheQuestion();
    game().clickOn("yes");
    readOn("TUTORIAL2", "merevinn");
    readOn("TUTORIAL3");
    // The tutorial's patient, a woman as its lines speak of her, waits by the door for a research
    // chair and asks for the culture.
    waitFor("spawn", "CustomerGroup 1 place=waitzone size=1 traits=patient_1 genders=female");
    readOn("TUTORIAL4");
    waitFor("order", "CustomerGroup 1 #s1-5");
    clickArrowed("Group 1, Customer #1");
    EXPECT_EQ(count("cutscene", "tutorial2"), 1);
    clickArrowed("table_research_chair-1");
    EXPECT_EQ(count("cutscene", "tutorial3"), 1);
    readOn("TUTORIAL7");
    readOn("TUTORIAL8");
    clickArrowed("s1-5");
    waitFor("cutscene", "tutorial4");              // the culture is taken
    EXPECT_EQ(count("cutscene", "tutorial5"), 0);  // one work at the chair so far
    clickArrowed("table_research_chair-1");
    waitFor("cutscene", "tutorial5");  // the second work at the chair hands it over
    EXPECT_EQ(count("tray", "remove #s1-5 to CustomerGroup 1"), 1);
    clickArrowed("register");
    waitFor("group", "CustomerGroup 1 Leaving");
    EXPECT_EQ(count("cutscene", "tutorial6"), 1);
    for (int k = 12; k <= 16; ++k)
        readOn("TUTORIAL" + std::to_string(k));
    for (const std::string& line : of("mood"))  // its hearts never drained
        EXPECT_FALSE(line.starts_with("CustomerGroup 1 ")) << line;
    waitFor("cutscene", "tutorialEnd");
    EXPECT_EQ(text("level.tutorialState"), "Done");
    EXPECT_EQ(count("tutorial", "complete"), 1);
    waitFor("shift", "start");
    // The shift's own eight patients come one after another, one for each spawn entry.
    for (int waited = 0; waited < 90000; waited += 500)
        game().advance(500, 10);
    int eight = 0;
    for (const std::string& line : of("spawn"))
        if (line.find("place=waitzone size=1") != std::string::npos &&
            line.find("CustomerGroup 1 ") == std::string::npos)
            ++eight;
    EXPECT_EQ(eight, 8);
    EXPECT_EQ(count("shift", "start"), 1);
    for (const char* order : {"CustomerGroup 2 character", "CustomerGroup 3 #s1-5",
                              "CustomerGroup 4 character1", "CustomerGroup 9 #s1-7 | #s1-5"})
        EXPECT_EQ(count("order", order), 1) << order;
}

TEST_F(TutorialLevel, NoStartsTheShiftWithoutTheTutorialsPatient) {
    toTheQuestion();
    // Both answers stand in the balloon for the player to pick.
    for (const char* answer : {"yes", "no"}) {
        Table* button = game().find(answer);
        ASSERT_NE(button, nullptr) << answer;
        EXPECT_TRUE(button->get("visible"_key).truthy()) << answer;
    }
    game().clickOn("no");
    waitFor("shift", "start");
    EXPECT_EQ(of("tutorial"), Strings{"accepted false"});
    EXPECT_EQ(count("cutscene", "tutorialRefuse"), 1);
    EXPECT_EQ(count("cutscene", "tutorialEnd"), 1);
    EXPECT_EQ(count("cutscene", "tutorial1"), 0);
    EXPECT_TRUE(of("spawn").empty());  // the shift's first patient comes a second later
    EXPECT_EQ(count("prompt", "minigame skip shown"), 0);
    game().advance(1500, 10);
    EXPECT_EQ(of("spawn").size(), 1u);
    EXPECT_EQ(of("spawn")[0].find("CustomerGroup 1 place=waitzone"), 0u);
    EXPECT_EQ(count("order", "CustomerGroup 1 #s1-5"), 0);
}

TEST_F(TutorialLevel, TheClosingFilmPlaysOnceTheOneStarScoreIsReached) {
    struct Case {
        const char* quality;
        bool served;  // the autoplayer takes the tutorial and the shift, else nobody serves
        bool closingScene, film;
    };
    const Case cases[] = {
        {"high", true, true, true},
        {"low", true, true, false},  // the covers and the music, no film
        {"high", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quality) + (c.served ? " served" : " unserved"));
        platform::EngineOptions opts;
        opts.screen.bundleQuality = c.quality;
        load(opts);
        play::Autoplayer player(game());
        if (!c.served) {
            toTheQuestion();
            game().clickOn("no");
        }
        untilTheShiftCloses(c.served ? &player : nullptr);
        for (int waited = 0; waited < 5000; waited += 100)
            game().advance(100, 10);
        double score = num("level.score"), star1 = num("level.star1Score");
        EXPECT_EQ(score >= star1, c.served) << score << " against " << star1;
        EXPECT_EQ(count("cutscene", "postShift"), c.closingScene ? 1 : 0);
        EXPECT_EQ(count("music", "intro_afterlvl1_sound mood  quick volume 1"),
                  c.closingScene ? 1 : 0);
        EXPECT_EQ(count("video", "play videos/intro_afterlvl1.ogv"), c.film ? 1 : 0);
        if (c.closingScene) {
            Table* cover = game().find("COVER_");
            ASSERT_NE(cover, nullptr);
            EXPECT_EQ(cover->get("alpha"_key).numberOr(0), 1);  // left over the view
        }
        EXPECT_EQ(count("shift", "end"), 1);
    }
}
