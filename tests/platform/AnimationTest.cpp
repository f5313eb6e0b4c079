/*
 * Runs the script method `animate` on a sprite and checks the node's fields as the game clock is
 * moved by hand. Each table passed is one step, and steps run one after another, while a list of
 * tables runs as a group. Every test has its own Game, so times count from its start, and
 * `advance` takes the total milliseconds and then the frame length.
 */
#include <gtest/gtest.h>

#include "platform/Game.h"

using namespace vm;
using platform::Game;
using platform::Node;
using platform::nodeOf;

namespace {

struct Animations : ::testing::Test {
    Game game;
    // Members are initialised in the order they are declared: the state comes from the game, the
    // sprite is built in the state and the node is looked up from the sprite. Reordering them
    // would read members not yet set.
    State& S = game.state();
    Table* s = game.build(tableOf(S, {{"class", "Sprite"}, {"name", "s"}}));
    Node& n = *nodeOf(s);
    // The function is called directly, so the sprite goes in first as its self argument. The
    // result is the handle that `cancelAnimation` takes.
    Value animate(std::initializer_list<Value> steps) {
        Values args;
        args.push(Value(s));
        for (Value v : steps)
            args.push(v);
        return s->get("animate").function()->call(args).first();
    }
};

}  // namespace

TEST_F(Animations, TimedStepsReachTheirTargetsInOrder) {
    std::vector<int64_t> calls;
    Value call = S.fn("c", [&](State&, Args) {
        calls.push_back(game.now());
        return Values();
    });
    // The timeline is a fade from 0 to 100 ms, a delay to 150, a move to 350 and then the call.
    animate({Value(tableOf(S, {{"alpha", 0}, {"duration", 100}})),
             Value(tableOf(S, {{"delay", 50}})),
             Value(tableOf(S, {{"x", 200}, {"y", -100}, {"duration", 200}, {"style", "easeIn"}})),
             Value(tableOf(S, {{"call", call}}))});
    game.advance(50, 10);
    EXPECT_DOUBLE_EQ(n.alpha, 0.5);
    game.advance(100, 10);  // t=150: fade done, delay done, move begins
    EXPECT_DOUBLE_EQ(n.alpha, 0);
    EXPECT_DOUBLE_EQ(n.x, 0);
    game.advance(100, 10);  // halfway through the eased move: f*f = 0.25
    // The move covers 200 in x and -100 in y from 0, so a quarter of it is 50 and -25.
    EXPECT_DOUBLE_EQ(n.x, 50);
    EXPECT_DOUBLE_EQ(n.y, -25);
    EXPECT_TRUE(calls.empty());
    game.advance(100, 10);
    EXPECT_DOUBLE_EQ(n.x, 200);
    // 100 + 50 + 200 = 350: the call happens once, in the very frame in which the move ends.
    EXPECT_EQ(calls, (std::vector<int64_t>{350}));
    EXPECT_EQ(game.engine().animator.running(), 0u);
}

TEST_F(Animations, GroupItemsRunTogetherAndEndWithTheSlowest) {
    Table* group = listOf(S, {Value(tableOf(S, {{"scale", 2}, {"duration", 100}})),
                              Value(tableOf(S, {{"rotation", 90}, {"duration", 300}}))});
    bool after = false;
    animate({S.str("pop"), Value(group), Value(tableOf(S, {{"call", S.fn("c", [&](State&, Args) {
                                                                after = true;
                                                                return Values();
                                                            })}}))});
    game.advance(100, 10);
    EXPECT_DOUBLE_EQ(n.scaleX, 2);
    EXPECT_DOUBLE_EQ(n.scaleY, 2);
    // 90 * 100 / 300 = 30, so the rotation started together with the scale and not after it. The
    // scale item is finished by now, but the next step still waits for the rotation.
    EXPECT_DOUBLE_EQ(n.rotation, 30);
    EXPECT_FALSE(after);
    game.advance(200, 10);
    EXPECT_TRUE(after);
}

TEST_F(Animations, InstantKeysFrameRunsAndRemoval) {
    // The frame run further down takes its length from this count: 4 frames of 50 ms make one pass
    // of 200 ms.
    n.frameCount = 4;
    Table* b = game.build(tableOf(S, {{"class", "Button"}, {"name", "b"}}));
    animate({Value(tableOf(S, {{"visible", false}, {"frame", 2}}))});
    game.advance(1, 1);
    EXPECT_FALSE(n.visible);
    EXPECT_EQ(n.frame, 2);
    animate({Value(tableOf(S, {{"frameTime", 50}, {"loops", 2}})),
             Value(tableOf(S, {{"remove", true}}))});
    game.advance(60, 10);
    // 60 ms is one whole frame of 50, which gives frame 1: the run counts from frame 0, not from
    // the frame 2 set before.
    EXPECT_EQ(n.frame, 1);
    game.advance(340, 10);  // two passes of four frames (400 ms), then removal
    EXPECT_EQ(n.frame, 3);
    EXPECT_TRUE(s->rawget("__deleted").boolean());
    EXPECT_EQ(game.find("s"), nullptr);
    b->call("animate", tableOf(S, {{"enabled", false}}));
    game.advance(1, 1);
    EXPECT_FALSE(b->get("enabled").truthy());
}

TEST_F(Animations, BlinkWithoutLoopsRunsUntilCancelled) {
    Value anim =
        animate({Value(tableOf(S, {{"blink", tableOf(S, {{"fadeIn", 100}, {"fadeOut", 100}})}}))});
    game.advance(50, 10);
    // Halfway through a 100 ms fade alpha is 0.5 in either direction, so this does not depend on
    // which fade comes first.
    EXPECT_DOUBLE_EQ(n.alpha, 0.5);
    game.advance(10000, 10);
    EXPECT_EQ(game.engine().animator.running(), 1u);
    S.call(S.global("WM").table()->rawget("cancelAnimation"), {anim});
    game.advance(10, 10);
    EXPECT_EQ(game.engine().animator.running(), 0u);
}

TEST_F(Animations, CancelAnimationsOfANodeStopsAllOfIt) {
    animate({Value(tableOf(S, {{"x", 100}, {"duration", 100}}))});
    animate({Value(tableOf(S, {{"wave", tableOf(S, {{"y", 10}, {"amplitude", 5}, {"loops", -1}})},
                               {"duration", 400}}))});
    game.advance(100, 10);  // a quarter period: the top of the wave
    // The wave swings around its y of 10 with amplitude 5, so its top is 10 + 5 = 15.
    EXPECT_DOUBLE_EQ(n.y, 15);
    s->call("cancelAnimations");
    game.advance(100, 10);
    // At 200 ms the wave is only halfway through its 400 ms period and loops without end, so a
    // count of zero can only come from the cancel.
    EXPECT_EQ(game.engine().animator.running(), 0u);
}

TEST_F(Animations, ParticleStepsAreRecorded) {
    animate({Value(
        tableOf(S, {{"particle", "sparkle:effects"}, {"emitter", "e1"}, {"ex", 3}, {"ey", 4}}))});
    game.advance(1, 1);
    EXPECT_EQ(game.recordsOf("particle"), (std::vector<std::string>{"sparkle:effects e1 at 3,4"}));
}
