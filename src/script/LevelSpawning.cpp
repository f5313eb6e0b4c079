// script/Level, spawning and orders: the shift's quota list of customer kinds, spawn entries
// turned into customer groups, and the orders the level draws for a group.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/SaveFile.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::isText;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Plans which kinds of customers a shift brings, turns spawn entries into groups of characters and
// draws what those groups order. The quota list has to be built before an entry without its own
// customers is spawned, because spawning takes its kind from that list and moves an index kept on
// the level. A spawned group carries its main customer, whose complexity class steers the later
// product draws. An order is drawn step by step and product by product, with the product methods
// called by name on the level. Settings, chances and limits are read from the level table, while
// countdowns work on copies.
Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "the level");
}

// A missing table counts as empty, so callers can pass a failed lookup straight in.
bool emptyTable(Table* t) {
    return !t || t->empty();
}

// Counts keys of any type, where `length` would only serve for lists numbered from 1.
size_t keyCount(Table* t) {
    size_t n = 0;
    if (t) t->forEach([&](Value, Value) { ++n; });
    return n;
}

// Whether a list of places names "all" or the place.
bool listsPlace(Value list, Value place) {
    // A plain text is no list and gives false, even when it is "all"; `getNewProductFor` tests for
    // that form itself. A place that is no text can only match through "all".
    Table* t = list.table();
    if (!t) return false;
    bool hit = false;
    t->forEach([&](Value, Value v) {
        if (isText(v, "all") || (place.isString() && v == place)) hit = true;
    });
    return hit;
}

// Gives nil for a missing or uncallable field, which lets callers treat the method as optional.
// The function is not bound, so the level must be passed as its first argument.
Value levelMethod(Table* self, const char* name) {
    Value f = self->get(name);
    return engine::isCallable(f) ? f : Value();
}

// ---- quota list ----

Values createCustomerTriggerTraitsList(State& S, Args a) {
    Table* self = selfOf(S, a, "createCustomerTriggerTraitsList");
    if (self->get("availableCustomerTraits").isNil())
        self->set("availableCustomerTraits", self->get("customerChances"));
    Table* weights = self->get("availableCustomerTraits").table();
    check(S, weights != nullptr, "Level does not have table 'availableCustomerTraits'.");

    // A list directly on the level takes precedence over the one nested in its `trigger` table.
    Table* entries = self->get("triggers").table();
    if (!entries) {
        if (Table* trigger = self->get("trigger").table())
            entries = trigger->get("triggers").table();
    }
    // Spawn triggers that bring their own `customers` are left out, since `spawnCustomerGroup`
    // takes no kind from the quota for them.
    size_t n = 0;
    if (entries) {
        entries->forEach([&](Value, Value e) {
            Table* t = e.table();
            if (t && isText(t->get("trigger"), "spawn") && !t->get("customers").isTable()) ++n;
        });
    }
    // The list is stored before the early return, so a level without such triggers still has an
    // empty list rather than an old one.
    Table* list = S.newTable();
    self->set("customerTriggerTraitsList", Value(list));
    if (n == 0) return {};

    double sum = 0;
    weights->forEach([&](Value, Value w) { sum += w.numberOr(0); });
    Table* candidates = S.newTable();
    weights->forEach([&](Value t, Value w) {
        // A kind gets its share rounded down. With 7 spawns and two kinds weighted 50 each, 7 * 50
        // / 100 = 3.5 gives 3 copies apiece and leaves one place open. If the weights add up to 0
        // there are no copies at all, and only the fill below supplies kinds.
        double copies = sum > 0 ? std::floor(static_cast<double>(n) * w.numberOr(0) / sum) : 0;
        for (double i = 0; i < copies; ++i)
            list->append(t);
        candidates->append(t);
    });
    engine::randomize(S, candidates);
    // The places lost by rounding go to kinds in random order, at most one more for each. A kind
    // with weight 0 is a candidate too, so it can still appear here.
    while (list->length() < n && candidates->length() > 0)
        list->append(engine::removeAt(candidates, 1));
    // The copies were appended kind by kind, so without this second shuffle equal kinds would
    // arrive in a row.
    engine::randomize(S, list);
    return {};
}

// ---- spawning ----

