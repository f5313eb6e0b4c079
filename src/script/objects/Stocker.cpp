// script/objects/Stocker, script/objects/Shelf, script/objects/PortionIngredient: level objects
// that move stock instead of serving a tray. The stocker (a status object) is the notify object
// of sources whose finished products it throws into the stock button whose product they
// contain; the shelf (a source) refills the stock of the objects it lists, one level at a time,
// spread over a work that grows with the missing levels; the portion source passes its
// highlight, press and selection on to the objects it links, every frame.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "platform/Engine.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::check;
using engine::defineMethod;
using script::actorOf;
using script::baseCall;
using script::callable;
using script::callWith;
using script::fill;
using script::gone;
using script::has;
using script::spriteNamed;
using script::superInit;
using script::taskArg;
using script::trayOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kNoMessage = "assertion failed!";

bool nonEmptyText(Value v) {
    return v.isString() && !v.str().empty();
}

Value topLayer(State& S) {
    Table* level = script::levelOf(S);
    return level ? level->get("topLayer"_key) : Value();
}

// Does nothing without a level, a challenge manager or an onRestock method on it, so callers need
// not test for a challenge.
void tellChallenge(State& S, Value name, double amount) {
    Table* level = script::levelOf(S);
    Table* cm = level ? level->get("challengeManager"_key).table() : nullptr;
    if (has(cm, "onRestock"_key)) cm->call("onRestock"_key, name, Value(amount));
}

// ---- stocker ----

Table* stockerOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a stocker");
}

// "#s1-6#s1-4" holds the parts "#s1-6" and "#s1-4": a part begins at every "#" but the first
// character.
Table* partsOf(State& S, std::string_view text) {
    Table* out = S.newTable();
    size_t start = 0;
    // Running up to and including text.size() closes the last part; the size test comes first so
    // text[i] is not read past the end. For "#s1-6#s1-4" the cuts fall at 5 and 10. Empty text
    // gives an empty list.
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '#') {
            out->append(S.str(text.substr(start, i - start)));
            start = i;
        }
    }
    return out;
}

// Applied to both sides of the comparison in stockerCommit, so a different placing of dashes does
// not prevent a match: "#s1-6" and "#s16" both become "#s16".
std::string withoutDashes(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '-') out += c;
    return out;
}

// Product names hold "-" and ".", which a pattern would read as syntax: names compare as text.
bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Returns a snapshot, so callers may call into scripts that change the list while they loop. A
// missing list gives an empty vector. Entries that are not tables are dropped, so positions match
// the list only when it holds nothing but tables.
std::vector<Table*> itemsOf(Table* self, const vm::Key& key) {
    std::vector<Table*> out;
    if (Table* list = self->get(key).table()) {
        for (size_t i = 1; i <= list->length(); ++i)
            if (Table* t = list->rawgeti(static_cast<int64_t>(i)).table()) out.push_back(t);
    }
    return out;
}

Values stockerInit(State& S, Args a) {
    Table* self = stockerOf(S, a, "init");
    superInit(S, "Stocker", a);
    for (int n = 1; n <= 4; ++n) {
        fill(self, "stockIngredient" + std::to_string(n), S.str(""));
        fill(self, "sourceProductContains" + std::to_string(n), S.str(""));
    }
    fill(self, "throwDuration", Value(0));
    fill(self, "dummyProducts", Value(false));
    // Normalizes the setting to a boolean: anything but an explicit false, a missing value
    // included, turns the jump on.
    self->set("doThrowJump"_key, Value(!self->get("doThrowJump"_key).isFalse()));
    return {};
}

Values stockerLevelInitialized(State& S, Args a) {
    Table* self = stockerOf(S, a, "onLevelInitialized");
    baseCall(S, "StatusObject", "onLevelInitialized", {Value(self)});
    for (const char* key : {"overlayObject", "StockerButton"}) {
        Value v = self->get(key);
        // Only names are resolved; an object already placed in the field stays as it is. A name
        // that finds no sprite is replaced by nil, and passOn then has nothing to forward to.
        if (v.isString()) {
            Table* found = spriteNamed(S, v);
            self->set(key, found ? Value(found) : Value());
        }
    }
    Table* items = S.newTable();
    // Reads slots 1 to 20, more than the four that init fills. A slot counts only when it has both
    // a button and a product text, and skipping with continue allows gaps in the numbering.
    for (int n = 1; n <= 20; ++n) {
        Value button = self->get("stockIngredient" + std::to_string(n));
        Value product = self->get("sourceProductContains" + std::to_string(n));
        if (!nonEmptyText(button) || !nonEmptyText(product)) continue;
        Table* btn = spriteNamed(S, button);
        if (!btn) continue;
        Table* item = S.newTable();
        // The product text is kept in two forms: whole in "ing" for matching a finished product,
        // and split in "ings" for the maker search, which asks for each part separately.
        item->rawset("ing"_key, product);
        item->rawset("btn"_key, Value(btn));
        item->rawset("ings"_key, Value(partsOf(S, product.str())));
        items->append(Value(item));
    }
    self->set("stockIngredientButtons"_key, Value(items));
    return {};
}

