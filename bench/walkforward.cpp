// Walk-forward evaluation speed: test days per second on a 4-ticker, 2000-day file with the
// default shape and 10 passes (the default schedule), on one worker thread and on two, and
// the speed-up of two over one; beside them one thread with a new store and network for every
// test day (as before workers kept theirs), and the machine's load average over the last minute.
#include "batchoptions.h"
#include "walkforwardrun.h"

#include "net/walkforward.h"
#include "core/loadobserver.h"
#include "core/quoteloader.h"

#include "tools/quotegenerator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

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
                                                             : newEachDay(options, ticker));
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    testDays = static_cast<int>(result.size());
    benchmark::DoNotOptimize(result.data());
    return {spent.count(), static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

// Besides the wall-clock figures, the processor time a test day takes over all threads shows
// what the threads cost even when the machine's other work leaves no second core free.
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
    int testDays = 0;
    const auto add = [](Spent &total, const Spent &run) {
        total.seconds += run.seconds;
        total.cpuSeconds += run.cpuSeconds;
    };
    for (auto _ : state) {
        add(newData, walk(options, 1, false, testDays));
        add(one, walk(options, 1, true, testDays));
        add(two, walk(options, 2, true, testDays));
    }
    const double runs = static_cast<double>(state.iterations()) * testDays;
    double load = 0;
    state.counters["load_average"] = getloadavg(&load, 1) == 1 ? load : -1;
    state.counters["days_per_s_jobs1_new_data"] = runs / newData.seconds;
    state.counters["kept_over_new"] = newData.seconds / one.seconds;
    state.counters["days_per_s_jobs1"] = runs / one.seconds;
    state.counters["days_per_s_jobs2"] = runs / two.seconds;
    state.counters["speedup"] = one.seconds / two.seconds;
    state.counters["cpu_ms_per_day_jobs1"] = 1000 * one.cpuSeconds / runs;
    state.counters["cpu_ms_per_day_jobs2"] = 1000 * two.cpuSeconds / runs;
}

} // namespace

BENCHMARK(testDaysPerSecond)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