bool edibleAt(Value place) {
    return isText(place, "table") || isText(place, "pooltable") || isText(place, "stool");
}

// `refused` tells the caller that there is no room, so that no group is made. A size set on the
// entry is checked against the place's options but not against the free room.
Value drawSize(State& S, Table* self, Table* entry, Value place, Table* sizes, bool& refused) {
    refused = false;
    Value size = entry->get("size");
    if (!size.isNil()) {
        check(S, sizes && sizes->index(size).isNumber(),
              "The explicit size of this group (" + S.toString(size) +
                  ") is not an option for this place='" + S.toString(place) + "'");
        return size;
    }
    // Without the engine's measure of free room every size of the weights is open.
    double room = 0;
    if (Value f = levelMethod(self, "maxGroupSizeForHandler"); !f.isNil()) {
        room = S.call(f, {Value(self), place}).first().numberOr(0);
    } else if (sizes) {
        // The largest size among the weights stands in for the room, which leaves all the numeric
        // sizes open.
        sizes->forEach([&](Value k, Value) {
            if (k.isNumber()) room = std::max(room, k.number());
        });
    }
    // A full place raises an error unless the entry sets `skipWhenFull` or the global is exactly
    // false; an unset global still raises it. Otherwise the group is refused quietly.
    if (room <= 0) {
        refused = true;
        Value report = S.global("ASSERT_GROUP_PLACE");
        if (!entry->get("skipWhenFull").truthy() && !report.isFalse())
            S.error("The maximum group size was 0 at place='" + S.toString(place) + "'");
        return {};
    }
    // Only sizes that fit stay in the draw: with sizes 1 to 4 and room for 2, sizes 1 and 2 remain
    // with their weights unchanged.
    Table* open = S.newTable();
    bool anyWeight = false;
    if (sizes) {
        sizes->forEach([&](Value k, Value w) {
            if (!k.isNumber() || !w.isNumber() || k.number() > room) return;
            open->rawset(k, w);
            anyWeight = anyWeight || w.number() > 0;
        });
    }
    // When no fitting size has a positive weight, the sizes from 1 up to the room are equally
    // likely.
    if (anyWeight) return engine::randomFromWeightedTable(S, Value(open));
    return Value(engine::random(S, 1, std::floor(room)));
}

// The sources are tried in order: the entry, the gender noted on the level for these traits, the
// customer, the shuffled pair, and last a weighted draw. `k` counts from 1, and the pair serves
// only the first two, so a couple with nothing set gets one of each. A third customer draws from
// the chances of the entry, else the level's, else even ones.
Value pickGender(State& S, Table* self, Table* entry, Table* customer, size_t k,
                 const Value pair[2]) {
    Value g = entry->get("gender");
    if (g.isNil()) {
        if (Table* genders = self->get("genders").table())
            g = genders->index(customer->get("traits"));
    }
    if (g.isNil()) g = customer->get("gender");
    if (g.isNil() && k <= 2) g = pair[k - 1];
    if (g.isNil()) {
        Value chances = entry->get("genderChances");
        if (!chances.isTable()) chances = self->get("genderChances");
        if (!chances.isTable()) chances = Value(vm::tableOf(S, {{"male", 50}, {"female", 50}}));
        g = engine::randomFromWeightedTable(S, chances);
    }
    return g;
}

