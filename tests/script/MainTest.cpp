/*
 * Runs the Main script module in a fresh game for each test and checks its room loading, debug
 * printing and table dumping. The fixture sets the data roots, then runs Main and Utils; the tests
 * call the resulting globals by name. Printed text is read back from the game's "log" records,
 * which pile up during a test, so each comparison covers all output so far.
 */
#include <gtest/gtest.h>

#include "engine/Modules.h"
#include "platform/Game.h"

using namespace vm;

namespace {

// A level script's first step: the room files, then the tray size.
engine::CodeModule fixtureLevel("script/levels/fixture_level", [](State& S, Args) {
    S.call(S.global("doRoomFiles"), {S.str("room2")});
    S.global("levelDesc").table()->get("values").table()->set("maxTraySize", Value(3));
    return Values();
});

struct MainModule : ::testing::Test {
    platform::Game game;
    // Bound from game.state(), so game must stay declared above it: members are initialised in
    // declaration order.
    State& S = game.state();
    void SetUp() override {
        engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
        engine::runModule(S, "script/Main");
        engine::runModule(S, "script/Utils");
    }
    void call(const char* fn, std::initializer_list<Value> args) { S.call(S.global(fn), args); }
    std::vector<std::string> printed() { return game.recordsOf("log"); }
};

}  // namespace

TEST_F(MainModule, DoRoomFilesRunsTheDescriptionThenTheDefaults) {
    std::vector<std::string> loaded;
    // Fetched before the global is replaced and captured by value; looked up later, it would be
    // the spy calling itself.
    Value dofile = S.global("dofile");
    S.setGlobal("dofile", S.fn("spy", [&, dofile](State& S, Args a) {
        // A second argument would be noted as "script/rooms/room2 with a flag", so the expected
        // list also proves that both files are asked for by path alone.
        loaded.push_back(std::string(a[0].str()) + (a.size() > 1 ? " with a flag" : ""));
        return S.call(dofile, a);
    }));
    engine::runModule(S, "script/levels/fixture_level");
    EXPECT_EQ(loaded, (std::vector<std::string>{"script/rooms/room2",
                                                "script/rooms/defaults/room2_defaults"}));
    Table* desc = S.global("levelDesc").table();
    Table* values = desc->get("values").table();
    EXPECT_EQ(values->get("maxTraySize").number(), 3);
    EXPECT_EQ(values->get("walkSpeed").number(), 300);  // the defaults ran after the description
    EXPECT_EQ(desc->get("initPos").table()->get("x").number(), 1200);
    EXPECT_TRUE(desc->get("tipClasses").table()->rawgeti(2).isTable());
}

TEST_F(MainModule, DoRoomFilesStopsAtAFailingDescription) {
    S.setGlobal("levelDesc", Value());
    EXPECT_THROW(call("doRoomFiles", {S.str("broken")}), ScriptError);
}

TEST_F(MainModule, DebugPrintingFollowsTheSwitchAndTheNesting) {
    call("pr", {S.str("a"), Value(1), Value(), S.str("b")});
    // Each value gets a leading space, and the nil ends the list, so "b" is dropped.
    EXPECT_EQ(S.global("pppp").str(), " a 1");
    call("pl", {S.str("quiet")});
    EXPECT_TRUE(printed().empty());  // switched off: nothing, whatever it is given

    S.setGlobal("DO_PR", Value(true));
    call("pi", {S.str("x")});
    call("pd", {S.str("y")});
    // pi raises the nesting to 1 and holds " x"; pd adds " y", prints with one tab and then
    // returns to 0. The " a 1" gathered earlier does not leak into this line.
    EXPECT_EQ(printed(), (std::vector<std::string>{"\t x y"}));
    EXPECT_EQ(S.global("pppn").number(), 0);

    call("pb", {S.str("deep")});
    call("pe", {S.str("top")});
    call("pd", {});
    call("pd", {});
    call("pl", {S.str("below zero")});
    // pb raises the nesting before printing and pe lowers it before printing, hence one tab and
    // then none. The two empty pd calls print nothing but lead to -2, where a line gets no tab.
    EXPECT_EQ(printed(), (std::vector<std::string>{"\t x y", "\t deep", " top", " below zero"}));
    EXPECT_EQ(S.global("pppn").number(), -2);

    engine::runModule(S, "script/Main");  // loading again resets the state
    EXPECT_EQ(S.global("pppn").number(), 0);
    EXPECT_FALSE(S.global("DO_PR").truthy());
}

TEST_F(MainModule, PrintTableDumpsCyclesOnce) {
    Table* t = tableOf(S, {{"name", "bed"}, {"count", 2}});
    t->rawset("self", Value(t));
    std::string text = S.toString(Value(t));
    call("printTable", {Value(t), S.str("beds")});
    // The table is opened once more under self, and the repeat inside that becomes the starred
    // line. The indent follows the key: 2 plus the 10 characters of "[self] => " gives 12 for the
    // brace, and 2 more give 14.
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "### Start print table beds ###",
                             text + " {",
                             "  [name] => \"bed\"",
                             "  [count] => 2",
                             "  [self] => " + text + " {",
                             std::string(14, ' ') + "*" + text,
                             std::string(12, ' ') + "}",
                             "}",
                             "### End print table ###",
                             "",
                         }));
}

TEST_F(MainModule, PrintTableOfAnEmptyTableAndOfAPlainValue) {
    Table* t = S.newTable();
    call("printTable", {Value(t), S.str("e")});
    call("printTable", {Value(5), S.str("n")});
    // A plain value gets no start line, but the end line and the blank one still follow.
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"### Start print table e ###", S.toString(Value(t)) + " {",
                                        "}", "### End print table ###", "", "  5",
                                        "You are trying print a table that isn't table",
                                        "### End print table ###", ""}));
}
