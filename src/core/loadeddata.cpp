/*
 * Builds a LoadRequest from the store's own record of its last load rather than from the window's
 * boxes.
 */
#include "core/loadeddata.h"

#include "core/quoteloader.h"

#include <cmath>

namespace {

std::string position(double value)
{
    // Positions held as doubles are rounded to the nearest whole number, so 3.0 gives "3".
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

} // namespace

LoadRequest loadedDataRequest(const MarketDataStore &store, const std::string &dataFolder)
{
    LoadRequest request;
    request.quoteFile = QuoteLoader::quoteFilePath(store.loadedFileName, dataFolder);
    for (int t = 1; t <= store.tickerCount; ++t)
        request.tickerList += (t == 1 ? "" : ", ") + store.tickerNames[t];
    request.tickerPosition = position(store.tickPos);
    request.datePosition = position(store.datePos);
    request.closePosition = position(store.closePos);
    request.volumePosition = position(store.volPos);
    request.dataFolder = dataFolder;
    return request;
}
