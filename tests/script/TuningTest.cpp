/*
 * Checks the tuning data that is filled in for a level: character types, product groups and
 * effects, and the level defaults. The first tests call the completion pass and the product lookup
 * directly on small hand-made tables, where each rule can be seen alone. The later ones run the
 * whole "script/Tuning" module and read the globals it leaves. The module works on the global
 * `levelDesc`, which must hold the room's values before it runs; the fixture puts them there and
 * keeps pointers to the same tables to compare identity afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "platform/level/ProductSources.h"
#include "script/Tuning.h"
#include "support/Errors.h"

using namespace vm;

using testsupport::errorOf;

namespace {

struct Tuning : ::testing::Test {
    platform::Game game;
    State& S = game.state();
    // Kept so a test can tell a shared sub-table from an equal copy.
    Table* sharedField = nullptr;
    Table* levelDesc = nullptr;

    // What the room files leave: a start position and the tip and patience classes the
    // character types name (a field in both kinds of class, and a sub-table).
    void SetUp() override {
        sharedField = tableOf(S, {{"scale", 2}});
        // `mood` stands in the first class of both lists, so a type naming both shows which one
        // wins. `tableOrderSize` is a value the module's defaults must not overwrite. The lists
        // hold two tip classes and three patience classes, which sets the highest valid class
        // numbers.
        levelDesc = tableOf(
            S, {
                   {"initPos", tableOf(S, {{"x", 1200}, {"y", 900}})},
                   {"tipClasses", listOf(S, {tableOf(S, {{"tipMultiplier", 1.5},
                                                         {"mood", "tip"},
                                                         {"shared", sharedField}}),
                                             tableOf(S, {{"tipMultiplier", 2}})})},
                   {"patienceClasses",
                    listOf(S, {tableOf(S, {{"patience", 0.5}, {"mood", "patience"}}),
                               tableOf(S, {{"patience", 0.8}}), tableOf(S, {{"patience", 1.2}})})},
                   {"tableOrderSize", 7},
               });
        // The script sees the very table that `levelDesc` points to, so changes a test makes
        // through the pointer reach the module, and the module's additions can be read back
        // through it.
        S.setGlobal("levelDesc", Value(levelDesc));
    }
    Table* types() { return S.global("characterTypes").table(); }
    // Gives null for a key that is not there, which callers check. `characterTypes` itself must
    // already exist, so the module has to run first.
    Table* entry(const char* key) { return types()->rawget(key).table(); }
    // Replaces the whole `player` table. An empty Value gives a player without an episode, which
    // is a different case from having no player at all.
    void setEpisode(Value episode) {
        S.setGlobal("player", Value(tableOf(S, {{"episode", episode}})));
    }
    // The size is compared first because the subtraction is unsigned: a three-letter key against
    // "_male" would wrap round instead of giving -2.
    static bool endsWith(std::string_view s, std::string_view end) {
        return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
    }
};

// ---- the post-pass and the lookup, over small tables ----

TEST_F(Tuning, CompletionGivesSectionsPositionAndClassFields) {
    // Three shapes of entry: the default one, a kind that names both classes, and a cast member
    // that names neither.
    Table* t = tableOf(S, {
                              {"default", tableOf(S, {{"baseAnimation", "error-default"}})},
                              {"kind", tableOf(S, {{"baseAnimation", "customer-kind"},
                                                   {"tipClass", 1},
                                                   {"patienceClass", 1}})},
                              {"cast", tableOf(S, {{"baseAnimation", "cast"}})},
                          });
    // Completes the table in place, so the entries are read back from `t` itself.
    script::completeCharacterTypes(S, t, levelDesc);
    Table* base = t->rawget("default").table();
    Table* kind = t->rawget("kind").table();
    // The start position comes from the description's `initPos` and lands in the default entry.
    EXPECT_EQ(base->rawget("x").number(), 1200);
    EXPECT_EQ(base->rawget("y").number(), 900);
    t->forEach([&](Value k, Value v) {
        EXPECT_EQ(v.table()->rawget("defaultSection"), v.table()->rawget("baseAnimation"))
            << S.toString(k);
    });
    // Class numbers count from 1 like Lua lists, so class 1 is the first element: 1.5 for tips and
    // 0.5 for patience.
    EXPECT_EQ(kind->rawget("tipMultiplier").number(), 1.5);
    EXPECT_EQ(kind->rawget("patience").number(), 0.5);
    EXPECT_EQ(kind->rawget("mood").str(), "patience");       // the patience class wins
    EXPECT_EQ(kind->rawget("shared").table(), sharedField);  // shared, not copied
    // An entry that names no class gets no class fields.
    EXPECT_TRUE(t->rawget("cast").table()->rawget("tipMultiplier").isNil());
}

TEST_F(Tuning, CompletionNamesWhatTheDescriptionLacks) {
    struct Case {
        const char* field;
        int number;
        const char* message;
    };
    // Each number is one past the end of its list: two tip classes make 3 the first bad number,
    // three patience classes make it 4. The message has to name the entry, the field and the list,
    // so that a mistake in the data can be found.
    const Case cases[] = {
        {"tipClass", 3,
         "characterTypes.kind names tipClass 3, which levelDesc.tipClasses does not hold"},
        {"patienceClass", 4,
         "characterTypes.kind names patienceClass 4, which levelDesc.patienceClasses does not "
         "hold"},
    };
    for (const Case& c : cases) {
        Table* t =
            tableOf(S, {{"default", S.newTable()}, {"kind", tableOf(S, {{c.field, c.number}})}});
        EXPECT_EQ(errorOf([&] { script::completeCharacterTypes(S, t, levelDesc); }), c.message);
    }
    // With the whole list gone an error is still required, but its wording is left open.
    levelDesc->rawset("patienceClasses", Value());
    Table* t =
        tableOf(S, {{"default", S.newTable()}, {"kind", tableOf(S, {{"patienceClass", 1}})}});
    EXPECT_NE(errorOf([&] { script::completeCharacterTypes(S, t, levelDesc); }), "<no error>");
}

TEST_F(Tuning, ProductEffectFollowsEpisodeGroupAndImage) {
    Table* effect = tableOf(S, {{"prepareDuration", 900}});
    Table* other = tableOf(S, {{"decayDelay", 100}});
    // Episode 1: group g has two variant sets; the second image of the first set has no effect.
    Table* g = listOf(S, {
                             tableOf(S, {{"images", listOf(S, {"button#a", "button#b"})},
                                         {"effects", listOf(S, {effect})}}),
                             tableOf(S, {{"images", listOf(S, {"button#b", "button#c"})},
                                         {"effects", listOf(S, {other, other})}}),
                             tableOf(S, {{"images", listOf(S, {"button#d"})}}),
                         });
    // The outer list is indexed by episode and each element by group name, so this one element
    // covers episode 1 only.
    S.setGlobal("productGroups", Value(listOf(S, {tableOf(S, {{"g", g}})})));
    struct Case {
        Value episode;
        const char* product;
        const char* group;
        // Compared as a pointer, so the lookup must return the very effect table. Null stands for
        // no effect.
        Table* expected;
    };
    const Case cases[] = {
        {Value(1), "#a", "g", effect},
        {Value(1), "#c", "g", other},    // found in a later set
        {Value(1), "#b", "g", nullptr},  // the first match decides, though it has no effect
        {Value(1), "#d", "g", nullptr},  // a set without effects
        {Value(1), "#z", "g", nullptr},
        {Value(1), "#a", "h", nullptr},  // a group the episode lacks
        {Value(2), "#a", "g", nullptr},  // an episode without an element
        {Value(), "#a", "g", nullptr},
    };
    for (const Case& c : cases) {
        setEpisode(c.episode);
        EXPECT_EQ(platform::productEffect(S, c.product, c.group).table(), c.expected)
            << c.product << " in " << c.group;
    }
    // Without a player there is no episode to look up; the result is nil and not an error.
    S.setGlobal("player", Value());
    EXPECT_TRUE(platform::productEffect(S, "#a", "g").isNil());
}

// ---- the module over its data ----

TEST_F(Tuning, ModuleRefusesALevelWithoutRoomFiles) {
    // Takes away a field that only the room supplies. The module has to stop and name it, since
    // the default character type gets its position from there.
    levelDesc->rawset("initPos", Value());
    EXPECT_NE(errorOf([&] { engine::runModule(S, "script/Tuning"); }).find("levelDesc.initPos"),
              std::string::npos);
    EXPECT_TRUE(S.global("characterTypes").isNil());  // nothing half-set
}

TEST_F(Tuning, CharacterTypesHoldTheirFourKinds) {
    engine::runModule(S, "script/Tuning");
    // The order of the tests below sorts the entries: a numeric `complexityClass` makes a kind, a
    // gender suffix a variant, and whatever remains is cast. The default entry counts only towards
    // `all`.
    size_t all = 0, kinds = 0, variants = 0, cast = 0;
    types()->forEach([&](Value k, Value v) {
        Table* e = v.table();
        // Inside a lambda a failed ASSERT leaves only that call, so the loop goes on with the next
        // entry.
        ASSERT_NE(e, nullptr);
        ++all;
        EXPECT_EQ(e->rawget("defaultSection"), e->rawget("baseAnimation")) << k.str();
        if (k.str() == "default") return;
        if (e->rawget("complexityClass").isNumber()) {
            ++kinds;
        } else if (endsWith(k.str(), "_male") || endsWith(k.str(), "_female")) {
            // Both suffixes have to be tried, because a key ending in "_female" does not end in
            // "_male".
            ++variants;
        } else {
            ++cast;
            // A cast member's animation bears the same name as its key, where a kind's is the key
            // with "customer-" in front.
            EXPECT_EQ(e->rawget("baseAnimation").str(), k.str());
            EXPECT_EQ(e->rawget("tableClipHeight").number(), 150) << k.str();
        }
    });
    // The parts add up to the whole: 1 default + 8 kinds + 16 variants + 25 cast = 50. A new
    // character type changes `all` and one of the other counts.
    EXPECT_EQ(all, 50u);
    EXPECT_EQ(kinds, 8u);
    EXPECT_EQ(variants, 16u);
    EXPECT_EQ(cast, 25u);
    Table* base = entry("default");
    EXPECT_EQ(base->rawget("defaultSection").str(), "error-default");
    EXPECT_EQ(base->rawget("x").number(), 1200);
    EXPECT_EQ(base->rawget("y").number(), 900);
    EXPECT_EQ(base->rawget("class").str(), "PimCharacter");
}

TEST_F(Tuning, PatientKindsCarryWhatOrdersTipsAndPatienceUse) {
    engine::runModule(S, "script/Tuning");
    struct Case {
        const char* key;
        const char* flag;
        int clip, tipClass, patienceClass, complexityClass;
        double patience;  // from the level's patience class
    };
    // The `patience` column follows from `patienceClass` and the fixture's list: class 1 gives
    // 0.5, class 2 gives 0.8 and class 3 gives 1.2. Changing the fixture's classes means changing
    // this column too.
    const Case cases[] = {
        {"children_1", "normal", 131, 1, 3, 2, 1.2}, {"children_2", "normal", 131, 1, 3, 2, 1.2},
        {"children_3", "kid", 87, 1, 1, 1, 0.5},     {"pregnant_1", "normal", 135, 2, 2, 2, 0.8},
        {"pregnant_2", "normal", 135, 2, 2, 2, 0.8}, {"patient_1", "normal", 135, 1, 3, 2, 1.2},
        {"patient_2", "normal", 135, 1, 3, 2, 1.2},  {"patient_3", "normal", 135, 1, 3, 2, 1.2},
    };
    for (const Case& c : cases) {
        Table* e = entry(c.key);
        ASSERT_NE(e, nullptr) << c.key;
        EXPECT_TRUE(e->rawget(c.flag).boolean()) << c.key;
        // The other flag has to be absent, not merely false.
        EXPECT_TRUE(e->rawget(std::string(c.flag) == "kid" ? "normal" : "kid").isNil()) << c.key;
        EXPECT_EQ(e->rawget("baseAnimation").str(), "customer-" + std::string(c.key));
        EXPECT_EQ(e->rawget("tableClipHeight").number(), c.clip) << c.key;
        EXPECT_EQ(e->rawget("tipClass").number(), c.tipClass) << c.key;
        EXPECT_EQ(e->rawget("patienceClass").number(), c.patienceClass) << c.key;
        EXPECT_EQ(e->rawget("complexityClass").number(), c.complexityClass) << c.key;
        EXPECT_EQ(e->rawget("patience").number(), c.patience) << c.key;
        // Tip class 1 carries 1.5 and class 2 carries 2 in the fixture.
        EXPECT_EQ(e->rawget("tipMultiplier").number(), c.tipClass == 1 ? 1.5 : 2) << c.key;
        EXPECT_EQ(e->rawget("animationWalkSpeed").number(), 700) << c.key;
    }
    // This kind names tip class 1 and patience class 1, which both hold `mood`. It shows that the
    // module keeps the same precedence as the completion pass alone.
    EXPECT_EQ(entry("children_3")->rawget("mood").str(), "patience");
}

TEST_F(Tuning, GenderedVariantsAreTheKindsLookOnly) {
    engine::runModule(S, "script/Tuning");
    // Eight kinds with two genders each give the 16 variants counted in the test above.
    const char* kinds[] = {"children_1", "children_2", "children_3", "pregnant_1",
                           "pregnant_2", "patient_1",  "patient_2",  "patient_3"};
    const std::vector<std::string> largeShadow = {"children_2_female", "pregnant_2_female",
                                                  "pregnant_2_male", "patient_3_male",
                                                  "patient_2_male"};
    for (const char* kind : kinds) {
        for (const char* gender : {"male", "female"}) {
            std::string key = std::string(kind) + "_" + gender;
            Table* e = entry(key.c_str());
            ASSERT_NE(e, nullptr) << key;
            EXPECT_EQ(e->rawget("gender").str(), gender);
            EXPECT_EQ(e->rawget("baseAnimation").str(), "customer-" + std::string(kind));
            // A variant shares its kind's animation but holds none of the fields that steer
            // orders, tips or patience. Code that needs those has to read them from the kind's
            // entry.
            for (const char* absent : {"kid", "normal", "tipClass", "patienceClass",
                                       "complexityClass", "walkSpeed", "floor"})
                EXPECT_TRUE(e->rawget(absent).isNil()) << key << " " << absent;
            bool large =
                std::find(largeShadow.begin(), largeShadow.end(), key) != largeShadow.end();
            EXPECT_EQ(e->rawget("shadowResource").str(), large ? "shadow_large:characters" : "")
                << key;
        }
    }
}

TEST_F(Tuning, ProductGroupsOfTheFirstTwoEpisodes) {
    engine::runModule(S, "script/Tuning");
    struct Case {
        int episode;
        const char* product;
        const char* group;
        bool hasEffect;
        double workDuration;  // 0: none
    };
    // The group matters as much as the product: in episode 1 "#s1-7" has an effect in both groups,
    // but only the restocker's has a work duration. The episode matters too: "#s2-4" gets its
    // restocker effect only in episode 2, and "#s1-7" has none from then on.
    const Case cases[] = {
        {1, "#s1-7", "pg_single7", true, 0},      {1, "#s1-7", "pg_restocker1", true, 200},
        {1, "#r1", "pg_restocker1", true, 200},   {1, "#s1-7_empty", "pg_restocker1", false, 0},
        {1, "#s1-4", "pg_compound1", true, 200},  {1, "#s2-4", "pg_restocker1", false, 0},
        {2, "#s2-4", "pg_restocker1", true, 200}, {2, "#s2-4", "pg_compound2", false, 0},
        {2, "#s2-5", "pg_compound2", true, 200},  {2, "#s2-6_empty", "pg_restocker1", false, 0},
        {2, "#s2-1", "pg_single2_1", true, 0},    {2, "#s1-7", "pg_single7", false, 0},
        {3, "#s1-7", "pg_single7", false, 0},
    };
    for (const Case& c : cases) {
        setEpisode(Value(c.episode));
        Table* e = platform::productEffect(S, c.product, c.group).table();
        ASSERT_EQ(e != nullptr, c.hasEffect) << c.episode << " " << c.product << " " << c.group;
        // A case that expects no effect is finished here; there is no table to read from.
        if (!e) continue;
        // A missing duration reads as 0, which is how the table of cases writes "none".
        EXPECT_EQ(e->rawget("workDuration").numberOr(0), c.workDuration) << c.product;
        EXPECT_TRUE(e->rawget("prepareDuration").isNil());
        EXPECT_TRUE(e->rawget("decayDelay").isNil());
    }
    // Every effect comes from the effect values, and none grants a mood bonus.
    Table* values = levelDesc->get("productEffectValues").table();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->get("defaultMoodBonus").number(), 0);
    // Counts places in the lists and not distinct tables, so an effect used in two sets counts
    // twice.
    int effects = 0;
    S.global("productGroups").table()->forEach([&](Value, Value episode) {
        episode.table()->forEach([&](Value, Value sets) {
            sets.table()->forEach([&](Value, Value set) {
                Table* list = set.table()->rawget("effects").table();
                // A set may have no effects list, as the lookup also allows.
                if (!list) return;
                list->forEach([&](Value, Value effect) {
                    ++effects;
                    // Leaving the field out is accepted; if it is there, it must equal the default
                    // bonus, which was checked to be 0 above.
                    Value mood = effect.table()->rawget("increaseHappiness");
                    if (!mood.isNil()) {
                        EXPECT_EQ(mood, values->get("defaultMoodBonus"));
                    }
                });
            });
        });
    });
    EXPECT_EQ(effects, 20);
}

TEST_F(Tuning, HeartLossEndsWithTheMoodTimer) {
    engine::runModule(S, "script/Tuning");
    Table* heart = S.global("HeartAnimationParameters").table();
    ASSERT_NE(heart, nullptr);
    // The shake and the jump together must last exactly as long as the mood timer, so changing one
    // of the three values means adjusting another.
    EXPECT_EQ(heart->rawget("shakeDuration").number() + heart->rawget("jumpDuration").number(),
              S.global("MoodStartShakeTimeMS").number());
}

TEST_F(Tuning, RoomNamesAreTheRoomFileIds) {
    engine::runModule(S, "script/Tuning");
    Table* rooms = S.global("roomNames").table();
    ASSERT_NE(rooms, nullptr);
    // The length is asserted first, so the loop reads only names that exist.
    ASSERT_EQ(rooms->length(), 6u);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(rooms->rawgeti(n).str(), "room" + std::to_string(n));
}

TEST_F(Tuning, LevelDefaultsFillOnlyWhatTheRoomLeftOut) {
    engine::runModule(S, "script/Tuning");
    // The defaults go into the room's own table, so pointers to it taken before the run stay
    // valid.
    EXPECT_EQ(S.global("levelDesc").table(), levelDesc);         // kept, not replaced
    EXPECT_EQ(levelDesc->rawget("tableOrderSize").number(), 7);  // the room's own
    // The fixture leaves this field out, so the default fills it, while the 7 above survives
    // although the module has a say on order sizes.
    EXPECT_EQ(levelDesc->rawget("counterOrderSize").number(), 2);
    EXPECT_EQ(levelDesc->rawget("maxHearts").number(), 10);
    EXPECT_TRUE(levelDesc->rawget("overrideUninitializedCharacterPositions").isFalse());
    Table* products = levelDesc->rawget("defaultPoductSettings").table();
    ASSERT_NE(products, nullptr);
    size_t fields = 0;
    // The fields have string keys, which a table's length does not count, so they are counted one
    // by one.
    products->forEach([&](Value, Value) { ++fields; });
    EXPECT_EQ(fields, 11u);
    EXPECT_TRUE(products->rawget("orderable").boolean());
    EXPECT_EQ(products->rawget("kid").number(), 100);
    EXPECT_TRUE(levelDesc->rawget("productEffects").table()->rawget("default").isTable());
    // The defaults do not stay behind as a global of their own once they have been merged.
    EXPECT_TRUE(S.global("tuningLevelDefaults").isNil());

    // The next level's run builds a new table of character types.
    Table* first = types();
    engine::runModule(S, "script/Tuning");
    EXPECT_NE(types(), first);
}

}  // namespace
