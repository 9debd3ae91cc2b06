// The evaluation window's walk-forward against orvenix-batch's: test days per second of the same
// walk-forward of the sample quotes (CSCO, the default shape and schedule, every test day from
// day 2), run by the window's EvaluationRun on its thread and by `orvenix-batch --walk-forward`,
// each loading the file itself, with one worker and with two.
#include "ui/evaluation/evaluationrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

const std::string sampleQuotes = ORVENIX_SOURCE_DIR "/samples/quotes.txt";
constexpr int firstDay = 2;
constexpr int testDays = 500 - 15 - firstDay + 1; // N - h with the days slider at 21

void batchWalkForward(benchmark::State &state)
{
    const std::string command = std::string(ORVENIX_BATCH " --file '") + sampleQuotes +
                                "' --ticker CSCO --walk-forward " + std::to_string(firstDay) + " --jobs " +
                                std::to_string(state.range(0)) + " >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError(("failed: " + command).c_str());
    }
    state.counters["test_days/s"] = benchmark::Counter(double(testDays) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}

void windowWalkForward(benchmark::State &state)
{
    EvaluationSetup setup;
    setup.request.quoteFile = sampleQuotes;
    setup.request.tickerList = "INTC, CSCO, AMD, QQQQ";
    setup.request.tickerPosition = "2";
    setup.request.datePosition = "1";
    setup.request.closePosition = "6";
    setup.request.volumePosition = "7";
    setup.ticker = "CSCO";
    EvaluationRun run;
    std::size_t days = 0;
    QEventLoop waiting;
    QObject::connect(&run, &EvaluationRun::finished, [&](const EvaluationOutcome &outcome) {
        days = outcome.days.size();
        waiting.quit();
    });
    for (auto _ : state) {
        run.start(setup, TestDaySpan{firstDay, 1, static_cast<int>(state.range(0))});
        waiting.exec();
        if (days != std::size_t(testDays))
            state.SkipWithError("the evaluation did not run every test day");
    }
    state.counters["test_days/s"] = benchmark::Counter(double(testDays) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(batchWalkForward)
    ->Name("walk-forward/batch/jobs")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(windowWalkForward)
    ->Name("walk-forward/window/jobs")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv); // the runner's outcome comes by a queued call
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