Values spawnCustomerGroup(State& S, Args a) {
    Table* self = selfOf(S, a, "spawnCustomerGroup");
    Table* entry = vm::arg(a, 1).table();
    check(S, entry != nullptr, "spawnCustomerGroup needs a spawn entry");
    if (S.global("g_animationMode").truthy()) return {};

    Table* room = nullptr;
    if (Value id = self->get("areaId"); id.isNumber()) {
        if (Value f = levelMethod(self, "getRoom"); !f.isNil())
            room = S.call(f, {Value(self), id}).first().table();
    }
    // An entrance on the entry wins, then a random one of the room, then a fixed point. A room
    // with an empty entrance list is an error, whereas a room with no list at all gets the fixed
    // point.
    Value entrance = entry->get("entrance");
    if (entrance.isNil()) {
        Table* list = room ? room->get("entrances").table() : nullptr;
        if (list) {
            check(S, list->length() > 0, "The room has no entrances!");
            // The draw starts at 1, matching the list's numbering, so it serves as the index
            // without a shift.
            double pick = engine::random(S, static_cast<double>(list->length()));
            entrance = list->rawgeti(static_cast<int64_t>(pick));
            Table* e = entrance.table();
            check(S, e && e->get("x").isNumber() && e->get("y").isNumber(),
                  "An entrance needs x and y");
        } else {
            entrance = Value(vm::tableOf(S, {{"x", 512}, {"y", 300}}));
        }
    }
    Table* at = entrance.table();
    check(S, at != nullptr, "An entrance needs x and y");

    // The number is taken before the place and the room are checked. A group that is then refused
    // uses up its number, so the numbers stay distinct but may have gaps.
    double groupId = self->get("customerGroupId").numberOr(0) + 1;
    self->set("customerGroupId", Value(groupId));
    std::string number = S.toString(Value(groupId));

    Table* group = S.newTable();
    Value cls = entry->get("class");
    group->rawset("class", cls.isNil() ? S.str("CustomerGroup") : cls);
    Value name = entry->get("name");
    group->rawset("name", name.isNil() ? S.str("CustomerGroup " + number) : name);
    // This is only a default: the entry's fields are copied over the group further down, and
    // `quickBonus` is not among the skipped ones.
    group->rawset("quickBonus", Value(true));
    Table* customers = S.newTable();
    group->rawset("customers", Value(customers));

    Value place = entry->get("place");
    if (Value f = levelMethod(self, "placeExists"); !f.isNil()) {
        // An unknown place ends the spawn without an error, also for entries that name their
        // customers. A level without `placeExists` accepts any place here.
        if (!S.call(f, {Value(self), place}).first().truthy()) return {};
    }

    // Named customers settle both the kinds and the group size, so neither the size draw nor the
    // quota list is touched.
    if (Table* named = entry->get("customers").table()) {
        for (size_t i = 1; i <= named->length(); ++i) {
            Value c = named->rawgeti(static_cast<int64_t>(i));
            if (c.isString()) c = Value(vm::tableOf(S, {{"traits", c}}));
            check(S, c.isTable(), "A customer of a spawn entry must be a traits name or a table");
            // The fields written below, `__used` among them, go on the copy, so the entry's own
            // description is not marked as used.
            customers->append(Value(engine::copy(S, c, 1)));
        }
    } else {
        check(S, place.isString(), "Please set a place for this customer group");
        Table* chances = self->get("groupSizeChances").table();
        Table* sizes = chances ? chances->index(place).table() : nullptr;
        // A place without size chances of its own borrows those of the counter.
        if (!sizes && chances) sizes = chances->get("counter").table();
        bool refused = false;
        Value size = drawSize(S, self, entry, place, sizes, refused);
        // Leaving here, before the quota index moves, keeps the kind available for the next group.
        if (refused) return {};

        Table* quota = self->get("customerTriggerTraitsList").table();
        double idx = self->get("customerTriggerTraitsListIdx").numberOr(1);
        size_t count = quota ? quota->length() : 0;
        check(S, count > 0 && idx >= 1 && idx <= static_cast<double>(count),
              "No customer kind left in the quota list at index " + S.toString(Value(idx)));
        Value traits = quota->rawgeti(static_cast<int64_t>(idx));
        // The index stops at the last kind. With 5 kinds it goes from 1 to 5 and stays there, so
        // further groups repeat the fifth instead of running off the list.
        if (idx < static_cast<double>(count))
            self->set("customerTriggerTraitsListIdx", Value(idx + 1));
        check(S, traits.isString(), "The quota list holds a traits entry that is no text");
        // The whole group shares one kind, but each customer needs a table of its own because the
        // loop below fills and marks them one by one.
        for (double i = 0; i < size.numberOr(0); ++i)
            customers->append(Value(vm::tableOf(S, {{"traits", traits}})));
    }

    customers->forEach([&](Value, Value c) {
        if (c.table()->get("class").isNil()) c.table()->rawset("class", S.str("Customer"));
    });
    if (Value defaults = entry->get("defaultValues"); defaults.isTable()) {
        customers->forEach(
            [&](Value, Value c) { engine::copyInto(S, c, defaults, engine::kAllLevels, true); });
    }
    // One coin toss for the group decides which gender comes first; `pickGender` then hands the
    // two out to the first and second customer.
    Value pair[2] = {S.str("male"), S.str("female")};
    if (engine::random(S, 2) == 2) std::swap(pair[0], pair[1]);

    Table* types = S.global("characterTypes").table();
    // An empty `customers` list in the entry ends here as well, with the entry written into the
    // message.
    Table* first = customers->rawgeti(1).table();
    if (!first || !first->get("traits").isString()) {
        S.error("Could not create the customers with this data: " +
                engine::serialize(S, S.str("meta"), Value(entry)));
    }
    check(S, types && !types->index(first->get("traits")).isNil(),
          "Customer type not found: '" + S.toString(first->get("traits")) + "'");
    Table* base = types->rawget("default").table();

    for (size_t k = 1; k <= customers->length(); ++k) {
        Table* c = customers->rawgeti(static_cast<int64_t>(k)).table();
        Value traits = c->get("traits");
        check(S, traits.isString(), "A customer needs a traits name");
        // A description that already carried the mark would keep it through the copy, so reusing a
        // finished one fails here instead of mixing two customers.
        check(S, !c->get("__used").truthy(),
              "This customer description was used for another customer already");
        c->rawset("__used", Value(true));
        Value kind = types->index(traits);
        check(S, kind.isTable(),
              "Could not find character traits type: '" + std::string(traits.str()) + "'");
        engine::copyInto(S, Value(c), kind, engine::kAllLevels, false);
        if (base) engine::copyInto(S, Value(c), Value(base), engine::kAllLevels, false);
        if (c->get("class").isNil()) c->rawset("class", S.str("Customer"));
        // Everyone starts at the entrance, whatever position the traits or the defaults brought
        // along.
        c->rawset("x", at->get("x"));
        c->rawset("y", at->get("y"));
        if (c->get("name").isNil())
            c->rawset("name", S.str("Group " + number + ", Customer #" + std::to_string(k)));
        // This comes after the character type has been merged in, so a gender from there counts as
        // the customer's own. It is also noted before the next customer's turn, which the block
        // below relies on.
        Value gender = pickGender(S, self, entry, c, k, pair);
        c->rawset("gender", gender);
        if (isText(gender, "male")) c->rawset("male", Value(true));
        if (isText(gender, "female")) c->rawset("female", Value(true));
        // The first gender drawn for some traits is kept on the level, and `pickGender` finds it
        // for later customers with the same traits, even within this group. Only a gender on the
        // spawn entry overrides it.
        if (self->get("useSingleGender").truthy()) {
            Table* genders = self->get("genders").table();
            if (!genders) {
                genders = S.newTable();
                self->set("genders", Value(genders));
            }
            genders->setIndex(traits, gender);
        }
        if (edibleAt(place)) c->rawset("edible", Value(true));
        Value race = entry->get("race");
        c->rawset("race", race.isNil() ? S.str("white") : race);
    }

    Value startMood;
    if (Value f = levelMethod(self, "calcValueI"); !f.isNil())
        startMood = S.call(f, {Value(self), S.str("startMood")}).first();
    group->rawset("startMood", startMood);

    // These fields belong to the trigger or have been dealt with already. Copying `customers`
    // would replace the finished descriptions with the entry's raw ones.
    static const char* const kNeverCopied[] = {"trigger",       "triggers",  "delay", "type",
                                               "defaultValues", "customers", "root",  "params",
                                               "__deleted",     "__native"};
    // Fields of the entry overwrite what the group holds by now, including its class, name and
    // start mood. Keys that are no text pass the skip list unchecked.
    entry->forEach([&](Value k, Value v) {
        if (k.isString()) {
            for (const char* skip : kNeverCopied)
                if (k.str() == skip) return;
        }
        // An engine object (the reservation's clock) is the object itself, never a copy.
        bool plain = v.isTable() && !v.table()->native();
        group->rawset(k, plain ? Value(engine::copy(S, v, engine::kAllLevels)) : v);
    });
    // Set after the copying, so the real number of customers replaces any size the entry asked
    // for.
    group->rawset("size", Value(static_cast<double>(customers->length())));

    // The engine's group node; its customers are characters of the level, listed on it.
    Table* layer = self->get("systemLayer").table();
    if (!layer) layer = self->get("gameLayer").table();
    if (!layer) layer = self;
    // The node has to exist before the characters do, because each of them is linked to it through
    // `group`.
    Table* node = layer->call("newChild", Value(group)).first().table();
    check(S, node != nullptr, "The customer group could not be created");
    Table* characters = S.newTable();
    for (size_t k = 1; k <= customers->length(); ++k) {
        Value ch =
            self->call("createCharacter", customers->rawgeti(static_cast<int64_t>(k))).first();
        if (Table* c = ch.table()) c->set("group", Value(node));
        characters->append(ch);
    }
    // Up to here `customers` held descriptions. They move to `customerDescs`, and `customers` now
    // lists the characters in the same order, with the first as `main`, whose complexity class the
    // order methods read.
    node->set("customerDescs", Value(customers));
    node->set("customers", Value(characters));
    node->set("main", characters->rawgeti(1));
    if (Table* groups = self->get("customerGroups").table()) groups->append(Value(node));

    std::string kinds, genders;
    for (size_t k = 1; k <= customers->length(); ++k) {
        Table* c = customers->rawgeti(static_cast<int64_t>(k)).table();
        kinds += (k > 1 ? "," : "") + S.toString(c->get("traits"));
        genders += (k > 1 ? "," : "") + S.toString(c->get("gender"));
    }
    platform::engineOf(S).record("spawn", S.toString(node->get("name")) +
                                              " place=" + S.toString(place) +
                                              " size=" + std::to_string(customers->length()) +
                                              " traits=" + kinds + " genders=" + genders);
    return Values(Value(node));
}

