#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// A ward with one treatment cot, played by clicks: the protagonist fetches the pills and
// brings them to the patient on the cot.
struct Stations : testsupport::WardLevel {
    Stations() : WardLevel(3) {}

    void SetUp() override {
        loadWard("script/levels/station_fixture");
        run("cot = level:getObject('cot')");
        game.engine().records.clear();
    }
    void spawn(const std::string& extra = "") {
        run("g = level:spawnCustomerGroup({ place = 'station', customers = { 'patient_1' }, "
            "thinkingDuration = 300, payingDuration = 200, leavingDuration = 300, "
            "heartDuration = 4000, startMood = 3" +
            (extra.empty() ? "" : ", " + extra) + " })");
        game.engine().records.clear();
    }
    void until(const std::string& state, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && str("g.state") != state; t += 16)
            game.advance(16);
        ASSERT_EQ(str("g.state"), state);
    }
    // The patient is served: the pills are fetched and brought to the cot.
    void serve() {
        until("Ordering");
        game.clickOn("pills");
        game.advance(400);
        game.clickOn("cot");
        game.advance(300);
    }
    std::string name() { return str("g.name"); }
};

}  // namespace

TEST_F(Stations, AStationHoldsItsPatientThenHasThemPayOnTheSpotAndLeave) {
    spawn();
    serve();
    ASSERT_EQ(str("g.state"), "None");
    EXPECT_EQ(num("g.stateTimer.duration"), 999999);
    game.advance(60000, 100);
    EXPECT_EQ(str("g.state"), "None");  // held, and no heart lost in "None"
    EXPECT_EQ(num("g.mood"), 3);
    EXPECT_EQ(eval("cot.group"), eval("g"));
    double before = num("level.score");

    game.clickOn("cot");
    // One product at 10, three hearts at 5, and the 100 the cot adds.
    EXPECT_EQ(num("g.paid"), 125);
    EXPECT_EQ(num("level.score"), before + 125);
    EXPECT_EQ(str("g.state"), "Leaving");
    // Leaving detaches the group from the cot at once.
    EXPECT_TRUE(eval("cot.group").isNil());
    EXPECT_TRUE(eval("g.table").isNil());
    EXPECT_EQ(str("cot.plateState"), "dirty");
    EXPECT_TRUE(eval("cot:getChair(1):getOccupant(0)").isNil());
    game.advance(400);
    EXPECT_EQ(str("g.state"), "Gone");
    // Paid once, at the cot.
    Strings states;
    for (const std::string& r : of("group"))
        states.push_back(r.substr(r.rfind(' ') + 1));
    EXPECT_EQ(states, (Strings{"Lookout", "WalkingToTable", "Thinking", "Ordering", "Eating",
                               "None", "Leaving", "Gone"}));
    EXPECT_EQ(of("score").size(), 2u);  // the delivery's points and the one payment
}

TEST_F(Stations, HeartsDrainInAStationsStatesButNoneAndHidingGesture) {
    struct Case {
        const char* state;  // the cot's treatment state; "" keeps the patient eating
        double mood;        // after 5 s at the cot
    };
    const Case cases[] = {
        {"None", 3}, {"HidingGesture", 3}, {"CoinAiming", 2}, {"WalkToCradle", 2}, {"", 3}};
    for (const Case& c : cases) {
        SetUp();
        run(std::string("cot.treatmentState = ") +
            (*c.state ? "'" + std::string(c.state) + "'" : "nil"));
        spawn();
        serve();
        ASSERT_EQ(str("g.state"), *c.state ? c.state : "Eating");
        game.advance(5000, 100);
        EXPECT_EQ(num("g.mood"), c.mood) << c.state;
        run("g:leave()");
        game.advance(400);
    }
}

