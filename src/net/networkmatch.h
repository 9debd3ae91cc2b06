#pragma once

#include "net/runloop.h"
#include "net/savednetwork.h"

#include "core/marketdatastore.h"

#include <string>

// The run's network, its day-to-day values, the scroll bar, the days slider and the loaded data's
// fingerprint into `saved`; its caller adds where the data came from, the lamps and the passes.
void captureRun(const RunLoop &loop, int sensitivity, int sliderDays, SavedNetwork &saved);

// The saved network, its run's day-to-day values, its lamps and its shape's fields put back on a
// paused run; the scroll bar, which each host sets without telling the loop, is the caller's.
void resumeSavedRun(const SavedNetwork &saved, NeuralNet &net, RunLoop &loop, RunHost &host);

// "the ticker group A, B of the network is not the loaded group A, B, C"; empty when they agree.
std::string groupDifference(const SavedNetwork &saved, const MarketDataStore &store);

// On which days the network was trained and on which it now runs ("500 days up to 20240105");
// empty when the prepared data is the same.
std::string dataDifference(const SavedNetwork &saved, const MarketDataStore &store);

// "500 days up to 20240105": the days a saved network was trained on.
std::string trainedDays(const SavedNetwork &saved);
