/*
 * Manages the player's purchases, choices and progress, works out what bought upgrades do to an
 * object's fields, and carries the profile over as plain C++ data. `addUpgrade` appends to the
 * player's `boughtUpgrades`, and the upgrade functions walk that list anew on each call, through
 * the global `player`, so a purchase takes effect the next time a value is asked for.
 * `keepProfile` copies the player's fields into nested items, and `restoreProfile` rebuilds them
 * on a global `player` that must already exist.
 */
#include "platform/profile/Player.h"

#include <string>
#include <unordered_set>

#include "engine/ClassSystem.h"
#include "platform/Engine.h"
#include "vm/Build.h"

namespace platform {

namespace {

using engine::defineMethod;
using vm::Args;
using vm::State;
using vm::Values;

// Accepts a table of class `Player` or one derived from it, such as `PimPlayer`; anything else is
// an error naming `op`.
Table* playerArg(State& S, Args a, const char* op) {
    Table* p = vm::arg(a, 0).table();
    if (!p || !engine::derivesFrom(Value(p), "Player"_key))
        S.error(std::string(op) + " must be called on the player profile");
    return p;
}

// A field of the profile holding a table, made on first use.
Table* own(State& S, Table* player, const char* key) {
    // Raw access keeps the table on this player instead of picking up one from its class. A value
    // that is not a table is replaced by a new, empty one.
    Table* t = player->rawget(key).table();
    if (!t) {
        t = S.newTable();
        player->rawset(key, Value(t));
    }
    return t;
}

// Gives one id for both forms of a purchase. The empty string means there is none, as for nil or a
// table without a string `upgradeGroup`.
std::string idOf(Value bought) {
    if (bought.isString()) return std::string(bought.str());
    Table* t = bought.table();
    Value id = t ? t->get("upgradeGroup") : Value();
    return id.isString() ? std::string(id.str()) : "";
}

// The shop group a bought entry stands for: the entry itself when it is a group, else the
// group of that id in the shop data `shopDesc` (room → groups), looked up when used so that
// the data may come after the purchase.
Table* groupOf(State& S, Value bought) {
    if (Table* t = bought.table()) return t;
    if (!bought.isString()) return nullptr;
    Table* shop = S.global("shopDesc"_key).table();
    Table* found = nullptr;
    if (shop) {
        shop->forEach([&](Value, Value room) {
            Table* groups = room.table();
            // Once a group is found, the remaining rooms are still visited but their loops no
            // longer run, so the first match stays. An id found nowhere gives null, and callers
            // skip that purchase.
            for (size_t i = 1; !found && groups && i <= groups->length(); ++i) {
                Table* g = groups->rawgeti(static_cast<int64_t>(i)).table();
                if (g && g->get("upgradeGroup") == bought) found = g;
            }
        });
    }
    return found;
}

// Both sides must be strings, so an object without a name does not match an absent one.
bool named(Value who, Value name) {
    return who.isString() && name.isString() && who.str() == name.str();
}

// Whether an upgrade's `object` (absent, a name or a list of names) means `obj`.
bool targets(State& S, Table* upgrade, Table* obj) {
    Value who = upgrade->get("object");
    // An upgrade that names no object applies to levels alone.
    if (who.isNil()) return engine::derivesFrom(Value(obj), "Level"_key);
    auto one = [&](Value name) {
        if (!name.isString()) return false;
        std::string n(name.str());
        // The hero is recognised by being the very table in the global `hero`, not by its `name`.
        if (n == "hero") return S.global("hero"_key).table() == obj;
        // Helpers match by their type as well as by name, so one upgrade can reach several helpers
        // of a type.
        if (n == "cleaner" || n == "restocker")
            return named(obj->get("helperType"), name) || named(obj->get("name"), name);
        return named(obj->get("name"), name);
    };
    if (Table* list = who.table()) {
        // One matching name is enough; an empty list matches nothing.
        for (size_t i = 1; i <= list->length(); ++i)
            if (one(list->rawgeti(static_cast<int64_t>(i)))) return true;
        return false;
    }
    return one(who);
}

// Every entry of the bought groups' `list` ("values" or "valueMultipliers") for the field and
// the object, in purchase order.
template <typename F>
void eachUpgrade(State& S, Table* obj, Value field, const char* list, F f) {
    // With no player, no purchases or no object, `f` is not called and the callers return their
    // starting value.
    Table* player = S.global("player"_key).table();
    Table* bought = player ? player->rawget("boughtUpgrades").table() : nullptr;
    if (!bought || !obj) return;
    for (size_t i = 1; i <= bought->length(); ++i) {
        Table* group = groupOf(S, bought->rawgeti(static_cast<int64_t>(i)));
        Table* entries = group ? group->get(list).table() : nullptr;
        for (size_t k = 1; entries && k <= entries->length(); ++k) {
            Table* u = entries->rawgeti(static_cast<int64_t>(k)).table();
            // `f` may receive nil when an entry has no `value`, so each caller filters what it can
            // use.
            if (u && u->get("id") == field && targets(S, u, obj)) f(u->get("value"));
        }
    }
}

}  // namespace

// The last purchase wins: a value of 3 with upgrades to 5 and then 7 gives 7. Without a matching
// upgrade the given value comes back unchanged.
Value replaceByUpgrades(State& S, Table* obj, Value field, Value value) {
    eachUpgrade(S, obj, field, "values", [&](Value v) {
        if (!v.isNil()) value = v;
    });
    return value;
}

// Factors multiply up, so 1.5 and 2 give 3. The result is 1 when nothing applies, which lets
// callers multiply without a test; entries that are not numbers are passed over.
double upgradeMultiplier(State& S, Table* obj, Value field) {
    double mul = 1;
    eachUpgrade(S, obj, field, "valueMultipliers", [&](Value v) {
        if (v.isNumber()) mul *= v.number();
    });
    return mul;
}

// Writes into the level's descriptor itself, before any object exists to match against, so it
// walks the purchases on its own instead of using `eachUpgrade`. All field ids are taken in one
// pass, and later purchases overwrite earlier ones.
void writeLevelValueUpgrades(State& S, Table* desc) {
    Table* player = S.global("player"_key).table();
    Table* bought = player ? player->rawget("boughtUpgrades").table() : nullptr;
    for (size_t i = 1; bought && i <= bought->length(); ++i) {
        Table* group = groupOf(S, bought->rawgeti(static_cast<int64_t>(i)));
        Table* entries = group ? group->get("values").table() : nullptr;
        for (size_t k = 1; entries && k <= entries->length(); ++k) {
            Table* u = entries->rawgeti(static_cast<int64_t>(k)).table();
            // Only entries without an `object` concern the level. One without a value is skipped,
            // so it cannot displace what the descriptor holds.
            if (!u || !u->get("object").isNil() || !u->get("id").isString() ||
                u->get("value").isNil())
                continue;
            // Created only once there is something to write, so a descriptor without `values`
            // stays that way when no upgrade applies.
            Table* values = desc->rawget("values").table();
            if (!values) {
                values = S.newTable();
                desc->rawset("values", Value(values));
            }
            values->setIndex(u->get("id"), u->get("value"));
        }
    }
}

void registerPlayerClasses(Engine& e) {
    Table* pc = registerEngineClass(e, "Player", "ScriptObject");
    // A bought shop group: its id (found in `shopDesc` when the values are used) or the group
    // description itself ({upgradeGroup, values, valueMultipliers}). Buying twice counts once.
    defineMethod(pc, "addUpgrade", [](State& S, Args a) {
        Table* self = playerArg(S, a, "addUpgrade");
        Value group = vm::arg(a, 1);
        std::string id = idOf(group);
        if (id.empty()) S.error("addUpgrade needs a shop group or its id");
        // Compares by id, so buying a group by its id and later by its description adds one entry,
        // and the second purchase leaves no record.
        if (self->call("hasUpgrade", S.str(id)).first().truthy()) return Values();
        // Stored in the form it was given; `groupOf` resolves an id later.
        own(S, self, "boughtUpgrades")->append(group);
        engineOf(S).record("player", "upgrade " + id);
        return Values();
    });
    defineMethod(pc, "hasUpgrade", [](State& S, Args a) {
        Table* self = playerArg(S, a, "hasUpgrade");
        Value id = vm::arg(a, 1);
        Table* bought = self->rawget("boughtUpgrades").table();
        // An id that is not a string skips the loop and gives false.
        for (size_t i = 1; id.isString() && bought && i <= bought->length(); ++i)
            if (idOf(bought->rawgeti(static_cast<int64_t>(i))) == id.str())
                return Values(Value(true));
        return Values(Value(false));
    });
    // The choice made in an upgrade group ("" when none).
    defineMethod(pc, "getUpgradeSelection", [](State& S, Args a) {
        Table* self = playerArg(S, a, "getUpgradeSelection");
        Value v = own(S, self, "upgradeSelections")->index(vm::arg(a, 1));
        // A missing choice becomes "", so callers always get a string.
        return Values(v.isString() ? v : S.str(""));
    });
    defineMethod(pc, "setUpgradeSelection", [](State& S, Args a) {
        Table* self = playerArg(S, a, "setUpgradeSelection");
        Value id = vm::arg(a, 1), choice = vm::arg(a, 2);
        if (!id.isString() || !choice.isString())
            S.error("setUpgradeSelection needs a selection id and a choice");
        own(S, self, "upgradeSelections")->rawset(id, choice);
        return Values();
    });
    defineMethod(pc, "hasMemorableMoment", [](State& S, Args a) {
        Table* self = playerArg(S, a, "hasMemorableMoment");
        Value id = vm::arg(a, 1);
        // The nil test comes first, so a call without an id answers false and creates no table.
        return Values(Value(!id.isNil() && own(S, self, "memorableMoments")->index(id).truthy()));
    });
    defineMethod(pc, "addMemorableMoment", [](State& S, Args a) {
        Table* self = playerArg(S, a, "addMemorableMoment");
        Value id = vm::arg(a, 1);
        if (id.isNil()) S.error("addMemorableMoment needs a moment id");
        own(S, self, "memorableMoments")->setIndex(id, Value(true));
        engineOf(S).record("player", "moment " + S.toString(id));
        return Values();
    });
    defineMethod(pc, "foundMouse", [](State& S, Args a) {
        Table* self = playerArg(S, a, "foundMouse");
        // A missing count starts at 0, so the first mouse is recorded as 1.
        double n = self->get("miceFound").numberOr(0) + 1;
        self->set("miceFound", Value(n));
        engineOf(S).record("player", "mouse found " + State::numberToString(n));
        return Values();
    });
    // The map's page the strip last rested on (from 0); the map opens there next time.
    defineMethod(pc, "setLastMapSpot", [](State& S, Args a) {
        Table* self = playerArg(S, a, "setLastMapSpot");
        Value page = vm::arg(a, 1);
        if (!page.isNumber()) S.error("setLastMapSpot needs a page number");
        self->set("lastMapSpot", page);
        engineOf(S).record("player", "last map spot " + S.toString(page));
        return Values();
    });
    // A hint the player had asked never to see again may show once more (`neverShowHints`).
    defineMethod(pc, "removeNeverShowHint", [](State& S, Args a) {
        Table* self = playerArg(S, a, "removeNeverShowHint");
        Value name = vm::arg(a, 1);
        if (!name.isString()) S.error("removeNeverShowHint needs a hint name");
        // Storing nil removes the entry; a hint that was not listed stays that way.
        own(S, self, "neverShowHints")->rawset(name, Value());
        engineOf(S).record("player", "hint may show " + std::string(name.str()));
        return Values();
    });
    // Inherits all the methods above and adds none here.
    registerEngineClass(e, "PimPlayer", "Player");
}

namespace {

using Item = KeptProfile::Item;

// As deep as a save goes: deeper tables are left out rather than recursed into.
constexpr size_t kMaxKeptNesting = 200;

// Declared ahead because `keep` and `keepPairs` call each other for nested tables.
bool keep(Value v, Item& out, std::unordered_set<Table*>& path);

void keepPairs(Table* t, Item& out, std::unordered_set<Table*>& path) {
    t->forEach([&](Value k, Value v) {
        Item key, value;
        // A pair is kept whole or not at all, which keeps `keys` and `values` the same length and
        // matched by index.
        if (!keep(k, key, path) || !keep(v, value, path)) return;
        out.keys.push_back(std::move(key));
        out.values.push_back(std::move(value));
    });
}

// False for what is left out (see KeptProfile); `path` holds the tables being kept around it.
bool keep(Value v, Item& out, std::unordered_set<Table*>& path) {
    out.type = v.type();
    switch (v.type()) {
        case vm::Type::Boolean:
            out.boolean = v.boolean();
            return true;
        case vm::Type::Number:
            out.number = v.number();
            return true;
        case vm::Type::String:
            out.text = std::string(v.str());
            return true;
        case vm::Type::Table: {
            Table* t = v.table();
            // The insertion is tested last, so a refused table leaves `path` unchanged. A table
            // already on the path would recurse without end and is left out. As the player counts
            // too, at most 199 levels of tables below it are kept.
            if (t->native() || path.size() >= kMaxKeptNesting || !path.insert(t).second)
                return false;
            keepPairs(t, out, path);
            // Taken off again so that a table used in two separate fields is kept in both, as two
            // copies.
            path.erase(t);
            return true;
        }
        default:
            return false;
    }
}

// Makes new strings and tables in the given state, so an item can be restored into a different
// state from the one it was kept in. Recursion goes no deeper than `keep` allowed.
Value rebuild(State& S, const Item& item) {
    switch (item.type) {
        case vm::Type::Boolean:
            return Value(item.boolean);
        case vm::Type::Number:
            return Value(item.number);
        case vm::Type::String:
            return S.str(item.text);
        case vm::Type::Table: {
            Table* t = S.newTable();
            for (size_t i = 0; i < item.keys.size(); ++i)
                t->rawset(rebuild(S, item.keys[i]), rebuild(S, item.values[i]));
            return Value(t);
        }
        default:
            return Value();
    }
}

}  // namespace

KeptProfile keepProfile(State& S) {
    KeptProfile kept;
    Table* player = S.global("player").table();
    if (!player) return kept;
    kept.fields.type = vm::Type::Table;
    // The player goes straight to `keepPairs`, so the native test in `keep` is not applied to it.
    // Starting the path with it leaves out fields that point back to the player.
    std::unordered_set<Table*> path{player};
    keepPairs(player, kept.fields, path);
    return kept;
}

// Kept fields overwrite those of the same key, and other fields of the player stay. Without a
// global `player` nothing happens.
void restoreProfile(State& S, const KeptProfile& kept) {
    Table* player = S.global("player").table();
    if (!player) return;
    for (size_t i = 0; i < kept.fields.keys.size(); ++i)
        player->rawset(rebuild(S, kept.fields.keys[i]), rebuild(S, kept.fields.values[i]));
}

Table* newPlayer(Engine& e) {
    State& S = e.state;
    // Only plain starting values are given; tables such as `boughtUpgrades` are absent until `own`
    // makes them.
    return e.create(vm::tableOf(S, {{"class", "PimPlayer"},
                                    {"episode", 1},
                                    {"shift", 1},
                                    {"unlockedEpisode", 1},
                                    {"unlockedShift", 1},
                                    {"skipAllStory", false},
                                    {"metaDifficultyFrac", 0.5},
                                    {"miceFound", 0}}),
                    nullptr);
}

}  // namespace platform
