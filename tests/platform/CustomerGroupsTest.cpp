#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// A ward with two seats and a counter desk, the game layer loaded so that groups are spawned
// and their orders made by the level as in play.
struct Groups : testsupport::WardLevel {
    Groups() : WardLevel(7) {}

    void SetUp() override {
        loadWard("script/levels/groups_fixture");
        run("tray = level:getTray(hero); seat1 = level:getObject('seat1'); "
            "seat2 = level:getObject('seat2'); pills = level:getObject('pills')");
        game.engine().records.clear();
    }

    // Spawns a one-patient group at the seats; `extra` adds fields to the spawn entry.
    void spawn(const std::string& var, const std::string& extra = "") {
        run(var +
            " = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
            "thinkingDuration = 500, " +
            "eatingDuration = 1000, payingDuration = 200, leavingDuration = 300, " +
            "heartDuration = 4000, startMood = 3" + (extra.empty() ? "" : ", " + extra) + " })");
    }
    // Ticks until the group reaches the state (at most `limit` ms).
    void until(const std::string& var, const std::string& state, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && str(var + ".state") != state; t += 16)
            game.advance(16);
        ASSERT_EQ(str(var + ".state"), state);
    }
    Strings of(const char* kind) { return game.recordsOf(kind); }
};

}  // namespace

TEST_F(Groups, AGroupIsSeatedOrdersIsServedEatsPaysAndLeaves) {
    spawn("g");
    until("g", "Ordering");
    EXPECT_EQ(eval("g.table"), eval("seat1"));
    EXPECT_EQ(eval("seat1.group"), eval("g"));
    EXPECT_EQ(str("seat1.plateState"), "occupied");
    EXPECT_EQ(str("g.order.steps[1][1]"), "#s1-1");
    EXPECT_EQ(eval("g.order:countProduct('#s1-1')").number(), 1);
    EXPECT_EQ(eval("g.order:countProduct('#s2-3')").number(), 0);

    run("tray:commitProduct(hero, '#s1-1', nil, pills); tray:commitProduct(hero, '#s2-3', nil, "
        "pills)");
    EXPECT_TRUE(eval("g:deliverProductsFromTray(tray)").truthy());
    EXPECT_EQ(eval("#tray.products").number(), 1);  // the unwanted one stays
    EXPECT_EQ(str("tray.products[1].name"), "#s2-3");
    EXPECT_EQ(str("g.order.allDeliveredProductNames[1]"), "#s1-1");
    EXPECT_EQ(str("g.state"), "Eating");
    EXPECT_EQ(str("seat1.plateState"), "busy");
    EXPECT_EQ(eval("g.stateTimer.duration").number(), 1000);
    EXPECT_EQ(eval("level.score").number(), 10);  // onDeliver reached the level's scoring

    until("g", "Paying");
    // One product at 10 and three hearts at 5 each.
    EXPECT_EQ(eval("g.paid").number(), 25);
    EXPECT_EQ(eval("level.score").number(), 35);
    until("g", "Leaving");
    EXPECT_EQ(str("seat1.plateState"), "dirty");
    EXPECT_TRUE(eval("seat1.group").isNil());
    game.advance(400);
    EXPECT_EQ(eval("#level.customerGroups").number(), 0);
    EXPECT_TRUE(eval("g.__deleted").truthy());

    std::string name = str("g.name");
    Strings expected;
    for (const char* s : {"Lookout", "WalkingToTable", "Thinking", "Ordering", "Eating", "Paying",
                          "Leaving", "Gone"})
        expected.push_back(name + " " + s);
    EXPECT_EQ(of("group"), expected);
}

TEST_F(Groups, AGroupWhoseHeartsRunOutLeavesUnservedAndLeavesNoPlate) {
    spawn("g", "heartDuration = 1000, startMood = 2");
    until("g", "Ordering");
    until("g", "Leaving", 3000);
    EXPECT_TRUE(eval("g.unserved").truthy());
    std::string name = str("g.name");
    EXPECT_EQ(of("mood"), (Strings{name + " 1", name + " 0"}));
    EXPECT_EQ(str("seat1.plateState"), "empty");
    EXPECT_FALSE(eval("g:deliverProductsFromTray(tray)").truthy());
}

