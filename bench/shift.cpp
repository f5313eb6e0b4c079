// The shipped shift played whole with the autoplayer. Goals: the game's own time (the run less
// what the autoplayer spends choosing) at least 10,000 times faster than real time, and the level
// loaded in under 20 ms. With --benchmark_repetitions the best run of each counts. Times are
// processor times, so other work on the machine does not count against the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "play/Play.h"

namespace {

constexpr const char* kLevel = "room1_shift";
constexpr double kSpeedGoal = 10000;  // simulated ms per real ms of the game's own time
constexpr double kLoadGoalMs = 20;

play::PlayOptions options() {
    play::PlayOptions o;
    o.level = kLevel;
    o.seed = 1;
    o.autoplay = true;
    return o;
}

void BM_LevelLoad(benchmark::State& state) {
    for (auto _ : state) {
        play::Session session(options());
        benchmark::DoNotOptimize(&session);
    }
}

// Counters per run: the speed-up with everything counted and with the game's own time only.
void BM_ShiftAutoplay(benchmark::State& state) {
    double simulated = 0, totalMs = 0, playerMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        play::Session session(options());
        state.ResumeTiming();
        std::clock_t start = std::clock();
        session.run([](const std::string&) {});
        totalMs += 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
        play::Summary s = session.summary();
        simulated += static_cast<double>(s.simulatedMs);
        playerMs += s.playerMs;
    }
    state.counters["speedup"] = simulated / totalMs;
    state.counters["game_speedup"] = simulated / std::max(totalMs - playerMs, 1e-9);
    state.counters["player_share"] = totalMs > 0 ? playerMs / totalMs : 0;
}

BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftAutoplay)->Unit(benchmark::kMillisecond);

class Verdicts : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Aggregates (mean, median, deviation) are not runs: the best single run counts.
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string name = r.benchmark_name();
            if (name.starts_with("BM_LevelLoad")) {
                double ms = r.GetAdjustedCPUTime();
                loadMs = loadMs < 0 ? ms : std::min(loadMs, ms);
            }
            if (name.starts_with("BM_ShiftAutoplay")) {
                speedup = std::max(speedup, counter(r, "speedup"));
                gameSpeedup = std::max(gameSpeedup, counter(r, "game_speedup"));
            }
        }
    }
    static double counter(const Run& r, const char* name) {
        auto it = r.counters.find(name);
        return it == r.counters.end() ? -1 : it->second.value;
    }
    double loadMs = -1, speedup = -1, gameSpeedup = -1;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Verdicts reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.gameSpeedup >= 0) {
        std::printf(
            "\nshift with --autoplay, the game's own time: %.0f simulated ms per real ms "
            "(goal %.0f): %s\n",
            reporter.gameSpeedup, kSpeedGoal,
            reporter.gameSpeedup >= kSpeedGoal ? "ok" : "below goal");
        std::printf(
            "shift with --autoplay, the autoplayer counted too: %.0f simulated ms per real "
            "ms\n",
            reporter.speedup);
    }
    if (reporter.loadMs >= 0)
        std::printf("level load: %.2f ms (goal under %.0f ms): %s\n", reporter.loadMs, kLoadGoalMs,
                    reporter.loadMs < kLoadGoalMs ? "ok" : "above goal");
    return 0;
}
