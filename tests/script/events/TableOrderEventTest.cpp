// The table order event on the table order ward: tables that stay in place and receive orders
// from the pool, orders that add up until served, one step per delivered product, the hooks for
// level scripts, and one order at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct TableOrderWard : testsupport::FixtureLevel {
    void load(const std::string& before = "") {
        newGame();
        if (!before.empty()) run(before);
        loadLevel("script/levels/table_order_ward", {"tea", "biscuit", "tableA", "tableB"});
    }
    void SetUp() override { load(); }
    double left(const char* table) { return num(std::string(table) + ".order:numProductsLeft()"); }
    // The hero fetches the first `n` products the table still waits for (all when n < 0), as
    // its balloon shows them.
    void fetchFor(const char* table, int n = -1) {
        run(std::string("wanted = {}; local b = ") + table +
            ".overhead; for i, p in ipairs(b.products) do if not b.delivered[i] then "
            "wanted[#wanted + 1] = p end end");
        int count = static_cast<int>(num("#wanted"));
        for (int i = 1; i <= count && (n < 0 || i <= n); ++i) {
            std::string name = text("wanted[" + std::to_string(i) + "]");
            game().clickOn(name == "#s1-1" ? "tea" : "biscuit");
            game().advance(400);
        }
    }
    void serve(const char* table) {
        game().clickOn(table);
        game().advance(500);
    }
};

TEST_F(TableOrderWard, TwoTablesOfTwoOrdersOfThreeMakeTwelveSteps) {
    EXPECT_EQ(text("tableA.numSteps"), "6");
    EXPECT_EQ(text("level.challengeManager.goal"), "12");
    game().advance(100);
    EXPECT_EQ(text("tableA.visible"), "true");  // shown at the start, in place
    game().advance(500);
    EXPECT_EQ(left("tableA"), 3);
    game().advance(1000);  // orders add up while a table waits; the first table comes first
    EXPECT_EQ(left("tableA"), 6);
    EXPECT_EQ(left("tableB"), 0);
    game().advance(1000);
    EXPECT_EQ(left("tableB"), 3);
    game().advance(5000);  // every order is drawn: no more to come
    EXPECT_EQ(left("tableB"), 6);
    EXPECT_EQ(text("event.items[1].numOrdersToDo"), "0");

    // Four products at a time: the tray holds no more.
    fetchFor("tableA", 4);
    game().engine().records.clear();
    serve("tableA");
    EXPECT_EQ(left("tableA"), 2);
    Strings progress = of("challenge");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), "onEventProgress 0.33333333333333");  // 4 of 12
    fetchFor("tableA");
    serve("tableA");
    EXPECT_EQ(text("event.items[1].done"), "true");
    EXPECT_EQ(text("tableA.overhead"), "nil");
    EXPECT_EQ(text("tableA.onWorkFinish == getClass('EventObject').onWorkFinish"),
              "true");  // its own behaviour is back
    EXPECT_NEAR(num("event:getProgress()"), 0.5, 1e-9);
    EXPECT_EQ(text("event.items[1].consumeAnimation"), "sit_eat");

    fetchFor("tableB", 4);
    serve("tableB");
    fetchFor("tableB");
    serve("tableB");
    EXPECT_EQ(text("event.won"), "true");
}

TEST_F(TableOrderWard, OneOrderAtATimeWaitsForAnEmptiedOrder) {
    load(
        "wardEvent = { class = 'TableOrderEvent', autoStart = true, productPool = { '#s1-1' }, "
        "onlyOneOrderAtATime = true, numProductsPerOrder = 2, numOrdersPerCustomer = 2, "
        "items = { { obj = 'tableA' }, { obj = 'tableB' } } }");
    game().advance(100);
    EXPECT_EQ(left("tableA"), 2);
    game().advance(5000);
    EXPECT_EQ(left("tableB"), 0);  // held back
    EXPECT_EQ(text("event.nextOrderAllowed"), "false");
    fetchFor("tableA", 1);
    serve("tableA");  // a part of the order: still held
    EXPECT_EQ(left("tableA"), 1);
    EXPECT_EQ(text("event.nextOrderAllowed"), "false");
    EXPECT_EQ(left("tableB"), 0);
    fetchFor("tableA");
    serve("tableA");  // emptied: the wait runs again and the next order comes, the first
                      // table's second
    EXPECT_EQ(left("tableA"), 2);
    EXPECT_EQ(text("event.items[1].numOrdersToDo"), "0");
    EXPECT_EQ(left("tableB"), 0);
}

TEST_F(TableOrderWard, LevelScriptsHearOfDeliveriesAndOfDoneTables) {
    load(
        "wardEvent = { class = 'TableOrderEvent', autoStart = true, productPool = { '#s1-1' }, "
        "items = { { obj = 'tableA', associatedObjects = { 'flowers' } } } }");
    run("heard = {}; local function say(line) heard[#heard + 1] = line end; "
        "local item = event.items[1]; local flowers = level:getObject('flowers'); "
        "item.event_onProductsAddedToOrder = function(it) say('item added') end; "
        "item.event_onDeliveredProducts = function(it, n) say('item delivered ' .. n) end; "
        "item.event_onAllDelivered = function(it) say('item all') end; "
        "flowers.event_onProductsAddedToOrder = function(o, it) say('flowers added') end; "
        "flowers.event_onDeliveredProducts = function(o, it, n) say('flowers delivered ' .. n) "
        "end; flowers.event_onAllDelivered = function(o, it) say('flowers all') end; "
        "event.onProductsAddedToOrder = function(e, it) say('event added') end; "
        "event.onDeliveredProducts = function(e, it, n) say('event delivered ' .. n) end; "
        "event.event_onAllDelivered = function(e, it) say('event all') end");
    game().advance(100);
    fetchFor("tableA");
    serve("tableA");
    EXPECT_EQ(text("table.concat(heard, ', ')"),
              "item added, flowers added, event added, item all, flowers all, event all, "
              "item delivered 1, flowers delivered 1, event delivered 1");
}

}  // namespace