TEST_F(Groups, TheMainPatientsPatienceScalesTheHearts) {
    // patience 0.5: two hearts of 1000 ms last 500 ms each.
    run("characterTypes.patient_1.patience = 0.5");
    spawn("g", "heartDuration = 1000, startMood = 2");
    until("g", "Ordering");
    game.advance(520);
    EXPECT_EQ(str("g.mood"), "1");
    until("g", "Leaving", 520);
    EXPECT_TRUE(eval("g.unserved").truthy());
}

// A heart is running when a script changes what its length is made of: from the next frame on
// the heart lasts what the change makes it (500 ms), or the group keeps its hearts.
TEST_F(Groups, AHeartsLengthFollowsWhatAScriptChangesWhileTheGroupWaits) {
    struct Case {
        const char* name;
        const char* before;  // run as the group starts to order
        const char* change;  // run 100 ms later
        double mood;         // 600 ms after the change
    };
    const Case cases[] = {
        {"the group's own length", "", "g.heartDuration = 500", 2},
        {"the level's length", "g.heartDuration = nil; level.values = { heartDuration = 4000 }",
         "level.values.heartDuration = 500", 2},
        {"the level's values replaced",
         "g.heartDuration = nil; level.values = { heartDuration = 4000 }",
         "level.values = { heartDuration = 500 }", 2},
        {"the tuning's default", "g.heartDuration = nil; HeartBreakDelayTime = 4000",
         "HeartBreakDelayTime = 500", 2},
        {"the main patient's patience", "", "g.main.patience = 0.125", 2},
        {"another main patient", "", "g.main = { patience = 0.125 }", 2},
        {"the class's length", "g.heartDuration = nil",
         "getClass('CustomerGroup').heartDuration = 500", 2},
        {"a getter's answer",
         "g.heartDuration = nil; length = 4000; "
         "getClass('CustomerGroup').setGetter('heartDuration', function(self) return length end)",
         "length = 500", 2},
        {"hearts that no longer drain", "g.heartDuration = 500", "g.moodDropEnabled = false", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        spawn("g");
        until("g", "Ordering");
        run(c.before);
        game.advance(100);
        run(c.change);
        game.advance(600);
        EXPECT_EQ(eval("g.mood").number(), c.mood);
    }
}

// The engine runs a group's frame as its own code; a script calling the tick gets the same frame,
// and a tick the group's own `onTick` wraps still runs.
// A group waits for its products when a script changes what its order's step is made of: from
// the next frame on the group sees the step served and eats.
TEST_F(Groups, AServedStepIsSeenWhateverAScriptChangesInTheOrder) {
    struct Case {
        const char* name;
        const char* before;  // run as the group starts to order
        const char* change;  // run 100 ms later
    };
    const Case cases[] = {
        {"a product put in the delivered list", "",
         "g.order.delivered[1][1] = g.order.steps[1][1]"},
        {"the step emptied", "", "g.order.steps[1] = {}"},
        {"the steps replaced", "", "g.order.steps = { {} }"},
        {"the delivered lists replaced", "", "g.order.delivered = { { g.order.steps[1][1] } }"},
        {"another current step", "", "g.order.steps[2] = {}; g.order.currentStep = 2"},
        {"another order", "", "g.order = { steps = { {} }, currentStep = 1, delivered = {} }"},
        {"the class's steps", "g.order.steps = nil; getClass('Order').steps = { { 'x' } }",
         "getClass('Order').steps = { {} }"},
        {"a getter's answer",
         "g.order.steps = nil; steps = { { 'x' } }; "
         "getClass('Order').setGetter('steps', function(self) return steps end)",
         "steps = { {} }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        spawn("g");
        until("g", "Ordering");
        run(c.before);
        game.advance(100);
        EXPECT_EQ(str("g.state"), "Ordering");
        run(c.change);
        game.advance(16);
        EXPECT_EQ(str("g.state"), "Eating");
    }
}

// A group eats for its timer's duration: what a script writes to the timer, puts in its place or
// gives it through its class is what the frame counts from the next frame on.
TEST_F(Groups, AStateTimerCountsWhatAScriptWritesToIt) {
    struct Case {
        const char* name;
        const char* change;  // run 96 ms into the meal of 1000
    };
    const Case cases[] = {
        {"a shorter duration", "g.stateTimer.duration = 100"},
        {"the time run", "g.stateTimer.elapsed = 990"},
        {"a field of the timer's own", "rawset(g.stateTimer, 'elapsed', 990)"},
        {"another timer", "g.stateTimer = { duration = 150, elapsed = 140 }"},
        {"a getter of the class",
         "getClass('StateTimer').setGetter('elapsed', function(self) return 990 end)"},
        {"an entry of the class", "getClass('StateTimer').duration = 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        spawn("g");
        until("g", "Ordering");
        run("g.state = 'Eating'");
        game.advance(96);
        EXPECT_EQ(eval("g.stateTimer.elapsed").number(), 96);
        EXPECT_EQ(eval("g.stateTimer.duration").number(), 1000);
        run(c.change);
        game.advance(16);
        EXPECT_NE(str("g.state"), "Eating");
    }
}

TEST_F(Groups, AGroupsFrameIsTheSameHoweverItsTickIsCalled) {
    struct Case {
        const char* name;
        const char* how;  // run once the group thinks; then the level plays 16 ms
    };
    const Case cases[] = {
        {"by the engine", ""},
        {"by a script", "g:tick(600)"},
        {"through the group's own onTick",
         "function g:onTick(ms) getClass('CustomerGroup').tick(self, ms + 600) end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        spawn("g");
        until("g", "Thinking");
        if (*c.how) {
            run(c.how);
            game.advance(16);
            EXPECT_EQ(str("g.state"), "Ordering");
        } else {
            until("g", "Ordering", 600);
        }
        EXPECT_EQ(of("order").size(), 1u);
    }
}

TEST_F(Groups, AGroupWaitsOnLookoutWhileEverySeatIsTaken) {
    spawn("a");
    spawn("b");
    spawn("c");
    until("b", "Ordering");
    EXPECT_EQ(eval("a.table"), eval("seat1"));
    EXPECT_EQ(eval("b.table"), eval("seat2"));
    EXPECT_EQ(str("c.state"), "Lookout");  // the counter desk is not of its place
    EXPECT_TRUE(eval("c.table").isNil());
}

TEST_F(Groups, ADirtyTableIsNotFreeUntilAWorkOnItHasCleanedIt) {
    spawn("a");
    until("a", "Ordering");
    run("tray:commitProduct(hero, '#s1-1', nil, pills)");
    game.clickOn("seat1");  // served there, it eats, pays and leaves its table used
    until("a", "Leaving");
    EXPECT_EQ(str("seat1.plateState"), "dirty");
    spawn("b");
    spawn("c");
    until("b", "Ordering");
    EXPECT_EQ(eval("b.table"), eval("seat2"));
    EXPECT_EQ(str("c.state"), "Lookout");
    game.clickOn("seat1");
    for (int i = 0; i < 500 && str("seat1.plateState") != "empty"; ++i)
        game.advance(16);
    EXPECT_EQ(str("seat1.plateState"), "empty");
    until("c", "WalkingToTable", 100);
    EXPECT_EQ(eval("c.table"), eval("seat1"));
}

TEST_F(Groups, AWorkOnTheTableDeliversWhatTheWorkerCarries) {
    spawn("g");
    until("g", "Ordering");
    run("tray:commitProduct(hero, '#s1-1', nil, pills)");
    game.clickOn("seat1");
    until("g", "Eating");
    EXPECT_EQ(eval("#tray.products").number(), 0);
}

TEST_F(Groups, TheLevelHearsEveryStateEnterAndLeave) {
    run("heard = {}; function level:onCustomerGroupStateEnter(g, s) heard[#heard + 1] = '+' .. s "
        "end "
        "function level:onCustomerGroupStateLeave(g, s) heard[#heard + 1] = '-' .. s end");
    spawn("g");
    until("g", "Thinking");
    EXPECT_EQ(str("table.concat(heard, ' ')"),
              "+Lookout -Lookout +WalkingToTable -WalkingToTable +Thinking");
}

TEST_F(Groups, AStationThatHoldsTheEatingPhaseEndsItWithOnDoneEating) {
    run("function seat1:onStartEating() self.group.stateTimer.duration = 999999 end");
    spawn("g");
    until("g", "Ordering");
    run("tray:commitProduct(hero, '#s1-1', nil, pills); g:deliverProductsFromTray(tray)");
    game.advance(5000);
    EXPECT_EQ(str("g.state"), "Eating");
    run("g:onDoneEating()");
    EXPECT_EQ(str("g.state"), "Paying");
    run("g:onDoneEating()");  // only an eating group moves on
    EXPECT_EQ(str("g.state"), "Paying");
}

TEST_F(Groups, DeliveriesOutsideTheWaitAreRefused) {
    spawn("g");
    run("tray:commitProduct(hero, '#s1-1', nil, pills)");
    EXPECT_FALSE(eval("g:deliverProductsFromTray(tray)").truthy());  // not ordered yet
    EXPECT_EQ(eval("#tray.products").number(), 1);
    until("g", "Ordering");
    EXPECT_FALSE(eval("g:deliverProductsFromTray(nil, '#s2-3')").truthy());
    EXPECT_TRUE(eval("g:deliverProductsFromTray(nil, '#s1-1')").truthy());
    EXPECT_FALSE(eval("g.order:addProduct('#s1-1')").truthy());  // the step is full
}

TEST_F(Groups, TheCheckoutsPaymentChargesAPayingGroupOnceAndSendsItOut) {
    spawn("g", "payingDuration = 100000");
    until("g", "Ordering");
    EXPECT_FALSE(eval("g:handleCustomerPay(0)").truthy());  // not done yet
    run("tray:commitProduct(hero, '#s1-1', nil, pills); g:deliverProductsFromTray(tray)");
    until("g", "Paying");
    double score = eval("level.score").number();
    EXPECT_TRUE(eval("g:handleCustomerPay(5)").truthy());
    EXPECT_EQ(eval("level.score").number(), score + 5);  // paid on arrival, the bonus on top
    EXPECT_EQ(str("g.state"), "Leaving");
    EXPECT_FALSE(eval("g:handleCustomerPay(5)").truthy());
}

TEST_F(Groups, AClickOnTheTableSendsTheHeroWithHerTrayAndLaterToClean) {
    spawn("g");
    until("g", "Ordering");
    run("tray:commitProduct(hero, '#s1-1', nil, pills)");
    game.clickOn("seat1");
    for (int i = 0; i < 300 && str("g.state") == "Ordering"; ++i)
        game.advance(16);
    EXPECT_EQ(str("g.state"), "Eating");
    EXPECT_EQ(eval("#tray.products").number(), 0);
    until("g", "Leaving");
    EXPECT_EQ(str("seat1.plateState"), "dirty");
    game.clickOn("seat1");
    for (int i = 0; i < 300 && str("seat1.plateState") == "dirty"; ++i)
        game.advance(16);
    EXPECT_EQ(str("seat1.plateState"), "empty");
}

TEST_F(Groups, AGroupWhoseTableGoesWhileWalkingLooksForAnother) {
    spawn("g");
    until("g", "WalkingToTable");
    game.engine().removeNode(eval("seat1").table());
    game.advance(16);
    game.advance(16);
    EXPECT_EQ(eval("g.table"), eval("seat2"));
}

TEST_F(Groups, APlaceTakesNoLargerGroupThanItsFreeTablesSeat) {
    // Only sizes the seats cannot hold have weights: the size is drawn among those that fit.
    run("level.groupSizeChances.table = { [1] = 0, [2] = 0, [3] = 0, [4] = 0, [6] = 1 } "
        "level.customerTriggerTraitsList, level.customerTriggerTraitsListIdx = { 'patient_1' }, 1");
    EXPECT_EQ(eval("level:maxGroupSizeForHandler('table')").number(), 4);
    run("a = level:spawnCustomerGroup({ place = 'table' })");
    EXPECT_LE(eval("a.size").number(), 4);
    EXPECT_EQ(eval("level:maxGroupSizeForHandler('table')").number(), 4);  // seat2 is still free
    run("b = level:spawnCustomerGroup({ place = 'table' })");
    // Both seats are spoken for and the ward has no waiting zone: the place is full.
    EXPECT_EQ(eval("level:maxGroupSizeForHandler('table')").number(), 0);
    EXPECT_TRUE(eval("level:spawnCustomerGroup({ place = 'table', skipWhenFull = true })").isNil());
    EXPECT_EQ(eval("#level.customerGroups").number(), 2);
    // A place no table serves is bounded by its sizes alone.
    EXPECT_EQ(eval("level:maxGroupSizeForHandler('stool')").number(), 1);
}