// ---- orders ----

Values getProductsFromArraysWithComplexity(State& S, Args a) {
    selfOf(S, a, "getProductsFromArraysWithComplexity");
    Table* sets = vm::arg(a, 1).table();
    // Complexities that prove useless are removed during the draw, so it works on a copy and the
    // level's chances stay complete.
    Table* weights =
        engine::copy(S, vm::arg(a, 2).isTable() ? vm::arg(a, 2) : Value(S.newTable()), 1);
    // A complexity without products is struck out and the draw repeated, at most once for each
    // key. With "easy" and "hard" weighted but products only under "hard", drawing "easy" removes
    // it and the next draw gives "hard".
    for (size_t tries = keyCount(weights); tries > 0 && !weights->empty(); --tries) {
        Value complexity = engine::randomFromWeightedTable(S, Value(weights));
        Table* set = sets ? sets->index(complexity).table() : nullptr;
        if (!emptyTable(set)) return Values(Value(set));
        weights->setIndex(complexity, Value());
    }
    // Without weights, or once they are used up, the sets that hold products are equally likely.
    // If there are none, the answer is nil.
    std::vector<Value> present;
    if (sets)
        sets->forEach([&](Value, Value v) {
            if (!emptyTable(v.table())) present.push_back(v);
        });
    if (present.empty()) return {};
    double pick = engine::random(S, static_cast<double>(present.size()));
    // The draw counts from 1 and the vector from 0, hence the shift.
    return Values(present[static_cast<size_t>(pick) - 1]);
}

