/*
 * Runs the walk-forward evaluation for the batch tool and reports on it. runWalkForward plans the
 * test days from the options and stops with the usage status when FIRST lies past the last
 * testable day. It then runs walkForward, with a progress line on a terminal. After that it prints
 * one line per test day and the summary lines on standard output. Last, it writes the CSV table
 * and the PNG plot through outputs opened beforehand. Running out of memory and failed writes map
 * to their own exit statuses.
 */
#include "walkforwardrun.h"

#include "exitstatus.h"
#include "terminaltext.h"
#include "walkforwardplot.h"

#include "core/numberformat.h"
#include "net/kernelteam.h"
#include "net/walkforward.h"
#include "net/walkforwardcsv.h"
#include "net/walkforwardstatistics.h"

#include <QByteArray>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace {

// Test days done and an estimate of the time left, rewritten in place on one line.
class ProgressLine {
public:
    void operator()(int done, int total)
    {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        // Average time per finished day times the days left: 30 s spent on 10 of 40 days gives 3 s
        // times 30, about 90 s.
        const std::string left = fixedDecimals(spent.count() / done * (total - done), 0);
        // The carriage return rewrites the same line, and the trailing blanks cover leftovers of a
        // longer earlier text.
        std::fprintf(stderr, "\rtest day %d of %d, about %s s left   ", done, total, left.c_str());
        // The final call ends the line so later output starts on a fresh one.
        if (done == total)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Nine significant digits: a float's value read back exactly.
std::string figure(double value)
{
    return significantDigits(value, 9);
}

void printTestDay(const TestDay &day)
{
    const RunEnd &end = day.end;
    // The date comes from the quote file, so its control bytes are escaped before it reaches
    // standard output.
    const std::string date = terminalText(day.date);
    std::printf("day=%d date=", day.day);
    std::fwrite(date.data(), 1, date.size(), stdout);
    // Lamps print as comma-separated R,G,B here, unlike the space-separated form in the CSV, and
    // advice prints as its integer.
    std::printf(" predicted=%s actual=%s shape1=%d,%d,%d shape4=%d,%d,%d advice=%d\n",
                figure(end.predictedChange).c_str(), figure(day.actual).c_str(), end.matchLamp.red, end.matchLamp.green,
                end.matchLamp.blue, end.sensitivityLamp.red, end.sensitivityLamp.green, end.sensitivityLamp.blue,
                static_cast<int>(end.advice));
}

void printNetworkFigures(const char *name, const ErrorFigures &figures)
{
    std::printf("summary=%s days=%d mae=%s rmse=%s same-sign=%s\n", name, figures.days,
                figure(figures.meanAbsoluteError).c_str(), figure(figures.rootMeanSquareError).c_str(),
                figure(figures.sameSignShare).c_str());
}

// Baselines print without the same-sign share that the network, green and other figures carry.
void printBaselineFigures(const char *name, const ErrorFigures &figures)
{
    std::printf("summary=%s days=%d mae=%s rmse=%s\n", name, figures.days, figure(figures.meanAbsoluteError).c_str(),
                figure(figures.rootMeanSquareError).c_str());
}

void printSummary(const WalkForwardSummary &summary)
{
    printNetworkFigures("network", summary.network);
    printBaselineFigures("no-change", summary.noChange);
    printBaselineFigures("drift", summary.drift);
    // The ratio line has a single value field instead of days and errors.
    std::printf("summary=rmse-ratio value=%s\n", figure(summary.rmseRatio).c_str());
    printNetworkFigures("green", summary.green);
    printNetworkFigures("other", summary.other);
}

WalkForwardPlan planFor(const WalkForwardOptions &options, ScheduledRun &loaded, const std::string &ticker)
{
    // A jobs value of 0 means one worker per core, as processorCores counts them.
    return planWalkForward(loaded, ticker, options.firstDay, options.step,
                           options.jobs > 0 ? options.jobs : processorCores());
}

// More threads than test days or cores would only take memory; the user hears of the cap.
void reportWorkerCap(const WalkForwardPlan &plan, int dayCount)
{
    const int testDayCount = static_cast<int>(testDays(plan, dayCount).size());
    const int workers = walkForwardWorkers(plan, testDayCount);
    // walkForwardWorkers decides the actual count; the note appears only when it ends up below the
    // requested --jobs.
    if (workers < plan.jobs)
        std::fprintf(stderr, "orvenix-batch: --jobs %d: running %d worker thread%s (%d cores, %d test days)\n",
                     plan.jobs, workers, workers == 1 ? "" : "s", processorCores(), testDayCount);
}

bool writePlot(OutputFile &out, const std::vector<TestDay> &days, const WalkForwardSummary &summary,
               const std::string &ticker)
{
    if (!out.wanted())
        return true;
    const std::optional<QByteArray> png = walkForwardPng(days, summary, ticker);
    if (!png)
        printError("orvenix-batch: the plot could not be drawn");
    return png && out.write(std::string_view(png->constData(), static_cast<std::size_t>(png->size())));
}

} // namespace

int runWalkForward(const BatchOptions &options, const QuoteHistory &history, ScheduledRun &loaded,
                   const std::string &ticker, WalkForwardOutputs &outputs)
{
    const WalkForwardOptions &walk = *options.walkForward;
    const WalkForwardPlan plan = planFor(walk, loaded, ticker);
    const int dayCount = loaded.store.dayCount;
    // last is the final day that can be tested, N - h as the error message states it.
    const int last = lastTestDay(dayCount, plan.horizon);
    // Checked before any run, so an impossible FIRST fails at once with the usage status.
    if (plan.firstDay > last) {
        std::fprintf(stderr,
                     "orvenix-batch: --walk-forward FIRST must be at most N - h = %d (%d days loaded, horizon %d)\n",
                     last, dayCount, plan.horizon);
        return exitStatus::usage;
    }
    // Only an explicit --jobs is reported; the per-core default is never capped aloud.
    if (walk.jobs > 0)
        reportWorkerCap(plan, dayCount);
    WalkForwardProgress progress;
    // Progress only goes to a terminal; with standard error redirected progress stays
    // default-constructed, and no carriage-return lines reach the log.
    if (isatty(fileno(stderr)))
        progress = ProgressLine();
    std::vector<TestDay> days;
    // bad_alloc from any test day's run ends the whole walk-forward with outOfMemory; other
    // exceptions propagate.
    try {
        days = walkForward(history, loaded.store, plan, testDayRuns(options, ticker), progress).days;
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "orvenix-batch: not enough memory for the walk-forward\n");
        return exitStatus::outOfMemory;
    }
    // The summary is computed once and shared by the summary lines and the plot's title.
    const WalkForwardSummary summary = summarize(days);
    for (const TestDay &day : days)
        printTestDay(day);
    printSummary(summary);
    // Standard output is checked when it closes, for plain and walk-forward runs alike.
    bool written = outputs.csv.write(walkForwardCsv(days));
    // The plot is written even when the CSV failed, and && keeps an earlier failure, so either
    // failing gives notWritten.
    written = writePlot(outputs.plot, days, summary, ticker) && written;
    return written ? 0 : exitStatus::notWritten;
}
