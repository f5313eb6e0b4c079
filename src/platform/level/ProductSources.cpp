#include "platform/level/ProductSources.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/level/Level.h"
#include "platform/nodes/Objects.h"
#include "platform/nodes/SceneTree.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/Scene.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

constexpr double kDefaultTraySize = 3;

bool deleted(Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

std::string numText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// ---- source states ----

enum class SourceMode : uint8_t { None, Inactive, Prepare, Available, Decay };

// The running state of a source and its timer, kept on the source's node. A state without a
// timer (inactive, or available without decay) keeps `duration` negative.
struct SourceState : NodePart {
    SourceMode mode = SourceMode::None;
    double time = 0;
    double duration = -1;
    unsigned generation = 0;  // bumped on every state entry, so a tick notices a change made
                              // by the hooks it ran
    double restockTime = 0;   // ms toward the next unit while a restock runs
    // The tick stamp when `restockActive` was last read off, 0 for none: the answer stands
    // while the stamp does, as every write of the key moves it.
    uint64_t restockOffAt = 0;
};

Table* sourceArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    if (!nodeOf(t)) S.error(std::string(op) + " must be called on a product source");
    return t;
}

// The state of a source (a table with a node), made on first use.
SourceState& sourceOf(State& S, Table* self) {
    SourceState* st = partOf<SourceState>(*nodeOf(self));
    if (!st) S.error(recordName(Value(self)) + " is no product source");
    return *st;
}

std::string_view modeName(SourceMode m) {
    switch (m) {
        case SourceMode::Inactive:
            return "inactive";
        case SourceMode::Prepare:
            return "prepare";
        case SourceMode::Available:
            return "available";
        case SourceMode::Decay:
            return "decay";
        case SourceMode::None:
            break;
    }
    return "";
}

Value modeValue(State& S, SourceMode m) {
    switch (m) {
        case SourceMode::Inactive:
            return "inactive"_key.value(S);
        case SourceMode::Prepare:
            return "prepare"_key.value(S);
        case SourceMode::Available:
            return "available"_key.value(S);
        case SourceMode::Decay:
            return "decay"_key.value(S);
        case SourceMode::None:
            break;
    }
    return Value();
}

double durationOf(State& S, Table* self, const char* field, double dflt) {
    Value v = calcValue(S, self, S.str(field), Value(dflt));
    return v.isNumber() ? v.number() : dflt;
}

void enterState(State& S, Table* self, SourceMode mode, bool timerRanOut) {
    SourceState& st = sourceOf(S, self);
    // A state with a timer gives the frame work again.
    wakeTick(*nodeOf(self));
    st.mode = mode;
    st.time = 0;
    ++st.generation;
    if (mode == SourceMode::Prepare) {
        st.duration = std::max(0.0, durationOf(S, self, "prepareDuration", 0));
    } else if (mode == SourceMode::Available) {
        st.duration = durationOf(S, self, "decayDelay", -1);
    } else if (mode == SourceMode::Decay) {
        st.duration = std::max(0.0, durationOf(S, self, "decayDuration", 1000));
    } else {
        st.duration = -1;
    }
    engineOf(S).record("state", recordName(Value(self)) + " " + std::string(modeName(mode)));
    if (mode == SourceMode::Inactive) {
        self->hook("onDeactivate"_key);
    } else if (mode == SourceMode::Prepare) {
        self->hook("onStartPreparing"_key);
    } else if (mode == SourceMode::Available) {
        self->hook("onBecomeAvailable"_key, Value(timerRanOut));
    } else {
        self->hook("onDecay"_key);
    }
}

// A state a script names.
void enterNamedState(State& S, Table* self, std::string_view name) {
    for (SourceMode m :
         {SourceMode::Inactive, SourceMode::Prepare, SourceMode::Available, SourceMode::Decay})
        if (name == modeName(m)) return enterState(S, self, m, false);
    S.error("Unknown product source state '" + std::string(name) + "'");
}

// One frame of the current state's timer: the status objects hear the elapsed fraction, and at
// the timer's end the next state follows.
bool usesStock(Table* self);
double stockOf(Table* self);

