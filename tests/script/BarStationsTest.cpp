#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

// The ward of bar-driven stations.
struct BarStations : testsupport::WardLevel {
    BarStations() : WardLevel(11) {}

    void SetUp() override {
        loadWard("script/levels/bar_stations");
        game.engine().records.clear();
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
    EXPECT_EQ(num("bar.leftX"), 1210);
    EXPECT_EQ(num("bar.rightX"), 1190);
    run("bar:setArrow(arrow)");
    EXPECT_FALSE(eval("arrow.visible").truthy());
    run("arrow.y = 10; bar:start(false)");
    EXPECT_TRUE(eval("bar.visible and arrow.visible and bar.clickable").truthy());
    EXPECT_EQ(num("bar.state"), 1);
    EXPECT_EQ(num("arrow.y"), 200);
    EXPECT_EQ(num("arrow.x"), 1230);  // the other axis is left alone
    run("bar:hide()");
    EXPECT_FALSE(eval("bar.visible or arrow.visible or bar.clickable").truthy());
    EXPECT_EQ(num("bar.state"), 1);  // hiding does not stop it
}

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
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.y"), 130);
    EXPECT_EQ(num("bar.state"), 1);
    EXPECT_EQ(num("bar.arrowSpeed"), 5);
    run("bar:stop()");
    EXPECT_FALSE(eval("bar.clickable").truthy());
    game.advance(100, 10);
    EXPECT_EQ(num("arrow.y"), 130);
    EXPECT_TRUE(eval("arrow.visible").truthy());
    // A restart keeps the direction it last had.
    run("bar.arrowSpeed = -5; bar:start(false)");
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.y"), 195);
}

TEST_F(BarStations, ASidewaysBarBouncesAlongX) {
    run("bar = level:getObject('sideways'); arrow = level:getSpriteExt('sideways_arrow')");
    run("bar:setArrow(arrow); bar:start(false)");
    EXPECT_EQ(num("arrow.x"), 550);
    EXPECT_EQ(num("arrow.y"), 990);
    for (int i = 0; i < 17; ++i)
        game.advance(10, 10);  // 550 + 51 is beyond 600
    EXPECT_EQ(num("arrow.x"), 600);
    EXPECT_EQ(num("bar.state"), 2);
    game.advance(10, 10);
    EXPECT_EQ(num("arrow.x"), 597);
    EXPECT_EQ(num("arrow.y"), 990);
    run("arrow.x = 530");
    EXPECT_TRUE(eval("bar:isInsideFirstArea()").truthy());
    run("arrow.x = 570");
    EXPECT_TRUE(eval("bar:isInsideSecondArea()").truthy());
}

TEST_F(BarStations, ARandomStartFallsBetweenTheEdgesAndAPressReachesTheOwner) {
    run("bar = level:getObject('reaction_bar'); arrow = level:getSpriteExt('reaction_bar_arrow')");
    run("bar:setArrow(arrow)");
    for (int i = 0; i < 20; ++i) {
        run("bar:start(true)");
        double y = num("arrow.y");
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 300);
    }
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

struct Fountain : BarStations {
    void SetUp() override {
        BarStations::SetUp();
        run("seat = level:getObject('fountainSeat'); fountain = level:getObject('fountain')");
        run("bar = level:getObject('reaction_bar'); arrow = "
            "level:getSpriteExt('reaction_bar_arrow')");
    }
    void until(const std::string& expr, int64_t limit = 20000) {
        for (int64_t t = 0; t < limit && !eval(expr).truthy(); t += 10)
            game.advance(10, 10);
        ASSERT_TRUE(eval(expr).truthy()) << expr;
    }
    // A patient at the fountain who has had the remedy brought.
    void seatAndServe() {
        run("g = level:spawnCustomerGroup({ place = 'wish', customers = { 'patient_1' }, "
            "thinkingDuration = 100, payingDuration = 200, leavingDuration = 300, "
            "heartDuration = 600000 })");
        until("g.state == 'Ordering'");
        game.clickOn("remedy");
        until("#level:getTray(hero).products == 1");
        game.clickOn("fountainSeat");
        until("#level:getTray(hero).products == 0");
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            game.advance(10, 10);
    }
};

}  // namespace

TEST_F(Fountain, TheLevelWiresTheFountainTheBarAndTheSplash) {
    EXPECT_EQ(eval("fountain.station"), eval("seat"));
    EXPECT_EQ(eval("fountain.reactionBar"), eval("bar"));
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
    struct Case {
        double y;
        double flight;
        int result;
        const char* target;
        const char* anim;
        bool splash;
    };
    for (Case c : {Case{150, 1200, 1, "coinHighTarget", "sigh", false},
                   Case{200, 1500, 2, "coinMediumTarget", "cheer", true},
                   Case{230, 800, 3, "coinLowTarget", "shrug", false}}) {
        SCOPED_TRACE(c.result);
        run("level:getSpriteExt('coin_splash').visible = false");
        seatAndServe();
        ASSERT_EQ(str("g.state"), "CoinAiming");
        EXPECT_TRUE(eval("g.moodEverDropped").truthy());
        EXPECT_TRUE(eval("bar.visible and bar.clickable and seat.clickOverwrite").truthy());
        EXPECT_EQ(num("g.stateTimer.duration"), 999999);
        run("g.mood = 2; arrow.y = " + std::to_string(c.y));
        game.engine().records.clear();
        game.pressOn("fountainSeat");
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
        std::string coin = str("g.name") + " to fountain " +
                           std::to_string(static_cast<int>(c.flight)) + " ms" +
                           (c.result == 2 ? " tail" : "") + " sound " + std::to_string(c.result);
        EXPECT_EQ(of("coin"), std::vector<std::string>{coin});
        EXPECT_EQ(of("floater").size(), c.result == 2 ? 1u : 0u);
        ticks(static_cast<int>(c.flight / 10));
        EXPECT_EQ(num("fountain.animationState"), 1);  // not more than its flight yet
        ticks(1);
        EXPECT_EQ(num("fountain.animationState"), 2);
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
        run("g:leave()");
        until("g.state == 'Gone'");
        until("seat.plateState == 'empty'");
    }
}

TEST_F(Fountain, TheFirstAimStartsAtTheCentreAndLaterOnesAnywhere) {
    seatAndServe();
    EXPECT_NEAR(num("arrow.y"), 200, 5);  // the centre, and at most a step since
    EXPECT_TRUE(eval("seat.randomPos").truthy());
    run("g:leave()");
    until("g.state == 'Gone' and seat.plateState == 'empty'");
    EXPECT_FALSE(eval("bar.visible").truthy());
    EXPECT_EQ(num("bar.state"), 0);
    seatAndServe();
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
    run("fountain:doCoinAnimation(3000)");
    EXPECT_EQ(of("coin"),
              std::vector<std::string>{"fountainSeat to fountain 1500 ms tail sound 2"});
    EXPECT_EQ(num("fountain.animationState"), 1);
    EXPECT_TRUE(of("floater").empty());
    ticks(151);
    EXPECT_EQ(num("fountain.animationState"), 2);
    EXPECT_TRUE(eval("fountain.visible").truthy());
}
