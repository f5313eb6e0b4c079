#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// The register at work in the checkout ward: real groups served at their seats queue at the
// counter, the protagonist works the register and the level hears each chain's combo.
struct Checkout : testsupport::WardLevel {
    Checkout() : WardLevel(11) {}

    void SetUp() override { load("checkout_desk"); }

    void load(const std::string& ward) {
        loadWard("script/levels/" + ward, 100000, {VELLAMORE_DATA_DIR});
        run("register = level:getObject('register'); counter = level:getObject('counter')");
        run("screen = level:getObject('screen_details'); blink = "
            "level:getObject('blink_animation')");
        run("level:shiftStart()");
        game.engine().records.clear();
    }

    void until(const std::string& cond, int64_t limit = 20000) {
        for (int64_t t = 0; t < limit && !run("return " + cond).truthy(); t += 16)
            game.advance(16);
        ASSERT_TRUE(run("return " + cond).truthy()) << cond;
    }
    // Groups g1..gn served both steps at their seats and queued at the counter, g1 paying.
    void queue(int n) {
        for (int i = 1; i <= n; ++i) {
            std::string g = "g" + std::to_string(i);
            run(g +
                " = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
                "thinkingDuration = 100, eatingDuration = 100, heartDuration = 60000 })");
            until(g + ".state == 'Ordering'");
            run(g + ":deliverProductsFromTray(nil, '#s1-1') " + g +
                ":deliverProductsFromTray(nil, '#s1-1')");
        }
        until("counter.hasCustomers and #counter.queue.characters == " + std::to_string(n) +
              " and g1.state == 'Paying'");
    }
    // She works the register: the front group pays and the chain's clock starts.
    void startChain() {
        game.clickOn("register");
        until("register.processCustomer == true");
    }
    // Time up to the chain's next step, less `early` ms.
    void toNextStep(int64_t early = 0) {
        game.advance(1200 - static_cast<int64_t>(num("register.delay")) - early);
    }
    Strings registerAnims() {
        Strings out;
        for (const std::string& r : of("anim"))
            if (r.rfind("register ", 0) == 0) out.push_back(r);
        return out;
    }
    bool anyPays() {
        for (const std::string& r : of("score"))
            if (r.find(" pays ") != std::string::npos) return true;
        return false;
    }
};

TEST_F(Checkout, SevenGroupsPayInOneChainWithACombo) {
    queue(7);
    startChain();
    EXPECT_EQ(str("register.combos"), "1");
    EXPECT_EQ(str("g1.paid ~= nil"), "true");
    EXPECT_EQ(str("screen.visible"), "true");
    EXPECT_EQ(str("register.heroLoc.x .. ',' .. register.heroLoc.y"),
              str("hero.x .. ',' .. hero.y"));
    EXPECT_EQ(of("hint"), Strings{"done checkout customers"});
    Strings combos;
    for (int step = 0; step < 6; ++step) {
        toNextStep(100);
        EXPECT_EQ(str("register.combos"), combos.empty() ? "1" : combos.back());  // not yet
        game.advance(100);
        combos.push_back(str("register.combos"));
    }
    EXPECT_EQ(combos, (Strings{"2", "3", "4", "5", "7", "9"}));
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(str("g" + std::to_string(i) + ".paid ~= nil"), "true") << i;
    game.advance(1200);  // nobody waits any more: the chain ends, the report follows next frame
    EXPECT_EQ(str("register.processCustomer"), "false");
    EXPECT_TRUE(of("combo").empty());
    game.advance(16);
    ASSERT_EQ(of("combo").size(), 1u);
    EXPECT_EQ(of("combo")[0].substr(0, 21), "9 from 7 groups, +90 ");
    game.advance(16);
    EXPECT_EQ(of("combo").size(), 1u);  // one report per chain
    EXPECT_EQ(str("tostring(screen.visible) .. ' ' .. tostring(blink.visible)"), "false true");
}

TEST_F(Checkout, WalkingAwayEndsTheChainWithAnImmediateReport) {
    queue(4);
    startChain();
    toNextStep();
    EXPECT_EQ(str("register.combos"), "2");
    game.clickOn("phone");  // she walks off to the phone
    toNextStep(1);
    EXPECT_TRUE(of("combo").empty());
    game.advance(1);
    ASSERT_EQ(of("combo").size(), 1u);
    EXPECT_EQ(of("combo")[0].substr(0, 21), "2 from 2 groups, +20 ");
    EXPECT_EQ(str("tostring(register.processCustomer) .. ' ' .. register.state"), "false idle");
    EXPECT_EQ(str("g3.paid"), "nil");
    game.advance(16);
    EXPECT_EQ(of("combo").size(), 1u);
    // The spot is remembered once: a chain worked from another spot ends at its first step.
    run("register.workPos = { x = 1700, y = 620 }");
    until("g3.state == 'Paying'");
    startChain();
    EXPECT_EQ(str("hero.x .. ',' .. hero.y"), "1700,620");
    toNextStep();
    ASSERT_EQ(of("combo").size(), 2u);
    EXPECT_EQ(of("combo")[1].substr(0, 20), "1 from 1 groups, +0 ");
    EXPECT_EQ(str("tostring(g3.paid ~= nil) .. ' ' .. tostring(g4.paid)"), "true nil");
}

