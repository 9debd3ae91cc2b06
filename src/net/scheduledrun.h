#pragma once

#include "net/neuralnet.h"
#include "net/runloop.h"
#include "net/runrecipe.h"
#include "net/savednetwork.h"
#include "net/schedulehost.h"
#include "net/walkforward.h"

#include "core/loadoutcome.h"
#include "core/marketdatastore.h"

#include <cstdio>
#include <string>

// The store and the network a run works on. A walk-forward worker keeps them from one test day
// to the next, so that each day reuses their memory instead of taking it anew.
struct RunData {
    MarketDataStore store;
    NeuralNet net;
};

// One headless run with a loop of its own, in the window's order: the days slider, the loaded
// data with the default shape and new weights, the reshape when asked, the ticker chosen, the
// schedule's first value, then Run/Pause until the last pass.
class ScheduledRun {
public:
    // Passes are printed to `report`, or only counted without one. The run works on `data`,
    // which must outlive it.
    ScheduledRun(const RunRecipe &recipe, std::FILE *report, RunData &data);
    ScheduledRun(const ScheduledRun &) = delete;
    ScheduledRun &operator=(const ScheduledRun &) = delete;

    // Installs a load's data as the window does at the end of a load; false when it yielded none.
    bool install(LoadOutcome &outcome);
    // After install: the saved network in place of the new one, with the run's day-to-day
    // values, lamps, scroll bar and pass count; train then goes on from there, without a reshape.
    void resume(const SavedNetwork &saved);
    // The reshape when asked, the ticker chosen, then the schedule's passes.
    void train(const std::string &ticker);

    MarketDataStore &store;
    NeuralNet &net;
    ScheduleHost host;
    RunLoop loop;

    // The shape fields as the user would type them: the load's, then the recipe's levels and sizes.
    ShapeFields typedShape() const;

private:
    void reshape();

    const RunRecipe &recipe_;
    bool resumed_ = false;
};

// The walk-forward of a run's loaded data from firstDay by step on `jobs` threads: the ticker as
// the run itself chooses it, so the actual changes are the predicted ticker's, and the horizon of
// its days slider.
WalkForwardPlan planWalkForward(ScheduledRun &loaded, const std::string &ticker, int firstDay, int step, int jobs);

// A complete plain run on the store as of a test day, its passes not printed, with `data` as
// its store and network (the network as new or restarted).
RunEnd runTestDay(const RunRecipe &recipe, const std::string &ticker, RunData &data, LoadOutcome &asOfDay);

// Each worker's test-day runs: one store and network kept from day to day, the network
// restarted before each day, so a day's run is the same as on a new store and network.
MakeTestDayRun testDayRuns(const RunRecipe &recipe, const std::string &ticker);