// Has three answers: false when the stocker is not in use or no source came, nothing when the tray
// rejects the product, and true once the work has started.
Values stockerWorkStart(State& S, Args a) {
    Table* self = stockerOf(S, a, "notify_onWorkStart");
    Table* source = vm::arg(a, 1).table();
    Table* task = taskArg(S, a, 2, "notify_onWorkStart");
    if (self->get("usedInGameplay"_key).isFalse() || !source) return Values(Value(false));
    Value actor = actorOf(S, task);
    Table* tray = trayOf(S, actor);
    // Asked through the object rather than by calling stockerProductName directly, so an override
    // of getNewProductName takes part in the check.
    Value name = self->call("getNewProductName"_key, source->get("ingredientName"_key)).first();
    // With dummyProducts set the tray is not asked at all, so products it would reject can be made
    // for the stock.
    if (!self->get("dummyProducts"_key).truthy() &&
        !tray->call("makesValidProductOrStart"_key, actor, name).first().truthy())
        return {};
    // Runs before the tray is told, so a duration that this call sets on the task is the one
    // startIngredient receives.
    source->call("defaultOnWorkStart"_key, Value(task));
    tray->call("startIngredient"_key, actor, task->get("duration"_key),
               source->get("compoundPosition"_key), source->get("compoundTipType"_key), Value(true),
               Value(source));
    return Values(Value(true));
}

// The shown stock rises `throwDuration` after the throw starts, the stock at once.
void throwIntoStock(State& S, Table* self, Table* btn, Table* source) {
    // The throw leaves from the middle of the source: left 100 and width 40 give x = 120.
    double x = source->get("left"_key).numberOr(0) + source->get("width"_key).numberOr(0) / 2;
    double y = source->get("top"_key).numberOr(0) + source->get("height"_key).numberOr(0) / 2;
    Value layer = topLayer(S);
    Table* throwStep = S.newTable();
    // Position and layer are captured by value now, since the step runs later. The button may have
    // been removed by then, so it is tested again inside the step, as in the one that raises the
    // shown stock.
    throwStep->rawset("call"_key, S.fn("Stocker.throw", [btn, x, y, layer](State&, Args) {
        if (!gone(btn)) btn->call("throwCopy"_key, Value(x), Value(y), layer, Value(true));
        return Values();
    }));
    Table* wait = vm::tableOf(S, {{"delay", self->get("throwDuration"_key).numberOr(0)}});
    Table* show = S.newTable();
    show->rawset("call"_key, S.fn("Stocker.show", [btn](State&, Args) {
        if (!gone(btn)) btn->call("incDisplayStock"_key);
        return Values();
    }));
    // The three steps are handed over together and in order: throw, wait, then raise the shown
    // number.
    btn->call("animate"_key, Value(throwStep), Value(wait), Value(show));
    // Not part of the animation, so logic that reads the stock can use the new item while it is
    // still in flight.
    btn->call("incStock"_key);
}

// Handles a finished product in two halves: the first configured stock whose product text it
// contains receives it, then the actor's current ingredients are committed and cleared. It answers
// true in either case.
Values stockerCommit(State& S, Args a) {
    Table* self = stockerOf(S, a, "notify_onCommit");
    Table* task = vm::arg(a, 1).table();
    Table* source = vm::arg(a, 2).table();
    Value name = vm::arg(a, 3), x = vm::arg(a, 4), y = vm::arg(a, 5);
    Value actor = actorOf(S, task);
    Table* tray = trayOf(S, actor);
    if (name.isString() && source) {
        std::string product = withoutDashes(name.str());
        for (Table* item : itemsOf(self, "stockIngredientButtons"_key)) {
            Value ing = item->get("ing"_key);
            // Containment, not equality: "#s1-6#s1-4" becomes "#s16#s14" and so matches an item
            // for "#s1-6". With several matching items the lowest slot wins.
            if (!ing.isString() || !containsText(product, withoutDashes(ing.str()))) continue;
            Table* btn = item->get("btn"_key).table();
            if (!gone(btn)) throwIntoStock(S, self, btn, source);
            // Leaves at the first match even when its button has gone, so one product never raises
            // two stocks and does not fall through to a later item.
            break;
        }
    }
    // Whether or not a stock took it, the product is used up.
    if (Table* list = tray->call("getCurrentIngredientList"_key, actor).first().table()) {
        // The sources are copied out first because defaultOnCommit may alter the tray's list while
        // it is being walked.
        std::vector<Table*> sources;
        for (size_t i = 1; i <= list->length(); ++i)
            if (Table* s = list->rawgeti(static_cast<int64_t>(i)).table()) sources.push_back(s);
        for (Table* s : sources)
            if (!gone(s)) s->call("defaultOnCommit"_key, name, x, y);
    }
    // Comes after the commits, which still need the list of sources that is emptied here.
    tray->call("clearCurrentIngredients"_key, actor);
    return Values(Value(true));
}

