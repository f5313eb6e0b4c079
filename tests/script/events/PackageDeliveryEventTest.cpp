// The package delivery event in the ward's post room: the postman brings a parcel to the desk and
// waits; a click sends the doctor to take it to the shelves. Each package taken counts when she
// has picked it up, and the last one wins once she has put it down; a package left waiting goes
// back with the postman, and the next delivery brings the same kind again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kTick = 50;

struct PackageWard : testsupport::FixtureLevel {
    void SetUp() override { load(); }
    void load(const std::string& settings = "") {
        newGame();
        run("packageSettings = { " + settings + " }");
        loadLevel("script/levels/package_ward", {"postman", "porter", "merevinn"});
    }
    void play(int ms) { game().advance(ms, kTick); }
    std::string state() { return text("event.eventState"); }
    bool playUntil(const char* s, int ms = 30000) {
        for (int t = 0; t < ms && state() != s; t += kTick)
            play(kTick);
        return state() == s;
    }
    // Waits for the next package on offer and clicks whoever brings it.
    void takeNext() {
        ASSERT_TRUE(playUntil("waitingForPickup"));
        game().clickOn(text("event:getDeliveryCharacter().name"));
        ASSERT_EQ(state(), "deliveryClicked");
    }
    // The package icons shown so far, by courier.
    Strings offers() {
        Strings out;
        for (const std::string& o : of("overhead"))
            if (o.find(" off") == std::string::npos) out.push_back(o);
        return out;
    }
    double frame(const char* shelf) {
        return num(std::string("level:getObject('") + shelf + "').frame");
    }
};

TEST_F(PackageWard, APackageCountsWhenPickedUpAndTheLastWinsOncePutDown) {
    EXPECT_EQ(num("level.challengeManager.goal"), 3);
    run("event.onDeliveryWorkStart = function(self, courier) "
        "note(courier.name, merevinn.x, merevinn.y, merevinn.direction, self.itemsDone) end");
    const char* shelves[] = {"shelf_top", "shelf_middle", "shelf_bottom"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        takeNext();
        EXPECT_EQ(text("postman.clickable"), "false");
        EXPECT_EQ(text("postman.blinkLikeProduct"), "true");
        ASSERT_TRUE(playUntil("returningFromDelivery"));
        // At the pick-up place, facing the desk, she picks it up, and then it counts.
        ASSERT_EQ(log.size(), static_cast<size_t>(n));
        EXPECT_EQ(log.back(), "postman 1500 600 up " + std::to_string(n - 1));
        EXPECT_EQ(num("event.itemsDone"), n);
        EXPECT_NEAR(num("level.challengeManager.progress"), n / 3.0, 1e-9);
        EXPECT_EQ(text("postman.blinkLikeProduct"), "false");
        EXPECT_EQ(frame(shelves[n - 1]), 0);
        EXPECT_EQ(text("event.won"), "false");
        play(1300);  // 600 px to the shelves at 700 px/s
        EXPECT_EQ(num("merevinn.x"), 900);
        EXPECT_EQ(frame(shelves[n - 1]), 1);
        EXPECT_EQ(text("event.won"), "false");  // she waits 500 ms after putting it down
        play(500);
        EXPECT_EQ(text("event.won"), n == 3 ? "true" : "false");
    }
    EXPECT_EQ(of("score"), (Strings{"floater generic +50 = 50", "floater generic +50 = 100",
                                    "floater generic +50 = 150"}));
    EXPECT_EQ(offers(), (Strings{"postman parcel:gamescene", "postman flowers:gamescene",
                                 "postman letters:gamescene"}));
    play(5000);
    EXPECT_EQ(state(), "allDeliveriesAccepted");
    EXPECT_EQ(num("postman.x"), 2200);
}

TEST_F(PackageWard, AMissedPackageComesAgainAsTheSameKindUnlessKindsFollowTheDeliveries) {
    struct Case {
        const char* settings;
        Strings offered;
    };
    for (const Case& c : {Case{"", {"postman parcel:gamescene", "postman parcel:gamescene"}},
                          Case{"matchOfferedPackagesToProgress = false",
                               {"postman parcel:gamescene", "postman flowers:gamescene"}}}) {
        SCOPED_TRACE(c.settings);
        load(c.settings);
        ASSERT_TRUE(playUntil("waitingForPickup"));
        play(4000 - 2 * kTick);  // counted from the frame the icon shows
        EXPECT_EQ(state(), "waitingForPickup");
        play(kTick);
        EXPECT_EQ(state(), "returningFromDelivery");
        EXPECT_EQ(text("postman.clickable"), "false");
        EXPECT_EQ(num("event.numDeliveriesLeft"), 2);
        ASSERT_TRUE(playUntil("waitingForPickup"));
        EXPECT_EQ(offers(), c.offered);
        EXPECT_EQ(num("event.itemsDone"), 0);
    }
}

