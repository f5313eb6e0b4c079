#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;

namespace {

// A register over stand-in counters and groups: the groups, the level hooks, the protagonist and
// the register's own animation calls all write lines into `log`.
struct Checkout : ::testing::Test {
    Game game;
    State& S = game.state();

    void SetUp() override {
        for (const char* m : {"script/Main", "script/objects/Object", "script/objects/ProgressBar",
                              "script/objects/Checkout"}) {
            Value f = engine::loadModule(S, S.str(m), Value(false));
            if (f.isFunction()) S.call(f, {});
        }
        run(R"(
            log = {}
            local function note(s) log[#log + 1] = s end
            function group(name, state)
                return { name = name, state = state,
                         handleCustomerPay = function(g, n) note("pay " .. g.name .. " " .. n)
                                                            g.state = "Paid" end }
            end
            counter = { queue = { characters = {} }, hasCustomers = false,
                        setBagsInactive = function() end }
            function queue(...)
                local chars = {}
                for i, g in ipairs({...}) do chars[i] = { group = g } end
                counter.queue.characters = chars
                counter.hasCustomers = #chars > 0
            end
            screen = { visible = false }
            blink = { visible = true }
            level = { counters = { counter },
                      getObject = function(_, n)
                          if n == "screen_details" then return screen end
                          if n == "blink_animation" then return blink end
                          if n == "counter" then return counter end
                      end,
                      onCashRegisterStart = function() note("start") end,
                      onCashRegisterEnd = function(_, r, groups, score)
                          local names = {}
                          for i, g in ipairs(groups) do names[i] = g.name end
                          note("end " .. table.concat(names, ",") .. " " .. score)
                      end }
            hero = { x = 10, y = 20,
                     playAnimation = function(_, a, c) note("hero " .. a .. " " .. c) end }
            hints = { successfulSequence = function(_, s) note("hint " .. s) end }
        )");
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    std::string str(const std::string& expr) { return S.toString(run("return " + expr)); }

    // The register and the level see no engine animation: its calls are noted.
    void make(const std::string& cls, const std::string& extra = "") {
        Table* reg = game.build(
            run("return { class = '" + cls + "', name = 'reg', " + extra + " }").table());
        S.setGlobal("reg", Value(reg));
        run(R"(
            reg.playAnimation = function(_, a, c) log[#log + 1] = "reg " .. a .. " " .. c end
            reg.animate = function() end
            reg.addTask = function(_, d) log[#log + 1] = "task " .. d.class end
        )");
    }
    std::string take() {
        std::string out = str("table.concat(log, '; ')");
        run("log = {}");
        return out;
    }
    void tick(int ms) { run("reg:onTick(" + std::to_string(ms) + ")"); }
    void startChain() {
        run("assert(reg:onWorkStart({ actor = reg }))");
        run("reg:onWorkFinish({ actor = reg })");
    }
};

TEST_F(Checkout, SevenGroupsPayInOneChainWithACombo) {
    make("CashRegister");
    run(R"(queue(group("g1", "Paying"), group("g2", "InQueueAtCounter"),
                 group("g3", "InQueueAtCounter"), group("g4", "InQueueAtCounter"),
                 group("g5", "InQueueAtCounter"), group("g6", "InQueueAtCounter"),
                 group("g7", "InQueueAtCounter")))");
    startChain();
    EXPECT_EQ(str("reg.combos"), "1");
    EXPECT_EQ(str("screen.visible"), "true");
    EXPECT_EQ(str("reg.heroLoc.x .. ',' .. reg.heroLoc.y"), "10,20");
    take();
    std::vector<std::string> combos;
    for (int step = 0; step < 6; ++step) {
        tick(1100);
        EXPECT_EQ(str("reg.combos"), combos.empty() ? "1" : combos.back());  // not yet
        tick(100);
        combos.push_back(str("reg.combos"));
    }
    EXPECT_EQ(combos, (std::vector<std::string>{"2", "3", "4", "5", "7", "9"}));
    take();
    tick(1200);  // nobody waits any more: the chain ends, the report follows next frame
    EXPECT_EQ(str("reg.processCustomer"), "false");
    EXPECT_EQ(take().find("end"), std::string::npos);
    tick(16);
    EXPECT_NE(take().find("end g1,g2,g3,g4,g5,g6,g7 9"), std::string::npos);
    tick(16);
    EXPECT_EQ(take().find("end"), std::string::npos);  // one report per chain
    EXPECT_EQ(str("tostring(screen.visible) .. ' ' .. tostring(blink.visible)"), "false true");
}

TEST_F(Checkout, WalkingAwayEndsTheChainWithAnImmediateReport) {
    make("CashRegister");
    run(R"(queue(group("g1", "Paying"), group("g2", "InQueueAtCounter"),
                 group("g3", "InQueueAtCounter")))");
    startChain();
    tick(1200);
    EXPECT_EQ(str("reg.combos"), "2");
    take();
    run("hero.x = 99");
    tick(1200);
    EXPECT_NE(take().find("end g1,g2 2"), std::string::npos);
    EXPECT_EQ(str("tostring(reg.processCustomer) .. ' ' .. reg.state"), "false idle");
    tick(16);
    EXPECT_EQ(take().find("end"), std::string::npos);
    // The spot is remembered once: a chain from the new spot ends at its first step.
    run(R"(queue(group("h1", "Paying"), group("h2", "InQueueAtCounter")))");
    startChain();
    tick(1200);
    EXPECT_NE(take().find("end h1 1"), std::string::npos);
}

TEST_F(Checkout, NobodyPayingMeansNoWorkButTheScreenShows) {
    make("CashRegister");
    run(R"(queue(group("g1", "InQueueAtCounter")))");
    EXPECT_EQ(str("reg:onWorkStart({ actor = reg })"), "false");
    EXPECT_EQ(take(), "hero checkout 1.1");
    EXPECT_EQ(str("screen.visible"), "true");
    run("reg:onWorkFinish({ actor = reg })");
    EXPECT_EQ(str("tostring(reg.processCustomer) .. ' ' .. reg.combos"), "false 0");
    EXPECT_EQ(take().find("pay"), std::string::npos);
}

TEST_F(Checkout, IdleAndAskFollowTheCounter) {
    make("CashRegister");
    tick(16);  // finds the counter
    EXPECT_EQ(str("reg.state"), "idle");
    take();
    run("queue(group('g1', 'Paying'))");
    tick(16);
    EXPECT_EQ(str("reg.state"), "ask");
    EXPECT_EQ(take(), "reg signal 10");
    run("queue()");
    tick(16);
    EXPECT_EQ(str("reg.state"), "idle");
    EXPECT_EQ(take(), "reg register 10");
}

TEST_F(Checkout, ALevelWithoutTheComputerObjectsStillPays) {
    make("CashRegister");
    run("screen = nil blink = nil queue(group('g1', 'Paying'))");
    startChain();
    EXPECT_EQ(str("reg.combos"), "1");
}

TEST_F(Checkout, CountersFromTheDescriptorSkipMissingNamesAndFallBackToTheLevel) {
    make("CashRegister");
    EXPECT_EQ(str("reg:getCounters() == level.counters"), "true");  // nothing of its own yet
    run(R"(second = { queue = { characters = {} }, setBagsInactive = function() end }
           local find = level.getObject
           level.getObject = function(l, n) if n == "c2" then return second end return find(l, n) end
           reg.counter1 = "missing" reg.counter2 = "c2" reg.counter3 = "counter"
           reg:onLevelInitialized())");
    EXPECT_EQ(str("#reg:getCounters()"), "2");
    EXPECT_EQ(str("tostring(reg:getCounters()[1] == second and reg:getCounters()[2] == counter)"),
              "true");
}

struct Breakable : Checkout {
    void SetUp() override {
        Checkout::SetUp();
        make("BrokenCashRegister", "remainingTimeToBreak = 3000, maxTimeToBreak = 5000,");
        run(R"(
            bar = { alpha = 0, progress = 1,
                    setProgress = function(b, p) b.progress = p end,
                    animate = function(b, s) b.alpha = s.alpha end }
            reg.newChild = function() return bar end
            blueprints = blueprints or {}
            blueprints.decreasingbar_requestAttention = blueprints.decreasingbar_requestAttention or {}
            reg.tick = function() end
            worker = { name = "worker", setDirection = function() end,
                       playAnimation = function(_, a, c) log[#log + 1] = "worker " .. a .. " " .. c end,
                       playDefaultAnimation = function() end }
            reg.getWorkCharacter = function() return worker end
            reg.addWorkTaskFor = function(_, w) log[#log + 1] = "work " .. w.name end
            queued = false
            taskSystem = { hasTaskFor = function() return queued end }
            reg:onLevelInitialized()
        )");
        take();
    }
};

TEST_F(Breakable, BreaksAfterItsFirstTimeThenAfterTheMaximum) {
    tick(2999);
    EXPECT_EQ(str("reg.isBroken"), "false");
    tick(1);
    EXPECT_EQ(str("tostring(reg.isBroken) .. ' ' .. bar.alpha .. ' ' .. bar.progress"), "true 1 0");
    run("reg:changeFixStatus(true)");
    tick(4999);
    EXPECT_EQ(str("reg.isBroken"), "false");
    tick(1);
    EXPECT_EQ(str("reg.isBroken"), "true");
}

TEST_F(Breakable, AnInterruptedRepairKeepsItsProgress) {
    tick(3000);
    run("reg:onClick()");
    EXPECT_EQ(take(), "work worker");
    run("task = { actor = worker } assert(reg:onWorkStart(task))");
    EXPECT_EQ(str("task.duration .. ' ' .. tostring(reg.isBeingFixed)"), "2500 true");
    EXPECT_EQ(str("tostring(reg:onWorkUpdate(task, 1000))"), "false");
    tick(0);
    EXPECT_EQ(str("bar.progress"), "0.4");
    run("queued = true");  // the player queued another task: the repair stops
    EXPECT_EQ(str("tostring(reg:onWorkUpdate(task, 0))"), "true");
    run("reg:onWorkFinish(task)");
    EXPECT_EQ(str("tostring(reg.isBroken) .. ' ' .. tostring(reg.isBeingFixed) .. ' ' .. "
                  "reg.remainingTimeToFix"),
              "true false 1500");
    run("queued = false task = { actor = worker } reg:onWorkStart(task)");
    EXPECT_EQ(str("task.duration"), "1500");
    EXPECT_EQ(str("tostring(reg:onWorkUpdate(task, 1500))"), "true");
    run("reg:onWorkFinish(task)");
    EXPECT_EQ(str("tostring(reg.isBroken) .. ' ' .. reg.remainingTimeToBreak .. ' ' .. bar.alpha"),
              "false 5000 0");
}

TEST_F(Breakable, ABrokenRegisterWithoutAWorkerQueuesNothing) {
    tick(3000);
    run("reg.getWorkCharacter = function() end reg:onClick()");
    EXPECT_EQ(take(), "");
}

}  // namespace
