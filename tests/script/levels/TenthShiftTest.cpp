// The tenth shift of the research ward as shipped: the morning visit before the shift, Bramo
// brought in as the event starts, a fit and a held injection for each ampoule found, and the
// evening scene once the shift is played out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/level/Level.h"
#include "play/Autoplay.h"
#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

struct TenthShift : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        engine::setDataRoots(st(), {});  // the shipped data alone
        platform::LevelSetup setup;
        setup.script = "script/levels/room1_10";
        setup.tuning = true;
        level = game().loadLevel(setup);
    }
    bool recorded(const char* kind, const std::string& line) {
        Strings all = of(kind);
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // An animation an actor began, mirrored or not: "tovin guarded".
    bool played(const std::string& what) {
        for (const std::string& line : of("anim"))
            if (line == what || line == what + " flipped") return true;
        return false;
    }
    // Plays on, clicking each balloon away, until `done` holds.
    template <typename Done>
    bool clickThrough(Done done, int64_t limit = 120000) {
        for (int64_t t = 0; t < limit; t += 250) {
            if (done()) return true;
            game().advance(250, 10);
            game().click(5, 5);
        }
        return false;
    }
    bool running() { return platform::shiftPhase(level) == platform::ShiftPhase::Running; }
    // Through the opening and the event's start, to the shift with Bramo lying by the wall.
    void toTheEvent() {
        ASSERT_TRUE(clickThrough([&] { return eval("event.started").truthy(); }));
        game().advance(1100, 10);  // the ampoules fade in
    }
    // The speakers of the balloons shown so far, in order.
    Strings speakers() {
        Strings out;
        for (const std::string& line : of("balloon"))
            if (line.starts_with("show ")) out.push_back(line.substr(line.rfind(' ') + 1));
        return out;
    }
    // Ticks on until the expression holds, at most a minute.
    bool until(const std::string& expr) {
        for (int64_t t = 0; t < 60000; t += 100) {
            if (eval(expr).truthy()) return true;
            game().advance(100, 10);
        }
        return false;
    }
    // The player holds the gesture until it is done and lets go; the scene goes on.
    void hold() {
        until("level:getObject('story_gesture_hold1').actualState == 11");
        game().pressOn("story_gesture_hold1");
        game().advance(3500, 10);
        game().releaseOn("story_gesture_hold1");
        game().advance(1000, 10);
    }
    int64_t timeOf(const char* kind, const std::string& line) {
        for (const platform::Record& r : game().records())
            if (r.kind == kind && r.text == line) return r.time;
        return -1;
    }
};

}  // namespace

TEST_F(TenthShift, TheMorningVisitPlaysBeforeTheShiftAndBramoComesInWithTheEvent) {
    EXPECT_TRUE(recorded("cutscene", "preShift"));
    EXPECT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Waiting);
    // The shift starts once the opening is over, and the event's start comes with it.
    ASSERT_TRUE(clickThrough([&] { return running(); }));
    EXPECT_EQ(speakers(), (Strings{"ilsed", "norvel", "tovin", "norvel", "merevinn", "tovin"}));
    EXPECT_TRUE(recorded("cutscene", "eventStart"));
    EXPECT_EQ(text("event.started"), "false");  // its start waits for the scene's end

    toTheEvent();
    Strings said = speakers();
    EXPECT_EQ(Strings(said.begin() + 6, said.end()), (Strings{"bramo", "tovin", "tovin", "tovin"}));
    EXPECT_EQ(num("level:getCharacter('bramo').x"), 80);
    EXPECT_EQ(num("level:getCharacter('bramo').y"), 1514);
    EXPECT_EQ(text("level:getObject('table_research_table-2').clickable"), "false");
    EXPECT_EQ(text("event.targetObject == level:getCharacter('bramo')"), "true");
    EXPECT_FALSE(eval("level:isInStoryMode()").truthy());
}

TEST_F(TenthShift, EachCallWaitsAtTheHeldInjectionAndAnEighthPlaysNothing) {
    toTheEvent();
    game().engine().records.clear();
    // Bramo calls out once he has rested; Merevinn goes to him and the fit comes.
    ASSERT_TRUE(until("level:getCharacter('bramo').clickable == true"));
    game().clickOn("bramo");
    EXPECT_EQ(num("event.currentGoal"), 1);
    game().advance(100, 10);
    EXPECT_EQ(of("cutscene"), Strings{"eventThanks1"});
    // Without the hold the scene stays at the gesture for as long as the level runs.
    game().advance(20000, 10);
    EXPECT_EQ(num("level:getObject('story_gesture_hold1').x"), 484);
    EXPECT_EQ(num("level:getObject('story_gesture_hold1').y"), 1069);
    EXPECT_TRUE(played("bramo lay_shocking_2"));
    EXPECT_FALSE(recorded("balloon", "show EP1_DAY10_DAY_START11 on tovin"));
    EXPECT_EQ(text("event.eventState"), "Telling");

    hold();
    EXPECT_TRUE(played("tovin injecting"));
    EXPECT_TRUE(played("tovin guarded"));
    int64_t shown = timeOf("balloon", "show EP1_DAY10_DAY_START11 on tovin");
    ASSERT_GE(shown, 0);
    game().advance(3000, 10);  // nobody clicks: the balloon closes by itself
    int64_t hidden = timeOf("balloon", "hide EP1_DAY10_DAY_START11");
    ASSERT_GE(hidden, 0);
    EXPECT_GE(hidden - shown, 2000);
    EXPECT_LT(hidden - shown, 2500);
    EXPECT_TRUE(played("bramo lay_inpain1"));
    EXPECT_EQ(text("event.eventState"), "Resting");

    // The second to the seventh call each have their scene; the eighth has none, nor a plain
    // one, and it wins the event.
    for (int i = 2; i <= 8; ++i) {
        ASSERT_TRUE(until("level:getCharacter('bramo').clickable == true")) << i;
        game().clickOn("bramo");
        game().advance(1000, 10);
        if (i < 8) hold();
    }
    EXPECT_EQ(num("event.currentGoal"), 8);
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(of("cutscene"),
              (Strings{"eventThanks1", "eventThanks2", "eventThanks3", "eventThanks4",
                       "eventThanks5", "eventThanks6", "eventThanks7"}));
}

TEST_F(TenthShift, TheEveningScenePlaysWhenTheShiftIsPlayedOut) {
    play::Autoplayer player(game());
    for (int64_t t = 0; t < 420000 && platform::shiftPhase(level) != platform::ShiftPhase::Closed;
         t += 96) {
        game().advance(96, 16);
        player.step();
    }
    ASSERT_EQ(platform::shiftPhase(level), platform::ShiftPhase::Closed);
    EXPECT_TRUE(recorded("cutscene", "postShift"));
    Strings said = speakers();
    ASSERT_GE(said.size(), 8u);
    EXPECT_EQ(Strings(said.end() - 8, said.end()),
              (Strings{"tovin", "bramos_wife", "tovin", "norvel", "norvel", "merevinn", "norvel",
                       "norvel"}));
    // The closing cover stays over the view.
    EXPECT_FALSE(recorded("cutscene", "eventWonAtEnd"));
    EXPECT_FALSE(recorded("cutscene", "eventLostAtEnd"));
}
