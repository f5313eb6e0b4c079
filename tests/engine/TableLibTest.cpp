/*
 * Checks the helpers that the runtime adds to the script table library: list editing, counting,
 * shuffling, copying, merging, searching and the one-line text form. Tests build tables directly
 * through the vm interface, call the helpers through the library table and then look at the
 * results with raw access, so class links cannot hide what was stored. Much of the checking
 * concerns identity, that is, whether a result holds the same table or a copy of it. Cyclic and
 * very deep tables are included because the recursive helpers have to end on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Runtime.h"
#include "engine/Utilities.h"
#include "vm/Build.h"

using namespace vm;

namespace {

struct TableLib : ::testing::Test {
    State S{5};
    TableLib() { engine::openRuntime(S); }

    Value fn(const char* name) { return S.global("table").table()->rawget(name); }
    Values call(const char* name, std::initializer_list<Value> args) {
        return S.call(fn(name), args);
    }
    // Shows the first result in its text form, which lets strings, numbers and booleans be
    // compared in one way.
    std::string text(const char* name, std::initializer_list<Value> args) {
        return S.toString(call(name, args).first());
    }
    // A list's items in their text forms, joined by spaces.
    std::string items(Table* t) {
        std::string out;
        for (size_t i = 1; i <= t->length(); ++i)
            out += (i > 1 ? " " : "") + S.toString(t->rawgeti(static_cast<int64_t>(i)));
        return out;
    }
};

}  // namespace

TEST_F(TableLib, ListHelpers) {
    // The list goes from 1 2 to 0 1 2 3 4 and back to 1 2 3. The 2 is refused as a duplicate, and
    // the push and pop calls return the item, as the 0 from push_front shows; a position would
    // have been 1.
    Table* list = listOf(S, {1, 2});
    EXPECT_FALSE(call("insert_if_unique", {Value(list), Value(2)}).first().boolean());
    EXPECT_TRUE(call("insert_if_unique", {Value(list), Value(3)}).first().boolean());
    EXPECT_EQ(call("push_back", {Value(list), Value(4)}).first().number(), 4);
    EXPECT_EQ(call("push_front", {Value(list), Value(0)}).first().number(), 0);
    EXPECT_EQ(items(list), "0 1 2 3 4");
    EXPECT_EQ(call("pop_back", {Value(list)}).first().number(), 4);
    EXPECT_EQ(call("pop_front", {Value(list)}).first().number(), 0);
    EXPECT_EQ(items(list), "1 2 3");
    call("append_table", {Value(list), Value(listOf(S, {"a", "b"}))});
    EXPECT_EQ(items(list), "1 2 3 a b");

    Table* empty = S.newTable();
    // Popping from an empty list returns no value at all, which is not the same as returning one
    // nil.
    EXPECT_TRUE(call("pop_back", {Value(empty)}).empty());
    EXPECT_TRUE(call("pop_front", {Value(empty)}).empty());
    EXPECT_TRUE(empty->empty());
}

TEST_F(TableLib, CountsAndShapes) {
    Table* mixed = listOf(S, {1, 2});
    mixed->rawset("x", Value(3));
    Table* keysOnly = tableOf(S, {{"x", 1}});
    Table* gap = S.newTable();
    // Index 2 without index 1: the table is not empty, yet it has no list part.
    gap->rawseti(2, Value(1));
    Table* empty = S.newTable();
    struct Case {
        Table* t;
        double count;
        bool empty, iempty, array;
    };
    // The flag iempty asks about the list part alone, so it holds for keysOnly and gap although
    // their count is 1. A single named key stops mixed from being an array, while an empty table
    // counts as one.
    for (const Case& c : std::vector<Case>{{mixed, 3, false, false, false},
                                           {keysOnly, 1, false, true, false},
                                           {gap, 1, false, true, false},
                                           {listOf(S, {1, 2}), 2, false, false, true},
                                           {empty, 0, true, true, true}}) {
        SCOPED_TRACE(engine::oneLineText(S, Value(c.t)));
        EXPECT_EQ(call("count", {Value(c.t)}).first().number(), c.count);
        EXPECT_EQ(call("empty", {Value(c.t)}).first().boolean(), c.empty);
        EXPECT_EQ(call("iempty", {Value(c.t)}).first().boolean(), c.iempty);
        EXPECT_EQ(call("is_array", {Value(c.t)}).first().boolean(), c.array);
    }
}

TEST_F(TableLib, RandomizeShufflesWithRandom) {
    // Both states start from the same number and so draw the same random sequence. That lets b
    // repeat by hand what the shuffle does in a.
    State a(11), b(11);
    engine::openRuntime(a);
    engine::openRuntime(b);
    Table* list = listOf(a, {1, 2, 3, 4, 5, 6, 7, 8});
    a.call(a.global("table").table()->rawget("randomize"), {Value(list)});
    // The same draws by hand: an item at Random(#list) moves to the end of a second list.
    std::vector<double> rest{1, 2, 3, 4, 5, 6, 7, 8}, expected;
    while (!rest.empty()) {
        // The draw runs from 1 to the number of items left, hence the i - 1 below. With eight
        // items a draw of 3 moves the third one out, and the next draw is made among seven.
        auto i = static_cast<size_t>(engine::random(b, static_cast<double>(rest.size())));
        expected.push_back(rest[i - 1]);
        rest.erase(rest.begin() + static_cast<ptrdiff_t>(i - 1));
    }
    std::vector<double> got;
    for (size_t i = 1; i <= list->length(); ++i)
        got.push_back(list->rawgeti(static_cast<int64_t>(i)).number());
    EXPECT_EQ(got, expected);
    // Sorting afterwards shows that no item was lost or doubled, whatever the order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TableLib, CopyDepth) {
    Table* inner = tableOf(S, {{"v", 1}});
    Table* deep = tableOf(S, {{"w", 2}});
    inner->rawset("deep", Value(deep));
    Table* src = tableOf(S, {{"a", inner}, {"n", 5}});
    struct Case {
        Value depth;
        bool innerCopied, deepCopied;
    };
    // The depth counts levels of tables, starting with src itself: 1 copies src, 2 also inner, 3
    // also deep. Nil, false and 0 act like 1, while true and -1 set no limit.
    for (const Case& c : std::vector<Case>{{Value(), false, false},
                                           {Value(false), false, false},
                                           {Value(0), false, false},
                                           {Value(1), false, false},
                                           {Value(2), true, false},
                                           {Value(3), true, true},
                                           {Value(true), true, true},
                                           {Value(-1), true, true}}) {
        SCOPED_TRACE(S.toString(c.depth));
        Table* copy = call("copy", {Value(src), c.depth}).first().table();
        ASSERT_NE(copy, src);
        EXPECT_EQ(copy->rawget("n").number(), 5);
        Table* a = copy->rawget("a").table();
        // Comparing pointers tells a copy from a shared table; the contents would be equal in both
        // cases.
        EXPECT_EQ(a != inner, c.innerCopied);
        EXPECT_EQ(a->rawget("v").number(), 1);
        EXPECT_EQ(a->rawget("deep").table() != deep, c.deepCopied);
    }
    // A value that is not a table gives a new empty table, not nil or an error.
    Table* fromNothing = call("copy", {Value(3)}).first().table();
    ASSERT_NE(fromNothing, nullptr);
    EXPECT_TRUE(fromNothing->empty());
}

TEST_F(TableLib, CopiesKeepSharingAndCycles) {
    Table* shared = tableOf(S, {{"v", 1}});
    Table* src = tableOf(S, {{"a", shared}, {"b", shared}});
    // Makes src contain itself. The copy has to point to itself there, not back to src, and the
    // copying has to end.
    src->rawset("self", Value(src));
    Table* cls = S.newTable();
    src->setMeta(cls);
    Table* copy = call("copy", {Value(src), Value(true)}).first().table();
    EXPECT_NE(copy->rawget("a").table(), shared);
    // Two references to one table must lead to one copy. Copying per reference would split them,
    // and a change made through a would no longer be seen through b.
    EXPECT_EQ(copy->rawget("a").table(), copy->rawget("b").table());
    EXPECT_EQ(copy->rawget("self").table(), copy);
    // The class link is not carried over, so the copy is a plain table.
    EXPECT_EQ(copy->meta(), nullptr);
}

TEST_F(TableLib, CopyIntoMergesWithoutOverwriting) {
    Table* destInner = tableOf(S, {{"keep", 1}, {"both", "dest"}});
    Table* dest = tableOf(S, {{"plain", "dest"}, {"inner", destInner}, {"scalar", 7}});
    Table* src = tableOf(S, {{"plain", "src"},
                             {"inner", tableOf(S, {{"both", "src"}, {"added", 2}})},
                             {"scalar", tableOf(S, {{"t", 1}})},
                             {"fresh", "src"}});
    // Depth 2 reaches into inner, and false forbids overwriting. The fields of inner are therefore
    // merged one by one: both keeps "dest", added comes in new, and keep is untouched.
    Value result = call("copy_into", {Value(dest), Value(src), Value(2), Value(false)}).first();
    EXPECT_EQ(result.table(), dest);
    EXPECT_EQ(S.toString(dest->rawget("plain")), "dest");
    EXPECT_EQ(dest->rawget("inner").table(), destInner);  // merged into, not replaced
    EXPECT_EQ(S.toString(destInner->rawget("both")), "dest");
    EXPECT_EQ(destInner->rawget("added").number(), 2);
    EXPECT_EQ(destInner->rawget("keep").number(), 1);
    ASSERT_TRUE(dest->rawget("scalar").isTable());  // a table replaces a plain value anyway
    EXPECT_EQ(dest->rawget("scalar").table()->rawget("t").number(), 1);
    EXPECT_EQ(S.toString(dest->rawget("fresh")), "src");

    call("copy_into", {Value(dest), Value(tableOf(S, {{"plain", "again"}}))});
    EXPECT_EQ(S.toString(dest->rawget("plain")), "again");  // overwriting by default

    // With nil as destination a new table is made and returned. In the call further down, a source
    // that is not a table leaves the destination as it is.
    Table* made = call("copy_into", {Value(), Value(tableOf(S, {{"x", 1}}))}).first().table();
    EXPECT_EQ(made->rawget("x").number(), 1);
    EXPECT_EQ(call("copy_into", {Value(dest), Value(5)}).first().table(), dest);
}

TEST_F(TableLib, CopyIntoWritesPastTheClassRules) {
    engine::classRegistry(S)->rawset("Gauge", Value(S.newTable()));
    Table* cls = engine::setupClass(S, S.str("Gauge"), Value());
    // Counts calls of the setter registered for level. A write that went through the class rules
    // would raise it, so zero proves a raw write.
    int setterCalls = 0;
    cls->rawget("__setters")
        .table()
        ->rawset("level", S.fn("setLevel", [&setterCalls](State&, Args) {
            ++setterCalls;
            return Values();
        }));
    // An ordinary lookup of level on obj would find this 99 through the class. With overwriting
    // off, the value 3 would then be skipped, so the check for an existing entry has to be raw as
    // well.
    cls->rawset("level", Value(99));
    Table* obj = S.newTable();
    obj->setMeta(cls);
    call("copy_into", {Value(obj), Value(tableOf(S, {{"level", 3}})), Value(), Value(false)});
    EXPECT_EQ(setterCalls, 0);
    EXPECT_EQ(obj->rawget("level").number(), 3);  // the class entry does not count as present
    EXPECT_EQ(obj->meta(), cls);
}

TEST_F(TableLib, Contains) {
    // Equal in content but separate tables. The search goes by identity: holder contains eq1 and
    // does not contain eq2.
    Table* eq1 = listOf(S, {1});
    Table* eq2 = listOf(S, {1});
    Table* nums = listOf(S, {1, 2, 3});
    Table* holder = listOf(S, {eq1});
    Table* nested = tableOf(S, {{"inner", tableOf(S, {{"deep", "x"}})}});
    Table* keyed = tableOf(S, {{"k", 1}});
    Table* cls = S.newTable();
    Table* linked = S.newTable();
    linked->setMeta(cls);
    // Searched with all three flags on for a value that is not there, so the search has to visit
    // everything and still come to an end.
    Table* cyclic = S.newTable();
    cyclic->rawset("me", Value(cyclic));
    Value t(true), f(false);
    struct Case {
        Value table, value, recursive, classLinks, keys;
        bool expected;
    };
    // The three flags are independent: the first descends into subtables, the second lets a class
    // link count as a value, the third searches keys too. Looking for nil, or searching something
    // that is not a table, gives false.
    const std::vector<Case> cases = {
        {Value(nums), Value(2), f, f, f, true},
        {Value(holder), Value(eq2), f, f, f, false},
        {Value(holder), Value(eq1), f, f, f, true},
        {Value(nums), Value(), f, f, f, false},
        {Value(5), Value(5), f, f, f, false},
        {Value(nested), S.str("x"), f, f, f, false},
        {Value(nested), S.str("x"), t, f, f, true},
        {Value(keyed), S.str("k"), f, f, f, false},
        {Value(keyed), S.str("k"), f, f, t, true},
        {Value(linked), Value(cls), f, f, f, false},
        {Value(linked), Value(cls), f, t, f, true},
        {Value(cyclic), S.str("nowhere"), t, t, t, false},
    };
    // The position in the list is printed on failure, since the cases have no names.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(call("contains", {c.table, c.value, c.recursive, c.classLinks, c.keys})
                      .first()
                      .boolean(),
                  c.expected)
            << i;
    }
}

TEST_F(TableLib, RunawayNestingIsRefusedNotOverflowed) {
    Table* root = S.newTable();
    Table* t = root;
    // Deep enough that copy and tostring must give up with a script error. The search has to cope
    // with the same chain and find the leaf at its end.
    for (int i = 0; i < 5000; ++i) {
        Table* inner = S.newTable();
        t->rawset("next", Value(inner));
        t = inner;
    }
    t->rawset("leaf", S.str("found"));
    EXPECT_TRUE(call("contains", {Value(root), S.str("found"), Value(true)}).first().boolean());
    // Catches ScriptError alone; an exception of another type fails the test. The fallback text
    // cannot be mistaken for one of the expected messages.
    auto errorOf = [&](const char* name, std::initializer_list<Value> args) {
        try {
            call(name, args);
        } catch (const ScriptError& e) {
            return std::string(e.what());
        }
        return std::string("<no error>");
    };
    EXPECT_EQ(errorOf("copy", {Value(root), Value(true)}), "table nests too deeply to copy");
    EXPECT_EQ(errorOf("tostring", {Value(root)}), "table nests too deeply to show");
}

TEST_F(TableLib, IndexOfAndMaxIndex) {
    Table* t = tableOf(S, {{"a", "x"}, {"b", "y"}, {"c", "x"}});
    // Two keys hold "x" and the expected answer is a. A value that is not found returns nothing at
    // all, not nil.
    EXPECT_EQ(text("index_of", {Value(t), S.str("x")}), "a");
    EXPECT_TRUE(call("index_of", {Value(t), S.str("z")}).empty());
    // Indices 1 and 5 with a hole between them: the largest numeric index counts, not the list
    // length. The named key is ignored, and a table with named keys alone gives no result.
    Table* sparse = S.newTable();
    sparse->rawseti(1, S.str("one"));
    sparse->rawseti(5, S.str("five"));
    sparse->rawset("x", S.str("ex"));
    Values m = call("max_index", {Value(sparse)});
    EXPECT_EQ(m[0].number(), 5);
    EXPECT_EQ(S.toString(m[1]), "five");
    EXPECT_TRUE(call("max_index", {Value(t)}).empty());
}

TEST_F(TableLib, RemoveItem) {
    // Without the third argument just the first match goes, and the later 1 stays.
    Table* once = listOf(S, {1, 1, 2});
    EXPECT_EQ(call("remove_item", {Value(once), Value(1)}).first().number(), 1);
    EXPECT_EQ(items(once), "1 2");
    Table* all = listOf(S, {1, 1, 2, 1});
    // With the flag set the result is the number of items removed, here 3. When nothing matches,
    // both forms return false and not 0.
    EXPECT_EQ(call("remove_item", {Value(all), Value(1), Value(true)}).first().number(), 3);
    EXPECT_EQ(items(all), "2");
    EXPECT_TRUE(call("remove_item", {Value(all), Value(9)}).first().isFalse());
    EXPECT_TRUE(call("remove_item", {Value(all), Value(9), Value(true)}).first().isFalse());
}

TEST_F(TableLib, OneLineText) {
    Table* list = listOf(S, {1, "a"});
    list->append(Value(listOf(S, {2})));
    Table* spaced = S.newTable();
    spaced->rawset("a b", Value(1));
    spaced->rawset(Value(true), Value(2));
    Table* self = S.newTable();
    self->rawset("me", Value(self));
    // Not a cycle, yet the second mention is still shown as <table>. The text form marks any table
    // it has already shown, not just those it is inside of.
    Table* shared = S.newTable();
    Table* twice = tableOf(S, {{"a", shared}, {"b", shared}});
    Table* holed = S.newTable();
    // The hole at 2 ends the list part, so 1 is shown without a key and 3 with one.
    holed->rawseti(1, Value(1));
    holed->rawseti(3, Value(3));
    Table* quoted = listOf(S, {"a\"b\\c\nd"});
    struct Case {
        Value v;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {Value(list), "{1,\"a\",{2}}"},
        {Value(tableOf(S, {{"x", 1}, {"_y2", false}})), "{x=1,_y2=false}"},
        {Value(spaced), "{[\"a b\"]=1,[true]=2}"},
        {Value(self), "{me=<table>}"},
        {Value(twice), "{a={},b=<table>}"},
        {Value(holed), "{1,[3]=3}"},
        {Value(quoted), "{\"a\\\"b\\\\c\\\nd\"}"},
        {Value(5), "5"},
        {S.str("plain"), "plain"},
    };
    // A string on its own is shown without quotes, while strings inside a table are quoted.
    for (const Case& c : cases)
        EXPECT_EQ(text("tostring", {c.v}), c.expected);
    EXPECT_EQ(engine::oneLineText(S, Value(list)), "{1,\"a\",{2}}");

    EXPECT_EQ(text("val_to_str", {S.str("x")}), "\"x\"");
    EXPECT_EQ(text("val_to_str", {Value(3)}), "3");
    EXPECT_EQ(text("key_to_str", {S.str("x")}), "x");
    EXPECT_EQ(text("key_to_str", {Value(1)}), "[1]");
    EXPECT_EQ(text("key_to_str", {S.str("a b")}), "[\"a b\"]");
    // The second argument is the set of tables already shown, with the tables as keys. As list is
    // in it, the placeholder appears in place of its contents.
    Table* shown = S.newTable();
    shown->rawset(Value(list), Value(true));
    EXPECT_EQ(text("val_to_str", {Value(list), Value(shown)}), "<table>");
}

TEST_F(TableLib, QuoteTextEscapesWhatTheReaderNeeds) {
    using namespace std::string_literals;
    // Quote, backslash and line break get a backslash, with the line break kept as a real one.
    // Carriage return and zero byte become letter or digit escapes, and tabs and non-ASCII bytes
    // pass through unchanged.
    EXPECT_EQ(engine::quoteText("plain"), "\"plain\"");
    EXPECT_EQ(engine::quoteText("a\"b"), "\"a\\\"b\"");
    EXPECT_EQ(engine::quoteText("a\\b"), "\"a\\\\b\"");
    EXPECT_EQ(engine::quoteText("a\nb"), "\"a\\\nb\"");
    EXPECT_EQ(engine::quoteText("a\rb"), "\"a\\rb\"");
    // The s suffix makes a string that keeps the zero byte; a plain literal would end after a.
    EXPECT_EQ(engine::quoteText("a\0b"s), "\"a\\000b\"");
    EXPECT_EQ(engine::quoteText("\t\xC3\xA9"), "\"\t\xC3\xA9\"");
}
