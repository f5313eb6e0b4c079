// The serve event on the serve ward: hidden visitors popping up in turn with an order drawn from
// the pool, waiting to be served and popping down, served or not; the caps of the pool; and the
// count of the steps up to the win or the loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

struct ServeWard : testsupport::FixtureLevel {
    void load(const std::string& before = "", uint64_t seed = 1) {
        newGame(platform::EngineOptions{.seed = seed});
        if (!before.empty()) run(before);
        loadLevel("script/levels/serve_ward", {"tea", "biscuit", "visitorA", "visitorB"});
    }
    void SetUp() override { load(); }
    std::string asked(const char* who) {
        return text(std::string("table.concat(") + who + ".order:productNames(), ' ')");
    }
    // The hero fetches every product the visitor asks for.
    void fetchFor(const char* who) {
        Strings names;
        run(std::string("wanted = ") + who + ".order:productNames()");
        for (int i = 1; i <= num("#wanted"); ++i) {
            std::string name = text("wanted[" + std::to_string(i) + "]");
            game().clickOn(name == "#s1-1" ? "tea" : "biscuit");
            game().advance(400);
        }
    }
};

TEST_F(ServeWard, AVisitorPopsUpIsServedAndPopsDown) {
    EXPECT_EQ(text("visitorA.visible"), "false");  // hidden until they pop up
    EXPECT_EQ(text("visitorA.numSteps"), "1");
    EXPECT_EQ(text("event.showItemsOnStart"), "false");
    while (text("visitorA.showing") != "true")
        game().advance(16);
    EXPECT_EQ(text("event.timeUntilNextPopup"), "3000");  // no upper bound: always the lower
    game().advance(1000);
    EXPECT_EQ(text("visitorA.visible"), "true");
    EXPECT_EQ(text("#visitorA.order:productNames()"), "1");
    EXPECT_EQ(of("sound"), (Strings{"mouse_squeak:sound visitorA"}));
    fetchFor("visitorA");
    game().engine().records.clear();
    game().clickOn("visitorA");
    game().advance(400);
    EXPECT_EQ(of("floater"),
              (Strings{"eventDone bonus={textId=\"EVENT_SCORE_ONE_DONE_FMT\"} bonusScore=15 "
                       "textId=EVENT_SCORE_ONE_DONE x=800 y=450"}));
    EXPECT_EQ(text("event.items[1].done"), "true");
    EXPECT_EQ(text("visitorA.showing"), "false");
    EXPECT_EQ(text("visitorA.clickable"), "false");
    game().advance(1500);  // 200 ms, then the pop-up animation backwards
    EXPECT_EQ(text("visitorA.visible"), "false");
    // Once as the item is done, once for the delivery.
    EXPECT_EQ(of("challenge"), (Strings{"onEventProgress 0.5", "onEventProgress 0.5"}));
}

TEST_F(ServeWard, AnOrderThatTimesOutIsLostAndSoIsTheEvent) {
    game().advance(1100);
    EXPECT_EQ(text("visitorA.showing"), "true");
    game().advance(2900);  // the pop-up animation and the show time
    EXPECT_EQ(text("visitorA.showing"), "false");
    game().advance(1000);
    EXPECT_EQ(text("visitorA.visible"), "false");
    EXPECT_EQ(text("#visitorA.order:productNames()"), "0");
    EXPECT_EQ(text("event.items[1].numOrdersToDo"), "0");  // never to be made good
    EXPECT_EQ(text("visitorB.showing"), "true");           // the next one's turn
    game().advance(120000);
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
}

TEST_F(ServeWard, AVisitorWorkedOnStaysUpUntilTheWorkEnds) {
    load(
        "wardEvent = { class = 'ServeVeskEvent', autoStart = true, productPool = { '#s1-1' }, "
        "mouseShowTime = 100, items = { { obj = 'visitorA' } } }");
    game().advance(800);  // popped up; the pop-up animation runs
    EXPECT_EQ(text("visitorA.showing"), "true");
    run("visitorA.workDuration = 5000");
    game().clickOn("visitorA");
    game().advance(1000);  // the show time is over, but the work goes on
    EXPECT_EQ(text("visitorA.showing"), "true");
    EXPECT_EQ(text("visitorA.workTaskCount"), "1");
    game().advance(5000);
    // Nothing fitting on the tray: the visit still scores nothing here, and the visitor goes.
    EXPECT_EQ(text("visitorA.showing"), "false");
}