TEST_F(Stations, AnEndlessMealNeverEndsByTime) {
    run("cot.treatmentState = nil");
    spawn();
    serve();
    ASSERT_EQ(str("g.state"), "Eating");
    game.advance(1100000, 1000);
    EXPECT_EQ(str("g.state"), "Eating");
    // The station ends it: the patient pays as after any meal.
    run("g:onDoneEating()");
    EXPECT_EQ(str("g.state"), "Paying");
    EXPECT_EQ(num("g.paid"), 25);
}

TEST_F(Stations, TheEndOfATreatmentOrASecondOrderComeFromTheStation) {
    run("cot.payOnTheSpot = false");
    spawn();
    serve();
    game.clickOn("cot");  // onDoneEating from "None"
    EXPECT_EQ(str("g.state"), "Paying");
    EXPECT_EQ(num("g.paid"), 25);
    EXPECT_TRUE(eval("g:handleCustomerPay(100)").truthy());
    EXPECT_EQ(num("g.paid"), 125);  // the bonus on top, the meal not charged twice
    EXPECT_EQ(str("g.state"), "Leaving");
    game.advance(600);

    SetUp();
    run("cot.reorder = true");
    spawn();
    serve();
    game.clickOn("cot");  // "Thinking" thinks and orders anew
    EXPECT_EQ(str("g.state"), "Thinking");
    until("Ordering", 1000);
    EXPECT_EQ(eval("cot.group"), eval("g"));
    EXPECT_EQ(of("order").size(), 2u);  // a second order
    // Outside a treatment, a group does not end a meal or pay on the spot.
    run("g:onDoneEating()");
    EXPECT_EQ(str("g.state"), "Ordering");
    EXPECT_FALSE(eval("g:handleCustomerPay(100)").truthy());
}

TEST_F(Stations, WhatAStationShowsThroughItsGroup) {
    spawn("babyId = '_twins'");
    serve();
    run(R"(g:setNumberOfSteps(3)
           g:completeStep() g:completeStep() g:completeStep() g:completeStep()
           g.tipTarget = cot
           g:doGestureTip()
           g:createFloatingHeart()
           g:createCoinWithTrail(cot, { origX = 100, origY = 200, duration = 600, height = 0.5,
                                        useTail = true, coinSound = 2 })
           g:modifyOverheadPosition({ y = 40 }))");
    std::string n = name();
    EXPECT_EQ(of("steps"), (Strings{n + " 0/3", n + " 1/3", n + " 2/3", n + " 3/3", n + " 3/3"}));
    EXPECT_EQ(of("tip"), Strings{n + " gesture cot"});
    EXPECT_EQ(of("heart"), Strings{n + " 3"});
    EXPECT_EQ(of("coin"), Strings{n + " to cot 600 ms tail sound 2"});
    EXPECT_EQ(text("g:getBabyId()"), "_twins");
    EXPECT_EQ(num("g.overheadObject.y"), 40);
    EXPECT_EQ(eval("g.overheadObject"), eval("g.overheadObject"));
    vm::Table* coin = game.find("coin");
    ASSERT_NE(coin, nullptr);
    game.advance(320);
    EXPECT_NEAR(coin->get("x").number(), 500, 30);  // halfway, at the top of its arc
    EXPECT_LT(coin->get("y").number(), 200);
    game.advance(320);
    EXPECT_TRUE(coin->rawget("__deleted").truthy());
}

TEST_F(Stations, MoodStepsRestartAndCheeringCanBeSwitchedOff) {
    run("cot.treatmentState = 'CoinAiming'");
    spawn();
    serve();
    game.advance(3000, 100);
    run("g:resetMoodStep()");
    game.advance(3000, 100);
    EXPECT_EQ(num("g.mood"), 3);  // 6 s at the station, but never 4 s on one heart
    run("g:resetMoodDropTimer()");
    game.advance(3000, 100);
    EXPECT_EQ(num("g.mood"), 3);
    game.advance(1100, 100);
    EXPECT_EQ(num("g.mood"), 2);
    run("g:setMoodEverDropped(true)");
    EXPECT_TRUE(eval("g.moodEverDropped").truthy());
    EXPECT_EQ(text("g:getBabyId()"), "");
}