// Whether a restock runs on the source. Off most frames: an answer of off is kept while the tick
// stamp stands, and the key is tracked so that any write of it moves the stamp.
bool restockOn(State& S, Table* self, SourceState& st) {
    const uint64_t stamp = tickStamp(S);
    if (st.restockOffAt == stamp) return false;
    S.track("restockActive"_key.in(S));
    bool on = self->get("restockActive"_key).truthy();
    // A getter of the flag in the source's class is read every frame.
    st.restockOffAt = on || byGetter(self, "restockActive"_key) ? 0 : stamp;
    return on;
}

// While a restock runs on the source (`restockActive`), its stock refills one unit per
// `restockInterval` ms up to `maxStock`, shown at once. False when it ran nothing of the scripts'.
bool tickRestock(State& S, Table* self, SourceState& st, double ms) {
    if (!restockOn(S, self, st)) {
        st.restockTime = 0;
        return false;
    }
    double interval = self->get("restockInterval"_key).numberOr(0);
    Value max = self->get("maxStock"_key);
    if (!usesStock(self) || interval <= 0 || !max.isNumber()) {
        st.restockTime = 0;
        return true;
    }
    st.restockTime += std::max(0.0, ms);
    while (st.restockTime >= interval && stockOf(self) < max.number() && !deleted(self)) {
        st.restockTime -= interval;
        self->call("incStock"_key, Value(1), Value(true));
    }
    if (stockOf(self) >= max.number()) st.restockTime = 0;
    return true;
}

void tickSource(State& S, Table* self, double ms) {
    if (deleted(self)) return;
    SourceState& st = sourceOf(S, self);
    // Only what the restock ran can have taken the source out since the check above.
    if ((tickRestock(S, self, st, ms) && deleted(self)) || st.duration < 0) return;
    st.time += std::max(0.0, ms);
    unsigned gen = st.generation;
    double fraction = st.duration > 0 ? std::min(1.0, st.time / st.duration) : 1.0;
    self->hook("updateStatusObjects"_key, Value(fraction));
    if (deleted(self) || st.generation != gen || st.time < st.duration) return;
    if (st.mode == SourceMode::Prepare) {
        enterState(S, self, SourceMode::Available, true);
    } else if (st.mode == SourceMode::Available) {
        enterState(S, self, SourceMode::Decay, false);
    } else if (st.mode == SourceMode::Decay) {
        enterState(S, self, SourceMode::Inactive, false);
    }
}

// The source's tick in the frame, run by the engine with no script call: a source with no timer
// and no restock (most of them, most frames) is passed by until a state with a timer wakes it
// or the tick stamp moves (as a write of `restockActive` does).
void sourceFrame(State& S, Table* self, double ms) {
    Node& n = *nodeOf(self);
    SourceState* st = partOf<SourceState>(n);
    if (st && st->duration < 0 && st->restockOffAt == tickStamp(S)) {
        idleTick(S, n);
        return;
    }
    tickSource(S, self, ms);
}

// ---- stock ----

bool usesStock(Table* self) {
    Value v = self->rawget("usesStock"_key);
    if (v.isBool()) return v.truthy();
    return self->get("stock"_key).isNumber();
}

double stockOf(Table* self) {
    return self->get("stock"_key).numberOr(0);
}

double shownOf(Table* self) {
    Value d = self->get("displayStock"_key);
    return d.isNumber() ? d.number() : stockOf(self);
}

void recordStock(State& S, Table* self) {
    engineOf(S).record("stock", recordName(Value(self)) + " stock=" + numText(stockOf(self)) +
                                    " shown=" + numText(shownOf(self)));
}

// The shown stock is kept apart from the stock from the first change on.
void pinShown(Table* self) {
    if (!self->get("displayStock"_key).isNumber())
        self->set("displayStock"_key, Value(stockOf(self)));
}

void changeShown(State& S, Table* self, double by) {
    pinShown(self);
    self->set("displayStock"_key, Value(std::max(0.0, shownOf(self) + by)));
    recordStock(S, self);
    self->hook("onDisplayStockChange"_key);
}

