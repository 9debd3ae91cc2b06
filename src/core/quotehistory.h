#pragma once

#include "core/loadoutcome.h"
#include "core/loadrequest.h"
#include "core/marketdatastore.h"
#include "core/tickerlist.h"

#include <array>
#include <string>
#include <vector>

// Each ticker's date texts, one for each value taken, in file order; index 0 unused.
using ValueDates = std::array<std::vector<std::string>, TickerList::maxNames + 1>;

// The quotes a load collected, kept as they were before the preparation, so that the store can
// be prepared again as it stood on an earlier day.
struct QuoteHistory {
    LoadRequest request;
    // Each ticker's values on its days 1..valueCounts(t), not aligned; no viewer text, which
    // no earlier day's store needs.
    MarketDataStore collected;
    ValueDates dates;

    // N of the loaded store: the most values of any ticker.
    int dayCount() const;

    // The store as of day `days` (1..N): the first days of the loaded store, aligned as the load
    // aligns them, then prepared from those days alone, by the load's own preparation. What a
    // load of the same file cut after those days gives.
    [[nodiscard]] LoadOutcome firstDays(int days) const;
    // The same into `outcome`, whose buffers are reused: one day after another, nothing is
    // allocated anew.
    void firstDays(int days, LoadOutcome &outcome) const;

    // The date text of ticker t on day d of the loaded store; empty before its first value.
    std::string dateAt(int ticker, int day) const;

private:
    int firstValueDay(int ticker) const;
};
