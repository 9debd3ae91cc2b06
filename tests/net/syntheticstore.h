#pragma once

#include "core/marketdatastore.h"

#include <cmath>
#include <random>
#include <vector>

// A loaded store with T tickers over N days, prepared as the loader prepares quotes: close and
// volume columns centred and scaled to a root mean square of about sqrt(N), the constant column
// 2T + 1 holding 1. The closes are random walks, the volumes noise around a level.
inline MarketDataStore syntheticStore(int tickerCount, int dayCount, unsigned seed = 7)
{
    MarketDataStore store;
    store.tickerCount = tickerCount;
    store.dayCount = dayCount;
    std::mt19937 generator(seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (int c = 1; c <= 2 * tickerCount; ++c) {
        std::vector<double> values(dayCount + 1);
        double level = 50.0 + c;
        for (int d = 1; d <= dayCount; ++d) {
            level = c % 2 == 1 ? level + noise(generator) : 1000.0 + 100.0 * noise(generator);
            values[d] = level;
        }
        double mean = 0;
        for (int d = 1; d <= dayCount; ++d)
            mean += values[d] / dayCount;
        double sumSq = 0.000001;
        for (int d = 1; d <= dayCount; ++d)
            sumSq += (values[d] - mean) * (values[d] - mean);
        store.columnMeans[c] = mean;
        store.columnNorms[c] = std::sqrt(sumSq);
        for (int d = 1; d <= dayCount; ++d)
            store.series(c, d) = (values[d] - mean) * dayCount / store.columnNorms[c];
    }
    for (int d = 1; d <= dayCount; ++d)
        store.series(2 * tickerCount + 1, d) = 1.0;
    return store;
}
