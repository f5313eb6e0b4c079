#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// Real customer groups on their way from the seats to the counter queue and the register, and
// the ringing phone, in a ward with the game layer loaded.
struct CheckoutWard : testsupport::WardLevel {
    CheckoutWard() : WardLevel(11) {}

    void SetUp() override {
        loadWard("script/levels/checkout_ward", 100000, {VELLAMORE_DATA_DIR});
        run("counter = level:getObject('counter'); register = level:getObject('register')");
        run("level:shiftStart()");
        game.engine().records.clear();
    }

    void until(const std::string& cond, int64_t limit = 20000) {
        for (int64_t t = 0; t < limit && !run("return " + cond).truthy(); t += 16)
            game.advance(16);
        ASSERT_TRUE(run("return " + cond).truthy()) << cond;
    }
    // A group served both steps of its order, one product each.
    void spawnServed(const std::string& var) {
        run(var +
            " = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
            "thinkingDuration = 100, eatingDuration = 100, heartDuration = 60000 })");
        until(var + ".state == 'Ordering'");
        run(var + ":deliverProductsFromTray(nil, '#s1-1') " + var +
            ":deliverProductsFromTray(nil, '#s1-1')");
    }
};

}  // namespace

TEST_F(CheckoutWard, SevenGroupsQueueAtTheCounterAndPayInOneChain) {
    for (int i = 1; i <= 7; ++i)
        spawnServed("g" + std::to_string(i));
    until("#counter.queue.characters == 7");
    until("g1.state == 'Paying'");
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(str("g" + std::to_string(i) + ".state"), "InQueueAtCounter");
    EXPECT_EQ(str("g1.lastTable.plateState"), "dirty");  // they got up from their seats

    game.clickOn("register");
    until("level.combos == 1", 20000);
    EXPECT_EQ(game.recordsOf("combo"), Strings{"9 from 7 groups, +90 = 545"});
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(str("g" + std::to_string(i) + ".paid ~= nil"), "true") << i;
    EXPECT_EQ(str("counter.hasCustomers"), "false");
}

TEST_F(CheckoutWard, AGroupReachingTheEmptyQueueDuringAChainJoinsIt) {
    spawnServed("g1");
    run("g2 = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
        "thinkingDuration = 100, eatingDuration = 300, heartDuration = 60000 })");
    until("g1.state == 'Paying' and g2.state == 'Ordering'");
    game.clickOn("register");
    until("g1.paid ~= nil");
    // Served now, g2 reaches the queue that g1 has just left, while the chain still runs.
    run("g2:deliverProductsFromTray(nil, '#s1-1') g2:deliverProductsFromTray(nil, '#s1-1')");
    until("g2.counter ~= nil");
    EXPECT_EQ(str("#counter.queue.characters"), "1");
    EXPECT_EQ(str("g2.state"), "InQueueAtCounter");
    until("level.combos == 1");
    EXPECT_EQ(str("g2.paid ~= nil"), "true");
    ASSERT_EQ(game.recordsOf("combo").size(), 1u);
    EXPECT_EQ(game.recordsOf("combo")[0].substr(0, 16), "2 from 2 groups,");

    // Long after the last payment, a group at the empty queue pays at once.
    game.advance(1600);
    spawnServed("g3");
    until("g3.counter ~= nil");
    EXPECT_EQ(str("g3.state"), "Paying");
}

TEST_F(CheckoutWard, ChairsHoldTheSeatedPatientAndAStepGivesAHeartBack) {
    run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
        "thinkingDuration = 100, heartDuration = 1000, startMood = 3 })");
    until("g.state == 'Ordering'");
    EXPECT_EQ(str("g.table.numChairs"), "1");
    EXPECT_EQ(run("return g.table:getChair(1):getOccupant(0)"), run("return g.main"));
    game.advance(1100);
    EXPECT_EQ(str("g.mood"), "2");
    run("g:deliverProductsFromTray(nil, '#s1-1')");
    EXPECT_EQ(str("g.mood"), "3");  // the first step done: a heart back, never above the start
    EXPECT_EQ(str("g.order.currentStep"), "2");
    run("seat = g.table g:leave()");
    EXPECT_EQ(str("seat:getChair(1):getOccupant(0)"), "nil");
}

