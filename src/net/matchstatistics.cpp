/*
 * Adds up cross and squared sums of actual and constructed advances on each drawn day. At a pass
 * end it turns them into one quality figure and restarts the sums.
 */
#include "net/matchstatistics.h"

#include <cmath>

void MatchStatistics::accumulateMatch(const MarketDataStore &store, const NeuralNet &net, int chosenTicker, int day,
                                      int horizonDays, double outputScale)
{
    const int k = 2 * chosenTicker - 1;
    const double actual = store.series(k, day + horizonDays) - store.series(k, day);
    const double constructed = outputScale * static_cast<double>(net.output(chosenTicker)) - store.series(k, day);
    matchSum += actual * constructed;
    actualSumSq += actual * actual;
    constructedSumSq += constructed * constructed;
}

void MatchStatistics::closeMatch()
{
    double quality = matchSum / constructedSumSq;
    // With matchSum 2, constructedSumSq 1 and actualSumSq 16, the slope 2 exceeds 2 x 1 / 4 = 0.5,
    // so quality becomes 2 / (1 x 4) = 0.5.
    if (quality > matchSum * std::sqrt(constructedSumSq) / std::sqrt(actualSumSq))
        quality = matchSum / (std::sqrt(constructedSumSq) * std::sqrt(actualSumSq));
    matchQuality = quality;
    matchSum = 0;
    constructedSumSq = 0.001;
    actualSumSq = 0.001;
}
