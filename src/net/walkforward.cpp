#include "net/walkforward.h"

#include "net/kernelteam.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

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

// One walk-forward on its threads. Workers take the next test day in turn, the latest first: a
// day's run trains on every day before it, so the last ones taken are short and the workers
// finish together. Each result has its own slot, so the order of the results never depends on
// which thread ran which day.
class WalkForwardRun {
public:
    WalkForwardRun(const QuoteHistory &history, const MarketDataStore &loaded, const WalkForwardPlan &plan,
                   const MakeTestDayRun &makeRun, const WalkForwardProgress &progress, const std::atomic<bool> *cancel,
                   std::vector<int> days)
        : history_(history), loaded_(loaded), plan_(plan), makeRun_(makeRun), progress_(progress), cancel_(cancel),
          days_(std::move(days)), results_(days_.size()), own_(makeRun)
    {
    }

    // Runs every day on walkForwardWorkers threads, the calling one among them.
    [[nodiscard]] WalkForwardResult run()
    {
        startHelpers(static_cast<std::size_t>(walkForwardWorkers(plan_, static_cast<int>(days_.size()))) - 1);
        work(own_);
        for (std::thread &helper : helpers_)
            helper.join();
        runGivenBack();
        return takeResults();
    }

private:
    // Each helper's memory is taken before its thread starts. A helper that cannot get its
    // memory or its thread is not started, and the workers that did start share the days.
    void startHelpers(std::size_t count)
    {
        try {
            helperWorkers_.reserve(count);
            helpers_.reserve(count);
            while (helpers_.size() < count) {
                helperWorkers_.push_back(std::make_unique<Worker>(makeRun_));
                helpers_.emplace_back(&WalkForwardRun::work, this, std::ref(*helperWorkers_.back()));
            }
        } catch (const std::system_error &) {
            // A thread that cannot start: the workers that did start share the days.
        } catch (const std::bad_alloc &) {
            // No memory for another worker: likewise.
        } catch (...) {
            fail();
        }
    }

    // False once a failure stopped the workers or the caller cancelled.
    bool goesOn() const { return !stopped_ && !(cancel_ && *cancel_); }

    void work(Worker &worker)
    {
        for (std::size_t taken; goesOn() && (taken = next_++) < days_.size();)
            if (!runDay(worker, days_.size() - 1 - taken))
                return;
    }

    // False when the worker must stop. A helper that runs out of memory during a day gives the
    // day back to the calling thread; any other failure stops every worker.
    bool runDay(Worker &worker, std::size_t i)
    {
        try {
            results_[i] = runTestDay(history_, loaded_, plan_, worker, days_[i]);
        } catch (const std::bad_alloc &) {
            if (&worker == &own_)
                fail();
            else
                giveBack(i);
            return false;
        } catch (...) {
            fail();
            return false;
        }
        countDone();
        return true;
    }

    void countDone()
    {
        const std::lock_guard lock(mutex_);
        ++done_;
        if (progress_)
            progress_(done_, static_cast<int>(days_.size()));
    }

    void giveBack(std::size_t i)
    {
        const std::lock_guard lock(mutex_);
        givenBack_.push_back(i);
    }

    // Keeps the first failure and stops every worker; called in the failure's handler.
    void fail()
    {
        const std::lock_guard lock(mutex_);
        failure_ = failure_ ? failure_ : std::current_exception();
        stopped_ = true;
    }

    // The days helpers gave back, on the calling thread once every helper has joined.
    void runGivenBack()
    {
        for (const std::size_t i : givenBack_)
            if (!goesOn() || !runDay(own_, i))
                break;
    }

    WalkForwardResult takeResults()
    {
        if (failure_)
            std::rethrow_exception(failure_);
        // Only a cancel leaves days not run once the workers have joined without a failure.
        if (done_ < static_cast<int>(days_.size()))
            return WalkForwardResult{{}, true};
        return WalkForwardResult{std::move(results_), false};
    }

    const QuoteHistory &history_;
    const MarketDataStore &loaded_;
    const WalkForwardPlan &plan_;
    const MakeTestDayRun &makeRun_;
    const WalkForwardProgress &progress_;
    const std::atomic<bool> *cancel_;
    const std::vector<int> days_;
    std::vector<TestDay> results_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopped_{false};
    std::mutex mutex_; // guards done_, givenBack_ and failure_ while helpers run, and the progress calls
    int done_ = 0;
    std::vector<std::size_t> givenBack_;
    std::exception_ptr failure_;
    Worker own_; // the calling thread's
    std::vector<std::unique_ptr<Worker>> helperWorkers_;
    std::vector<std::thread> helpers_;
};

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

WalkForwardResult walkForward(const QuoteHistory &history, const MarketDataStore &loaded, const WalkForwardPlan &plan,
                              const MakeTestDayRun &makeRun, const WalkForwardProgress &progress,
                              const std::atomic<bool> *cancel)
{
    std::vector<int> days = testDays(plan, history.dayCount());
    if (days.empty())
        return {};
    WalkForwardRun run(history, loaded, plan, makeRun, progress, cancel, std::move(days));
    return run.run();
}
