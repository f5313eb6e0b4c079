/*
 * Loads a fixture level into a fresh game and checks how its script builds the list of customer
 * kinds and turns spawn entries into customer groups. The tests write fields on the level table,
 * call the script's own functions and read the resulting tables or the engine's spawn records. The
 * quota list, its index, the group counter and the remembered genders live on the level, so within
 * a test the order of spawns matters. Random choices are tested over a range of fixed seeds, or
 * removed by a setup that leaves one possible result. A declined spawn comes back as a null table,
 * while a broken rule raises an error whose text is compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"

using namespace vm;
using platform::Game;
using testsupport::errorOf;
using Strings = std::vector<std::string>;

namespace {

struct Spawning : ::testing::Test {
    Game game;
    // Bound to the game above it. Members are initialised in the order they are declared, so game
    // has to stay declared before this reference.
    State& S = game.state();
    Table* level = nullptr;

    void SetUp() override {
        engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
        // The kinds differ in their fields so that a test can tell where a value came from:
        // patient_1 has a walkSpeed of 500 against the default's 700 and a race of its own,
        // patient_2 has a fixed gender, and patient_3 has neither.
        S.setGlobal(
            "characterTypes",
            Value(tableOf(S, {{"default", tableOf(S, {{"walkSpeed", 700}, {"complexityClass", 1}})},
                              {"patient_1", tableOf(S, {{"walkSpeed", 500}, {"race", "green"}})},
                              {"patient_2", tableOf(S, {{"gender", "female"}})},
                              {"patient_3", tableOf(S, {{"kid", true}})}})));
        level = game.loadLevel("script/levels/spawn_fixture");
    }
    // Looks the list up on the level at every call, because tests put other tables in its place
    // and a kept pointer could refer to the old one.
    Table* quota() { return level->get("customerTriggerTraitsList").table(); }
    Strings quotaNames() {
        Strings out;
        // Script lists count from 1, so the loop runs up to and including the length.
        for (size_t i = 1; i <= quota()->length(); ++i)
            out.push_back(std::string(quota()->rawgeti(static_cast<int64_t>(i)).str()));
        return out;
    }
    // Calls the level's function with the entry as its sole argument and takes the first result. A
    // declined spawn gives nullptr, so a test that goes on to read the group should first know
    // that it exists.
    Table* spawn(Table* entry) {
        return level->call("spawnCustomerGroup", Value(entry)).first().table();
    }
    // Reads the k-th description, counted from 1. The group must not be null, and k must lie
    // within the customers it has.
    Table* customer(Table* group, int64_t k) {
        return group->get("customerDescs").table()->rawgeti(k).table();
    }
    std::string genderOf(Table* group, int64_t k) {
        return customer(group, k)->getString("gender");
    }
    // Keeps the texts of the spawn records in the order the game logged them, so an index here is
    // the order of spawning.
    Strings spawnRecords() {
        Strings out;
        for (const platform::Record& r : game.records())
            if (r.kind == "spawn") out.push_back(r.text);
        return out;
    }
};

}  // namespace

// ---- quota list ----

TEST_F(Spawning, TheSpawnTableBecomesQuotaKinds) {
    // Three generated entries, weights a 1, b 1, c 0: one of each weighted kind, the third from
    // any kind, the zero-weight one included.
    std::map<std::string, int> thirds;
    // The third name is a random pick, so a single run may not show patient_3. Forty fixed seeds
    // give it many chances and still make the result the same on each run.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        S.seed(seed);
        level->call("createCustomerTriggerTraitsList");
        Strings names = quotaNames();
        ASSERT_EQ(names.size(), 3u);
        std::map<std::string, int> n;
        for (auto& s : names)
            ++n[s];
        // Indexing the map adds a missing kind with a count of 0, so an absent kind fails the
        // check here instead of needing a lookup first.
        ASSERT_GE(n["patient_1"], 1);
        ASSERT_GE(n["patient_2"], 1);
        for (auto& [k, v] : n)
            thirds[k] += v;
    }
    // With a weight of 0, patient_3 has no guaranteed place in the list, so its appearance can
    // come just from the pick that fills the left-over third entry.
    EXPECT_GT(thirds["patient_3"], 0);
    // Building the list also leaves its read position at the first name.
    EXPECT_EQ(level->get("customerTriggerTraitsListIdx").number(), 1);
}

TEST_F(Spawning, QuotaShares) {
    // The counts are lower bounds, not exact numbers, because entries left over after the
    // guaranteed shares may go to a random kind.
    struct Case {
        std::map<std::string, double> weights;
        int entries;
        std::map<std::string, int> atLeast;
    };
    // A share is entries times weight divided by the sum of weights. In the first case that is 10
    // * 4 / 12 = 3.33, so three of each kind are certain and the tenth entry is free. In the
    // second, 4 * 3 / 4 = 3 and 4 * 1 / 4 = 1 leave nothing over. The third shows that weights
    // below 1 work by proportion, 2 * 0.2 / 0.4 = 1 each, and the last that no generated entries
    // give an empty list.
    const std::vector<Case> cases = {
        {{{"patient_1", 4}, {"patient_2", 4}, {"patient_3", 4}},
         10,
         {{"patient_1", 3}, {"patient_2", 3}, {"patient_3", 3}}},
        {{{"patient_1", 3}, {"patient_2", 1}}, 4, {{"patient_1", 3}, {"patient_2", 1}}},
        {{{"patient_1", 0.2}, {"patient_2", 0.2}}, 2, {{"patient_1", 1}, {"patient_2", 1}}},
        {{{"patient_1", 1}}, 0, {}},
    };
    for (const Case& c : cases) {
        Table* weights = S.newTable();
        for (auto& [k, w] : c.weights)
            weights->set(k, Value(w));
        level->set("availableCustomerTraits", Value(weights));
        Table* list = S.newTable();
        for (int i = 0; i < c.entries; ++i)
            list->append(tableOf(S, {{"trigger", "spawn"}, {"place", "counter"}}));
        // A named group and another trigger never count.
        list->append(tableOf(S, {{"trigger", "spawn"}, {"customers", listOf(S, {"patient_1"})}}));
        list->append(tableOf(S, {{"trigger", "object"}}));
        level->set("triggers", Value(list));
        level->call("createCustomerTriggerTraitsList");
        Strings names = quotaNames();
        // The trigger list holds two entries more than c.entries, so an equal size proves that
        // both of them were passed over.
        EXPECT_EQ(names.size(), static_cast<size_t>(c.entries));
        std::map<std::string, int> n;
        for (auto& s : names)
            ++n[s];
        for (auto& [k, least] : c.atLeast)
            EXPECT_GE(n[k], least) << k;
    }
}

TEST_F(Spawning, QuotaNeedsWeights) {
    // An empty Value is nil. Both tables are taken away before the call, although the message
    // names just the first of them.
    level->set("availableCustomerTraits", Value());
    level->set("customerChances", Value());
    EXPECT_EQ(errorOf([&] { level->call("createCustomerTriggerTraitsList"); }),
              "Level does not have table 'availableCustomerTraits'.");
}

// ---- spawning ----

TEST_F(Spawning, GeneratedGroupsTakeTheQuotaInTurnAndRepeatTheLast) {
    // Writing the list and its index by hand takes the random build out of the test, so the order
    // of the kinds is known in advance.
    level->set("customerTriggerTraitsList", Value(listOf(S, {"patient_1", "patient_3"})));
    level->set("customerTriggerTraitsListIdx", Value(1));
    Strings kinds;
    for (int i = 0; i < 4; ++i) {
        Table* g = spawn(tableOf(S, {{"trigger", "spawn"}, {"place", "counter"}, {"size", 1}}));
        // Stops the test here when no group came back, since the next line would otherwise read
        // through a null pointer.
        ASSERT_NE(g, nullptr);
        kinds.push_back(customer(g, 1)->getString("traits"));
    }
    // Four groups draw on two names: the first two spawns take them in turn, and the third and
    // fourth get the last name again instead of running off the end or starting over.
    EXPECT_EQ(kinds, (Strings{"patient_1", "patient_3", "patient_3", "patient_3"}));
    EXPECT_EQ(level->get("customerGroupId").number(), 4);
    EXPECT_EQ(level->get("customerGroups").table()->length(), 4u);
}

TEST_F(Spawning, AGroupIsAnEngineNodeWithCustomers) {
    // With one name in the list, both members have to be patient_1, which makes the traits in the
    // record below predictable.
    level->set("customerTriggerTraitsList", Value(listOf(S, {"patient_1"})));
    Table* g = spawn(tableOf(S, {{"trigger", "spawn"},
                                 {"delay", 10},
                                 {"place", "table"},
                                 {"size", 2},
                                 {"orderSize", 4},
                                 {"startMood", 6},
                                 {"worklocation", listOf(S, {"bed1"})}}));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getString("className"), "CustomerGroup");
    EXPECT_EQ(g->getString("name"), "CustomerGroup 1");
    EXPECT_EQ(g->get("size").number(), 2);
    EXPECT_EQ(g->get("startMood").number(), 6);
    EXPECT_EQ(g->get("orderSize").number(), 4);
    // The entry does not mention quickBonus, so this value is supplied while the group is being
    // made.
    EXPECT_TRUE(g->get("quickBonus").truthy());
    // The trigger and the delay say when to spawn and are not carried over to the group, unlike
    // size, startMood and orderSize above.
    EXPECT_TRUE(g->get("trigger").isNil());
    EXPECT_TRUE(g->get("delay").isNil());
    Table* people = g->get("customers").table();
    ASSERT_EQ(people->length(), 2u);
    Table* first = people->rawgeti(1).table();
    EXPECT_EQ(first->getString("className"), "Customer");
    EXPECT_EQ(first->getString("name"), "Group 1, Customer #1");
    // The kind's own 500 wins over the 700 of the default type.
    EXPECT_EQ(first->get("walkSpeed").number(), 500);
    EXPECT_EQ(first->get("race").str(), "white");  // the kind's race gives way
    EXPECT_TRUE(first->get("edible").truthy());
    // The main customer is the very first one in the list, so the comparison is with that same
    // table and not with its name.
    EXPECT_EQ(g->get("main"), Value(first));
    // One male and one female without other gender information.
    std::set<std::string> genders{genderOf(g, 1), genderOf(g, 2)};
    EXPECT_EQ(genders, (std::set<std::string>{"male", "female"}));
    // Besides the gender text, the customer has a field named after its gender, so a script can
    // test it directly.
    EXPECT_TRUE(customer(g, 1)->get(genderOf(g, 1)).truthy());
    ASSERT_EQ(spawnRecords().size(), 1u);
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the text begins with this prefix. The prefix stops before the genders because their order is
    // shuffled.
    EXPECT_EQ(spawnRecords()[0].rfind("CustomerGroup 1 place=table size=2 traits=patient_1,"
                                      "patient_1 genders=",
                                      0),
              0u);
}

TEST_F(Spawning, GenderRules) {
    // A third customer is drawn by the weights; the level's weights say female only.
    level->set("genderChances", Value(tableOf(S, {{"female", 1}, {"male", 0}})));
    Table* g =
        spawn(tableOf(S, {{"place", "counter"},
                          {"customers", listOf(S, {"patient_1", "patient_1", "patient_1"})}}));
    // Only the third customer is checked, since the first two share out one male and one female in
    // random order. A weight of 0 for male leaves female as the one possible draw.
    EXPECT_EQ(genderOf(g, 3), "female");
    // The entry's gender wins over everything; the kind's own gender over the shuffled pair.
    g = spawn(tableOf(S, {{"place", "counter"},
                          {"gender", "male"},
                          {"customers", listOf(S, {"patient_2", "patient_1"})}}));
    // patient_2 is female by its kind, so male here shows that the entry's gender was used
    // instead.
    EXPECT_EQ(genderOf(g, 1), "male");
    EXPECT_EQ(genderOf(g, 2), "male");
    // A lone customer given a gender at random could come out female by luck, so the spawn is
    // repeated over eight seeds.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        S.seed(seed);
        g = spawn(tableOf(S, {{"place", "counter"}, {"customers", listOf(S, {"patient_2"})}}));
        EXPECT_EQ(genderOf(g, 1), "female");
    }
}

TEST_F(Spawning, SingleGenderKeepsTheFirstOfAKind) {
    // With this switch on, the gender first given to a kind is kept for later customers of that
    // kind.
    level->set("useSingleGender", Value(true));
    Table* g = spawn(tableOf(
        S, {{"place", "counter"}, {"gender", "male"}, {"customers", listOf(S, {"patient_2"})}}));
    EXPECT_EQ(genderOf(g, 1), "male");
    // This entry names no gender and the kind itself is female, yet three males are expected. The
    // remembered gender therefore wins over both the kind's own gender and the one-male-one-female
    // split.
    g = spawn(tableOf(S, {{"place", "counter"},
                          {"customers", listOf(S, {"patient_2", "patient_2", "patient_2"})}}));
    for (int64_t k = 1; k <= 3; ++k)
        EXPECT_EQ(genderOf(g, k), "male");
    // The memory is a table on the level, keyed by kind, which is how it outlasts the group that
    // set it.
    EXPECT_EQ(level->get("genders").table()->getString("patient_2"), "male");
}

TEST_F(Spawning, NamedCustomersAndDefaultValues) {
    // The customers list mixes a plain kind name with a table that carries fields of its own, and
    // both forms have to work in the same group.
    Table* g = spawn(tableOf(
        S, {{"place", "counter"},
            {"race", "blue"},
            {"defaultValues", tableOf(S, {{"patience", 3}})},
            {"customers",
             listOf(S, {Value(S.str("patient_1")), Value(tableOf(S, {{"traits", "patient_1"},
                                                                     {"thinkTime", 0},
                                                                     {"name", "ilse"}}))})}}));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(customer(g, 1)->get("walkSpeed").number(), 500);
    // A 0 written in the entry has to survive as 0 and must not be taken for a value that was left
    // out.
    EXPECT_EQ(customer(g, 2)->get("thinkTime").number(), 0);
    // A given name replaces the generated form, such as 'Group 1, Customer #1'.
    EXPECT_EQ(customer(g, 2)->getString("name"), "ilse");
    EXPECT_EQ(customer(g, 1)->get("patience").number(), 3);
    // The group's race wins over the green that patient_1 brings along.
    EXPECT_EQ(customer(g, 2)->getString("race"), "blue");
    EXPECT_TRUE(customer(g, 1)->get("edible").isNil());  // the counter is no eating place
    EXPECT_TRUE(customer(g, 1)->get("__used").truthy());
}

TEST_F(Spawning, GroupSizes) {
    level->set("customerTriggerTraitsList", Value(listOf(S, {"patient_1"})));
    // Weights all 0 with room for 2: 1 or 2, both seen.
    std::set<double> sizes;
    // The size is drawn at random, so thirty seeds are collected in a set. The exact comparison
    // then shows both that 1 and 2 occur and that nothing else does.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        S.seed(seed);
        sizes.insert(spawn(tableOf(S, {{"place", "table"}}))->get("size").number());
    }
    EXPECT_EQ(sizes, (std::set<double>{1, 2}));
    // A room measure of 2 keeps the counter's size 3 out.
    level->rawset("maxGroupSizeForHandler",
                  S.fn("room", [](State&, Args) { return Values(Value(2)); }));
    // Without clearing, sizes left from the first loop could hide one that this loop fails to
    // produce. The stub stays in force to the end of the test, so the last spawn also shows an
    // explicit size of 3 getting through while the room still answers 2.
    sizes.clear();
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        S.seed(seed);
        sizes.insert(spawn(tableOf(S, {{"place", "counter"}}))->get("size").number());
    }
    EXPECT_EQ(sizes, (std::set<double>{1, 2}));
    // A place without weights of its own takes the counter's.
    EXPECT_NE(spawn(tableOf(S, {{"place", "waitzone"}, {"size", 3}})), nullptr);
}

TEST_F(Spawning, RefusalsAndAssertions) {
    level->set("customerTriggerTraitsList", Value(listOf(S, {"patient_1"})));
    EXPECT_EQ(errorOf([&] {
                  spawn(tableOf(S, {{"place", "table"}, {"size", 3}}));
              }),
              "The explicit size of this group (3) is not an option for this place='table'");
    EXPECT_EQ(errorOf([&] {
                  spawn(tableOf(S, {{"size", 1}}));
              }),
              "Please set a place for this customer group");
    // Neither this entry nor the next has a place, yet the unknown name is what gets reported. The
    // message depends on where the name stands: alone it is a missing customer type, as the second
    // of two it is a missing traits type.
    EXPECT_EQ(errorOf([&] {
                  spawn(tableOf(S, {{"customers", listOf(S, {"nobody"})}}));
              }),
              "Customer type not found: 'nobody'");
    EXPECT_EQ(errorOf([&] {
                  spawn(tableOf(S, {{"customers", listOf(S, {"patient_1", "nobody"})}}));
              }),
              "Could not find character traits type: 'nobody'");

    // From here on the room answers 0, so a group without an explicit size has no size to choose
    // from. What follows depends on the entry and on a global switch.
    level->rawset("maxGroupSizeForHandler",
                  S.fn("full", [](State&, Args) { return Values(Value(0)); }));
    EXPECT_EQ(errorOf([&] {
                  spawn(tableOf(S, {{"place", "table"}}));
              }),
              "The maximum group size was 0 at place='table'");
    // Read just before the call, since the failed spawns above may already have moved the counter.
    double before = level->get("customerGroupId").number();
    EXPECT_EQ(spawn(tableOf(S, {{"place", "table"}, {"skipWhenFull", true}})), nullptr);
    EXPECT_EQ(level->get("customerGroupId").number(), before + 1);  // numbers can skip
    // With this global off, the same full table that raised an error above gives a null group
    // instead.
    S.setGlobal("ASSERT_GROUP_PLACE", Value(false));
    EXPECT_EQ(spawn(tableOf(S, {{"place", "table"}})), nullptr);

    // No quota anywhere: a generated group fails.
    level->set("customerTriggerTraitsList", Value(S.newTable()));
    // Setting the field to nil removes the stub, so the failure that follows comes from the empty
    // quota and not from a room of 0.
    level->rawset("maxGroupSizeForHandler", Value());
    EXPECT_NE(errorOf([&] { spawn(tableOf(S, {{"place", "counter"}})); }), "<no error>");

    // The entry names its customer and needs no quota, so a null group here is due to this switch.
    S.setGlobal("g_animationMode", Value(true));
    EXPECT_EQ(spawn(tableOf(S, {{"place", "counter"}, {"customers", listOf(S, {"patient_1"})}})),
              nullptr);
}

TEST_F(Spawning, EntrancesOfTheRoom) {
    level->set("areaId", Value(0));
    // A list with one entrance leaves nothing to chance, so the customer's position can be
    // compared exactly.
    level->set("entrances", Value(listOf(S, {Value(tableOf(S, {{"x", 40}, {"y", 90}}))})));
    Table* g = spawn(tableOf(S, {{"place", "counter"}, {"customers", listOf(S, {"patient_1"})}}));
    EXPECT_EQ(customer(g, 1)->get("x").number(), 40);
    EXPECT_EQ(customer(g, 1)->get("y").number(), 90);
    g = spawn(tableOf(S, {{"place", "counter"},
                          {"entrance", tableOf(S, {{"x", 7}, {"y", 8}})},
                          {"customers", listOf(S, {"patient_1"})}}));
    // The entrance in the entry wins over the one in the level's list, which is still set at this
    // point.
    EXPECT_EQ(customer(g, 1)->get("x").number(), 7);
    level->set("entrances", Value(S.newTable()));
    EXPECT_EQ(
        errorOf([&] {
            spawn(tableOf(S, {{"place", "counter"}, {"customers", listOf(S, {"patient_1"})}}));
        }),
        "The room has no entrances!");
}

TEST_F(Spawning, TheShiftsSpawnTableSpawnsThroughTheTrigger) {
    // The fixture's table: three generated entries and a named one.
    ASSERT_EQ(quota()->length(), 3u);
    level->call("shiftStart");
    // Long enough for the delays of the four entries to run out, so the groups come from the
    // trigger and not from a direct call.
    game.advance(11000);
    Strings seen = spawnRecords();
    ASSERT_EQ(seen.size(), 4u);
    // The prefix ends with a space, so a longer traits list, which would go on with a comma, does
    // not match.
    EXPECT_EQ(seen[3].rfind("CustomerGroup 4 place=table size=1 traits=patient_1 ", 0), 0u);
    EXPECT_EQ(level->get("customerGroups").table()->length(), 4u);
}
