#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

// A ward that takes a reservation half a second into the shift; the booked patient comes three
// seconds after the call.
struct Booking : testsupport::WardLevel {
    Booking() : WardLevel(5) {}

    void SetUp() override {
        loadWard("script/levels/reservation_ward", 1000, {VELLAMORE_DATA_DIR});
        run("cards = level:getObject('cards'); seat1 = level:getObject('seat1'); "
            "seat2 = level:getObject('seat2')");
    }
    void until(const std::string& cond, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && !eval(cond).truthy(); t += 16)
            game.advance(16);
        ASSERT_TRUE(eval(cond).truthy()) << cond;
    }
};

}  // namespace

TEST_F(Booking, AKeptReservationCreditsItsBonusAndTheCardGoesBack) {
    until("level.reservationPhone.ringDesc ~= nil");
    game.clickOn("phone");
    game.advance(500);
    game.clickOn("cards");  // a card onto the tray
    until("#level:getTray(hero).products == 1");
    EXPECT_EQ(num("cards.stock"), 1);
    game.clickOn("seat2");  // and onto the second seat
    until("seat2.hasReservation == true");
    EXPECT_EQ(num("#level:getTray(hero).products"), 0);

    until("#level.customerGroups == 1");
    run("g = level.customerGroups[1]");
    until("g.state == 'Ordering'");
    EXPECT_EQ(eval("g.table"), eval("seat2"));  // the seat kept for it, not the first free one
    EXPECT_EQ(str("g.tablePlace"), "seat2");
    EXPECT_FALSE(eval("seat2.hasReservation").truthy());
    EXPECT_EQ(num("cards.stock"), 2);  // the card went back to its stand
    EXPECT_EQ(num("level.score"), 250);
    Strings floaters = of("floater");
    ASSERT_FALSE(floaters.empty());
    EXPECT_NE(floaters.back().find("reservationSuccess"), std::string::npos);
    EXPECT_EQ(of("score").back(), "floater reservationSuccess +250 = 250");
}

TEST_F(Booking, AMissedCallBringsNobodyAndABookingWithoutACardFails) {
    until("level.reservationPhone.ringDesc ~= nil");
    game.advance(8000);  // the call runs out unanswered
    EXPECT_EQ(num("#level.customerGroups"), 0);

    SetUp();  // the same ward again: answered this time, but no card on a seat
    until("level.reservationPhone.ringDesc ~= nil");
    game.clickOn("phone");
    until("#level.customerGroups == 1");
    run("g = level.customerGroups[1]");
    until("g.state == 'Ordering'");
    EXPECT_EQ(eval("g.table"), eval("seat1"));  // it sits where a walk-in would
    EXPECT_EQ(num("level.score"), 0);
    bool failed = false;
    for (const auto& f : of("floater"))
        failed = failed || f.find("RESERVATION_FAILED") != std::string::npos;
    EXPECT_TRUE(failed);
}

TEST_F(Booking, AFloaterShowsItsStyleUnderTheRequestAndOnlyItsPointsScore) {
    run("look = level:createFloater({ id = 'reservationSuccess', x = 1, y = 2 })");
    EXPECT_EQ(num("look.textSize"), 60);
    EXPECT_EQ(str("look.textId"), "RESERVATION_SUCCESS");
    EXPECT_EQ(str("look.bonus"), "nil");  // no points, no bonus line
    EXPECT_EQ(num("level.score"), 0);
    run("look = level:createFloater({ id = 'generic', textId = 'HELLO', bonusScore = 40, "
        "bonus = { textId = 'EVENT_SCORE_ONE_DONE_FMT' } })");
    EXPECT_EQ(num("look.textSize"), 70);
    EXPECT_EQ(str("look.bonus.textId"), "EVENT_SCORE_ONE_DONE_FMT");
    EXPECT_EQ(num("level.score"), 40);
}
