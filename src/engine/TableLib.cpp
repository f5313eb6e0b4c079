// Additions to `table`: list helpers, copies and merges, the value test, shuffling and the
// one-line text of a table.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Utilities.h"

namespace engine {

// The number of table levels to copy: 1 copies the entries but shares inner tables, 2 copies those
// inner tables too. True or a negative number means all levels; false, 0 and anything that is
// neither boolean nor number mean 1.
double copyDepth(Value depth) {
    if (depth.isBool()) return depth.boolean() ? kAllLevels : 1;
    if (!depth.isNumber() || depth.number() == 0) return 1;
    return depth.number() < 0 ? kAllLevels : depth.number();
}

namespace {

using CopyRecord = std::unordered_map<Table*, Table*>;

// Nesting beyond this is a runaway structure, not data; it must not exhaust the native stack.
constexpr int kMaxNesting = 1000;

// Raw reads and writes only: the destination's class takes no part, and never changes.
void merge(State& S, Table* dest, Table* src, double depth, bool overwrite, CopyRecord& copies,
           int nesting = 0) {
    if (nesting > kMaxNesting) S.error("table nests too deeply to copy");
    src->forEach([&](Value k, Value v) {
        Table* inner = v.table();
        // At the last level an inner table takes the other branch and is stored as it is, so
        // source and destination then share it.
        if (inner && depth > 1) {
            Table* target;
            // A table met again gets the copy already made for it, so two keys that shared one
            // table in the source share one copy in the destination.
            if (auto it = copies.find(inner); it != copies.end()) {
                target = it->second;
            } else {
                // A table already under this key in `dest` is merged into, not replaced, so its
                // entries that `src` lacks survive.
                target = dest->rawget(k).table();
                if (!target) target = S.newTable();
                // Recorded before the recursion: a table that leads back to itself then finds its
                // own copy here instead of descending again.
                copies.emplace(inner, target);
                merge(S, target, inner, depth - 1, overwrite, copies, nesting + 1);
            }
            dest->rawset(k, Value(target));
        } else if (overwrite || dest->rawget(k).isNil()) {
            dest->rawset(k, v);
        }
    });
}

}  // namespace

// Gives `dest` itself, changed in place, or a new table when `dest` is not one. A source that is
// not a table adds nothing.
Table* copyInto(State& S, Value dest, Value src, double depth, bool overwrite) {
    Table* d = dest.table();
    if (!d) d = S.newTable();
    Table* s = src.table();
    if (!s) return d;
    // The root pair is entered up front, so with a depth above 1 a source `t` with `t.self = t`
    // gives a `d` with `d.self = d`.
    CopyRecord copies{{s, d}};
    merge(S, d, s, depth, overwrite, copies);
    return d;
}

// A value that is not a table gives a new empty table, not the value itself.
Table* copy(State& S, Value src, double depth) {
    return copyInto(S, Value(S.newTable()), src, depth, true);
}

namespace {

// Each table is searched once, so shared and cyclic tables end the search; a work list instead
// of recursion keeps deep nesting off the native stack.
struct ValueSearch {
    Value wanted;
    bool recursive, classLinks, keys;
    std::unordered_set<const Table*> searched;
    std::vector<Table*> pending;

