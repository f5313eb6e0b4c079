// The find-clovers event on the clover meadow: ten spots, nine out at most, three to pluck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

// The clovers come out at times and places the test does not choose, so the tests work on
// whichever one is out, through the global clover. They play in ticks of 10 ms to catch the
// moments closely.
struct CloverMeadow : testsupport::FixtureLevel {
    void SetUp() override {
        newGame();
        loadLevel("script/levels/clover_meadow", {"c1", "c2", "c3"});
        // firstShown asks for clickable as well as visible: a clover that is fading after a pluck
        // or withering can still be seen but no longer picked, and must not be chosen.
        run("function shown() local n = 0 for i = 1, 10 do "
            "  if level:getObject('c' .. i).visible then n = n + 1 end end return n end "
            "function firstShown() for i = 1, 10 do local c = level:getObject('c' .. i) "
            "  if c.visible and c.clickable then return c end end end");
    }
    // Ticks of 10 ms until a clover is out and pickable; it becomes the global `clover`.
    void untilOneIsOut() {
        // At most 2000 ticks, or 20 seconds, so a meadow that brings out nothing fails at the
        // assertion below and does not loop for ever.
        for (int t = 0; t < 2000 && !eval("firstShown()").truthy(); ++t)
            game().advance(10, 10);
        run("clover = firstShown()");
        // A failed ASSERT leaves only this helper; the calling test carries on and fails at its
        // own checks.
        ASSERT_TRUE(eval("clover").truthy());
    }
};

TEST_F(CloverMeadow, EveryCloverIsAHiddenItemAndASpot) {
    EXPECT_EQ(num("#event.items"), 10);
    EXPECT_EQ(num("#event.availableClovers"), 10);
    EXPECT_EQ(num("#event.possiblePositions"), 10);
    EXPECT_EQ(text("event.possiblePositions[2].x .. ',' .. event.possiblePositions[2].y .. ',' .. "
                   "event.possiblePositions[2].floor"),
              "400,300,2");
    // The clover's position has moved into the list of spots and its own field is cleared. It is
    // clickable even while hidden, so being visible is what decides whether it can be picked.
    EXPECT_TRUE(eval("c1.cloverPosition == nil and not c1.visible and c1.clickable").truthy());
    // The description cannot show them all at once.
    EXPECT_TRUE(eval("event.initObjectsHidden and not event.showItemsOnStart").truthy());
    EXPECT_EQ(num("shown()"), 0);
}

TEST_F(CloverMeadow, CloversComeEveryMomentUntilEightAreOutThenAtRandomWithinTheBounds) {
    std::vector<int64_t> pops;
    int64_t renewedAt = -1;
    double renewed = 0;
    for (int64_t t = 10; t <= 18000; t += 10) {
        // Both values are taken before the tick. A rise in the count marks a clover coming out,
        // and a rise in the delay marks its renewal, since otherwise it only runs down.
        double before = num("event.cloversAlreadyOnScreen");
        double delayBefore = num("event.nextCloverDelay");
        game().advance(10, 10);
        if (num("event.cloversAlreadyOnScreen") > before) pops.push_back(game().now());
        // The first attempt that finds nine out only renews the delay.
        if (pops.size() == 9 && renewedAt < 0 && game().now() > pops.back() &&
            num("event.nextCloverDelay") > delayBefore) {
            renewedAt = game().now();
            renewed = num("event.nextCloverDelay");
        }
    }
    ASSERT_EQ(pops.size(), 9u);  // at most nine out
    // The start is reckoned back from the first clover, so the loop really checks the spacing of
    // the others: 1500 ms each, which puts the ninth 13500 ms after the start.
    int64_t start = pops[0] - 1500;
    for (size_t i = 0; i < pops.size(); ++i)
        EXPECT_EQ(pops[i] - start, 1500 * static_cast<int64_t>(i + 1)) << i;
    EXPECT_EQ(num("shown()"), 9);
    ASSERT_GT(renewedAt, 0);
    // Nine clovers are out by now, so this attempt adds none, but the time it took shows the first
    // random wait. Both it and the renewed delay must lie between 1000 and 2000 ms.
    double firstRandom = static_cast<double>(renewedAt - pops.back());
    EXPECT_GE(firstRandom, 1000);
    EXPECT_LE(firstRandom, 2000);
    EXPECT_GE(renewed, 1000);
    EXPECT_LE(renewed, 2000);
    EXPECT_EQ(renewed, static_cast<int64_t>(renewed));  // whole milliseconds
    // Each clover took a spot of its own: its own placement.
    EXPECT_EQ(num("#event.possiblePositions + #event.availableClovers"), 2);
    EXPECT_TRUE(
        eval("c1.visible == false or (c1.x == 200 and c1.y == 300 and c1.floor == 1)").truthy());
}