// Hands the source's ingredient name back unchanged; stockerWorkStart uses the answer as the
// product name to check.
Values stockerProductName(State&, Args a) {
    return Values(vm::arg(a, 1));
}

// Overlay and button first, then the stocker's own look.
vm::Native passOn(const char* hookName) {
    // The lambda keeps the pointer, not a copy of the text, so hookName must outlive the class.
    // The string literals passed in stockerModule do.
    return [hookName](State& S, Args a) {
        Table* self = stockerOf(S, a, hookName);
        Value source = vm::arg(a, 1);
        for (const char* key : {"overlayObject", "StockerButton"}) {
            Table* o = self->get(key).table();
            // Comparing with self matters: a stocker named as its own overlay or button would
            // otherwise call this same hook without end.
            if (!gone(o) && o != self && has(o, hookName)) o->call(hookName, source);
        }
        baseCall(S, "StatusObject", hookName, {Value(self), source});
        return Values();
    };
}

// Takes the hint from the source being worked on; without a source or a name it answers nothing
// rather than a nil value.
Values stockerHintName(State&, Args a) {
    Table* source = vm::arg(a, 1).table();
    Value n = source ? source->get("ingredientName"_key) : Value();
    return n.isNil() ? Values() : Values(n);
}

// Set while a stocker's maker search runs: the level's search reaches the stocker again, and
// a search already under way answers nothing, so the loop ends.
constexpr const char* kSearching = "__makerSearchRunning";

// Sets the mark for the length of a scope, so every return out of the search, and an exception
// too, removes it. A mark left behind would make all later searches answer nothing.
struct SearchMark {
    Table* self;
    explicit SearchMark(Table* t) : self(t) { self->rawset(kSearching, Value(true)); }
    ~SearchMark() { self->rawset(kSearching, Value()); }
};

// Answers which object can produce a wanted ingredient that this stocker supplies. It finds the
// stock button whose ingredient occurs in the name, then asks the level for a maker of each part
// of that button's product.
Values stockerMakerSearch(State& S, Args a) {
    Table* self = stockerOf(S, a, "getObjectThatCanMakeIngredient");
    Value name = vm::arg(a, 1), unfinished = vm::arg(a, 2);
    Table* level = script::levelOf(S);
    if (self->rawget(kSearching).truthy() || !name.isString() ||
        !has(level, "getObjectInLevelThatCanMakeIngredient"_key))
        return {};
    // Must come after the test for a running search and before the first call to the level, which
    // can lead back here.
    SearchMark mark(self);
    for (Table* item : itemsOf(self, "stockIngredientButtons"_key)) {
        Table* btn = item->get("btn"_key).table();
        Value made = btn ? btn->get("ingredientName"_key) : Value();
        // Here the names are compared with their dashes in place, unlike in stockerCommit.
        if (!made.isString() || !containsText(name.str(), made.str())) continue;
        Table* parts = item->get("ings"_key).table();
        for (size_t i = 1; parts && i <= parts->length(); ++i) {
            Value part = parts->rawgeti(static_cast<int64_t>(i));
            Table* found = level
                               ->call("getObjectInLevelThatCanMakeIngredient"_key, part,
                                      item->get("ing"_key), unfinished)
                               .first()
                               .table();
            if (!found) continue;
            bool blocks = has(found, "blocksUseChain"_key) &&
                          found->call("blocksUseChain"_key).first().truthy();
            // A maker is taken if it blocks the use chain, if no unfinished list was given, or if
            // its ingredient is not on that list. Otherwise the next part is tried: with "#s1-6"
            // already listed, the search goes on to "#s1-4".
            if (blocks || unfinished.isNil() ||
                !engine::contains(unfinished, found->get("ingredientName"_key)))
                return Values(Value(found));
        }
    }
    return {};
}

