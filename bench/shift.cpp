// The shipped shift played whole with the autoplayer. Goals: the game's own time (the run less
// what the autoplayer spends choosing) at least 10,000 times faster than real time, and the level
// loaded in under 20 ms. Scaling, with the bench levels of bench/data: a shift with ten times the
// patients in the room at once costs at most twelve times the base, and a room of 4,000 objects
// loads at most twelve times slower than one of 400. With --benchmark_repetitions the best run of
// each counts. Times are processor times, so other work on the machine does not count against
// the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "play/Play.h"

namespace {

constexpr const char* kLevel = "room1_shift";
constexpr double kSpeedGoal = 10000;  // simulated ms per real ms of the game's own time
constexpr double kLoadGoalMs = 20;
constexpr double kScalingGoal = 12;  // ten times the work, at most this many times the cost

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

play::PlayOptions benchLevel(const std::string& level) {
    play::PlayOptions o;
    o.level = level;
    o.seed = 1;
    o.dataRoots = {VELLAMORE_BENCH_DIR "/data"};
    return o;
}

// The shift of the research ward with 3 or 30 patients walking in at once, nobody serving: the
// waiting patients look for a table every frame.
void BM_Crowd(benchmark::State& state) {
    play::PlayOptions o = benchLevel("crowd_x" + std::to_string(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        play::Session session(o);
        state.ResumeTiming();
        session.run([](const std::string&) {});
    }
}

// The research ward filled up to 400 or 4,000 objects, loaded.
void BM_RoomLoad(benchmark::State& state) {
    play::PlayOptions o = benchLevel("room_" + std::to_string(state.range(0)));
    for (auto _ : state) {
        play::Session session(o);
        benchmark::DoNotOptimize(&session);
    }
}

BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftAutoplay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crowd)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomLoad)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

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
            if (name.starts_with("BM_Crowd/") || name.starts_with("BM_RoomLoad/")) {
                double ms = r.GetAdjustedCPUTime();
                auto [it, fresh] = best.try_emplace(name, ms);
                if (!fresh) it->second = std::min(it->second, ms);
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
    // The best time of each scaling case and how many times its base it costs (0: not run).
    double ratio(const std::string& big, const std::string& base) const {
        auto b = best.find(big), s = best.find(base);
        return b == best.end() || s == best.end() || s->second <= 0 ? 0 : b->second / s->second;
    }
    double loadMs = -1, speedup = -1, gameSpeedup = -1;
    std::map<std::string, double> best;
};

void printScaling(const char* what, double ratio) {
    if (ratio <= 0) return;
    std::printf("%s: %.1f times the base (goal at most %.0f): %s\n", what, ratio, kScalingGoal,
                ratio <= kScalingGoal ? "ok" : "above goal");
}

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
    printScaling("ten times the patients at once", reporter.ratio("BM_Crowd/10", "BM_Crowd/1"));
    printScaling("a room of 4,000 objects against 400, loaded",
                 reporter.ratio("BM_RoomLoad/4000", "BM_RoomLoad/400"));
    return 0;
}
