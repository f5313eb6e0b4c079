#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Game.h"
#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The reservation ward: its spawn table books a patient half a second into the shift, the
// phone rings for four seconds and the booked patient comes three seconds after the call. The
// event class `NoteEvent` notes every reservation hook it hears.
struct Reservations : testsupport::FixtureLevel {
    void SetUp() override { book("nil"); }

    // A fresh ward with `event` as its event description (a script expression) and, unless
    // null, `phone` as the name of its reservation phone.
    void book(const std::string& event, const char* phone = nullptr) {
        newGame();
        testsupport::useFixtureData(st(), {VELLAMORE_DATA_DIR});
        engine::deriveScriptClass(st(), "NoteEvent", "Event");
        run(R"(characterTypes = { default = { complexityClass = 1 },
                                  patient_1 = { walkSpeed = 1000 } }
               local E = getClass("NoteEvent")
               function E:onReservationCallCreated(p, d) note("created", p.name, d.reservationSize) end
               function E:onReservationCallMissed(p) note("missed", p.name) end
               function E:onReservationCallFinished(p) note("finished", p.name, clock.alpha) end
               function E:onReservationFailed(g) note("failed", g.main.x, g.main.y) end
               function E:onReservationSuccess(g, t) note("kept", t.name) end)");
        run("wardEvent = " + event);
        if (phone) run(std::string("wardPhone = '") + phone + "'");
        loadLevel("script/levels/reservation_ward", {"phone", "cards", "seat1", "seat2"});
    }
    void until(const std::string& cond, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && !eval(cond).truthy(); t += 16)
            game().advance(16);
        ASSERT_TRUE(eval(cond).truthy()) << cond;
    }
    void untilNoted(size_t n, int64_t limit = 10000) {
        for (int64_t t = 0; t < limit && log.size() < n; t += 16)
            game().advance(16);
        ASSERT_EQ(log.size(), n) << notes();
    }
    // Until the phone rings; `clock` is then the reservation's clock sprite.
    void ring() {
        until("phone.ringDesc ~= nil");
        run("clock = phone.ringDesc.clockSprite");
    }
    std::string notes() {
        std::string out;
        for (const auto& l : log)
            out += (out.empty() ? "" : "; ") + l;
        return out;
    }
};

const char* kNoteEvent = "{ class = 'NoteEvent' }";

TEST_F(Reservations, AnAnsweredCallMarksTheClockAndFinishes) {
    book(kNoteEvent);
    ring();
    EXPECT_EQ(of("phone"), (Strings{"ring phone size 1 for 4000 clock reservationClock1"}));
    EXPECT_EQ(text("level.reservationPhone == phone"), "true");  // looked up once, kept
    EXPECT_EQ(text("phone.ringDesc.ringingOverhead .. ' ' .. "
                   "tostring(phone.ringDesc.ringingOverheadNeedsBalloon)"),
              "exclamation:gamescene false");
    EXPECT_EQ(text("phone.ringDesc.chatBalloons[1][1] .. ' ' .. phone.ringDesc.chatBalloons[1][2] "
                   ".. ' ' .. phone.ringDesc.chatBalloons[2][1] .. ' ' .. "
                   "phone.ringDesc.chatBalloons[2][2]"),
              "reservation1 phone reservation1 actor");
    EXPECT_EQ(text("tostring(clock.reservationSuccess)"), "nil");
    EXPECT_EQ(num("clock.alpha"), 0);

    game().clickOn("phone");
    until("clock.reservationSuccess == true");
    EXPECT_EQ(notes(), "created phone 1");  // marked when the work starts
    untilNoted(2);
    EXPECT_EQ(notes(), "created phone 1; finished phone 0");
    // The clock fades in over 100 ms as the call is finished.
    game().advance(50);
    EXPECT_GT(num("clock.alpha"), 0);
    EXPECT_LT(num("clock.alpha"), 1);
    game().advance(60);
    EXPECT_EQ(num("clock.alpha"), 1);
    EXPECT_EQ(text("tostring(clock.reservationSuccess)"), "true");
    EXPECT_TRUE(of("floater").empty());
}

