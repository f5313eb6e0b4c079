/*
 * Runs the script math helpers through the VM and checks their results, from random draws and
 * weighted choice to easing, speed integration, polylines and nested interpolation. The fixture
 * opens a runtime in its own State, and its helpers look a function up in the global `math` table
 * at the moment of the call, so a test sees whatever is registered just then. Functions that live
 * outside `math` are fetched with S.global instead. Two tests compare a pair of States with equal
 * seeds; there both sides must make the same draws in the same order, or the comparison loses its
 * meaning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Utilities.h"
#include "vm/Build.h"

using namespace vm;

namespace {

// gtest builds a new fixture for each test, so no test sees globals or random draws left by
// another. The fixed seed makes the statistical checks repeat the same draws on each run.
struct MathLib : ::testing::Test {
    State S{7};
    MathLib() { engine::openRuntime(S); }

    // rawget leaves metatables out, so a name that isn't registered comes back as nil.
    Value math(const char* name) { return S.global("math").table()->rawget(name); }
    Values call(const char* name, std::initializer_list<Value> args) {
        return S.call(math(name), args);
    }
    // A function that returns a value can't use ASSERT, so a wrong type is recorded with the
    // helper's name and the test goes on.
    double num(const char* name, std::initializer_list<Value> args) {
        Value v = call(name, args).first();
        EXPECT_TRUE(v.isNumber()) << name;
        return v.number();
    }
    // Turns a thrown ScriptError into its message. The marker for a call that didn't throw matches
    // no expected text, so a missing error shows up as a plain string mismatch.
    std::string errorOf(Value f, std::initializer_list<Value> args) {
        try {
            S.call(f, args);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "<no error>";
    }
    Table* point(double x, double y) { return tableOf(S, {{"x", x}, {"y", y}}); }
};

}  // namespace

TEST_F(MathLib, RandomDrawsFromTheRangeItsArgumentsGive) {
    // `whole` asks for integers only, and `hiIncluded` chooses between a closed range and one that
    // stops short of `hi`.
    struct Case {
        std::vector<Value> args;
        double lo, hi;
        bool whole;
        bool hiIncluded;
    };
    // The arguments pick the form of the draw. None gives 0 up to but without 1. Two whole bounds
    // give whole numbers in either order, so (5, 2) draws 2 to 5, while one fractional bound makes
    // the draws fractional. A single whole 3 draws 1 to 3 and 0 gives just 0; a single fraction
    // starts at 0 for 0.25 but at 1 for 2.5.
    const std::vector<Case> cases = {
        {{}, 0, 1, false, false},
        {{Value(5), Value(2)}, 2, 5, true, true},
        {{Value(2), Value(5.5)}, 2, 5.5, false, false},
        {{Value(1)}, 1, 1, true, true},
        {{Value(0)}, 0, 0, true, true},
        {{Value(3)}, 1, 3, true, true},
        {{Value(0.25)}, 0, 0.25, false, false},
        {{Value(2.5)}, 1, 2.5, false, false},
    };
    for (const Case& c : cases) {
        std::set<double> seen;
        bool sawFraction = false;
        // The widest whole range has four values, so 300 draws miss one of them with a negligible
        // chance.
        for (int i = 0; i < 300; ++i) {
            double r = S.call(math("Random"), Args(c.args.data(), c.args.size())).first().number();
            EXPECT_GE(r, c.lo);
            if (c.hiIncluded) {
                EXPECT_LE(r, c.hi);
            } else {
                EXPECT_LT(r, c.hi);
            }
            if (r != std::floor(r)) sawFraction = true;
            seen.insert(r);
        }
        EXPECT_EQ(sawFraction, !c.whole) << c.args.size();
        if (c.whole) {
            // With the bounds and wholeness already checked, the count of distinct values proves
            // that each integer was hit: 2 to 5 needs 5 - 2 + 1 = 4.
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
        }
    }
    EXPECT_EQ(errorOf(math("Random"), {Value(-1)}), "The range must be >= 0");
}

// Each turn of the loop makes one plain and one ranged draw on both States, with the two names
// swapped between them. A separate sequence behind either name, or a different number of draws per
// call, would make the pairs drift apart.
TEST_F(MathLib, RandomAndTheOldGeneratorShareOneSeededState) {
    State a(42), b(42);
    engine::openRuntime(a);
    engine::openRuntime(b);
    Table* ma = a.global("math").table();
    Table* mb = b.global("math").table();
    for (int i = 0; i < 20; ++i) {
        // The same seed repeats, whichever of the two names draws.
        double x = a.call(ma->rawget("Random"), {}).first().number();
        double y = b.call(mb->rawget("__old_random"), {}).first().number();
        EXPECT_EQ(x, y);
        EXPECT_EQ(a.call(ma->rawget("__old_random"), {Value(1), Value(100)}).first().number(),
                  b.call(mb->rawget("Random"), {Value(1), Value(100)}).first().number());
    }
}

// Opening the library leaves `math.random` nil, so a second opening finds nothing to save and must
// leave `__old_random` alone. When the base library has put `random` back, the next opening
// removes it again but still keeps the function saved first.
TEST_F(MathLib, TheOldGeneratorIsKeptWhenTheModuleRunsAgain) {
    Value old = math("__old_random");
    ASSERT_TRUE(old.isFunction());
    engine::openMathLib(S);
    EXPECT_EQ(math("__old_random"), old);
    engine::openBaseLib(S);  // brings a fresh `random` back
    engine::openMathLib(S);
    EXPECT_EQ(math("__old_random"), old);
    EXPECT_TRUE(math("random").isNil());
}

TEST_F(MathLib, WeightedChoiceFollowsTheWeights) {
    Value choose = S.global("randomFromWeightedTable");
    // A weight of 0 owns no share of the sum 5, so `a` may not turn up in any of the draws.
    Table* oneSided = tableOf(S, {{"a", 0}, {"b", 5}});
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(S.call(choose, {Value(oneSided)}).first().str(), "b");

    std::set<std::string> even;
    // When the weights sum to zero the choice still answers, and each of the three keys must be
    // reachable.
    Table* zeros = tableOf(S, {{"a", 0}, {"b", 0}, {"c", 0}});
    for (int i = 0; i < 100; ++i)
        even.insert(std::string(S.call(choose, {Value(zeros)}).first().str()));
    EXPECT_EQ(even.size(), 3u);

    // Weights 1 and 3 give `b` three quarters of the draws, 3000 of 4000. The margin of 200 is
    // about seven standard deviations, wide enough for any ordinary seed.
    Table* small = tableOf(S, {{"a", 1}, {"b", 3}});
    int b = 0;
    for (int i = 0; i < 4000; ++i)
        b += S.call(choose, {Value(small)}).first().str() == "b";
    EXPECT_GT(b, 2800);
    EXPECT_LT(b, 3200);

    // In the long form each list entry carries its own `weight`, and the answer is the entry table
    // itself, compared by identity, rather than its index.
    Table* e1 = tableOf(S, {{"weight", 0}, {"id", "x"}});
    Table* e2 = tableOf(S, {{"weight", 2}, {"id", "y"}});
    Table* longForm = listOf(S, {e1, e2});
    EXPECT_EQ(S.call(choose, {Value(longForm)}).first().table(), e2);
}

// Pins the exact draw behind a choice, not just its distribution. State `b` mirrors `a`, so one
// choice must use up exactly one random draw.
TEST_F(MathLib, WholeWeightsDrawRandomOfTheSumMinusOne) {
    State a(3), b(3);
    engine::openRuntime(a);
    engine::openRuntime(b);
    Table* weights = tableOf(a, {{"x", 1}, {"y", 2}});
    for (int i = 0; i < 50; ++i) {
        Value got = a.call(a.global("randomFromWeightedTable"), {Value(weights)}).first();
        // The weights sum to 3, so r is 0, 1 or 2. The value 0 falls into the share of `x`, which
        // is 1 wide, and 1 and 2 fall to `y`.
        double r = engine::random(b, 3) - 1;
        EXPECT_EQ(got.str(), r < 1 ? "x" : "y");
    }
}

// The sum here is 0.5, so a draw of whole numbers couldn't tell the keys apart. Shares of 0.4 and
// 0.6 lead to about 800 and 1200 of the 2000 draws, and the lower bounds leave 150 for chance.
TEST_F(MathLib, FractionalWeightsBelowOneStillChoose) {
    Value choose = S.global("randomFromWeightedTable");
    Table* weights = tableOf(S, {{"a", 0.2}, {"b", 0.3}});
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i)
        ++counts[std::string(S.call(choose, {Value(weights)}).first().str())];
    EXPECT_GT(counts["a"], 650);
    EXPECT_GT(counts["b"], 1050);
}

// Each input breaks a different rule: not a table, no entries, a table among number weights, a
// text weight, a list entry without `weight`, and a negative weight. The message is the same for
// all of them, so the failure output adds the value to tell them apart.
TEST_F(MathLib, WeightedChoiceAssertions) {
    Value choose = S.global("randomFromWeightedTable");
    Table* empty = S.newTable();
    Table* mixed = S.newTable();
    mixed->rawset("a", Value(1));
    mixed->rawset("b", Value(S.newTable()));
    Table* text = tableOf(S, {{"a", "heavy"}});
    Table* noWeight = listOf(S, {tableOf(S, {{"id", 1}})});
    Table* negative = tableOf(S, {{"a", -2}, {"b", 1}});
    for (Value bad :
         {Value(5), Value(empty), Value(mixed), Value(text), Value(noWeight), Value(negative)})
        EXPECT_EQ(errorOf(choose, {bad}), "assertion failed!") << S.toString(bad);
}

TEST_F(MathLib, SmallNumberHelpers) {
    EXPECT_TRUE(call("isInteger", {Value(3)}).first().boolean());
    EXPECT_TRUE(call("isInteger", {Value(-2)}).first().boolean());
    EXPECT_FALSE(call("isInteger", {Value(3.5)}).first().boolean());
    // The tolerance lies between these two differences: 0.000001 counts as equal and 0.0001
    // doesn't.
    EXPECT_TRUE(call("scalarEqual", {Value(1), Value(1.000001)}).first().boolean());
    EXPECT_FALSE(call("scalarEqual", {Value(1), Value(1.0001)}).first().boolean());

    // arrayMod wraps an index into 1 to n for one-based lists, so 0 becomes 3 and 4 becomes 1. A
    // table as second argument stands for its length: 7 in a list of five wraps to 2.
    EXPECT_EQ(num("arrayMod", {Value(0), Value(3)}), 3);
    EXPECT_EQ(num("arrayMod", {Value(4), Value(3)}), 1);
    EXPECT_EQ(num("arrayMod", {Value(-1), Value(3)}), 2);
    EXPECT_EQ(num("arrayMod", {Value(7), Value(listOf(S, {1, 2, 3, 4, 5}))}), 2);
    // The result takes the sign of the divisor, unlike std::fmod: -5 mod 3 is 1, not -2. The
    // fractional cases need a tolerance because 3.1 and 3.2 have no exact binary form.
    EXPECT_NEAR(num("mod", {Value(-3.1), Value(3.2)}), 0.1, 1e-9);
    EXPECT_NEAR(num("mod", {Value(3.1), Value(-3.2)}), -0.1, 1e-9);
    EXPECT_EQ(num("mod", {Value(-5), Value(3)}), 1);

    // ramp climbs from 0 to 1 over the given width and falls back over the same width at the end.
    // At 0.1 with width 0.2 it is halfway up, and at 0.95 it is 0.05 / 0.2 = 0.25.
    EXPECT_EQ(num("ramp", {Value(0.5)}), 1);
    EXPECT_DOUBLE_EQ(num("ramp", {Value(0.1), Value(0.2)}), 0.5);
    EXPECT_DOUBLE_EQ(num("ramp", {Value(0.95), Value(0.2)}), 0.25);

    // The two differ only at zero, which `sign` counts as positive and `sign0` keeps as 0.
    EXPECT_EQ(num("sign", {Value(0)}), 1);
    EXPECT_EQ(num("sign", {Value(-0.5)}), -1);
    EXPECT_EQ(num("sign0", {Value(0)}), 0);
    EXPECT_EQ(num("sign0", {Value(3)}), 1);
    EXPECT_EQ(num("sign0", {Value(-3)}), -1);

    // With the bounds reversed, 5 is below the minimum 10, so 10 comes back even though it exceeds
    // the maximum 0.
    EXPECT_EQ(num("clamp", {Value(5), Value(10), Value(0)}), 10);  // the minimum test first
    EXPECT_EQ(num("clamp", {Value(5), Value(0), Value(10)}), 5);
    EXPECT_EQ(num("clamp", {Value(-1), Value(0), Value(10)}), 0);
    EXPECT_EQ(num("clamp", {Value(11), Value(0), Value(10)}), 10);

    // lerp doesn't limit the fraction: 2 between 0 and 8 goes on to 16.
    EXPECT_EQ(num("lerp", {Value(0.25), Value(0), Value(8)}), 2);
    EXPECT_EQ(num("lerp", {Value(2), Value(0), Value(8)}), 16);
    EXPECT_EQ(num("inv_lerp", {Value(2), Value(0), Value(8)}), 0.25);
    // Equal ends leave no range to divide by, and the answer is then 0.
    EXPECT_EQ(num("inv_lerp", {Value(5), Value(3), Value(3)}), 0);
}

TEST_F(MathLib, EasingCurves) {
    struct Case {
        const char* name;
        double at0, atHalf, at1;
    };
    // The midpoint tells the curves apart: 0.5 squared is 0.25 for `jcurve`, and `rcurve` mirrors
    // it as 1 - 0.25 = 0.75.
    for (const Case& c : std::vector<Case>{{"linear", 0, 0.5, 1},
                                           {"scurve", 0, 0.5, 1},
                                           {"jcurve", 0, 0.25, 1},
                                           {"rcurve", 0, 0.75, 1}}) {
        EXPECT_EQ(num(c.name, {Value(0)}), c.at0) << c.name;
        EXPECT_EQ(num(c.name, {Value(0.5)}), c.atHalf) << c.name;
        EXPECT_EQ(num(c.name, {Value(1)}), c.at1) << c.name;
    }
    // At the midpoint `scurve` equals `linear`, so another sample is needed: 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625.
    EXPECT_NEAR(num("scurve", {Value(0.25)}), 0.15625, 1e-12);
}

// The time is in milliseconds and the deceleration per second, so 500 ms at 4 takes 2 off the size
// of the speed, whichever its sign. A speed of 1 or -1 would cross zero and ends at 0 instead.
TEST_F(MathLib, ReduceSpeedStopsAtZero) {
    EXPECT_EQ(num("reduceSpeed", {Value(500), Value(10), Value(4)}), 8);
    EXPECT_EQ(num("reduceSpeed", {Value(500), Value(1), Value(4)}), 0);
    EXPECT_EQ(num("reduceSpeed", {Value(500), Value(-10), Value(4)}), -8);
    EXPECT_EQ(num("reduceSpeed", {Value(500), Value(-1), Value(4)}), 0);
}

TEST_F(MathLib, SpeedIntegrator) {
    struct Case {
        std::vector<Value> args;  // ms, pos, target, speed, max, acc, dec, moveBack, brakeOnly
        double pos, speed;
    };
    // Fills the moveBack place with its default so that brakeOnly can be given after it.
    Value nil;
    // The new speed is worked out first and then moves the position: from rest, 100 ms at
    // acceleration 100 gives speed 10 and a move of 1. A speed of 40 would grow to 140 in a second
    // and is capped at 50. A target behind gives a negative speed unless moveBack is false, which
    // holds the position. In the last case the braking distance is 10 * 10 / (2 * 10) = 5, more
    // than the 1 left, so the speed falls to 9.
    const std::vector<Case> cases = {
        // Overshooting lands on the target and stops.
        {{Value(1000), Value(0), Value(5), Value(10), Value(20), Value(0), Value(1000)}, 5, 0},
        {{Value(100), Value(0), Value(100), Value(0), Value(50), Value(100), Value(100)}, 1, 10},
        {{Value(1000), Value(0), Value(1000), Value(40), Value(50), Value(100), Value(100)},
         50,
         50},
        {{Value(100), Value(10), Value(0), Value(0), Value(50), Value(100), Value(100)}, 9, -10},
        {{Value(100), Value(10), Value(0), Value(0), Value(50), Value(100), Value(100),
          Value(false)},
         10,
         0},
        {{Value(100), Value(0), Value(100), Value(10), Value(50), Value(100), Value(20), nil,
          Value(true)},
         0.8,
         8},
        // Within the braking distance the speed drops.
        {{Value(100), Value(0), Value(1), Value(10), Value(50), Value(100), Value(10)}, 0.9, 9},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Values r = S.call(math("calcNewSpeedAndPos"), Args(c.args.data(), c.args.size()));
        EXPECT_NEAR(r[0].number(), c.pos, 1e-12) << i;
        EXPECT_NEAR(r[1].number(), c.speed, 1e-12) << i;
    }
}

// The segments are 5 and 6 long. The order of the checks matters, because pathLength writes
// lengths into the points and positionAlong then uses them.
TEST_F(MathLib, PolylineMeasures) {
    Table* p1 = point(0, 0);
    Table* p2 = point(3, 4);
    Table* p3 = point(3, 10);
    Table* poly = listOf(S, {p1, p2, p3});
    EXPECT_EQ(num("distance", {Value(p1), Value(p2)}), 5);
    EXPECT_EQ(num("distanceSquared", {Value(p1), Value(p2)}), 25);

    auto at = [&](double d) {
        Table* p = call("positionAlong", {Value(poly), Value(d)}).first().table();
        return std::make_pair(p->rawget("x").number(), p->rawget("y").number());
    };
    // Measuring without storing first.
    EXPECT_EQ(at(2.5), std::make_pair(1.5, 2.0));
    EXPECT_TRUE(p1->rawget("distance").isNil());
    // 8 is 3 past the end of the first segment, so y is 4 + 3.
    EXPECT_EQ(at(8), std::make_pair(3.0, 7.0));
    // A negative distance extends the first segment backwards along its direction (0.6, 0.8).
    EXPECT_EQ(at(-5), std::make_pair(-3.0, -4.0));
    Table* beyond = call("positionAlong", {Value(poly), Value(100)}).first().table();
    // Past the end the position stays at the last point, but as a table of its own, so changing it
    // leaves the path alone.
    EXPECT_NE(beyond, p3);
    EXPECT_EQ(beyond->rawget("y").number(), 10);

    // Measuring the whole path stores in each point the length of the segment that starts there.
    EXPECT_EQ(num("pathLength", {Value(poly)}), 11);
    EXPECT_EQ(p1->rawget("distance").number(), 5);
    EXPECT_EQ(p2->rawget("distance").number(), 6);
    p1->rawset("distance", Value(100));  // a stored length wins
    EXPECT_EQ(num("pathLength", {Value(poly)}), 106);
    // With 100 stored for the first segment, 50 is its middle, although its true length is 5.
    EXPECT_EQ(at(50), std::make_pair(1.5, 2.0));
}

// Each segment is cut into the given number of steps and the last point is added, so two segments
// with 4 steps make 2 * 4 + 1 = 9 points.
TEST_F(MathLib, SmoothenedAddsSamplesThroughThePoints) {
    Table* poly = listOf(S, {point(0, 0), point(10, 0), point(20, 0)});
    Table* out = call("smoothened", {Value(poly), Value(4)}).first().table();
    ASSERT_EQ(out->length(), 9u);
    for (size_t i = 1; i <= out->length(); ++i) {
        Table* p = out->rawgeti(static_cast<int64_t>(i)).table();
        // Evenly spaced points on a line stay on it, evenly spaced.
        EXPECT_NEAR(p->rawget("x").number(), 2.5 * static_cast<double>(i - 1), 1e-9);
        EXPECT_NEAR(p->rawget("y").number(), 0, 1e-9);
    }
    Table* bent = listOf(S, {point(0, 0), point(10, 0), point(10, 10)});
    Table* sharp = call("smoothened", {Value(bent), Value(3), Value(true)}).first().table();
    ASSERT_EQ(sharp->length(), 7u);
    // With 3 steps per segment the given points land at indexes 1, 4 and 7, and the corner keeps
    // its place.
    EXPECT_EQ(sharp->rawgeti(4).table()->rawget("x").number(), 10);
    EXPECT_EQ(sharp->rawgeti(7).table()->rawget("y").number(), 10);
    EXPECT_EQ(errorOf(math("smoothened"), {Value(poly), Value(0)}), "assertion failed!");
}

// `iOS` is read at the time of the call, and while it is unset the second value is chosen.
TEST_F(MathLib, PlatformChoice) {
    Value ios = S.global("_iOS");
    EXPECT_EQ(S.call(ios, {Value(1), Value(2)}).first().number(), 2);
    S.setGlobal("iOS", Value(true));
    EXPECT_EQ(S.call(ios, {Value(1), Value(2)}).first().number(), 1);
}

TEST_F(MathLib, NestedInterpolationByFractions) {
    Value f = S.global("getInterpolatedEmbedValue");
    Table* flat = S.newTable();
    flat->rawset(Value(0), Value(10));
    flat->rawset(Value(10), Value(20));
    // The fraction runs over the span of the keys: 0.25 of 0 to 10 is key 2.5, a quarter of the
    // way from 10 to 20.
    EXPECT_EQ(S.call(f, {Value(flat), Value(0.25)}).first().number(), 12.5);
    EXPECT_EQ(S.call(f, {Value(flat)}).first().number(), 10);
    EXPECT_EQ(S.call(f, {Value(flat), Value(1)}).first().number(), 20);
    EXPECT_EQ(S.call(f, {Value(flat), Value(2)}).first().number(), 20);  // past the end key
    EXPECT_EQ(S.call(f, {Value(7)}).first().number(), 7);

    Table* inner1 = S.newTable();
    inner1->rawset(Value(0), Value(0));
    inner1->rawset(Value(1), Value(100));
    Table* inner3 = S.newTable();
    inner3->rawset(Value(0), Value(50));
    inner3->rawset(Value(1), Value(150));
    Table* nested = S.newTable();
    nested->rawset(Value(1), Value(inner1));
    nested->rawset(Value(3), Value(inner3));
    // The first fraction blends the outer keys and the second goes to the inner tables: these give
    // 50 and 100 at 0.5, and halfway between them is 75.
    EXPECT_EQ(S.call(f, {Value(nested), Value(0.5), Value(0.5)}).first().number(), 75);
    EXPECT_EQ(S.call(f, {Value(nested), Value(1), Value(0)}).first().number(), 50);

    Table* badKey = tableOf(S, {{"x", 1}});
    EXPECT_EQ(errorOf(f, {Value(badKey)}), "assertion failed!");
    EXPECT_EQ(errorOf(f, {S.str("text")}), "assertion failed!");
    // A table that contains itself would recurse without end, so a depth limit has to turn it into
    // a script error.
    Table* self = S.newTable();
    self->rawset(Value(1), Value(self));
    EXPECT_EQ(errorOf(f, {Value(self)}), "embedded value table nests too deeply");
}

// Here the arguments are keys, not fractions: 3 lies halfway between 2 and 4 and gives 7. Keys
// outside the table's range take the value at the nearer end.
TEST_F(MathLib, NestedInterpolationByKeyValues) {
    Value f = S.global("getInterpolatedEmbedValueByValue");
    Table* t = S.newTable();
    t->rawset(Value(2), Value(5));
    t->rawset(Value(4), Value(9));
    EXPECT_EQ(S.call(f, {Value(t), Value(3)}).first().number(), 7);
    EXPECT_EQ(S.call(f, {Value(t), Value(1)}).first().number(), 5);
    EXPECT_EQ(S.call(f, {Value(t), Value(10)}).first().number(), 9);
    EXPECT_EQ(S.call(f, {Value(t), Value(4)}).first().number(), 9);
    EXPECT_EQ(S.call(f, {Value(t)}).first().number(), 5);  // the key value defaults to 1
}
