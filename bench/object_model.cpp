// Object-model micro benchmark: five reads and writes through the class rules (own field,
// inherited constant, getter, setter, method call), timed next to the same five operations
// written with Lua 5.4 metatables (bench/object_model.lua, run through `lua5.4` and `luajit` when
// present). Each operation runs twice on our side: with keys interned up front, and in the game's
// own idiom (`"own"_key`, see vm::Key), which is what the game code pays.
//
// Usage: bench_object_model [benchmark flags] [--lua-n=N] [--lua-runs=R]
// Each side keeps its best run: five repetitions of ours by default, three Lua runs of N=5e6.
// Exits 0 whatever the figures: it is a report, not a test.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassSystem.h"
#include "vm/State.h"
#include "vm/Table.h"
#include "vm/Value.h"

#ifndef VELLAMORE_BENCH_DIR
// The fallback is a relative path, so without a definition from the build the Lua script is found
// only when the program starts in the directory that holds bench/.
#define VELLAMORE_BENCH_DIR "bench"
#endif

namespace {

using vm::Args;
using vm::State;
using vm::String;
using vm::Table;
using vm::Value;
using vm::Values;

// ---- the object model under test: A <- B <- C, one instance of C ----

struct World {
    // Every table, string and function below is made through this state, so the raw pointers and
    // interned keys are good only while this World exists.
    State S;
    Table* A = nullptr;
    Table* B = nullptr;
    Table* C = nullptr;
    Table* o = nullptr;
    // Keys interned once, as game code caches them.
    String* ownKey = nullptr;
    String* kKey = nullptr;
    String* pxKey = nullptr;
    String* xKey = nullptr;
    String* workKey = nullptr;