Values stockerModule(State& S, Args) {
    // Loads the base first, because deriving from StatusObject needs its class to exist.
    engine::runModule(S, "script/objects/StatusObject");
    check(S, engine::getClass(S, "StatusObject"_key) != nullptr, "StatusObject did not load");
    Table* cls = engine::deriveScriptClass(S, "Stocker", "StatusObject");
    defineMethod(cls, "init", stockerInit);
    defineMethod(cls, "onLevelInitialized", stockerLevelInitialized);
    defineMethod(cls, "notify_onWorkStart", stockerWorkStart);
    defineMethod(cls, "notify_onCommit", stockerCommit);
    defineMethod(cls, "getNewProductName", stockerProductName);
    // One factory serves all four hooks, each bound to its own name, so overlay and button receive
    // the same hook that the stocker got.
    for (const char* h : {"status_onStartPreparing", "status_onBecomeAvailable", "status_onDecay",
                          "status_onDeactivate"})
        defineMethod(cls, h, passOn(h));
    defineMethod(cls, "notify_getIngredientNameForHints", stockerHintName);
    defineMethod(cls, "getObjectThatCanMakeIngredient", stockerMakerSearch);
    defineMethod(cls, "notify_getObjectThatCanMakeIngredient",
                 [](State&, Args) { return Values(Value(true)); });
    return {};
}

// ---- shelf ----

Table* shelfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a shelf");
}

// A missing or non-numeric stock counts as 0, and so does a missing maximum in maxOf; an object
// with neither therefore misses no levels.
double stockOf(Table* t) {
    return t->get("stock"_key).numberOr(0);
}

double maxOf(Table* t) {
    return t->get("maxStock"_key).numberOr(0);
}

bool usesStock(Table* t) {
    return t->get("usesStock"_key).truthy();
}

bool stockOk(Table* self) {
    return self->call("checkStock"_key).first().truthy();
}

Values shelfInit(State& S, Args a) {
    Table* self = shelfOf(S, a, "init");
    superInit(S, "Shelf", a);
    fill(self, "allowBreak", Value(true));
    fill(self, "onlyWhenEmpty", Value(false));
    fill(self, "restockAllSimultaneously", Value(false));
    fill(self, "alwaysCompleteOne", Value(true));
    fill(self, "onlyRestockOnce", Value(false));
    // The default throw position is the middle of the shelf, relative to its corner: width 80
    // gives x = 40. doIncStockOf adds left and top later, so a position given by the level must be
    // relative too.
    if (!self->get("throwPos"_key).isTable()) {
        self->set("throwPos"_key,
                  Value(vm::tableOf(S, {{"x", self->get("width"_key).numberOr(0) / 2},
                                        {"y", self->get("height"_key).numberOr(0) / 2}})));
    }
    self->set("clickable"_key, Value(true));
    return {};
}

Values shelfLevelInitialized(State& S, Args a) {
    Table* self = shelfOf(S, a, "onLevelInitialized");
    baseCall(S, "IngredientButton", "onLevelInitialized", {Value(self)});
    Table* level = script::levelOf(S);
    Table* items = S.newTable();
    // Slots may have gaps. A name that resolves to no sprite is skipped, but a sprite that is
    // found must have a numeric stock and maxStock and must use stock, or loading stops.
    for (int n = 1; n <= 20 && level; ++n) {
        Value name = self->get("item" + std::to_string(n));
        if (name.isNil()) continue;
        Table* item = level->call("resolveSprite"_key, name).first().table();
        if (gone(item)) continue;
        check(S, item->get("stock"_key).isNumber(), kNoMessage);
        check(S, item->get("maxStock"_key).isNumber(), kNoMessage);
        check(S, usesStock(item), kNoMessage);
        items->append(Value(item));
    }
    self->set("items"_key, Value(items));
    return {};
}

// Items filled above their maximum (overload) miss nothing; they do not cut another's need.
double missingLevels(Table* self) {
    // With onlyWhenEmpty an item that has anything left asks for nothing, though once empty it
    // asks for all its levels up to the maximum.
    bool onlyEmpty = self->get("onlyWhenEmpty"_key).truthy();
    double sum = 0;
    for (Table* item : itemsOf(self, "items"_key)) {
        if (!usesStock(item)) continue;
        if (onlyEmpty && stockOf(item) > 0) continue;
        // Clamped per item, not on the total: stocks of 1 out of 3 and 5 out of 4 give 2 + 0 = 2,
        // where a plain sum would give 1.
        sum += std::max(0.0, maxOf(item) - stockOf(item));
    }
    return sum;
}

Values shelfLevelsToRestock(State& S, Args a) {
    return Values(Value(missingLevels(shelfOf(S, a, "getLevelsToRestock"))));
}

