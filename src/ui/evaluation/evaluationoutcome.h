#pragma once

#include "net/walkforward.h"
#include "net/walkforwardstatistics.h"

#include <string>
#include <vector>

// How an out-of-sample evaluation ended: every test day and their summary, or cancelled with
// none, or failed with the reason in words.
struct EvaluationOutcome {
    enum class Ending { complete, cancelled, failed };

    Ending ending = Ending::complete;
    std::vector<TestDay> days;
    WalkForwardSummary summary;
    int horizon = 0; // business days from a test day to its outcome
    std::string failure;
};
