#pragma once

#include "net/walkforward.h"

#include <vector>

// How far predictions lay from what happened over a set of test days. Over no day at all every
// figure is NaN.
struct ErrorFigures {
    int days = 0;
    double meanAbsoluteError = 0;
    double rootMeanSquareError = 0;
    double sameSignShare = 0; // predicted and actual change both > 0, both < 0 or both 0
};

// The summary of a walk-forward evaluation.
struct WalkForwardSummary {
    ErrorFigures network;
    ErrorFigures noChange; // a predicted change of 0
    ErrorFigures drift;    // the mean h-day change known on the day
    // The network's root mean square error over the no-change one's; NaN when every actual
    // change is 0.
    double rmseRatio = 0;
    ErrorFigures green; // the network on the days both lamps were green
    ErrorFigures other; // the network on the other days
    // The share of days on which the network beat no change: |predicted - actual| < |actual|.
    // NaN over no day.
    double beatsNoChangeShare = 0;
};

WalkForwardSummary summarize(const std::vector<TestDay> &days);