// Goes through the getLevelsToRestock method, so an override decides here as well as in the work's
// start and duration.
Values shelfHasWorkTodo(State& S, Args a) {
    Table* self = shelfOf(S, a, "hasWorkTodo");
    return Values(Value(self->call("getLevelsToRestock"_key).first().numberOr(0) > 0));
}

// One empty item is enough for true. Items that do not use stock are ignored, and a shelf without
// items is not empty.
Values shelfStockEmpty(State& S, Args a) {
    Table* self = shelfOf(S, a, "isStockEmpty");
    for (Table* item : itemsOf(self, "items"_key))
        if (usesStock(item) && stockOf(item) <= 0) return Values(Value(true));
    return Values(Value(false));
}

// The inherited duration is taken as the time for one level and multiplied by the missing levels:
// 2 per level with 3 missing gives 6. The single time is kept in levelDuration; with nothing
// missing the result is 0.
Values shelfWorkDuration(State& S, Args a) {
    Table* self = shelfOf(S, a, "getWorkDurationWith");
    double one =
        baseCall(S, "Object", "getWorkDurationWith", {Value(self), vm::arg(a, 1), vm::arg(a, 2)})
            .first()
            .numberOr(0);
    self->set("levelDuration"_key, Value(one));
    return Values(Value(one * self->call("getLevelsToRestock"_key).first().numberOr(0)));
}

Values shelfWorkStart(State& S, Args a) {
    Table* self = shelfOf(S, a, "onWorkStart");
    Table* task = taskArg(S, a, 1, "onWorkStart");
    if (!stockOk(self)) return Values(Value(false));
    double levels = self->call("getLevelsToRestock"_key).first().numberOr(0);
    // Fixed for the whole work. incRestockLevel divides the duration by this number, so it must
    // not shrink as the items fill up.
    self->set("levelsToRestock"_key, Value(levels));
    // Nothing to refill: the actor gets the wrong animation and the start is refused, so no work
    // of zero levels begins.
    if (levels <= 0) {
        self->call("doWrongAnimation"_key, Value(task));
        return Values(Value(false));
    }
    // A fitted work animation plays one cycle per level.
    Value frameTime = self->get("workFrameTime"_key);
    if (frameTime.isNumber() && frameTime.number() < 0) self->set("workCycles"_key, Value(levels));
    Value duration = self->call("getWorkDurationWith"_key, actorOf(S, task), S.str("work")).first();
    self->call("defaultOnWorkStart"_key, Value(task), Value(), duration);
    // Names the next level to be done, not the number already done, hence 1 at the start;
    // onWorkUpdate reads a value above 1 as at least one level completed.
    self->set("currentLevel"_key, Value(1));
    return Values(Value(true));
}

// Picks the item that the one-at-a-time mode refills next and records its place in
// currentResourceIndex. Without a candidate it answers nothing and leaves the old index alone.
Values shelfSmallestStock(State& S, Args a) {
    Table* self = shelfOf(S, a, "getSmallestStock");
    std::vector<Table*> items = itemsOf(self, "items"_key);
    Table* best = nullptr;
    size_t bestIndex = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Table* item = items[i];
        if (!usesStock(item)) continue;
        // A full item normally drops out; allowRestockOverload keeps it in the choice, so it can
        // be filled past its maximum.
        if (!(stockOf(item) < maxOf(item) || item->get("allowRestockOverload"_key).truthy()))
            continue;
        // Strictly smaller, so of two equal stocks the one listed first wins.
        if (!best || stockOf(item) < stockOf(best)) {
            best = item;
            // Stored 1-based, to match the positions in the script list.
            bestIndex = i + 1;
        }
    }
    if (!best) return {};
    self->set("currentResourceIndex"_key, Value(static_cast<double>(bestIndex)));
    return Values(Value(best));
}