    // Builds the chain from the root down, because each derive call names its parent. K, px and
    // work are all put on A, two levels above C, so reading them through `o` exercises inheritance
    // as well as the operation itself.
    World() {
        engine::openClassSystem(S);
        // setupClass is given the name and not the table, so the table goes into the registry
        // under "A" first.
        engine::classRegistry(S)->rawset("A", Value(S.newTable()));
        A = engine::setupClass(S, S.str("A"), Value());
        B = engine::deriveScriptClass(S, "B", "A");
        C = engine::deriveScriptClass(S, "C", "B");

        ownKey = S.intern("own");
        kKey = S.intern("K");
        pxKey = S.intern("px");
        xKey = S.intern("_x");
        workKey = S.intern("work");

        // A local copy lets both lambdas capture the interned key itself rather than `this`, and
        // spares them interning "_x" on each call.
        String* x = xKey;
        // Reads the backing field raw from the receiver. Until something has written px there is
        // no _x, and the getter gives 0, so a getter benchmark run before any setter still sees a
        // number.
        Value getter = S.fn("A.px.get", [x](State&, Args a) {
            Table* t = vm::arg(a, 0).table();
            Value v = t ? t->rawget(x) : Value();
            return Values(v.truthy() ? v : Value(0));
        });
        // Stores under _x and never under px. A raw px on the instance would be an own field, and
        // BM_SetterWrite checks that none appears.
        Value setter = S.fn("A.px.set", [x](State&, Args a) {
            if (Table* t = vm::arg(a, 0).table()) t->rawset(Value(x), vm::arg(a, 1));
            return Values();
        });
        // A static: the key comes first, no self.
        A->callStatic("setAccessors", Value(pxKey), getter, setter);
        // Argument 0 is self, so the operand is argument 1: work(3) called on `o` gives 4.
        engine::defineMethod(
            A, "work", [](State&, Args a) { return Values(Value(vm::arg(a, 1).number() + 1)); });
        A->rawset("K", Value(7));

        // The instance gets only its metatable and one raw field. K must stay off it, or the
        // inherited read would turn into an own field read.
        o = S.newTable();
        o->setMeta(C);
        o->rawset("own", Value(1));
    }
};

// Built on the first call and shared by all the benchmarks, so _x keeps the last value written
// from one benchmark to the next.
World& world() {
    static World w;
    return w;
}

// ---- the five operations ----

void BM_OwnFieldRead(benchmark::State& st) {
    World& w = world();
    Table* o = w.o;
    String* key = w.ownKey;
    // Checked before the loop: after SkipWithError the loop body does not run and the run is
    // marked as failed, so a wrong lookup never yields a figure.
    if (o->get(key).number() != 1) st.SkipWithError("own field does not read 1");
    double sum = 0;
    for (auto _ : st)
        sum += o->get(key).number();
    // Using the sum here keeps the optimizer from dropping the reads as dead code, without adding
    // a barrier to each iteration.
    benchmark::DoNotOptimize(sum);
}

void BM_InheritedConstRead(benchmark::State& st) {
    World& w = world();
    Table* o = w.o;
    String* key = w.kKey;
    if (o->get(key).number() != 7) st.SkipWithError("inherited constant does not read 7");
    double sum = 0;
    for (auto _ : st)
        sum += o->get(key).number();
    benchmark::DoNotOptimize(sum);
}

void BM_GetterRead(benchmark::State& st) {
    World& w = world();
    Table* o = w.o;
    String* key = w.pxKey;
    // Only the type is checked, since the value depends on what ran before: 0 at first, later the
    // last number a setter benchmark stored.
    if (!o->get(key).isNumber()) st.SkipWithError("getter does not give a number");
    double sum = 0;
    for (auto _ : st)
        sum += o->get(key).number();
    benchmark::DoNotOptimize(sum);
}

// Writes 1, 2, 3 and so on, then checks the last one outside the timed loop. After 1000 iterations
// px must read 1000 through the getter while a raw read of px on `o` is still nil, which shows
// that the write went through the setter.
void BM_SetterWrite(benchmark::State& st) {
    World& w = world();
    Table* o = w.o;
    String* key = w.pxKey;
    double i = 0;
    for (auto _ : st)
        o->set(key, Value(++i));
    if (i > 0 && (o->get(key).number() != i || !o->rawget(key).isNil()))
        st.SkipWithError("setter did not store through _x");
    benchmark::DoNotOptimize(i);
}

// The same five in the game's idiom.
void BM_OwnFieldReadKeyed(benchmark::State& st) {
    Table* o = world().o;
    double sum = 0;
    // The key is named inside the loop on purpose, so whatever the literal costs per use is part
    // of the figure.
    for (auto _ : st)
        sum += o->get("own"_key).number();
    benchmark::DoNotOptimize(sum);
}

void BM_InheritedConstReadKeyed(benchmark::State& st) {
    Table* o = world().o;
    double sum = 0;
    for (auto _ : st)
        sum += o->get("K"_key).number();
    benchmark::DoNotOptimize(sum);
}

void BM_GetterReadKeyed(benchmark::State& st) {
    Table* o = world().o;
    double sum = 0;
    for (auto _ : st)
        sum += o->get("px"_key).number();
    benchmark::DoNotOptimize(sum);
}

void BM_SetterWriteKeyed(benchmark::State& st) {
    Table* o = world().o;
    double i = 0;
    for (auto _ : st)
        o->set("px"_key, Value(++i));
    benchmark::DoNotOptimize(i);
}

// `call` is handed only the operand, while callMethod in BM_MethodCall needs self written out as
// the first argument. Each result is the next operand, so no call can be skipped or reordered:
// after five iterations s is 5.
void BM_MethodCallKeyed(benchmark::State& st) {
    Table* o = world().o;
    double s = 0;
    for (auto _ : st)
        s = o->call("work"_key, s).first().number();
    benchmark::DoNotOptimize(s);
}

void BM_MethodCall(benchmark::State& st) {
    World& w = world();
    Table* o = w.o;
    String* key = w.workKey;
    {
        // A call outside the timing with a known answer. Self fills slot 0, because work reads its
        // operand from slot 1.
        Value probe[] = {Value(o), Value(3)};
        if (o->callMethod(key, Args(probe, 2)).first().number() != 4)
            st.SkipWithError("work(3) does not give 4");
    }
    double s = 0;
    for (auto _ : st) {
        // The argument array is rebuilt in each iteration because s changes, so building it counts
        // in the cost of the call.
        Value args[] = {Value(o), Value(s)};
        s = o->callMethod(key, Args(args, 2)).first().number();
    }
    benchmark::DoNotOptimize(s);
}

// Ties our two benchmarks of an operation to the Lua line that measures the same thing. The keyed
// one is registered as `bench` plus "_game_idiom", and the second results table rebuilds that name
// to find it.
struct Op {
    const char* bench;  // benchmark name
    // Has to equal the label parsed from the Lua output, character for character once its padding
    // is trimmed. A label that differs counts as having no reference.
    const char* label;  // label printed by the Lua reference
    void (*fn)(benchmark::State&);
    void (*keyed)(benchmark::State&);  // the same in the game's idiom
    double goal;                       // wanted lua/ours ratio, pre-interned
    // 0 means that no goal is set against lua, as for setter_write, which in the game's idiom is
    // judged against luajit alone.
    double keyedGoal;                  // wanted lua/ours ratio in the game's idiom
    double jitGoal;                    // wanted luajit/ours ratio in the game's idiom (0: none)
};

// The order here is the order of registration and of the rows in both results tables.
const Op kOps[] = {
    {"own_field_read", "own field read", BM_OwnFieldRead, BM_OwnFieldReadKeyed, 3, 3, 0},
    {"inherited_const_read", "inherited const read", BM_InheritedConstRead,
     BM_InheritedConstReadKeyed, 10, 10, 0},
    {"getter_read", "getter read", BM_GetterRead, BM_GetterReadKeyed, 10, 10, 0},
    {"setter_write", "setter write", BM_SetterWrite, BM_SetterWriteKeyed, 10, 0, 3},
    {"method_call", "method call", BM_MethodCall, BM_MethodCallKeyed, 5, 5, 3},
};

// ---- results ----

// Prints as the console reporter does and keeps, per benchmark, the best CPU ns per operation
// over its repetitions (the least disturbed run, as for the Lua side).
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    // The library calls this with batches of finished runs. The base class prints them first, then
    // the best times are gathered for the tables main prints at the end.
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& r : reports) {
            // Failed runs have no usable time, and the mean, median and deviation rows are not
            // runs. Taking them in would corrupt the minimum.
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            std::string name = r.run_name.function_name;
            // The adjusted time is already per iteration, in the unit of the run, so only the unit
            // is converted: 0.002 microseconds become 2 ns.
            double ns = r.GetAdjustedCPUTime() * toNs(r.time_unit);
            // emplace leaves an existing entry alone and says so through `fresh`, so repetitions
            // of 5.1, 4.8 and 5.0 ns keep 4.8.
            auto [it, fresh] = best_.emplace(name, ns);
            if (!fresh && ns < it->second) it->second = ns;
        }
    }
    bool has(const std::string& name) const { return best_.count(name) != 0; }
    // Throws for a name without a successful run, such as one left out by a filter flag, so
    // callers ask has() first.
    double nsPerOp(const std::string& name) const { return best_.at(name); }

  private:
    static double toNs(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1;
        }
    }
    std::map<std::string, double> best_;
};

