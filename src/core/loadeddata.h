#pragma once

#include "core/loadrequest.h"
#include "core/marketdatastore.h"

#include <string>

// The load that reads the store's data again, whatever the boxes hold now: its quote file (by
// its full path), the tickers it loaded, in their order, and the field positions it used.
LoadRequest loadedDataRequest(const MarketDataStore &store, const std::string &dataFolder);
