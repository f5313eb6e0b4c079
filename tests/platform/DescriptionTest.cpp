/*
 * Writes short Lua level scripts into a temporary data root, loads them through the game and
 * compares the error text that comes back. Each call of the fixture's load helper overwrites the
 * same script file and starts a new game, so the scripts of one case share a folder but no script
 * state. One test covers values of the wrong form in levelDesc, the other covers errors raised
 * while the script runs. A script that loads gives a fixed marker text instead of an error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Errors.h"

namespace fs = std::filesystem;

namespace {

// A level script written for the case into a data root of its own, over the shipped data (its
// room is the shipped research ward).
struct HostileLevel : ::testing::Test {
    fs::path root;

    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for cases within one process.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("vellamore-level-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(root / "script/levels");
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code reports a failed delete in ec instead of throwing out of
        // the teardown.
        fs::remove_all(root, ec);
    }

    // The error of loading a level whose script is `text`, or "<no error>".
    std::string load(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, so the script is written
        // and closed before the game reads it. Binary mode keeps the bytes as given.
        std::ofstream(root / "script/levels/hostile.lua", std::ios::binary) << text;
        platform::Game game;
        engine::setDataRoots(game.state(), {root.string()});
        platform::LevelSetup setup;
        setup.script = "script/levels/hostile";
        setup.tuning = true;
        return testsupport::errorOf([&] { game.loadLevel(setup); });
    }
};

TEST_F(HostileLevel, DescriptionsOfTheWrongFormFailNamingTheFileAndKey) {
    // The limit is 24 * 60 * 60 * 1000 = 86400000.
    const char* duration = " must be a finite number of milliseconds from 0 to a day (86400000)";
    // What the script changes after its room's files, and the error after the file and
    // "levelDesc.".
    const std::string cases[][2] = {
        {"levelDesc.values.shiftDuration = 1e308",
         std::string("values.shiftDuration") + duration + ", not 1e+308"},
        {"levelDesc.values.shiftDuration = 0 / 0", std::string("values.shiftDuration") + duration},
        {"levelDesc.values.shiftDuration = 1 / 0",
         std::string("values.shiftDuration") + duration + ", not inf"},
        {"levelDesc.values.shiftDuration = 1e12",
         std::string("values.shiftDuration") + duration + ", not 1000000000000"},
        {"levelDesc.values.shiftDuration = -1",
         std::string("values.shiftDuration") + duration + ", not -1"},
        {"levelDesc.values.shiftDuration = '270000'",
         std::string("values.shiftDuration") + duration + ", not '270000'"},
        {"levelDesc.values = 'fast'", "values must be a table, not 'fast'"},
        {"levelDesc.trigger = 5", "trigger must be a table, not 5"},
        {"levelDesc.trigger = { triggers = true }", "trigger.triggers must be a table, not true"},
        {"levelDesc.trigger = { triggers = { 'spawn' } }",
         "trigger.triggers[1] must be a spawn entry table, not 'spawn'"},
        {"levelDesc.trigger = { triggers = { { delay = 100 } } }",
         "trigger.triggers[1].trigger must be a text naming the trigger, not nil"},
        {"levelDesc.trigger = { triggers = { { trigger = 'spawn' }, { trigger = 'spawn', "
         "delay = -5 } } }",
         "trigger.triggers[2].delay must be a finite number of milliseconds of at least 0, not "
         "-5"},
        {"levelDesc.triggers = 'all'", "triggers must be a table, not 'all'"},
        {"levelDesc.objects = 3", "objects must be a table, not 3"},
        {"levelDesc.objects[2] = 'table2'", "objects[2] must be a descriptor table, not 'table2'"},
        {"levelDesc.entrances = 'door'", "entrances must be a table, not 'door'"},
        {"levelDesc.exits = 1", "exits must be a table, not 1"},
        {"levelDesc.hero = 'merevinn'", "hero must be a table, not 'merevinn'"},
    };
    for (const auto& [change, error] : cases) {
        std::string got = load("doRoomFiles('room1')\n" + change + "\n");
        std::string want = "script/levels/hostile.lua: levelDesc." + error;
        // Comparing just the start lets an expected text stop early: the 0 / 0 case leaves out the
        // printed value, since NaN prints as nan or -nan depending on the platform.
        EXPECT_EQ(got.substr(0, want.size()), want) << change << "\n" << got;
    }
    // Exactly one day is still accepted, so the upper bound is inclusive.
    EXPECT_EQ(load("doRoomFiles('room1')\nlevelDesc.values.shiftDuration = 86400000\n"),
              "<no error>");
}

TEST_F(HostileLevel, ScriptErrorsNameTheFileAndLineAndAByteOrderMarkIsRead) {
    std::string file = (root / "script/levels/hostile.lua").string();
    EXPECT_EQ(load("doRoomFiles('room1')\nlocal x = 1\nlevelDesc.missing.field = x\n"),
              file + ":3: attempt to index field 'missing' (a nil value)");
    // Through a function of the script: the line of the statement that failed in it.
    EXPECT_EQ(load("local function f(t)\n  return t.x.y\nend\ndoRoomFiles('room1')\nf({})\n"),
              file + ":2: attempt to index field 'x' (a nil value)");
    // 2000 letters a with no b make the pattern backtrack through a huge number of splits inside
    // one find call, so the limit has to act within a library call and not just between script
    // lines.
    EXPECT_EQ(load("doRoomFiles('room1')\nlocal s = ('a'):rep(2000)\ns:find('a*a*a*b')\n"),
              file + ":3: script ran too long");
    // The literal is split because a hex escape takes in all hex digits that follow: joined up,
    // the d of doRoomFiles would become part of \xBF.
    EXPECT_EQ(load("\xEF\xBB\xBF"
                   "doRoomFiles('room1')\nlevelDesc.values.maxTraySize = 4\n"),
              "<no error>");
}

}  // namespace
