/*
 * Plays single effect rows as small cutscenes and compares sprite values, records and end times
 * with fixed numbers. Most tests on the story level hand a Lua row to round(), move the clock in
 * 10 ms ticks and then read the scene through num(), eval() or of(). The length of an effect is
 * measured from outside: a CallTask behind it prints "next", and the time of that log line is the
 * result. A second fixture loads a coin level, where the throw has a fountain to aim at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct EffectTasks : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
    // The result is a point on the game clock, not a difference, so it equals the row's length on
    // a freshly loaded story. `ms` must outlast the row, or "next" is not printed in time.
    int64_t lasts(const std::string& row, int64_t ms = 6000) {
        round("{ " + row + ", { class = 'CallTask', func = 'print(\"next\")' } }");
        game().advance(ms, 10);
        return timeOf("log", "next");
    }
};

}  // namespace

TEST_F(EffectTasks, ConnectingTwoPointsStretchesAndTurnsTheSprite) {
    struct Case {
        double x, y, height, rotation;
    } cases[] = {
        {100, -100, 141.4214, 45},
        {-100, -100, 141.4214, -45},
        {0, -100, 100, 0},
        {100, 100, 141.4214, 45},
        {0, 0, 0, 0},
        {100, 0, 100, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // A fresh story for each case, so `rope` starts without the stretch and turn of the case
        // before.
        loadStory();
        run("rope = level.gameLayer:newChild({ class = 'Sprite', name = 'rope' })");
        round(
            "{ { class = 'ConnectTwoPointsTask', actor = rope, duration = 100,"
            " fixedPoint = { x = 0, y = 0 }, movablePoint = { x = 0, y = -50 },"
            " targetPoint = { x = " +
            std::to_string(c.x) + ", y = " + std::to_string(c.y) + " } } }");
        // Read before the clock moves: the row has already stretched the rope from (0, 0) to (0,
        // -50), a length of 50.
        EXPECT_NEAR(num("rope.height"), 50, 1e-6);
        game().advance(200, 10);
        // The height is the distance to the target: for (100, -100) it is the root of 20000,
        // 141.4214.
        EXPECT_NEAR(num("rope.height"), c.height, 1e-3);
        EXPECT_NEAR(num("rope.rotation"), c.rotation, 1e-6);
        EXPECT_EQ(num("rope.x"), 0);
    }
}

TEST_F(EffectTasks, TheLyricsFadeInHoldAndFadeOut) {
    round("{ { class = 'LyricsTask', textId = 'SONG_1', noteImage = 'note', duration = 3000 } }");
    struct Sample {
        int64_t at;
        double alpha;
    } samples[] = {{250, 0.5}, {500, 1}, {2500, 1}, {2750, 0.5}};
    int64_t now = 0;
    for (const Sample& s : samples) {
        // Samples are absolute times but advance() takes a step, so the second sample moves on by
        // 500 - 250 = 250 ms.
        game().advance(s.at - now, 10);
        now = s.at;
        SCOPED_TRACE(s.at);
        // Alpha climbs by 0.02 in a 10 ms tick (0.5 in 250 ms), so the tolerance of 0.021 allows
        // one tick of lag.
        EXPECT_NEAR(num("level.floaterLayer:getChild('leftNote').alpha"), s.alpha, 0.021);
        EXPECT_NEAR(num("level.floaterLayer:getChild('rightNote').alpha"), s.alpha, 0.021);
    }
    EXPECT_EQ(num("level.floaterLayer:getChild('rightNote').x"), 1848);
    game().advance(400, 10);
    EXPECT_TRUE(eval("level.floaterLayer:getChild('leftNote')").isNil());
}

TEST_F(EffectTasks, AFloatyMemoryLastsThreeSecondsAndEndsWhereItBegan) {
    EXPECT_EQ(lasts("{ class = 'FloatyMemoryTask', image = 'memory', pos = { x = 300, y = 200 } }"),
              3000);
    EXPECT_TRUE(eval("level.floaterLayer.children[1]").isNil());
    loadStory();
    round("{ { class = 'FloatyMemoryTask', image = 'memory', pos = { x = 300, y = 200 } } }");
    game().advance(1500, 10);
    EXPECT_EQ(num("level.floaterLayer.children[1].alpha"), 1);
    loadStory();
    EXPECT_EQ(lasts("{ class = 'FadeMemoryTask', image = 'memory', duration = 1000 }"), 1000);
}

TEST_F(EffectTasks, TheFocusFollowsItsCharacterUntilRemoved) {
    round(
        "{ { class = 'SetFocusTask', focusScale = 2, focusAlpha = 0.7, showInFront = true,"
        "    customImage = 'spot' }, { class = 'RemoveFocusTask' } }");
    game().advance(20, 10);
    EXPECT_EQ(of("focus"), (Strings{"show Focus alpha 0.7 on merevinn scale 2", "image spot",
                                    "in front merevinn", "hide"}));
    EXPECT_EQ(text("level:getFocusLayer().customImage"), "spot");
}

TEST_F(EffectTasks, ACoinThrowLastsItsFlightWithOrWithoutAFountain) {
    // The row asks for 5000 ms, yet the next row runs at 1800: the flight sets the length.
    EXPECT_EQ(lasts("{ class = 'CoinAnimationTask', duration = 5000 }"), 1800);
}

namespace {

struct CoinStory : testsupport::WardLevel {
    CoinStory() : WardLevel(11) {}
    void SetUp() override {
        loadWard("script/levels/coin_story");
        // Drops what loading recorded, so of("coin") holds just the throw.
        game.engine().records.clear();
    }
};

}  // namespace

TEST_F(CoinStory, TheCoinTaskThrowsToTheFountainAndLastsTheFlight) {
    run("round = WM.anim.animation(scene, 'round')\n"
        "round:add({ class = 'CoinAnimationTask' }):atEnd({ class = 'CallTask',"
        " func = 'print(\"next\")' })");
    game.advance(20, 10);
    EXPECT_EQ(of("coin"), std::vector<std::string>{
                              "fountainSeat to wish_fountain_controller 1500 ms tail sound 2"});
    game.advance(2000, 10);
    int64_t next = -1;
    for (const platform::Record& r : game.records())
        if (r.kind == "log" && r.text == "next") next = r.time;
    EXPECT_EQ(next, 1800);
}
