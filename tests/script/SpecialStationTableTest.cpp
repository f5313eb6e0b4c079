/*
 * Follows whole treatments, from the product a patient gets, through the chain of gestures at the
 * bed, to payment and the release of the worker kept there. A snapshot gives, in order, a pending
 * count, the completion table, the states of tap and tap2, and the group's state. Unless a test
 * changes it, a goal lowers its entry in the table after 500 ms and finishes after 1500, so the
 * clock is stepped to those two moments. Recorded lines show the order of events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/GestureWard.h"

using Strings = std::vector<std::string>;

using gesturetests::GestureWard;

// The first goal lowers its entry after 500 ms and arms tap2 by the same moment, so the count is 2
// until tap finishes. The second goal leaves nothing more to wait for, so the group goes to
// HidingGesture at once and pays 1500 ms later.
TEST_F(GestureWard, ATwoTapChainTreatsThePatientWhoThenPays) {
    treat();
    std::string group = str("g.name");
    EXPECT_EQ(of("steps").front(), group + " 0/2");  // told when the patient lay down
    Strings timeline{snapshot()};                    // the chain is armed
    until("tap.actualState == 11");
    timeline.push_back(snapshot());
    taps("bed1-tap", 2);
    EXPECT_DOUBLE_EQ(num("tap.fillSprite.scaleX"), 2.0 / 3);
    taps("bed1-tap", 1);  // the third tap is the goal (G)
    timeline.push_back(snapshot());
    game.advance(500, 10);
    timeline.push_back(snapshot());
    game.advance(1000, 10);
    timeline.push_back(snapshot());
    // While she is kept at the bed, a click elsewhere waits for her release.
    game.clickOn("meds");
    game.advance(100, 10);
    EXPECT_EQ(num("hero.x"), 900);
    taps("bed1-tap2", 1);  // the last goal (H)
    timeline.push_back(snapshot());
    game.advance(500, 10);
    timeline.push_back(snapshot());
    EXPECT_EQ(num("hero.x"), 900);
    game.advance(1000, 10);
    timeline.push_back(snapshot());
    EXPECT_EQ(timeline,
              (Strings{"1 {1, 1} 1 0 Eating", "1 {1, 1} 11 0 Eating", "1 {1, 1} 2 0 Eating",
                       "2 {0, 1} 2 1 Eating", "1 {0, 1} 0 11 Eating", "1 {0, 1} 0 2 HidingGesture",
                       "1 {0, 0} 0 2 HidingGesture", "0 {0, 0} 0 0 Paying"}));

    EXPECT_EQ(of("steps"), (Strings{group + " 0/2", group + " 1/2", group + " 2/2"}));
    EXPECT_EQ(of("floater"), (Strings{"textId=PATIENT_TREATED x=900 y=350"}));
    EXPECT_EQ(of("particle"), (Strings{"effects:particles healing_sparkle at 900,350"}));
    // Gives the time of the first record of a kind, or -1 if there is none; two missing kinds
    // would differ by 0 and fail the check for 200.
    auto timeOf = [&](const char* kind) {
        for (const auto& r : game.records())
            if (r.kind == kind) return r.time;
        return int64_t{-1};
    };
    EXPECT_EQ(timeOf("particle") - timeOf("floater"), 200);  // after its delay, over the room
    Strings order = game.recordLines({"station", "group"});
    // Gives a line's position in the records; a missing line gets the position past the end.
    auto at = [&](const std::string& line) {
        return std::find(order.begin(), order.end(), line) - order.begin();
    };
    EXPECT_LT(at("station: bed1 keeps merevinn"), at("station: bed1 releases merevinn"));
    EXPECT_LT(at("station: bed1 releases merevinn"), at("group: " + group + " Paying"));
    EXPECT_FALSE(eval("bed.eatingState").truthy());
    until("g.paid ~= nil");
    EXPECT_EQ(of("score").back().rfind(group + " pays ", 0), 0u) << of("score").back();
    until("hero.x ~= 900");  // she goes on to the medicine at last
}

// The change of state stops the chain before the script returns: both gestures are at 0 with no
// tick passed. The 3000 ms at the end show that no timer is left over to arm tap2.
TEST_F(GestureWard, APatientSentAwayMidChainStopsIt) {
    treat();
    until("tap.actualState == 11");
    taps("bed1-tap", 1);
    run("g.state = 'Leaving'");
    EXPECT_EQ(num("tap.actualState"), 0);
    EXPECT_EQ(num("tap2.actualState"), 0);
    EXPECT_EQ(num("bed.pendingMechanics"), 0);
    EXPECT_FALSE(eval("bed.eatingState").truthy());
    game.advance(250, 10);
    EXPECT_EQ(num("tap.alpha"), 0);                             // faded out
    EXPECT_EQ(of("station").back(), "bed1 releases merevinn");  // nobody is left to treat
    game.advance(3000, 10);
    EXPECT_EQ(num("tap2.actualState"), 0);  // never armed
    EXPECT_TRUE(of("floater").empty());
}

// Both goals fall within the 500 ms before the table is lowered, so it still reads 2 and neither
// counts as the last. No floater appears, but once both have finished at 1500 ms the entry is 0,
// the worker is released and the group pays right after.
TEST_F(GestureWard, GoalsCloserThanTheShowTimeStillReleaseTheWorker) {
    run("tap.nextMechanicMode = 'simultaneous'");
    treat();
    EXPECT_EQ(snapshot(), "2 {2} 1 1 Eating");
    until("tap2.actualState == 11");
    taps("bed1-tap", 3);
    taps("bed1-tap2", 1);  // neither goal is taken as the last
    EXPECT_EQ(snapshot(), "2 {2} 2 2 Eating");
    game.advance(1500, 10);
    EXPECT_EQ(snapshot(), "0 {0} 0 0 Paying");
    EXPECT_TRUE(of("floater").empty());
    Strings lines = game.recordLines({"station", "group"});
    auto released = std::find(lines.begin(), lines.end(), "station: bed1 releases merevinn");
    ASSERT_NE(released, lines.end());
    EXPECT_EQ(*(released + 1), "group: " + str("g.name") + " Paying");
}

// The table holds 1 for the two gestures, as a one_active link adds nothing. The first goal
// therefore counts as the last and starts HidingGesture, and 500 ms later tap2 goes from 0
// straight to 11. Its own goal takes the count and the entry to -1, which still ends the
// treatment.
TEST_F(GestureWard, AOneActiveLinkShowsItsNextInactiveAndActivatesItLater) {
    run("tap.nextMechanicMode = 'one_active'");
    treat();
    EXPECT_EQ(snapshot(), "1 {1} 1 0 Eating");  // the next one shows, inactive
    game.advance(500, 10);
    EXPECT_DOUBLE_EQ(num("tap2.alpha"), 1);
    until("tap.actualState == 11");
    taps("bed1-tap", 3);  // the sum is 1: taken as the last gesture
    EXPECT_EQ(snapshot(), "1 {1} 2 0 HidingGesture");
    game.advance(500, 10);
    EXPECT_EQ(snapshot(), "1 {0} 2 11 HidingGesture");  // activated without appearing
    game.advance(1000, 10);
    EXPECT_EQ(snapshot(), "0 {0} 0 11 HidingGesture");  // no end test over this link
    EXPECT_EQ(of("station").back(), "bed1 releases merevinn");
    taps("bed1-tap2", 1);  // the sum is 0: the last again, with its effects
    EXPECT_EQ(of("floater").size(), 1u);
    game.advance(1500, 10);
    EXPECT_EQ(snapshot(), "-1 {-1} 0 0 Paying");
}

// Adding drops to meds keeps bed1-tap as the head but cuts its taps from 3 to 1, while antidote
// leads to a chain of one gesture. plaster leads to none.
TEST_F(GestureWard, TheProductDeliveredLastChoosesTheChainHead) {
    struct Case {
        std::vector<const char*> brought;  // in the order the patient gets them
        const char* mechanic;              // "" for none
        double taps;                       // of the head
        double steps;                      // the chain's length
    };
    for (const Case& c :
         {Case{{"meds"}, "bed1-tap", 3, 2}, Case{{"meds", "drops"}, "bed1-tap", 1, 2},
          Case{{"meds", "antidote"}, "bed1-toxtap", 1, 1}, Case{{"plaster"}, "", 0, 0}}) {
        SCOPED_TRACE(c.brought.back() + std::string(" ") + std::to_string(c.brought.size()));
        // Sets the fixture up again for each case, so that a chain chosen in the one before has no
        // effect.
        SetUp();
        bring(c.brought, "bed1", "bed", ", eatingDuration = 2400");
        EXPECT_EQ(str("g.state"), "Eating");
        EXPECT_TRUE(eval("bed.eatingState").truthy());
        EXPECT_EQ(str("bed.mechanic and bed.mechanic.name or ''"), c.mechanic);
        EXPECT_EQ(num("bed:CalculateNumberOfMechanics()"), c.steps);
        // With a chain the timer is put at 999999, leaving the end of the treatment to the
        // gestures; without one the eatingDuration of 2400 applies.
        EXPECT_EQ(num("g.stateTimer.duration"), *c.mechanic ? 999999 : 2400);
        if (*c.mechanic) {
            EXPECT_EQ(num("bed.mechanic.totalTapSteps"), c.taps);
        }
    }
}

TEST_F(GestureWard, ThePatientsHearOfTheStepsOfTheStationsCurrentChain) {
    spawn();
    until("g.state == 'Thinking'");
    EXPECT_EQ(of("steps"), (Strings{str("g.name") + " 0/2"}));  // the default chain
    // The chain chosen for a product stays with the station after its patient has gone, so the
    // next group hears of 0 steps.
    run("g:leave(); bed:SetMechanicFromProduct('#s3-4')");      // a product that named none
    game.advance(3000, 10);
    spawn();
    until("g.state == 'Thinking'");
    EXPECT_EQ(of("steps").back(), str("g.name") + " 0/0");
}

// The treatment keeps a value in oldClickable and puts it back when the patient leaves. With
// neither option set the bed is unclickable meanwhile; clickTableToPay keeps it clickable. In the
// third case the bed is already unclickable, yet true is kept, so it ends up clickable.
TEST_F(GestureWard, TheStationsClickabilityDuringATreatment) {
    struct Case {
        bool clickTableToPay, whileActive, before, during, old;
    };
    for (Case c : {Case{false, false, true, false, true}, Case{true, false, true, true, true},
                   Case{false, true, false, false, true}}) {
        SCOPED_TRACE(c.clickTableToPay + 2 * c.whileActive);
        SetUp();
        run(std::string("levelDesc.clickTableToPay = ") + (c.clickTableToPay ? "true" : "false") +
            "; bed.clickableWhileGestureActive = " + (c.whileActive ? "true" : "false"));
        spawn();
        until("g.state == 'Ordering'");
        game.clickOn("meds");
        until("#level:getTray(hero).products == 1");
        game.engine().records.clear();
        game.clickOn("bed1");
        // The protagonist's work on the bed begins; the bed is set as it should be when the
        // treatment starts.
        for (int i = 0; i < 300 && of("work").empty(); ++i)
            game.advance(10, 10);
        ASSERT_EQ(of("work"), (Strings{"merevinn bed1"}));
        run(std::string("bed.clickable = ") + (c.before ? "true" : "false"));
        until("g.state ~= 'Ordering'");
        ASSERT_TRUE(eval("bed.eatingState").truthy());
        EXPECT_EQ(eval("bed.clickable").truthy(), c.during);
        EXPECT_EQ(eval("bed.oldClickable").truthy(), c.old);
        run("g:leave()");
        until("bed.group == nil");
        EXPECT_EQ(eval("bed.clickable").truthy(), c.old);
        EXPECT_EQ(num("bed.pendingMechanics"), 0);
    }
}

// Filling the room changes the side as well as the word, from empty_left to filled_right, and
// emptying it reverses both.
TEST_F(GestureWard, ADressingRoomShowsWhetherItIsTaken) {
    run("bed.baseAnimation = 'dressroom_empty_left'");
    bring({"plaster"});
    EXPECT_EQ(str("bed.baseAnimation"), "dressroom_filled_right");
    run("bed:setPlateState('empty')");
    EXPECT_EQ(str("bed.baseAnimation"), "dressroom_empty_left");
}

TEST_F(GestureWard, ThePatientsPlayAStationAnimationWithItsDefaults) {
    spawn();
    until("g.state == 'Ordering'");
    std::string patient = str("g.customers[1].name");
    game.engine().records.clear();
    // No frame time is given, so 150 ms is used: two cycles of eight frames last 2 * 8 * 150 =
    // 2400 ms.
    run("bed:playCustomersAnimation('swallow', 2)");
    EXPECT_EQ(of("anim"), (Strings{patient + " swallow"}));
    EXPECT_EQ(num("g.customers[1].cyclesLeft"), 2);
    EXPECT_EQ(num("g.customers[1].currentFrameTime"), 150);
    game.advance(2400, 10);  // two cycles of eight frames, then the default comes back
    ASSERT_EQ(of("anim").size(), 2u);
    EXPECT_NE(of("anim").back(), patient + " swallow");
    run("bed:playCustomersAnimation('wince', -1, 80, 'Ping pong')");
    EXPECT_EQ(of("anim").back(), patient + " wince ping pong");
    EXPECT_EQ(num("g.customers[1].currentFrameTime"), 80);
    EXPECT_EQ(num("g.customers[1].cyclesLeft"), -1);  // endless
    // Without patients at the station nothing plays.
    run("g:leave()");
    until("bed.group == nil");
    game.engine().records.clear();
    run("bed:playCustomersAnimation('sigh', 1)");
    EXPECT_TRUE(of("anim").empty());
}

// The second call has no worker left to release and adds no line.
TEST_F(GestureWard, TheWorkerIsReleasedOnce) {
    treat();
    run("bed:removeWaitHeroTask(); bed:removeWaitHeroTask()");
    EXPECT_EQ(of("station"), (Strings{"bed1 keeps merevinn", "bed1 releases merevinn"}));
    game.clickOn("meds");
    until("hero.x == 200");  // free to go
}

// The 2000 ms before the next gesture outlast the 1500 of the completion. At 1500 tap and the
// count are both 0 while the table still reads 1, 1; ending the treatment there would skip tap2,
// which is armed at 2000.
TEST_F(GestureWard, AShowTimeLongerThanTheCompletionArmsTheNextAfterwards) {
    run("tap.completeShowTime = 2000");
    treat();
    until("tap.actualState == 11");
    taps("bed1-tap", 3);
    game.advance(1500, 10);
    EXPECT_EQ(snapshot(), "0 {1, 1} 0 0 Eating");  // no end test over a sequential link
    game.advance(500, 10);
    EXPECT_EQ(snapshot(), "1 {0, 1} 0 1 Eating");
    until("tap2.actualState == 11");
    taps("bed1-tap2", 1);
    game.advance(1500, 10);
    EXPECT_EQ(snapshot(), "0 {0, 0} 0 0 Paying");
}
