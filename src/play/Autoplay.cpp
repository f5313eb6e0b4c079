#include "play/Autoplay.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "platform/level/Level.h"
#include "platform/nodes/SceneTree.h"

namespace play {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

std::string text(Value v) {
    return v.isString() ? std::string(v.str()) : "";
}

std::vector<Table*> tablesIn(Value list) {
    std::vector<Table*> out;
    Table* t = list.table();
    for (size_t i = 1; t && i <= t->length(); ++i)
        if (Table* e = t->rawgeti(static_cast<int64_t>(i)).table()) out.push_back(e);
    return out;
}

std::vector<std::string> namesIn(Value list) {
    std::vector<std::string> out;
    Table* t = list.table();
    for (size_t i = 1; t && i <= t->length(); ++i) {
        Value v = t->rawgeti(static_cast<int64_t>(i));
        out.push_back(v.isTable() ? text(v.table()->get("name")) : text(v));
    }
    return out;
}

bool gone(Table* t) {
    return !t || t->rawget("__deleted").truthy();
}

// What a waiting patient's order bubble shows: the products of the current step not yet given.
std::vector<std::string> missingOf(Table* order) {
    int64_t cur = static_cast<int64_t>(order->get("currentStep").numberOr(1));
    Table* steps = order->get("steps").table();
    Table* delivered = order->get("delivered").table();
    std::vector<std::string> missing =
        namesIn(steps ? steps->rawgeti(cur) : Value());
    for (const std::string& d : namesIn(delivered ? delivered->rawgeti(cur) : Value())) {
        auto it = std::find(missing.begin(), missing.end(), d);
        if (it != missing.end()) missing.erase(it);
    }
    return missing;
}

struct Waiting {
    Table* group;
    Table* table;
    double mood;
    std::vector<std::string> missing;
};

}  // namespace

void Autoplayer::step() {
    State& S = game_.state();
    Table* level = game_.level();
    if (!level || platform::shiftPhase(level) == platform::ShiftPhase::Closed) return;
    Table* hero = S.global("hero").table();
    if (gone(hero) || !game_.engine().scheduler.tasksOf(Value(hero)).empty()) return;
    // A payment chain goes on only while she stays at the register.
    Table* reg = level->call("getObject", S.str("register")).first().table();
    if (reg && (reg->get("processCustomer").truthy() || reg->get("doCombo").truthy())) return;

    Table* tray = level->call("getTray", Value(hero)).first().table();
    std::vector<std::string> carried = tray ? namesIn(tray->get("products")) : std::vector<std::string>{};

    std::vector<Waiting> waiting;
    int lookingForTable = 0;
    Table* front = nullptr;
    size_t queued = 0;
    for (Table* g : tablesIn(level->get("customerGroups"))) {
        if (gone(g)) continue;
        std::string state = text(g->get("state"));
        if (state == "Lookout") ++lookingForTable;
        if (state == "Paying" && g->get("counter").isTable()) front = g;
        if (state == "Paying" || state == "InQueueAtCounter") ++queued;
        Table* table = g->get("table").table();
        Table* order = g->get("order").table();
        if (state == "Ordering" && table && order)
            waiting.push_back({g, table, g->get("mood").numberOr(0), missingOf(order)});
    }
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Waiting& a, const Waiting& b) { return a.mood < b.mood; });

    // Sources by what they make, and the tables that need cleaning, as the room shows them.
    std::map<std::string, Table*> sources;
    Table* dirty = nullptr;
    Table* layer = level->get("gameLayer").table();
    for (Table* n = layer ? platform::getNext(layer, layer) : nullptr; n;
         n = platform::getNext(n, layer)) {
        if (gone(n)) continue;
        if (engine::derivesFrom(Value(n), "IngredientButton") &&
            text(n->get("state")) == "available")
            sources.emplace(text(n->get("ingredientName")), n);
        if (!dirty && engine::derivesFrom(Value(n), "Table") &&
            text(n->get("plateState")) == "dirty")
            dirty = n;
    }
    auto click = [&](Table* node) { game_.clickOn(text(node->get("name"))); };

    // What she carries goes to whoever waits for it, the most impatient first.
    for (const Waiting& w : waiting) {
        for (const std::string& p : w.missing) {
            if (std::find(carried.begin(), carried.end(), p) != carried.end()) return click(w.table);
        }
    }
    if (dirty && lookingForTable > 0) return click(dirty);
    // Payments wait a little so that they come in chains (combos), but not until patience ends.
    double frontMood = front ? front->get("mood").numberOr(0) : 0;
    if (reg && front && (queued >= 3 || frontMood <= 2)) return click(reg);

    // Fetch the next product somebody waits for and nobody carries yet.
    if (tray && !tray->get("full").truthy()) {
        std::map<std::string, int> spare;
        for (const std::string& p : carried) ++spare[p];
        for (const Waiting& w : waiting) {
            for (const std::string& p : w.missing) {
                if (spare[p] > 0) {
                    --spare[p];
                    continue;
                }
                auto it = sources.find(p);
                if (it != sources.end()) return click(it->second);
            }
        }
    }
    if (dirty) return click(dirty);
    if (reg && front && (queued >= 2 || frontMood <= 3)) return click(reg);
}

}  // namespace play
