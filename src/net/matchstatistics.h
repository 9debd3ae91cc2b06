#pragma once

#include "core/marketdatastore.h"
#include "net/neuralnet.h"

// How well the chosen ticker's constructed advances over the horizon follow the actual ones.
// The three sums cover the same days: from program start or the last pass end, across pauses,
// loads, Reset and reshapes.
class MatchStatistics {
public:
    double matchSum = 0;
    double constructedSumSq = 0.001;
    double actualSumSq = 0.001;
    double matchQuality = 0; // compared with the match threshold at each pass end

    // On a drawn day d < N - h, with k = 2 k0 - 1: D = S(k, d + h) - S(k, d) (the actual advance),
    // G = outputScale x A(L, k0) - S(k, d) (the constructed one); adds D G, D^2 and G^2.
    void accumulateMatch(const MarketDataStore &store, const NeuralNet &net, int chosenTicker, int day, int horizonDays,
                         double outputScale);

    // On the drawn day d = N - h: matchQuality is the slope of the actual on the constructed
    // advances, or their correlation when the slope exceeds matchSum x sqrt(constructedSumSq) /
    // sqrt(actualSumSq); then the sums restart.
    void closeMatch();
};
