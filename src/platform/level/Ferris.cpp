// The ferris wheel: a level object whose carts ride round its hub. It turns at `rSpeed` degrees
// a second ("turning"); `stopAtNearest` brakes it evenly ("braking") onto the next cart stop
// ahead, where it stands ("stopped"); a wheel set "blocked" stands until set turning again.
#include <cmath>
#include <string>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/level/Stations.h"
#include "platform/nodes/Sprites.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kDefaultCarts = 6;
constexpr double kDefaultRadius = 300;
constexpr double kPi = 3.14159265358979323846;

Table* wheelArg(State& S, Args a, const char* op) {
    Table* self = vm::arg(a, 0).table();
    if (!nodeOf(self) || !engine::derivesFrom(Value(self), "FerrisWheel"_key))
        S.error(std::string(op) + " must be called on a ferris wheel");
    return self;
}

double num(Table* t, const vm::Key& key, double dflt) {
    return t->get(key).numberOr(dflt);
}

// The carts, made on first use: `numCarts` sprites "<wheel>_cart<i>" under the wheel.
Table* cartsOf(State& S, Table* wheel) {
    if (Table* made = wheel->rawget("carts"_key).table()) return made;
    Table* carts = S.newTable();
    wheel->rawset("carts"_key, Value(carts));
    if (wheel->get("wheelState"_key).isNil())
        wheel->rawset("wheelState"_key,
                      S.str(num(wheel, "rSpeed"_key, 0) != 0 ? "turning" : "stopped"));
    int n = static_cast<int>(std::max(0.0, num(wheel, "numCarts"_key, kDefaultCarts)));
    std::string base = recordName(Value(wheel));
    for (int i = 1; i <= n; ++i) {
        Table* desc =
            vm::tableOf(S, {{"class", "Sprite"}, {"name", base + "_cart" + std::to_string(i)}});
        Value look = wheel->get("cartAnimation"_key);
        if (look.isString()) desc->rawset("baseAnimation"_key, look);
        carts->append(Value(engineOf(S).create(desc, wheel)));
    }
    return carts;
}

// Degrees between two cart stops.
double stopAngle(State& S, Table* wheel) {
    size_t n = cartsOf(S, wheel)->length();
    return n ? 360.0 / static_cast<double>(n) : 360.0;
}

double wrap(double r) {
    r = std::fmod(r, 360.0);
    return r < 0 ? r + 360.0 : r;
}

// Cart i hangs at angle r + (i - 1) stops, cart 1 at the bottom when r is 0; carts stay upright.
void placeCarts(State& S, Table* wheel) {
    Table* carts = cartsOf(S, wheel);
    double radius = num(wheel, "radius"_key, kDefaultRadius);
    double r = num(wheel, "r"_key, 0);
    double step = stopAngle(S, wheel);
    for (size_t i = 1; i <= carts->length(); ++i) {
        Node* c = nodeOf(carts->rawgeti(static_cast<int64_t>(i)));
        if (!c) continue;
        double a = (r + step * static_cast<double>(i - 1)) * kPi / 180;
        c->x = radius * std::sin(a);
        c->y = radius * std::cos(a);
    }
}

void setText(State& S, Table* wheel, const char* state) {
    wheel->rawset("wheelState"_key, S.str(state));
}

void settle(State& S, Table* wheel, double at) {
    wheel->rawset("r"_key, Value(wrap(at)));
    wheel->rawset("rSpeed"_key, Value(0));
    wheel->rawset("__brakeLeft"_key, Value());
    setText(S, wheel, "stopped");
    engineOf(S).record("wheel",
                       recordName(Value(wheel)) + " stopped at " + State::numberToString(wrap(at)));
}

Values tick(State& S, Args a) {
    Table* self = wheelArg(S, a, "tick");
    cartsOf(S, self);
    double dt = vm::arg(a, 1).numberOr(0) / 1000;
    std::string_view state = self->get("wheelState"_key).isString()
                                 ? self->get("wheelState"_key).str()
                                 : std::string_view("turning");
    double v = num(self, "rSpeed"_key, 0);
    if (state == "braking") {
        // Even braking that ends with the speed at 0 right on the stop.
        double left = num(self, "__brakeLeft"_key, 0);
        double decel = v * v / (2 * std::max(left, 1e-9));
        double after = std::max(0.0, std::abs(v) - decel * dt);
        double moved = (std::abs(v) + after) / 2 * dt;
        if (after <= 0 || moved >= left) {
            settle(S, self, num(self, "rTarget"_key, 0));
        } else {
            self->rawset("r"_key, Value(wrap(num(self, "r"_key, 0) + (v < 0 ? -moved : moved))));
            self->rawset("rSpeed"_key, Value(v < 0 ? -after : after));
            self->rawset("__brakeLeft"_key, Value(left - moved));
        }
    } else if (state == "blocked") {
        // A blocked wheel stands, whatever speed it had.
        self->rawset("rSpeed"_key, Value(0));
        self->rawset("__brakeLeft"_key, Value());
    } else if (state == "turning" && v != 0) {
        self->rawset("r"_key, Value(wrap(num(self, "r"_key, 0) + v * dt)));
    }
    placeCarts(S, self);
    return {};
}

}  // namespace

void registerFerrisWheel(Engine& e) {
    Table* wheel = registerEngineClass(e, "FerrisWheel", "Object");
    defineMethod(wheel, "tick", tick);
    // Brakes onto the next stop in the direction it turns; a standing wheel stops where it is
    // nearest.
    defineMethod(wheel, "stopAtNearest", [](State& S, Args a) {
        Table* self = wheelArg(S, a, "stopAtNearest");
        Value st = self->get("wheelState"_key);
        if (st.isString() && st.str() == "blocked") return Values();
        double r = wrap(num(self, "r"_key, 0));
        double v = num(self, "rSpeed"_key, 0);
        double step = stopAngle(S, self);
        double target = v > 0   ? std::ceil(r / step) * step
                        : v < 0 ? std::floor(r / step) * step
                                : std::round(r / step) * step;
        self->rawset("rTarget"_key, Value(wrap(target)));
        double left = std::abs(target - r);
        engineOf(S).record("wheel", recordName(Value(self)) + " stopping at " +
                                        State::numberToString(wrap(target)));
        if (v == 0 || left == 0) {
            settle(S, self, target);
        } else {
            self->rawset("__brakeLeft"_key, Value(left));
            setText(S, self, "braking");
        }
        placeCarts(S, self);
        return Values();
    });
    defineMethod(wheel, "updateCartPositions", [](State& S, Args a) {
        placeCarts(S, wheelArg(S, a, "updateCartPositions"));
        return Values();
    });
}

}  // namespace platform