// Does every level that has come due by `time`, which may be several after a long frame. False
// means that the shelf's own stock ran out or no item could take more; true also covers a call in
// which nothing was due yet.
Values shelfIncRestockLevel(State& S, Args a) {
    Table* self = shelfOf(S, a, "incRestockLevel");
    double duration = vm::arg(a, 1).numberOr(0), time = vm::arg(a, 2).numberOr(0);
    if (!stockOk(self)) return Values(Value(false));
    // Level n is due at duration * n / levels. With a duration of 6 and 3 levels that is 2, 4 and
    // 6, so a call at 4.5 starting from level 1 does two of them.
    double levels = self->get("levelsToRestock"_key).numberOr(0);
    bool together = self->get("restockAllSimultaneously"_key).truthy();
    // Reads the field afresh each time, because the loop and the methods it calls work on the
    // shared currentLevel and a local copy could go stale.
    auto level = [&] { return self->get("currentLevel"_key).numberOr(1); };
    auto raise = [&] { self->set("currentLevel"_key, Value(level() + 1)); };
    // Each level of the work is done once: with a work of no length every level is due at once,
    // and items that may overflow would otherwise be refilled without end.
    while (levels > 0 && level() <= levels && duration * level() / levels <= time) {
        bool refilled = false;
        if (together) {
            for (Table* item : itemsOf(self, "items"_key)) {
                if (!usesStock(item) || stockOf(item) >= maxOf(item)) continue;
                // Each item refilled counts as a level of its own: one pass over three items moves
                // currentLevel on by 3, in line with the per-item sum behind levelsToRestock.
                raise();
                self->call("doIncStockOf"_key, Value(item));
                refilled = true;
            }
            // Without any item to fill currentLevel would not move, and the loop could not end.
            if (!refilled) return Values(Value(false));
        } else {
            Table* item = self->call("getSmallestStock"_key).first().table();
            if (!item) return Values(Value(false));
            // Raised before the refill, so the level already counts as done for whatever
            // doIncStockOf calls.
            raise();
            self->call("doIncStockOf"_key, Value(item));
            refilled = true;
        }
        // A shelf with a stock of its own pays one unit per pass, not per item, so refilling three
        // items together costs 1. Once its stock check fails, the levels still due are dropped.
        if (refilled && usesStock(self)) {
            self->call("decStock"_key, Value(1), Value(true));
            if (!stockOk(self)) return Values(Value(false));
        }
    }
    return Values(Value(true));
}

// Gives one item its refill: a copy flies from the shelf's throw position, the real stock rises at
// once, and the shown number follows the flight.
Values shelfIncStockOf(State& S, Args a) {
    Table* self = shelfOf(S, a, "doIncStockOf");
    Table* item = vm::arg(a, 1).table();
    if (gone(item)) return Values(Value(false));
    Table* at = self->get("throwPos"_key).table();
    double x = self->get("left"_key).numberOr(0) + (at ? at->get("x"_key).numberOr(0) : 0);
    double y = self->get("top"_key).numberOr(0) + (at ? at->get("y"_key).numberOr(0) : 0);
    // An item may gain more than one unit per refill; without a numeric worth it gains 1. The real
    // and the shown stock use the same amount so that they end up equal.
    Value worth = item->get("worth"_key);
    if (!worth.isNumber()) worth = Value(1);
    Value flight =
        item->call("throwCopy"_key, Value(x), Value(y), topLayer(S), Value(true)).first();
    Table* mod = flight.table() ? flight.table()->get("mod"_key).table() : nullptr;
    Value show = S.fn("Shelf.show", [item, worth](State&, Args) {
        if (!gone(item)) item->call("incDisplayStock"_key, worth);
        return Values();
    });
    // The shown number is raised by a task appended to the flying copy's own tasks, which ties it
    // to the flight rather than to a separate timer.
    if (has(mod, "add"_key)) {
        Table* call = vm::tableOf(S, {{"class", "CallTask"}});
        call->rawset("func"_key, show);
        mod->call("add"_key, Value(call));
    } else {
        S.call(show, {});  // nothing flies: the stock shows at once
    }
    item->call("incStock"_key, worth);
    // Counts one restock under the shelf's name, whatever the item's worth.
    tellChallenge(S, self->get("name"_key), 1);
    return Values(Value(true));
}

// Other tasks of the actor than the running work: the task system counts the running one too.
bool furtherTasksFor(State& S, Value actor, Table* task) {
    for (Table* t : platform::engineOf(S).scheduler.tasksOf(actor))
        if (t != task) return true;
    return false;
}

// Restocks what is due, then decides whether the work should stop: true when restocking fails, the
// shelf's stock runs out or a break is allowed, nothing while it should go on.
Values shelfWorkUpdate(State& S, Args a) {
    Table* self = shelfOf(S, a, "onWorkUpdate");
    Table* task = taskArg(S, a, 1, "onWorkUpdate");
    Table* timer = task->get("timer"_key).table();
    Value duration = timer ? timer->get("duration"_key) : Value(0);
    Value time = timer ? timer->get("time"_key) : Value(0);
    if (!self->call("incRestockLevel"_key, duration, time).first().truthy())
        return Values(Value(true));
    if (!stockOk(self)) return Values(Value(true));
    // A break needs three things: allowBreak, a reason (onlyRestockOnce or another task waiting
    // for the actor), and, with alwaysCompleteOne, a first level already done. An actor with a
    // waiting task thus still delivers one level before leaving.
    if (self->get("allowBreak"_key).truthy() &&
        (self->get("onlyRestockOnce"_key).truthy() || furtherTasksFor(S, actorOf(S, task), task)) &&
        (!self->get("alwaysCompleteOne"_key).truthy() ||
         self->get("currentLevel"_key).numberOr(1) > 1))
        return Values(Value(true));
    return {};
}