TEST_F(ServeWard, AWorkWithNothingFittingStillScoresTheDelivery) {
    game().advance(1100);
    game().engine().records.clear();
    game().clickOn("visitorA");
    game().advance(400);
    EXPECT_EQ(of("floater"),
              (Strings{"eventDone bonus={textId=\"EVENT_SCORE_ONE_DONE_FMT\"} bonusScore=5 "
                       "textId=EVENT_SCORE_ONE_DONE x=800 y=450"}));
    EXPECT_EQ(text("visitorA.showing"), "false");
    game().advance(1500);
    // The unserved rest goes with the visitor.
    EXPECT_EQ(text("#visitorA.order:productNames()"), "0");
}

TEST_F(ServeWard, TheFirstPopUpComesAtTheFirstTickWithoutAWait) {
    load(
        "wardEvent = { class = 'ServeVeskEvent', productPool = { '#s1-1' }, "
        "items = { { obj = 'visitorA' } } }");
    run("event:handleTrigger('startEvent')");
    EXPECT_EQ(text("event.started"), "false");
    game().advance(16);  // the start, and the event's tick after it
    EXPECT_EQ(text("event.started"), "true");
    EXPECT_EQ(text("visitorA.showing"), "true");
}

TEST_F(ServeWard, TwoProductsAnOrderAndTwoOrdersMakeTwoSteps) {
    load(
        "wardEvent = { class = 'ServeVeskEvent', autoStart = true, productPool = { '#s1-1' }, "
        "numProductsPerOrder = 2, numOrdersPerCustomer = 2, items = { { obj = 'visitorA' } } }");
    EXPECT_EQ(text("visitorA.numSteps"), "2");
    game().advance(100);
    EXPECT_EQ(asked("visitorA"), "#s1-1 #s1-1");
    fetchFor("visitorA");
    game().clickOn("visitorA");
    game().advance(400);
    EXPECT_EQ(text("event.items[1].done"), "true");
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("event.items[1].numOrdersToDo"), "1");  // the second order is never drawn
    EXPECT_EQ(text("event.items[1].consumeAnimation"), "eat");
}

TEST_F(ServeWard, OneOrderAtATimeHoldsTheNextPopUp) {
    load(
        "wardEvent = { class = 'ServeVeskEvent', autoStart = true, productPool = { '#s1-2' }, "
        "onlyOneOrderAtATime = true, items = { { obj = 'visitorA' }, { obj = 'visitorB' } } }");
    game().advance(100);
    EXPECT_EQ(text("visitorA.showing"), "true");
    EXPECT_EQ(text("event.nextOrderAllowed"), "false");
    game().advance(3000);
    EXPECT_EQ(text("visitorB.showing"), "false");
    fetchFor("visitorA");
    game().clickOn("visitorA");
    game().advance(400);
    EXPECT_EQ(text("event.items[1].consumeAnimation"), "nibble");
    EXPECT_EQ(text("visitorB.showing"), "true");  // the emptied order let the next one come
}

TEST_F(ServeWard, CapsHoldOverASeededRun) {
    for (uint64_t seed : {3u, 7u, 11u, 19u}) {
        SCOPED_TRACE(seed);
        load(
            "wardEvent = { class = 'ServeVeskEvent', numProductsPerOrder = 3, "
            "numOrdersPerCustomer = 40, productPool = { { '#s1-1', 1 }, { '#s1-2', 0 }, "
            "'#s1-2', '#s9-9' }, items = { { obj = 'visitorA' } } }",
            seed);
        run("counts = {}; for i = 1, 30 do event:showMouse(event.items[1]); "
            "local tea, other = 0, 0; for _, n in ipairs(visitorA.order:productNames()) do "
            "if n == '#s1-1' then tea = tea + 1 else other = other + 1 end end; "
            "counts[#counts + 1] = tea .. '/' .. other; event:hideMouse(event.items[1]) end");
        bool sawTea = false;
        for (int i = 1; i <= 30; ++i) {
            std::string c = text("counts[" + std::to_string(i) + "]");
            EXPECT_TRUE(c == "1/2" || c == "0/3") << c;
            sawTea = sawTea || c == "1/2";
        }
        EXPECT_TRUE(sawTea);
    }
}

TEST_F(ServeWard, APoolWithNothingTheLevelMakesIsAnError) {
    load(
        "wardEvent = { class = 'ServeVeskEvent', productPool = { '#s9-9' }, "
        "items = { { obj = 'visitorA' } } }");
    std::string error;
    try {
        run("event:showMouse(event.items[1])");
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("No valid products to choose from found!"), std::string::npos) << error;
}

}  // namespace