TEST_F(Checkout, NobodyPayingMeansNoWorkButTheScreenShows) {
    queue(2);
    // g1 pays on the spot; g2 stands at the front a moment before it pays.
    run("g1:handleCustomerPay(0)");
    EXPECT_EQ(str("g2.state"), "InQueueAtCounter");
    game.engine().records.clear();
    game.clickOn("register");
    game.advance(200);
    EXPECT_EQ(str("g2.state"), "InQueueAtCounter");
    Strings anims = of("anim");
    EXPECT_NE(std::find(anims.begin(), anims.end(), "merevinn checkout"), anims.end());
    EXPECT_EQ(str("screen.visible"), "true");
    EXPECT_TRUE(of("hint").empty());
    // The refused start begins no chain and takes no payment.
    EXPECT_EQ(str("tostring(register.processCustomer) .. ' ' .. register.combos"), "false 0");
    EXPECT_FALSE(anyPays());
    EXPECT_EQ(str("g2.paid"), "nil");
}

TEST_F(Checkout, IdleAndAskFollowTheCounter) {
    game.advance(16);  // finds the counter
    EXPECT_EQ(str("register.state"), "idle");
    EXPECT_EQ(registerAnims(), Strings{"register register"});
    game.engine().records.clear();
    queue(1);
    game.advance(16);  // the register looks at the counter each frame
    EXPECT_EQ(str("register.state"), "ask");
    EXPECT_EQ(registerAnims(), Strings{"register signal"});
    game.engine().records.clear();
    run("g1:handleCustomerPay(0)");  // the queue empties
    game.advance(16);
    EXPECT_EQ(str("register.state"), "idle");
    EXPECT_EQ(registerAnims(), Strings{"register register"});
}

TEST_F(Checkout, ALevelWithoutTheComputerObjectsStillPays) {
    load("checkout_ward");
    EXPECT_EQ(str("screen"), "nil");
    queue(1);
    startChain();
    EXPECT_EQ(str("register.combos"), "1");
}

TEST_F(Checkout, CountersFromTheDescriptorSkipMissingNamesAndFallBackToTheLevel) {
    load("checkout_counters");
    EXPECT_EQ(str("#level.counters"), "2");
    EXPECT_EQ(str("register:getCounters() == level.counters"), "true");  // none of its own
    run("list = level:getObject('listRegister'):getCounters()");
    EXPECT_EQ(str("#list"), "2");
    EXPECT_EQ(str("tostring(list[1] == level:getObject('counter2') and list[2] == counter)"),
              "true");
}

// The register that breaks down, repaired by the protagonist.
struct Breakable : Checkout {
    void SetUp() override {
        load("checkout_ward");
        run("old = level:getObject('oldRegister'); bar = old.progressBar");
        // What each repair's work is given to do.
        run(R"(durations = {}
               local start = old.onWorkStart
               old.onWorkStart = function(o, task)
                   local answer = start(o, task)
                   durations[#durations + 1] = task.duration
                   return answer
               end)");
    }
};

TEST_F(Breakable, BreaksAfterItsFirstTimeThenAfterTheMaximum) {
    game.advance(999);
    EXPECT_EQ(str("old.isBroken"), "false");
    game.advance(1);
    EXPECT_EQ(str("tostring(old.isBroken) .. ' ' .. bar.progress"), "true 0");
    game.advance(600);
    EXPECT_EQ(str("bar.alpha"), "1");
    game.clickOn("oldRegister");
    until("old.isBroken == false");
    // Counting down afresh from the maximum, the repair's frame included.
    double left = num("old.remainingTimeToBreak");
    game.advance(static_cast<int64_t>(left) - 1);
    EXPECT_EQ(str("old.isBroken"), "false");
    game.advance(1);
    EXPECT_EQ(str("old.isBroken"), "true");
    EXPECT_NEAR(left, 5000, 16);
}

TEST_F(Breakable, AnInterruptedRepairKeepsItsProgress) {
    game.advance(1000);
    game.clickOn("oldRegister");
    until("old.isBeingFixed == true");
    EXPECT_EQ(str("table.concat(durations, ',')"), "2500");
    game.advance(984);
    EXPECT_EQ(str("old.isBeingFixed"), "true");
    game.clickOn("phone");  // another task for her: the repair stops at its next step
    game.advance(16);
    EXPECT_EQ(str("tostring(old.isBroken) .. ' ' .. tostring(old.isBeingFixed) .. ' ' .. "
                  "old.remainingTimeToFix .. ' ' .. bar.progress"),
              "true false 1500 0.4");
    until("not taskSystem:hasTaskFor(hero)");
    game.clickOn("oldRegister");
    until("old.isBeingFixed == true");
    EXPECT_EQ(str("table.concat(durations, ',')"), "2500,1500");
    game.advance(1484);
    EXPECT_EQ(str("old.isBroken"), "true");
    game.advance(16);
    EXPECT_EQ(str("old.isBroken"), "false");
    EXPECT_NEAR(num("old.remainingTimeToBreak"), 5000, 16);
    game.advance(600);
    EXPECT_EQ(str("bar.alpha"), "0");
}

TEST_F(Breakable, ABrokenRegisterWithoutAWorkerQueuesNothing) {
    game.advance(1000);
    EXPECT_EQ(str("old.isBroken"), "true");
    run("old.getWorkCharacter = function() end");
    game.clickOn("oldRegister");
    game.advance(100);
    EXPECT_EQ(str("tostring(old.isBeingFixed) .. ' ' .. tostring(taskSystem:hasTaskFor(hero))"),
              "false false");
    EXPECT_TRUE(of("work").empty());
}

}  // namespace
