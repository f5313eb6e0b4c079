/*
 * Checks how a level makes up the orders of customer groups: how many steps, how many products in
 * each, and which products may be drawn for a place, a position and a customer. The tests build a
 * group table, change the settings of the loaded level in place, and then ask the level's script
 * either for a whole order or for a single product. Draws come from the state's random generator,
 * so the tests that depend on chance seed it first and repeat over many seeds.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"

using namespace vm;
using platform::Game;
using testsupport::errorOf;
using Strings = std::vector<std::string>;
using Steps = std::vector<Strings>;

namespace {

struct Orders : ::testing::Test {
    Game game;
    // A reference into `game`, which therefore has to be declared before it.
    State& S = game.state();
    Table* level = nullptr;

    void SetUp() override {
        game.leaveLevel();  // a case that sets up again starts from a fresh state
        engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
        // The character types are set before the level is loaded. `patient_1` is an empty table,
        // while `default` carries complexity class 1.
        S.setGlobal("characterTypes",
                    Value(tableOf(S, {{"default", tableOf(S, {{"complexityClass", 1}})},
                                      {"patient_1", S.newTable()}})));
        level = game.loadLevel("script/levels/spawn_fixture");
    }
    // A group at a place; its leading customer is of complexity class 1.
    Table* group(const char* place, Value size = Value(), const char* tablePlace = nullptr) {
        // `size` is written separately because it may be nil, which leaves the group without a
        // size; the size cases rely on that.
        Table* g = tableOf(S, {{"place", place}, {"main", tableOf(S, {{"complexityClass", 1}})}});
        g->rawset("size", size);
        if (tablePlace) g->rawset("tablePlace", S.str(tablePlace));
        return g;
    }
    Table* main(Table* g) { return g->get("main").table(); }
    // Returns the level's own settings table, not a copy, so a test that writes to it changes what
    // the next draw sees.
    Table* setting(const char* product) {
        return level->get("productSettings").table()->get(product).table();
    }
    // Asks for an order and flattens its description into product names, one inner list for each
    // step. A nil `steps` or `size` leaves that number to the script.
    Steps order(Table* g, Value steps = Value(), Value size = Value()) {
        Table* desc =
            level->call("generateOrderDescription", steps, size, Value(g)).first().table();
        Steps out;
        Table* list = desc->get("steps").table();
        // Script lists count from 1, hence the inclusive bound here and in the inner loop.
        for (size_t i = 1; i <= list->length(); ++i) {
            Table* step = list->rawgeti(static_cast<int64_t>(i)).table();
            Strings names;
            for (size_t k = 1; k <= step->length(); ++k)
                names.push_back(std::string(step->rawgeti(static_cast<int64_t>(k)).str()));
            out.push_back(names);
        }
        return out;
    }
    // Draws one product for a position in a step of `size` products. `limits` is passed on as the
    // caller's own table, so the caller can read afterwards what the draw took from it.
    std::string one(Table* g, Value limits = Value(), int size = 1, int position = 1) {
        return std::string(level
                               ->call("getNewProductFor", Value(g), Value(S.newTable()),
                                      Value(size), Value(position), limits)
                               .first()
                               .str());
    }
    // In this level the products whose names begin with #s1 are the simple ones and those with #s2
    // the hard ones. rfind with position 0 matches at the start of the name only.
    static bool simple(const std::string& p) { return p.rfind("#s1", 0) == 0; }
};

}  // namespace

TEST_F(Orders, SizesAndStepsByPlace) {
    struct Case {
        const char* name;
        const char* place;
        Value size, givenSteps, givenSize;
        size_t steps, perStep;
    };
    // A nil Value stands for "not given". The counter gives one step of 2 whatever the group's
    // size or the steps passed in; a table gives 2 steps of the group's size. A passed size of 0
    // is not taken as "none": it gives 2, not the group's 3.
    for (const Case& c : {
             Case{"a counter group: one step of the counter size", "counter", Value(3), Value(),
                  Value(), 1, 2},
             Case{"given steps do not count at the counter", "counter", Value(), Value(4), Value(),
                  1, 2},
             Case{"a table group of 3 orders 3 per step", "table", Value(3), Value(), Value(), 2,
                  3},
             Case{"no size away from the counter: 1", "table", Value(), Value(), Value(), 2, 1},
             Case{"given steps and size win", "table", Value(3), Value(3), Value(1), 3, 1},
             Case{"a size of 0 becomes 2", "table", Value(3), Value(), Value(0), 2, 2},
         }) {
        SCOPED_TRACE(c.name);
        Steps steps = order(group(c.place, c.size), c.givenSteps, c.givenSize);
        // A wrong number of steps ends the whole test here, so the later cases do not run.
        ASSERT_EQ(steps.size(), c.steps);
        for (const Strings& s : steps)
            EXPECT_EQ(s.size(), c.perStep);
    }
    // A place's own size wins over the table size; a table place's over the place's.
    level->set("waitzoneOrderSize", Value(1));
    level->set("vipOrderSize", Value(2));
    // The group has 3 customers, but the waitzone size of 1 decides.
    EXPECT_EQ(order(group("waitzone", Value(3)))[0].size(), 1u);
    // The same group with a table place of vip gets 2, over both the 3 and the waitzone's 1.
    EXPECT_EQ(order(group("waitzone", Value(3), "vip"))[0].size(), 2u);
}

TEST_F(Orders, FixedAndCustomOrders) {
    Table* g = group("table", Value(2));
    // With `orders` on the group nothing is drawn: the first entry comes back as the description
    // itself, and the empty second one plays no part.
    Table* first = tableOf(S, {{"steps", listOf(S, {Value(listOf(S, {"#s2-1"}))})}});
    g->rawset("orders", Value(listOf(S, {Value(first), Value(S.newTable())})));
    EXPECT_EQ(level->call("generateOrderDescription", Value(), Value(), Value(g)).first(),
              Value(first));

    g = group("table", Value(2));
    // Custom steps are taken name for name. The group's size of 2 does not pad the first step,
    // which stays at one product.
    g->rawset("customOrder",
              Value(tableOf(S, {{"steps", listOf(S, {Value(listOf(S, {"#s1-7"})),
                                                     Value(listOf(S, {"#s1-5", "x"}))})}})));
    EXPECT_EQ(order(g), (Steps{{"#s1-7"}, {"#s1-5", "x"}}));

    g = group("table", Value(2));
    // The entry "any" is a placeholder to be drawn: one step listing it once becomes one step of 2
    // products, following the size passed in.
    g->rawset("customOrder",
              Value(tableOf(S, {{"steps", listOf(S, {Value(listOf(S, {"any"}))})}})));
    Steps any = order(g, Value(), Value(2));
    ASSERT_EQ(any.size(), 1u);
    EXPECT_EQ(any[0].size(), 2u);
    EXPECT_EQ(g->get("onlyOneProductCount").number(), 0);

    // At the counter only the first custom step is used.
    g = group("counter");
    // The custom step also beats the counter's usual size: the result holds one product, not 2.
    g->rawset("customOrder",
              Value(tableOf(S, {{"steps", listOf(S, {Value(listOf(S, {"#s1-7"})),
                                                     Value(listOf(S, {"#s1-5"}))})}})));
    EXPECT_EQ(order(g), (Steps{{"#s1-7"}}));
}

TEST_F(Orders, ComplexityByPositionWithASeed) {
    // Size 2: position 1 only simple, position 2 only hard.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Seeding before each order makes a failure repeatable, and twenty seeds keep a rule from
        // passing by one lucky draw.
        S.seed(seed);
        Steps steps = order(group("table", Value(2)));
        for (const Strings& s : steps) {
            EXPECT_TRUE(simple(s[0])) << s[0];
            EXPECT_FALSE(simple(s[1])) << s[1];
        }
    }
    // The same seed draws the same order.
    S.seed(7);
    Steps a = order(group("table", Value(2)));
    // The first order has moved the generator on, so it must be seeded again before the second one
    // can match.
    S.seed(7);
    EXPECT_EQ(order(group("table", Value(2))), a);
}

TEST_F(Orders, LimitsMoveTheRestOfAStepToOtherComplexities) {
    // Size 3 asks for simple everywhere, but a step may hold one simple product.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // The first simple product uses up the step's allowance of one, so positions 2 and 3 turn
        // to the hard products. The allowance starts afresh with the next step, since both steps
        // show the same pattern.
        S.seed(seed);
        Steps steps = order(group("table", Value(3)));
        for (const Strings& s : steps) {
            // Stops the test before s[1] and s[2] are read from a step that is too short.
            ASSERT_EQ(s.size(), 3u);
            EXPECT_TRUE(simple(s[0]));
            EXPECT_FALSE(simple(s[1]));
            EXPECT_FALSE(simple(s[2]));
        }
    }
    // Calls the draw directly to watch the limit. With no complexity chances and both hard
    // products switched off the result must be simple, whatever the seed, and the draw takes the
    // table's count down from 1 to 0.
    Table* limits = tableOf(S, {{"simple", 1}});
    level->set("complexityChances", Value());
    setting("#s2-1")->set("orderable", Value(false));
    setting("#s2-2")->set("orderable", Value(false));
    EXPECT_TRUE(simple(one(group("table"), Value(limits))));
    EXPECT_EQ(limits->get("simple").number(), 0);
}

TEST_F(Orders, MustOrderAndUnique) {
    setting("#s2-2")->set("mustOrderPlaces", Value(listOf(S, {"all"})));
    setting("#s2-2")->set("unique", Value(true));
    // Chances and limits are cleared so that the complexity rules by position do not interfere: a
    // hard product has to be able to come first.
    level->set("complexityChances", Value());
    level->set("complexityLimits", Value());
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        S.seed(seed);
        for (const Strings& s : order(group("table", Value(4)))) {
            // The required product opens each step, and being unique keeps it out of the other
            // three positions. Unique holds within a step only, since the next step opens with it
            // again.
            EXPECT_EQ(s[0], "#s2-2");
            for (size_t k = 1; k < s.size(); ++k)
                EXPECT_NE(s[k], "#s2-2");
        }
    }
    // Only at the places it names.
    setting("#s2-2")->set("mustOrderPlaces", Value(listOf(S, {"vip"})));
    // The other three products are switched off, which leaves #s2-2 alone. The group's place is
    // still "table"; "vip" is its table place.
    setting("#s2-1")->set("orderable", Value(false));
    setting("#s1-1")->set("orderable", Value(false));
    setting("#s1-2")->set("orderable", Value(false));
    setting("#s2-2")->set("unique", Value());
    EXPECT_EQ(one(group("table", Value(), "vip")), "#s2-2");
}

TEST_F(Orders, WeightsByTheCustomersFields) {
    // The allowed sets as the complexity choice gets them.
    Table* seen = nullptr;
    // Puts a native function over the script's own on this level. Argument 0 is the level, as in a
    // method call, so argument 1 is the table of sets by complexity. It keeps that table for the
    // checks and returns the simple set so that the draw can go on.
    level->rawset("getProductsFromArraysWithComplexity", S.fn("capture", [&seen](State&, Args a) {
        seen = a[1].table();
        return Values(a[1].table()->get("simple"));
    }));
    // #s1-1 has 50 both as its chance and for the customer's `kid` field and ends at a weight of
    // 250, while the untouched #s2-1 stands at 1000. A false for a field the customer has removes
    // #s1-2 from the set altogether, rather than leaving it at weight 0.
    setting("#s1-1")->set("chance", Value(50));
    setting("#s1-1")->set("kid", Value(50));
    setting("#s1-2")->set("edible", Value(false));
    Table* g = group("table");
    main(g)->set("kid", Value(true));
    main(g)->set("edible", Value(true));
    one(g);
    // Makes sure the replacement was really called before its table is read.
    ASSERT_NE(seen, nullptr);
    Table* simples = seen->get("simple").table();
    EXPECT_EQ(simples->get("#s1-1").number(), 250);
    EXPECT_TRUE(simples->get("#s1-2").isNil());
    EXPECT_EQ(seen->get("hard").table()->get("#s2-1").number(), 1000);
}

TEST_F(Orders, FallbacksWhenNothingIsAllowed) {
    level->set("complexityChances", Value());
    // Every orderable product has zero chance: they are drawn at the same weight.
    for (const char* p : {"#s1-1", "#s1-2", "#s2-1", "#s2-2"})
        setting(p)->set("chance", Value(0));
    // Thirty draws at equal weight should show all four products; a set drops the repeats.
    std::set<std::string> drawn;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        S.seed(seed);
        drawn.insert(one(group("table")));
    }
    EXPECT_EQ(drawn.size(), 4u);

    // Kept out by canOrderPlaces only: the first fallback takes it again.
    for (const char* p : {"#s1-1", "#s1-2", "#s2-1", "#s2-2"}) {
        setting(p)->set("chance", Value(100));
        setting(p)->set("canOrderPlaces", Value(listOf(S, {"vip"})));
    }
    // Neither "table" nor "bar" is in the lists, which name only vip, yet a product must still
    // come back.
    EXPECT_FALSE(one(group("table", Value(), "bar")).empty());

    // Forbidden everywhere by cantOrderPlaces: the place filter, orderable or not.
    for (const char* p : {"#s1-1", "#s1-2", "#s2-1"}) {
        // The other list is cleared first because a product holding both raises an error.
        setting(p)->set("canOrderPlaces", Value());
        setting(p)->set("cantOrderPlaces", Value(listOf(S, {"bar"})));
    }
    setting("#s2-2")->set("canOrderPlaces", Value());
    setting("#s2-2")->set("cantOrderPlaces", Value(listOf(S, {"all"})));
    // The new product needs an entry in both tables, as a listed product without settings raises
    // an error. It is not orderable, but it is the only one the place lists do not forbid, so the
    // last fallback has a single answer.
    level->get("possibleProducts").table()->append(S.str("#x"));
    level->get("productSettings").table()->set("#x", Value(tableOf(S, {{"orderable", false}})));
    EXPECT_EQ(one(group("table", Value(), "bar")), "#x");
}

TEST_F(Orders, ComplexityChoice) {
    Table* sets = tableOf(S, {{"hard", tableOf(S, {{"#s2-1", 1000}})}});
    // Weights naming only complexities without products: a present one is taken.
    Value got = level
                    ->call("getProductsFromArraysWithComplexity", Value(sets),
                           Value(tableOf(S, {{"simple", 5}, {"odd", 1}})))
                    .first();
    EXPECT_EQ(got, sets->get("hard"));
    // Missing weights also lead to a set that is present; with no sets at all, as below, the
    // answer is nil.
    got = level->call("getProductsFromArraysWithComplexity", Value(sets), Value()).first();
    EXPECT_EQ(got, sets->get("hard"));
    got = level->call("getProductsFromArraysWithComplexity", Value(S.newTable()), Value()).first();
    EXPECT_TRUE(got.isNil());

    setting("#s1-1")->set("cantOrderPlaces", Value(listOf(S, {"bar"})));
    // A forbidden product is absent from the result instead of weighing 0.
    Table* valid =
        level->call("getValidProductsForPlace", Value(S.newTable()), "bar").first().table();
    EXPECT_TRUE(valid->get("#s1-1").isNil());
    EXPECT_EQ(valid->get("#s1-2").number(), 500);
}

TEST_F(Orders, Assertions) {
    struct Case {
        const char* name;
        std::function<void(Table*)> arrange;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no products", [&](Table*) { level->set("possibleProducts", Value(S.newTable())); },
         "No products found AT ALL!"},
        {"no complexity class", [&](Table* g) { main(g)->set("complexityClass", Value()); },
         "Customer does not have a 'complexity class' number"},
        {"a product without settings",
         [&](Table*) { level->get("possibleProducts").table()->append(S.str("#none")); },
         "Product not found in the product settings: '#none'"},
        {"a product without complexity",
         [&](Table*) { setting("#s1-1")->set("complexity", Value()); },
         "This product(#s1-1) has no 'complexity' set"},
        {"both place lists",
         [&](Table*) {
             // The lists name neither of the group's places: having both is enough to raise the
             // error.
             setting("#s1-1")->set("canOrderPlaces", Value(listOf(S, {"a"})));
             setting("#s1-1")->set("cantOrderPlaces", Value(listOf(S, {"b"})));
         },
         "You're using both 'canOrderPlaces' AND 'cantOrderPlaces'. That doesn't make sense!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case breaks the level in its own way, so it gets a new one. The group must be made
        // after this, in the new state; the lambdas reach `level` through the fixture and so
        // change the new level too.
        SetUp();
        Table* g = group("table");
        c.arrange(g);
        EXPECT_EQ(errorOf([&] { one(g); }), c.message);
    }
}

TEST_F(Orders, ASpawnedGroupOrders) {
    level->set("customerTriggerTraitsList", Value(listOf(S, {"patient_1"})));
    // Here the level's own spawning builds the group instead of the helper above. The order must
    // still follow the rules for a table group of 2: two steps, each a simple product and then a
    // hard one.
    Table* g =
        level->call("spawnCustomerGroup", Value(tableOf(S, {{"place", "table"}, {"size", 2}})))
            .first()
            .table();
    ASSERT_NE(g, nullptr);
    Steps steps = order(g);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(simple(steps[0][0]));
    EXPECT_FALSE(simple(steps[0][1]));
}