TEST_F(Reservations, ACancelledAnswerStillCounts) {
    book(kNoteEvent);
    ring();
    game().clickOn("phone");
    until("clock.reservationSuccess == true");
    run("taskSystem:cancelAllTasksFor(hero)");  // the work ends before it is done
    game().advance(1000);
    EXPECT_EQ(text("tostring(clock.reservationSuccess)"), "true");
    EXPECT_EQ(notes(), "created phone 1");  // no finish: the clock did not fade in
    EXPECT_EQ(num("clock.alpha"), 0);
    until("#level.customerGroups == 1");  // the booked patient still comes
}

TEST_F(Reservations, AMissedCallShowsItsFloaterAndTheGroupNeverSpawns) {
    for (const char* event : {"nil", "{ class = 'Event' }", kNoteEvent}) {
        SCOPED_TRACE(event);
        book(event);
        ring();
        game().advance(4100);  // the ring runs out unanswered
        EXPECT_EQ(of("phone"),
                  (Strings{"ring phone size 1 for 4000 clock reservationClock1", "missed phone"}));
        EXPECT_EQ(of("floater"),
                  (Strings{"generic align=center textId=RESERVATION_CALL_MISSED x=1500 y=900"}));
        EXPECT_EQ(text("tostring(clock.reservationSuccess)"), "nil");
        EXPECT_EQ(notes(), event == kNoteEvent ? "created phone 1; missed phone" : "");
        // The spawn carrying this clock came meanwhile and waits for a success that never comes.
        EXPECT_EQ(of("trigger"), (Strings{"reservation size 1 arrives in 3000"}));
        game().advance(10000);
        EXPECT_EQ(num("#level.customerGroups"), 0);
    }
}

TEST_F(Reservations, KeptAndFailedReservations) {
    // Answered, but no card on a seat: the booked patient finds no table kept for him.
    book(kNoteEvent);
    ring();
    game().clickOn("phone");
    until("#level.customerGroups == 1");
    untilNoted(3);
    ASSERT_EQ(log[2].rfind("failed ", 0), 0u) << log[2];
    std::string at = log[2].substr(7);  // where the main customer stood, "<x> <y>"
    Strings f = of("floater");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], "generic align=center textId=RESERVATION_FAILED x=" +
                        at.substr(0, at.find(' ')) + " y=" + at.substr(at.find(' ') + 1));

    // Answered, and a card on the second seat: kept there.
    book(kNoteEvent);
    ring();
    game().clickOn("phone");
    game().advance(500);
    game().clickOn("cards");
    until("#level:getTray(hero).products == 1");
    game().clickOn("seat2");
    until("seat2.hasReservation == true");
    untilNoted(3);
    EXPECT_EQ(log[2], "kept seat2");
    f = of("floater");
    ASSERT_FALSE(f.empty());
    EXPECT_NE(f.back().find("reservationSuccess"), std::string::npos);
    EXPECT_NE(f.back().find("bonusScore=250"), std::string::npos);
    EXPECT_NE(f.back().find("textId=RESERVATION_SUCCESS"), std::string::npos);
}

TEST_F(Reservations, ReservationProducts) {
    EXPECT_EQ(text("tostring(level:isReservationProduct({ name = '#reservation' }))"), "true");
    EXPECT_EQ(text("tostring(level:isReservationProduct({ name = '#s1-1' }))"), "false");
    EXPECT_EQ(text("tostring(level:isReservationProduct({ name = 'none' }))"), "false");
}

TEST_F(Reservations, APhoneNameWithoutASpriteCannotRing) {
    book("nil", "nowhere");
    EXPECT_NE(errorOf([&] { game().advance(1000); }).find("names no sprite"), std::string::npos);
}

// ---- the water drip ----