// Looks only at `cantOrderPlaces`, not at `orderable`, and ignores its first argument. Products
// without settings stay in. The weights are all equal, so 500 has the same effect as any other
// positive number would.
Values getValidProductsForPlace(State& S, Args a) {
    Table* self = selfOf(S, a, "getValidProductsForPlace");
    Value place = vm::arg(a, 2);
    Table* out = S.newTable();
    Table* possible = self->get("possibleProducts").table();
    Table* settings = self->get("productSettings").table();
    for (size_t i = 1; possible && i <= possible->length(); ++i) {
        Value p = possible->rawgeti(static_cast<int64_t>(i));
        Table* e = settings ? settings->index(p).table() : nullptr;
        if (e && listsPlace(e->get("cantOrderPlaces"), place)) continue;
        out->setIndex(p, Value(500));
    }
    return Values(Value(out));
}

// A set is created only when a product goes into it, so an empty outer table means that no product
// was entered at all.
void enter(State& S, Table* sets, Value complexity, Value product, double weight) {
    Table* set = sets->index(complexity).table();
    if (!set) {
        set = S.newTable();
        sets->setIndex(complexity, Value(set));
    }
    set->setIndex(product, Value(weight));
}

Values getNewProductFor(State& S, Args a) {
    Table* self = selfOf(S, a, "getNewProductFor");
    Table* group = vm::arg(a, 1).table();
    Value chosen = vm::arg(a, 2), size = vm::arg(a, 3), position = vm::arg(a, 4);
    Table* limits = vm::arg(a, 5).table();
    check(S, group != nullptr, "getNewProductFor needs a customer group");

    Table* possible = self->get("possibleProducts").table();
    check(S, possible && possible->length() > 0, "No products found AT ALL!");
    // The complexity class comes from the group's main customer, so an order can only be drawn
    // once the group has one.
    Table* main = group->get("main").table();
    Value cls = main ? main->get("complexityClass") : Value();
    check(S, cls.isNumber(), "Customer does not have a 'complexity class' number");

    Value weights;
    Value active = levelMethod(self, "isMetadifficultyActivated");
    // While metadifficulty is active, `complexityChances` is not consulted, even if no table comes
    // back. The weights then stay nil and the sets are equally likely.
    if (!active.isNil() && S.call(active, {Value(self)}).first().truthy()) {
        Value f = levelMethod(self, "getMetadifficultyTableForComplexityClass");
        if (!f.isNil())
            weights =
                S.call(f, {Value(self), S.str("complexityChancesWithMetadifficultyLevels"), cls})
                    .first();
    } else if (Table* chances = self->get("complexityChances").table()) {
        // The chances are nested by class, order size and position: the second product of a
        // three-product order for class 1 reads [1][3][2]. A gap at any level leaves the weights
        // nil.
        Table* byClass = chances->index(cls).table();
        Table* bySize = byClass ? byClass->index(size).table() : nullptr;
        if (bySize) weights = bySize->index(position);
    }

    Table* settings = self->get("productSettings").table();
    Value tablePlace = group->get("tablePlace");
    if (tablePlace.isNil()) tablePlace = S.str("");
    Table* allowed = S.newTable();
    Table* zeroChance = S.newTable();
    Table* gameplay = S.newTable();
    for (size_t i = 1; i <= possible->length(); ++i) {
        Value p = possible->rawgeti(static_cast<int64_t>(i));
        Table* e = settings ? settings->index(p).table() : nullptr;
        check(S, e != nullptr,
              "Product not found in the product settings: '" + S.toString(p) + "'");
        // Only the value true counts; a number or a text in `orderable` does not make the product
        // orderable.
        if (!(e->get("orderable") == Value(true))) continue;
        Value must = e->get("mustOrderPlaces");
        // A product that this place must order is returned at once, past all limits and weights
        // and without lowering a limit. Since it must not be in `chosen` yet, several such
        // products come out one after another, in the order of `possibleProducts`.
        if (must.isTable() && !engine::contains(chosen, p) && listsPlace(must, tablePlace))
            return Values(p);
        Value complexity = e->get("complexity");
        check(S, complexity.isString(),
              "This product(" + S.toString(p) + ") has no 'complexity' set");

        bool forbidden = false;
        if (limits) {
            // A complexity that is missing from the limits is unlimited; one at 0 or below is used
            // up.
            Value left = limits->index(complexity);
            forbidden = left.isNumber() && left.number() <= 0;
        }
        if (!forbidden) {
            Value can = e->get("canOrderPlaces"), cant = e->get("cantOrderPlaces");
            // The two place lists exclude each other. In `canOrderPlaces` the word "all" has no
            // special meaning, while `cantOrderPlaces` accepts it inside a list or as a plain
            // text.
            if (can.isTable()) {
                check(S, cant.isNil(),
                      "You're using both 'canOrderPlaces' AND 'cantOrderPlaces'. That doesn't "
                      "make sense!");
                forbidden = !engine::contains(can, tablePlace);
            } else if (cant.isTable()) {
                forbidden = listsPlace(cant, tablePlace);
            } else {
                forbidden = isText(cant, "all");
            }
            if (e->get("unique").truthy() && engine::contains(chosen, p)) forbidden = true;
        }
        double weight = 1;
        if (!forbidden) {
            // Settings are compared with the main customer's fields of the same name. Two booleans
            // that differ rule the product out. A number is a percentage that applies if it is the
            // `chance` or the customer's field is true: chance 50 and `male` 150 for a male
            // customer give 0.5 * 1.5 = 0.75, entered as 750.
            e->forEach([&](Value k, Value v) {
                Value mine = main->index(k);
                if (v.isBool()) {
                    if (mine.isBool() && mine != v) forbidden = true;
                } else if (v.isNumber()) {
                    if (isText(k, "chance") || mine == Value(true)) weight *= v.number() / 100;
                }
            });
        }
        // Forbidden products are entered here too, which lets the choice below tell that something
        // is orderable in principle even when nothing is allowed.
        enter(S, gameplay, complexity, p, 1000);
        if (forbidden) continue;
        if (weight <= 0) {
            enter(S, zeroChance, complexity, p, 1000);
        } else {
            enter(S, allowed, complexity, p, weight * 1000);
        }
    }

    // The rules are loosened in stages: allowed products, then those with no chance, then
    // orderable ones judged by place only, and finally everything. A later stage is reached only
    // when the earlier sets are empty.
    Value candidates;
    if (!allowed->empty()) {
        candidates =
            self->call("getProductsFromArraysWithComplexity", Value(allowed), weights).first();
    } else if (!zeroChance->empty()) {
        candidates =
            self->call("getProductsFromArraysWithComplexity", Value(zeroChance), weights).first();
    } else if (!gameplay->empty()) {
        // This stage drops the limits, `unique`, `canOrderPlaces` and the customer's preferences,
        // and keeps only `orderable` and the list in `cantOrderPlaces`.
        Table* open = S.newTable();
        for (size_t i = 1; i <= possible->length(); ++i) {
            Value p = possible->rawgeti(static_cast<int64_t>(i));
            Table* e = settings->index(p).table();
            if (!(e->get("orderable") == Value(true))) continue;
            if (listsPlace(e->get("cantOrderPlaces"), tablePlace)) continue;
            open->setIndex(p, Value(1000));
        }
        candidates =
            open->empty()
                ? self->call("getValidProductsForPlace", Value(gameplay), tablePlace).first()
                : Value(open);
    } else {
        // Reached when not one product is orderable, since any orderable product would have been
        // entered in `gameplay`.
        Table* all = S.newTable();
        for (size_t i = 1; i <= possible->length(); ++i)
            all->setIndex(possible->rawgeti(static_cast<int64_t>(i)), Value(1000));
        candidates = Value(all);
    }
    check(S, candidates.isTable() && !candidates.table()->empty(),
          "No product can be ordered by this group");
    Value product = engine::randomFromWeightedTable(S, candidates);

    // `settings` cannot be null at this point: the list of products is not empty, and the loop
    // above fails on a product without settings.
    Table* e = settings->index(product).table();
    Value complexity = e ? e->get("complexity") : Value();
    if (limits && !complexity.isNil()) {
        Value left = limits->index(complexity);
        // The countdown is written into the caller's table, which is how one product limits the
        // next. It can fall below 0 when a looser stage picked a complexity that was used up.
        if (!left.isNil()) limits->setIndex(complexity, Value(left.numberOr(0) - 1));
    }
    return Values(product);
}

