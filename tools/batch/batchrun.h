#pragma once

#include "batchhost.h"
#include "batchoptions.h"

#include "core/loadoutcome.h"
#include "core/marketdatastore.h"
#include "net/neuralnet.h"
#include "net/runloop.h"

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
class BatchRun {
public:
    // Passes are printed to `report`, or only counted without one. The run works on `data`,
    // which must outlive it.
    BatchRun(const BatchOptions &options, std::FILE *report, RunData &data);
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    // Installs a load's data as the window does at the end of a load; false when it yielded none.
    bool install(LoadOutcome &outcome);
    // The reshape when asked, the ticker chosen, then the schedule's passes.
    void train(const std::string &ticker);

    MarketDataStore &store;
    NeuralNet &net;
    BatchHost host;
    RunLoop loop;

private:
    void reshape();

    const BatchOptions &options_;
};
