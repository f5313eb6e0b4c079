/*
 * Plays a ward's shift to its end and counts the patients spawned at the counter, to check that
 * the purchased upgrade brings exactly one more patient 3000 ms later. The playing tests load the
 * ward, move the clock with playToTheEnd and read the recorded spawns; the last one only reads the
 * fields of a card.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoomObjectsWard.h"

using Strings = std::vector<std::string>;

namespace {

struct ExtraPatient : testsupport::RoomObjectsWard {
    // Plays the shift to its end; answers the clock at the level's end.
    int64_t playToTheEnd() {
        // Waits up to 30000 ms for the first shift record, then on until the level reports its
        // shift finished. The 100 ms steps matter to the timing test, which counts on from that
        // frame.
        for (int64_t t = 0; t < 30000 && of("shift").empty(); t += 100)
            game().advance(100, 100);
        while (!eval("level.hasShiftFinished").truthy())
            game().advance(100, 100);
        return game().now();
    }
    size_t spawns() {
        size_t n = 0;
        for (const std::string& s : of("spawn"))
            n += s.find("place=counter") != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(ExtraPatient, TheShopsExtraPatientComesThreeSecondsAfterTheEnd) {
    loadWard("player:addUpgrade('shop_room2_extracustomer')");
    EXPECT_TRUE(eval("levelDesc.values.extraCustomer").truthy());
    playToTheEnd();
    // The frame in which the level ends brings the first 100 ms of the 3000.
    EXPECT_EQ(spawns(), 0u);
    // With the first 100 this makes 2900 ms, one step short.
    game().advance(2800, 100);
    EXPECT_EQ(spawns(), 0u);
    game().advance(100, 100);
    ASSERT_EQ(spawns(), 1u);
    for (const std::string& s : of("spawn")) {
        if (s.find("place=counter") == std::string::npos) continue;
        EXPECT_NE(s.find("size=1 traits=normal_snu genders=male"), std::string::npos) << s;
    }
    game().advance(10000, 100);
    EXPECT_EQ(spawns(), 1u);  // one level end, one patient
}

TEST_F(ExtraPatient, WithoutThePurchaseTheEndChangesNothing) {
    // An unrelated upgrade must have no more effect than none.
    for (const char* before : {"", "player:addUpgrade('shop_room1_mouseshowtime')"}) {
        SCOPED_TRACE(before);
        loadWard(before);
        playToTheEnd();
        game().advance(5000, 100);
        EXPECT_EQ(spawns(), 0u);
        EXPECT_FALSE(eval("level:getObject('ExtraCustomerUpgrade').spawnReady").truthy());
    }
}

TEST_F(ExtraPatient, ALevelWithoutTheCarrierEndsAsUsual) {
    loadWard("player:addUpgrade('shop_room2_extracustomer')");
    // The upgrade is bought, so only the removed object can explain the empty counter.
    run("level:getObject('ExtraCustomerUpgrade'):remove()");
    playToTheEnd();
    game().advance(5000, 100);
    EXPECT_EQ(spawns(), 0u);
}

TEST_F(ExtraPatient, TheUnlockableCardKeepsItsRoomsAndDays) {
    loadWard();
    run("card = level:getObject('unlock_tamsel')");
    EXPECT_EQ(text("card.characterId"), "tamsel");
    EXPECT_EQ(num("card.visibleAfterRoom"), 2);
    EXPECT_EQ(num("card.visibleAfterDay"), 3);
    EXPECT_EQ(num("card.buyableAfterRoom"), 0);
    EXPECT_EQ(num("card.buyableAfterDay"), 0);
}