TEST_F(CheckoutWard, TheRingingPhoneIsAnsweredByWorkOrMissedWhenItRunsOut) {
    // The shift takes a reservation: the phone rings with the reservation's clock.
    run("booking = { size = 2, ringDuration = 3000, arrivalDelay = 60000, "
        "customers = { 'patient_1' } }");
    game.fireTrigger("reservation", run("return booking").table());
    run("clock = level.reservationPhone.ringDesc.clockSprite");
    EXPECT_EQ(str("level.reservationPhone.ringDesc.reservationSize"), "2");
    game.advance(2900);
    EXPECT_TRUE(game.recordsOf("floater").empty());
    game.advance(200);
    EXPECT_EQ(game.recordsOf("phone").back(), "missed phone");
    ASSERT_EQ(game.recordsOf("floater").size(), 1u);
    EXPECT_NE(game.recordsOf("floater")[0].find("RESERVATION_CALL_MISSED"), std::string::npos);

    run("booking.size = 3");
    game.fireTrigger("reservation", run("return booking").table());
    run("clock2 = level.reservationPhone.ringDesc.clockSprite");
    EXPECT_NE(run("return clock2"), run("return clock"));
    game.clickOn("phone");
    game.advance(100);
    EXPECT_EQ(str("clock2.reservationSuccess"), "true");  // answered once work starts
    game.advance(5000);
    EXPECT_EQ(game.recordsOf("floater").size(), 1u);  // no second miss
    EXPECT_EQ(str("level.reservationPhone.ringDesc"), "nil");
}

TEST_F(CheckoutWard, TheOldRegisterBreaksAndItsInterruptedRepairKeepsItsProgress) {
    run("old = level:getObject('oldRegister')");
    game.advance(1008);
    EXPECT_EQ(str("old.isBroken"), "true");
    game.clickOn("oldRegister");
    until("old.isBeingFixed == true");
    game.advance(1000);
    game.clickOn("phone");  // another task for her breaks the repair off
    until("old.isBeingFixed == false");
    EXPECT_EQ(str("old.isBroken"), "true");
    double left = run("return old.remainingTimeToFix").number();
    EXPECT_NEAR(left, 1500, 40);
    EXPECT_NEAR(run("return old.progressBar.progress").number(), 1 - left / 2500, 1e-9);

    game.clickOn("oldRegister");
    until("old.isBroken == false", 3000);
    EXPECT_GT(run("return old.remainingTimeToBreak").number(), 4950);  // counting down afresh
}

TEST_F(CheckoutWard, ChairsAreNodesBesideTheirTableThatCarryTheirPatient) {
    run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
        "thinkingDuration = 100, heartDuration = 60000 })");
    until("g.state == 'Ordering'");
    run("seat = g.table; chair = seat:getChair(1); p = g.main");
    EXPECT_EQ(str("chair.name"), str("seat.name") + "_chair1");
    EXPECT_EQ(eval("level:getObject(chair.name)"), eval("chair"));
    EXPECT_EQ(eval("chair.parent"), eval("seat.parent"));
    EXPECT_EQ(num("p.x"), num("chair.x"));
    EXPECT_EQ(eval("level.tables[1]"), eval("level:getObject('seat1')"));
    // The patient moves with the chair, by as much as the chair moves.
    run("p.x = p.x + 5; chair.x = chair.x + 30; chair.y = chair.y - 10");
    game.advance(16);
    EXPECT_EQ(num("p.x"), num("chair.x") + 5);
    EXPECT_EQ(num("p.y"), num("chair.y"));
    // Placing puts a character on the chair, at its place.
    run("nurse = hero; chair:place(nurse)");
    EXPECT_EQ(eval("chair:getOccupant(0)"), eval("hero"));
    EXPECT_EQ(num("hero.x"), num("chair.x"));
    run("chair:place(nil)");
    EXPECT_TRUE(eval("chair:getOccupant(0)").isNil());
}

// The chair's own tick carries its patient, whoever calls it; a tick that replaces it does not.
TEST_F(CheckoutWard, APatientMovesWithAChairWhoseTickIsTheChairsOwn) {
    struct Case {
        const char* setup;
        const char* undo;
        bool follows;
    };
    const Case cases[] = {
        {"", "", true},
        {"chair.onTick = function(self, ms) self:tick(ms) end", "chair.onTick = nil", true},
        {"chair.onTick = function(self, ms) end", "chair.onTick = nil", false},
        {"Chair.tick = function(self, ms) end", "Chair.tick = own", false},
        {"Chair.tick = function(self, ms) own(self, ms) end", "Chair.tick = own", true},
        {"chair.__deleted = true", "", false},
    };
    run("Chair = getClass('Chair'); own = Chair.tick");
    for (const Case& c : cases) {
        run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
            "thinkingDuration = 100, heartDuration = 60000 })");
        until("g.state == 'Ordering'");
        run("chair = g.table:getChair(1); p = g.main; x = p.x");
        run(c.setup);
        game.advance(48, 16);  // frames with the chair standing still move nobody
        EXPECT_EQ(num("p.x"), num("x")) << c.setup;
        run("chair.x = chair.x + 30");
        game.advance(48, 16);
        EXPECT_EQ(num("p.x"), num("x") + (c.follows ? 30 : 0)) << c.setup;
        run(c.undo);
    }
}
