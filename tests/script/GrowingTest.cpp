/*
 * Drives growing sources, timber and trees of a scripted fixture level and checks how they scale,
 * pop, mirror, move, get picked and regrow. Cases set script properties through run, let game time
 * pass with advance, whose second argument is the tick length in ms, and read results back with
 * num, text and eval. Script notes land in log, while the engine's records are filtered by heard
 * and of. Rows of a table either call SetUp for a fresh level or build on what the row before
 * left, so their order can matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The fixture level of growing sources, timber and trees, loaded afresh for every case. `note`
// keeps a line per call with the game time in front; `heard` gives the picks and restocks the
// level's challenge manager heard, in the same form.
struct Growing : testsupport::FixtureLevel {
    // The fixed seed makes random end sizes, delays and spots repeat from run to run. Cases also
    // call this by hand to start a table row on an untouched level.
    void SetUp() override { load(1); }

    // A script's note("commit", "apple1") at 300 ms is kept as "300 commit apple1"; cases that
    // ignore the time cut the line at its first space.
    void noted(std::string line) override {
        log.push_back(std::to_string(game().now()) + " " + line);
    }

    // The objects listed are the ones the cases address as script globals. Records and notes are
    // emptied last, so what loading itself caused does not count in a case.
    void load(uint64_t seed) {
        newGame(platform::EngineOptions{.seed = seed});
        loadLevel("script/levels/growing_fixture",
                  {"sprout", "log", "basket", "tree", "apple1", "apple2", "apple3", "apple4",
                   "apple5", "bare", "pear1", "pear2"});
        game().engine().records.clear();
        log.clear();
    }

    // Picks challenge records by the start of their text and shortens them: "onRestock apple1 1"
    // recorded at 600 becomes "600 restock apple1 1". Other challenge calls are left out, so the
    // sizes checked below count picks and restocks alone.
    Strings heard() {
        Strings out;
        for (const platform::Record& r : game().records()) {
            if (r.kind != "challenge") continue;
            for (auto [call, as] : {std::pair{"onGrowProductsPicked ", "picked "},
                                    std::pair{"onRestock ", "restock "}})
                if (r.text.starts_with(call))
                    out.push_back(std::to_string(r.time) + " " + as +
                                  r.text.substr(std::string(call).size()));
        }
        return out;
    }
};

// ---- growing sources ----

TEST_F(Growing, ASourceGrowsFromItsStartSizeToTheDrawnEndSize) {
    // Growth is linear over 1000 ms from 0.2: with an end size of 2 it stands at 0.2 + 1.8 * 0.5 =
    // 1.1 after 500 ms and at 1.82 after 900. The end size is drawn when preparing starts, so it
    // is read first.
    run("sprout.state = 'prepare'");
    double end = num("sprout.endGrowScale");
    EXPECT_TRUE(end == 1 || end == 2) << end;
    EXPECT_DOUBLE_EQ(num("sprout.scale"), 0.2);
    game().advance(500, 100);
    EXPECT_NEAR(num("sprout.scaleY"), 0.2 + (end - 0.2) * 0.5, 1e-9);
    EXPECT_NEAR(num("sprout.scaleX"), num("sprout.scaleY"), 1e-9);
    game().advance(400, 100);
    EXPECT_NEAR(num("sprout.scaleY"), 0.2 + (end - 0.2) * 0.9, 1e-9);
}

// Bounds of 1 and 2 give just 1 or 2, while 0.8 and 1.2 give fractions between them. Setting the
// state to prepare again draws again, so one source yields sixty samples.
TEST_F(Growing, EndScalesAreWholeBetweenWholeBoundsAndRealOtherwise) {
    struct Case {
        double lo, hi;
        bool whole;
    };
    for (Case c : {Case{1, 2, true}, Case{0.8, 1.2, false}}) {
        SCOPED_TRACE(c.lo);
        run("sprout.endGrowScaleMin = " + State::numberToString(c.lo) +
            " sprout.endGrowScaleMax = " + State::numberToString(c.hi));
        std::set<double> seen;
        for (int i = 0; i < 60; ++i) {
            run("sprout.state = 'prepare'");
            double e = num("sprout.endGrowScale");
            EXPECT_GE(e, c.lo);
            EXPECT_LE(e, c.hi);
            if (c.whole) {
                EXPECT_EQ(e, std::floor(e));
            }
            seen.insert(e);
        }
        if (c.whole) {
            EXPECT_EQ(seen, (std::set<double>{1, 2}));
        } else {
            EXPECT_GT(seen.size(), 30u);
        }
    }
}

TEST_F(Growing, ASourceReadyByItsTimerPopsAtItsEndScale) {
    // A decay delay of -1 keeps the ripe source from decaying; with the fixture's delay it would
    // decay 500 ms after ripening, inside the 700 ms pop. The upper bound of 1 pins the end size
    // at 1, so the scales below are the pop's own factors.
    run("sprout.decayDelay = -1 sprout.endGrowScaleMax = 1 sprout.state = 'prepare'");
    game().advance(1000, 100);
    ASSERT_EQ(text("sprout.state"), "available");
    EXPECT_TRUE(eval("sprout.popping").truthy());
    game().advance(100, 100);  // the first squash of the pop
    EXPECT_NEAR(num("sprout.scaleX"), 1.10, 1e-9);
    EXPECT_NEAR(num("sprout.scaleY"), 0.90, 1e-9);
    game().advance(100, 100);
    EXPECT_NEAR(num("sprout.scaleX"), 0.85, 1e-9);
    EXPECT_NEAR(num("sprout.scaleY"), 1.15, 1e-9);
    game().advance(500, 100);  // 700 ms in all
    EXPECT_FALSE(eval("sprout.popping").truthy());
    EXPECT_DOUBLE_EQ(num("sprout.scaleX"), 1);
    EXPECT_DOUBLE_EQ(num("sprout.scaleY"), 1);
}

// The popping flag is read right after the step, before a tick passes, so a row shows what the
// step itself starts. A pop on prepare needs popOnPrepare and a start size above 0.
TEST_F(Growing, PopsOnlyWhereConfiguredAndNeverForAStateSetDirectly) {
    struct Case {
        const char* setup;
        const char* step;
        bool pops;
    };
    for (Case c : {Case{"sprout.popOnPrepare = true", "sprout.state = 'prepare'", true},
                   Case{"sprout.popOnPrepare = true sprout.startGrowScale = 0",
                        "sprout.state = 'prepare'", false},
                   Case{"", "sprout.state = 'prepare'", false},
                   Case{"", "sprout:setIngredientState('available', false)", false},
                   Case{"sprout.popOnAvailable = false", "sprout.state = 'prepare'", false}}) {
        SCOPED_TRACE(std::string(c.setup) + " / " + c.step);
        // Without a fresh level, popOnPrepare from the first row would still hold in the third.
        SetUp();
        run(std::string(c.setup) + " sprout.endGrowScaleMax = 1 " + c.step);
        EXPECT_EQ(eval("sprout.popping").truthy(), c.pops);
    }
    // Made ready without its timer, as a tree does at level start: the end scale at once.
    run("sprout.endGrowScale = 1.5 sprout:setIngredientState('available', false)");
    EXPECT_DOUBLE_EQ(num("sprout.scale"), 1.5);
}

TEST_F(Growing, APopHoldsTheGrowthWhichResumesFromTheStartSize) {
    // While the pop runs, scaleStartTime moves along with the clock, so growth has not begun when
    // the pop ends. The growth is then squeezed into the time left, and full size is still due at
    // 2000 ms.
    run("sprout.popOnPrepare = true sprout.endGrowScaleMax = 1 sprout.prepareDuration = 2000 "
        "sprout.state = 'prepare'");
    game().advance(600, 100);  // within the pop
    EXPECT_TRUE(eval("sprout.popping").truthy());
    EXPECT_EQ(num("sprout.scaleStartTime"), 600);
    game().advance(100, 100);  // the pop has ended
    EXPECT_FALSE(eval("sprout.popping").truthy());
    // Growth starts from the start size where the pop was last seen.
    double from = num("sprout.scaleStartTime");
    // The start depends on which tick last saw the pop. With 600, the size at 1400 is 0.2 + 0.8 *
    // 800 / 1400, about 0.657.
    game().advance(700, 100);
    EXPECT_NEAR(num("sprout.scaleY"), 0.2 + 0.8 * (1400 - from) / (2000 - from), 1e-9);
}

TEST_F(Growing, AMirroredSourceStaysMirroredWhileItGrowsPopsAndWaitsRipe) {
    // The mirror is a negative scaleX with scaleY left positive, so a phase that wrote the plain
    // size to scaleX would turn the source round. At 500 ms the size is 0.2 + 0.8 * 0.5 = 0.6.
    run("sprout.flipGrowth = true sprout.decayDelay = -1 sprout.endGrowScaleMax = 1 "
        "sprout.state = 'prepare'");
    EXPECT_NEAR(num("sprout.scaleX"), -0.2, 1e-9);
    game().advance(500, 100);
    EXPECT_NEAR(num("sprout.scaleX"), -0.6, 1e-9);
    EXPECT_NEAR(num("sprout.scaleY"), 0.6, 1e-9);
    game().advance(600, 100);  // ready and 100 ms into the pop
    EXPECT_NEAR(num("sprout.scaleX"), -1.10, 1e-9);
    game().advance(600, 100);
    EXPECT_DOUBLE_EQ(num("sprout.scaleX"), -1);
    EXPECT_DOUBLE_EQ(num("sprout.scaleY"), 1);
    // It shrinks mirrored too.
    run("sprout:setIngredientState('decay', false)");
    // The shrink takes 400 ms, as in the decay case further down, so the source is at its smallest
    // here.
    game().advance(400, 100);
    EXPECT_NEAR(num("sprout.scaleX"), -0.5, 1e-9);
    EXPECT_NEAR(num("sprout.scaleY"), 0.5, 1e-9);
}

TEST_F(Growing, GrowthWaitsForItsStartTime) {
    // Growth runs from scaleStartTime to the end of the preparation, not for a full 1000 ms after
    // it. At 800 ms that is (800 - 600) / (1000 - 600) = 0.5 of the way.
    run("sprout.scaleStartTime = 600 sprout.endGrowScaleMax = 1 sprout.state = 'prepare'");
    game().advance(400, 100);
    EXPECT_NEAR(num("sprout.scaleY"), 0.2, 1e-9);  // not before its start
    game().advance(400, 100);
    EXPECT_NEAR(num("sprout.scaleY"), 0.2 + 0.8 * 0.5, 1e-9);
}

TEST_F(Growing, ADecayingSourceShrinksOverItsDecayAnimationWhenConfigured) {
    struct Case {
        double decayScale;
        double halfway, end;
    };
    // The shrink starts at the end size of 1 and takes 400 ms: towards 0.5 it passes 0.75 at 200
    // ms, towards 0 it passes 0.5. A decayGrowScale of -1 switches it off.
    for (Case c : {Case{0.5, 0.75, 0.5}, Case{0, 0.5, 0}, Case{-1, 1, 1}}) {
        SCOPED_TRACE(c.decayScale);
        SetUp();
        run("sprout.decayGrowScale = " + State::numberToString(c.decayScale) +
            " sprout.endGrowScale = 1 sprout:setIngredientState('available', false)");
        game().advance(500, 100);
        ASSERT_EQ(text("sprout.state"), "decay");
        game().advance(200, 100);
        EXPECT_NEAR(num("sprout.scaleY"), c.halfway, 1e-9);
        game().advance(200, 100);
        EXPECT_NEAR(num("sprout.scaleY"), c.end, 1e-9);
    }
}

// ---- timber ----

TEST_F(Growing, TimberTakesItsPathFromWhereItLies) {
    // The place and rotation given in the level are the end of the path; the start is kept apart
    // from them.
    EXPECT_EQ(text("log.endPosition.x .. ',' .. log.endPosition.y"), "800,600");
    EXPECT_EQ(text("log.startPosition.x .. ',' .. log.startPosition.y"), "490,350");
    EXPECT_EQ(num("log.endRotation"), 10);
    EXPECT_EQ(num("log.startRotation"), 45);
}

TEST_F(Growing, ALogAtNinetyPercentIsAtPointEightyOneOfTheWayAndHalfwayThroughItsTurn) {
    // Position follows the square of the elapsed fraction, so the log speeds up on its way: 0.5
    // squared is 0.25, giving x = 567.5, and 0.9 squared is 0.81, giving x = 741.1 and y = 552.5.
    run("log.state = 'prepare'");
    EXPECT_EQ(text("log.x .. ',' .. log.y .. ' ' .. log.rotation"), "490,350 45");
    EXPECT_DOUBLE_EQ(num("log.scale"), 1);  // no growth, no pop
    game().advance(500, 100);
    EXPECT_NEAR(num("log.x"), 490 + 310 * 0.25, 1e-9);
    EXPECT_EQ(num("log.rotation"), 45);  // it turns only in the last fifth
    game().advance(400, 100);
    EXPECT_NEAR(num("log.x"), 490 + 310 * 0.81, 1e-9);
    EXPECT_NEAR(num("log.y"), 350 + 250 * 0.81, 1e-9);
    // The turn is spread over fractions 0.8 to 1. At 0.9 half of it is done: 45 - 35 * 0.5 = 27.5.
    EXPECT_NEAR(num("log.rotation"), 27.5, 1e-9);
    game().advance(100, 100);
    EXPECT_EQ(text("log.state"), "available");
    EXPECT_EQ(text("log.x .. ',' .. log.y .. ' ' .. log.rotation"), "800,600 10");
}

// ---- trees ----

TEST_F(Growing, ATreeShowsItsRipeFruitsOnFreeSpotsAtLevelStart) {
    EXPECT_EQ(num("#tree.fruits"), 5);  // "nowhere" is skipped
    EXPECT_EQ(text("tree.fruits[4].name"), "apple4");
    EXPECT_FALSE(eval("tree.useLargeClickArea").truthy());
    EXPECT_TRUE(eval("tree.clickable").truthy());
    std::set<double> spots;
    // Indices start at 1, as in Lua. Six spots for five fruits leave one free, and collecting
    // treeIdx in a set shows that no two fruits share a spot.
    for (int i = 1; i <= 5; ++i) {
        std::string f = "tree.fruits[" + std::to_string(i) + "]";
        SCOPED_TRACE(f);
        EXPECT_EQ(text(f + ".state"), "available");
        EXPECT_TRUE(eval(f + ".parent == tree").truthy());
        double idx = num(f + ".treeIdx");
        spots.insert(idx);
        // On screen the fruit stands on its spot.
        std::string spot = "tree.growPositions[" + f + ".treeIdx]";
        EXPECT_EQ(num(f + ".worldX"), num(spot + ".x"));
        EXPECT_EQ(num(f + ".worldY"), num(spot + ".y"));
        // The fruit is a child of the tree, so its own x is relative to it, here 1500 less than
        // the spot's, whereas worldX equals the spot's.
        EXPECT_EQ(num(f + ".x"), num(spot + ".x") - 1500);
    }
    EXPECT_EQ(spots.size(), 5u);
    EXPECT_EQ(num("#tree.growPositions"), 6);
}

// Apples 1, 3 and 5 stay ripe, so the work lasts 3 * 300 = 900 ms and a fruit is committed at each
// third of it, in list order and not starting with the one clicked.
TEST_F(Growing, APickCommitsEachRipeFruitAtItsShareOfTheWork) {
    run("apple2:setIngredientState('inactive', false) apple4:setIngredientState('inactive', "
        "false)");
    run("level.needsToAddLevelTime = false");  // no regrowth meanwhile
    game().engine().records.clear();
    game().clickOn("apple3");  // a click on a fruit starts a work on the tree
    EXPECT_EQ(num("tree.workTaskCount"), 1);
    EXPECT_EQ(num("apple3.workTaskCount"), 0);
    // The fruits stop taking clicks while the tree's work is pending and get them back at its end,
    // which the last line checks.
    EXPECT_FALSE(eval("apple3.clickable").truthy());
    game().advance(1200, 10);
    // The challenge manager heard 3 ripe of 5; each restock came a work duration after the last.
    Strings log = heard();
    // This log is the result of heard and hides the fixture's list of notes. Its first entry is
    // the count made when the work starts.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].substr(log[0].find(' ')), " picked 3 5");
    auto at = [&](size_t i) { return std::stod(log[i].substr(0, log[i].find(' '))); };
    EXPECT_EQ(log[1].substr(log[1].find(' ')), " restock apple1 1");
    EXPECT_EQ(log[2].substr(log[2].find(' ')), " restock apple3 1");
    EXPECT_EQ(log[3].substr(log[3].find(' ')), " restock apple5 1");
    // Ticks are 10 ms, so the gap between two commits may be off by one tick; the gap from the
    // start report is given two.
    EXPECT_NEAR(at(2) - at(1), 300, 10);
    EXPECT_NEAR(at(3) - at(2), 300, 10);
    EXPECT_NEAR(at(1) - at(0), 300, 20);
    EXPECT_EQ(num("basket.stock"), 3);
    for (const char* f : {"apple1", "apple3", "apple5"})
        EXPECT_EQ(text(std::string(f) + ".state"), "inactive") << f;
    EXPECT_EQ(of("sound"), (Strings{"product_clicked:sound tree", "fruit_picked:sound apple1"}));
    // Each fruit flew from its place on screen; nothing went onto the tray.
    EXPECT_EQ(of("throw").size(), 3u);
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);
    EXPECT_TRUE(eval("apple3.clickable").truthy());
}

TEST_F(Growing, ALogDecaysLikeAGrowingSource) {
    run("log.decayGrowScale = 0.5 log:setIngredientState('decay', false)");
    game().advance(1000, 100);
    EXPECT_NEAR(num("log.scaleY"), 0.5, 1e-9);
}

TEST_F(Growing, ATreeWithoutRipeFruitsGrowsThemOneAfterAnother) {
    auto states = [&] { return text("pear1.state .. ' ' .. pear2.state"); };
    // Not children of the tree: the spots are the fruits' own places.
    EXPECT_EQ(text("bare.growPositions[1].x .. ',' .. bare.growPositions[2].x"), "350,450");
    EXPECT_FALSE(eval("pear1.parent == bare").truthy());
    EXPECT_EQ(states(), "inactive inactive");
    game().advance(290, 10);
    EXPECT_EQ(states(), "inactive inactive");
    game().advance(20, 10);  // the first drawn delay has run out
    std::string s = states();
    EXPECT_TRUE(s == "prepare inactive" || s == "inactive prepare") << s;
    // The next one waits for this one to ripen, then for another delay.
    EXPECT_NEAR(num("bare.regrowDelay"), 700, 20);
    game().advance(660, 10);
    s = states();
    EXPECT_TRUE(s == "available inactive" || s == "inactive available") << s;
    game().advance(60, 10);
    s = states();
    EXPECT_TRUE(s == "available prepare" || s == "prepare available") << s;
    game().advance(500, 10);
    EXPECT_EQ(states(), "available available");
    // A full tree holds the delay at a fresh draw.
    run("bare.regrowDelay = 5");
    game().advance(10, 10);
    // With both pears grown there is nothing to start, so the 5 set above is replaced by a new
    // draw instead of running out.
    EXPECT_EQ(num("bare.regrowDelay"), 300);
}

TEST_F(Growing, FruitsRegrowOnlyWhileTheLevelTimeRuns) {
    // Without running level time the delay is not counted down either: after 2000 ms it still
    // stands at its draw of 300.
    run("level.needsToAddLevelTime = false");
    game().advance(2000, 100);
    EXPECT_EQ(text("pear1.state .. ' ' .. pear2.state"), "inactive inactive");
    EXPECT_EQ(num("bare.regrowDelay"), 300);
}

TEST_F(Growing, PickedFruitsRegrowAtFreeSpots) {
    run("level.needsToAddLevelTime = false");
    // Five ripe fruits take 5 * 300 = 1500 ms, so 2000 ms empties the tree. Setting the delay to 0
    // afterwards saves the first wait before regrowth.
    game().clickOn("tree");
    game().advance(2000, 10);
    ASSERT_EQ(num("basket.stock"), 5);
    run("level.needsToAddLevelTime = true tree.regrowDelay = 0");
    game().advance(5000, 10);
    std::set<double> spots;
    for (int i = 1; i <= 5; ++i) {
        std::string f = "tree.fruits[" + std::to_string(i) + "]";
        EXPECT_EQ(text(f + ".state"), "available") << f;
        spots.insert(num(f + ".treeIdx"));
        EXPECT_EQ(num(f + ".worldX"), num("tree.growPositions[" + f + ".treeIdx].x"));
    }
    EXPECT_EQ(spots.size(), 5u);
    EXPECT_TRUE(eval("tree:hasActiveFruit()").truthy());
}

TEST_F(Growing, AFruitWithoutAFreeSpotKeepsItsPlaceRotationAndMirror) {
    // Removing the sixth spot and giving fruit i spot i leaves nothing free. Rotation and
    // mirroring are switched on, so a look drawn without a spot would show against the 33 and the
    // -1 set here.
    run(R"(for i = 1, 5 do tree.fruits[i].treeIdx = i end
           table.remove(tree.growPositions)   -- five spots, all held by ripe fruits
           tree.rotationMax = 20 tree.allowFlipFruit = true
           apple1.rotation = 33 apple1.scaleX = -1)");
    double x = num("apple1.x"), y = num("apple1.y");
    EXPECT_EQ(num("tree:getNewFruitPosIdx()"), -1);
    run("tree:showFruit(apple1)");
    EXPECT_EQ(num("apple1.x"), x);
    EXPECT_EQ(num("apple1.y"), y);
    EXPECT_EQ(num("apple1.rotation"), 33);
    EXPECT_EQ(num("apple1.scaleX"), -1);
    run("tree.growPositions = {}");
    EXPECT_EQ(num("tree:getNewFruitPosIdx()"), -1);
}

TEST_F(Growing, AShownFruitTakesTheFreeSpotWithItsWorkPositionAndARandomLook) {
    run(R"(apple2:setIngredientState('inactive', false)
           apple2.workPos = { x = apple2.x + 10, y = apple2.y + 50 }
           tree.rotationMin = 5 tree.rotationMax = 15)");
    // Apple2 no longer holds a spot: the free ones are its own and the sixth.
    std::set<double> freeSpots;
    // The spot is drawn among the free ones; forty draws make it practically certain that both
    // turn up, so the set shows the whole choice.
    for (int i = 1; i <= 40; ++i)
        freeSpots.insert(num("tree:getNewFruitPosIdx()"));
    double own = num("apple2.treeIdx");
    std::set<double> held;
    for (const char* f : {"apple1", "apple3", "apple4", "apple5"})
        held.insert(num(std::string(f) + ".treeIdx"));
    EXPECT_EQ(freeSpots.size(), 2u);
    EXPECT_TRUE(freeSpots.count(own));
    for (double h : held)
        EXPECT_FALSE(freeSpots.count(h));
    run("tree:showFruit(apple2)");
    std::string spot = "tree.growPositions[apple2.treeIdx]";
    EXPECT_EQ(num("apple2.x"), num(spot + ".x") - 1500);
    // The work position keeps its distance from the fruit, 10 across and 50 down, wherever the new
    // spot puts it.
    EXPECT_EQ(num("apple2.workPos.x"), num("apple2.x") + 10);
    EXPECT_EQ(num("apple2.workPos.y"), num("apple2.y") + 50);
    double r = num("apple2.rotation");
    EXPECT_GE(r, 5);
    EXPECT_LE(r, 15);
    EXPECT_FALSE(eval("apple2.flipGrowth").truthy());
}

TEST_F(Growing, FruitsAreMirroredAtRandomOnlyWhereAllowed) {
    run("apple1.scaleX = -0.5 tree:showFruit(apple1)");
    EXPECT_EQ(num("apple1.scaleX"), -0.5);  // left as it was
    run("tree.allowFlipFruit = true");
    int flipped = 0;
    for (int i = 0; i < 60; ++i) {
        run("apple1:setIngredientState('inactive', false) tree:showFruit(apple1)");
        bool flip = eval("apple1.flipGrowth").truthy();
        EXPECT_EQ(num("apple1.scaleX"), flip ? -1 : 1);
        flipped += flip;
    }
    // An even draw gives about 30 of 60; the wide limits rule out a look that hardly varies.
    EXPECT_GT(flipped, 10);
    EXPECT_LT(flipped, 50);
    // A picked fruit goes unmirrored.
    run(R"(tree.notifyObject = { notify_onCommit = function(self, task, fruit)
               note("commit", fruit.name, fruit.flipGrowth, fruit.scaleX) end }
           apple1:setIngredientState('available', false)
           apple1.flipGrowth = true apple1.scaleX = -1.2
           tree.todoFruits = { apple1 }
           tree:commitFruits({ actor = hero }, 1))");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(log[0].find(' ')), " commit apple1 false 1.2");
}

TEST_F(Growing, EachRipeFruitGoesOnceToTheNotifyObjectWithItsScreenCentre) {
    // A notify object that takes nothing leaves the fruits ripe; each still goes only once.
    run(R"(tree.notifyObject = { notify_onCommit = function(self, task, fruit, name, x, y)
               note("commit", fruit.name, name, x, y, task.timer.fraction) end }
           level.needsToAddLevelTime = false
           apple2:setIngredientState('inactive', false)
           apple3:setIngredientState('inactive', false))");
    double cx = num("apple4.screenCenter.x"), cy = num("apple4.screenCenter.y");
    game().clickOn("tree");
    game().advance(1500, 10);
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0].substr(heard()[0].find(' ')), " picked 3 5");
    ASSERT_EQ(log.size(), 3u);
    // The last word of a line is task.timer.fraction at the commit. One 10 ms tick of the 900 ms
    // work is about 0.011, within the 0.02 allowed below.
    auto fraction = [&](size_t i) { return std::stod(log[i].substr(log[i].rfind(' '))); };
    EXPECT_NE(log[0].find("commit apple1 #s4-1"), std::string::npos);
    EXPECT_NE(log[1].find("commit apple4 #s4-1 " + State::numberToString(cx) + " " +
                          State::numberToString(cy)),
              std::string::npos);
    EXPECT_NE(log[2].find("commit apple5 #s4-1"), std::string::npos);
    EXPECT_NEAR(fraction(0), 1.0 / 3, 0.02);
    EXPECT_NEAR(fraction(1), 2.0 / 3, 0.02);
    EXPECT_NEAR(fraction(2), 1, 0.02);
    // The notify function returns nothing, so the fruit counts as not taken and stays ripe; three
    // notes in 1500 ms show that it was not offered again.
    EXPECT_EQ(text("apple1.state"), "available");
}

TEST_F(Growing, APickLastsOneWorkDurationPerRipeFruit) {
    struct Case {
        const char* inactive;
        double duration;
    };
    // At 300 ms a fruit, two apples made inactive leave 3 * 300 = 900 ms, and one made inactive
    // leaves 1200.
    for (Case c : {Case{"", 1500}, Case{"apple1 apple2", 900}, Case{"apple5", 1200}}) {
        SCOPED_TRACE(c.inactive);
        SetUp();
        run(std::string("level.needsToAddLevelTime = false for name in string.gmatch('") +
            c.inactive + "', '%S+') do _G[name]:setIngredientState('inactive', false) end");
        // Wraps the class's own onWorkStart on this one tree. The duration is read after that
        // call, by when it must fit the ripe fruits, and the answer is passed on so that the work
        // goes ahead as usual.
        run(R"(local start = getClass("Tree").onWorkStart
               tree.onWorkStart = function(self, task)
                   local ok = start(self, task)
                   note("duration", task.duration)
                   return ok
               end)");
        game().clickOn("tree");
        game().advance(100, 10);
        EXPECT_EQ(heard().size(), 1u);  // the count
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].substr(log[0].find(' ')),
                  " duration " + State::numberToString(c.duration));
    }
}

TEST_F(Growing, AWorkWithNothingToPickIsRefusedAfterReportingTheCount) {
    run(R"(level.needsToAddLevelTime = false
           for i = 1, 5 do tree.fruits[i]:setIngredientState('inactive', false) end)");
    game().engine().records.clear();
    // The click is accepted and the fruits go unclickable until the work starts; the start then
    // reports 0 of 5 and refuses, which has to hand the clicks back.
    game().clickOn("apple2");
    EXPECT_FALSE(eval("apple2.clickable").truthy());
    game().advance(500, 10);
    Strings log = heard();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(log[0].find(' ')), " picked 0 5");
    EXPECT_TRUE(eval("apple2.clickable").truthy());
    EXPECT_EQ(num("basket.stock"), 0);
    EXPECT_TRUE(of("throw").empty());
}

TEST_F(Growing, APickTheNotifyObjectRefusesLeavesTheFruitsRipeAndClickable) {
    // At a stock of 10 with overload off the basket accepts nothing. After the count no restock is
    // heard, and the fruits must end up ripe and clickable, not lost.
    run("level.needsToAddLevelTime = false basket.allowRestockOverload = false basket.stock = 10");
    game().clickOn("apple1");
    game().advance(1500, 10);
    EXPECT_EQ(heard().size(), 1u);  // the count only
    EXPECT_EQ(num("basket.stock"), 10);
    for (int i = 1; i <= 5; ++i) {
        std::string f = "tree.fruits[" + std::to_string(i) + "]";
        EXPECT_EQ(text(f + ".state"), "available") << i;
        EXPECT_TRUE(eval(f + ".clickable").truthy()) << i;
    }
}

TEST_F(Growing, ACancelledPickMakesTheFruitsClickableAgain) {
    run("level.needsToAddLevelTime = false");
    game().clickOn("apple1");
    game().advance(100, 10);
    EXPECT_FALSE(eval("apple5.clickable").truthy());
    // Cancelled 100 ms in, before the first 300 ms share. The regular end of the work is not
    // reached, so cancelling must hand the clicks back too, or the fruits could not be clicked
    // again.
    run("taskSystem:cancelAllTasksFor(hero)");
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(eval("tree.fruits[" + std::to_string(i) + "].clickable").truthy()) << i;
    EXPECT_LT(num("basket.stock"), 5);
}

TEST_F(Growing, ATreeWithoutANotifyObjectRefusesTheWork) {
    // The pear is made ripe so that the refusal comes from the absent notify object and not from
    // an empty tree. allowIngredientWork still agrees; it is allowWork that adds this condition.
    run("pear1:setIngredientState('available', false)");
    EXPECT_FALSE(eval("bare:allowWork(hero)").truthy());
    EXPECT_TRUE(eval("tree:allowWork(hero)").truthy());
    EXPECT_TRUE(eval("bare:allowIngredientWork(hero)").truthy());
    game().clickOn("pear1");
    EXPECT_EQ(num("bare.workTaskCount"), 0);
    EXPECT_EQ(num("pear1.workTaskCount"), 0);
}

TEST_F(Growing, PickedIndividuallyAFruitTakesItsOwnClick) {
    run("tree.pickIndividual = true");
    // A nil answer leaves the click to the fruit itself, while a true one means that the tree has
    // taken it and queued its own work. The fruits go unclickable even when no tree work is
    // queued.
    EXPECT_TRUE(eval("tree:notify_onClick(apple1) == nil").truthy());
    EXPECT_FALSE(eval("apple2.clickable").truthy());
    EXPECT_EQ(num("tree.workTaskCount"), 0);
    run("tree.pickIndividual = false");
    EXPECT_TRUE(eval("tree:notify_onClick(apple1)").truthy());
    EXPECT_EQ(num("tree.workTaskCount"), 1);
}

TEST_F(Growing, OnlyATreeOfSingleFruitsNamesAFruitAsMaker) {
    run(R"(apple1:setIngredientState('inactive', false)
           apple2:setIngredientState('prepare', false)
           apple3:setIngredientState('inactive', false)
           apple4:setIngredientState('prepare', false)
           apple5:setIngredientState('inactive', false))");
    struct Case {
        const char* setup;
        const char* expected;
    };
    // Rows build on each other without a fresh level. With apples 2 and 4 growing the later one,
    // apple4, is named; a ripe fruit goes before a growing one, and with apples 3 and 5 both ripe
    // the earlier one, apple3, is named.
    for (Case c :
         {Case{"tree.pickIndividual = false", "nil"}, Case{"tree.pickIndividual = true", "apple4"},
          Case{"apple5:setIngredientState('available', false)", "apple5"},
          Case{"apple3:setIngredientState('available', false)", "apple3"}}) {
        SCOPED_TRACE(c.setup);
        run(c.setup);
        EXPECT_EQ(text("tree:getObjectThatCanMakeIngredient('#s4-1') and "
                       "tree:getObjectThatCanMakeIngredient('#s4-1').name"),
                  c.expected);
        EXPECT_EQ(text("tree:getObjectThatCanMakeIngredient('#s4-2')"), "nil");
    }
}

TEST_F(Growing, ATreeTakesAtMostTwentyFruitsAndWithoutAnyTakesNoClick) {
    newGame(platform::EngineOptions{.seed = 1});
    // f21 is one more than the limit of 20 and is left out altogether: it gets no state and does
    // not become a child of the tree, whereas f20 is set up as an inactive fruit.
    loadLevel("script/levels/growing_big_fixture", {"big", "empty", "f20", "f21"});
    EXPECT_EQ(num("#big.fruits"), 20);
    EXPECT_EQ(text("big.fruits[20].name"), "f20");
    EXPECT_EQ(num("#big.growPositions"), 20);
    EXPECT_EQ(text("f20.state"), "inactive");
    EXPECT_TRUE(eval("f21.state == nil and f21.parent ~= big").truthy());
    EXPECT_EQ(num("#empty.fruits"), 0);
    EXPECT_FALSE(eval("empty.clickable").truthy());
    EXPECT_FALSE(eval("empty:hasActiveFruit()").truthy());
}

TEST_F(Growing, MisuseIsReported) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The rows share one level, so the spots given to bare stay changed. Calls written with a dot
    // pass their first argument, nil or 5, as self.
    for (Case c : {
             Case{"level:add({ class = 'Grow', name = 'bad', endGrowScaleMin = 'big' })",
                  "The growing source's 'endGrowScaleMin' must be a number"},
             Case{"level:add({ class = 'Tree', name = 'bad', growPositions = 5 })",
                  "The tree's 'growPositions' must be a list of points"},
             Case{"bare.growPositions = { { x = 1 } } bare:showFruit(pear1)",
                  "Spot 1 of the tree's 'growPositions' must be a point {x, y}"},
             Case{"getClass('Grow').onTick(nil, 16)", "onTick must be called on a growing source"},
             Case{"getClass('Timber').onTick(5, 16)", "onTick must be called on a timber source"},
             Case{"getClass('Tree').onTick(nil, 16)", "onTick must be called on a tree"},
             Case{"sprout:doPop()", "doPop needs a scale"},
             Case{"tree:onWorkStart()", "onWorkStart needs the work task"},
             Case{"tree:showFruit()", "showFruit needs a fruit"},
             Case{"tree:onWorkStart({ actor = level:add({ class = 'Sprite', name = 'ghost' }) })",
                  "Actor 'Sprite 'ghost'' does not have a tray!"},
         }) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(errorOf([&] { run(c.script); }), c.message);
    }
}

}  // namespace