// A level due exactly at the end of the work is done by the last pass.
Values shelfWorkFinish(State& S, Args a) {
    Table* self = shelfOf(S, a, "onWorkFinish");
    Table* task = taskArg(S, a, 1, "onWorkFinish");
    self->call("defaultOnWorkFinish"_key, Value(task), Value(true));
    Table* timer = task->get("timer"_key).table();
    Value duration = timer ? timer->get("duration"_key) : Value(0);
    double time = timer ? timer->get("time"_key).numberOr(0) : 0;
    // The extra 1 makes the last level due even if the timer stopped just short: with a duration
    // of 6 and 3 levels, 5.99 would miss the level due at 6. It cannot add levels, since
    // incRestockLevel stops at levelsToRestock.
    self->call("incRestockLevel"_key, duration, Value(time + 1));
    return {};
}

// The product source's game-layer methods, when no level loaded them yet.
void needSourceModule(State& S) {
    Table* ib = engine::getClass(S, "IngredientButton"_key);
    check(S, ib != nullptr, "The engine class IngredientButton must be registered");
    // Looks at the class's own entries without inheritance, so a method of the same name on a
    // parent does not pass for the loaded module.
    if (!callable(ib->rawget("defaultOnWorkFinish"_key)))
        engine::runModule(S, "script/objects/IngredientButton");
}

Values shelfModule(State& S, Args) {
    // The shelf calls Object's getWorkDurationWith directly, so that module is loaded along with
    // the one for the product source.
    engine::runModule(S, "script/objects/Object");
    needSourceModule(S);
    Table* cls = engine::deriveScriptClass(S, "Shelf", "IngredientButton");
    defineMethod(cls, "init", shelfInit);
    defineMethod(cls, "onLevelInitialized", shelfLevelInitialized);
    defineMethod(cls, "getIngredientNameForLogic",
                 [](State& S, Args) { return Values(S.str("")); });
    defineMethod(cls, "hasWorkTodo", shelfHasWorkTodo);
    // The shelf does not judge work by ingredient; whether it can start is settled in onWorkStart
    // by its stock and the missing levels.
    defineMethod(cls, "allowIngredientWork", [](State&, Args) { return Values(Value(true)); });
    defineMethod(cls, "isStockEmpty", shelfStockEmpty);
    defineMethod(cls, "getLevelsToRestock", shelfLevelsToRestock);
    defineMethod(cls, "getWorkDurationWith", shelfWorkDuration);
    defineMethod(cls, "onWorkStart", shelfWorkStart);
    defineMethod(cls, "getSmallestStock", shelfSmallestStock);
    defineMethod(cls, "incRestockLevel", shelfIncRestockLevel);
    defineMethod(cls, "doIncStockOf", shelfIncStockOf);
    defineMethod(cls, "onWorkUpdate", shelfWorkUpdate);
    defineMethod(cls, "onWorkFinish", shelfWorkFinish);
    return {};
}

// ---- portion source ----

Table* portionOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a portion source");
}

Values portionInit(State& S, Args a) {
    Table* self = portionOf(S, a, "init");
    superInit(S, "PortionIngredient", a);
    self->set("old_isDown"_key, Value(false));
    // Nil, not false, so that the first tick sees a change in either case and brings the linked
    // objects into line.
    self->rawset("old_selected"_key, Value());
    self->set("selectedCount"_key, Value(0));
    return {};
}

Values portionLevelInitialized(State& S, Args a) {
    Table* self = portionOf(S, a, "onLevelInitialized");
    baseCall(S, "IngredientButton", "onLevelInitialized", {Value(self)});
    Table* level = script::levelOf(S);
    Table* linked = S.newTable();
    for (int n = 1; n <= 20; ++n) {
        Value name = self->get("ingredients" + std::to_string(n));
        if (name.isNil()) continue;
        Table* obj = level ? level->call("getObject"_key, name).first().table() : nullptr;
        // Stricter than the shelf: a listed name without an object stops loading with that name in
        // the message. Only empty slots are skipped.
        check(S, obj != nullptr, "ingredient does not exist: " + S.toString(name));
        linked->append(Value(obj));
    }
    self->set("ingredients"_key, Value(linked));
    return {};
}

// The pointer position from `WM.getMouseCursorPos`: a point {x, y} or the two numbers.
bool pointerAt(State& S, double& x, double& y) {
    Value f = engine::wm(S)->get("getMouseCursorPos"_key);
    if (!callable(f)) return false;
    Values r = callWith(S, f, {});
    if (Table* p = r.first().table()) {
        x = p->get("x"_key).numberOr(0);
        y = p->get("y"_key).numberOr(0);
        return true;
    }
    // Both values must be numbers. On failure x and y keep the caller's values, so they may be
    // used only after true.
    if (!r[0].isNumber() || !r[1].isNumber()) return false;
    x = r[0].number();
    y = r[1].number();
    return true;
}

