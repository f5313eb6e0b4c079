// script/objects/TriggerObject: a rectangle of the room that watches the level's characters and
// fires named triggers when they walk in or out, and when it fills or empties: to the objects it
// names and, when asked, along the level's trigger chain.
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "engine/Utilities.h"
#include "script/Support.h"
#include "vm/Build.h"

namespace {

using engine::defineMethod;
using script::fill;
using script::levelOf;
using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Receivers are named by the fields objectToTrigger1 to objectToTrigger20.
constexpr int kReceivers = 20;

Table* selfOf(State& S, Args a, const char* op) {
    return script::selfArg(S, a, op, "a trigger rectangle");
}

Values triggerInit(State& S, Args a) {
    Table* self = selfOf(S, a, "init");
    script::baseCall(S, "SpriteExt", "init", a);
    fill(self, "triggerPrefix", S.str("trigger"));
    fill(self, "active", Value(true));
    fill(self, "fireToLevel", Value(false));
    // A table of its own for each rectangle, keyed by character name. It starts empty, so
    // characters already standing inside are reported as entering on the first scan.
    self->set("charactersInside"_key, Value(S.newTable()));
    return {};
}

Values triggerLevelInitialized(State& S, Args a) {
    script::baseCall(S, "SpriteExt", "onLevelInitialized", a);
    return {};
}

// One trigger to every named receiver (the level hands it to the object's `handleTrigger`),
// then, with `fireToLevel`, along the level's chain.
Values fireTrigger(State& S, Args a) {
    Table* self = selfOf(S, a, "fireTrigger");
    Table* level = levelOf(S);
    if (!level) return {};
    // Joins prefix and event with an underscore: "trigger" and "onEnter" become "trigger_onEnter".
    Value full =
        S.str(S.toString(self->get("triggerPrefix"_key)) + "_" + S.toString(vm::arg(a, 1)));
    // Both are nil for onFirstEnter and onLastLeave, which scan fires without a character.
    Value name = vm::arg(a, 2), character = vm::arg(a, 3);
    for (int n = 1; n <= kReceivers; ++n) {
        Value receiver = self->get("objectToTrigger" + std::to_string(n));
        // Unset and empty names are skipped, so the numbering may have gaps.
        if (!receiver.isString() || receiver.str().empty()) continue;
        // Each receiver gets a table of its own, since it carries that receiver's name and one
        // handler's changes must not reach the next.
        Table* meta = S.newTable();
        meta->rawset("type"_key, full);
        meta->rawset("name"_key, receiver);
        meta->rawset("triggerObject"_key, Value(self));
        meta->rawset("characterName"_key, name);
        meta->rawset("character"_key, character);
        // Here the trigger itself is "object" and the real event name travels in the table's type
        // field. On the level's chain below, the event name is the trigger and the table has
        // neither type nor name.
        level->call("fireTrigger"_key, S.str("object"), Value(meta));
    }
    if (self->get("fireToLevel"_key).truthy()) {
        Table* meta = S.newTable();
        meta->rawset("triggerObject"_key, Value(self));
        meta->rawset("characterName"_key, name);
        meta->rawset("character"_key, character);
        level->call("fireTrigger"_key, full, Value(meta));
    }
    return {};
}

// The map is keyed by names, so its entries have to be walked to be counted. A null map counts as
// 0.
size_t count(Table* map) {
    size_t n = 0;
    if (map) map->forEach([&](Value, Value) { ++n; });
    return n;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not. With left 100
// and width 50, x = 100 is inside and x = 150 is outside, so a character on the border of two
// adjoining rectangles is in one of them only. A missing width or height lets nobody in.
bool inside(Table* self, Table* c) {
    double dx = c->get("x"_key).numberOr(0) - self->get("left"_key).numberOr(0);
    double dy = c->get("y"_key).numberOr(0) - self->get("top"_key).numberOr(0);
    return dx >= 0 && dx < self->get("width"_key).numberOr(0) && dy >= 0 &&
           dy < self->get("height"_key).numberOr(0);
}

// Who is inside now, against who was on the last scan: every arrival, then every departure, then
// the rectangle filling or emptying.
void scan(State& S, Table* self, Table* level) {
    Table* before = self->get("charactersInside"_key).table();
    if (!before) before = S.newTable();
    Table* now = S.newTable();
    Table* all = level->call("getCharacters"_key).first().table();
    for (size_t i = 1; all && i <= all->length(); ++i) {
        Table* c = all->rawgeti(static_cast<int64_t>(i)).table();
        Value name = c ? c->get("name"_key) : Value();
        // Characters without a name are ignored, and two with the same name share one entry, the
        // later one replacing the earlier.
        if (!name.isNil() && inside(self, c)) now->setIndex(name, Value(c));
    }
    // Stored before any trigger fires, so a handler that asks for the number of characters inside
    // gets the new state.
    self->set("charactersInside"_key, Value(now));
    // The changes are collected first and fired afterwards, because a handler may alter the tables
    // while they would still be walked.
    std::vector<std::pair<Value, Value>> entered, left;
    now->forEach([&](Value k, Value v) {
        if (before->rawget(k).isNil()) entered.emplace_back(k, v);
    });
    before->forEach([&](Value k, Value v) {
        if (now->rawget(k).isNil()) left.emplace_back(k, v);
    });
    for (const auto& [k, v] : entered)
        self->call("fireTrigger"_key, S.str("onEnter"), k, v);
    for (const auto& [k, v] : left)
        self->call("fireTrigger"_key, S.str("onLeave"), k, v);
    // Compares whole scans, not single steps. If one character leaves in the same tick as another
    // enters, both counts are 1 and neither onFirstEnter nor onLastLeave fires.
    size_t had = count(before), has = count(now);
    if (had == 0 && has > 0) self->call("fireTrigger"_key, S.str("onFirstEnter"));
    if (had > 0 && has == 0) self->call("fireTrigger"_key, S.str("onLastLeave"));
}

Values triggerTick(State& S, Args a) {
    Table* self = selfOf(S, a, "onTick");
    self->call("tick"_key, vm::arg(a, 1));
    Table* level = levelOf(S);
    // Only an explicit false switches the scan off. The stored set then stays as it was, so after
    // switching on again the next scan reports the difference from the last active one.
    if (self->get("active"_key).isFalse() || !level) return {};
    scan(S, self, level);
    return {};
}

// Gives the result of the last scan and does not test positions anew.
Values numCharactersInside(State& S, Args a) {
    Table* self = selfOf(S, a, "getNumCharactersInside");
    return Values(Value(static_cast<double>(count(self->get("charactersInside"_key).table()))));
}

Values triggerModule(State& S, Args) {
    engine::runModule(S, "script/objects/Object");
    Table* cls = engine::deriveScriptClass(S, "TriggerObject", "SpriteExt");
    defineMethod(cls, "init", triggerInit);
    defineMethod(cls, "onLevelInitialized", triggerLevelInitialized);
    defineMethod(cls, "onTick", triggerTick);
    defineMethod(cls, "fireTrigger", fireTrigger);
    defineMethod(cls, "getNumCharactersInside", numCharactersInside);
    return {};
}

engine::CodeModule registration("script/objects/TriggerObject", triggerModule);

}  // namespace