void changeStock(State& S, Table* self, double by, bool showNow) {
    pinShown(self);
    double before = stockOf(self);
    double after = std::max(0.0, before + by);
    self->set("stock"_key, Value(after));
    if (showNow) {
        double shownBy = after - before;
        self->set("displayStock"_key, Value(std::max(0.0, shownOf(self) + shownBy)));
    }
    recordStock(S, self);
    if (showNow) self->hook("onDisplayStockChange"_key);
    self->hook("onStockChange"_key);
}

double unitsArg(Args a, size_t i) {
    Value n = vm::arg(a, i);
    return n.isNumber() && std::isfinite(n.number()) ? n.number() : 1;
}

Animation* flightOf(Value v) {
    if (Table* t = v.table()) {
        if (Animation* an = animationOf(v)) return an;
        return animationOf(t->get("mod"_key));
    }
    return nullptr;
}

}  // namespace

void registerProductSourceClass(Engine& e) {
    State& S = e.state;
    Table* ib = registerEngineClass(e, "IngredientButton", "Object");

    ib->callStatic("setAccessors", S.str("state"),
                   S.fn("state.get",
                        [](State& S, Args a) {
                            SourceState& st = sourceOf(S, sourceArg(S, a, "state"));
                            if (st.mode == SourceMode::None) return Values();
                            return Values(modeValue(S, st.mode));
                        }),
                   S.fn("state.set", [](State& S, Args a) {
                       Table* self = sourceArg(S, a, "state");
                       Value v = vm::arg(a, 1);
                       if (!v.isString()) S.error("A product source state must be a text");
                       enterNamedState(S, self, v.str());
                       return Values();
                   }));
    // Sets the state as a change that no timer made.
    defineMethod(ib, "setIngredientState", [](State& S, Args a) {
        Table* self = sourceArg(S, a, "setIngredientState");
        Value v = vm::arg(a, 1);
        if (!v.isString()) S.error("setIngredientState needs a state name");
        enterNamedState(S, self, v.str());
        return Values();
    });
    ib->callStatic("setGetter", S.str("timer"), S.fn("timer.get", [](State& S, Args a) {
        Table* self = sourceArg(S, a, "timer");
        SourceState& st = sourceOf(S, self);
        bool active = st.duration >= 0;
        double d = std::max(0.0, st.duration);
        double frac = !active ? 0 : d > 0 ? std::min(1.0, st.time / d) : 1;
        Table* t = vm::tableOf(S, {{"active", active},
                                   {"duration", active ? st.duration : 0.0},
                                   {"time", st.time},
                                   {"clampedFraction", frac},
                                   {"clampedTimeLeft", active ? std::max(0.0, d - st.time) : 0.0}});
        t->rawset("reset"_key, Value(S.fn("timer.reset", [self](State& S, Args) {
                      if (!deleted(self)) sourceOf(S, self).time = 0;
                      return Values();
                  })));
        return Values(Value(t));
    }));
    defineMethod(ib, "tick", [](State& S, Args a) {
        tickSource(S, sourceArg(S, a, "tick"), vm::arg(a, 1).numberOr(0));
        return Values();
    });
    tickNatively(e, ib->rawget("tick"_key), sourceFrame);

    // Without a given flag, a source counts stock when it holds a number of units.
    ib->callStatic("setGetter", S.str("usesStock"), S.fn("usesStock.get", [](State& S, Args a) {
        return Values(Value(usesStock(sourceArg(S, a, "usesStock"))));
    }));
    defineMethod(ib, "checkStock", [](State& S, Args a) {
        Table* self = sourceArg(S, a, "checkStock");
        return Values(Value(!usesStock(self) || stockOf(self) >= 1));
    });
    defineMethod(ib, "checkStockDouble", [](State& S, Args a) {
        Table* self = sourceArg(S, a, "checkStockDouble");
        return Values(Value(!usesStock(self) || stockOf(self) >= 2));
    });
    defineMethod(ib, "incStock", [](State& S, Args a) {
        changeStock(S, sourceArg(S, a, "incStock"), unitsArg(a, 1), vm::arg(a, 2).truthy());
        return Values();
    });
    defineMethod(ib, "decStock", [](State& S, Args a) {
        changeStock(S, sourceArg(S, a, "decStock"), -unitsArg(a, 1), vm::arg(a, 2).truthy());
        return Values();
    });
    defineMethod(ib, "incDisplayStock", [](State& S, Args a) {
        changeShown(S, sourceArg(S, a, "incDisplayStock"), unitsArg(a, 1));
        return Values();
    });
    defineMethod(ib, "getDisplayStock", [](State& S, Args a) {
        return Values(Value(shownOf(sourceArg(S, a, "getDisplayStock"))));
    });
    // The shown stock rises when the flight ends; without a flight at once.
    defineMethod(ib, "animateIncDisplayStock", [](State& S, Args a) {
        Table* self = sourceArg(S, a, "animateIncDisplayStock");
        double n = unitsArg(a, 1);
        Animation* an = flightOf(vm::arg(a, 2));
        if (!an || an->done || an->cancelled) {
            changeShown(S, self, n);
            return Values();
        }
        StepSpec land;
        land.call = S.fn("animateIncDisplayStock.land", [self, n](State& S, Args) {
            if (!deleted(self)) changeShown(S, self, n);
            return Values();
        });
        an->addStep(land);
        return Values();
    });

    // A copy of the sprite's image flies to the point; the answer's `mod` is the flight.
    Table* sprite = engine::getClass(S, "Sprite"_key);
    defineMethod(sprite, "throwCopy", [](State& S, Args a) {
        Table* self = vm::arg(a, 0).table();
        if (!nodeOf(self)) S.error("throwCopy must be called on a sprite");
        double x = vm::arg(a, 1).numberOr(0), y = vm::arg(a, 2).numberOr(0);
        Engine& e = engineOf(S);
        Value look = self->get("baseAnimation"_key);
        e.record("throw", recordName(Value(self)) + " " +
                              (look.isString() ? std::string(look.str()) : "") + " to " +
                              numText(x) + "," + numText(y));
        Table* anim = e.animator.begin(S, self, "throwCopy");
        StepSpec flight;
        // A sprite with a flight time of its own (`throwDuration`, ms) flies that long.
        Value own = self->get("throwDuration"_key);
        flight.duration = own.isNumber() && own.number() > 0 ? own.number() : kThrowFlightMs;
        animationOf(Value(anim))->addStep(flight);
        Table* rec = S.newTable();
        rec->rawset("mod"_key, Value(anim));
        return Values(Value(rec));
    });
}

