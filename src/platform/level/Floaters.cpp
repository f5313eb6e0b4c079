// Floater requests over the styles of the data module script/Floaters (data/script/Floaters.lua);
// the module itself is data, so nothing is registered here.
#include "platform/level/Floaters.h"

#include <set>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

bool isRecord(const Table* t) {
    return t && !t->hasListItems();
}

// A copy at every depth; shared and cyclic sub-tables stay shared and cyclic in the copy.
Value deepCopy(State& S, Value v, std::unordered_map<const Table*, Table*>& copies) {
    const Table* t = v.table();
    if (!t) return v;
    if (auto it = copies.find(t); it != copies.end()) return Value(it->second);
    Table* c = S.newTable();
    copies.emplace(t, c);
    t->forEach([&](Value k, Value val) { c->rawset(k, deepCopy(S, val, copies)); });
    return Value(c);
}

void mergeOver(State& S, Table* into, const Table* from,
               std::unordered_map<const Table*, Table*>& copies,
               std::set<std::pair<const Table*, const Table*>>& merged) {
    if (!merged.emplace(into, from).second) return;  // a cycle met again
    from->forEach([&](Value k, Value v) {
        Table* mine = into->rawget(k).table();
        if (isRecord(mine) && isRecord(v.table())) {
            mergeOver(S, mine, v.table(), copies, merged);
        } else {
            into->rawset(k, deepCopy(S, v, copies));
        }
    });
}

}  // namespace

Table* floaterLook(State& S, Table* request) {
    Table* look = S.newTable();
    std::unordered_map<const Table*, Table*> copies;
    std::set<std::pair<const Table*, const Table*>> merged;

    Value id = request->rawget("id");
    Table* styles = S.global("floaters"_key).table();
    Table* style = styles && !id.isNil() ? styles->index(id).table() : nullptr;
    if (style) mergeOver(S, look, style, copies, merged);
    mergeOver(S, look, request, copies, merged);

    if (!request->rawget("bonusScore").isNumber()) look->rawset("bonus", Value());
    return look;
}

}  // namespace platform
