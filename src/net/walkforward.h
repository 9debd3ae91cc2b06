#pragma once

#include "net/advice.h"

#include "core/loadoutcome.h"
#include "core/marketdatastore.h"
#include "core/quotehistory.h"
#include "core/rgb.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// What a run left at its end: the change a plain run prints, the two lamps and the advice state.
struct RunEnd {
    double predictedChange = 0;
    Rgb matchLamp{};
    Rgb sensitivityLamp{};
    AdviceState advice = AdviceState::prediction;
};

// One test day of a walk-forward evaluation: the run on the store as of the day, and what then
// happened, in the chosen ticker's price units.
struct TestDay {
    int day = 0;
    std::string date; // the chosen ticker's date text on the day; empty before its first value
    RunEnd end;
    double actual = 0; // close h days later minus close on the day, from the loaded store
    double drift = 0;  // mean h-day change over the starting days 1..day - h; 0 when there is none

    // Both lamps green: the program's own claim that the prediction is meaningful.
    bool green() const;
};

struct WalkForwardPlan {
    int firstDay = 2;
    int step = 1;
    int jobs = 1;
    int ticker = 1; // the chosen ticker's place in the group
    int horizon = 0;
};

// A complete run on the store as of a test day, as a plain run does it on a loaded file.
using TestDayRun = std::function<RunEnd(LoadOutcome &asOfDay)>;
// Makes one worker's run. A worker calls its run for one test day after another on one thread,
// so the run may keep its store and network from day to day (and must leave no trace of a day
// in the next one's result); the runs of different workers share nothing.
using MakeTestDayRun = std::function<TestDayRun()>;
// Test days done of all; called after each test day, never two calls at once.
using WalkForwardProgress = std::function<void(int done, int total)>;

// What a walk-forward gives back: every test day in day order, or none when it was cancelled
// before its last day was run (a part of the days would pass for the whole).
struct WalkForwardResult {
    std::vector<TestDay> days;
    bool cancelled = false;
};

// The last day with a known outcome, N - h: the latest possible test day.
int lastTestDay(int dayCount, int horizon);

// The test days first, first + step, ... up to N - h.
std::vector<int> testDays(const WalkForwardPlan &plan, int dayCount);

// The worker threads a walk-forward starts: plan.jobs, but never more than the test days or
// the processor's cores (more would only share the same cores and take their memory).
int walkForwardWorkers(const WalkForwardPlan &plan, int testDayCount);

// Runs every test day on walkForwardWorkers threads, the calling one among them (each day
// independent of the others: its own store, network and generator in its start state), and
// returns them in day order, the same whatever the number of threads. A worker that cannot get
// its memory or its thread is not started; the others, at least the calling thread, run every
// day. `loaded` is the store prepared from all days. Once `cancel` (when given) holds true, the
// workers take no new test day and the call returns when the days under way end, cancelled.
WalkForwardResult walkForward(const QuoteHistory &history, const MarketDataStore &loaded, const WalkForwardPlan &plan,
                              const MakeTestDayRun &makeRun, const WalkForwardProgress &progress = {},
                              const std::atomic<bool> *cancel = nullptr);