TEST_F(PackageWard, TwoCouriersTakeTurnsWhetherThePackageWasTakenOrNot) {
    load("deliveryCharacter = { 'postman', 'porter' }");
    ASSERT_TRUE(playUntil("waitingForPickup"));  // missed
    ASSERT_TRUE(playUntil("returningFromDelivery"));
    takeNext();
    takeNext();
    ASSERT_TRUE(playUntil("waitingForPickup"));
    EXPECT_EQ(offers(), (Strings{"postman parcel:gamescene", "porter parcel:gamescene",
                                 "postman flowers:gamescene", "porter letters:gamescene"}));
    EXPECT_EQ(text("porter.onClick == postman.onClick"), "true");
    EXPECT_EQ(num("porter.walkSpeed"), 600);
}

TEST_F(PackageWard, OneStorageObjectTakesEveryPackage) {
    load("storageObject = 'shelf_middle'");
    for (int n = 1; n <= 3; ++n) {
        takeNext();
        ASSERT_TRUE(playUntil("waitForNextDelivery") || state() == "allDeliveriesAccepted");
    }
    play(3000);
    EXPECT_EQ(frame("shelf_middle"), 3);
    EXPECT_EQ(frame("shelf_top"), 0);
    EXPECT_EQ(text("event.won"), "true");
}

TEST_F(PackageWard, WithoutAPickUpAnimationItCountsOnceSheHasTurned) {
    load(
        "deliveryTaskDuration = 0, deliveryTaskCycles = 0, storageObjects = false, "
        "storagePosition = { x = 300, y = 700 }");
    run("level.onEventStepDone = function(lvl, ev) "
        "note(merevinn.x, merevinn.direction, ev.itemsDone) end");
    game().dropRecords();
    takeNext();
    play(2100);  // 1400 px to the pick-up place at 700 px/s, and the turn
    EXPECT_EQ(log, Strings{"1500 up 1"});
    Strings anims = of("anim");
    EXPECT_EQ(std::count(anims.begin(), anims.end(), "merevinn work"), 0);
    play(2000);
    EXPECT_EQ(num("merevinn.x"), 300);
}

TEST_F(PackageWard, DeliveriesGoOnPastTheTotalUntilEnoughAreTaken) {
    load(
        "numDeliveriesNeeded = 4, numDeliveriesInTotal = 6, numDeliveryAppearances = 3, "
        "timeBeforeFirstDelivery = 0, autoStart = false");
    game().fireTrigger("startEvent");
    for (int i = 0; i < 5 && !eval("event.started").truthy(); ++i)
        play(kTick);
    // Started within the frame, and the frame's tick after the start already delivers.
    EXPECT_EQ(state(), "makingDelivery");
    for (int missed = 1; missed <= 7; ++missed) {
        ASSERT_TRUE(playUntil("waitingForPickup")) << missed;
        ASSERT_TRUE(playUntil("returningFromDelivery")) << missed;
    }
    EXPECT_EQ(num("event.numDeliveriesLeft"), -1);
    ASSERT_TRUE(playUntil("waitForNextDelivery"));
    takeNext();
    EXPECT_EQ(num("event.numDeliveriesRoundTripCounter"), 8);
}

TEST_F(PackageWard, TheShiftsEndBeforeTheLastPackageLosesTheEventOnce) {
    load("numDeliveriesNeeded = 10, numDeliveryAppearances = 3");
    run("level.values.shiftDuration = 20000");
    for (int t = 0; t < 40000; t += kTick) {
        if (state() == "waitingForPickup")
            game().clickOn(text("event:getDeliveryCharacter().name"));
        play(kTick);
    }
    EXPECT_EQ(text("event.completed"), "true");
    EXPECT_EQ(text("event.won"), "false");
    Strings ch = of("challenge");
    EXPECT_EQ(std::count(ch.begin(), ch.end(), "onEventFailed"), 1);
}

TEST_F(PackageWard, TooFewIconsForTheKindsIsAnError) {
    std::string error = testsupport::errorOf([&] {
        load("deliveryIcon = { 'parcel:gamescene', 'flowers:gamescene' }");
        play(2000);
    });
    EXPECT_NE(error.find("Not enough delivery icons: "), std::string::npos) << error;
}

}  // namespace