// ---- trays ----

namespace {

// Per actor, the sources whose ingredients were committed and make no finished product yet.
struct TrayState : vm::NativeObject {
    std::vector<std::pair<Table*, std::vector<Table*>>> compounds;

    std::vector<Table*>& of(Table* actor) {
        for (auto& [who, list] : compounds)
            if (who == actor) return list;
        compounds.emplace_back(actor, std::vector<Table*>{});
        return compounds.back().second;
    }
};

constexpr const char* kTrayKey = "__trayState";

Table* trayArg(State& S, Args a, const char* op) {
    Table* t = vm::arg(a, 0).table();
    if (!nodeOf(t) || !engine::derivesFrom(Value(t), "Tray"_key))
        S.error(std::string(op) + " must be called on a tray");
    return t;
}

TrayState& trayOf(State& S, Table* tray) {
    Table* holder = tray->rawget(kTrayKey).table();
    if (!holder) {
        holder = S.newTable();
        holder->setNative(std::make_unique<TrayState>());
        tray->rawset(kTrayKey, Value(holder));
    }
    return *holder->nativeAs<TrayState>();
}

std::string nameOf(Table* source) {
    if (!source) return "";
    Value n = source->get("ingredientName"_key);
    return n.isString() ? std::string(n.str()) : "";
}

std::string compoundName(const std::vector<Table*>& list) {
    std::string out;
    for (Table* s : list)
        out += nameOf(s);
    return out;
}

Table* productsOf(State& S, Table* tray) {
    Table* p = tray->rawget("products"_key).table();
    if (!p) {
        p = S.newTable();
        tray->rawset("products"_key, Value(p));
    }
    return p;
}

Table* possibleProducts(State& S) {
    Table* level = S.global("level"_key).table();
    return level ? level->get("possibleProducts"_key).table() : nullptr;
}

bool isFinished(State& S, const std::string& name) {
    Table* list = possibleProducts(S);
    if (!list || name.empty()) return false;
    for (size_t i = 1; i <= list->length(); ++i) {
        Value v = list->rawgeti(static_cast<int64_t>(i));
        if (v.isString() && v.str() == name) return true;
    }
    return false;
}

// A finished product, or the first ingredients of one: the product's next ingredient ("#") or
// its end must follow the name, so "#s5-1" does not start "#s5-10" and "#s1-6" does not start
// "#s1-6.ready". The tray and the level share this one rule.
bool isFinishedOrStart(State& S, std::string_view name) {
    Table* list = possibleProducts(S);
    if (!list || name.empty()) return false;
    for (size_t i = 1; i <= list->length(); ++i) {
        Value v = list->rawgeti(static_cast<int64_t>(i));
        if (!v.isString()) continue;
        std::string_view p = v.str();
        if (p.substr(0, name.size()) != name) continue;
        if (p.size() == name.size() || p[name.size()] == '#') return true;
    }
    return false;
}

double traySize(State& S, Table* tray) {
    Value own = tray->rawget("maxTraySize"_key);
    if (own.isNumber()) return own.number();
    Table* level = S.global("level"_key).table();
    Table* values = level ? level->get("values"_key).table() : nullptr;
    Value v = values ? values->get("maxTraySize"_key) : Value();
    return v.isNumber() ? v.number() : kDefaultTraySize;
}

std::string listText(State& S, Table* actor, const std::vector<Table*>& list) {
    return recordName(Value(actor)) + " [" + compoundName(list) + "]";
}

}  // namespace

