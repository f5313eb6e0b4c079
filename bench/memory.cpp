// Memory over long play, in one game state: the shipped shift loaded and played again and again,
// and one shift played for a long simulated time. Prints the peak resident memory (getrusage's
// ru_maxrss) with what the state holds, so growth shows where it goes.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Game.h"
#include "platform/level/Level.h"
#include "play/Play.h"

namespace {

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void report(const char* what, int n, platform::Game& game) {
    vm::State& S = game.state();
    std::printf(
        "%-8s %5d  peak %6.1f MB  tables %8zu  functions %7zu  strings %7zu  records %8zu\n", what,
        n, peakKb() / 1024.0, S.tableCount(), S.functionCount(), S.stringCount(),
        game.records().size());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int loads = argc > 1 ? std::atoi(argv[1]) : 200;
    double minutes = argc > 2 ? std::atof(argv[2]) : 1000;
    {
        platform::Game game(platform::EngineOptions{.seed = 1});
        for (int i = 1; i <= loads; ++i) {
            vm::Table* level = game.loadLevel(play::levelSetup("room1_shift"));
            // Played as the play command plays it: the records shown are dropped.
            while (platform::shiftPhase(level) != platform::ShiftPhase::Closed) {
                game.advance(1000, 16);
                game.dropRecords();
            }
            if (i % 20 == 0 || i == 1) report("loads", i, game);
        }
    }
    {
        platform::Game game(platform::EngineOptions{.seed = 1});
        vm::Table* level = game.loadLevel(play::levelSetup("room1_shift"));
        level->get("values").table()->set("shiftDuration", vm::Value(minutes * 60000));
        for (int m = 1; m <= minutes; ++m) {
            game.advance(60000, 16);
            game.dropRecords();
            if (m % 100 == 0 || m == 1) report("minutes", m, game);
        }
    }
    return 0;
}
