/*
 * Runs rows that change an actor's look, speed or place, and reads the result back from the
 * actor's Lua table or from the records. Simple setters go through after(), which reloads the
 * level, plays the rows for 20 ms and returns one expression as text. Walks are followed with
 * until(), since their length depends on distance and speed. Several tests also pin the error text
 * for an actor or traits that cannot be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Game.h"
#include "support/Errors.h"
#include "support/StoryLevel.h"

using namespace vm;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

// The research ward of visiting hours without its cutscene. Its kinds: "default" walks at 700,
// "peskel" keeps no speed of its own, "visitor" walks at 350; Bramo is a visitor walking at 900.
struct LookTasks : testsupport::StoryLevel {
    void SetUp() override { load(); }
    // Kept apart from SetUp() so that a test can start over with a new game between its cases.
    void load() {
        newGame();
        loadLevel("script/levels/visiting_hours", {"merevinn", "bramo", "orderly"});
    }
    // Runs one row on `actor`, then answers `expr`.
    std::string after(const std::string& row, const std::string& expr) {
        // Reloading also starts the records afresh, so of() called afterwards sees this run alone.
        // `row` may hold several rows parted by commas, as it is pasted between the outer braces.
        load();
        round("{ " + row + " }");
        game().advance(20, 10);
        return text(expr);
    }
};

}  // namespace

TEST_F(LookTasks, TheSettersChangeOneThingOfTheActor) {
    // A key left out of a row is a value too: no section clears the outfit, no playIdleAnimations
    // means false, and no appearanceValue sets an empty one. A speed reset takes the actor's
    // originalAnimationWalkSpeed first (420), then the speed of its kind (350 for a visitor, not
    // Bramo's own 900), and falls back to the default 700 when the kind has no speed or is
    // unknown.
    struct Case {
        const char* row;
        const char* expr;
        const char* value;
    } cases[] = {
        {"{ class = 'SetCharacterOutfit', actor = bramo, defaultSection = 'robe' }",
         "bramo.defaultSection .. '/' .. bramo.baseAnimation", "robe/robe"},
        {"{ class = 'SetCharacterOutfit', actor = bramo }",
         "bramo.defaultSection .. '/' .. bramo.baseAnimation", "/"},
        {"{ class = 'AllowIdleAnimationsTask', actor = bramo, playIdleAnimations = true }",
         "bramo.playIdleAnimations", "true"},
        {"{ class = 'AllowIdleAnimationsTask', actor = bramo }", "bramo.playIdleAnimations",
         "false"},
        {"{ class = 'SetAppearanceTask', actor = bramo, appearanceId = 'parcel',"
         "  appearanceValue = 'parcel', appearanceWorth = 2 }",
         "bramo.appearances.parcel", "parcel"},
        {"{ class = 'SetAppearanceTask', actor = bramo, appearanceId = 'hat' }",
         "bramo.appearances.hat", ""},
        {"{ class = 'ResetAnimationWalkSpeedTask', actor = bramo }", "bramo.animationWalkSpeed",
         "350"},
        {"{ class = 'ResetAnimationWalkSpeedTask', actor = bramo, traits = 'peskel' }",
         "bramo.animationWalkSpeed", "700"},
        {"{ class = 'ResetAnimationWalkSpeedTask', actor = orderly, traits = 'unknown' }",
         "orderly.animationWalkSpeed", "700"},
        {"{ class = 'CallTask', func = 'bramo.originalAnimationWalkSpeed = 420' },"
         "{ class = 'ResetAnimationWalkSpeedTask', actor = bramo }",
         "bramo.animationWalkSpeed", "420"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(after(c.row, c.expr), c.value);
    }
}

TEST_F(LookTasks, AnAppearanceMayFollowThePlayersChoice) {
    struct Case {
        const char* choice;  // nil for none made
        // The row's own appearanceValue, used when the player has chosen nothing.
        const char* value;
        const char* shown;
    } cases[] = {
        {"'_b'", "'_a'", "bramo +curtains=_b"},
        {"nil", "'_a'", "bramo +curtains=_a"},
        {"nil", "nil", "bramo +curtains="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        load();
        // With no choice the selection is left unset. The order is the player's choice, then the
        // row's value, then empty: '_b' wins over '_a', and '_a' shows when there is no choice.
        if (std::string(c.choice) != "nil")
            run(std::string("player:setUpgradeSelection('room1_curtains', ") + c.choice + ")");
        round(std::string("{ { class = 'SetAppearanceTask', actor = bramo, appearanceId = "
                          "'curtains', selectionId = 'room1_curtains', appearanceValue = ") +
              c.value + " } }");
        game().advance(20, 10);
        EXPECT_EQ(of("appearance"), Strings{c.shown});
    }
    EXPECT_EQ(after("{ class = 'RemoveAppearanceTask', actor = bramo, appearanceId = 'hat' },"
                    "{ class = 'SetAppearanceTask', actor = bramo, appearanceId = 'hat' },"
                    "{ class = 'RemoveAppearanceTask', actor = bramo, appearanceId = 'hat' }",
                    "bramo.appearances.hat"),
              "nil");
    // Three rows give two records: taking off a hat that Bramo does not wear leaves none.
    EXPECT_EQ(of("appearance"), (Strings{"bramo +hat=", "bramo -hat"}));
}

TEST_F(LookTasks, AWalkSpeedNeedsTraitsOrAName) {
    run("nameless = level:add({ class = 'PimCharacter', x = 5, y = 5 })");
    // The adding and the first tick both stand inside the check, so the error may come from
    // either.
    EXPECT_EQ(errorOf([&] {
                  run("taskSystem:addTask({ class = 'ResetAnimationWalkSpeedTask', actor = "
                      "nameless })");
                  game().advance(10, 10);
              }),
              "Could not find 'traits' for ''");
}

TEST_F(LookTasks, BlinkingGoesOffByTheActorsHookAndTheTaskRunsItsTime) {
    // Replaces the hook on Bramo himself, so the flag turning false proves that the task called
    // it.
    run("bramo.blinkLikeProduct = true; function bramo:disableBlink() self.blinkLikeProduct = "
        "false end");
    round(
        "{ { class = 'DisableBlinkTask', actor = bramo, duration = 200 },"
        "  { class = 'DisableBlinkTask', actor = orderly },"
        "  { class = 'CallTask', func = 'print(bramo.blinkLikeProduct)' } }");
    game().advance(300, 10);
    EXPECT_EQ(of("log"), Strings{"false"});
    // 200 ms; the second, without a duration, ends at its first update in the same tick.
    EXPECT_EQ(timeOf("log", "false"), 210);
}

TEST_F(LookTasks, TheOrderlyWalksBackToHisPostAndPlaysHisDefault) {
    // The actor is given by name here, while most rows in these tests pass the table itself.
    run("taskSystem:addTask({ class = 'WalkToStationaryPositionTask', actor = 'orderly',"
        " directionOnFinish = 'left' })");
    until("orderly.x == 1000 and orderly.y == 400");
    EXPECT_EQ(text("orderly.direction"), "left");
    EXPECT_EQ(text("orderly.currentAnimation"), "idle");
    // Refused while the task is being added, with no tick needed: Bramo has no post to return to.
    EXPECT_EQ(errorOf([&] {
                  run("taskSystem:addTask({ class = 'WalkToStationaryPositionTask', actor = "
                      "'bramo' })");
              }),
              "bramo : is not a stationary character");
}

TEST_F(LookTasks, ACutscenesOwnCharacterWalksOutAndGoesALevelsOwnStays) {
    // The extra leaves by exitPosition, or by (0, 0) without one, even though the row built below
    // also gives a target of (300, 650). Bramo belongs to the level, so he walks to the target and
    // stays.
    struct Case {
        const char* actor;
        const char* keys;
        double x, y;
        bool removed;
    } cases[] = {
        {"extra", "", 0, 0, true},
        {"extra", ", exitPosition = { x = 100, y = 900 }", 100, 900, true},
        {"bramo", ", target = { x = 300, y = 650 }", 300, 650, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.actor) + c.keys);
        load();
        // Made again after each load, since the global would otherwise hold an actor of the
        // previous game.
        run("extra = level:resolveActor({ name = 'extra', traits = 'visitor', x = 200, y = 300 })");
        round(std::string("{ { class = 'UpgradesWalkToTask', actor = ") + c.actor + c.keys +
              ", target = { x = 300, y = 650 } },"
              "  { class = 'CallTask', func = 'print(" +
              c.actor + ".__deleted)' } }");
        // Nobody goes while the cutscene still walks them.
        game().advance(100, 10);
        EXPECT_FALSE(eval(std::string(c.actor) + ".__deleted").truthy());
        // to_string() writes 300 as "300.000000", which Lua compares as the same number. The
        // global keeps the actor's table readable after its removal, so the position can still be
        // checked.
        until(std::string(c.actor) + ".x == " + std::to_string(c.x) + " and " + c.actor +
              ".y == " + std::to_string(c.y));
        game().advance(20, 10);
        EXPECT_EQ(eval(std::string(c.actor) + ".__deleted").truthy(), c.removed);
        // The next row sees the extra gone already: its removal came with the walk's end.
        EXPECT_EQ(of("log"), Strings{c.removed ? "true" : "nil"});
    }
}

TEST_F(LookTasks, AnExtraAlreadyAtTheExitGoesAtOnce) {
    // Stands at (0, 0), the exit used when a row names none, so there is no way to walk and the
    // removal comes within 20 ms.
    run("extra = level:resolveActor({ name = 'extra', traits = 'visitor', x = 0, y = 0 })");
    run("taskSystem:addTask({ class = 'UpgradesWalkToTask', actor = extra })");
    game().advance(20, 10);
    EXPECT_TRUE(eval("extra.__deleted").truthy());
    EXPECT_EQ(errorOf([&] { run("taskSystem:addTask({ class = 'UpgradesWalkToTask' })"); }),
              "nil is not a character of the level");
}

TEST_F(LookTasks, ALeavingCustomerFirstPlaysItsDefaultWithMood) {
    // The level gets a single exit straight below the patient, so the walk changes y alone, from
    // 500 to 900. The replaced method prints, which gives the moment of the animation a log line.
    run("patient = level:add({ class = 'Customer', name = 'patient', x = 500, y = 500 })"
        "\nfunction patient:playDefaultAnimationWithMood() print('mood') end"
        "\nlevel.exits = { { x = 500, y = 900 } }"
        "\npatient:leaveRoom(0)");
    game().advance(10, 10);
    // Logged in the first tick, long before the walk ends: the animation is started on leaving,
    // not at the exit.
    EXPECT_EQ(of("log"), Strings{"mood"});
    until("patient.__deleted");
    EXPECT_EQ(num("patient.y"), 900);
}
