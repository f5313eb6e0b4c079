/*
 * Starts, waits for and removes particle effects through task rows, then checks the nodes they
 * leave in the level and the recorded start, stop and end of the effects. ParticleTask creates a
 * named node, RemoveParticleTask finds it again by that name, and StartParticleTask and
 * StopParticleTask work on an effect the actor already owns. Timing is read from a CallTask after
 * the row or from the effect record itself. A looping effect does not end by itself, so the
 * removal tests use one to show that the task took it away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/StoryLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// A fresh scene per test keeps effect names free for reuse and restarts the clock that timeOf
// reports.
struct ParticleTasks : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
};

}  // namespace

TEST_F(ParticleTasks, EffectsWithoutAParentShareOneNodeAboveTheRoom) {
    // No parent, a parent that does not exist and the level itself all lead to the same shared
    // node.
    round(
        "{ { class = 'ParticleTask', effect = 'sparkle', name = 'a' },"
        "  { class = 'ParticleTask', effect = 'sparkle', name = 'b', parent = 'nobody' },"
        "  { class = 'ParticleTask', effect = 'sparkle', name = 'c', parent = 'level' } }");
    game().advance(50, 10);
    EXPECT_EQ(num("level.particleNode.floor"), 10000);
    EXPECT_EQ(text("level.particleNode.parent.name"), "gameLayer");
    int shared = 0;
    // Counts the children by name through note, which adds a line to log for each match. Three
    // effects must give one line, not three.
    run("for _, c in ipairs(level.gameLayer.children) do if c.name == 'particleNode' then "
        "note(c.name) end end");
    shared = static_cast<int>(log.size());
    EXPECT_EQ(shared, 1);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(text(std::string("level:getChild('") + name + "').parent.name"), "particleNode");
    EXPECT_EQ(text("level:getChild('a').library"), "effects:particles");
    EXPECT_EQ(text("level:getChild('a').emitter"), "sparkle");
}

TEST_F(ParticleTasks, AnEffectUnderAMovedParentShowsAtItsLevelPoint) {
    run("ward = level.gameLayer:newChild({ class = 'SpriteExt', name = 'ward', x = 100, y = 100 "
        "})");
    // The second pass uses the same name after the first effect was removed, so it shows that the
    // lookup and the placing do not depend on leftovers.
    for (int pass = 0; pass < 2; ++pass) {
        round(
            "{ { class = 'ParticleTask', effect = 'sparkle', name = 'fx', parent = 'ward',"
            "    position = { x = 500, y = 400 }, scale = 2, loop = true } }");
        game().advance(20, 10);
        // The position is a level point, so the parent's (100, 100) comes off: 500 - 100 = 400 and
        // 400 - 100 = 300.
        EXPECT_EQ(num("ward:getChild('fx').x"), 400);
        EXPECT_EQ(num("ward:getChild('fx').y"), 300);
        EXPECT_EQ(num("ward:getChild('fx').scale"), 2);
        run("ward:getChild('fx'):remove()");
    }
}

TEST_F(ParticleTasks, AWaitingEffectEndsWithItsEffectOrItsDuration) {
    // A 1000 ms effect: the task without a duration ends with it, the one with 300 ms first.
    round(
        "{ { class = 'ParticleTask', effect = 'sparkle', name = 'x', wait = true },"
        "  { class = 'CallTask', func = 'print(\"next\")' } }");
    game().advance(1500, 10);
    // The range runs from 990 to 1030 ms because the end of the effect itself, not a task
    // duration, lets the next row start.
    EXPECT_NEAR(static_cast<double>(timeOf("log", "next")), 1010, 20);
    loadStory();
    round(
        "{ { class = 'ParticleTask', effect = 'sparkle', name = 'y', wait = true, duration = 300,"
        "    loop = true, removeWhenFinished = true },"
        "  { class = 'CallTask', func = 'print(\"next\")' } }");
    game().advance(500, 10);
    // The effect loops, so the 300 ms must come from the duration. It is an exact value here,
    // unlike the one above.
    EXPECT_EQ(timeOf("log", "next"), 300);
    EXPECT_EQ(eval("level:getChild('y')").isNil(), true);
}

TEST_F(ParticleTasks, RemovingAnEffectFadesItAndTakesItAway) {
    round(
        "{ { class = 'ParticleTask', effect = 'sparkle', name = 'glow', loop = true },"
        "  { class = 'RemoveParticleTask', name = 'glow', fade = true, duration = 1000,"
        "    stopEmitting = false } }");
    game().advance(510, 10);
    // The alpha falls evenly over 1000 ms, so about 510 ms in it is near 0.49, inside the
    // tolerance. The second step passes the full duration.
    EXPECT_NEAR(num("level:getChild('glow').alpha"), 0.5, 0.02);
    game().advance(510, 10);
    EXPECT_TRUE(eval("level:getChild('glow')").isNil());

    // By default the emitter stops at once and the effect goes when its particles are done.
    loadStory();
    round(
        "{ { class = 'ParticleTask', effect = 'sparkle', name = 'glow', loop = true },"
        "  { class = 'RemoveParticleTask', name = 'glow', duration = 1000 },"
        "  { class = 'CallTask', func = 'print(\"next\")' } }");
    game().advance(100, 10);
    EXPECT_EQ(of("effect"), (Strings{"glow start", "glow stop", "glow end"}));
    EXPECT_TRUE(eval("level:getChild('glow')").isNil());
    // The row has a duration of 1000 ms, yet the next one starts within 100 ms: the removal ends
    // with the effect and does not wait out its time.
    EXPECT_LT(timeOf("log", "next"), 100);
}

TEST_F(ParticleTasks, AnEffectKeptWithoutEmittingIsRemovedAtTheFinish) {
    round(
        "{ { class = 'ParticleTask', effect = 'sparkle', name = 'glow', loop = true },"
        "  { class = 'RemoveParticleTask', name = 'glow', stopEmitting = false, duration = 200 } "
        "}");
    game().advance(100, 10);
    // At 100 of 200 ms the emitter must still be on, as stopEmitting = false asks. Without a fade
    // the node then goes in one step when the duration is over.
    EXPECT_EQ(eval("level:getChild('glow').emitterEnabled").truthy(), true);
    game().advance(200, 10);
    EXPECT_EQ(eval("level:getChild('glow')").isNil(), true);
}

TEST_F(ParticleTasks, AnActorsOwnEffectPlaysForTheTaskDurationOrStaysOn) {
    // The effect belongs to the lamp and is not a child made by a task, so it outlives the round
    // and can be started again by a later one.
    run("lamp = level.gameLayer:newChild({ class = 'SpriteExt', name = 'lamp',"
        " effect = { effectId = { name = 'lampGlow', loop = true } } })");
    round("{ { class = 'StartParticleTask', actor = lamp, duration = 2000 } }");
    game().advance(2100, 10);
    EXPECT_EQ(of("effect"), (Strings{"lampGlow start", "lampGlow stop", "lampGlow end"}));
    EXPECT_EQ(timeOf("effect", "lampGlow stop"), 2000);
    // Without a duration the row leaves the effect on. It must still play after 1000 ms, until the
    // stop row in the next round.
    round("{ { class = 'StartParticleTask', actor = lamp } }");
    game().advance(1000, 10);
    EXPECT_EQ(eval("lamp.effect.isPlaying").truthy(), true);
    round("{ { class = 'StopParticleTask', actor = lamp } }");
    game().advance(100, 10);
    EXPECT_EQ(eval("lamp.effect.isPlaying").truthy(), false);
}

TEST_F(ParticleTasks, AnEffectOrARemovalWithoutItsNameFailsAtTheStart) {
    for (const char* row : {"{ class = 'ParticleTask' }", "{ class = 'RemoveParticleTask' }",
                            "{ class = 'RemoveParticleTask', name = '' }",
                            "{ class = 'RemoveParticleTask', name = 'nothing' }"}) {
        SCOPED_TRACE(row);
        loadStory();
        round(std::string("{ ") + row + " }");
        // The round call stands outside the check, so building the row must not throw. The error
        // has to come from the tick that starts it.
        EXPECT_ANY_THROW(game().advance(10, 10));
    }
}