TEST_F(CloverMeadow, APluckCountsFadesAndHidesTheCloverAfterAMomentAndAHalf) {
    untilOneIsOut();
    EXPECT_EQ(of("hintArrow").back(), text("clover.name"));
    // The place is noted before the click, so that the floater is compared with where the clover
    // stood when it was plucked.
    run("x, y = clover.x, clover.y");
    game().clickOn(text("clover.name"));
    EXPECT_EQ(num("event.itemsDone"), 1);
    EXPECT_TRUE(eval("event.cloverPlucked and not clover.clickable and clover.visible").truthy());
    EXPECT_TRUE(eval("event.floaterPosition.x == x and event.floaterPosition.y == y").truthy());
    EXPECT_EQ(of("floater").size(), 1u);
    Strings sounds = of("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "event_item_complete -"), sounds.end());
    EXPECT_EQ(of("effect"), (Strings{"leaves start"}));
    game().advance(10, 10);
    EXPECT_EQ(of("hintArrow").back(), "off");  // none once a clover is plucked
    // Now 500 ms after the pluck, with the alpha about half way down. The next two steps reach
    // 1480 ms, still visible, and 1510 ms, hidden, which closes in on the 1500 ms.
    game().advance(490, 10);
    EXPECT_GT(num("clover.alpha"), 0.4);
    EXPECT_LT(num("clover.alpha"), 0.6);
    game().advance(980, 10);
    EXPECT_TRUE(eval("clover.visible").truthy());
    game().advance(30, 10);
    // Alpha and clickable are set back as the clover is hidden, so it can come out again as good
    // as new. It joins the end of the available list.
    EXPECT_TRUE(eval("not clover.visible and clover.clickable and clover.alpha == 1").truthy());
    EXPECT_TRUE(eval("event.availableClovers[#event.availableClovers] == clover").truthy());
    sounds = of("sound");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "clover_pluck " + text("clover.name")), 2);
}

TEST_F(CloverMeadow, AnUnpluckedCloverWithersOutOfReachAndComesBackAvailable) {
    // Shortened before the first clover is out, so that withering begins after 2000 ms. The 2010
    // ms below step just past that point.
    run("event.cloverShowTime = 2000");
    untilOneIsOut();
    game().advance(2010, 10);
    EXPECT_FALSE(eval("clover.clickable").truthy());
    game().clickOn(text("clover.name"));  // taken, but nothing happens
    EXPECT_EQ(num("event.itemsDone"), 0);
    game().advance(600, 10);
    EXPECT_LT(num("clover.alpha"), 1);
    EXPECT_TRUE(eval("clover.visible").truthy());
    // 1600 ms after the withering began the clover is hidden and restored in the same way as a
    // plucked one.
    game().advance(1000, 10);
    EXPECT_TRUE(eval("not clover.visible and clover.alpha == 1 and clover.clickable").truthy());
}

TEST_F(CloverMeadow, APluckAfterTheWinCountsNothing) {
    // With only one to do, the first pluck wins, while the second clover that is already out stays
    // there to be tried afterwards.
    run("event.totalAmountToDo = 1");
    // Clovers come out at 1500 and 3000 ms, so two are out just after the second.
    game().advance(3010, 10);
    EXPECT_EQ(num("shown()"), 2);
    untilOneIsOut();
    game().clickOn(text("clover.name"));
    EXPECT_TRUE(eval("event.won and event.completed").truthy());
    // The first clover is fading and no longer clickable, so this picks the other one.
    untilOneIsOut();
    game().clickOn(text("clover.name"));
    EXPECT_EQ(num("event.itemsDone"), 1);
    EXPECT_EQ(of("floater").size(), 1u);
    Strings sounds = of("sound");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "event_complete -"), 1);
    // Plucked all the same, and no clover comes any more.
    game().advance(1600, 10);
    EXPECT_FALSE(eval("clover.visible").truthy());
    // Well beyond the longest wait between two clovers, 2000 ms, so any that still came would have
    // been seen.
    game().advance(5000, 10);
    EXPECT_EQ(num("shown()"), 0);
}

}  // namespace
