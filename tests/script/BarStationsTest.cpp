/*
 * Plays a ward level on a simulated clock and checks its bar-driven stations: the reaction bar on
 * its own, then the fountain, the pinata, the well and the hammock. The shared fixture loads the
 * level and clears the engine's records. Its serving helper spawns a patient and brings the candy,
 * which starts the station's phase. Derived fixtures then put their station's objects into script
 * globals, which tests read and change through script expressions. Tests click, advance in ticks
 * of 10 ms and compare state, position and the recorded sounds, animations and hints. Since
 * records pile up, tests clear them just before the stretch they want to count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

// The ward of bar-driven stations.
struct BarStations : testsupport::WardLevel {
    BarStations() : WardLevel(11) {}

    void SetUp() override {
        loadWard("script/levels/bar_stations");
        // Loading may leave records behind, so the list starts empty and a test counts what
        // happened after the load.
        game.engine().records.clear();
    }
    // Polls a script expression, advancing 10 ms between looks, for at most `limit` ms of game
    // time; the default 20000 allows 2000 ticks. A timeout fails the test, but ASSERT_TRUE returns
    // from this helper alone, so the caller's next lines still run.
    void until(const std::string& expr, int64_t limit = 20000) {
        // The expression is tested before time moves, so one that already holds costs no tick.
        // Tests that count exact ticks afterwards rely on this.
        for (int64_t t = 0; t < limit && !eval(expr).truthy(); t += 10)
            game.advance(10, 10);
        ASSERT_TRUE(eval(expr).truthy()) << expr;
    }
    // A patient at the place, known as `g`, who has had the candy brought to its seat.
    void seatAndServe(const std::string& place, const char* seat) {
        // The group goes into the script global `g`, so a second call in the same test replaces
        // the first group. The heart duration of 600000 ms is far longer than the spans played
        // here.
        run("g = level:spawnCustomerGroup({ place = '" + place +
            "', customers = { 'patient_1' }, thinkingDuration = 100, payingDuration = 200, "
            "leavingDuration = 300, heartDuration = 600000 })");
        until("g.state == 'Ordering'");
        // The remedy takes time to reach the tray and again to reach the seat, so each click is
        // followed by a wait. The helper returns on the very tick the tray empties, which is why
        // some tests find 10 ms of the phase already counted.
        game.clickOn("remedy");
        until("#level:getTray(hero).products == 1");
        game.clickOn(seat);
        until("#level:getTray(hero).products == 0");
    }
    // Advances in single steps of 10 ms, so ticks(50) is 500 ms. The steps must stay small because
    // arrows move and waits are checked once per tick, whatever its length.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            game.advance(10, 10);
    }
    // How many records of the kind begin with the text.
    size_t count(const char* kind, const std::string& start) {
        size_t n = 0;
        // Searching backwards from position 0 can match at the start of the line and nowhere else,
        // which makes it a prefix test. The comparison adds 1 or 0.
        for (const std::string& line : of(kind))
            n += line.rfind(start, 0) == 0;
        return n;
    }
};

}  // namespace

// ---- the reaction bar ----

TEST_F(BarStations, AReactionBarStartsHiddenAndPutsItsArrowAtTheCentre) {
    run("bar = level:getObject('reaction_bar'); arrow = level:getSpriteExt('reaction_bar_arrow')");
    EXPECT_FALSE(eval("bar.visible").truthy());
    EXPECT_FALSE(eval("bar.clickable").truthy());
    EXPECT_EQ(num("bar.topY"), 130);
    EXPECT_EQ(num("bar.bottomY"), 270);
    // Across the upright bar the two bounds cross, with left at 1210 and right at 1190. The
    // arrow's x of 1230 lies outside both and stays put, since an upright bar moves y alone.
    EXPECT_EQ(num("bar.leftX"), 1210);
    EXPECT_EQ(num("bar.rightX"), 1190);
    run("bar:setArrow(arrow)");
    EXPECT_FALSE(eval("arrow.visible").truthy());
    // The arrow is first put far off so that the start has to move it: the centre is (130 + 270) /
    // 2 = 200.
    run("arrow.y = 10; bar:start(false)");
    EXPECT_TRUE(eval("bar.visible and arrow.visible and bar.clickable").truthy());
    EXPECT_EQ(num("bar.state"), 1);
    EXPECT_EQ(num("arrow.y"), 200);
    EXPECT_EQ(num("arrow.x"), 1230);  // the other axis is left alone
    run("bar:hide()");
    // With `or` inside EXPECT_FALSE all three flags must be false; one left on fails the line.
    EXPECT_FALSE(eval("bar.visible or arrow.visible or bar.clickable").truthy());
    EXPECT_EQ(num("bar.state"), 1);  // hiding does not stop it
}

// A division belongs to the area with the smaller y: 150 is still in the first and 150.5 in the
// second, 200 in the second and 200.5 in the third. Places beyond the bounce bounds of 130 and 270
// count too, as 100 and 300 show.
TEST_F(BarStations, TheAreasMeetAtTheDivisions) {
    run("bar = level:getObject('reaction_bar'); arrow = level:getSpriteExt('reaction_bar_arrow')");
    run("bar:setArrow(arrow)");
    struct Case {
        double y;
        int area;
    };
    for (Case c :
         {Case{100, 1}, Case{150, 1}, Case{150.5, 2}, Case{200, 2}, Case{200.5, 3}, Case{300, 3}}) {
        SCOPED_TRACE(c.y);
        run("arrow.y = " + std::to_string(c.y));
        // All three questions are asked for each place, so an overlap or a gap between the areas
        // would fail as well.
        EXPECT_EQ(eval("bar:isInsideFirstArea()").truthy(), c.area == 1);
        EXPECT_EQ(eval("bar:isInsideSecondArea()").truthy(), c.area == 2);
        EXPECT_EQ(eval("bar:isInsideThirdArea()").truthy(), c.area == 3);
    }
}

// The arrow moves per tick, not per millisecond.
TEST_F(BarStations, TheArrowStepsPerTickAndBouncesOnItsBounds) {
    run("bar = level:getObject('reaction_bar'); arrow = level:getSpriteExt('reaction_bar_arrow')");
    run("bar:setArrow(arrow); bar:start(false)");
    game.advance(10, 10);
    // The step is 5 a tick, from the centre at 200 to 205.
    EXPECT_EQ(num("arrow.y"), 205);
    game.advance(100, 100);  // one long tick, one step
    EXPECT_EQ(num("arrow.y"), 210);
    run("arrow.y = 265");
    game.advance(10, 10);  // lands exactly on the bound: no bounce yet
    EXPECT_EQ(num("arrow.y"), 270);
    EXPECT_EQ(num("bar.state"), 1);
    game.advance(10, 10);  // beyond: the overshoot is dropped
    EXPECT_EQ(num("arrow.y"), 270);
    EXPECT_EQ(num("bar.state"), 2);
    EXPECT_EQ(num("bar.arrowSpeed"), -5);
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.y"), 265);
    // A place in the start margin goes onto the near bound and turns back.
    run("arrow.y = 110");
    // The arrow is still moving by -5, so it would reach 105. That is short of the bound at 130,
    // so it is set to 130 and its speed turns positive.
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.y"), 130);
    EXPECT_EQ(num("bar.state"), 1);
    EXPECT_EQ(num("bar.arrowSpeed"), 5);
    // Stopping is the counterpart of hiding: the arrow stays visible where it halted, but no
    // longer moves or takes clicks.
    run("bar:stop()");
    EXPECT_FALSE(eval("bar.clickable").truthy());
    game.advance(100, 10);
    EXPECT_EQ(num("arrow.y"), 130);
    EXPECT_TRUE(eval("arrow.visible").truthy());
    // A restart keeps the direction it last had.
    run("bar.arrowSpeed = -5; bar:start(false)");
    // A start without a random place goes to the centre again, and the kept speed of -5 leads from
    // 200 to 195.
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.y"), 195);
}

TEST_F(BarStations, ASidewaysBarBouncesAlongX) {
    run("bar = level:getObject('sideways'); arrow = level:getSpriteExt('sideways_arrow')");
    run("bar:setArrow(arrow); bar:start(false)");
    EXPECT_EQ(num("arrow.x"), 550);
    EXPECT_EQ(num("arrow.y"), 990);
    // The step here is 3 a tick: after 16 ticks the arrow is at 598, and the 17th would reach 601,
    // so it is held at 600.
    for (int i = 0; i < 17; ++i)
        game.advance(10, 10);  // 550 + 51 is beyond 600
    EXPECT_EQ(num("arrow.x"), 600);
    EXPECT_EQ(num("bar.state"), 2);
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.x"), 597);
    EXPECT_EQ(num("arrow.y"), 990);
    // On a sideways bar the areas are told apart by x; y is still 990 for both places.
    run("arrow.x = 530");
    EXPECT_TRUE(eval("bar:isInsideFirstArea()").truthy());
    run("arrow.x = 570");
    EXPECT_TRUE(eval("bar:isInsideSecondArea()").truthy());
}

TEST_F(BarStations, ARandomStartFallsBetweenTheEdgesAndAPressReachesTheOwner) {
    run("bar = level:getObject('reaction_bar'); arrow = level:getSpriteExt('reaction_bar_arrow')");
    run("bar:setArrow(arrow)");
    // The place is drawn anew at each start, so twenty draws are checked. The range is that of the
    // whole bar, 100 to 300, which is wider than the bounce bounds of 130 to 270.
    for (int i = 0; i < 20; ++i) {
        run("bar:start(true)");
        double y = num("arrow.y");
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 300);
    }
    // The bar hands its press to whatever object is set here, so a plain table with an onClick is
    // enough to count presses.
    run("pressed = 0; bar.reactionObject = { onClick = function() pressed = pressed + 1 end }");
    size_t works = of("work").size();
    game.clickOn("reaction_bar");
    EXPECT_EQ(num("pressed"), 1);
    EXPECT_EQ(of("work").size(), works);  // the bar's own click starts no work
    run("bar:stop()");
    game.clickOn("reaction_bar");  // a stopped bar is not clickable
    EXPECT_EQ(num("pressed"), 1);
}

// ---- the wish fountain ----

namespace {

// Fixture for the throws. The base SetUp must run first, because the objects can be looked up only
// once the level is loaded.
struct Fountain : BarStations {
    void SetUp() override {
        BarStations::SetUp();
        run("seat = level:getObject('fountainSeat'); fountain = level:getObject('fountain')");
        run("bar = level:getObject('reaction_bar'); arrow = "
            "level:getSpriteExt('reaction_bar_arrow')");
    }
};

}  // namespace

TEST_F(Fountain, TheLevelWiresTheFountainTheBarAndTheSplash) {
    EXPECT_EQ(eval("fountain.station"), eval("seat"));
    EXPECT_EQ(eval("fountain.reactionBar"), eval("bar"));
    // The link runs both ways: the fountain starts and stops the bar, and the bar reports its
    // press back to the fountain.
    EXPECT_EQ(eval("bar.reactionObject"), eval("fountain"));
    EXPECT_EQ(eval("bar.arrow"), eval("arrow"));
    EXPECT_EQ(str("fountain.splashEffect.name"), "coin_splash");
    EXPECT_FALSE(eval("fountain.visible").truthy());
    // The points are the level's.
    EXPECT_EQ(num("seat.coinSpawn.x"), 1000);
    EXPECT_EQ(num("seat.coinSpawn.y"), 280);
    EXPECT_EQ(num("seat.coinMediumTarget.x"), 1150);
    EXPECT_TRUE(eval("seat.coinSplashMedium and not seat.coinSplashLow").truthy());
}

// The press, then a strict wait of more than 500 ms, a flight of more than its time and a
// landing of more than 1000 ms.
TEST_F(Fountain, ThreeThrowsByTheAreaTheArrowStoppedIn) {
    // One throw: where the arrow stands, the flight time in ms, the result number, the seat's
    // field naming the target, the patient's reaction and whether the splash shows.
    struct Case {
        double y;
        double flight;
        int result;
        const char* target;
        const char* anim;
        bool splash;
    };
    // The places fall one in each area of the bar: 150 is the last of the first, 200 the last of
    // the second, and 230 lies in the third.
    for (Case c : {Case{150, 1200, 1, "coinHighTarget", "sigh", false},
                   Case{200, 1500, 2, "coinMediumTarget", "cheer", true},
                   Case{230, 800, 3, "coinLowTarget", "shrug", false}}) {
        SCOPED_TRACE(c.result);
        // The second round leaves the splash visible, which would spoil the third round's check
        // that it stays hidden.
        run("level:getSpriteExt('coin_splash').visible = false");
        seatAndServe("wish", "fountainSeat");
        ASSERT_EQ(str("g.state"), "CoinAiming");
        EXPECT_TRUE(eval("g.moodEverDropped").truthy());
        EXPECT_TRUE(eval("bar.visible and bar.clickable and seat.clickOverwrite").truthy());
        // The state timer is far longer than the phase, so it is the fountain's own sequence that
        // ends it. The longest throw takes 51 + 151 + 101 = 303 ticks, or 3030 ms.
        EXPECT_EQ(num("g.stateTimer.duration"), 999999);
        // Both are set by hand with no tick before the press, so the arrow is judged exactly here.
        // A mood of 2 leaves room to see the gain.
        run("g.mood = 2; arrow.y = " + std::to_string(c.y));
        game.engine().records.clear();
        game.pressOn("fountainSeat");
        // The group stays in `None` through wait, flight and landing, so this state does not tell
        // the steps apart; fountain.animationState does.
        EXPECT_EQ(str("g.state"), "None");
        EXPECT_FALSE(eval("seat.clickOverwrite").truthy());
        EXPECT_EQ(num("fountain.animationState"), 3);
        EXPECT_EQ(num("bar.state"), 0);
        EXPECT_EQ(num("arrow.y"), c.y);
        EXPECT_FALSE(of("loop stop").empty());
        std::string patient = str("g.customers[1].name");
        ticks(50);
        EXPECT_EQ(num("fountain.animationState"), 3);  // 500 ms is not more than 500
        EXPECT_TRUE(of("coin").empty());
        ticks(1);
        EXPECT_EQ(num("fountain.animationState"), 1);
        EXPECT_EQ(num("fountain.clickState"), c.result);
        EXPECT_EQ(num("fountain.x"), num(std::string("seat.") + c.target + ".x"));
        EXPECT_EQ(num("level:getSpriteExt('coin_splash').y"),
                  num(std::string("seat.") + c.target + ".y"));
        // For the middle area this gives the group's name followed by ` to fountain 1500 ms tail
        // sound 2`. The other two results have no tail.
        std::string coin = str("g.name") + " to fountain " +
                           std::to_string(static_cast<int>(c.flight)) + " ms" +
                           (c.result == 2 ? " tail" : "") + " sound " + std::to_string(c.result);
        EXPECT_EQ(of("coin"), std::vector<std::string>{coin});
        EXPECT_EQ(of("floater").size(), c.result == 2 ? 1u : 0u);
        // A flight of 1200 ms is 120 ticks. The coin lands on the tick after that, because the
        // wait must be exceeded and not just reached.
        ticks(static_cast<int>(c.flight / 10));
        EXPECT_EQ(num("fountain.animationState"), 1);  // not more than its flight yet
        ticks(1);
        EXPECT_EQ(num("fountain.animationState"), 2);
        // The middle area alone is rewarded: mood rises from 2 to 4, a heart is recorded, and the
        // fountain and its splash appear.
        EXPECT_EQ(num("g.mood"), c.result == 2 ? 4 : 2);
        EXPECT_EQ(eval("fountain.visible").truthy(), c.result == 2);
        EXPECT_EQ(eval("level:getSpriteExt('coin_splash').visible").truthy(), c.splash);
        EXPECT_EQ(of("heart").size(), c.result == 2 ? 1u : 0u);
        ticks(100);
        EXPECT_EQ(str("g.state"), "None");
        ticks(1);
        EXPECT_NE(str("g.state"), "None");  // the phase is over; the engine leads it on
        EXPECT_EQ(num("fountain.animationState"), 0);
        EXPECT_FALSE(eval("fountain.visible or bar.visible or seat.eatingState").truthy());
        // The seat must be empty and its plate cleared before the next round can seat a group at
        // the same place.
        run("g:leave()");
        until("g.state == 'Gone'");
        until("seat.plateState == 'empty'");
    }
}

TEST_F(Fountain, TheFirstAimStartsAtTheCentreAndLaterOnesAnywhere) {
    seatAndServe("wish", "fountainSeat");
    EXPECT_NEAR(num("arrow.y"), 200, 5);  // the centre, and at most a step since
    // The flag is kept on the seat and not on the group, so it outlives this patient and makes the
    // next aim start at a random place.
    EXPECT_TRUE(eval("seat.randomPos").truthy());
    // Leaving in the middle of an aim must also put the bar away; otherwise it would stay visible
    // and running with nobody to throw.
    run("g:leave()");
    until("g.state == 'Gone' and seat.plateState == 'empty'");
    EXPECT_FALSE(eval("bar.visible").truthy());
    EXPECT_EQ(num("bar.state"), 0);
    seatAndServe("wish", "fountainSeat");
    double y = num("arrow.y");
    EXPECT_GE(y, 100);
    EXPECT_LE(y, 300);
    // A press on the bar itself throws as well.
    game.pressOn("reaction_bar");
    EXPECT_EQ(str("g.state"), "None");
    size_t works = of("work").size();
    game.clickOn("fountainSeat");  // no work during the phase
    EXPECT_EQ(of("work").size(), works);
}

TEST_F(Fountain, AToldThrowFliesFromTheSeatWithoutAFloater) {
    game.engine().records.clear();
    // No group is seated here, so the coin starts from the seat itself and the record names the
    // seat instead of a group.
    run("fountain:doCoinAnimation(3000)");
    EXPECT_EQ(of("coin"),
              std::vector<std::string>{"fountainSeat to fountain 1500 ms tail sound 2"});
    EXPECT_EQ(num("fountain.animationState"), 1);
    EXPECT_TRUE(of("floater").empty());
    // 151 ticks are 1510 ms, the first tick past the flight of 1500 ms.
    ticks(151);
    EXPECT_EQ(num("fountain.animationState"), 2);
    EXPECT_TRUE(eval("fountain.visible").truthy());
}

// ---- the pinata ----

namespace {

// Fixture for the pinata. It keeps the patient's name because animation records begin with the
// name of the sprite they belong to.
struct PinataGame : BarStations {
    void SetUp() override {
        BarStations::SetUp();
        run("seat = level:getObject('pinataSeat'); pinata = level:getObject('pinata'); "
            "bar = pinata.progressBar");
    }
    void serve() {
        seatAndServe("pinata", "pinataSeat");
        patient = str("g.customers[1].name");
        // Cleared after serving, so the counts leave out the animations and sounds of arriving and
        // being served.
        game.engine().records.clear();
    }
    std::string patient;
};

}  // namespace

TEST_F(PinataGame, TheLevelHangsTheHiddenPinataWithItsBarAndCandy) {
    EXPECT_EQ(num("pinata.animationState"), 0);
    EXPECT_FALSE(eval("pinata.visible or pinata.clickable").truthy());
    EXPECT_EQ(str("pinata.candy.name"), "pinata_candy");
    EXPECT_EQ(eval("pinata.station"), eval("seat"));
    EXPECT_EQ(str("bar.name"), "progressbar_pinata");
    EXPECT_EQ(num("bar.x"), 460);
    EXPECT_EQ(num("bar.y"), 560);
    EXPECT_EQ(num("bar.floor"), 1000);
    EXPECT_EQ(num("bar.alpha"), 0);
    EXPECT_FALSE(eval("bar.back.clickable").truthy());
    EXPECT_EQ(num("pinata.tapTime"), 450);
}

// Four clicks fill the bar; only the first within 450 ms swings; the fourth breaks it, and the
// sequence takes 500 + 1200 + 1600 + 1500 ms.
TEST_F(PinataGame, ClicksFillTheBarAndTheFourthBreaksThePinata) {
    serve();
    ASSERT_EQ(str("g.state"), "PinataBreaking");
    EXPECT_EQ(num("g.stateTimer.duration"), 999999);
    EXPECT_TRUE(eval("pinata.visible and pinata.clickable").truthy());
    EXPECT_EQ(str("pinata.pinataSpriteName"), "star");
    EXPECT_EQ(str("pinata.baseAnimation"), "pinata_idle_star");
    // The bar fades in from an alpha of 0, and its back takes clicks once it is shown; 600 ms is
    // enough for both.
    game.advance(600, 10);
    EXPECT_EQ(num("bar.alpha"), 1);
    EXPECT_TRUE(eval("bar.back.clickable").truthy());
    game.engine().records.clear();
    struct Step {
        const char* where;
        double progress;
        const char* label;
    };
    // Each click adds a quarter, whether it lands on the seat or on the pinata. The three come 10
    // ms apart, well within the 450 ms of one swing, so a single tap animation is recorded for
    // patient and pinata.
    for (Step c : {Step{"pinataSeat", 0.25, "25%"}, Step{"pinata", 0.5, "50%"},
                   Step{"pinataSeat", 0.75, "75%"}}) {
        game.clickOn(c.where);
        EXPECT_DOUBLE_EQ(num("pinata.actualProgress"), c.progress) << c.where;
        EXPECT_DOUBLE_EQ(num("bar.progress"), c.progress);
        game.advance(10, 10);
    }
    EXPECT_EQ(count("anim", patient + " pinyata_tap"), 1u);
    EXPECT_EQ(count("anim", "pinata pinata_tap_star"), 1u);
    EXPECT_TRUE(of("work").empty());
    game.clickOn("pinataSeat");
    EXPECT_EQ(num("pinata.animationState"), 2);
    EXPECT_FALSE(eval("pinata.clickable or seat.eatingState").truthy());
    // The seat keeps taking the clicks for itself during the break, so that a late click starts no
    // ordinary work.
    EXPECT_TRUE(eval("seat.clickOverwrite").truthy());
    EXPECT_EQ(count("anim", patient + " pinyata_hit"), 1u);
    // The clock is read after the filling click, so the 4800 ms below is 50 + 120 + 160 + 150 =
    // 480 ticks.
    int64_t filled = game.engine().now;
    ticks(49);
    EXPECT_EQ(num("pinata.animationState"), 2);
    // These waits end when their time is reached, here on the 50th tick at 500 ms, unlike the
    // fountain's, which must be exceeded.
    ticks(1);
    EXPECT_EQ(num("pinata.animationState"), 3);
    EXPECT_EQ(str("pinata.baseAnimation"), "pinata_hit_star");
    EXPECT_EQ(count("sound", "crack:sound"), 1u);
    game.clickOn("pinataSeat");  // ignored from the filling click on
    EXPECT_EQ(num("pinata.animationState"), 3);
    EXPECT_TRUE(of("work").empty());
    ticks(120);
    EXPECT_EQ(num("pinata.animationState"), 4);
    EXPECT_TRUE(eval("pinata.candy.visible").truthy());
    ticks(160);
    EXPECT_EQ(num("pinata.animationState"), 5);
    EXPECT_EQ(count("anim", patient + " sit"), 1u);
    EXPECT_EQ(count("sound", "cheer:sound"), 1u);
    ticks(149);
    EXPECT_EQ(str("g.state"), "PinataBreaking");
    ticks(1);
    EXPECT_EQ(game.engine().now - filled, 4800);
    EXPECT_NE(str("g.state"), "PinataBreaking");
    EXPECT_EQ(num("pinata.animationState"), 0);
    EXPECT_FALSE(eval("pinata.visible or pinata.candy.visible").truthy());
}

TEST_F(PinataGame, AnIdleBarDrainsAfterASecondAndTheSwingReturns) {
    serve();
    game.clickOn("pinataSeat");
    EXPECT_DOUBLE_EQ(num("pinata.actualProgress"), 0.25);
    // 44 ticks are 440 ms, the last tick on which the swing of 450 ms still shows.
    ticks(44);
    EXPECT_EQ(str("pinata.baseAnimation"), "pinata_tap_star");
    ticks(1);  // 450 ms after the tap, with no further click
    EXPECT_EQ(str("pinata.baseAnimation"), "pinata_idle_star");
    EXPECT_EQ(count("sound", "thwack:sound"), 1u);
    ticks(55);  // 1000 ms without a click: not more than the wait yet
    EXPECT_DOUBLE_EQ(num("pinata.actualProgress"), 0.25);
    // The 101st tick since the click is the first past 1000 ms, and it takes 0.001 off the bar:
    // 0.25 becomes 0.249.
    ticks(1);
    EXPECT_NEAR(num("pinata.actualProgress"), 0.249, 1e-9);
    EXPECT_EQ(count("hint", "show decreaseBar on pinata"), 1u);
    // A hundred more ticks take 0.1. The sum of many small steps is not exact in floating point,
    // hence the tolerance.
    ticks(100);
    EXPECT_NEAR(num("pinata.actualProgress"), 0.149, 1e-9);
    // The click adds its quarter to what is left, 0.149 + 0.25 = 0.399, and the next 1000 ms pass
    // without loss.
    game.clickOn("pinataSeat");  // a click restarts the wait
    EXPECT_NEAR(num("pinata.actualProgress"), 0.399, 1e-9);
    ticks(100);
    EXPECT_NEAR(num("pinata.actualProgress"), 0.399, 1e-9);
    game.engine().records.clear();
    // Emptying 0.399 takes 399 ticks, so 600 leave plenty in which the bar could fall below zero
    // if it were not held there.
    ticks(600);
    EXPECT_EQ(num("pinata.actualProgress"), 0);  // it stops at nothing
    size_t hints = count("hint", "show decreaseBar on pinata");
    ticks(10);
    EXPECT_EQ(count("hint", "show decreaseBar on pinata"), hints);  // none left to lose
    // Without the drain the bar holds.
    run("pinata.allowDecreaseBar = false");
    // From an empty bar one click gives 0.25, and 3000 ms, three times the usual wait, take
    // nothing away.
    game.clickOn("pinataSeat");
    ticks(300);
    EXPECT_DOUBLE_EQ(num("pinata.actualProgress"), 0.25);
}

// ---- the old well ----

namespace {

// Fixture for the well, whose rope is shown by its frame: 9 with the bucket up, 0 with it at the
// bottom.
struct Well : BarStations {
    void SetUp() override {
        BarStations::SetUp();
        run("well = level:getObject('well'); bar = well.progressBar; "
            "bucket = level:getSpriteExt('full_bucket')");
    }
    // Served and the rope down: the patients hold it.
    void serveAndLower() {
        seatAndServe("well", "well");
        ASSERT_EQ(num("well.animationState"), 2);
        until("g.state == 'PullLever'");
        game.engine().records.clear();
    }
};

}  // namespace

TEST_F(Well, TheRopeRunsDownAndFiveClicksPullTheBucketUp) {
    EXPECT_EQ(num("well.frame"), 9);
    EXPECT_EQ(num("well.animationState"), 1);
    EXPECT_FALSE(eval("bucket.visible").truthy());
    EXPECT_EQ(num("bar.alpha"), 0);
    EXPECT_EQ(num("bar.x"), 1520);
    EXPECT_EQ(num("bar.floor"), 1000);
    seatAndServe("well", "well");
    std::string patient = str("g.customers[1].name");
    // Switched off while the patients are at the well and on again once the pull has succeeded.
    EXPECT_FALSE(eval("well.autoClean").truthy());
    EXPECT_EQ(num("g.stateTimer.duration"), 999999);
    game.advance(1000, 10);
    EXPECT_LT(num("well.frame"), 9);
    EXPECT_GT(num("well.frame"), 0);
    until("g.state == 'PullLever'");
    EXPECT_EQ(num("well.frame"), 0);
    EXPECT_EQ(num("bar.alpha"), 1);
    EXPECT_TRUE(eval("bar.back.clickable").truthy());
    game.engine().records.clear();
    struct Pull {
        double bar;
        double frame;
    };
    // The frame is the progress times 9, rounded down: 1.8 gives 1, 3.6 gives 3, 5.4 gives 5 and
    // 7.2 gives 7. The fifth pull reaches 9.
    for (Pull c : {Pull{0.2, 1}, Pull{0.4, 3}, Pull{0.6, 5}, Pull{0.8, 7}}) {
        game.clickOn("well");
        EXPECT_DOUBLE_EQ(num("bar.progress"), c.bar);
        EXPECT_EQ(num("well.frame"), c.frame);
        // The progress times 5 is the number of pulls, so the patient moves one frame a pull and
        // starts over after the last frame.
        EXPECT_EQ(num("g.customers[1].frame"),
                  std::fmod(c.bar * 5, num("g.customers[1].frameCount")));
        game.advance(10, 10);
    }
    EXPECT_EQ(count("sound", "creak:sound"), 4u);  // no delay between the sounds
    EXPECT_TRUE(of("work").empty());
    game.click(num("bar.x"), num("bar.y"));  // the bar's back pulls as well
    EXPECT_EQ(num("well.frame"), 9);
    EXPECT_EQ(num("bar.progress"), 1);
    EXPECT_EQ(num("well.animationState"), 4);
    EXPECT_TRUE(eval("bucket.visible").truthy());
    EXPECT_EQ(count("anim", patient + " sit"), 1u);
    game.clickOn("well");  // nothing while the full bucket shows
    EXPECT_EQ(num("well.animationState"), 4);
    EXPECT_TRUE(of("work").empty());
    ticks(99);
    EXPECT_EQ(str("g.state"), "PullLever");
    // The full bucket shows for 1000 ms, and the phase ends on the 100th tick itself.
    ticks(1);
    EXPECT_NE(str("g.state"), "PullLever");
    EXPECT_EQ(num("well.animationState"), 1);
    EXPECT_FALSE(eval("bucket.visible").truthy());
    EXPECT_TRUE(eval("well.autoClean").truthy());
}

TEST_F(Well, TheHintArrowComesAfterTenSecondsWithoutAPull) {
    serveAndLower();
    // The tick the rope came down counts: 10000 ms so far, not more.
    ticks(999);
    // rawget looks at the well's own table and skips anything inherited, so the field counts as
    // unset until it is written on this very object.
    EXPECT_TRUE(eval("rawget(well, 'needsHintArrow') == nil").truthy());
    ticks(1);
    EXPECT_FALSE(eval("rawget(well, 'needsHintArrow') == nil").truthy());
    EXPECT_TRUE(eval("well.showingArrowHint").truthy());
    game.clickOn("well");
    EXPECT_TRUE(eval("rawget(well, 'needsHintArrow') == nil").truthy());
    // After a click the count starts from nothing, with no tick counted beforehand, so it takes
    // 1001 ticks to get past 10000 ms.
    ticks(1001);
    EXPECT_TRUE(eval("well.showingArrowHint").truthy());
    // Leaving angry mid-pull leaves the well dirty with the bucket at the bottom.
    run("g:leave()");
    ticks(1);
    EXPECT_FALSE(eval("well.showingArrowHint").truthy());
    EXPECT_TRUE(eval("rawget(well, 'needsHintArrow') == nil").truthy());
    EXPECT_EQ(str("well.plateState"), "dirty");
    // The pull had raised the rope to frame 1, so a 0 shows that leaving let it down again.
    EXPECT_EQ(num("well.frame"), 0);
    EXPECT_EQ(count("hint", "show wellDirty on well"), 1u);
}

// A patient whose field says it has no frames keeps its own.
TEST_F(Well, APatientWithoutFramesIsSkippedWhileTheRopeMoves) {
    serveAndLower();
    // A bare table takes the second patient's place. Its frame would be a remainder by zero, so it
    // must be passed over while the first patient still moves.
    run("card = { frameCount = 0 }; g.customers[2] = card");
    game.clickOn("well");
    EXPECT_EQ(num("well.frame"), 1);
    EXPECT_TRUE(eval("card.frame == nil").truthy());
    EXPECT_EQ(num("g.customers[1].frame"), std::fmod(1, num("g.customers[1].frameCount")));
    // The table has none of a patient's methods, so it is taken out before the group is used
    // again.
    run("g.customers[2] = nil");
}

TEST_F(Well, WithDecreaseOnTheRopeRunsBackAndSplashes) {
    // The pull is lost on the 100th tick after the click, at 1000 ms. Progress, frame and click
    // count all fall back to 0 together.
    run("well.allowDecrease = true");
    serveAndLower();
    game.clickOn("well");
    EXPECT_EQ(num("well.actualClicks"), 1);
    ticks(99);
    EXPECT_EQ(num("well.actualClicks"), 1);
    ticks(1);
    EXPECT_EQ(num("well.actualClicks"), 0);
    EXPECT_EQ(num("bar.progress"), 0);
    EXPECT_EQ(num("well.frame"), 0);
    EXPECT_EQ(count("sound", "splash:sound"), 1u);
    EXPECT_EQ(count("hint", "show ropeDown on well"), 1u);
}

// ---- the hammock ----

namespace {

// Fixture for the hammock, which shares its place with a separate goods object. One of the two is
// hidden while the other is in use, so tests must click the one that shows.
struct HammockStay : BarStations {
    void SetUp() override {
        BarStations::SetUp();
        run("hammock = level:getObject('hammock'); bar = hammock.progressBar; "
            "goods = level:getObject('hammock_goods')");
    }
    void lieDown() {
        // The candy is delivered to the goods, because the hammock itself is hidden while it is
        // free.
        seatAndServe("hammock", "hammock_goods");
        ASSERT_EQ(num("hammock.animationState"), 1);
        patient = str("g.customers[1].name");
    }
    std::string patient;
};

}  // namespace

TEST_F(HammockStay, AFreeHammockShowsItsGoodsAndDeliveryCostsNoWork) {
    EXPECT_FALSE(eval("hammock.visible").truthy());
    EXPECT_TRUE(eval("goods.visible").truthy());
    EXPECT_FALSE(eval("level:getSpriteExt('ropeL').visible").truthy());
    // Delivery costs nothing because the duration is 0 while the hammock is free. The original 300
    // comes back when the patient lies down, so a later click is real work.
    EXPECT_EQ(num("hammock.workDuration"), 0);
    EXPECT_EQ(num("hammock.originalWorkDuration"), 300);
    EXPECT_EQ(num("bar.progress"), 1);
    EXPECT_EQ(num("bar.alpha"), 0);
    EXPECT_EQ(num("bar.y"), 1080);
    lieDown();
    // She lies at layPosition from the hammock (800, 1200), whatever its chair's offset.
    EXPECT_EQ(num("g.customers[1].x"), 810);
    EXPECT_EQ(num("g.customers[1].y"), 1170);
    EXPECT_EQ(num("hammock.workDuration"), 300);
    EXPECT_FALSE(eval("hammock.visible or goods.visible").truthy());
    EXPECT_TRUE(eval("level:getSpriteExt('ropeL').visible and "
                     "level:getSpriteExt('ropeR').visible")
                    .truthy());
    EXPECT_EQ(num("g.stateTimer.duration"), 999999);
}

// Never clicked: the bar drains from 2000 ms, is below half from 7000 ms, and the stay ends at
// 10000 ms with the bar at 0.2 and no fall.
TEST_F(HammockStay, APatientNeverClickedStaysTheWholeTimeAndDoesNotFall) {
    lieDown();
    game.engine().records.clear();
    // The tick she lay down in counted 10 ms already.
    ticks(199);
    EXPECT_FALSE(eval("hammock.showingBar").truthy());
    EXPECT_EQ(num("hammock.barValue"), 1);
    ticks(1);
    EXPECT_TRUE(eval("hammock.showingBar").truthy());
    EXPECT_EQ(count("hint", "show decreaseHammockFirst on hammock"), 1u);
    ticks(498);
    EXPECT_EQ(num("hammock.animationState"), 1);
    // The ticks before this end at 6990 ms with the bar at 0.501. Three more reach 7020 ms and
    // 0.498, clear of any rounding at exactly one half.
    ticks(3);
    EXPECT_EQ(num("hammock.animationState"), 2);
    EXPECT_EQ(count("anim", patient + " fidget"), 1u);
    EXPECT_EQ(count("sound", "creak_fast:sound"), 0u);
    ticks(297);
    EXPECT_EQ(str("g.state"), "Eating");
    ticks(1);
    EXPECT_NE(str("g.state"), "Eating");
    // The drain is 0.001 a tick from 2000 ms on, so the 800 ticks up to 10000 ms take 0.8.
    EXPECT_NEAR(num("hammock.barValue"), 0.2, 1e-9);
    EXPECT_EQ(num("hammock.animationState"), 0);
    EXPECT_TRUE(eval("hammock.visible").truthy());
    EXPECT_EQ(num("hammock.frame"), 2);
    EXPECT_EQ(count("anim", patient + " tumble"), 0u);
    EXPECT_FALSE(eval("hammock.showingBar").truthy());
}

TEST_F(HammockStay, AClickFreezesTheBarAndTheWorkRefillsIt) {
    lieDown();
    // 600 ticks with the one already counted, so 6000 ms: 400 ticks of drain leave 0.6.
    ticks(599);  // 0.6 full, shown
    EXPECT_NEAR(num("hammock.barValue"), 0.6, 1e-9);
    run("hammock.hideProgressBarIfFull = true");
    // A rope stands in for the hammock as the thing to click. The freeze must come with the click,
    // or the bar could run empty while the work is still under way.
    game.clickOn("ropeL");  // the hammock itself is hidden while she lies
    EXPECT_TRUE(eval("hammock.stopDecrease").truthy());
    game.advance(10, 10);
    EXPECT_NEAR(num("hammock.barValue"), 0.6, 1e-9);  // frozen before the work ends
    // Compared with false and not merely negated, so a field that is nil would not end the wait.
    until("hammock.stopDecrease == false");
    EXPECT_EQ(num("hammock.barValue"), 1);
    EXPECT_EQ(num("bar.progress"), 1);
    EXPECT_LE(num("hammock.totalTime"), 10);  // counted again from the refill
    EXPECT_FALSE(eval("hammock.showingBar").truthy());
    EXPECT_EQ(str("g.state"), "Eating");
}

// Drained at four times the speed the bar empties 4500 ms after lying down; the sand and the
// shake come more than 1000 ms after the fall, and the patient leaves at 1500 ms with no mood.
TEST_F(HammockStay, AnEmptyBarTipsThePatientOutWithAShakeQueued) {
    // Four times the speed is 0.004 a tick, so a full bar lasts 250 ticks, or 2500 ms, after the
    // first 2000 ms.
    run("hammock.decreaseSpeed = 4");
    lieDown();
    game.engine().records.clear();
    until("hammock.animationState == 3");
    EXPECT_EQ(count("anim", patient + " tumble"), 1u);
    EXPECT_EQ(count("sound", "thud:sound"), 1u);
    EXPECT_FALSE(eval("hammock.showingBar").truthy());
    // The resting place of the level, taken before the shake, so that both the movement and the
    // return can be measured against it.
    double x0 = num("level.x");
    ticks(100);
    EXPECT_FALSE(eval("hammock.playedShake").truthy());
    ticks(1);
    EXPECT_TRUE(eval("hammock.playedShake").truthy());
    EXPECT_TRUE(eval("level:getSpriteExt('sand').visible").truthy());
    EXPECT_EQ(num("level:getSpriteExt('sand').x"), 800);
    EXPECT_EQ(count("anim", "sand oven_steam_animation"), 1u);
    bool shook = false;
    // A shaking level may pass through its resting place on a given tick, so one displaced tick
    // among the twenty is enough.
    for (int i = 0; i < 20; ++i) {
        game.advance(10, 10);
        shook = shook || num("level.x") != x0;
    }
    EXPECT_TRUE(shook);
    EXPECT_EQ(str("g.state"), "Eating");
    until("hammock.animationState == 0");
    EXPECT_EQ(num("level.x"), x0);
    // The fall takes all the mood, and the group goes straight to leaving instead of on to its
    // next wish.
    EXPECT_EQ(num("g.mood"), 0);
    EXPECT_EQ(str("g.state"), "Leaving");
    EXPECT_TRUE(eval("hammock.visible").truthy());
    EXPECT_EQ(num("hammock.frame"), 2);
}
