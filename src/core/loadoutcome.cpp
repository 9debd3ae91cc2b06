/*
 * Installs a finished load's results into the live store, moving or swapping the large members
 * rather than copying them.
 */
#include "core/loadoutcome.h"

#include <utility>

void LoadOutcome::applyTo(MarketDataStore &store)
{
    store.tickPos = data.tickPos;
    store.datePos = data.datePos;
    store.closePos = data.closePos;
    store.volPos = data.volPos;
    store.tickerNames = std::move(data.tickerNames);
    // After a failure tickerCount becomes 0 even though the names were moved, so the store offers
    // no tickers.
    store.tickerCount = failed() ? 0 : data.tickerCount;
    store.valueCounts = data.valueCounts;
    store.dayCount = data.dayCount;
    // Swapping rather than moving leaves the store's former series in the outcome.
    store.seriesData.swap(data.seriesData);
    store.columnMeans = data.columnMeans;
    store.columnNorms = data.columnNorms;
    store.chartUnits = data.chartUnits;
    store.lastLoadedDate = std::move(data.lastLoadedDate);
    store.lastDates = std::move(data.lastDates);
    store.viewerText = std::move(data.viewerText);
    if (tookFileName)
        store.lastQuoteFile = data.lastQuoteFile;
    // A failure clears loadedFileName even when the load did not take the file name.
    if (failed())
        store.loadedFileName.clear();
    else if (tookFileName)
        store.loadedFileName = data.loadedFileName;
}