// ---- the Lua reference ----

std::string findInPath(const char* exe) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // `<=` lets an empty last entry be looked at: for "/bin:" the second pass starts at 5, the
    // length of the text, and yields the empty directory that PATH reads as the current one.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string dir = all.substr(start, end - start);
        if (dir.empty()) dir = ".";
        std::string full = dir + "/" + exe;
        if (::access(full.c_str(), X_OK) == 0) return full;
        start = end + 1;
    }
    return {};
}

// One run of the reference: label -> ns/op, parsed from lines "label   12.34 ns/op  (result)".
std::map<std::string, double> runLuaOnce(const std::string& cmd) {
    std::map<std::string, double> out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) {
        std::printf("  %s", buf);
        std::string line(buf);
        size_t unit = line.find(" ns/op");
        if (unit == std::string::npos || unit == 0) continue;
        // Works back from the unit to the space before the number. In "getter read   12.34 ns/op"
        // the text after that space is 12.34 and the text before it is the padded label. The test
        // above keeps `unit - 1` from wrapping below zero.
        size_t numStart = line.find_last_of(' ', unit - 1);
        if (numStart == std::string::npos) continue;
        char* endp = nullptr;
        double ns = std::strtod(line.c_str() + numStart + 1, &endp);
        // strtod leaves the end pointer at the start when it converts nothing, so a line that
        // mentions ns/op without a figure is passed over.
        if (endp == line.c_str() + numStart + 1) continue;
        std::string label = line.substr(0, numStart);
        while (!label.empty() && label.back() == ' ')
            label.pop_back();
        if (!label.empty()) out[label] = ns;
    }
    // A failing exit is only reported: the figures parsed before it are still returned.
    int rc = ::pclose(p);
    if (rc != 0) std::printf("  the reference exited with status %d\n", rc);
    std::fflush(stdout);
    return out;
}

