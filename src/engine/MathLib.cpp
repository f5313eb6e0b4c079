// Number utilities on top of `math`: the system's random generator, the weighted choice, easing
// and interpolation, the speed integrator, polyline measures and nested interpolation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Easing.h"
#include "engine/Runtime.h"
#include "engine/Utilities.h"

namespace engine {

namespace {

// A message-less assertion.
void assertion(State& S, bool cond) {
    if (!cond) throw vm::ScriptError("assertion failed!", S.str("assertion failed!"));
}

bool isWhole(double d) {
    // The finite test is needed because infinity equals its own floor.
    return std::isfinite(d) && d == std::floor(d);
}

// Whole numbers the generator can draw exactly.
bool isDrawable(double d) {
    // The bound lies just below 2^53, up to which a double holds every whole number, so the casts
    // to and from `int64_t` lose nothing.
    return isWhole(d) && std::fabs(d) <= 9.0e15;
}

}  // namespace

double random(State& S) {
    return S.random().real();
}

// A bound of at least 1 draws from 1, a smaller one from 0: 6 draws a whole number from 1 to 6,
// 2.5 a real from 1 to 2.5, and 0.5 a real from 0 to 0.5. NaN fails the check.
double random(State& S, double bound) {
    check(S, bound >= 0, "The range must be >= 0");
    return bound >= 1 ? random(S, 1, bound) : random(S, 0, bound);
}

double random(State& S, double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    // One fractional end is enough to make the draw a real one; the range 1 to 2.5 never takes the
    // whole-number path.
    if (isDrawable(lo) && isDrawable(hi)) {
        return static_cast<double>(
            S.random().integer(static_cast<int64_t>(lo), static_cast<int64_t>(hi)));
    }
    return lo + S.random().real() * (hi - lo);
}

// Accepts two forms: key to number, which answers with the drawn key, and key to table with a
// "weight" field, which answers with the drawn table. An empty table or a weight that is not a
// number raises.
Value randomFromWeightedTable(State& S, Value weighted) {
    Table* t = weighted.table();
    assertion(S, t != nullptr);
    assertion(S, !t->empty());
    struct Entry {
        Value key, val;
        double weight;
    };
    std::vector<Entry> entries;
    bool longForm = false, wholeWeights = true;
    double sum = 0;
    t->forEach([&](Value k, Value v) {
        assertion(S, v.isNumber() || v.isTable());
        // The first entry visited settles the form, and a later entry of the other form raises.
        if (entries.empty()) longForm = v.isTable();
        assertion(S, v.isTable() == longForm);
        double w;
        if (longForm) {
            Value wv = v.table()->get("weight");
            assertion(S, wv.isNumber());
            w = wv.number();
        } else {
            w = v.number();
        }
        wholeWeights = wholeWeights && isWhole(w);
        sum += w;
        entries.push_back({k, v, w});
    });
    auto result = [&](const Entry& e) { return longForm ? e.val : e.key; };
    // With no weight to share out, each entry is equally likely. The table is not empty, so the
    // draw runs from 1 to the entry count and `n - 1` is a valid index.
    if (sum == 0) {
        auto n = static_cast<size_t>(random(S, static_cast<double>(entries.size())));
        return result(entries[n - 1]);
    }
    assertion(S, sum > 0);
    // Whole weights draw as they always have; other weights draw a real over the whole sum, so
    // each entry keeps its share (the whole-number draw would cut off the last part of the sum).
    double r = wholeWeights ? random(S, sum) - 1 : S.random().real() * sum;
    double running = 0;
    for (const Entry& e : entries) {
        running += e.weight;
        // The comparison is strict so that a leading entry of weight 0 is not picked when `r` is
        // 0.
        if (running > r) return result(e);
    }
    // Catches a real draw that rounding leaves at or above the last running total.
    return result(entries.back());
}

// The result takes the sign of `b`, unlike `std::fmod`: -1 over 4 gives 3. A zero `b` gives NaN.
double floorMod(double a, double b) {
    return a - std::floor(a / b) * b;
}

namespace {

// Written with two products so that a fraction of 1 gives exactly `b` for finite ends. Fractions
// outside 0 to 1 extrapolate.
double lerp(double f, double a, double b) {
    return a * (1 - f) + b * f;
}

double invLerp(double v, double a, double b) {
    // Equal ends would divide by zero. `between` depends on the 0 here when both of its sides are
    // the same end key.
    return a == b ? 0 : (v - a) / (b - a);
}

constexpr int kMaxNesting = 200;

// The number keys of an embedded value table, sorted.
std::vector<double> numberKeys(State& S, Table* t) {
    std::vector<double> keys;
    t->forEach([&](Value key, Value) {
        assertion(S, key.isNumber());
        keys.push_back(key.number());
    });
    // The callers read the first and last key without a further test, so an empty table has to
    // stop here.
    assertion(S, !keys.empty());
    std::sort(keys.begin(), keys.end());
    return keys;
}

using Resolve = double (*)(State&, Value, Args, size_t);

// The entry at `at`, else the interpolation between the nearest keys below and above it, each
// side resolved with the next level's argument. Outside the keys both sides are the end key.
double between(State& S, Table* t, const std::vector<double>& keys, double at, Args args,
               size_t level, Resolve next) {
    // A key that matches exactly needs no neighbours, so only that one branch is resolved.
    Value exact = t->rawget(Value(at));
    if (!exact.isNil()) return next(S, exact, args, level + 1);
    // With keys 0 and 10, `at` 4 lies between both and weighs them 0.6 and 0.4. For 12 there is no
    // key above, so both sides become 10; for -3 both become 0.
    auto above = std::upper_bound(keys.begin(), keys.end(), at);
    double lo = above != keys.begin() ? *(above - 1) : keys.front();
    double hi = above != keys.end() ? *above : keys.back();
    // `next` is the function that called this one, so nested tables are walked by mutual
    // recursion, one argument per level.
    double a = next(S, t->rawget(Value(lo)), args, level + 1);
    double b = next(S, t->rawget(Value(hi)), args, level + 1);
    return lerp(invLerp(at, lo, hi), a, b);
}

Table* embedTable(State& S, Value v, size_t level) {
    Table* t = v.table();
    // Numbers were already answered by the caller, so a value that is neither number nor table
    // raises here.
    assertion(S, t != nullptr);
    // A table that holds itself would otherwise recurse for ever: absent arguments count as 0.
    if (level >= kMaxNesting) S.error("embedded value table nests too deeply");
    return t;
}

// The fraction is measured over the span of the keys: for 10 at key 0 and 20 at key 100, a
// fraction of 0.25 looks up 25 and gives 12.5. Each nested table uses its own span and the next
// fraction.
double byFraction(State& S, Value v, Args fractions, size_t level) {
    if (v.isNumber()) return v.number();
    Table* t = embedTable(S, v, level);
    std::vector<double> keys = numberKeys(S, t);
    double f = vm::arg(fractions, level).numberOr(0);
    double at = keys.front() + (keys.back() - keys.front()) * f;
    return between(S, t, keys, at, fractions, level, byFraction);
}

double byKey(State& S, Value v, Args keyValues, size_t level) {
    if (v.isNumber()) return v.number();
    Table* t = embedTable(S, v, level);
    std::vector<double> keys = numberKeys(S, t);
    // Here the argument is the key itself, not a share of the span, and an absent one stands for
    // key 1.
    double at = vm::arg(keyValues, level).numberOr(1);
    return between(S, t, keys, at, keyValues, level, byKey);
}

}  // namespace

double getInterpolatedEmbedValue(State& S, Value table, Args fractions) {
    return byFraction(S, table, fractions, 0);
}

double getInterpolatedEmbedValueByValue(State& S, Value table, Args keys) {
    return byKey(S, table, keys, 0);
}

namespace {

double reduceSpeed(double ms, double speed, double decel) {
    // `decel` is per second and `ms` in milliseconds: 20 over 100 ms takes off 2. The result stops
    // at 0, so a speed of 1 becomes 0 and braking does not turn the movement round.
    double delta = decel * ms / 1000;
    if (speed > 0) return std::max(0.0, speed - delta);
    if (speed < 0) return std::min(0.0, speed + delta);
    return 0;
}

struct Point {
    double x, y;
};

// `fname` serves only the error message, so that a script sees the function it called.
Point pointOf(State& S, Value v, const char* fname) {
    Table* t = v.table();
    if (!t)
        S.error(std::string("bad argument to '") + fname + "' (point expected, got " +
                v.typeName() + ")");
    return {t->get("x").number(), t->get("y").number()};
}

Value newPoint(State& S, double x, double y) {
    Table* p = S.newTable();
    p->rawset("x", Value(x));
    p->rawset("y", Value(y));
    return Value(p);
}

double segmentLength(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The stored length of the segment from point `i` when there is one, else computed.
double storedOrComputed(State& S, Table* poly, size_t i, bool store) {
    // The length from point `i` to the next is kept on point `i` as "distance", so `i` must be
    // below the number of points. A stored number is used as it stands, even when the points have
    // moved since.
    Table* p = poly->rawgeti(static_cast<int64_t>(i)).table();
    Value d = p ? p->get("distance") : Value();
    if (d.isNumber()) return d.number();
    double len =
        segmentLength(pointOf(S, poly->rawgeti(static_cast<int64_t>(i)), "pathLength"),
                      pointOf(S, poly->rawgeti(static_cast<int64_t>(i) + 1), "pathLength"));
    // `pathLength` asks for storing and so writes to the script's points; `positionAlong` only
    // reads them.
    if (store) p->set("distance", Value(len));
    return len;
}

// Copies every field, not just the coordinates, into a new table, so changing the result leaves
// the path's own point alone.
Value copyOfPoint(State& S, Value v) {
    Table* p = S.newTable();
    if (Table* src = v.table()) src->forEach([&](Value k, Value val) { p->rawset(k, val); });
    return Value(p);
}

// Uses up the distance segment by segment. Along (0,0), (3,0), (3,4) a distance of 5 spends 3 on
// the first segment, and the remaining 2 of 4 give (3,2). An empty path returns no value.
Values positionAlong(State& S, Table* poly, double dist) {
    size_t n = poly->length();
    if (n == 0) return Values();
    for (size_t i = 1; i < n; ++i) {
        double len = storedOrComputed(S, poly, i, false);
        if (len >= dist) {
            Point a = pointOf(S, poly->rawgeti(static_cast<int64_t>(i)), "positionAlong");
            Point b = pointOf(S, poly->rawgeti(static_cast<int64_t>(i) + 1), "positionAlong");
            // Two equal points make a segment of length 0, which would divide by zero; its start
            // is the answer.
            double f = len > 0 ? dist / len : 0;
            return Values(newPoint(S, lerp(f, a.x, b.x), lerp(f, a.y, b.y)));
        }
        dist -= len;
    }
    // The distance runs past the end, or there is a single point: the answer is the last point
    // with its extra fields.
    return Values(copyOfPoint(S, poly->rawgeti(static_cast<int64_t>(n))));
}

// Catmull-Rom through the points; the ends continue the first and last segments, or with sharp
// ends stop dead at the end points.
Values smoothened(State& S, Table* poly, double samplesArg, bool sharpEnds) {
    assertion(S, samplesArg != 0);
    // The range keeps the cast below within `int` and refuses NaN. A fractional count is cut, so
    // 2.7 gives 2 samples.
    assertion(S, samplesArg >= 1 && samplesArg <= 100000);
    auto samples = static_cast<int>(samplesArg);
    std::vector<Point> pts;
    for (size_t i = 1; i <= poly->length(); ++i)
        pts.push_back(pointOf(S, poly->rawgeti(static_cast<int64_t>(i)), "smoothened"));
    Table* out = S.newTable();
    // `at` needs two points to continue a segment, so shorter paths come back as plain copies of
    // their coordinates.
    if (pts.size() < 2) {
        for (Point p : pts)
            out->append(newPoint(S, p.x, p.y));
        return Values(Value(out));
    }
    size_t n = pts.size();
    // The index is signed because the first segment asks for the point before the first, at -1.
    // That point mirrors the second through the first: (0,0) and (2,1) give (-2,-1).
    auto at = [&](ptrdiff_t i) -> Point {
        if (i < 0) {
            if (sharpEnds) return pts[0];
            return {2 * pts[0].x - pts[1].x, 2 * pts[0].y - pts[1].y};
        }
        if (static_cast<size_t>(i) >= n) {
            if (sharpEnds) return pts[n - 1];
            return {2 * pts[n - 1].x - pts[n - 2].x, 2 * pts[n - 1].y - pts[n - 2].y};
        }
        return pts[static_cast<size_t>(i)];
    };
    // At `t` 0 this yields `p1` and at 1 it yields `p2`, so the curve passes through the given
    // points; `p0` and `p3` only shape the slope.
    auto curve = [](double p0, double p1, double p2, double p3, double t) {
        return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                      (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        auto si = static_cast<ptrdiff_t>(i);
        Point p0 = at(si - 1), p1 = at(si), p2 = at(si + 1), p3 = at(si + 2);
        // `t` stops short of 1, as that point opens the next segment and would appear twice. The
        // very last point is added after the loops: 3 points with 4 samples give 9.
        for (int k = 0; k < samples; ++k) {
            double t = static_cast<double>(k) / samples;
            out->append(
                newPoint(S, curve(p0.x, p1.x, p2.x, p3.x, t), curve(p0.y, p1.y, p2.y, p3.y, t)));
        }
    }
    out->append(newPoint(S, pts[n - 1].x, pts[n - 1].y));
    return Values(Value(out));
}

void setFn(State& S, Table* lib, const char* name, vm::Native f) {
    // The library key is the bare name, while the function itself is labelled with the "math."
    // prefix.
    lib->rawset(name, S.fn(std::string("math.") + name, std::move(f)));
}

Values num(double d) {
    return Values(Value(d));
}

using Curve = double (*)(double);

}  // namespace

// Fills the existing `math` table in place, so its other functions stay, and sets a few globals
// beside it. Most entries check their arguments and pass them to the functions above.
void openMathLib(State& S) {
    Value mv = S.global("math");
    Table* M = mv.isTable() ? mv.table() : S.newTable();
    S.setGlobal("math", Value(M));

    // The standard generator stays reachable once, even when this runs again.
    if (M->rawget("__old_random").isNil() && !M->rawget("random").isNil())
        M->rawset("__old_random", M->rawget("random"));
    // `math.random` is taken away after its function was kept; scripts draw through `math.Random`
    // or `__old_random`. On a second run it is already nil, so the kept function is not
    // overwritten.
    M->rawset("random", Value());

    setFn(S, M, "isInteger", [](State&, Args a) {
        Value v = vm::arg(a, 0);
        // Infinity and NaN both leave NaN as the remainder and so answer false, as does a value
        // that is not a number.
        return Values(Value(v.isNumber() && floorMod(v.number(), 1) == 0));
    });
    setFn(S, M, "Random", [](State& S, Args a) {
        Value lo = vm::arg(a, 0), hi = vm::arg(a, 1);
        // A nil first argument draws without bounds, even when a second one is given.
        if (lo.isNil()) return num(random(S));
        double l = checkNumber(S, a, 0, "Random");
        if (hi.isNil()) return num(random(S, l));
        return num(random(S, l, checkNumber(S, a, 1, "Random")));
    });
    S.setGlobal("randomFromWeightedTable", S.fn("randomFromWeightedTable", [](State& S, Args a) {
        return Values(randomFromWeightedTable(S, vm::arg(a, 0)));
    }));
    setFn(S, M, "scalarEqual", [](State& S, Args a) {
        double x = checkNumber(S, a, 0, "scalarEqual"), y = checkNumber(S, a, 1, "scalarEqual");
        return Values(Value(std::fabs(x - y) < 0.00001));
    });
    setFn(S, M, "arrayMod", [](State& S, Args a) {
        double pos = checkNumber(S, a, 0, "arrayMod");
        Value c = vm::arg(a, 1);
        double count = c.isTable() ? static_cast<double>(c.table()->length())
                                   : checkNumber(S, a, 1, "arrayMod");
        // Wraps a position that counts from 1: with a count of 3, position 4 becomes 1 and 0
        // becomes 3. The shift by one on both sides keeps 3 from becoming 0.
        return num(floorMod(pos - 1, count) + 1);
    });
    setFn(S, M, "mod", [](State& S, Args a) {
        return num(floorMod(checkNumber(S, a, 0, "mod"), checkNumber(S, a, 1, "mod")));
    });
    setFn(S, M, "ramp", [](State& S, Args a) {
        double f = checkNumber(S, a, 0, "ramp");
        return num(ramp(f, optNumber(S, a, 1, "ramp", 0.5)));
    });
    setFn(S, M, "reduceSpeed", [](State& S, Args a) {
        return num(reduceSpeed(checkNumber(S, a, 0, "reduceSpeed"),
                               checkNumber(S, a, 1, "reduceSpeed"),
                               checkNumber(S, a, 2, "reduceSpeed")));
    });
    // One time step towards `target`: picks a new speed, moves by it, and returns position and
    // speed. With speed 10, acceleration 20, deceleration 5 and 100 ms, a target 100 ahead gives
    // speed 12 and a move of 1.2.
    setFn(S, M, "calcNewSpeedAndPos", [](State& S, Args a) {
        const char* f = "calcNewSpeedAndPos";
        double ms = checkNumber(S, a, 0, f), pos = checkNumber(S, a, 1, f);
        double target = checkNumber(S, a, 2, f), speed = checkNumber(S, a, 3, f);
        double maxSpeed = checkNumber(S, a, 4, f), acc = checkNumber(S, a, 5, f);
        double dec = checkNumber(S, a, 6, f);
        bool noMoveBack = vm::arg(a, 7).isFalse();
        bool brakeOnly = vm::arg(a, 8).truthy();
        // The way needed to stop from this speed: 10 with deceleration 5 needs 10. Once the target
        // is nearer than that, the step brakes whichever side the target is on.
        double brakeDistance = speed * speed / (2 * dec);
        if (std::fabs(target - pos) < brakeDistance || brakeOnly) {
            speed = reduceSpeed(ms, speed, dec);
        } else if (target > pos) {
            speed = std::min(speed + acc * ms / 1000, maxSpeed);
        } else if (!noMoveBack) {
            // When moving back is ruled out, this branch is skipped and the speed stays as it was.
            speed = std::max(speed - acc * ms / 1000, -maxSpeed);
        }
        double next = pos + speed * ms / 1000;
        // The step left the side of the target it began on, so it ends on the target and stops.
        // From 9 towards 10, a step to 10.5 returns 10 and speed 0.
        if ((pos < target) != (next < target)) {
            next = target;
            speed = 0;
        }
        return Values{Value(next), Value(speed)};
    });
    setFn(S, M, "sign",
          [](State& S, Args a) { return num(checkNumber(S, a, 0, "sign") >= 0 ? 1 : -1); });
    // Differs from `sign` at zero, where this one gives 0 and `sign` gives 1.
    setFn(S, M, "sign0", [](State& S, Args a) {
        double x = checkNumber(S, a, 0, "sign0");
        return num(x > 0 ? 1 : x < 0 ? -1 : 0);
    });
    setFn(S, M, "clamp", [](State& S, Args a) {
        double v = checkNumber(S, a, 0, "clamp"), lo = checkNumber(S, a, 1, "clamp");
        double hi = checkNumber(S, a, 2, "clamp");
        // The lower bound is tested first, so it wins when the bounds are crossed and the value
        // lies at or below it.
        if (v <= lo) return num(lo);
        if (v >= hi) return num(hi);
        return num(v);
    });
    for (auto [name, curve] : {std::pair<const char*, Curve>{"linear", linear},
                               {"scurve", scurve},
                               {"jcurve", jcurve},
                               {"rcurve", rcurve}}) {
        // The name and curve are copied into the function, which outlives the loop's variables.
        setFn(S, M, name, [name = name, curve = curve](State& S, Args a) {
            return num(curve(checkNumber(S, a, 0, name)));
        });
    }
    setFn(S, M, "lerp", [](State& S, Args a) {
        return num(lerp(checkNumber(S, a, 0, "lerp"), checkNumber(S, a, 1, "lerp"),
                        checkNumber(S, a, 2, "lerp")));
    });
    setFn(S, M, "inv_lerp", [](State& S, Args a) {
        return num(invLerp(checkNumber(S, a, 0, "inv_lerp"), checkNumber(S, a, 1, "inv_lerp"),
                           checkNumber(S, a, 2, "inv_lerp")));
    });
    setFn(S, M, "distance", [](State& S, Args a) {
        return num(segmentLength(pointOf(S, vm::arg(a, 0), "distance"),
                                 pointOf(S, vm::arg(a, 1), "distance")));
    });
    setFn(S, M, "distanceSquared", [](State& S, Args a) {
        Point p = pointOf(S, vm::arg(a, 0), "distanceSquared"),
              q = pointOf(S, vm::arg(a, 1), "distanceSquared");
        // Leaves out the square root, which is enough for comparing distances.
        return num((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
    });
    setFn(S, M, "pathLength", [](State& S, Args a) {
        Table* poly = checkTable(S, a, 0, "pathLength");
        double sum = 0;
        // A path of n points has n - 1 segments, so an empty path or a single point measures 0.
        for (size_t i = 1; i < poly->length(); ++i)
            sum += storedOrComputed(S, poly, i, true);
        return num(sum);
    });
    setFn(S, M, "positionAlong", [](State& S, Args a) {
        return positionAlong(S, checkTable(S, a, 0, "positionAlong"),
                             checkNumber(S, a, 1, "positionAlong"));
    });
    setFn(S, M, "smoothened", [](State& S, Args a) {
        return smoothened(S, checkTable(S, a, 0, "smoothened"), checkNumber(S, a, 1, "smoothened"),
                          vm::arg(a, 2).truthy());
    });

    S.setGlobal("_iOS", S.fn("_iOS", [](State& S, Args a) {
        // The global is read at each call, so a later change to `iOS` takes effect.
        return Values(S.global("iOS").truthy() ? vm::arg(a, 0) : vm::arg(a, 1));
    }));
    S.setGlobal("getInterpolatedEmbedValue", S.fn("getInterpolatedEmbedValue", [](State& S,
                                                                                  Args a) {
        // The table is dropped from the arguments so that the first fraction belongs to the
        // outermost level. `subspan(1)` needs at least one argument, hence the test for none.
        return num(getInterpolatedEmbedValue(S, vm::arg(a, 0), a.empty() ? Args() : a.subspan(1)));
    }));
    S.setGlobal("getInterpolatedEmbedValueByValue",
                S.fn("getInterpolatedEmbedValueByValue", [](State& S, Args a) {
                    return num(getInterpolatedEmbedValueByValue(S, vm::arg(a, 0),
                                                                a.empty() ? Args() : a.subspan(1)));
                }));
}

}  // namespace engine
