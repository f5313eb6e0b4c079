// The deliver event on the deliver ward: beds that ask for products on timers or all at once,
// the hero fetching them from the deliver buttons, works that deliver what the tray holds, the
// credits, the bad-delivery line, the targets' own cutscenes, and the two ways of counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

// A fresh ward is loaded for each test. A test that needs other settings calls load again with Lua
// of its own, which replaces the ward that SetUp loaded. The helpers below read the fixture's
// records by channel, so a test that checks a single action clears the records just before it.
struct DeliverWard : testsupport::FixtureLevel {
    // The order matters: newGame comes first, then the given Lua, then the level. The Lua sets
    // globals such as wardEvent and wardObjects, and these must be in place before the level
    // script runs. After loadLevel they would come too late to shape the ward.
    void load(const std::string& before = "") {
        newGame();
        if (!before.empty()) run(before);
        cutscenes = "script/animations/deliver_ward";
        loadLevel("script/levels/deliver_ward", {"linen", "tonic", "bedA", "bedB"});
    }
    void SetUp() override { load(); }
    // What the event told the challenge manager (the sources report there too).
    Strings eventReports() {
        Strings out;
        // rfind with position 0 matches only at the start of a record, so "onEventProgress 0.5" is
        // kept with its argument while reports with another prefix are dropped.
        for (const std::string& r : of("challenge"))
            if (r.rfind("onEvent", 0) == 0) out.push_back(r);
        return out;
    }
    // Joins the names in the bed's order with blanks, in the order they were asked for: "#s1-1
    // #s1-2" for two products, and nothing at all while the bed asks for none.
    std::string asked(const char* bed) {
        return text(std::string("table.concat(") + bed + ".order:productNames(), ' ')");
    }
    bool played(const std::string& anim) {
        // The whole record has to match, actor and animation together, so "merevinn work" does not
        // match a longer animation name that begins the same way.
        for (const std::string& r : of("anim"))
            if (r == anim) return true;
        return false;
    }
    // The hero fetches from the button, then the work there ends.
    void fetch(const char* button) {
        game().clickOn(button);
        // This wait lets the product reach the tray before the next click. Tests that fetch two
        // products in a row rely on it.
        game().advance(400);
    }
};

TEST_F(DeliverWard, TwoBedsAskForBothProductsAndAreServedToTheWin) {
    // Two beds with two products each make 4. Since products are what is counted here, the
    // challenge manager's goal is the same number.
    EXPECT_EQ(text("event.totalItemsToFind"), "4");
    EXPECT_EQ(text("level.challengeManager.goal"), "4");
    EXPECT_EQ(text("#event.items"), "2");  // every deliver object is a target
    EXPECT_EQ(text("bedA.preventOrderHints"), "true");
    game().advance(100);  // the shift start fires the event's start
    EXPECT_EQ(text("event.started"), "true");
    EXPECT_EQ(asked("bedA"), "");
    game().advance(500);  // the timers run from the start
    // About 600 ms after the load some 400 ms are left, so the first wait is roughly a second. The
    // tolerance of 20 allows for the frame in which the timer began.
    EXPECT_NEAR(num("event.items[1].nextOrderTimer"), 400, 20);
    game().advance(500);  // the first wait, then the start cutscene
    // One cutscene for each bed, as both timers run out together. The orders are read only 400 ms
    // later, when the cutscenes have had time to run.
    EXPECT_EQ(log, (Strings{"deliverOrderStart", "deliverOrderStart"}));
    game().advance(400);
    EXPECT_EQ(asked("bedA"), "#s1-1");
    EXPECT_EQ(asked("bedB"), "#s1-1");
    game().advance(2400);  // the second wait: each holds both now, and the timers stop
    EXPECT_EQ(asked("bedA"), "#s1-1 #s1-2");
    // Products leave itemsToOrder as they are asked for, so an empty list means that this bed will
    // ask for nothing more, not that it has been served.
    EXPECT_EQ(text("#event.items[1].itemsToOrder"), "0");

    fetch("linen");
    fetch("tonic");
    EXPECT_EQ(text("#level:getTray(hero).products"), "2");  // the hero carries both
    // Both clears keep the fetching and the earlier order cutscenes out of the checks on this one
    // delivery.
    game().engine().records.clear();
    log.clear();
    game().clickOn("bedA");
    game().advance(700);
    // Both products went in at once: one floater with twice the score.
    EXPECT_EQ(of("floater"),
              (Strings{"eventDone bonus={textId=\"EVENT_SCORE_ONE_DONE_FMT\"} bonusScore=40 "
                       "textId=EVENT_SCORE_ONE_DONE x=750 y=360"}));
    // 4 less the two just delivered. Bed A is done and takes no more clicks, while the event goes
    // on for bed B.
    EXPECT_EQ(text("event.remainingItemsToFind"), "2");
    EXPECT_EQ(text("bedA.clickable"), "false");
    EXPECT_EQ(text("event.items[1].done"), "true");
    game().advance(200);
    // The bed had nothing left to ask for, so this cutscene plays. A bed that still has products
    // to come plays deliverOrderDelivered instead, as the last test of this suite shows.
    EXPECT_EQ(log, (Strings{"deliverAllDelivered"}));

    fetch("linen");
    fetch("tonic");
    game().clickOn("bedB");
    game().advance(700);
    EXPECT_EQ(text("event.won"), "true");
    // Each delivery of two products gives two reports with the same value: 2 of 4 is 0.5 after bed
    // A, 4 of 4 is 1 after bed B. The completion follows once, after the last progress.
    EXPECT_EQ(eventReports(),
              (Strings{"onEventProgress 0.5", "onEventProgress 0.5", "onEventProgress 1",
                       "onEventProgress 1", "onEventCompleted"}));
}