// The best figure per label over `runs` runs.
std::map<std::string, double> runLua(const std::string& lua, long n, int runs) {
    std::string script = std::string(VELLAMORE_BENCH_DIR) + "/object_model.lua";
    // Sending stderr into the pipe makes Lua's own error messages show up in the echoed output.
    // They carry no ns/op figure, so the parser ignores them.
    std::string cmd = "'" + lua + "' '" + script + "' " + std::to_string(n) + " 2>&1";
    std::map<std::string, double> best;
    for (int r = 1; r <= runs; ++r) {
        std::printf("reference, run %d of %d: %s\n", r, runs, cmd.c_str());
        std::fflush(stdout);
        for (const auto& [label, ns] : runLuaOnce(cmd)) {
            auto [it, fresh] = best.emplace(label, ns);
            if (!fresh && ns < it->second) it->second = ns;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    // Our side defaults to five repetitions (the best one is kept); --benchmark_repetitions=N
    // overrides it.
    std::vector<char*> args(argv, argv + argc);
    bool hasReps = false;
    for (int i = 1; i < argc; ++i)
        hasReps = hasReps || std::string_view(argv[i]).starts_with("--benchmark_repetitions");
    // A writable static array, because the argument vector holds char* and the text must outlive
    // it.
    static char defaultReps[] = "--benchmark_repetitions=5";
    // Goes right after the program name, ahead of the user's flags.
    if (!hasReps) args.insert(args.begin() + 1, defaultReps);
    int nargs = static_cast<int>(args.size());
    // Added after counting, so that the vector ends with a null pointer as argv does without nargs
    // including it.
    args.push_back(nullptr);
    // Takes out the flags the library knows and lowers nargs, which leaves the loop below only the
    // --lua flags and unknown words.
    benchmark::Initialize(&nargs, args.data());

    long luaN = 5000000;
    int luaRuns = 3;
    for (int i = 1; i < nargs; ++i) {
        std::string_view a = args[i];
        if (a.starts_with("--lua-n=")) {
            // 8 and, below, 11 are the lengths of the two flag prefixes, so strtol starts at the
            // digits.
            luaN = std::strtol(args[i] + 8, nullptr, 10);
        } else if (a.starts_with("--lua-runs=")) {
            luaRuns = static_cast<int>(std::strtol(args[i] + 11, nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", args[i]);
        }
    }
    // strtol gives 0 for text without a number, so a malformed count ends up here too, as the
    // default N or a single run.
    if (luaN <= 0) luaN = 5000000;
    if (luaRuns <= 0) luaRuns = 1;

    // An empty map means no reference, whether the interpreter is missing or printed no figures.
    // Both tables cope with that.
    std::map<std::string, double> lua;
    std::string luaExe = findInPath("lua5.4");
    if (luaExe.empty()) {
        std::printf("lua5.4 is not installed (not found in PATH): the Lua comparison is skipped\n");
    } else {
        lua = runLua(luaExe, luaN, luaRuns);
        if (lua.empty())
            std::printf("no ns/op figures from lua5.4: the Lua comparison is skipped\n");
    }
    std::map<std::string, double> jit;
    std::string jitExe = findInPath("luajit");
    if (jitExe.empty()) {
        std::printf("luajit is not installed: the LuaJIT comparison is skipped\n");
    } else {
        jit = runLua(jitExe, luaN, luaRuns);
    }
    std::fflush(stdout);

    world();  // build the classes outside the timed runs
    for (const Op& op : kOps) {
        benchmark::RegisterBenchmark(op.bench, op.fn)->Unit(benchmark::kNanosecond);
        std::string keyed = std::string(op.bench) + "_game_idiom";
        benchmark::RegisterBenchmark(keyed.c_str(), op.keyed)->Unit(benchmark::kNanosecond);
    }

    CollectingReporter reporter(::isatty(STDOUT_FILENO)
                                    ? benchmark::ConsoleReporter::OO_ColorTabular
                                    : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);

    if (lua.empty()) {
        std::printf("\nBest CPU ns/op over the repetitions (no Lua reference).\n");
    } else {
        std::printf(
            "\nBest CPU ns/op of each side (ours over its repetitions, Lua over %d run%s "
            "of N=%ld).\n",
            luaRuns, luaRuns == 1 ? "" : "s", luaN);
    }
    std::printf("%-22s %12s %12s %10s %8s  %s\n", "operation", "ours ns/op", "lua ns/op",
                "lua/ours", "goal", "verdict");
    for (const Op& op : kOps) {
        if (!reporter.has(op.bench)) continue;
        double ours = reporter.nsPerOp(op.bench);
        auto it = lua.find(op.label);
        if (it == lua.end()) {
            std::printf("%-22s %12.2f %12s %10s %7.0fx  %s\n", op.label, ours, "-", "-", op.goal,
                        "no reference");
            continue;
        }
        // Above 1 we are faster: 60 ns for Lua against 5 ns for ours is 12x, which passes a goal
        // of 10.
        double ratio = ours > 0 ? it->second / ours : 0;
        std::printf("%-22s %12.2f %12.2f %9.1fx %7.0fx  %s\n", op.label, ours, it->second, ratio,
                    op.goal, ratio >= op.goal ? "ok" : "below goal");
    }

    // The game's idiom against both references.
    std::printf("\nIn the game's idiom (keys named as the game code names them):\n");
    std::printf("%-22s %12s %10s %8s %10s %8s  %s\n", "operation", "ours ns/op", "lua/ours", "goal",
                "jit/ours", "goal", "verdict");
    for (const Op& op : kOps) {
        std::string name = std::string(op.bench) + "_game_idiom";
        if (!reporter.has(name)) continue;
        double ours = reporter.nsPerOp(name);
        // -1 marks a missing figure. A real ratio is never negative, so the verdict can tell the
        // two apart.
        auto ratioTo = [&](const std::map<std::string, double>& ref) {
            auto it = ref.find(op.label);
            return it == ref.end() || ours <= 0 ? -1.0 : it->second / ours;
        };
        double l = ratioTo(lua), j = ratioTo(jit);
        // A goal of 0 or a missing reference cannot fail a row, so only comparisons that were
        // really made count.
        bool ok = (op.keyedGoal == 0 || l < 0 || l >= op.keyedGoal) &&
                  (op.jitGoal == 0 || j < 0 || j >= op.jitGoal);
        std::printf("%-22s %12.2f %9.1fx %7.0fx %9.1fx %7.0fx  %s\n", op.label, ours, l,
                    op.keyedGoal, j, op.jitGoal, ok ? "ok" : "below goal");
    }
    std::fflush(stdout);
    return 0;
}
