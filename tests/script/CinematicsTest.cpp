/*
 * Builds a Cinematic3 window in a freshly loaded story for each test, plays it and compares the
 * recorded cinematic and sound lines, in order, with the expected ones. The first test runs the
 * chain the window comes with. The second replaces that chain through animTask before playing,
 * then plays again and ends the run with the skip control.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StoryLevel.h"

using Strings = std::vector<std::string>;

namespace {

struct Cinematics : testsupport::StoryLevel {
    void SetUp() override {
        loadStory();
        run("window = scene:newChild({ class = 'Cinematic3', name = 'intro' })");
    }
};

}  // namespace

TEST_F(Cinematics, TheIntroPlaysItsChainByNameToItsEnd) {
    run("window:play()");
    EXPECT_EQ(of("cinematic"),
              (Strings{"play csi_intro", "create bg1", "create police_band", "end csi_intro"}));
    EXPECT_EQ(of("sound"), Strings{"csi_intro:music stream volume 1"});
    EXPECT_EQ(num("window:getChild('police_band').y"), -522);
    EXPECT_EQ(num("window:getChild('bg1').floor"), -32000);
    EXPECT_EQ(text("window:getChild('bg1').baseAnimation"), "csi_intro_01_background:cinematic3");
    EXPECT_EQ(num("window:getChild('skipObject').x"), 2630);
    EXPECT_EQ(text("window:getChild('skipLabel').textId"), "SKIP");
}

TEST_F(Cinematics, AWaitedStepHoldsTheChainAndTheSkipControlEndsIt) {
    run("window.animTask = { { id = 'a', type = 'create', duration = 500, waitToFinish = true,"
        " clearOnEnd = true, object = { name = 'flash' }, nextTask = 'b' },"
        " { id = 'b', type = 'create', object = { name = 'after' } } }");
    run("window:play()");
    EXPECT_EQ(of("cinematic"), (Strings{"play csi_intro", "create flash"}));
    // 600 ms in steps of 10 outlast the 500 ms of step a, so b gets its turn and clearOnEnd has
    // removed flash by the time the chain ends.
    game().advance(600, 10);
    EXPECT_EQ(of("cinematic").back(), "end csi_intro");
    EXPECT_TRUE(eval("window:getChild('flash')").isNil());
    EXPECT_FALSE(eval("window:getChild('after')").isNil());

    run("window.finished = nil; window:play()");
    game().clickOn("skipButton");
    EXPECT_EQ(of("cinematic").back(), "skip csi_intro");
    // Runs past the 500 ms the skipped step had left: a skipped chain must not report an end as
    // well.
    game().advance(600, 10);
    EXPECT_EQ(of("cinematic").back(), "skip csi_intro");
}
