#pragma once

#include "batchhost.h"
#include "batchoptions.h"

#include "net/neuralnet.h"
#include "net/runloop.h"
#include "core/loadoutcome.h"
#include "core/marketdatastore.h"

#include <cstdio>
#include <string>

// One headless run with a store, a network and a loop of its own, in the window's order: the
// days slider, the loaded data with the default shape and new weights, the reshape when asked,
// the ticker chosen, the schedule's first value, then Run/Pause until the last pass.
class BatchRun {
public:
    // Passes are printed to `report`, or only counted without one.
    BatchRun(const BatchOptions &options, std::FILE *report);
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    // Installs a load's data as the window does at the end of a load; false when it yielded none.
    bool install(LoadOutcome &outcome);
    // The reshape when asked, the ticker chosen, then the schedule's passes.
    void train(const std::string &ticker);

    MarketDataStore store;
    NeuralNet net;
    BatchHost host;
    RunLoop loop;

private:
    void reshape();

    const BatchOptions &options_;
};
