/*
 * Plays whole visits at a ward's special tables: a bed, a pond, a rowing boat, a piano, a
 * painter's easel and a roulette seat. A visit spawns a group, waits until it orders, brings it
 * the remedy and then follows the station's own phase until the patient pays or leaves. Groups and
 * stations are script globals, and progress is read from their fields and from the engine's
 * records. Tests clear those records just before the phase they look at, because saw searches
 * everything recorded since the last clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The ward of interactive tables, played by clicks: the protagonist fetches the remedy (or the
// rope) and brings it to the station.
struct TableStations : testsupport::WardLevel {
    TableStations() : WardLevel(7) {}

    void SetUp() override {
        loadWard("script/levels/table_stations");
        game.engine().records.clear();
    }
    // A group of `size` at the place, known as `var`.
    void spawn(const std::string& place, const std::string& extra = "", const char* var = "g",
               int size = 1) {
        // Two patients are spawned for a size of 2 and one for any other value.
        std::string customers = size == 2 ? "'patient_1', 'patient_1'" : "'patient_1'";
        // `var` becomes a script global, so several groups can be followed side by side. `extra`
        // is added as further fields of the same table, as in "startMood = 2".
        run(std::string(var) + " = level:spawnCustomerGroup({ place = '" + place +
            "', customers = { " + customers +
            " }, thinkingDuration = 100, payingDuration = 200, leavingDuration = 300, "
            "heartDuration = 600000" +
            (extra.empty() ? "" : ", " + extra) + " })");
    }
    void until(const std::string& expr, int64_t limit = 20000) {
        // Steps of 10 ms keep the moment at which a condition is noticed within one step of when
        // it came true. The tests that measure durations afterwards rely on that.
        for (int64_t t = 0; t < limit && !eval(expr).truthy(); t += 10)
            game.advance(10, 10);
        ASSERT_TRUE(eval(expr).truthy()) << expr;
    }
    // The protagonist fetches from the source and brings it to the station.
    void bring(const char* source, const char* station) {
        // The tray has to be empty beforehand, because the first wait looks for exactly one
        // product. The second wait ends in the step that delivers it, so callers can read the
        // group's new state directly afterwards.
        game.clickOn(source);
        until("#level:getTray(hero).products == 1");
        game.clickOn(station);
        until("#level:getTray(hero).products == 0");
    }
    // Needs the full text of a record, but says nothing about how often or in which order it
    // occurred.
    bool saw(const char* kind, const std::string& text) {
        Strings all = of(kind);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    int64_t now() { return game.engine().now; }
};

}  // namespace

// ---- the bed ----

TEST_F(TableStations, ABedFoldsWhileEmptyAndAOneFrameBedNeverSwitches) {
    // The bed shows frame 1 while nobody uses it and frame 0 once a patient is there. The cot
    // stays at 0 throughout.
    EXPECT_EQ(num("level:getObject('bed').frame"), 1);
    EXPECT_EQ(num("level:getObject('cot').frame"), 0);
    EXPECT_EQ(str("level:getObject('bed').fakeCustomer.name"), "sleeper");
    EXPECT_TRUE(eval("level:getObject('cot').fakeCustomer").isNil());
    EXPECT_EQ(str("level:getObject('bed').dirtyBusyImage"), "exclamation");
    EXPECT_FALSE(eval("level:getObject('bed').maySwitchFromDirtyTable").truthy());
    spawn("bed");
    until("g.state == 'Thinking'");
    EXPECT_EQ(num("level:getObject('bed').frame"), 0);
    spawn("cot", "", "h");
    until("h.state == 'Thinking'");
    EXPECT_EQ(num("level:getObject('cot').frame"), 0);
    run("g:leave(); h:leave()");
    // No time has passed since the group left, so the bed must fold as part of the leaving and not
    // on a later tick.
    EXPECT_EQ(num("level:getObject('bed').frame"), 1);
    EXPECT_EQ(num("level:getObject('cot').frame"), 0);
}

TEST_F(TableStations, CleaningABedSendsItsPatientOnToOrderOrToPayAndLeave) {
    // `ask` is the option given to the group, `asking` the state in which it waits, and `after`
    // the state it enters once the bed is cleaned.
    struct Case {
        const char* ask;
        const char* asking;
        const char* after;
    };
    for (Case c : {Case{"askCleanToOrder = true", "AskCleanToOrder", "Thinking"},
                   Case{"askCleanToPay = true", "AskCleanToPay", "Leaving"}}) {
        SCOPED_TRACE(c.asking);
        spawn("bed", c.ask);
        // A patient who asks for cleaning before paying has to be treated first. The other one
        // asks before it has ordered anything.
        if (std::string(c.asking) == "AskCleanToPay") {
            until("g.state == 'Ordering'");
            bring("remedy", "bed");
        }
        until(std::string("g.state == '") + c.asking + "'");
        // Far longer than the 100 ms of thinking and 200 ms of paying, so no ordinary timer can be
        // what moves the group on.
        game.advance(5000, 10);
        EXPECT_EQ(str("g.state"), c.asking);  // it waits to be cleaned
        game.engine().records.clear();
        game.clickOn("bed");
        until(std::string("g.state ~= '") + c.asking + "'");
        EXPECT_EQ(str("g.state"), c.after);
        EXPECT_TRUE(saw("look", str("g.name") + " cleaning"));
        if (std::string(c.after) == "Leaving") {
            EXPECT_GT(num("g.paid"), 0);
            EXPECT_TRUE(eval("level:getObject('bed').group").isNil());
        } else {
            until("g.state == 'Ordering'");
            run("g:leave()");
        }
        // The bed is reused by the next row. The cleaning has to finish first; then the plate is
        // set to empty by hand, whatever it was left at.
        until("level:getObject('bed').plateState ~= 'busy'");
        run("level:getObject('bed').plateState = 'empty'");
        until("g.state == 'Gone'");
    }
}

TEST_F(TableStations, WorkOnABedWhosePatientAsksNothingOnlyDelivers) {
    spawn("bed");
    until("g.state == 'Ordering'");
    bring("remedy", "bed");
    EXPECT_EQ(str("g.state"), "Eating");
    // The counterpart to the cleaning cases: the same bed and remedy, but no cleaning look and no
    // payment at this point.
    EXPECT_TRUE(of("look").empty());
    EXPECT_TRUE(eval("g.paid").isNil());
}

// ---- the fish pond ----

TEST_F(TableStations, TheFishPaysFiveSecondsAfterDeliveryAndIsOnlySeenWhileSeated) {
    spawn("pond");
    // Two steps in, the group is still walking, and the fish must not be seen on its way.
    game.advance(20, 10);
    EXPECT_EQ(str("g.state"), "WalkingToTable");
    EXPECT_FALSE(eval("g.customers[1].visible").truthy());
    until("g.state == 'Thinking'");
    EXPECT_TRUE(eval("g.customers[1].visible").truthy());
    EXPECT_TRUE(eval("g.hideThinkingBubble").truthy());
    EXPECT_TRUE(of("bubble").empty());
    // The spot is one of the pond's chairs.
    double x = num("g.customers[1].x"), y = num("g.customers[1].y");
    EXPECT_TRUE((x == 700 && y == 400) || (x == 780 && y == 420) || (x == 860 && y == 390));
    until("g.state == 'Ordering'");
    bring("remedy", "pond");
    // Taken directly after the tray emptied, so it lies at most one step after the delivery.
    int64_t delivered = now();
    ASSERT_EQ(str("g.state"), "Eating");
    EXPECT_FALSE(eval("level:getObject('pond').canBeClicked").truthy());
    game.clickOn("pond");  // ignored while it eats
    // The ignored click has queued no task for the protagonist.
    EXPECT_EQ(num("hero.pendingWorkTaskWithCount"), 0);
    EXPECT_FALSE(eval("g.customers[1].selected").truthy());
    until("g.state == 'Leaving'");
    // The tolerance is two steps of 10 ms: the delivery and the departure may each be noticed one
    // step late.
    EXPECT_NEAR(static_cast<double>(now() - delivered), 5000, 20);
    EXPECT_GT(num("g.paid"), 100);  // the meal and the pond's 100
    EXPECT_FALSE(eval("g.customers[1].visible").truthy());
    EXPECT_TRUE(eval("level:getObject('pond').canBeClicked").truthy());
}

TEST_F(TableStations, OnlyTheProtagonistWorksAtAPondWithoutACleaner) {
    run("pond = level:getObject('pond')");
    for (const char* plate : {"empty", "dirty", "occupied"}) {
        run(std::string("pond.plateState = '") + plate + "'");
        EXPECT_EQ(eval("pond:getWorkCharacter()"), eval("hero")) << plate;
    }
}

// ---- the fishing boat ----

TEST_F(TableStations, TheBoatOrdersARopeThenRowsOutAndBackWithItsPatients) {
    run("boat = level:getObject('boat'); c1 = boat:getChair(1); c2 = boat:getChair(2)");
    EXPECT_EQ(str("c1.name"), "boat_chair1");
    // The offset is the boat's position minus the chair's: with the boat at 1000 this chair is at
    // 960, and at the far end, 2500, it is at 2460.
    EXPECT_EQ(num("c1.boatSeatOffset.x"), 40);
    spawn("boat", "", "g", 2);
    until("g.state == 'Ordering'");
    bring("remedy", "boat");
    ASSERT_EQ(str("g.state"), "AskForRope");
    // animationState follows the trip: 1 while the boat waits for its rope, 2 while it is rowed,
    // and 0 when it is home again.
    EXPECT_EQ(num("boat.animationState"), 1);
    EXPECT_TRUE(saw("order", str("g.name") + " #rope"));
    game.advance(3000, 10);
    EXPECT_EQ(str("g.state"), "AskForRope");  // it waits for the rope
    game.engine().records.clear();
    bring("ropes", "boat");
    // The group stays in this state for the whole trip, and leaving it is how the test recognises
    // that the trip is over.
    ASSERT_EQ(str("g.state"), "None");
    EXPECT_EQ(num("boat.animationState"), 2);
    EXPECT_FALSE(eval("boat.clickable").truthy());
    EXPECT_FALSE(eval("level:getObject('ropeCoil').visible").truthy());
    std::string p1 = str("c1:getOccupant(0).name"), p2 = str("c2:getOccupant(0).name");
    // The rowing table: the first rower leads at the engine's pace, the others row reversed.
    EXPECT_TRUE(saw("anim", p1 + " row"));
    EXPECT_TRUE(saw("anim", p2 + " row reversed"));
    // On the way out the second rower has the fixed frame time. After the turn the same 150 is
    // checked on the first.
    EXPECT_EQ(num("c2:getOccupant(0).currentFrameTime"), 150);
    EXPECT_FALSE(eval("c1:getOccupant(0).shadowVisible").truthy());
    EXPECT_FALSE(eval("c1:getOccupant(0).roundPos").truthy());

    // Halfway out, so the boat must be strictly between its berth at 1000 and the far end at 2500.
    game.advance(2000, 10);
    EXPECT_GT(num("boat.x"), 1000);
    EXPECT_LT(num("boat.x"), 2500);
    // The patients sit on their chairs as the boat moves.
    EXPECT_EQ(num("c1:getOccupant(0).x"), num("c1.x"));
    EXPECT_EQ(num("c1.x"), num("boat.x") - 40);
    game.advance(2100, 10);  // out: capped at the far end
    EXPECT_EQ(num("boat.x"), 2500);
    EXPECT_EQ(num("c1.x"), 2460);
    EXPECT_EQ(num("c2.x"), 2540);
    EXPECT_EQ(num("c2:getOccupant(0).x"), 2540);
    game.engine().records.clear();
    game.advance(2000, 10);  // outside, then they turn for home
    EXPECT_TRUE(saw("anim", p1 + " row flipped"));
    EXPECT_TRUE(saw("anim", p2 + " row reversed flipped"));
    EXPECT_EQ(num("c1:getOccupant(0).currentFrameTime"), 150);
    EXPECT_EQ(str("g.state"), "None");
    game.advance(4000, 10);
    EXPECT_EQ(num("boat.x"), 1000);
    EXPECT_EQ(num("c1.x"), 960);
    EXPECT_EQ(num("c1:getOccupant(0).x"), 960);
    EXPECT_NE(str("g.state"), "None");  // the trip ended the eating phase
    EXPECT_EQ(num("boat.animationState"), 0);
    // The boat's clickability and the rope coil are checked a little after the arrival, once
    // further ticks have run.
    game.advance(100, 10);
    EXPECT_TRUE(eval("boat.clickable").truthy());
    EXPECT_TRUE(eval("level:getObject('ropeCoil').visible").truthy());
}

TEST_F(TableStations, TheBoatItsRailAndItsChairsBobInStep) {
    run("boat = level:getObject('boat'); rail = level:getObject('boatRail') "
        "c1 = boat:getChair(1)");
    EXPECT_EQ(num("rail.offsetY"), -20);
    game.advance(2000, 10);  // a quarter wave: the crest
    EXPECT_NEAR(num("boat.y"), 815, 0.01);
    EXPECT_NEAR(num("rail.y"), num("boat.y") - 20, 0.01);
    EXPECT_NEAR(num("c1.y"), 815, 0.01);
    // 6000 ms in all is three quarters of a wave of 8000 ms, the trough: 800 - 15 = 785, where the
    // crest was 800 + 15. At 4000 ms the boat would pass its middle height and show nothing.
    game.advance(4000, 10);
    EXPECT_NEAR(num("boat.y"), 785, 0.01);
    EXPECT_NEAR(num("c1.y"), 785, 0.01);
}

// ---- the instrument ----

TEST_F(TableStations, TheMusicCheersOnlyTheOtherSeatedPatients) {
    spawn("seat", "startMood = 2", "a");
    spawn("seat", "startMood = 2", "b");
    until("a.state == 'Ordering' and b.state == 'Ordering'");
    // The musician comes last, when both listeners are already seated and waiting.
    spawn("music", "startMood = 2", "m");
    until("m.state == 'Ordering'");
    bring("remedy", "piano");
    ASSERT_EQ(str("m.state"), "Eating");
    // The checks at 9900 and 10100 ms enclose the moment the cheer is due, ten seconds after the
    // delivery.
    game.advance(9900, 10);
    EXPECT_EQ(num("a.mood"), 2);
    game.engine().records.clear();
    game.advance(200, 10);
    EXPECT_EQ(num("a.mood"), 3);
    EXPECT_EQ(num("b.mood"), 3);
    EXPECT_EQ(num("m.mood"), 2);
    EXPECT_EQ(of("heart"), (Strings{str("a.name") + " 3", str("b.name") + " 3"}));
    EXPECT_TRUE(saw("anim", str("m.customers[1].name") + " bow"));
    EXPECT_EQ(str("m.state"), "Eating");
    // The bow is played while the group still counts as eating. The limit of 1100 ms, in place of
    // the usual 20 seconds, makes sure that it ends soon afterwards.
    until("m.state == 'Leaving' or m.state == 'Gone'", 1100);
}

// ---- the painting ----

TEST_F(TableStations, TheEaselPaintsTheFirstPartOfACompoundRemedy) {
    run("easel = level:getObject('easel'); picture = easel.drawSprite");
    EXPECT_FALSE(eval("picture.visible").truthy());
    EXPECT_EQ(str("picture.defaultSection"), "paintings");
    EXPECT_EQ(num("picture.x"), 1500);
    spawn("paint");
    until("g.state == 'Thinking'");
    EXPECT_TRUE(saw("anim", "painter think"));
    EXPECT_TRUE(saw("anim", str("g.customers[1].name") + " pose"));
    until("g.state == 'Ordering'");
    game.advance(20, 10);
    EXPECT_TRUE(saw("anim", "painter order"));
    bring("remedy", "easel");
    EXPECT_EQ(num("g.stateTimer.duration"), 9000);
    EXPECT_EQ(str("easel.productName"), "s1-6");
    EXPECT_TRUE(saw("anim", "painter paint"));
    // The picture is due 8000 ms into the 9000 ms of eating, between the checks at 7900 and 8100
    // ms, which leaves about a second to show it.
    game.advance(7900, 10);
    EXPECT_FALSE(eval("picture.visible").truthy());
    game.advance(200, 10);
    EXPECT_TRUE(eval("picture.visible").truthy());
    EXPECT_EQ(str("picture.baseAnimation"), "painting_meadow");
    EXPECT_EQ(num("picture.floor"), 71);  // over the painter: 1020 - (1000 - 50) + 1
    // About 900 ms of the eating time are left, so 1200 ms are enough.
    until("g.state ~= 'Eating'", 1200);
    EXPECT_TRUE(eval("g.paid").isNumber());
    // The picture is cleared on a tick after the state has changed, not together with it.
    game.advance(20, 10);
    EXPECT_FALSE(eval("picture.visible").truthy());
}

// ---- the roulette ----

TEST_F(TableStations, TheWheelTurnsSlowsToRestAndItsPatientPays) {
    run("wheel = level:getObject('wheel')");
    game.advance(1000, 10);
    EXPECT_NEAR(num("wheel.rotation"), 90, 1e-6);
    game.clickOn("wheel");  // slowing, with nobody seated
    EXPECT_EQ(str("wheel.state"), "slowing");
    EXPECT_EQ(num("hero.pendingWorkTaskWithCount"), 0);
    // Falling evenly from 90 degrees a second to 0 gives an average of 45, so two seconds add 90
    // degrees to the 90 already turned.
    game.advance(2000, 10);  // 90 degrees a second falling to rest over two seconds
    EXPECT_EQ(str("wheel.state"), "stopped");
    EXPECT_NEAR(num("wheel.rotation"), 180, 1e-6);
    spawn("wish");
    until("g.state == 'Ordering'");
    bring("remedy", "wishSeat");
    EXPECT_EQ(str("g.state"), "Wishing");
    EXPECT_EQ(str("wheel.state"), "rotating");
    // Half a minute without a click: the wish has no time limit, and the patient waits until the
    // wheel is stopped.
    game.advance(30000, 100);
    EXPECT_EQ(str("g.state"), "Wishing");
    game.clickOn("wheel");
    // The slowing takes 2000 ms. At 1900 ms the patient must still wait, and at 2100 ms the wheel
    // stands still and the visit is over.
    game.advance(1900, 10);
    EXPECT_EQ(str("g.state"), "Wishing");
    game.advance(200, 10);
    EXPECT_EQ(str("wheel.state"), "stopped");
    EXPECT_NE(str("g.state"), "Wishing");
    EXPECT_TRUE(eval("g.paid").isNumber());
}

// ---- edges ----

TEST_F(TableStations, StationsAskForTheirHintsFromTheHintSystem) {
    spawn("pond");
    until("g.state == 'Thinking'");
    EXPECT_TRUE(saw("hint", "show fishArrived on pond"));
    spawn("paint", "", "p");
    until("p.state == 'Ordering'");
    game.advance(20, 10);
    EXPECT_TRUE(saw("hint", "show customerArrived on easel"));
    EXPECT_TRUE(saw("hint", "show orderProduct on easel"));
    // A class that offers no hint is not asked.
    game.engine().records.clear();
    // The first group has to leave so that the pond is free for the next. The hint is switched off
    // on the class, which reaches the pond already standing in the level.
    run("getClass('FishPond').showHint = false; g:leave(); h = nil");
    spawn("pond", "", "h");
    until("h.state == 'Thinking'");
    EXPECT_TRUE(of("hint").empty());
}

TEST_F(TableStations, TheInstrumentsWaitIsSpelledInLowerCase) {
    struct Case {
        const char* key;
        double wait;
    };
    // The level data must use the lower-case key. The row with waitDuration ends up with the same
    // 1000 as the row that gives no key at all.
    for (Case c :
         {Case{"waitduration = 300", 300}, Case{"waitDuration = 300", 1000}, Case{"", 1000}}) {
        SCOPED_TRACE(c.key);
        run(std::string("d = { class = 'InstrumentStation', name = 'harp', place = 'none', ") +
            c.key + " } harp = level:add(d)");
        EXPECT_EQ(num("harp.waitDuration"), c.wait);
        EXPECT_EQ(eval("level.tables[#level.tables]"), eval("harp"));
        // Takes the harp off its parent and out of the table list. Removing without an index drops
        // the last entry, which the line above has just shown to be the harp, so the next row
        // starts with the old list.
        run("harp:removeFromParent(); table.remove(level.tables)");
    }
}

TEST_F(TableStations, TheMusicSkipsTablesWithoutASeatedGroupAndCountsTwoPlayersTwice) {
    spawn("seat", "startMood = 2", "a");
    until("a.state == 'Ordering'");
    // One seat taken, the other free, as every other table of the ward.
    EXPECT_NE(eval("level:getObject('seat1').group"), eval("level:getObject('seat2').group"));
    game.engine().records.clear();
    // Two musicians in turn, each playing to the end of the music.
    for (const char* m : {"m1", "m2"}) {
        SCOPED_TRACE(m);
        spawn("music", "startMood = 2", m);
        until(std::string(m) + ".state == 'Ordering'");
        bring("remedy", "piano");
        until(std::string(m) + ".state == 'Leaving' or " + m + ".state == 'Gone'");
        // The piano has to be cleared before the second musician can be seated.
        game.clickOn("piano");  // cleared for the next one
        until("level:getObject('piano').plateState == 'empty'");
    }
    // One step for each musician, from 2 to 3 to 4. The records below name this one group alone,
    // so the free tables gave no hearts.
    EXPECT_EQ(num("a.mood"), 4);
    EXPECT_EQ(of("heart"), (Strings{str("a.name") + " 3", str("a.name") + " 4"}));
}

TEST_F(TableStations, AFurtherStartDuringTheTripChangesNothing) {
    spawn("boat", "", "g", 2);
    until("g.state == 'Ordering'");
    bring("remedy", "boat");
    bring("ropes", "boat");
    ASSERT_EQ(str("g.state"), "None");
    game.advance(1000, 10);
    // Nothing in the ward starts the rowers eating again while they are out: their order is
    // complete, so the protagonist with a rope and a remedy on her tray is not taken on, and a
    // further boat patient finds the boat taken.
    game.clickOn("ropes");
    until("#level:getTray(hero).products == 1");
    game.clickOn("remedy");
    until("#level:getTray(hero).products == 2");
    spawn("boat", "", "h", 2);
    game.clickOn("boat");  // not clickable while out
    EXPECT_EQ(num("hero.pendingWorkTaskWithCount"), 0);
    game.advance(1000, 10);
    EXPECT_EQ(num("level:getObject('boat').animationState"), 2);
    EXPECT_EQ(str("g.state"), "None");
    EXPECT_EQ(str("h.state"), "Lookout");  // waiting for the boat
    // Both products are still on the tray, so the rowing group has accepted neither of them.
    EXPECT_EQ(num("#level:getTray(hero).products"), 2);
}

TEST_F(TableStations, AStartingPatientSetsTheWheelTurningAgain) {
    run("wheel = level:getObject('wheel')");
    EXPECT_EQ(eval("wheel.rouletteStation"), eval("level:getObject('wishSeat')"));
    game.clickOn("wheel");
    // A quarter of the way into the two seconds of slowing, so the wheel is still moving when the
    // patient is spawned.
    game.advance(500, 10);
    ASSERT_EQ(str("wheel.state"), "slowing");
    spawn("wish");
    until("g.state == 'Ordering'");
    bring("remedy", "wishSeat");
    EXPECT_EQ(str("wheel.state"), "rotating");
    double before = num("wheel.rotation");
    game.advance(1000, 10);
    // Adding 360 before taking the remainder covers a wheel that passes the full turn: from 300 to
    // 30 is -270, and -270 + 360 = 90.
    EXPECT_NEAR(std::fmod(num("wheel.rotation") - before + 360, 360), 90, 1e-6);
}

TEST_F(TableStations, ThePictureGoesWhenThePatientLeavesDuringTheShow) {
    run("easel = level:getObject('easel'); picture = easel.drawSprite");
    spawn("paint");
    until("g.state == 'Ordering'");
    bring("remedy", "easel");
    // 100 ms after the picture is due and 900 ms before the eating would end by itself, so the
    // patient leaves in the middle of the show.
    game.advance(8100, 10);
    ASSERT_TRUE(eval("picture.visible").truthy());
    run("g:leave()");
    game.advance(20, 10);  // the show ends on the next tick
    EXPECT_FALSE(eval("picture.visible").truthy());
    EXPECT_EQ(num("easel.animationState"), 0);
    EXPECT_TRUE(saw("anim", "painter idle"));
}