    // Compares first and queues second, so a wanted table is found even when `recursive` is off;
    // that flag only decides whether tables met on the way are searched too.
    bool test(Value v) {
        if (v == wanted) return true;
        if (recursive && v.isTable() && !searched.count(v.table())) pending.push_back(v.table());
        return false;
    }
    bool run(Table* root) {
        // The root is queued without being compared: a table contains itself only if an entry or
        // link leads back to it.
        pending.push_back(root);
        while (!pending.empty()) {
            Table* t = pending.back();
            pending.pop_back();
            // One table can be queued several times before its first turn, so the check in `test`
            // is not enough and the repeat is dropped here.
            if (!searched.insert(t).second) continue;
            // The metatable is itself a candidate for the match; its entries are searched only in
            // a recursive search.
            if (classLinks && t->meta() && test(Value(t->meta()))) return true;
            size_t cursor = 0;
            Value k, v;
            while (t->next(cursor, k, v)) {
                if (keys && test(k)) return true;
                if (test(v)) return true;
            }
        }
        return false;
    }
};

}  // namespace

bool contains(Value t, Value v, bool recursive, bool classLinks, bool keys) {
    // Nil is not found in any table, and a `t` that is not a table gives false rather than an
    // error.
    if (v.isNil() || !t.isTable()) return false;
    ValueSearch search{v, recursive, classLinks, keys, {}, {}};
    return search.run(t.table());
}

void randomize(State& S, Table* list) {
    std::vector<Value> drawn;
    // Each round takes one item out, so the loop ends when the list is empty and no item is drawn
    // twice. The items then go back into the same table in drawn order, so whoever holds the list
    // sees the new order.
    while (size_t n = list->length()) {
        auto i = static_cast<int64_t>(random(S, static_cast<double>(n)));
        drawn.push_back(removeAt(list, i));
    }
    for (const Value& v : drawn)
        list->append(v);
}

std::string quoteText(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
            case '\\':
            // A newline stays a real line break behind a backslash, which a Lua string literal
            // reads as a newline.
            case '\n':
                out += '\\';
                out += c;
                break;
            // Written as an escape because a raw carriage return in a literal would be taken as a
            // line break.
            case '\r':
                out += "\\r";
                break;
            case '\0':
                // Three digits keep a following digit apart: a zero byte and then "1" become
                // \0001, which reads back as \000 and "1".
                out += "\\000";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

namespace {

bool isIdentifier(std::string_view s) {
    auto alpha = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (s.empty() || !alpha(s[0])) return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

// The tables already shown: kept in C++, or in a script table when the caller passed one.
struct Shown {
    std::unordered_set<const Table*> set;
    Table* script = nullptr;
    int nesting = 0;

    // True on the first visit, which it also records. The mark outlasts the visit, so a table that
    // two entries share shows in full once and as "<table>" after that, not only when it contains
    // itself.
    bool firstTime(Table* t) {
        if (script) {
            // The marks live in the caller's table as `table -> true`, so several calls given the
            // same table go on from one another.
            if (script->rawget(Value(t)).truthy()) return false;
            script->rawset(Value(t), Value(true));
            return true;
        }
        return set.insert(t).second;
    }
};

// Declared ahead because `valueText` and `tableText` call each other.
std::string tableText(State& S, Table* t, Shown& shown);

std::string valueText(State& S, Value v, Shown& shown) {
    if (v.isString()) return quoteText(v.str());
    if (Table* t = v.table()) return tableText(S, t, shown);
    return S.toString(v);
}

// The bare form is for identifier-like strings; other keys get brackets, with strings quoted
// inside them: `a`, `["a b"]`, `["2x"]`, `[5]`.
std::string keyText(State& S, Value k, Shown& shown) {
    if (k.isString() && isIdentifier(k.str())) return std::string(k.str());
    return "[" + valueText(S, k, shown) + "]";
}

std::string tableText(State& S, Table* t, Shown& shown) {
    if (!shown.firstTime(t)) return "<table>";
    if (shown.nesting >= kMaxNesting) S.error("table nests too deeply to show");
    // Lowers the count on every way out, exceptions included. Siblings use the same `shown`, so
    // without this the limit would count tables side by side instead of nesting.
    struct Level {
        int& n;
        explicit Level(int& depth) : n(depth) { ++n; }
        ~Level() { --n; }
    } level(shown.nesting);
    std::string out = "{";
    bool first = true;
    auto add = [&](const std::string& part) {
        if (!first) out += ',';
        out += part;
        first = false;
    };
    // The list runs to the first hole; later items show with their keys.
    int64_t listEnd = 0;
    // For the items 10, 20, nil, 40 this stops with `listEnd` = 2 and the loop below adds the
    // rest: {10,20,[4]=40}.
    for (Value v; !(v = t->rawgeti(listEnd + 1)).isNil(); ++listEnd)
        add(valueText(S, v, shown));
    t->forEach([&](Value k, Value v) {
        // Skips what the list part has shown. A key such as 1.5 lies in the range but is not
        // whole, so it still shows. The range test comes first, which keeps the cast to an integer
        // within bounds.
        if (k.isNumber() && k.number() >= 1 && k.number() <= static_cast<double>(listEnd) &&
            k.number() == static_cast<double>(static_cast<int64_t>(k.number())))
            return;
        // The key's text is made in its own statement because both texts mark tables as shown and
        // C++ does not fix the order of operands of `+`. When key and value are the same table,
        // the key shows it in full and the value reads "<table>".
        std::string key = keyText(S, k, shown);
        add(key + "=" + valueText(S, v, shown));
    });
    return out + "}";
}

// Without a table from the caller `script` stays null, and the marks last only as long as this
// `Shown`.
Shown shownFrom(Value set) {
    Shown s;
    s.script = set.table();
    return s;
}

void setFn(State& S, Table* lib, const char* name, vm::Native f) {
    lib->rawset(name, S.fn(std::string("table.") + name, std::move(f)));
}

}  // namespace

std::string oneLineText(State& S, Value v) {
    Table* t = v.table();
    // A plain string comes out unquoted here, while strings inside a table go through `quoteText`.
    if (!t) return S.toString(v);
    Shown shown;
    return tableText(S, t, shown);
}

void openTableLib(State& S) {
    Value tv = S.global("table");
    Table* T = tv.isTable() ? tv.table() : S.newTable();
    S.setGlobal("table", Value(T));

    setFn(S, T, "insert_if_unique", [](State& S, Args a) {
        Table* list = checkTable(S, a, 0, "insert_if_unique");
        Value item = vm::arg(a, 1);
        // The test covers every entry, not just the list part: a value held under a string key
        // also blocks the insert.
        if (contains(Value(list), item)) return Values(Value(false));
        list->rawseti(static_cast<int64_t>(list->length()) + 1, item);
        return Values(Value(true));
    });
    setFn(S, T, "push_back", [](State& S, Args a) {
        Table* list = checkTable(S, a, 0, "push_back");
        list->rawseti(static_cast<int64_t>(list->length()) + 1, vm::arg(a, 1));
        return Values(vm::arg(a, 1));
    });
    setFn(S, T, "push_front", [](State& S, Args a) {
        insertAt(checkTable(S, a, 0, "push_front"), 1, vm::arg(a, 1));
        return Values(vm::arg(a, 1));
    });
    // Counts entries under any key, so {5, x=1} gives 2 where the list length is 1.
    setFn(S, T, "count", [](State& S, Args a) {
        size_t n = 0;
        checkTable(S, a, 0, "count")->forEach([&](Value, Value) { ++n; });
        return Values(Value(static_cast<double>(n)));
    });
    setFn(S, T, "empty",
          [](State& S, Args a) { return Values(Value(checkTable(S, a, 0, "empty")->empty())); });
    // Looks at the list part alone: {x=1} is empty by this test.
    setFn(S, T, "iempty", [](State& S, Args a) {
        return Values(Value(checkTable(S, a, 0, "iempty")->length() == 0));
    });
    // True when each key is a whole number from 1 to the list length; a table without entries
    // passes too.
    setFn(S, T, "is_array", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "is_array");
        auto n = static_cast<double>(t->length());
        bool array = true;
        t->forEach([&](Value k, Value) {
            double d = k.numberOr(0);
            if (!k.isNumber() || d < 1 || d > n ||
                d != static_cast<double>(static_cast<int64_t>(d)))
                array = false;
        });
        return Values(Value(array));
    });
    setFn(S, T, "pop_back", [](State& S, Args a) {
        Table* list = checkTable(S, a, 0, "pop_back");
        auto n = static_cast<int64_t>(list->length());
        // An empty list gives no result at all and is left untouched.
        if (n == 0) return Values();
        return Values(removeAt(list, n));
    });
    setFn(S, T, "pop_front", [](State& S, Args a) {
        Table* list = checkTable(S, a, 0, "pop_front");
        if (list->length() == 0) return Values();
        return Values(removeAt(list, 1));
    });
    setFn(S, T, "randomize", [](State& S, Args a) {
        randomize(S, checkTable(S, a, 0, "randomize"));
        return Values();
    });
    setFn(S, T, "append_table", [](State& S, Args a) {
        Table* list = checkTable(S, a, 0, "append_table");
        Table* src = checkTable(S, a, 1, "append_table");
        size_t n = src->length();  // appending a list to itself doubles it once
        for (size_t i = 1; i <= n; ++i)
            list->rawseti(static_cast<int64_t>(list->length()) + 1,
                          src->rawgeti(static_cast<int64_t>(i)));
        return Values();
    });
    setFn(S, T, "copy", [](State& S, Args a) {
        return Values(Value(copy(S, vm::arg(a, 0), copyDepth(vm::arg(a, 1)))));
    });
    setFn(S, T, "copy_into", [](State& S, Args a) {
        return Values(Value(copyInto(S, vm::arg(a, 0), vm::arg(a, 1), copyDepth(vm::arg(a, 2)),
                                     !vm::arg(a, 3).isFalse())));
    });
    // Omitted flags count as off, so the plain call compares only the direct values of the table.
    setFn(S, T, "contains", [](State&, Args a) {
        return Values(Value(contains(vm::arg(a, 0), vm::arg(a, 1), vm::arg(a, 2).truthy(),
                                     vm::arg(a, 3).truthy(), vm::arg(a, 4).truthy())));
    });
    // Searches all entries, so the result may be any kind of key. With several matches it is the
    // first in the table's own traversal order; with none there is no result.
    setFn(S, T, "index_of", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "index_of");
        Value wanted = vm::arg(a, 1);
        size_t cursor = 0;
        Value k, v;
        while (t->next(cursor, k, v))
            if (v == wanted) return Values(k);
        return Values();
    });
    // The largest numeric key and its value, whatever holes lie below it: entries at 1 and 10 give
    // 10. Other kinds of key are passed over, and without a numeric key there is no result.
    setFn(S, T, "max_index", [](State& S, Args a) {
        Table* t = checkTable(S, a, 0, "max_index");
        Value best, bestVal;
        t->forEach([&](Value k, Value v) {
            if (k.isNumber() && (best.isNil() || k.number() > best.number())) {
                best = k;
                bestVal = v;
            }
        });
        if (best.isNil()) return Values();
        return Values{best, bestVal};
    });
    setFn(S, T, "remove_item", [](State& S, Args a) {
        Table* list = checkTable(S, a, 0, "remove_item");
        Value wanted = vm::arg(a, 1);
        bool all = vm::arg(a, 2).truthy();
        auto n = static_cast<int64_t>(list->length());
        // Without the third argument only the first match goes. The result is the number removed,
        // here 1, or false when nothing matched.
        if (!all) {
            for (int64_t i = 1; i <= n; ++i) {
                if (list->rawgeti(i) == wanted) {
                    removeAt(list, i);
                    return Values(Value(1));
                }
            }
            return Values(Value(false));
        }
        // One pass that keeps the others in order.
        int64_t kept = 0;
        // Removing a from a, b, a, c moves b to 1 and c to 2, so `kept` is 2, slots 4 and 3 are
        // cleared and the result is 2. `kept` cannot pass `i`, so no item is overwritten before it
        // is read.
        for (int64_t i = 1; i <= n; ++i) {
            Value v = list->rawgeti(i);
            if (v == wanted) continue;
            list->rawseti(++kept, v);
        }
        // Clears from the end down, so the list shrinks without a hole in its middle.
        for (int64_t i = n; i > kept; --i)
            list->rawseti(i, Value());
        if (kept == n) return Values(Value(false));
        return Values(Value(static_cast<double>(n - kept)));
    });
    setFn(S, T, "tostring",
          [](State& S, Args a) { return Values(S.str(oneLineText(S, vm::arg(a, 0)))); });
    // Unlike `tostring`, this quotes a plain string. A table passed as second argument carries the
    // shown marks from call to call.
    setFn(S, T, "val_to_str", [](State& S, Args a) {
        Shown shown = shownFrom(vm::arg(a, 1));
        return Values(S.str(valueText(S, vm::arg(a, 0), shown)));
    });
    setFn(S, T, "key_to_str", [](State& S, Args a) {
        Shown shown = shownFrom(vm::arg(a, 1));
        return Values(S.str(keyText(S, vm::arg(a, 0), shown)));
    });
}

}  // namespace engine
