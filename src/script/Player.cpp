// script/Player: the player profile's script side, on the engine's `Player` class: the
// meta-difficulty value of a tuning table for this player, and the weighted pick of the math
// library that can spread the chosen record's weight over the others.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"

namespace script {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// The table's value at the middle of the difficulty axis and at the player's own place on the
// meta-difficulty axis.
Values getMetaDifficultyValue(State& S, Args a) {
    Table* self = selfArg(S, a, "getMetaDifficultyValue", "the player");
    Value fractions[] = {Value(0.5), self->get("metaDifficultyFrac")};
    return Values(Value(engine::getInterpolatedEmbedValue(S, vm::arg(a, 1), Args(fractions, 2))));
}

// Draws a record with the chance of its weight; with `redistribute` the chosen record's weight
// is shared out among the others and it drops to 0, so the total stays the same.
Values getRandomItemFromWeightedList(State& S, Args a) {
    Table* list = engine::checkTable(S, a, 0, "getRandomItemFromWeightedList");
    bool redistribute = vm::arg(a, 1).truthy();
    std::vector<Table*> items;
    double total = 0;
    for (size_t i = 1; i <= list->length(); ++i) {
        Table* item = list->rawgeti(static_cast<int64_t>(i)).table();
        Value w = item ? item->get("weight") : Value();
        if (!w.isNumber())
            S.error("getRandomItemFromWeightedList: item " + std::to_string(i) +
                    " has no numeric weight");
        items.push_back(item);
        total += w.number();
    }
    double s = engine::random(S, total);
    if (s < 1) {
        S.error("selectedWeight = " + State::numberToString(s) +
                " totalWeight = " + State::numberToString(total));
    }
    engine::check(S, s <= total, "assertion failed!");

    Table* chosen = nullptr;
    for (Table* item : items) {
        s -= item->get("weight").number();
        if (s <= 0) {
            chosen = item;
            break;
        }
    }
    if (chosen && redistribute) {
        double share = items.size() > 1
                           ? chosen->get("weight").number() / static_cast<double>(items.size() - 1)
                           : 0;
        for (Table* item : items) {
            if (item != chosen && share != 0)
                item->set("weight", Value(item->get("weight").number() + share));
        }
        chosen->set("weight", Value(0.0));
    }
    return chosen ? Values(Value(chosen)) : Values();
}

Values playerModule(State& S, Args) {
    Table* math = S.global("math").table();
    engine::check(S, math != nullptr, "script/Player needs the math library");
    math->rawset("getRandomItemFromWeightedList",
                 S.fn("math.getRandomItemFromWeightedList", getRandomItemFromWeightedList));
    Table* player = engine::getClass(S, "Player");
    engine::check(S, player != nullptr, "script/Player needs the engine's Player class");
    engine::defineMethod(player, "getMetaDifficultyValue", getMetaDifficultyValue);
    return {};
}

engine::CodeModule registration("script/Player", playerModule);

}  // namespace

}  // namespace script