struct DripCase {
    const char* name;
    const char* args;
    const char* anims;  // what the drop plays, in order (the drop has no name)
    int64_t falls;      // when the fall begins: after the ping pong of its "suspended" frames
    int64_t fall;       // how long it falls
    int64_t leaves;     // when the drop is gone
    double floor;
};

class Drips : public Reservations, public ::testing::WithParamInterface<DripCase> {};

// The drop hangs (a ping pong of its eight "suspended" frames, by default), falls eased in to
// its end, splashes when asked and goes.
TEST_P(Drips, StepsOfTheDrop) {
    const DripCase& c = GetParam();
    run(std::string("drop = level:createWaterDrip(") + c.args + ")");
    Table* drop = eval("drop").table();
    EXPECT_EQ(text("drop.floor .. ' ' .. drop.x .. ' ' .. drop.y"),
              State::numberToString(c.floor) + " 30 100");
    int64_t fell = -1, left = -1;
    double half = -1, end = -1;
    for (int64_t t = 10; t <= 4000 && left < 0; t += 10) {
        game().advance(10, 10);
        if (fell < 0 && num("drop.y") > 100) fell = t - 10;
        if (fell >= 0 && t - fell == c.fall / 2) half = num("drop.y");
        if (fell >= 0 && t - fell == c.fall) end = num("drop.y");
        if (drop->rawget("__deleted"_key).truthy()) left = t;
    }
    EXPECT_EQ(fell, c.falls);
    EXPECT_EQ(left, c.leaves);
    EXPECT_GT(half, 100);
    EXPECT_LT(half, 500);  // eased in: slow at first
    EXPECT_EQ(end, 900);
    std::string shown;
    for (const auto& a : of("anim"))
        shown += (shown.empty() ? "" : ", ") + a;
    EXPECT_EQ(shown, c.anims);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Drips,
    ::testing::Values(DripCase{"defaults", "30, 100, 900", "- waterdrip, - suspended, - waterdrip",
                               1400, 1000, 2400, 2000},
                      DripCase{"twoLoops", "30, 100, 900, nil, false, nil, 50, 2",
                               "- waterdrip, - suspended, - waterdrip", 2100, 1000, 3100, 2000},
                      DripCase{"noLoopsFallsAtOnce", "30, 100, 900, nil, false, 0.4, nil, 0",
                               "- waterdrip, - waterdrip", 0, 2000, 2000, 2000},
                      DripCase{"ownFloor", "30, 100, 900, 500, true, nil, nil, 0, 150",
                               "- waterdrip, - waterdrip, - splash", 0, 1000, 2200, 500}),
    [](const ::testing::TestParamInfo<DripCase>& i) { return std::string(i.param.name); });

TEST_F(Reservations, TheDropRemovesItselfAfterItsFall) {
    run("drop = level:createWaterDrip(30, 100, 900, nil, false, nil, nil, 0)");
    game().advance(1200);
    EXPECT_EQ(text("tostring(drop.__deleted)"), "true");
}

// The drop plays its base animation for the fall, so the fall lasts its own time: with eight
// frames of "suspended" the ping pong takes 1400 ms, then 1000 ms of fall.
TEST_F(Reservations, TheDropLeavesAfterItsLoopAndItsFall) {
    struct Case {
        const char* sizes;  // the data's size table
        int64_t leavesAfter;
    };
    for (const Case& c :
         {Case{"{}", 2400}, Case{"{ ['waterdrip:room4_icons'] = { frames = 5 } }", 2400},
          Case{"{ ['waterdrip_suspended:room4_icons'] = { frames = 4 } }", 1600}}) {
        run(std::string("imageSizes = ") + c.sizes +
            "\ndrop = level:createWaterDrip(30, 100, 900)");
        Table* drop = run("return drop").table();
        game().advance(c.leavesAfter - 10, 10);
        EXPECT_FALSE(drop->rawget("__deleted").truthy()) << c.sizes;
        game().advance(10, 10);
        EXPECT_TRUE(drop->rawget("__deleted").truthy()) << c.sizes;
    }
}

}  // namespace
