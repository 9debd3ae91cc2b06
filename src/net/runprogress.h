#pragma once

#include "net/advice.h"
#include "net/matchstatistics.h"

// What the run loop carries from one day to the next besides the network and the controls. A
// saved network keeps it, so that a run opened again goes on exactly where it stood.
struct RunProgress {
    int currentDay = 0;
    bool frameDrawn = false;
    double lastOutput = 0;
    double lastFutureClose = 0;
    double lastClose = 0;
    MatchStatistics match;
    AdviceState adviceState = AdviceState::prediction;
    AdviceState previousAdviceState = AdviceState::prediction;
    int adviceRepeatCount = 0;
    int adviceGrey = 0;
};
