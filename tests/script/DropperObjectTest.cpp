#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FixtureLevel.h"

using Strings = std::vector<std::string>;

namespace {

// The dropper ward, seeded: Tamsel wanders over three spots of two slots each.
struct Dropper : testsupport::FixtureLevel {
    void SetUp() override {
        newGame(platform::EngineOptions{.seed = 26});
        loadLevel("script/levels/dropper_ward", {"tamsel", "stray", "idler"});
    }
    // Advances in 16 ms ticks until the expression holds; false when it never did.
    bool until(const std::string& expr, int64_t limit = 60000) {
        for (int64_t t = 0; t < limit && !eval(expr).truthy(); t += 16)
            game().advance(16, 16);
        return eval(expr).truthy();
    }
    // The first drop, known as `drop` once it lies on the floor.
    void firstDrop() {
        ASSERT_TRUE(until("tamsel.numDropsInScene == 1"));
        run("for _, loc in ipairs(tamsel.locations) do "
            "  if #loc.currentDrops > 0 then drop = loc.currentDrops[1]; spot = loc end end");
    }
};

}  // namespace

TEST_F(Dropper, TheSlotsOfItsSpotsCapItsDropLimit) {
    EXPECT_EQ(num("tamsel.dropMaxNum"), 6);  // asked for 10, three spots of two
    EXPECT_EQ(num("stray.dropMaxNum"), -1);  // unlimited stays unlimited
    for (int i = 1; i <= 3; ++i) {
        std::string loc = "tamsel.locations[" + std::to_string(i) + "]";
        EXPECT_TRUE(eval(loc + ".isDroppable").truthy());
        EXPECT_EQ(num(loc + ".maxDropsInHere"), 2);
        EXPECT_EQ(num("#" + loc + ".currentDrops"), 0);
    }
    EXPECT_FALSE(eval("stray.locations[2].isDroppable").truthy());
    EXPECT_EQ(num("stray.locations[2].maxDropsInHere"), 0);
    double delay = num("tamsel.dropDelay");
    EXPECT_GE(delay, 8000);
    EXPECT_LE(delay, 12000);
    EXPECT_FALSE(eval("tamsel.drawOutline").truthy());
}

TEST_F(Dropper, AWalkNeverChoosesTheSpotItCameFrom) {
    run("tamsel.previousTarget = tamsel.locations[2]; picks = {}");
    run("for i = 1, 60 do picks[#picks + 1] = tamsel:ChooseNextTarget() end");
    for (int i = 1; i <= 60; ++i) {
        std::string pick = "picks[" + std::to_string(i) + "]";
        EXPECT_TRUE(eval(pick + " ~= nil and " + pick + " ~= tamsel.locations[2]").truthy());
    }
    // A spot without a free slot is not chosen for a drop.
    run("tamsel.previousTarget = nil; tamsel.locations[1].currentDrops = { 1, 2 }");
    run("tamsel.locations[3].currentDrops = { 1, 2 }");
    EXPECT_TRUE(eval("tamsel:ChooseNextTarget(true, true) == tamsel.locations[2]").truthy());
}

