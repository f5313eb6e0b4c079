/*
 * Checks how hint descriptors are read: flag names into bits, the point a hint aims at, and which
 * clicks a hint lets through or closes on. The first cases use small tables built in place; the
 * later ones run the script/Hints module, which fills the global hintDesc, before looking
 * descriptors up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "script/Hints.h"

using namespace vm;

namespace {

// The game comes before S because S refers to its state. hint uses EXPECT, as ASSERT cannot stand
// in a function that returns a value, so a missing descriptor is reported and null still comes
// back.
struct Hints : ::testing::Test {
    platform::Game game;
    State& S = game.state();
    Table* hint(const char* id) {
        Table* d = script::hintDescriptor(S, id);
        EXPECT_NE(d, nullptr) << id;
        return d;
    }
};

// ---- the lookups, over small descriptors ----

TEST_F(Hints, FlagsAreASetOfKnownNames) {
    struct Case {
        const char* flags;
        unsigned expected;
    };
    // Names are split at commas, spaces around them are dropped, and an empty entry, as between
    // the two commas, counts for nothing.
    const Case cases[] = {
        {"BlockInputToLevel, CloseOnClickAnywhere",
         script::kBlockInputToLevel | script::kCloseOnClickAnywhere},
        {"CloseOnClickAnywhere,BlockInputToLevel",
         script::kBlockInputToLevel | script::kCloseOnClickAnywhere},
        {" UnblockInputToSubject ,, CloseOnClickSubject ",
         script::kUnblockInputToSubject | script::kCloseOnClickSubject},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(script::hintFlags(S, tableOf(S, {{"flags", c.flags}})), c.expected) << c.flags;
    // A misspelt name must throw, since ignoring it would leave the hint silently without that
    // behaviour.
    try {
        script::hintFlags(S, tableOf(S, {{"flags", "BlockInputToLevel, CloseOnClik"}}));
        ADD_FAILURE() << "a misspelt flag was taken";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "Unknown hint flag 'CloseOnClik'");
    }
}

TEST_F(Hints, AimPointFollowsAnchorAndOffset) {
    const script::HintBox box{100, 200, 40, 60};
    struct Case {
        const char* anchor;
        double x, y;
    };
    // The middle of the box is x = 100 + 40 / 2 = 120, less 10. For y, top starts from 200, bottom
    // from 200 + 60 and no anchor from the middle, 230, again less 10.
    const Case cases[] = {{"top", 110, 190}, {"bottom", 110, 250}, {"", 110, 220}};
    for (const Case& c : cases) {
        Table* d = tableOf(S, {{"targetOffset", tableOf(S, {{"x", -10}, {"y", -10}})}});
        if (*c.anchor) d->rawset("targetAnchor", S.str(c.anchor));
        script::HintPoint p = script::hintAimPoint(d, box);
        EXPECT_EQ(p.x, c.x) << c.anchor;
        EXPECT_EQ(p.y, c.y) << c.anchor;
    }
}

// ---- the descriptors ----

TEST_F(Hints, TheModuleAddsToAnExistingSet) {
    Table* before = tableOf(S, {{"OTHER_TIP", tableOf(S, {{"flags", "CloseOnClickAnywhere"}})}});
    S.setGlobal("hintDesc", Value(before));
    engine::runModule(S, "script/Hints");
    EXPECT_EQ(S.global("hintDesc").table(), before);
    EXPECT_NE(script::hintDescriptor(S, "OTHER_TIP"), nullptr);
    size_t count = 0;
    before->forEach([&](Value, Value d) {
        ++count;
        EXPECT_NO_THROW(script::hintFlags(S, d.table()));
    });
    // Eleven descriptors come from the module and one was there before it.
    EXPECT_EQ(count, 12u);
    EXPECT_EQ(script::hintDescriptor(S, "NO_SUCH_HINT"), nullptr);
}

TEST_F(Hints, FlagOrderCarriesNoMeaning) {
    engine::runModule(S, "script/Hints");
    EXPECT_EQ(script::hintFlags(S, hint("FIRST_PRODUCT_UNLOCK2")),
              script::hintFlags(S, hint("METAGAME_HINT_2_3")));
}

TEST_F(Hints, ClicksReachAndCloseAsTheFlagsSay) {
    engine::runModule(S, "script/Hints");
    struct Case {
        const char* id;
        const char* node;
        bool reaches, closes;
    };
    // Reaching and closing are separate answers: a click on table1 under DirtyTables closes the
    // hint without getting to the table.
    const Case cases[] = {
        {"FIRST_PRODUCT_UNLOCK3", "table1", true, true},  // blocks nothing, any click closes
        {"FIRST_PRODUCT_UNLOCK2", "use_Button", true, true},
        {"FIRST_PRODUCT_UNLOCK2", "close", true, true},
        {"FIRST_PRODUCT_UNLOCK2", "restock1", false, false},
        {"METAGAME_HINT_2_4", "s1_p1_c8", true, true},
        {"METAGAME_HINT_2_4", "color_selector_s1_p1", false, false},  // the target is no subject
        {"EntertainerTutorial", "ENTERTAINER", false, true},
        {"DirtyTables", "table1", false, true},
    };
    for (const Case& c : cases) {
        Table* d = hint(c.id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(script::hintLetsClickThrough(S, d, c.node), c.reaches) << c.id << " " << c.node;
        EXPECT_EQ(script::hintClosesOnClick(S, d, c.node), c.closes) << c.id << " " << c.node;
    }
}

TEST_F(Hints, TheFirstUnlockHintAimsHighWithoutAPointer) {
    engine::runModule(S, "script/Hints");
    Table* d = hint("FIRST_PRODUCT_UNLOCK1");
    ASSERT_NE(d, nullptr);
    script::HintPoint p = script::hintAimPoint(d, {1000, 800, 200, 100});
    // The aim lies over the middle of the box, 1000 + 200 / 2, and 560 above its top edge.
    EXPECT_EQ(p.x, 1100);
    EXPECT_EQ(p.y, 800 - 560);
    EXPECT_FALSE(script::hintShowsPointer(d));
    EXPECT_TRUE(d->rawget("inDialogLayer").boolean());
    EXPECT_TRUE(script::hintShowsPointer(hint("RACCOON_TIP")));
}

}  // namespace