bool trayProductPoint(Table* tray, double slot, double& x, double& y) {
    Node* n = nodeOf(tray);
    Node* carrier = n ? nodeOf(n->parent) : nullptr;
    if (!carrier) return false;
    x = carrier->x + kTrayProductStep * slot;
    y = carrier->y - kTrayProductRise;
    return true;
}

TrayProduct trayProductAt(Engine& e, double x, double y) {
    Table* level = e.state.global("level"_key).table();
    if (!level) return {};
    for (Table* tray : levelTrays(level)) {
        Node* n = nodeOf(tray);
        if (!n->visible || !n->enabled) continue;
        Table* products = productsOf(e.state, tray);
        for (size_t i = 1; i <= products->length(); ++i) {
            double px = 0, py = 0;
            if (!trayProductPoint(tray, static_cast<double>(i - 1), px, py)) break;
            if (std::abs(x - px) <= kTrayProductStep / 2 &&
                std::abs(y - py) <= kTrayProductStep / 2)
                return {tray, products->rawgeti(static_cast<int64_t>(i)).table()};
        }
    }
    return {};
}

void takeOffTray(Engine& e, TrayProduct taken) {
    State& S = e.state;
    Table* level = S.global("level"_key).table();
    if (!level || !taken.product) return;
    auto onTray = [&] {
        Table* products = productsOf(S, taken.tray);
        for (size_t i = 1; i <= products->length(); ++i)
            if (products->rawgeti(static_cast<int64_t>(i)).table() == taken.product) return true;
        return false;
    };
    if (!onTray()) return;
    Node* n = nodeOf(taken.tray);
    e.record("tray", "take off " + S.concatText(taken.product->rawget("name"_key)) + " " +
                         recordName(Value(n ? n->parent : nullptr)));
    Value handled =
        level->hook("onRemoveProductFromTray"_key, Value(taken.tray), Value(taken.product)).first();
    // What no handler took back leaves the tray toward nobody.
    if (!handled.truthy() && onTray())
        taken.tray->call("removeProductsToTarget"_key, Value(vm::listOf(S, {Value(taken.product)})),
                         Value());
}

