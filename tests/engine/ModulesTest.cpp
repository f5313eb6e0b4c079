/*
 * Checks how modules are found by path and run, both those registered from C++ and those read from
 * data folders. The `test/counter` module registers through a static object, so it is known before
 * any test starts. The fixture opens the runtime and then sets the roots, and each test loads
 * through the script's own `dofile` to cover argument checks and error texts as scripts meet them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/Runtime.h"

using namespace vm;

namespace {

// Lives as long as the process, unlike the State of each test, so a test that counts runs must
// reset it first.
int counterRuns = 0;
// Returns two values so that a test can see `dofile` drop the second.
engine::CodeModule counter("test/counter", [](State& S, Args a) {
    ++counterRuns;
    S.setGlobal("counterRuns", Value(counterRuns));
    return Values{S.str("first"), S.str("second")};
});

struct Modules : ::testing::Test {
    State S;
    void SetUp() override {
        engine::openRuntime(S);
        engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
    }
    Values dofile(std::initializer_list<Value> args) { return S.call(S.global("dofile"), args); }
    std::string errorOf(std::initializer_list<Value> args) {
        try {
            dofile(args);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "<no error>";
    }
};

}  // namespace

// Both spellings, with and without `.lua`, reach the same module, and a count of 2 shows that its
// result isn't cached.
TEST_F(Modules, CodeModulesRunAgainOnEveryLoad) {
    counterRuns = 0;
    Values r = dofile({S.str("test/counter")});
    ASSERT_EQ(r.size(), 1u);  // dofile gives the first result only
    EXPECT_EQ(r[0].str(), "first");
    dofile({S.str("test/counter.lua")});
    EXPECT_EQ(S.global("counterRuns").number(), 2);
}

TEST_F(Modules, StandardLoaderIsReachableOnlyUnderItsSecondName) {
    EXPECT_TRUE(S.global("loadfile").isNil());
    EXPECT_TRUE(S.global("script_loadfile").isFunction());
    // Unlike `dofile`, this loader reports a missing file with nil and a message instead of an
    // error.
    Values missing = S.call(S.global("script_loadfile"), {S.str("script/rooms/none")});
    EXPECT_TRUE(missing[0].isNil());
    EXPECT_TRUE(missing[1].isString());
}

// A false second argument makes a missing module a quiet nil, but a malformed path is an error
// even then.
TEST_F(Modules, MissingAndForbiddenPaths) {
    EXPECT_TRUE(dofile({S.str("script/rooms/none"), Value(false)}).first().isNil());
    EXPECT_NE(
        errorOf({S.str("script/rooms/none")}).find("Cannot find the module 'script/rooms/none'"),
        std::string::npos);
    for (const char* bad : {"../secret", "/etc/passwd", "script//x", "script/./x", "a b", ""}) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(errorOf({S.str(bad), Value(false)}).rfind("Invalid module path", 0), 0u) << bad;
    }
    EXPECT_EQ(errorOf({Value(3)}), "A module path must be a text");
}

TEST_F(Modules, DataModulesAssignGlobalsAndReportTheirFaults) {
    dofile({S.str("script/rooms/room2")});
    Table* desc = S.global("levelDesc").table();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->get("values").table()->get("maxTraySize").number(), 4);
    EXPECT_EQ(desc->get("objects").table()->length(), 2u);
    // Running it again keeps what is there (`levelDesc or {}`) and builds its tables anew.
    Table* firstValues = desc->get("values").table();
    dofile({S.str("script/rooms/room2")});
    EXPECT_EQ(S.global("levelDesc").table(), desc);
    EXPECT_NE(desc->get("values").table(), firstValues);

    // Data faults arrive as ScriptErrors that name the file and line; the second also names the
    // target of the assignment and the part that is nil.
    std::string broken = errorOf({S.str("script/rooms/broken")});
    EXPECT_NE(broken.find("broken.lua:line 3"), std::string::npos) << broken;
    std::string holes = errorOf({S.str("script/rooms/holes")});
    EXPECT_NE(holes.find("holes.lua:line 1: cannot assign to 'missing.value': 'missing' is nil"),
              std::string::npos)
        << holes;
}

TEST(GameLayerModules, EveryCodeModuleUnderScriptButConfigurationAndContent) {
    std::vector<std::string> all = engine::gameLayerModules();
    auto has = [&](const char* path) {
        return std::find(all.begin(), all.end(), path) != all.end();
    };
    for (const char* path : {"script/Main", "script/Constants", "script/Tasks", "script/Level",
                             "script/objects/Cooker", "script/objects/Tree", "script/objects/Grow"})
        EXPECT_TRUE(has(path)) << path;
    // Read by the engine itself, or run by name as a level loads; a test's own module is no
    // part of the game.
    for (const char* path : {"script/Application", "script/Tuning", "test/counter"})
        EXPECT_FALSE(has(path)) << path;
    for (const std::string& path : all)
        EXPECT_FALSE(path.starts_with("script/levels/") || path.starts_with("script/rooms/") ||
                     path.starts_with("script/animations/"))
            << path;
    // Static objects in different source files are constructed in no fixed order, so sorting keeps
    // the list the same from build to build.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST_F(Modules, TheShippedDataLiesBeneathTheRootsGiven) {
    // A fixture root overlays the game's data: what it lacks comes from the shipped folder.
    Table* roots = S.global("WM").table()->rawget("dataRoots").table();
    ASSERT_EQ(roots->length(), 2u);
    EXPECT_EQ(roots->rawgeti(2).str(), VELLAMORE_DATA_DIR);
    engine::runModule(S, "script/Hints");
    EXPECT_TRUE(S.global("hintDesc").isTable());
    // Giving the shipped folder itself must not list it twice.
    engine::setDataRoots(S, {VELLAMORE_DATA_DIR});
    EXPECT_EQ(S.global("WM").table()->rawget("dataRoots").table()->length(), 1u);
}
