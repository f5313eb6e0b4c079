/*
 * Walks a level's description from its top-level keys downwards and raises a script error at the
 * first value of the wrong form. One helper object carries the VM state and file name through the
 * walk. A missing table ends its branch quietly, and nothing is written to the description.
 */
#include "platform/level/Description.h"

#include <cmath>

namespace platform {

using vm::Table;
using vm::Value;

namespace {

struct Checker {
    vm::State& S;
    const std::string& file;

    [[noreturn]] void refuse(const std::string& key, const char* want, Value v) {
        // Text is quoted, so the string '5' can be told from the number 5; a table or function
        // shows only its type.
        std::string shown = v.isString()                    ? "'" + std::string(v.str()) + "'"
                            : v.isTable() || v.isFunction() ? std::string("a ") + v.typeName()
                                                            : S.toString(v);
        S.error(file + ": levelDesc." + key + " must be " + want + ", not " + shown);
    }

    // Null means the key is absent and there is nothing to check; any other non-table, false
    // included, is refused.
    Table* optionalTable(Table* holder, const char* field, const std::string& key) {
        Value v = holder->rawget(S.str(field));
        if (v.isNil()) return nullptr;
        if (!v.isTable()) refuse(key, "a table", v);
        return v.table();
    }

    void entries(Table* list, const std::string& key) {
        for (size_t i = 1; i <= list->length(); ++i) {
            std::string at = key + "[" + std::to_string(i) + "]";
            Value e = list->rawgeti(static_cast<int64_t>(i));
            if (!e.isTable()) refuse(at, "a spawn entry table", e);
            Value name = e.table()->rawget(S.str("trigger"));
            if (!name.isString()) refuse(at + ".trigger", "a text naming the trigger", name);
            Value delay = e.table()->rawget(S.str("delay"));
            // A missing delay passes. Delays are later summed into due times, so an infinite one
            // would hold back every entry after it too.
            if (!delay.isNil() &&
                !(delay.isNumber() && std::isfinite(delay.number()) && delay.number() >= 0))
                refuse(at + ".delay", "a finite number of milliseconds of at least 0", delay);
        }
    }
};

}  // namespace

void checkLevelDescription(vm::State& S, Table* desc, const std::string& file) {
    Checker c{S, file};
    if (Table* values = c.optionalTable(desc, "values", "values")) {
        Value d = values->rawget(S.str("shiftDuration"));
        if (!d.isNil() && !(d.isNumber() && std::isfinite(d.number()) && d.number() >= 0 &&
                            d.number() <= kMaxShiftDurationMs))
            c.refuse("values.shiftDuration",
                     "a finite number of milliseconds from 0 to a day (86400000)", d);
    }
    if (Table* trigger = c.optionalTable(desc, "trigger", "trigger")) {
        if (Table* list = c.optionalTable(trigger, "triggers", "trigger.triggers"))
            c.entries(list, "trigger.triggers");
    }
    // The spawn list may stand here or under `trigger`; the level prefers this one, but both are
    // checked when given.
    if (Table* list = c.optionalTable(desc, "triggers", "triggers")) c.entries(list, "triggers");
    if (Table* objects = c.optionalTable(desc, "objects", "objects")) {
        for (size_t i = 1; i <= objects->length(); ++i) {
            Value o = objects->rawgeti(static_cast<int64_t>(i));
            if (!o.isTable())
                c.refuse("objects[" + std::to_string(i) + "]", "a descriptor table", o);
        }
    }
    // Only the type is checked for these, not what the tables hold.
    for (const char* key : {"entrances", "exits", "hero", "eventDesc"})
        c.optionalTable(desc, key, key);
}

}  // namespace platform