void registerTrayClass(Engine& e) {
    State& S = e.state;
    Table* tr = registerEngineClass(e, "Tray", "Sprite");

    // The product list is made on first use and kept as the tray's own field.
    tr->callStatic("setGetter", S.str("products"), S.fn("products.get", [](State& S, Args a) {
        return Values(Value(productsOf(S, trayArg(S, a, "products"))));
    }));
    tr->callStatic("setGetter", S.str("full"), S.fn("full.get", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "full");
        double n = static_cast<double>(productsOf(S, tray)->length());
        return Values(Value(n >= traySize(S, tray)));
    }));
    defineMethod(tr, "getCurrentIngredientCount", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "getCurrentIngredientCount");
        return Values(Value(static_cast<double>(trayOf(S, tray).of(vm::arg(a, 1).table()).size())));
    });
    defineMethod(tr, "getCurrentIngredients", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "getCurrentIngredients");
        auto& list = trayOf(S, tray).of(vm::arg(a, 1).table());
        if (list.empty()) return Values();
        return Values(S.str(compoundName(list)));
    });
    defineMethod(tr, "getCurrentIngredientList", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "getCurrentIngredientList");
        Table* out = S.newTable();
        for (Table* s : trayOf(S, tray).of(vm::arg(a, 1).table()))
            out->append(Value(s));
        return Values(Value(out));
    });
    defineMethod(tr, "getIngredientSource", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "getIngredientSource");
        auto& list = trayOf(S, tray).of(vm::arg(a, 1).table());
        Value i = vm::arg(a, 2);
        if (!i.isNumber() || i.number() < 1 || i.number() > static_cast<double>(list.size()))
            return Values();
        return Values(Value(list[static_cast<size_t>(i.number()) - 1]));
    });
    defineMethod(tr, "clearCurrentIngredients", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "clearCurrentIngredients");
        Table* actor = vm::arg(a, 1).table();
        auto& list = trayOf(S, tray).of(actor);
        if (!list.empty()) engineOf(S).record("tray", "clear " + listText(S, actor, list));
        list.clear();
        return Values();
    });
    defineMethod(tr, "makesValidProductOrStart", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "makesValidProductOrStart");
        auto& list = trayOf(S, tray).of(vm::arg(a, 1).table());
        return Values(
            Value(isFinishedOrStart(S, compoundName(list) + S.concatText(vm::arg(a, 2)))));
    });
    defineMethod(tr, "makesValidProduct", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "makesValidProduct");
        auto& list = trayOf(S, tray).of(vm::arg(a, 1).table());
        return Values(Value(isFinished(S, compoundName(list) + S.concatText(vm::arg(a, 2)))));
    });
    defineMethod(tr, "startIngredient", [](State& S, Args a) {
        trayArg(S, a, "startIngredient");
        Table* source = vm::arg(a, 6).table();
        engineOf(S).record("tray", "start " + recordName(vm::arg(a, 1)) + " " + nameOf(source) +
                                       " " + numText(vm::arg(a, 2).numberOr(0)) +
                                       (vm::arg(a, 5).truthy() ? " for itself" : ""));
        return Values();
    });
    // A source without a name gives nothing to add; the recipe is checked before the work.
    defineMethod(tr, "commitIngredient", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "commitIngredient");
        Table* actor = vm::arg(a, 1).table();
        Table* source = vm::arg(a, 2).table();
        if (!actor || nameOf(source).empty()) return Values(Value(false));
        auto& list = trayOf(S, tray).of(actor);
        list.push_back(source);
        engineOf(S).record("tray", "commit " + listText(S, actor, list));
        return Values(Value(true));
    });
    // The next product's place in the row above the carrier.
    defineMethod(tr, "getProductScreenPos", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "getProductScreenPos");
        double x = 0, y = 0;
        if (nodeOf(vm::arg(a, 1)))
            trayProductPoint(tray, static_cast<double>(productsOf(S, tray)->length()), x, y);
        return Values(Value(vm::tableOf(S, {{"x", x}, {"y", y}})));
    });
    defineMethod(tr, "commitProduct", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "commitProduct");
        Value name = vm::arg(a, 2);
        if (!name.isString()) S.error("commitProduct needs a product name");
        Table* product = S.newTable();
        product->rawset("name"_key, name);
        product->rawset("source"_key, vm::arg(a, 4));
        product->rawset("tray"_key, Value(tray));
        productsOf(S, tray)->append(Value(product));
        engineOf(S).record("tray",
                           "product " + recordName(vm::arg(a, 1)) + " " + std::string(name.str()));
        return Values(Value(product));
    });
    defineMethod(tr, "doBlink", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "doBlink");
        engineOf(S).record("tray", "blink " + recordName(Value(tray)));
        return Values();
    });
    // Sources that left the level no longer count in a compound.
    defineMethod(tr, "checkCompoundIngredients", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "checkCompoundIngredients");
        auto& list = trayOf(S, tray).of(vm::arg(a, 1).table());
        list.erase(std::remove_if(list.begin(), list.end(), [](Table* s) { return deleted(s); }),
                   list.end());
        return Values();
    });
    defineMethod(tr, "removeProductsToTarget", [](State& S, Args a) {
        Table* tray = trayArg(S, a, "removeProductsToTarget");
        Table* gone = vm::arg(a, 1).table();
        Table* products = productsOf(S, tray);
        if (!gone) return Values();
        Table* kept = S.newTable();
        for (size_t i = 1; i <= products->length(); ++i) {
            Value p = products->rawgeti(static_cast<int64_t>(i));
            bool leaves = false;
            for (size_t j = 1; j <= gone->length(); ++j)
                if (gone->rawgeti(static_cast<int64_t>(j)) == p) leaves = true;
            if (!leaves) {
                kept->append(p);
                continue;
            }
            Table* pt = p.table();
            engineOf(S).record("tray", "remove " +
                                           S.concatText(pt ? pt->rawget("name"_key) : Value()) +
                                           " to " + recordName(vm::arg(a, 2)));
        }
        tray->rawset("products"_key, Value(kept));
        return Values();
    });

    Table* lv = engine::getClass(S, "Level"_key);
    if (lv) {
        // Finished products are the ones the level lists; the flag makes no difference here.
        defineMethod(lv, "isValidProduct", [](State& S, Args a) {
            Value n = vm::arg(a, 1);
            return Values(Value(n.isString() && isFinished(S, std::string(n.str()))));
        });
        // The tray's rule; the flag makes no difference here either.
        defineMethod(lv, "isValidProductOrStart", [](State& S, Args a) {
            Value n = vm::arg(a, 1);
            return Values(Value(n.isString() && isFinishedOrStart(S, n.str())));
        });
    }
}