Values generateOrderDescription(State& S, Args a) {
    Table* self = selfOf(S, a, "generateOrderDescription");
    Value steps = vm::arg(a, 1), size = vm::arg(a, 2);
    Table* group = vm::arg(a, 3).table();
    check(S, group != nullptr, "generateOrderDescription needs a customer group");

    // A group that already has an order gets its first one back unchanged, and nothing is drawn.
    if (Table* orders = group->get("orders").table()) {
        Value first = orders->rawgeti(1);
        if (first.isTable()) return Values(first);
    }
    Table* custom = group->get("customOrder").table();
    Table* customSteps = custom ? custom->get("steps").table() : nullptr;
    // A custom order replaces the step count passed in. One without a `steps` table gives 0 steps,
    // except at the counter, where the count is set to 1 below.
    if (custom) steps = Value(static_cast<double>(customSteps ? customSteps->length() : 0));

    Value place = group->get("place"), tablePlace = group->get("tablePlace");
    std::string placeText = place.isString() ? std::string(place.str()) : "";
    std::string tableText = tablePlace.isString() ? std::string(tablePlace.str()) : "";
    // The default size is looked up from specific to general: a `tablePlace` of "stool" reads
    // `stoolOrderSize`, then the group's place is tried the same way, then `tableOrderSize`.
    Value byDefault = self->get(tableText + "OrderSize");
    if (byDefault.isNil()) byDefault = self->get(placeText + "OrderSize");
    if (byDefault.isNil()) byDefault = self->get("tableOrderSize");
    double d = byDefault.numberOr(0);

    double z, s;
    if (placeText != "counter") {
        // A default size is capped by the group, so a default of 4 for two customers gives 2. A
        // size passed in is taken as it is, and so is the default at the counter.
        z = size.isNumber() ? size.number() : std::min(d, group->get("size").numberOr(1));
        Value levelSteps = self->get("orderSteps");
        s = steps.isNumber() ? steps.number() : levelSteps.isNumber() ? levelSteps.number() : 1;
    } else {
        z = size.isNumber() ? size.number() : d;
        s = 1;
    }
    // Also catches the case that none of the size fields is set, where the default is 0.
    if (z <= 0) z = 2;

    Table* main = group->get("main").table();
    Value cls = main ? main->get("complexityClass") : Value();
    Table* result = S.newTable();
    for (double i = 1; i <= s; ++i) {
        Table* step = S.newTable();
        Table* customStep =
            customSteps ? customSteps->rawgeti(static_cast<int64_t>(i)).table() : nullptr;
        // A custom step is taken over word for word, without limits or draws. If it starts with
        // "any", or there is none for this number, the step is drawn like a normal one.
        if (customStep && !isText(customStep->rawgeti(1), "any")) {
            for (size_t k = 1; k <= customStep->length(); ++k)
                step->append(customStep->rawgeti(static_cast<int64_t>(k)));
            result->append(Value(step));
            continue;
        }
        group->set("onlyOneProductCount", Value(0));
        Table* limits = nullptr;
        if (Table* all = self->get("complexityLimits").table()) {
            Table* byClass = all->index(cls).table();
            Value entry = byClass ? byClass->index(Value(z)) : Value();
            // `getNewProductFor` counts these limits down, so a fresh copy gives each drawn step
            // the full allowance and leaves the level's table as it was.
            if (entry.isTable()) limits = engine::copy(S, entry, 1);
        }
        // Starts anew with each step, so `unique` and `mustOrderPlaces` work within a step: the
        // same unique product may come back in the next one.
        Table* chosen = S.newTable();
        for (double j = 1; j <= z; ++j) {
            Value p = self->call("getNewProductFor", Value(group), Value(chosen), Value(z),
                                 Value(j), limits ? Value(limits) : Value())
                          .first();
            chosen->append(p);
            step->append(p);
        }
        result->append(Value(step));
    }
    // The order is only returned, not stored on the group. The shortcut at the top works once
    // something has put an order into the group's `orders`.
    return Values(Value(vm::tableOf(S, {{"steps", Value(result)}})));
}

}  // namespace

namespace script {

// Defined on `PimLevel` by the module "script/Level".
void defineLevelSpawning(Table* pim) {
    // The product methods call one another through the level by these names, so a name changed
    // here must be changed in those calls too.
    defineMethod(pim, "createCustomerTriggerTraitsList", createCustomerTriggerTraitsList);
    defineMethod(pim, "spawnCustomerGroup", spawnCustomerGroup);
    defineMethod(pim, "generateOrderDescription", generateOrderDescription);
    defineMethod(pim, "getNewProductFor", getNewProductFor);
    defineMethod(pim, "getProductsFromArraysWithComplexity", getProductsFromArraysWithComplexity);
    defineMethod(pim, "getValidProductsForPlace", getValidProductsForPlace);
}

}  // namespace script
