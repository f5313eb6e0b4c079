#include <gtest/gtest.h>

#include "platform/Game.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

struct Sprites : ::testing::Test {
    Game game;
    State& S = game.state();
    Table* nurse = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "nurse"}}));
};

}  // namespace

TEST_F(Sprites, CountedAnimationsEndByTheirEndBehaviour) {
    struct Case {
        const char* whenFinished;
        const char* after;  // the animation once the cycles are done
        bool running;
    };
    for (const Case& c : {Case{"default", "idle", true}, Case{"stay", "wave", false}}) {
        Game g;
        Table* s = g.build(tableOf(g.state(), {{"class", "Sprite"}, {"name", "nurse"}}));
        s->call("playAnimation", "wave", 2, 100, c.whenFinished);  // 8 frames by default
        g.advance(1590, 10);
        EXPECT_TRUE(s->get("isCyclingAnimation").truthy()) << c.whenFinished;
        EXPECT_EQ(s->get("frame").number(), 7);
        EXPECT_EQ(s->get("cyclesLeft").number(), 1);
        g.advance(10, 10);
        EXPECT_FALSE(s->get("isCyclingAnimation").truthy());
        EXPECT_EQ(s->get("currentAnimation").str(), c.after) << c.whenFinished;
        EXPECT_EQ(s->get("isAnimating").truthy(), c.running);
        EXPECT_EQ(g.recordsOf("anim").front(), "nurse wave");
    }
}

TEST_F(Sprites, EndlessAnimationsNeverCountAsCycling) {
    nurse->call("playAnimation", "work", -1, 50);
    game.advance(10000, 100);
    EXPECT_TRUE(nurse->get("isAnimating").truthy());
    EXPECT_FALSE(nurse->get("isCyclingAnimation").truthy());
    EXPECT_EQ(nurse->get("cyclesLeft").number(), -1);
}

TEST_F(Sprites, FrameCountsComeFromTheSpriteThenTheGlobalTableThenEight) {
    S.setGlobal("animationFrameCounts", Value(tableOf(S, {{"nurse_hug", 12}, {"wave", 3}})));
    nurse->set("baseAnimation", S.str("nurse"));
    nurse->set("animationFrames", Value(tableOf(S, {{"bow", 5}})));
    for (auto [name, frames] : {std::pair{"bow", 5}, {"hug", 12}, {"wave", 3}, {"idle", 8}}) {
        nurse->call("playAnimation", name, 1, 100);
        EXPECT_EQ(nurse->get("frameCount").number(), frames) << name;
    }
}

TEST_F(Sprites, MatchFrameTimeFitsTheCyclesIntoADuration) {
    nurse->set("prepareDuration", Value(1200));
    struct Case {
        int cycles;
        Value duration;
        double frameTime;
    };
    for (const Case& c : {Case{2, Value(800), 50}, Case{-1, Value(800), 100},
                          Case{3, S.str("prepareDuration"), 50}, Case{2, Value(0), 100}}) {
        nurse->call("playAnimation", "work", c.cycles, 100);
        nurse->call("matchFrameTimeTo", c.duration);
        EXPECT_EQ(nurse->get("currentFrameTime").number(), c.frameTime) << c.cycles;
    }
    // A fitted counted animation ends when its duration is over.
    nurse->call("playAnimation", "work", 2, -1, "stay");
    nurse->call("matchFrameTimeTo", 400);
    game.advance(390, 10);
    EXPECT_TRUE(nurse->get("isCyclingAnimation").truthy());
    game.advance(10, 10);
    EXPECT_FALSE(nurse->get("isCyclingAnimation").truthy());
}

TEST_F(Sprites, FinishingACycleAnimationStaysOnItsLastFrame) {
    nurse->call("playAnimation", "hug", 3, 100, "default");
    game.advance(100, 10);
    nurse->call("finishCycleAnimation");
    EXPECT_FALSE(nurse->get("isCyclingAnimation").truthy());
    EXPECT_EQ(nurse->get("frame").number(), 7);
    EXPECT_EQ(nurse->get("currentAnimation").str(), "hug");
}

TEST_F(Sprites, DefaultAnimationDirectionEmotionAndAppearances) {
    nurse->call("playDefaultAnimation");
    nurse->set("defaultAnimation", S.str("stand"));
    nurse->call("playDefaultAnimationWithMood");
    EXPECT_EQ(game.recordsOf("anim"), (Strings{"nurse idle", "nurse stand", "nurse with mood"}));

    EXPECT_EQ(nurse->get("direction").str(), "down");
    nurse->set("direction", S.str("up"));
    nurse->set("direction", Value());  // unset: keeps facing as it was
    EXPECT_EQ(nurse->get("direction").str(), "up");

    nurse->set("emotion", S.str("happy"));
    nurse->set("emotion", S.str("happy"));
    nurse->set("emotion", S.str(""));
    EXPECT_EQ(game.recordsOf("emotion"), (Strings{"nurse=happy", "nurse="}));

    nurse->call("setAppearance", "hat", "red", 3);
    nurse->call("setAppearance", "stationary");
    EXPECT_TRUE(nurse->call("hasAppearance", "hat").first().truthy());
    nurse->call("removeAppearance", "hat");
    nurse->call("removeAppearance", "hat");
    EXPECT_FALSE(nurse->call("hasAppearance", "hat").first().truthy());
    EXPECT_TRUE(nurse->get("appearances").table()->get("stationary").truthy());
    EXPECT_EQ(game.recordsOf("appearance"),
              (Strings{"nurse +hat=red", "nurse +stationary", "nurse -hat"}));
}

TEST_F(Sprites, SoundsAsStaticsAndAsOperations) {
    Table* ext = S.global("classes").table()->rawget("SpriteExt").table();
    ext->callStatic("playSample", Value(), "event_item_complete");
    nurse->call("playSample", tableOf(S, {{"sound", "product_clicked:sound"}, {"volume", 0.5}}));
    nurse->call("playSample", tableOf(S, {{"name", "bell"}, {"section", "sounds"}}));
    nurse->call("loopSample", "mop", 1, 0, 1);
    ext->callStatic("loopSample", Value(nurse), "hum");  // replaces the loop
    ext->callStatic("stopLoopSample", Value(nurse));
    nurse->call("stopLoopSample");  // no loop: nothing
    EXPECT_EQ(
        game.recordsOf("sound"),
        (Strings{"event_item_complete -", "product_clicked:sound nurse", "bell:sounds nurse"}));
    EXPECT_EQ(game.recordsOf("loop start"), (Strings{"mop nurse", "hum nurse"}));
    EXPECT_EQ(game.recordsOf("loop stop"), (Strings{"mop nurse", "hum nurse"}));
}
