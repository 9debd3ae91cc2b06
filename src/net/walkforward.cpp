#include "net/walkforward.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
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

TestDay runTestDay(const QuoteHistory &history, const MarketDataStore &loaded, const WalkForwardPlan &plan,
                   const TestDayRun &run, int day)
{
    TestDay test;
    test.day = day;
    test.date = history.dateAt(plan.ticker, day);
    LoadOutcome asOfDay = history.firstDays(day);
    test.end = run(asOfDay);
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

// Workers take the next test day in turn; each result has its own slot, so the order of the
// results never depends on which thread ran which day. A failure stops the other workers and
// is raised again here.
std::vector<TestDay> walkForward(const QuoteHistory &history, const MarketDataStore &loaded,
                                 const WalkForwardPlan &plan, const TestDayRun &run,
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
    const auto work = [&] {
        for (std::size_t i; !stopped && (i = next++) < days.size();) {
            try {
                results[i] = runTestDay(history, loaded, plan, run, days[i]);
            } catch (...) {
                const std::lock_guard lock(doneMutex);
                failure = failure ? failure : std::current_exception();
                stopped = true;
                return;
            }
            const std::lock_guard lock(doneMutex);
            ++done;
            if (progress)
                progress(done, static_cast<int>(days.size()));
        }
    };
    const std::size_t threads = std::clamp<std::size_t>(static_cast<std::size_t>(plan.jobs), 1, days.size());
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
    return results;
}
