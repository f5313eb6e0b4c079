// Orders on level objects, the engine alone: a step filled product by product, served from the
// tray, reported to the level with the owner given, and shown in the object's balloon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/Script.h"
#include "vm/Evaluator.h"

using namespace vm;
using platform::Game;
using Strings = std::vector<std::string>;

namespace {

// Registers the level script under the path that SetUp loads. Being at namespace scope, it is in
// place before a test runs. The script only has to set the global `levelDesc`; its onDeliver
// writes one line per report, telling whether the order is the lamp's own, who the owner is and
// which products were handed over.
engine::CodeModule ordersLevel("script/levels/object_orders_engine", [](State& S, Args) {
    std::string error;
    Function* f = compileChunk(S, R"(levelDesc = {
                 values = { maxTraySize = 4 },
                 possibleProducts = { "#a", "#b", "#c" },
                 hero = { name = "merevinn", x = 100, y = 500 },
                 objects = {
                   { class = "Object", name = "lamp", x = 300, y = 500,
                     orderMaxSlotCount = 3, orderMaxHorizontalSlotCount = 3 },
                   { class = "Object", name = "chart", x = 600, y = 500 },
                 },
                 onDeliver = function(self, order, names, owner)
                   reports = reports or {}
                   local line = tostring(order == lamp.order) .. " " .. tostring(owner)
                   for _, n in ipairs(names) do line = line .. " " .. n end
                   table.insert(reports, line)
                 end,
               })",
                               &error);
    // A chunk that does not compile gives a null function; raising the compiler's message keeps
    // the call below from using it.
    if (!f) S.error(error);
    S.call(Value(f), {});
    return Values();
});

struct ObjectOrders : ::testing::Test {
    Game game;
    State& S = game.state();

    void SetUp() override {
        platform::LevelSetup setup;
        setup.script = "script/levels/object_orders_engine";
        setup.gameLayer = false;
        game.loadLevel(setup);
        // These script globals are what the tests' snippets work on. The lamp gets an empty order
        // here, and the chart none.
        run("tray = level:getTray(hero); lamp = level:getObject('lamp'); "
            "chart = level:getObject('chart'); order = lamp:createOrder()");
        // Whatever loading recorded is dropped, so the lists compared begin with the test's own
        // actions.
        game.engine().records.clear();
    }

    Value run(const std::string& src) { return testsupport::runScript(S, src); }
    std::string text(const std::string& expr) { return S.toString(run("return " + expr)); }
    // Puts one product straight on the hero's tray. The name is pasted into a single-quoted script
    // string, so it must hold no quote.
    void carry(const char* name) {
        run(std::string("tray:commitProduct(hero, '") + name + "', { x = 0, y = 0 }, chart)");
    }
};

TEST_F(ObjectOrders, TheStepTakesProductsAndGivesThemUp) {
    EXPECT_EQ(text("lamp.order == order"), "true");
    EXPECT_EQ(text("order.className"), "ObjectOrder");
    run("order:addProduct('#a'); order:addProduct('#b'); order:addProduct('#a')");
    EXPECT_EQ(text("table.concat(order:productNames(), ' ')"), "#a #b #a");
    EXPECT_EQ(text("order:numProductsLeft()"), "3");
    // The earliest match goes: "#a #b #a" becomes "#b #a", not "#a #b".
    EXPECT_EQ(text("order:removeProduct('#a', false)"), "true");
    // A product the step does not hold gives false and leaves no record.
    EXPECT_EQ(text("order:removeProduct('#c', false)"), "false");
    EXPECT_EQ(text("table.concat(order:productNames(), ' ')"), "#b #a");
    EXPECT_EQ(game.recordsOf("objectOrder"),
              (Strings{"lamp add #a", "lamp add #b", "lamp add #a", "lamp remove #a"}));
    EXPECT_EQ(testsupport::errorOf([&] { run("order:addProduct(3)"); }),
              "addProduct needs a product name");
}