Value productEffect(State& S, std::string_view product, std::string_view group) {
    Table* player = S.global("player"_key).table();
    Table* groups = S.global("productGroups"_key).table();
    if (!player || !groups) return {};
    Value episode = player->get("episode"_key);
    if (!episode.isNumber()) return {};
    Table* ofEpisode = groups->index(episode).table();
    Table* sets = ofEpisode ? ofEpisode->index(S.str(group)).table() : nullptr;
    if (!sets) return {};

    std::string image = "button" + std::string(product);
    for (size_t i = 1; i <= sets->length(); ++i) {
        Table* set = sets->rawgeti(static_cast<int64_t>(i)).table();
        Table* images = set ? set->get("images"_key).table() : nullptr;
        if (!images) continue;
        for (size_t j = 1; j <= images->length(); ++j) {
            if (images->rawgeti(static_cast<int64_t>(j)).str() != image) continue;
            // The first matching image decides, with or without an effect.
            Table* effects = set->get("effects"_key).table();
            return effects ? effects->rawgeti(static_cast<int64_t>(j)) : Value();
        }
    }
    return {};
}

void registerProductEffects(Engine& e) {
    Table* lv = engine::getClass(e.state, "Level");
    if (!lv) e.state.error("Level must be registered before the product effects");
    // A source of a product group takes the effect of its product in the player's episode:
    // each field the effect gives (a work time, a mood bonus) becomes the source's own.
    defineMethod(lv, "setupProductChoiceEffects", [](State& S, Args a) {
        Table* source = vm::arg(a, 1).table();
        if (!source) return Values();
        Value group = source->get("productGroup"_key), name = source->get("ingredientName"_key);
        if (!group.isString() || !name.isString()) return Values();
        Table* effect = productEffect(S, name.str(), group.str()).table();
        if (!effect) return Values();
        std::string fields;
        effect->forEach([&](Value k, Value v) {
            source->setIndex(k, v);
            fields += " " + S.toString(k) + "=" + S.toString(v);
        });
        engineOf(S).record("effect", recordName(Value(source)) + fields);
        return Values();
    });
}

}  // namespace platform
