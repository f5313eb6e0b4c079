// Fixture levels in the harness: a game reading the test fixtures' data, a level loaded from a
// script of tests/fixtures/data, and the script helpers its tests use. A suite derives its
// fixture from FixtureLevel (a fresh game per load, with a `note` global) or WardLevel (one game,
// a ward of patients) and adds its own probes and globals.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Modules.h"
#include "platform/Game.h"
#include "support/Script.h"
#include "vm/Build.h"

namespace testsupport {

// Data roots: the test fixtures first, then `more`.
inline void useFixtureData(vm::State& S, std::vector<std::string> more = {}) {
    more.insert(more.begin(), std::string(VELLAMORE_FIXTURES) + "/data");
    engine::setDataRoots(S, more);
}

// The script helpers over the fixture's game. `run` throws on text that does not compile and
// lets the script's errors through, so that errorOf sees them.
struct GameTest : ::testing::Test {
    vm::Value run(const std::string& src) { return runScript(harness().state(), src); }
    vm::Value eval(const std::string& expr) { return run("return " + expr); }
    std::string text(const std::string& expr) { return harness().state().toString(eval(expr)); }
    double num(const std::string& expr) { return eval(expr).numberOr(-999); }
    std::vector<std::string> of(const char* kind) { return harness().recordsOf(kind); }
    // Plays the level until its shift has ended, the last hooks of the day included, for at
    // most `limit` ms.
    void playToTheEnd(int64_t limit = 60000) {
        for (int64_t t = 0; t < limit && (of("shift").empty() || of("shift").back() != "end");
             t += 16)
            harness().advance(16);
        ASSERT_FALSE(of("shift").empty());
        ASSERT_EQ(of("shift").back(), "end");
    }

  protected:
    virtual platform::Game& harness() = 0;
};

// A fixture level with the game layer, as every level load has it. `note(...)` joins the text
// of its arguments with blanks and hands the line to `noted`, which keeps it in `log`.
struct FixtureLevel : GameTest {
    std::vector<std::string> log;  // before the game, so that it outlives it
    std::unique_ptr<platform::Game> owned;
    vm::Table* level = nullptr;
    std::string cutscenes;  // the cutscene module the next load runs, "" for none

    platform::Game& game() { return *owned; }
    vm::State& st() { return owned->state(); }

    // A fresh game (the one before goes, so a table of cases can start each case on its own).
    void newGame(const platform::EngineOptions& opts = {}) {
        owned = std::make_unique<platform::Game>(opts);
        level = nullptr;
        log.clear();
        useFixtureData(st());
        addNote();
    }
    void addNote() {
        st().setGlobal("note", st().fn("note", [this](vm::State& S, vm::Args a) {
            std::string line;
            for (size_t i = 0; i < a.size(); ++i)
                line += (i ? " " : "") + S.toString(a[i]);
            noted(std::move(line));
            return vm::Values();
        }));
    }
    virtual void noted(std::string line) { log.push_back(std::move(line)); }

    // Loads the level script; each of `names` becomes a global holding the level's object of
    // that name. The load's notes and records are cleared. A level loaded before is left first,
    // and its fresh state gets `note` again.
    vm::Table* loadLevel(const std::string& script, std::initializer_list<const char*> names = {}) {
        if (game().level()) {
            game().leaveLevel();
            addNote();
        }
        platform::LevelSetup setup;
        setup.script = script;
        setup.cutscenes = cutscenes;
        level = game().loadLevel(setup);
        for (const char* name : names)
            st().setGlobal(name, level->call("getObject", name).first());
        log.clear();
        game().engine().records.clear();
        return level;
    }

  protected:
    platform::Game& harness() override { return *owned; }
};

// A ward level: one game with its seed and the game layer, and the patient types the groups
// use.
struct WardLevel : GameTest {
    platform::Game game;
    vm::State& S = game.state();

    explicit WardLevel(uint64_t seed) : game(platform::EngineOptions{.seed = seed}) {}

    // A ward loaded again (a suite's SetUp run anew) starts from a fresh state.
    vm::Table* loadWard(const std::string& script, double walkSpeed = 1000,
                        std::vector<std::string> moreRoots = {}) {
        game.leaveLevel();
        useFixtureData(S, std::move(moreRoots));
        S.setGlobal(
            "characterTypes",
            vm::Value(vm::tableOf(S, {{"default", vm::tableOf(S, {{"complexityClass", 1}})},
                                      {"patient_1", vm::tableOf(S, {{"walkSpeed", walkSpeed}})}})));
        platform::LevelSetup setup;
        setup.script = script;
        return game.loadLevel(setup);
    }
    // The ward suites' name for text().
    std::string str(const std::string& expr) { return text(expr); }

  protected:
    platform::Game& harness() override { return game; }
};

}  // namespace testsupport