TEST_F(ObjectOrders, ADeliveryTakesWhatTheStepWantsAndReportsItsOwner) {
    run("order:addProduct('#a'); order:addProduct('#b'); order:addProduct('#a')");
    // The four products fill the tray up to maxTraySize = 4, among them one the step does not want
    // and one #a too many.
    carry("#a");
    carry("#c");
    carry("#a");
    carry("#a");
    EXPECT_EQ(text("order:countItemsToDeliver(tray)"), "2");  // two #a wanted, three carried
    EXPECT_EQ(text("order:countItemsToDeliver(nil)"), "0");
    EXPECT_EQ(text("order:deliver('owner', tray)"), "false");  // the #b is still wanted
    EXPECT_EQ(text("reports[1]"), "true owner #a #a");
    // Four carried less the two #a delivered: the #c and the spare #a stay on the tray.
    EXPECT_EQ(text("#tray.products"), "2");
    EXPECT_EQ(text("order:numProductsLeft()"), "1");
    // Delivered products are ticked off and not removed while the step is open, so the names still
    // list all three although only one is left to bring.
    EXPECT_EQ(text("table.concat(order:productNames(), ' ')"), "#a #b #a");
    EXPECT_EQ(text("order:deliver('owner', tray)"), "false");  // nothing fits: no report
    EXPECT_EQ(text("#reports"), "1");
    carry("#b");
    // The last product completes the step, which returns true and clears the whole list, including
    // the #a ticked earlier.
    EXPECT_EQ(text("order:deliver('owner', tray)"), "true");  // the balloon is emptied
    EXPECT_EQ(text("reports[2]"), "true owner #b");
    EXPECT_EQ(text("#order:productNames()"), "0");
    Strings removed;
    // The tray records more than removals, so only lines that begin with "remove" are kept; rfind
    // with position 0 tests the beginning alone.
    for (const std::string& r : game.recordsOf("tray"))
        if (r.rfind("remove", 0) == 0) removed.push_back(r);
    EXPECT_EQ(removed, (Strings{"remove #a to lamp", "remove #a to lamp", "remove #b to lamp"}));
}

TEST_F(ObjectOrders, TheBalloonFollowsTheStep) {
    run("lamp:updateOrderOverhead()");  // nothing asked for: no balloon
    EXPECT_EQ(text("lamp.overhead"), "nil");
    run("order:addProduct('#a'); order:addProduct('#b'); lamp:updateOrderOverhead()");
    EXPECT_EQ(text("lamp.overhead.name"), "lamp_order");
    // Three slots for two products: the number is not the order's length. Both slot limits in the
    // lamp's descriptor are 3.
    EXPECT_EQ(text("lamp.overhead.slots"), "3");
    carry("#a");
    run("order:deliver('owner', tray); lamp:updateOrderOverhead()");
    // The ticks follow the positions in the order: 1 is #a, delivered, and 2 is #b, still wanted.
    EXPECT_EQ(text("lamp.overhead.delivered[1]"), "true");  // ticked in the balloon
    EXPECT_EQ(text("lamp.overhead.delivered[2]"), "false");
    // The custom image first replaces the order balloon. The update then puts the balloon back
    // with its tick, as the "done:#a" in the later record shows.
    run("lamp:createOverhead('star:ui'); lamp:updateOrderOverhead()");  // a custom image yields
    EXPECT_EQ(text("lamp.overhead.name"), "lamp_order");
    carry("#b");
    run("order:deliver('owner', tray); lamp:updateOrderOverhead()");
    EXPECT_EQ(text("lamp.overhead"), "nil");
    // A tick redraws the balloon without an "off" before it, whereas a change to or from the
    // custom image records one. The first update, with an empty order, leaves nothing.
    EXPECT_EQ(game.recordsOf("overhead"),
              (Strings{"lamp order #a #b", "lamp order done:#a #b", "lamp off", "lamp star:ui",
                       "lamp off", "lamp order done:#a #b", "lamp off"}));
}

TEST_F(ObjectOrders, WorkTasksOnAnyObjectAreCounted) {
    EXPECT_EQ(text("chart.workTaskCount"), "0");
    // The count belongs to the target, needs no order on it, and is up to date as soon as the task
    // is added, before the clock moves.
    run("taskSystem:addTask({ class = 'WorkTask', actor = hero, target = chart })");
    EXPECT_EQ(text("chart.workTaskCount"), "1");
    EXPECT_EQ(text("lamp.workTaskCount"), "0");
}

}  // namespace
