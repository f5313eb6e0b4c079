// The runner scene in the harness: the meta-game fixture on the design's screen, a saved-data
// folder of its own for the high-score file, and the scene "secret" on screen, not yet ticked.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Files.h"
#include "script/scenes/SceneFixture.h"

namespace testsupport {

struct RunnerScene : SceneFixture {
    std::filesystem::path dir;

    void SetUp() override { open(); }
    void TearDown() override { close(); }

    void open() {
        start();
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("vellamore-runner-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::setSavedDataDir(st(), dir.string());
        run("WM.gotoScene('secret')");
    }
    void close() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A table of cases starts each case on a fresh scene.
    void reopen() {
        close();
        open();
    }

    // The title, once the logo is back and a press starts a run.
    void toTitle() { game().advance(600, 10); }
    // A press and its release on an empty spot of the screen.
    void tap() {
        game().press(1000, 700);
        game().release(1000, 700);
    }
    // Clicks the centre of the node the expression gives.
    void clickNode(const std::string& expr) {
        game().click(num(expr + ".screenCenter.x"), num(expr + ".screenCenter.y"));
    }
    // Takes a sprite of that kind from the pool and sets it down where the expression's x and
    // y (in the level's space) say, in the course.
    void place(int type, const std::string& x, const std::string& y) {
        run("local s = scene:getAvailableSpriteFromPool(" + std::to_string(type) + ")\ns.x = " + x +
            "\ns.y = " + y + "\ntable.insert(scene.floors, s)\nplaced = s");
    }

    std::string file() { return (dir / "secretscoresr24.dat").string(); }
    void write(const std::string& text, const std::string& name = "secretscoresr24.dat") {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace testsupport
