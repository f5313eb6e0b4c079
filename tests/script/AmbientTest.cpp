#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/RoomObjectsWard.h"

using Strings = std::vector<std::string>;

namespace {

struct Ambient : testsupport::RoomObjectsWard {
    void SetUp() override { loadWard(); }
};

}  // namespace

// Before the level starts, the butterflies have flown for a minute.
TEST_F(Ambient, ButterfliesHaveFlownAMinuteWhenTheLevelStarts) {
    run("bf = level:getObject('butterflies')");
    ASSERT_EQ(num("#bf.butterflies"), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        std::string b = "bf.butterflies[" + std::to_string(i) + "]";
        std::string image = text(b + ".image");
        EXPECT_TRUE(image.size() == 16 && image.rfind("butterfly", 0) == 0 &&
                    image.substr(10) == ":room1" && image[9] >= '1' && image[9] <= '5')
            << image;
        double speed = std::abs(num(b + ".velocityX"));
        EXPECT_GE(speed, 50);
        EXPECT_LE(speed, 100);
        EXPECT_EQ(num(b + ".y"), num(b + ".sineWaveBaseY"));  // amplitude 0: a level flight
        EXPECT_TRUE(eval(b + ".fixedFloor").truthy());
        EXPECT_EQ(num(b + ".floor"), 300);
        // A minute at its speed since its last reset, unless it has crossed since.
        double t = num(b + ".sineWaveTime");
        EXPECT_GT(t, 0);
        EXPECT_LE(t, 60000);
        double x = num(b + ".x");
        double start = eval(b + ".goingRight").truthy() ? 0 : 2048;
        EXPECT_NEAR(std::abs(x - start), speed * t / 1000, 1e-6);
    }
}

TEST_F(Ambient, AButterflyLeavingTheScreenEntersAgainAtAnEdge) {
    run("bf = level:getObject('butterflies'); b = bf.butterflies[1]");
    run("b.goingRight = true; b.velocityX = 100; b.x = 2047; b.sineWaveTime = 500");
    game().advance(100, 100);
    EXPECT_EQ(num("b.sineWaveTime"), 0);
    EXPECT_TRUE(eval("b.x == 0 or b.x == 2048").truthy());
}

// From the middle of its range the light rises to 0.8 (a quarter period, about 785 ms), holds
// there for 3000 to 6000 ms and falls again.
TEST_F(Ambient, ALightPulsesAndPausesAtEachTurn) {
    run("lamp = level:getObject('lamp_glow')");
    EXPECT_EQ(num("lamp.fadeAmplitude"), 0.8);
    game().advance(10, 10);  // the first tick only counts the start delay down
    EXPECT_EQ(num("lamp.remainingDelay"), -10);
    EXPECT_EQ(num("lamp.alpha"), 1);
    game().advance(10, 10);
    EXPECT_NEAR(num("lamp.alpha"), 0.4 + 0.4 * std::sin(0.02), 1e-9);
    int64_t t = 20;
    while (eval("lamp.isAlphaIncreasing").truthy() && t < 2000) {
        game().advance(10, 10);
        t += 10;
    }
    EXPECT_NEAR(static_cast<double>(t), 800, 20);
    double held = num("lamp.alpha"), pause = num("lamp.remainingDelay");
    EXPECT_GE(pause, 3000);
    EXPECT_LE(pause, 6000);
    EXPECT_NEAR(held, 0.8, 0.001);
    game().advance(static_cast<int64_t>(pause), 10);
    EXPECT_EQ(num("lamp.alpha"), held);
    game().advance(300, 10);
    EXPECT_LT(num("lamp.alpha"), held);
}

TEST_F(Ambient, SoundsComeAsTheirEmittersAsk) {
    EXPECT_TRUE(eval("level:getObject('mute').timeUntilNextSound == nil").truthy());
    game().advance(160, 16);
    int ticks = 0;
    for (const std::string& s : of("sound")) {
        if (s.rfind("tick:sound clock volume ", 0) != 0) continue;
        ++ticks;
        std::string v = s.substr(24);
        EXPECT_TRUE(v == "0" || v == "1") << s;
    }
    EXPECT_EQ(ticks, 10);  // a delay of 0 plays on every tick
    for (const std::string& s : of("sound"))
        EXPECT_EQ(s.find("mute"), std::string::npos);
}

TEST_F(Ambient, DecorationsMoveOnlyWhenTheyAreAsked) {
    run("mobile = level:getObject('mobile'); still = level:getObject('still')");
    game().advance(250, 50);
    EXPECT_LT(num("mobile.rotation"), 0);  // wobbling from -10 degrees towards 10
    game().advance(250, 50);
    EXPECT_NEAR(num("mobile.x"), 520, 1e-6);  // a quarter of the wave
    EXPECT_EQ(num("still.x"), 520);
    EXPECT_EQ(num("still.rotation"), 0);
}

TEST_F(Ambient, AnEditorEffectCarriesItsOwnDescriptor) {
    run("dust = level:getObject('dust')");
    EXPECT_EQ(text("dust.image"), "balloon_pointer_clear:gamescene");
    // The engine has built the effect from the object's description and plays it.
    EXPECT_EQ(text("dust.effect.className"), "ParticleEffect");
    EXPECT_EQ(num("dust.effect.x"), 0);
    EXPECT_EQ(num("dust.effect.floor"), 5 + 900 + 40);
    EXPECT_EQ(text("dust.effect.emitter"), "dust_motes");
    EXPECT_TRUE(eval("dust.effect.isPlaying").truthy());
}

TEST_F(Ambient, ButterfliesWithCrossedBoundsAreRefused) {
    std::string error = testsupport::errorOf(
        [&] { run("level:add({ class = 'Butterflies', butterflyVelocityMinX = 200 })"); });
    EXPECT_NE(error.find("assertion failed!"), std::string::npos) << error;
}