void setTooltipAlpha(Table* obj, double alpha) {
    if (Table* tip = obj->get("magnifyTooltipSprite"_key).table())
        tip->set("alpha"_key, Value(alpha));
}

// One mirror a frame: a change of selection, else of press, else the highlight.
Values portionTick(State& S, Args a) {
    Table* self = portionOf(S, a, "onTick");
    // The source's own tick runs first, so the flags read below are those of this frame.
    self->call("tick"_key, vm::arg(a, 1));
    std::vector<Table*> linked;
    for (Table* t : itemsOf(self, "ingredients"_key))
        if (!gone(t)) linked.push_back(t);
    bool highlighted = self->get("highlighted"_key).truthy();
    bool down = self->get("isDown"_key).truthy();
    // Selection has no flag of its own here: it is inferred from a highlight target above 0 that
    // neither the pointer highlight nor a press explains.
    bool selected = !highlighted && !down && self->get("highlightTargetAlpha"_key).numberOr(0) > 0;

    Value old = self->get("old_selected"_key);
    if (old.isNil() || old.truthy() != selected) {
        self->set("old_selected"_key, Value(selected));
        for (Table* t : linked) {
            // Counted rather than switched, because several sources can link the same object: it
            // stays selected until the last of them lets go. The floor at 0 absorbs the first tick
            // of an unselected source, which subtracts without having added.
            double count = t->get("selectedCount"_key).numberOr(0);
            count = selected ? count + 1 : std::max(0.0, count - 1);
            t->set("selectedCount"_key, Value(count));
            t->set("selected"_key, Value(count > 0));
        }
        // A press that changed in the same frame is not lost: old_isDown is still untouched, so
        // the next tick sees the difference.
        return {};
    }

    if (down != self->get("old_isDown"_key).truthy()) {
        self->set("old_isDown"_key, Value(down));
        for (Table* t : linked)
            t->set("isDown"_key, Value(down));
        double x = 0, y = 0;
        // On release the first linked object under the pointer is set down again with old_isDown
        // false and ticked at once with time 0, so the press goes to that one object while the
        // others stay released.
        if (!down && pointerAt(S, x, y)) {
            for (Table* t : linked) {
                if (!has(t, "isInside"_key) ||
                    !t->call("isInside"_key, Value(x), Value(y)).first().truthy())
                    continue;
                t->set("isDown"_key, Value(true));
                t->set("old_isDown"_key, Value(false));
                t->hook("onTick"_key, Value(0));
                break;
            }
        }
        return {};
    }

    // Every linked object first takes the source's highlight and has its tooltip hidden, which
    // also clears what an earlier frame gave to a single object.
    for (Table* t : linked) {
        t->set("highlighted"_key, Value(highlighted));
        setTooltipAlpha(t, 0);
    }
    // When the source itself is not highlighted, the linked object the pointer is over, matched by
    // name, gets the highlight and its tooltip alone.
    if (!highlighted) {
        Table* level = script::levelOf(S);
        Table* over = level ? level->get("mouseOverObject"_key).table() : nullptr;
        Value overName = over ? over->get("name"_key) : Value();
        for (Table* t : linked) {
            // The nil test comes first, since a linked object without a name would otherwise equal
            // a missing pointer target.
            if (overName.isNil() || t->get("name"_key) != overName) continue;
            t->set("highlighted"_key, Value(true));
            setTooltipAlpha(t, 1);
            // Ticked with time 0 so the object can react to the highlight in this frame without
            // its time moving on.
            t->hook("onTick"_key, Value(0));
            break;
        }
    }
    return {};
}

Values portionModule(State& S, Args) {
    engine::runModule(S, "script/objects/Object");
    needSourceModule(S);
    Table* cls = engine::deriveScriptClass(S, "PortionIngredient", "IngredientButton");
    defineMethod(cls, "init", portionInit);
    defineMethod(cls, "onLevelInitialized", portionLevelInitialized);
    defineMethod(cls, "onTick", portionTick);
    return {};
}

// Three separate modules, so a level can load the stocker, the shelf or the portion source by name
// without the other two.
engine::CodeModule stockerRegistration("script/objects/Stocker", stockerModule);
engine::CodeModule shelfRegistration("script/objects/Shelf", shelfModule);
engine::CodeModule portionRegistration("script/objects/PortionIngredient", portionModule);

}  // namespace
