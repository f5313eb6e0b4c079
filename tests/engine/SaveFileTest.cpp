/*
 * Checks the text the save-file writers produce, the files they leave on disk and what the reader
 * gives back, mostly by exact string and byte comparison. The fixture opens the runtime in its own
 * State and points the saved-data folder at a temporary directory, so a test can write a table,
 * look at the file and read it again. Calls go partly through the script globals, which also
 * covers argument handling and return values, and partly straight to the engine functions.
 * Captured print output shows problems that are reported without raising an error. The cases rely
 * on tables being built inside the test's State.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "engine/ClassSystem.h"
#include "engine/Runtime.h"
#include "engine/SaveFile.h"
#include "support/Errors.h"
#include "vm/Build.h"

using namespace vm;
namespace fs = std::filesystem;

using testsupport::errorOf;

namespace {

// The UTF-8 byte order mark, three bytes long. Files from the writers start with it while the
// returned text does not, so byte comparisons put it in front of the expected text.
const std::string kBom = "\xEF\xBB\xBF";

// Binary mode keeps line breaks and zero bytes as they are on disk. A file that cannot be opened
// gives an empty string, not an error.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces whatever the file held. The length comes from the view, so text with zero bytes inside
// is written in full.
void writeBytes(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Tables compare by content, everything else by value.
bool sameValue(Value a, Value b, int depth = 0) {
    // If just one side is a table the plain comparison decides, so a table never equals a number
    // or nil.
    if (!a.isTable() || !b.isTable()) return a == b;
    // Ends the recursion on tables that contain themselves. Such values count as different, so a
    // cyclic table cannot be checked with this helper.
    if (depth > 50) return false;
    bool same = true;
    size_t countA = 0, countB = 0;
    a.table()->forEach([&](Value k, Value v) {
        ++countA;
        // Testing same first stops further descent once a difference is found; the walk then
        // merely goes on counting.
        same = same && sameValue(v, b.table()->rawget(k), depth + 1);
    });
    // The walk over a cannot notice extra keys in b. With a = {x=1} and b = {x=1, y=2} each entry
    // of a matches, and it is the counts 1 and 2 that tell them apart.
    b.table()->forEach([&](Value, Value) { ++countB; });
    return same && countA == countB;
}

// Builds the list 1 to n. The compact cases use n = 30 and n = 31, the two sides of the point
// where a list of numbers stops fitting on one line.
Table* numbers(State& S, int n) {
    Table* t = S.newTable();
    for (int i = 1; i <= n; ++i)
        t->append(Value(i));
    return t;
}

// Gives a test its own State, folder and list of printed lines. Nothing carries over from one test
// to the next except the folder counter.
struct SaveFile : ::testing::Test {
    State S;
    fs::path dir;
    std::vector<std::string> printed;

    void SetUp() override {
        engine::openRuntime(S);
        // Set after openRuntime, so this version stays in place even if the runtime defines its
        // own print. It records the text form of the first argument and ignores the others.
        S.setGlobal("print", S.fn("print", [this](State& S, Args a) {
            printed.push_back(S.toString(arg(a, 0)));
            return Values();
        }));
        // The process id separates test runs going on at the same time, the counter separates
        // tests within one process: process 4242 uses names ending in 4242-1, 4242-2 and so on.
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("vellamore-save-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids get reused, so a run that ended before TearDown may have left a folder of
        // the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setSavedDataDir(S, dir.string());
    }
    void TearDown() override {
        // With an error code remove_all reports failure without throwing, so a cleanup problem
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Looks the function up by its global name at the time of the call, so a test also depends on
    // the name being registered. Script errors pass through to the caller.
    Values call(const char* fn, std::initializer_list<Value> args) {
        return S.call(S.global(fn), args);
    }
    // Only joins the names. Subfolders such as runner are not made here; the writers have to
    // create them.
    std::string path(const std::string& name) { return (dir / name).string(); }

    // Makes new tables at each call, with the content of the secretScores.dat fixture. Compare the
    // result with sameValue, since == would look at table identity.
    Table* highScores() {
        return listOf(S, {tableOf(S, {{"name", "Mia"}, {"points", 12500}}),
                          tableOf(S, {{"name", ""}, {"points", 800}})});
    }
    // The folder's entries, to see that no temporary or backup was left behind.
    std::vector<std::string> listing() {
        // Lists the top level alone; files in subfolders show up just as the subfolder's name.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted before tests compare
        // them with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// ---- the high-score file ----

TEST_F(SaveFile, HighScoresWriteTheFixtureByteForByteAndReadBack) {
    Table* scores = highScores();
    std::string file = path("runner/secretScores.dat");
    // The first argument is just the name written in front of the fields. The value is passed
    // separately, and no global of that name needs to exist.
    Values r = call("serializeTable", {S.str("secretScores"), Value(scores), S.str(file)});
    EXPECT_EQ(r[0].str(),
              "secretScores = secretScores or {}\n"
              "secretScores[1] = secretScores[1] or {}\n"
              "secretScores[1].name = \"Mia\"\n"
              "secretScores[1].points = 12500\n"
              "secretScores[2] = secretScores[2] or {}\n"
              "secretScores[2].name = \"\"\n"
              "secretScores[2].points = 800\n\n");
    // The second result carries the error text when writing fails, so nil here means the file was
    // written.
    EXPECT_TRUE(r[1].isNil());
    EXPECT_EQ(readBytes(file),
              readBytes(std::string(VELLAMORE_FIXTURES) + "/saves/secretScores.dat"));

    Value back = engine::readSerializedFile(S, file, "secretScores");
    ASSERT_TRUE(back.isTable());
    EXPECT_TRUE(sameValue(back, Value(scores)));
    // The reader must build a table of its own. Getting the same pointer back would mean the file
    // had not been the source.
    EXPECT_NE(back.table(), scores);
    EXPECT_TRUE(S.global("secretScores").isNil());  // nothing left in the globals
}

TEST_F(SaveFile, FixtureReadsBackWithAndWithoutMarkAndWithWindowsLineBreaks) {
    std::string fixture = readBytes(std::string(VELLAMORE_FIXTURES) + "/saves/secretScores.dat");
    // Drops the three bytes of the mark, leaving the bare text.
    std::string plain = fixture.substr(kBom.size());
    std::string crlf;
    for (char c : plain)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // All three spellings must give the same value: marked text as written, text without the mark,
    // and text whose line breaks became CR LF.
    for (const std::string& text : {fixture, plain, crlf}) {
        Value v = engine::readSerializedText(S, text, "secretScores");
        EXPECT_TRUE(sameValue(v, Value(highScores()))) << text;
    }
}

// ---- the SerializedTable text ----

struct TextCase {
    // One value with the text expected for it. The value comes from a function because its tables
    // have to be created in the State of the running test.
    const char* name;
    std::function<Value(State&)> make;
    // Unset passes nil as the level. That differs from 0, which selects the multi-line constructor
    // form.
    std::optional<double> level;
    std::string expected;
    bool readsBack;  // the reader gives the same value again
};

TEST_F(SaveFile, SerializedTextForms) {
    // The expected text of a list with one item per line: for n = 2 it is a brace, then 1 and 2 on
    // lines of their own with a tab before and a comma after, then the closing brace.
    auto numberList = [](int n) {
        std::string lines = "{\n";
        for (int i = 1; i <= n; ++i)
            lines += "\t" + std::to_string(i) + ",\n";
        return lines + "}";
    };
    // The expected text of the same list on one line: n = 2 gives "{ 1, 2, }", with a comma after
    // the last item too.
    auto numberLine = [](int n) {
        std::string line = "{ ";
        for (int i = 1; i <= n; ++i)
            line += std::to_string(i) + ", ";
        return line + "}";
    };
    // Without a level the text is one assignment per field, and subtables get an "or {}" line
    // first. Level 0 gives a bare multi-line constructor, level 1 a one-line constructor for the
    // root, and level 2 keeps the root field by field but writes the subtables as constructors.
    const TextCase cases[] = {
        {"quote, backslash and line break span two lines",
         [](State& S) {
             // Quote, backslash and line break each get a backslash in front. The line break
             // itself stays a real one, which is why the assignment runs over two lines.
             return Value(tableOf(S, {{"s", "say \"hi\"\\ now\nnext"}}));
         },
         std::nullopt, "t = t or {}\nt.s = \"say \\\"hi\\\"\\\\ now\\\nnext\"\n", true},
        {"carriage return and zero byte",
         [](State& S) {
             // The length 5 is needed because the text has a zero byte as its fourth character.
             // Built from the literal alone, the string would end after b.
             return Value(tableOf(S, {{"s", std::string("a\rb\0c", 5)}}));
         },
         std::nullopt, "t = t or {}\nt.s = \"a\\rb\\000c\"\n", true},
        {"reserved words bracketed, identifiers dotted, numbers in numeric order",
         [](State& S) {
             // The keys go in unsorted, so the expected order is the writer's work. Plain text
             // order would put 10 before 9. The words end and for are reserved in Lua and cannot
             // follow a dot, hence the brackets, and a field whose value is false still gets its
             // line.
             Table* t = tableOf(S, {{"end", 1}, {"for", 2}, {"x1", 3}, {"two words", 4}});
             t->rawset(Value(10), Value(10));
             t->rawset(Value(9), Value(9));
             t->rawset(Value(true), Value(false));
             return Value(t);
         },
         std::nullopt,
         "t = t or {}\nt.x1 = 3\nt[9] = 9\nt[10] = 10\nt[\"end\"] = 1\nt[\"for\"] = 2\n"
         "t[\"two words\"] = 4\nt[true] = false\n",
         true},
        {"empty table field",
         [](State& S) {
             // The "or {}" line alone has to bring an empty table back, as no field lines follow
             // it.
             return Value(tableOf(S, {{"e", S.newTable()}}));
         },
         std::nullopt, "t = t or {}\nt.e = t.e or {}\n", true},
        {"number forms",
         [](State& S) {
             return Value(listOf(S, {0.1, 1e20, -2.5, 1.0 / 3, 12500, 1e-7}));
         },
         std::nullopt,
         "t = t or {}\nt[1] = 0.1\nt[2] = 1e+20\nt[3] = -2.5\nt[4] = 0.33333333333333\n"
         "t[5] = 12500\nt[6] = 1e-07\n",
         false},  // 1/3 keeps 14 digits only
        {"infinities as overflowing literals, NaN left out",
         [](State& S) {
             // The literal 1e999 is too large for a double and so reads as infinity. The line for
             // the infinite key stands between t[1] and t[2], so lines are not ordered by the
             // value of the key. Leaving out the NaN at index 3 means the list does not come back
             // complete.
             Table* t = listOf(S, {HUGE_VAL, -HUGE_VAL, std::nan("")});
             t->rawset(Value(HUGE_VAL), Value(1));
             return Value(t);
         },
         std::nullopt, "t = t or {}\nt[1] = 1e999\nt[1e999] = 1\nt[2] = -1e999\n", false},
        {"compact level 2: 31 numbers on lines, 30 on one line",
         [](State& S) {
             // Both lists are written at level 2 and differ by a single item: 31 numbers take a
             // line each, while 30 still share one line.
             return Value(tableOf(S, {{"a", numbers(S, 31)}, {"b", numbers(S, 30)}}));
         },
         2, "t = t or {}\nt.a = " + numberList(31) + "\nt.b = " + numberLine(30) + "\n", true},
        {"one-line constructor with sorted fields",
         [](State& S) {
             // List items come first without keys, then the named fields in sorted order, although
             // they were added as y, x, end.
             Table* t = listOf(S, {1, 2});
             t->rawset("y", Value(true));
             t->rawset("x", Value(1));
             t->rawset("end", Value(0));
             return Value(t);
         },
         1, "t = { 1, 2, [\"end\"]=0, x=1, y=true, }\n", true},
        {"multi-line constructor nests with tabs",
         [](State& S) {
             return Value(
                 tableOf(S, {{"name", "a"}, {"list", tableOf(S, {{"deep", listOf(S, {"x"})}})}}));
         },
         0, "{\n\tlist = {\n\t\tdeep = {\n\t\t\t\"x\",\n\t\t},\n\t},\n\tname = \"a\",\n}", true},
        {"shared table written once, then referenced",
         [](State& S) {
             // The second meeting of a table becomes a reference to the path where it was first
             // written. The reader skips such references, so b would be missing after reading.
             Table* shared = tableOf(S, {{"x", 1}});
             return Value(tableOf(S, {{"a", shared}, {"b", shared}}));
         },
         std::nullopt, "t = t or {}\nt.a = t.a or {}\nt.a.x = 1\nt.b = t.a\n", false},
        {"a table holding itself",
         [](State& S) {
             // The reference to the root keeps the writer from descending forever. sameValue could
             // not confirm a cycle either, as it gives up beyond depth 50.
             Table* t = tableOf(S, {{"n", 1}});
             t->rawset("self", Value(t));
             return Value(t);
         },
         std::nullopt, "t = t or {}\nt.n = 1\nt.self = t\n", false},
        {"functions get no entry, and a quoted text in constructors",
         [](State& S) {
             // The same function is treated in two ways. As a field written by assignment, f gets
             // no line at all; inside the constructor for inner, g becomes the quoted text
             // "function: f", which would read back as a string.
             Value f = S.fn("f", [](State&, Args) { return Values(); });
             return Value(tableOf(S, {{"f", f}, {"inner", tableOf(S, {{"g", f}})}}));
         },
         2, "t = t or {}\nt.inner = { g=\"function: f\", }\n", false},
        {"a literal root", [](State& S) { return S.str("line\nbreak"); }, std::nullopt,
         "t = \"line\\\nbreak\"\n", true},
    };
    for (const TextCase& c : cases) {
        Value v = c.make(S);
        Value level = c.level ? Value(*c.level) : Value();
        // The level 0 case expects a constructor with no assignment in front. It therefore gets a
        // different root name and is left out of the reading step below, which asks for the root
        // t.
        Value root = c.level && *c.level == 0 ? S.str("") : S.str("t");
        std::string text = std::string(call("serialize", {root, v, level})[0].str());
        EXPECT_EQ(text, c.expected) << c.name;
        if (c.readsBack && !root.str().empty()) {
            EXPECT_TRUE(sameValue(engine::readSerializedText(S, text, "t"), v)) << c.name;
        }
    }
    // None of these cases is a problem worth reporting, not even the dropped function and NaN
    // entries.
    EXPECT_TRUE(printed.empty());
}

// The flags sit in the metatable, not in the tables themselves, and overrule the level given by
// the caller for the table that carries the link. The links leave no trace in the text.
TEST_F(SaveFile, ClassLinksDecideForTheirTables) {
    Table* compact = tableOf(S, {{"__allowCompactSerialize", true}});
    Table* fieldwise = tableOf(S, {{"__allowCompactSerialize", false}});
    Table* noInline = tableOf(S, {{"__allowInlineSerialize", false}});
    Table* a = listOf(S, {1, 2});
    a->setMeta(compact);
    Table* b = listOf(S, {3});
    b->setMeta(fieldwise);
    Table* c = listOf(S, {4});
    c->setMeta(noInline);
    Table* root = tableOf(S, {{"a", a}, {"b", b}, {"c", c}});
    // With no level, a still becomes a one-line constructor because its class allows compact form.
    // The other two are written field by field.
    EXPECT_EQ(
        engine::serialize(S, S.str("r"), Value(root)),
        "r = r or {}\nr.a = { 1, 2, }\nr.b = r.b or {}\nr.b[1] = 3\nr.c = r.c or {}\nr.c[1] = 4\n");
    // At level 2 b stays field by field because its class forbids compact form. The class of c
    // forbids just the one-line form, so c becomes a constructor spread over lines, although a
    // single number would fit on one.
    EXPECT_EQ(engine::serialize(S, S.str("r"), Value(root), Value(2)),
              "r = r or {}\nr.a = { 1, 2, }\nr.b = r.b or {}\nr.b[1] = 3\nr.c = {\n\t4,\n}\n");
}

TEST_F(SaveFile, EndTextAndGlobalsByName) {
    // The last argument takes the place of the line break that otherwise ends the text.
    EXPECT_EQ(engine::serialize(S, S.str("n"), Value(5), Value(), S.str("")), "n = 5");
    EXPECT_EQ(engine::serialize(S, S.str("n"), Value(5), Value(-3)), "n = 5\n");  // negative: never
    // Level 0 ends without a line break, as the multi-line constructor case does; the negative
    // level above keeps it.
    EXPECT_EQ(engine::serialize(S, S.str("n"), Value(5), Value(0)), "n = 5");
    S.setGlobal("config", Value(tableOf(S, {{"on", true}})));
    // With a name alone, the value is taken from the global of that name.
    EXPECT_EQ(call("serialize", {S.str("config")})[0].str(),
              "config = config or {}\nconfig.on = true\n");
    // A value of false counts as not given, so the global is written here and not "config =
    // false".
    EXPECT_EQ(call("serialize", {S.str("config"), Value(false)})[0].str(),
              "config = config or {}\nconfig.on = true\n");
    // An unknown name is no error: the result is empty text plus one printed message. The exact
    // list below also shows that the calls for config printed nothing.
    EXPECT_EQ(call("serialize", {S.str("nowhere")})[0].str(), "");
    EXPECT_EQ(printed, (std::vector<std::string>{"Variable 'nowhere' does not exist"}));
}

TEST_F(SaveFile, WriterErrorsAndIllegalTables) {
    const char* assertion = "Argument to serialize should be the *name* of a variable";
    // The first argument must be a string. A table in second place does not make up for a number
    // as the name.
    EXPECT_EQ(errorOf([&] { call("serialize", {Value(5), Value(S.newTable())}); }), assertion);
    EXPECT_EQ(errorOf([&] { call("serialize", {Value(), Value()}); }), assertion);
    // A table or function used as a key has no written form, so the writer raises an error and
    // does not drop the entry, unlike function values. Level 1 is used for the function key so
    // that the constructor form is covered too.
    Table* keyed = S.newTable();
    keyed->rawset(Value(S.newTable()), Value(1));
    EXPECT_EQ(errorOf([&] { engine::serialize(S, S.str("t"), Value(keyed)); }),
              "Trying to serialize a key that is a table");
    Table* fnKeyed = S.newTable();
    fnKeyed->rawset(S.fn("k", [](State&, Args) { return Values(); }), Value(1));
    EXPECT_EQ(errorOf([&] { engine::serialize(S, S.str("t"), Value(fnKeyed), Value(1)); }),
              "Trying to serialize a key that is a function");

    // First met inside a constructor, then met again: printed and left out.
    Table* inner = listOf(S, {1});
    Table* root = tableOf(S, {{"a", listOf(S, {inner})}, {"b", inner}});
    // At level 2 a is written as a constructor, with inner inside it. The later t.b gets no line,
    // whereas the shared table case above, written without a level, ends in "t.b = t.a".
    EXPECT_EQ(engine::serialize(S, S.str("t"), Value(root), Value(2)),
              "t = t or {}\nt.a = {\n\t{ 1, },\n}\n");
    ASSERT_EQ(printed.size(), 1u);
    // Searching from position 0 makes this a prefix test. The rest of the message is not compared.
    EXPECT_EQ(printed[0].rfind("Error: value marked as 'illegal' (", 0), 0u) << printed[0];

    // Nesting beyond what the reader takes back is refused, not a stack overflow.
    Table* deep = S.newTable();
    // Points at the innermost table. The chain grows in a loop, so building 100000 levels needs no
    // recursion in the test itself.
    Table* at = deep;
    for (int i = 0; i < 100000; ++i) {
        Table* next = S.newTable();
        at->rawset("d", Value(next));
        at = next;
    }
    at->rawset("x", Value(1));
    // Field-by-field text, constructor text and JSON are tried one after the other, since each has
    // to refuse the chain. The wording of the error is left open.
    EXPECT_NE(errorOf([&] { engine::serialize(S, S.str("t"), Value(deep)); }), "<no error>");
    EXPECT_NE(errorOf([&] { engine::serialize(S, S.str("t"), Value(deep), Value(1)); }),
              "<no error>");
    EXPECT_NE(errorOf([&] { engine::serializeToJSON(S, Value(deep)); }), "<no error>");
}

// ---- JSON ----

TEST_F(SaveFile, JsonForms) {
    Table* shared = listOf(S, {1});
    Table* mixed = listOf(S, {1});
    // A list item and a named key together fit neither a JSON array nor a JSON object, so this
    // table must be refused.
    mixed->rawset("a", S.str("x"));
    struct JsonCase {
        const char* name;
        Value value;
        bool whitespace;
        std::string expected;
    };
    // An empty table counts as a list and gives [], and infinity turns into null. A shared table
    // is written out again at each place, because JSON has no way to refer back. In the whitespace
    // form a space stays after the comma before the line break.
    const JsonCase cases[] = {
        {"nothing", Value(), false, "null"},
        {"empty table", Value(S.newTable()), false, "[]"},
        {"list", Value(listOf(S, {1, 2.5, true})), false, "[1,2.5,true]"},
        {"object", Value(tableOf(S, {{"a", 1}, {"b", "q\"\n\t"}})), false,
         "{\"a\":1,\"b\":\"q\\\"\\n\\t\"}"},
        {"shared table in both branches", Value(listOf(S, {shared, shared})), false, "[[1],[1]]"},
        {"whitespace", Value(listOf(S, {1, tableOf(S, {{"k", false}})})), true,
         "[\n\t1, \n\t{\n\t\t\"k\": false\n\t}\n]"},
        {"infinity has no JSON form", Value(listOf(S, {HUGE_VAL})), false, "[null]"},
    };
    for (const JsonCase& c : cases) {
        EXPECT_EQ(call("serializeToJSON", {c.value, Value(c.whitespace)})[0].str(), c.expected)
            << c.name;
    }
    EXPECT_EQ(errorOf([&] { engine::serializeToJSON(S, Value(mixed)); }),
              "Cannot serialize a key of type 'number' key: '1");
    // A table inside itself is an error, while the shared table above is fine. The writer
    // therefore has to tell tables it is still inside of from tables it has merely met before.
    Table* loop = S.newTable();
    loop->rawset("me", Value(loop));
    EXPECT_EQ(errorOf([&] { engine::serializeToJSON(S, Value(loop)); }),
              "Trying to save a recursive table into JSON. Impossibru!");
}

// ---- files ----

TEST_F(SaveFile, DttFilesKeepOneBackupDatFilesNone) {
    std::string dtt = path("profile/slot.dtt");
    call("serializeTable", {S.str("p"), Value(listOf(S, {1})), S.str(dtt)});
    EXPECT_FALSE(fs::exists(path("profile/slot_backup.dtt")));  // nothing to back up yet
    std::string first = readBytes(dtt);
    call("serializeTable", {S.str("p"), Value(listOf(S, {2})), S.str(dtt)});
    // The backup holds the exact bytes of the file as it was before the second save.
    EXPECT_EQ(readBytes(path("profile/slot_backup.dtt")), first);
    EXPECT_EQ(readBytes(dtt), kBom + "p = p or {}\np[1] = 2\n\n");
    call("serializeTable", {S.str("p"), Value(listOf(S, {3})), S.str(dtt)});
    // After the third save the backup holds the second content. The first is gone, as one earlier
    // version is kept.
    EXPECT_EQ(readBytes(path("profile/slot_backup.dtt")), kBom + "p = p or {}\np[1] = 2\n\n");

    std::string dat = path("scores.dat");
    call("serializeTable", {S.str("p"), Value(listOf(S, {1})), S.str(dat)});
    call("serializeTable", {S.str("p"), Value(listOf(S, {2})), S.str(dat)});
    // Two saves to scores.dat leave no backup beside it.
    EXPECT_EQ(listing(), (std::vector<std::string>{"profile", "scores.dat"}));
    EXPECT_EQ(readBytes(dat), kBom + "p = p or {}\np[1] = 2\n\n");
}

TEST_F(SaveFile, SaveStringToFileReplacesTheFileWhole) {
    std::string file = path("a/b/c.txt");
    // Creates the missing folders a and b on the way. Success returns no values at all. The second
    // text is shorter, so remains of the first would show if the file were overwritten in place
    // without being cut.
    EXPECT_TRUE(call("saveStringToFile", {S.str("a much longer first text"), S.str(file)}).empty());
    EXPECT_TRUE(call("saveStringToFile", {S.str("short"), S.str(file)}).empty());
    EXPECT_EQ(readBytes(file), kBom + "short");
    EXPECT_EQ(listing(), (std::vector<std::string>{"a"}));
    // No temporary left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a/b"), fs::directory_iterator()), 1);

    EXPECT_TRUE(call("saveStringToFile", {S.str("x"), S.str("")}).empty());
    // Without a file name the call returns nothing and the folder stays as it was.
    EXPECT_TRUE(call("saveStringToFile", {S.str("x")}).empty());
    EXPECT_EQ(listing(), (std::vector<std::string>{"a"}));

    // This form takes no root name. The text starts with return, so the file gives the table when
    // run as a chunk; the outer table is spread over lines while the short list inside stays on
    // one.
    Values r = call("serializeTableReturnStyle",
                    {Value(tableOf(S, {{"k", listOf(S, {1, 2})}})), S.str(path("ret.lua"))});
    EXPECT_EQ(r[0].str(), "return {\n\tk = { 1, 2, },\n}\n");
    EXPECT_TRUE(r[1].isNil());
    EXPECT_EQ(readBytes(path("ret.lua")), kBom + "return {\n\tk = { 1, 2, },\n}\n");
}

TEST_F(SaveFile, FailedWritesGiveTheErrorAndKeepTheOldFile) {
    // A plain file stands where a folder is needed, so the path below it cannot be made. The
    // message is the target path followed by the system's error text.
    writeBytes(dir / "plain", "not a folder");
    std::string under = path("plain/x.dat");
    EXPECT_EQ(call("saveStringToFile", {S.str("x"), S.str(under)})[0].str(),
              under + ": Not a directory");
    fs::create_directories(dir / "folder");
    EXPECT_EQ(call("saveStringToFile", {S.str("x"), S.str(path("folder"))})[0].str(),
              path("folder") + ": Is a directory");

    // The temporary cannot be made (a folder stands in its place): the old content stays.
    std::string file = path("keep.dat");
    writeBytes(file, "old content");
    // This must match the name the writer gives its temporary: target path, ".tmp-" and process
    // id. If that scheme changes, nothing stands in the way, the save succeeds and the checks
    // below fail.
    fs::create_directories(file + ".tmp-" + std::to_string(::getpid()));
    Values r = call("serializeTable", {S.str("p"), Value(listOf(S, {1})), S.str(file)});
    // The text is returned even when writing fails. The error comes second and names the target,
    // not the temporary.
    EXPECT_EQ(r[0].str(), "p = p or {}\np[1] = 1\n\n");
    EXPECT_EQ(r[1].str(), file + ": File exists");
    EXPECT_EQ(readBytes(file), "old content");
    // Clears the way for the next check, which would otherwise run into the folder again and not
    // into the file's permissions.
    fs::remove(file + ".tmp-" + std::to_string(::getpid()));

    if (::geteuid() != 0) {  // root writes anywhere
        // Replacing a file by renaming needs write permission on the folder, not on the file.
        // Refusing a read-only target therefore depends on looking at the old file itself.
        fs::permissions(file, fs::perms::owner_read);
        EXPECT_EQ(call("saveStringToFile", {S.str("x"), S.str(file)})[0].str(),
                  file + ": Permission denied");
        EXPECT_EQ(readBytes(file), "old content");
    }
}

// ---- the reader on hostile input ----

TEST_F(SaveFile, ReaderGivesNothingForWhatDoesNotRead) {
    std::string fixture = readBytes(std::string(VELLAMORE_FIXTURES) + "/saves/secretScores.dat");
    // The braces are balanced, so the depth is the sole reason to refuse this text.
    std::string nested = "secretScores = ";
    for (int i = 0; i < 100000; ++i)
        nested += "{";
    for (int i = 0; i < 100000; ++i)
        nested += "}";
    std::string longPath = "secretScores = secretScores or {}\n";
    std::string segments = "secretScores";
    // Builds a, a.a, a.a.a and so on up to 1000 segments. Each line has its holder made by the
    // line before, so just the length of the path can be at fault.
    for (int i = 0; i < 1000; ++i) {
        segments += ".a";
        longPath += segments + " = " + segments + " or {}\n";
    }
    std::string huge = "secretScores = secretScores or {}\n";
    // The lines are valid and repeat until the text is larger than the limit, which leaves size as
    // the reason to refuse it.
    while (huge.size() <= engine::kMaxSaveFileBytes)
        huge += "secretScores.x = 1234567890\n";
    struct Hostile {
        const char* name;
        std::string text;
    };
    // In several cases the first line is fine and a later one is not. The result must still be
    // nil, not the part read so far. The truncated text ends inside a string, after the quote and
    // "Mi", and the garbage needs its length 9 because of the zero byte in it.
    const Hostile cases[] = {
        {"truncated", fixture.substr(0, fixture.find("\"Mia") + 3)},
        {"garbage", std::string("\x01\xff{{=\"\0zz", 9)},
        {"a path not under the root", "secretScores = secretScores or {}\nother = 1\n"},
        {"another table's or-form", "secretScores = other or {}\n"},
        {"a missing holder", "secretScores = secretScores or {}\nsecretScores[1].name = \"x\"\n"},
        {"a holder that is no table", "secretScores = 5\nsecretScores.name = \"x\"\n"},
        {"a call", "secretScores = os.exit(1)\n"},
        {"huge nesting", nested},
        {"a very deep path", longPath},
        {"too large", huge},
    };
    // Counted before and after the loop, so that a global left behind under any name shows up, not
    // just the two names checked at the end.
    size_t globals = 0;
    S.globals()->forEach([&](Value, Value) { ++globals; });
    for (const Hostile& c : cases) {
        std::string file = path("secretScores.dat");
        writeBytes(file, c.text);
        EXPECT_TRUE(engine::readSerializedFile(S, file, "secretScores").isNil()) << c.name;
        EXPECT_TRUE(engine::readSerializedText(S, c.text, "secretScores").isNil()) << c.name;
        // A file that does not read stays on disk unchanged.
        EXPECT_EQ(readBytes(file), c.text) << c.name;
    }
    EXPECT_TRUE(engine::readSerializedFile(S, path("missing.dat"), "secretScores").isNil());
    // A folder in place of a file also gives nil, without an error.
    EXPECT_TRUE(engine::readSerializedFile(S, dir.string(), "secretScores").isNil());
    size_t after = 0;
    S.globals()->forEach([&](Value, Value) { ++after; });
    EXPECT_EQ(after, globals);
    EXPECT_TRUE(S.global("secretScores").isNil());
    EXPECT_TRUE(S.global("other").isNil());
}

TEST_F(SaveFile, ReaderSkipsReferencesAndKeepsTablesMadeEarlier) {
    // The "or {}" line for t.a comes a second time after t.a.x was set, and must keep the existing
    // table; a new one would lose x. The reference t.b = t.a is passed over without spoiling the
    // rest of the text.
    Value v =
        engine::readSerializedText(S,
                                   "t = t or {}\nt.a = t.a or {}\nt.a.x = 1\nt.a = t.a or {}\n"
                                   "t.b = t.a\nt.c = { 1, { 2, }, k=\"v\", }\n",
                                   "t");
    ASSERT_TRUE(v.isTable());
    EXPECT_EQ(v.table()->rawget("a").table()->rawget("x").number(), 1);
    EXPECT_TRUE(v.table()->rawget("b").isNil());
    Table* c = v.table()->rawget("c").table();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rawgeti(2).table()->rawgeti(1).number(), 2);
    EXPECT_EQ(c->rawget("k").str(), "v");
}

// ---- registration ----

TEST_F(SaveFile, GlobalsAndEngineHelpers) {
    EXPECT_EQ(S.global("table").table()->rawget("serialize"), S.global("serialize"));
    for (const char* name :
         {"serializeTable", "saveStringToFile", "serializeTableReturnStyle", "serializeToJSON"})
        EXPECT_TRUE(S.global(name).isFunction()) << name;

    // A bare State without openRuntime, prepared with a table library and a helper of its own.
    // openSaveFile must add to the library it finds and must not replace the helper.
    State T;
    Table* tableLib = T.newTable();
    T.setGlobal("table", Value(tableLib));
    Value own = T.fn("mine", [](State&, Args) { return Values(); });
    engine::wm(T)->rawset("create_file_path", own);
    engine::openSaveFile(T);
    EXPECT_EQ(T.global("table").table(), tableLib);
    EXPECT_TRUE(tableLib->rawget("serialize").isFunction());
    EXPECT_EQ(engine::wm(T)->rawget("create_file_path"), own);

    // Creates the folders leading to the file, here x and y, and returns true.
    Value made =
        S.call(engine::wm(S)->rawget("create_file_path"), {S.str(path("x/y/z.dat"))}).first();
    EXPECT_TRUE(made.boolean());
    EXPECT_TRUE(fs::is_directory(dir / "x/y"));

    Value getDir = engine::wm(S)->rawget("getSavedDataDir");
    EXPECT_EQ(S.call(getDir, {}).first().str(), dir.string() + "/");
    engine::setSavedDataDir(S, "");  // the default folder
    const char* before = std::getenv("VELLAMORE_SAVED_DATA");
    // Copied because later calls to setenv or unsetenv may invalidate the pointer from getenv.
    std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("VELLAMORE_SAVED_DATA", "/tmp/somewhere", 1);
    // The variable was set after setSavedDataDir, so the folder is worked out at the time of the
    // call. A slash is added at the end if it is missing.
    EXPECT_EQ(S.call(getDir, {}).first().str(), "/tmp/somewhere/");
    ::unsetenv("VELLAMORE_SAVED_DATA");
    EXPECT_EQ(S.call(getDir, {}).first().str(), (fs::current_path() / "saved").string() + "/");
    // Puts the variable back for later tests in this process. If it was not set before, it stays
    // unset.
    if (saved) ::setenv("VELLAMORE_SAVED_DATA", saved->c_str(), 1);
}
