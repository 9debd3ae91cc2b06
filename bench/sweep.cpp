// Sweep speed: cells per second of an 8-cell sweep on the sample quotes with one worker and
// with two (the speed-up is their ratio), beside the same eight walk-forwards run one by one as
// plain `orvenix-batch --walk-forward` commands (the sweep's overhead is the gap to jobs:1).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Two targets, two day sliders and two shapes make the eight cells; the plan in writePlan and the
// loops in directWalkForwards use the same lists, so this count must change with them.
constexpr int cells = 8;
const std::string sampleQuotes = ORVENIX_SOURCE_DIR "/samples/quotes.txt";
const char *const targets[] = {"INTC", "CSCO"};
const char *const days[] = {"7", "21"};
// The empty string is the default shape, matching "default" in the plan; the other adds the flags
// that "2:4,4,0,0" names there.
const char *const shapes[] = {"", " --levels 2 --sizes 4,4,0,0"};
constexpr const char *walkForward = "300:4";

std::filesystem::path scratch()
{
    // Made once per process: mkdtemp replaces the XXXXXX with a unique name and creates the
    // folder, which both the plan and the results use.
    static const std::filesystem::path folder = [] {
        char name[] = "/tmp/orvenix-bench-sweep-XXXXXX";
        return std::filesystem::path(mkdtemp(name));
    }();
    return folder;
}

std::string writePlan()
{
    const std::filesystem::path plan = scratch() / "plan.json";
    std::ofstream(plan) << R"({"file": ")" << sampleQuotes << R"(", "groups": ["INTC, CSCO, AMD, QQQQ"],
        "targets": ["INTC", "CSCO"], "days": [7, 21], "shapes": ["default", "2:4,4,0,0"],
        "schedules": ["20000:10"], "walk_forward": ")"
                        << walkForward << "\"}\n";
    return plan.string();
}

void run(benchmark::State &state, const std::string &command)
{
    // A failing command marks the benchmark skipped, with the command in its message, but the
    // iteration still runs the remaining commands.
    if (std::system(command.c_str()) != 0)
        state.SkipWithError(("failed: " + command).c_str());
}

void sweepCells(benchmark::State &state)
{
    const std::string plan = writePlan();
    const std::filesystem::path results = scratch() / "results";
    for (auto _ : state) {
        // Earlier results are removed outside the timing, so each sweep starts without a results
        // folder.
        state.PauseTiming();
        std::filesystem::remove_all(results);
        state.ResumeTiming();
        run(state, std::string(ORVENIX_BATCH " --sweep '") + plan + "' --results '" + results.string() + "' --jobs " +
                       std::to_string(state.range(0)) + " 2>/dev/null");
    }
    // With two iterations of eight cells taking 8 s in all, the rate is 16 / 8 = 2 cells/s.
    state.counters["cells/s"] = benchmark::Counter(double(cells) * state.iterations(), benchmark::Counter::kIsRate);
}

void directWalkForwards(benchmark::State &state)
{
    for (auto _ : state) {
        for (const char *target : targets) {
            for (const char *slider : days) {
                for (const char *shape : shapes)
                    run(state, std::string(ORVENIX_BATCH " --file '") + sampleQuotes + "' --ticker " + target +
                                   " --days " + slider + shape + " --walk-forward " + walkForward +
                                   " --jobs 1 >/dev/null");
            }
        }
    }
    state.counters["cells/s"] = benchmark::Counter(double(cells) * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

// The work runs in child processes, so wall time is measured rather than this thread's processor
// time; the argument is the worker count.
BENCHMARK(sweepCells)->Name("sweep/jobs")->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(directWalkForwards)->Name("sweep/direct")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

BENCHMARK_MAIN();
