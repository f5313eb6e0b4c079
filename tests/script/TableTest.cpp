/*
 * Drives two table objects, seat1 and seat2, through Lua scripts and simulated time, and checks
 * the hooks they send to their status objects, the work character they name, and how they take
 * deliveries and reservations. The fixture puts a spy among seat1's status objects that writes
 * what it receives into the Lua list `heard`. Reading that list through the helper also empties
 * it, so a check covers only what came since the last reading. Some tests set fields and call the
 * table's methods directly; others let clicks and passing time cause the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct Tables : testsupport::WardLevel {
    Tables() : WardLevel(3) {}

    void SetUp() override {
        loadWard("script/levels/groups_fixture");
        // The objects stay in Lua globals, because later scripts are separate chunks and locals
        // would not outlive this one. The five hooks logged by name alone share one loop, where
        // each closure keeps its own `h`; busy and fraction get their own functions, since they
        // also log the argument.
        run("tray = level:getTray(hero); seat1 = level:getObject('seat1'); "
            "seat2 = level:getObject('seat2'); pills = level:getObject('pills') "
            "heard = {} "
            "spy = {} "
            "for _, h in ipairs({'status_onTableEmpty', 'status_onTableOccupied', "
            "'status_onTableDirty', 'status_onActivate', 'status_onDeactivate'}) do "
            "  spy[h] = function(self, t) heard[#heard + 1] = h end end "
            "spy.status_onTableBusy = function(self, t, d) heard[#heard + 1] = 'busy ' .. "
            "tostring(d) end "
            "spy.status_onUpdateStatusFraction = function(self, t, f) heard[#heard + 1] = "
            "'fraction ' .. f end "
            "seat1.statusObjects[#seat1.statusObjects + 1] = spy");
        game.engine().records.clear();
    }

    std::string heard() {
        std::string out = str("table.concat(heard, ', ')");
        run("heard = {}");
        return out;
    }
    // A seated, waiting group at seat1.
    void seatGroup() {
        run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
            "thinkingDuration = 100, eatingDuration = 700, heartDuration = 60000 })");
        // Thinking lasts 100 ms and the loop allows 200 steps of 16 ms, or 3200 ms, so a group
        // that never gets to order fails the assertion below instead of hanging the test. The
        // hooks of sitting down and thinking are then thrown away.
        for (int i = 0; i < 200 && str("g.state") != "Ordering"; ++i)
            game.advance(16);
        ASSERT_EQ(str("g.state"), "Ordering");
        run("heard = {}");
    }
};

}  // namespace

TEST_F(Tables, StatusObjectsNamedOnTheDescriptorAreFoundWithGapsAndMissesSkipped) {
    EXPECT_EQ(eval("#seat2.statusObjects").number(), 1);
    EXPECT_EQ(eval("seat2.statusObjects[1]"), eval("pills"));
    EXPECT_EQ(eval("#seat1.statusObjects").number(), 1);  // the spy only
}

TEST_F(Tables, EachPlateStateSendsItsOwnHook) {
    seatGroup();
    // For busy the hook carries the duration of the group's stateTimer, set to 700 in the script,
    // hence `busy 700`. Comparing the whole joined string also shows that a state sends one hook
    // and no second one.
    for (auto [state, hook] :
         std::vector<std::pair<const char*, const char*>>{{"empty", "status_onTableEmpty"},
                                                          {"occupied", "status_onTableOccupied"},
                                                          {"dirty", "status_onTableDirty"},
                                                          {"busy", "busy 700"}}) {
        SCOPED_TRACE(state);
        run(std::string("g.stateTimer.duration = 700; seat1.plateState = '") + state +
            "'; seat1:onTableStateChanged()");
        EXPECT_EQ(heard(), hook);
    }
}

TEST_F(Tables, TheEngineTellsTheTableOfItsGroupAndTurnsItsDialWhileTheGroupIsTreated) {
    run("dial = level:add({ class = 'NormalTimer', name = 'dial', reactToTableState = true, "
        "startState = 'tableEmpty' }) "
        "seat1.statusObjects[#seat1.statusObjects + 1] = dial");
    run("g = level:spawnCustomerGroup({ place = 'table', customers = { 'patient_1' }, "
        "thinkingDuration = 400, eatingDuration = 1600, heartDuration = 60000 })");
    for (int i = 0; i < 200 && str("g.state") != "Thinking"; ++i)
        game.advance(16);
    ASSERT_EQ(str("g.state"), "Thinking");
    // Seated: the table was activated; the thinking time runs on its status objects.
    EXPECT_EQ(heard(), "status_onTableOccupied, status_onActivate");
    game.advance(200);
    std::string thinking = heard();
    EXPECT_EQ(thinking.rfind("fraction ", 0), 0u) << thinking;

    for (int i = 0; i < 200 && str("g.state") != "Ordering"; ++i)
        game.advance(16);
    run("pills.state = 'available'");
    game.clickOn("pills");  // the protagonist fetches the treatment and brings it to the seat
    for (int i = 0; i < 400 && num("#tray.products") < 1; ++i)
        game.advance(16);
    game.clickOn("seat1");
    for (int i = 0; i < 200 && str("g.state") != "Eating"; ++i)
        game.advance(16);
    ASSERT_EQ(str("g.state"), "Eating");
    EXPECT_EQ(str("dial.curStatus"), "tableBusy");
    // 400 of 1600 ms are a quarter turn, 90 degrees, and 1200 ms are 270. One 16 ms step turns the
    // dial by 3.6 degrees, so the tolerance of 8 covers about two steps.
    game.advance(400);
    double quarter = num("dial.rotation");
    game.advance(800);
    double threeQuarters = num("dial.rotation");
    EXPECT_NEAR(quarter, 90, 8);  // a normal dial turns once over the treatment
    EXPECT_NEAR(threeQuarters, 270, 8);

    run("heard = {}");
    for (int i = 0; i < 400 && str("g.state") != "Leaving"; ++i)
        game.advance(16);
    std::string left = heard();
    EXPECT_NE(left.find("status_onDeactivate"), std::string::npos) << left;
}

TEST_F(Tables, OnlyAFirstDeliveredTreatmentOfTheSkippedKindHidesTheBusyLook) {
    seatGroup();
    struct Case {
        const char* delivered;
        bool hook;
    };
    // The position in the list decides: `#s2-3` in front hides the hook even with `#s1-1` after
    // it, while `#s1-1` in front lets it through even with `#s2-3` after it.
    for (Case c : {Case{"'#s2-3'", false}, Case{"'#s2-3', '#s1-1'", false},
                   Case{"'#s1-1', '#s2-3'", true}, Case{"'#s1-1'", true}}) {
        SCOPED_TRACE(c.delivered);
        run(std::string("g.order.allDeliveredProductNames = { ") + c.delivered +
            " }; seat1.plateState = 'busy'; seat1:onTableStateChanged()");
        EXPECT_EQ(!heard().empty(), c.hook);
    }
}

TEST_F(Tables, TheEngineTellsTheTableOfEveryPlateChange) {
    seatGroup();
    // Nothing here calls onTableStateChanged, so the hook must come from the delivery itself. The
    // 700 is the eatingDuration given in seatGroup.
    run("tray:commitProduct(hero, '#s1-1', nil, pills); g:deliverProductsFromTray(tray)");
    EXPECT_EQ(heard(), "busy 700");
}

TEST_F(Tables, TheWorkCharacterFollowsEntertainerCleanerAndHero) {
    run("cleaner = level:add({ class = 'PimCharacter', name = 'mop', helperType = 'cleaner' }) "
        "fun = level:add({ class = 'PimCharacter', name = 'clown' })");
    EXPECT_EQ(eval("seat1:getWorkCharacter()"), eval("hero"));
    run("seat1.plateState = 'dirty'");
    EXPECT_EQ(eval("seat1:getWorkCharacter()"), eval("hero"));  // no cleaner in the level
    run("level.cleaner = cleaner");
    EXPECT_EQ(eval("seat1:getWorkCharacter()"), eval("cleaner"));
    // The plate is still dirty and level.cleaner still set from the steps before, so this shows
    // the selected entertainer winning over the cleaner.
    run("level.entertainer = fun; fun.selected = true");
    EXPECT_EQ(eval("seat1:getWorkCharacter()"), eval("fun"));
    run("fun.selected = false; seat1.workCharacter = cleaner");
    EXPECT_EQ(eval("seat1:getWorkCharacter()"), eval("cleaner"));
}

TEST_F(Tables, ASourceCommittingToTheTableDeliversStraightToTheGroup) {
    seatGroup();
    // notify_onCommit returns a true value in each of these calls, also when nothing is delivered,
    // so the outcome has to be read from the stock and the group. The stock goes 3, 3, 2, 2: the
    // first product is refused, the second is taken and starts the eating, and an empty seat or a
    // nil source changes nothing.
    EXPECT_TRUE(eval("seat1:notify_onCommit(nil, pills, '#s2-3', 0, 0)").truthy());
    EXPECT_EQ(eval("pills.stock").number(), 3);  // refused: the source keeps its stock
    EXPECT_EQ(str("g.state"), "Ordering");
    EXPECT_TRUE(eval("seat1:notify_onCommit(nil, pills, '#s1-1', 0, 0)").truthy());
    EXPECT_EQ(eval("pills.stock").number(), 2);
    EXPECT_EQ(str("g.state"), "Eating");
    EXPECT_TRUE(eval("seat2:notify_onCommit(nil, pills, '#s1-1', 0, 0)").truthy());  // nobody
    EXPECT_TRUE(eval("seat1:notify_onCommit(nil, nil, '#s1-1', 0, 0)").truthy());
    EXPECT_EQ(eval("pills.stock").number(), 2);
}

TEST_F(Tables, ASecondReservationReusesTheSign) {
    run("seat1.floaterPosition = { x = 5, y = 6 }; seat1.reservationPos = { x = 1, y = 2 } "
        "p = tray:commitProduct(hero, '#s1-1', nil, pills); seat1:makeReservationWith(tray, p)");
    EXPECT_TRUE(eval("seat1.hasReservation").truthy());
    EXPECT_EQ(str("seat1.reservationSign.state"), "available");
    EXPECT_EQ(str("seat1.reservationSign.baseAnimation"), "button#reservation");
    EXPECT_EQ(eval("#tray.products").number(), 0);
    // Clearing hasReservation by hand leaves the sign object in place, so the second call can take
    // it again. Each reservation makes its own floater, hence the two records counted below.
    // Finishing the work on the sign then clears the seat's flag.
    run("sign = seat1.reservationSign; seat1.hasReservation = false "
        "q = tray:commitProduct(hero, '#s1-1', nil, pills); seat1:makeReservationWith(tray, q)");
    EXPECT_EQ(eval("seat1.reservationSign"), eval("sign"));
    EXPECT_TRUE(eval("seat1.hasReservation").truthy());
    Strings floaters = game.recordsOf("floater");
    EXPECT_EQ(std::count_if(floaters.begin(), floaters.end(),
                            [](const std::string& f) {
                                return f.find("RESERVATION_MADE") != std::string::npos;
                            }),
              2);
    run("sign:defaultOnWorkFinish(nil, true)");
    EXPECT_FALSE(eval("seat1.hasReservation").truthy());
}

TEST_F(Tables, AClickedSourceWhoseNotifyObjectIsTheTableServesTheGroup) {
    seatGroup();
    run("pills.notifyObject = seat1; pills.state = 'available'");
    game.clickOn("pills");
    for (int i = 0; i < 400 && str("g.state") == "Ordering"; ++i)
        game.advance(16);
    EXPECT_EQ(str("g.state"), "Eating");
    EXPECT_EQ(eval("#tray.products").number(), 0);  // nothing went onto the tray
    EXPECT_EQ(eval("pills.stock").number(), 2);
}
