/*
 * Turns the network's output and the store's scaled close column back into price units.
 * outputScale is 10 x sqrt(N): N = 400 gives 200.
 */
#include "net/prediction.h"

#include <cmath>

double outputScaleFor(int dayCount)
{
    return 10.0 * std::sqrt(static_cast<double>(dayCount));
}

double predictedChange(const MarketDataStore &store, const NeuralNet &net, int chosenTicker, double outputScale)
{
    const int k = 2 * chosenTicker - 1;
    const int lastDay = store.dayCount;
    return store.columnNorms[k] / lastDay *
           (outputScale * static_cast<double>(net.output(chosenTicker)) - store.series(k, lastDay));
}

double lastClose(const MarketDataStore &store, int chosenTicker)
{
    const int k = 2 * chosenTicker - 1;
    const int lastDay = store.dayCount;
    return store.series(k, lastDay) * store.columnNorms[k] / lastDay + store.columnMeans[k];
}
