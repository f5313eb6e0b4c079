#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The profile level: the protagonist stands at two sources; the shop groups are the level's data.
struct Profile : testsupport::FixtureLevel {
    void load(const std::string& before = "") {
        newGame();
        if (!before.empty()) run(before);
        loadLevel("script/levels/profile_fixture", {"pills", "tonic"});
        run("tray = level:getTray(hero)");
    }
    // How long a click on the source keeps the protagonist at work: the time until the product
    // is on her tray, to the tick (10 ms).
    int64_t workTime(const char* source) {
        double before = num("#tray.products");
        game().clickOn(source);
        for (int64_t t = 0; t < 5000; t += 10) {
            game().advance(10, 10);
            if (num("#tray.products") > before) return t;
        }
        return -1;
    }
};

}  // namespace

TEST_F(Profile, ANewProfileStartsAtTheFirstShiftWithNothingBought) {
    load();
    EXPECT_EQ(text("player.className"), "PimPlayer");
    for (const char* field : {"episode", "shift", "unlockedEpisode", "unlockedShift"})
        EXPECT_EQ(num(std::string("player.") + field), 1) << field;
    EXPECT_FALSE(eval("player.skipAllStory").truthy());
    EXPECT_EQ(num("player.metaDifficultyFrac"), 0.5);
    EXPECT_FALSE(eval("player:hasUpgrade('shop_room1_entertainer')").truthy());
    EXPECT_EQ(text("player:getUpgradeSelection('room1_curtains')"), "");
    EXPECT_FALSE(eval("player:hasMemorableMoment('lovemoment1')").truthy());

    run(R"(player:addUpgrade("shop_room1_entertainer")
           player:addUpgrade("shop_room1_entertainer")
           player:setUpgradeSelection("room1_curtains", "blue")
           player:addMemorableMoment("lovemoment1")
           player:foundMouse() player:foundMouse())");
    EXPECT_TRUE(eval("player:hasUpgrade('shop_room1_entertainer')").truthy());
    EXPECT_EQ(num("#player.boughtUpgrades"), 1);  // bought once
    EXPECT_EQ(text("player:getUpgradeSelection('room1_curtains')"), "blue");
    EXPECT_TRUE(eval("player:hasMemorableMoment('lovemoment1')").truthy());
    EXPECT_EQ(num("player.miceFound"), 2);
    EXPECT_EQ(of("player"), (Strings{"upgrade shop_room1_entertainer", "moment lovemoment1",
                                     "mouse found 1", "mouse found 2"}));
}

TEST_F(Profile, BoughtUpgradesChangeWorkTimesThroughTheValueLookup) {
    struct Case {
        const char* bought;
        int64_t pills, tonic;  // ms of work at each source
    };
    const Case cases[] = {
        {"", 400, 800},  // the tonic's product group sets its work time
        {"'shop_room1_quickhands'", 200, 400},
        // Replaced for the two sources named, then halved for the protagonist.
        {"'shop_room1_steadypills', 'shop_room1_quickhands'", 500, 500},
        // A value without an object is the level's own: the sources keep theirs.
        {"'shop_room1_cleanduration'", 400, 800},
        // A group given whole counts like one of the shop data.
        {"{ upgradeGroup = 'shop_room1_tonicrush', valueMultipliers = { { object = 'tonic', "
         "id = 'workDuration', value = 0.25 } } }",
         400, 200},
    };
    for (const Case& c : cases) {
        load(std::string("for _, g in ipairs({") + c.bought + "}) do player:addUpgrade(g) end");
        EXPECT_NEAR(static_cast<double>(workTime("pills")), static_cast<double>(c.pills), 20)
            << c.bought;
        EXPECT_NEAR(static_cast<double>(workTime("tonic")), static_cast<double>(c.tonic), 20)
            << c.bought;
    }
}

TEST_F(Profile, ProductEffectsFollowThePlayersEpisode) {
    struct Case {
        const char* episode;
        const char* workDuration;
        int64_t work;
    };
    const Case cases[] = {{"1", "800", 800}, {"2", "100", 100}, {"3", "400", 400}};
    for (const Case& c : cases) {
        load(std::string("player.episode = ") + c.episode);
        EXPECT_EQ(text("tonic.workDuration"), c.workDuration) << c.episode;
        EXPECT_NEAR(static_cast<double>(workTime("tonic")), static_cast<double>(c.work), 20)
            << c.episode;
    }
}
