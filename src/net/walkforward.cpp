#include "net/walkforward.h"

#include "net/kernelteam.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {

// The chosen ticker's close on day `to` minus its close on day `from`, in price units: a day
// before the ticker's first value holds its column mean, as in the loaded store.
double closeChange(const MarketDataStore &loaded, int ticker, int from, int to)
{
    const int column = 2 * ticker - 1;
    return loaded.columnNorms[column] / loaded.dayCount * (loaded.series(column, to) - loaded.series(column, from));
}

double meanChangeUntil(const MarketDataStore &loaded, int ticker, int horizon, int day)
{
    const int starts = day - horizon;
    if (starts < 1)
        return 0;
    double sum = 0;
    for (int d = 1; d <= starts; ++d)
        sum += closeChange(loaded, ticker, d, d + horizon);
    return sum / starts;
}

// One worker's run and the store it prepares each test day in, both kept from day to day.
struct Worker {
    explicit Worker(const MakeTestDayRun &makeRun) : run(makeRun()) {}

    TestDayRun run;
    LoadOutcome asOfDay;
};

TestDay runTestDay(const QuoteHistory &history, const MarketDataStore &loaded, const WalkForwardPlan &plan,
                   Worker &worker, int day)
{
    TestDay test;
    test.day = day;
    test.date = history.dateAt(plan.ticker, day);
    history.firstDays(day, worker.asOfDay);
    test.end = worker.run(worker.asOfDay);
    test.actual = closeChange(loaded, plan.ticker, day, day + plan.horizon);
    test.drift = meanChangeUntil(loaded, plan.ticker, plan.horizon, day);
    return test;
}

} // namespace

bool TestDay::green() const
{
    return end.matchLamp == lampColour::green && end.sensitivityLamp == lampColour::green;
}

int lastTestDay(int dayCount, int horizon)
{
    return dayCount - horizon;
}

std::vector<int> testDays(const WalkForwardPlan &plan, int dayCount)
{
    std::vector<int> days;
    const int last = lastTestDay(dayCount, plan.horizon);
    for (long long day = plan.firstDay; day <= last; day += plan.step)
        days.push_back(static_cast<int>(day));
    return days;
}

int walkForwardWorkers(const WalkForwardPlan &plan, int testDayCount)
{
    return std::max(1, std::min({plan.jobs, testDayCount, processorCores()}));
}

// Workers take the next test day in turn, the latest first: a day's run trains on every day
// before it, so the last ones taken are short and the workers finish together. Each result has
// its own slot, so the order of the results never depends on which thread ran which day. Each worker's memory is taken
// before its thread starts; a helper that runs out of memory during a day stops and leaves the day to the calling
// thread. Any other failure stops every worker and is raised again here.
std::vector<TestDay> walkForward(const QuoteHistory &history, const MarketDataStore &loaded,
                                 const WalkForwardPlan &plan, const MakeTestDayRun &makeRun,
                                 const WalkForwardProgress &progress)
{
    const std::vector<int> days = testDays(plan, history.dayCount());
    if (days.empty())
        return {};
    std::vector<TestDay> results(days.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex doneMutex;
    int done = 0;
    std::exception_ptr failure;
    std::vector<std::size_t> leftOver; // days helpers gave back
    const auto fail = [&] {
        const std::lock_guard lock(doneMutex);
        failure = failure ? failure : std::current_exception();
        stopped = true;
    };
    Worker own(makeRun);
    // False when the worker must stop.
    const auto runDay = [&](Worker &worker, std::size_t i) {
        try {
            results[i] = runTestDay(history, loaded, plan, worker, days[i]);
        } catch (const std::bad_alloc &) {
            if (&worker == &own) {
                fail();
                return false;
            }
            const std::lock_guard lock(doneMutex);
            leftOver.push_back(i);
            return false;
        } catch (...) {
            fail();
            return false;
        }
        const std::lock_guard lock(doneMutex);
        ++done;
        if (progress)
            progress(done, static_cast<int>(days.size()));
        return true;
    };
    const auto work = [&](Worker &worker) {
        for (std::size_t taken; !stopped && (taken = next++) < days.size();)
            if (!runDay(worker, days.size() - 1 - taken))
                return;
    };
    const auto workers = static_cast<std::size_t>(walkForwardWorkers(plan, static_cast<int>(days.size())));
    std::vector<std::unique_ptr<Worker>> helperWorkers;
    std::vector<std::thread> helpers;
    try {
        helperWorkers.reserve(workers - 1);
        helpers.reserve(workers - 1);
        while (helpers.size() + 1 < workers) {
            helperWorkers.push_back(std::make_unique<Worker>(makeRun));
            helpers.emplace_back(work, std::ref(*helperWorkers.back()));
        }
    } catch (const std::system_error &) {
        // A thread that cannot start: the workers that did start share the days.
    } catch (const std::bad_alloc &) {
        // No memory for another worker: likewise.
    } catch (...) {
        fail();
    }
    work(own);
    for (std::thread &helper : helpers)
        helper.join();
    for (const std::size_t i : leftOver)
        if (stopped || !runDay(own, i))
            break;
    if (failure)
        std::rethrow_exception(failure);
    return results;
}
