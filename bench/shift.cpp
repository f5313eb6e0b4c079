// The shipped shift played whole with the autoplayer: how much faster than real time the
// simulated clock runs (goal: 1,000 times), and how long the level takes to load (goal: 50 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "play/Play.h"

namespace {

constexpr const char* kLevel = "room1_shift";
constexpr double kSpeedGoal = 1000;  // simulated ms per real ms
constexpr double kLoadGoalMs = 50;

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

void BM_ShiftAutoplay(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        play::Session session(options());
        state.ResumeTiming();
        session.run([](const std::string&) {});
        simulated += static_cast<double>(session.summary().simulatedMs);
    }
    // Simulated seconds per real second: the same ratio as simulated ms per real ms.
    state.counters["speedup"] = benchmark::Counter(simulated / 1000, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftAutoplay)->Unit(benchmark::kMillisecond)->UseRealTime();

class Verdicts : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            if (name.starts_with("BM_LevelLoad")) loadMs = r.GetAdjustedRealTime();
            if (name.starts_with("BM_ShiftAutoplay")) {
                auto it = r.counters.find("speedup");
                if (it != r.counters.end()) speedup = it->second.value;
            }
        }
    }
    double loadMs = -1, speedup = -1;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Verdicts reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.speedup >= 0)
        std::printf("\nshift with --autoplay: %.0f simulated ms per real ms (goal %.0f): %s\n",
                    reporter.speedup, kSpeedGoal, reporter.speedup >= kSpeedGoal ? "ok" : "below goal");
    if (reporter.loadMs >= 0)
        std::printf("level load: %.2f ms (goal under %.0f ms): %s\n", reporter.loadMs, kLoadGoalMs,
                    reporter.loadMs < kLoadGoalMs ? "ok" : "above goal");
    return 0;
}
