/*
 * Runs Lua snippets against the whole game layer in simulated time and checks the records and node
 * state that a MomentTask leaves. In a story level, a helper puts the task into an animation, and
 * a print hung on its end turns the moment of ending into a time that can be compared. The Lua
 * globals `round`, `t` and `m` carry state from one snippet to the next, so the snippets of a test
 * depend on their order. The last tests leave the level out and start the game themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/scenes/SceneFixture.h"
#include "support/Errors.h"
#include "support/StoryLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// Moments inside a story level's cutscenes: `t` is the moment task, "next" is logged once the
// task has ended.
struct Moments : testsupport::StoryLevel {
    void SetUp() override { loadStory(); }
    // The fields are pasted into a Lua table constructor, so they must be valid Lua, parted by
    // commas. A second call in the same test rebinds `round` and `t`.
    void moment(const std::string& fields) {
        run("round = WM.anim.animation(scene, 'round')\n"
            "t = round:add({ class = 'MomentTask', " +
            fields +
            " })\n"
            "t:atEnd({ class = 'CallTask', func = 'print(\"next\")' })");
    }
    int64_t ended() { return timeOf("log", "next"); }
};

}  // namespace

TEST_F(Moments, ADummyEndsAtOnceAndLeavesNothing) {
    moment("dummy = true, momentType = 'MemorableMoment', momentId = 4");
    game().advance(20, 10);
    EXPECT_EQ(ended(), 10);
    EXPECT_TRUE(of("moment").empty());
    EXPECT_TRUE(eval("t.moment == nil").truthy());
}

TEST_F(Moments, AMomentTheAlbumHoldsShowsNothingAndEndsAtItsFirstUpdate) {
    // The album must hold the moment before the task first updates; the 3000 of the task then
    // plays no part and the end comes at 10.
    run("player:addMemorableMoment(4)");
    moment("momentType = 'MemorableMoment', momentId = 4, duration = 3000");
    game().advance(40, 10);
    EXPECT_EQ(ended(), 10);
    EXPECT_TRUE(of("moment").empty());
}

TEST_F(Moments, TheMomentRunsItsTimingsOnTheLevelsTopLayer) {
    struct Case {
        const char* fields;
        double duration;
        int64_t ends;
    } cases[] = {
        {"duration = 0", 5500, 5500},
        {"duration = 1200", 1200, 5500},
        {"duration = 0, startDuration = 100, momentDuration = 200, endDuration = 300", 600, 600},
    };
    // A duration of 1200 shows up in the task's field, yet the end stays at 5500. Only the three
    // separate timings move it: 100 + 200 + 300 = 600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        loadStory();
        moment(std::string("momentType = 'MemorableMoment', momentId = 9, ") + c.fields);
        // One tick has to pass first, since the checks below read the node in `t.moment`.
        game().advance(10, 10);
        EXPECT_EQ(num("t.duration"), c.duration);
        EXPECT_TRUE(eval("t.moment.parent == level.topLayer").truthy());
        EXPECT_EQ(text("t.moment.class.className .. ' ' .. t.moment.numStars .. ' ' .. "
                       "t.moment.circleRadius .. "
                       "' ' .. t.moment.circleDuration .. ' ' .. t.moment.momentType"),
                  "Moment 5 200 1500 MemorableMoment");
        // This outlasts the longest case of 5500; the tolerance of 20 is two steps of 10.
        game().advance(6000, 10);
        EXPECT_NEAR(static_cast<double>(ended()), static_cast<double>(c.ends), 20);
    }
}

TEST_F(Moments, AMemorableMomentNeedsItsId) {
    // Zero counts as true in Lua, so an id of 0 is a case apart from a missing one.
    for (const char* fields :
         {"momentType = 'MemorableMoment'", "momentType = 'MemorableMoment', momentId = 0"}) {
        SCOPED_TRACE(fields);
        loadStory();
        EXPECT_NE(errorOf([&] {
                      moment(fields);
                      game().advance(10, 10);
                  }).find("self.momentId not set"),
                  std::string::npos);
        EXPECT_TRUE(of("moment").empty());
    }
}

TEST_F(Moments, SkippingRemovesTheMomentOnce) {
    moment("momentType = 'Photo', momentId = 2");
    game().advance(10, 10);
    // The wrapper sits on the instance and still calls the real remove, so the count and the
    // deletion can both be checked.
    run("m = t.moment\nm.removals = 0\nlocal remove = m.remove\n"
        "m.remove = function(self) self.removals = self.removals + 1 remove(self) end\n"
        "taskSystem:skipAnimation(round)");
    game().advance(20, 10);
    EXPECT_TRUE(eval("m.__deleted").truthy());
    EXPECT_EQ(num("m.removals"), 1);
    EXPECT_GE(ended(), 0);
    // A moment the engine has already destroyed is left alone.
    moment("momentId = 3");
    game().advance(10, 10);
    // Here the removal comes before the counter is installed, so a count above 0 could come only
    // from the skip.
    run("m = t.moment\nm:remove()\nm.removals = 0\n"
        "m.remove = function(self) self.removals = self.removals + 1 end\n"
        "taskSystem:skipAnimation(round)");
    EXPECT_EQ(num("m.removals"), 0);
}

TEST_F(Moments, TheFloatingItemSparklesEverySecondAndNobodyWorksAtAMoment) {
    moment("momentId = 5, floatingThingPos = { x = 300, y = 200 }");
    game().advance(10, 10);
    // Counts just the children named 'flashing': one soon after the start, then one more for each
    // further 1000, giving 1, 2 and 3.
    run("item = t.moment.floatingThing\n"
        "function sparkles() local n = 0 for _, c in ipairs(item.children) do "
        "if c.name == 'flashing' then n = n + 1 end end return n end");
    game().advance(20, 10);
    EXPECT_EQ(num("sparkles()"), 1);
    EXPECT_EQ(text("item.children[1].className .. ' ' .. item.children[1].y .. ' ' .. "
                   "item.children[1].scale"),
              "ParticleEffect -60 0.4");
    game().advance(1000, 10);
    EXPECT_EQ(num("sparkles()"), 2);
    game().advance(1000, 10);
    EXPECT_EQ(num("sparkles()"), 3);
    EXPECT_FALSE(eval("t.moment:allowWork(merevinn)").truthy());
}

namespace {

// There is no SetUp here, so each test has to call start() before it runs any Lua.
struct MomentsOutsideALevel : testsupport::SceneFixture {};

}  // namespace

TEST_F(MomentsOutsideALevel, TheMomentIsAChildOfTheScene) {
    start();
    run("WM.gotoScene('map')\nround = WM.anim.animation(scene, 'round')\n"
        "t = round:add({ class = 'MomentTask', momentId = 1, momentDuration = 100, startDuration = "
        "0,"
        " endDuration = 0 })");
    game().advance(10, 10);
    EXPECT_TRUE(eval("t.moment.parent == scene").truthy());
    // With no start or end phase, the 100 of the moment itself is over well within this advance,
    // so both records are present.
    game().advance(200, 10);
    EXPECT_EQ(of("moment"), (Strings{"start 1", "end 1"}));
}

TEST_F(MomentsOutsideALevel, TheAlbumsLabelTemplates) {
    start();
    for (const char* name :
         {"memorableMomentsReplyLabel", "memorableMomentsTitle", "memorableMomentsDescription",
          "memorableMomentsClick", "memorableMomentsCapture"}) {
        SCOPED_TRACE(name);
        // The name alone creates the label, so the values checked below come from its registered
        // template.
        run(std::string("l = scene:newChild('") + name + "')");
        EXPECT_EQ(text("l.className .. ' ' .. l.style .. ' ' .. l.textSize .. ' ' .. l.maxWidth"),
                  "Label txt 30 450");
        EXPECT_EQ(num("l.x"), 267.89);
    }
    EXPECT_EQ(num("#dialogs.memorable_moments.pagePositions"), 14);
    EXPECT_EQ(num("dialogs.memorable_moments.pagePositions[2].share.x"), 1450);
}