TEST_F(Dropper, TheFirstDropFallsAfterItsDelayAndTheDropperStaysBesideIt) {
    double delay = num("tamsel.dropDelay");
    firstDrop();
    // Due after the delay, made no earlier than 800 ms into the drop action.
    EXPECT_GE(static_cast<double>(game().now()), delay + 800);
    EXPECT_EQ(of("dropper"), (Strings{"tamsel dropped"}));
    EXPECT_TRUE(eval("drop.name:sub(1, 7) == 'Drop#1F'").truthy());
    EXPECT_EQ(text("drop.ingredientName"), "#s1-3");
    EXPECT_EQ(text("drop.baseAnimation"), "icon#s1-3_dropped");  // the room's dropped look
    EXPECT_EQ(text("drop.state"), "available");
    EXPECT_EQ(num("drop.y"), num("tamsel.y") + 20);
    EXPECT_TRUE(eval("drop.rotation >= -45 and drop.rotation <= 45").truthy());
    EXPECT_TRUE(eval("drop.dropLocation == spot and drop.workCharacter == hero").truthy());
    EXPECT_TRUE(eval("tamsel.dropTime == 0 and not tamsel.needsToDrop").truthy());
    const auto& sounds = of("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "plop:sound tamsel"), sounds.end());
    // It holds its place while the drop animation's wait runs.
    run("x0, y0 = tamsel.x, tamsel.y");
    game().advance(3000, 16);
    EXPECT_TRUE(eval("tamsel.x == x0 and tamsel.y == y0").truthy());
}

TEST_F(Dropper, ADropNobodyTakesExpiresAndLeavesTheCount) {
    firstDrop();
    run("made = drop; before = tamsel.numDropsInScene");
    game().advance(49900, 100);
    EXPECT_FALSE(eval("made.__deleted").truthy());
    game().advance(200, 100);
    EXPECT_TRUE(eval("made.__deleted").truthy());
    // Counted out of the room with it, so the limit never fills with drops long gone.
    int present = 0;
    run("present = 0; for _, loc in ipairs(tamsel.locations) do "
        "present = present + #loc.currentDrops end");
    present = static_cast<int>(num("present"));
    EXPECT_EQ(num("tamsel.numDropsInScene"), present);
}

TEST_F(Dropper, AClickedDropWaitsForItsWorkAndGoesTheTickAfter) {
    firstDrop();
    game().clickOn(text("drop.name"));
    EXPECT_EQ(num("drop.dropTimeout"), 9999999);
    ASSERT_TRUE(until("tamsel.heroIsWorking", 2000));
    ASSERT_TRUE(until("not tamsel.heroIsWorking", 2000));
    EXPECT_EQ(num("#level:getTray(hero).products"), 1);
    EXPECT_LE(num("drop.dropTimeout"), 0);
    const auto& sounds = of("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "pickup:sound tamsel"), sounds.end());
    game().advance(16, 16);
    EXPECT_TRUE(eval("drop.__deleted").truthy());
    EXPECT_EQ(num("#spot.currentDrops"), 0);
}

// Whether the work is given up on the way or in the middle, dropping goes on.
TEST_F(Dropper, AWorkGivenUpOnADropLetsTheNextDropFall) {
    for (bool begun : {false, true}) {
        SCOPED_TRACE(begun);
        SetUp();
        firstDrop();
        run("hero.walkSpeed = 200; drop.workDuration = 5000");
        game().clickOn(text("drop.name"));
        game().advance(160, 16);
        if (begun) {
            ASSERT_TRUE(until("tamsel.heroIsWorking", 20000));
        }
        EXPECT_EQ(eval("tamsel.heroIsWorking").truthy(), begun);
        run("taskSystem:cancelAllTasksFor(hero)");
        EXPECT_FALSE(eval("tamsel.heroIsWorking").truthy());
        EXPECT_TRUE(until("tamsel.numDropsInScene == 2", 40000));
    }
}

TEST_F(Dropper, ADropperWithNowhereToWalkWaits) {
    game().advance(5000, 16);
    EXPECT_EQ(text("stray.currentAction"), "Wait");
    EXPECT_TRUE(eval("stray.currentTarget == nil").truthy());
    EXPECT_EQ(num("stray.x"), 2100);
}

TEST_F(Dropper, AnOccasionalSoundComesAtItsInterval) {
    game().advance(21000, 100);
    int chitters = 0;
    for (const std::string& s : of("sound"))
        chitters += s == "chitter:sound tamsel";
    EXPECT_EQ(chitters, 3);
}

TEST_F(Dropper, AfterTheShiftItWalksBackstageOnce) {
    // Before the shift it idles at its story place; the shift's first tick sends it on.
    EXPECT_TRUE(eval("idler.currentTarget == idler.storyPosition").truthy());
    EXPECT_TRUE(eval("idler.firstTimeWalk").truthy());
    run("level.values.shiftDuration = 2000");
    ASSERT_TRUE(until("level.hasShiftFinished", 10000));
    ASSERT_TRUE(until("idler.objectLeftLevel", 10000));
    EXPECT_EQ(num("idler.x"), 0);
    EXPECT_EQ(num("idler.y"), 100);
    game().advance(2000, 16);
    EXPECT_TRUE(eval("idler.tasksCancelled").truthy());
    EXPECT_EQ(num("idler.x"), 0);
}
