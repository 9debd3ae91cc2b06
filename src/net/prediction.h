#pragma once

#include "core/marketdatastore.h"
#include "net/neuralnet.h"

// Output t of the network stands for S(2t - 1, d + h) / outputScale: 10 x sqrt(N).
double outputScaleFor(int dayCount);

// At the last day N, for the chosen ticker k0 (close column k = 2 k0 - 1): the constructed close
// h business days ahead minus the last loaded close, in the quote's price units:
// columnNorms(k) / N x (outputScale x A(L, k0) - S(k, N)).
double predictedChange(const MarketDataStore &store, const NeuralNet &net, int chosenTicker, double outputScale);

// The prediction last written into the advice text: for ticker k0, h business days after the
// last loaded day, the change in the quote's price units.
struct ShownPrediction {
    int ticker = 0;
    int horizonDays = 0;
    double change = 0;
};

// The chosen ticker's last loaded close in the quote's price units, undoing the centring and
// scaling of its column.
double lastClose(const MarketDataStore &store, int chosenTicker);
