#pragma once

#include "ui/evaluation/evaluationoutcome.h"
#include "ui/evaluation/evaluationsetup.h"

#include "net/walkforward.h"

#include <atomic>
#include <chrono>
#include <optional>

// The test days an evaluation runs: from firstDay by step, on `jobs` worker threads. With a
// firstDate, the first day is instead the first one from day 2 on whose date (the chosen
// ticker's) is not before it.
struct TestDaySpan {
    int firstDay = 2;
    int step = 1;
    int jobs = 1;
    std::optional<std::chrono::year_month_day> firstDate;
};

// The walk-forward of `setup` over `span` as orvenix-batch --walk-forward runs it: the quote
// file loaded anew with its history, the ticker and the horizon as a run of the recipe takes
// them, then every test day a complete run of the recipe. Once `cancel` holds true no new test
// day is taken and the outcome is cancelled. Runs on the calling thread; `progress` is called
// from the walk-forward's workers.
[[nodiscard]] EvaluationOutcome evaluateOutOfSample(const EvaluationSetup &setup, const TestDaySpan &span,
                                                    const std::atomic<bool> &cancel,
                                                    const WalkForwardProgress &progress);
