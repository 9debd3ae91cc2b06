// Walk-forward evaluation speed: test days per second on a 4-ticker, 2000-day file with the
// default shape and 10 passes (the default schedule), on one worker thread and on two, and
// the speed-up of two over one; beside them one thread with a new store and network for every
// test day (as before workers kept theirs), the one-thread speed on each core alone, and the
// machine's load average over the last minute.
#include "batchoptions.h"
#include "walkforwardrun.h"

#include "core/loadobserver.h"
#include "core/quoteloader.h"
#include "net/walkforward.h"

#include "tools/quotegenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sched.h>

namespace {

constexpr int tickers = 4;
constexpr int days = 2000;

struct Loaded {
    QuoteHistory history;
    LoadOutcome outcome;
};

const Loaded &loaded()
{
    static const Loaded data = [] {
        Loaded loading;
        LoadRequest request;
        request.quoteFile = "generated";
        request.tickerList = quotegenerator::groupOf(tickers);
        request.tickerPosition = "2";
        request.datePosition = "1";
        request.closePosition = "6";
        request.volumePosition = "7";
        NullLoadObserver observer;
        loading.outcome = QuoteLoader::loadText(quotegenerator::makeQuotes(tickers, days), request, observer,
                                                &loading.history);
        return loading;
    }();
    return data;
}

struct Spent {
    double seconds = 0;    // wall clock
    double cpuSeconds = 0; // all threads of the process
};

// Every test day on a store and network of its own, made for the day.
MakeTestDayRun newEachDay(const BatchOptions &options, const std::string &ticker)
{
    return [&options, ticker] {
        return [&options, ticker](LoadOutcome &asOfDay) {
            RunData data;
            return runTestDay(options, ticker, data, asOfDay);
        };
    };
}

// The time for the test days 100, 200, ..., 1900 (horizon 15) on `jobs` threads.
Spent walk(const BatchOptions &options, int jobs, bool keptData, int &testDays)
{
    WalkForwardPlan plan;
    plan.firstDay = 100;
    plan.step = 100;
    plan.jobs = jobs;
    plan.ticker = 1;
    plan.horizon = 15;
    const std::string ticker = quotegenerator::tickerName(0);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const std::vector<TestDay> result = walkForward(loaded().history, loaded().outcome.data, plan,
                                                    keptData ? testDayRuns(options, ticker)
                                                             : newEachDay(options, ticker))
                                            .days;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    testDays = static_cast<int>(result.size());
    benchmark::DoNotOptimize(result.data());
    return {spent.count(), static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

// The one-thread walk on each core the process may run on in turn, pinned to it: on a virtual
// machine the cores may run at different speeds, and two jobs then gain at most what the slower
// core adds to the faster.
std::vector<double> daysPerSecondOnEachCore(const BatchOptions &options)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return {};
    std::vector<double> rates;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            continue;
        int testDays = 0;
        const Spent spent = walk(options, 1, true, testDays);
        rates.push_back(testDays / spent.seconds);
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
    return rates;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Besides the wall-clock figures, the processor time a test day takes over all threads shows
// what the threads cost even when the machine's other work leaves no second core free. The
// speed-up is the median of the iterations' own, each of one and two jobs run back to back, so
// that a change in the machine's speed between iterations does not enter it.
void testDaysPerSecond(benchmark::State &state)
{
    if (!loaded().outcome.yieldedData() || loaded().outcome.data.dayCount != days) {
        state.SkipWithError("the load did not yield the generated data");
        return;
    }
    const BatchOptions options; // default shape, 20000:10, --days 21
    Spent one;
    Spent two;
    Spent newData;
    std::vector<double> speedups;
    int testDays = 0;
    const auto add = [](Spent &total, const Spent &run) {
        total.seconds += run.seconds;
        total.cpuSeconds += run.cpuSeconds;
        return run.seconds;
    };
    // Untimed walks first: the process's first walk of each kind maps the memory the later ones
    // reuse, as a walk-forward's later test days reuse their first day's.
    walk(options, 1, false, testDays);
    walk(options, 2, true, testDays);
    for (auto _ : state) {
        add(newData, walk(options, 1, false, testDays));
        const double oneJob = add(one, walk(options, 1, true, testDays));
        const double twoJobs = add(two, walk(options, 2, true, testDays));
        speedups.push_back(oneJob / twoJobs);
    }
    const double runs = static_cast<double>(state.iterations()) * testDays;
    double load = 0;
    state.counters["load_average"] = getloadavg(&load, 1) == 1 ? load : -1;
    state.counters["days_per_s_jobs1_new_data"] = runs / newData.seconds;
    state.counters["kept_over_new"] = newData.seconds / one.seconds;
    state.counters["days_per_s_jobs1"] = runs / one.seconds;
    state.counters["days_per_s_jobs2"] = runs / two.seconds;
    state.counters["speedup"] = median(speedups);
    state.counters["speedup_min"] = *std::min_element(speedups.begin(), speedups.end());
    state.counters["speedup_max"] = *std::max_element(speedups.begin(), speedups.end());
    state.counters["cpu_ms_per_day_jobs1"] = 1000 * one.cpuSeconds / runs;
    state.counters["cpu_ms_per_day_jobs2"] = 1000 * two.cpuSeconds / runs;
    std::vector<double> cores = daysPerSecondOnEachCore(options);
    std::sort(cores.rbegin(), cores.rend()); // fastest first
    if (cores.size() >= 2) {
        state.counters["days_per_s_jobs1_fastest_core"] = cores.front();
        state.counters["days_per_s_jobs1_slowest_core"] = cores.back();
        // What two jobs could gain over one on the fastest core, were they on the two fastest.
        state.counters["speedup_ceiling"] = (cores[0] + cores[1]) / cores[0];
    }
}

} // namespace

BENCHMARK(testDaysPerSecond)->Iterations(9)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