// The total is always a number of products, while the goal given to the challenge manager depends
// on countItemsToFind. The table sets the two side by side for each way of setting up the ward.
TEST_F(DeliverWard, TheGoalCountsProductsOrTargets) {
    struct Case {
        const char* setup;  // run before the load
        const char* total;  // products counted
        const char* goal;
        const char* bedA;  // what bed A is to ask for
    };
    // Two beds and no deliver button, so the level makes no product that a bed could ask for.
    const char* noButtons =
        "wardObjects = { { class = 'DeliverObject', name = 'bedA', workDuration = 500 }, "
        "{ class = 'DeliverObject', name = 'bedB', workDuration = 500 } }";
    // With countItemsToFind off the goal is the 2 beds, though the total stays 4. Without buttons
    // the total is 0 but the goal is 1, not 0. In the last case '#s9-9' is dropped because no
    // button makes it and '#s1-2' stays twice, so bed A's 2 and bed B's 2 still give 4.
    const Case cases[] = {
        {"", "4", "4", "#s1-1 #s1-2"},
        {"wardEvent = { class = 'DeliverEvent', countItemsToFind = false }", "4", "2",
         "#s1-1 #s1-2"},
        {noButtons, "0", "1", ""},
        // The item's own list is kept to what the level makes, once per occurrence.
        {"wardEvent = { class = 'DeliverEvent', items = { { obj = 'bedA', acceptedProducts = "
         "{ '#s1-2', '#s9-9', '#s1-2' } } } }",
         "4", "4", "#s1-2 #s1-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        load(c.setup);
        EXPECT_EQ(text("event.totalItemsToFind"), c.total);
        EXPECT_EQ(text("level.challengeManager.goal"), c.goal);
        EXPECT_EQ(text("table.concat(event.items[1].itemsToOrder, ' ')"), c.bedA);
    }
}

// A first wait of zero does not mean "ask at once": the event starts, but no order and no cutscene
// ever comes from it.
TEST_F(DeliverWard, AFirstWaitOfZeroOrLessNeverAsks) {
    for (const char* first : {"0", "-5"}) {
        SCOPED_TRACE(first);
        load(std::string("wardEvent = { class = 'DeliverEvent', autoStart = true, "
                         "timeBeforeFirstOrder = ") +
             first + " }");
        // Far longer than the ward's usual first wait of about a second, so an order that was
        // merely late would show up here.
        game().advance(30000);
        EXPECT_EQ(text("event.started"), "true");
        EXPECT_EQ(asked("bedA"), "");
        EXPECT_EQ(log, Strings{});
    }
}

// With no products the goal is 1, as the case without buttons above shows, so one finished work at
// either bed is enough to reach it.
TEST_F(DeliverWard, WithoutAnythingToAskForTheFirstWorkWins) {
    load(
        "wardObjects = { { class = 'DeliverObject', name = 'bedA', x = 800, y = 600, "
        "workDuration = 500 }, { class = 'DeliverObject', name = 'bedB', x = 900, y = 600, "
        "workDuration = 500 } }; wardEvent = { class = 'DeliverEvent', autoStart = true }");
    game().advance(100);
    game().clickOn("bedA");
    game().advance(1500);  // the wrong animation's time
    EXPECT_EQ(text("event.won"), "true");
    EXPECT_EQ(text("bedB.clickable"), "false");  // after a win no target takes work
}

TEST_F(DeliverWard, AllAtOnceFillsTheOrdersAndACustomImageGoesAtAPartialDelivery) {
    load(
        "wardEvent = { class = 'DeliverEvent', autoStart = true, allProductsAtOnce = true, "
        "customOverhead = 'bell:ui', maxItemsInOrderBalloon = 3, scoreOneDone = 10 }");
    // The orders are already full before any time has passed. In this mode there is no list of
    // products still to ask for, hence the nil below.
    EXPECT_EQ(asked("bedA"), "#s1-1 #s1-2");
    EXPECT_EQ(text("event.items[1].itemsToOrder"), "nil");
    EXPECT_EQ(text("bedA.orderMaxSlotCount"), "3");
    game().advance(100);
    EXPECT_EQ(of("overhead"), (Strings{"bedA bell:ui", "bedB bell:ui"}));
    fetch("linen");
    // Drops the two "bell:ui" records, so that what remains comes from the delivery alone. Bed B's
    // image is not touched by it.
    game().engine().records.clear();
    game().clickOn("bedA");
    game().advance(700);
    EXPECT_EQ(of("overhead"), (Strings{"bedA off"}));
    EXPECT_EQ(text("bedA.order:numProductsLeft()"), "1");
    EXPECT_EQ(text("event.remainingItemsToFind"), "3");
    // One product of four has been delivered, and 1 / 4 is 0.25.
    EXPECT_NEAR(num("event:getProgress()"), 0.25, 1e-9);
}

// Being served and being counted are separate things. With the credits off the beds still become
// done, but the remaining count stays at 4, so the progress stays 0 and the win is never reached.
TEST_F(DeliverWard, WithoutCreditsCountedProductsNeverWin) {
    load(
        "wardEvent = { class = 'DeliverEvent', autoStart = true, allProductsAtOnce = true, "
        "doCreditsForItemDelivered = false, scoreOneDone = 10 }");
    game().advance(100);
    for (const char* bed : {"bedA", "bedB"}) {
        fetch("linen");
        fetch("tonic");
        game().clickOn(bed);
        game().advance(700);
    }
    EXPECT_EQ(text("event.remainingItemsToFind"), "4");
    EXPECT_EQ(num("event:getProgress()"), 0);
    EXPECT_EQ(text("event.items[1].done"), "true");
    EXPECT_EQ(text("event.won"), "false");
    // The floaters belong to the credits as well: none appears, although scoreOneDone is set.
    EXPECT_EQ(of("floater"), Strings{});
}

// Bed A is limited to '#s1-2' and the hero carries only the linen's product, so the click leads to
// a shaken head and a spoken line in place of a work.
TEST_F(DeliverWard, AWorkWithNothingToDeliverSaysSoAtMostOnceInFiveSeconds) {
    load(
        "wardEvent = { class = 'DeliverEvent', autoStart = true, allProductsAtOnce = true, "
        "items = { { obj = 'bedA', acceptedProducts = { '#s1-2' } } } }");
    game().advance(100);
    fetch("linen");  // bed A wants none of it
    game().engine().records.clear();
    game().clickOn("bedA");
    game().advance(1000);
    // The pause begins at about 5000 when the hero reaches the bed, and less than the 1000 ms just
    // played have passed since. The walk takes an unstated time, so only a lower bound is checked.
    EXPECT_EQ(text("bedA.showMessageTimer > 4000"), "true");
    EXPECT_TRUE(played("merevinn shakeno"));
    EXPECT_FALSE(played("merevinn work"));
    // This second click falls inside the pause, which is why the list below still holds a single
    // line.
    game().clickOn("bedA");
    game().advance(1000);
    Strings lines;
    // The balloon channel can hold records other than shown lines, so only those beginning with
    // "show" are counted.
    for (const std::string& r : of("balloon"))
        if (r.rfind("show", 0) == 0) lines.push_back(r);
    EXPECT_EQ(lines, (Strings{"show DELIVER_NOT_THIS on merevinn"}));
    // Without a product on the tray no line, but the pause starts again.
    run("getClass('Tray').removeProductsToTarget(level:getTray(hero), "
        "level:getTray(hero).products, linen)");
    // The pause has to run out first. Only then does a value above 4000 after the next click prove
    // that it was started again and is not what was left of the old one.
    game().advance(5000);
    game().engine().records.clear();
    game().clickOn("bedA");
    game().advance(1000);
    EXPECT_EQ(text("bedA.showMessageTimer > 4000"), "true");
    EXPECT_EQ(of("balloon"), Strings{});
}

// There is no autoStart here, and the orders are filled at the load. Only the missing start can
// therefore keep the click from becoming a work, and not even the refusal is played.
TEST_F(DeliverWard, AClickBeforeTheStartStartsNoWork) {
    load("wardEvent = { class = 'DeliverEvent', allProductsAtOnce = true }");
    game().clickOn("bedA");
    game().advance(1000);
    EXPECT_FALSE(played("merevinn work"));
    EXPECT_FALSE(played("merevinn shakeno"));
    EXPECT_EQ(text("bedA.order:numProductsLeft()"), "2");
}

// randomCustomers is off, so the looks are taken in list order. The first product asked for gives
// the bed 'nurse' and moves the index on to 2, where 'porter' waits for a later change.
TEST_F(DeliverWard, LooksChangeFromTheTargetsListsWhenAProductIsAsked) {
    load(
        "wardEvent = { class = 'DeliverEvent', autoStart = true, useCustomersList = true, "
        "randomCustomers = false, timeBeforeFirstOrder = 500 }; "
        "wardObjects = { { class = 'DeliverObject', name = 'bedA', workDuration = 500, "
        "acceptedProducts = { '#s1-1', '#s1-2' }, eventCustomersList = { "
        "{ defaultSection = 'ward', baseAnimation = 'nurse' }, "
        "{ defaultSection = 'ward', baseAnimation = 'porter' } } } }");
    game().advance(1000);
    EXPECT_EQ(text("bedA.baseAnimation"), "nurse");
    EXPECT_EQ(text("event.customerIndex"), "2");
    EXPECT_EQ(text("event.newCustomer"), "false");
}

// The loose item comes first and the two beds are added after it, which makes three items. It
// counts as a target but brings no products, so the total stays 4, and it gets no order timer.
TEST_F(DeliverWard, AnItemWithoutAnyObjectIsLeftAsItIs) {
    load("wardEvent = { class = 'DeliverEvent', items = { { name = 'loose' } } }");
    EXPECT_EQ(text("#event.items"), "3");
    EXPECT_EQ(text("event.totalDeliverTargets"), "3");
    EXPECT_EQ(text("event.totalItemsToFind"), "4");
    EXPECT_EQ(text("event.items[1].nextOrderTimerActive"), "nil");
}

TEST_F(DeliverWard, AnItemWhoseObjectIsMissingStopsTheSetUp) {
    newGame();
    run("wardEvent = { class = 'DeliverEvent', items = { { obj = 'nobody' } } }");
    cutscenes = "script/animations/deliver_ward";
    // Stays empty if the load throws nothing. The search below then fails too, so a load that
    // wrongly succeeds is caught by the same check.
    std::string error;
    try {
        loadLevel("script/levels/deliver_ward");
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("This object is still a string: 'nobody' level: nil"), std::string::npos)
        << error;
}

// Bed A lists the same product twice, so its balloon can be empty while one more is still to be
// asked for. The linen has a stock of 2 to match.
TEST_F(DeliverWard, AnEmptiedBalloonWithMoreToAskForPlaysItsOwnCutscene) {
    load(
        "wardEvent = { class = 'DeliverEvent', autoStart = true, randomProducts = false, "
        "timeBeforeFirstOrder = 500, minTimeBetweenOrders = 1000, maxTimeBetweenOrders = 1000, "
        "scoreOneDone = 10, items = { { obj = 'bedA' } } }; "
        "wardObjects = { { class = 'DeliverButton', name = 'linen', ingredientName = '#s1-1', "
        "x = 300, y = 800, workDuration = 200, stock = 2, initialState = 'available' }, "
        "{ class = 'Object', name = 'bedA', x = 800, y = 600, workDuration = 500, "
        "acceptedProducts = { '#s1-1', '#s1-1' } } }");
    // These hooks can only be set after the load, when event and level exist. The replaced
    // BM_eventScore notes each score in a list, so the 10 points for the delivery can be read
    // back.
    run("asked, scored = {}, {}; event.onNextOrder = function(e, item, p) "
        "asked[#asked + 1] = p end; level.BM_eventScore = function(l, n) "
        "scored[#scored + 1] = n end");
    // None of these three values is in the button's description above; they are filled in while
    // the ward loads.
    EXPECT_EQ(text("linen.deactivateOnWorkFinish"), "true");
    EXPECT_EQ(text("linen.removeTrayHandler == linen"), "true");
    EXPECT_EQ(text("linen.introductionTextId"), "none");
    game().advance(1000);
    EXPECT_EQ(text("table.concat(asked, ' ')"), "#s1-1");
    fetch("linen");
    // Takes out the cutscene of the order itself, which would otherwise stand before the
    // delivery's.
    log.clear();
    game().clickOn("bedA");
    game().advance(700);
    EXPECT_EQ(log, (Strings{"deliverOrderDelivered"}));
    EXPECT_EQ(text("table.concat(scored, ' ')"), "10");
    EXPECT_EQ(text("event.items[1].done"), "false");  // one more to ask for
    // The emptied balloon raises this flag, and the test of the looks above finds it down once a
    // look has been given.
    EXPECT_EQ(text("event.newCustomer"), "true");
}

}  // namespace
