/*
 * Plays particle effects on a clock moved by hand and checks when they start, stop and end,
 * through the fields `isPlaying` and `__deleted` and through the timed "effect" records. Effects
 * are built straight from a descriptor, or come as the child of an object whose class is set up in
 * script. Every advance goes in steps of 100 ms, so the expected times are multiples of 100.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Game.h"
#include "support/Script.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

struct Particles : ::testing::Test {
    Game game;
    State& S = game.state();

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    // "<time> <text>" of each effect record.
    Strings effects() const {
        Strings out;
        // The time goes in front of the text, so a comparison fixes the moment of each event as
        // well as their order.
        for (const platform::Record& r : game.records())
            if (r.kind == "effect") out.push_back(std::to_string(r.time) + " " + r.text);
        return out;
    }
};

}  // namespace

TEST_F(Particles, TheLifetimeOfAnEffect) {
    struct Case {
        const char* desc;  // the effect's descriptor fields
        const char* then;  // script run on `fx` once it is built
        int64_t endsAt;    // -1: still playing after 3000 ms
        bool removed;
    };
    // The end is the duration less the time already played, divided by the speed: 1000 / 2 = 500,
    // 1000 - 400 = 600. Time added before play counts too, giving 700. With the emitter off, the
    // effect ends at the first step, 100. The row without a duration shows that the default is
    // 1000.
    const Case cases[] = {
        {"duration = 1000, removeWhenFinished = true, play = true", "", 1000, true},
        {"duration = 1000, play = true", "", 1000, false},
        {"duration = 1000, start = true, removeWhenFinished = true", "", 1000, true},
        {"removeWhenFinished = true, play = true", "", 1000, true},  // the default duration
        {"duration = 1000, loop = true, play = true, removeWhenFinished = true", "", -1, false},
        {"duration = 1000, speedMultiplier = 2, play = true", "", 500, false},
        {"duration = 1000, play = true", "fx:addInitialTime(400)", 600, false},
        {"duration = 1000, play = false", "fx:addInitialTime(300) fx:play()", 700, false},
        {"duration = 1000, play = true, removeWhenFinished = true", "fx.emitterEnabled = false",
         100, true},
        // Never played: ended once it has waited its longest idle time, unless told never to.
        {"duration = 1000, maxIdleTime = 500, removeWhenFinished = true", "", 500, true},
        {"duration = 1000, maxIdleTime = 500", "fx:neverMaxIdleTime()", -1, false},
        {"duration = 1000", "", -1, false},
    };
    for (const Case& c : cases) {
        // A new game for each row starts the clock at 0, so the time of the end record is the
        // effect's lifetime.
        Game g;
        State& s = g.state();
        Table* fx =
            g.build(testsupport::runScript(
                        s, std::string("return { class = 'ParticleEffect', name = 'spark', ") +
                               c.desc + " }")
                        .table());
        // The row's follow-up script reaches the effect through this global, so it has to be set
        // first.
        s.setGlobal("fx", Value(fx));
        testsupport::runScript(s, c.then);
        g.advance(3000, 100);
        // Stays -1 when no end is recorded within the 3000 ms.
        int64_t endedAt = -1;
        for (const platform::Record& r : g.records())
            if (r.kind == "effect" && r.text == "spark end") endedAt = r.time;
        EXPECT_EQ(endedAt, c.endsAt) << c.desc << " / " << c.then;
        // The table can still be read after the effect is removed; `__deleted` is then set on it.
        EXPECT_EQ(fx->rawget("__deleted").truthy(), c.removed) << c.desc << " / " << c.then;
        // An effect with no end is playing only if its row began it: the looping row is, those
        // never played are not.
        EXPECT_EQ(fx->get("isPlaying").truthy(),
                  c.endsAt < 0 && std::string(c.desc).find("play = true") != std::string::npos)
            << c.desc;
    }
}

TEST_F(Particles, StartStopAndEndAreRecorded) {
    // No name is given, so the records call the effect by its emitter, "flashing".
    Table* fx = game.build(tableOf(S, {{"class", "ParticleEffect"},
                                       {"emitter", "flashing"},
                                       {"loop", true},
                                       {"removeWhenFinished", true}}));
    EXPECT_FALSE(fx->get("isPlaying").truthy());
    // The wait before play puts the start at 200 and shows that an effect not told to play does
    // not begin by itself.
    game.advance(200, 100);
    fx->call("play");
    EXPECT_TRUE(fx->get("isPlaying").truthy());
    game.advance(300, 100);
    // A looping effect has no end of its own, so the stop is what lets it finish. Stopping at 500
    // only ends the emission; the end follows in the next step, at 600.
    fx->call("stop");
    fx->call("stop");                            // stopped already: nothing more
    EXPECT_TRUE(fx->get("isPlaying").truthy());  // the particles in flight die out first
    game.advance(100, 100);
    EXPECT_FALSE(fx->get("isPlaying").truthy());
    EXPECT_TRUE(fx->rawget("__deleted").truthy());
    EXPECT_EQ(effects(), (Strings{"200 flashing start", "500 flashing stop", "600 flashing end"}));
}

TEST_F(Particles, AnObjectsEffectDescriptorBuildsItsEffectChild) {
    engine::deriveScriptClass(S, "SparkleObject", "Sprite");
    // The new init calls the inherited one first and then assigns a plain table to `effect`. By
    // the time build returns, that descriptor has given way to the effect made from it, which is
    // also a child of the object, found by the name in effectId.
    run(R"(
        getClass("SparkleObject").init = function(self, desc)
            getClass("SparkleObject").superInit(self, desc)
            self.effect = { effectId = { name = "sparkle", emitter = "glow", duration = 1000,
                                         removeWhenFinished = true },
                            effectAutoPlay = desc.autoPlay, effectInitialTime = 200 }
        end
    )");
    Table* lamp =
        game.build(tableOf(S, {{"class", "SparkleObject"}, {"name", "lamp"}, {"autoPlay", true}}));
    Table* fx = lamp->get("effect").table();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(engine::derivesFrom(Value(fx), "ParticleEffect"));
    EXPECT_EQ(lamp->call("getChildByName", "sparkle").first().table(), fx);
    EXPECT_TRUE(fx->get("isPlaying").truthy());
    game.advance(800, 100);  // 200 ms were played at once
    EXPECT_TRUE(fx->rawget("__deleted").truthy());

    // Without autoplay the effect waits for the object's startEffect; stopEffect ends it.
    Table* quiet = game.build(tableOf(S, {{"class", "SparkleObject"}, {"name", "quiet"}}));
    // The effect exists from the start, though nothing plays it yet.
    Table* qfx = quiet->get("effect").table();
    game.advance(300, 100);
    EXPECT_FALSE(qfx->get("isPlaying").truthy());
    quiet->call("startEffect");
    EXPECT_TRUE(qfx->get("isPlaying").truthy());
    game.advance(100, 100);
    // Stopped after 100 ms, well before its duration is over, it is still removed, as
    // removeWhenFinished asks.
    quiet->call("stopEffect");
    game.advance(100, 100);
    EXPECT_TRUE(qfx->rawget("__deleted").truthy());
    // Both objects share one game and one clock: the quiet one starts at 800 + 300 = 1100, is
    // stopped at 1200 and ends at 1300.
    EXPECT_EQ(effects(), (Strings{"0 sparkle start", "800 sparkle end", "1100 sparkle start",
                                  "1200 sparkle stop", "1300 sparkle end"}));
}
